// The abdominal block of SUVO 582 page 1 (lower left, y 190 to 231). KOREA,
// GERMAN and ENGLISH: the W.H.R. bar from x 31.8 with the two limits of the sex
// and its caption, moved by the model's and country's offsets, then the basal
// metabolic rate, the daily energy (the pedometer's average where the member has
// one) with its caption, and the body age. CHINA: the same at offsets and places
// of its own. JAPAN: a printed level scale, the visceral-fat level bar, the
// W.H.R. or else the V.S.R. bar, the waist, and the figures right-aligned at
// x 112. An invalid measurement shows the impedance alone (and in JAPAN the
// level scale). On screen the values go into SUVO export fields 39 to 47.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/abdominal_figures.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/suvo582/suvo582_abdominal.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

using SF = SUVO_Field;
constexpr int sf(SF field) { return static_cast<int>(field); }

bool suvoModel(const char* model) { return strSelectMachine.trimmed().toUpper() == QLatin1String(model); }

// ---- KOREA, GERMAN, ENGLISH ----

// The W.H.R. row alone: limits at y 203.5, bar at y 208, value 9 pt.
constexpr kit::Abdominal_Bars kSuvoWhrBars{
    .fontSize = 7,
    .start = 31.8f,
    .mapper = Get_WHR_VFA_Geaph_Width_SUVO582,
    .ratio = {.barY = 208, .textShift = 1, .rateEnd = 83, .textY = 208,
              .labels = {.lowX = {43, 43}, .topX = {60, 60}, .y = 203.5},
              .valueField = sf(SF::whr_rate), .barField = sf(SF::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero,
    .caption = {.x = 15, .y = 208},
    .waistShown = false,
    .record = &SUVO_Measure_Data_For_Interface,
    .valueSize = 9,
    .area = kit::Ab_Area::None,
    .massesShown = false,
};

// The figures: as numbers, the pedometer kind plays no part.
constexpr kit::Abdominal_Figures kSuvoFigures{.form = kit::Af_Form::Number,
                                              .vuviRules = false,
                                              .bmrField = sf(SF::bmr),
                                              .energyField = sf(SF::calory),
                                              .bodyAgeField = sf(SF::body_age),
                                              .impedanceField = sf(SF::impedance)};

struct Suvo_Abdominal {
    kit::Abdominal_Bars bars;
    kit::Abdominal_Figures figures;
};

// dx / dy / dc (the caption line's y) by model and country, screen then paper.
struct Suvo_Shift {
    float dx, dy, dc;
};

Suvo_Abdominal suvoAbdominal(bool printer) {
    const bool english = Country_Is("ENGLISH");
    const bool plus = suvoModel("PLUSOMRE 414");
    Suvo_Shift s{0, 0, 0};
    if (suvoModel("SUVO RUNO")) s = {0.7f, -0.2f, 0};
    else if (english) s = printer ? Suvo_Shift{0.7f, -0.5f, 2} : Suvo_Shift{0.6f, -0.5f, 2.3f};
    else if (printer) s = {0.7f, -0.5f, 0};
    Suvo_Abdominal a{kSuvoWhrBars, kSuvoFigures};
    kit::Abdominal_Bars& b = a.bars;
    b.dx = s.dx;
    b.dy = s.dy;
    if (english) {
        // (on paper as on screen: higher it would stand right under the top limit's label)
        b.ratio.textY = printer && plus ? 207.5 : 207;
        b.caption = {.x = 16, .y = printer ? 207.0 : 206.0, .omitted = plus, .whrText = "W.H.R."};
    } else {
        b.ratio.textY = printer ? 207.5 : 208;
    }
    if (printer) b.record = nullptr;
    kit::Abdominal_Figures& fg = a.figures;
    const float y = english ? 213.5f : printer ? 214 : 214.5f;
    fg.bmr = {36, y};
    fg.energy = {73, y};
    fg.impedance = {110, y};
    fg.bodyAge = {110, english ? (printer ? 205 : 205.5f) : 206.5f};
    fg.pedometerCaption = english ? kit::Place{10.4f, 222.7f + s.dc} : kit::Place{65.7f, 220.5f + s.dc};
    fg.caption = english ? kit::Place{10.4f, 222.7f + s.dc} : kit::Place{91.4f, 220.5f + s.dc};
    return a;
}

// ---- CHINA: every model at the same offsets ----

Suvo_Abdominal suvoChina(bool printer) {
    Suvo_Abdominal a{kSuvoWhrBars, kSuvoFigures};
    kit::Abdominal_Bars& b = a.bars;
    b.dx = printer ? 0.8f : 0.5f;
    b.dy = -0.5f;
    b.ratio.textY = 207;
    b.caption.y = 207;
    if (printer) b.record = nullptr;
    kit::Abdominal_Figures& fg = a.figures;
    fg.bmr = {36, 213.5f};
    fg.energy = {73, 213.5f};
    fg.bodyAge = {110, 205.5f};
    fg.impedance = {110, 214};
    fg.pedometerCaption = {65.7f, 219.5f};
    fg.caption = {93.4f, 219.5f};
    return a;
}

void drawSuvoAbdominal(const char* name, platform::Canvas& target, platform::Recordset& rs, const Suvo_Abdominal& a) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* const record = a.bars.record;
    bool valid = false;
    run.step([&] {
        target.SetFontSize(7);
        target.SetFontBold(false);
        valid = kit::Field_Val(rs, "pbf_rate") >= 3;
    });
    if (valid) {
        kit::Draw_Abdominal_Bars(run, target, rs, a.bars);
        kit::Draw_Abdominal_Figures(run, target, rs, a.figures, record);
    }
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(true);
    });
    kit::Draw_Abdominal_Impedance(run, target, rs, a.figures, record);
}

