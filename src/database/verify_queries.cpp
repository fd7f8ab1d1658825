/*
 * Fills a grid with member data and deletes the measurements picked in a grid. Filling walks a
 * recordset whose first field is a member index, looks each member up in member_info and passes
 * the record on to be drawn, one grid row per record. Deleting reads the measurement keys back out
 * of the grid, asks the user, removes the records from today's measurement database and clears the
 * rows whose delete succeeded. Both show their advance on the global progress bar.
 */
#include "database/verify_queries.h"

#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "platform/dao.h"
#include "platform/delay.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vbformat.h"

#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

using platform::DbError;
using platform::DbValue;
using platform::FlexGrid;
using platform::Recordset;

namespace {

// Grid column with the measurement's simple_index as text. Deleting depends on it, so the code
// that fills the grid must keep the key here.
constexpr int kKeyColumn = 29;

const Country_Texts kDeleteAll = {"Do you want to delete all measured information?",
                                  QString::fromUtf8("Möchten Sie alle gemessenen Daten löschen?"),
                                  QString::fromUtf8("모든 측정 정보를 삭제하시겠습니까?"),
                                  QString::fromUtf8("是否删除所有测量信息？"),
                                  QString::fromUtf8("すべての測定情報を削除しますか？")};
const Country_Texts kDeleteSelected = {"Do you want to delete selected measured information?",
                                       QString::fromUtf8("Möchten Sie ausgewählte Messdaten löschen?"),
                                       QString::fromUtf8("선택한 측정 정보를 삭제하시겠습니까?"),
                                       QString::fromUtf8("是否删除所选测量信息？"),
                                       QString::fromUtf8("選択した測定情報を削除しますか？")};
const Country_Texts kNotRestored = {"The corresponding information is not restored after deletion. ",
                                    QString::fromUtf8("Die entsprechenden Informationen werden nach dem Löschen "
                                                      "nicht wiederhergestellt."),
                                    QString::fromUtf8("삭제 후에는 해당 정보가 복원되지 않습니다."),
                                    QString::fromUtf8("删除后相应信息无法恢复。"),
                                    QString::fromUtf8("削除後、該当する情報は復元されません。")};

// A blank cell reads as 0, which is why callers take only keys above 0 as rows holding a
// measurement.
double keyOf(const FlexGrid* grid, int row) { return platform::vbVal(grid->TextMatrix(row, kKeyColumn).trimmed()); }

// Deletes the measurements by key; true for the rows whose delete succeeded.
// All go in one transaction; when that fails each is tried on its own, so that
// only the rows that really failed keep their cells.
std::vector<bool> deleteMeasurements(const std::vector<double>& keys) {
    const QString path = Today_Measure_DataBase_Path();
    const QString sql = QStringLiteral("DELETE FROM member_data WHERE simple_index = ?");
    std::vector<Db_Statement> statements;
    for (double k : keys) statements.push_back({sql, {k}});
    if (Transaction_Execute(path, statements)) return std::vector<bool>(keys.size(), true);
    std::vector<bool> done;
    // The flags are collected in the order of the keys, so entry i always answers for keys[i].
    for (double k : keys) done.push_back(CreateTable_Execute(path, sql, {k}));
    return done;
}

}  // namespace

