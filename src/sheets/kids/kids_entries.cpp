// The children's sheet of SUVO RUNO and RUNO 627: the entry blanks the limit
// records, stands on the newest measurement, sets the adult flag and calls the
// sections in their order as a table of steps with the print progress stored
// after each; the body-type matrix only for a valid measurement (percent body
// fat 3 or more), whose place the fixed comment 8 takes otherwise.
#include "sheets/kids/kids_entries.h"

#include "foundation/measure_records.h"
#include "foundation/folders.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/kids/kids_sections.h"

using namespace ModResultPrintRuno;
using namespace ModResultPrintRunoReal;

namespace {

using Section = void (*)(platform::Recordset&);

// One step: the screen procedure, its printer twin, whether it needs a valid
// measurement, and the progress stored after it on the printer (0 none).
struct Step {
    Section screen, printer;
    bool validOnly;
    int progress;
};
constexpr Step kSteps[] = {
    {Picture_Print_Measure_Body_Composition_Runo_Series, REAL_Picture_Print_Measure_Body_Composition_Runo_Series,
     false, 40},
    {Picture_Print_Measure_Graph_Runo_Series, REAL_Picture_Print_Measure_Graph_Runo_Series, false, 0},
    {Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series,
     REAL_Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series, true, 50},
    {Picture_Print_Measure_Body_Composition_Detail_SUVORUNO,
     REAL_Picture_Print_Measure_Body_Composition_Detail_SUVORUNO, false, 60},
    {Picture_Print_Measure_Part_Body_SUVORUNO, REAL_Picture_Print_Measure_Part_Body_SUVORUNO, false, 80},
    {PicTure_Print_Kids_Line, REAL_PicTure_Print_Kids_Line, false, 0},
};

using Member_Block = void (*)(platform::Recordset&, int16_t);

// The member block by country and model (the model as stored): ENGLISH has a
// layout per model; on paper SUVO RUNO takes the generic block.
Member_Block memberBlock(bool printer) {
    if (!Country_Is("ENGLISH"))
        return printer ? REAL_Picture_Print_Member_Info_Runo_Series : Picture_Print_Member_Info_Runo_Series;
    if (strSelectMachine == QLatin1String("RUNO 627"))
        return printer ? REAL_Picture_Print_Member_Info_RUNO627_ENG : Picture_Print_Member_Info_RUNO627_ENG;
    return printer ? REAL_Picture_Print_Member_Info_Runo_Series : Picture_Print_Member_Info_SUVORUNO_ENG;
}

}  // namespace

void Get_Member_Result_Print_Runo_Series(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_Runo_Series", &target);
    platform::Recordset& rs = rsMemberMeasure;
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rs)) return;
    run.step([&] { rs.MoveLast(); });
    run.step([&] { tfAdultMemberState = kit::Field_Whole(rs, "age") >= 18; });
    float fat = 0;
    run.step([&] { fat = kit::Field_Single(rs, "pbf_rate"); });
    const bool valid = fat >= 3;
    const auto progress = [&](int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    };

    const QString logo = Sheet_Logo_File_Path();
    if (logoPresent)
        run.step([&] {
            if (printer)
                ModResultPrintDK2Real::REAL_Picture_Print_Logo(logo, false, false, false);
            else
                ModResultPrintDK2::Picture_Print_Logo(logo, false, false, false);
        });
    progress(20);
    run.step([&] { memberBlock(printer)(rs, 0); });
    progress(30);
    if (!valid)
        run.step([&] {
            target.SetFontSize(9);
            Print_Align_Text(target, Get_DP_SECOND_FIXED_COMMENT(8), Country_Is("ENGLISH") ? 78 : 75, 52, 100, 1,
                             1, 0, QString(), true);
        });
    for (const Step& s : kSteps) {
        if (!s.validOnly || valid) run.step([&] { (printer ? s.printer : s.screen)(rs); });
        progress(s.progress);
    }
    if (File_Exist_Check(Kids_Make_Runo_Path()))
        run.step([&] { printer ? REAL_Load_Make_JPG_For_Kids() : Load_Make_JPG_For_Kids(); });
    progress(100);
}
