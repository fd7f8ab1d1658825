// The hand-over of the pedometer's average day to the analyser pages of the sheet
// window. The analyser sheets of a member with pedometer days show the average
// day's energy (lngLifeCorderAverageCalory) in place of the measured calorie;
// after the period was switched, the figure on page 1 is painted over, set anew
// and printed again, and the pages that show it elsewhere are drawn again.
//
// Everything goes to the window's own page pictures, whatever canvas the
// pedometer page uses. An export run draws the pedometer page into the export
// picture while the window's pages are not on screen (or not loaded): it hands
// nothing over.
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/vbformat.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/dk2/dk2_guidance_entries.h"
#include "sheets/engine/food_target.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_entry.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/pedometer/pedometer_sections.h"
#include "sheets/pyrano/pyrano_entries.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"

#include <array>
#include <cstdint>

namespace ModResultPrintLifeCorder {

namespace {

using platform::vbRGB;
using platform::VbColor;

constexpr VbColor kWhite = platform::vbWhite;

// The countries a clearing box is painted in.
enum class Clear_Country : uint8_t { Any, Korea, English };

// The clearing procedures, one row per box they paint over the old figure.
struct Clear_Box {
    const char* procedure;
    std::array<const char*, 2> models;  // compared exactly with strSelectMachine
    Clear_Country country;
    Sheet_Page page;
    double x1, y1, x2, y2;
    VbColor colour;
};

constexpr auto P1 = Sheet_Page::First;
constexpr auto P2 = Sheet_Page::Second;
constexpr auto Any = Clear_Country::Any;
constexpr auto Korea = Clear_Country::Korea;

// QALM 810's page-2 boxes are in the colours of that page's background; its
// reprint writes into them. DELKAR DORE's box is painted in KOREA only.
constexpr Clear_Box kClearBoxes[] = {
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Clear_Country::English, P1, 36, 275.2, 52, 280.5, kWhite},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P1, 38, 277.2, 48, 282, kWhite},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 87.5, 222.5, 100, 228, vbRGB(206, 223, 233)},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 139.7, 191.2, 148, 195.3, vbRGB(202, 224, 244)},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 164, 191.2, 171, 195.3, vbRGB(202, 224, 244)},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 132, 206.1, 155, 211.6, vbRGB(206, 223, 233)},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 132, 223.6, 155, 229.1, vbRGB(154, 191, 215)},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 171, 206.1, 194, 211.6, vbRGB(206, 223, 233)},
    {"Calory_Data_Clear_QALM810", {"QALM 810"}, Korea, P2, 171, 223.6, 194, 229.1, vbRGB(154, 191, 215)},
    {"Calory_Data_Clear_QALM610", {"QALM 610"}, Any, P1, 183.5, 147, 195.5, 151, kWhite},
    {"Calory_Data_Clear_DEKLARPLUSII", {"DELKAR DORE II"}, Any, P1, 187, 147, 199, 151, kWhite},
    {"Calory_Data_Clear_DEKLARPLUS", {"DELKAR DORE"}, Korea, P1, 35, 276, 50, 280, kWhite},
    {"Calory_Data_Clear_PYRANOPLUS", {"PYRANO DORE"}, Any, P1, 182, 147, 193, 151, kWhite},
    {"Calory_Data_Clear_OBRUPLUS", {"OBRU 6.6 DORE"}, Any, P1, 105, 92, 120, 97, kWhite},
    {"Calory_Data_Clear_MIRDAPLUS", {"MIRDA 4.4 DORE"}, Any, P1, 45, 112, 60, 117, kWhite},
    {"Calory_Data_Clear_OMRE414DORE", {"PLUSOMRE 414"}, Any, P1, 69, 213, 83, 219, kWhite},
    {"Calory_Data_Clear_SUVO582DORE", {"SUVO 582 DORE", "SUVO RUNO"}, Any, P1, 69, 213, 83, 219, kWhite},
    {"Calory_Data_Clear_VESTRA730", {"RUNO 627"}, Any, P1, 170, 164, 191, 171, kWhite},
};

