#include "sheets/dk2/dk2_guidance_entries.h"

#include "foundation/folders.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/dk2/guidance_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"

using namespace ModResultPrintDK2;
using namespace ModResultPrintDK2Real;

namespace {

using Guidance_Section = void (*)(platform::Recordset&, int16_t);

// A section of the guidance page: its screen procedure, its printer twin and the
// print progress after it.
struct Guidance_Step {
    Guidance_Section screen;
    Guidance_Section printer;
    int progress;
};

void nutritionGuide(platform::Recordset&, int16_t bodyCase) { Picture_Print_Food_Nutrition_Guide(bodyCase); }
void realNutritionGuide(platform::Recordset&, int16_t bodyCase) { REAL_Picture_Print_Food_Nutrition_Guide(bodyCase); }

constexpr Guidance_Step kGuidanceSteps[] = {
    {Picture_Print_Food_Standard_Target, REAL_Picture_Print_Food_Standard_Target, 50},
    {nutritionGuide, realNutritionGuide, 70},
    {Picture_Print_Food_Menu_Guide, REAL_Picture_Print_Food_Menu_Guide, 80},
    {Picture_Print_Exercise_And_Heartbeat, REAL_Picture_Print_Exercise_And_Heartbeat, 90},
    {Picture_Print_Exercise_Change, REAL_Picture_Print_Exercise_Change, 100},
};

}  // namespace

void Get_Member_Result_Print_Second_DELKARII(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_Result_Print_Second_DELKARII",
                        &Sheet_Entry_Target(Sheet_Page::Second, intPrintFlag));
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    const auto progress = [&](int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    };

    if (logoPresent) kit::Logo_Step(run, printer, logo, kit::Header_Page::Second);
    progress(20);
    kit::Member_Info_Step(run, rsMemberMeasure, printer, kit::Header_Page::Second);
    progress(30);

    int16_t bodyCase = 0;
    run.step([&] { bodyCase = Get_Calculation_Food_Menu(rsMemberMeasure); });
    if (bodyCase <= 0) return;
    for (const Guidance_Step& s : kGuidanceSteps) {
        run.step([&] { (printer ? s.printer : s.screen)(rsMemberMeasure, bodyCase); });
        progress(s.progress);
    }
}
