// The main window's member list on a fresh install filled with 100,000 members,
// the main window shown (offscreen platform) as after the login:
//  (a) the main window's load with 100,000 members, target 300 ms;
//  (b) every member by name into GridMemberInfo ("View All Member List" with
//      the name search), shown, target 300 ms and twice a plain table view of
//      the same rows and columns read by the same query, timed in turn with it
//      (a machine slower than that view's 150 ms passes within twice its time);
//      for information the same fill after a search (the list indexed by ID
//      and name) and "Clear All Member List" of the whole list;
//  (c) the peak memory of the process over one such fill, target 200 MB;
//  (d) the search box's suggestion list: its refill with the 100,000 names, the
//      first keystroke after a refill until the list is shown (target 20 ms),
//      and the type-ahead for typed prefixes that match early, in the middle,
//      late and not at all (target 20 ms).
// Medians are printed with PASS or FAIL; exits with 1 when a target is missed.
// The trace is off, as on a program whose log switches are off.
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/window_helpers.h"
#include "platform/dao.h"
#include "../support/bench_install.h"
#include "../support/bench_members.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kMembers = 100000;

void fill() {
    platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
    db.BeginTrans();
    Insert_Bench_Members(db, kMembers, "date('1940-01-01', '+' || (x % 25000) || ' days')");
    db.CommitTrans();
}

double elapsedMs(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Processor time of the process in ms: on a shared machine it varies less than
// the time on the clock.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The median of `runs` timed runs in ms; `reset` runs untimed before each.
double medianMs(int runs, const std::function<void()>& body, const std::function<void()>& reset = {}) {
    std::vector<double> ms;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        if (reset) reset();
        t.start();
        body();
        ms.push_back(elapsedMs(t));
    }
    return median(ms);
}

bool report(const char* what, double median, double target, const char* unit = "ms") {
    const bool ok = median <= target;
    std::printf("%-58s median %9.3f %s  (target %.0f %s) %s\n", what, median, unit, target, unit, ok ? "PASS" : "FAIL");
    return ok;
}

// Window events until nothing is pending: the delayed layout and the paint of
// what changed.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The process's peak resident size in MB since the last resetPeak().
double peakMb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

bool resetPeak() {
    QFile refs("/proc/self/clear_refs");
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The plain table view the member list is compared with: the same rows and
// columns as texts in one flat list, each column's alignment fixed.
class Plain_Model : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole) return {};
        return cells[static_cast<size_t>(index.row()) * cols + index.column()];
    }
    void fill(platform::Recordset& rs) {
        beginResetModel();
        cells.clear();
        cols = rs.FieldCount();
        rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++rows)
            for (int c = 0; c < cols; ++c) cells.push_back(rs.Fields(c).toText().trimmed());
        endResetModel();
    }
    void clear() {
        beginResetModel();
        cells = {};
        rows = 0;
        endResetModel();
    }

private:
    std::vector<QString> cells;
    int rows = 0, cols = 0;
};

