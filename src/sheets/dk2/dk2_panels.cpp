// DELKAR DORE II page 1, bottom right: the three switchable panels (study items,
// control target, practical) and the blood-pressure block below them, each on
// the screen (filling its export fields) and on the printer.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/control_target_panel.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <QStringList>

#include <cmath>

namespace {

using F = DELKARPLUSII_Field;

constexpr int f(F field) { return static_cast<int>(field); }

void setField(FixedFieldRecord* record, F field, const QString& text) {
    if (record) record->setAt(static_cast<int>(field), text);
}

// The column rounded through a mask and read back (0 for Null).
float masked(const platform::Recordset& rs, const char* column, const char* mask) {
    if (kit::Field_Is_Null(rs, column)) return 0;
    return static_cast<float>(platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, column), mask)).value_or(0));
}

// ---- Study items ----

struct Study_Row {
    const char* label;
    float labelX, y;
    const char* columns[6];
    F field;
};
const Study_Row kStudyRows[4] = {
    {"Rt.Imp.", 138.5f, 240,
     {"right_impedance_1k", "right_impedance_5k", "right_impedance_50k", "right_impedance_250k",
      "right_impedance_550k", "right_impedance_1m"},
     F::right_impedance_list},
    {"Lt.Imp.", 138.5f, 243,
     {"left_impedance_1k", "left_impedance_5k", "left_impedance_50k", "left_impedance_250k", "left_impedance_550k",
      "left_impedance_1m"},
     F::left_impedance_list},
    {"Rt.Xc", 139.5f, 251,
     {"right_reactance_1k", "right_reactance_5k", "right_reactance_50k", "right_reactance_250k",
      "right_reactance_550k", "right_reactance_1m"},
     F::right_reactance_list},
    {"Lt.Xc", 139.5f, 254,
     {"left_reactance_1k", "left_reactance_5k", "left_reactance_50k", "left_reactance_250k", "left_reactance_550k",
      "left_reactance_1m"},
     F::left_reactance_list},
};
const char* const kFrequencies[6] = {"1K", "5K", "50K", "250K", "550K", "1M"};
constexpr float kFrequencyX[6] = {149, 158, 167, 176, 185, 194};
constexpr float kFrequencyValueX[6] = {148, 157, 166, 175, 184, 193};
const char* const kSegments[5] = {"R.arm", "L.arm", "R.leg", "L.leg", "Trunk"};
const char* const kSegmentColumns[5] = {"right_impedance_hand", "left_impedance_hand", "right_impedance_foot",
                                        "left_impedance_foot", "trunk_impedance"};
constexpr float kSegmentX[5] = {149, 159, 169, 179, 189};

// A cell: the column's leading number rounded to a 16-bit whole number (0 for Null).
int16_t cellValue(const platform::Recordset& rs, const char* column) {
    if (kit::Field_Is_Null(rs, column)) return 0;
    const std::optional<int16_t> value = platform::vbCInt(platform::vbVal(kit::Field_Text(rs, column)));
    if (!value) throw kit::SheetError(6, "Overflow");
    return *value;
}

// One row of cells, printed and joined into its export list.
void studyCells(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                const char* const* columns, const float* xs, int count, float y, F field, FixedFieldRecord* record) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        int16_t value = 0;
        run.step([&] { value = cellValue(rs, columns[i]); });
        run.step([&] { Print_Text_At(target, xs[i], y, kit::Printed_Number(value)); });
        list << QString::number(value);
    }
    setField(record, field, list.join(','));
}

void study(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* record = printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface;
    const bool english = Country_Is("ENGLISH");
    run.step([&] {
        target.SetFontSize(10);
        target.SetFontBold(false);
        Print_Text_At(target, english ? 137 : 140, 229, GetString_ofINI("INI_STUDY_ITEM", "strStudyItemTitle ", QString()));
    });
    run.step([&] {
        target.SetFontSize(printer ? 5 : 7);
        const double x = printer ? 140 : 137, up = !printer && english ? 0.5 : 0;
        Print_Text_At(target, x, 263.8 - up,
                kit::Trim_Blanks(GetString_ofINI("INI_STUDY_ITEM", "strStudyItme_DP_DK2_ImpeComment1", QString())));
        Print_Text_At(target, x, 266.5 - up,
                kit::Trim_Blanks(GetString_ofINI("INI_STUDY_ITEM", "strStudyItme_DP_DK2_ImpeComment2", QString())));
    });
    run.step([&] {
        target.SetFontSize(7);
        for (const float y : {238.9f, 250.0f, 260.5f}) target.LineFilledBox(139, y, 200.5, y + 0.1f);
        for (const auto& [top, bottom] : {std::pair{236.f, 245.f}, {247.f, 256.f}, {258.f, 264.f}})
            target.LineFilledBox(147.5, top, 147.5, bottom);
    });
    run.step([&] {
        Print_Text_At(target, 140, 236, "Freq.");
        Print_Text_At(target, 138.5, 240, "Rt.Imp.");
        Print_Text_At(target, 138.5, 243, "Lt.Imp.");
        Print_Text_At(target, 140, 247, "Freq.");
        Print_Text_At(target, 139.5, 251, "Rt.Xc");
        Print_Text_At(target, 139.5, 254, "Lt.Xc");
        Print_Text_At(target, 140.8, 258, "Seg.");
        Print_Text_At(target, 140.8, 261, "Imp.");
        for (const float y : {236.f, 247.f})
            for (int i = 0; i < 6; ++i) Print_Text_At(target, kFrequencyX[i], y, kFrequencies[i]);
        for (int i = 0; i < 5; ++i) Print_Text_At(target, kSegmentX[i], 258, kSegments[i]);
    });
    for (const Study_Row& row : kStudyRows)
        studyCells(run, target, rs, row.columns, kFrequencyValueX, 6, row.y, row.field, record);
    studyCells(run, target, rs, kSegmentColumns, kSegmentX, 5, 261, F::segment_impedance_list, record);
}

// ---- Control target ----

// The panel in its frame at x 140 to 200, y 236.5 to 268, the title above it.
constexpr kit::Control_Target_Panel kControlScreen{
    .title = {.key = "strControlTargetTitle", .x = 140, .y = 229, .size = 10, .xIn = {"ENGLISH", 137}},
    .rules = {{
        {140, 236.5, 200, 236.5}, {140, 268, 200, 268}, {140, 236.5, 140, 268}, {200, 236.5, 200, 268},
        {155, 236.5, 155, 268},   {185, 236.5, 185, 268}, {155, 242.5, 185, 242.5}, {140, 247, 200, 247},
        {165, 236.5, 165, 247},   {175, 236.5, 175, 247}, {140, 254, 200, 254},     {140, 261, 200, 261},
    }},
    .headings = {
        .size = 8,
        .sizeIn = {"ENGLISH", 7},
        .subSizeIn = {"CHINA", 7},
        .subDxIn = {"CHINA", -1},
        .items = {{
            {.key = "strControlTargetItem", .x = 143.5, .y = 240.23},
            {.key = "strControlTargetMBF", .x = 143.5, .y = 247.7},
            {.key = "strControlTargetMuscle", .x = 143.4, .y = 254.8},
            {.key = "strControlTargetWeight ", .x = 142.4, .y = 261.7},
            {.key = "strControlTargetLow", .x = 156.3, .y = 237.98},
            {.key = "strControlTargetOptimal", .x = 167.3, .y = 237.98, .xIn = {{{"ENGLISH", 165.8}}}},
            {.key = "strControlTargetUpper", .x = 175.3, .y = 237.98},
            {.key = "strControlTargetControl", .x = 188.5, .y = 240.23},
            {.key = "strControlTargetFirst", .x = 155.34, .y = 243.41},
            {.key = "strControlTargetSecond", .x = 166.64, .y = 243.41},
            {.key = "strControlTargetFirst", .x = 175.04, .y = 243.41},
        }},
    },
    .units = {.x = 145.14, .size = 7, .y = {251, 258, 265}},
    .numbers = {.size = 8, .sizeIn = {"ENGLISH", 7}},
    .rows = {{
        {.value = kit::Column_Source("mbf_quantity", "#0.0"), .mask = "#0.0", .x = 188.5, .y = 248,
         .control = {.tenths = kit::Column_Source("mbf_control_value"), .x = 187.9, .y = 251,
                     .field = f(F::mbf_control)},
         .range = {{
             {.source = kit::Column_Source("mbf_low_limit"), .mask = "#0.0", .x = 160, .y = 248,
              .field = f(F::control_mbf_low_limit)},
             {.source = kit::Column_Source("mbf_standard"), .mask = "#0.0", .x = 168, .y = 248,
              .field = f(F::control_mbf_standard)},
             {.source = kit::Column_Source("mbf_top_limit"), .mask = "#0.0", .x = 176, .y = 248,
              .field = f(F::control_mbf_top_limit)},
         }},
         .barValue = kit::Ct_Bar_Value::PercentOfStandard, .barLimits = kit::Limit_Record::MBF, .barY = 251.5f,
         .barField = f(F::control_mbf_bar)},
        {.value = kit::Column_Source("muscle_quantity", "#0.0"), .mask = "#0.0", .x = 188.5, .y = 255,
         .control = {.kind = kit::Ct_Control::Muscle, .x = 187.9, .y = 258, .field = f(F::muscle_control)},
         .range = {{
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 1), .mask = "#0.0", .x = 160, .y = 255,
              .field = f(F::control_muscle_low_limit)},
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 2), .mask = "#0.0", .x = 168, .y = 255,
              .field = f(F::control_muscle_standard)},
             {.source = kit::Limit_Source(kit::Limit_Record::SLM, 3), .mask = "#0.0", .x = 176, .y = 255,
              .field = f(F::control_muscle_top_limit)},
         }},
         .barLimits = kit::Limit_Record::SLM, .barY = 258.5f, .barField = f(F::control_muscle_bar)},
        {.value = kit::Column_Source("weight", "#00.0"), .mask = "#00.0", .x = 188.5, .y = 262,
         .control = {.tenths = kit::Column_Source("weight_control_value"), .mask = "##0.0", .x = 187.9, .y = 265,
                     .field = f(F::weight_control)},
         .range = {{
             {.source = kit::Limit_Source(kit::Limit_Record::Weight, 2), .mask = "#00.0", .x = 163, .y = 262,
              .xIn = {"CHINA", 160}, .suffix = " (STD)", .suffixIn = {{{"CHINA", " (标准体重)"}}},
              .field = f(F::control_std_weight)},
         }},
         .barLimits = kit::Limit_Record::Weight, .barY = 265.5f, .barField = f(F::control_weight_bar)},
    }},
    .bars = {.start = 155, .shift = 58, .end = 185, .marks = {{{165, 165.15}, {175, 175}}}},
    .record = &DELKARPLUSII_Measure_Data_For_Interface,
};

