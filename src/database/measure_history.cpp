/*
 * Runs one query for a member and a period and copies the records into a grid row by row, while
 * window events go on being handled between rows. Because of those events the grid can be asked
 * for a second fill or be destroyed halfway, so a set of busy grids and a guarded pointer cover
 * the whole run. The cell contents come from the shared row writer, which gets one context for the
 * whole fill. The labels are set only after the last row.
 */
#include "database/measure_history.h"

#include "database/grid_setup.h"
#include "database/measure_grid_rows.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "platform/delay.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QLabel>
#include <QPointer>
#include <QSet>

#include <algorithm>

using platform::FlexGrid;
using platform::Recordset;

namespace {

constexpr const char* kName = "Display_Grid_Member_Measure_Info_SQL";

// Grids being filled: a second start on one of them is ignored, so that two
// fills never interleave their rows.
QSet<const FlexGrid*> gFilling;

// Holds the busy mark for one scope, so every return path of the fill clears it.
struct Fill_Guard {
    explicit Fill_Guard(const FlexGrid* grid) : grid_(grid) { gFilling.insert(grid); }
    ~Fill_Guard() { gFilling.remove(grid_); }
    Fill_Guard(const Fill_Guard&) = delete;
    Fill_Guard& operator=(const Fill_Guard&) = delete;

private:
    // Used only as a key and never dereferenced, so the mark can still be removed after the grid
    // is destroyed.
    const FlexGrid* grid_;
};

void setLabel(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

QString noDataMessage(const QDate& start, const QDate& end) {
    const QString s = start.toString("yyyy-MM-dd"), e = end.toString("yyyy-MM-dd");
    const QString country = strMultiCountry;
    const QString br = QStringLiteral("\r\n\r\n");
    if (country == "KOREA")
        return QString::fromUtf8("조회 일자 : ") + s + " ~ " + e + br + QString::fromUtf8("측정된 데이타가 없습니다. ") +
               br + QString::fromUtf8("날짜를 확인한 후 다시 조회하여 주십시오.");
    if (country == "JAPAN")
        return QString::fromUtf8("検索期間 : ") + platform::vbFormatDate(start, strDateFormat) + " ~ " +
               platform::vbFormatDate(end, strDateFormat) + br + QString::fromUtf8("測定データがありません。") + br +
               QString::fromUtf8("日付を確認してから、もう一度検索してください。");
    if (country == "CHINA")
        return QString::fromUtf8("检索日期 :  ") + s + " ~ " + e + br + QString::fromUtf8("无测量数据 ") + br +
               QString::fromUtf8("请确认日期，重新检索");
    if (country == "GERMAN")
        return "Suchzeitraum : " + s + " ~ " + e + br + "Es gibt keine Messdaten." + br +
               "Erneut Abfrage nach Kontrolle des Datums.";
    return "Search period : " + s + " ~ " + e + br + "There are no measured data." + br +
           "Inquire again after checking the date.";
}

}  // namespace

int16_t Display_Grid_Member_Measure_Info_SQL(FlexGrid* grid, const QString& strSearchText, bool tfSearchByID,
                                             const QDate& dtStartDate, const QDate& dtEndDate,
                                             QLabel* lblDisplayMemberID, QLabel* lblDisplayMemberName) {
    Fill_LogSave("FUNCTIOM", kName, 4);
    // This test has to precede the guard: a second guard on the same grid would, on leaving,
    // remove the mark of the fill still running.
    if (!grid || gFilling.contains(grid)) return 0;
    const Fill_Guard guard(grid);
    const QPointer<FlexGrid> alive = grid;
    Recordset rs;
    const bool opened = Recorded_Step(kName, [&] {
        // Only the column name, one of two literals, is put into the SQL text; the search text and
        // dates travel as parameters.
        Sql_Query q{Measure_Grid_Select(),
                    QString(tfSearchByID ? "id_number" : "mname") + " = ? AND received_date BETWEEN ? AND ?",
                    "ORDER BY received_date, received_time",
                    {strSearchText.trimmed(), dtStartDate, dtEndDate}};
        rs = Open_Filtered_Recordset(q);
    });
    if (!opened) return 0;
    if (rs.IsEOF()) {
        setLabel(lblDisplayMemberID, QString());
        setLabel(lblDisplayMemberName, QString());
        platform::MsgBox(noDataMessage(dtStartDate, dtEndDate), platform::vbInformation);
        return 0;
    }
    const int count = rs.RecordCount();
    // The grid repaints once the rows are in.
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    Grid_Make_Rows_Room(grid, count, 385);
    Measure_Row_Context context = Measure_Row_Context_For(Measure_Grid_Kind::History, kName);
    Event_Pacer pacer;
    QString id, name;
    int written = 0;
    for (int row = 1; !rs.IsEOF(); ++row) {
        pacer.step();
        // Checked right after the step that may dispatch events and before the grid is touched
        // again; the labels are left alone too.
        if (!alive) return 0;  // the window went away meanwhile
        Write_Measure_Grid_Row(grid, row, rs, context);
        // Read after the row is written, since nothing here points the context at the record set.
        // Each pass overwrites both values, so the last row's remain.
        Recorded_Step(kName, [&] {
            id = context.field("id_number").toText().trimmed();
            name = context.field("mname").toText().trimmed();
        });
        ++written;
        rs.MoveNext();
    }
    grid->setUpdatesEnabled(updates);
    setLabel(lblDisplayMemberID, id);
    setLabel(lblDisplayMemberName, name);
    rs.Close();
    // The cap keeps the count within int16_t: 40000 rows return 32767, where a bare cast would
    // give -25536.
    return static_cast<int16_t>(std::min(written, 32767));
}
