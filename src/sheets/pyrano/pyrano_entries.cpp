// Page 1 of the PYRANO DORE sheet in its three variants: the main page (every
// country but KOREA and ENGLISH, and every export outside KOREA), the KOREA page
// and the ENGLISH page. An entry blanks the limit records, stands on the newest
// measurement and calls the sections of its variant in their order, each a step
// of its error scope, with the print progress stored after the listed steps. The
// body-composition section fills the limits the later ones read. Without an
// abdominal measurement the bottom right holds fixed comments instead.
#include "sheets/pyrano/pyrano_entries.h"

#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/pyrano/pyrano_sections.h"

using namespace ModResultPrintPYRANO;
using namespace ModResultPrintPYRANOReal;
using namespace ModResultPrintPYRANOENG;

namespace ModResultPrintPYRANOENG {
platform::Canvas& Pyrano_ENG_Target(int16_t intTarget) {
    return intTarget == 2 ? Sheet_Printer() : Sheet_Page1_Target();
}
}  // namespace ModResultPrintPYRANOENG

namespace {

using Section = void (*)(platform::Recordset&);

// What a step draws: a section, the logo, the member header, the bottom panel
// or the abdominal section / fixed comments.
enum class Kind : uint8_t { Section, Logo, Member, Panel, Tail };

// One step: its kind, the screen procedure and its printer twin (the ENGLISH
// procedures with their target codes), and the progress stored after it on the
// printer (0 none).
struct Step {
    Kind kind;
    Section screen = nullptr, printer = nullptr;
    int progress = 0;
};

// The fixed comments of a page without abdominal values.
enum class Fixed_Comments : uint8_t { Main, Korea, English };

struct Twin {
    Section screen, printer;
};

// One variant of page 1.
struct Variant {
    const char* name;
    std::array<Step, 11> steps;
    Twin study, practical, abdominal;
    bool printerPanelByOption;  // on paper the panel the window's option buttons show (else the stored choice)
    Fixed_Comments comments;
};

template <void (*Procedure)(platform::Recordset&, int16_t), int16_t Target>
void onTarget(platform::Recordset& rs) {
    Procedure(rs, Target);
}
template <void (*Procedure)(platform::Recordset&, int16_t)>
constexpr Twin english() {
    return {onTarget<Procedure, 1>, onTarget<Procedure, 2>};
}

const Variant kMain{
    "Get_Member_Result_Print_Pyrano",
    {{{Kind::Logo},
      {Kind::Member, nullptr, nullptr, 20},
      {Kind::Section, Picture_Print_Measure_Body_Composition_PYRANO, REAL_Picture_Print_Measure_Body_Composition_PYRANO,
       30},
      {Kind::Section, Picture_Print_Measure_Body_Type_Judge_Table_PYRANO,
       REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO},
      {Kind::Section, Picture_Print_Measure_Graph_PYRANO, REAL_Picture_Print_Measure_Graph_PYRANO, 40},
      {Kind::Section, Picture_Print_Measure_Nutritional_Assessment_PYRANO,
       REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO, 50},
      {Kind::Section, Picture_Print_Measure_Part_Fat_Judge_PYRANO, REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO, 60},
      {Kind::Section, Picture_Print_Measure_Control_target_PYRANO, REAL_Picture_Print_Measure_Control_target_PYRANO, 70},
      {Kind::Panel, nullptr, nullptr, 80},
      {Kind::Section, Picture_Print_Measure_Blood_Data_PYRANO, REAL_Picture_Print_Measure_Blood_Data_PYRANO, 90},
      {Kind::Tail, nullptr, nullptr, 100}}},
    {Picture_Print_Measure_Study_Item_PYRANO, REAL_Picture_Print_Measure_Study_Item_PYRANO},
    {Picture_Print_Measure_Practical_PYRANO, REAL_Picture_Print_Measure_Practical_PYRANO},
    {Picture_Print_Measure_Abdominal_Analysis_PYRANO, REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO},
    true,
    Fixed_Comments::Main,
};

const Variant kKorea{
    "Get_Member_Result_Print_Pyrano_KOR",
    {{{Kind::Logo, nullptr, nullptr, 20},
      {Kind::Member, nullptr, nullptr, 30},
      {Kind::Section, Picture_Print_Measure_Body_Composition_PYRANO_KOR,
       REAL_Picture_Print_Measure_Body_Composition_PYRANO_KOR, 40},
      {Kind::Section, Picture_Print_Measure_Body_Type_Judge_Table_PYRANO,
       REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO},
      {Kind::Section, Picture_Print_Measure_Graph_PYRANO, REAL_Picture_Print_Measure_Graph_PYRANO, 50},
      {Kind::Section, Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR,
       REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR, 60},
      {Kind::Section, Picture_Print_Measure_Part_Fat_Judge_PYRANO, REAL_Picture_Print_Measure_Part_Fat_Judge_PYRANO, 70},
      {Kind::Section, Picture_Print_Measure_Control_target_PYRANO, REAL_Picture_Print_Measure_Control_target_PYRANO, 80},
      {Kind::Panel, nullptr, nullptr, 90},
      {Kind::Section, Picture_Print_Measure_Blood_Data_PYRANO, REAL_Picture_Print_Measure_Blood_Data_PYRANO},
      {Kind::Tail, nullptr, nullptr, 100}}},
    {Picture_Print_Measure_Study_Item_PYRANO, REAL_Picture_Print_Measure_Study_Item_PYRANO},
    {Picture_Print_Measure_Practical_PYRANO, REAL_Picture_Print_Measure_Practical_PYRANO},
    {Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR, REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR},
    true,
    Fixed_Comments::Korea,
};

constexpr Twin kEnglishBodyComposition = english<Picture_Print_Measure_Body_Composition_Pyrano_ENG>();
constexpr Twin kEnglishGraph = english<Picture_Print_Measure_Graph_PYRANO_ENG>();
constexpr Twin kEnglishNutrition = english<Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG>();
constexpr Twin kEnglishPartFat = english<Picture_Print_Measure_Part_Fat_Judge_PYRANO_ENG>();
constexpr Twin kEnglishControlTarget = english<Picture_Print_Measure_Control_target_PYRANO_ENG>();
constexpr Twin kEnglishBlood = english<Picture_Print_Measure_Blood_Data_PYRANO_ENG>();

const Variant kEnglish{
    "Get_Member_Result_Print_Pyrano_ENG",
    {{{Kind::Logo, nullptr, nullptr, 20},
      {Kind::Member, nullptr, nullptr, 30},
      {Kind::Section, Picture_Print_Measure_Body_Type_Judge_Table_PYRANO,
       REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO, 40},
      {Kind::Section, kEnglishBodyComposition.screen, kEnglishBodyComposition.printer, 50},
      {Kind::Section, kEnglishGraph.screen, kEnglishGraph.printer, 60},
      {Kind::Section, kEnglishNutrition.screen, kEnglishNutrition.printer, 70},
      {Kind::Section, kEnglishPartFat.screen, kEnglishPartFat.printer},
      {Kind::Section, kEnglishControlTarget.screen, kEnglishControlTarget.printer, 80},
      {Kind::Panel},
      {Kind::Section, kEnglishBlood.screen, kEnglishBlood.printer, 90},
      {Kind::Tail, nullptr, nullptr, 100}}},
    english<Picture_Print_Measure_Study_Item_PYRANO_ENG>(),
    english<Picture_Print_Measure_Practical_PYRANO_ENG>(),
    english<Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG>(),
    false,
    Fixed_Comments::English,
};

// One drawing of page 1 on one target, each call a step of the entry's error scope.
struct Page_Run {
    const Variant& variant;
    kit::SectionRun& run;
    platform::Canvas& target;
    platform::Recordset& rs;
    bool printer;

