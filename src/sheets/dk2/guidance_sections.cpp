/*
 * Draws the food and exercise guidance sections on the second sheet page or on the printer from
 * one set of code. The public functions only choose kScreen or kPaper, and that target settles the
 * canvas, the logged name, the font face and the height of the goal line. The body case has to be
 * computed from the same row beforehand, because the goal line prints the excess texts which that
 * computation leaves in shared strings. The three food sections are drawn here, while the two
 * exercise sections pass a layout on to the kit functions.
 */
#include "sheets/dk2/guidance_sections.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/units.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/picture_box.h"
#include "platform/vbformat.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/exercise_guide.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/text_placement.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

// What differs between a screen section and its printer twin.
struct Guidance_Target {
    const char* prefix;   // of the procedure name
    bool printer;         // draws on the printer and sets the country's font face first
    // The paper line stands 0.4 mm lower than the screen line, 56.5 against 56.1.
    double goalLineY;     // the food-target line
};
constexpr Guidance_Target kScreen{.prefix = "", .printer = false, .goalLineY = 56.1};
constexpr Guidance_Target kPaper{.prefix = "REAL_", .printer = true, .goalLineY = 56.5};

// The food-target line of each pair of body cases.
enum class Goal_Amount { FatExcess, Keep, MuscleExcess };
struct Food_Goal {
    // The two cases that share this line. Cases 1 to 6 each stand in exactly one entry, so at most
    // one goal is printed and case 0 prints none.
    std::array<int16_t, 2> cases;
    const char* goal;  // at x 20 (the Korean words; the country's by Sheet_Word)
    double amountX;
    // Selects which shared excess text is shown; Keep reads neither and prints a fixed 0.0.
    Goal_Amount amount;
    double energyX;
    const char* energy;
};
// The energy words repeat the figures of Exercise_Energy_Of_Case, 330 for cases 1 and 2 and 264
// for 4 and 6, as plain text. A change there has to be made here too.
constexpr Food_Goal kFoodGoals[] = {
    {.cases = {1, 2}, .goal = "체지방량 감량", .amountX = 77, .amount = Goal_Amount::FatExcess, .energyX = 174,
     .energy = "330kcal"},
    {.cases = {3, 5}, .goal = "현 체형 유지.", .amountX = 75, .amount = Goal_Amount::Keep, .energyX = 162,
     .energy = "현재활동 유지/향상."},
    {.cases = {4, 6}, .goal = "근육량 증가", .amountX = 77, .amount = Goal_Amount::MuscleExcess, .energyX = 174,
     .energy = "264kcal"},
};
constexpr double kCalorieX = 122;

// Language.ini [NUTRITION_GUIDE] keys of body cases 1 to 6.
constexpr const char* kNutritionKeys[] = {"strNutritionGuideFirst", "strNutritionGuideSecond",
                                          "strNutritionGuideThird", "strNutritionGuideFourth",
                                          "strNutritionGuideFifth", "strNutritionGuideSixth"};
// Line i of the advice stands at kNutritionY + 3.5 * i, so the third line is at 73.7 + 7 = 80.7.
constexpr double kNutritionX = 13, kNutritionY = 73.7, kLineStep = 3.5;

constexpr double kMenuX = 30, kMenuY = 95, kMenuWidth = 168.2, kMenuHeight = 139.5;

// The plan: heart-rate band, then three columns that advance independently; the
// printer sets the country's face first.
constexpr kit::Exercise_Plan kPlanScreen{
    .bandFont = {.size = 17},
    .bandX = 14.7, .bandY = 267,
    .rowsFont = {.size = 9},
    .nameX = 68.5, .minutesX = 104, .energyX = 119.4,
    .top = 253.5, .step = 6.8,
};
// Starts from a copy of the screen plan, so a position changed in kPlanScreen moves on paper too;
// only the first font differs.
constexpr kit::Exercise_Plan planPaper() {
    kit::Exercise_Plan p = kPlanScreen;
    p.startFont = {.name = "굴림", .nameIn = kit::kGuidancePrinterFaces};
    return p;
}
constexpr kit::Exercise_Plan kPlanPaper = planPaper();

// The substitute lists (strength for cases above 2, aerobic else) with the energy of each case.
constexpr kit::Exercise_Change kChangeScreen{
    .listFont = {.size = 8},
    .energy = {0, 224.4, 168.3, 168.3, 179.52, 168.3, 179.52},
    .headingX = 140.3, .nameX = 156.8, .minutesX = 189.5,
    .top = 253.3, .step = 5.5,
};
// Takes over places and energies from the screen list and changes just the face. The energies are
// indexed by body case, with a 0 in front for case 0.
constexpr kit::Exercise_Change changePaper() {
    kit::Exercise_Change c = kChangeScreen;
    c.listFont.name = "굴림";
    c.listFont.nameIn = kit::kGuidancePrinterFaces;
    return c;
}
constexpr kit::Exercise_Change kChangePaper = changePaper();

