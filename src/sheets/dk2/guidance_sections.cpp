#include "sheets/dk2/guidance_sections.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/picture_box.h"
#include "platform/vbformat.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <iterator>

namespace {

// What differs between a screen section and its printer twin.
struct Guidance_Target {
    const char* prefix;   // of the procedure name
    bool printer;         // draws on the printer and sets the country's font face first
    double goalLineY;     // the food-target line
};
constexpr Guidance_Target kScreen{.prefix = "", .printer = false, .goalLineY = 56.1};
constexpr Guidance_Target kPaper{.prefix = "REAL_", .printer = true, .goalLineY = 56.5};

// The food-target line of each pair of body cases.
enum class Goal_Amount { FatExcess, Keep, MuscleExcess };
struct Food_Goal {
    std::array<int16_t, 2> cases;
    const char* goal;  // at x 20
    double amountX;
    Goal_Amount amount;
    double energyX;
    const char* energy;
};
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
constexpr double kNutritionX = 13, kNutritionY = 73.7, kLineStep = 3.5;

constexpr double kMenuX = 30, kMenuY = 95, kMenuWidth = 168.2, kMenuHeight = 139.5;

// The plan: heart-rate band, then three columns that advance independently.
constexpr double kHeartRateX = 14.7, kHeartRateY = 267;
constexpr double kPlanNameX = 68.5, kPlanMinutesX = 104, kPlanEnergyX = 119.4, kPlanTop = 253.5, kPlanStep = 6.8;

// The substitute lists: Language.ini [EXERCISE_HELPER] key and kcal per kg and minute.
struct Substitute {
    const char* key;
    double factor;
};
constexpr Substitute kStrengthList[] = {
    {"strPushUp", 0.126}, {"strAbdominalMusclesExercise", 0.154}, {"strDumbbellExercise", 0.223},
    {"strBarbellExercise", 0.174}};
constexpr Substitute kAerobicList[] = {{"strUpDownStairs", 0.101}, {"strBicycleRider", 0.11},
                                       {"strClimbing", 0.146},     {"strWalk", 0.105},
                                       {"strAerobic", 0.134},      {"strRopeskipping", 0.161}};
constexpr double kSubstituteHeadingX = 140.3, kSubstituteNameX = 156.8, kSubstituteMinutesX = 189.5,
                 kSubstituteTop = 253.3, kSubstituteStep = 5.5;

const QString kMinuteUnit = QString::fromUtf8(" 분");

platform::Canvas& canvasOf(const Guidance_Target& t) {
    return t.printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second);
}

QString nameOf(const Guidance_Target& t, const char* base) { return QString::fromLatin1(t.prefix) + base; }

// The printer twins set the face of the country; the screen keeps the page's.
void setPrinterFace(const Guidance_Target& t, platform::Canvas& c) {
    if (t.printer)
        c.SetFontName(strMultiCountry == QLatin1String("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック")
                                                                : QString::fromUtf8("굴림"));
}

// The absolute value of an excess text, "#0.0" + "kg".
QString excessKg(const QString& difference) {
    return platform::vbFormat(std::fabs(platform::vbVal(difference, platform::vbDecimalSymbol())), "#0.0") + "kg";
}

// A minutes text ("##") as the plan stores it: a whole number, 0 for an empty text.
int16_t storedMinutes(const QString& text) { return static_cast<int16_t>(text.isEmpty() ? 0 : text.toInt()); }

