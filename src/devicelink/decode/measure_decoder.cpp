/*
 * Turns the fields of one received measurement into the shared Received_Measure_Values and
 * Received_Measure_Record, then hands the outcome to Measure_Decode_Completion, which saves and
 * replies. Measure_Decoder first checks that the record fits the model, then finds the member,
 * reads date and time, drops a duplicate, runs the column table and lastly applies the model's own
 * blocks. The order matters: the blocks overwrite results of the table, and both use the member's
 * ID and unit. Failures do not stop the decoding; they gather in marks_, and a failed record is
 * not saved.
 */
#include "devicelink/decode/measure_decoder.h"

#include "database/settings.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/decode/measure_completion.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/decode/segment_values.h"
#include "devicelink/link_state.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/sounds.h"
#include "foundation/units.h"
#include "foundation/window_flags.h"
#include "foundation/window_registry.h"
#include "platform/local_clock.h"
#include "platform/vbformat.h"

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

namespace {

using V = Received_Measure_Values_Structure;
using Target = std::variant<float V::*, int16_t V::*, int32_t V::*, QString V::*, bool V::*>;

// The name that log entries and the member column lookup are given for this decoder; it is a plain
// text and does not follow a renaming of the function.
constexpr const char* kDecoderName = "Receive_Data_Analyze_Save_Variable_SQL";

// The encodings of the analyser's record fields.
enum class Enc {
    T,                // the trimmed text
    C,                // its first character
    N,                // a number in the locale's format, divided; not a number fails
    I,                // the leading number rounded to 16 bits
    L,                // the leading number rounded to 32 bits, divided
    K,                // a number in the locale's format rounded to 32 bits
    B,                // "True", "False" or a number
    Leading,          // the leading number divided, never failing
};

// What a column of the plain pass does beyond reading its value.
enum class Step { Plain, Mode, Height, Weight, Fat, Bmr, Reserved, Water, WhrRate, Vsr, Bujong };

// Ties a column of the record to its encoding, its target value and its text field. The divisor
// counts for N, I, L and Leading only. The steps Mode, Height, Weight and Reserved do their own
// reading in passStep, so another encoding or divisor in their rows changes nothing there.
struct Pass_Column {
    mpc::Column column;
    Enc enc;
    double divisor;
    Target target;
    rmr::Field field;
    Step step;
};

// For columns whose name is the same in mpc, in the values structure and in rmr; where the names
// differ, as for height or sex, the row is written out.
#define TV_SAME(name, enc, div) {mpc::name, Enc::enc, div, &V::name, rmr::name, Step::Plain}
#define TV_STEP(name, enc, div, step) {mpc::name, Enc::enc, div, &V::name, rmr::name, Step::step}

// Every column read from the record, in the order they are read.
const Pass_Column kPass[] = {
    TV_STEP(mode, T, 1, Mode),
    {mpc::height, Enc::N, 1, &V::sngReceivedHeight, rmr::height, Step::Height},
    {mpc::weight, Enc::N, 10, &V::sngReceivedWeight, rmr::weight, Step::Weight},
    {mpc::sex, Enc::T, 1, &V::strReceivedSex, rmr::sex, Step::Plain},
    {mpc::age, Enc::I, 1, &V::intReceivedAge, rmr::age, Step::Plain},
    TV_SAME(pbf_rate, N, 10), TV_SAME(mbf_quantity, N, 10), TV_SAME(lbm_quantity, N, 10),
    TV_SAME(tbw_quantity, N, 10), TV_SAME(bmi, N, 10), TV_SAME(std_weight, N, 10),
    TV_STEP(fat, N, 10, Fat), TV_STEP(bmr, I, 1, Bmr), TV_SAME(impedance, I, 1), TV_SAME(fat_type, T, 1),
    TV_SAME(fat_xy, T, 1), TV_SAME(protein_quantity, N, 10), TV_SAME(muscle_quantity, N, 10),
    TV_SAME(mineral_quantity, N, 10), TV_STEP(icf, N, 10, Water), TV_STEP(ecf, N, 10, Water), TV_SAME(bcm, N, 10),
    TV_SAME(muscle_standard, N, 10), TV_SAME(muscle_control_value, T, 1), TV_SAME(lbm_top_limit, N, 10),
    TV_SAME(lbm_low_limit, N, 10), TV_STEP(reserved, N, 10, Reserved),
    TV_STEP(rigth_hand_water, N, 100, Water), TV_STEP(left_hand_water, N, 100, Water),
    TV_STEP(right_foot_water, N, 100, Water), TV_STEP(left_foot_water, N, 100, Water),
    TV_STEP(trunk_water, N, 100, Water),
    TV_SAME(right_hand_muscle, N, 100), TV_SAME(left_hand_muscle, N, 100), TV_SAME(right_foot_muscle, N, 100),
    TV_SAME(left_foot_muscle, N, 100), TV_SAME(trunk_muscle, N, 100), TV_SAME(mvf_quantity, N, 10),
    TV_SAME(mvf_level, T, 1), TV_SAME(mvf_type, T, 1), TV_SAME(msf_quantity, N, 10),
    TV_STEP(whr_rate, N, 100, WhrRate), TV_SAME(whr_level, T, 1), TV_SAME(whr_type, T, 1), TV_SAME(body_age, I, 1),
    TV_SAME(weight_control_value, T, 1), TV_SAME(mbf_control_value, T, 1), TV_SAME(lbm_control_value, T, 1),
    TV_SAME(mbf_standard_under, N, 10), TV_SAME(mbf_standard, N, 10), TV_SAME(mbf_standard_over, N, 10),
    TV_SAME(mbf_control_step, T, 1), TV_SAME(standard_beauty_weight, N, 1), TV_SAME(edema, N, 1000),
    TV_SAME(vfa, I, 1), TV_SAME(right_hand_mbf, N, 100), TV_SAME(left_hand_bmf, N, 100),
    TV_SAME(right_foot_mbf, N, 100), TV_SAME(left_foot_mbf, N, 100), TV_SAME(trunk_mbf, N, 100),
    TV_SAME(right_hand_mbf_judge, T, 1), TV_SAME(left_hand_bmf_judge, T, 1), TV_SAME(right_foot_mbf_judge, T, 1),
    TV_SAME(left_foot_mbf_judge, T, 1), TV_SAME(trunk_mbf_judge, T, 1), TV_SAME(muscle_grade_i, T, 1),
    TV_SAME(muscle_grade_ii, T, 1), TV_SAME(mbf_grade_i, T, 1), TV_SAME(mbf_grade_ii, T, 1),
    TV_SAME(protein_grade, T, 1), TV_SAME(mineral_grade, T, 1), TV_SAME(lbm_grade, T, 1),
    TV_SAME(protein_top_limit, N, 10), TV_SAME(protein_low_limit, N, 10), TV_SAME(mineral_top_limit, N, 10),
    TV_SAME(mineral_low_limit, N, 10), TV_SAME(weight_min_limit, N, 10), TV_SAME(weight_low_limit, N, 10),
    TV_SAME(weight_top_limit, N, 10), TV_SAME(weight_max_limit, N, 10), TV_SAME(bmi_min_limit, N, 10),
    TV_SAME(bmi_low_limit, N, 10), TV_SAME(bmi_top_limit, N, 10), TV_SAME(bmi_max_limit, N, 10),
    TV_SAME(pbf_min_limit, N, 10), TV_SAME(pbf_low_limit, N, 10), TV_SAME(pbf_top_limit, N, 10),
    TV_SAME(pbf_max_limit, N, 10), TV_SAME(muscle_min_limit, N, 10), TV_SAME(muscle_low_limit, N, 10),
    TV_SAME(muscle_top_limit, N, 10), TV_SAME(muscle_max_limit, N, 10), TV_SAME(tbw_min_limit, N, 10),
    TV_SAME(tbw_low_limit, N, 10), TV_SAME(tbw_top_limit, N, 10), TV_SAME(tbw_max_limit, N, 10),
    TV_SAME(mbf_min_limit, N, 10), TV_SAME(mbf_low_limit, N, 10), TV_SAME(mbf_top_limit, N, 10),
    TV_SAME(mbf_max_limit, N, 10), TV_STEP(vsr, N, 1000, Vsr), TV_SAME(VSR_min_limit, N, 1000),
    TV_SAME(VSR_low_limit, N, 1000), TV_SAME(VSR_top_limit, N, 1000), TV_SAME(VSR_max_limit, N, 1000),
    TV_SAME(beauty_weight, N, 10), TV_SAME(print_option_ctrl, C, 1),
    TV_SAME(right_impedance_1k, I, 1), TV_SAME(right_impedance_5k, I, 1), TV_SAME(right_impedance_50k, I, 1),
    TV_SAME(right_impedance_250k, I, 1), TV_SAME(right_impedance_550k, I, 1), TV_SAME(right_impedance_1m, I, 1),
    TV_SAME(left_impedance_1k, I, 1), TV_SAME(left_impedance_5k, I, 1), TV_SAME(left_impedance_50k, I, 1),
    TV_SAME(left_impedance_250k, I, 1), TV_SAME(left_impedance_550k, I, 1), TV_SAME(left_impedance_1m, I, 1),
    TV_SAME(right_impedance_hand, I, 1), TV_SAME(left_impedance_hand, I, 1), TV_SAME(right_impedance_foot, I, 1),
    TV_SAME(left_impedance_foot, I, 1), TV_SAME(trunk_impedance, I, 1),
    TV_SAME(pbf_05_year, I, 1), TV_SAME(pbf_10_year, I, 1), TV_SAME(pbf_15_year, I, 1), TV_SAME(pbf_20_year, I, 1),
    TV_SAME(vfa_05_year, I, 1), TV_SAME(vfa_10_year, I, 1), TV_SAME(vfa_15_year, I, 1), TV_SAME(vfa_20_year, I, 1),
    TV_SAME(bmr_05_year, I, 1), TV_SAME(bmr_10_year, I, 1), TV_SAME(bmr_15_year, I, 1), TV_SAME(bmr_20_year, I, 1),
    TV_SAME(right_reactance_1k, I, 1), TV_SAME(right_reactance_5k, I, 1), TV_SAME(right_reactance_50k, I, 1),
    TV_SAME(right_reactance_250k, I, 1), TV_SAME(right_reactance_550k, I, 1), TV_SAME(right_reactance_1m, I, 1),
    TV_SAME(left_reactance_1k, I, 1), TV_SAME(left_reactance_5k, I, 1), TV_SAME(left_reactance_50k, I, 1),
    TV_SAME(left_reactance_250k, I, 1), TV_SAME(left_reactance_550k, I, 1), TV_SAME(left_reactance_1m, I, 1),
    TV_SAME(right_hand_edema_ecf, N, 1000), TV_SAME(left_hand_edema_ecf, N, 1000),
    TV_SAME(right_foot_edema_ecf, N, 1000), TV_SAME(left_foot_edema_ecf, N, 1000), TV_SAME(trunk_ecf, N, 1000),
    TV_SAME(right_hand_edema_ecw, Leading, 1000), TV_SAME(left_hand_edema_ecw, N, 1000),
    TV_SAME(right_foot_edema_ecw, N, 1000), TV_SAME(left_foot_edema_ecw, N, 1000), TV_SAME(trunk_ecw, N, 1000),
    TV_STEP(bujong_judge, N, 1, Bujong), TV_SAME(bujong_judge_top, N, 1000), TV_SAME(bujong_judge_low, N, 1000),
    TV_SAME(bcm_in_water, N, 10), TV_SAME(bcm_out_water, N, 10), TV_SAME(bone_slim, N, 10), TV_SAME(ecw_top, N, 10),
    TV_SAME(ecw_low, N, 10), TV_SAME(icw_top, N, 10), TV_SAME(icw_low, N, 10), TV_SAME(child_print, B, 1),
    TV_SAME(control_guide_for_nuva, K, 1), TV_SAME(week_time_for_calory, K, 1), TV_SAME(sys, I, 1),
    TV_SAME(mean, I, 1), TV_SAME(dias, I, 1), TV_SAME(pulse, I, 1), TV_SAME(prp, L, 1),
};

// JAPAN, OBRU 6.6 DORE: what the icf, ecf and segment-water fields carry instead.
struct Water_Remap {
    // A column of the record and the value and record field it fills instead of its own.
    mpc::Column column;
    float V::*value;
    rmr::Field field;
};
// These are read in tenths, also where the column's normal row divides by 100: "885" in the
// trunk_water field becomes a waist of 88.5, not a water value of 8.85.
const Water_Remap kJapanWaterFields[] = {
    {mpc::icf, &V::bcm_in_water, rmr::bcm_in_water},
    {mpc::ecf, &V::bcm_out_water, rmr::bcm_out_water},
    {mpc::rigth_hand_water, &V::icw_low, rmr::icw_low},
    {mpc::left_hand_water, &V::icw_top, rmr::icw_top},
    {mpc::right_foot_water, &V::ecw_low, rmr::ecw_low},
    {mpc::left_foot_water, &V::ecw_top, rmr::ecw_top},
    {mpc::trunk_water, &V::waist_measurement, rmr::waist_measurement},
};

// The kids chart values of the RUNO models and PLUSOMRE 414.
const Pass_Column kKidsChartColumns[] = {
    {mpc::runo_height, Enc::L, 1, &V::height_for_runo, rmr::height_for_runo, Step::Plain},
    {mpc::runo_height_x, Enc::I, 1, &V::height_xposition_for_runo, rmr::height_xposition_for_runo, Step::Plain},
    {mpc::runo_height_y, Enc::I, 1, &V::height_yposition_for_runo, rmr::height_yposition_for_runo, Step::Plain},
    {mpc::runo_weight, Enc::L, 1, &V::weight_for_runo, rmr::weight_for_runo, Step::Plain},
    {mpc::runo_weight_x, Enc::I, 1, &V::weight_xposition_for_runo, rmr::weight_xposition_for_runo, Step::Plain},
    {mpc::runo_weight_y, Enc::I, 1, &V::weight_yposition_for_runo, rmr::weight_yposition_for_runo, Step::Plain},
};

#undef TV_SAME
#undef TV_STEP

// Daily-energy factor of an activity level.
double activityFactor(int level) {
    // A level outside 0 to 4 gets the factor of level 2, so the daily energy can be worked out for
    // whatever level the lookup returns.
    switch (level) {
    case 0: return 1.1;
    case 1: return 1.32;
    case 2: return 1.54;
    case 3: return 1.98;
    case 4: return 2.2;
    default: return 1.54;
    }
}

// A value converted from a field: its number (where it has one) and its text,
// which for a number is made only where it is wanted (a text value, or the
// record field when it is read).
struct Converted {
    // Given carries a finished text, Whole and Single make the text from the number. The number is
    // held as a double, which represents each 32-bit whole number and each single-precision value
    // exactly, so the later casts lose nothing.
    enum class Form { Given, Whole, Single };
    double number = 0;
    QString given;
    Form form = Form::Given;

