/*
 * Turns the fields of one received record into numbers and display texts. A reader takes the
 * model's row, which gives each column's position in the record, and fetches the field through
 * fieldOf, so a missing column or a short record yields nothing instead of an index past the end.
 * Get_Part_LBM and Get_GoalSetterData write into the shared Received_Measure_Values, while
 * Get_PracticalLimitForNuvaAndNuvek hands its text back to the caller. Input that is no number
 * becomes 0 and does not stop the reading.
 */
#include "devicelink/decode/segment_values.h"

#include "devicelink/decode/received_measure.h"
#include "foundation/logs.h"
#include "platform/vbformat.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

using namespace mpc;

// The field at the column's position; nothing when the model sends no such
// column or, after logging error 9 unless `quietBeyond`, when the position is
// beyond the last field.
std::optional<QString> fieldOf(const Machine_Protocol_Row& row, const QStringList& fields, Column column,
                               const QString& reader, bool quietBeyond = false) {
    const int p = row[column];
    if (p < 0) return std::nullopt;
    // Positions count from 0, so one equal to the field count is already beyond: with 40 fields
    // the last usable position is 39.
    if (p >= fields.size()) {
        if (!quietBeyond) RunTimeErr_LogSave(reader, Error_Text(9, "Subscript out of range"));
        return std::nullopt;
    }
    return fields[p];
}

// Ties a column to the member it fills, through a pointer to member, so that one loop in
// Get_Part_LBM serves the whole table.
struct Lean_Column {
    Column column;
    float Received_Measure_Values_Structure::*value;
    // The record carries whole numbers without a decimal point; 2534 with divisor 100 becomes
    // 25.34, and 187 with divisor 10 becomes 18.7.
    double divisor;
};

// Entries are independent of each other, so their order does not affect the values. A wrong
// pairing of column and member would still compile, since the members share one type.
constexpr Lean_Column kLeanColumns[] = {
    {right_hand_lbm, &Received_Measure_Values_Structure::right_hand_lbm, 100},
    {left_hand_lbm, &Received_Measure_Values_Structure::left_hand_lbm, 100},
    {right_foot_lbm, &Received_Measure_Values_Structure::right_foot_lbm, 100},
    {left_foot_lbm, &Received_Measure_Values_Structure::left_foot_lbm, 100},
    {trunk_lbm, &Received_Measure_Values_Structure::trunk_lbm, 100},
    {lbm_hand_min, &Received_Measure_Values_Structure::lbm_hand_min, 100},
    {lbm_hand_low, &Received_Measure_Values_Structure::lbm_hand_low, 100},
    {lbm_hand_top, &Received_Measure_Values_Structure::lbm_hand_top, 100},
    {lbm_hand_max, &Received_Measure_Values_Structure::lbm_hand_max, 100},
    {lbm_foot_min, &Received_Measure_Values_Structure::lbm_foot_min, 100},
    {lbm_foot_low, &Received_Measure_Values_Structure::lbm_foot_low, 100},
    {lbm_foot_top, &Received_Measure_Values_Structure::lbm_foot_top, 100},
    {lbm_foot_max, &Received_Measure_Values_Structure::lbm_foot_max, 100},
    {lbm_trunk_min, &Received_Measure_Values_Structure::lbm_trunk_min, 100},
    {lbm_trunk_low, &Received_Measure_Values_Structure::lbm_trunk_low, 100},
    {lbm_trunk_top, &Received_Measure_Values_Structure::lbm_trunk_top, 100},
    {lbm_trunk_max, &Received_Measure_Values_Structure::lbm_trunk_max, 100},
    {lbm_min_limit, &Received_Measure_Values_Structure::lbm_min_limit, 10},
    {lbm_max_limit, &Received_Measure_Values_Structure::lbm_max_limit, 10},
};

// The order here is the order of the numbers in the returned text. practical_tbw_under must stay
// first, because the reader starts the text afresh at that column.
constexpr Column kPracticalColumns[] = {
    practical_tbw_under,     practical_tbw_top,     practical_protein_under, practical_protein_top,
    practical_mineral_under, practical_mineral_top, practical_bodyfat_under, practical_bodyfat_top,
};

// The goal reader's number: the trimmed field in the locale's number format, 0
// when the model sends none or the field is no number.
double goalNumber(const Machine_Protocol_Row& row, const QStringList& fields, Column column) {
    // The lookup is quiet: a record too short for the goal columns reads as 0 here without logging
    // error 9.
    const auto field = fieldOf(row, fields, column, "Get_GoalSetterData", true);
    if (!field) return 0;
    // A field that does not convert is logged as error 13 and read as 0, whereas
    // Numeric_Prefix_Value returns 0 without logging.
    const auto v = platform::vbCDbl(field->trimmed());
    if (!v) {
        RunTimeErr_LogSave("Get_GoalSetterData", Error_Text(13, "Type mismatch"));
        return 0;
    }
    return *v;
}

// The format keeps one digit on each side of the point: 723 gives "72.3" and 5 gives "0.5".
QString tenths(double number) { return platform::vbFormat(number / 10, "##0.0"); }

