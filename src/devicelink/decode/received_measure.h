#pragma once
// The measurement the analyser sent last: its typed values (one per member_data
// column a measurement fills, plus a few working values) and the text image of
// the same values in a record of fixed-length fields. The dispatcher clears
// both for every record; the decoder fills them; the saver, the result grids,
// the after-save steps and the new-member dialog read them.
#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <cstdint>

// The values saved under the member_data column of the same name, by type:
// F single, S 16-bit integer, L 32-bit integer, T text (saved trimmed), R text
// (saved as it is), B Boolean.
#define TORVANEL_RECEIVED_VALUES(F, S, L, T, R, B)                                                                   \
    T(mode) F(pbf_rate) F(mbf_quantity) F(lbm_quantity) F(tbw_quantity) F(bmi) F(std_weight) T(fat) S(bmr)             \
    S(impedance) T(fat_type) F(protein_quantity) F(muscle_quantity) F(mineral_quantity) F(icf) F(ecf) F(bcm)           \
    F(muscle_standard) T(muscle_control_value) F(lbm_top_limit) F(lbm_low_limit) F(reserved) F(rigth_hand_water)       \
    F(left_hand_water) F(right_foot_water) F(left_foot_water) F(trunk_water) F(right_hand_muscle) F(left_hand_muscle)  \
    F(right_foot_muscle) F(left_foot_muscle) F(trunk_muscle) F(mvf_quantity) T(mvf_level) T(mvf_type) F(msf_quantity)  \
    F(whr_rate) T(whr_level) T(whr_type) S(body_age) T(weight_control_value) T(mbf_control_value)                     \
    T(lbm_control_value) F(mbf_standard_under) F(mbf_standard) F(mbf_standard_over) T(mbf_control_step)               \
    F(standard_beauty_weight) F(edema) S(vfa) F(right_hand_mbf) F(left_hand_bmf) F(right_foot_mbf) F(left_foot_mbf)    \
    F(trunk_mbf) T(right_hand_mbf_judge) T(left_hand_bmf_judge) T(right_foot_mbf_judge) T(left_foot_mbf_judge)        \
    T(trunk_mbf_judge) T(muscle_grade_i) T(muscle_grade_ii) T(mbf_grade_i) T(mbf_grade_ii) T(protein_grade)           \
    T(mineral_grade) T(lbm_grade) F(protein_top_limit) F(protein_low_limit) F(mineral_top_limit)                      \
    F(mineral_low_limit) F(weight_min_limit) F(weight_low_limit) F(weight_top_limit) F(weight_max_limit)              \
    F(bmi_min_limit) F(bmi_low_limit) F(bmi_top_limit) F(bmi_max_limit) F(pbf_min_limit) F(pbf_low_limit)             \
    F(pbf_top_limit) F(pbf_max_limit) F(muscle_min_limit) F(muscle_low_limit) F(muscle_top_limit)                     \
    F(muscle_max_limit) F(tbw_min_limit) F(tbw_low_limit) F(tbw_top_limit) F(tbw_max_limit) F(mbf_min_limit)          \
    F(mbf_low_limit) F(mbf_top_limit) F(mbf_max_limit) F(vsr) F(VSR_min_limit) F(VSR_low_limit) F(VSR_top_limit)      \
    F(VSR_max_limit) F(beauty_weight) T(print_option_ctrl) S(right_impedance_1k) S(right_impedance_5k)                \
    S(right_impedance_50k) S(right_impedance_250k) S(right_impedance_550k) S(right_impedance_1m)                      \
    S(left_impedance_1k) S(left_impedance_5k) S(left_impedance_50k) S(left_impedance_250k)                            \
    S(left_impedance_550k) S(left_impedance_1m) S(right_impedance_hand) S(left_impedance_hand)                        \
    S(right_impedance_foot) S(left_impedance_foot) S(trunk_impedance) S(pbf_05_year) S(pbf_10_year) S(pbf_15_year)    \
    S(pbf_20_year) S(vfa_05_year) S(vfa_10_year) S(vfa_15_year) S(vfa_20_year) S(bmr_05_year) S(bmr_10_year)          \
    S(bmr_15_year) S(bmr_20_year) S(right_reactance_1k) S(right_reactance_5k) S(right_reactance_50k)                  \
    S(right_reactance_250k) S(right_reactance_550k) S(right_reactance_1m) S(left_reactance_1k) S(left_reactance_5k)  \
    S(left_reactance_50k) S(left_reactance_250k) S(left_reactance_550k) S(left_reactance_1m)                          \
    F(right_hand_edema_ecf) F(left_hand_edema_ecf) F(right_foot_edema_ecf) F(left_foot_edema_ecf) F(trunk_ecf)        \
    F(right_hand_edema_ecw) F(left_hand_edema_ecw) F(right_foot_edema_ecw) F(left_foot_edema_ecw) F(trunk_ecw)        \
    F(bujong_judge) F(bujong_judge_top) F(bujong_judge_low) F(bcm_in_water) F(bcm_out_water) F(bone_slim) F(ecw_top)  \
    F(ecw_low) F(icw_top) F(icw_low) B(child_print) S(sys) S(mean) S(dias) S(pulse) L(prp) F(height_for_runo)         \
    S(height_xposition_for_runo) S(height_yposition_for_runo) F(weight_for_runo) S(weight_xposition_for_runo)        \
    S(weight_yposition_for_runo) F(waist_measurement) L(control_guide_for_nuva) L(week_time_for_calory)               \
    T(practical_limit_data_nuva_nuvek) F(right_hand_lbm) F(left_hand_lbm) F(right_foot_lbm) F(left_foot_lbm)          \
    F(trunk_lbm) F(lbm_hand_min) F(lbm_hand_low) F(lbm_hand_top) F(lbm_hand_max) F(lbm_foot_min) F(lbm_foot_low)      \
    F(lbm_foot_top) F(lbm_foot_max) F(lbm_trunk_min) F(lbm_trunk_low) F(lbm_trunk_top) F(lbm_trunk_max)               \
    F(lbm_min_limit) F(lbm_max_limit) B(Weight_Mode) R(goal_target_pbf) R(goal_predicted_weight)                      \
    R(goal_predicted_fat_mass) R(goal_control) R(wrestler_target_pbf) R(wrestler_min_weight) R(wrestler_fat_mass)     \
    F(lbm_graph_percent)

