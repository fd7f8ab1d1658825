// The abdominal block of the EZA sheet under the muscle-and-fat graph: the
// visceral-fat level bar, the visceral fat area, the waist-hip ratio (or the
// visceral-subcutaneous ratio for a measurement without one) and the waist, as
// tables of the kit's abdominal drawer. The JAPAN models draw bars against fixed
// limits by sex (graph layout); the others print the ratio and waist as text
// (text layout). The JAPAN sheet has its own graph layout lower on the page.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

// The Japanese captions of the block (JAPAN only): grey lines on a picture,
// black on the printer, where the VFA caption is bold. They stand in the 6 points
// of the background's level caption beside them. The text layout's waist value
// carries its unit, so only the graph layout captions the waist bar's "cm".
void Draw_EZA_Result_Page(platform::Canvas& target, bool graphLayout, const QString& ratioKind) {
    kit::SectionRun run("Draw_EZA_Result_Page", nullptr);
    if (!Country_Is("JAPAN")) return;
    const bool printer = &target == &Sheet_Printer();
    const platform::VbColor line = printer ? platform::vbBlack : platform::vbRGB(202, 202, 202);
    const QString font = QString::fromUtf8("ＭＳ ゴシック");
    const QString ratio = ratioKind == QLatin1String("WHR") ? "(W.H.R.)" : "(V.S.R.)";
    constexpr float kCaptionSize = 6;
    const auto text = [&](const char* t, float x, float y, float width, int16_t align, float size, bool bold = false) {
        run.step([&] { Print_Align_Text(target, QString::fromUtf8(t), x, y, width, align, 1, size, font, bold); });
    };
    const auto ratioText = [&](float x, float y, float width) {
        run.step([&] { Print_Align_Text(target, ratio, x, y, width, 2, 1, kCaptionSize, font, false); });
    };
    if (graphLayout) {
        run.step([&] { target.Line(76.9, 217, 76.9, 222, line); });
        text("腹部肥満率", 19.4f, 209, 19.6f, 2, kCaptionSize);
        ratioText(19.4f, 212.5f, 19.6f);
        text("腹  囲", 19.4f, 217.5f, 19.6f, 2, kCaptionSize);
        text("cm ", 30.4f, 219.5f, 19.6f, 3, 5);
        return;
    }
    text("内臓脂肪面積", 19.4f, 210.5f, 19.6f, 2, kCaptionSize, printer);
    text("腹  囲", 19.4f, 217.5f, 19.6f, 2, kCaptionSize);
    run.step([&] {
        target.Line(66.1, 215.5, 66.1, 222.2, line);
        target.Line(86.7, 215.5, 86.7, 222.2, line);
    });
    text("腹部肥満率", 76.4f, 215.8f, 20.6f, 2, kCaptionSize);
    ratioText(76.4f, 219.3f, 20.6f);
}

