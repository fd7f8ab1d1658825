// Page 1 of the QALM 610 sheet: two entries, one for KOREA and one for the other
// countries. Each blanks the limit records, stands on the newest measurement and
// calls the sections in its binding order as a table of steps. Outside KOREA the
// sections have printer twins and the entry stores the print progress after its
// steps; in KOREA every section takes a target code (1 page, 2 printer). The
// control-target panel is always drawn; the switchable panel is Study or Practical.
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

using namespace ModResultPrintQALM610;
using namespace ModResultPrintQALM610Real;
using namespace ModResultPrintQALM610KOR;

namespace {

using Section = void (*)(platform::Recordset&);
using Kor_Section = void (*)(platform::Recordset&, int16_t);

// When a step is drawn.
enum class When : uint8_t { Always, Abdominal, Panel };

// A step outside KOREA: the screen procedure, its printer twin, the condition and
// the progress stored after it on the printer (0 none).
struct Step {
    Section screen, printer;
    When when;
    int progress;
};
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_QALM610, REAL_Picture_Print_Measure_Body_Composition_QALM610,
     When::Always, 30},
    {Picture_Print_Measure_Body_Type_Judge_Table_QALM610, REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM610,
     When::Always, 40},
    {Picture_Print_Measure_Graph_QALM610, REAL_Picture_Print_Measure_Graph_QALM610, When::Always, 50},
    {Picture_Print_Measure_Nutritional_Assessment_QALM610,
     REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610, When::Always, 60},
    {Picture_Print_Measure_Part_Fat_Judge_QALM610, REAL_Picture_Print_Measure_Part_Fat_Judge_QALM610, When::Always,
     70},
    {Picture_Print_Measure_Control_target_QALM610, REAL_Picture_Print_Measure_Control_target_QALM610, When::Always,
     80},
    {nullptr, nullptr, When::Panel, 90},
    {Picture_Print_Measure_Blood_Data_QALM610, REAL_Picture_Print_Measure_Blood_Data_QALM610, When::Always, 0},
    {Picture_Print_Measure_Abdominal_Analysis_QALM610, REAL_Picture_Print_Measure_Abdominal_Analysis_QALM610,
     When::Abdominal, 0},
    {Picture_Print_EDEMA_Judge_QALM610, REAL_Picture_Print_EDEMA_Judge_QALM610, When::Always, 100},
};

// A KOREA step: one procedure for both targets and its condition.
struct Kor_Step {
    Kor_Section section;
    When when;
};
constexpr Kor_Step kKorSteps[] = {
    {Picture_Print_Measure_Body_Composition_QALM610_KOR, When::Always},
    {Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR, When::Always},
    {Picture_Print_Measure_Graph_QALM610_KOR, When::Always},
    {Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR, When::Always},
    {Picture_Print_EDEMA_Judge_QALM610_KOR, When::Always},
    {Picture_Print_Measure_Control_target_QALM610_KOR, When::Always},
    {nullptr, When::Panel},
    {Picture_Print_Measure_Blood_Data_QALM610_KOR, When::Always},
    {Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR, When::Abdominal},
    // Last: it reads the segment records the body composition filled.
    {Picture_Print_Measure_Segmental_Analysis, When::Always},
};

// The two panels of the switch: Study for choice 0, Practical for any other.
struct Panels {
    Section study, practical;
};

// The abdominal block is drawn when the W.H.R. or the V.S.R. is above 0.
bool abdominalMeasured(kit::SectionRun& run, platform::Recordset& rs) {
    float whr = 0, vsr = 0;
    run.step([&] { whr = kit::Field_Single(rs, "whr_rate"); });
    run.step([&] { vsr = kit::Field_Single(rs, "vsr"); });
    return whr > 0 || vsr > 0;
}

