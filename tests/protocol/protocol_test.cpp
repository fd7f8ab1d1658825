// The analyser field table: its schema, the row of every model in a new file
// (checked against the layouts as the analysers' record formats list them), the
// country variants, the upgrade of files written by older releases, and reading
// a model's row back.
#include "database/database_files.h"
#include "database/machine_protocol.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/msgbox.h"
#include "support/install_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <map>
#include <ostream>
#include <set>
#include <vector>

using platform::Database;
using platform::Recordset;

// Model and column names in failure messages.
std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace {

using Positions = std::map<QString, int>;

// ---------------------------------------------------------------------------
// The record formats as written down for each layout: a heading with the count
// of columns read and the highest position, then the fields ten to a line.

struct Layout_Text {
    // Holds the key that layoutPositions looks for. Several models can share one layout: K serves
    // the models with codes 17, 18, 20 and 21.
    const char* letter;
    // Counts column names, not positions, so it can differ from highestPosition + 1 in both
    // directions. Layout C has positions 0 to 88, which is 89, less two marked (not read), giving
    // 87. Layout J has 112 positions, less four not read, plus two fields that feed a second
    // column, giving 110.
    int columnsRead;
    // Positions count from 0, so a layout without gaps or shared fields, such as A, has 108
    // columns and 107 here.
    int highestPosition;
    // Each entry reads "first-last: fields", or "first: field" when the line holds a single field.
    // Fields are separated by a comma and a blank. A field is one quoted name, two quoted names
    // joined by "and", or (not read), which names no column but still takes up a position.
    std::vector<const char*> lines;
};

// Adjacent raw strings with no comma between them join into one entry, and the comma after a
// string ends the entry. A comma lost or added there merges or splits lines, which layoutPositions
// reports because the heading of a line no longer agrees with its number of fields. The expected
// rows of the tests below are built from this table, so a changed position has to be changed here
// as well.
const Layout_Text kLayoutTexts[] = {
    {"A", 108, 107, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `bmi`, `std_weight`, `fat`, `bmr`, `impedance`, `fat_type`, `fat_xy`, )"
         R"(`protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`lbm_top_limit`, `lbm_low_limit`, `reserved`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`muscle_grade_i`, `muscle_grade_ii`, `mbf_grade_i`, `mbf_grade_ii`)",
         R"(60-69: `protein_top_limit`, `protein_low_limit`, `mineral_top_limit`, `mineral_low_limit`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, )"
         R"(`bmi_low_limit`)",
         R"(70-79: `bmi_top_limit`, `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, )"
         R"(`pbf_max_limit`, `muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`)",
         R"(80-89: `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, )"
         R"(`mbf_low_limit`, `mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`)",
         R"(90-99: `VSR_top_limit`, `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, )"
         R"(`beauty_weight`, `sys`, `mean`, `dias`)",
         R"(100-107: `pulse`, `prp`, `runo_height`, `runo_height_x`, `runo_height_y`, `runo_weight`, )"
         R"(`runo_weight_x`, `runo_weight_y`)",
     }},
    {"B", 101, 100, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `bmi`, `std_weight`, `fat`, `bmr`, `impedance`, `fat_type`, `fat_xy`, )"
         R"(`protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`right_foot_water`, `left_foot_water`, `trunk_water`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_impedance_1k`, `right_impedance_5k`, `right_impedance_50k`, )"
         R"(`right_impedance_250k`, `right_impedance_550k`, `right_impedance_1m`, `left_impedance_1k`, )"
         R"(`left_impedance_5k`, `left_impedance_50k`)",
         R"(60-69: `left_impedance_250k`, `left_impedance_550k`, `left_impedance_1m`, `weight_min_limit`, )"
         R"(`weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, `bmi_low_limit`, )"
         R"(`bmi_top_limit`)",
         R"(70-79: `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, `pbf_max_limit`, )"
         R"(`muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`, `tbw_min_limit`)",
         R"(80-89: `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, `mbf_low_limit`, )"
         R"(`mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`, `VSR_top_limit`)",
         R"(90-99: `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, `beauty_weight`, `sys`, )"
         R"(`mean`, `dias`, `pulse`)",
         R"(100: `prp`)",
     }},
    {"C", 87, 88, {
         R"(0-9: `received_date`, `mode`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `bmi`, `std_weight`, `fat`, `bmr`, `impedance`, `fat_type`, `fat_xy`, )"
         R"(`protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `rigth_hand_water`, `left_hand_water`, )"
         R"(`right_foot_water`, `left_foot_water`, `trunk_water`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `mvf_level`, `mvf_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, `machine_model_name`, )"
         R"(`edema`)",
         R"(50-59: `vfa`, `right_impedance_1k`, `right_impedance_5k`, `right_impedance_50k`, )"
         R"(`right_impedance_250k`, `right_impedance_550k`, `right_impedance_1m`, `left_impedance_1k`, )"
         R"(`left_impedance_5k`, `left_impedance_50k`)",
         R"(60-69: `left_impedance_250k`, `left_impedance_550k`, `left_impedance_1m`, `right_impedance_hand`, )"
         R"(`left_impedance_hand`, `right_impedance_foot`, `left_impedance_foot`, `trunk_impedance`, )"
         R"(`beauty_weight`, `right_hand_mbf`)",
         R"(70-79: `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, `right_hand_mbf_judge`, )"
         R"(`left_hand_bmf_judge`, `right_foot_mbf_judge`, `left_foot_mbf_judge`, `trunk_mbf_judge`, `bujong_judge`)",
         R"(80-88: `country_code`, `print_option_ctrl`, `sys`, `mean`, `dias`, `pulse`, (not read), (not read), )"
         R"(`prp`)",
     }},
    {"D", 134, 133, {
         R"(0-9: `received_date`, `machine_model_name`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `bmi`, `std_weight`, `fat`, `bmr`, `impedance`, `fat_type`, `fat_xy`, )"
         R"(`protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `rigth_hand_water`, `left_hand_water`, )"
         R"(`right_foot_water`, `left_foot_water`, `trunk_water`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `null_data_1`, `mbf_standard_over`, `mbf_control_step`, `standard_beauty_weight`, )"
         R"(`edema`)",
         R"(50-59: `vfa`, `right_impedance_1k`, `right_impedance_5k`, `right_impedance_50k`, )"
         R"(`right_impedance_250k`, `right_impedance_550k`, `right_impedance_1m`, `left_impedance_1k`, )"
         R"(`left_impedance_5k`, `left_impedance_50k`)",
         R"(60-69: `left_impedance_250k`, `left_impedance_550k`, `left_impedance_1m`, `right_impedance_hand`, )"
         R"(`left_impedance_hand`, `right_impedance_foot`, `left_impedance_foot`, `trunk_impedance`, `pbf_05_year`, )"
         R"(`pbf_10_year`)",
         R"(70-79: `pbf_15_year`, `pbf_20_year`, `vfa_05_year`, `vfa_10_year`, `vfa_15_year`, `vfa_20_year`, )"
         R"(`bmr_05_year`, `bmr_10_year`, `bmr_15_year`, `bmr_20_year`)",
         R"(80-89: `right_reactance_1k`, `right_reactance_5k`, `right_reactance_50k`, `right_reactance_250k`, )"
         R"(`right_reactance_550k`, `right_reactance_1m`, `left_reactance_1k`, `left_reactance_5k`, )"
         R"(`left_reactance_50k`, `left_reactance_250k`)",
         R"(90-99: `left_reactance_550k`, `left_reactance_1m`, `beauty_weight`, `vsr`, `sys`, `mean`, `dias`, )"
         R"(`pulse`, `prp`, `print_option_ctrl`)",
         R"(100-109: `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`right_hand_edema_ecf`, `right_hand_edema_ecw`, `left_hand_edema_ecf`, `left_hand_edema_ecw`, )"
         R"(`right_foot_edema_ecf`)",
         R"(110-119: `right_foot_edema_ecw`, `left_foot_edema_ecf`, `left_foot_edema_ecw`, `trunk_ecf`, )"
         R"(`trunk_ecw`, `bujong_judge`, `bujong_judge_top`, `bujong_judge_low`, `bcm_in_water`, `bcm_out_water`)",
         R"(120-129: `bone_slim`, `child_print`, `ecw_top`, `ecw_low`, `icw_top`, `icw_low`, `waist_measurement`, )"
         R"(`mbf_min_limit`, `mbf_low_limit`, `mbf_standard`)",
         R"(130-133: `mbf_top_limit`, `mbf_max_limit`, `runo_weight`, `runo_height`)",
     }},
    {"E", 131, 130, {
         R"(0-9: `received_date`, `machine_model_name`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `null_data_1`, `std_weight`, `null_data_2`, `bmr`, `impedance`, `fat_type`, )"
         R"(`fat_xy`, `protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `rigth_hand_water`, `left_hand_water`, )"
         R"(`right_foot_water`, `left_foot_water`, `trunk_water`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_impedance_1k`, `right_impedance_5k`, `right_impedance_50k`, )"
         R"(`right_impedance_250k`, `right_impedance_550k`, `right_impedance_1m`, `left_impedance_1k`, )"
         R"(`left_impedance_5k`, `left_impedance_50k`)",
         R"(60-69: `left_impedance_250k`, `left_impedance_550k`, `left_impedance_1m`, `right_impedance_hand`, )"
         R"(`left_impedance_hand`, `right_impedance_foot`, `left_impedance_foot`, `trunk_impedance`, `pbf_05_year`, )"
         R"(`pbf_10_year`)",
         R"(70-79: `pbf_15_year`, `pbf_20_year`, `vfa_05_year`, `vfa_10_year`, `vfa_15_year`, `vfa_20_year`, )"
         R"(`bmr_05_year`, `bmr_10_year`, `bmr_15_year`, `bmr_20_year`)",
         R"(80-89: `right_reactance_1k`, `right_reactance_5k`, `right_reactance_50k`, `right_reactance_250k`, )"
         R"(`right_reactance_550k`, `right_reactance_1m`, `left_reactance_1k`, `left_reactance_5k`, )"
         R"(`left_reactance_50k`, `left_reactance_250k`)",
         R"(90-99: `left_reactance_550k`, `left_reactance_1m`, `beauty_weight`, `vsr`, `sys`, `mean`, `dias`, )"
         R"(`pulse`, `prp`, `print_option_ctrl`)",
         R"(100-109: `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`right_hand_edema_ecf`, `right_hand_edema_ecw`, `left_hand_edema_ecf`, `left_hand_edema_ecw`, )"
         R"(`right_foot_edema_ecf`)",
         R"(110-119: `right_foot_edema_ecw`, `left_foot_edema_ecf`, `left_foot_edema_ecw`, `trunk_ecf`, )"
         R"(`trunk_ecw`, `bujong_judge`, `bujong_judge_top`, `bujong_judge_low`, `bcm_in_water`, `bcm_out_water`)",
         R"(120-129: `bone_slim`, `child_print`, `ecw_top`, `ecw_low`, `icw_top`, `icw_low`, `waist_measurement`, )"
         R"(`reserve1_for_qalm810`, `reserve2_for_qalm810`, `bmi`)",
         R"(130: `fat`)",
     }},
    {"F", 107, 106, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `null_data_1`, `std_weight`, `null_data_2`, `bmr`, `impedance`, `fat_type`, )"
         R"(`fat_xy`, `protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`lbm_top_limit`, `lbm_low_limit`, `reserved`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`muscle_grade_i`, `muscle_grade_ii`, `mbf_grade_i`, `mbf_grade_ii`)",
         R"(60-69: `protein_top_limit`, `protein_low_limit`, `mineral_top_limit`, `mineral_low_limit`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, )"
         R"(`bmi_low_limit`)",
         R"(70-79: `bmi_top_limit`, `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, )"
         R"(`pbf_max_limit`, `muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`)",
         R"(80-89: `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, )"
         R"(`mbf_low_limit`, `mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`)",
         R"(90-99: `VSR_top_limit`, `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, )"
         R"(`beauty_weight`, `sys`, `mean`, `dias`)",
         R"(100-106: `pulse`, `prp`, `waist_measurement`, `bmi`, `fat`, `reserve1_for_qalm810`, )"
         R"(`reserve2_for_qalm810`)",
     }},
    {"G", 104, 103, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `null_data_1`, `std_weight`, `null_data_2`, `bmr`, `impedance`, `fat_type`, )"
         R"(`fat_xy`, `protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`lbm_top_limit`, `lbm_low_limit`, `reserved`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`muscle_grade_i`, `muscle_grade_ii`, `mbf_grade_i`, `mbf_grade_ii`)",
         R"(60-69: `protein_top_limit`, `protein_low_limit`, `mineral_top_limit`, `mineral_low_limit`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, )"
         R"(`bmi_low_limit`)",
         R"(70-79: `bmi_top_limit`, `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, )"
         R"(`pbf_max_limit`, `muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`)",
         R"(80-89: `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, )"
         R"(`mbf_low_limit`, `mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`)",
         R"(90-99: `VSR_top_limit`, `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, )"
         R"(`beauty_weight`, `sys`, `mean`, `dias`)",
         R"(100-103: `pulse`, `prp`, `bmi`, `fat`)",
     }},
    {"H", 110, 109, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `null_data_1`, `std_weight`, `null_data_2`, `bmr`, `impedance`, `fat_type`, )"
         R"(`fat_xy`, `protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`lbm_top_limit`, `lbm_low_limit`, `reserved`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`muscle_grade_i`, `muscle_grade_ii`, `mbf_grade_i`, `mbf_grade_ii`)",
         R"(60-69: `protein_top_limit`, `protein_low_limit`, `mineral_top_limit`, `mineral_low_limit`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, )"
         R"(`bmi_low_limit`)",
         R"(70-79: `bmi_top_limit`, `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, )"
         R"(`pbf_max_limit`, `muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`)",
         R"(80-89: `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, )"
         R"(`mbf_low_limit`, `mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`)",
         R"(90-99: `VSR_top_limit`, `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, )"
         R"(`beauty_weight`, `sys`, `mean`, `dias`)",
         R"(100-109: `pulse`, `prp`, `bmi`, `fat`, `runo_height`, `runo_height_x`, `runo_height_y`, `runo_weight`, )"
         R"(`runo_weight_x`, `runo_weight_y`)",
     }},
    {"I", 107, 106, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `bmi`, `std_weight`, `fat`, `bmr`, `impedance`, `fat_type`, `fat_xy`, )"
         R"(`protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`right_foot_water`, `left_foot_water`, `trunk_water`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_impedance_1k`, `right_impedance_5k`, `right_impedance_50k`, )"
         R"(`right_impedance_250k`, `right_impedance_550k`, `right_impedance_1m`, `left_impedance_1k`, )"
         R"(`left_impedance_5k`, `left_impedance_50k`)",
         R"(60-69: `left_impedance_250k`, `left_impedance_550k`, `left_impedance_1m`, `weight_min_limit`, )"
         R"(`weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, `bmi_low_limit`, )"
         R"(`bmi_top_limit`)",
         R"(70-79: `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, `pbf_max_limit`, )"
         R"(`muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`, `tbw_min_limit`)",
         R"(80-89: `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, `mbf_low_limit`, )"
         R"(`mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`, `VSR_top_limit`)",
         R"(90-99: `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, `beauty_weight`, `sys`, )"
         R"(`mean`, `dias`, `pulse`)",
         R"(100-106: `prp`, `runo_height`, `runo_height_x`, `runo_height_y`, `runo_weight`, `runo_weight_x`, )"
         R"(`runo_weight_y`)",
     }},
    {"J", 110, 111, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `sex`, `age`, `height`, `weight`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `std_weight`)",
         R"(10-19: `weight_top_limit`, `weight_max_limit`, `weight_control_value`, `pbf_rate`, `pbf_min_limit`, )"
         R"(`pbf_low_limit`, `pbf_top_limit`, `pbf_max_limit`, `mbf_quantity`, `mbf_min_limit`)",
         R"(20-29: `mbf_low_limit` and `mbf_standard_under`, `mbf_standard`, )"
         R"(`mbf_top_limit` and `mbf_standard_over`, `mbf_max_limit`, `mbf_control_value`, `left_hand_bmf`, )"
         R"(`right_hand_mbf`, `left_foot_mbf`, `right_foot_mbf`, `trunk_mbf`)",
         R"(30-39: `right_hand_mbf_judge`, `lbm_quantity`, `lbm_low_limit`, `lbm_top_limit`, `lbm_control_value`, )"
         R"(`tbw_quantity`, `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`)",
         R"(40-49: `bmi`, `bmi_min_limit`, `bmi_low_limit`, `bmi_top_limit`, `bmi_max_limit`, `fat`, `bmr`, )"
         R"(`impedance`, `fat_type`, `fat_xy`)",
         R"(50-59: `protein_quantity`, `protein_low_limit`, `protein_top_limit`, `protein_grade`, )"
         R"(`mineral_quantity`, `mineral_low_limit`, `mineral_top_limit`, `mineral_grade`, `muscle_quantity`, )"
         R"(`muscle_min_limit`)",
         R"(60-69: `muscle_low_limit`, `muscle_standard`, `muscle_top_limit`, `muscle_max_limit`, )"
         R"(`muscle_control_value`, `left_hand_muscle`, `right_hand_muscle`, `left_foot_muscle`, )"
         R"(`right_foot_muscle`, `trunk_muscle`)",
         R"(70-79: `muscle_grade_i`, `muscle_grade_ii`, `icf`, `ecf`, `bcm`, `mvf_quantity`, `msf_quantity`, )"
         R"(`whr_rate`, (not read), (not read))",
         R"(80-89: (not read), (not read), `whr_level`, `whr_type`, `body_age`, `calory`, `mbf_control_step`, )"
         R"(`beauty_weight`, `edema`, `bujong_judge`)",
         R"(90-99: `vfa`, `vsr`, `VSR_min_limit`, `VSR_low_limit`, `VSR_top_limit`, `VSR_max_limit`, )"
         R"(`control_guide_for_nuva`, `week_time_for_calory`, `sys`, `mean`)",
         R"(100-109: `dias`, `pulse`, `prp`, `waist_measurement`, `practical_tbw_under`, `practical_tbw_top`, )"
         R"(`practical_protein_under`, `practical_protein_top`, `practical_mineral_under`, `practical_mineral_top`)",
         R"(110-111: `practical_bodyfat_under`, `practical_bodyfat_top`)",
     }},
    {"K", 137, 140, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `sex`, `age`, `height`, `weight`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `std_weight`)",
         R"(10-19: `weight_top_limit`, `weight_max_limit`, `weight_control_value`, `pbf_rate`, `pbf_min_limit`, )"
         R"(`pbf_low_limit`, `pbf_top_limit`, `pbf_max_limit`, `mbf_quantity`, `mbf_min_limit`)",
         R"(20-29: `mbf_low_limit`, `mbf_standard`, `mbf_top_limit`, `mbf_max_limit`, `mbf_control_value`, )"
         R"(`left_hand_bmf`, `right_hand_mbf`, `left_foot_mbf`, `right_foot_mbf`, `trunk_mbf`)",
         R"(30-39: `right_hand_mbf_judge`, `lbm_quantity`, `lbm_low_limit`, `lbm_top_limit`, `lbm_control_value`, )"
         R"(`tbw_quantity`, `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`)",
         R"(40-49: `bmi`, `bmi_min_limit`, `bmi_low_limit`, `bmi_top_limit`, `bmi_max_limit`, `fat`, `bmr`, )"
         R"(`impedance`, `fat_type`, `fat_xy`)",
         R"(50-59: `protein_quantity`, `protein_low_limit`, `protein_top_limit`, `protein_grade`, )"
         R"(`mineral_quantity`, `mineral_low_limit`, `mineral_top_limit`, `mineral_grade`, `muscle_quantity`, )"
         R"(`muscle_min_limit`)",
         R"(60-69: `muscle_low_limit`, `muscle_standard`, `muscle_top_limit`, `muscle_max_limit`, )"
         R"(`muscle_control_value`, `left_hand_muscle`, `right_hand_muscle`, `left_foot_muscle`, )"
         R"(`right_foot_muscle`, `trunk_muscle`)",
         R"(70-79: `muscle_grade_i`, `muscle_grade_ii`, `icf`, `ecf`, `bcm`, `mvf_quantity`, `msf_quantity`, )"
         R"(`whr_rate`, (not read), (not read))",
         R"(80-89: (not read), (not read), `whr_level`, `whr_type`, `body_age`, `calory`, `mbf_control_step`, )"
         R"(`beauty_weight`, `edema`, `bujong_judge`)",
         R"(90-99: `vfa`, `vsr`, `VSR_min_limit`, `VSR_low_limit`, `VSR_top_limit`, `VSR_max_limit`, )"
         R"(`control_guide_for_nuva`, `week_time_for_calory`, `sys`, `mean`)",
         R"(100-109: `dias`, `pulse`, `prp`, `waist_measurement`, `practical_tbw_under`, `practical_tbw_top`, )"
         R"(`practical_protein_under`, `practical_protein_top`, `practical_mineral_under`, `practical_mineral_top`)",
         R"(110-119: `practical_bodyfat_under`, `practical_bodyfat_top`, `mode`, `right_hand_edema_ecw`, )"
         R"(`left_hand_edema_ecw`, `right_foot_edema_ecw`, `left_foot_edema_ecw`, `trunk_ecw`, `icw_top`, `icw_low`)",
         R"(120-129: `ecw_top`, `ecw_low`, `right_hand_lbm`, `left_hand_lbm`, `lbm_hand_min`, `lbm_hand_low`, )"
         R"(`lbm_hand_top`, `lbm_hand_max`, `right_foot_lbm`, `left_foot_lbm`)",
         R"(130-139: `lbm_foot_min`, `lbm_foot_low`, `lbm_foot_top`, `lbm_foot_max`, `trunk_lbm`, `lbm_trunk_min`, )"
         R"(`lbm_trunk_low`, `lbm_trunk_top`, `lbm_trunk_max`, `lbm_min_limit`)",
         R"(140: `lbm_max_limit`)",
     }},
    {"L", 141, 140, {
         R"(0-9: `protocol_command`, `received_date`, `id_number`, `height`, `weight`, `sex`, `age`, `pbf_rate`, )"
         R"(`mbf_quantity`, `lbm_quantity`)",
         R"(10-19: `tbw_quantity`, `null_data_1`, `std_weight`, `null_data_2`, `bmr`, `impedance`, `fat_type`, )"
         R"(`fat_xy`, `protein_quantity`, `muscle_quantity`)",
         R"(20-29: `mineral_quantity`, `icf`, `ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, )"
         R"(`lbm_top_limit`, `lbm_low_limit`, `reserved`, `right_hand_muscle`)",
         R"(30-39: `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, `mvf_quantity`, )"
         R"(`msf_quantity`, `whr_rate`, `whr_level`, `whr_type`, `body_age`)",
         R"(40-49: `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `calory`, )"
         R"(`mbf_standard_under`, `mbf_standard`, `mbf_standard_over`, `mbf_control_step`, )"
         R"(`standard_beauty_weight`, `edema`)",
         R"(50-59: `vfa`, `right_hand_mbf`, `left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, )"
         R"(`muscle_grade_i`, `muscle_grade_ii`, `mbf_grade_i`, `mbf_grade_ii`)",
         R"(60-69: `protein_top_limit`, `protein_low_limit`, `mineral_top_limit`, `mineral_low_limit`, )"
         R"(`weight_min_limit`, `weight_low_limit`, `weight_top_limit`, `weight_max_limit`, `bmi_min_limit`, )"
         R"(`bmi_low_limit`)",
         R"(70-79: `bmi_top_limit`, `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, `pbf_top_limit`, )"
         R"(`pbf_max_limit`, `muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, `muscle_max_limit`)",
         R"(80-89: `tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, )"
         R"(`mbf_low_limit`, `mbf_top_limit`, `mbf_max_limit`, `VSR_min_limit`, `VSR_low_limit`)",
         R"(90-99: `VSR_top_limit`, `VSR_max_limit`, `vsr`, `protein_grade`, `mineral_grade`, `lbm_grade`, )"
         R"(`beauty_weight`, `sys`, `mean`, `dias`)",
         R"(100-109: `pulse`, `prp`, `waist_measurement`, `right_hand_edema_ecf`, `right_hand_edema_ecw`, )"
         R"(`left_hand_edema_ecf`, `left_hand_edema_ecw`, `right_foot_edema_ecf`, `right_foot_edema_ecw`, )"
         R"(`left_foot_edema_ecf`)",
         R"(110-119: `left_foot_edema_ecw`, `trunk_ecf`, `trunk_ecw`, `bujong_judge`, `bujong_judge_top`, )"
         R"(`bujong_judge_low`, `right_hand_lbm`, `left_hand_lbm`, `right_foot_lbm`, `left_foot_lbm`)",
         R"(120-129: `trunk_lbm`, `ecw_top`, `ecw_low`, `icw_top`, `icw_low`, `lbm_min_limit`, `lbm_max_limit`, )"
         R"(`runo_height`, `runo_height_x`, `runo_height_y`)",
         R"(130-139: `bmi`, `fat`, `goal_target_pbf`, `goal_predicted_weight`, `goal_predicted_fat_mass`, )"
         R"(`goal_control`, `wrestler_target_pbf`, `wrestler_min_weight`, `wrestler_fat_mass`, )"
         R"(`reserve1_for_qalm810`)",
         R"(140: `reserve2_for_qalm810`)",
     }},
};

