/*
 * Draws a measurement as page 1 of the sheet, or as the Japanese second page, on a screen canvas
 * or on the printer. Each section is a pair of procedures, and Page_Run picks one by its printer
 * flag and runs it as a step of the entry's SectionRun. Both entries check for a row, move to the
 * last one and then draw. Page 1 also initialises the sheet limits first and draws the body
 * composition before the other sections, because it fills the limits they read. Country,
 * child_print, whr_rate and vsr decide which sections appear.
 */
#include "sheets/dk2/dk2_entry.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"

using namespace ModResultPrintDK2;
using namespace ModResultPrintDK2Real;

namespace {

using Section = void (*)(platform::Recordset&);

// The sections that differ by target, screen procedure first.
struct Twin {
    // The initialisers below are positional and both members have the same type, so a swapped pair
    // would compile and send screen output to the printer.
    Section screen;
    Section printer;
};
constexpr Twin kBodyComposition{Picture_Print_Measure_Body_Composition, REAL_Picture_Print_Measure_Body_Composition};
constexpr Twin kBodyCompositionCHN{Picture_Print_Measure_Body_Composition_CHN,
                                   REAL_Picture_Print_Measure_Body_Composition_CHN};
constexpr Twin kBodyCompositionENG{Picture_Print_Measure_Body_Composition_ENG,
                                   REAL_Picture_Print_Measure_Body_Composition_ENG};
constexpr Twin kBodyTypeForChild{Picture_Print_Measure_Body_Type_For_Child,
                                 REAL_Picture_Print_Measure_Body_Type_For_Child};
constexpr Twin kBodyTypeJudgeTable{Picture_Print_Measure_Body_Type_Judge_Table,
                                   REAL_Picture_Print_Measure_Body_Type_Judge_Table};
constexpr Twin kGraph{Picture_Print_Measure_Graph, REAL_Picture_Print_Measure_Graph};
constexpr Twin kNutritional{Picture_Print_Measure_Nutritional_Assessment,
                            REAL_Picture_Print_Measure_Nutritional_Assessment};
constexpr Twin kTargetToControl{Picture_Print_Measure_Target_To_Control, REAL_Picture_Print_Measure_Target_To_Control};
constexpr Twin kEdema{Picture_Print_Measure_EDEMA_Judge, REAL_Picture_Print_Measure_EDEMA_Judge};
constexpr Twin kSegmental{Picture_Print_Measure_Segmental_Analysis, REAL_Picture_Print_Measure_Segmental_Analysis};
constexpr Twin kAbdominal{Picture_Print_Measure_Abdominal_Analysis, REAL_Picture_Print_Measure_Abdominal_Analysis};
constexpr Twin kPrediction{Picture_Print_Measure_Prediction_Of_Abdominal_Fat,
                           REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat};
constexpr Twin kStudy{Picture_Print_Measure_Study_Item, REAL_Picture_Print_Measure_Study_Item};
constexpr Twin kControlTarget{Picture_Print_Measure_Control_target, REAL_Picture_Print_Measure_Control_target};
constexpr Twin kPractical{Picture_Print_Measure_Practical, REAL_Picture_Print_Measure_Practical};
constexpr Twin kBloodData{Picture_Print_Measure_Blood_Data, REAL_Picture_Print_Measure_Blood_Data};
constexpr Twin kPartFat{Picture_Print_Measure_Part_Fat_Judge, REAL_Picture_Print_Measure_Part_Fat_Judge};
constexpr Twin kBodyBalance{Picture_Print_Measure_Body_Balance_Judge, REAL_Picture_Print_Measure_Body_Balance_Judge};
constexpr Twin kBodyAbdominalFat{Picture_Print_Measure_Body_Abdominal_fat,
                                 REAL_Picture_Print_Measure_Body_Abdominal_fat};

// One page drawn for one target: each call is a step of the entry's error scope.
struct Page_Run {
    // Holds references only, so the run and the recordset must outlive the page. Both entries keep
    // them on their own stack or in the caller for the whole drawing.
    kit::SectionRun& run;
    platform::Recordset& rs;
    bool printer;

    // The canvas is not passed on: every procedure fetches its own target. The flag therefore has
    // to agree with the target the entry opened its run on.
    void section(const Twin& twin) {
        run.step([&] { (printer ? twin.printer : twin.screen)(rs); });
    }
    // Does nothing on the screen, so the page code can report progress without asking for the
    // target.
    void progress(int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    }
    // A missing logo file drops only the logo; the member information is still printed.
    void header(bool secondPage, bool logoPresent) {
        const kit::Header_Page page = secondPage ? kit::Header_Page::Second : kit::Header_Page::First;
        if (logoPresent) kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), page);
        kit::Member_Info_Step(run, rs, printer, page);
    }
};

// Any country not named here, an unknown one included, falls through to the ENG layout.
const Twin& bodyComposition() {
    if (strMultiCountry == QLatin1String("KOREA") || strMultiCountry == QLatin1String("JAPAN"))
        return kBodyComposition;
    if (strMultiCountry == QLatin1String("CHINA")) return kBodyCompositionCHN;
    return kBodyCompositionENG;
}