// Both canvases are fetched anew for each section and not kept in the target, which lets kScreen
// and kPaper be compile-time constants.
platform::Canvas& canvasOf(const Guidance_Target& t) {
    return t.printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second);
}

// The prefix makes the names differ, so log entries tell a printer section from its screen twin.
QString nameOf(const Guidance_Target& t, const char* base) { return QString::fromLatin1(t.prefix) + base; }

// The printer twins set the face of the country; the screen keeps the page's.
void setPrinterFace(const Guidance_Target& t, platform::Canvas& c) {
    if (t.printer)
        c.SetFontName(strMultiCountry == QLatin1String("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック")
                                                                : QString::fromUtf8("굴림"));
}

// The unit of the record's masses: pounds for a member the analyser measures in pounds.
QString massUnit() { return Record_Holds_Pounds() ? QStringLiteral("lb") : QStringLiteral("kg"); }

// The absolute value of an excess text, "#0.0" + the mass unit.
QString excessMass(const QString& difference) {
    // The sign is dropped because the goal words beside the figure already give the direction: a
    // muscle excess of -2.3 prints as 2.3kg. The unit is only a label; the figure is not
    // converted.
    return platform::vbFormat(std::fabs(platform::vbVal(difference, platform::vbDecimalSymbol())), "#0.0") +
           massUnit();
}

void foodStandardTarget(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    platform::Canvas& c = canvasOf(t);
    kit::SectionRun run(nameOf(t, "Picture_Print_Food_Standard_Target"), &c);
    // Each section sets its own size and weight, since the canvas keeps whatever the section
    // before it left.
    run.step([&] {
        setPrinterFace(t, c);
        c.SetFontSize(9);
        c.SetFontBold(true);
    });
    // Stays 0 when the calculation fails, and the line at the end then shows 0kcal.
    int16_t target = 0;
    run.step([&] { target = Get_Calory_Calculation_According_SelectBodyCase(rs, bodyCase); });
    for (const Food_Goal& g : kFoodGoals) {
        if (bodyCase != g.cases[0] && bodyCase != g.cases[1]) continue;
        run.step([&] { Print_Text_At(c, 20, t.goalLineY, kit::Sheet_Word(g.goal)); });
        run.step([&] {
            // For case 2 with a fat excess text of 3.5 this prints 3.5kg, and for cases 3 and 5
            // always 0.0 with the unit.
            const QString amount = g.amount == Goal_Amount::FatExcess    ? excessMass(strFoodMenuFatDifference)
                                   : g.amount == Goal_Amount::MuscleExcess ? excessMass(strFoodMenuMuscleDifference)
                                                                           : "0.0" + massUnit();
            Print_Text_At(c, g.amountX, t.goalLineY, amount);
        });
        run.step([&] { Print_Text_At(c, g.energyX, t.goalLineY, kit::Sheet_Word(g.energy)); });
    }
    // The figure is printed outside the loop, so it appears for case 0 as well, which has no goal
    // line.
    if (strMultiCountry != QLatin1String("JAPAN"))
        run.step([&] { Print_Text_At(c, kCalorieX, t.goalLineY, QString::number(target) + "kcal"); });
}

void foodNutritionGuide(const Guidance_Target& t, int16_t bodyCase) {
    platform::Canvas& c = canvasOf(t);
    kit::SectionRun run(nameOf(t, "Picture_Print_Food_Nutrition_Guide"), &c);
    run.step([&] {
        setPrinterFace(t, c);
        c.SetFontSize(9);
        c.SetFontBold(false);
    });
    // With pedometer data whose average is 0 there is no target to advise on.
    if (tfLifeCorderDataExistState && lngLifeCorderAverageCalory == 0) return;
    // Guards the array index below: case 0 would read the element before the first key, case 7 the
    // one after the last.
    if (bodyCase < 1 || bodyCase > 6) return;
    QString advice;
    run.step([&] { advice = GetString_ofINI("NUTRITION_GUIDE", kNutritionKeys[bodyCase - 1], ""); });
    // Splitting an empty text would still give one empty line, so the section ends here.
    if (advice.isEmpty()) return;
    const QStringList lines = advice.split('|');
    // Each line has its own step, so one that fails does not take the rest along. Empty parts
    // between two separators are kept and leave a blank line.
    for (int i = 0; i < lines.size(); ++i)
        run.step([&] { Print_Text_At(c, kNutritionX, kNutritionY + kLineStep * i, lines[i]); });
}