    void section(Section screen, Section real) {
        run.step([&] { (printer ? real : screen)(rs); });
    }
    void section(const Twin& twin) { section(twin.screen, twin.printer); }

    void logo(bool present) {
        if (!present) return;
        run.step([&] {
            const QString path = Sheet_Logo_File_Path();
            if (printer)
                ModResultPrintDK2Real::REAL_Picture_Print_Logo(path, false, false, false);
            else
                ModResultPrintDK2::Picture_Print_Logo(path, false, false, false);
        });
    }
    void member() {
        run.step([&] {
            if (printer)
                REAL_Picture_Print_Member_Info_PYRANO(rs, 0);
            else
                Picture_Print_Member_Info_PYRANO(rs, 0);
        });
    }

    // A stored choice other than 0 shows the Practical panel, 0 the Study items.
    const Twin& panelOf(int choice) const { return choice != 0 ? variant.practical : variant.study; }

    void bottomPanel() {
        if (printer && variant.printerPanelByOption) {
            section(Selected_Control_Display_Option() == 0 ? variant.study : variant.practical);
            return;
        }
        if (printer) {
            int choice = 0;
            run.step([&] { choice = kit::Field_Whole(rs, "print_option_ctrl"); });
            section(panelOf(choice));
            return;
        }
        kit::Draw_Row_Panel(run, rs, {0, 1}, [&](int choice) { section(panelOf(choice)); }, Clear_Control_Item_PYRANO);
    }