// The columns of machine_protocol in order, as groups.
const char* const kSchemaText[] = {
    R"(`machine_name`)",
    R"(`protocol_command`)",
    R"(`machine_model_name`)",
    R"(`country_code`)",
    R"(`id_number`, `received_date`, `received_time`, `mode`, `height`, `weight`, `sex`, `age`, `calory`, )"
    R"(`pbf_rate`, `mbf_quantity`, `lbm_quantity`)",
    R"(`tbw_quantity`, `bmi`, `std_weight`, `fat`, `bmr`, `impedance`, `fat_type`, `fat_xy`, `protein_quantity`, )"
    R"(`muscle_quantity`, `mineral_quantity`, `icf`)",
    R"(`ecf`, `bcm`, `muscle_standard`, `muscle_control_value`, `lbm_top_limit`, `lbm_low_limit`, `reserved`, )"
    R"(`rigth_hand_water`, `left_hand_water`, `right_foot_water`, `left_foot_water`, `trunk_water`)",
    R"(`right_hand_muscle`, `left_hand_muscle`, `right_foot_muscle`, `left_foot_muscle`, `trunk_muscle`, )"
    R"(`mvf_quantity`, `mvf_level`, `mvf_type`, `msf_quantity`, `whr_rate`, `whr_level`, `whr_type`)",
    R"(`body_age`, `weight_control_value`, `mbf_control_value`, `lbm_control_value`, `mbf_standard_under`, )"
    R"(`mbf_standard`, `mbf_standard_over`, `mbf_control_step`, `standard_beauty_weight`, `edema`, `vfa`, )"
    R"(`right_hand_mbf`)",
    R"(`left_hand_bmf`, `right_foot_mbf`, `left_foot_mbf`, `trunk_mbf`, `right_hand_mbf_judge`, )"
    R"(`left_hand_bmf_judge`, `right_foot_mbf_judge`, `left_foot_mbf_judge`, `trunk_mbf_judge`, `muscle_grade_i`, )"
    R"(`muscle_grade_ii`, `mbf_grade_i`)",
    R"(`mbf_grade_ii`, `protein_grade`, `mineral_grade`, `lbm_grade`, `protein_top_limit`, `protein_low_limit`, )"
    R"(`mineral_top_limit`, `mineral_low_limit`, `weight_min_limit`, `weight_low_limit`, `weight_top_limit`, )"
    R"(`weight_max_limit`)",
    R"(`bmi_min_limit`, `bmi_low_limit`, `bmi_top_limit`, `bmi_max_limit`, `pbf_min_limit`, `pbf_low_limit`, )"
    R"(`pbf_top_limit`, `pbf_max_limit`, `muscle_min_limit`, `muscle_low_limit`, `muscle_top_limit`, )"
    R"(`muscle_max_limit`)",
    R"(`tbw_min_limit`, `tbw_low_limit`, `tbw_top_limit`, `tbw_max_limit`, `mbf_min_limit`, `mbf_low_limit`, )"
    R"(`mbf_top_limit`, `mbf_max_limit`, `vsr`, `VSR_min_limit`, `VSR_low_limit`, `VSR_top_limit`)",
    R"(`VSR_max_limit`, `beauty_weight`, `print_option_ctrl`, `right_impedance_1k`, `right_impedance_5k`, )"
    R"(`right_impedance_50k`, `right_impedance_250k`, `right_impedance_550k`, `right_impedance_1m`, )"
    R"(`left_impedance_1k`, `left_impedance_5k`, `left_impedance_50k`)",
    R"(`left_impedance_250k`, `left_impedance_550k`, `left_impedance_1m`, `right_impedance_hand`, )"
    R"(`left_impedance_hand`, `right_impedance_foot`, `left_impedance_foot`, `trunk_impedance`, `pbf_05_year`, )"
    R"(`pbf_10_year`, `pbf_15_year`, `pbf_20_year`)",
    R"(`vfa_05_year`, `vfa_10_year`, `vfa_15_year`, `vfa_20_year`, `bmr_05_year`, `bmr_10_year`, `bmr_15_year`, )"
    R"(`bmr_20_year`, `right_reactance_1k`, `right_reactance_5k`, `right_reactance_50k`, `right_reactance_250k`)",
    R"(`right_reactance_550k`, `right_reactance_1m`, `left_reactance_1k`, `left_reactance_5k`, )"
    R"(`left_reactance_50k`, `left_reactance_250k`, `left_reactance_550k`, `left_reactance_1m`, )"
    R"(`right_hand_edema_ecf`, `left_hand_edema_ecf`, `right_foot_edema_ecf`, `left_foot_edema_ecf`)",
    R"(`trunk_ecf`, `right_hand_edema_ecw`, `left_hand_edema_ecw`, `right_foot_edema_ecw`, `left_foot_edema_ecw`, )"
    R"(`trunk_ecw`, `bujong_judge`, `bujong_judge_top`, `bujong_judge_low`, `bcm_in_water`, `bcm_out_water`, )"
    R"(`bone_slim`)",
    R"(`ecw_top`, `ecw_low`, `icw_top`, `icw_low`, `child_print`, `sys`, `mean`, `dias`, `pulse`, `prp`)",
    R"(`runo_height`, `runo_height_x`, `runo_height_y`, `runo_weight`, `runo_weight_x`, `runo_weight_y`)",
    R"(`waist_measurement`)",
    R"(`reserve1_for_qalm810`, `reserve2_for_qalm810`)",
    R"(`control_guide_for_nuva`, `week_time_for_calory`)",
    R"(`practical_tbw_under`, `practical_tbw_top`, `practical_protein_under`, `practical_protein_top`, )"
    R"(`practical_mineral_under`, `practical_mineral_top`, `practical_bodyfat_under`, `practical_bodyfat_top`)",
    R"(`right_hand_lbm`, `left_hand_lbm`, `right_foot_lbm`, `left_foot_lbm`, `trunk_lbm`, `lbm_hand_min`, )"
    R"(`lbm_hand_low`, `lbm_hand_top`, `lbm_hand_max`, `lbm_foot_min`, `lbm_foot_low`, `lbm_foot_top`)",
    R"(`lbm_foot_max`, `lbm_trunk_min`, `lbm_trunk_low`, `lbm_trunk_top`, `lbm_trunk_max`, `lbm_min_limit`, )"
    R"(`lbm_max_limit`, `goal_target_pbf`, `goal_predicted_weight`, `goal_predicted_fat_mass`, `goal_control`, )"
    R"(`wrestler_target_pbf`)",
    R"(`wrestler_min_weight`, `wrestler_fat_mass`, `lbm_graph_percent`)",
    R"(`null_data_1`, `null_data_2`, `null_data_3`, `null_data_4`, `null_data_5`)",
};