void foodStandardTarget(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    platform::Canvas& c = canvasOf(t);
    kit::SectionRun run(nameOf(t, "Picture_Print_Food_Standard_Target"), &c);
    run.step([&] {
        setPrinterFace(t, c);
        c.SetFontSize(9);
        c.SetFontBold(true);
    });
    int16_t target = 0;
    run.step([&] { target = Get_Calory_Calculation_According_SelectBodyCase(rs, bodyCase); });
    for (const Food_Goal& g : kFoodGoals) {
        if (bodyCase != g.cases[0] && bodyCase != g.cases[1]) continue;
        run.step([&] { Print_Text_At(c, 20, t.goalLineY, QString::fromUtf8(g.goal)); });
        run.step([&] {
            const QString amount = g.amount == Goal_Amount::FatExcess    ? excessKg(strFoodMenuFatDifference)
                                   : g.amount == Goal_Amount::MuscleExcess ? excessKg(strFoodMenuMuscleDifference)
                                                                           : QStringLiteral("0.0kg");
            Print_Text_At(c, g.amountX, t.goalLineY, amount);
        });
        run.step([&] { Print_Text_At(c, g.energyX, t.goalLineY, QString::fromUtf8(g.energy)); });
    }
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
    if (bodyCase < 1 || bodyCase > 6) return;
    QString advice;
    run.step([&] { advice = GetString_ofINI("NUTRITION_GUIDE", kNutritionKeys[bodyCase - 1], ""); });
    if (advice.isEmpty()) return;
    const QStringList lines = advice.split('|');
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
    if (target == 0) return;
    run.step([&] {
        const QString file = Install_Folder("IMAGE") + Get_Display_Image_Name(target);
        // The picture goes through the window's hidden menu box, which keeps the
        // picture it held when a file does not load.
        platform::Picture menu;
        platform::PictureBox* box = frmMemberResultPage.picFoodMenu;
        const platform::Picture loaded = platform::Picture::Load(file);
        if (loaded.IsNull()) RunTimeErr_LogSave(name, Error_Text(53, "File not found: " + file));
        if (box) {
            if (!loaded.IsNull()) box->Canvas().SetPicture(loaded);
            menu = box->Canvas().GetPicture();
        } else {
            menu = loaded;
        }
        if (!menu.IsNull()) c.PaintPicture(menu, kMenuX, kMenuY, kMenuWidth, kMenuHeight);
    });
}

// The printer's face by country, set first on paper.
constexpr kit::Panel_Font kPrinterFace{.name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}};
constexpr ModResultPrintDK2::Exercise_Plan_Layout kPlanScreen{};
constexpr ModResultPrintDK2::Exercise_Plan_Layout kPlanPaper{.first = kPrinterFace};
constexpr ModResultPrintDK2::Exercise_Change_Layout kChangeScreen{};
constexpr ModResultPrintDK2::Exercise_Change_Layout kChangePaper{
    .first = {.size = 8, .name = "굴림", .nameIn = {{{"JAPAN", "ＭＳ ゴシック"}}}}};

void exerciseAndHeartbeat(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    ModResultPrintDK2::Draw_Exercise_And_Heartbeat(qPrintable(nameOf(t, "Picture_Print_Exercise_And_Heartbeat")),
                                                   canvasOf(t), rs, bodyCase, t.printer ? kPlanPaper : kPlanScreen);
}

void exerciseChange(const Guidance_Target& t, platform::Recordset& rs, int16_t bodyCase) {
    ModResultPrintDK2::Draw_Exercise_Change(qPrintable(nameOf(t, "Picture_Print_Exercise_Change")), canvasOf(t), rs,
                                            bodyCase, t.printer ? kChangePaper : kChangeScreen);
}

}  // namespace

