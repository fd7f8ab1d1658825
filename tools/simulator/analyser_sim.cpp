/*
 * Plays a body composition analyser on the master side of a pseudo-terminal, so that a program on
 * the slave side can talk to it as to a serial device. A Measurement becomes comma-separated
 * fields placed by the Model, then a framed or block record. The owner calls open and then pump
 * repeatedly: pump reads the program's bytes, parseInbox cuts them into packets, answer and
 * answerLogo choose the replies, and queued bytes that are due go out. The inbox, the expected raw
 * length and the queue carry state between pumps, while log keeps both directions.
 */
#include "analyser_sim.h"
#include "body_model.h"
#include "raw_pty.h"

#include "database/record_layouts.h"
#include "devicelink/decode/link_models.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace analyser_sim {

// Sums the bytes modulo 256, so an empty text gives 0. The sender, the frame parser and the logo
// checks share it and must agree on its range.
uint8_t checksum(std::string_view bytes) {
    unsigned sum = 0;
    for (const char b : bytes) sum += static_cast<uint8_t>(b);
    return static_cast<uint8_t>(sum & 0xFF);
}

// The sum covers STX and ETX as well as the text, and is taken before it is appended itself. The
// text "K" becomes 02 4B 03 50, since 02 + 4B + 03 = 50 in hex.
Bytes frame(std::string_view text) {
    Bytes f;
    f += STX;
    f += text;
    f += ETX;
    f += static_cast<char>(checksum(f));
    return f;
}

// Adding one to the sum byte makes it wrong whatever it was (FF wraps to 00), while the text stays
// intact. An empty input is returned as it is.
Bytes damaged(Bytes f) {
    if (!f.empty()) f.back() = static_cast<char>(f.back() + 1);
    return f;
}

std::string hexText(std::string_view bytes) {
    std::string out;
    char buf[4];
    for (const char b : bytes) {
        // The cast keeps a byte from 80 up from being sign-extended to FFFFFF80, which would not
        // fit the two digits and NUL that buf is meant for.
        std::snprintf(buf, sizeof buf, "%02X", static_cast<uint8_t>(b));
        if (!out.empty()) out += ' ';
        out += buf;
    }
    return out;
}

std::string printable(std::string_view bytes) {
    // Indexed by the byte value, so the order is fixed and the b < 7 test below must match the
    // length. The bytes 02 4B 03 50 print as "<STX>K<ETX>P".
    static const char* const names[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK"};
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else if (b < 7) {
            out += std::string("<") + names[b] + ">";
        } else if (b == 0x15) {
            out += "<NAK>";
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "<x%02X>", b);
            out += buf;
        }
    }
    return out;
}

// Fixed positions from the record layouts of the models (0-based fields).
const std::vector<Model>& models() {
    using D = DateForm;
    using G = Segment_Grades;
    // Built once and kept for the program's life, so the pointers from findModel stay valid. A
    // position of -1 for the model code means that the record has no such field. The positions run
    // date, ID, height, weight, sex, age: NUVA's 1, 2, 5, 6, 3, 4 put sex and age before height
    // and weight.
    static const std::vector<Model> table = {
        // name, baud, fields, kind, date form, date, ID, height, weight, sex, age, model code, blocks, "A" poll,
        // a child's record kind, the segments' grades
        {"PLUSOMRE 414", 19200, 108, "V", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, "K"},
        {"VESTRA 730 DORE", 19200, 101, "V", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, ""},
        {"OBRU 6.6 DORE", 9600, 89, "", D::QmtDate, 0, 2, 3, 4, 5, 6, 48, "7", true, false, "", G::JudgesFromZero},
        {"MIRDA 4.4 DORE", 9600, 89, "", D::QmtDate, 0, 2, 3, 4, 5, 6, 48, "7", true, false, ""},
        {"TENBRIA 2.5 DORE", 9600, 89, "", D::QmtDate, 0, 2, 3, 4, 5, 6, 48, "7", true, false, ""},
        {"DELKAR DORE", 38400, 134, "", D::KindYYYYMMDDhhmmss, 0, 2, 3, 4, 5, 6, 1, "4", false, false, ""},
        {"PYRANO DORE", 38400, 134, "", D::KindYYYYMMDDhhmmss, 0, 2, 3, 4, 5, 6, 1, "5", false, false, ""},
        {"DELKAR DORE II", 38400, 134, "", D::KindYYYYMMDDhhmmss, 0, 2, 3, 4, 5, 6, 1, "4", false, false, ""},
        {"QALM 810", 38400, 131, "", D::KindYYYYMMDDhhmmss, 0, 2, 3, 4, 5, 6, 1, "B", false, false, ""},
        {"QALM 610", 38400, 131, "", D::KindYYYYMMDDhhmmss, 0, 2, 3, 4, 5, 6, 1, "A", false, false, ""},
        {"QALM 410", 19200, 107, "7", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, ""},
        {"SUVO 582 DORE", 19200, 104, "S", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, ""},
        {"SUVO RUNO", 19200, 110, "L", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, "L"},
        {"RUNO 627", 19200, 107, "G", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, "K"},
        {"NUVA", 38400, 112, "N", D::YYMMDDhhmm, 1, 2, 5, 6, 3, 4, -1, "", false, true, "", G::FiveInOne},
        {"NUVEK", 38400, 112, "N", D::YYMMDDhhmm, 1, 2, 5, 6, 3, 4, -1, "", false, true, "", G::FiveInOne},
        {"EZA 461", 38400, 141, "E", D::YYMMDDhhmm, 1, 2, 5, 6, 3, 4, -1, "", false, true, "", G::FiveInOne},
        {"EZA 868", 38400, 141, "E", D::YYMMDDhhmm, 1, 2, 5, 6, 3, 4, -1, "", false, true, "", G::FiveInOne},
        {"TRELLIMAR 520", 38400, 141, "X4", D::YYMMDDhhmmss, 1, 2, 3, 4, 5, 6, -1, "", false, false, ""},
        {"TRELLIMAR 527", 38400, 141, "E", D::YYMMDDhhmm, 1, 2, 5, 6, 3, 4, -1, "", false, true, "", G::FiveInOne},
        {"BREV 240", 38400, 141, "E", D::YYMMDDhhmm, 1, 2, 5, 6, 3, 4, -1, "", false, true, "", G::FiveInOne},
    };
    return table;
}

