// The one-page QALM 410 sheet: the entry blanks the limit records, stands on the
// newest measurement and calls the sections in their binding order as a table
// of steps (screen procedure, printer twin, progress stored after it on paper).
// Every section is always drawn; only the abdominal block has a JAPAN variant.
// The body composition comes first: it fills the limits the later sections read.
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

using namespace ModResultPrintQALM410;
using namespace ModResultPrintQALM410Real;

namespace {

using Section = void (*)(platform::Recordset&);

struct Step {
    Section screen, printer;
    Section screenJapan = nullptr, printerJapan = nullptr;  // the JAPAN variant, where there is one
    int progress = 0;                                       // 0: none
};
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_QALM410, REAL_Picture_Print_Measure_Body_Composition_QALM410, nullptr,
     nullptr, 40},
    {Picture_Print_Measure_Body_Type_Judge_Table_QALM410, REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM410,
     nullptr, nullptr, 50},
    {Picture_Print_Measure_Control_target_QALM410, REAL_Picture_Print_Measure_Control_target_QALM410, nullptr, nullptr,
     60},
    {Picture_Print_Measure_Practical_QALM410, REAL_Picture_Print_Measure_Practical_QALM410, nullptr, nullptr, 70},
    {Picture_Print_Measure_Graph_QALM410, REAL_Picture_Print_Measure_Graph_QALM410, nullptr, nullptr, 80},
    {Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG, REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG,
     Picture_Print_Measure_Abdominal_Analysis_QALM410, REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410, 90},
    {Picture_Print_Measure_Part_Fat_Judge_QALM410, REAL_Picture_Print_Measure_Part_Fat_Judge_QALM410},
    {Picture_Print_Measure_Blood_Data_QALM410, REAL_Picture_Print_Measure_Blood_Data_QALM410},
    {Picture_Print_EDEMA_Judge_QALM410, REAL_Picture_Print_EDEMA_Judge_QALM410, nullptr, nullptr, 100},
};

}  // namespace

void Get_Member_Result_Print_QALM410(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_Result_Print_QALM410", printer ? &Sheet_Printer() : &Sheet_Page1_Target());
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    const auto progress = [&](int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    };
    if (logoPresent) kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), kit::Header_Page::First);
    progress(20);
    run.step([&] {
        if (printer)
            REAL_Picture_Print_Member_Info_QALM410(rsMemberMeasure, false);
        else
            Picture_Print_Member_Info_QALM410(rsMemberMeasure, false);
    });
    progress(30);
    const bool japan = Country_Is("JAPAN");
    for (const Step& s : kSteps) {
        const Section screen = japan && s.screenJapan ? s.screenJapan : s.screen;
        const Section real = japan && s.printerJapan ? s.printerJapan : s.printer;
        run.step([&] { (printer ? real : screen)(rsMemberMeasure); });
        progress(s.progress);
    }
}
