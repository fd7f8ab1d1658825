// The two entries of the EZA sheet: the standard sheet and the JAPAN sheet. Each
// blanks the limit records, stands on the newest measurement and calls its
// sections in their binding order, as a table of steps with the condition each
// is drawn under and the print progress stored after it.
#include "sheets/eza/eza_entries.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/eza/eza_sections.h"

using namespace ModResultPrintEZACommon;
using namespace ModResultPrintEZACommonReal;
using namespace ModResultPrintEZA461JPN;

namespace {

// When a step is drawn.
enum class When : uint8_t { Always, Valid, NotGerman, EdemaRule };

using Section = void (*)(platform::Recordset&);
using Jpn_Section = void (*)(platform::Recordset&, int16_t);

// One step of the standard sheet: the screen procedure, its printer twin, the
// condition and the progress stored after it on the printer (0 none).
struct Step {
    Section screen, printer;
    When when;
    int progress;
};
constexpr Step kStandardSteps[] = {
    {Picture_Print_Measure_Body_Composition_EZA, REAL_Picture_Print_Measure_Body_Composition_EZA, When::Always, 40},
    {Picture_Print_Measure_Body_Type_Judge_Table_EZA, REAL_Picture_Print_Measure_Body_Type_Judge_Table_EZA,
     When::Always, 0},
    {Picture_Print_Measure_Part_Fat_Judge_EZA, REAL_Picture_Print_Measure_Part_Fat_Judge_EZA, When::Valid, 40},
    {Picture_Print_Measure_Graph_EZA, REAL_Picture_Print_Measure_Graph_EZA, When::Always, 50},
    {Picture_Print_Measure_Abdominal_Analysis_EZA, REAL_Picture_Print_Measure_Abdominal_Analysis_EZA, When::Valid,
     60},
    {Picture_Print_Measure_Control_Guide_EZA, REAL_Picture_Print_Measure_Control_Guide_EZA, When::Always, 70},
    {Picture_Print_Measure_Blood_Data_EZA, REAL_Picture_Print_Measure_Blood_Data_EZA, When::NotGerman, 80},
    {nullptr, nullptr, When::EdemaRule, 90},
    {Picture_Print_Body_Fat_Change_EZA, Real_Picture_Print_Body_Fat_Change_EZA, When::Always, 100},
};

struct Jpn_Step {
    Jpn_Section section;
    When when;
    int progress;
};
constexpr Jpn_Step kJapanSteps[] = {
    {Picture_Print_Measure_Body_Composition_EZA461_JPN, When::Always, 40},
    {Picture_Print_Measure_Body_Type_Judge_Table_EZA461_JPN, When::Always, 0},
    {Picture_Print_Measure_Part_Fat_Judge_EZA461_JPN, When::Valid, 40},
    {Picture_Print_Measure_Graph_EZA461_JPN, When::Always, 50},
    {Picture_Print_Measure_Abdominal_Analysis_EZA461_JPN, When::Valid, 0},
    {Picture_Print_Measure_Control_target_EZA461_JPN, When::Always, 60},
    {Picture_Print_Measure_Control_Guide_EZA461_JPN, When::Always, 70},
    {Picture_Print_Measure_Blood_Data_EZA461_JPN, When::Always, 80},
    {Picture_Print_Body_Fat_Change_EZA461_JPN, When::Always, 100},
};

// One drawing of a sheet on one target, each call a step of the entry's error scope.
struct Sheet_Run {
    kit::SectionRun& run;
    platform::Recordset& rs;
    platform::Canvas& target;
    bool printer;
    bool valid = false;