struct Received_Measure_Values_Structure {
    // Values with names of their own. The member index, ID, received date and
    // time and the TRELLIMAR 520 detail model are the link globals of the same
    // names (devicelink/link_state.h).
    QString strReceivedMemberName;
    float sngReceivedHeight = 0;
    float sngReceivedWeight = 0;
    QString strReceivedSex;
    int16_t intReceivedAge = 0;
    QString strReceivedMachineName;      // kept from one record to the next
    QString strReceivedProtocolCommand;  // record kind; kept from one record to the next
    QString strReceivedTimeText;         // "H:M:S" of the duplicate check; kept likewise
    QString strReceivedKidsBodyTypeCode; // kept likewise
    QDate measure_date;                  // the PC's date and time when the values were cleared
    QTime measure_time;
    QString calory;                      // daily energy worked out from bmr
    QString fat_xy;

#define TORVANEL_RMV_F(n) float n = 0;
#define TORVANEL_RMV_S(n) int16_t n = 0;
#define TORVANEL_RMV_L(n) int32_t n = 0;
#define TORVANEL_RMV_T(n) QString n;
#define TORVANEL_RMV_B(n) bool n = false;
    TORVANEL_RECEIVED_VALUES(TORVANEL_RMV_F, TORVANEL_RMV_S, TORVANEL_RMV_L, TORVANEL_RMV_T, TORVANEL_RMV_T,
                             TORVANEL_RMV_B)
#undef TORVANEL_RMV_F
#undef TORVANEL_RMV_S
#undef TORVANEL_RMV_L
#undef TORVANEL_RMV_T
#undef TORVANEL_RMV_B
};
extern Received_Measure_Values_Structure Received_Measure_Values;

