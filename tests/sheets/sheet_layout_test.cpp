// Every sheet page against its background: each page is drawn on screen and on
// plain paper in each country its tables distinguish, for an ordinary measurement
// carrying every column the model's analyser sends, an extreme, a nearly empty
// and (on screen) an invalid one, with the shipped texts and comments, and must
// pass the layout check (layout_check.h); page 1 of the export picture of the
// ordinary measurement must be page 1 of the window. A family adds its pages as
// one line of kSheets; the pages that still break a rule stand in kKnownFailures.
#include "comment_sources.h"
#include "drawn_picture.h"
#include "food_menu.h"
#include "layout_check.h"
#include "sheet_fixture.h"

#include "body_model.h"

#include "database/database_files.h"
#include "database/record_layouts.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "foundation/folders.h"
#include "foundation/settings_values.h"
#include "foundation/units.h"
#include "interface/export_run.h"
#include "platform/canvas_painter.h"
#include "platform/dao.h"
#include "platform/kept_picture.h"
#include "platform/raster_canvas.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/record_state.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/imperial/imperial_entries.h"
#include "sheets/pedometer/pedometer_sheet_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>

using layout_check::Allowance;
using layout_check::Problem;
using layout_check::Problems_List;
using layout_check::Rule;

namespace {

// A measurement as a clinic sees it every day.
std::map<QString, QVariant> ordinaryRow() {
    return {
        {"mname", "Kim Minsu"}, {"sex", "1"}, {"age", 35}, {"height", 172.4}, {"weight", 68.3},
        {"std_weight", 66.2}, {"pbf_rate", 21.4}, {"bmi", 23.0}, {"lbm_quantity", 53.7}, {"muscle_quantity", 50.5},
        {"tbw_quantity", 39.2}, {"protein_quantity", 10.6}, {"mineral_quantity", 3.9}, {"bone_slim", 3.2},
        {"mbf_quantity", 14.6}, {"mbf_low_limit", 8.0}, {"mbf_standard", 10.6}, {"mbf_top_limit", 13.2},
        {"mbf_min_limit", 4.0}, {"mbf_max_limit", 30.0}, {"weight_low_limit", 56.3}, {"weight_top_limit", 76.1},
        {"bmi_min_limit", 10.0}, {"bmi_low_limit", 18.5}, {"bmi_top_limit", 25.0}, {"bmi_max_limit", 40.0},
        {"bcm_in_water", 24.1}, {"bcm_out_water", 15.1}, {"icw_low", 22.0}, {"icw_top", 26.9}, {"ecw_low", 13.5},
        {"ecw_top", 16.5}, {"bcm", 34.7}, {"beauty_weight", 63.0}, {"fat_xy", "53"},
        {"whr_rate", 0.88}, {"vsr", 0.42}, {"vfa", 84.0}, {"mvf_level", 8}, {"whr_level", 2},
        {"waist_measurement", 84.5}, {"bmr", 1532}, {"body_age", 33}, {"calory", 2380},
        {"weight_control_value", "-2.1"}, {"mbf_control_value", "-3.6"}, {"muscle_control_value", "+1.5"},
        {"left_hand_muscle", 2.9}, {"right_hand_muscle", 3.0}, {"trunk_muscle", 23.6}, {"left_foot_muscle", 8.3},
        {"right_foot_muscle", 8.4}, {"left_hand_bmf", 1.1}, {"right_hand_mbf", 1.0}, {"trunk_mbf", 7.6},
        {"left_foot_mbf", 2.3}, {"right_foot_mbf", 2.3}, {"left_hand_edema_ecw", 0.38}, {"right_hand_edema_ecw", 0.38},
        {"trunk_ecw", 0.39}, {"left_foot_edema_ecw", 0.39}, {"right_foot_edema_ecw", 0.39}, {"edema", 0.385},
        {"sys", 124}, {"dias", 82}, {"pulse", 71}, {"prp", 8804}, {"impedance", 512.3},
        {"vfa_05_year", 92.0}, {"vfa_10_year", 101.0}, {"vfa_15_year", 110.0}, {"vfa_20_year", 119.0},
        {"bmr_05_year", 1510}, {"bmr_10_year", 1488}, {"bmr_15_year", 1466}, {"bmr_20_year", 1444},
        {"print_option_ctrl", 1}, {"mode", 1}, {"bujong_judge", 2},
    };
}

// What an analyser sends beyond the ordinary row, with the values of the same
// member: every column a model's record layout carries takes its value from here
// (the model-specific limits, segment values, impedances and targets), so that a
// page showing an empty range shows a fault of the sheet, not of the check.
const std::map<QString, QVariant>& analyserColumns() {
    static const std::map<QString, QVariant> columns{
        {"fat", "21.4"}, {"fat_type", "1"}, {"icf", 24.1}, {"ecf", 15.1}, {"muscle_standard", 52.0},
        {"lbm_top_limit", 58.6}, {"lbm_low_limit", 49.8}, {"rigth_hand_water", 1.9}, {"left_hand_water", 1.9},
        {"right_foot_water", 5.8}, {"left_foot_water", 5.8}, {"trunk_water", 18.9}, {"mvf_quantity", 2.1},
        {"mvf_type", "1"}, {"msf_quantity", 12.5}, {"whr_type", "1"}, {"lbm_control_value", "+1.5"},
        {"mbf_standard_under", 8.0}, {"mbf_standard_over", 14.0}, {"mbf_control_step", 1},
        {"standard_beauty_weight", 63.0}, {"right_hand_mbf_judge", "1"}, {"left_hand_bmf_judge", "1"},
        {"right_foot_mbf_judge", "1"}, {"left_foot_mbf_judge", "1"}, {"trunk_mbf_judge", "1"},
        {"muscle_grade_i", "212"}, {"muscle_grade_ii", "312"}, {"mbf_grade_i", "232"}, {"mbf_grade_ii", "132"},
        {"protein_grade", 1}, {"mineral_grade", 1}, {"lbm_grade", 1}, {"protein_top_limit", 11.9},
        {"protein_low_limit", 9.7}, {"mineral_top_limit", 4.0}, {"mineral_low_limit", 3.3}, {"weight_min_limit", 40.0},
        {"weight_max_limit", 120.0}, {"pbf_min_limit", 5.0}, {"pbf_low_limit", 10.0}, {"pbf_top_limit", 20.0},
        {"pbf_max_limit", 45.0}, {"muscle_min_limit", 30.0}, {"muscle_low_limit", 45.9}, {"muscle_top_limit", 56.1},
        {"muscle_max_limit", 80.0}, {"tbw_min_limit", 25.0}, {"tbw_low_limit", 35.8}, {"tbw_top_limit", 43.8},
        {"tbw_max_limit", 55.0}, {"VSR_min_limit", 0.1}, {"VSR_low_limit", 0.2}, {"VSR_top_limit", 0.4},
        {"VSR_max_limit", 1.0}, {"right_impedance_1k", 421.0}, {"right_impedance_5k", 402.0},
        {"right_impedance_50k", 352.0}, {"right_impedance_250k", 321.0}, {"right_impedance_550k", 311.0},
        {"right_impedance_1m", 305.0}, {"left_impedance_1k", 431.0}, {"left_impedance_5k", 412.0},
        {"left_impedance_50k", 362.0}, {"left_impedance_250k", 331.0}, {"left_impedance_550k", 321.0},
        {"left_impedance_1m", 315.0}, {"right_impedance_hand", 301.0}, {"left_impedance_hand", 306.0},
        {"right_impedance_foot", 251.0}, {"left_impedance_foot", 256.0}, {"trunk_impedance", 25.0},
        {"pbf_05_year", 22.1}, {"pbf_10_year", 23.0}, {"pbf_15_year", 23.9}, {"pbf_20_year", 24.8},
        {"right_reactance_1k", 30.0}, {"right_reactance_5k", 35.0}, {"right_reactance_50k", 40.0},
        {"right_reactance_250k", 38.0}, {"right_reactance_550k", 33.0}, {"right_reactance_1m", 28.0},
        {"left_reactance_1k", 31.0}, {"left_reactance_5k", 36.0}, {"left_reactance_50k", 41.0},
        {"left_reactance_250k", 39.0}, {"left_reactance_550k", 34.0}, {"left_reactance_1m", 29.0},
        {"right_hand_edema_ecf", 0.38}, {"left_hand_edema_ecf", 0.38}, {"right_foot_edema_ecf", 0.39},
        {"left_foot_edema_ecf", 0.39}, {"trunk_ecf", 0.39}, {"bujong_judge_top", 0.39}, {"bujong_judge_low", 0.36},
        {"child_print", 0}, {"mean", 96}, {"reserve1_for_qalm810", 0}, {"reserve2_for_qalm810", 0},
        {"control_guide_for_nuva", "1"}, {"week_time_for_calory", "3"}, {"practical_tbw_under", 35.8},
        {"practical_tbw_top", 43.8}, {"practical_protein_under", 9.7}, {"practical_protein_top", 11.9},
        {"practical_mineral_under", 3.3}, {"practical_mineral_top", 4.0}, {"practical_bodyfat_under", 10.2},
        {"practical_bodyfat_top", 13.6}, {"right_hand_lbm", 3.1}, {"left_hand_lbm", 3.0}, {"right_foot_lbm", 9.1},
        {"left_foot_lbm", 9.0}, {"trunk_lbm", 25.0}, {"lbm_hand_min", 2.0}, {"lbm_hand_low", 2.8},
        {"lbm_hand_top", 3.4}, {"lbm_hand_max", 4.5}, {"lbm_foot_min", 6.0}, {"lbm_foot_low", 8.2},
        {"lbm_foot_top", 10.0}, {"lbm_foot_max", 12.0}, {"lbm_trunk_min", 18.0}, {"lbm_trunk_low", 22.8},
        {"lbm_trunk_top", 27.8}, {"lbm_trunk_max", 32.0}, {"lbm_min_limit", 40.0}, {"lbm_max_limit", 70.0},
        {"goal_target_pbf", "18"}, {"goal_predicted_weight", "65.1"}, {"goal_predicted_fat_mass", "11.7"},
        {"goal_control", "-3.2"}, {"wrestler_target_pbf", "10"}, {"wrestler_min_weight", "60.7"},
        {"wrestler_fat_mass", "6.1"}, {"lbm_graph_percent", "102"},
    };
    return columns;
}

// The columns the model's analyser sends and the measurement table keeps that the
// check has no value for ("" when it has all), and the row completed with the
// others. (What the decoder folds into other columns is not kept under its name.)
QString completeRow(const QString& model, const QString& country, std::map<QString, QVariant>& row) {
    const platform::Recordset kept = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_data LIMIT 0");
    // Not quantities: the record's head, the spare fields, and the children's
    // chart places, which the children's rows give.
    static const QRegularExpression notQuantities(QRegularExpression::anchoredPattern(
        "machine_name|protocol_command|machine_model_name|country_code|id_number|received_date|received_time|"
        "reserved|null_data_\\d|runo_.*"));
    const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(model), country);
    QStringList missing;
    for (int c = 0; c < mpc::kColumnCount; ++c) {
        const QString name = Machine_Protocol_Column_Name(static_cast<mpc::Column>(c));
        if (layout.pos[static_cast<size_t>(c)] < 0 || row.count(name) || !kept.HasField(name) ||
            notQuantities.match(name).hasMatch())
            continue;
        const auto it = analyserColumns().find(name);
        if (it == analyserColumns().end()) missing << name;
        else row[name] = it->second;
    }
    // The practical limits of NUVA and NUVEK, kept as one list in tenths.
    if (layout.pos[mpc::practical_tbw_under] >= 0 && !row.count("practical_limit_data_nuva_nuvek"))
        row["practical_limit_data_nuva_nuvek"] = "358|438|97|119|33|40|102|136";
    // The weight mode the decoder keeps from the second character of the mode text
    // (QALM 810: of its first spare field), so the JAPAN sheets print their weight note.
    const char* modeText = layout.pos[mpc::reserve1_for_qalm810] >= 0 ? "reserve1_for_qalm810"
                           : layout.pos[mpc::mode] >= 0                ? "mode"
                                                                       : nullptr;
    // (The spare field is not kept under its name: its value is the analyser's.)
    if (modeText && !row.count("Weight_Mode")) {
        const auto sent = analyserColumns().find(modeText);
        const QVariant mode = row.count(modeText) ? row[modeText]
                              : sent != analyserColumns().end() ? sent->second
                                                                : QVariant();
        if (mode.isValid()) row["Weight_Mode"] = mode.toString().mid(1, 1) == QLatin1String("1") ? 1 : 0;
    }
    return missing.join(", ");
}

// Values at the ends of what the analysers send: three-digit masses, high shares,
// the water ratios of an edema (the judgement itself where the analyser sends one).
std::map<QString, QVariant> extremeRow() {
    std::map<QString, QVariant> row = ordinaryRow();
    const std::map<QString, QVariant> changes{
        {"mname", "Wolfeschlegelsteinhausen"}, {"age", 99}, {"height", 199.9}, {"weight", 188.8},
        {"std_weight", 87.9}, {"pbf_rate", 48.8}, {"bmi", 47.2}, {"lbm_quantity", 96.7}, {"muscle_quantity", 91.4},
        {"tbw_quantity", 70.8}, {"protein_quantity", 19.1}, {"mineral_quantity", 6.8}, {"bone_slim", 5.6},
        {"mbf_quantity", 92.1}, {"weight_control_value", "-99.9"}, {"mbf_control_value", "-79.2"},
        {"muscle_control_value", "+10.4"}, {"vfa", 288.0}, {"mvf_level", 20}, {"waist_measurement", 148.2},
        {"whr_rate", 1.24}, {"vsr", 1.38}, {"bmr", 2899}, {"body_age", 99}, {"calory", 4999}, {"sys", 219},
        {"dias", 149}, {"pulse", 188}, {"prp", 41172}, {"trunk_muscle", 43.6}, {"trunk_mbf", 48.8},
        {"left_foot_muscle", 15.3}, {"right_foot_muscle", 15.4}, {"edema", 0.452},
        {"left_hand_edema_ecw", 0.412}, {"right_hand_edema_ecw", 0.415}, {"trunk_ecw", 0.421},
        {"left_foot_edema_ecw", 0.433}, {"right_foot_edema_ecw", 0.438},
    };
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

// The extreme measurement taken in the analyser's other mode: a mode text whose
// first character is not 1 (the JAPAN EZA sheets draw their abdominal graph) and
// whose second is 1 (the weight entered by hand: the JAPAN weight note says so).
std::map<QString, QVariant> otherModeRow() {
    std::map<QString, QVariant> row = extremeRow();
    row["mode"] = "01";
    row["Weight_Mode"] = 1;
    return row;
}

// Whether the model's analyser sends the mode in the country whose sheets show it (JAPAN).
bool sendsModeThatShows(const QString& model, const QString& country) {
    const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(model), country);
    return country == QLatin1String("JAPAN") && (layout.pos[mpc::mode] >= 0 || layout.pos[mpc::reserve1_for_qalm810] >= 0);
}