namespace ModResultPrintDK2 {
void Draw_Exercise_And_Heartbeat(const char* name, platform::Canvas& c, platform::Recordset& rs, int16_t bodyCase,
                                 const Exercise_Plan_Layout& l) {
    kit::SectionRun run(name, &c);
    run.step([&] { kit::Set_Panel_Font(c, l.first); });
    int age = 0;
    float weight = 0;
    run.step([&] { age = kit::Field_Whole(rs, "age"); });
    run.step([&] { weight = static_cast<float>(kit::Field_Val(rs, "weight")); });
    run.step([&] {
        const int reserve = 220 - age;
        const QString band = platform::vbFormat(reserve * 0.6, "###") + "~" + platform::vbFormat(reserve * 0.75, "###");
        kit::Set_Panel_Font(c, l.band);
        Print_Text_At(c, l.bandX, l.bandY, band);
    });

    std::array<QString, 5> names;
    run.step([&] { Get_Exercise_Helper_Exhortation(names[0], names[1], names[2], names[3], names[4], bodyCase); });
    run.step([&] { c.SetFontSize(9); });
    double y = l.top;
    for (const QString& n : names) {
        if (kit::Trim_Blanks(n).isEmpty()) continue;
        run.step([&] { Print_Text_At(c, l.nameX, y, n); });
        y += l.step;
    }

    std::array<int16_t, 5> minutes{};
    run.step([&] {
        std::array<QString, 5> text;
        Get_Exercise_Helper_Exhortation_Time(text[0], text[1], text[2], text[3], text[4], bodyCase, weight);
        for (size_t i = 0; i < text.size(); ++i) minutes[i] = storedMinutes(text[i]);
    });
    y = l.top;
    for (int16_t m : minutes) {
        if (m == 0) continue;
        run.step([&] { Print_Text_At(c, l.minutesX, y, QString::number(m) + kMinuteUnit); });
        y += l.step;
    }

    std::array<int16_t, 5> energy{};
    run.step([&] { Get_Exercise_Consumption_Calory(energy[0], energy[1], energy[2], energy[3], energy[4], bodyCase); });
    y = l.top;
    for (int16_t e : energy) {
        if (e == 0) continue;
        run.step([&] { Print_Text_At(c, l.energyX, y, QString::number(e) + " kcal"); });
        y += l.step;
    }
}

void Draw_Exercise_Change(const char* name, platform::Canvas& c, platform::Recordset& rs, int16_t bodyCase,
                          const Exercise_Change_Layout& l) {
    kit::SectionRun run(name, &c);
    float weight = 0;
    run.step([&] { weight = static_cast<float>(kit::Field_Val(rs, "weight")); });
    run.step([&] { kit::Set_Panel_Font(c, l.first); });
    const double energy = bodyCase >= 0 && bodyCase < static_cast<int16_t>(l.energy.size()) ? l.energy[bodyCase] : 0;

    const bool strength = bodyCase > 2;
    const Substitute* list = strength ? kStrengthList : kAerobicList;
    const size_t count = strength ? std::size(kStrengthList) : std::size(kAerobicList);
    // The strength list shows minutes only for the muscle-gain cases.
    const bool withMinutes = !strength || bodyCase == 4 || bodyCase == 6;
    run.step([&] { kit::Set_Panel_Font(c, l.names); });
    run.step([&] {
        Print_Text_At(c, l.headingX, l.top,
                      GetString_ofINI("EXERCISE_HELPER", strength ? "strStrengthTraining" : "strAerobicsTraining", ""));
    });
    // An empty name leaves its row blank; the rows keep their places.
    for (size_t i = 0; i < count; ++i)
        run.step([&] {
            Print_Text_At(c, l.nameX, l.top + l.step * static_cast<double>(i),
                          GetString_ofINI("EXERCISE_HELPER", list[i].key, ""));
        });
    if (!withMinutes) return;
    run.step([&] { kit::Set_Panel_Font(c, l.minutes); });
    for (size_t i = 0; i < count; ++i) {
        const double y = l.top + l.step * static_cast<double>(i);
        // Without a body weight the minutes have no value: the line holds the unit alone, or nothing.
        if (weight == 0) {
            if (l.unitWithoutWeight) run.step([&] { Print_Text_At(c, l.minutesX, y, kMinuteUnit); });
            continue;
        }
        run.step([&] {
            Print_Text_At(c, l.minutesX, y, platform::vbFormat(energy / (weight * list[i].factor), "##") + kMinuteUnit);
        });
    }
}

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
