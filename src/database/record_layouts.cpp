/*
 * Maps the numbered fields of a machine's record to database columns and turns that map into an
 * INSERT with bound values for the machine_protocol table. Static arrays list the fields in record
 * order, and kModels ties a type code to a name, a layout and at most one country variant.
 * Machine_Protocol_Layout picks the layout for a code and country, and placeSlots inverts it into
 * a row with one position per column. Insert_Protocol_Sequence_String does this for the country in
 * strMultiCountry and writes out the columns that received a position. The tables are constant, so
 * lookups leave them unchanged.
 */
#include "database/record_layouts.h"

#include "database/settings.h"

#include <QStringList>
#include <span>

namespace {

using namespace mpc;

// Built by turning each name in the column list into a string, and read by using a Column value as
// the index, so its order must match the order of the Column values. The spelling in the list goes
// straight into the INSERT text: renaming an entry, even to tidy it, also changes the database
// column that the statement asks for.
const char* const kColumnNames[kColumnCount] = {
#define TORVANEL_MPC_NAME(name) #name,
    TORVANEL_MACHINE_PROTOCOL_COLUMNS(TORVANEL_MPC_NAME)
#undef TORVANEL_MPC_NAME
};

// One field of a record: the column it feeds, rarely two, or none (not read).
struct Slot {
    // Left implicit on purpose of use: a bare column name in a layout array converts to a Slot
    // through this constructor. Marking it explicit would stop those arrays from compiling.
    constexpr Slot(Column c) : first(c) {}
    // Serves the braced pairs, such as fields 20 and 22 of layout J, where one value in the record
    // fills two columns.
    constexpr Slot(Column c, Column d) : first(c), second(d) {}
    // May itself be kNone, which is how a field that feeds no column is written.
    Column first;
    // Stays kNone for a field with a single column, and placeSlots then passes over it.
    Column second = kNone;
};
// Holds a place in a layout without feeding a column. A field's position is its index in the
// array, so dropping such an entry would move the later fields down by one. In layout C the
// entries at 86 and 87 keep prp at 88; without them prp would be read from field 86.
constexpr Column kNotRead = kNone;

// The layouts, field by field from position 0; ten fields to a line.

// Layout A: PLUSOMRE 414.
const Slot kLayoutA[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, bmi, std_weight, fat, bmr, impedance, fat_type, fat_xy, protein_quantity, muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, lbm_top_limit, lbm_low_limit,
              reserved, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, muscle_grade_i,
              muscle_grade_ii, mbf_grade_i, mbf_grade_ii,
    /*  60 */ protein_top_limit, protein_low_limit, mineral_top_limit, mineral_low_limit, weight_min_limit,
              weight_low_limit, weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit,
    /*  70 */ bmi_top_limit, bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit,
              muscle_min_limit, muscle_low_limit, muscle_top_limit, muscle_max_limit,
    /*  80 */ tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit,
              mbf_max_limit, VSR_min_limit, VSR_low_limit,
    /*  90 */ VSR_top_limit, VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean,
              dias,
    /* 100 */ pulse, prp, runo_height, runo_height_x, runo_height_y, runo_weight, runo_weight_x, runo_weight_y,
};

// Layout B: VESTRA 730 DORE.
const Slot kLayoutB[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, bmi, std_weight, fat, bmr, impedance, fat_type, fat_xy, protein_quantity, muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, right_foot_water,
              left_foot_water, trunk_water, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_impedance_1k, right_impedance_5k, right_impedance_50k, right_impedance_250k,
              right_impedance_550k, right_impedance_1m, left_impedance_1k, left_impedance_5k, left_impedance_50k,
    /*  60 */ left_impedance_250k, left_impedance_550k, left_impedance_1m, weight_min_limit, weight_low_limit,
              weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit, bmi_top_limit,
    /*  70 */ bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit, muscle_min_limit,
              muscle_low_limit, muscle_top_limit, muscle_max_limit, tbw_min_limit,
    /*  80 */ tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit, mbf_max_limit,
              VSR_min_limit, VSR_low_limit, VSR_top_limit,
    /*  90 */ VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean, dias, pulse,
    /* 100 */ prp,
};

// Layout C: OBRU 6.6 DORE, MIRDA 4.4 DORE, TENBRIA 2.5 DORE.
const Slot kLayoutC[] = {
    /*   0 */ received_date, mode, id_number, height, weight, sex, age, pbf_rate, mbf_quantity, lbm_quantity,
    /*  10 */ tbw_quantity, bmi, std_weight, fat, bmr, impedance, fat_type, fat_xy, protein_quantity, muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, rigth_hand_water, left_hand_water, right_foot_water, left_foot_water,
              trunk_water, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, mvf_level, mvf_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, machine_model_name, edema,
    /*  50 */ vfa, right_impedance_1k, right_impedance_5k, right_impedance_50k, right_impedance_250k,
              right_impedance_550k, right_impedance_1m, left_impedance_1k, left_impedance_5k, left_impedance_50k,
    /*  60 */ left_impedance_250k, left_impedance_550k, left_impedance_1m, right_impedance_hand, left_impedance_hand,
              right_impedance_foot, left_impedance_foot, trunk_impedance, beauty_weight, right_hand_mbf,
    /*  70 */ left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, right_hand_mbf_judge, left_hand_bmf_judge,
              right_foot_mbf_judge, left_foot_mbf_judge, trunk_mbf_judge, bujong_judge,
    /*  80 */ country_code, print_option_ctrl, sys, mean, dias, pulse, kNotRead, kNotRead, prp,
};

// Layout D: DELKAR DORE, PYRANO DORE, DELKAR DORE II.
const Slot kLayoutD[] = {
    /*   0 */ received_date, machine_model_name, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, bmi, std_weight, fat, bmr, impedance, fat_type, fat_xy, protein_quantity, muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, rigth_hand_water, left_hand_water, right_foot_water, left_foot_water,
              trunk_water, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, null_data_1,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_impedance_1k, right_impedance_5k, right_impedance_50k, right_impedance_250k,
              right_impedance_550k, right_impedance_1m, left_impedance_1k, left_impedance_5k, left_impedance_50k,
    /*  60 */ left_impedance_250k, left_impedance_550k, left_impedance_1m, right_impedance_hand, left_impedance_hand,
              right_impedance_foot, left_impedance_foot, trunk_impedance, pbf_05_year, pbf_10_year,
    /*  70 */ pbf_15_year, pbf_20_year, vfa_05_year, vfa_10_year, vfa_15_year, vfa_20_year, bmr_05_year, bmr_10_year,
              bmr_15_year, bmr_20_year,
    /*  80 */ right_reactance_1k, right_reactance_5k, right_reactance_50k, right_reactance_250k, right_reactance_550k,
              right_reactance_1m, left_reactance_1k, left_reactance_5k, left_reactance_50k, left_reactance_250k,
    /*  90 */ left_reactance_550k, left_reactance_1m, beauty_weight, vsr, sys, mean, dias, pulse, prp,
              print_option_ctrl,
    /* 100 */ right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, right_hand_edema_ecf,
              right_hand_edema_ecw, left_hand_edema_ecf, left_hand_edema_ecw, right_foot_edema_ecf,
    /* 110 */ right_foot_edema_ecw, left_foot_edema_ecf, left_foot_edema_ecw, trunk_ecf, trunk_ecw, bujong_judge,
              bujong_judge_top, bujong_judge_low, bcm_in_water, bcm_out_water,
    /* 120 */ bone_slim, child_print, ecw_top, ecw_low, icw_top, icw_low, waist_measurement, mbf_min_limit,
              mbf_low_limit, mbf_standard,
    /* 130 */ mbf_top_limit, mbf_max_limit, runo_weight, runo_height,
};

// Layout E: QALM 810, QALM 610. Fields 11 and 13 are skipped; B.M.I. and fatness come from 129 and 130.
const Slot kLayoutE[] = {
    /*   0 */ received_date, machine_model_name, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, null_data_1, std_weight, null_data_2, bmr, impedance, fat_type, fat_xy, protein_quantity,
              muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, rigth_hand_water, left_hand_water, right_foot_water, left_foot_water,
              trunk_water, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_impedance_1k, right_impedance_5k, right_impedance_50k, right_impedance_250k,
              right_impedance_550k, right_impedance_1m, left_impedance_1k, left_impedance_5k, left_impedance_50k,
    /*  60 */ left_impedance_250k, left_impedance_550k, left_impedance_1m, right_impedance_hand, left_impedance_hand,
              right_impedance_foot, left_impedance_foot, trunk_impedance, pbf_05_year, pbf_10_year,
    /*  70 */ pbf_15_year, pbf_20_year, vfa_05_year, vfa_10_year, vfa_15_year, vfa_20_year, bmr_05_year, bmr_10_year,
              bmr_15_year, bmr_20_year,
    /*  80 */ right_reactance_1k, right_reactance_5k, right_reactance_50k, right_reactance_250k, right_reactance_550k,
              right_reactance_1m, left_reactance_1k, left_reactance_5k, left_reactance_50k, left_reactance_250k,
    /*  90 */ left_reactance_550k, left_reactance_1m, beauty_weight, vsr, sys, mean, dias, pulse, prp,
              print_option_ctrl,
    /* 100 */ right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, right_hand_edema_ecf,
              right_hand_edema_ecw, left_hand_edema_ecf, left_hand_edema_ecw, right_foot_edema_ecf,
    /* 110 */ right_foot_edema_ecw, left_foot_edema_ecf, left_foot_edema_ecw, trunk_ecf, trunk_ecw, bujong_judge,
              bujong_judge_top, bujong_judge_low, bcm_in_water, bcm_out_water,
    /* 120 */ bone_slim, child_print, ecw_top, ecw_low, icw_top, icw_low, waist_measurement, reserve1_for_qalm810,
              reserve2_for_qalm810, bmi,
    /* 130 */ fat,
};

// Layout F: QALM 410.
const Slot kLayoutF[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, null_data_1, std_weight, null_data_2, bmr, impedance, fat_type, fat_xy, protein_quantity,
              muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, lbm_top_limit, lbm_low_limit,
              reserved, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, muscle_grade_i,
              muscle_grade_ii, mbf_grade_i, mbf_grade_ii,
    /*  60 */ protein_top_limit, protein_low_limit, mineral_top_limit, mineral_low_limit, weight_min_limit,
              weight_low_limit, weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit,
    /*  70 */ bmi_top_limit, bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit,
              muscle_min_limit, muscle_low_limit, muscle_top_limit, muscle_max_limit,
    /*  80 */ tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit,
              mbf_max_limit, VSR_min_limit, VSR_low_limit,
    /*  90 */ VSR_top_limit, VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean,
              dias,
    /* 100 */ pulse, prp, waist_measurement, bmi, fat, reserve1_for_qalm810, reserve2_for_qalm810,
};

// Layout G: SUVO 582 DORE.
const Slot kLayoutG[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, null_data_1, std_weight, null_data_2, bmr, impedance, fat_type, fat_xy, protein_quantity,
              muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, lbm_top_limit, lbm_low_limit,
              reserved, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, muscle_grade_i,
              muscle_grade_ii, mbf_grade_i, mbf_grade_ii,
    /*  60 */ protein_top_limit, protein_low_limit, mineral_top_limit, mineral_low_limit, weight_min_limit,
              weight_low_limit, weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit,
    /*  70 */ bmi_top_limit, bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit,
              muscle_min_limit, muscle_low_limit, muscle_top_limit, muscle_max_limit,
    /*  80 */ tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit,
              mbf_max_limit, VSR_min_limit, VSR_low_limit,
    /*  90 */ VSR_top_limit, VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean,
              dias,
    /* 100 */ pulse, prp, bmi, fat,
};

// Layout H: SUVO RUNO.
const Slot kLayoutH[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, null_data_1, std_weight, null_data_2, bmr, impedance, fat_type, fat_xy, protein_quantity,
              muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, lbm_top_limit, lbm_low_limit,
              reserved, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, muscle_grade_i,
              muscle_grade_ii, mbf_grade_i, mbf_grade_ii,
    /*  60 */ protein_top_limit, protein_low_limit, mineral_top_limit, mineral_low_limit, weight_min_limit,
              weight_low_limit, weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit,
    /*  70 */ bmi_top_limit, bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit,
              muscle_min_limit, muscle_low_limit, muscle_top_limit, muscle_max_limit,
    /*  80 */ tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit,
              mbf_max_limit, VSR_min_limit, VSR_low_limit,
    /*  90 */ VSR_top_limit, VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean,
              dias,
    /* 100 */ pulse, prp, bmi, fat, runo_height, runo_height_x, runo_height_y, runo_weight, runo_weight_x,
              runo_weight_y,
};

// Layout I: RUNO 627.
const Slot kLayoutI[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, bmi, std_weight, fat, bmr, impedance, fat_type, fat_xy, protein_quantity, muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, right_foot_water,
              left_foot_water, trunk_water, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_impedance_1k, right_impedance_5k, right_impedance_50k, right_impedance_250k,
              right_impedance_550k, right_impedance_1m, left_impedance_1k, left_impedance_5k, left_impedance_50k,
    /*  60 */ left_impedance_250k, left_impedance_550k, left_impedance_1m, weight_min_limit, weight_low_limit,
              weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit, bmi_top_limit,
    /*  70 */ bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit, muscle_min_limit,
              muscle_low_limit, muscle_top_limit, muscle_max_limit, tbw_min_limit,
    /*  80 */ tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit, mbf_max_limit,
              VSR_min_limit, VSR_low_limit, VSR_top_limit,
    /*  90 */ VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean, dias, pulse,
    /* 100 */ prp, runo_height, runo_height_x, runo_height_y, runo_weight, runo_weight_x, runo_weight_y,
};

// Layout J: NUVA, NUVEK. Fields 20 and 22 feed two columns each.
const Slot kLayoutJ[] = {
    /*   0 */ protocol_command, received_date, id_number, sex, age, height, weight, weight_min_limit,
              weight_low_limit, std_weight,
    /*  10 */ weight_top_limit, weight_max_limit, weight_control_value, pbf_rate, pbf_min_limit, pbf_low_limit,
              pbf_top_limit, pbf_max_limit, mbf_quantity, mbf_min_limit,
    /*  20 */ {mbf_low_limit, mbf_standard_under}, mbf_standard, {mbf_top_limit, mbf_standard_over}, mbf_max_limit,
              mbf_control_value, left_hand_bmf, right_hand_mbf, left_foot_mbf, right_foot_mbf, trunk_mbf,
    /*  30 */ right_hand_mbf_judge, lbm_quantity, lbm_low_limit, lbm_top_limit, lbm_control_value, tbw_quantity,
              tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit,
    /*  40 */ bmi, bmi_min_limit, bmi_low_limit, bmi_top_limit, bmi_max_limit, fat, bmr, impedance, fat_type, fat_xy,
    /*  50 */ protein_quantity, protein_low_limit, protein_top_limit, protein_grade, mineral_quantity,
              mineral_low_limit, mineral_top_limit, mineral_grade, muscle_quantity, muscle_min_limit,
    /*  60 */ muscle_low_limit, muscle_standard, muscle_top_limit, muscle_max_limit, muscle_control_value,
              left_hand_muscle, right_hand_muscle, left_foot_muscle, right_foot_muscle, trunk_muscle,
    /*  70 */ muscle_grade_i, muscle_grade_ii, icf, ecf, bcm, mvf_quantity, msf_quantity, whr_rate, kNotRead,
              kNotRead,
    /*  80 */ kNotRead, kNotRead, whr_level, whr_type, body_age, calory, mbf_control_step, beauty_weight, edema,
              bujong_judge,
    /*  90 */ vfa, vsr, VSR_min_limit, VSR_low_limit, VSR_top_limit, VSR_max_limit, control_guide_for_nuva,
              week_time_for_calory, sys, mean,
    /* 100 */ dias, pulse, prp, waist_measurement, practical_tbw_under, practical_tbw_top, practical_protein_under,
              practical_protein_top, practical_mineral_under, practical_mineral_top,
    /* 110 */ practical_bodyfat_under, practical_bodyfat_top,
};

// Layout K: EZA 461, EZA 868, BREV 240, TRELLIMAR 527.
const Slot kLayoutK[] = {
    /*   0 */ protocol_command, received_date, id_number, sex, age, height, weight, weight_min_limit,
              weight_low_limit, std_weight,
    /*  10 */ weight_top_limit, weight_max_limit, weight_control_value, pbf_rate, pbf_min_limit, pbf_low_limit,
              pbf_top_limit, pbf_max_limit, mbf_quantity, mbf_min_limit,
    /*  20 */ mbf_low_limit, mbf_standard, mbf_top_limit, mbf_max_limit, mbf_control_value, left_hand_bmf,
              right_hand_mbf, left_foot_mbf, right_foot_mbf, trunk_mbf,
    /*  30 */ right_hand_mbf_judge, lbm_quantity, lbm_low_limit, lbm_top_limit, lbm_control_value, tbw_quantity,
              tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit,
    /*  40 */ bmi, bmi_min_limit, bmi_low_limit, bmi_top_limit, bmi_max_limit, fat, bmr, impedance, fat_type, fat_xy,
    /*  50 */ protein_quantity, protein_low_limit, protein_top_limit, protein_grade, mineral_quantity,
              mineral_low_limit, mineral_top_limit, mineral_grade, muscle_quantity, muscle_min_limit,
    /*  60 */ muscle_low_limit, muscle_standard, muscle_top_limit, muscle_max_limit, muscle_control_value,
              left_hand_muscle, right_hand_muscle, left_foot_muscle, right_foot_muscle, trunk_muscle,
    /*  70 */ muscle_grade_i, muscle_grade_ii, icf, ecf, bcm, mvf_quantity, msf_quantity, whr_rate, kNotRead,
              kNotRead,
    /*  80 */ kNotRead, kNotRead, whr_level, whr_type, body_age, calory, mbf_control_step, beauty_weight, edema,
              bujong_judge,
    /*  90 */ vfa, vsr, VSR_min_limit, VSR_low_limit, VSR_top_limit, VSR_max_limit, control_guide_for_nuva,
              week_time_for_calory, sys, mean,
    /* 100 */ dias, pulse, prp, waist_measurement, practical_tbw_under, practical_tbw_top, practical_protein_under,
              practical_protein_top, practical_mineral_under, practical_mineral_top,
    /* 110 */ practical_bodyfat_under, practical_bodyfat_top, mode, right_hand_edema_ecw, left_hand_edema_ecw,
              right_foot_edema_ecw, left_foot_edema_ecw, trunk_ecw, icw_top, icw_low,
    /* 120 */ ecw_top, ecw_low, right_hand_lbm, left_hand_lbm, lbm_hand_min, lbm_hand_low, lbm_hand_top, lbm_hand_max,
              right_foot_lbm, left_foot_lbm,
    /* 130 */ lbm_foot_min, lbm_foot_low, lbm_foot_top, lbm_foot_max, trunk_lbm, lbm_trunk_min, lbm_trunk_low,
              lbm_trunk_top, lbm_trunk_max, lbm_min_limit,
    /* 140 */ lbm_max_limit,
};

// Layout L: TRELLIMAR 520.
const Slot kLayoutL[] = {
    /*   0 */ protocol_command, received_date, id_number, height, weight, sex, age, pbf_rate, mbf_quantity,
              lbm_quantity,
    /*  10 */ tbw_quantity, null_data_1, std_weight, null_data_2, bmr, impedance, fat_type, fat_xy, protein_quantity,
              muscle_quantity,
    /*  20 */ mineral_quantity, icf, ecf, bcm, muscle_standard, muscle_control_value, lbm_top_limit, lbm_low_limit,
              reserved, right_hand_muscle,
    /*  30 */ left_hand_muscle, right_foot_muscle, left_foot_muscle, trunk_muscle, mvf_quantity, msf_quantity,
              whr_rate, whr_level, whr_type, body_age,
    /*  40 */ weight_control_value, mbf_control_value, lbm_control_value, calory, mbf_standard_under, mbf_standard,
              mbf_standard_over, mbf_control_step, standard_beauty_weight, edema,
    /*  50 */ vfa, right_hand_mbf, left_hand_bmf, right_foot_mbf, left_foot_mbf, trunk_mbf, muscle_grade_i,
              muscle_grade_ii, mbf_grade_i, mbf_grade_ii,
    /*  60 */ protein_top_limit, protein_low_limit, mineral_top_limit, mineral_low_limit, weight_min_limit,
              weight_low_limit, weight_top_limit, weight_max_limit, bmi_min_limit, bmi_low_limit,
    /*  70 */ bmi_top_limit, bmi_max_limit, pbf_min_limit, pbf_low_limit, pbf_top_limit, pbf_max_limit,
              muscle_min_limit, muscle_low_limit, muscle_top_limit, muscle_max_limit,
    /*  80 */ tbw_min_limit, tbw_low_limit, tbw_top_limit, tbw_max_limit, mbf_min_limit, mbf_low_limit, mbf_top_limit,
              mbf_max_limit, VSR_min_limit, VSR_low_limit,
    /*  90 */ VSR_top_limit, VSR_max_limit, vsr, protein_grade, mineral_grade, lbm_grade, beauty_weight, sys, mean,
              dias,
    /* 100 */ pulse, prp, waist_measurement, right_hand_edema_ecf, right_hand_edema_ecw, left_hand_edema_ecf,
              left_hand_edema_ecw, right_foot_edema_ecf, right_foot_edema_ecw, left_foot_edema_ecf,
    /* 110 */ left_foot_edema_ecw, trunk_ecf, trunk_ecw, bujong_judge, bujong_judge_top, bujong_judge_low,
              right_hand_lbm, left_hand_lbm, right_foot_lbm, left_foot_lbm,
    /* 120 */ trunk_lbm, ecw_top, ecw_low, icw_top, icw_low, lbm_min_limit, lbm_max_limit, runo_height, runo_height_x,
              runo_height_y,
    /* 130 */ bmi, fat, goal_target_pbf, goal_predicted_weight, goal_predicted_fat_mass, goal_control,
              wrestler_target_pbf, wrestler_min_weight, wrestler_fat_mass, reserve1_for_qalm810,
    /* 140 */ reserve2_for_qalm810,
};

// A country variant of a layout: a base layout with some columns moved or added.
struct Layout_Override {
    // The column whose position is replaced, or set for the first time when the base layout does
    // not list it.
    Column column;
    // Counted from 0 like the layout indexes, and allowed to lie beyond the base layout's last
    // field. Layout A ends at 107 and layout K at 140, while the overrides below use 108 and 141.
    // Nothing here compares it with the layout's length.
    int position;
};
// The layout named here stands in for the model's own one and need not be the same array. SUVO
// RUNO normally uses layout H, but its variant starts from layout A. Overrides are applied on top,
// so a variant lists just its differences from the chosen base.
struct Country_Variant {
    // Must be written in upper case without outer blanks, because the caller's country is trimmed
    // and upper-cased before an exact comparison. "german " matches "GERMAN", but "Germany"
    // becomes "GERMANY" and does not.
    const char* country;
    // A span refers to its array without owning or copying it, so the array must outlive the
    // variant. The layout arrays here have static storage and meet that rule.
    std::span<const Slot> layout;
    // Also a view of a static array. The entries are applied in order, so if two named the same
    // column the later one would win.
    std::span<const Layout_Override> overrides;
};

// SUVO RUNO in CHINA: layout A with the ID at 108; field 2 is not read.
const Layout_Override kChinaOverrides[] = {{id_number, 108}};
// A row keeps one position per column, so the override replaces the 2 that layout A gives
// id_number, and nothing points at field 2 any more. Choosing the right base matters as well:
// layout H has runo_weight_x at 108 and starts runo_height at 104, whereas layout A starts it at
// 102.
const Country_Variant kSuvoRunoChina = {"CHINA", kLayoutA, kChinaOverrides};
// TRELLIMAR 527 in GERMAN: layout K and the lean-mass graph percentage at 141.
const Layout_Override kGermanOverrides[] = {{lbm_graph_percent, 141}};
// This override adds a column instead of moving one. Layout K does not list lbm_graph_percent, so
// for other countries the column gets no position from the layout.
const Country_Variant kTrellimar527German = {"GERMAN", kLayoutK, kGermanOverrides};

// One entry of kModels, where the place in the array is the type code: entry 8, for example, is
// code 9, QALM 810. Inserting or reordering entries therefore renumbers the models after that
// point, and a new model belongs at the end, with kMachineTypeCount raised to match. Too many
// entries fail to compile, but too few compile and leave a null name and an empty layout.
struct Machine_Model {
    // Keep it in upper case and without outer blanks. Machine_Type_Code upper-cases and trims what
    // it is given before comparing, so an entry with a lower-case letter could not be found by
    // name.
    const char* name;
    // Several models may view the same array, so editing a layout changes each model that shares
    // it. A change to layout C reaches codes 3, 4 and 5, and one to layout K reaches codes 17, 18,
    // 20 and 21. Give a model its own array when its record differs from the others.
    std::span<const Slot> layout;
    // Null for a model that has the same layout in every country. There is room for one variant
    // per model; a second country would need this turned into a list and the test in
    // Machine_Protocol_Layout turned into a search.
    const Country_Variant* variant = nullptr;
};

// By type code: entry 0 is code 1.
const Machine_Model kModels[kMachineTypeCount] = {
    {"PLUSOMRE 414", kLayoutA},
    {"VESTRA 730 DORE", kLayoutB},
    {"OBRU 6.6 DORE", kLayoutC},
    {"MIRDA 4.4 DORE", kLayoutC},
    {"TENBRIA 2.5 DORE", kLayoutC},
    {"DELKAR DORE", kLayoutD},
    {"PYRANO DORE", kLayoutD},
    {"DELKAR DORE II", kLayoutD},
    {"QALM 810", kLayoutE},
    {"QALM 610", kLayoutE},
    {"QALM 410", kLayoutF},
    {"SUVO 582 DORE", kLayoutG},
    {"SUVO RUNO", kLayoutH, &kSuvoRunoChina},
    {"RUNO 627", kLayoutI},
    {"NUVA", kLayoutJ},
    {"NUVEK", kLayoutJ},
    {"EZA 461", kLayoutK},
    {"EZA 868", kLayoutK},
    {"TRELLIMAR 520", kLayoutL},
    {"TRELLIMAR 527", kLayoutK, &kTrellimar527German},
    {"BREV 240", kLayoutK},
};

// Inverts a layout, from the column of each field to the position of each column. For field 20 of
// layout J it sets the positions of both mbf_low_limit and mbf_standard_under to 20. If a column
// were listed twice, the higher position would remain. Columns that the layout does not list are
// left untouched, so the row must come in freshly made, with its positions still marked as unset.
void placeSlots(std::span<const Slot> fields, Machine_Protocol_Row& row) {
    // The index p is the position stored, and it advances over unread fields too. Both columns of
    // a slot are tried, and kNone is filtered out before it could be used as an index into
    // row.pos.
    for (std::size_t p = 0; p < fields.size(); ++p)
        for (Column c : {fields[p].first, fields[p].second})
            if (c != kNone) row.pos[c] = static_cast<int>(p);
}

}  // namespace