// What an analyser stores of a measurement it could not take whole: zeros where a
// quantity failed, a negative share, a control value it could not work out,
// limits in the wrong order (laid over the ordinary row, shown on screen).
const std::map<QString, QVariant>& invalidColumns() {
    static const std::map<QString, QVariant> columns{
        {"pbf_rate", -1.0}, {"mbf_quantity", 0.0}, {"bmi", 0.0}, {"vfa", 0.0}, {"mvf_level", 0},
        {"whr_rate", 0.0}, {"edema", 0.0}, {"mbf_control_value", ""}, {"muscle_control_value", "?"},
        {"weight_low_limit", 76.1}, {"weight_top_limit", 56.3}, {"bmr", 0}, {"body_age", 0},
        {"impedance", 0.0}, {"sys", 0}, {"dias", 0}, {"pulse", 0}};
    return columns;
}

// Columns an analyser fills in its own way, laid over the full measurements of
// its pages (`lbOnly`: the record of a member kept in pounds).
struct Sent_Columns {
    const char* model;
    bool lbOnly;
    std::map<QString, QVariant> columns;
    const char* kind = nullptr;  // only in the measurements of this kind
};
const Sent_Columns kSentColumns[] = {
    // The EZA analysers send one of the two abdominal ratios; given both, the
    // sheet prints neither.
    // The TRELLIMAR 527 GERMAN analyser also sends the lean mass in percent of its
    // standard; the EZA records do not carry it and keep the 0 they are saved with.
    {"EZA 461", false, {{"vsr", 0.0}, {"lbm_graph_percent", 0.0}}},
    {"EZA 868", false, {{"vsr", 0.0}, {"lbm_graph_percent", 0.0}}},
    {"TRELLIMAR 527", false, {{"vsr", 0.0}, {"lbm_graph_percent", 98.0}}},
    // DELKAR DORE II sends in its bone_slim column the skeletal muscle mass, about
    // half the soft lean mass (the sheet judges it against 0.45 to 0.55 of it).
    {"DELKAR DORE II", false, {{"bone_slim", 25.3}}},
    // The BREV 240 record carries its waters as icf and ecf and no skeletal muscle or segment
    // waters: those columns keep the 0 the measurement is saved with.
    {"BREV 240",
     false,
     {{"bone_slim", 0.0}, {"bcm_in_water", 0.0}, {"bcm_out_water", 0.0}, {"rigth_hand_water", 0.0},
      {"left_hand_water", 0.0}, {"right_foot_water", 0.0}, {"left_foot_water", 0.0}, {"trunk_water", 0.0}}},
    // The pounds record of DELKAR DORE II carries the member's limits in columns of
    // other names (the same member's limits as the ordinary row's, in the record's
    // scale, masses in pounds as the analyser sends them): weight, water, fat mass,
    // fat share and lean ranges, the control target's standards, the segments' lean
    // masses and their ranges; its body type is one of the 20 cells of its own chart.
    {"DELKAR DORE II",
     true,
     {{"rigth_hand_water", 8.8}, {"left_hand_water", 12.41}, {"right_foot_water", 16.78}, {"left_foot_water", 26.5},
      {"left_hand_edema_ecf", 55.1}, {"mvf_quantity", 78.9}, {"msf_quantity", 96.6}, {"left_hand_edema_ecw", 121.3},
      {"mbf_standard_under", 8.8}, {"right_foot_edema_ecw", 0.176}, {"left_foot_edema_ecf", 0.234},
      {"right_foot_edema_ecf", 0.291}, {"beauty_weight", 66.1}, {"left_foot_edema_ecw", 0.322},
      {"trunk_water", 2.71}, {"ecf", 109.8}, {"bcm", 129.2}, {"trunk_muscle", 11.95}, {"right_hand_edema_ecf", 0.88},
      {"right_hand_edema_ecw", 1.54}, {"vfa_05_year", 50}, {"vfa_10_year", 100}, {"vfa_15_year", 200},
      {"vfa_20_year", 450}, {"bmr_05_year", 441}, {"bmr_10_year", 617}, {"bmr_15_year", 750}, {"bmr_20_year", 992},
      {"protein_quantity", 132}, {"muscle_quantity", 181}, {"mineral_quantity", 220}, {"icf", 265},
      {"right_hand_muscle", 39.7}, {"left_hand_muscle", 50.3}, {"right_foot_muscle", 61.3}, {"left_foot_muscle", 70.5},
      {"right_hand_mbf", 6.8}, {"left_hand_bmf", 6.6}, {"right_foot_mbf", 20.1}, {"left_foot_mbf", 19.8},
      {"trunk_mbf", 55.1}, {"fat_xy", "8"}}},
    // The pounds records of QALM 410 and SUVO 582 DORE carry the ranges of the two
    // waters (in tens of kilograms) in the segments' fat columns and the range of
    // their ratio in two spare columns.
    {"QALM 410",
     true,
     {{"right_foot_mbf", 2.69}, {"left_foot_mbf", 2.2}, {"right_hand_mbf", 1.65}, {"left_hand_bmf", 1.35},
      {"mvf_quantity", 0.41}, {"msf_quantity", 0.4}}},
    {"SUVO 582 DORE",
     true,
     {{"right_foot_mbf", 2.69}, {"left_foot_mbf", 2.2}, {"right_hand_mbf", 1.65}, {"left_hand_bmf", 1.35},
      {"mvf_quantity", 0.41}, {"msf_quantity", 0.4}}},
};

// The masses of a row in pounds. A control value's text keeps its sign and
// decimals, or drops them where the text would not fit its five characters.
void putInPounds(std::map<QString, QVariant>& row) {
    for (auto& [column, value] : row) {
        if (!analyser_sim::Is_Pound_Mass_Field(column.toStdString())) continue;
        if (value.typeId() == QMetaType::QString) {
            const QString text = value.toString();
            bool number = false;
            const double kg = text.toDouble(&number);
            if (!number) continue;
            QString pounds = QString::fromStdString(analyser_sim::In_Pounds(text.toStdString()));
            if (pounds.size() > 5)
                pounds = (text.startsWith('+') ? "+" : "") + QString::number(std::lround(kg * 2.2046));
            value = pounds;
        } else {
            value = std::round(value.toDouble() * 2.2046 * 100) / 100;
        }
    }
}

// Whether the model's analyser sends an edema judgement (its record layout in the
// country carries `bujong_judge`).
bool sendsEdemaJudgement(const QString& model, const QString& country) {
    return Machine_Protocol_Layout(Machine_Type_Code(model), country).pos[mpc::bujong_judge] >= 0;
}

// The models whose pound members' heights the imperial sheet converts from
// centimetres; the others' analysers send inches.
bool convertsHeight(const QString& model) {
    return model == "QALM 410" || model == "QALM 810" || model == "SUVO 582 DORE";
}

// The longest name the member register takes (15 characters: the entry box of
// SUVO RUNO in ENGLISH takes 9, but a member registered before keeps the 15 of
// the other models), in the country's script and of its widest letters, which
// the ordinary measurement's member carries with the longest ID.
QString longestName(const QString&, const QString& country) {
    const QString name = country == "KOREA"   ? QString::fromUtf8("황보하늘별님구름햇님보다사랑스")
                         : country == "JAPAN" ? QString::fromUtf8("寿限無寿限無五劫の擦り切れ海砂")
                         : country == "CHINA" ? QString::fromUtf8("欧阳诸葛司马上官东方皇甫慕容端")
                                              : QStringLiteral("WILHELM MOMMSEN");
    return name;
}

// Only what every record carries.
std::map<QString, QVariant> sparseRow() { return {{"sex", "0"}, {"age", 41}, {"height", 160.0}, {"weight", 55.0}}; }

struct Sheet {
    const char* model;
    std::vector<const char*> countries;
    std::vector<Allowance> allowances;  // overlaps the sheet makes on purpose
    bool kids = false;                  // drawn as a children's sheet (kids-mode measurements)
    bool lb = false;                    // a member kept in pounds (the imperial sheet of most models)
    const char* name = nullptr;         // the pages' name where a model has two lines (else the model)
    bool pedometer = false;             // the pedometer page of the member's stored pedometer days
    // Further countries whose pages differ from the listed ones only in their words,
    // fonts and background: the ordinary measurement alone is drawn in them (lean).
    std::vector<const char*> ordinaryOnly = {};
    bool childPrint = false;            // a child's measurement the analyser sends for the child print
    int history = 0;                    // earlier measurements of the member (the sheet's change series)
    const char* pedometerKind = "VANTU";  // the pedometer setting the pedometer page is drawn for
};

// What a child's measurement adds: kids mode, the growth ranks and points (an
// eleven-year-old's 172.4 cm and 68.3 kg on the chart's height and weight charts),
// the grades, the analyser's limits and the ages of a child (an adult's age in the
// extreme row, which still gets the children's sheet).
std::map<QString, QVariant> childColumns(const QString& kind) {
    std::map<QString, QVariant> row{
        {"runo_kids_state", -1}, {"height_xposition_for_runo", 222}, {"height_yposition_for_runo", 111},
        {"weight_xposition_for_runo", 548}, {"weight_yposition_for_runo", 159}, {"height_for_runo", 503},
        {"weight_for_runo", 614}, {"muscle_grade_i", "212"}, {"muscle_grade_ii", "312"}, {"protein_grade", 1},
        {"mineral_grade", 2}, {"mbf_standard_under", 8.0}, {"mbf_standard_over", 14.0}, {"muscle_min_limit", 20.0},
        {"muscle_low_limit", 40.0}, {"muscle_top_limit", 55.0}, {"muscle_max_limit", 70.0}, {"weight_min_limit", 40.0},
        {"weight_max_limit", 100.0}, {"pbf_low_limit", 10.0}, {"pbf_top_limit", 20.0}, {"fat", "12.5"},
        {"age", 11}, {"man_age", 10}};
    if (kind == "extreme") {
        row["age"] = 99;
        row["man_age"] = 99;
        row["height_for_runo"] = 999;
        row["weight_for_runo"] = 5;
        row["fat_xy"] = ":9";
        row["fat"] = "-99.9";
        row["mbf_control_value"] = "-999";
        row["muscle_control_value"] = "+999";
    }
    if (kind == "sparse") return {{"runo_kids_state", -1}, {"height_xposition_for_runo", 222}};
    return row;
}

// A child on the child print of DELKAR DORE II, whose growth chart takes ages 2 to 18
// (from 18 the sheet prints the waist of an adult): a girl of ten, a boy of
// seventeen as tall and heavy as the chart goes (with the visceral fat area its
// predictions start from), and the youngest and smallest child the chart shows,
// each with the analyser's child print flag.
std::map<QString, QVariant> childPrintColumns(const QString& kind) {
    if (kind == "extreme")
        return {{"child_print", 1}, {"age", 17}, {"height", 185.0}, {"weight", 85.0}, {"vfa", 84.0}};
    if (kind == "sparse") return {{"child_print", 1}, {"age", 2}, {"height", 80.0}, {"weight", 10.0}};
    return {{"child_print", 1}, {"sex", "0"}, {"age", 10}, {"height", 140.5}, {"weight", 35.2}};
}

// The stored pedometer days of a member's pedometer up to the sheet date
// 2024-05-06, enough for every section of the pedometer page in both periods:
// steps, activity and daily energy, target, weight, intensity minutes, events
// and the two half-day activity-code texts. The extreme days hold the largest
// values a pedometer stores; the sparse member has two quiet days.
void addPedometerDays(qint64 member, const QString& id, const QString& kind) {
    const QString cpu = "P" + id.right(9);  // the pedometer's own number, as short as it is
    objTodayMeasureDB.Execute("UPDATE member_info SET lifecorder_cpuno = ? WHERE pindex = ?", {cpu, member});
    objLifeCorderDB.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES (?, ?)", {id, cpu});
    const qint64 info = objLifeCorderDB.LastAutoNumber();
    const bool extreme = kind == "extreme", sparse = kind == "sparse";
    const int days = sparse ? 2 : 40;
    for (int d = 0; d < days; ++d) {
        const QDate date = QDate(2024, 5, 6).addDays(d - days + 1);
        const int wave = (d * 37) % 11;  // an uneven week
        QStringList am, pm;
        for (int i = 0; i < 360; ++i) {
            am << QString::number(sparse ? 0 : (i > 240 ? (i + d) % 11 : i % 3));
            pm << QString::number(sparse ? 1 : (i < 300 ? (i * 7 + d) % 11 : 0));
        }
        std::map<QString, QVariant> row{
            {"linfo_index", info}, {"lc_data_torvanel_id", id}, {"lc_data_cpu_no", cpu}, {"lc_data_date", date},
            {"lc_data_step_count", sparse ? 60 : extreme ? 99999 - wave * 3000 : 4000 + wave * 900},
            {"lc_data_aee", sparse ? 5 : extreme ? 2400 - wave * 90 : 180 + wave * 25},
            {"lc_data_dee", sparse ? 1300 : extreme ? 4999 - wave * 40 : 1850 + wave * 30},
            {"lc_data_target_aee", sparse ? 0 : extreme ? 1800 : 300},
            {"lc_data_weight", sparse ? 55 : extreme ? 188 - wave % 3 : 68 + wave % 4},
            {"lc_data_12hour_am", am.join("|")}, {"lc_data_12hour_pm", pm.join("|")}};
        const int minutes[9] = {180, 150, 120, 80, 60, 45, 30, 15, 8};
        for (int k = 1; k <= 9; ++k)
            row[QString("lc_data_intensity%1").arg(k)] = sparse ? (k == 1 ? 15 : 0) : minutes[k - 1] * (extreme ? 3 : 1) + wave;
        if (!sparse)
            for (int e = 1; e <= (extreme ? 10 : 3); ++e)
                row[QString("lc_data_event%1").arg(e)] = QTime(e * 2, (e * 13) % 60, 0);
        QStringList names, marks;
        platform::DbParams params;
        for (const auto& [column, value] : row) {
            names << column;
            marks << "?";
            params.push_back(platform::DbParam(value));
        }
        objLifeCorderDB.Execute("INSERT INTO life_corder_record_data (" + names.join(", ") + ") VALUES (" +
                                    marks.join(", ") + ")",
                                params);
    }
}

