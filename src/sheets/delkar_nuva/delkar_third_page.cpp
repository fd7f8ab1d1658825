// Page 3 of the DELKAR DORE sheet: logo and member header, then the body-fat
// judgement, the growth and balance judgement and the abdominal valuation (the
// English layouts of the last two on the page outside KOREA). The page resets no
// limit record: it reads those page 1 filled for the same measurement. The
// growth and valuation sections have no error scope: their errors are logged
// under the entry's name and the entry goes on with the next section.
#include "sheets/delkar_nuva/delkar_nuva_entries.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"

using namespace ModResultPrintDELKAR;
using namespace ModResultPrintDELKARReal;

namespace {

using Section = void (*)(platform::Recordset&);

// The page's three sections for one target and layout.
struct Third_Sections {
    Section bodyFat, growth, abdominal;
};
constexpr Third_Sections kPage{Picture_Print_Measure_Body_Fat_Judge_DELKAR,
                               Picture_Print_Measure_Body_Growth_Judge_DELKAR,
                               Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR};
constexpr Third_Sections kPageEnglish{Picture_Print_Measure_Body_Fat_Judge_DELKAR,
                                      Picture_Print_Measure_Body_Growth_Judge_DELKAR_ENG,
                                      Picture_Print_Measure_Body_Abdominal_fat_ENG};
constexpr Third_Sections kPaper{REAL_Picture_Print_Measure_Body_Fat_Judge_DELKAR,
                                REAL_Picture_Print_Measure_Body_Growth_Judge_DELKAR,
                                REAL_Picture_Print_Measure_Abdominal_Analysis_Valuation_DELKAR};

}  // namespace

void Get_Member_Result_Print_Third_DELKAR(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Third);
    kit::SectionRun run("Get_Member_Result_Print_Third_DELKAR", &target);
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    run.step([&] {
        target.SetFontName(QString::fromUtf8(
            kit::Country_Face(strMultiCountry.toUtf8().constData(), kDelkarPageFaces, kDelkarPageFaceElsewhere)));
    });
    const auto progress = [&](int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    };
    // The Korean layout's sentences are Korean whatever the country: outside
    // KOREA the page takes the English layout, whose texts are the comments of
    // the country's own comment tables.
    const Third_Sections& s = printer ? kPaper : strMultiCountry == QLatin1String("KOREA") ? kPage : kPageEnglish;
    if (logoPresent) kit::Logo_Step(run, printer, logo, kit::Header_Page::Third);
    progress(20);
    kit::Member_Info_Step(run, rsMemberMeasure, printer, kit::Header_Page::Third);
    progress(40);
    run.step([&] { s.bodyFat(rsMemberMeasure); });
    progress(60);
    run.step([&] { s.growth(rsMemberMeasure); });
    progress(80);
    run.step([&] { s.abdominal(rsMemberMeasure); });
    progress(100);
}