    void tail() {
        float whr = 0, vsr = 0;
        run.step([&] { whr = kit::Field_Single(rs, "whr_rate"); });
        run.step([&] { vsr = kit::Field_Single(rs, "vsr"); });
        if (whr > 0 || vsr > 0) {
            section(variant.abdominal);
            return;
        }
        switch (variant.comments) {
        case Fixed_Comments::Main: mainComments(); break;
        case Fixed_Comments::Korea: singleComment(110, true); break;
        case Fixed_Comments::English: singleComment(92, false); break;
        }
    }

    // The title, fixed comment 2 in slices of 33 characters from y 242 and fixed
    // comment 4 at y 270; the screen stores comment 2 in the abdominal comment field.
    void mainComments() {
        run.step([&] {
            target.SetFontBold(true);
            target.SetFontSize(12);
            kit::Print_At(target, 91.7, 236, GetString_ofINI("INI_JPN_RESULT_PAGE", "strSecondPageMVF", ""));
        });
        QString second;
        run.step([&] { second = Get_DP_SECOND_FIXED_COMMENT(2); });
        if (!printer)
            run.step([&] {
                PYRANOPLUS_Measure_Data_For_Interface.set(PYRANOPLUS_Field::abdominal_comment, second);
            });
        const double size = printer ? 8 : 9;
        run.step([&] {
            target.SetFontSize(size);
            target.SetFontBold(false);
        });
        run.step([&] {
            if (!second.isEmpty()) kit::Print_Slices(target, second, printer ? 92 : 91, 242, 33, 4);
        });
        run.step([&] { kit::Print_At(target, 91.7, 270, Get_DP_SECOND_FIXED_COMMENT(4)); });
    }

    // Fixed comment 4 alone at (x, 257) in the page's current font; the KOREA
    // screen stores it with its commas made code 0.
    void singleComment(double x, bool stored) {
        QString fourth;
        run.step([&] { fourth = Get_DP_SECOND_FIXED_COMMENT(4); });
        run.step([&] { kit::Print_At(target, x, 257, fourth); });
        if (stored && !printer)
            run.step([&] {
                PYRANOPLUS_Measure_Data_For_Interface.set(PYRANOPLUS_Field::abdominal_comment,
                                                          QString(fourth).replace(QChar(','), QChar(0)));
            });
    }
};

void drawPage(const Variant& variant, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run(variant.name, &target);
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rs)) return;
    run.step([&] { rs.MoveLast(); });
    Page_Run page{variant, run, target, rs, printer};
    for (const Step& s : variant.steps) {
        switch (s.kind) {
        case Kind::Logo: page.logo(logoPresent); break;
        case Kind::Member: page.member(); break;
        case Kind::Section: page.section(s.screen, s.printer); break;
        case Kind::Panel: page.bottomPanel(); break;
        case Kind::Tail: page.tail(); break;
        }
        if (printer && s.progress > 0) run.step([&] { Set_Result_Print_Progress(s.progress); });
    }
}

}  // namespace

void Get_Member_Result_Print_Pyrano_KOR(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    drawPage(kKorea, rsMemberMeasure, intPrintFlag);
}

void Get_Member_Result_Print_Pyrano_ENG(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    drawPage(kEnglish, rsMemberMeasure, intPrintFlag);
}

void Get_Member_Result_Print_Pyrano(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    drawPage(kMain, rsMemberMeasure, intPrintFlag);
}