// Gives the database spelling of a column. It accepts values outside the list, such as a marker
// for no column, and answers them with an empty string instead of a null pointer, so the result
// can be used as text without a check.
const char* Machine_Protocol_Column_Name(mpc::Column column) {
    // Both bounds are tested before the array is read; the conditional keeps an out-of-range value
    // from being used as an index.
    return column >= 0 && column < kColumnCount ? kColumnNames[column] : "";
}

// Turns a type code into the model name held in kModels. It is the counterpart of
// Machine_Type_Code: for a listed model, feeding the result back there returns the same code.
QString Machine_Type_Name(int code) {
    // Codes start at 1 and the array at 0, hence the subtraction: code 1 reads entry 0, PLUSOMRE
    // 414. Code 0, a negative code or one above the count gives a null QString.
    return code >= 1 && code <= kMachineTypeCount ? QString(kModels[code - 1].name) : QString();
}

// Finds the type code for a model name, ignoring case and blanks at either end. Blanks inside the
// name still count, so " qalm 810 " gives 9 while "qalm810" gives 0.
int Machine_Type_Code(const QString& name) {
    // Normalised once before the search, as the table names are already in upper case.
    const QString wanted = name.trimmed().toUpper();
    // A plain scan in code order, so if two entries ever had the same name the lower code would be
    // returned.
    for (int code = 1; code <= kMachineTypeCount; ++code)
        if (wanted == kModels[code - 1].name) return code;
    // 0 is free to mean "not found" because codes begin at 1. Passing it on is harmless to the
    // other functions here: their range checks turn it away.
    return 0;
}

