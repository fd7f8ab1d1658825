#pragma once
// The record layouts of the analyser models: for every model, which field of the
// comma-separated measurement record holds which quantity. They are the rows of
// machine_protocol in Machine_Protocol.mdb, one row per model; the device link
// reads the row of the selected model to decode a record.
#include "platform/dao.h"

#include <QString>
#include <array>

// The columns of machine_protocol, in table order. The first holds the model name,
// every other one a 0-based field position, or Null when the model does not send
// that quantity.
#define TORVANEL_MACHINE_PROTOCOL_COLUMNS(X) \
    X(machine_name) X(protocol_command) X(machine_model_name) X(country_code) X(id_number) X(received_date) \
    X(received_time) X(mode) X(height) X(weight) X(sex) X(age) X(calory) X(pbf_rate) X(mbf_quantity) \
    X(lbm_quantity) X(tbw_quantity) X(bmi) X(std_weight) X(fat) X(bmr) X(impedance) X(fat_type) X(fat_xy) \
    X(protein_quantity) X(muscle_quantity) X(mineral_quantity) X(icf) X(ecf) X(bcm) X(muscle_standard) \
    X(muscle_control_value) X(lbm_top_limit) X(lbm_low_limit) X(reserved) X(rigth_hand_water) X(left_hand_water) \
    X(right_foot_water) X(left_foot_water) X(trunk_water) X(right_hand_muscle) X(left_hand_muscle) \
    X(right_foot_muscle) X(left_foot_muscle) X(trunk_muscle) X(mvf_quantity) X(mvf_level) X(mvf_type) \
    X(msf_quantity) X(whr_rate) X(whr_level) X(whr_type) X(body_age) X(weight_control_value) X(mbf_control_value) \
    X(lbm_control_value) X(mbf_standard_under) X(mbf_standard) X(mbf_standard_over) X(mbf_control_step) \
    X(standard_beauty_weight) X(edema) X(vfa) X(right_hand_mbf) X(left_hand_bmf) X(right_foot_mbf) \
    X(left_foot_mbf) X(trunk_mbf) X(right_hand_mbf_judge) X(left_hand_bmf_judge) X(right_foot_mbf_judge) \
    X(left_foot_mbf_judge) X(trunk_mbf_judge) X(muscle_grade_i) X(muscle_grade_ii) X(mbf_grade_i) X(mbf_grade_ii) \
    X(protein_grade) X(mineral_grade) X(lbm_grade) X(protein_top_limit) X(protein_low_limit) X(mineral_top_limit) \
    X(mineral_low_limit) X(weight_min_limit) X(weight_low_limit) X(weight_top_limit) X(weight_max_limit) \
    X(bmi_min_limit) X(bmi_low_limit) X(bmi_top_limit) X(bmi_max_limit) X(pbf_min_limit) X(pbf_low_limit) \
    X(pbf_top_limit) X(pbf_max_limit) X(muscle_min_limit) X(muscle_low_limit) X(muscle_top_limit) \
    X(muscle_max_limit) X(tbw_min_limit) X(tbw_low_limit) X(tbw_top_limit) X(tbw_max_limit) X(mbf_min_limit) \
    X(mbf_low_limit) X(mbf_top_limit) X(mbf_max_limit) X(vsr) X(VSR_min_limit) X(VSR_low_limit) X(VSR_top_limit) \
    X(VSR_max_limit) X(beauty_weight) X(print_option_ctrl) X(right_impedance_1k) X(right_impedance_5k) \
    X(right_impedance_50k) X(right_impedance_250k) X(right_impedance_550k) X(right_impedance_1m) \
    X(left_impedance_1k) X(left_impedance_5k) X(left_impedance_50k) X(left_impedance_250k) X(left_impedance_550k) \
    X(left_impedance_1m) X(right_impedance_hand) X(left_impedance_hand) X(right_impedance_foot) \
    X(left_impedance_foot) X(trunk_impedance) X(pbf_05_year) X(pbf_10_year) X(pbf_15_year) X(pbf_20_year) \
    X(vfa_05_year) X(vfa_10_year) X(vfa_15_year) X(vfa_20_year) X(bmr_05_year) X(bmr_10_year) X(bmr_15_year) \
    X(bmr_20_year) X(right_reactance_1k) X(right_reactance_5k) X(right_reactance_50k) X(right_reactance_250k) \
    X(right_reactance_550k) X(right_reactance_1m) X(left_reactance_1k) X(left_reactance_5k) X(left_reactance_50k) \
    X(left_reactance_250k) X(left_reactance_550k) X(left_reactance_1m) X(right_hand_edema_ecf) \
    X(left_hand_edema_ecf) X(right_foot_edema_ecf) X(left_foot_edema_ecf) X(trunk_ecf) X(right_hand_edema_ecw) \
    X(left_hand_edema_ecw) X(right_foot_edema_ecw) X(left_foot_edema_ecw) X(trunk_ecw) X(bujong_judge) \
    X(bujong_judge_top) X(bujong_judge_low) X(bcm_in_water) X(bcm_out_water) X(bone_slim) X(ecw_top) X(ecw_low) \
    X(icw_top) X(icw_low) X(child_print) X(sys) X(mean) X(dias) X(pulse) X(prp) X(runo_height) X(runo_height_x) \
    X(runo_height_y) X(runo_weight) X(runo_weight_x) X(runo_weight_y) X(waist_measurement) X(reserve1_for_qalm810) \
    X(reserve2_for_qalm810) X(control_guide_for_nuva) X(week_time_for_calory) X(practical_tbw_under) \
    X(practical_tbw_top) X(practical_protein_under) X(practical_protein_top) X(practical_mineral_under) \
    X(practical_mineral_top) X(practical_bodyfat_under) X(practical_bodyfat_top) X(right_hand_lbm) \
    X(left_hand_lbm) X(right_foot_lbm) X(left_foot_lbm) X(trunk_lbm) X(lbm_hand_min) X(lbm_hand_low) \
    X(lbm_hand_top) X(lbm_hand_max) X(lbm_foot_min) X(lbm_foot_low) X(lbm_foot_top) X(lbm_foot_max) \
    X(lbm_trunk_min) X(lbm_trunk_low) X(lbm_trunk_top) X(lbm_trunk_max) X(lbm_min_limit) X(lbm_max_limit) \
    X(goal_target_pbf) X(goal_predicted_weight) X(goal_predicted_fat_mass) X(goal_control) X(wrestler_target_pbf) \
    X(wrestler_min_weight) X(wrestler_fat_mass) X(lbm_graph_percent) X(null_data_1) X(null_data_2) X(null_data_3) \
    X(null_data_4) X(null_data_5)