// What follows the page-1 print of a model.
enum class Follow_Up : uint8_t {
    None,
    SecondPage,  // the page-2 background, then the page-2 entry
    Qalm810,     // with the day in KOREA the page-2 reprint; without one "0" on page 2
};

// Where a model prints the new figure V on page 1 (the page's current font name).
struct Figure_Place {
    std::array<const char*, 2> models;
    double x, y;  // with the chosen day
    double size;
    bool bold;
    // Without an average day, where that differs (0: the same place).
    double noAverageX = 0, noAverageY = 0;
    // With the chosen day in KOREA, where that differs.
    double koreaX = 0, koreaY = 0;
    // A V of this many characters goes to altX (0: none).
    int altLength = 0;
    double altX = 0;
    bool rightInFour = false;     // right-aligned in four characters ("@@@@")
    bool withoutAverage = true;   // false: nothing is cleared, printed or redrawn without an average day
    Follow_Up followUp = Follow_Up::None;
    const char* secondBackground = nullptr;
    Sheet_Entry_Function secondEntry = nullptr;
};

const Figure_Place kFigurePlaces[] = {
    {.models = {"QALM 810"}, .x = 41, .y = 276.4, .size = 9, .bold = false, .noAverageX = 44.5, .noAverageY = 277.7,
     .koreaX = 39, .koreaY = 277.7, .followUp = Follow_Up::Qalm810},
    {.models = {"DELKAR DORE II"}, .x = 187, .y = 148, .size = 9, .bold = true, .noAverageX = 188, .noAverageY = 148,
     .followUp = Follow_Up::SecondPage, .secondBackground = "DELKAR II SECOND.JPG",
     .secondEntry = Get_Member_Result_Print_Second_DELKARII},
    {.models = {"DELKAR DORE"}, .x = 38, .y = 276.4, .size = 9, .bold = false, .followUp = Follow_Up::SecondPage,
     .secondBackground = "DELKAR SECOND.JPG", .secondEntry = Get_Member_Result_Print_Second_DELKARII},
    {.models = {"PYRANO DORE"}, .x = 184, .y = 148, .size = 9, .bold = false, .followUp = Follow_Up::SecondPage,
     .secondBackground = "PYRANO SECOND.JPG", .secondEntry = Get_Member_Result_Print_Second_PYRANO_KOR},
    {.models = {"QALM 610"}, .x = 187, .y = 147.5, .size = 9, .bold = false, .withoutAverage = false,
     .followUp = Follow_Up::SecondPage, .secondBackground = "QALM 610 SECOND.JPG",
     .secondEntry = Get_Member_Result_Print_Second_QALM610},
    {.models = {"PLUSOMRE 414"}, .x = 73, .y = 214.5, .size = 9, .bold = true},
    {.models = {"SUVO 582 DORE", "SUVO RUNO"}, .x = 73, .y = 214, .size = 9, .bold = true},
    {.models = {"OBRU 6.6 DORE"}, .x = 108.3, .y = 93, .size = 9, .bold = true, .altLength = 3, .altX = 110.1},
    {.models = {"MIRDA 4.4 DORE"}, .x = 50, .y = 112.5, .size = 10, .bold = false, .rightInFour = true},
    {.models = {"RUNO 627"}, .x = 175.5, .y = 166, .size = 9, .bold = false, .altLength = 4, .altX = 174},
};

// The models whose whole page 1 is drawn again instead.
constexpr std::array<const char*, 7> kPageOneRedrawn{"NUVA",          "NUVEK",         "EZA 461",  "EZA 868",
                                                     "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"};

template <size_t N>
bool modelIn(const std::array<const char*, N>& models) {
    for (const char* m : models)
        if (m && strSelectMachine == QLatin1String(m)) return true;
    return false;
}

bool inCountry(Clear_Country c) {
    switch (c) {
    case Clear_Country::Any: return true;
    case Clear_Country::Korea: return strMultiCountry == QLatin1String("KOREA");
    case Clear_Country::English: return strMultiCountry == QLatin1String("ENGLISH");
    }
    return false;
}

bool vuviKind() { return strLifeCorderSelect == QLatin1String("VUVI"); }