// lngTempDisplayRowCount goes in as the first row to fill and comes out one past the last:
// starting at 1 with three records, rows 1 to 3 are used and it ends at 4.
void Verify_Display_Grid_Member_Info_Search_Date(FlexGrid* grid, int32_t& lngTempDisplayRowCount,
                                                 Recordset& recTempMemberinfo, Verify_Fill_Progress* progress) {
    const char* const name = "Verify_Display_Grid_Member_Info_Search_Date";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!grid) return;
    // Becomes null if the grid is destroyed while the loop runs, which ends the loop and keeps the
    // code after it off the dead widget.
    const QPointer<FlexGrid> alive = grid;
    Verify_Fill_Progress own;
    Verify_Fill_Progress* bar = progress ? progress : &own;
    // A caller that passes its own progress also shows and hides the bar; otherwise both happen
    // here.
    if (!progress) Global_ProgressBar_Appear(recTempMemberinfo.IsOpen() ? recTempMemberinfo.RecordCount() : 0);
    bool failed = !recTempMemberinfo.IsOpen();
    // The grid repaints once the rows are in.
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    // The last row needed is start plus count minus one, for example 1 + 3 - 1 = 3.
    if (!failed) Grid_Make_Rows_Room(grid, lngTempDisplayRowCount + recTempMemberinfo.RecordCount() - 1, 383);
    Event_Pacer pacer;
    for (; recTempMemberinfo.IsOpen() && !recTempMemberinfo.IsEOF() && alive; ++lngTempDisplayRowCount) {
        pacer.step();
        // An empty index takes its row and shows nobody.
        const DbValue index = recTempMemberinfo.Fields(0);
        // After one failed lookup no further member is read, but the loop still runs to the end,
        // so the row count advances for every record.
        if (!failed && !index.IsNull() && !index.toText().trimmed().isEmpty()) {
            failed = !Recorded_Step(name, [&] {
                Sql_Query q{"SELECT * FROM member_info", "pindex = ?", {}, {platform::vbVal(index.toText())}};
                Recordset member = Open_Filtered_Recordset(q);
                // An index without a matching member leaves its row unfilled.
                if (!member.IsEOF()) Verify_Display_Grid_Member_Info(grid, lngTempDisplayRowCount, member, bar);
                member.Close();
            });
        }
        recTempMemberinfo.MoveNext();
    }
    if (alive) grid->setUpdatesEnabled(updates);
    if (!progress) Global_Progressbar_Disappear();
}

void Measure_Info_Delete(uint8_t byteDeleteState, FlexGrid* ctrlDeleteGrid) {
    const char* const name = "Measure_Info_Delete";
    Fill_LogSave("FUNCTIOM", name, 4);
    FlexGrid* grid = ctrlDeleteGrid;
    if (!grid) return;
    const bool all = byteDeleteState == 1;
    // Deleting everything is expressed as a selection from row 1 to the last row, so the code
    // below serves both cases.
    if (all) {
        grid->setRow(1);
        grid->setCol(1);
        grid->setRowSel(grid->Rows() - 1);
    }
    // A selection may run upwards: Row 8 with RowSel 5 becomes 5 to 8.
    const int first = std::min(grid->Row(), grid->RowSel());
    const int last = std::max(grid->Row(), grid->RowSel());
    // Looks for the first row with a key before asking, so a range without measurements brings up
    // no question.
    int from = first;
    while (from <= last && !(keyOf(grid, from) > 0)) ++from;
    if (from <= last) {
        const QString question = Text_For_Country(all ? kDeleteAll : kDeleteSelected) + "\r\n\r\n" +
                                 Text_For_Country(kNotRestored);
        if (platform::MsgBox(question, platform::vbYesNo | platform::vbCritical) == platform::vbYes) {
            std::vector<std::pair<int, double>> chosen;  // row and key
            // Rows without a key are passed over; the row number is kept beside the key to find
            // the cells again after the delete.
            for (int row = from; row <= last; ++row)
                if (const double k = keyOf(grid, row); k > 0) chosen.push_back({row, k});
            std::vector<double> keys;
            for (const auto& c : chosen) keys.push_back(c.second);
            // The bar counts in grid rows, not deletions, because the loop reports row numbers
            // that go up to last.
            Global_ProgressBar_Appear(last + 1);
            const std::vector<bool> deleted = deleteMeasurements(keys);
            for (size_t i = 0; i < chosen.size(); ++i) {
                if (deleted[i]) OneRow_GridCell_Clear(grid, chosen[i].first, 0);
                Global_ProgressBar_Value(chosen[i].first);
            }
            Global_Progressbar_Disappear();
        }
    }
    // The cursor returns to the first cell even when the user declined or nothing was found.
    if (all) {
        grid->setRow(1);
        grid->setCol(1);
    }
}
