// Page 2 of the QALM 610 sheet, the Korean guidance page: the QALM 610 member
// header, the abdominal-fat sentence and the fatness judgement, then for the
// body case the food standard target, the exercise plan and the substitute
// exercises. It blanks no limit record: its sections read what page 1 of the
// same measurement filled. The pedometer sheet draws it too, with its energy.
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/guidance_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"
#include "sheets/qalm610_410/qalm610_second.h"

using namespace ModResultPrintQALM610;
using namespace ModResultPrintQALM610Real;

namespace {

void header(kit::SectionRun& run, platform::Recordset& rs, bool printer) {
    run.step([&] {
        if (printer)
            REAL_Picture_Print_Member_Info_QALM610(rs, true);
        else
            Picture_Print_Member_Info_QALM610(rs, true);
    });
}

constexpr kit::Guidance_Step kBefore[] = {
    {Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610, REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM610,
     40},
    {Picture_Print_Fatness_Judge_Comment_QALM610, REAL_Picture_Print_Fatness_Judge_Comment_QALM610, 50},
};
constexpr kit::Guidance_Case_Step kAfter[] = {
    {Picture_Print_Food_Standard_Target_QALM610, REAL_Picture_Print_Food_Standard_Target_QALM610, 70},
    {Picture_Print_Exercise_And_Heartbeat_QALM610, REAL_Picture_Print_Exercise_And_Heartbeat_QALM610, 85},
    {Picture_Print_Exercise_Change_QALM610, REAL_Picture_Print_Exercise_Change_QALM610, 0},
};

// One body case serves the three guidance sections; on paper the bar ends at 100 whatever the case.
constexpr kit::Guidance_Page kPage{
    .name = "Get_Member_Result_Print_Second_QALM610",
    .header = header,
    .before = kBefore,
    .bodyCase = Get_Calculation_Food_Menu,
    .caseProgress = 60,
    .after = kAfter,
    .endProgress = 100,
};

}  // namespace

void Get_Member_Result_Print_Second_QALM610(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    kit::Draw_Guidance_Page(kPage, rsMemberMeasure, intPrintFlag);
}
