#pragma once
// Mutated measurement records: a model's record with some of its fields
// replaced by numbers far out of range, texts that name no number, empty or
// very long fields, and fields missing or added. The same seed gives the same
// records, so a record that breaks the program can be sent again.
#include "analyser_sim.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace analyser_sim {

// What the analyser sends for a record text: a frame, or for the QMT group the
// text as one data block between an ENQ header and the EOT.
Bytes recordBytes(const Model& model, std::string_view record);

class Record_Fuzzer {
public:
    explicit Record_Fuzzer(uint32_t seed) : random_(seed) {}

    // The model's record of `m` with one to three mutations; `what` gets a
    // short account of them ("field 104 = 9999...").
    std::string mutated(const Model& model, const Measurement& m, std::string* what = nullptr);

    // The model's record of `m` with every field but the record kind, the date,
    // the member ID and the model code replaced by `value`: each of the model's
    // conversions meets the value in one record.
    static std::string everyField(const Model& model, const Measurement& m, const std::string& value);
    // The values that are worst for a conversion: past every integer and
    // floating-point range, and texts that name no number.
    static const std::vector<std::string>& oddValues();

private:
    size_t below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random_); }
    std::string oddValue();

    std::mt19937 random_;
};

}  // namespace analyser_sim
