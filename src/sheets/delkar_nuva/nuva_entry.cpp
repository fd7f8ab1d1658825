// The one page of the NUVA and NUVEK sheet: the entry blanks the limit records,
// stands on the newest measurement and calls the sections as a table of steps,
// each with the condition it is drawn under and the print progress stored
// after it. The body-composition section fills the limits the later sections
// read.
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_entries.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/third_page_words.h"

namespace {

using Section = void (*)(platform::Recordset&);

using namespace ModResultPrintNUVA;
using namespace ModResultPrintNUVAReal;

// When a step of the NUVA sheet is drawn.
enum class Nuva_When : uint8_t { Always, Valid, JapanValid, NotJapan, Japan };

struct Nuva_Step {
    Section screen, printer;
    Nuva_When when;
    int progress;  // stored after the step on the printer (0 none)
};
constexpr Nuva_Step kNuvaSteps[] = {
    {Picture_Print_Measure_Body_Composition_NUVA, REAL_Picture_Print_Measure_Body_Composition_NUVA,
     Nuva_When::Always, 40},
    {Picture_Print_Measure_Body_Type_Judge_Table_NUVA, REAL_Picture_Print_Measure_Body_Type_Judge_Table_NUVA,
     Nuva_When::Always, 50},
    {Picture_Print_Measure_Part_Fat_Judge_NUVA, REAL_Picture_Print_Measure_Part_Fat_Judge_NUVA, Nuva_When::Valid, 60},
    {Picture_Print_Measure_Graph_NUVA, REAL_Picture_Print_Measure_Graph_NUVA, Nuva_When::Always, 70},
    {Picture_Print_Measure_Abdominal_Analysis_NUVA, REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA,
     Nuva_When::JapanValid, 0},
    {Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG, REAL_Picture_Print_Measure_Abdominal_Analysis_NUVA_ENG,
     Nuva_When::NotJapan, 80},
    {Picture_Print_Measure_Practical_NUVA, REAL_Picture_Print_Measure_Practical_NUVA, Nuva_When::NotJapan, 0},
    {Picture_Print_Measure_Control_target_NUVA, REAL_Picture_Print_Measure_Control_target_NUVA, Nuva_When::NotJapan,
     0},
    {Picture_Print_Measure_Control_Guide_NUVA, REAL_Picture_Print_Measure_Control_Guide_NUVA, Nuva_When::Japan, 90},
    {Picture_Print_Measure_Blood_Data_NUVA, REAL_Picture_Print_Measure_Blood_Data_NUVA, Nuva_When::Always, 0},
    {Picture_Print_EDEMA_Judge_NUVA, Real_Picture_Print_EDEMA_Judge_NUVA, Nuva_When::Always, 100},
};

bool drawn(Nuva_When when, bool japan, bool valid) {
    switch (when) {
    case Nuva_When::Always: return true;
    case Nuva_When::Valid: return valid;
    case Nuva_When::JapanValid: return japan && valid;
    case Nuva_When::NotJapan: return !japan;
    case Nuva_When::Japan: return japan;
    }
    return false;
}

}  // namespace

// Below 3 % body fat the measurement counts as invalid: no segmental marks, no
// JAPAN abdominal block, and in JAPAN a two-line note at the top. JAPAN has the control guide in
// place of the practical and control-target panels. The two models share the page.
void Get_Member_Result_Print_NUVA(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_NUVA", &target);
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    const auto section = [&](Section screen, Section real) {
        run.step([&] { (printer ? real : screen)(rsMemberMeasure); });
    };
    const auto progress = [&](int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    };
    if (logoPresent) kit::Logo_Step(run, printer, logo, kit::Header_Page::First);
    progress(20);
    run.step([&] {
        (printer ? REAL_Picture_Print_Member_Info_NUVA : Picture_Print_Member_Info_NUVA)(rsMemberMeasure, 0);
    });
    progress(30);
    bool valid = false;
    run.step([&] { valid = kit::Body_Fat_Valid(rsMemberMeasure); });
    const bool japan = Country_Is("JAPAN");
    if (japan && !valid) {
        run.step([&] {
            target.SetFontName(QString::fromUtf8("ＭＳ ゴシック"));
            target.SetFontSize(9);
            target.SetFontBold(true);
        });
        run.step([&] { kit::Print_At(target, 10, 59, Get_DP_SECOND_FIXED_COMMENT(6)); });
        run.step([&] { kit::Print_At(target, 10, 63, Get_DP_SECOND_FIXED_COMMENT(7)); });
    }
    for (const Nuva_Step& s : kNuvaSteps) {
        if (drawn(s.when, japan, valid)) section(s.screen, s.printer);
        progress(s.progress);
    }
}
