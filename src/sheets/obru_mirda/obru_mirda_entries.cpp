// Page 1 of the OBRU 6.6 DORE and MIRDA 4.4 DORE sheets: each entry blanks the
// limit records, stands on the newest measurement and calls the sections in its
// binding order, a table of steps with the condition each is drawn under and the
// print progress stored after it. The body-composition section fills the limits
// the later ones read. The two models differ in their tables, their bottom-panel
// choice (MIRDA reads the first character of `print_option_ctrl` only) and their
// printer logo; MIRDA stores the progress only while the bar is shown.
#include "sheets/obru_mirda/obru_mirda_entries.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/guidance_calculations.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/guidance_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_second_sections.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"


namespace {

using Section = void (*)(platform::Recordset&);

// When a step is drawn: always, only when the abdominal values are present, or
// as the bottom panel (Study item or Practical).
enum class When : uint8_t { Always, Abdominal, Panel };

// One step: the screen procedure and its printer twin (the JAPAN pair where the
// country has its own), the condition and the progress stored after it on the
// printer (0 none).
struct Step {
    Section screen, printer;
    When when = When::Always;
    int progress = 0;
    Section japanScreen = nullptr, japanPrinter = nullptr;
};

struct Model {
    const char* name;
    const Step* steps;
    size_t count;
    Section study[2], practical[2];  // screen, printer
    void (*clearPanel)();
    bool firstCharacterChoice;   // the panel choice is the first character of print_option_ctrl
    bool progressWhileShown;     // the progress is stored only while the bar is visible
    int logoProgress, memberProgress;
    bool mirdaLogo;              // the printer logo is the MIRDA one
    void (*screenMember)(platform::Recordset&, bool);
    void (*printerMember)(platform::Recordset&, bool);
};

namespace O = ModResultPrintOBRU;
namespace OR = ModResultPrintOBRUReal;
namespace M = ModResultPrintMIRDA;
namespace MR = ModResultPrintMIRDAReal;

constexpr Step kObruSteps[] = {
    {O::Picture_Print_Measure_Body_Composition_KOR_OBRU, OR::REAL_Picture_Print_Measure_Body_Composition_KOR_OBRU,
     When::Always, 30, O::Picture_Print_Measure_Body_Composition_OBRU,
     OR::REAL_Picture_Print_Measure_Body_Composition_OBRU},
    {O::Picture_Print_Measure_Together_Judge_OBRU, OR::REAL_Picture_Print_Measure_Together_Judge_OBRU, When::Always,
     40},
    {O::Picture_Print_Measure_Body_Type_Judge_Table_OBRU, OR::REAL_Picture_Print_Measure_Body_Type_Judge_Table_OBRU},
    {O::Picture_Print_Measure_Graph_OBRU, OR::REAL_Picture_Print_Measure_Graph_OBRU, When::Always, 50},
    {O::Picture_Print_Measure_Abdominal_Analysis_OBRU, OR::REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU,
     When::Abdominal, 60},
    {O::Picture_Print_Measure_Segmental_Analysis_OBRU, OR::REAL_Picture_Print_Measure_Segmental_Analysis_OBRU,
     When::Always, 70},
    {O::Picture_Print_Measure_Control_target_OBRU, OR::REAL_Picture_Print_Measure_Control_target_OBRU, When::Always,
     80},
    {nullptr, nullptr, When::Panel, 90},
    {O::Picture_Print_Measure_Blood_Data_OBRU, OR::REAL_Picture_Print_Measure_Blood_Data_OBRU, When::Always, 100},
};

constexpr Step kMirdaSteps[] = {
    {M::MIRDA_Picture_Print_Measure_Body_Composition, MR::REAL_MIRDA_Picture_Print_Measure_Body_Composition,
     When::Always, 40},
    {M::MIRDA_Picture_Print_Measure_Abdominal_Analysis, MR::REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis,
     When::Always, 50},
    {M::MIRDA_Picture_Print_Measure_Graph, MR::REAL_MIRDA_Picture_Print_Measure_Graph, When::Always, 60},
    {M::MIRDA_Picture_Print_Measure_Body_Type_Judge_Table, MR::REAL_MIRDA_Picture_Print_Measure_Body_Type_Judge_Table,
     When::Always, 70},
    {M::MIRDA_Picture_Print_Measure_Control_target, MR::REAL_MIRDA_Picture_Print_Measure_Control_target, When::Always,
     80},
    {nullptr, nullptr, When::Panel, 90},
    {M::MIRDA_Picture_Print_Measure_Blood_Data, MR::REAL_MIRDA_Picture_Print_Measure_Blood_Data, When::Always, 100},
};

const Model kObru{"Get_Member_Result_Print_OBRU",
                  kObruSteps,
                  std::size(kObruSteps),
                  {O::Picture_Print_Measure_Study_Item_OBRU, OR::REAL_Picture_Print_Measure_Study_Item_OBRU},
                  {O::Picture_Print_Measure_Practical_OBRU, OR::REAL_Picture_Print_Measure_Practical_OBRU},
                  Clear_Control_Item_OBRU,
                  false,
                  false,
                  0,
                  20,
                  false,
                  O::Picture_Print_Member_Info_OBRU,
                  OR::REAL_Picture_Print_Member_Info_OBRU};

const Model kMirda{"Get_Member_Result_Print_MIRDA",
                   kMirdaSteps,
                   std::size(kMirdaSteps),
                   {M::MIRDA_Picture_Print_Measure_Study_Item, MR::REAL_MIRDA_Picture_Print_Measure_Study_Item},
                   {M::MIRDA_Picture_Print_Measure_Practical, MR::REAL_MIRDA_Picture_Print_Measure_Practical},
                   Clear_Control_Item_MIRDA,
                   true,
                   true,
                   20,
                   30,
                   true,
                   M::MIRDA_Picture_Print_Member_Info,
                   MR::REAL_MIRDA_Picture_Print_Member_Info};

// A column read as a number by its leading digits (Null, empty or no number: 0).
double leadingNumber(const platform::Recordset& rs, const char* column) {
    if (kit::Field_Is_Null(rs, column)) return 0;
    return platform::vbVal(kit::Field_Text(rs, column));
}

// One drawing of page 1 on one target, each call a step of the entry's error scope.
struct Page_Run {
    const Model& model;
    kit::SectionRun& run;
    platform::Recordset& rs;
    bool printer;