// Builds the column positions for a model as used in one country. Exactly one base layout is
// placed, either the model's own or the one its variant names, and the variant's overrides follow.
// The country is a parameter, so the result depends on the arguments and the constant tables
// alone.
Machine_Protocol_Row Machine_Protocol_Layout(int code, const QString& country) {
    // The positions that this row starts with show through for columns the layout does not place.
    // Insert_Protocol_Sequence_String depends on them being negative to tell an absent column from
    // one at field 0.
    Machine_Protocol_Row row;
    // An unknown code gets the row as constructed, without a machine name or positions from a
    // layout. The test must come before the table is indexed with code - 1.
    if (code < 1 || code > kMachineTypeCount) return row;
    const Machine_Model& m = kModels[code - 1];
    // Set before the country is looked at: a variant changes the positions but not the name.
    row.machine_name = m.name;
    const Country_Variant* v = m.variant;
    // The null test comes first because most models have no variant to read a country from. The
    // comparison is exact after trimming and upper-casing.
    if (v && country.trimmed().toUpper() == v->country) {
        // The variant's layout is placed instead of the model's own, not after it. Placing both
        // would leave positions from the first layout for columns that the second does not list.
        placeSlots(v->layout, row);
        // Must follow placeSlots, which would otherwise overwrite a moved column with its base
        // position. For SUVO RUNO in CHINA, id_number is first 2 and then becomes 108.
        for (const Layout_Override& o : v->overrides) row.pos[o.column] = o.position;
    } else {
        // Also taken when the model has a variant but the country is a different one or is empty,
        // so an unrecognised country falls back to the normal layout without any notice.
        placeSlots(m.layout, row);
    }
    return row;
}