// A reader's number that its value cannot hold (past the single-precision range,
// or a whole number past 32 bits) reads as 0, as a field without a number does.
float singleOrZero(double value) {
    // The range is tested before the cast, because converting a double outside float's range is
    // undefined in C++. NaN and infinity also end as 0.
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

}  // namespace

// Marks out the longest numeric start by hand and converts only that slice, so trailing text does
// no harm: " -12.5kg" gives -12.5. Exponents are not scanned, so "1e3" gives 1.
double Numeric_Prefix_Value(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const qsizetype start = i;
    // One sign at most is taken. The digit loops also test for codes below 128, because isDigit
    // accepts the decimal digits of other scripts too.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128) ++i;
    }
    bool ok = false;
    // An empty slice or a lone sign does not convert; ok then stays false and the result is 0.
    const double v = text.mid(start, i - start).toDouble(&ok);
    return ok ? v : 0;
}

void Get_Part_LBM(const Machine_Protocol_Row& row, const QStringList& fields) {
    Fill_LogSave("FUNCTIOM", "Get_Part_LBM", 4);
    for (const Lean_Column& c : kLeanColumns) {
        const auto field = fieldOf(row, fields, c.column, "Get_Part_LBM");
        // A missing field leaves the member as it was instead of writing 0, so a value from before
        // the call remains.
        if (!field) continue;
        Received_Measure_Values.*c.value = singleOrZero(Numeric_Prefix_Value(*field) / c.divisor);
    }
}

// Reads the seven numbers first, then builds the texts in two groups, each governed by its own
// target. A target of 0, which also stands for a missing or unreadable field, blanks its whole
// group, even when the other fields hold numbers.
void Get_GoalSetterData(const Machine_Protocol_Row& row, const QStringList& fields) {
    Fill_LogSave("FUNCTIOM", "Get_GoalSetterData", 4);
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    const double target = goalNumber(row, fields, goal_target_pbf);
    const double weight = goalNumber(row, fields, goal_predicted_weight);
    const double fatMass = goalNumber(row, fields, goal_predicted_fat_mass);
    // Scaled here and not through tenths, because the sign test below uses the same number.
    const double control = goalNumber(row, fields, goal_control) / 10;
    const double wrestler = goalNumber(row, fields, wrestler_target_pbf);
    const double minWeight = goalNumber(row, fields, wrestler_min_weight);
    const double wrestlerFat = goalNumber(row, fields, wrestler_fat_mass);
    const bool goals = target != 0;
    const bool wrestling = wrestler != 0;
    // The target is shown as received, without the division by ten that the weights get.
    v.goal_target_pbf = goals ? platform::vbCStr(target).trimmed() : QString();
    v.goal_predicted_weight = goals ? tenths(weight) : QString();
    v.goal_predicted_fat_mass = goals ? tenths(fatMass) : QString();
    // A "+" is put before zero and positive numbers, while the format supplies the minus itself:
    // 35 gives "+3.5", 0 gives "+0.0" and -35 gives "-3.5".
    v.goal_control = goals ? (control >= 0 ? "+" : "") + platform::vbFormat(control, "##0.0") : QString();
    v.wrestler_target_pbf = wrestling ? platform::vbCStr(wrestler).trimmed() : QString();
    v.wrestler_min_weight = wrestling ? tenths(minWeight) : QString();
    v.wrestler_fat_mass = wrestling ? tenths(wrestlerFat) : QString();
    // The record fields are set even when the texts are empty, so a blanked group also overwrites
    // what the record held.
    Received_Measure_Record.Set(rmr::goal_target_pbf, v.goal_target_pbf);
    Received_Measure_Record.Set(rmr::goal_predicted_weight, v.goal_predicted_weight);
    Received_Measure_Record.Set(rmr::goal_predicted_fat_mass, v.goal_predicted_fat_mass);
    Received_Measure_Record.Set(rmr::goal_control, v.goal_control);
    Received_Measure_Record.Set(rmr::wrestler_target_pbf, v.wrestler_target_pbf);
    Received_Measure_Record.Set(rmr::wrestler_min_weight, v.wrestler_min_weight);
    Received_Measure_Record.Set(rmr::wrestler_fat_mass, v.wrestler_fat_mass);
}

QString Get_PracticalLimitForNuvaAndNuvek(const Machine_Protocol_Row& row, const QStringList& fields) {
    Fill_LogSave("FUNCTIOM", "Get_PracticalLimitForNuvaAndNuvek", 4);
    QString text;
    for (const Column column : kPracticalColumns) {
        const auto field = fieldOf(row, fields, column, "Get_PracticalLimitForNuvaAndNuvek");
        if (!field) continue;
        // A number that vbCLng cannot return counts as 0, so the column still takes its place in
        // the text.
        const QString number = QString::number(platform::vbCLng(Numeric_Prefix_Value(*field)).value_or(0));
        // The first column starts the text without a bar; 301 followed by 368 gives "301|368".
        text = column == practical_tbw_under ? number : text + "|" + number;
    }
    return text;
}
