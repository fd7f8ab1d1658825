// Page 1 of the QALM 810 sheet: the entry blanks the limit records, stands on the
// newest measurement and calls the sections in their binding order as a table of
// steps, each with the condition it is drawn under and the print progress stored
// after it. The body-composition section fills the limits the later ones read.
#include "sheets/qalm810/qalm810_entries.h"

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
#include "sheets/qalm810/qalm810_sections.h"

using namespace ModResultPrintQALM810;
using namespace ModResultPrintQALM810Real;

namespace {

using Section = void (*)(platform::Recordset&);

// When a step is drawn.
enum class When : uint8_t { Always, NotKorea, Abdominal, Panel };

// One step: the screen procedure, its printer twin, the condition and the
// progress stored after it on the printer (0 none).
struct Step {
    Section screen, printer;
    When when;
    int progress;
};
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_QALM810, REAL_Picture_Print_Measure_Body_Composition_QALM810,
     When::Always, 40},
    {Picture_Print_Measure_Body_Type_Judge_Table_QALM810, REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM810,
     When::Always, 50},
    {Picture_Print_EDEMA_Judge_QALM810, REAL_Picture_Print_EDEMA_Judge_QALM810, When::NotKorea, 0},
    {Picture_Print_Measure_Graph_QALM810, REAL_Picture_Print_Measure_Graph_QALM810, When::Always, 60},
    {Picture_Print_Measure_Part_Fat_Judge_QALM810, REAL_Picture_Print_Measure_Part_Fat_Judge_QALM810, When::Always,
     70},
    {Picture_Print_Measure_Nutritional_Assessment_QALM810,
     REAL_Picture_Print_Measure_Nutritional_Assessment_QALM810, When::Always, 80},
    {nullptr, nullptr, When::Abdominal, 90},
    {nullptr, nullptr, When::Panel, 0},
    {Picture_Print_Measure_Blood_Data_QALM810, REAL_Picture_Print_Measure_Blood_Data_QALM810, When::Always, 0},
    // Last: it walks the record set back through the earlier measurements.
    {Picture_Print_Measure_Body_Composition_Change_QALM810,
     REAL_Picture_Print_Measure_Body_Composition_Change_QALM810, When::Always, 100},
};

struct Twin {
    Section screen, printer;
};
constexpr Twin kStudy{Picture_Print_Measure_Study_Item_QALM810, REAL_Picture_Print_Measure_Study_Item_QALM810};
constexpr Twin kControlTarget{Picture_Print_Measure_Control_target_QALM810,
                              REAL_Picture_Print_Measure_Control_target_QALM810};
constexpr Twin kPractical{Picture_Print_Measure_Practical_QALM810, REAL_Picture_Print_Measure_Practical_QALM810};
constexpr Twin kAbdominalJapan[] = {
    {Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN, REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN},
    {Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN,
     REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN},
};
constexpr Twin kAbdominalElsewhere[] = {
    {Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG, REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG},
};

// The panel of a choice: 0 Study, 1 Control target, anything else Practical.
const Twin& panel(int choice) {
    if (choice == 0) return kStudy;
    if (choice == 1) return kControlTarget;
    return kPractical;
}

// One drawing of page 1 on one target, each call a step of the entry's error scope.
struct Page_Run {
    kit::SectionRun& run;
    platform::Recordset& rs;
    bool printer;

    void section(Section screen, Section real) {
        run.step([&] { (printer ? real : screen)(rs); });
    }
    void section(const Twin& twin) { section(twin.screen, twin.printer); }
    void progress(int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    }

    void abdominal() {
        float whr = 0, vsr = 0;
        run.step([&] { whr = kit::Field_Single(rs, "whr_rate"); });
        run.step([&] { vsr = kit::Field_Single(rs, "vsr"); });
        if (!(whr > 0 || vsr > 0)) return;
        if (Country_Is("JAPAN"))
            for (const Twin& t : kAbdominalJapan) section(t);
        else
            for (const Twin& t : kAbdominalElsewhere) section(t);
    }

    void bottomPanel() {
        if (printer) {
            // On paper the panel is the one the window's option buttons show.
            section(panel(Selected_Control_Display_Option()));
            return;
        }
        kit::Draw_Row_Panel(run, rs, {0, 1, 2}, [&](int choice) { section(panel(choice)); }, Clear_Control_Item_QALM810);
    }

    void header(bool logoPresent) {
        if (logoPresent) kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), kit::Header_Page::First);
        progress(20);
        kit::Member_Info_Step(run, rs, printer, kit::Header_Page::First);
        progress(30);
    }
};

}  // namespace

void Get_Member_Result_Print_QALM810(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_QALM810", &target);
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(false); });  // the bone-mineral record is kept
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    Page_Run page{run, rsMemberMeasure, printer};
    page.header(logoPresent);
    for (const Step& s : kSteps) {
        switch (s.when) {
        case When::Always: page.section(s.screen, s.printer); break;
        case When::NotKorea:
            if (!Country_Is("KOREA")) page.section(s.screen, s.printer);
            break;
        case When::Abdominal: page.abdominal(); break;
        case When::Panel: page.bottomPanel(); break;
        }
        page.progress(s.progress);
    }
}