// Compares the whole name, case included, and gives nullptr for an unknown one, which callers must
// check. The same name later keys the link model, the record layout and the pound rules, so it has
// to match their spelling.
const Model* findModel(std::string_view name) {
    for (const Model& m : models())
        if (name == m.name) return &m;
    return nullptr;
}

const std::vector<std::string>& countries() {
    static const std::vector<std::string> names = {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN", "ETC COUNTRY"};
    return names;
}

// The finest time step the model's date can express: 60 for the two forms without seconds, else 1.
// nextMeasurement uses it to keep two successive records from carrying equal dates.
int dateStepSeconds(const Model& model) {
    return model.date == DateForm::YYMMDDhhmm || model.date == DateForm::QmtDate ? 60 : 1;
}

namespace {

std::string timeText(const std::tm& t, const char* format) {
    // The longest format used here gives 14 characters, so 32 bytes are ample. A longer format
    // must still fit, because strftime's result is not checked.
    char buf[32];
    std::strftime(buf, sizeof buf, format, &t);
    return buf;
}

// The QMT form and the YYMMDDhhmmss form are both 12 characters long, but the first is "00" and
// ten digits without seconds. The form with the leading 'A' fills field 0, where other models put
// their record kind.
std::string dateField(const Model& model, const std::tm& when) {
    switch (model.date) {
    case DateForm::KindYYYYMMDDhhmmss: return std::string(1, 'A').append(timeText(when, "%Y%m%d%H%M%S"));
    case DateForm::YYMMDDhhmmss: return timeText(when, "%y%m%d%H%M%S");
    case DateForm::YYMMDDhhmm: return timeText(when, "%y%m%d%H%M");
    case DateForm::QmtDate: return std::string("00").append(timeText(when, "%y%m%d%H%M"));
    }
    return {};
}

// Joins the fields of the half-open range from..to, with no comma at either end. The block form
// relies on this, because the receiver supplies the comma between the blocks.
std::string join(const std::vector<std::string>& fields, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        if (i > from) out += ',';
        out += fields[i];
    }
    return out;
}

// A column that carries another body field than its own in a country's variant.
struct Carried {
    // The layout column to overwrite.
    const char* column;
    // The body field whose value is put there.
    const char* field;
};
// JAPAN, the analysers whose icf, ecf and segment-water fields carry the
// intracellular and extracellular waters and their ranges, and the waist.
constexpr Carried kJapanWaterFields[] = {
    {"icf", "bcm_in_water"},          {"ecf", "bcm_out_water"},       {"rigth_hand_water", "icw_low"},
    {"left_hand_water", "icw_top"},   {"right_foot_water", "ecw_low"}, {"left_foot_water", "ecw_top"},
    {"trunk_water", "waist_measurement"},
};

// The body's fields as the model's analyser sends them in the member's country.
void putCountryVariant(const Model& model, const Measurement& m, bool child, Body_Fields& body) {
    // Values are read from this copy, so no assignment below can change the source of a later one.
    // The at() calls throw if the body lacks a needed field.
    const Body_Fields own = body;
    const bool japan = m.country == "JAPAN";
    const Link_Model* link = Find_Link_Model(model.name);
    if (link && japan && link->has(kJapanWaterRemap))
        for (const Carried& c : kJapanWaterFields) body[c.column] = own.at(c.field);
    if (link && japan && link->has(kJapanWaistInReserved)) body["reserved"] = own.at("waist_measurement");
    // Outside JAPAN a child's body type of the children's chart (the program reads
    // it with the waist-hip option).
    if (link && !japan && child && link->has(kKidsBodyTypeInReserved)) body["reserved"] = own.at("fat_xy");
}

// The segments' grades in the form the model sends them.
void putSegmentGrades(const Model& model, Body_Fields& body) {
    // The two combined fields replace what the body held under these names, so this must run
    // before the fields are placed in the record.
    if (model.grades == Segment_Grades::FiveInOne) {
        body["muscle_grade_i"] = body.at("lean_grades_five");
        body["right_hand_mbf_judge"] = body.at("fat_grades_five");
    } else if (model.grades == Segment_Grades::JudgesFromZero) {
        // Shifts the five judgements down by one, so "1" is sent as "0". Judgements that are
        // missing or not exactly one character long are left alone.
        for (const char* judge : {"right_hand_mbf_judge", "left_hand_bmf_judge", "right_foot_mbf_judge",
                                  "left_foot_mbf_judge", "trunk_mbf_judge"})
            if (auto it = body.find(judge); it != body.end() && it->second.size() == 1)
                it->second = std::to_string(std::stoi(it->second) - 1);
    }
}

// Every field of the model's layout that the body composition has a value for.
void putComposition(const Model& model, const Measurement& m, std::vector<std::string>& f) {
    // Under 18 counts as a child. This selects the record kind, where the model has a separate
    // one, and also the body composition and the country variant.
    const bool child = m.age < 18;
    if (child && *model.childKind) f[0] = model.childKind;
    Body_Fields body = Body_Composition_Fields(
        {m.sex, m.age, m.heightTenths / 10.0, m.weightTenths / 10.0, m.fatShift, child});
    // The analysers send the waist-hip ratio; the V.S.R. stays 0.
    body["vsr"] = "0";
    // These steps edit the named body fields in place, so they all come before the layout loop
    // copies the values out. The pound conversion comes last of the three and thus sees the values
    // the country variant moved.
    putSegmentGrades(model, body);
    putCountryVariant(model, m, child, body);
    if (m.pounds) Put_Pound_Record_Fields(model.name, body);
    // QALM 410 sends its edema judgement in the field where QALM 810 sends its flags.
    if (std::string_view(model.name) == "QALM 410") body["reserve1_for_qalm810"] = body["bujong_judge"];
    const Machine_Protocol_Row row =
        Machine_Protocol_Layout(Machine_Type_Code(model.name), QString::fromStdString(m.country));
    // A country's variant may reach further and carry the ID elsewhere.
    const int last = *std::max_element(row.pos.begin() + mpc::machine_name + 1, row.pos.end());
    // Grows the record with "0" fields when the country's layout needs it. With 101 fields and a
    // highest position of 110 it becomes 111 fields long, and the positions the model had already
    // filled are unchanged.
    if (last >= static_cast<int>(f.size())) f.resize(static_cast<size_t>(last) + 1, "0");
    // The model's own ID position has been filled before, so where the layout names another one
    // the ID stands in both.
    if (const int id = row[mpc::id_number]; id >= 0) f[static_cast<size_t>(id)] = m.id;
    for (int c = mpc::machine_name + 1; c < mpc::kColumnCount; ++c) {
        const int pos = row.pos[c];
        // A negative position means that the layout lacks the column. "0" marks a field as still
        // free, so values set by recordFields win, and of two columns sharing a position the first
        // with a value other than "0" wins.
        if (pos < 0 || pos >= static_cast<int>(f.size()) || f[pos] != "0") continue;  // fixed fields stay
        const auto value = body.find(Machine_Protocol_Column_Name(static_cast<mpc::Column>(c)));
        if (value != body.end()) f[pos] = value->second;
    }
}

// The height as the model's analyser sends it: in centimetres, but for a pound
// member of the analysers that send pounds, as feet and tenths of inches ("5063":
// 5 ft 6.3 in) where the program reads that form, else in tenths of inches.
std::string heightField(const Model& model, const Measurement& m) {
    const std::string_view name = model.name;
    // Both conditions are needed: a pound member on a model that does not send pounds still gets
    // centimetre tenths, such as "1700" for 170.0 cm.
    if (!m.pounds || !Sends_Pounds(model.name)) return std::to_string(m.heightTenths);
    // Tenths of a centimetre divided by 2.54 are tenths of an inch: 1700 gives 669.29, rounded to
    // 669, that is 66.9 in.
    const long inchTenths = std::lround(m.heightTenths / 2.54);
    const bool feetInches =
        (name == "EZA 461" || name == "TRELLIMAR 527" || name == "BREV 240") && m.country == "ENGLISH";
    // TRELLIMAR 520 uses feet and inches in any country, while the three models above do so just
    // for ENGLISH. The others get the plain count, "669" in the example above.
    if (!feetInches && name != "TRELLIMAR 520") return std::to_string(inchTenths);
    char buf[16];
    // A foot is 120 tenths of an inch, so 669 gives 5 and 69, sent as "5069". The remainder needs
    // its three digits: 720 gives "6000", where without the padding it would read "60".
    std::snprintf(buf, sizeof buf, "%ld%03ld", inchTenths / 120, inchTenths % 120);
    return buf;
}

// Builds the record in layers: "0" everywhere, then the model's fixed fields, then the body
// composition in the places still free, and last the caller's overrides. The order decides which
// value wins.
std::vector<std::string> recordFields(const Model& model, const Measurement& m) {
    std::vector<std::string> f(static_cast<size_t>(model.fields), "0");
    if (*model.kind) f[0] = model.kind;
    f[model.datePos] = dateField(model, m.when);
    f[model.idPos] = m.id;
    f[model.heightPos] = heightField(model, m);
    f[model.weightPos] = std::to_string(m.weightTenths);
    // Converts the text written one line earlier, so the weight has to be in its field already.
    if (m.pounds && Sends_Pounds(model.name)) f[model.weightPos] = In_Pounds(f[model.weightPos]);
    f[model.sexPos] = std::to_string(m.sex);
    f[model.agePos] = std::to_string(m.age);
    if (model.modelCodePos >= 0) f[model.modelCodePos] = model.modelCode;
    if (m.composition) putComposition(model, m, f);
    // Overrides come last and so replace any field, computed ones included. A position past the
    // end lengthens the record with "0" fields, and a negative one is ignored.
    for (const auto& [pos, text] : m.fields)
        if (pos >= 0) {
            if (static_cast<size_t>(pos) >= f.size()) f.resize(static_cast<size_t>(pos) + 1, "0");
            f[static_cast<size_t>(pos)] = text;
        }
    return f;
}

}  // namespace

