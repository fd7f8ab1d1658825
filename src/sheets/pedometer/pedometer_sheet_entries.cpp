// The entry of the pedometer activity sheet: logo, member header, the period
// values, then the sections in their order (they share the target's drawing
// state, and the average day hands its energy to the analyser pages).
#include "sheets/pedometer/pedometer_sheet_entries.h"

#include "database/database_files.h"
#include "database/measure_queries.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/export_records.h"
#include "foundation/dates.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/pedometer_sections.h"

#include <QDate>

namespace ModResultPrintLifeCorder {

// The flag is read afresh on each call, and the entry and the sections each ask for themselves, so
// tfResultDrawForInterface has to hold one value for a whole run or parts of the sheet land on
// different canvases.
platform::Canvas& LifeCorder_Target() {
    return tfResultDrawForInterface ? Sheet_Export_LifeCorder_Target() : Sheet_Page_Canvas(Sheet_Page::LifeCorder);
}

}  // namespace ModResultPrintLifeCorder

using namespace ModResultPrintLifeCorder;

namespace {

QString today() { return platform::vbFormatDate(QDate::currentDate(), strDateFormat); }

// The period values 1 to 6, in their order.
LifeCorder_Period periodOf(kit::SectionRun& run, platform::Recordset& rs) {
    // Each value is read in a step of its own, so one that fails leaves its field at the struct's
    // default and the next is still tried. The order matters: both date queries at the end take
    // the member ID and the pedometer number read before them.
    LifeCorder_Period p;
    p.tf15Day = tfLifeCorder15Day;
    run.step([&] { p.strMemberID = kit::Field_Is_Null(rs, "id_number") ? QString() : kit::Field_Text(rs, "id_number"); });
    run.step([&] {
        const double index = kit::Field_Is_Null(rs, "pinfo_index") ? 0 : kit::Field_Val(rs, "pinfo_index");
        p.strCPUNo = Get_Member_LifeCorder_Info(index).trimmed();
    });
    run.step([&] {
        const QDate date = kit::Field_Is_Null(rs, "received_date") ? QDate() : rs.Fields("received_date").toDate();
        // A Null date and one that does not convert both become today. If the step itself fails
        // the text stays empty, and the day-by-day graphs then fall back to today on their own.
        p.strSheetDate = date.isValid() ? platform::vbFormatDate(date, strDateFormat) : today();
    });
    run.step([&] { p.strFirstDate = Get_Start_Last_Measure_Date(p.strMemberID, p.strCPUNo, true); });
    run.step([&] { p.strLastDate = Get_Start_Last_Measure_Date(p.strMemberID, p.strCPUNo, false); });
    // The lookup gives "" for a member without stored days; the last date is then today, while
    // strFirstDate keeps its "" so that sections can tell that no day has energy.
    if (!Read_Date_Text(p.strLastDate).isValid()) p.strLastDate = today();
    return p;
}

}  // namespace