// The window shows the children's sheet of SUVO RUNO or RUNO 627: no figure there.
bool kidsSheet() {
    return tfKidsResultPageState &&
           (strSelectMachine == QLatin1String("SUVO RUNO") || strSelectMachine == QLatin1String("RUNO 627"));
}

const Figure_Place* figurePlace() {
    for (const Figure_Place& p : kFigurePlaces)
        if (modelIn(p.models)) return &p;
    return nullptr;
}

// The model's clearing procedure: its trace line, then its boxes of this country.
void clearFigure(kit::SectionRun& run) {
    const char* procedure = nullptr;
    for (const Clear_Box& box : kClearBoxes) {
        if (!modelIn(box.models)) continue;
        if (!procedure) {
            procedure = box.procedure;
            Fill_LogSave("FUNCTIOM", QString::fromLatin1(procedure) + "()", 4);
        }
        if (!inCountry(box.country)) continue;
        run.step([&] { Sheet_Page_Canvas(box.page).LineFilledBox(box.x1, box.y1, box.x2, box.y2, box.colour); });
    }
}

void loadBackground(Sheet_Page page, const QString& name) {
    if (name.isEmpty()) return;
    const QString path = Install_Folder("IMAGE") + name;
    if (!File_Exist_Check(path)) return;  // the page keeps its picture
    const platform::Picture picture = platform::Picture::Load(path, platform::Picture::Decode::OnFirstUse);
    if (!picture.IsNull()) Sheet_Page_Canvas(page).SetPicture(picture);
}

Result_Dispatch windowDispatch() {
    return Result_Page_Dispatch(strSelectMachine, strMultiCountry, tfCurrentIsKgLb, tfKidsResultPageState);
}

// Whether the window draws this entry for the member: a page another family's
// sheet stands on (the Japanese DELKAR DORE page 2, a page the window leaves
// out in this country) is not drawn over.
bool windowDraws(Sheet_Entry_Function entry) {
    const Result_Dispatch d = windowDispatch();
    for (int i = 0; i < d.count; ++i)
        if (d.entries[i].run == entry) return true;
    return false;
}

void printAt(kit::SectionRun& run, Sheet_Page page, double x, double y, double size, bool bold, const QString& text) {
    run.step([&] {
        platform::Canvas& c = Sheet_Page_Canvas(page);
        c.SetFontSize(size);
        c.SetFontBold(bold);
        Print_Text_At(c, x, y, text);
    });
}

void printFigure(kit::SectionRun& run, const Figure_Place& p, const QString& v, bool chosenDay) {
    double x = p.x, y = p.y;
    if (!chosenDay && p.noAverageX != 0) x = p.noAverageX, y = p.noAverageY;
    if (chosenDay && p.koreaX != 0 && strMultiCountry == QLatin1String("KOREA")) x = p.koreaX, y = p.koreaY;
    if (p.altLength != 0 && v.length() == p.altLength) x = p.altX;
    printAt(run, P1, x, y, p.size, p.bold, p.rightInFour ? platform::vbFormat(v, "@@@@") : v);
}

// QALM 810 page 2 in KOREA: the figure, then the food target's plan of the
// last food standard target drawn, at the places of its plan, with the intake
// target of the new figure.
void reprintQalm810Second(kit::SectionRun& run, const QString& v) {
    const long long value = static_cast<long long>(platform::vbVal(v));
    printAt(run, P2, 90, 224, 9, true, v);
    if (value != 0) printAt(run, P2, 140, 192, 9, true, v);
    if (value == 0) return;
    const kit::Ft_Plan* plan = nullptr;
    for (const kit::Ft_Plan& p : kit::kFoodTargetPlans)
        if (p.group == intFoodTargetGroup) plan = &p;
    if (!plan) return;
    printAt(run, P2, plan->headline.x, plan->headline.y, 9, true, strFoodTargetValue);
    const QString* memory[] = {&strFoodTargetText1, &strFoodTargetText2, &strFoodTargetText3, &strFoodTargetText4,
                               &strFoodTargetText5, &strFoodTargetText6, &strFoodTargetText7};
    size_t next = 0;
    for (const kit::Ft_Text& slot : plan->texts) {
        if (!slot.text && !slot.intake) break;
        const QString text = slot.intake ? QString::number(lngLifeCorderAverageCalory + plan->intakeOffset) + "kcal"
                                         : *memory[next++];
        printAt(run, P2, slot.x, slot.y, 8, false, text);
    }
}