// The parts of the backgrounds whose texts and pictures need no frame of their
// own: background picture names (regular expression), the place in mm or the
// end of a picture's name, why.
struct Free_Area_Row {
    const char* backgrounds;
    QRectF box;
    const char* picture;
    const char* reason;
};
const Free_Area_Row kFreeAreas[] = {
    {".*", QRectF(), "Logo.BMP", "the clinic's logo, where the sheet puts it"},
    {"EZA868.*|QALM 810 MAIN.*", QRectF(5, 283.5, 125, 8), nullptr,
     "the JAPAN weight note under the blocks, the footnote of the weight's mark"},
};

// Where the export run draws no page of the model at all, so that the export
// picture is the bare page-1 background whatever the window shows: the model, the
// countries (comma-separated), why. There the export must be that bare background.
struct Bare_Export_Row {
    const char* model;
    const char* countries;
    const char* reason;
};
const Bare_Export_Row kBareExports[] = {
    {"DELKAR DORE", "ENGLISH,CHINA,GERMAN,ETC COUNTRY",
     "the export run draws the DELKAR DORE page in KOREA and the DELKAR DORE II page in JAPAN only"},
};

bool bareExport(const char* model, const QString& country) {
    for (const Bare_Export_Row& row : kBareExports)
        if (QLatin1String(model) == QLatin1String(row.model) && QString(row.countries).split(',').contains(country))
            return true;
    return false;
}

std::vector<layout_check::Free_Area> freeAreasOf(const QString& background) {
    std::vector<layout_check::Free_Area> areas;
    for (const Free_Area_Row& row : kFreeAreas)
        if (QRegularExpression(QRegularExpression::anchoredPattern(row.backgrounds)).match(background).hasMatch())
            areas.push_back({row.box, row.reason, row.picture});
    return areas;
}

// The comments and texts the program ships (the comment tables and Language.ini),
// one a line (a "|" of a comment breaks its line): the comment rule looks up a
// word carried over from one line to the next in them.
const QString& shippedTexts() {
    static const QString texts = [] {
        QString all;
        const QString comments = QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/commentdb/comments/");
        QStringList files;
        for (const QString& f : QDir(comments).entryList({"*.tsv"}, QDir::Files)) files << comments + f;
        for (const QString& f : QDir(QStringLiteral(TORVANEL_SOURCE_DATA_DIR)).entryList({"Language*.ini"}, QDir::Files))
            files << QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/") + f;
        for (const QString& f : files) {
            QFile file(f);
            if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll()) + "\n";
        }
        all.replace('|', '\n');
        all.replace('\t', '\n');
        return all;
    }();
    return texts;
}