    QString text() const {
        switch (form) {
        case Form::Whole: return QString::number(static_cast<int32_t>(number));
        case Form::Single: return platform::vbCStr(static_cast<float>(number));
        case Form::Given: break;
        }
        return given;
    }
    // Numbers go to the record as numbers, not as texts, so that no text has to be made for a
    // field nobody reads.
    void setRecordField(rmr::Field field) const {
        switch (form) {
        case Form::Whole: Received_Measure_Record.Set_Whole(field, static_cast<int32_t>(number)); return;
        case Form::Single: Received_Measure_Record.Set_Single(field, static_cast<float>(number)); return;
        case Form::Given: break;
        }
        Received_Measure_Record.Set(field, given);
    }
};

// Whether the value of `target` can hold the number: a single-precision value
// up to its largest finite number, a whole value within its bits (after the
// cut toward zero of the assignment). Text and flag values hold anything.
bool holds(const Target& target, double number) {
    // The limits are widened by one because the assignment cuts the fraction off: for a 16-bit
    // value 32767.9 is accepted and stored as 32767, while 32768 is refused. Without this test the
    // cast of a number out of range would be undefined behaviour.
    return std::visit(
        [&](auto V::*member) {
            using T = std::remove_reference_t<decltype(Received_Measure_Values.*member)>;
            if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, bool>) return true;
            else if constexpr (std::is_floating_point_v<T>)
                return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<T>::max();
            else
                return std::isfinite(number) && number > static_cast<double>(std::numeric_limits<T>::min()) - 1 &&
                       number < static_cast<double>(std::numeric_limits<T>::max()) + 1;
        },
        target);
}