    void progress(int value) {
        if (printer && value > 0) run.step([&] { Set_Result_Print_Progress(value); });
    }
    void logo(bool present) {
        if (present) kit::Logo_Step(run, printer, Sheet_Logo_File_Path(), kit::Header_Page::First);
        progress(20);
    }
    // Validity, read after the member information: pbf_rate 3 or more.
    void readValidity() {
        float pbf = 0;
        run.step([&] {
            if (kit::Field_Is_Null(rs, "pbf_rate")) return;
            const std::optional<double> v = platform::vbCDbl(kit::Field_Text(rs, "pbf_rate"));
            if (!v) throw kit::SheetError(13, "Type mismatch");
            pbf = static_cast<float>(*v);
        });
        valid = pbf >= 3;
    }
    // Fixed comments 6 and 7 of an invalid measurement.
    void invalidComments(const QString& font) {
        if (valid) return;
        run.step([&] {
            target.SetFontName(font);
            target.SetFontSize(9);
            target.SetFontBold(true);
        });
        run.step([&] {
            target.SetCurrentX(10);
            target.SetCurrentY(59);
            target.Print(Get_DP_SECOND_FIXED_COMMENT(6));
        });
        run.step([&] {
            target.SetCurrentX(10);
            target.SetCurrentY(63);
            target.Print(Get_DP_SECOND_FIXED_COMMENT(7));
        });
    }
    bool drawn(When when) const {
        switch (when) {
        case When::Always:
        case When::EdemaRule: return true;
        case When::Valid: return valid;
        case When::NotGerman: return !Country_Is("GERMAN");
        }
        return true;
    }
};

// The edema blocks of a valid measurement, by country and model.
void edemaBlocks(Sheet_Run& sheet) {
    if (!sheet.valid) return;
    const bool eza868 = strSelectMachine == QLatin1String("EZA 868");
    const bool trellimar527 = strSelectMachine == QLatin1String("TRELLIMAR 527");
    const bool judge = (Country_Is("JAPAN") && eza868) || (Country_Is("KOREA") && (eza868 || trellimar527));
    const bool segments = Country_Is("KOREA") && (eza868 || trellimar527);
    if (judge)
        sheet.run.step([&] { (sheet.printer ? Real_Picture_Print_EDEMA_Judge_EZA : Picture_Print_EDEMA_Judge_EZA)(sheet.rs); });
    if (segments)
        sheet.run.step([&] { Picture_Print_Measure_Part_Edema_EZA(sheet.rs, sheet.printer ? 2 : 1); });
}

// The opening both entries share: false when there is no measurement to draw.
bool open(kit::SectionRun& run, platform::Recordset& rs, bool& logoPresent) {
    run.step([&] { logoPresent = File_Exist_Check(Sheet_Logo_File_Path()); });
    run.step([] { MeasureInfo_Sheet_Limits_Init(); });
    if (!kit::Has_Row(rs)) return false;
    run.step([&] { rs.MoveLast(); });
    return true;
}

}  // namespace

QString EZA_Font_Name(const QString& country, bool japanSheet) {
    const QByteArray name = country.toUtf8();
    return QString::fromUtf8(
        kit::Country_Face(name.constData(), japanSheet ? kEzaJapanSheetFaces : kEzaFaces, kEzaFaceElsewhere));
}

platform::Recordset EZA_Last_Two_Measures(const platform::Recordset& rs, const char* columns) {
    const QString id = rs.Fields("id_number").toText();
    const QString date = rs.Fields("received_date").toText();
    const QString time = rs.Fields("received_time").toText();
    // The day as a range of the index of ID and day: the search starts at the
    // shown measurement and sorts the times of its first days only.
    Sql_Query q{QString("SELECT %1 FROM member_data").arg(QLatin1String(columns)),
                "id_number = ? AND received_date <= ? AND (received_date < ? OR received_time <= ?)",
                "ORDER BY received_date DESC, received_time DESC LIMIT 2",
                {id, date, date, time}};
    return Get_Recordset(q);
}

platform::Canvas& EZA461_JPN_Target(int16_t target) {
    if (tfResultDrawForInterface) return Sheet_Page1_Target();
    return target == 2 ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::First);
}

void Get_Member_Result_Print_EZA(int32_t, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_EZA", &target);
    bool logoPresent = false;
    if (!open(run, rs, logoPresent)) return;
    run.step([&] { tfAdultMemberState = kit::Field_Whole(rs, "age") >= 18; });
    Sheet_Run sheet{run, rs, target, printer};
    sheet.logo(logoPresent);
    run.step([&] {
        if (printer)
            REAL_Picture_Print_Member_Info_EZA(rs, 0);
        else
            Picture_Print_Member_Info_EZA(rs, 0);
    });
    sheet.progress(30);
    sheet.readValidity();
    sheet.invalidComments(EZA_Font_Name(strMultiCountry));
    for (const Step& step : kStandardSteps) {
        if (step.when == When::EdemaRule)
            edemaBlocks(sheet);
        else if (sheet.drawn(step.when))
            run.step([&] { (printer ? step.printer : step.screen)(rs); });
        sheet.progress(step.progress);
    }
}

void Get_Member_Result_Print_EZA461_JPN(int32_t, platform::Recordset& rs, int16_t intPrintFlag) {
    const bool printer = intPrintFlag == -1;
    const int16_t code = printer ? 2 : 1;
    platform::Canvas& target = printer ? Sheet_Printer() : Sheet_Page1_Target();
    kit::SectionRun run("Get_Member_Result_Print_EZA461_JPN", &target);
    bool logoPresent = false;
    if (!open(run, rs, logoPresent)) return;
    Sheet_Run sheet{run, rs, target, printer};
    sheet.logo(logoPresent);
    run.step([&] { Picture_Print_Member_Info_EZA461_JPN(rs, code, 0); });
    sheet.progress(30);
    sheet.readValidity();
    sheet.invalidComments(EZA_Font_Name(strMultiCountry, true));
    for (const Jpn_Step& step : kJapanSteps) {
        if (sheet.drawn(step.when)) run.step([&] { step.section(rs, code); });
        sheet.progress(step.progress);
    }
}