void followUp(kit::SectionRun& run, const Figure_Place& p, const QString& v, bool chosenDay, int32_t index,
              platform::Recordset& rs) {
    switch (p.followUp) {
    case Follow_Up::None: return;
    case Follow_Up::Qalm810:
        if (!chosenDay)
            printAt(run, P2, 95, 224, 9, true, v);
        else if (strMultiCountry == QLatin1String("KOREA"))
            reprintQalm810Second(run, v);
        return;
    case Follow_Up::SecondPage:
        if (!windowDraws(p.secondEntry)) return;
        run.step([&] { loadBackground(P2, QString::fromLatin1(p.secondBackground)); });
        run.step([&] { p.secondEntry(index, rs, 0); });
        return;
    }
}

// Page 1 drawn again as the window drew it: its background and its page-1 entry.
void redrawPageOne(kit::SectionRun& run, int32_t index, platform::Recordset& rs) {
    const Result_Dispatch d = windowDispatch();
    if (d.count == 0) return;
    run.step([&] {
        loadBackground(P1, Result_Page1_Background_For(strSelectMachine, strMultiCountry, tfCurrentIsKgLb,
                                                       tfKidsResultPageState));
    });
    run.step([&] { d.entries[0].run(index, rs, 0); });
}

// Page 1's figure and what follows it, for the model of the table.
void showFigure(kit::SectionRun& run, const QString& v, bool chosenDay, int32_t index, platform::Recordset& rs) {
    const Figure_Place* p = figurePlace();
    if (!p || kidsSheet() || (!chosenDay && !p->withoutAverage)) return;
    printFigure(run, *p, v, chosenDay);
    followUp(run, *p, v, chosenDay, index, rs);
}

bool exportDrawing() { return tfInterfaceExportRunning || tfResultDrawForInterface; }

}  // namespace

void LifeCorder_Hand_Over_Chosen_Day(kit::SectionRun& run, const QString& strDEE, int32_t lngMemberIndex,
                                     platform::Recordset& rsMember) {
    if (exportDrawing() || vuviKind()) return;
    if (!kidsSheet()) clearFigure(run);
    if (!tfLifeCorderDataExistState) return;
    long long value = 0;
    run.step([&] { value = static_cast<long long>(platform::vbVal(strDEE)); });
    const QString v = value == 0 ? QStringLiteral("0") : strDEE;
    run.step([&] { lngLifeCorderAverageCalory = static_cast<int32_t>(value); });
    showFigure(run, v, true, lngMemberIndex, rsMember);
    if (modelIn(kPageOneRedrawn)) redrawPageOne(run, lngMemberIndex, rsMember);
}

void LifeCorder_Hand_Over_No_Average_Day(kit::SectionRun& run, int32_t lngMemberIndex,
                                         platform::Recordset& rsMember) {
    if (exportDrawing()) return;
    if (!kidsSheet() && strSelectMachine != QLatin1String("QALM 610")) clearFigure(run);
    if (strMultiCountry == QLatin1String("JAPAN")) {
        const bool nuva = strSelectMachine == QLatin1String("NUVA") || strSelectMachine == QLatin1String("NUVEK");
        if (!nuva || vuviKind() || !tfLifeCorderDataExistState) return;
        lngLifeCorderAverageCalory = 0;
        redrawPageOne(run, lngMemberIndex, rsMember);
        return;
    }
    if (!tfLifeCorderDataExistState) return;
    lngLifeCorderAverageCalory = 0;
    showFigure(run, QStringLiteral("0"), false, lngMemberIndex, rsMember);
    if (modelIn(kPageOneRedrawn) && !vuviKind()) redrawPageOne(run, lngMemberIndex, rsMember);
}

}  // namespace ModResultPrintLifeCorder