class SheetLayout : public SheetFixture {
protected:
    // The texts the program ships, which the sheets and backgrounds print: Language.ini
    // and each country's own file beside it.
    void SetUp() override {
        SheetFixture::SetUp();
        const QString data = QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/");
        for (const QString& f : QDir(data).entryList({"Language*.ini"}, QDir::Files)) {
            QFile::remove(program + f);
            ASSERT_TRUE(QFile::copy(data + f, program + f)) << f.toStdString();
        }
    }
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        SheetFixture::TearDown();
    }

    // The comment database of the country's edition, as the build makes it from
    // the shipped comment tables (the build's own where it made one), open for the sheets.
    void openComments(const QString& country) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        static QTemporaryDir made;
        const QString built = QStringLiteral(TORVANEL_BUILD_PROGRAM_FILES "/DATAFILE/") + country + "/PyranoComment.mdb";
        const QString file = QFile::exists(built) ? built : made.filePath(country + ".mdb");
        QString error;
        if (!QFile::exists(file)) {
            ASSERT_TRUE(commentdb::Build_Comment_Database(QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/commentdb/comments"),
                                                          commentdb::Language_Of_Country(country), file,
                                                          Default_Database_Password(), error))
                << error.toStdString();
        }
        QFile::remove(Pyrano_Comment_DataBase_Path());
        ASSERT_TRUE(QFile::copy(file, Pyrano_Comment_DataBase_Path()));
        Pyrano_Comment_DataBase_Open();
        ASSERT_TRUE(dbPyranoComment.IsOpen());
    }

    static constexpr const char* kPanelNames[3] = {"study panel", "control-target panel", "practical panel"};

    // The choices of the bottom panel the window offers besides the one it shows
    // for the check's rows (their print_option_ctrl 1): none for a sheet without
    // the switch (and for a member in pounds, whose window hides it; the child
    // print, whose panels are those of the adults' page 1).
    static std::vector<int> otherPanels(const Sheet& sheet, const QString& country) {
        const kit::Panel_Row* switched = kit::Panel_Switch_Row(sheet.model, country);
        if (!switched || sheet.lb || sheet.pedometer || sheet.childPrint) return {};
        const int shown = Result_Panel_Option(sheet.model, country, 1);
        std::vector<int> others;
        for (int i = 0; i < 3; ++i)
            if (switched->panels[i] && Result_Panel_Option(sheet.model, country, i) == i && i != shown) others.push_back(i);
        return others;
    }

    // Draws every page of the model in the country on screen and on plain
    // paper for the ordinary, extreme and sparse measurements (the invalid one on
    // screen), and checks each against its background.
    Problems_List problemsOf(const Sheet& sheet, const QString& country) {
        strSelectMachine = sheet.model;
        strMultiCountry = country;
        // The member headers print the sex words of the main window's options, which
        // the main window captions in the country's language.
        QRadioButton man(GetString_ofINI("INI_MEMBERINFO_TORVANELFRM", "strGenderMan", "Male"));
        QRadioButton woman(GetString_ofINI("INI_MEMBERINFO_TORVANELFRM", "strGenderWoman", "Female"));
        const auto options = frmTorvanel.optGender;
        frmTorvanel.optGender = {&man, &woman};
        const std::unique_ptr<void, std::function<void(void*)>> restore(&man, [&](void*) { frmTorvanel.optGender = options; });
        // TRELLIMAR 520's unit is the program's (its unit setting); every other model's
        // is the member's, which the program takes when the member becomes current.
        tfCurrentIsKgLb = sheet.lb && strSelectMachine == QLatin1String("TRELLIMAR 520");
        // The OMRE 414 children's page is drawn only with the children's display option on.
        const bool omreRuno = tfOmreRunoDisplay;
        tfOmreRunoDisplay = sheet.kids;
        const std::unique_ptr<const bool, std::function<void(const bool*)>> restoreOmre(
            &omreRuno, [](const bool* was) { tfOmreRunoDisplay = *was; });
        openComments(country);
        addLogo();
        shipFoodMenus(country);
        if (sheet.kids) shipGrowthCharts(country);
        // The window's panel options, which choose the panel on paper.
        QRadioButton panelOptions[3];
        const auto shownOptions = frmMemberResultPage.optSelectControlDisplayOption;
        for (int i = 0; i < 3; ++i) {
            panelOptions[i].setAutoExclusive(false);
            frmMemberResultPage.optSelectControlDisplayOption[static_cast<size_t>(i)] = &panelOptions[i];
        }
        const std::unique_ptr<void, std::function<void(void*)>> restorePanels(
            &panelOptions, [&](void*) { frmMemberResultPage.optSelectControlDisplayOption = shownOptions; });
        Problems_List problems;
        struct Measurement {
            const char* kind;
            std::map<QString, QVariant> row;
            int panel = -1;  // the bottom panel chosen in place of the row's own, on page 1 alone
        };
        std::vector<Measurement> measurements{
            {"ordinary", ordinaryRow()}, {"extreme", extremeRow()},     {"sparse", sparseRow()},
            {"invalid", ordinaryRow()},  {"other mode", otherModeRow()}};
        // The other choices of a switchable bottom panel, with the heavy member.
        for (const int panel : otherPanels(sheet, country)) measurements.push_back({"extreme", extremeRow(), panel});
        for (auto [kind, row, panel] : measurements) {
            if (!onlyKinds.empty() && !onlyKinds.count(kind)) continue;
            const bool invalid = kind == QLatin1String("invalid");
            if (invalid && sheet.pedometer) continue;
            if (kind == QLatin1String("other mode") &&
                (!sendsModeThatShows(sheet.model, country) || sheet.pedometer || sheet.kids || sheet.childPrint))
                continue;
            if (panel >= 0) row["print_option_ctrl"] = panel;
            if (kind != QLatin1String("sparse"))
                if (const QString missing = completeRow(sheet.model, country, row); !missing.isEmpty())
                    problems.push_back({Rule::Values, sheet.model, country, "the check has no value of " + missing});
            // The extreme measurement is judged edema wherever the analyser sends the
            // judgement: the sheets note it (in place of the body type, as a word or a mark).
            if (kind == QLatin1String("extreme") && sendsEdemaJudgement(sheet.model, country)) row["bujong_judge"] = 3;
            // The analysers that send a pound member's masses in pounds: every mass, its
            // limits and control values in pounds, as their pound records carry them.
            if (sheet.lb && analyser_sim::Sends_Pounds(sheet.model)) putInPounds(row);
            if (kind != QLatin1String("sparse"))
                for (const Sent_Columns& sent : kSentColumns)
                    if (QLatin1String(sent.model) == sheet.model && (!sent.lbOnly || sheet.lb) &&
                        (!sent.kind || QLatin1String(sent.kind) == kind))
                        for (const auto& [k, v] : sent.columns) row[k] = v;
            if (invalid)
                for (const auto& [k, v] : invalidColumns()) row[k] = v;
            if (kind == QLatin1String("ordinary") || invalid) row["mname"] = longestName(sheet.model, country);
            if (sheet.kids)
                for (const auto& [k, v] : childColumns(kind)) row[k] = v;
            if (sheet.childPrint)
                for (const auto& [k, v] : childPrintColumns(kind)) row[k] = v;
            row["IsKgLb"] = sheet.lb ? 1 : 0;  // TRELLIMAR 520 reads the rows of the member's unit
            // The analysers the sheet does not convert send a pound member's height in inches.
            if (sheet.lb && !convertsHeight(sheet.model))
                row["height"] = std::round(row.at("height").toDouble() / 2.54 * 10) / 10;
            ++members;
            memberKind = kind;
            const qint64 member = addMember(memberId(), row.at("sex").toString());
            makeCurrent(member, sheet.lb);
            addMeasure(member, memberId(), "2024-05-06", "10:11:12", row);
            if (sheet.kids && kind != QLatin1String("sparse")) addChildHistory(member, memberId(), kind, row);
            // Earlier measurements, a week apart, the weight and water swinging round the present ones.
            if (kind != QLatin1String("sparse"))
                for (int i = sheet.history; i >= 1; --i) {
                    std::map<QString, QVariant> earlier = row;
                    const double swing = (i % 3 - 1) * 1.5 + i * 0.4;
                    earlier["weight"] = row.at("weight").toDouble() + swing;
                    earlier["tbw_quantity"] = row.at("tbw_quantity").toDouble() - swing / 2;
                    addMeasure(member, memberId(), QDate(2024, 5, 6).addDays(-7 * i).toString("yyyy-MM-dd"), "10:11:12",
                               earlier);
                }
            const QString label = QString(sheet.name ? sheet.name : sheet.model) + (sheet.lb ? " lb" : "") + " (" +
                                  kind + ")" + (panel >= 0 ? QString(" ") + kPanelNames[panel] : QString());
            // The window selects the option of the row's panel; the print draws it.
            const int option = Result_Panel_Option(sheet.model, country, row.count("print_option_ctrl")
                                                                             ? row.at("print_option_ctrl").toInt()
                                                                             : 0);
            for (int i = 0; i < 3; ++i) panelOptions[i].setChecked(i == option);
            if (sheet.pedometer) {
                // A measurement of the previous period for the practical block's third row.
                if (kind != QLatin1String("sparse"))
                    addMeasure(member, memberId(), "2024-04-15", "09:00:00", row);
                addPedometerDays(member, memberId(), kind);
                append(problems, pedometerProblems(sheet, country, member, label));
                continue;
            }
            const bool page1Only = onlyPage1Screen || panel >= 0;
            append(problems, screenProblems(sheet, country, member, label, page1Only));
            if (!invalid && !onlyPage1Screen) append(problems, paperProblems(sheet, country, member, label, panel >= 0));
        }
        return problems;
    }

    // Pictures the build draws for each country into its program folder
    // (DATAFILE/<country>), copied into the IMAGE folder: drawing them afresh in every
    // test process cost more than the pages that show them. Where the build's folder
    // lacks one of `names` (a tree built without its program files), `draw` draws
    // them all once a process into a folder of their `kind`, as the build does.
    static void shipBuiltPictures(const QString& kind, const QString& country, const QStringList& names,
                                  const std::function<void(const QString& folder)>& draw) {
        static QTemporaryDir drawn;
        static std::set<QString> done;
        const QDir built(QStringLiteral(TORVANEL_BUILD_PROGRAM_FILES "/DATAFILE/") + country);
        const QString folder = drawn.filePath(kind + "/" + country);
        for (const QString& f : names) {
            QString from = built.filePath(f);
            if (!QFile::exists(from)) {
                if (!done.count(folder)) {
                    ASSERT_TRUE(QDir().mkpath(folder));
                    draw(folder);
                    done.insert(folder);
                }
                from = QDir(folder).filePath(f);
            }
            QFile::remove(Install_Folder("IMAGE") + f);
            ASSERT_TRUE(QFile::copy(from, Install_Folder("IMAGE") + f)) << f.toStdString();
        }
    }

    static QString caption(const QString& s, const QString& k, const QString& t) { return GetString_ofINI(s, k, t); }

    // The food-menu pictures the guidance pages paint, in the country's words.
    static void shipFoodMenus(const QString& country) {
        QStringList names;
        for (int band = picgen::kFoodMenuFirstBand; band <= picgen::kFoodMenuLastBand; band += picgen::kFoodMenuBandStep)
            for (const bool plain : {true, false}) names << picgen::Food_Menu_File_Name(band, plain);
        shipBuiltPictures("food menus", country, names, [&](const QString& folder) {
            for (int band = picgen::kFoodMenuFirstBand; band <= picgen::kFoodMenuLastBand; band += picgen::kFoodMenuBandStep)
                for (const bool plain : {true, false}) {
                    QString error;
                    ASSERT_TRUE(picgen::Write_Food_Menu_Picture(band, plain, folder, country, caption, error))
                        << error.toStdString();
                }
        });
    }

    // The growth charts of the children's sheet in the country's words and its star
    // and ohm marks, in the IMAGE folder where the sheet, the export and the printer
    // load them.
    static void shipGrowthCharts(const QString& country) {
        std::vector<const picgen::Drawn_Picture*> pictures;
        for (const auto& list : {picgen::Kids_Growth_Charts(), picgen::Kids_Marks()})
            for (const picgen::Drawn_Picture* picture : list)
                if (picgen::Drawn_Picture_In_Edition(*picture, country)) pictures.push_back(picture);
        QStringList names;
        for (const picgen::Drawn_Picture* picture : pictures)
            for (const picgen::Drawn_File& f : picture->files) names << QString::fromUtf8(f.name);
        shipBuiltPictures("children's pictures", country, names, [&](const QString& folder) {
            for (const picgen::Drawn_Picture* picture : pictures) {
                QString error;
                ASSERT_TRUE(picgen::Write_Drawn_Picture(*picture, folder, country, caption, error))
                    << error.toStdString();
            }
        });
    }

    // What the record decides before the page is drawn, as the window (and its
    // print) or the export run takes it in the country: the children's and
    // child-print states (the globals the entries read), page 1's background and,
    // for a children's line, the growth chart loaded afresh. A line's variant is
    // drawn only where the routing gives it: a child measured where the window
    // shows the adults' page gets the adults' page.
    struct Record_State {
        QString page1;  // page 1's background
        std::unique_ptr<platform::RasterCanvas> chart;
        bool kids = false, childPrint = false, manPage = false;
    };
    static Record_State recordState(const Sheet& sheet, const QString& country, qint64 member,
                                    Sheet_Record_Reader reader = Sheet_Record_Reader::Window) {
        tfKidsResultPageState = tfOmreKidsPageState = tfDK2ChildPrintState = tfDK2ManPageState = false;
        Record_State state;
        state.page1 = Result_Page1_Background_For(sheet.model, country, tfCurrentIsKgLb, false);
        if (sheet.kids) state.chart = std::make_unique<platform::RasterCanvas>(kRunoLinePixelWidth, kRunoLinePixelHeight);
        platform::Recordset rs = measures(member);
        rs.MoveLast();
        Sheet_Record_State(rs, sheet.model, country, reader,
                           {[&state](const QString& file) { state.page1 = file; },
                            [&state](const QString& file) {
                                if (state.chart) state.chart->SetPicture(platform::Kept_Picture(Install_Folder("IMAGE") + file));
                            }});
        state.kids = tfKidsResultPageState;
        state.childPrint = tfDK2ChildPrintState;
        state.manPage = tfDK2ManPageState;
        return state;
    }

    // A child's earlier children's measurements, each half a year before the next,
    // with the growth ranks they had then: the growth chart's history plots them and
    // joins them by lines. The extreme member has more than the six the plot shows.
    static void addChildHistory(qint64 member, const QString& id, const QString& kind, std::map<QString, QVariant> row) {
        struct Earlier {
            int height, weight;
        };
        static constexpr Earlier kOrdinary[] = {{471, 560}, {430, 585}, {455, 522}};
        static constexpr Earlier kExtreme[] = {{998, 12}, {960, 1}, {20, 999}, {500, 500}, {970, 30}, {1, 2}, {700, 300}};
        const std::span<const Earlier> earlier = kind == QLatin1String("extreme") ? std::span<const Earlier>(kExtreme)
                                                                                  : std::span<const Earlier>(kOrdinary);
        for (size_t i = 0; i < earlier.size(); ++i) {
            row["height_for_runo"] = earlier[i].height;
            row["weight_for_runo"] = earlier[i].weight;
            const QDate date = QDate(2024, 5, 6).addMonths(-6 * static_cast<int>(i + 1));
            addMeasure(member, id, date.toString("yyyy-MM-dd"), "10:11:12", row);
        }
    }

    static void append(Problems_List& to, const Problems_List& from) { to.insert(to.end(), from.begin(), from.end()); }

    Problems_List check(const Sheet& sheet, const QString& country, const QString& page, const QString& background,
                        const platform::RecordingCanvas& drawn) {
        const QString picture = layout_check::Picture_Of(background);
        const QString file = picture.isEmpty() ? QString() : layout_check::Layout_File_Of(picture, country);
        const picgen::Layout_Target target = layout_check::Target_Of(background);
        Problems_List problems;
        const auto report = [&](Rule rule, const QString& text) { problems.push_back({rule, page, country, text}); };
        if (qEnvironmentVariableIsSet("TORVANEL_LAYOUT_DUMP"))
            for (const platform::CanvasOp& op : drawn.OpsOf(platform::CanvasOp::Text)) {
                const QRectF b = layout_check::Ink_Box(op, drawn);
                std::printf("DUMP %s %s | %s | %.1f %.1f %.1f %.1f | %.1f %.1f %g\n", qPrintable(page),
                            qPrintable(country), qPrintable(op.text), b.left(), b.top(), b.right(), b.bottom(), op.x1,
                            op.y1, op.font.size);
            }
        const QString pictureName = QString(page).replace(' ', '_') + "_" + country + ".png";
        // One picture a page for both uses: drawing a page again in the same process
        // may antialias a glyph differently (the font engine's caches).
        QImage pagePicture;
        const auto pictureNow = [&]() -> const QImage& {
            if (pagePicture.isNull()) pagePicture = pictureOfPage(file, country, target, drawn);
            return pagePicture;
        };
        // A check on a changed background draws members of its own (other IDs on the
        // page): it neither writes the pictures nor compares them.
        if (const QString out = qEnvironmentVariable("TORVANEL_LAYOUT_PICTURES"); !out.isEmpty() && !replaced)
            pictureNow().save(out + "/" + pictureName);
        // A refactoring of the sheets keeps every page pixel for pixel: the pictures
        // of an earlier revision (TORVANEL_LAYOUT_PICTURES) are compared.
        if (const QString reference = qEnvironmentVariable("TORVANEL_LAYOUT_REFERENCE");
            !reference.isEmpty() && !replaced) {
            const QImage before(reference + "/" + pictureName);
            const QImage now = pictureNow().convertToFormat(before.format());
            if (before.isNull()) report(Rule::Reference, pictureName + ": no reference picture");
            else if (before != now) report(Rule::Reference, pictureName + ": differs from the reference picture");
        }
        if (!picture.isEmpty() && file.isEmpty())
            report(Rule::Background, "no layout draws the background \"" + picture + "\"");
        const layout_check::Background bg = replaced && replaced->name == picture
                                                ? layout_check::Background_Of(*replaced, country, target)
                                                : layout_check::Background_Of(file, country, target);
        if (qEnvironmentVariableIsSet("TORVANEL_LAYOUT_DUMP"))
            for (const auto& c : bg.captions)
                std::printf("BGDUMP %s %s | %s | %.1f %.1f %.1f %.1f\n", qPrintable(page), qPrintable(country),
                            qPrintable(c.text), c.box.left(), c.box.top(), c.box.right(), c.box.bottom());
        layout_check::Page checked{
            .name = page, .country = country, .background = &bg, .drawn = &drawn, .allowances = sheet.allowances};
        checked.free = freeAreasOf(bg.name);
        checked.own = {"Member", longestName(sheet.model, country), "Wolfeschlegelsteinhausen", memberId(), sheet.model};
        checked.corpus = &shippedTexts();
        checked.fullMeasurement = !page.contains("(sparse)") && !page.contains("(invalid)");
        checked.paper = page.endsWith(" paper");
        append(problems, layout_check::Problems(checked));
        return problems;
    }

    // The page as it looks: the background drawn, then the recorded page replayed
    // on it (TORVANEL_LAYOUT_PICTURES names a folder for these pictures).
    static QImage pictureOfPage(const QString& layoutFile, const QString& country, picgen::Layout_Target target,
                                const platform::RecordingCanvas& drawn) {
        platform::RasterCanvas page(drawn.DeviceWidth(), drawn.DeviceHeight(), drawn.DpiX());
        page.SetScaleMode(platform::vbMillimeters);
        page.SetScaleWidth(210);
        page.SetScaleHeight(297);
        // On paper the background picture is stretched over the printable area,
        // its type with it, as the page's own type shrinks.
        page.SetPaperMm(QSizeF(210, 297));
        picgen::Picture_Layout layout;
        QString error;
        if (!layoutFile.isEmpty() && picgen::Read_Layout(layout_check::Layout_Folder() + layoutFile, country, layout, error))
            picgen::Draw_Layout(
                layout, page, country, false,
                [](const QString& s, const QString& k, const QString& t) { return GetString_ofINI(s, k, t); }, target);
        QImage image = page.Image();
        QPainter painter(&image);
        layout_check::Paint_Page(painter, drawn);
        painter.end();
        return image;
    }

    // The window's pages of the member (page 1 alone when asked), each against its
    // background, and page 1 of the export of the ordinary measurement.
    Problems_List screenProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label,
                                 bool page1Only) {
        layout_check::Font_Canvas pages[3];
        Sheet_Targets.picMemberResult = &pages[0];
        Sheet_Targets.picMemberResultSecond = &pages[1];
        Sheet_Targets.picMemberResultThird = &pages[2];
        // Each member's sheet is a newly opened window: it holds no printed growth chart
        // (the one held would be an earlier member's print, in another country).
        frmMemberResultPage.imgKidsJPGConvertBox = QImage();
        const Record_State state = recordState(sheet, country, member);
        Sheet_Targets.picRunoLinePicture = state.chart.get();
        const Result_Dispatch dispatch = Result_Page_Dispatch(sheet.model, country, tfCurrentIsKgLb, state.kids);
        // (Page 1's entry runs first; the later pages are drawn only to be checked.)
        for (int i = 0; i < (page1Only ? std::min(dispatch.count, 1) : dispatch.count); ++i) {
            platform::Recordset rs = measures(member);
            dispatch.entries[i].run(static_cast<int32_t>(member), rs, 0);
        }
        const Shown_Tabs shown = shownTabs(sheet, country);
        const Result_Later_Backgrounds later =
            Result_Later_Backgrounds_For(sheet.model, country, tfCurrentIsKgLb, state.kids);
        Problems_List problems = check(sheet, country, label + " page 1 screen", state.page1, pages[0]);
        if (!page1Only) {
            if (label.contains("(ordinary)"))
                append(problems, exportProblems(sheet, country, member, label, pages[0], state));
            // The child print changes page 1 alone: its later pages are the ordinary line's.
            if (shown.second && !sheet.childPrint)
                append(problems, check(sheet, country, label + " page 2 screen", later.second, pages[1]));
            if (shown.third && !sheet.childPrint)
                append(problems, check(sheet, country, label + " page 3 screen", later.third, pages[2]));
        }
        Sheet_Targets = Sheet_Target_Set{};
        return problems;
    }

    // The later tabs the window shows: tab 1 (page 2) where the model's page-1 row
    // starts on two pages (the page-count option hides it otherwise), and neither
    // where the tab table hides it for the member's units (tfCurrentIsKgLb there).
    struct Shown_Tabs {
        bool second = false, third = false;
    };
    static Shown_Tabs shownTabs(const Sheet& sheet, const QString& country) {
        const Result_Hidden_Tabs hidden = Result_Hidden_Tabs_For(sheet.model, country, tfCurrentIsKgLb);
        return {Result_Page1_Setup_For(sheet.model, country).secondPage && !hidden.second, !hidden.third};
    }

    // Page 1 of the export picture of the measurement, drawn by the export run as
    // the outside program gets it (without writing its files), against page 1 of
    // the sheet window: the same drawing on the same background.
    // Where the export run reads the record another way than the window (a child
    // measured where the window shows the adults' page), the export's page is
    // its own page, checked against its own background.
    Problems_List exportProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label,
                                 const platform::RecordingCanvas& window, const Record_State& shown) {
        const QString page = label + " page 1 export";
        const Record_State exporting = recordState(sheet, country, member, Sheet_Record_Reader::Export);
        const bool ownPage = exporting.page1 != shown.page1 || exporting.kids != shown.kids ||
                             exporting.childPrint != shown.childPrint;
        const QString background = exporting.page1;
        if (!background.isEmpty() && !QFile::exists(Install_Folder("IMAGE") + background))
            sheet_rows::addImage(background);
        layout_check::Font_Canvas exported;
        Sheet_Targets.picMemberResultForInterface = &exported;
        // The picture alone, as the switches of a JPEG export have it (the bottom panel
        // is switched to the member's own after every panel filled the record).
        const bool text = tfCheckMakeMeasureText, csv = tfCheckMakeMeasureCSV, jpg = tfCheckMakeMeasureJPG;
        const QString folder = strInterfaceWriteFilePath;
        static QTemporaryDir written;
        strInterfaceWriteFilePath = written.path() + "/";
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = false;
        tfCheckMakeMeasureJPG = true;
        Queue_Measure_Result_For_Interface(static_cast<double>(member), memberId(), QDate(2024, 5, 6),
                                           QTime(10, 11, 12));
        tfCheckMakeMeasureText = text, tfCheckMakeMeasureCSV = csv, tfCheckMakeMeasureJPG = jpg;
        strInterfaceWriteFilePath = folder;
        tfResultDrawForInterface = false;
        Sheet_Targets.picMemberResultForInterface = nullptr;
        Problems_List problems;
        const auto report = [&](const QString& what) { problems.push_back({Rule::Export, page, country, what}); };
        QString drawnOn;
        for (const platform::CanvasOp& op : exported.OpsOf(platform::CanvasOp::Background)) drawnOn = QFileInfo(op.text).fileName();
        if (drawnOn.compare(background, Qt::CaseInsensitive) != 0)
            report("drawn on \"" + drawnOn + "\", " + (ownPage ? "its page 1 on \"" : "the window's page 1 on \"") +
                   background + "\"");
        if (ownPage) {
            append(problems, check(sheet, country, page, background, exported));
            return problems;
        }
        if (bareExport(sheet.model, country)) {
            // Only the background: nothing drawn over it.
            for (const platform::CanvasOp& op : exported.Ops())
                if (op.kind == platform::CanvasOp::Text || op.kind == platform::CanvasOp::Line ||
                    op.kind == platform::CanvasOp::Box || op.kind == platform::CanvasOp::FilledBox ||
                    op.kind == platform::CanvasOp::Ellipse || op.kind == platform::CanvasOp::Point ||
                    op.kind == platform::CanvasOp::Image) {
                    report("draws " + (op.text.isEmpty() ? QString("a mark") : "\"" + op.text + "\"") +
                           " where the export has the bare background");
                    break;
                }
            return problems;
        }
        QStringList differences = layout_check::Page_Differences(window, exported);
        if (differences.size() > 12) differences = differences.mid(0, 12) << "...";
        if (!differences.isEmpty()) report("differs from the window's page 1: " + differences.join("; "));
        return problems;
    }

    // The pages the print of the member puts on plain paper (page 1 alone when
    // asked), with the states the window set for the record.
    Problems_List paperProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label,
                                bool page1Only) {
        Problems_List problems;
        struct Printed {
            Sheet_Entry entry;
            Result_Background_Choice choice;
            const char* page;
        };
        const Record_State shown = recordState(sheet, country, member);
        const bool kids = shown.kids;
        const Sheet_Entry page1 = Result_Print_Page1_Entry(sheet.model, country, tfCurrentIsKgLb, kids, false);
        Result_Background_Choice first{.childPrint = shown.childPrint, .manPage = shown.manPage, .kids = kids};
        // The imperial sheet prints on its own background ("... INCH"), but for TRELLIMAR 520, which has only that one.
        first.imperial = Result_Print_Imperial_Background(sheet.model, country, tfCurrentIsKgLb, kids, first);
        std::vector<Printed> printed{{page1, first, "page 1"}};
        for (const Result_Print_Further_Page& p : Result_Print_Further_Pages(sheet.model, country, false)) {
            if (!p.plain || sheet.childPrint || page1Only) continue;
            Result_Background_Choice c;
            c.second = p.option == Result_Print_Option::Second;
            c.third = p.option == Result_Print_Option::Third;
            c.imperial = Result_Print_Imperial_Background(sheet.model, country, tfCurrentIsKgLb, kids, c);
            // A page whose background the country's edition does not ship is not printed.
            if (layout_check::Layout_File_Of(layout_check::Picture_Of(Result_Print_Background_Name(sheet.model, country, c)), country).isEmpty())
                continue;
            printed.push_back({p.entry, c, c.third ? "page 3" : "page 2"});
        }
        for (const Printed& p : printed) {
            if (!p.entry.run) continue;
            layout_check::Font_Canvas paper(300, layout_check::Printable_Area_Mm());
            Sheet_Targets.Printer = &paper;
            // The print loads the growth chart afresh, as the window's record state does.
            const Record_State state = recordState(sheet, country, member);
            Sheet_Targets.picRunoLinePicture = state.chart.get();
            platform::Recordset rs = measures(member);
            p.entry.run(static_cast<int32_t>(member), rs, -1);
            Sheet_Targets.picRunoLinePicture = nullptr;
            append(problems, check(sheet, country, label + " " + p.page + " paper",
                                   Result_Print_Background_Name(sheet.model, country, p.choice), paper));
            Sheet_Targets.Printer = nullptr;
        }
        return problems;
    }

    // The pedometer page on screen (the window's pedometer tab) and on plain paper.
    Problems_List pedometerProblems(const Sheet& sheet, const QString& country, qint64 member, const QString& label) {
        const QString kind = strLifeCorderSelect;
        strLifeCorderSelect = sheet.pedometerKind;
        const std::unique_ptr<const QString, std::function<void(const QString*)>> restoreKind(
            &kind, [](const QString* was) { strLifeCorderSelect = *was; });
        layout_check::Font_Canvas page, paper(300, layout_check::Printable_Area_Mm());
        Sheet_Targets.picLifeCorderResult = &page;
        Sheet_Targets.Printer = &paper;
        for (const int16_t flag : {0, -1}) {
            platform::Recordset rs = measures(member);
            Get_Member_LifeCorder_Result_Print(static_cast<int32_t>(member), rs, flag);
        }
        Problems_List problems = check(sheet, country, label + " pedometer screen", "LIFECORDER.JPG", page);
        append(problems, check(sheet, country, label + " pedometer paper", "LIFECORDER.SVG", paper));
        Sheet_Targets = Sheet_Target_Set{};
        return problems;
    }

    // The member kept in its unit (member_info's IsKgLb) and made the current one, as
    // the main window's member lists make it: the program takes the current unit
    // from it, and the window, the print and the export route the pages by that.
    static void makeCurrent(qint64 member, bool pounds) {
        objTodayMeasureDB.Execute("UPDATE member_info SET IsKgLb = ? WHERE pindex = ?", {pounds ? 1 : 0, member});
        platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT IsKgLb FROM member_info WHERE pindex = ?", {member});
        Set_Current_Member_Unit(rs.Fields("IsKgLb").toText());
    }

    int members = 0;
    QString memberKind;  // the measurement's kind the member is made for
    // The member's ID: on the ordinary measurement (and the invalid one, drawn for the
    // same member's row) as long as the ID box takes (20 digits), on the others short.
    QString memberId() const {
        const bool longest = memberKind == QLatin1String("ordinary") || memberKind == QLatin1String("invalid");
        return longest ? QString::number(members).rightJustified(20, QLatin1Char('9')) : QString("L%1").arg(members);
    }
    const picgen::Picture_Layout* replaced = nullptr;  // drawn in place of the shipped layout of its name
    // A test about one page checks only it: the measurements of these kinds (none:
    // every kind), page 1 on screen alone.
    std::set<std::string> onlyKinds;
    bool onlyPage1Screen = false;
};