void Get_Member_LifeCorder_Result_Print(int32_t lngMemberIndex, platform::Recordset& rs, int16_t intPrintFlag) {
    // Only -1 selects the printer; any other flag draws on the screen target.
    const bool printer = intPrintFlag == -1;
    kit::SectionRun run("Get_Member_LifeCorder_Result_Print", printer ? &Sheet_Printer() : &LifeCorder_Target());
    const QString logoPath = Sheet_Logo_File_Path();
    bool logoPresent = false;
    run.step([&] { logoPresent = File_Exist_Check(logoPath); });
    // Runs ahead of the row check, so it also happens when the record set turns out empty and
    // nothing is drawn.
    run.step([] { Lifecorder_Data_For_Interface_INIT(); });
    if (!kit::Has_Row(rs)) return;
    // The header, periodOf and the attainment section read the current row, so the move to the
    // last one has to come before them.
    run.step([&] { rs.MoveLast(); });
    const auto progress = [&](int value) {
        if (printer) run.step([&] { Set_Result_Print_Progress(value); });
    };
    // logoPresent is still false when the file check itself failed, and the sheet then goes on
    // without a logo.
    if (logoPresent)
        run.step([&] {
            printer ? ModResultPrintDK2Real::REAL_Picture_Print_Logo(logoPath, false, true, false)
                    : ModResultPrintDK2::Picture_Print_Logo(logoPath, false, true, false);
        });
    run.step([&] {
        printer ? REAL_Picture_Print_Member_Info_LifeCorder(rs) : Picture_Print_Member_Info_LifeCorder(rs);
    });
    progress(20);
    progress(30);
    // Computed once, after the header, so that all sections work on the same member, pedometer and
    // dates even if midnight passes during the drawing.
    const LifeCorder_Period p = periodOf(run, rs);
    if (printer) {
        run.step([&] { REAL_PicTure_Print_LifeCorder_Data_AEE_Attainment(p, rs); });
        progress(40);
        run.step([&] { REAL_Picture_Print_LifeCorder_Max_DEE_Graph(p); });
        progress(50);
        run.step([&] { REAL_Picture_Print_LifeCorder_Average_Graph(p); });
        progress(60);
        run.step([&] { REAL_Picture_Print_AEE_And_Weight_Graph(p); });
        progress(80);
        // Has to follow the energy graph: the step graph prints its scale in the font that graph
        // left on the target.
        run.step([&] { REAL_Picture_Print_Step_Count_Graph(p); });
        progress(100);
        return;
    }
    run.step([&] { PicTure_Print_LifeCorder_Data_AEE_Attainment(p, rs); });
    run.step([&] { Picture_Print_LifeCorder_Max_DEE_Graph(p); });
    // Unlike its printer twin, this section gets the member index and the record set, which the
    // hand-over to the analyser pages needs.
    run.step([&] { Picture_Print_LifeCorder_Average_Graph(p, lngMemberIndex, rs); });
    run.step([&] { Picture_Print_AEE_And_Weight_Graph(p); });
    run.step([&] { Picture_Print_Step_Count_Graph(p); });
}

QString Get_Start_Last_Measure_Date(const QString& strMemberID, const QString& strCPUNo, bool tfFirst) {
    const char* const name = "Get_Start_Last_Measure_Date";
    Fill_LogSave("FUNCTIOM", name, 4);
    // Only the first row is read, so the sort order picks the day. With energy 0 on the 3rd, 210
    // on the 4th and 0 on the 6th, the first date is the 4th and the last the 6th. A Null energy
    // fails the <> 0 test too.
    const QString sql = tfFirst ? QStringLiteral("SELECT lc_data_date FROM life_corder_record_data "
                                                 "WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? "
                                                 "AND lc_data_dee <> 0 ORDER BY lc_data_date ASC")
                                : QStringLiteral("SELECT lc_data_date FROM life_corder_record_data "
                                                 "WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? "
                                                 "ORDER BY lc_data_date DESC");
    const platform::DbParams params = {strMemberID.trimmed(), strCPUNo.trimmed()};
    try {
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        const platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params);
        // No row gives "", while a Null date or an error gives today; periodOf relies on the
        // difference for its first date.
        if (rs.IsEOF()) return {};
        const platform::DbValue date = rs.Fields("lc_data_date");
        if (date.IsNull()) return today();
        const QDate day = date.toDate();
        // A stored text that is no date is a failed conversion.
        if (!day.isValid()) throw kit::SheetError(13, "Type mismatch");
        return platform::vbFormatDate(day, strDateFormat);
    } catch (...) {
        // Errors end here, the mismatch thrown above included, so callers get a usable date text
        // instead of an exception.
        kit::SectionRun::logCurrentError(name);
        return today();
    }
}

void Set_LifeCorder_Sheet_State(const QString& strMemberID, const QString& strCPUNo, const QDate& dtReceived) {
    const QString sheetDate =
        platform::vbFormatDate(dtReceived.isValid() ? dtReceived : QDate::currentDate(), strDateFormat);
    const QString first = Get_Start_Last_Measure_Date(strMemberID, strCPUNo, true);
    const QString last = Get_Start_Last_Measure_Date(strMemberID, strCPUNo, false);
    // The flag is only ever cleared here, so the caller must have set it beforehand; if it comes
    // in false it stays false and the average below is 0.
    if (!Check_Period_Date_Lifecorder_Data_Exist(strMemberID, strCPUNo, sheetDate)) tfLifeCorderDataExistState = false;
    // The average function is itself tested before the call; while none is set, the energy is 0
    // even for a member with data.
    lngLifeCorderAverageCalory =
        tfLifeCorderDataExistState && Sheet_Pedometer_Average_DEE
            ? Sheet_Pedometer_Average_DEE(strMemberID, strCPUNo, sheetDate, tfLifeCorder15Day, first, last)
            : 0;
}
