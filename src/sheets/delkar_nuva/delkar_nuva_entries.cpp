// Page 1 of the DELKAR DORE sheet outside JAPAN: the entry blanks the limit
// records, stands on the newest measurement, sets the page's face by country
// and calls the sections in their binding order as a table of steps, each with
// the condition it is drawn under and the print progress stored after it. The
// body-composition section fills the limits the later sections and pages 2 and
// 3 read (page 3 is delkar_third_page.cpp). The NUVA sheet's entry is nuva_entry.cpp.
#include "sheets/delkar_nuva/delkar_nuva_entries.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

using namespace ModResultPrintDELKAR;
using namespace ModResultPrintDELKARReal;

namespace {

using Section = void (*)(platform::Recordset&);

// When a step is drawn.
enum class When : uint8_t { Always, Abdominal, Panel };

// One step: the screen procedure, its printer twin, the condition and the
// progress stored after it on the printer (0 none).
struct Step {
    Section screen, printer;
    When when;
    int progress;
};
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_DELKAR, REAL_Picture_Print_Measure_Body_Composition_DELKAR, When::Always,
     30},
    {Picture_Print_Measure_Body_Type_Judge_Table_DELKAR, REAL_Picture_Print_Measure_Body_Type_Judge_Table_DELKAR,
     When::Always, 40},
    {Picture_Print_Measure_Graph_DELKAR, REAL_Picture_Print_Measure_Graph_DELKAR, When::Always, 50},
    {Picture_Print_Measure_Part_Fat_Judge_DELKAR, REAL_Picture_Print_Measure_Part_Fat_Judge_DELKAR, When::Always, 60},
    {Picture_Print_Measure_Nutritional_Assessment_DELKAR, REAL_Picture_Print_Measure_Nutritional_Assessment_DELKAR,
     When::Always, 70},
    {Picture_Print_Measure_Abdominal_Analysis_DELKAR, REAL_Picture_Print_Measure_Abdominal_Analysis_DELKAR,
     When::Abdominal, 0},
    {Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR,
     REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, When::Abdominal, 80},
    {nullptr, nullptr, When::Panel, 0},
    {Picture_Print_Measure_Blood_Data_DELKAR, REAL_Picture_Print_Measure_Blood_Data_DELKAR, When::Always, 90},
    // Last: it walks the record set back through the earlier measurements.
    {Picture_Print_Measure_Body_Composition_Change_DELKAR, REAL_Picture_Print_Measure_Body_Composition_Change_DELKAR,
     When::Always, 100},
};

struct Twin {
    Section screen, printer;
};
constexpr Twin kStudy{Picture_Print_Measure_Study_Item_DELKAR, REAL_Picture_Print_Measure_Study_Item_DELKAR};
constexpr Twin kControlTarget{Picture_Print_Measure_Control_target_DELKAR,
                              REAL_Picture_Print_Measure_Control_target_DELKAR};
constexpr Twin kPractical{Picture_Print_Measure_Practical_DELKAR, REAL_Picture_Print_Measure_Practical_DELKAR};

// The panel of a choice: 0 Study, 1 Control target, anything else Practical.
const Twin& panel(int choice) {
    if (choice == 0) return kStudy;
    if (choice == 1) return kControlTarget;
    return kPractical;
}

// The page's face by country.
QString faceOf() {
    return QString::fromUtf8(kit::Country_Face(strMultiCountry.toUtf8().constData(), kDelkarPageFaces,
                                               kDelkarPageFaceElsewhere));
}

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

    // Only the waist-hip ratio decides: above 0 once rounded to two decimals.
    bool abdominal() {
        bool drawn = false;
        run.step([&] {
            if (kit::Field_Is_Null(rs, "whr_rate")) return;
            const QString text = platform::vbFormat(kit::Field_Single(rs, "whr_rate"), "#0.00");
            drawn = platform::vbCDbl(text).value_or(0) > 0;
        });
        return drawn;
    }

    void bottomPanel() {
        if (printer) {
            // On paper the panel is the one the window's option buttons show.
            section(panel(Selected_Control_Display_Option()));
            return;
        }
        kit::Draw_Row_Panel(run, rs, {0, 1, 2}, [&](int choice) { section(panel(choice)); }, Clear_Control_Item_DELKAR);
    }
};

}  // namespace

void Get_Member_Result_Print_DELKAR(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_DELKAR", &target);
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(false); });  // the bone-mineral record is kept
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    run.step([&] { target.SetFontName(faceOf()); });
    Page_Run page{run, rsMemberMeasure, printer};
    if (logoPresent) kit::Logo_Step(run, printer, logo, kit::Header_Page::First);
    kit::Member_Info_Step(run, rsMemberMeasure, printer, kit::Header_Page::First);
    page.progress(20);
    bool abdominal = false;
    for (const Step& s : kSteps) {
        switch (s.when) {
        case When::Always: page.section(s.screen, s.printer); break;
        case When::Abdominal:
            if (s.screen == Picture_Print_Measure_Abdominal_Analysis_DELKAR) abdominal = page.abdominal();
            if (abdominal) page.section(s.screen, s.printer);
            break;
        case When::Panel: page.bottomPanel(); break;
        }
        page.progress(s.progress);
    }
}