// The BMI unit's raised "2" sits against "(kg/m" on every sheet.
const Allowance kSquared{"2", Allowance::Texts, "\\(kg/m"};

// The edema mark is a picture taller than its dot, which stands under its class word.
const Allowance kEdemaMark{"OPTIMAL|LOW EDEMA|EDEMA", Allowance::Pictures, "imgBodyTypeMarkNUVAAndNUVEK"};
// The same mark under the translated class words of the NUVA and NUVEK sheet.
const Allowance kEdemaMarkWords{"정상|경도|부종|正常|軽度|浮腫|轻度|水肿|Normal|Leicht|Ödem", Allowance::Pictures,
                                "imgBodyTypeMarkNUVAAndNUVEK"};

// On the edema-judged (extreme) measurement the NUVA and NUVEK sheet prints its note in
// place of the body type and no body-type comment: the comment's frame stays empty.
const Allowance kEdemaNoComment{"Body type comment|체형 소견|体型评语|Kommentar zum Körpertyp", Allowance::Empty,
                                ".*\\(extreme\\).*"};

// The countries besides a line's own (KOREA and ENGLISH; ENGLISH; ENGLISH and
// GERMAN) that draw the imperial sheet of a model's members in pounds, on the
// model's " INCH" background in their words and fonts.
const std::vector<const char*> kImperialElsewhere{"JAPAN", "CHINA", "GERMAN", "ETC COUNTRY"};
const std::vector<const char*> kImperialAbroad{"KOREA", "JAPAN", "CHINA", "GERMAN", "ETC COUNTRY"};
const std::vector<const char*> kImperialBesidesEnglishGerman{"KOREA", "JAPAN", "CHINA", "ETC COUNTRY"};
// ETC COUNTRY, where it draws pages of its own (ENGLISH's words in KOREA's face and places, its
// own backgrounds): the ordinary measurement alone.
const std::vector<const char*> kEtcOrdinary{"ETC COUNTRY"};

