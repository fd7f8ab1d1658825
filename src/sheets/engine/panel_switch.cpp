#include "sheets/engine/panel_switch.h"

#include "database/settings.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"
#include "sheets/pyrano/pyrano_sections.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <QScrollBar>

#include <span>

namespace {

using kit::Clear_Box;

// The boxes of a clear routine in one country (null: every country not named before).
struct Clear_Case {
    const char* country;
    std::span<const Clear_Box> boxes;
};

// DELKAR DORE II: the white head box, from the panel's title bar just inside the
// frame (x 135 to 204 from y 227.5), reaches the tinted field, and the field the
// frame at y 270, so that no ink of the study panel's second comment line (down to
// y 269.8 in the wider faces) or of a heading between them stays after a switch.
constexpr Clear_Box kDk2English[] = {{135.2, 227.7, 203.8, 236}, {137, 236, 202, 270, platform::vbRGB(219, 226, 228)}};
constexpr Clear_Box kDk2[] = {{135.2, 227.7, 203.8, 236}, {137, 236, 202, 270, platform::vbRGB(232, 236, 235)}};
// DELKAR DORE: from x 127, clear of the prediction's four-digit metabolic rates
// (x 118.7 to 126.1) that stand left of the panel, down to y 269 under the study
// panel's second comment line (printed at y 265.5, inked to 268.8), and to x 204.8,
// inside the panel's frame at the page's margin (x 205); from y 216.7, under the frame's top
// edge, and around the rule at y 225.5 that parts the panels' titles from them.
constexpr Clear_Box kDelkar[] = {{127, 216.7, 204.8, 225}, {127, 226, 204.8, 269}};
// QALM 810: the whole panel just inside its frame (x 128.5 to 205, y 216.5 to 268.5),
// the title bar across its top included; GERMAN, whose panels print no title, from
// y 228 under the background's own bar.
constexpr Clear_Box kQalm810German[] = {{128.7, 228, 204.8, 266}};
constexpr Clear_Box kQalm810[] = {{128.7, 216.7, 204.8, 268.3}};
// QALM 610: the whole panel inside its frame, the title bar across its top included
// (a gap between two boxes, or a box ending at x 199, left part of the panel drawn
// first on the export picture); from just inside the frame's left edge (x 132),
// where the edge pixels of the study labels at x 133 stand. KOREA ends above the
// rule at y 267.3 that parts the panel from the blood pressure's title.
constexpr Clear_Box kQalm610Korea[] = {{130, 241, 204.8, 267.1}};
constexpr Clear_Box kQalm610[] = {{132.2, 183.9, 204.8, 213.1}};
// PYRANO DORE: the whole of the switched panel's frame, just inside its edges (the
// main page at x 131 - 205, y 183.6 - 212.8; the ENGLISH page at x 132.7 - 205,
// y 157.5 - 185), so no line of the panel drawn before, nor the practical panel's
// title bar, stays under the chosen one.
constexpr Clear_Box kPyranoEnglish[] = {{132.9, 157.7, 204.8, 184.8}};
constexpr Clear_Box kPyrano[] = {{131.2, 183.8, 204.8, 212.6}};
// OBRU and MIRDA: from the practical panel's title bar, just inside the frame's
// top edge (y 236) and sides.
constexpr Clear_Box kObru[] = {{137.3, 236.2, 204.8, 266}};
constexpr Clear_Box kMirda[] = {{137.3, 236.2, 204.8, 265}};

const Clear_Case kClearDk2[] = {{"ENGLISH", kDk2English}, {nullptr, kDk2}};
const Clear_Case kClearDelkar[] = {{nullptr, kDelkar}};
const Clear_Case kClearQalm810[] = {{"GERMAN", kQalm810German}, {nullptr, kQalm810}};
const Clear_Case kClearQalm610[] = {
    {"KOREA", kQalm610Korea}, {nullptr, kQalm610}};
const Clear_Case kClearPyrano[] = {{"ENGLISH", kPyranoEnglish}, {nullptr, kPyrano}};
const Clear_Case kClearObru[] = {{nullptr, kObru}};
const Clear_Case kClearMirda[] = {{nullptr, kMirda}};

bool matches(const char* country, const QString& current) {
    return !country || current == QLatin1String(country);
}

void clearBoxes(const char* name, std::span<const Clear_Case> cases) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::SectionRun run(name, &target);
    for (const Clear_Case& c : cases)
        if (matches(c.country, strMultiCountry)) {
            for (const Clear_Box& b : c.boxes) run.step([&] { target.LineFilledBox(b.x1, b.y1, b.x2, b.y2, b.color); });
            return;
        }
}