// The printer moves five labels (the sub-headings' shift and size in CHINA
// with them) and writes no export field.
constexpr kit::Ct_Patch kControlPrinterDifferences[] = {
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Fat_Name, .value = 142},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Weight_Name, .value = 143.4},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Low, .value = 157.3},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_Upper, .value = 177.3},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_First_Under_Low, .value = 156.64},
    {.what = kit::Ct_Patch::HeadingX, .slot = kit::Ct_First_Under_Upper, .value = 176.64},
    {.what = kit::Ct_Patch::SubHeadingSizeIn, .value = 6, .country = "CHINA"},
    {.what = kit::Ct_Patch::SubHeadingDxIn, .value = -1.2, .country = "CHINA"},
    {.what = kit::Ct_Patch::NoExport},
};
constexpr kit::Control_Target_Panel kControlPrinter = kit::Patched(kControlScreen, kControlPrinterDifferences);

// ---- Practical ----

struct Practical_Part {
    const char* label;
    const char* item;
    float x;
    F valueField, shareField;
    platform::VbColor color, gray;
};
const Practical_Part kPracticalParts[4] = {
    {"strPracticalTBW", "TBW", 137.3f, F::practical_tbw, F::tbw_share, platform::vbRGB(0, 181, 163),
     platform::vbRGB(114, 113, 114)},
    {"strPracticalProtein", "PROTEIN", 154.3f, F::practical_protein, F::protein_share, platform::vbRGB(173, 133, 188),
     platform::vbRGB(201, 202, 202)},
    {"strPracticalMineral", "MINERAL", 169.8f, F::practical_mineral, F::mineral_share, platform::vbRGB(241, 93, 90),
     platform::vbRGB(239, 239, 239)},
    {"strPracticalMBF", "MBF", 185.3f, F::practical_mbf, F::mbf_share, platform::vbRGB(253, 187, 62),
     platform::vbRGB(159, 159, 159)},
};
constexpr float kPercentWidth = 0.633f;

QString practicalText(const char* key) { return GetString_ofINI("INI_PRACTICAL", key, QString()); }

// The composition shares in whole percent, cut; the fat part takes the rest.
void practicalShares(const float (&values)[4], int (&shares)[4]) {
    const float sum = values[0] + values[1] + values[2] + values[3];
    for (int i = 0; i < 3; ++i) shares[i] = sum == 0 ? 0 : static_cast<int>(std::trunc(values[i] / sum * 100));
    shares[3] = 100 - shares[0] - shares[1] - shares[2];
}