// Ties a model to its layout. What depends on the country setting is not in this table;
// expectedRow adds it for codes 13 and 20.
struct Model_Text {
    // The number that Insert_Protocol_Sequence_String takes to choose a model's positions. The
    // codes run from 1 to 21, and the last test checks that 0 and 22 give no statement.
    int code;
    // Must be spelled exactly as stored in machine_name, because the rows read by fileRows are
    // looked up by this text.
    const char* name;
    // The letter of an entry in kLayoutTexts. A letter without an entry makes layoutPositions
    // record a failure and return an empty map.
    const char* layout;
};

// One entry for each row of a new file, 21 in all. The order matters in one place: ReadsAModelRow
// reads the models in this order and then expects the last one, BREV 240, to be still in its row.
const Model_Text kModelTexts[] = {
    {1, "PLUSOMRE 414", "A"},   {2, "VESTRA 730 DORE", "B"}, {3, "OBRU 6.6 DORE", "C"},  {4, "MIRDA 4.4 DORE", "C"},
    {5, "TENBRIA 2.5 DORE", "C"}, {6, "DELKAR DORE", "D"},   {7, "PYRANO DORE", "D"},    {8, "DELKAR DORE II", "D"},
    {9, "QALM 810", "E"},       {10, "QALM 610", "E"},       {11, "QALM 410", "F"},      {12, "SUVO 582 DORE", "G"},
    {13, "SUVO RUNO", "H"},     {14, "RUNO 627", "I"},       {15, "NUVA", "J"},          {16, "NUVEK", "J"},
    {17, "EZA 461", "K"},       {18, "EZA 868", "K"},        {19, "TRELLIMAR 520", "L"}, {20, "TRELLIMAR 527", "K"},
    {21, "BREV 240", "K"},
};

