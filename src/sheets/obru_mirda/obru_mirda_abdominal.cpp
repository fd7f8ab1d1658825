// The abdominal blocks of OBRU and MIRDA page 1, on the screen (filling the
// export fields) and on the printer. OBRU: level, visceral fat area and one
// ratio bar (the W.H.R., else the V.S.R.), the two fat masses and the waist, all
// placed from the block's origin (129, -60). MIRDA: the level and W.H.R. bars
// with the fat-type bracket, only for a measurement with a W.H.R., then the body
// age, basal metabolism and daily energy with the energy's note in KOREA.
#include "foundation/export_records.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/nutrition_rows.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

using OF = OBRU66_Field;
using MF = MIRDA44_Field;
constexpr int f(OF field) { return static_cast<int>(field); }
constexpr int f(MF field) { return static_cast<int>(field); }

// ---- OBRU ----

// Every place is an offset from the origin; the fat masses stand 0.7 mm lower
// outside JAPAN. Field 36 takes the W.H.R. column, or the V.S.R. column where the
// row has one, whichever bar is drawn.
constexpr kit::Abdominal_Bars kObruScreen{
    .fontSize = 8,
    .dx = 129,
    .start = 20.4f,
    .levelMapper = VFA_Level_Graph_OBRU,
    .mapper = Get_WHR_VFA_Geaph_Width_OBRU,
    .level = {.barY = 196.5f, .textY = 196, .valueField = f(OF::vfa_level), .barField = f(OF::vfa_level_bar)},
    .vfa = {.barY = 208.5f, .textShift = 1, .rateEnd = 68, .textY = 208,
            .labels = {.lowX = {29.3, 29.3}, .topX = {44.3, 44.3}, .y = 202},
            .valueField = f(OF::vfa), .barField = f(OF::vfa_bar)},
    .ratio = {.barY = 222, .textShift = 1, .rateEnd = 68, .textY = 221.5,
              .labels = {.lowX = {28.5, 28.5}, .topX = {44.3, 44.3}, .y = 215},
              .valueField = f(OF::whr_rate), .barField = f(OF::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrElseVsr,
    // (the JAPAN caption a size smaller, 1 mm right: at 8 points from x 8.5 it
    // stood on the frame's left edge and against the bar's start)
    .caption = {.x = 9.5f, .y = 222, .onlyIn = "JAPAN", .size = 7},
    .masses = {.readMask = "#0.0#", .mask = "##0.0", .size = 9, .visceralX = 27.8, .subcutaneousX = 60.8, .y = 180,
               .visceralField = f(OF::mvf_quantity), .subcutaneousField = f(OF::msf_quantity),
               .yIn = {"JAPAN", 179.3}},
    .waist = {.size = 9, .fixedSize = 6, .labelX = 34, .sexX = 54, .fixedX = 9, .valueX = 42.5, .y = 174,
              .fixedY = 229, .minAge = 18, .field = f(OF::waist_measurement)},
    .record = &OBRU66_Measure_Data_For_Interface,
    .levelFields = kit::Ab_Level_Fields::ClampedTimesFive,
    .areaFormat = {kit::Ab_Format::Printed},
    .vsrLabelFormat = {kit::Ab_Format::Printed},
    .ratioField = kit::Ab_Ratio_Field::ColumnsMasked,
    .dy = -60,
    .levelColumn = "mvf_level",
    .vsrOwnLabels = true,
    .vsrLabels = {.lowX = {27, 27}, .topX = {42, 42}, .y = 215},
};
// On paper: 7 point, the origin 0.4 mm further right in JAPAN, the ratio labels
// 0.3 mm lower, the caption at 9, the waist line in 8 point, no export field.
constexpr kit::Abdominal_Bars kObruPrinter = [] {
    kit::Abdominal_Bars a = kObruScreen;
    a.fontSize = 7;
    a.dxIn = {{{"JAPAN", 129.4}}};
    a.ratio.labels.y = 215.3;
    a.vsrLabels.y = 215.3;
    a.caption.x = 9;
    a.waist.size = 8;
    a.waist.fixedX = 8.5f;
    a.record = nullptr;
    return a;
}();

// ---- MIRDA ----

// The level bar from 27.5 (level x 5 exported), the W.H.R. bar against the
// sex's range with "(W.H.R.)" after the value (not in KOREA), the bracket over
// the visceral or the subcutaneous word; nothing of it without a W.H.R.
constexpr kit::Abdominal_Bars kMirdaScreen{
    .fontName = "굴림",
    .fontSize = 9,
    .start = 27.5f,
    .levelMapper = VFA_Level_Graph_MIRDA,
    .mapper = Get_WHR_VFA_Geaph_Width_MIRDA,
    .level = {.barY = 74, .textY = 73, .valueField = f(MF::vfa_level), .barField = f(MF::vfa_level_bar)},
    .ratio = {.barY = 90, .textShift = 1, .rateEnd = 120, .textY = 89,
              .labels = {.lowX = {45, 45}, .topX = {74, 74}, .y = 84},
              .valueField = f(MF::whr_rate), .barField = f(MF::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrOnly,
    .caption = {.afterValue = true, .omitIn = {"KOREA"}},
    .waistShown = false,
    .record = &MIRDA44_Measure_Data_For_Interface,
    .fontNameIn = {{{"JAPAN", "ＭＳ ゴシック"}}},
    .barHeight = 1.5f,
    .labelSize = 8,
    .valueSize = 9,
    .levelFields = kit::Ab_Level_Fields::ClampedTimesFive,
    .area = kit::Ab_Area::None,
    .ratioField = kit::Ab_Ratio_Field::Plain,
    .massesShown = false,
    .bracket = {.form = {.text = "((             ))", .visceralX = 102, .subcutaneousX = 71, .y = 113, .size = 10,
                         .visceralWord = "내장형", .subcutaneousWord = "피하형"},
                .field = f(MF::abdominal_type)},
    .levelColumn = "mvf_level",
    .onlyWithWhr = true,
};
// On paper: the range labels in 6 point, the caption in every country, no export field.
constexpr kit::Abdominal_Bars kMirdaPrinter = [] {
    kit::Abdominal_Bars a = kMirdaScreen;
    a.labelSize = 6;
    a.caption.omitIn = {};
    a.record = nullptr;
    return a;
}();

// Body age, basal metabolism and the daily energy, right-aligned in four places
// at x 50; the energy is the pedometer's average for a member with pedometer
// days (the stored one with the kind VUVI), its note at (8, 119) in KOREA.
constexpr kit::Nutrition_Panel kMirdaFigures{
    .figureFont = {.size = 10, .name = "굴림체", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}},
    .figures = {{{.column = "body_age", .read = kit::Nt_Read::Whole, .x = 50, .y = 96.5f, .field = f(MF::body_age)},
                 {.column = "bmr", .read = kit::Nt_Read::Whole, .x = 50, .y = 104.5f, .field = f(MF::bmr)}}},
    .energy = {.measured = {50, 112.5f}, .vuvi = {50, 112.5f}, .average = {50, 112.5f}, .field = f(MF::calory),
               .captionFont = {.size = 8, .bold = kit::Panel_Font::Off},
               .measuredText = "* 1일필요열량은 계산치입니다.",
               .averageText = "* 1일필요열량은 라이프코더를 이용한 실제 측정치입니다.",
               .captionOnlyIn = "KOREA",
               .measuredCaption = {8, 119},
               .averageCaption = {8, 119}},
    .figureMask = "@@@@",
    .record = &MIRDA44_Measure_Data_For_Interface,
};
// On paper the notes are 7 point.
constexpr kit::Nutrition_Panel kMirdaFiguresPrinter = [] {
    kit::Nutrition_Panel p = kMirdaFigures;
    p.energy.captionFont.size = 7;
    p.record = nullptr;
    return p;
}();

void obru(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& a) {
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, a);
}
void mirda(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& a,
           const kit::Nutrition_Panel& figures) {
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, a);
    kit::Draw_Nutrition(run, target, rs, figures);
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Measure_Abdominal_Analysis_OBRU(platform::Recordset& rs) {
    obru("Picture_Print_Measure_Abdominal_Analysis_OBRU", Sheet_Page1_Target(), rs, kObruScreen);
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU(platform::Recordset& rs) {
    obru("REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU", Sheet_Printer(), rs, kObruPrinter);
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs) {
    mirda("MIRDA_Picture_Print_Measure_Abdominal_Analysis", Sheet_Page1_Target(), rs, kMirdaScreen, kMirdaFigures);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
void REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis(platform::Recordset& rs) {
    mirda("REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis", Sheet_Printer(), rs, kMirdaPrinter,
          kMirdaFiguresPrinter);
}
}  // namespace ModResultPrintMIRDAReal