void practical(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* record = printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface;
    QString sex;
    int16_t age = 0;
    float weight = 0;
    QString texts[4];
    run.step([&] { sex = kit::Field_Text(rs, "sex"); });
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] { weight = kit::Field_Single(rs, "weight"); });
    run.step([&] {
        texts[0] = kit::Field_Is_Null(rs, "tbw_quantity") ? QString()
                                                         : platform::vbFormat(kit::Field_Single(rs, "tbw_quantity"), "#00.0");
    });
    const char* const columns[3] = {"protein_quantity", "mineral_quantity", "mbf_quantity"};
    for (int i = 0; i < 3; ++i) run.step([&] { texts[i + 1] = kit::Field_Text(rs, columns[i]); });

    run.step([&] {
        target.SetForeColor(platform::vbBlack);
        target.SetFontSize(9);
        target.SetFontBold(false);
        Print_Text_At(target, Country_Is("ENGLISH") ? 137 : 140, 229, practicalText("strPracticalTitle"));
        Print_Text_At(target, 138.3, 237,
                practicalText("strPracticalWeight") + "[ " + platform::vbFormat(weight, "##.0") + " ]");
        Print_Text_At(target, 193.3, 237, "[kg]");
        target.SetFontSize(7);
    });
    float values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Practical_Part& part = kPracticalParts[i];
        run.step([&] {
            values[i] = static_cast<float>(platform::vbVal(texts[i]));
            float low = 0, top = 0;
            if (i == 3 && weight == MeasureInfo_Weight.standard) {
                low = masked(rs, "mbf_low_limit", "#0.0");
                top = masked(rs, "mbf_top_limit", "#0.0");
            } else {
                const int16_t mass = i == 3 ? -1 : 0;
                low = Get_Measure_Data_Limit_Value(sex, age, weight, 1, part.item, mass);
                top = Get_Measure_Data_Limit_Value(sex, age, weight, 3, part.item, mass);
            }
            const QString value = platform::vbFormat(texts[i], "#0.0");
            const QString lowText = platform::vbFormat(low, "#0.0"), topText = platform::vbFormat(top, "#0.0");
            Print_Text_At(target, part.x, 250, practicalText(part.label) + ":" + value);
            Print_Text_At(target, part.x, 253, "[" + lowText + "-" + topText + "]");
            // The value's field is followed by its low and its top limit.
            setField(record, part.valueField, value);
            if (record) {
                const int index = static_cast<int>(part.valueField);
                record->setAt(index + 1, lowText);
                record->setAt(index + 2, topText);
            }
        });
    }
    run.step([&] {
        int shares[4];
        practicalShares(values, shares);
        target.SetFillStyle(platform::vbFSTransparent);
        const bool color = !printer || tfResultPrintColor;
        double x = 137.3;
        for (int i = 0; i < 4; ++i) {
            const Practical_Part& part = kPracticalParts[i];
            const double end = x + kPercentWidth * shares[i];
            target.LineFilledBox(x, 244, end, 247, color ? part.color : part.gray);
            target.LineBox(x, 244, end, 247, platform::vbBlack);
            setField(record, part.shareField, QString::number(shares[i]));
            x = end;
        }
    });
}

// ---- Blood pressure ----

struct Blood_Value {
    const char* column;
    float x, y;
    F field;
};
constexpr Blood_Value kBloodValues[4] = {
    {"sys", 157, 271, F::sys}, {"pulse", 157, 277, F::pulse}, {"dias", 188.5f, 271, F::dias}, {"prp", 188.5f, 277, F::prp}};

void bloodData(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* record = printer ? nullptr : &DELKARPLUSII_Measure_Data_For_Interface;
    target.SetFontSize(8);
    for (const Blood_Value& v : kBloodValues)
        run.step([&] {
            const QString text = kit::Field_Text(rs, v.column);
            // A reading of 0 (no reading) is kept in the record but not printed.
            if (platform::vbRound(platform::vbVal(text)) != 0) Print_Text_At(target, v.x, v.y, text);
            setField(record, v.field, text);
        });
}

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Measure_Study_Item(platform::Recordset& rs) {
    study("Picture_Print_Measure_Study_Item", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Control_target(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run("Picture_Print_Measure_Control_target", &target);
    kit::Draw_Control_Target(run, target, rs, kControlScreen);
}
void Picture_Print_Measure_Practical(platform::Recordset& rs) {
    practical("Picture_Print_Measure_Practical", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Blood_Data(platform::Recordset& rs) {
    bloodData("Picture_Print_Measure_Blood_Data", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
void REAL_Picture_Print_Measure_Study_Item(platform::Recordset& rs) {
    study("REAL_Picture_Print_Measure_Study_Item", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Control_target(platform::Recordset& rs) {
    platform::Canvas& target = Sheet_Printer();
    kit::SectionRun run("REAL_Picture_Print_Measure_Control_target", &target);
    kit::Draw_Control_Target(run, target, rs, kControlPrinter);
}
void REAL_Picture_Print_Measure_Practical(platform::Recordset& rs) {
    practical("REAL_Picture_Print_Measure_Practical", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Blood_Data(platform::Recordset& rs) {
    bloodData("REAL_Picture_Print_Measure_Blood_Data", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintDK2Real