// What the upgrade adds and writes into older rows.
const char* const kUpgradeColumnsText =
    "`runo_height`, `runo_height_x`, `runo_height_y`, `runo_weight`, `runo_weight_x`, `runo_weight_y`, "
    "`control_guide_for_nuva`, `week_time_for_calory`, `waist_measurement`, `reserve1_for_qalm810`, "
    "`reserve2_for_qalm810`, `practical_tbw_under`, `practical_tbw_top`, `practical_protein_under`, "
    "`practical_protein_top`, `practical_mineral_under`, `practical_mineral_top`, `practical_bodyfat_under`, "
    "`practical_bodyfat_top`, `goal_target_pbf`, `goal_predicted_weight`, `goal_predicted_fat_mass`, `goal_control`, "
    "`wrestler_target_pbf`, `wrestler_min_weight`, `wrestler_fat_mass`, `lbm_graph_percent`, `null_data_1`, "
    "`null_data_2`, `null_data_3`, `null_data_4`, `null_data_5`";
// These 19 columns are kept apart from the 32 above, but both lists are left out of an old table.
// Together they are the 51 columns that createOldFile subtracts from the 233 of the full schema.
const char* const kLeanMassColumnsText =
    "`right_hand_lbm`, `left_hand_lbm`, `right_foot_lbm`, `left_foot_lbm`, `trunk_lbm`, `lbm_hand_min`, "
    "`lbm_hand_low`, `lbm_hand_top`, `lbm_hand_max`, `lbm_foot_min`, `lbm_foot_low`, `lbm_foot_top`, `lbm_foot_max`, "
    "`lbm_trunk_min`, `lbm_trunk_low`, `lbm_trunk_top`, `lbm_trunk_max`, `lbm_min_limit`, `lbm_max_limit`";