    void section(Section screen, Section real) {
        run.step([&] { (printer ? real : screen)(rs); });
    }
    void section(const Section (&twin)[2]) { section(twin[0], twin[1]); }
    void progress(int value) {
        if (!printer || value <= 0) return;
        if (model.progressWhileShown && !Result_Print_Progress_Shown()) return;
        run.step([&] { Set_Result_Print_Progress(value); });
    }

    bool abdominalPresent() {
        double whr = 0, vsr = 0;
        run.step([&] { whr = leadingNumber(rs, "whr_rate"); });
        run.step([&] { vsr = leadingNumber(rs, "vsr"); });
        return whr > 0 || vsr > 0;
    }

    // The panel choice of the row: 0 Study item, anything else Practical.
    int choice() {
        int value = 0;
        run.step([&] {
            if (kit::Field_Is_Null(rs, "print_option_ctrl")) return;
            const QString text = kit::Field_Text(rs, "print_option_ctrl");
            value = static_cast<int>(platform::vbVal(model.firstCharacterChoice ? text.left(1) : text));
        });
        return value;
    }
    const Section (&panel(int chosen) const)[2] { return chosen == 0 ? model.study : model.practical; }

    void bottomPanel() {
        if (printer) {
            // On paper the panel is the one the window's option buttons show.
            section(panel(Selected_Control_Display_Option()));
            return;
        }
        const int chosen = choice();
        if (!tfResultDrawForInterface) {
            section(panel(chosen));
            return;
        }
        // The export record takes both panels' fields; the saved picture keeps the chosen one.
        section(model.study);
        section(model.practical);
        if (tfCheckMakeMeasureJPG) {
            run.step(model.clearPanel);
            section(panel(chosen));
        }
    }

    void header(bool logoPresent) {
        const QString logo = Sheet_Logo_File_Path();
        if (logoPresent)
            run.step([&] {
                if (!printer)
                    ModResultPrintDK2::Picture_Print_Logo(logo, false, false, false);
                else if (model.mirdaLogo)
                    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Logo(logo, 0);
                else
                    ModResultPrintDK2Real::REAL_Picture_Print_Logo(logo, false, false, false);
            });
        progress(model.logoProgress);
        run.step([&] { (printer ? model.printerMember : model.screenMember)(rs, false); });
        progress(model.memberProgress);
    }
};

void drawPage(const Model& model, platform::Recordset& rs, int16_t printFlag) {
    const bool printer = printFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run(model.name, &target);
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([&] { MeasureInfo_Sheet_Limits_Init(!model.mirdaLogo); });  // only OBRU blanks the bone-mineral record
    if (!kit::Has_Row(rs)) return;
    run.step([&] { rs.MoveLast(); });
    Page_Run page{model, run, rs, printer};
    page.header(logoPresent);
    const bool japan = Country_Is("JAPAN");
    for (size_t i = 0; i < model.count; ++i) {
        const Step& s = model.steps[i];
        switch (s.when) {
        case When::Always:
            if (japan && s.japanScreen) page.section(s.japanScreen, s.japanPrinter);
            else page.section(s.screen, s.printer);
            break;
        case When::Abdominal:
            if (page.abdominalPresent()) page.section(s.screen, s.printer);
            break;
        case When::Panel: page.bottomPanel(); break;
        }
        page.progress(s.progress);
    }
}

}  // namespace

