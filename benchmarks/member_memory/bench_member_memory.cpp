// bench_member_memory [--small N] [--large N] | --members N
//
// The resident memory of the program with the main window loaded, shown and 200
// members listed, on an install whose database holds few members (--small,
// default 10,000) and many (--large, default 1,000,000). Each count runs in a
// process of its own (--members N runs one), so that one run's heap does not
// carry into the other. Printed per run: the resident size after the window
// settled (the heap trimmed first), the peak since the database was filled,
// and what the search box's suggestion list holds, with the resident size once
// that list is emptied, to show what grows with the database. Target: the large install within 1.3 times
// the small one. Exits with 1 when it is missed.
#include "../support/bench_install.h"
#include "../support/bench_members.h"
#include "database/database_files.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>

#include <malloc.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr double kTarget = 1.3;
constexpr int kListed = 200;

// A line of /proc/self/status in MB ("VmRSS:", "VmHWM:").
double statusMb(const char* key) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(static_cast<int>(std::strlen(key))).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Starts the peak resident size (VmHWM) over from the present size.
void resetPeak() {
    QFile refs("/proc/self/clear_refs");
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

double residentMb() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    malloc_trim(0);
    return statusMb("VmRSS:");
}

int runOne(int argc, char** argv, int members) {
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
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
    const double fillSeconds = t.elapsed() / 1000.0;
    if (!Bench_Reopen_Databases()) return 2;
    // The peak from here on is the program's own, not the fill's.
    resetPeak();
    strSelectMachine = "EZA 461";
    Show_frmTorvanel();
    frmTorvanel_Form_Activate();
    {
        Sql_Query q{"SELECT * FROM member_info", {}, "ORDER BY pindex LIMIT " + QString::number(kListed), {}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        MemberInfo_Record_Display_To_Grid(rs, frmTorvanel.GridMemberInfo, kListed);
    }
    const double resident = residentMb();
    const double peak = statusMb("VmHWM:");
    QListWidget* list = frmTorvanel.lstSearchContent;
    const int suggestions = list ? list->count() : -1;
    if (list) list->clear();
    const double withoutList = residentMb();
    std::printf("RUN members %d listed %d fill %.1f s resident %.1f MB peak %.1f MB suggestions %d "
                "resident-without-suggestions %.1f MB\n",
                members, frmTorvanel.GridMemberInfo ? frmTorvanel.GridMemberInfo->Rows() - 1 : -1, fillSeconds,
                resident, peak, suggestions, withoutList);
    if (QMainWindow* form = frmTorvanel.form) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    All_Database_Closing();
    return 0;
}

// Runs this program for one count; its RUN line's resident size, -1 when it failed.
double runChild(const char* self, int members) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), {"--members", QString::number(members)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0) return -1;
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    std::fputs(qPrintable(out), stdout);
    const QString line = out.section("RUN ", 1).section('\n', 0, 0);
    return line.section("resident ", 1).section(' ', 0, 0).toDouble();
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int small = 10000, large = 1000000;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--members") && i + 1 < argc) return runOne(argc, argv, std::atoi(argv[i + 1]));
        if (!std::strcmp(argv[i], "--small") && i + 1 < argc) small = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--large") && i + 1 < argc) large = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: bench_member_memory [--small N] [--large N] | --members N\n");
            return 2;
        }
    }
    QCoreApplication app(argc, argv);
    const double smallMb = runChild(argv[0], small);
    const double largeMb = runChild(argv[0], large);
    if (smallMb <= 0 || largeMb <= 0) {
        std::fprintf(stderr, "a run failed\n");
        return 2;
    }
    const double ratio = largeMb / smallMb;
    std::printf("resident with %d members %.1f MB, with %d members %.1f MB: %.2fx (target %.1fx) %s\n", small,
                smallMb, large, largeMb, ratio, kTarget, ratio <= kTarget ? "PASS" : "FAIL");
    return ratio <= kTarget ? 0 : 1;
}