// The same positions as in layout A, so a PLUSOMRE 414 row that lost them is brought back to the
// row of a new file.
const char* const kOmreKidsText = "`runo_height` 102, `runo_height_x` 103, `runo_height_y` 104, `runo_weight` 105, "
                                  "`runo_weight_x` 106, `runo_weight_y` 107";
// Expected for QALM rows that the upgrade fills in. Take the expectation for such a row from this
// text and not from the model's layout, which lists these three columns at other positions or in
// another order.
const char* const kQalmKidsText = "`waist_measurement` 102, `reserve1_for_qalm810` 103, `reserve2_for_qalm810` 104";
// Position 103 is the same in layouts J and K, so the text serves both NUVA and EZA 461 in the
// old-file test.
const char* const kNuvaWaistText = "`waist_measurement` 103";
// Continues directly after the waist position: 104 to 111, as in layouts J and K. For J this is
// the end of the record.
const char* const kNuvaPracticalText =
    "`practical_tbw_under` 104, `practical_tbw_top` 105, `practical_protein_under` 106, `practical_protein_top` 107, "
    "`practical_mineral_under` 108, `practical_mineral_top` 109, `practical_bodyfat_under` 110, "
    "`practical_bodyfat_top` 111";
// Position 112 follows the practical limits in layout K. Layout J ends at 111, so the NUVA row
// gets no such position.
const char* const kEzaModeText = "`mode` 112";
// Position 126 as in layout D. It is the one column that the old-file test expects to be added to
// the DELKAR DORE II row.
const char* const kDelkarWaistText = "`waist_measurement` 126";
// Positions 113 to 140 of layout K, 28 columns. The first nine, up to `ecw_low` 121, exist in an
// old table too and are merely Null there; the other 19 are those of kLeanMassColumnsText, which
// the upgrade has to add before it can write them.
const char* const kEzaLbmText =
    "`right_hand_edema_ecw` 113, `left_hand_edema_ecw` 114, `right_foot_edema_ecw` 115, `left_foot_edema_ecw` 116, "
    "`trunk_ecw` 117, `icw_top` 118, `icw_low` 119, `ecw_top` 120, `ecw_low` 121, `right_hand_lbm` 122, "
    "`left_hand_lbm` 123, `lbm_hand_min` 124, `lbm_hand_low` 125, `lbm_hand_top` 126, `lbm_hand_max` 127, "
    "`right_foot_lbm` 128, `left_foot_lbm` 129, `lbm_foot_min` 130, `lbm_foot_low` 131, `lbm_foot_top` 132, "
    "`lbm_foot_max` 133, `trunk_lbm` 134, `lbm_trunk_min` 135, `lbm_trunk_low` 136, `lbm_trunk_top` 137, "
    "`lbm_trunk_max` 138, `lbm_min_limit` 139, `lbm_max_limit` 140";

// ---------------------------------------------------------------------------
// Reading the texts

QStringList quotedNames(const QString& text) {
    // A name is whatever stands between two backticks. Excluding the backtick from the class keeps
    // two neighbouring names from being taken as one long match.
    static const QRegularExpression quoted("`([^`]+)`");
    QStringList out;
    // Names come out in the order of the text, and repeated ones are kept. The schema test relies
    // on that order. A text without quoted names, such as (not read), gives an empty list.
    for (auto it = quoted.globalMatch(text); it.hasNext();) out << it.next().captured(1);
    return out;
}

// "`a` 1, `b` 2" as a map.
Positions namedPositions(const QString& text) {
    // Needs exactly one blank between the closing backtick and the number. A name without a number
    // is passed over silently, so a mistyped pair shows up as a missing column in the comparison
    // that uses the map.
    static const QRegularExpression pair("`([^`]+)` (\\d+)");
    Positions out;
    for (auto it = pair.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // For the text "`mode` 112" group 1 is mode and group 2 is 112. Should a name occur twice
        // in a text, the later position replaces the earlier.
        out[m.captured(1)] = m.captured(2).toInt();
    }
    return out;
}