// Expects a number that holds() has accepted. A default Converted clears its target: a text
// becomes empty, a number 0 and a flag false.
void assign(const Target& target, const Converted& c) {
    std::visit(
        [&](auto V::*member) {
            auto& value = Received_Measure_Values.*member;
            using T = std::remove_reference_t<decltype(value)>;
            if constexpr (std::is_same_v<T, QString>) value = c.text();
            else if constexpr (std::is_same_v<T, bool>) value = c.number != 0;
            else value = static_cast<T>(c.number);
        },
        target);
}

// Ignores outer blanks and case in the country setting, which is read afresh at each call.
bool isJapan() { return strMultiCountry.trimmed().toUpper() == "JAPAN"; }

// The decoding of one record. It keeps references to the fields and the protocol row, so both must
// outlive it, and its marks are never reset, so an object serves for one Run.
class Measure_Decoder {
public:
    Measure_Decoder(const QStringList& fields, const Machine_Protocol_Row& row) : fields_(fields), row_(row) {}
    void Run();

private:
    // The field at the column's position; nothing when the model sends no such
    // column or the position is beyond the last field.
    std::optional<QString> field(mpc::Column column) const {
        // Positions count from 0 and a negative one means the model has no such column. A field
        // that is present but empty is still returned, as an empty text.
        const int p = row_[column];
        if (p < 0 || p >= fields_.size()) return std::nullopt;
        return fields_[p];
    }
    // Only records the failure and returns; the caller has to leave its own step. The remaining
    // columns are still read, so one bad record can log several errors.
    void fail(int number, const QString& description) { Measure_Decode_Error(marks_, number, description); }
    // A lookup that could not read the database (it logged why): the record is
    // neither saved nor taken for one of an unknown member, and the analyser is
    // told it failed.
    void lookupFailure() {
        Each_Other_Sound_Play("ReceivedDataError.wav");
        marks_.failed = true;
        marks_.skipped = true;
    }
    std::optional<Converted> convert(const QString& text, Enc enc, double divisor);
    // Reads one column into its value and its record field; false when the model
    // does not send it or its conversion failed.
    bool read(const Pass_Column& c);
    // Reports the failure itself, so callers simply return on an empty result and must not call
    // fail again.
    std::optional<double> localeNumber(const QString& text) {
        const auto v = platform::vbCDbl(text);
        if (!v) fail(13, "Type mismatch");
        return v;
    }
    // A number as a single-precision value; past its range the runtime's overflow.
    std::optional<float> single(double number) {
        // The range is tested before the cast, because casting a double beyond the range of float
        // is undefined. NaN and infinity are refused as well.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
        fail(6, "Overflow");
        return std::nullopt;
    }
    // False for an unknown model, which is therefore decoded by the plain table without special
    // rules.
    bool model(Link_Model_Rule rule) const { return model_ && model_->has(rule); }

