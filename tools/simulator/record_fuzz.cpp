/*
 * Builds damaged measurement records and wraps a record text in the bytes to send. Both ways of
 * damaging a record start from measurementRecord, split its text at the commas, change the list of
 * fields and join it again. One puts a given value into nearly all fields and uses no chance. The
 * other draws positions and values from the shared generator, so its result depends on the seed
 * and on the draws made before.
 */
#include "record_fuzz.h"

#include <iterator>
#include <vector>

namespace analyser_sim {

namespace {

// Empty fields are kept, so joined gives back the same text: "a,,b," becomes "a", "", "b" and "".
// An empty record gives one empty field.
std::vector<std::string> split(const std::string& record) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        const size_t comma = record.find(',', from);
        fields.push_back(record.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return fields;
        from = comma + 1;
    }
}

std::string joined(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        out += fields[i];
    }
    return out;
}

// Numbers at and past the edges of every integer and floating type, and texts
// that a lenient reader might take for a number.
const char* const kOddValues[] = {
    "9999999999999999999999999999999999999999", "1e308", "-1e308", "1E309", "-1D309", "1e-400",
    "-2147483648", "2147483647", "2147483648", "-2147483649", "32767", "32768", "-32768", "-32769",
    "65536", "4294967296", "9223372036854775807", "9223372036854775808", "-9223372036854775809",
    "nan", "NaN", "-nan", "inf", "-inf", "+Infinity", "1.#INF", "1.#IND", "&H7FFF", "&HFFFFFFFF", "0x7FFFFFFF",
    ".", "-", "+", "E5", " ", "-0", "1e5", "12.5.5", "1,5", "\t7",
};

}  // namespace

Bytes recordBytes(const Model& model, std::string_view record) {
    if (!model.blocks) return frame(record);
    Bytes b;
    b += ENQ;
    b += "HEADER";
    b += ETX;
    b += STX;
    b += record;
    b += ETX;
    b += EOT;
    return b;
}

const std::vector<std::string>& Record_Fuzzer::oddValues() {
    static const std::vector<std::string> values(std::begin(kOddValues), std::end(kOddValues));
    return values;
}

std::string Record_Fuzzer::oddValue() {
    // One draw in six gives 100 to 1999 nines, one gives 50 to 549 letters, and the other four
    // pick from the table. The table's "1,5" holds a comma, so in the joined record it counts as
    // two fields and moves the later ones up by one.
    switch (below(6)) {
    case 0: return std::string(100 + below(1900), '9');
    case 1: return std::string(50 + below(500), 'A');
    default: return oddValues()[below(oddValues().size())];
    }
}

std::string Record_Fuzzer::everyField(const Model& model, const Measurement& m, const std::string& value) {
    std::vector<std::string> f = split(measurementRecord(model, m));
    for (size_t i = 0; i < f.size(); ++i) {
        const int p = static_cast<int>(i);
        // Field 0 stays as the kind only if *model.kind is not zero. A negative position matches
        // no field, since p starts at 0.
        const bool kept = (i == 0 && *model.kind) || p == model.datePos || p == model.idPos || p == model.modelCodePos;
        if (!kept) f[i] = value;
    }
    return joined(f);
}

std::string Record_Fuzzer::mutated(const Model& model, const Measurement& m, std::string* what) {
    std::vector<std::string> f = split(measurementRecord(model, m));
    std::string account;
    const size_t mutations = 1 + below(3);
    // Each step works on the result of the one before, so after "field 2 missing" a further "field
    // 2" means the former field 3. A removal or a cut can leave no fields; the loop then ends
    // early and the record is empty.
    for (size_t k = 0; k < mutations && !f.empty(); ++k) {
        const size_t at = below(f.size());
        std::string step;
        switch (below(8)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const std::string value = oddValue();
            f[at] = value;
            // Only the account is shortened to 24 characters; the record gets the whole value.
            step = "field " + std::to_string(at) + " = " + (value.size() > 24 ? value.substr(0, 24) + "..." : value);
            break;
        }
        case 4:
            f[at].clear();
            step = "field " + std::to_string(at) + " empty";
            break;
        case 5:
            f.erase(f.begin() + static_cast<std::ptrdiff_t>(at));
            step = "field " + std::to_string(at) + " missing";
            break;
        case 6:
            f.insert(f.begin() + static_cast<std::ptrdiff_t>(at), below(2) ? oddValue() : std::string("0"));
            step = "field added at " + std::to_string(at);
            break;
        default:
            // Since at is below the field count, at least one field goes, and at 0 removes them
            // all.
            f.resize(at);
            step = "cut after " + std::to_string(at) + " fields";
            break;
        }
        if (!account.empty()) account += "; ";
        account += step;
    }
    if (what) *what = account;
    return joined(f);
}

}  // namespace analyser_sim
