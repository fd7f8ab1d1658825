// Page 2 of the QALM 810 sheet, the Korean guidance page: the member header, the
// body-balance and abdominal-fat comments and the fatness judgement, then for the
// food body case the food standard target and, for the general body case, the
// exercise plan and the substitute exercises. It blanks no limit record: its
// sections read what page 1 of the same measurement filled.
#include "sheets/engine/guidance_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/qalm810/qalm810_entries.h"
#include "sheets/qalm810/qalm810_second.h"

using namespace ModResultPrintQALM810;
using namespace ModResultPrintQALM810Real;

namespace {

void header(kit::SectionRun& run, platform::Recordset& rs, bool printer) {
    kit::Member_Info_Step(run, rs, printer, kit::Header_Page::Second);
}

constexpr kit::Guidance_Step kBefore[] = {
    {Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810, REAL_Picture_Print_Measure_Body_Balance_Judge_KOR_QALM810,
     40},
    {Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810, REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_QALM810,
     50},
    {Picture_Print_Fatness_Judge_Comment_QALM810, REAL_Picture_Print_Fatness_Judge_Comment_QALM810, 60},
};
// The food target takes the QALM 810 case; the exercise blocks the general one.
constexpr kit::Guidance_Case_Step kAfter[] = {
    {Picture_Print_Food_Standard_Target_QALM810, REAL_Picture_Print_Food_Standard_Target_QALM810, 70},
    {Picture_Print_Exercise_And_Heartbeat_QALM810, REAL_Picture_Print_Exercise_And_Heartbeat_QALM810, 90,
     Get_Calculation_Food_Menu},
    {Picture_Print_Exercise_Change_QALM810, REAL_Picture_Print_Exercise_Change_QALM810, 100},
};

constexpr kit::Guidance_Page kPage{
    .name = "Get_Member_Result_Print_Second_QALM810",
    .header = header,
    .before = kBefore,
    .bodyCase = Get_Calculation_Food_Menu_810,
    .after = kAfter,
};

}  // namespace

void Get_Member_Result_Print_Second_QALM810(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    kit::Draw_Guidance_Page(kPage, rsMemberMeasure, intPrintFlag);
}
