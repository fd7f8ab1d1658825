// The one-page VESTRA 730 sheet of adult RUNO 627 measurements: the entry blanks
// the limit records, stands on the newest measurement and calls the sections in
// their binding order (the body composition first: it fills the limits the
// later sections read), each with the progress stored after it on paper. Both
// bottom panels are always drawn; ENGLISH takes their own layouts.
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/vestra730/vestra730_entries.h"
#include "sheets/vestra730/vestra730_sections.h"

using namespace ModResultPrintVESTRA;
using namespace ModResultPrintVESTRAReal;

namespace {

using Section = void (*)(platform::Recordset&);

// One section of the sheet as a screen and a paper procedure of the same signature. The first two
// pointers must be set, because the entry calls them without a null check; the ENGLISH pair may
// stay null, and the general procedure is then used.
struct Step {
    Section screen, printer;
    Section screenEnglish = nullptr, printerEnglish = nullptr;  // the ENGLISH variant, where there is one
    int progress = 0;                                           // 0: none
};
// Table order is drawing order. Progress must rise down the table: the entry stores 20 after the
// member header, so the steps go on from 30, and the last one closes at 100.
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_VESTRA730, REAL_Picture_Print_Measure_Body_Composition_VESTRA730,
     nullptr, nullptr, 30},
    {Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730,
     REAL_Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730, nullptr, nullptr, 40},
    {Picture_Print_Measure_Control_target_VESTRA730, REAL_Picture_Print_Measure_Control_target_VESTRA730,
     Picture_Print_Measure_Control_target_VESTRA730_ENG, REAL_Picture_Print_Measure_Control_target_VESTRA730_ENG,
     50},
    {Picture_Print_Measure_Practical_VESTRA730, REAL_Picture_Print_Measure_Practical_VESTRA730,
     Picture_Print_Measure_Practical_VESTRA730_ENG, REAL_Picture_Print_Measure_Practical_VESTRA730_ENG, 60},
    {Picture_Print_Measure_Graph_VESTRA730, REAL_Picture_Print_Measure_Graph_VESTRA730, nullptr, nullptr, 70},
    {Picture_Print_Measure_Abdominal_Analysis_VESTRA730, REAL_Picture_Print_Measure_Abdominal_Analysis_VESTRA730,
     nullptr, nullptr, 80},
    {Picture_Print_Measure_Blood_Data_VESTRA730, REAL_Picture_Print_Measure_Blood_Data_VESTRA730, nullptr, nullptr,
     100},
};

}  // namespace

// Only intPrintFlag -1 selects the printer; any other value draws on the screen page. The member
// index is not used, since the recordset already holds the member's measurements.
void Get_Member_Result_Print_VESTRA730(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_Result_Print_VESTRA730", printer ? &Sheet_Printer() : &Sheet_Page1_Target());
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    // Stands before the row check, so that a member without measurements also leaves blank limits
    // instead of those of the sheet drawn before.
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    // The sections read the current row, so the recordset must stay on this one until the loop
    // ends.
    run.step([&] { rsMemberMeasure.MoveLast(); });
    // Stores nothing for a screen run or for a value of 0.
    const auto progress = [&](int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    };
    if (logoPresent)
        run.step([&] { printer ? REAL_Picture_Print_Logo_VESTRA730(logo) : Picture_Print_Logo_VESTRA730(logo); });
    run.step([&] {
        if (printer)
            REAL_Picture_Print_Member_Info_VESTRA730(rsMemberMeasure, 0);
        else
            Picture_Print_Member_Info_VESTRA730(rsMemberMeasure, 0);
    });
    progress(20);
    const bool english = Country_Is("ENGLISH");
    // A null ENGLISH pointer falls back to the general procedure: under ENGLISH the graph step
    // still calls its general one, while the control target step calls its _ENG twin.
    for (const Step& s : kSteps) {
        const Section screen = english && s.screenEnglish ? s.screenEnglish : s.screen;
        const Section real = english && s.printerEnglish ? s.printerEnglish : s.printer;
        run.step([&] { (printer ? real : screen)(rsMemberMeasure); });
        progress(s.progress);
    }
}

// The names are compared exactly; every other country, ENGLISH included, gets arial.
QString VESTRA730_Font_Name(const QString& country) {
    if (country == QLatin1String("KOREA")) return QString::fromUtf8("굴림");
    if (country == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (country == QLatin1String("CHINA")) return QStringLiteral("Simsun");
    return QStringLiteral("arial");
}