// A layout's columns and positions; the heading's counts must agree with the lines.
Positions layoutPositions(const QString& letter) {
    // The texts are parsed anew on each call, so a mistake in a layout is reported by each test
    // that uses it and not just once.
    for (const Layout_Text& t : kLayoutTexts) {
        if (letter != t.letter) continue;
        Positions out;
        // The position of the field about to be read. It runs on across the lines and is therefore
        // also the number with which the next line has to begin.
        int next = 0;
        // Counted per name, separately from next, because a position can feed no column or two.
        int columns = 0;
        for (const char* line : t.lines) {
            // Group 2 is optional. "130-133: ..." gives 130, 133 and the fields; "100: `prp`"
            // gives 100, an empty text and the one field. The pattern is static, so it is compiled
            // once for all lines.
            static const QRegularExpression head("^(\\d+)(?:-(\\d+))?: (.*)$");
            const auto m = head.match(QString(line));
            // EXPECT and not ASSERT here and below: a fatal assertion returns without a value,
            // which does not compile in a function that returns a map. Parsing therefore goes on
            // after a failure, and the later checks can fail as a consequence of the first.
            EXPECT_TRUE(m.hasMatch()) << line;
            // Catches a line that was dropped, repeated or moved, since each line must start where
            // the previous one ended. After "0-9" next is 10, so the following heading has to
            // begin with 10.
            EXPECT_EQ(m.captured(1).toInt(), next) << line;
            // Two names joined by "and" stay together as one field because there is no comma
            // between them, and (not read) is kept as a field of its own.
            const QStringList fields = m.captured(3).split(", ");
            // A heading with a single number covers one position, so its first number is also its
            // last.
            const int last = m.captured(2).isEmpty() ? m.captured(1).toInt() : m.captured(2).toInt();
            // The heading "130-133" reached with next at 130 asks for 133 - 130 + 1 = 4 fields.
            EXPECT_EQ(fields.size(), last - next + 1) << line;
            for (const QString& field : fields) {
                // Runs once for an ordinary field, not at all for (not read), and twice for field
                // 20 of layout J, where `mbf_low_limit` and `mbf_standard_under` both receive
                // position 20.
                for (const QString& name : quotedNames(field)) {
                    // Has to be checked before the assignment, which would quietly replace the
                    // first position of a repeated column.
                    EXPECT_FALSE(out.count(name)) << name << " twice in layout " << t.letter;
                    out[name] = next;
                    ++columns;
                }
                // Stands outside the loop over names, so an unread field moves the position on as
                // well. In layout C that puts `prp` at 88, after the unread 86 and 87.
                ++next;
            }
        }
        // These two checks compare what was parsed with the separately written numbers of the
        // entry, so a field lost together with its heading is still noticed.
        EXPECT_EQ(columns, t.columnsRead) << "layout " << t.letter;
        EXPECT_EQ(next - 1, t.highestPosition) << "layout " << t.letter;
        return out;
    }
    // The failure is not fatal by itself. The caller receives an empty map and goes on.
    ADD_FAILURE() << "no layout " << letter.toStdString();
    return {};
}

// The row a model gets in a new file made while `country` is set.
Positions expectedRow(const Model_Text& m, const QString& country) {
    // SUVO RUNO normally has layout H. Under CHINA it takes layout A instead, with `id_number`
    // moved from position 2 to 108, one past the 107 where layout A ends.
    if (m.code == 13 && country == "CHINA") {
        Positions p = layoutPositions("A");
        p["id_number"] = 108;
        return p;
    }
    Positions p = layoutPositions(m.layout);
    // Layout K ends at 140, so TRELLIMAR 527 gets its extra column at 141 under GERMAN. Other
    // country values, among them ENGLISH and KOREA, leave the plain layout.
    if (m.code == 20 && country == "GERMAN") p["lbm_graph_percent"] = 141;
    return p;
}

// Finds a model by its exact spelling, upper case included. The reference points into the constant
// table and stays valid for the whole run.
const Model_Text& model(const QString& name) {
    for (const Model_Text& m : kModelTexts)
        if (name == m.name) return m;
    ADD_FAILURE() << "no model " << name.toStdString();
    // A reference has to refer to something, so after the recorded failure the first model is
    // returned and the test continues with that.
    return kModelTexts[0];
}

// Lays position texts over a row. The base is taken by value, so the caller's map is unchanged and
// can be used again. A column already present gets the new position, and with several texts a
// later one wins over an earlier one.
Positions merged(Positions base, std::initializer_list<const char*> texts) {
    for (const char* t : texts)
        for (const auto& [name, pos] : namedPositions(t)) base[name] = pos;
    return base;
}

// ---------------------------------------------------------------------------
// Reading the file

// Every row by model name, with its non-Null columns.
std::map<QString, Positions> fileRows(const QString& path, int* rowCount = nullptr) {
    // A column that is Null gets no entry, which makes the result directly comparable with the
    // maps from expectedRow and merged: there, too, a column that is not read is simply absent. A
    // stored 0 is kept as 0 and so differs from Null.
    std::map<QString, Positions> out;
    Database db = Open_Database_File(path);
    Recordset r = db.OpenRecordset("SELECT * FROM machine_protocol");
    // The count is handed out separately because the map cannot show it: two rows with the same
    // model name would end up as one entry.
    if (rowCount) *rowCount = r.RecordCount();
    for (; !r.IsEOF(); r.MoveNext()) {
        Positions p;
        QString name;
        for (int i = 0; i < r.FieldCount(); ++i) {
            const platform::DbValue v = r.Fields(i);
            // The model name becomes the key and is not listed among the positions. Columns are
            // recognised by name, so the order of the fields in the result does not matter.
            if (r.FieldName(i) == "machine_name") name = v.toText();
            else if (!v.IsNull()) p[r.FieldName(i)] = v.toInt();
        }
        out[name] = p;
    }
    return out;
}

// The whole table as text, to see that a second run changed nothing.
QStringList tableText(const QString& path) {
    Database db = Open_Database_File(path);
    // Sorted by name, so that two texts can be compared without depending on the order in which
    // the file returns its rows.
    Recordset r = db.OpenRecordset("SELECT * FROM machine_protocol ORDER BY machine_name");
    QStringList out;
    for (; !r.IsEOF(); r.MoveNext()) {
        QStringList cells;
        // Null is written out as NULL and each cell carries its column name. A change from Null to
        // 0 or an added column therefore alters the text, neither of which a list of bare values
        // would show as clearly.
        for (int i = 0; i < r.FieldCount(); ++i)
            cells << r.FieldName(i) + "=" + (r.Fields(i).IsNull() ? QString("NULL") : r.Fields(i).toText());
        out << cells.join(";");
    }
    return out;
}

// Reads the file as it lies on disk, next to tableText, which sees just the content of the table.
// A file that cannot be opened gives an empty array.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Turns each recorded message box into a failure that quotes its text. The record is not cleared
// here, so a call at the end of a test also covers the boxes of its earlier steps.
void expectNoMessage() {
    for (const auto& shown : platform::msgboxShown()) ADD_FAILURE() << "message box: " << shown.text.toStdString();
}

// Gives each test an installation in which the field table can be made in three ways: by the
// start-up check, by createFile for a chosen country, or by createOldFile in the shape of an older
// release. The tests then look at the file through fileRows and tableText.
class ProtocolTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        // The installation from the base fixture has to exist first. If this assertion fails, the
        // body of the test is skipped, but TearDown still runs.
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    // Reverse order of SetUp. The databases are closed and the idle ones released before the base
    // fixture takes its installation down. This also runs after a test that stopped at a failed
    // assertion, so tests need not close what they opened.
    void TearDown() override {
        All_Database_Closing();
        platform::Database_Release_Idle();
        InstallFixture::TearDown();
    }

    // Asked for at each use and not stored, so the path is not needed before SetUp has prepared
    // the installation.
    QString path() const { return Machine_Protocol_DataBase_Path(); }

    // A new Machine_Protocol.mdb made while `country` is the country setting.
    void createFile(const QString& country) {
        // Must be set before the table is made, because the rows are written during creation and
        // their country variants are chosen then. The setting is global and stays in force after
        // the call; a test that needs another country sets it itself.
        strMultiCountry = country;
        ASSERT_TRUE(Create_Database_File(path()));
        // Creates the table together with its 21 model rows. A failed assertion in this helper
        // ends the helper and not the test that called it.
        ASSERT_TRUE(Machine_Protocol_Table_Create(path()));
    }

    // Runs one statement on a connection of its own, so a test holds no open database between its
    // steps. Values go in through the parameters, in the order of the question marks.
    void execute(const QString& sql, const platform::DbParams& params = {}) {
        Database db = Open_Database_File(path());
        db.Execute(sql, params);
    }

    // A file as an older release left it: the table without the columns that the
    // upgrade adds, and some rows with a few positions.
    void createOldFile(const std::map<QString, Positions>& rows) {
        // Both lists are needed: 32 names from the first and 19 from the second make the 51
        // columns that an old table lacks.
        QStringList added = quotedNames(kUpgradeColumnsText) + quotedNames(kLeanMassColumnsText);
        std::vector<platform::Jet_Column> columns;
        // Going through the schema and leaving names out keeps the remaining columns in their
        // usual order. The model name is text, and the other columns are integers.
        for (const char* group : kSchemaText)
            for (const QString& name : quotedNames(group))
                if (!added.contains(name))
                    columns.push_back({name, name == "machine_name" ? "VARCHAR(50)" : "INTEGER"});
        // Checks the texts against each other: 182 columns must remain. A name in the upgrade
        // lists that is misspelled or not in the schema would remove nothing, and the count would
        // be higher.
        ASSERT_EQ(columns.size(), 233u - 51u);
        ASSERT_TRUE(Create_Database_File(path()));
        execute(platform::Jet_Create_Table_SQL("machine_protocol", columns));
        for (const auto& [name, positions] : rows) {
            // The three lists grow in step, one entry per column, because the parameters are bound
            // by position. The model name comes first in each of them.
            QStringList names = {"machine_name"};
            QStringList marks = {"?"};
            platform::DbParams params = {name};
            for (const auto& [column, pos] : positions) {
                names << column;
                marks << "?";
                params.push_back(pos);
            }
            // For NUVA with the positions of the old-file test this gives (machine_name, height,
            // id_number) VALUES (?, ?, ?) with NUVA, 3 and 2; the map supplies its columns in
            // alphabetical order. The columns not named stay Null, which is what the upgrade looks
            // for.
            execute("INSERT INTO machine_protocol (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")",
                    params);
        }
    }
};