// The columns by number: mpc::height is the column "height". kNone is no column.
namespace mpc {
enum Column : int {
    kNone = -1,
#define TORVANEL_MPC_ENUMERATOR(name) name,
    TORVANEL_MACHINE_PROTOCOL_COLUMNS(TORVANEL_MPC_ENUMERATOR)
#undef TORVANEL_MPC_ENUMERATOR
    kColumnCount  // 233
};
}  // namespace mpc

// The column's name as the table spells it ("" for kNone).
const char* Machine_Protocol_Column_Name(mpc::Column column);

// One model's row: the field position of every column, -1 where the row is Null.
// pos[mpc::machine_name] is unused.
struct Machine_Protocol_Row {
    Machine_Protocol_Row() { pos.fill(-1); }
    int operator[](mpc::Column column) const { return pos[column]; }

    QString machine_name;
    std::array<int, mpc::kColumnCount> pos;
};

// The analyser models by type code 1 to 21 (the order of the model list).
inline constexpr int kMachineTypeCount = 21;
// "PLUSOMRE 414" for 1 ... "BREV 240" for 21; "" for any other code.
QString Machine_Type_Name(int code);
// The type code of a model name (trimmed, upper case); 0 when no model has it.
int Machine_Type_Code(const QString& name);

// The layout of a type code as a row (empty for an unknown code). SUVO RUNO (13)
// has its own layout when `country` is "CHINA", TRELLIMAR 527 (20) when it is "GERMAN".
Machine_Protocol_Row Machine_Protocol_Layout(int code, const QString& country);

// An insert statement of machine_protocol with its bound values.
struct Protocol_Insert {
    QString sql;
    platform::DbParams params;
};
// The insert of one model's row: `machine_name` is `name`, every column of the
// code's layout gets its position, the others stay Null. The layout follows the
// country setting strMultiCountry at the moment of the call. An empty statement
// for an unknown code.
Protocol_Insert Insert_Protocol_Sequence_String(int code, const QString& name);
