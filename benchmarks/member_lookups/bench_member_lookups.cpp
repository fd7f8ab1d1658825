// bench_member_lookups [--members N] [--runs N]
// The member lookups with every member listed: a fresh install with N members
// (default 100,000), the main window shown (offscreen platform) as after the
// login and "View All Member List" run, so that the member list holds all N.
// Timed, each for members picked at random after one untimed run: the lookup
// by ID and by name that fills the entry panel and makes room in the member
// list, the search box's search by ID (the row found in the list and selected),
// Search_Member_From_Measure_Data (the measured member's row made current) and
// the first free row of the list. Median, 95th percentile and slowest run;
// target for the median 5 ms up to 100,000 members, 10 ms above. Exits with 1
// when a median misses it. The trace is off, as on a program whose log
// switches are off.
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "devicelink/store/measure_grid_display.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/member_search.h"
#include "../support/bench_install.h"
#include "../support/bench_members.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

QString memberId(int m) { return QString::number(m).rightJustified(10, '0'); }

struct Timing {
    double median, p95, slowest;
};

// `runs` timed runs of `body` with a random member number after one untimed run.
Timing timeRuns(int runs, int members, const std::function<void(int member)>& body) {
    body(1);
    std::vector<double> ms;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        const int m = 1 + static_cast<int>(QRandomGenerator::global()->bounded(members));
        t.start();
        body(m);
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back()};
}

bool report(const char* what, const Timing& t, double limit) {
    const bool ok = t.median <= limit;
    std::printf("%-52s median %8.3f, 95%% %8.3f, slowest %8.3f ms  (target %.0f ms) %s\n", what, t.median, t.p95,
                t.slowest, limit, ok ? "PASS" : "FAIL");
    return ok;
}

[[noreturn]] void wrong(const char* what, int member) {
    std::printf("%s: member %d not found as expected\n", what, member);
    std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int members = 100000, runs = 200;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--members") && i + 1 < argc) members = std::max(1000, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--runs") && i + 1 < argc) runs = std::max(10, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--members N] [--runs N]\n", argv[0]);
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {})) return 2;
    QElapsedTimer t;
    t.start();
    {
        platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
        db.BeginTrans();
        Insert_Bench_Members(db, members, "'1984-05-06'");
        db.CommitTrans();
    }
    std::printf("filling %d members: %.1f s\n", members, static_cast<double>(t.elapsed()) / 1000);
    if (!Bench_Reopen_Databases()) return 2;
    strSelectMachine = "EZA 461";

    Show_frmTorvanel();
    QCoreApplication::processEvents();
    frmTorvanel_Form_Activate();
    byteSearchMemberOption = 0;
    intUsedIDNumberLength = 10;  // the IDs of the bench members
    t.restart();
    mnuViewAllMemberList_Click();
    QCoreApplication::processEvents();
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    std::printf("member list: %d rows in %.1f s\n", grid->Rows() - 1, static_cast<double>(t.elapsed()) / 1000);
    if (grid->Rows() - 1 != members) return 3;

    const double limit = members <= 100000 ? 5 : 10;
    bool ok = true;
    ok &= report("member lookup by ID (panel and list)", timeRuns(runs, members, [](int m) {
                     if (!Search_Member_Data_IDNumber_Name(memberId(m), 0)) wrong("lookup by ID", m);
                 }), limit);
    ok &= report("member lookup by name (panel and list)", timeRuns(runs, members, [](int m) {
                     if (!Search_Member_Data_IDNumber_Name("Member " + QString::number(m), 1)) wrong("by name", m);
                 }), limit);
    ok &= report("search box by ID (row found in the list)", timeRuns(runs, members, [grid](int m) {
                     frmTorvanel.txtSearchContent->setText(memberId(m));
                     txtSearchContent_Search();
                     if (grid->TextMatrix(grid->Row(), 1) != memberId(m)) wrong("search box", m);
                 }), limit);
    ok &= report("Search_Member_From_Measure_Data", timeRuns(runs, members, [grid](int m) {
                     Search_Member_From_Measure_Data(memberId(m));
                     if (grid->TextMatrix(grid->Row(), 1) != memberId(m)) wrong("measured member", m);
                 }), limit);
    ok &= report("first free row of the member list", timeRuns(runs, members, [grid, runs](int) {
                     if (Grid_Last_Row_Number(grid) < grid->Rows() - 1 - runs) wrong("first free row", 0);
                 }), limit);
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
