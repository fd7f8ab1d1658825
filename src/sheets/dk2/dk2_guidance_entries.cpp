/*
 * Describes the guidance page as data, a header, a body-case calculation and a list of sections,
 * and leaves the drawing to the engine's Draw_Guidance_Page.
 */
#include "sheets/dk2/dk2_guidance_entries.h"

#include "sheets/dk2/guidance_calculations.h"
#include "sheets/dk2/guidance_sections.h"
#include "sheets/engine/guidance_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"

using namespace ModResultPrintDK2;
using namespace ModResultPrintDK2Real;

namespace {

void header(kit::SectionRun& run, platform::Recordset& rs, bool printer) {
    kit::Member_Info_Step(run, rs, printer, kit::Header_Page::Second);
}

// The step table needs functions that take a recordset and a body case, but the nutrition guides
// use the case alone, so these two adapters drop the recordset.
void nutritionGuide(platform::Recordset&, int16_t bodyCase) { Picture_Print_Food_Nutrition_Guide(bodyCase); }
void realNutritionGuide(platform::Recordset&, int16_t bodyCase) { REAL_Picture_Print_Food_Nutrition_Guide(bodyCase); }

// The sections of a body case above 0, each with the print progress after it.
constexpr kit::Guidance_Case_Step kGuidanceSteps[] = {
    {Picture_Print_Food_Standard_Target, REAL_Picture_Print_Food_Standard_Target, 50},
    {nutritionGuide, realNutritionGuide, 70},
    {Picture_Print_Food_Menu_Guide, REAL_Picture_Print_Food_Menu_Guide, 80},
    {Picture_Print_Exercise_And_Heartbeat, REAL_Picture_Print_Exercise_And_Heartbeat, 90},
    {Picture_Print_Exercise_Change, REAL_Picture_Print_Exercise_Change, 100},
};

// The body case has to be known before the steps in .after, which receive it. Nothing is drawn
// between header and calculation, so .before stays empty.
constexpr kit::Guidance_Page kPage{
    .name = "Get_Member_Result_Print_Second_DELKARII",
    .header = header,
    .before = {},
    .bodyCase = Get_Calculation_Food_Menu,
    .after = kGuidanceSteps,
};

}  // namespace

void Get_Member_Result_Print_Second_DELKARII(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    kit::Draw_Guidance_Page(kPage, rsMemberMeasure, intPrintFlag);
}
