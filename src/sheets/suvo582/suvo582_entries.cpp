// The one-page SUVO 582 sheet: the entry blanks the limit records, stands on the
// newest measurement and calls the sections in their binding order as a table
// of steps. Each step names its pair of procedures (screen, printer twin) per
// country, where a null pair skips the section there, and the progress stored
// after it on paper, skipped or not. The body composition comes first: it fills
// the limits the later sections read. Some countries take the QALM 410 panels.
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"
#include "sheets/suvo582/suvo582_entries.h"
#include "sheets/suvo582/suvo582_sections.h"

using namespace ModResultPrintSUVO582;
using namespace ModResultPrintSUVO582Real;
using namespace ModResultPrintQALM410;
using namespace ModResultPrintQALM410Real;

namespace {

using Section = void (*)(platform::Recordset&);

// The entry tests only the screen pointer before it picks either one, so fill both or neither: a
// pair with just a screen procedure would call a null pointer on paper, and one with just a
// printer procedure would be skipped on paper too.
struct Pair {
    Section screen = nullptr, printer = nullptr;  // both null: not drawn in that country
};

// The countries the sheet tells apart; every other value is kOther.
enum SuvoCountry { kKorea, kJapan, kChina, kGerman, kEnglish, kOther, kCountryCount };

// The result is used directly as the index into byCountry. One of the six real values comes back
// on every path and kCountryCount does not, so the index stays within 0 to 5.
SuvoCountry suvoCountry() {
    if (Country_Is("KOREA")) return kKorea;
    if (Country_Is("JAPAN")) return kJapan;
    if (Country_Is("CHINA")) return kChina;
    if (Country_Is("GERMAN")) return kGerman;
    if (Country_Is("ENGLISH")) return kEnglish;
    return kOther;
}

// The pairs are matched to countries by position alone, in the order of SuvoCountry. A new country
// needs its enumerator before kCountryCount and a pair at the same position in every row; a row
// left too short still compiles, and its last countries get null pairs and silently lose the
// section.
struct SuvoStep {
    Pair byCountry[kCountryCount];  // KOREA, JAPAN, CHINA, GERMAN, ENGLISH, other
    int progress;
};

// Pastes REAL_ in front of the name, so SUVO_PAIR(Picture_Print_Member_Info_SUVO582) gives that
// procedure and REAL_Picture_Print_Member_Info_SUVO582. The printer twin must carry exactly that
// name, and the using directives above let both be found without their namespaces.
#define SUVO_PAIR(fn) Pair{fn, REAL_##fn}
constexpr Pair kNone{};

// Rows run from top to bottom, so moving one changes both the drawing order and the order of the
// progress values, which should keep rising to 100.
const SuvoStep kSuvoSteps[] = {
    {{SUVO_PAIR(Picture_Print_Member_Info_SUVO582), SUVO_PAIR(Picture_Print_Member_Info_SUVO582),
      SUVO_PAIR(Picture_Print_Member_Info_SUVO582), SUVO_PAIR(Picture_Print_Member_Info_SUVO582),
      SUVO_PAIR(Picture_Print_Member_Info_SUVO582), SUVO_PAIR(Picture_Print_Member_Info_SUVO582)},
     20},
    {{SUVO_PAIR(Picture_Print_Measure_Body_Composition_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Composition_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Composition_SUVO582_CHN),
      SUVO_PAIR(Picture_Print_Measure_Body_Composition_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Composition_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Composition_SUVO582)},
     30},
    {{SUVO_PAIR(Picture_Print_Measure_Body_Type_Judge_Table_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Type_Judge_Table_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Type_Judge_Table_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Type_Judge_Table_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Type_Judge_Table_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Body_Type_Judge_Table_SUVO582)},
     40},
    {{SUVO_PAIR(Picture_Print_Measure_Control_target_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Control_target_SUVO582JP),
      SUVO_PAIR(Picture_Print_Measure_Control_target_SUVO582_CHN),
      SUVO_PAIR(Picture_Print_Measure_Control_target_QALM410),
      SUVO_PAIR(Picture_Print_Measure_Control_target_QALM410), kNone},
     50},
    {{SUVO_PAIR(Picture_Print_Measure_Practical_SUVO582), SUVO_PAIR(Picture_Print_Measure_Practical_SUVO582JP),
      SUVO_PAIR(Picture_Print_Measure_Practical_SUVO582), SUVO_PAIR(Picture_Print_Measure_Practical_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Practical_QALM410), SUVO_PAIR(Picture_Print_Measure_Practical_SUVO582)},
     60},
    {{SUVO_PAIR(Picture_Print_Measure_Graph_SUVO582), SUVO_PAIR(Picture_Print_Measure_Graph_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Graph_SUVO582), SUVO_PAIR(Picture_Print_Measure_Graph_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Graph_SUVO582), SUVO_PAIR(Picture_Print_Measure_Graph_SUVO582)},
     70},
    {{SUVO_PAIR(Picture_Print_Measure_Abdominal_Analysis_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Abdominal_Analysis_SUVO582JP),
      SUVO_PAIR(Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN),
      SUVO_PAIR(Picture_Print_Measure_Abdominal_Analysis_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Abdominal_Analysis_SUVO582), kNone},
     80},
    {{SUVO_PAIR(Picture_Print_Measure_Part_Fat_Judge_SUVO582), SUVO_PAIR(Picture_Print_Measure_Part_Fat_Judge_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Part_Fat_Judge_SUVO582), SUVO_PAIR(Picture_Print_Measure_Part_Fat_Judge_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG),
      SUVO_PAIR(Picture_Print_Measure_Part_Fat_Judge_SUVO582)},
     90},
    {{SUVO_PAIR(Picture_Print_Measure_Blood_Data_SUVO582), SUVO_PAIR(Picture_Print_Measure_Blood_Data_QALM410),
      SUVO_PAIR(Picture_Print_Measure_Blood_Data_SUVO582), SUVO_PAIR(Picture_Print_Measure_Blood_Data_SUVO582),
      SUVO_PAIR(Picture_Print_Measure_Blood_Data_SUVO582), SUVO_PAIR(Picture_Print_Measure_Blood_Data_SUVO582)},
     100},
};

#undef SUVO_PAIR

}  // namespace

// Only -1 selects paper; every other flag value draws on the screen page. The caller's recordset
// is moved, and the sections read whatever row it then stands on.
void Get_Member_Result_Print_SUVO582(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_Result_Print_SUVO582", printer ? &Sheet_Printer() : &Sheet_Page1_Target());
    // Stays false if the check does not complete, which leaves the logo out.
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    // Done before the row test, so a member without measurements does not leave the previous
    // member's limits behind.
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    // Leaving here also skips the loop, so no progress value is stored for an empty recordset.
    if (!kit::Has_Row(rsMemberMeasure)) return;
    // The last row is the newest only if the caller's query sorts the measurements in ascending
    // order.
    run.step([&] { rsMemberMeasure.MoveLast(); });
    if (logoPresent) kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), kit::Header_Page::First);
    // Read once, so all sections of one sheet use the same column of the table.
    const SuvoCountry country = suvoCountry();
    for (const SuvoStep& s : kSuvoSteps) {
        const Pair& p = s.byCountry[country];
        if (p.screen) run.step([&] { (printer ? p.printer : p.screen)(rsMemberMeasure); });
        // Kept outside the test above: for kOther the control-target pair is null, yet 50 is still
        // stored, and the progress runs 40, 50, 60 without a gap.
        if (printer) run.step([&] { Set_Result_Print_Progress(s.progress); });
    }
}