std::string measurementRecord(const Model& model, const Measurement& m) {
    const auto f = recordFields(model, m);
    return join(f, 0, f.size());
}

Bytes measurementBytes(const Model& model, const Measurement& m) {
    if (!model.blocks) return frame(measurementRecord(model, m));
    // ENQ, a header closed by ETX, then the fields in two blocks split at a comma
    // (the receiver joins them with one), then EOT; no checksum.
    const auto f = recordFields(model, m);
    // With an odd count the second block gets the extra field: 141 fields split into 70 and 71.
    const size_t half = f.size() / 2;
    Bytes b;
    b += ENQ;
    b += "HEADER";
    b += ETX;
    b += STX + join(f, 0, half) + ETX;
    b += STX + join(f, half, f.size()) + ETX;
    b += EOT;
    return b;
}

// A block record has no checksum to spoil, so the damage goes into the weight field instead, and
// the receiver has to notice it from the content.
Bytes damagedMeasurementBytes(const Model& model, const Measurement& m) {
    if (!model.blocks) return damaged(measurementBytes(model, m));
    // The change is made on a copy, so the caller's measurement can still be sent whole
    // afterwards.
    Measurement garbled = m;
    std::string weight = std::to_string(m.weightTenths);
    // Turns "700" into "7u0". The weight must have at least two digits, that is 10 tenths or more.
    weight[1] = 'u';  // a digit whose bits were flipped on the line
    // An override is applied after the pound conversion, so this text reaches the record
    // unchanged.
    garbled.fields[model.weightPos] = weight;
    return measurementBytes(model, garbled);
}