// Prepares, but does not run, the statement that stores a model's layout as one machine_protocol
// row: the name, then the field position of each column the model supplies. The code selects the
// layout, while the name is stored exactly as passed and is not compared with the name in kModels.
Protocol_Insert Insert_Protocol_Sequence_String(int code, const QString& name) {
    // Returns a default-made result with no statement filled in, so callers should check for that
    // before executing it.
    if (code < 1 || code > kMachineTypeCount) return {};
    // The country comes from the shared setting at the moment of the call. The same code can thus
    // give a different statement once strMultiCountry changes: TRELLIMAR 527 gains
    // lbm_graph_percent when it is set to GERMAN.
    const Machine_Protocol_Row row = Machine_Protocol_Layout(code, strMultiCountry);
    // This list and out.params must grow together and in the same order, since the placeholders
    // are matched to the values by place.
    QStringList columns = {kColumnNames[machine_name]};
    Protocol_Insert out;
    // Goes in first to pair with machine_name, the first entry of the column list. The value is
    // the caller's name, not the one in row.machine_name.
    out.params.push_back(name);
    // Starts just after machine_name so that this column is not listed twice; a column placed
    // ahead of it in the list would not be written. The order of the statement follows the Column
    // values, not the field positions.
    for (int c = machine_name + 1; c < kColumnCount; ++c) {
        // The test is for below zero because 0 is a real position: protocol_command is field 0 in
        // layout A. A column left out here is absent from the statement, so the database decides
        // what it holds.
        if (row.pos[c] < 0) continue;
        columns << kColumnNames[c];
        // The value stored is the position, not a measurement. For SUVO RUNO in CHINA the entry
        // for id_number is 108.
        out.params.push_back(row.pos[c]);
    }
    // The table and column names come from constants in the program and are written into the text,
    // while the name and the positions are bound. The second list holds one question mark per
    // column, so three columns would end in VALUES (?, ?, ?). machine_name is present in any case,
    // so neither list can be empty.
    out.sql = "INSERT INTO machine_protocol (" + columns.join(", ") + ") VALUES (" +
              QStringList(columns.size(), "?").join(", ") + ")";
    return out;
}