    void checkRecordKind();
    void checkModelCode();
    void identifyMember();
    void readForNewMemberDialog();
    void readDateAndTime();
    void plainPass();
    void passStep(const Pass_Column& c, const QString& text);
    void modelBlocks();
    void kidsChart();
    void qalm810Block();
    void qalm410Block();
    // The leading number is rounded to a whole one first and divided afterwards, so "855" gives
    // 85.5.
    void readWaist() { read({mpc::waist_measurement, Enc::L, 10, &V::waist_measurement, rmr::waist_measurement, Step::Plain}); }

    const QStringList& fields_;
    const Machine_Protocol_Row& row_;
    // Null when the selected machine is not in the model table; set once in Run before the checks.
    const Link_Model* model_ = nullptr;
    Measure_Decode_Marks marks_;
    QString dateText_;  // the received date in the short-date format, for the duplicate check
};

// Converts a field's text by its encoding without touching any stored value. An empty result means
// that the failure is already logged and marked, so the caller only has to stop.
std::optional<Converted> Measure_Decoder::convert(const QString& text, Enc enc, double divisor) {
    Converted c;
    switch (enc) {
    case Enc::T: c.given = text.trimmed(); return c;
    case Enc::C: c.given = text.trimmed().left(1); return c;
    case Enc::N: {
        const auto v = localeNumber(text);
        if (!v) return std::nullopt;
        // The division comes before the narrowing: "725" with divisor 10 is 72.5 as a
        // single-precision value.
        const auto value = single(*v / divisor);
        if (!value) return std::nullopt;
        c.number = *value;
        c.form = Converted::Form::Single;
        return c;
    }
    case Enc::I:
    case Enc::L: {
        const double leading = platform::vbVal(text);
        std::optional<int32_t> whole;
        if (enc == Enc::L) whole = platform::vbCLng(leading);
        else if (const auto i = platform::vbCInt(leading)) whole = *i;
        if (!whole) {
            fail(6, "Overflow");
            return std::nullopt;
        }
        if (divisor == 1) {
            c.number = *whole;
            c.form = Converted::Form::Whole;
        } else {
            c.number = static_cast<float>(*whole / divisor);
            c.form = Converted::Form::Single;
        }
        return c;
    }
    case Enc::K: {
        const auto v = localeNumber(text);
        if (!v) return std::nullopt;
        const auto whole = platform::vbCLng(*v);
        if (!whole) {
            fail(6, "Overflow");
            return std::nullopt;
        }
        c.number = *whole;
        c.form = Converted::Form::Whole;
        return c;
    }
    case Enc::B: {
        const QString t = text.trimmed();
        // The words are tried before the number. Any number but 0 counts as true and is brought
        // down to 1, so "-1" gives the flag true and the record text "T".
        if (t.compare("True", Qt::CaseInsensitive) == 0) c.number = 1;
        else if (t.compare("False", Qt::CaseInsensitive) != 0) {
            const auto v = localeNumber(t);
            if (!v) return std::nullopt;
            c.number = *v != 0;
        }
        c.given = c.number != 0 ? QStringLiteral("T") : QStringLiteral("F");
        return c;
    }
    case Enc::Leading: {
        const auto value = single(platform::vbVal(text) / divisor);
        if (!value) return std::nullopt;
        c.number = *value;
        c.form = Converted::Form::Single;
        return c;
    }
    }
    return std::nullopt;
}

// Value and record field change together or not at all: they are written only after the conversion
// and the range test have passed, so a failed column leaves both as they were.
bool Measure_Decoder::read(const Pass_Column& c) {
    const auto text = field(c.column);
    if (!text) return false;
    const auto converted = convert(*text, c.enc, c.divisor);
    if (!converted) return false;
    // Needed in addition to the checks in convert, which do not know the target's type: a
    // converted number may still be too large for a 16-bit value.
    if (!holds(c.target, converted->number)) {
        fail(6, "Overflow");
        return false;
    }
    assign(c.target, *converted);
    converted->setRecordField(c.field);
    return true;
}

// Drives the decoding in its fixed order and calls the completion on each path, skipped and failed
// records included, because the analyser waits there for its reply.
void Measure_Decoder::Run() {
    Fill_LogSave("FUNCTIOM", kDecoderName, 4);
    dblReceivedMemberIndex = 0;
    // A machine named by the protocol row replaces the selected one before the model is looked up.
    // The checks, the date layout and the form of the reply in the completion all follow this
    // setting.
    if (!row_.machine_name.trimmed().isEmpty()) strSelectMachine = row_.machine_name.trimmed();
    model_ = Find_Link_Model(strSelectMachine);
    checkRecordKind();
    checkModelCode();
    // A record of the wrong kind or model code is skipped but not failed: nothing is saved, and by
    // itself this does not turn the reply negative.
    if (marks_.mismatch) {
        Received_Measure_Values.strReceivedMachineName.clear();
        RunTimeErr_LogSave_To_File(kDecoderName, "Difference machine_model_name");
        marks_.skipped = true;
    }
    // Runs for a mismatched record too, so the shared member ID and index belong to this record;
    // the current member's unit is then left alone.
    identifyMember();
    if (!marks_.skipped) {
        readDateAndTime();
        // Needs the date and time texts just set and the member ID. A measurement already stored
        // is skipped without being failed, so the analyser gets a positive reply and has no reason
        // to send it again.
        if (Checked_Received_Data_Exist_State(dateText_, Received_Measure_Values.strReceivedTimeText,
                                              strReceivedMemberID)) {
            marks_.skipped = true;
        } else {
            plainPass();
            modelBlocks();
        }
    }
    Measure_Decode_Completion(marks_);
}

// Sets the record kind that kidsChart and qalm410Block depend on later. The kind comes from its
// own column where the model has one, otherwise from the date field if the model's rule says so.
void Measure_Decoder::checkRecordKind() {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    // A null first entry means that the model lists no kinds; its command column is then neither
    // checked nor stored.
    const bool checked = model_ && model_->kinds[0];
    if (row_[mpc::protocol_command] >= 0) {
        if (checked) {
            const auto code = field(mpc::protocol_command);
            if (!code) {
                // A kind beyond the last field counts as the model's first kind.
                v.strReceivedProtocolCommand = model_->kinds[0];
                v.strReceivedMachineName = strSelectMachine;
            } else {
                const QString c = code->trimmed();
                bool accepted = false;
                // Unused places of the list are null and must be passed over before the
                // comparison. For PLUSOMRE 414, "V" and "K" are accepted and "G" is a mismatch.
                for (const char* kind : model_->kinds) accepted = accepted || (kind && c == QLatin1String(kind));
                if (accepted) {
                    v.strReceivedProtocolCommand = c;
                    v.strReceivedMachineName = strSelectMachine;
                } else {
                    marks_.mismatch = true;
                }
            }
            // The detail model decides in qalm410Block whether the W.H.R. and V.S.R. values are
            // cleared, which is the case for "X5" and "X6".
            if (model_->group == Link_Model_Group::TRELLIMAR_520) {
                strTL520DetailModel = v.strReceivedProtocolCommand;
                tfTL520WeightInputFlag = false;
            }
        }
    } else if (model(kKindFromDateField)) {
        // This kind is taken as it is, with no list to check it against; the matching date layout
        // starts one character later.
        if (const auto date = field(mpc::received_date)) v.strReceivedProtocolCommand = date->left(1);
    }
}

// Tests the code only if the model has such a column, a code is required for the country and the
// field is present; in the other cases the record passes. DELKAR DORE II, for example, must send
// "4" outside JAPAN and is not checked in JAPAN.
void Measure_Decoder::checkModelCode() {
    if (!model_ || row_[mpc::machine_model_name] < 0) return;
    const char* required = isJapan() ? model_->codeInJapan : model_->codeOutsideJapan;
    if (!required) return;
    const auto code = field(mpc::machine_model_name);
    if (!code) return;
    if (code->trimmed().toUpper() == QLatin1String(required)) Received_Measure_Values.strReceivedMachineName = strSelectMachine;
    else marks_.mismatch = true;
}

