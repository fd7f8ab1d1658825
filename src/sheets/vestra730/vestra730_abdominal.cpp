// The abdominal box and the blood-pressure box of the VESTRA 730 sheet (right,
// y 143 to 214). A valid measurement with a waist-hip ratio shows the ratio on
// the kit's abdominal bar (146.3 to 193 mm, the limits by sex, JAPAN 0.5 mm
// left and 10 mm higher), then the basal metabolic rate, the daily energy
// requirement (the pedometer's average where the member has one, outside
// JAPAN) with its KOREA note, and the body age; every measurement the
// impedance line, in bold when nothing else is drawn. The blood-pressure box
// prints the readings that are not 0. On screen fields 39 to 46 and 48 to 51.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/blood_panel.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/vestra730/vestra730_entries.h"
#include "sheets/vestra730/vestra730_sections.h"

namespace {

using F = VESTRA730_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr kit::Abdominal_Bars kBars{
    .fontSize = 7,
    .dxIn = {{{"JAPAN", -0.5}}},
    .start = 146.3f,
    .mapper = Get_WHR_VFA_Geaph_Width_VESTRA730,
    .ratio = {.barY = 147,
              .textShift = 1,
              .rateEnd = 193,
              .textY = 146.5,
              .labels = {.lowX = {158, 158}, .topX = {174, 174}, .y = 143},
              .valueField = f(F::whr_rate),
              .barField = f(F::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero,
    .caption = {.omitted = true},
    .waistShown = false,
    .record = &VESTRA730_Measure_Data_For_Interface,
    .valueSize = 9,
    .area = kit::Ab_Area::None,
    .ratioField = kit::Ab_Ratio_Field::Plain,
    .massesShown = false,
    .dyIn = {"JAPAN", -10},
};
constexpr kit::Abdominal_Bars kBarsPrinter = kit::Without_Export(kBars);

// The waist-hip ratio as the box reads it: "#0.00#" of the column, 0 for Null or blank.
float waistHip(const platform::Recordset& rs) {
    if (kit::Field_Is_Null(rs, "whr_rate") || kit::Field_Text(rs, "whr_rate").isEmpty()) return 0;
    return static_cast<float>(
        platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, "whr_rate"), "#0.00#")).value_or(0));
}

void store(FixedFieldRecord* record, F field, const QString& text) {
    if (record) record->setAt(f(field), text);
}

// The basal metabolic rate, the energy and the body age, 9 pt, each placed by the length of its text.
void drawFigures(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, bool printer,
                 FixedFieldRecord* record) {
    run.step([&] {
        target.SetFontBold(false);
        target.SetFontSize(9);
        const long long bmr = kit::Field_Whole(rs, "bmr");
        const QString text = QString::number(bmr);
        Print_Text_At(target, text.size() == 4 ? 174 : 175.5, 156, kit::Printed_Number(bmr));
        store(record, F::bmr, text);
    });
    run.step([&] {
        const bool japan = Country_Is("JAPAN"), korea = Country_Is("KOREA");
        const bool pedometer = !japan && tfLifeCorderDataExistState;
        const long long calory = kit::Field_Whole(rs, "calory");
        const QString text = pedometer ? QString::number(lngLifeCorderAverageCalory) : QString::number(calory);
        Print_Text_At(target, text.size() == 4 ? 174 : 175.5, 166, pedometer ? text : kit::Printed_Number(calory));
        store(record, F::calory, text);
        if (!korea) return;
        target.SetFontSize(printer ? 6 : 7);
        target.SetFontBold(false);
        if (pedometer)
            Print_Text_At(target, 142, 182, QString::fromUtf8("1일필요열량은 라이프코더를 이용한 실제 측정치입니다."));
        else
            Print_Text_At(target, 168, 182, QString::fromUtf8("1일필요열량은 계산치입니다."));
    });
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
        const long long age = kit::Field_Whole(rs, "body_age");
        const QString text = QString::number(age);
        Print_Text_At(target, text.size() == 2 ? 177 : 178.5, 176, kit::Printed_Number(age));
        store(record, F::body_age, text);
    });
}

void drawAbdominal(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* const record = printer ? nullptr : &VESTRA730_Measure_Data_For_Interface;
    bool valid = false;
    float whr = 0;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    run.step([&] { whr = waistHip(rs); });
    const bool drawn = valid && whr != 0;
    if (drawn) {
        kit::Draw_Abdominal_Bars(run, target, rs, printer ? kBarsPrinter : kBars);
        store(record, F::whr_low_limit, platform::vbFormat(MeasureInfo_WHR.low_limit, "#0.00"));
        store(record, F::whr_top_limit, platform::vbFormat(MeasureInfo_WHR.top_limit, "#0.00"));
        drawFigures(run, target, rs, printer, record);
    }
    run.step([&] {
        target.SetFontSize(12);
        target.SetFontBold(!drawn);
        const long long impedance = kit::Field_Whole(rs, "impedance");
        Print_Text_At(target, 134, 187, kit::Sheet_Word("Impedance : ") + QString::number(impedance));
        store(record, F::impedance, QString::number(impedance));
        target.SetFontSize(9);
    });
}

kit::Blood_Panel bloodPanel(bool printer) {
    kit::Blood_Panel p{};
    p.font.size = 8;
    p.values = {{{"sys", 153, 205, {}, f(F::sys)},
                 {"pulse", 153, 214, {}, f(F::pulse)},
                 {"dias", 188.5f, 205, {}, f(F::dias)},
                 {"prp", 188.5f, 214, {}, f(F::prp)}}};
    p.exportStored = true;
    p.record = printer ? nullptr : &VESTRA730_Measure_Data_For_Interface;
    return p;
}

void drawBlood(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    run.step([&] { target.SetFontName(VESTRA730_Font_Name(strMultiCountry)); });
    kit::Draw_Blood(run, target, rs, bloodPanel(printer));
}

}  // namespace

namespace ModResultPrintVESTRA {
void Picture_Print_Measure_Abdominal_Analysis_VESTRA730(platform::Recordset& rs) {
    drawAbdominal("Picture_Print_Measure_Abdominal_Analysis_VESTRA730", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Blood_Data_VESTRA730(platform::Recordset& rs) {
    drawBlood("Picture_Print_Measure_Blood_Data_VESTRA730", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_VESTRA730(platform::Recordset& rs) {
    drawAbdominal("REAL_Picture_Print_Measure_Abdominal_Analysis_VESTRA730", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Blood_Data_VESTRA730(platform::Recordset& rs) {
    drawBlood("REAL_Picture_Print_Measure_Blood_Data_VESTRA730", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintVESTRAReal
