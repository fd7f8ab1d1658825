// The abdominal block of QALM 410 page 1 (lower middle, y 190 to 231): outside
// JAPAN the W.H.R. bar with its labels; in JAPAN also the visceral-fat level
// bar, the V.S.R. bar of a measurement without a W.H.R. and the waist; in both
// the basal metabolic rate, the energy figure (the pedometer's average where
// the member has one) with its caption, the body age and the impedance. An
// invalid measurement shows the impedance alone. The bars are the kit's
// abdominal bars on the QALM 410 mappers; on screen the values go into SUVO
// export fields 39 to 47.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/abdominal_figures.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = SUVO_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// ---- Bars ----

// The W.H.R. (or V.S.R.) bar from 29.2 at y 207, its labels at y 202.
constexpr kit::Ab_Bar kRatioBar{.barY = 207,
                                .textShift = 1,
                                .rateEnd = 80,
                                .textY = 205.5,
                                .labels = {.lowX = {39.3, 39.3}, .topX = {57.8, 57.8}, .y = 202},
                                .valueField = f(F::whr_rate),
                                .barField = f(F::whr_bar)};

// Outside JAPAN: the W.H.R. alone, without caption, its value in 9 pt bold.
constexpr kit::Abdominal_Bars kEnglishBars{
    .fontSize = 8,
    .start = 29.2f,
    .mapper = Get_WHR_VFA_Geaph_Width_QALM410,
    .ratio = kRatioBar,
    .ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero,
    .caption = {.omitted = true},
    .waistShown = false,
    .record = &SUVO_Measure_Data_For_Interface,
    .valueSize = 9,
    .valueBold = true,
    .area = kit::Ab_Area::None,
    .ratioSize = 7,
    .massesShown = false,
};

// JAPAN: the level bar at y 221.5 (none for a level of 0), the W.H.R. or else
// the V.S.R. with its caption at (15.5, 206), the waist line at y 190.
constexpr kit::Abdominal_Bars kJapanBars{
    .fontSize = 8,
    .start = 29.2f,
    .levelMapper = VFA_Level_Graph_QALM410,
    .mapper = Get_WHR_VFA_Geaph_Width_QALM410,
    .level = {.barY = 221.5f, .rateEnd = 88, .textY = 220, .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .ratio = kRatioBar,
    .ratioChoice = kit::Ab_Ratio_Choice::WhrElseVsr,
    .caption = {.x = 15.5f, .y = 206},
    .waist = {.size = 9, .fixedSize = 7.5, .labelX = 62, .sexX = 81, .fixedX = 62, .valueX = 70, .y = 190,
              .fixedY = 193.5},
    .record = &SUVO_Measure_Data_For_Interface,
    .levelZeroNone = true,
    .area = kit::Ab_Area::None,
    .vsrReadMask = "#0.000#",
    .ratioSize = 7,
    .massesShown = false,
};
constexpr kit::Abdominal_Bars japanOnPaper(kit::Abdominal_Bars a) {
    a.waist.size = 7;
    a.waist.fixedSize = 6;
    a.waist.y = 190.5;
    a.vsrReadMask = nullptr;  // the V.S.R. read through "#0.00#" as the W.H.R.
    a.record = nullptr;
    return a;
}
constexpr kit::Abdominal_Bars kJapanBarsPrinter = japanOnPaper(kJapanBars);
constexpr kit::Abdominal_Bars kEnglishBarsPrinter = kit::Without_Export(kEnglishBars);

// ---- Figures ----

// Where the block's numbers stand ("@@@@" right-aligned, 9 pt bold) and the
// energy caption of INI_LIFECORDER_CALORY_DISPLAY, which a VUVI pedometer leaves out.
QString englishFace() { return Country_Is("ENGLISH") ? QStringLiteral("arial") : QString::fromUtf8("굴림"); }
QString japanFace() { return QString::fromUtf8("ＭＳ ゴシック"); }

constexpr kit::Abdominal_Figures kEnglishFigures{.bmr = {33, 212.8f},
                                                 .energy = {72, 212.8f},
                                                 .bodyAge = {112, 204.5f},
                                                 .pedometerCaption = {10.7f, 222},
                                                 .caption = {10.7f, 222},
                                                 .energyFace = englishFace,
                                                 .impedance = {112, 212.8f},
                                                 .impedanceYVuvi = 212.8f,
                                                 .bmrField = f(F::bmr),
                                                 .energyField = f(F::calory),
                                                 .bodyAgeField = f(F::body_age),
                                                 .impedanceField = f(F::impedance)};
constexpr kit::Abdominal_Figures kJapanFigures{.bmr = {112, 212.5f},
                                               .energy = {112, 221.3f},
                                               .bodyAge = {112, 204.5f},
                                               .energyWithVuvi = true,
                                               .pedometerCaption = {62, 227},
                                               .caption = {88, 227},
                                               .energyFace = japanFace,
                                               // (1.5 mm over the frame's foot, where the comment's title band needs the room)
                                               .impedance = {93, 229},
                                               .impedanceCaption = "Impedance : ",
                                               .impedanceYVuvi = 226.5f,
                                               .bmrField = f(F::bmr),
                                               .energyField = f(F::calory),
                                               .bodyAgeField = f(F::body_age),
                                               .impedanceField = f(F::impedance)};

void store(FixedFieldRecord* record, F field, const QString& text) {
    if (record) record->setAt(f(field), text);
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& bars,
          const kit::Abdominal_Figures& figures, bool japan, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    run.step([&] {
        target.SetFontSize(8);
        target.SetFontBold(false);
    });
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    // The waist's field takes its plain number whenever it is shown and measured.
    if (japan && tfWaistDisplayState)
        run.step([&] {
            if (kit::Field_Is_Null(rs, "waist_measurement")) return;
            const float cm = static_cast<float>(
                platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, "waist_measurement"), "##0.0")).value_or(0));
            store(record, F::waist_measurement, platform::vbCStr(cm));
        });
    if (valid) {
        kit::Draw_Abdominal_Bars(run, target, rs, bars);
        kit::Draw_Abdominal_Figures(run, target, rs, figures, record);
    } else {
        run.step([&] {
            target.SetFontSize(9);
            target.SetFontBold(true);
        });
    }
    kit::Draw_Abdominal_Impedance(run, target, rs, figures, record);
}

}  // namespace

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Abdominal_Analysis_QALM410(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Abdominal_Analysis_QALM410", Sheet_Page1_Target(), rs, kJapanBars, kJapanFigures,
         true, &SUVO_Measure_Data_For_Interface);
}
void Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG", Sheet_Page1_Target(), rs, kEnglishBars,
         kEnglishFigures, false, &SUVO_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410", Sheet_Printer(), rs, kJapanBarsPrinter,
         kJapanFigures, true, nullptr);
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG", Sheet_Printer(), rs, kEnglishBarsPrinter,
         kEnglishFigures, false, nullptr);
}
}  // namespace ModResultPrintQALM410Real