// Settles whose measurement this is, before anything is read that depends on the member. A
// database that cannot be read is kept apart from an unknown member: the first fails the record,
// the second only skips it and leads to the registration message.
void Measure_Decoder::identifyMember() {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    strReceivedMemberID.clear();
    // The ID was cleared just before, so a missing or blank field leaves it empty and cannot pass
    // for the previous record's member.
    if (const auto id = field(mpc::id_number); id && !id->trimmed().isEmpty()) {
        strReceivedMemberID = Get_ID_Format(id->trimmed(), QString(intUsedIDNumberLength, QChar('0')));
        Received_Measure_Record.Set(rmr::id_number, strReceivedMemberID);
    }
    const QString id = strReceivedMemberID.trimmed();
    bool lookupFailed = false;
    dblReceivedMemberIndex = id.isEmpty() ? 0 : Get_Member_Index_SQL(id, &lookupFailed);
    v.strReceivedMemberName = dblReceivedMemberIndex > 0 ? Get_member_Name_SQL(id, &lookupFailed) : QString();
    if (lookupFailed) {
        lookupFailure();
        return;
    }
    bool known = !id.isEmpty() && dblReceivedMemberIndex != 0;
    if (tfNewMemberRegistry) {
        // While new members are being registered, an ID that amounts to zero, such as "0000", is
        // not taken as a known member even if the lookup found one.
        known = known && platform::vbRound(platform::vbVal(id)) != 0;
        if (!known) {
            readForNewMemberDialog();
            Show_Window("frmNewMemberInfo");
            // The flag is read straight after Show_Window, so the code relies on the dialog being
            // finished by the time that call returns.
            known = tfNewMemberInserted;
        }
    }
    if (!known) {
        marks_.skipped = true;
        marks_.memberSkipped = true;
        return;
    }
    // The measured member becomes the main window's current member (the save shows
    // it in the member list): its record is read, stored and exported in its units.
    if (!marks_.skipped) Set_Current_Member_Unit(Received_Member_Column(kDecoderName, "IsKgLb", id).toText());
}

// Reads height, age and sex ahead of the table run, so that the dialog can show them. It uses the
// same rows and steps, and the table run later reads them again with the same rules. A conversion
// failure here already marks the record as failed.
void Measure_Decoder::readForNewMemberDialog() {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    for (const Pass_Column& c : kPass) {
        if (c.column != mpc::height && c.column != mpc::age && c.column != mpc::sex) continue;
        if (const auto text = field(c.column)) passStep(c, *text);
    }
    // Where the model has no sex column, "1" is set in both the value and the record.
    if (row_[mpc::sex] < 0) {
        v.strReceivedSex = "1";
        Received_Measure_Record.Set(rmr::sex, "1");
    }
}

// Cuts the date field by the model's layout and sets the shared date and time along with the texts
// the duplicate check compares. Without a date field or a known model it changes nothing and
// dateText_ stays empty.
void Measure_Decoder::readDateAndTime() {
    const auto d = field(mpc::received_date);
    if (!d || !model_) return;
    struct Layout {
        int dateStart, dateLength, timeStart, timeLength;
    };
    Layout l{};
    switch (model_->date) {
    case Record_Date_Layout::YYMMDDhhmmss: l = {1, 6, 7, 6}; break;
    case Record_Date_Layout::QmtYYMMDDhhmm: l = {3, 6, 9, 4}; break;
    // "120240315093012" is thus kind "1", the date 2024-03-15 and the time 09:30:12.
    case Record_Date_Layout::KindYYYYMMDDhhmmss: l = {2, 8, 10, 6}; break;
    case Record_Date_Layout::YYMMDDhhmm: l = {1, 6, 7, 4}; break;
    }
    // The layouts count characters from 1, mid() from 0.
    const QString datePart = d->mid(l.dateStart - 1, l.dateLength);
    const QString timePart = d->mid(l.timeStart - 1, l.timeLength);
    const QDate today = platform::Local_Now().date;
    // A two-digit year takes the first two digits of the current year: in 2024, "230315" becomes
    // 2023-03-15.
    const QString iso = l.dateLength == 8
                            ? datePart.mid(0, 4) + "-" + datePart.mid(4, 2) + "-" + datePart.mid(6, 2)
                            : QString::number(today.year()).left(2) + datePart.mid(0, 2) + "-" +
                                  datePart.mid(2, 2) + "-" + datePart.mid(4, 2);
    const QDate date = QDate::fromString(iso, "yyyy-MM-dd");
    // An unreadable date does not fail the record. Today's date is used for the measurement, while
    // the duplicate check gets the text put together from the received characters.
    dateText_ = date.isValid() ? platform::vbFormatDate(date, strShortDateFormat) : iso;
    dtReceivedDate = date.isValid() ? date : today;
    Received_Measure_Record.Set(rmr::received_date, platform::vbFormatDate(dtReceivedDate, strShortDateFormat));
    Received_Measure_Record.Set(rmr::measure_date,
                                platform::vbFormatDate(Received_Measure_Values.measure_date, strShortDateFormat));

    // The layouts with a four-character time carry no seconds: "0930" becomes "09:30:00".
    const QString seconds = timePart.size() == 4 ? QString("00") : timePart.right(2);
    const QString timeText = timePart.mid(0, 2) + ":" + timePart.mid(2, 2) + ":" + seconds;
    const QTime time = QTime::fromString(timeText, "HH:mm:ss");
    // Unlike the date, an unreadable time has no substitute and fails the record.
    if (!time.isValid()) {
        fail(13, "Type mismatch");
    } else {
        dtReceivedTime = time;
        Received_Measure_Values.strReceivedTimeText = platform::vbFormatTime(time, "h:n:s");
    }
    Received_Measure_Record.Set(rmr::received_time, timeText);
    Received_Measure_Record.Set(rmr::measure_time, platform::vbFormatTime(Received_Measure_Values.measure_time, "hh:nn:ss"));
}

// Goes through the table in its order and passes over columns the record lacks, whose values stay
// as they are. A failing column does not end the run.
void Measure_Decoder::plainPass() {
    for (const Pass_Column& c : kPass)
        if (const auto text = field(c.column)) passStep(c, *text);
}