Analyser::Analyser(const Model& m) : model(m) {}

Analyser::~Analyser() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

bool Analyser::open(std::string* error) { return Open_Raw_Pty(master_, slave_, slavePath_, error); }

// Drops the line as an unplugged cable would, along with all half-received and unsent bytes.
// Setting both descriptors to -1 turns write and pump into no-ops and keeps the destructor from
// closing them twice. The log, the measurement and the counters survive.
void Analyser::hangUp() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
    master_ = slave_ = -1;
    queue_.clear();
    inbox_.clear();
    rawExpected_ = 0;
}

// The new pseudo-terminal may have another slave path, so a path read before this call must be
// fetched again.
bool Analyser::replug(std::string* error) {
    hangUp();
    return open(error);
}

// The event is in the log before onEvent runs. The logo callbacks depend on the same order, since
// they fetch their picture from the log's last entry.
void Analyser::record(bool program, Bytes bytes) {
    log.push_back({Clock::now(), program, std::move(bytes)});
    if (onEvent) onEvent(log.back());
}

void Analyser::write(std::string_view bytes) {
    if (master_ < 0) return;
    const size_t done = Write_All(master_, bytes);
    // Logs the part that was written, which may be shorter than what was asked for.
    record(false, Bytes(bytes.substr(0, done)));
}

void Analyser::queue(std::string_view bytes, int gapMs) {
    // The gap counts from the due time of the last queued piece, or from now if none waits. Gaps
    // therefore add up: after a piece due in 50 ms, one queued with a gap of 30 is due in 80. pump
    // does the sending.
    const Clock::time_point after = queue_.empty() ? Clock::now() : queue_.back().due;
    queue_.push_back({after + std::chrono::milliseconds(gapMs), Bytes(bytes)});
}

