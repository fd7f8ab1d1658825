// Page 2 of the PYRANO DORE sheet in KOREA: food and exercise guidance. The
// header of page 1, then, for a measurement with a body case, the sheet's own
// food-target block (the goal, by how much, the daily energy target and the
// exercise energy, one under the other at x 165 beside the header) and the
// guidance sections of the DELKAR page: nutrition advice, the food menu, the
// exercise plan and the substitute exercises. Never drawn for the export.
#include "foundation/folders.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/dk2/guidance_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/pyrano/pyrano_entries.h"
#include "sheets/pyrano/pyrano_sections.h"

#include <cmath>

namespace {

// The block's texts by body case: the goal, the amount (the fat excess, nothing
// to change, the muscle shortfall) and the exercise energy.
enum class Amount : uint8_t { FatExcess, Keep, MuscleShortfall };
struct Food_Goal {
    std::array<int16_t, 2> cases;
    const char* goal;
    Amount amount;
    const char* note;
};
constexpr Food_Goal kGoals[] = {
    {{1, 2}, "체지방량 감량", Amount::FatExcess, "330kcal"},
    {{3, 5}, "현 체형 유지.", Amount::Keep, "현재활동 유지/향상."},
    {{4, 6}, "근육량 증가", Amount::MuscleShortfall, "264kcal"},
};
constexpr double kX = 165, kGoalY = 36, kAmountY = 42, kEnergyY = 48, kNoteY = 54;

// The absolute value of a difference text, "#0.0" + "kg".
QString kg(const QString& difference) {
    return platform::vbFormat(std::fabs(platform::vbVal(difference, platform::vbDecimalSymbol())), "#0.0") + "kg";
}

void foodTarget(const char* name, platform::Canvas& target, platform::Recordset& rs, int16_t bodyCase) {
    kit::SectionRun run(name, &target);
    run.step([&] {
        target.SetFontName(QString::fromUtf8(Country_Is("JAPAN") ? "ＭＳ ゴシック" : "굴림"));
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    for (const Food_Goal& g : kGoals) {
        if (bodyCase != g.cases[0] && bodyCase != g.cases[1]) continue;
        run.step([&] { Print_Text_At(target, kX, kGoalY, QString::fromUtf8(g.goal)); });
        run.step([&] {
            Print_Text_At(target, kX, kAmountY,
                          g.amount == Amount::FatExcess         ? kg(strFoodMenuFatDifference)
                          : g.amount == Amount::MuscleShortfall ? kg(strFoodMenuMuscleDifference)
                                                                : QStringLiteral("0.0kg"));
        });
        run.step([&] { Print_Text_At(target, kX, kNoteY, QString::fromUtf8(g.note)); });
    }
    run.step([&] {
        Print_Text_At(target, kX, kEnergyY,
                      QString::number(Get_Calory_Calculation_According_SelectBodyCase(rs, bodyCase)) + "kcal");
    });
}

using Guide = void (*)(platform::Recordset&, int16_t);
template <void (*Procedure)(int16_t)>
void withoutRecordset(platform::Recordset&, int16_t bodyCase) {
    Procedure(bodyCase);
}

// The guidance after the food target, each with its printer twin and the
// progress stored after it on paper.
struct Guidance_Step {
    Guide screen, printer;
    int progress;
};
constexpr Guidance_Step kGuidance[] = {
    {ModResultPrintPYRANO::Picture_Print_Food_Standard_Target_PYRANO_KOR,
     ModResultPrintPYRANOReal::REAL_Picture_Print_Food_Standard_Target_PYRANO_KOR, 40},
    {withoutRecordset<ModResultPrintDK2::Picture_Print_Food_Nutrition_Guide>,
     withoutRecordset<ModResultPrintDK2Real::REAL_Picture_Print_Food_Nutrition_Guide>, 60},
    {ModResultPrintDK2::Picture_Print_Food_Menu_Guide, ModResultPrintDK2Real::REAL_Picture_Print_Food_Menu_Guide, 80},
    {ModResultPrintDK2::Picture_Print_Exercise_And_Heartbeat,
     ModResultPrintDK2Real::REAL_Picture_Print_Exercise_And_Heartbeat, 90},
    {ModResultPrintDK2::Picture_Print_Exercise_Change, ModResultPrintDK2Real::REAL_Picture_Print_Exercise_Change, 0},
};

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Food_Standard_Target_PYRANO_KOR(platform::Recordset& rs, int16_t intBodyCase) {
    foodTarget("Picture_Print_Food_Standard_Target_PYRANO_KOR", Sheet_Page_Canvas(Sheet_Page::Second), rs,
               intBodyCase);
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Food_Standard_Target_PYRANO_KOR(platform::Recordset& rs, int16_t intBodyCase) {
    foodTarget("REAL_Picture_Print_Food_Standard_Target_PYRANO_KOR", Sheet_Printer(), rs, intBodyCase);
}
}  // namespace ModResultPrintPYRANOReal

void Get_Member_Result_Print_Second_PYRANO_KOR(int32_t, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second);
    kit::SectionRun run("Get_Member_Result_Print_Second_PYRANO_KOR", &target);
    const auto progress = [&](int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    };
    bool logo = false;
    run.step([&] { logo = File_Exist_Check(Sheet_Logo_File_Path()); });
    if (!kit::Has_Row(rs)) return;
    run.step([&] { rs.MoveLast(); });
    if (logo)
        run.step([&] {
            if (printer)
                ModResultPrintDK2Real::REAL_Picture_Print_Logo(Sheet_Logo_File_Path(), true, false, false);
            else
                ModResultPrintDK2::Picture_Print_Logo(Sheet_Logo_File_Path(), true, false, false);
        });
    progress(20);
    run.step([&] {
        if (printer)
            ModResultPrintPYRANOReal::REAL_Picture_Print_Member_Info_PYRANO(rs, -1);
        else
            ModResultPrintPYRANO::Picture_Print_Member_Info_PYRANO(rs, -1);
    });
    progress(30);
    int16_t bodyCase = 0;
    run.step([&] { bodyCase = Get_Calculation_Food_Menu(rs); });
    if (bodyCase > 0)
        for (const Guidance_Step& s : kGuidance) {
            run.step([&] { (printer ? s.printer : s.screen)(rs, bodyCase); });
            progress(s.progress);
        }
    progress(100);
}