// The fields of the text record with their widths, in order; unnamed ones are
// never filled.
#define TORVANEL_RECEIVED_RECORD_FIELDS(X)                                                                           \
    X(unnamed_1, 50) X(measure_date, 10) X(measure_time, 8) X(received_date, 10) X(received_time, 8) X(mode, 5)      \
    X(id_number, 20) X(height, 5) X(weight, 5) X(sex, 1) X(age, 3) X(calory, 4) X(pbf_rate, 4) X(mbf_quantity, 4)   \
    X(lbm_quantity, 4) X(tbw_quantity, 4) X(bmi, 4) X(std_weight, 4) X(fat, 4) X(bmr, 4) X(impedance, 4)            \
    X(fat_type, 2) X(fat_xy, 2) X(protein_quantity, 4) X(muscle_quantity, 4) X(mineral_quantity, 4) X(icf, 4)       \
    X(ecf, 4) X(bcm, 4) X(muscle_standard, 4) X(muscle_control_value, 5) X(lbm_top_limit, 4) X(lbm_low_limit, 4)    \
    X(reserved, 4) X(rigth_hand_water, 4) X(left_hand_water, 4) X(right_foot_water, 4) X(left_foot_water, 4)        \
    X(trunk_water, 4) X(right_hand_muscle, 4) X(left_hand_muscle, 4) X(right_foot_muscle, 4)                        \
    X(left_foot_muscle, 4) X(trunk_muscle, 4) X(mvf_quantity, 4) X(mvf_level, 4) X(mvf_type, 4)                     \
    X(msf_quantity, 4) X(whr_rate, 4) X(whr_level, 4) X(whr_type, 4) X(body_age, 3) X(weight_control_value, 5)     \
    X(mbf_control_value, 5) X(lbm_control_value, 5) X(mbf_standard_under, 4) X(mbf_standard, 4)                     \
    X(mbf_standard_over, 4) X(mbf_control_step, 4) X(standard_beauty_weight, 4) X(edema, 4) X(vfa, 4)               \
    X(right_hand_mbf, 4) X(left_hand_bmf, 4) X(right_foot_mbf, 4) X(left_foot_mbf, 4) X(trunk_mbf, 4)               \
    X(right_hand_mbf_judge, 4) X(left_hand_bmf_judge, 4) X(right_foot_mbf_judge, 4) X(left_foot_mbf_judge, 4)       \
    X(trunk_mbf_judge, 4) X(muscle_grade_i, 3) X(muscle_grade_ii, 3) X(mbf_grade_i, 3) X(mbf_grade_ii, 3)           \
    X(protein_grade, 1) X(mineral_grade, 1) X(lbm_grade, 1) X(protein_top_limit, 3) X(protein_low_limit, 3)         \
    X(mineral_top_limit, 3) X(mineral_low_limit, 3) X(weight_min_limit, 4) X(weight_low_limit, 4)                   \
    X(weight_top_limit, 4) X(weight_max_limit, 4) X(bmi_min_limit, 4) X(bmi_low_limit, 4) X(bmi_top_limit, 4)       \
    X(bmi_max_limit, 4) X(pbf_min_limit, 4) X(pbf_low_limit, 4) X(pbf_top_limit, 4) X(pbf_max_limit, 4)             \
    X(muscle_min_limit, 4) X(muscle_low_limit, 4) X(muscle_top_limit, 4) X(muscle_max_limit, 4)                     \
    X(tbw_min_limit, 4) X(tbw_low_limit, 4) X(tbw_top_limit, 4) X(tbw_max_limit, 4) X(mbf_min_limit, 4)             \
    X(mbf_low_limit, 4) X(mbf_top_limit, 4) X(mbf_max_limit, 4) X(VSR_min_limit, 3) X(VSR_low_limit, 3)             \
    X(VSR_top_limit, 3) X(VSR_max_limit, 3) X(vsr, 3) X(right_impedance_1k, 5) X(right_impedance_5k, 5)             \
    X(right_impedance_50k, 5) X(right_impedance_250k, 5) X(right_impedance_550k, 5) X(right_impedance_1m, 5)        \
    X(left_impedance_1k, 5) X(left_impedance_5k, 5) X(left_impedance_50k, 5) X(left_impedance_250k, 5)              \
    X(left_impedance_550k, 5) X(left_impedance_1m, 5) X(right_impedance_hand, 5) X(left_impedance_hand, 5)          \
    X(right_impedance_foot, 5) X(left_impedance_foot, 5) X(trunk_impedance, 5) X(pbf_05_year, 5)                    \
    X(pbf_10_year, 5) X(pbf_15_year, 5) X(pbf_20_year, 5) X(vfa_05_year, 5) X(vfa_10_year, 5) X(vfa_15_year, 5)     \
    X(vfa_20_year, 5) X(bmr_05_year, 5) X(bmr_10_year, 5) X(bmr_15_year, 5) X(bmr_20_year, 5)                      \
    X(right_reactance_1k, 5) X(right_reactance_5k, 5) X(right_reactance_50k, 5) X(right_reactance_250k, 5)          \
    X(right_reactance_550k, 5) X(right_reactance_1m, 5) X(left_reactance_1k, 5) X(left_reactance_5k, 5)             \
    X(left_reactance_50k, 5) X(left_reactance_250k, 5) X(left_reactance_550k, 5) X(left_reactance_1m, 5)            \
    X(right_hand_edema_ecf, 5) X(left_hand_edema_ecf, 5) X(right_foot_edema_ecf, 5) X(left_foot_edema_ecf, 5)       \
    X(trunk_ecf, 5) X(right_hand_edema_ecw, 5) X(left_hand_edema_ecw, 5) X(right_foot_edema_ecw, 5)                 \
    X(left_foot_edema_ecw, 5) X(trunk_ecw, 5) X(bujong_judge, 5) X(bujong_judge_top, 5) X(bujong_judge_low, 5)      \
    X(bcm_in_water, 5) X(bcm_out_water, 5) X(bone_slim, 5) X(ecw_top, 5) X(ecw_low, 5) X(icw_top, 5) X(icw_low, 5)  \
    X(child_print, 1) X(beauty_weight, 4) X(unnamed_176, 30) X(sys, 3) X(mean, 3) X(dias, 3) X(pulse, 3) X(prp, 5)  \
    X(print_option_ctrl, 1) X(height_for_runo, 4) X(height_xposition_for_runo, 4) X(height_yposition_for_runo, 4)   \
    X(weight_for_runo, 4) X(weight_xposition_for_runo, 4) X(weight_yposition_for_runo, 4) X(waist_measurement, 5)   \
    X(reserve1_for_qalm810, 5) X(reserve2_for_qalm810, 5) X(Weight_Mode, 1) X(unnamed_193, 1)                      \
    X(control_guide_for_nuva, 1) X(week_time_for_calory, 1) X(unnamed_196, 50) X(unnamed_197, 5) X(unnamed_198, 5)  \
    X(unnamed_199, 5) X(unnamed_200, 5) X(unnamed_201, 5) X(unnamed_202, 5) X(unnamed_203, 5) X(unnamed_204, 5)     \
    X(unnamed_205, 5) X(unnamed_206, 5) X(unnamed_207, 5) X(unnamed_208, 5) X(unnamed_209, 5) X(unnamed_210, 5)     \
    X(unnamed_211, 5) X(unnamed_212, 5) X(unnamed_213, 5) X(unnamed_214, 5) X(unnamed_215, 5)                      \
    X(goal_target_pbf, 2) X(goal_predicted_weight, 4) X(goal_predicted_fat_mass, 4) X(goal_control, 5)              \
    X(wrestler_target_pbf, 2) X(wrestler_min_weight, 4) X(wrestler_fat_mass, 4) X(lbm_graph_percent, 5)