// Only 0 and 1 are tested, so every other number, a negative one too, gives the practical panel.
const Twin& panel(int choice) {
    if (choice == 0) return kStudy;
    if (choice == 1) return kControlTarget;
    return kPractical;
}

// Page 1 without its opening: the sections in their binding order.
void drawPage1(Page_Run& page, platform::Canvas& target, bool logoPresent) {
    platform::Recordset& rs = page.rs;
    kit::SectionRun& run = page.run;
    run.step([&] { target.SetFontName(DK2_Page_Font_Name(strMultiCountry)); });
    // The small white box over the background: in JAPAN only, on paper as on
    // the screen, so no other country loses that part of its background.
    if (strMultiCountry == QLatin1String("JAPAN"))
        run.step([&] { target.LineFilledBox(110, 216, 122, 218, platform::vbWhite); });
    // Comes after the white box, so that anything printed in that area lies over the box and is
    // not wiped out by it.
    page.header(false, logoPresent);
    page.progress(20);
    // Must stay ahead of the sections below, which read the limit records it fills.
    page.section(bodyComposition());
    // Starts as false so that a failed read of the column leads to the ordinary judge table.
    bool childPrint = false;
    run.step([&] { childPrint = kit::Field_Bool(rs, "child_print"); });
    // Both conditions are needed: outside KOREA a row with child_print set still gets the judge
    // table.
    page.section(strMultiCountry == QLatin1String("KOREA") && childPrint ? kBodyTypeForChild : kBodyTypeJudgeTable);
    page.progress(30);
    page.section(kGraph);
    page.progress(40);
    page.section(kNutritional);
    page.progress(50);
    page.section(kTargetToControl);
    page.progress(60);
    page.section(kEdema);
    page.section(kSegmental);
    page.progress(70);
    // Zero stands for no value, so a column that cannot be read counts as not measured.
    double whr = 0, vsr = 0;
    run.step([&] { whr = static_cast<float>(kit::Field_Val(rs, "whr_rate")); });
    run.step([&] { vsr = static_cast<float>(kit::Field_Val(rs, "vsr")); });
    // One positive value is enough for both sections. With whr_rate 0.85 and vsr 0 both are drawn;
    // with two zeros the page goes straight on to the panel.
    if (whr > 0 || vsr > 0) {
        page.section(kAbdominal);
        page.section(kPrediction);
    }
    page.progress(80);
    if (page.printer) {
        // On paper the panel is the one the window's option buttons show.
        page.section(panel(Selected_Control_Display_Option()));
    } else {
        // The window's page gets the same cleared field as the export picture's
        // switched panel, so both pictures are the same.
        if (!tfResultDrawForInterface) run.step([] { Clear_Control_Item(); });
        // The choices 0, 1 and 2 are the numbers panel() understands, so the list and that
        // function must change together.
        kit::Draw_Row_Panel(run, rs, {0, 1, 2}, [&](int choice) { page.section(panel(choice)); }, Clear_Control_Item);
    }
    page.progress(90);
    page.section(kBloodData);
    page.progress(100);
}

}  // namespace

// The last line is the default as well as the Korean font, so a country not named above gets it
// too.
QString DK2_Page_Font_Name(const QString& country) {
    if (country == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (country == QLatin1String("ENGLISH") || country == QLatin1String("GERMAN")) return QStringLiteral("arial");
    if (country == QLatin1String("CHINA")) return QStringLiteral("Simsun");
    return QString::fromUtf8("굴림");
}

// The file name is appended without a separator, so the folder text has to end with one.
QString Sheet_Logo_File_Path() { return Install_Folder("IMAGE") + "Torvanel Logo.BMP"; }

// The member index is not used; the recordset alone decides what is drawn. Only -1 selects the
// printer, and any other flag draws on the screen canvas.
void Get_Member_Result_Print(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print", &target);
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    // Runs before the row check, so the limits are initialised even when the recordset is empty
    // and nothing is drawn.
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    // If the recordset holds several measurements, its last row is the one on the sheet.
    run.step([&] { rsMemberMeasure.MoveLast(); });
    // Shared state, set before any section is drawn. Age 18 gives true, 17 gives false, and a Null
    // age counts as not adult.
    run.step([&] {
        tfAdultMemberState =
            !kit::Field_Is_Null(rsMemberMeasure, "age") && kit::Field_Whole(rsMemberMeasure, "age") >= 18;
    });
    Page_Run page{run, rsMemberMeasure, printer};
    drawPage1(page, target, logoPresent);
}

// Unlike page 1 it leaves the limit records and tfAdultMemberState as they are, so values set by
// an earlier page 1 remain in force.
void Get_Member_Result_Print_Second(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second);
    kit::SectionRun run("Get_Member_Result_Print_Second", &target);
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    Page_Run page{run, rsMemberMeasure, printer};
    page.header(true, logoPresent);
    page.progress(40);
    page.section(kPartFat);
    page.progress(60);
    page.section(kBodyBalance);
    page.progress(80);
    page.section(kBodyAbdominalFat);
    page.progress(100);
}