namespace {

using F = EZA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

constexpr MeasureInfo_Limit_Structure kWaistMale{3, 42.5f, 85, 122.5f, 160}, kWaistFemale{3, 45, 90, 125, 160};

// The W.H.R. limits of a sex: the minimum 0.6 x the low limit, the maximum 1.38 x the top.
constexpr MeasureInfo_Limit_Structure whrLimits(float low, float standard, float top) {
    return {0.6f * low, low, standard, top, 1.38f * top};
}
constexpr std::array<MeasureInfo_Limit_Structure, 2> kWhrLimits{
    {whrLimits(0.7f, 0.775f, 0.85f), whrLimits(0.75f, 0.825f, 0.9f)}};

void graphCaptions(platform::Canvas& target, const QString& kind) { Draw_EZA_Result_Page(target, true, kind); }
void textCaptions(platform::Canvas& target, const QString& kind) { Draw_EZA_Result_Page(target, false, kind); }

// The graph layout of the standard sheet: the ratio and the waist as bars from
// 29.3 mm, labels at 6 point and values at 8; no area row.
constexpr kit::Ab_Labels kLabels{.lowX = {49, 49}, .topX = {77.5, 77.5}, .y = 208.5};
constexpr kit::Abdominal_Bars kGraphScreen{
    .fontName = "굴림",
    .fontSize = 0,
    .boldOff = false,
    .start = 29.3f,
    .levelMapper = VFA_Level_Graph_EZA,
    .mapper = Get_WHR_VFA_Geaph_Width_EZA,
    .level = {.barY = 205, .textY = 204.5, .valueField = f(F::vfa_level), .barField = f(F::vfa_level_bar)},
    .vfa = {.barY = 212, .textShift = 1, .rateEnd = 115, .textY = 211.5, .labels = kLabels,
            .valueField = f(F::vfa), .barField = f(F::vfa_bar)},
    .ratio = {.barY = 212, .textShift = 1, .rateEnd = 115, .textY = 211.5, .labels = kLabels,
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::OneOfTwo,
    .caption = {.omitted = true},
    .waist = {.size = 8.5, .fixedSize = 8, .sexX = 41, .valueX = 29, .y = 217.5, .minAge = 18,
              .field = f(F::waist_measurement), .labelKey = nullptr, .fixedKey = nullptr, .plainFirst = true,
              .ageAsNumber = true,
              .graph = {.mapper = Get_WAIST_Geaph_Width_EZA, .limits = {{kWaistFemale, kWaistMale}},
                        .standardX = 78.5, .standardY = 215.5,
                        .bar = {.barY = 218.5f, .textShift = 1, .rateEnd = 115, .textY = 218,
                                .barField = f(F::waist_bar)}}},
    .record = &EZA_Data_For_Interface,
    .fontNameIn = kEzaFaces,
    .barHeight = 1.5f,
    .labelSize = 6,
    .valueSize = 8,
    .levelFields = kit::Ab_Level_Fields::AsReadTimesFive,
    .startShiftWithLevel = {"GERMAN", 0.6},
    .area = kit::Ab_Area::None,
    .areaFormat = {kit::Ab_Format::Printed},
    .areaFieldsZeroIn = "JAPAN",
    .ratioReadMask = nullptr,
    .whrLimits = kWhrLimits,
    .vsrLabelFormat = {kit::Ab_Format::Printed},
    .ratioSize = 9,
    .ratioField = kit::Ab_Ratio_Field::PlainAlways,
    .massesShown = false,
    .captions = graphCaptions,
};

// The text layout: the area as a bar (for an area that is not 0), the ratio with
// its range and the waist as text.
constexpr kit::Abdominal_Bars kTextScreen = [] {
    kit::Abdominal_Bars l = kGraphScreen;
    l.area = kit::Ab_Area::NotZero;
    l.ratioText = {.shown = true, .whrX = 93, .vsrX = 89, .y = 217.5};
    l.waist.graph = {};
    l.captions = textCaptions;
    return l;
}();

constexpr kit::Ab_Patch kPrinterDifferences[] = {
    {.what = kit::Ab_Patch::NoExport},
    {.what = kit::Ab_Patch::WaistSizes, .value = 8, .value2 = 8},
};
constexpr kit::Abdominal_Bars kGraphPrinter = kit::Patched(kGraphScreen, kPrinterDifferences);
constexpr kit::Abdominal_Bars kTextPrinter = kit::Patched(kTextScreen, kPrinterDifferences);

// The JAPAN sheet: the level, the W.H.R. (when not 0) and the waist as bars from
// 29.7 mm, their export percentages from 29.3; fields on every target.
constexpr kit::Abdominal_Bars kJapanSheet{
    .fontName = "굴림",
    .fontSize = 0,
    .boldOff = false,
    .start = 29.7f,
    .levelMapper = VFA_Level_Graph_EZA461_JPN,
    .mapper = Get_WHR_VFA_Geaph_Width_EZA461_JPN,
    .level = {.barY = 213, .barShift = 0.4f, .textShift = 0.4f, .textY = 212.5, .valueField = f(F::vfa_level),
              .barField = f(F::vfa_level_bar)},
    .ratio = {.barY = 220, .barShift = 0.4f, .textShift = 1.4f, .rateEnd = 115, .textY = 219.5,
              .labels = {.lowX = {49.4, 49.4}, .topX = {77.9, 77.9}, .y = 216.5},
              .valueField = f(F::whr_rate), .barField = f(F::whr_bar)},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero,
    .caption = {.omitted = true},
    .waist = {.minAge = 18, .field = f(F::waist_measurement), .labelKey = nullptr, .fixedKey = nullptr,
              .plainFirst = true, .ageAsNumber = true,
              .graph = {.mapper = Get_WAIST_Geaph_Width_EZA461_JPN, .limits = {{kWaistFemale, kWaistMale}},
                        .standardX = 78.9, .standardY = 223.5,
                        .bar = {.barY = 226.5f, .barShift = 0.4f, .textShift = 1.4f, .rateEnd = 115, .textY = 226,
                                .barField = f(F::waist_bar)}}},
    .record = &EZA_Data_For_Interface,
    .fontNameIn = kEzaJapanSheetFaces,
    .barHeight = 1.5f,
    .labelSize = 6,
    .valueSize = 8,
    .levelFields = kit::Ab_Level_Fields::AsReadTimesFive,
    .rateStart = 29.3f,
    .area = kit::Ab_Area::None,
    .ratioReadMask = nullptr,
    .whrLimits = kWhrLimits,
    .ratioSize = 9,
    .ratioField = kit::Ab_Ratio_Field::Plain,
    .massesShown = false,
};

// The graph layout is the JAPAN models' for a measurement whose mode does not begin with 1.
bool graphLayout(kit::SectionRun& run, const platform::Recordset& rs) {
    bool graph = false;
    run.step([&] {
        const bool model = strSelectMachine == QLatin1String("EZA 461") || strSelectMachine == QLatin1String("BREV 240") ||
                           strSelectMachine == QLatin1String("TRELLIMAR 527");
        graph = !kit::Field_Is_Null(rs, "mode") && !kit::Field_Text(rs, "mode").startsWith('1') && Country_Is("JAPAN") &&
                model;
    });
    return graph;
}

void drawStandard(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Abdominal_Bars& graph,
                  const kit::Abdominal_Bars& text) {
    kit::SectionRun run(name, &target);
    kit::Draw_Abdominal_Bars(run, target, rs, graphLayout(run, rs) ? graph : text);
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Abdominal_Analysis_EZA(platform::Recordset& rs) {
    drawStandard("Picture_Print_Measure_Abdominal_Analysis_EZA", Sheet_Page1_Target(), rs, kGraphScreen, kTextScreen);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Abdominal_Analysis_EZA(platform::Recordset& rs) {
    drawStandard("REAL_Picture_Print_Measure_Abdominal_Analysis_EZA", Sheet_Printer(), rs, kGraphPrinter, kTextPrinter);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Abdominal_Analysis_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    kit::SectionRun run("Picture_Print_Measure_Abdominal_Analysis_EZA461_JPN", &EZA461_JPN_Target(target));
    kit::Draw_Abdominal_Bars(run, EZA461_JPN_Target(target), rs, kJapanSheet);
}
}  // namespace ModResultPrintEZA461JPN