// The switchable panel chosen by the row (0 Study, else Practical); an export
// run draws both panels for their fields, then, for its picture, clears the area
// and draws the chosen one again.
template <typename S, typename Draw>
void rowPanel(kit::SectionRun& run, platform::Recordset& rs, Draw draw, S study, S practical) {
    kit::Draw_Row_Panel(run, rs, {0, 1}, [&](int choice) { draw(choice == 0 ? study : practical); },
                        Clear_Control_Item_QALM610);
}

// The entry's start shared by both: trace, logo check, blanks; false when there is no row.
bool begin(kit::SectionRun& run, platform::Recordset& rs, bool& logoPresent) {
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rs)) return false;
    run.step([&] { rs.MoveLast(); });
    return true;
}

// Runs a KOREA section under the entry's error scope.
struct Kor_Call {
    kit::SectionRun& run;
    platform::Recordset& rs;
    int16_t target;
    void operator()(Kor_Section s) const {
        run.step([&] { s(rs, target); });
    }
};

}  // namespace

void Get_Member_Result_Print_QALM610(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_Result_Print_QALM610", printer ? &Sheet_Printer() : &Sheet_Page1_Target());
    bool logoPresent = false;
    if (!begin(run, rsMemberMeasure, logoPresent)) return;
    auto draw = [&](Section screen, Section real) { run.step([&] { (printer ? real : screen)(rsMemberMeasure); }); };
    auto progress = [&](int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    };
    // On paper the logo takes the second-page flag, which on this sheet is page 1's place.
    if (logoPresent)
        kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), printer ? kit::Header_Page::Second : kit::Header_Page::First);
    progress(20);
    run.step([&] {
        if (printer)
            REAL_Picture_Print_Member_Info_QALM610(rsMemberMeasure, false);
        else
            Picture_Print_Member_Info_QALM610(rsMemberMeasure, false);
    });
    for (const Step& s : kSteps) {
        switch (s.when) {
        case When::Always: draw(s.screen, s.printer); break;
        case When::Abdominal:
            if (abdominalMeasured(run, rsMemberMeasure)) draw(s.screen, s.printer);
            break;
        case When::Panel:
            if (printer) {
                // On paper the panel is the one the window's option buttons show.
                draw(nullptr, Selected_Control_Display_Option() == 0 ? REAL_Picture_Print_Measure_Study_Item_QALM610
                                                                     : REAL_Picture_Print_Measure_Practical_QALM610);
            } else {
                const Section practical = Country_Is("JAPAN") ? Picture_Print_Measure_Practical_QALM610_JPN
                                                              : Picture_Print_Measure_Practical_QALM610;
                rowPanel(
                    run, rsMemberMeasure, [&](Section s) { draw(s, nullptr); }, Picture_Print_Measure_Study_Item_QALM610,
                    practical);
            }
            break;
        }
        progress(s.progress);
    }
}

void Get_Member_Result_Print_QALM610_KOR(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    const int16_t target = printer ? 2 : 1;
    kit::SectionRun run("Get_Member_Result_Print_QALM610_KOR", &Target_Of(target));
    bool logoPresent = false;
    if (!begin(run, rsMemberMeasure, logoPresent)) return;
    if (logoPresent)
        kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), printer ? kit::Header_Page::Second : kit::Header_Page::First);
    if (printer) run.step([] { Set_Result_Print_Progress(20); });
    run.step([&] { Picture_Print_Member_Info_QALM610_KOR(rsMemberMeasure, false, target); });
    const Kor_Call call{run, rsMemberMeasure, target};
    for (const Kor_Step& s : kKorSteps) {
        switch (s.when) {
        case When::Always: call(s.section); break;
        case When::Abdominal:
            if (abdominalMeasured(run, rsMemberMeasure)) call(s.section);
            break;
        case When::Panel:
            // The row chooses on both paths; the window's option buttons are not read.
            rowPanel(run, rsMemberMeasure, call, Picture_Print_Measure_Study_Item_QALM610_KOR,
                     Picture_Print_Measure_Practical_QALM610_KOR);
            break;
        }
    }
    if (printer) run.step([] { Set_Result_Print_Progress(100); });
}