void plainFill(Plain_Model& model) {
    Sql_Query q{"SELECT pindex, id_num, member_num, pname, sungbyul, citizen_no, address, email, birthday, tel_num, "
                "calory, height, hiragana, japen_date, measure_date, measure_time, pmemo, fill_finish_state, weight, "
                "IsKgLb FROM member_info",
                {}, "ORDER BY pname", {}};
    platform::Recordset rs = Open_Filtered_Forward_Recordset(q);
    model.fill(rs);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {})) return 2;
    QElapsedTimer t;
    t.start();
    fill();
    std::printf("filling 100,000 members: %.1f s\n", static_cast<double>(t.elapsed()) / 1000);
    if (!Bench_Reopen_Databases()) return 2;
    strSelectMachine = "EZA 461";
    bool ok = true;

    // (a) The load after the login to the window shown; each run closes the last window.
    std::vector<double> loads;
    for (int k = 0; k < 5; ++k) {
        if (QMainWindow* old = frmTorvanel.form) {
            old->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!All_Database_Openning()) return 2;  // the window's unload closed them
        }
        t.start();
        Show_frmTorvanel();
        settle();
        loads.push_back(elapsedMs(t));
    }
    ok &= report("(a) main window load with 100,000 members, shown", median(loads), 300);
    frmTorvanel_Form_Activate();
    settle();

    // (c) The peak over the first fill of the list.
    std::printf("    resident before the fill: %.0f MB\n", peakMb());
    byteSearchMemberOption = 1;
    if (resetPeak()) {
        t.start();
        All_GridMemberInfo_Display();
        settle();
        std::printf("    first fill after the load: %.0f ms (for information)\n", elapsedMs(t));
        ok &= report("(c) peak resident memory over the fill", peakMb(), 200, "MB");
    } else {
        std::printf("(c) the peak cannot be reset here (/proc/self/clear_refs); not measured\n");
    }

    // (b) Every member, the member list and the plain view timed in turn.
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    byteSearchMemberOption = 1;
    Plain_Model plainModel;
    QTableView plain;
    plain.setModel(&plainModel);
    plain.resize(grid->size());
    plain.show();
    std::vector<double> listMs, plainMs, listCpu, plainCpu, clearMs;
    for (int k = 0; k < 7; ++k) {
        t.start();
        mnuClearAllMemberList_Click();
        settle();
        clearMs.push_back(elapsedMs(t));
        plainModel.clear();
        settle();
        double cpu = cpuMs();
        t.start();
        All_GridMemberInfo_Display();
        settle();
        listMs.push_back(elapsedMs(t));
        listCpu.push_back(cpuMs() - cpu);
        cpu = cpuMs();
        t.start();
        plainFill(plainModel);
        settle();
        plainMs.push_back(elapsedMs(t));
        plainCpu.push_back(cpuMs() - cpu);
    }
    if (grid->TextMatrix(kMembers, 3) != "Member 99999" || plainModel.rowCount() != kMembers) {
        std::printf("member list not filled as expected (last row \"%s\")\n", qPrintable(grid->TextMatrix(kMembers, 3)));
        return 3;
    }
    std::printf("    \"Clear All Member List\" of the whole list: median %.1f ms (for information)\n",
                median(clearMs));
    const double plainMedian = median(plainMs);
    std::printf("    plain table view of the same rows: median %.1f ms\n", plainMedian);
    std::printf("    processor time: member list median %.1f ms, plain table view %.1f ms\n", median(listCpu),
                median(plainCpu));
    ok &= report("(b) every member by name into GridMemberInfo, shown", median(listMs),
                 std::max(300.0, 2 * plainMedian));
    plainModel.clear();
    plain.hide();
    // After a search the list keeps its index by ID and by name in step while it fills.
    Grid_Find_Row(grid, 1, "0000000001", Qt::CaseInsensitive);
    Grid_Find_Row(grid, 3, "Member 1", Qt::CaseInsensitive);
    std::printf("    the same, the list indexed by ID and name (after a search): median %.1f ms (for information)\n",
                medianMs(3, [] {
                    All_GridMemberInfo_Display();
                    settle();
                }, [] {
                    mnuClearAllMemberList_Click();
                    settle();
                }));

    // (d) The search box's suggestion list.
    QListWidget* list = frmTorvanel.lstSearchContent;
    const double refill = medianMs(5, [list] { Search_Option_Data_AddItem_To_ListBox_for_Member(1, list); });
    std::printf("    lstSearchContent refilled (its first %d names; the rest is read as typed): median %.1f ms "
                "(for information)\n",
                list->count(), refill);
    list->setProperty("tag", "NS");
    // The first letter typed after a refill, until the list is shown.
    // Each keystroke reads the entries around the text, then chooses the entry.
    ok &= report("(d) first keystroke after a refill, list shown", medianMs(5, [list] {
                     Member_Suggestions_Type_Ahead(list, "pname", "m");
                     settle();
                 }, [list] {
                     list->hide();
                     Search_Option_Data_AddItem_To_ListBox_for_Member(1, list);
                     settle();
                 }), 20);
    struct Prefix {
        const char* label;
        const char* typed;
    } prefixes[] = {{"first entry", "member 1"},
                    {"middle", "Member 5"},
                    {"late", "member 99999"},
                    {"no entry", "zz"}};
    for (const Prefix& p : prefixes) {
        const QString typed = p.typed;
        const double m = medianMs(21, [&] {
            Member_Suggestions_Type_Ahead(list, "pname", typed);
            settle();
        }, [&] { list->setCurrentRow(0); });
        const QString label = QString("(d) type-ahead, ") + p.label + " \"" + p.typed + "\"";
        ok &= report(qPrintable(label), m, 20);
    }
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