using namespace ModResultPrintDK2;

const kit::Panel_Row kPanelRows[] = {
    {"DELKAR DORE II",
     nullptr,
     Clear_Control_Item,
     {Picture_Print_Measure_Study_Item, Picture_Print_Measure_Control_target, Picture_Print_Measure_Practical}},
    {"DELKAR DORE",
     "JAPAN",
     Clear_Control_Item,
     {Picture_Print_Measure_Study_Item, Picture_Print_Measure_Control_target, Picture_Print_Measure_Practical}},
    {"DELKAR DORE",
     nullptr,
     Clear_Control_Item_DELKAR,
     {ModResultPrintDELKAR::Picture_Print_Measure_Study_Item_DELKAR,
      ModResultPrintDELKAR::Picture_Print_Measure_Control_target_DELKAR,
      ModResultPrintDELKAR::Picture_Print_Measure_Practical_DELKAR}},
    {"QALM 810",
     nullptr,
     Clear_Control_Item_QALM810,
     {ModResultPrintQALM810::Picture_Print_Measure_Study_Item_QALM810,
      ModResultPrintQALM810::Picture_Print_Measure_Control_target_QALM810,
      ModResultPrintQALM810::Picture_Print_Measure_Practical_QALM810}},
    // The control target of these two sheets is drawn apart from the corner: Control Target only erases it.
    {"OBRU 6.6 DORE",
     nullptr,
     Clear_Control_Item_OBRU,
     {ModResultPrintOBRU::Picture_Print_Measure_Study_Item_OBRU, nullptr,
      ModResultPrintOBRU::Picture_Print_Measure_Practical_OBRU}},
    {"MIRDA 4.4 DORE",
     nullptr,
     Clear_Control_Item_MIRDA,
     {ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Study_Item, nullptr,
      ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Practical}},
    // QALM 610 switches Study and Practical only; KOREA draws its own panels on the
    // picture (target 1), JAPAN its own practical panel.
    {"QALM 610",
     "KOREA",
     Clear_Control_Item_QALM610,
     {[](platform::Recordset& rs) { ModResultPrintQALM610KOR::Picture_Print_Measure_Study_Item_QALM610_KOR(rs, 1); },
      nullptr,
      [](platform::Recordset& rs) { ModResultPrintQALM610KOR::Picture_Print_Measure_Practical_QALM610_KOR(rs, 1); }}},
    {"QALM 610",
     "JAPAN",
     Clear_Control_Item_QALM610,
     {ModResultPrintQALM610::Picture_Print_Measure_Study_Item_QALM610, nullptr,
      ModResultPrintQALM610::Picture_Print_Measure_Practical_QALM610_JPN}},
    {"QALM 610",
     nullptr,
     Clear_Control_Item_QALM610,
     {ModResultPrintQALM610::Picture_Print_Measure_Study_Item_QALM610, nullptr,
      ModResultPrintQALM610::Picture_Print_Measure_Practical_QALM610}},
    // PYRANO DORE switches Study and Practical only; ENGLISH draws its own layout on the picture (target 1).
    {"PYRANO DORE",
     "ENGLISH",
     Clear_Control_Item_PYRANO,
     {[](platform::Recordset& rs) { ModResultPrintPYRANOENG::Picture_Print_Measure_Study_Item_PYRANO_ENG(rs, 1); },
      nullptr,
      [](platform::Recordset& rs) { ModResultPrintPYRANOENG::Picture_Print_Measure_Practical_PYRANO_ENG(rs, 1); }}},
    {"PYRANO DORE",
     nullptr,
     Clear_Control_Item_PYRANO,
     {ModResultPrintPYRANO::Picture_Print_Measure_Study_Item_PYRANO, nullptr,
      ModResultPrintPYRANO::Picture_Print_Measure_Practical_PYRANO}},
};

}  // namespace