void Get_Member_Result_Print_OBRU(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    drawPage(kObru, rsMemberMeasure, intPrintFlag);
}

void Get_Member_Result_Print_MIRDA(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    drawPage(kMirda, rsMemberMeasure, intPrintFlag);
}

namespace {

// Page 2 (KOREA only; the host calls it nowhere else): the logo and the member
// header with the second-page flag, the judgement sections, then for a body case
// above 0 the exercise plan and the substitute list. Neither blanks a limit
// record: the sections read what page 1 of the same member left.
namespace S = ModResultPrintOBRU;
namespace SR = ModResultPrintOBRUReal;
namespace T = ModResultPrintMIRDA;
namespace TR = ModResultPrintMIRDAReal;

void obruSecondHeader(kit::SectionRun& run, platform::Recordset& rs, bool printer) {
    run.step([&] { (printer ? SR::REAL_Picture_Print_Member_Info_OBRU : S::Picture_Print_Member_Info_OBRU)(rs, true); });
}
void mirdaSecondHeader(kit::SectionRun& run, platform::Recordset& rs, bool printer) {
    run.step([&] { (printer ? TR::REAL_MIRDA_Picture_Print_Member_Info : T::MIRDA_Picture_Print_Member_Info)(rs, true); });
}
void mirdaSecondLogo(kit::SectionRun& run, bool printer, const QString& path) {
    run.step([&] { (printer ? TR::REAL_MIRDA_Picture_Print_Logo : T::MIRDA_Picture_Print_Logo)(path, -1); });
}

// OBRU's abdominal comment has no error handler of its own: an error in it is the entry's.
constexpr kit::Guidance_Step kObruSecondBefore[] = {
    {S::Picture_Print_Fatness_Judge_Comment_OBRU, SR::REAL_Picture_Print_Fatness_Judge_Comment_OBRU, 60},
    {S::Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU, SR::REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR_OBRU,
     80},
    {S::Picture_Print_Fatness_Judge_OBRU, SR::REAL_Picture_Print_Fatness_Judge_OBRU, 90},
};
constexpr kit::Guidance_Case_Step kObruSecondAfter[] = {
    {S::Picture_Print_Exercise_And_Heartbeat_OBRU, SR::REAL_Picture_Print_Exercise_And_Heartbeat_OBRU, 0},
    {S::Picture_Print_Exercise_Change_OBRU, SR::REAL_Picture_Print_Exercise_Change_OBRU, 0},
};
constexpr kit::Guidance_Page kObruSecond{
    .name = "Get_Member_Result_Print_Second_OBRU",
    .header = obruSecondHeader,
    .before = kObruSecondBefore,
    .bodyCase = Get_Calculation_Food_Menu,
    .after = kObruSecondAfter,
    .endProgress = 100,
    .headerProgress = 40,
};

constexpr kit::Guidance_Step kMirdaSecondBefore[] = {
    {T::MIRDA_Picture_Print_Fatness_Judge_Comment, TR::MIRDA_REAL_Picture_Print_Fatness_Judge_Comment, 60},
    {T::MIRDA_Picture_Print_Abdominal_Fat_Judge_Comment, TR::MIRDA_REAL_Picture_Print_Abdominal_Fat_Judge_Comment, 80},
};
constexpr kit::Guidance_Case_Step kMirdaSecondAfter[] = {
    {T::MIRDA_Picture_Print_Exercise_And_Heartbeat, TR::MIRDA_REAL_Picture_Print_Exercise_And_Heartbeat, 0},
    {T::MIRDA_Picture_Print_Exercise_Change, TR::MIRDA_REAL_Picture_Print_Exercise_Change, 0},
};
// MIRDA stores its progress only while the print bar is shown.
constexpr kit::Guidance_Page kMirdaSecond{
    .name = "Get_Member_Result_Print_Second_MIRDA",
    .header = mirdaSecondHeader,
    .before = kMirdaSecondBefore,
    .bodyCase = Get_Calculation_Food_Menu,
    .after = kMirdaSecondAfter,
    .endProgress = 100,
    .headerProgress = 40,
    .logo = mirdaSecondLogo,
    .progressWhileShown = true,
};

}  // namespace

void Get_Member_Result_Print_Second_OBRU(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    kit::Draw_Guidance_Page(kObruSecond, rsMemberMeasure, intPrintFlag);
}

void Get_Member_Result_Print_Second_MIRDA(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    kit::Draw_Guidance_Page(kMirdaSecond, rsMemberMeasure, intPrintFlag);
}
