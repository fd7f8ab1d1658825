// The main window's member list on a fresh install filled with 100,000
// members: (a) every member by name into GridMemberInfo ("View All Member
// List" with the name search), target 1 s; (b) the search box's type-ahead
// over lstSearchContent holding the 100,000 names, for typed prefixes that
// match early, in the middle, late and not at all, target 20 ms. Medians are
// printed with PASS or FAIL; exits with 1 when a target is missed. The trace
// is off, as on a program whose log switches are off.
#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/window_helpers.h"
#include "platform/dao.h"
#include "../support/bench_members.h"
#include "platform/flexgrid.h"
#include "platform/memory.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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

// The median of `runs` timed runs in ms; `reset` runs untimed before each.
double medianMs(int runs, const std::function<void()>& body, const std::function<void()>& reset = {}) {
    std::vector<double> ms;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        if (reset) reset();
        t.start();
        body();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

bool report(const char* what, double median, double target) {
    const bool ok = median <= target;
    std::printf("%-52s median %9.3f ms  (target %.0f ms) %s\n", what, median, target, ok ? "PASS" : "FAIL");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    platform::Keep_Heap_For_Reuse();  // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::msgboxSetTestMode(true);

    QTemporaryDir dir;
    const QString root = dir.path() + "/install/";
    const QString program = dir.path() + "/program/";
    QDir().mkpath(program);
    qputenv("TORVANEL_HOME", root.toUtf8());
    qputenv("TORVANEL_PROGRAM_DIR", program.toUtf8());
    INSTALL_ROOT = root;
    strAppPath = program;
    strUseLog = "0000";
    if (!Checking_The_Torvanel_Directory() || !Checking_The_DataBase_File()) return 2;
    // The analyser ports point at devices that do not exist.
    for (int port : {1, 2})
        platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "Com" + QString::number(port) + "Device",
                                     root + "no-such-port", "CP1252");
    QElapsedTimer t;
    t.start();
    fill();
    std::printf("filling 100,000 members: %.1f s\n", static_cast<double>(t.elapsed()) / 1000);
    All_Database_Closing();
    if (!Checking_The_DataBase_File() || !All_Database_Openning()) return 2;
    strSelectMachine = "EZA 461";
    Load_frmTorvanel();

    bool ok = true;
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    byteSearchMemberOption = 1;
    const double all = medianMs(5, All_GridMemberInfo_Display, mnuClearAllMemberList_Click);
    if (grid->TextMatrix(kMembers, 3) != "Member 99999") {
        std::printf("member list not filled as expected (last row \"%s\")\n", qPrintable(grid->TextMatrix(kMembers, 3)));
        return 3;
    }
    ok &= report("(a) every member by name into GridMemberInfo", all, 1000);
    const double query = medianMs(5, [] {
        Sql_Query q{"SELECT * FROM member_info", {}, "ORDER BY pname", {}};
        Open_Filtered_Recordset(q);
    });
    std::printf("    every column of every member read by name, alone: median %.0f ms (for information)\n", query);

    QListWidget* list = frmTorvanel.lstSearchContent;
    t.restart();
    Member_Name_IDNumber_Additem_ListBox_SQL(list, "pname");
    std::printf("lstSearchContent filled with %d names: %.0f ms (for information)\n", list->count(),
                static_cast<double>(t.elapsed()));
    list->setProperty("tag", "NS");
    // The first letter typed after the list was filled reads every entry once.
    t.restart();
    Compare_TextBox_And_ListBox_Text("m", list);
    std::printf("first type-ahead after the fill: %.1f ms (for information)\n",
                static_cast<double>(t.nsecsElapsed()) / 1e6);
    struct Prefix {
        const char* label;
        const char* typed;
    } prefixes[] = {{"first entry", "member 1"},
                    {"middle", "Member 5"},
                    {"late", "member 99999"},
                    {"no entry", "zz"}};
    for (const Prefix& p : prefixes) {
        const QString typed = p.typed;
        const double median = medianMs(21, [&] { Compare_TextBox_And_ListBox_Text(typed, list); },
                                       [&] { list->setCurrentRow(0); });
        const QString label = QString("(b) type-ahead, ") + p.label + " \"" + p.typed + "\"";
        ok &= report(qPrintable(label), median, 20);
    }
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