// Handles one present column by its step. Each step that fails leaves through a return after the
// failure was marked, so there is nothing for the caller to test.
void Measure_Decoder::passStep(const Pass_Column& c, const QString& text) {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    switch (c.step) {
    case Step::Plain: read(c); return;
    // The record field must be set first, because the weight mode is taken from it: the second
    // character decides, so "01" switches it on.
    case Step::Mode: {
        v.mode = text.trimmed();
        Received_Measure_Record.Set(rmr::mode, text);
        v.Weight_Mode = Received_Measure_Record.Get(rmr::mode).mid(1, 1) == "1";
        Received_Measure_Record.Set(rmr::Weight_Mode, v.Weight_Mode ? "1" : "0");
        return;
    }
    // The helper works on text, so the number is made into a text and read back in the same
    // locale. Its answer counts in tenths: "1725" gives a height of 172.5.
    case Step::Height: {
        const auto cm = localeNumber(text);
        if (!cm) return;
        const auto centimetres = single(*cm);
        if (!centimetres) return;
        const auto tenths = localeNumber(Get_FeetInch_To_Inch(platform::vbCStr(*centimetres)));
        if (!tenths) return;
        const auto height = single(platform::vbRound(*tenths / 10, 1));
        if (!height) return;
        v.sngReceivedHeight = *height;
        Received_Measure_Record.Set(rmr::height, platform::vbCStr(v.sngReceivedHeight));
        return;
    }
    // Rounded to one decimal as a double before narrowing; "685" gives 68.5. The divisor 10 is
    // fixed here.
    case Step::Weight: {
        const auto kg = localeNumber(text);
        if (!kg) return;
        const auto weight = single(platform::vbRound(*kg / 10, 1));
        if (!weight) return;
        v.sngReceivedWeight = *weight;
        Received_Measure_Record.Set(rmr::weight, platform::vbCStr(v.sngReceivedWeight));
        return;
    }
    // For models with the rule, a field that is no number is a valid zero; for the others it fails
    // the record with a type mismatch.
    case Step::Fat: {
        if (model(kFatMayBeText) && !platform::vbIsNumeric(text)) {
            v.fat = platform::vbCStr(0.0f);
            Received_Measure_Record.Set(rmr::fat, v.fat);
            return;
        }
        read(c);
        return;
    }
    // The daily energy follows from the value just read, so it is left alone if that reading
    // failed. A rate of 1500 at level 1 gives 1500 x 1.32 = 1980. The level is the member's own,
    // which is why the member must be identified before.
    case Step::Bmr: {
        if (!read(c)) return;
        bool lookupFailed = false;
        const int level = Get_Activity_For_Calory_SQL(strReceivedMemberID, &lookupFailed);
        if (lookupFailed) lookupFailure();
        v.calory = platform::vbFormat(v.bmr * activityFactor(level), "#000");
        Received_Measure_Record.Set(rmr::calory, v.calory);
        return;
    }
    // What the field carries depends on model and country: a two-character body type code or the
    // waist in tenths. In the remaining cases it is not stored.
    case Step::Reserved: {
        const bool japan = isJapan();
        if (!japan && model(kKidsBodyTypeInReserved) && tfRunoWHRVSRDisplay) {
            v.strReceivedKidsBodyTypeCode = text.left(2);
        } else if (japan && model(kJapanWaistInReserved)) {
            read({mpc::reserved, Enc::L, 10, &V::waist_measurement, rmr::waist_measurement, Step::Plain});
        }
        return;
    }
    case Step::Water: {
        if (model(kJapanWaterRemap) && isJapan()) {
            for (const Water_Remap& r : kJapanWaterFields)
                if (r.column == c.column) read({c.column, Enc::N, 10, r.value, r.field, Step::Plain});
            return;
        }
        read(c);
        return;
    }
    // Models with the rule send one of two ratios in this column, and the other one is set to 0 so
    // that it does not keep an earlier record's value.
    case Step::WhrRate: {
        if (!model(kWhrOrVsr)) {
            read(c);
            return;
        }
        const auto r = localeNumber(text);
        if (!r) return;
        // The size tells them apart: W.H.R. comes in hundredths and V.S.R. in thousandths. A field
        // of "95" is a W.H.R. of 0.95, "850" a V.S.R. of 0.85; 200 itself already counts as V.S.R.
        const bool isVsr = *r >= 200;
        (isVsr ? v.whr_rate : v.vsr) = 0;
        Received_Measure_Record.Set(isVsr ? rmr::whr_rate : rmr::vsr, "0");
        if (isVsr) read({c.column, Enc::N, 1000, &V::vsr, rmr::vsr, Step::Plain});
        else read(c);
        return;
    }
    // For models with the shared column, reading this one too would overwrite what the WhrRate
    // step, earlier in the table, has just decided.
    case Step::Vsr:
        if (!model(kWhrOrVsr)) read(c);
        return;
    // A blank field is treated like one that was not sent; passed on to read, it would have to
    // convert as a number.
    case Step::Bujong:
        if (!text.trimmed().isEmpty()) read(c);
        return;
    }
}