void foodMenuGuide(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    platform::Canvas& c = canvasOf(t);
    const QString name = nameOf(t, "Picture_Print_Food_Menu_Guide");
    kit::SectionRun run(name, &c);
    if (!kit::Has_Row(rs)) return;
    int16_t target = 0;
    run.step([&] { target = Get_Calory_Calculation_According_SelectBodyCase(rs, bodyCase); });
    // A target of 0 means that there is no base figure or that the calculation failed; without
    // this exit the lowest band, 1000, would be shown.
    if (target == 0) return;
    run.step([&] {
        // A negative target is possible and falls into the lowest band: a base of 200 in case 1
        // gives -20 and the picture of 1000.
        const QString file = Install_Folder("IMAGE") + Get_Display_Image_Name(target);
        // The picture goes through the window's hidden menu box, which keeps the
        // picture it held when a file does not load.
        platform::Picture menu;
        platform::PictureBox* box = frmMemberResultPage.picFoodMenu;
        const platform::Picture loaded = platform::Picture::Load(file);
        // The failure is logged and not thrown, so that the picture already in the box can still
        // be drawn below.
        if (loaded.IsNull()) RunTimeErr_LogSave(name, Error_Text(53, "File not found: " + file));
        // With a box, the picture is stored and read back, so a failed load yields the earlier
        // one. Without a box there is nothing to fall back on and menu stays null.
        if (box) {
            if (!loaded.IsNull()) box->Canvas().SetPicture(loaded);
            menu = box->Canvas().GetPicture();
        } else {
            menu = loaded;
        }
        // The picture is stretched to the fixed rectangle whatever its own size; a null picture
        // leaves the area as it was.
        if (!menu.IsNull()) c.PaintPicture(menu, kMenuX, kMenuY, kMenuWidth, kMenuHeight);
    });
}

void exerciseAndHeartbeat(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    // The plan gets the row itself and not only the case, and the target picks the layout and the
    // canvas together, so the two cannot be mixed up.
    kit::Draw_Exercise_Plan(nameOf(t, "Picture_Print_Exercise_And_Heartbeat"), canvasOf(t), rs, bodyCase,
                            t.printer ? kPlanPaper : kPlanScreen);
}

void exerciseChange(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    kit::Draw_Exercise_Change(nameOf(t, "Picture_Print_Exercise_Change"), canvasOf(t), rs, bodyCase,
                              t.printer ? kChangePaper : kChangeScreen);
}

}  // namespace

namespace ModResultPrintDK2 {
void Picture_Print_Food_Standard_Target(platform::Recordset& rs, int16_t intBodyCase) {
    foodStandardTarget(kScreen, rs, intBodyCase);
}
void Picture_Print_Food_Nutrition_Guide(int16_t intBodyCase) { foodNutritionGuide(kScreen, intBodyCase); }
void Picture_Print_Food_Menu_Guide(platform::Recordset& rs, int16_t intBodyCase) {
    foodMenuGuide(kScreen, rs, intBodyCase);
}
void Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase) {
    exerciseAndHeartbeat(kScreen, rs, intBodyCase);
}
void Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase) {
    exerciseChange(kScreen, rs, intBodyCase);
}
}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {
// The printer twins pass the same row and case as the screen functions, so both show the same
// figures as long as the shared excess texts have not been recomputed for another row in between.
void REAL_Picture_Print_Food_Standard_Target(platform::Recordset& rs, int16_t intBodyCase) {
    foodStandardTarget(kPaper, rs, intBodyCase);
}
void REAL_Picture_Print_Food_Nutrition_Guide(int16_t intBodyCase) { foodNutritionGuide(kPaper, intBodyCase); }
void REAL_Picture_Print_Food_Menu_Guide(platform::Recordset& rs, int16_t intBodyCase) {
    foodMenuGuide(kPaper, rs, intBodyCase);
}
void REAL_Picture_Print_Exercise_And_Heartbeat(platform::Recordset& rs, int16_t intBodyCase) {
    exerciseAndHeartbeat(kPaper, rs, intBodyCase);
}
void REAL_Picture_Print_Exercise_Change(platform::Recordset& rs, int16_t intBodyCase) {
    exerciseChange(kPaper, rs, intBodyCase);
}
}  // namespace ModResultPrintDK2Real