// Gives -1 for an empty queue, which poll takes as waiting without limit, and 0 for a piece that
// is overdue.
int Analyser::msUntilDue() const {
    if (queue_.empty()) return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(queue_.front().due - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

void Analyser::sendMeasurement() { write(measurementBytes(model, measurement)); }

void Analyser::sendMeasurementSplit(int pieces, int gapMs) {
    const Bytes all = measurementBytes(model, measurement);
    // Rounds up, so that no bytes are left over: 100 bytes in 3 pieces go as 34, 34 and 32. A
    // short record can yield fewer pieces than asked, as 10 bytes in 6 pieces become five of 2.
    // pieces must be at least 1.
    const size_t size = (all.size() + static_cast<size_t>(pieces) - 1) / static_cast<size_t>(pieces);
    for (size_t at = 0; at < all.size(); at += size) queue(std::string_view(all).substr(at, size), at ? gapMs : 0);
}

void Analyser::sendMeasurementLateChecksum(int gapMs) {
    const Bytes all = measurementBytes(model, measurement);
    // Holds back the last byte of the packet. For the models that send blocks this is the EOT, as
    // they have no checksum.
    queue(std::string_view(all).substr(0, all.size() - 1), 0);
    queue(std::string_view(all).substr(all.size() - 1), gapMs);
}

// Counts this sending as the first damaged one. With times = 2 the next request for a repeat is
// damaged too, and the one after it gets the good record.
void Analyser::sendDamagedMeasurement(int times) {
    damagedLeft_ = times - 1;
    write(damagedMeasurementBytes(model, measurement));
}

void Analyser::resendMeasurement() {
    if (damagedLeft_ > 0) {
        --damagedLeft_;
        write(damagedMeasurementBytes(model, measurement));
    } else {
        sendMeasurement();
    }
}

// Gives a repeatable pseudo-random number from -spread to spread: with 2, the remainder by 5 is 0
// to 4, less 2. The upper bits are used because the low bits of such a generator repeat after
// short cycles. spread must not be negative.
int Analyser::noise(int spread) {
    rng_ = rng_ * 1103515245u + 12345u;
    return static_cast<int>((rng_ >> 16) % static_cast<unsigned>(2 * spread + 1)) - spread;
}

void Analyser::nextMeasurement() {
    // The next date the record tells apart from the last one's: the next second,
    // or the next minute's start.
    std::tm last = measurement.when;
    const std::time_t lastAt = std::mktime(&last), step = dateStepSeconds(model);
    // Takes the current time unless the last record is too recent. With a step of 60, a last time
    // at 30 seconds past 10:00 gives 10:01:00 at the earliest.
    const std::time_t at = std::max(std::time(nullptr), lastAt - lastAt % step + step);
    localtime_r(&at, &measurement.when);
    measurement.composition = true;
    // The drifted weight does not go below 100 tenths. keepWeight holds the weight for one
    // measurement and is cleared right after.
    if (!keepWeight) measurement.weightTenths = std::max(100, measurement.weightTenths + weightTrend + noise(2));
    keepWeight = false;
    measurement.fatShift += weightTrend / 10.0 + noise(2) / 10.0;
}

// nextMeasurement may date a record in the future to keep it distinct. This is the wait until that
// date is reached, and 0 once it has passed.
int Analyser::msUntilMeasurementDue() const {
    std::tm when = measurement.when;
    // mktime normalises the structure it is given, hence the copy made above.
    const auto due = std::chrono::system_clock::from_time_t(std::mktime(&when));
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::system_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Sends the same measurement twice back to back, so the receiver can find the end of one packet
// and the start of the next in a single read.
void Analyser::sendTwoMeasurementsInOneWrite() {
    write(measurementBytes(model, measurement) + measurementBytes(model, measurement));
}

// Makes parseInbox take the next count bytes as one block without looking for frames in them, and
// then call then, which may be empty. A second call replaces an expectation still open.
void Analyser::expectRaw(size_t count, std::function<void()> then) {
    rawExpected_ = count;
    afterRaw_ = std::move(then);
}

// One entry for each packet as parseInbox cut it, so a frame, a raw block and a run of stray bytes
// come out separately, in order of arrival.
std::vector<Bytes> Analyser::fromProgram() const {
    std::vector<Bytes> out;
    for (const Event& e : log)
        if (e.fromProgram) out.push_back(e.bytes);
    return out;
}

void Analyser::pump() {
    if (master_ < 0) return;
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        // The loop ends when read gives 0 or an error, so the master must be non-blocking, or pump
        // would wait here.
        if (n <= 0) break;
        inbox_.append(buf, static_cast<size_t>(n));
    }
    parseInbox();
    while (!queue_.empty() && queue_.front().due <= Clock::now()) {
        const Bytes bytes = queue_.front().bytes;
        // The piece is copied and removed before it is written, because write calls onEvent, and
        // that callback may queue more or hang up.
        queue_.pop_front();
        write(bytes);
    }
}

// Splits the program's bytes into frames (STX ... ETX and a checksum that fits,
// possibly after zero padding: payloads may hold ETX bytes), raw blocks of an
// announced length, and stray bytes.
void Analyser::parseInbox() {
    while (!inbox_.empty()) {
        if (rawExpected_ > 0) {
            // Waits for the whole block. The bytes stay in the inbox until a later pump completes
            // it.
            if (inbox_.size() < rawExpected_) return;
            Bytes raw = inbox_.substr(0, rawExpected_);
            inbox_.erase(0, rawExpected_);
            rawExpected_ = 0;
            record(true, raw);
            // The callback is moved out and the expectation cleared before the call, so that the
            // callback can itself expect another raw block.
            auto then = std::move(afterRaw_);
            afterRaw_ = nullptr;
            if (then) then();
            continue;
        }
        // With a known member frame length, a text starting with B or b is cut by length, because
        // its payload may look like an ETX and a fitting sum.
        if (memberFrameBytes > 0 && inbox_.size() >= 2 && inbox_[0] == STX && (inbox_[1] == 'B' || inbox_[1] == 'b')) {
            if (inbox_.size() < memberFrameBytes) return;
            const Bytes whole = inbox_.substr(0, memberFrameBytes);
            inbox_.erase(0, memberFrameBytes);
            record(true, whole);
            // Drops the STX in front and the two bytes at the end: a frame of 50 bytes leaves 47
            // of text. The sum is not compared on this path.
            answer(whole.substr(1, memberFrameBytes - 3));
            continue;
        }
        if (takeSinglePacketLogo()) continue;
        if (inbox_[0] != STX) {
            // Everything up to the next STX is logged as stray and gets no answer.
            const size_t stx = inbox_.find(STX);
            const size_t stray = stx == Bytes::npos ? inbox_.size() : stx;
            record(true, inbox_.substr(0, stray));
            inbox_.erase(0, stray);
            continue;
        }
        size_t end = 0, etx = 0;
        // Tries each ETX in turn as the end of the text and accepts the first whose sum fits. An
        // ETX inside a payload is thus passed over, unless the byte after it happens to match. For
        // 02 4B 03 50 the ETX at index 2 gives the sum 50, and end becomes 4.
        for (size_t i = 1; i < inbox_.size() && !end; ++i) {
            if (inbox_[i] != ETX) continue;
            etx = i;
            const uint8_t sum = checksum(std::string_view(inbox_).substr(0, i + 1));
            size_t k = i + 1;
            while (k < inbox_.size() && inbox_[k] == '\0' && static_cast<uint8_t>(inbox_[k]) != sum) ++k;
            if (k >= inbox_.size()) return;  // the checksum has not come yet
            if (static_cast<uint8_t>(inbox_[k]) == sum) end = k + 1;
        }
        // No ETX has a fitting sum so far, so the bytes are kept until more arrive.
        if (!end) return;
        const Bytes whole = inbox_.substr(0, end);
        // The frame leaves the inbox before it is answered. If the answer expects raw bytes, those
        // already received behind the frame are taken as that block on the next round.
        inbox_.erase(0, end);
        record(true, whole);
        answer(whole.substr(1, etx - 1));
    }
}

// Compares whole texts before prefixes, and the order matters: a bare "I" is a probe, while "I"
// with a length goes on to answerLogo.
void Analyser::answer(const Bytes& text) {
    if (text.empty()) return;
    auto reply = [this](const Bytes& t) { write(frame(t)); };
    // Member replies can be delayed. They then wait in the queue and go out from a later pump.
    auto memberReply = [this](const Bytes& t) {
        if (memberAnswerDelayMs > 0) queue(frame(t), memberAnswerDelayMs);
        else write(frame(t));
    };
    auto digitsAfter = [&](size_t from) {
        return text.size() > from && text.find_first_not_of("0123456789", from) == Bytes::npos;
    };
    if (text == Bytes("M") + ENQ) {
        // Each answered poll uses up one of pollAnswers. At 0 the poll is met with silence.
        if (pollAnswers > 0) {
            --pollAnswers;
            sendMeasurement();
        }
    } else if (text == "A" && model.nuvaPoll) {
        reply("A" + nuvaState);
    } else if (text == "M" && model.nuvaPoll) {
        if (nuvaResult) sendMeasurement();
        else reply("ME");
    } else if (text == "VI00" && std::string_view(model.name) == "TRELLIMAR 520") {
        reply("VI" + Bytes(17, '0') + tl520Detail);
    } else if (text == "MR00" || (text == Bytes(1, ENQ) && model.blocks)) {
        resendMeasurement();
    } else if (text == "K" || text == "I") {
        if (!probeSilent) reply(text + ACK);
    } else if (text == Bytes("Z") + EOT) {
        reply(Bytes("Z") + ACK);
    } else if (text.rfind("N0000", 0) == 0 && digitsAfter(1)) {  // name picture
        // "N0000512" announces 512 bytes, and one more is taken after them. Nothing is sent back
        // and no callback runs.
        expectRaw(std::stoul(text.substr(1)) + 1, nullptr);
    } else if (answerLogo(text)) {
        // a logo command, answered there
    } else if (text.rfind("FI", 0) == 0) {
        memberReply("FI00");
    } else if ((text[0] == 'B' || text[0] == 'b') && text.size() > 1) {
        // Refusals are used up first, even when memberSilent is set. After them the member is
        // accepted or left without an answer.
        if (memberRefusals > 0) {
            --memberRefusals;
            memberReply(Bytes("B") + NAK);
        } else if (!memberSilent) {
            memberReply(Bytes("B") + ACK);
        }
    } else if ((text[0] == 'E' || text[0] == 'O') && text.size() > 1 && text[1] != ACK) {
        reply(Bytes(1, text[0]) + ACK);
    }
    // Acknowledgements, "MD" member records, "T" and the end frames need no answer.
}

namespace {

// Reads a little-endian number by starting from its last byte: F8 00 gives 248. The caller has to
// make sure that at + bytes lies inside b.
uint32_t le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

}  // namespace

// Reads an uncompressed bitmap of 1 or 24 bits per pixel into one byte per pixel, 1 for black, top
// row first. Other depths, a wrong signature or pixel data running past the end give nullopt.
std::optional<Logo> logoFromBitmap(std::string_view file) {
    if (file.size() < 54 || file.substr(0, 2) != "BM") return std::nullopt;
    Logo logo;
    logo.family = "DP";
    logo.width = static_cast<int>(le(file, 18, 4));
    logo.height = static_cast<int>(le(file, 22, 4));
    const int bits = static_cast<int>(le(file, 28, 2));
    const size_t offset = le(file, 10, 4);
    // Bitmap rows are padded to a multiple of 4 bytes. At 248 pixels a 1-bit row takes 279 / 32 =
    // 8 words, or 32 bytes, where the pixels alone need 31.
    const size_t row = bits == 1 ? (static_cast<size_t>(logo.width) + 31) / 32 * 4
                                 : (static_cast<size_t>(logo.width) * 3 + 3) / 4 * 4;
    if ((bits != 1 && bits != 24) || offset + row * static_cast<size_t>(logo.height) > file.size()) return std::nullopt;
    const bool zeroIsBlack = bits != 1 || static_cast<uint8_t>(file[54 + 2]) == 0;  // red of colour 0
    logo.black.resize(static_cast<size_t>(logo.width * logo.height));
    for (int y = 0; y < logo.height; ++y) {
        // The file stores the bottom row first, so y = 0 is read from the last row.
        const size_t at = offset + row * static_cast<size_t>(logo.height - 1 - y);
        for (int x = 0; x < logo.width; ++x) {
            bool black;
            if (bits == 1) {
                const bool set = (static_cast<uint8_t>(file[at + static_cast<size_t>(x / 8)]) >> (7 - x % 8)) & 1;
                black = set != zeroIsBlack;
            } else {
                // The bytes of a pixel run blue, green, red. Red alone decides, so any colour
                // without red counts as black.
                black = file[at + static_cast<size_t>(3 * x) + 2] == 0;
            }
            logo.black[static_cast<size_t>(y * logo.width + x)] = black ? 1 : 0;
        }
    }
    return logo;
}

Logo logoFromBits(std::string_view bytes, int width, int height, bool whiteIsOne) {
    Logo logo;
    logo.width = width;
    logo.height = height;
    logo.black.resize(static_cast<size_t>(width * height));
    // The bits run on from row to row without padding, highest bit first: pixel 9 is bit 6 of the
    // second byte. Surplus bytes, such as a trailing sum, are ignored, and pixels without data
    // stay 0, which is white.
    for (size_t i = 0; i < logo.black.size() && i / 8 < bytes.size(); ++i) {
        const bool set = (static_cast<uint8_t>(bytes[i / 8]) >> (7 - i % 8)) & 1;
        logo.black[i] = set != whiteIsOne ? 1 : 0;
    }
    return logo;
}

void Analyser::logoArrived(Logo logo) {
    receivedLogo = std::move(logo);
    if (onLogo) onLogo(*receivedLogo);
}

// The logo command of each family: the DP announce "I" + length, the two-step
// "P0" + size, the TRELLIMAR 520 "TP00", the QMT group's "LT0". The picture
// that follows is taken as raw bytes and its sum byte checked.
bool Analyser::answerLogo(const Bytes& text) {
    auto reply = [this](const Bytes& t) { write(frame(t)); };
    const bool refuse = logoAnswer == LogoAnswer::Refuse, silent = logoAnswer == LogoAnswer::Silent;
    auto sumOk = [](std::string_view raw) {
        return checksum(raw.substr(0, raw.size() - 1)) == static_cast<uint8_t>(raw.back());
    };
    const bool digits = text.find_first_not_of("0123456789", text[0] == 'I' ? 1 : 2) == Bytes::npos;
    if (text[0] == 'I' && text.size() == 8 && digits) {
        if (silent) return true;
        if (refuse) return reply(Bytes("I") + NAK), true;
        reply(Bytes("I") + ACK);
        // The announced length leaves out the sum byte, hence the one added.
        expectRaw(std::stoul(text.substr(1)) + 1, [this, sumOk] {
            const Bytes raw = log.back().bytes;
            std::optional<Logo> logo = logoFromBitmap(std::string_view(raw).substr(0, raw.size() - 1));
            // An unreadable bitmap is still reported, as a logo of size 0 by 0 with its sum
            // checked, so the owner learns that a picture came.
            if (!logo) logo = Logo{"DP", 0, 0, {}, false};
            logo->checksumOk = sumOk(raw);
            logoArrived(*logo);
        });
        return true;
    }
    if (text.rfind("P0", 0) == 0 && text.size() == 9 && digits) {
        if (silent) return true;
        if (refuse) return reply(Bytes("P") + NAK), true;
        const size_t size = std::stoul(text.substr(2));
        reply(Bytes("P") + ACK);
        expectRaw(size + 1, [this, size, reply, sumOk] {
            const Bytes raw = log.back().bytes;
            // The size identifies the picture: 312 x 100 / 8 = 3900 bytes. Any other size is read
            // as 296 x 96, which takes 3552.
            const bool omre = size == 3900;
            Logo logo = logoFromBits(raw, omre ? 312 : 296, omre ? 100 : 96, false);
            logo.family = "two-step";
            logo.checksumOk = sumOk(raw);
            logoArrived(logo);
            // This family answers twice, once to the announcement and again when the picture is
            // complete.
            reply(Bytes("P") + ACK);
        });
        return true;
    }
    if (text == "TP00") {
        if (silent) return true;
        if (refuse) return reply("DS01"), true;
        reply("DS00");
        // 384 x 120 / 8 = 5760 bytes of pixels and one sum byte.
        expectRaw(384 * 120 / 8 + 1, [this, reply, sumOk] {
            const Bytes raw = log.back().bytes;
            Logo logo = logoFromBits(raw, 384, 120, false);
            logo.family = "TRELLIMAR";
            logo.checksumOk = sumOk(raw);
            logoArrived(logo);
            reply("DS00");
        });
        return true;
    }
    if (text == "LT0") {
        // 248 x 88 / 8 = 2728 bytes of pixels and three closing bytes, which are compared in place
        // of a sum. logoAnswer plays no part here, and nothing is sent back.
        expectRaw(248 * 88 / 8 + 3, [this] {
            const Bytes raw = log.back().bytes;
            Logo logo = logoFromBits(raw, 248, 88, false);
            logo.family = "QMT";
            logo.checksumOk = raw.substr(raw.size() - 3) == "\x0D\x0D\x0A";
            logoArrived(logo);
        });
        return true;
    }
    return false;
}

// The single-packet logo of the NUVA family: STX, "P", a model letter, the
// width (4 digits) and height (3 digits), the white-is-one pixels, ETX and the
// sum byte. Its pixels may hold any byte, so it is taken by its length.
bool Analyser::takeSinglePacketLogo() {
    // Needs the full 10-byte head with seven digits at positions 3 to 9. Anything else returns
    // false and is left to the ordinary frame search.
    if (inbox_.size() < 10 || inbox_[0] != STX || inbox_[1] != 'P' || (inbox_[2] != '1' && inbox_[2] != 'L') ||
        inbox_.find_first_not_of("0123456789", 3) < 10)
        return false;
    const int width = std::stoi(inbox_.substr(3, 4)), height = std::stoi(inbox_.substr(7, 3));
    // The head, the pixels at eight to a byte, then ETX and the sum. A picture of 80 by 40 takes
    // 10 + 400 + 2 = 412 bytes.
    const size_t total = 10 + static_cast<size_t>(width * height / 8) + 2;
    if (inbox_.size() < total) return true;
    const Bytes whole = inbox_.substr(0, total);
    inbox_.erase(0, total);
    record(true, whole);
    // Skips the head and leaves out the last two bytes, so the decoder sees just the pixels.
    Logo logo = logoFromBits(std::string_view(whole).substr(10, total - 12), width, height, true);
    logo.family = "single packet";
    logo.checksumOk = whole[total - 2] == ETX && checksum(std::string_view(whole).substr(0, total - 1)) ==
                                                     static_cast<uint8_t>(whole[total - 1]);
    logoArrived(logo);
    // The logo is reported whatever the answer will be. With Silent neither branch applies and the
    // program gets no reply.
    if (logoAnswer == LogoAnswer::Accept) write(frame(Bytes("P") + ACK));
    else if (logoAnswer == LogoAnswer::Refuse) write(frame(Bytes("P") + NAK));
    return true;
}

}  // namespace analyser_sim
