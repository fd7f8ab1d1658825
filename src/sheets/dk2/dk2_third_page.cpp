// The third page of DELKAR DORE II: logo, member header, then the country's
// segmental fat, body balance and abdominal fat sections. JAPAN and ETC COUNTRY
// have no sections: there the page is neither shown nor printed. The page reads the limit records page 1 filled and resets none;
// for a member kept in pounds it fills the lean-part limits of the pound record.
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/dk2_guidance_entries.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/imperial/imperial_record.h"

using namespace ModResultPrintDK2;
using namespace ModResultPrintDK2Real;

namespace {

using Section = void (*)(platform::Recordset&);

// The three sections of a country for one target.
struct Third_Sections {
    Section partFat, balance, abdominal;
};

void partFatChinaScreen(platform::Recordset& rs) { Picture_Print_Measure_Part_Fat_Judge_CHN(rs, 2); }
void balanceChinaScreen(platform::Recordset& rs) { Picture_Print_Measure_Body_Balance_Judge_CHN(rs, 2); }
void abdominalChinaScreen(platform::Recordset& rs) { Picture_Print_Measure_Body_Abdominal_fat_CHN(rs, 2); }
void partFatChinaPaper(platform::Recordset& rs) { Picture_Print_Measure_Part_Fat_Judge_CHN(rs, 1); }
void balanceChinaPaper(platform::Recordset& rs) { Picture_Print_Measure_Body_Balance_Judge_CHN(rs, 1); }
void abdominalChinaPaper(platform::Recordset& rs) { Picture_Print_Measure_Body_Abdominal_fat_CHN(rs, 1); }

struct Country_Sections {
    const char* country;
    Third_Sections screen, printer;
};
constexpr Country_Sections kCountrySections[] = {
    {"ENGLISH",
     {Picture_Print_Measure_Part_Fat_Judge_ENG, Picture_Print_Measure_Body_Balance_Judge_ENG,
      Picture_Print_Measure_Body_Abdominal_fat_ENG},
     {REAL_Picture_Print_Measure_Part_Fat_Judge_ENG, REAL_Picture_Print_Measure_Body_Balance_Judge_ENG,
      REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG}},
    {"GERMAN",
     {Picture_Print_Measure_Part_Fat_Judge_ENG, Picture_Print_Measure_Body_Balance_Judge_ENG,
      Picture_Print_Measure_Body_Abdominal_fat_ENG},
     {REAL_Picture_Print_Measure_Part_Fat_Judge_ENG, REAL_Picture_Print_Measure_Body_Balance_Judge_ENG,
      REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG}},
    {"KOREA",
     {Picture_Print_Measure_Part_Fat_Judge_KOR, Picture_Print_Measure_Body_Balance_Judge_KOR,
      Picture_Print_Measure_Body_Abdominal_fat_KOR},
     {REAL_Picture_Print_Measure_Part_Fat_Judge_KOR, REAL_Picture_Print_Measure_Body_Balance_Judge_KOR,
      REAL_Picture_Print_Measure_Body_Abdominal_fat_KOR}},
    {"CHINA", {partFatChinaScreen, balanceChinaScreen, abdominalChinaScreen},
     {partFatChinaPaper, balanceChinaPaper, abdominalChinaPaper}},
};

const Country_Sections* sectionsOf(const QString& country) {
    for (const Country_Sections& c : kCountrySections)
        if (country == QLatin1String(c.country)) return &c;
    return nullptr;
}

}  // namespace

namespace third_page {

platform::Canvas& Target_Of_Code(int16_t intTarget) {
    return intTarget == 2 ? Sheet_Page_Canvas(Sheet_Page::Third) : Sheet_Printer();
}

}  // namespace third_page

bool DK2_Third_Page_Has_Sections(const QString& country) { return sectionsOf(country) != nullptr; }

void Get_Member_Result_Print_Third_DELKARII(int32_t, platform::Recordset& rsMemberMeasure, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_Result_Print_Third_DELKARII", &Sheet_Entry_Target(Sheet_Page::Third, intPrintFlag));
    const QString logo = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logo); });
    if (!kit::Has_Row(rsMemberMeasure)) return;
    run.step([&] { rsMemberMeasure.MoveLast(); });
    const auto progress = [&](int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    };
    if (logoPresent) kit::Logo_Step(run, printer, logo, kit::Header_Page::Third);
    progress(30);
    kit::Member_Info_Step(run, rsMemberMeasure, printer, kit::Header_Page::Third);
    progress(50);
    if (const Country_Sections* c = sectionsOf(strMultiCountry)) {
        const Third_Sections& s = printer ? c->printer : c->screen;
        // A member kept in pounds is judged against the lean-part limits of the
        // pound record, which page 1 reads only where it is the imperial sheet.
        if (tfCurrentIsKgLb) run.step([&] { ModResultPrintUSA::Get_Lean_Parts_DELKAR_Dore_II(rsMemberMeasure); });
        run.step([&] { s.partFat(rsMemberMeasure); });
        progress(70);
        run.step([&] { s.balance(rsMemberMeasure); });
        progress(90);
        run.step([&] { s.abdominal(rsMemberMeasure); });
    }
    progress(100);
}