// The sheets checked, each with the countries its tables distinguish and the
// overlaps it makes on purpose.
const Sheet kSheets[] = {
    {"DELKAR DORE II",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared,
      // Where the sheet's own places leave too little room whatever the background:
      // the last label of the fat scales reaches the unit "(%)", a weight of 100 kg
      // or more reaches its range, and the protein range touches the ECW word.
      {" 150", Allowance::Texts, "\\(%\\)"},
      {"1\\d\\d\\.\\d", Allowance::Texts, "\\[.*\\]"},
      {"\\[.*\\]", Allowance::Texts, "/?\\w+\\.?"},
      // In the Chinese font, which stands lower and taller than the Western one, a
      // segment's mass touches its share of the standard, and a predicted visceral
      // fat area the scale label under it.
      {"\\d+\\.\\d\\d", Allowance::Texts, "\\d+%"},
      {" \\d+(\\.\\d)?", Allowance::Texts, " \\d+"}}, false, false, nullptr, false, kEtcOrdinary},
    {"EZA 461", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared},
     false, false, nullptr, false, kEtcOrdinary},
    {"EZA 868", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared, kEdemaMark},
     false, false, nullptr, false, kEtcOrdinary},
    {"TRELLIMAR 527", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared, kEdemaMark},
     false, false, nullptr, false, kEtcOrdinary},
    {"QALM 810",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {// In JAPAN the abdominal block's fat mass under the prediction stands against
      // the prediction's visceral-fat figure of the present year.
      {" \\d+\\.\\d", Allowance::Texts, " \\d+"},
      // The small 2 of the BMI unit stands against the "m" of "(kg/m" in the
      // wider Korean face.
      {"\\(kg/m", Allowance::Texts, "2"}}, false, false, nullptr, false, kEtcOrdinary},
    {"PYRANO DORE",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared,
      // In the main table the protein range stands against the extracellular water's
      // word below it, and the protein word against the mineral range beside it.
      {"\\[.*\\]", Allowance::Texts, "/?\\w+"},
      // The ENGLISH abdominal advice lines stand 3 mm apart at 8 points, the first 3 mm
      // under the template: descenders reach the next line.
      {"Your (visceral|waist).*", Allowance::Texts, "Your (visceral|waist).*|[A-Z][a-z]+ [a-z].*\\."}},
       false, false, nullptr, false, kEtcOrdinary},
    {"SUVO RUNO", {"KOREA", "ENGLISH", "GERMAN", "CHINA", "JAPAN", "ETC COUNTRY"}, {kSquared}, true},
    {"RUNO 627", {"KOREA", "ENGLISH", "GERMAN", "CHINA", "JAPAN", "ETC COUNTRY"}, {kSquared}, true},
    // The small "2" of the BMI unit "(kg/m2)" stands on the opening and the closing on purpose.
    {"OBRU 6.6 DORE",
     {"KOREA", "JAPAN", "ENGLISH", "CHINA", "GERMAN"},
     {{"\\(kg/m", Allowance::Texts, "2"}, {"2", Allowance::Texts, "\\)"}}, false, false, nullptr, false, kEtcOrdinary},
    // The fat-type bracket "((  ))" is printed round the background's type word.
    {"MIRDA 4.4 DORE",
     {"KOREA", "JAPAN", "ENGLISH", "CHINA", "GERMAN"},
     {{"\\(kg/m", Allowance::Texts, "2"},
      {"2", Allowance::Texts, "\\)"},
      {"\\(\\( +\\)\\)", Allowance::Captions, "피하형|내장형|Subcut\\.|Visceral|皮下|内臓|内脏|Subkutan|Viszeral"}},
       false, false, nullptr, false, kEtcOrdinary},
    // Its own sheet in KOREA only; elsewhere the model gets the SUVO 582 sheet.
    {"PLUSOMRE 414", {"KOREA"}, {kSquared}},
    // A child's measurement with the children's display option on: the growth line
    // in place of the body type's comment, on screen, on paper and in the export.
    // The comment's frame is the adults' too: the chart covers its notes caption.
    {"PLUSOMRE 414", {"KOREA"}, {kSquared, {"메모", Allowance::Pictures, "picRunoLinePicture(Result)?"}}, true, false,
     "PLUSOMRE 414 kids"},
    // The KOREA segmental rows stand 2 mm apart: a mass in kg reaches the
    // percentage printed under it.
    {"QALM 610",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared,
      {"\\d+\\.\\d\\d kg", Allowance::Texts, "\\d+ %"},
      // The fat-type bracket is printed round the background's type word.
      {"\\( +\\)", Allowance::Captions, "Subcut\\.|Visceral|피하|내장|皮下|内臓|内脏|Subk\\.|Viszeral"}},
       false, false, nullptr, false, kEtcOrdinary},
    // Its own sheet outside JAPAN; in JAPAN the DELKAR DORE II page 1 and the
    // Japanese second page. The small "2" of the BMI unit stands on the opening and
    // the closing on purpose. In JAPAN (the DELKAR DORE II page) the protein range
    // touches the ECW word.
    {"DELKAR DORE",
     {"KOREA", "ENGLISH", "CHINA", "GERMAN", "ETC COUNTRY", "JAPAN"},
     {{"\\(kg/m", Allowance::Texts, "2"},
      {"2", Allowance::Texts, "\\)"},
      {"\\[.*\\]", Allowance::Texts, "/?\\w+\\.?"}}},
    // The last BMI label stands 2 mm before its tick at the end of the scale and
    // reaches the unit.
    {"QALM 410",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared, {"\\d+\\.\\d\\d", Allowance::Texts, "\\(kg/m"}}, false, false, nullptr, false, kEtcOrdinary},
    // The adult sheet of RUNO 627 (the VESTRA 730 sheet): its own panels in ENGLISH.
    {"RUNO 627",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {},
     false,
     false,
     "RUNO 627 adult", false, kEtcOrdinary},
    // The SUVO 582 sheet in each country its section table tells apart, then the
    // same sheet for the adults of SUVO RUNO and for PLUSOMRE 414 outside KOREA.
    {"SUVO 582 DORE", {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"}, {kSquared}},
    {"SUVO RUNO",
     {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"},
     {kSquared},
     false,
     false,
     "SUVO RUNO adult", false, kEtcOrdinary},
    {"PLUSOMRE 414", {"JAPAN", "ENGLISH", "CHINA", "GERMAN"}, {kSquared}, false, false, nullptr, false, kEtcOrdinary},
    // The one page of the two models. The edema mark is a picture taller than its dot.
    {"NUVA", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared, kEdemaMark, kEdemaMarkWords, kEdemaNoComment},
     false, false, nullptr, false, kEtcOrdinary},
    {"NUVEK", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared, kEdemaMark, kEdemaMarkWords, kEdemaNoComment},
     false, false, nullptr, false, kEtcOrdinary},
    // The imperial sheet: every TRELLIMAR 520 measurement (members in either unit) and the
    // members in pounds of the models that draw it, on their own " INCH" backgrounds.
    {"TRELLIMAR 520", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {kSquared},
     false, true, nullptr, false, kEtcOrdinary},
    {"TRELLIMAR 520", {"ENGLISH", "KOREA", "JAPAN", "CHINA", "GERMAN"}, {kSquared},
     false, false, nullptr, false, kEtcOrdinary},
    {"QALM 410", {"KOREA", "ENGLISH"}, {kSquared}, false, true, nullptr, false, kImperialElsewhere},
    {"DELKAR DORE II", {"ENGLISH", "GERMAN"}, {kSquared}, false, true, nullptr, false, kImperialBesidesEnglishGerman},
    // The child print of DELKAR DORE II (KOREA only): the growth chart in place of the
    // body type, whose marks are points on its lines. As on the adults' page the last
    // label of a fat scale reaches its unit "(%)".
    {"DELKAR DORE II",
     {"KOREA"},
     {kSquared, {"\\x07", Allowance::Lines, ""}, {" 150|\\d\\d\\.\\d", Allowance::Texts, "\\(%\\)"}},
     false,
     false,
     "DELKAR DORE II child print",
     false,
     {},
     true},
    {"QALM 810", {"ENGLISH", "GERMAN"}, {kSquared}, false, true, nullptr, false, kImperialBesidesEnglishGerman},
    {"SUVO 582 DORE", {"KOREA", "ENGLISH"}, {kSquared}, false, true, nullptr, false, kImperialElsewhere},
    {"EZA 461", {"KOREA", "ENGLISH"}, {kSquared}, false, true, nullptr, false, kImperialElsewhere},
    {"EZA 868", {"ENGLISH"}, {kSquared}, false, true, nullptr, false, kImperialAbroad},
    {"TRELLIMAR 527", {"ENGLISH", "GERMAN"}, {kSquared}, false, true, nullptr, false,
     {"KOREA", "JAPAN", "CHINA", "ETC COUNTRY"}},
    {"BREV 240", {"ENGLISH"}, {kSquared}, false, true, nullptr, false, kImperialAbroad},
    // The BREV 240 sheet of members in kilograms; its change graph draws the
    // member's last measurements.
    {"BREV 240", {"KOREA", "ENGLISH", "JAPAN", "CHINA", "GERMAN"}, {}, false, false, nullptr, false, kEtcOrdinary, false, 11},
    // The pedometer page (one for every model) in each country its sections tell apart.
    {"SUVO 582 DORE", {"JAPAN", "CHINA", "ENGLISH", "GERMAN", "KOREA"}, {}, false, false, "pedometer", true, kEtcOrdinary},
    // The same page for the vendor's pedometer, whose weight line and scale the energy graph adds.
    {"SUVO 582 DORE", {"JAPAN", "CHINA", "ENGLISH", "GERMAN", "KOREA"}, {}, false, false, "pedometer VUVI", true,
     kEtcOrdinary, false, 0, "VUVI"},
};

// The pages that still break a rule, each row a sheet of kSheets (by its pages'
// name), a rule and the countries (comma-separated; "" every country of the
// sheet) where it fails. Only still-failing pages stand here: the check reports a
// row that no longer fails, and the families' work takes their rows out.
struct Known_Failure {
    const char* sheet;
    Rule rule;
    const char* countries;
};
const std::vector<Known_Failure> kKnownFailures = {};

QString sheetName(const Sheet& sheet) { return QString(sheet.name ? sheet.name : sheet.model) + (sheet.lb ? " lb" : ""); }

bool inCountries(const Known_Failure& k, const QString& country) {
    return !*k.countries || QString(k.countries).split(',').contains(country);
}

// The row of kKnownFailures that covers a problem of the sheet, -1 when none does.
int knownFailure(const QString& sheet, const Problem& p) {
    for (size_t r = 0; r < std::size(kKnownFailures); ++r)
        if (sheet == QLatin1String(kKnownFailures[r].sheet) && kKnownFailures[r].rule == p.rule &&
            inCountries(kKnownFailures[r], p.country))
            return static_cast<int>(r);
    return -1;
}

QString ruleEnumName(Rule rule) {
    QString name = layout_check::Rule_Name(rule);
    name[0] = name[0].toUpper();
    return name;
}

}  // namespace

// Each line of kSheets is a test of its own, so that the shards of the suite share the pages.
class SheetLayoutPages : public SheetLayout, public ::testing::WithParamInterface<size_t> {};

TEST_P(SheetLayoutPages, EveryPageFitsItsBackground) {
    // TORVANEL_LAYOUT_MODEL=<model> checks that model's pages alone; TORVANEL_LAYOUT_KNOWN=1
    // prints the problems that kKnownFailures covers, and the rows that the other
    // problems found would make.
    const Sheet& sheet = kSheets[GetParam()];
    const QString only = qEnvironmentVariable("TORVANEL_LAYOUT_MODEL");
    if (!only.isEmpty() && only != QLatin1String(sheet.model) && (!sheet.name || only != QLatin1String(sheet.name)))
        GTEST_SKIP() << "TORVANEL_LAYOUT_MODEL names another model";
    const bool printKnown = qEnvironmentVariableIsSet("TORVANEL_LAYOUT_KNOWN");
    const QString name = sheetName(sheet);
    // TORVANEL_LAYOUT_COUNTRIES=<country>,... draws the pages in those countries instead of the line's.
    const QList<QByteArray> asked = qgetenv("TORVANEL_LAYOUT_COUNTRIES").split(',');
    std::vector<const char*> countries = sheet.countries;
    countries.insert(countries.end(), sheet.ordinaryOnly.begin(), sheet.ordinaryOnly.end());
    if (!asked.first().isEmpty()) {
        countries.clear();
        for (const QByteArray& c : asked) countries.push_back(c.constData());
    }
    std::set<std::pair<size_t, QString>> stillFailing;  // rows of kKnownFailures and countries
    std::map<int, QStringList> unknownByRule;
    for (const char* country : countries) {
        SCOPED_TRACE(std::string(sheet.model) + " " + country);
        QStringList unknown;
        const auto named = [country](const char* c) { return QLatin1String(c) == QLatin1String(country); };
        if (asked.first().isEmpty() && std::any_of(sheet.ordinaryOnly.begin(), sheet.ordinaryOnly.end(), named))
            onlyKinds = {"ordinary"};
        const Problems_List problems = problemsOf(sheet, country);
        onlyKinds.clear();
        for (const Problem& p : problems) {
            const int row = knownFailure(name, p);
            if (row >= 0) {
                stillFailing.insert({static_cast<size_t>(row), country});
                if (printKnown) std::printf("KNOWN FAILURE %s\n", qPrintable(p.line()));
                continue;
            }
            unknown << p.line();
            QStringList& countries = unknownByRule[static_cast<int>(p.rule)];
            if (!countries.contains(country)) countries << country;
        }
        EXPECT_TRUE(unknown.isEmpty()) << unknown.size() << " problems:\n" << unknown.join("\n").toStdString();
    }
    // A known failure that no longer fails is a row to remove.
    for (size_t r = 0; r < std::size(kKnownFailures); ++r) {
        const Known_Failure& k = kKnownFailures[r];
        if (name != QLatin1String(k.sheet)) continue;
        for (const char* country : countries)
            if (inCountries(k, country) && !stillFailing.count({r, country}))
                ADD_FAILURE() << "the known failure {\"" << k.sheet << "\", " << layout_check::Rule_Name(k.rule)
                              << ", \"" << k.countries << "\"} no longer fails in " << country
                              << ": take the country (or the row) out of kKnownFailures";
    }
    if (printKnown)
        for (const auto& [rule, countries] : unknownByRule)
            std::printf("KNOWN {\"%s\", Rule::%s, \"%s\"},\n", qPrintable(name),
                        qPrintable(ruleEnumName(static_cast<Rule>(rule))), qPrintable(countries.join(',')));
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetLayoutPages, ::testing::Range<size_t>(0, std::size(kSheets)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string id = sheetName(kSheets[info.param]).toStdString();
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return id + "_" + std::to_string(info.param);
                         });