// ---- JAPAN ----

// The level bar from x 32 at y 221.5 (none for a level of 0), the W.H.R. or
// else the V.S.R. bar at y 207 with its caption at (15.5, 206), the waist line at y 190.
constexpr kit::Abdominal_Bars kSuvoJapanBars{
    .fontSize = 9,
    .start = 32,
    .levelMapper = VFA_Level_Graph_SUVO582JP,
    .mapper = Get_WHR_VFA_Geaph_WIDTH_SUVO582JP,
    .level = {.barY = 221.5f, .textY = 220, .valueField = sf(SF::vfa_level), .barField = sf(SF::vfa_level_bar)},
    .ratio = {.barY = 207, .textShift = 1, .rateEnd = 85, .textY = 205.5,
              .labels = {.lowX = {40, 40}, .topX = {56.3, 56.3}, .y = 202},
              .valueField = sf(SF::whr_rate), .barField = sf(SF::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrElseVsr,
    .caption = {.x = 15.5f, .y = 206},
    .waist = {.size = 9, .fixedSize = 8, .labelX = 62, .sexX = 81, .fixedX = 62, .valueX = 70, .y = 190,
              .fixedY = 193.5},
    .record = &SUVO_Measure_Data_For_Interface,
    .labelSize = 8,
    .valueSize = 9,
    .levelFields = kit::Ab_Level_Fields::ClampedTimesFive,
    .levelZeroNone = true,
    .area = kit::Ab_Area::None,
    .whrFieldMask = "#0.00",
    .vsrFieldMask = "#0.00",
    .massesShown = false,
    .vsrOwnLabels = true,
    .vsrLabels = {.lowX = {36.5, 36.5}, .topX = {52.3, 52.3}, .y = 202},
    .vsrValueSize = 8,
};

QString suvoJapanFace() { return QString::fromUtf8("ＭＳ ゴシック"); }

kit::Abdominal_Figures suvoJapanFigures(bool printer) {
    const bool vuvi = strLifeCorderSelect == QLatin1String("VUVI");
    return {.bmr = {112, printer ? 212.5f : 212.8f},
            .energy = {112, printer || !vuvi ? 221.3f : 221.5f},
            .bodyAge = {112, printer ? 204.5f : 204.8f},
            .energyWithVuvi = true,
            .pedometerCaption = {62, 227},
            .caption = {88, 227},
            .energyFace = suvoJapanFace,
            .impedance = {93, 227},
            .impedanceCaption = "Impedance : ",
            .impedanceYVuvi = 227,
            .bmrField = sf(SF::bmr),
            .energyField = sf(SF::calory),
            .bodyAgeField = sf(SF::body_age),
            .impedanceField = sf(SF::impedance)};
}

// The level scale under the level bar, printed for every measurement.
struct Suvo_Level_Label {
    float x;
    const char* text;
};
constexpr Suvo_Level_Label kSuvoLevelScale[6] = {{32.5f, "1"},  {42.9f, "5"},  {53.5f, "9"},
                                                 {58.7f, "11"}, {71.7f, "16"}, {87.5f, "20"}};

void drawSuvoJapan(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const kit::Abdominal_Bars bars = printer ? kit::Without_Export(kSuvoJapanBars) : kSuvoJapanBars;
    const kit::Abdominal_Figures figures = suvoJapanFigures(printer);
    FixedFieldRecord* const record = bars.record;
    run.step([&] {
        target.SetFontSize(printer ? 7 : 8);
        target.SetFontBold(false);
        for (const Suvo_Level_Label& l : kSuvoLevelScale) Print_Text_At(target, l.x, 216, QString::fromUtf8(l.text));
        target.SetFontSize(9);
    });
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    // The waist's field takes its plain number whenever it is shown and measured.
    if (tfWaistDisplayState && record)
        run.step([&] {
            if (kit::Field_Is_Null(rs, "waist_measurement")) return;
            const float cm = static_cast<float>(
                platform::vbCDbl(platform::vbFormat(kit::Field_Single(rs, "waist_measurement"), "##0.0")).value_or(0));
            record->setAt(sf(SF::waist_measurement), platform::vbCStr(cm));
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

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Abdominal_Analysis_SUVO582(platform::Recordset& rs) {
    drawSuvoAbdominal("Picture_Print_Measure_Abdominal_Analysis_SUVO582", Sheet_Page1_Target(), rs,
                      suvoAbdominal(false));
}
void Picture_Print_Measure_Abdominal_Analysis_SUVO582JP(platform::Recordset& rs) {
    drawSuvoJapan("Picture_Print_Measure_Abdominal_Analysis_SUVO582JP", Sheet_Page1_Target(), rs, false);
}
void Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoAbdominal("Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN", Sheet_Page1_Target(), rs,
                      suvoChina(false));
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582(platform::Recordset& rs) {
    drawSuvoAbdominal("REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582", Sheet_Printer(), rs,
                      suvoAbdominal(true));
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582JP(platform::Recordset& rs) {
    drawSuvoJapan("REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582JP", Sheet_Printer(), rs, true);
}
void REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN(platform::Recordset& rs) {
    drawSuvoAbdominal("REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN", Sheet_Printer(), rs,
                      suvoChina(true));
}
}  // namespace ModResultPrintSUVO582Real