// ---------------------------------------------------------------------------

TEST_F(ProtocolTest, NewFileHasTheColumnsInOrder) {
    // No file is created by the test itself; the start-up check has to make it, table included.
    ASSERT_TRUE(Checking_The_DataBase_File());
    QStringList expected;
    for (const char* group : kSchemaText) expected << quotedNames(group);
    // Tests the schema text before the file, so that a group lost from the text is not mistaken
    // for a fault of the table.
    ASSERT_EQ(expected.size(), 233);
    Database db = Open_Database_File(path());
    const auto columns = db.TableColumns("machine_protocol");
    QStringList names;
    for (const auto& c : columns) {
        names << c.name;
        // The model name is a plain text column without a primary key, so the table itself does
        // not prevent two rows for one model. That is why the next test counts the rows.
        EXPECT_EQ(c.type, c.name == "machine_name" ? "VARCHAR(50)" : "INTEGER") << c.name.toStdString();
        EXPECT_FALSE(c.primaryKey);
    }
    // Compares the lists as a whole, which covers missing, additional and reordered columns at
    // once.
    EXPECT_EQ(names, expected);
}

// Compares the rows made by the start-up check with the layout texts, and then looks at how often
// a position is used within a row.
TEST_F(ProtocolTest, NewFileHoldsTheRowOfEveryModel) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    int count = 0;
    const auto rows = fileRows(path(), &count);
    // The record count and the number of distinct names are both checked. Together they show that
    // no model is missing and none is stored twice.
    EXPECT_EQ(count, 21);
    ASSERT_EQ(rows.size(), 21u);
    for (const Model_Text& m : kModelTexts) {
        ASSERT_TRUE(rows.count(m.name)) << m.name;
        // The test leaves the country setting alone and expects the plain rows, those without the
        // CHINA and GERMAN variants.
        EXPECT_EQ(rows.at(m.name), expectedRow(m, "ENGLISH")) << m.name;
        // One field feeds one column, except fields 20 and 22 of layout J.
        std::map<int, int> uses;
        // Turns the row round: counts for each position how many columns use it. A position
        // counted twice means that one field of the record feeds two columns.
        for (const auto& [column, pos] : rows.at(m.name)) ++uses[pos];
        std::set<int> shared;
        for (const auto& [pos, n] : uses)
            if (n > 1) shared.insert(pos);
        // The layout is wrapped in a QString to compare its text; two plain character pointers
        // would be compared by address. Because this check does not use the parsed layouts, it
        // also fails if a text gains a shared field by mistake.
        const std::set<int> expectedShared = QString(m.layout) == "J" ? std::set<int>{20, 22} : std::set<int>{};
        EXPECT_EQ(shared, expectedShared) << m.name;
    }
    expectNoMessage();
}

// The SUVO RUNO and TRELLIMAR 527 rows follow the country at the moment they are made.
TEST_F(ProtocolTest, CountryVariantsAreChosenAtCreation) {
    for (const QString country : {"CHINA", "GERMAN", "KOREA", "ENGLISH"}) {
        // The same assertions run for four countries, and the trace adds the country to a failure
        // message.
        SCOPED_TRACE(country.toStdString());
        createFile(country);
        const auto rows = fileRows(path());
        ASSERT_EQ(rows.size(), 21u);
        for (const Model_Text& m : kModelTexts) EXPECT_EQ(rows.at(m.name), expectedRow(m, country)) << m.name;

        // The two variants are checked once more with their numbers written out, independently of
        // expectedRow. An error made both there and in the table would otherwise pass.
        const Positions& suvo = rows.at("SUVO RUNO");
        EXPECT_EQ(suvo.at("id_number"), country == "CHINA" ? 108 : 2);
        const Positions& trellimar = rows.at("TRELLIMAR 527");
        // -1 stands for a column that is Null. Reading it with at() alone would throw for the
        // three countries where the row has no such entry.
        EXPECT_EQ(trellimar.count("lbm_graph_percent") ? trellimar.at("lbm_graph_percent") : -1,
                  country == "GERMAN" ? 141 : -1);

        // The next round creates a file under the same path. The database layer has to let go of
        // the path before the file is deleted, and a file that could not be removed ends the test
        // here.
        platform::Database_Forget(path());
        ASSERT_TRUE(QFile::remove(path()));
    }
}

// The file is made under CHINA, so SUVO RUNO has its ID at 108 and TRELLIMAR 527 has no
// `lbm_graph_percent`. An upgrade run under GERMAN must neither move the ID back to 2 nor add
// position 141.
TEST_F(ProtocolTest, ALaterCountryChangeKeepsTheRows) {
    createFile("CHINA");
    const QStringList before = tableText(path());
    strMultiCountry = "GERMAN";
    Machine_Protocol_Table_Upgrade();
    EXPECT_EQ(tableText(path()), before);
}

// An upgrade of a current file changes nothing and reports nothing.
TEST_F(ProtocolTest, UpgradeOfANewFileChangesNothing) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    const QStringList before = tableText(path());
    // Makes sure there is something to compare; two empty tables would also be equal.
    ASSERT_EQ(before.size(), 21);
    const QByteArray bytes = fileBytes(path());
    Machine_Protocol_Table_Upgrade();
    EXPECT_EQ(tableText(path()), before);
    // Stricter than the comparison of the text: writing the same values again would leave the text
    // alike but could change the file. The comparison sits inside EXPECT_TRUE so that a failure
    // does not print the content of the file.
    EXPECT_TRUE(fileBytes(path()) == bytes) << "the file was rewritten";
    // The same is asked of the whole start-up check, which does more than the upgrade called
    // directly above.
    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_EQ(tableText(path()), before);
    expectNoMessage();
}

// A file of an older release: the columns are added, the missing model rows come
// in with their current layouts (the later models by the upgrade, any other a
// table lacks by the completion after it), the rows whose test column is Null get
// the upgrade positions, and a second start changes nothing.
TEST_F(ProtocolTest, UpgradeOfAnOldFile) {
    // Two positions that no upgrade text contains. They have to survive unchanged, which shows
    // that the upgrade adds to an old row and does not replace it.
    const Positions base = {{"id_number", 2}, {"height", 3}};
    // One or two models for each of the position texts, so that each text is written at least
    // once. The other 15 models are missing from the old file on purpose.
    const QStringList oldModels = {"PLUSOMRE 414", "QALM 810", "QALM 410", "NUVA", "EZA 461", "DELKAR DORE II"};
    std::map<QString, Positions> old;
    for (const QString& m : oldModels) old[m] = base;
    createOldFile(old);

    ASSERT_TRUE(Checking_The_DataBase_File());
    expectNoMessage();

    // Old rows keep their two positions and gain what the upgrade writes, nothing more. PLUSOMRE
    // 414, for instance, ends with eight entries: `height`, `id_number` and the six from 102 to
    // 107. Its other layout A columns stay Null, because an existing row is not completed from its
    // layout.
    std::map<QString, Positions> expected = {
        {"PLUSOMRE 414", merged(base, {kOmreKidsText})},
        {"QALM 810", merged(base, {kQalmKidsText})},
        {"QALM 410", merged(base, {kQalmKidsText})},
        {"NUVA", merged(base, {kNuvaWaistText, kNuvaPracticalText})},
        {"EZA 461", merged(base, {kNuvaWaistText, kNuvaPracticalText, kEzaModeText, kEzaLbmText})},
        {"DELKAR DORE II", merged(base, {kDelkarWaistText})},
    };
    // A model that was not in the old file is expected with the full row of a new file, since it
    // is inserted and not updated.
    for (const Model_Text& m : kModelTexts)
        if (!expected.count(m.name)) expected[m.name] = expectedRow(m, "ENGLISH");
    // The complete maps are compared, so an additional row or an additional position in an old row
    // fails as well.
    EXPECT_EQ(fileRows(path()), expected);

    Database db = Open_Database_File(path());
    // The 182 columns of the old table and the 51 added ones.
    EXPECT_EQ(db.TableColumns("machine_protocol").size(), 233u);
    // Closed before the start-up check runs a second time, so the check does not meet a connection
    // held by the test.
    db.Close();

    const QStringList after = tableText(path());
    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_EQ(tableText(path()), after);
    expectNoMessage();
}

// Each update runs only while its test column is Null or 0; the lean-mass
// positions are written on every start.
TEST_F(ProtocolTest, UpdatesFollowTheirTestColumn) {
    createFile("ENGLISH");
    // Empties the two reserve columns but leaves `waist_measurement` filled. The expectation below
    // keeps both Null, which shows that the waist column decides about this group and the reserve
    // columns do not.
    execute("UPDATE machine_protocol SET reserve1_for_qalm810 = NULL, reserve2_for_qalm810 = NULL "
            "WHERE machine_name = 'QALM 410'");
    // The counterpart for a 0: it counts as not set, so the whole group is written again, the two
    // reserve columns included although they were filled.
    execute("UPDATE machine_protocol SET waist_measurement = 0 WHERE machine_name = 'QALM 610'");
    // With `runo_height` Null the group is written in full. The 55 is there to show that the other
    // columns are overwritten too; `runo_height_x` must come back as 103.
    execute("UPDATE machine_protocol SET runo_height = NULL, runo_height_x = 55 WHERE machine_name = 'PLUSOMRE 414'");
    // Two cases in one row. The 999 must be replaced by 134, although the column is neither Null
    // nor 0, while a Null in `mode` alone does not lead to its being written.
    execute("UPDATE machine_protocol SET mode = NULL, trunk_lbm = 999 WHERE machine_name = 'EZA 461'");
    // A row missing altogether. The upgrade is called directly here, without the start-up check
    // around it, and still has to bring NUVA back.
    execute("DELETE FROM machine_protocol WHERE machine_name = 'NUVA'");

    Machine_Protocol_Table_Upgrade();
    const auto rows = fileRows(path());

    Positions qalm410 = expectedRow(model("QALM 410"), "ENGLISH");
    qalm410.erase("reserve1_for_qalm810");
    qalm410.erase("reserve2_for_qalm810");
    EXPECT_EQ(rows.at("QALM 410"), qalm410);
    // The three positions of the text are laid over the full row, so `waist_measurement` is
    // expected at 102 and the reserve columns at 103 and 104; the other columns keep their places
    // from layout E.
    EXPECT_EQ(rows.at("QALM 610"), merged(expectedRow(model("QALM 610"), "ENGLISH"), {kQalmKidsText}));
    // The plain row of a new file is enough here, because the positions the upgrade writes for
    // this model are those of its layout.
    EXPECT_EQ(rows.at("PLUSOMRE 414"), expectedRow(model("PLUSOMRE 414"), "ENGLISH"));
    Positions eza = expectedRow(model("EZA 461"), "ENGLISH");
    // Only `mode` is missing from the expected row. That `trunk_lbm` is back at 134 follows from
    // comparing with the rest of layout K.
    eza.erase("mode");
    EXPECT_EQ(rows.at("EZA 461"), eza);
    EXPECT_EQ(rows.at("NUVA"), expectedRow(model("NUVA"), "ENGLISH"));
    // The deleted model was inserted once, and no other row was added or lost.
    EXPECT_EQ(rows.size(), 21u);
    expectNoMessage();
}

// Covers reading by path and reading with the databases open, a model that does not exist, and how
// Null columns appear in the result.
TEST_F(ProtocolTest, ReadsAModelRow) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    // Converts a row into the same kind of map as expectedRow. The loop starts behind the model
    // name, which has no position, and leaves out negative values, because a column that is Null
    // is read as -1.
    auto positionsOf = [](const Machine_Protocol_Row& row) {
        Positions p;
        for (int c = mpc::machine_name + 1; c < mpc::kColumnCount; ++c)
            if (row.pos[c] >= 0) p[Machine_Protocol_Column_Name(static_cast<mpc::Column>(c))] = row.pos[c];
        return p;
    };

    Machine_Protocol_Row row;
    // Blanks around the name and its case do not matter for the search. The row then carries the
    // name as stored, NUVA, and not the text that was asked for.
    ASSERT_TRUE(Read_Machine_Protocol_Row(" nuva ", &row));  // by path
    EXPECT_EQ(row.machine_name, "NUVA");
    EXPECT_EQ(positionsOf(row), expectedRow(model("NUVA"), "ENGLISH"));
    // Three columns read through the index operator: layout J has `waist_measurement` at 103 and
    // `bmi` at 40, and it has no `reserved`, hence -1.
    EXPECT_EQ(row[mpc::waist_measurement], 103);
    EXPECT_EQ(row[mpc::bmi], 40);
    EXPECT_EQ(row[mpc::reserved], -1);

    // From here on the protocol database is held open in objMachineProtocolDB, and the reads have
    // to give the same rows as before.
    ASSERT_TRUE(All_Database_Openning());
    ASSERT_TRUE(objMachineProtocolDB.IsOpen());
    // One row object is used for all models, so a read must also reset what the new model lacks.
    // Layout A has `reserved` at 28 and layout B does not have it; a value left over from the
    // model before would appear in the map and fail the comparison.
    for (const Model_Text& m : kModelTexts) {
        ASSERT_TRUE(Read_Machine_Protocol_Row(m.name, &row)) << m.name;
        EXPECT_EQ(positionsOf(row), expectedRow(m, "ENGLISH")) << m.name;
    }
    EXPECT_FALSE(Read_Machine_Protocol_Row("NO SUCH MODEL", &row));
    // BREV 240 is the last model of kModelTexts and so the last one read successfully. Adding a
    // model at the end of that table changes the name expected here.
    EXPECT_EQ(row.machine_name, "BREV 240");  // a failed read leaves the row alone
}

// The statement carries its values bound, the model name included.
TEST_F(ProtocolTest, InsertStatementBindsItsValues) {
    createFile("ENGLISH");
    // Code 15 chooses the positions of NUVA, while the name is free. The apostrophe would end a
    // text literal early if the name were written into the statement.
    const Protocol_Insert insert = Insert_Protocol_Sequence_String(15, "O'NUVA");
    EXPECT_FALSE(insert.sql.contains("O'NUVA"));
    // Builds the expected ending from the number of parameters: three of them would give VALUES
    // (?, ?, ?). This shows that there is one mark per parameter and no value written between
    // them.
    EXPECT_TRUE(insert.sql.endsWith("VALUES (" + QStringList(insert.params.size(), "?").join(", ") + ")"));
    ASSERT_TRUE(CreateTable_Execute(path(), insert.sql, insert.params));
    Machine_Protocol_Row row;
    // The search has to cope with the apostrophe as well, and again finds the name regardless of
    // case.
    ASSERT_TRUE(Read_Machine_Protocol_Row("o'nuva", &row));
    // The last position of layout J, which shows that the bound values arrived in the right
    // columns up to the end of the record.
    EXPECT_EQ(row[mpc::practical_bodyfat_top], 111);
    // The codes directly below and above the valid range give an empty statement, which a caller
    // can test for before running it.
    EXPECT_TRUE(Insert_Protocol_Sequence_String(0, "X").sql.isEmpty());
    EXPECT_TRUE(Insert_Protocol_Sequence_String(22, "X").sql.isEmpty());
}

}  // namespace