TEST(SheetLayoutTable, ThePoundLinesDrawEveryCountryThatRoutesAPoundMemberToTheImperialSheet) {
    // The window (table D) and the print table each route a member in pounds by
    // country: the pound pages are drawn in every country where either gives the
    // imperial sheet, and in no other.
    const char* const all[] = {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH", "ETC COUNTRY"};
    for (const Sheet& sheet : kSheets) {
        if (!sheet.lb) continue;
        SCOPED_TRACE(sheet.model);
        std::set<QString> drawn;
        for (const std::vector<const char*>* list : {&sheet.countries, &sheet.ordinaryOnly})
            for (const char* c : *list) drawn.insert(c);
        for (const char* country : all) {
            const bool routed =
                Result_Page1_Is_Imperial(sheet.model, country, true, sheet.kids) ||
                Result_Print_Page1_Entry(sheet.model, country, true, sheet.kids, false).run == Get_Member_Result_Print_inch;
            EXPECT_EQ(drawn.count(country) > 0, routed) << country;
        }
    }
}

TEST(SheetLayoutTable, EveryKnownFailureNamesACheckedSheetAndItsCountries) {
    for (const Known_Failure& k : kKnownFailures) {
        SCOPED_TRACE(k.sheet);
        QStringList countries;  // of every line of the name (a model may have a line per group of countries)
        for (const Sheet& sheet : kSheets)
            if (sheetName(sheet) == QLatin1String(k.sheet))
                for (const char* c : sheet.countries) countries << c;
        ASSERT_FALSE(countries.isEmpty()) << "no line of kSheets draws the pages of this row";
        for (const QString& country : QString(k.countries).split(',', Qt::SkipEmptyParts))
            EXPECT_TRUE(countries.contains(country)) << country.toStdString() << " is not a country of its lines";
    }
}

TEST_F(SheetLayout, ALineMovedOneMillimetreUnderTheValuesIsFound) {
    // The row lines of the DELKAR DORE II body composition run in the gaps
    // between one row's values and the next row's words; a millimetre either way
    // puts them through the texts of some country.
    for (const double shift : {-1.0, 1.0}) {
        SCOPED_TRACE(shift);
        picgen::Picture_Layout layout;
        QString error;
        ASSERT_TRUE(picgen::Read_Layout(layout_check::Layout_Folder() + "dk2_main.layout", "ENGLISH", layout, error));
        bool moved = false;
        for (picgen::Layout_Step& step : layout.steps)
            if (step.kind == picgen::Layout_Step::HLines && step.numbers.size() > 2 &&
                std::abs(step.numbers[2] - 67.95) < 0.01) {
                for (size_t i = 2; i < step.numbers.size(); ++i) step.numbers[i] += shift;
                moved = true;
            }
        ASSERT_TRUE(moved);
        replaced = &layout;
        // The body composition stands on page 1: its screen page is enough.
        onlyKinds = {"ordinary", "extreme"};
        onlyPage1Screen = true;
        QStringList problems;
        for (const char* country : {"ENGLISH", "GERMAN"})
            for (const Problem& p : problemsOf(kSheets[0], country)) problems << p.line();
        replaced = nullptr;
        EXPECT_FALSE(problems.filter(QRegularExpression("crosses the line \\(5\\.0, (6[6-9]|7[6-9]|8[6-9])")).isEmpty())
            << problems.join("\n").toStdString();
    }
}

TEST_F(SheetLayout, TheShippedTextsNameTheGender) {
    // The EZA member header takes its gender words from the shipped Language.ini;
    // without them it printed the sex code.
    strSelectMachine = "EZA 461";
    strMultiCountry = "ENGLISH";
    openComments("ENGLISH");
    const qint64 member = addMember("G1", "0");
    addMeasure(member, "G1", "2024-05-06", "10:11:12", sparseRow());
    layout_check::Font_Canvas page;
    Sheet_Targets.picMemberResult = &page;
    platform::Recordset rs = measures(member);
    Result_Page_Dispatch("EZA 461", "ENGLISH", false, false).entries[0].run(static_cast<int32_t>(member), rs, 0);
    EXPECT_NE(page.FindText("Female"), nullptr) << page.Dump().toStdString();
}

// Each rule on a small page that passes as it stands (a titled frame holding a
// caption and its value) and fails after one change made on purpose.
TEST_F(SheetLayout, EachRuleFailsOnAPageChangedOnPurpose) {
    using picgen::Layout_Step;
    struct Case {
        const char* what;
        std::optional<Rule> rule;  // none: the page passes
        std::function<void(picgen::Picture_Layout&, layout_check::Font_Canvas&, QString& country)> change;
        bool paper = false;  // printed: drawn on the printable area
        std::vector<Allowance> allowances = {};
        bool wholeSheet = false;  // the layout stands for a whole sheet (else a corner of one)
    };
    const auto text = [](layout_check::Font_Canvas& c, double x, double y, const QString& t,
                         platform::VbColor colour = platform::vbBlack) {
        c.SetForeColor(colour);
        c.SetCurrentX(x);
        c.SetCurrentY(y);
        c.Print(t);
    };
    const auto emptyFrame = [](picgen::Picture_Layout& layout, layout_check::Font_Canvas&, QString&) {
        layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 45, 100, 70}));
        layout.steps.push_back(picgen::Text_Step(98, 46, "right", "-", "Fat"));
    };
    // A titled 3 x 3 grid beside the frame, a name in each cell but `left` (""
    // none left out); `split` breaks the middle cell's name over two lines.
    const auto grid = [](picgen::Picture_Layout& layout, const QString& left, bool split) {
        using picgen::Number_Step;
        layout.steps.push_back(Number_Step(Layout_Step::Fill, {110, 10, 200, 16, 30, 53, 87}));
        layout.steps.push_back(picgen::Color_Step(255, 255, 255));
        layout.steps.push_back(picgen::Text_Step(112, 11, "left", "-", "Type"));
        layout.steps.push_back(picgen::Color_Step(60, 60, 60));
        layout.steps.push_back(Number_Step(Layout_Step::Frame, {110, 17, 200, 47}));
        layout.steps.push_back(Number_Step(Layout_Step::VLines, {17, 47, 140, 170}));
        layout.steps.push_back(Number_Step(Layout_Step::HLines, {110, 200, 27, 37}));
        const char* names[9] = {"Thin", "Slim", "Lean", "Fit", "Standard", "Solid", "Heavy", "Broad", "Obese"};
        for (int i = 0; i < 9; ++i) {
            const double x = 125 + 30 * (i % 3), y = 20 + 10 * (i / 3);
            if (names[i] == left) continue;
            if (split && i == 4) {
                layout.steps.push_back(picgen::Text_Step(x, y - 1.5, "center", "-", "Stan-"));
                layout.steps.push_back(picgen::Text_Step(x, y + 1.2, "center", "-", "dard"));
            } else {
                layout.steps.push_back(picgen::Text_Step(x, y, "center", "-", names[i]));
            }
        }
    };
    // A titled 3 x 3 grid named along its edges (a caption under each column, beside
    // each row) with the page's mark in its middle cell, and a name in each cell when
    // `cellsNamed`.
    const auto edgeNamedGrid = [](picgen::Picture_Layout& layout, layout_check::Font_Canvas& c, bool cellsNamed) {
        using picgen::Number_Step;
        layout.steps.push_back(Number_Step(Layout_Step::Fill, {110, 10, 208, 16, 30, 53, 87}));
        layout.steps.push_back(picgen::Color_Step(255, 255, 255));
        layout.steps.push_back(picgen::Text_Step(112, 11, "left", "-", "Type"));
        layout.steps.push_back(picgen::Color_Step(60, 60, 60));
        layout.steps.push_back(Number_Step(Layout_Step::Frame, {108, 17, 208, 56}));
        layout.steps.push_back(Number_Step(Layout_Step::Frame, {112, 19, 196, 49}));
        layout.steps.push_back(Number_Step(Layout_Step::VLines, {19, 49, 140, 168}));
        layout.steps.push_back(Number_Step(Layout_Step::HLines, {112, 196, 29, 39}));
        const char* columns[3] = {"Light", "Middle", "Heavy"};
        const char* rows[3] = {"Fat+", "Fat", "Fat-"};
        const char* names[9] = {"Thin", "Slim", "Lean", "Fit", "Standard", "Solid", "Heavy", "Broad", "Obese"};
        for (int i = 0; i < 3; ++i) {
            layout.steps.push_back(picgen::Text_Step(126 + 28 * i, 50.5, "center", "-", columns[i]));
            layout.steps.push_back(picgen::Text_Step(197, 22 + 10 * i, "left", "-", rows[i]));
        }
        if (cellsNamed)
            for (int i = 0; i < 9; ++i)
                layout.steps.push_back(picgen::Text_Step(126 + 28 * (i % 3), 25 + 10 * (i / 3), "center", "-", names[i]));
        c.LineFilledBox(150, 32, 152, 34, platform::vbRGB(255, 0, 0));
    };
    // A mark of the page: opaque all over, or clear but for its right quarter.
    const auto mark = [](bool clearMargin) {
        QImage image(40, 8, QImage::Format_ARGB32);
        image.fill(clearMargin ? Qt::transparent : Qt::red);
        if (clearMargin)
            for (int y = 0; y < image.height(); ++y)
                for (int x = 30; x < image.width(); ++x) image.setPixelColor(x, y, Qt::red);
        return platform::Picture::FromImage(image, clearMargin ? "margin mark" : "mark");
    };
    // The inked box of the page's value "172.4".
    const auto valueBox = [](layout_check::Font_Canvas& c) {
        return layout_check::Ink_Box(*c.FindText("172.4"), c);
    };
    // A text placed to end two millimetres past the sheet's edge as a full A4
    // device measures it: on paper, too, it leaves the printable area.
    const auto atSheetEdge = [&](layout_check::Font_Canvas& c, const QString& t) {
        layout_check::Font_Canvas a4(300);
        a4.SetFontName("Arial");
        a4.SetFontSize(9);
        text(c, 212 - a4.TextWidth(t), 25, t);
    };
    // The page drawn again: the member's line in the header section, then, when
    // `section` names one, the value in that section.
    const auto inSections = [&](layout_check::Font_Canvas& c, const char* section) {
        c.Clear();
        c.Note("Picture_Print_Member_Info");
        text(c, 60, 32, "Kim Minji");
        if (*section) c.Note(section);
        text(c, 40, 25, "172.4");
    };
    // Frames beside and under the corner's frame, down to `bottom`.
    const auto framedDownTo = [](picgen::Picture_Layout& layout, double bottom) {
        layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {105, 10, 200, 40}));
        layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 45, 200, 195}));
        if (bottom > 195) layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 200, 200, bottom}));
    };
    const Case cases[] = {
        {"nothing changed", std::nullopt, [](auto&, auto&, auto&) {}},
        {"a page with nothing but its header", Rule::Sections,
         [&](auto&, auto& c, auto&) { inSections(c, ""); }},
        {"a page with its header and a section", std::nullopt,
         [&](auto&, auto& c, auto&) { inSections(c, "Picture_Print_Measure_Body_Composition"); }},
        {"a third of the sheet bare under the frames", Rule::Bare,
         [&](auto& layout, auto&, auto&) { framedDownTo(layout, 0); }, false, {}, true},
        {"frames down to the sheet's foot", std::nullopt,
         [&](auto& layout, auto&, auto&) { framedDownTo(layout, 287); }, false, {}, true},
        {"a value outside every frame", Rule::Framed, [&](auto&, auto& c, auto&) { text(c, 150, 100, "68.3"); }},
        {"a mark outside every frame", Rule::Framed,
         [](auto&, auto& c, auto&) { c.LineFilledBox(150, 100, 152, 102, platform::vbRGB(200, 0, 0)); }},
        {"the page's own line through the value", Rule::Clear, [](auto&, auto& c, auto&) { c.Line(35, 27, 70, 27); }},
        {"the page's own bar under half the value", Rule::Clear,
         [](auto&, auto& c, auto&) { c.LineFilledBox(30, 26, 44, 31, platform::vbRGB(0, 150, 140)); }},
        {"a black text on the title bar", Rule::Clear, [&](auto&, auto& c, auto&) { text(c, 60, 11, "[lb]"); }},
        {"a frame cutting the titled frame", Rule::Frames,
         [](auto& layout, auto&, auto&) { layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {80, 30, 130, 60})); }},
        {"no background", Rule::Background, [](auto& layout, auto&, auto&) { layout = picgen::Picture_Layout{}; }},
        {"no text", Rule::Background, [](auto&, auto& c, auto&) { c.Clear(); }},
        {"English captions on a KOREA page", Rule::Script, [](auto&, auto&, auto& country) { country = "KOREA"; }},
        {"a Korean word on an ENGLISH page", Rule::Script, [&](auto&, auto& c, auto&) { text(c, 12, 32, "체중"); }},
        {"a raw \"|\"", Rule::Comment, [&](auto&, auto& c, auto&) { text(c, 12, 32, "Keep|going"); }},
        {"a comment cut inside a word", Rule::Comment,
         [&](auto&, auto& c, auto&) {
             text(c, 12, 30, "Kee");
             text(c, 12, 34, "p your good habits.");
         }},
        {"a range the analyser did not send", Rule::Values, [&](auto&, auto& c, auto&) { text(c, 60, 25, "[0.0~0.0]"); }},
        {"a judgement word with its \"/\"", Rule::Words, [&](auto&, auto& c, auto&) { text(c, 60, 25, "/Optimal"); }},
        {"a value with a \"/\" after it", Rule::Words, [&](auto&, auto& c, auto&) { text(c, 60, 25, "12.5/"); }},
        {"an empty bracket", Rule::Words, [&](auto&, auto& c, auto&) { text(c, 60, 25, "(      )"); }},
        {"a value carrying the unit printed just before it", Rule::Words,
         [&](auto&, auto& c, auto&) {
             text(c, 60 - c.TextWidth("cm ") - 0.5, 25, "cm ");
             text(c, 60, 25, "84.5cm");
         }},
        {"a value after its unit", std::nullopt,
         [&](auto&, auto& c, auto&) {
             text(c, 60 - c.TextWidth("cm ") - 0.5, 25, "cm ");
             text(c, 60, 25, "84.5");
         }},
        {"a titled frame holding nothing", Rule::Filled, emptyFrame},
        // The sheet leaves the frame empty on some measurements: allowed on those pages alone.
        {"a titled frame left empty on a page it may stay empty on", std::nullopt, emptyFrame, false,
         {{"Fat", Allowance::Empty, "rules page"}}},
        {"a titled frame left empty on another page", Rule::Filled, emptyFrame, false,
         {{"Fat", Allowance::Empty, "other page"}, {"Fat", Allowance::Anything, ""}}},
        {"a frame holding only the title the page prints", Rule::Filled,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 45, 100, 70}));
             text(c, 12, 64, "Verdict");
         }},
        // A note box to write in may stay empty; a strip too low to write in may not.
        {"a tall note box left empty to write in", std::nullopt,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 45, 100, 70}));
             layout.steps.push_back(picgen::Text_Step(12, 46, "left", "-", "Note"));
         }},
        {"a low note strip left empty", Rule::Filled,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 45, 100, 54}));
             layout.steps.push_back(picgen::Text_Step(98, 46, "right", "-", "Note"));
         }},
        {"a low note strip with a line to write on", std::nullopt,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {10, 45, 100, 54}));
             layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {20, 95, 52}));
             layout.steps.push_back(picgen::Text_Step(12, 46, "left", "-", "Note"));
         }},
        {"a cell's name from the line on its left to the one on its right", Rule::Clear,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::VLines, {30, 38, 60, 66.75}));
             layout.steps.push_back(picgen::Font_Step(3.6, false));
             layout.steps.push_back(picgen::Text_Step(63.4, 33, "center", "-", "Border line"));
         }},
        {"a cell's name with room on either side", std::nullopt,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::VLines, {30, 38, 59.5, 68}));
             layout.steps.push_back(picgen::Font_Step(3.6, false));
             layout.steps.push_back(picgen::Text_Step(63.75, 33, "center", "-", "Border line"));
         }},
        {"a title bar without its title", Rule::Filled,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Fill, {10, 45, 100, 51, 30, 53, 87}));
         }},
        {"a column caption heading nothing", Rule::Filled,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {10, 100, 23}));
             layout.steps.push_back(picgen::Number_Step(Layout_Step::VLines, {17, 40, 60}));
             layout.steps.push_back(picgen::Text_Step(62, 20, "left", "-", "Fat (kg)"));
         }},
        {"a mark painted over the value", Rule::Clear,
         [&](auto&, auto& c, auto&) { c.PaintPicture(mark(false), 42, 24, 6, 6); }},
        {"a word run into the caption before it", Rule::Clear,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Text_Step(60, 30, "right", "-", "Protein"));
             c.SetFontSize(6);
             text(c, 60.1, 30, "Optimal");
         }},
        {"a word a space after the caption before it", std::nullopt,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Text_Step(60, 30, "right", "-", "Protein"));
             c.SetFontSize(6);
             text(c, 61.2, 30, "Optimal");
         }},
        {"two words of a row with no space between them", Rule::Clear,
         [&](auto&, auto& c, auto&) {
             c.SetFontSize(6);
             text(c, 30, 30, "Niedrig");
             text(c, 30 + c.TextWidth("Niedrig") + 0.05, 30, "Niedrig");
         }},
        {"a value against its range", Rule::Clear,
         [&](auto&, auto& c, auto&) {
             c.SetFontSize(6);
             text(c, 30, 30, "188.8");
             text(c, 30 + c.TextWidth("188.8") + 0.05, 30, "[79.1~96.6]");
         }},
        {"a value against its unit", Rule::Clear,
         [&](auto&, auto& c, auto&) {
             c.SetFontSize(7);
             text(c, 30, 30, "156.1");
             text(c, 30 + c.TextWidth("156.1") + 0.05, 30, "lbs.");
         }},
        {"two words of a row a space apart", std::nullopt,
         [&](auto&, auto& c, auto&) {
             c.SetFontSize(6);
             text(c, 30, 30, "Niedrig");
             text(c, 30 + c.TextWidth("Niedrig") + 1.5, 30, "Niedrig");
         }},
        {"a mark over a background caption", Rule::Clear,
         [&](auto&, auto& c, auto&) { c.PaintPicture(mark(false), 14, 19, 6, 4); }},
        {"a mark whose clear margin lies over the value", std::nullopt,
         [&](auto&, auto& c, auto&) { c.PaintPicture(mark(true), 30, 22, 40, 8); }},
        {"a grid with a name in each cell", std::nullopt, [&](auto& layout, auto&, auto&) { grid(layout, "", false); }},
        {"a grid cell without its name", Rule::Grid, [&](auto& layout, auto&, auto&) { grid(layout, "Lean", false); }},
        {"a chart whose lines carry their scale numbers at their ends", std::nullopt,
         [&](auto& layout, auto&, auto&) {
             using picgen::Number_Step;
             layout.steps.push_back(Number_Step(Layout_Step::Frame, {110, 17, 200, 47}));
             layout.steps.push_back(Number_Step(Layout_Step::VLines, {22, 42, 120, 140, 160, 180}));
             layout.steps.push_back(Number_Step(Layout_Step::HLines, {120, 180, 22, 27, 32, 37, 42}));
             for (int i = 0; i < 4; ++i)
                 layout.steps.push_back(picgen::Text_Step(120 + 20 * i, 18, "center", "-", QString::number(2 + 4 * i)));
             for (int i = 0; i < 5; ++i)
                 layout.steps.push_back(picgen::Text_Step(118, 21 + 5 * i, "right", "-", QString::number(180 - 10 * i)));
         }},
        {"a grid cell's name on two lines", Rule::Grid, [&](auto& layout, auto&, auto&) { grid(layout, "", true); }},
        {"a grid named along its edges, its cells named too", std::nullopt,
         [&](auto& layout, auto& c, auto&) { edgeNamedGrid(layout, c, true); }},
        {"a grid named along its edges, a mark in a cell and no name in any", Rule::Grid,
         [&](auto& layout, auto& c, auto&) { edgeNamedGrid(layout, c, false); }},
        {"a frame whose top edge grazes the value's top", Rule::Edge,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {30, valueBox(c).top() + 0.05, 90, 38}));
         }},
        {"a value standing on a frame's top edge", Rule::Edge,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {30, valueBox(c).bottom() - 0.05, 90, 38}));
         }},
        {"a tick of a scale under a value, its top 0.1 mm under the value's foot", Rule::Edge,
         [&](auto&, auto& c, auto&) {
             const QRectF box = valueBox(c);
             c.Line(box.center().x(), box.bottom() + 0.1, box.center().x(), box.bottom() + 0.8, platform::vbBlack);
         }},
        {"a tick of a scale under a value, its top 0.7 mm under the value's foot", std::nullopt,
         [&](auto&, auto& c, auto&) {
             const QRectF box = valueBox(c);
             c.Line(box.center().x(), box.bottom() + 0.7, box.center().x(), box.bottom() + 1.4, platform::vbBlack);
         }},
        {"a table's column line starting 0.1 mm under the value's foot", Rule::Edge,
         [&](auto& layout, auto& c, auto&) {
             const QRectF box = valueBox(c);
             layout.steps.push_back(picgen::Number_Step(Layout_Step::VLines, {box.bottom() + 0.1, 39, box.center().x()}));
         }},
        {"a table's column line starting 0.7 mm under the value's foot", std::nullopt,
         [&](auto& layout, auto& c, auto&) {
             const QRectF box = valueBox(c);
             layout.steps.push_back(picgen::Number_Step(Layout_Step::VLines, {box.bottom() + 0.7, 39, box.center().x()}));
         }},
        {"a value beginning on a frame's left edge", Rule::Edge,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {valueBox(c).left() + 0.05, 10, 90, 38}));
         }},
        {"a value ending on a frame's right edge", Rule::Edge,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {8, 10, valueBox(c).right() - 0.05, 38}));
         }},
        {"the page's bar 0.05 mm into the value's top", Rule::Edge,
         [&](auto&, auto& c, auto&) {
             c.LineFilledBox(30, valueBox(c).top() - 3, 80, valueBox(c).top() + 0.05, platform::vbRGB(0, 150, 140));
         }},
        {"the page's bar half a millimetre under the value's foot", std::nullopt,
         [&](auto&, auto& c, auto&) {
             c.LineFilledBox(30, valueBox(c).bottom() + 0.5, 80, valueBox(c).bottom() + 1.5, platform::vbRGB(0, 0, 0));
         }},
        {"an opening bracket left at a line's end", Rule::Breaks,
         [&](auto&, auto& c, auto&) {
             text(c, 12, 30, "Body fat mass (");
             text(c, 12, 34, "kg) is high.");
         }},
        {"a line beginning with the comma of the line before", Rule::Breaks,
         [&](auto&, auto& c, auto&) {
             text(c, 12, 30, "Body fat mass is high");
             text(c, 12, 34, ", keep moving.");
         }},
        {"an ID broken over two lines inside its digits", Rule::Breaks,
         [&](auto&, auto& c, auto&) {
             text(c, 12, 29, "00000000000");
             text(c, 12, 32.5, "0000000L1");
         }},
        {"values of a column, one under another", std::nullopt,
         [&](auto&, auto& c, auto&) {
             text(c, 60, 29, "1250.5");
             text(c, 60, 32.5, "980.25");
         }},
        {"a bracket printed in parts round a value", std::nullopt,
         [&](auto&, auto& c, auto&) {
             text(c, 60, 25, "(");
             text(c, 62, 25, "13.2");
             text(c, 70, 25, ")");
         }},
        {"a text running past the sheet's edge, out of the printer's printable area", Rule::Paper,
         [&](auto&, auto& c, auto&) { atSheetEdge(c, "Visceral fat area 84.0"); }, true},
        // The page's 210 x 297 mm are printed on the printable area: a frame half a
        // millimetre inside the sheet's edge is printed whole, one past it open.
        {"a background frame past the sheet's edge, out of the printable area", Rule::Paper,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {110, 50, 211.5, 80}));
         },
         true},
        {"the page's own line past the sheet's foot", Rule::Paper,
         [](auto&, auto& c, auto&) { c.Line(150, 290, 150, 299); }, true},
        {"a background frame half a millimetre inside the sheet's edge", std::nullopt,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {110, 50, 209.5, 80}));
         },
         true},
        {"a table row left empty", Rule::Rows,
         [](auto& layout, auto&, auto&) { layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {10, 100, 31, 35})); }},
        {"a table of classes with one class marked", std::nullopt,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Fill, {110, 10, 200, 16, 30, 53, 87}));
             layout.steps.push_back(picgen::Color_Step(255, 255, 255));
             layout.steps.push_back(picgen::Text_Step(112, 11, "left", "-", "Class"));
             layout.steps.push_back(picgen::Color_Step(60, 60, 60));
             layout.steps.push_back(picgen::Number_Step(Layout_Step::Frame, {110, 17, 200, 40}));
             layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {110, 200, 25, 32}));
             layout.steps.push_back(picgen::Text_Step(112, 19, "left", "-", "Under"));
             layout.steps.push_back(picgen::Text_Step(112, 27, "left", "-", "Normal"));
             layout.steps.push_back(picgen::Text_Step(112, 34, "left", "-", "Over"));
             text(c, 152, 26, "v");
         }},
        {"a row caption with no value beside it", Rule::Rows,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {10, 100, 31}));
             layout.steps.push_back(picgen::Text_Step(12, 33, "left", "-", "Weight (kg)"));
         }},
        {"a row for notes left empty to write in", std::nullopt,
         [](auto& layout, auto&, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {10, 100, 31}));
             layout.steps.push_back(picgen::Text_Step(12, 33, "left", "-", "Notes"));
         }},
        {"a table whose rows hold a caption and its value", std::nullopt,
         [&](auto& layout, auto& c, auto&) {
             layout.steps.push_back(picgen::Number_Step(Layout_Step::HLines, {10, 100, 31}));
             layout.steps.push_back(picgen::Text_Step(12, 33, "left", "-", "Weight (kg)"));
             text(c, 40, 33, "68.3");
         }},
    };
    const QString corpus = "Keep your good habits.\n";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        picgen::Picture_Layout layout;
        layout.name = "RULES";
        layout.steps = {picgen::Number_Step(Layout_Step::Fill, {10, 10, 100, 16, 30, 53, 87}),
                        picgen::Color_Step(255, 255, 255),
                        picgen::Font_Step(8, true),
                        picgen::Text_Step(12, 11, "left", "-", "Body"),
                        picgen::Color_Step(60, 60, 60),
                        picgen::Number_Step(Layout_Step::Frame, {10, 17, 100, 40}),
                        picgen::Font_Step(6, false),
                        picgen::Text_Step(12, 20, "left", "-", "Height (cm)")};
        layout_check::Font_Canvas page(k.paper ? 300 : 96, k.paper ? layout_check::Printable_Area_Mm() : QSizeF(210, 297));
        page.SetFontName("Arial");
        page.SetFontSize(9);
        text(page, 40, 25, "172.4");
        QString country = "ENGLISH";
        k.change(layout, page, country);
        const layout_check::Background bg =
            layout.name.isEmpty() ? layout_check::Background{} : layout_check::Background_Of(layout, country);
        layout_check::Page checked{
            .name = "rules page", .country = country, .background = &bg, .drawn = &page, .allowances = k.allowances};
        checked.corpus = &corpus;
        checked.paper = k.paper;
        checked.wholeSheet = k.wholeSheet;
        QStringList lines, ofRule;
        for (const Problem& p : layout_check::Problems(checked)) {
            lines << p.line();
            if (p.rule == k.rule) ofRule << p.line();
        }
        if (!k.rule) EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
        else EXPECT_FALSE(ofRule.isEmpty()) << lines.join("\n").toStdString();
    }
}