// Adds what only some models send and must follow the table run, because several blocks replace
// values it has set, among them the weight mode, the W.H.R. and the V.S.R.
void Measure_Decoder::modelBlocks() {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    // Longer records carry more, so the number of fields decides how much is read. A NUVA record
    // of 105 fields gives the waist only, one of 106 also the practical limits, and one of 114 the
    // segmental lean mass as well.
    const int count = static_cast<int>(fields_.size());
    if (model(kGoalSetter)) Get_GoalSetterData(row_, fields_);
    if (model(kKidsChart)) kidsChart();
    if (model(kQalm810Block) && count >= 127) qalm810Block();
    if (model(kQalm410Block) && count >= 103) qalm410Block();
    if (model(kNuvaBlock)) {
        if (count >= 104) readWaist();
        if (count >= 106) v.practical_limit_data_nuva_nuvek = Get_PracticalLimitForNuvaAndNuvek(row_, fields_);
        if (count >= 114) Get_Part_LBM(row_, fields_);
    }
    // Depends on the country alone, whatever the model; read does nothing if the protocol row has
    // no such column.
    if (strMultiCountry.trimmed().toUpper() == "GERMAN")
        read({mpc::lbm_graph_percent, Enc::Leading, 10, &V::lbm_graph_percent, rmr::lbm_graph_percent, Step::Plain});
    if (model(kDelkarWaist) && count >= 127) readWaist();
    // Relies on the member's unit that identifyMember has set. Readings of 501 and 504 have the
    // mean 502.5, which is then cut to a whole number.
    if (model(kImperialImpedance) && strMultiCountry == "ENGLISH" && tfCurrentIsKgLb) {
        const float mean = (v.right_impedance_50k + v.left_impedance_50k) / 2.0f;
        v.impedance = static_cast<int16_t>(Set_Decimal_Point_Cut_Off(mean, 0));
    }
}

// Works on the kind stored by checkRecordKind. Kinds "K" and "L" bring chart values; "G" has none,
// so they are cleared and an earlier child's chart cannot be saved with this measurement.
void Measure_Decoder::kidsChart() {
    const QString kind = Received_Measure_Values.strReceivedProtocolCommand;
    if (kind == "K" || kind == "L") {
        for (const Pass_Column& c : kKidsChartColumns) read(c);
    } else if (kind == "G") {
        for (const Pass_Column& c : kKidsChartColumns) {
            assign(c.target, Converted{});
            Received_Measure_Record.Set(c.field, QString());
        }
    }
}

// Takes the waist and the two reserve fields. The first reserve field is a text of
// single-character switches that correct what the table run has set.
void Measure_Decoder::qalm810Block() {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    readWaist();
    if (const auto reserve = field(mpc::reserve1_for_qalm810))
        Received_Measure_Record.Set(rmr::reserve1_for_qalm810, reserve->trimmed());
    const QString s = Received_Measure_Record.Get(rmr::reserve1_for_qalm810);
    // The first character must be a number, or the record fails. With "01" the 0 resets
    // bujong_judge, provided the member is not measured in pounds and the country is not KOREA.
    if (const auto first = localeNumber(s.left(1)))
        if (*first == 0 && !tfCurrentIsKgLb && strMultiCountry.trimmed().toUpper() != "KOREA") v.bujong_judge = 0;
    // The second character replaces the weight mode the Mode step took from the mode field; "01"
    // switches it on.
    v.Weight_Mode = s.mid(1, 1) == "1";
    Received_Measure_Record.Set(rmr::Weight_Mode, v.Weight_Mode ? "1" : "0");
    // This number goes to the record only, but a number out of range still fails the measurement.
    if (const auto reserve = field(mpc::reserve2_for_qalm810))
        if (const auto c = convert(*reserve, Enc::I, 1)) c->setRecordField(rmr::reserve2_for_qalm810);
}

// Shared by QALM 410 and TRELLIMAR 520, which fill the two reserve columns differently: QALM 410
// sends whole numbers, the first of them being bujong_judge, while for TRELLIMAR 520 only the
// second is kept, as text.
void Measure_Decoder::qalm410Block() {
    Received_Measure_Values_Structure& v = Received_Measure_Values;
    // model_ needs no null test, because the block is entered only if the model has the rule for
    // it.
    const bool tl520 = model_->group == Link_Model_Group::TRELLIMAR_520;
    readWaist();
    if (!tl520) read({mpc::reserve1_for_qalm810, Enc::I, 1, &V::bujong_judge, rmr::bujong_judge, Step::Plain});
    if (const auto reserve = field(mpc::reserve2_for_qalm810)) {
        if (tl520) Received_Measure_Record.Set(rmr::reserve2_for_qalm810, reserve->trimmed());
        else if (const auto c = convert(*reserve, Enc::I, 1))
            c->setRecordField(rmr::reserve2_for_qalm810);
    }
    if (!tl520) return;
    Get_Part_LBM(row_, fields_);
    // For these two kinds the numbers become 0 and the record fields empty, not "0". Done before
    // the table run, this would be overwritten by the whr_rate and vsr columns.
    if (strTL520DetailModel == "X5" || strTL520DetailModel == "X6") {
        v.whr_rate = 0;
        v.vsr = 0;
        Received_Measure_Record.Set(rmr::whr_rate, QString());
        Received_Measure_Record.Set(rmr::vsr, QString());
    }
}

}  // namespace

// Logs the error, plays the error sound and marks the record as failed, which prevents the save
// and makes the reply negative. Numbers and descriptions are those of the Visual Basic runtime, 6
// for an overflow and 13 for a type mismatch. It does not interrupt the caller.
void Measure_Decode_Error(Measure_Decode_Marks& marks, int number, const QString& description) {
    RunTimeErr_LogSave(kDecoderName, Error_Text(number, description) + "   ");
    Each_Other_Sound_Play("ReceivedDataError.wav");
    marks.failed = true;
}

// Decodes one record from start to reply. The decoder lives only for this call, so the references
// it keeps to both arguments stay valid; the results remain in the shared received-measure
// variables.
void Receive_Data_Analyze_Save_Variable_SQL(const QStringList& fields, const Machine_Protocol_Row& row) {
    Measure_Decoder(fields, row).Run();
}
