// The OMRE 414 sheet: the entry blanks the limit records, stands on the newest
// measurement and calls the sections in their order as a table of steps, with
// the print progress stored after each. In the children's variant an invalid
// measurement (percent body fat below 3) gets the children's comment in place
// of the practical panel.
#include "sheets/omre414/omre414_entries.h"

#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/omre414/omre414_sections.h"

using namespace ModResultPrintOMRE414;
using namespace ModResultPrintOMRE414Real;

namespace {

using Section = void (*)(platform::Recordset&);

// One step: the screen procedure, its printer twin, whether it is the practical
// panel (which the children's comment may replace), and the progress stored after it.
struct Step {
    Section screen, printer;
    bool practical;
    int progress;
};
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_OMRE414, REAL_Picture_Print_Measure_Body_Composition_OMRE414, false, 30},
    {Picture_Print_Measure_Body_Type_Judge_Table_OMRE414, REAL_Picture_Print_Measure_Body_Type_Judge_Table_OMRE414,
     false, 40},
    {Picture_Print_Measure_Control_target_OMRE414, REAL_Picture_Print_Measure_Control_target_OMRE414, false, 50},
    {Picture_Print_Measure_Practical_OMRE414, REAL_Picture_Print_Measure_Practical_OMRE414, true, 60},
    {Picture_Print_Measure_Graph_OMRE414, REAL_Picture_Print_Measure_Graph_OMRE414, false, 70},
    {Picture_Print_Measure_Abdominal_Analysis_OMRE414, REAL_Picture_Print_Measure_Abdominal_Analysis_OMRE414, false,
     80},
    {Picture_Print_Measure_Part_Fat_Judge_OMRE414, REAL_Picture_Print_Measure_Part_Fat_Judge_OMRE414, false, 90},
    {Picture_Print_Measure_Blood_Data_OMRE414, REAL_Picture_Print_Measure_Blood_Data_OMRE414, false, 100},
};

// The children's comment: its first line's place and its size on each target.
struct Kids_Comment {
    float x, y;
    double size;
};
constexpr Kids_Comment kKidsScreen{130, 275, 8};
constexpr Kids_Comment kKidsPrinter{137, 275, 7};
constexpr double kKidsLineStep = 3.5;

// Each "|"-separated line of the comment one under another; the font name and
// colour stay as the page has them.
void printKidsComment(platform::Canvas& target, const Kids_Comment& at) {
    const QString text = GetString_ofINI("OMRE_414_KIDS", "strOMRE414KidsComment", QString());
    if (text.isEmpty()) return;
    target.SetFontSize(at.size);
    target.SetFontBold(false);
    kit::Print_Pieces(target, text, at.x, at.y, kKidsLineStep);
}

}  // namespace

void Get_Member_Result_Print_OMRE414(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_OMRE414", &target);
    platform::Recordset& rs = rsMemberMeasure;
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rs)) return;
    run.step([&] { rs.MoveLast(); });
    float fat = 0;
    run.step([&] { fat = kit::Field_Single(rs, "pbf_rate"); });
    const bool kidsComment = tfOmreKidsPageState && fat < 3;
    const auto progress = [&](int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    };

    const QString logo = Sheet_Logo_File_Path();
    if (logoPresent)
        run.step([&] {
            if (printer)
                ModResultPrintDK2Real::REAL_Picture_Print_Logo(logo, false, false, false);
            else
                ModResultPrintDK2::Picture_Print_Logo(logo, false, false, false);
        });
    run.step([&] {
        printer ? REAL_Picture_Print_Member_Info_OMRE414(rs, 0) : Picture_Print_Member_Info_OMRE414(rs, 0);
    });
    progress(20);
    for (const Step& s : kSteps) {
        if (s.practical && kidsComment)
            run.step([&] { printKidsComment(target, printer ? kKidsPrinter : kKidsScreen); });
        else
            run.step([&] { (printer ? s.printer : s.screen)(rs); });
        progress(s.progress);
    }
}