void Clear_Control_Item() { clearBoxes("Clear_Control_Item", kClearDk2); }
void Clear_Control_Item_DELKAR() { clearBoxes("Clear_Control_Item_DELKAR", kClearDelkar); }
void Clear_Control_Item_QALM810() { clearBoxes("Clear_Control_Item_QALM810", kClearQalm810); }
void Clear_Control_Item_QALM610() { clearBoxes("Clear_Control_Item_QALM610", kClearQalm610); }
void Clear_Control_Item_PYRANO() { clearBoxes("Clear_Control_Item_PYRANO", kClearPyrano); }
void Clear_Control_Item_OBRU() { clearBoxes("Clear_Control_Item_OBRU", kClearObru); }
void Clear_Control_Item_MIRDA() { clearBoxes("Clear_Control_Item_MIRDA", kClearMirda); }

namespace kit {

const Panel_Row* Panel_Switch_Row(const QString& model, const QString& country) {
    const QString key = model.trimmed().toUpper();
    for (const Panel_Row& row : kPanelRows)
        if (key == QLatin1String(row.model) && matches(row.country, country)) return &row;
    return nullptr;
}

void Draw_Row_Panel(SectionRun& run, const platform::Recordset& rs, std::initializer_list<int> all,
                    const std::function<void(int choice)>& draw, void (*clear)()) {
    int choice = 0;
    run.step([&] { choice = Field_Whole(rs, "print_option_ctrl"); });
    if (!tfResultDrawForInterface) {
        draw(choice);
        return;
    }
    // Each panel starts from the canvas state the sections before it left (font,
    // colours, pens, current point), as the window's one panel does: the panel
    // drawn again on the export picture then looks as it does on the page.
    platform::Canvas& target = Sheet_Page1_Target();
    const platform::CanvasFont font = target.Font();
    const platform::VbColor fore = target.ForeColor(), fill = target.FillColor();
    const int16_t fillStyle = target.FillStyle(), drawStyle = target.DrawStyle();
    const int drawWidth = target.DrawWidth();
    const double x = target.CurrentX(), y = target.CurrentY();
    const auto restored = [&] {
        target.SetFont(font);
        target.SetForeColor(fore);
        target.SetFillColor(fill);
        target.SetFillStyle(fillStyle);
        target.SetDrawStyle(drawStyle);
        target.SetDrawWidth(drawWidth);
        target.SetCurrentX(x);
        target.SetCurrentY(y);
    };
    for (const int c : all) {
        restored();
        draw(c);
    }
    if (tfCheckMakeMeasureJPG) {
        run.step([clear] { clear(); });
        restored();
        draw(choice);
    }
}

}  // namespace kit

void optSelectControlDisplayOption_Click(int16_t Index) {
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    kit::SectionRun run("optSelectControlDisplayOption_Click", &Sheet_Page1_Target());
    // Also the click raised while the window selects the stored panel before drawing.
    if (!tfResultPageReady || !f.rsMemberMeasure.IsOpen()) return;
    platform::Recordset& rs = f.rsMemberMeasure;
    run.step([&] { rs.MoveLast(); });
    const kit::Panel_Row* row = kit::Panel_Switch_Row(strSelectMachine, strMultiCountry);
    if (row) {
        run.step(row->clear);
        if (Index >= 0 && Index <= 2 && row->panels[Index]) run.step([&] { row->panels[Index](rs); });
    }
    // Page 1 scrolls to its end, where the panel is.
    run.step([&] {
        if (f.vscResultPage) f.vscResultPage->setValue(f.vscResultPage->maximum());
    });
}