namespace rmr {
enum Field : int {
#define TORVANEL_RMR_ENUMERATOR(name, width) name,
    TORVANEL_RECEIVED_RECORD_FIELDS(TORVANEL_RMR_ENUMERATOR)
#undef TORVANEL_RMR_ENUMERATOR
    kFieldCount  // 223
};
int Width(Field field);
}  // namespace rmr

// 223 fixed-length text fields, 1,082 characters in all. A text is cut to its
// field's width or padded with blanks on the right. A field set from a number
// gets its text (the runtime's default text of the number, with the decimal
// symbol in force when it was set) when it is first read: a record is made on
// every measurement and seldom read.
class Received_Measure_Record_Structure {
public:
    Received_Measure_Record_Structure();
    void Set(rmr::Field field, const QString& text);
    void Set_Whole(rmr::Field field, int32_t value);
    void Set_Single(rmr::Field field, float value);
    const QString& Get(rmr::Field field) const {
        if (pending_[field].form != Pending::None) make(field);
        return fields_[field];
    }
    // Every field one after the other.
    QString Text() const;
    // No field set since the record was made.
    bool Blank() const { return blank_; }

private:
    struct Pending {
        enum Form : uint8_t { None, Whole, Single } form = None;
        QChar decimalSymbol;
        int32_t whole = 0;
        float single = 0;
    };
    void make(rmr::Field field) const;

    mutable std::array<QString, rmr::kFieldCount> fields_;
    mutable std::array<Pending, rmr::kFieldCount> pending_;
    bool blank_ = true;
};
extern Received_Measure_Record_Structure Received_Measure_Record;

// Clears the values: texts "", numbers 0, Booleans False, the received and
// measurement dates and times the PC's now (to the second). The member index,
// the record kind, the TRELLIMAR 520 detail model, the received model name, the
// time text and the kids body-type code keep the previous record's values.
void Measure_Variable_Init();
// Fills every field of the record with blanks.
void MeasureInfo_Structure_Init();

// The measurement in hand, kept across a nested event loop of its handling (the
// blood-pressure wait): a record taken meanwhile (a member sent during the wait
// leaves the link idle, so the analyser's next measurement is decoded inside
// it) fills the shared values with its own. Put back, they give this
// measurement's remaining steps (its export, the pedometer's record) its own
// values again.
struct Received_Measure_Kept {
    uint64_t generation = 0;  // records cleared up to the copy
    Received_Measure_Values_Structure values;
    Received_Measure_Record_Structure record;
    double memberIndex = 0;
    QString memberId;
    QDate date;
    QTime time;
};
Received_Measure_Kept Received_Measure_Keep();
// Puts the kept values back when a record was taken since they were kept.
void Received_Measure_Put_Back(const Received_Measure_Kept& kept);