TEST_F(SheetLayout, TheExportComparisonSeesWhatDiffers) {
    // The export rule compares two drawings of page 1: the same calls are the same
    // page; a text 1 mm off, or a panel title left under a cleared box, is not.
    const auto page = [](double x, bool cleared) {
        auto c = std::make_unique<layout_check::Font_Canvas>();
        c->SetCurrentX(x);
        c->SetCurrentY(20);
        c->Print("Study items");
        if (cleared) c->LineFilledBox(x, 19, x + 10, 25, platform::vbWhite);
        return c;
    };
    EXPECT_TRUE(layout_check::Page_Differences(*page(10, false), *page(10, false)).isEmpty());
    const QStringList moved = layout_check::Page_Differences(*page(10, false), *page(11, false));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_TRUE(moved.join(' ').contains("Study items")) << moved.join('\n').toStdString();
    EXPECT_FALSE(layout_check::Page_Differences(*page(10, false), *page(10, true)).isEmpty());
    // The same picture call painting another picture (a mark of another colour).
    const auto marked = [](Qt::GlobalColor colour) {
        auto c = std::make_unique<layout_check::Font_Canvas>();
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(colour);
        c->PaintPicture(platform::Picture::FromImage(image, "mark"), 50, 50, 10, 10);
        return c;
    };
    EXPECT_TRUE(layout_check::Page_Differences(*marked(Qt::red), *marked(Qt::red)).isEmpty());
    const QStringList repainted = layout_check::Page_Differences(*marked(Qt::red), *marked(Qt::blue));
    EXPECT_TRUE(repainted.join(' ').contains("paints the picture")) << repainted.join('\n').toStdString();
}

TEST_F(SheetLayout, ThePagesPicturesArePaintedInItsPictures) {
    // The recording keeps a picture's name alone; the page's picture paints the picture.
    layout_check::Font_Canvas page;
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    page.PaintPicture(platform::Picture::FromImage(red, "red"), 100, 100, 20, 20);
    QImage painted(page.DeviceWidth(), page.DeviceHeight(), QImage::Format_RGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    layout_check::Paint_Page(painter, page);
    painter.end();
    const QPoint centre(static_cast<int>(110 / 210.0 * page.DeviceWidth()), static_cast<int>(110 / 297.0 * page.DeviceHeight()));
    EXPECT_EQ(painted.pixelColor(centre), QColor(Qt::red));
    const QRectF box = layout_check::Picture_Box(page, 0);
    EXPECT_LT(std::abs(box.left() - 100) + std::abs(box.top() - 100) + std::abs(box.width() - 20) + std::abs(box.height() - 20),
              0.05)
        << box.left() << " " << box.top() << " " << box.width() << " " << box.height();
}

TEST(SheetLayoutScript, UnitsAndAbbreviationsReadInEveryCountryButWordsDoNot) {
    // text, country, whether the script rule finds a word of another script.
    const struct {
        const char* text;
        const char* country;
        bool fault;
    } cases[] = {
        {"11yrs", "JAPAN", false},          {"(V.S.R.)", "KOREA", false},      {"1M", "CHINA", false},
        {"550K 1M", "KOREA", false},        {"68.3kg", "JAPAN", false},        {"M", "KOREA", true},
        {"Mass", "JAPAN", true},            {"years", "JAPAN", true},          {"(V.S.)", "KOREA", true},
        {"체중", "ENGLISH", true},          {"インピーダンス : 512.3", "JAPAN", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!layout_check::Script_Fault(QString::fromUtf8(c.text), c.country).isEmpty(), c.fault)
            << c.text << " in " << c.country;
}
