// The start-up database check on existing files: its time on an empty
// installation, and with a Today_Measure.mdb of 100,000 members and 1,000,000
// measurements. Every timed check runs in a fresh process, as at a real program
// start (no pooled connection, no derived key yet); the time is taken inside that
// process around the check alone. Exits with 1 when a limit is exceeded: 200 ms,
// and 1.5 times the empty case. BENCH_VERBOSE=1 prints every run.
#include "database/database_files.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Child: one check on the install folder `root`; prints its time in milliseconds.
int checkOnce(const QString& root) {
    INSTALL_ROOT = root;
    QElapsedTimer t;
    t.start();
    const bool ok = Checking_The_DataBase_File();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    std::printf("%.3f\n", ms);
    return ok ? 0 : 2;
}

// Median of several checks, each in its own process.
double timeCheck(const QString& root, int runs) {
    std::vector<double> ms;
    for (int k = 0; k < runs; ++k) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {"--check-once", root});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            std::fprintf(stderr, "the check failed\n");
            std::exit(2);
        }
        ms.push_back(p.readAllStandardOutput().trimmed().toDouble());
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) std::printf("  run %.1f ms\n", ms.back());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

void fill(int members, int measurements) {
    platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
    db.BeginTrans();
    db.Execute("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
               "INSERT INTO member_info (pgubun, id_num, pname, sungbyul, age, birthday, height, weight, measure_date, "
               "measure_time) SELECT 1, substr('0000000000' || x, -10), 'Member ' || x, '1', 40, '1984-05-06', "
               "170.5, 70.25, '2024-01-02', '10:11:12' FROM n",
               {members});
    db.Execute("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
               "INSERT INTO member_data (pinfo_index, machine_name, mname, id_number, received_date, received_time, "
               "measure_date, measure_time, height, weight, pbf_rate, bmi, bmr, impedance, IsKgLb) "
               "SELECT (x % ?) + 1, 'EZA 461', 'Member ' || ((x % ?) + 1), substr('0000000000' || ((x % ?) + 1), -10), "
               "'2024-01-02', '10:11:12', '2024-01-02', '10:11:12', 170.5, 70.25, 22.5, 24.1, 1650, 480, 0 FROM n",
               {measurements, members, members, members});
    db.CommitTrans();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::msgboxSetTestMode(true);
    if (argc == 3 && std::strcmp(argv[1], "--check-once") == 0) return checkOnce(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    INSTALL_ROOT = dir.path() + "/";
    if (!Checking_The_Torvanel_Directory()) return 2;

    QElapsedTimer t;
    t.start();
    Checking_The_DataBase_File();
    std::printf("first check (creates the files):           %8.1f ms\n", static_cast<double>(t.elapsed()));

    const double empty = timeCheck(INSTALL_ROOT, 9);
    std::printf("check on existing, empty files:            %8.1f ms\n", empty);

    t.restart();
    fill(100000, 1000000);
    std::printf("filling 100,000 members, 1,000,000 rows:   %8.1f ms\n", static_cast<double>(t.elapsed()));
    All_Database_Closing();

    const double full = timeCheck(INSTALL_ROOT, 9);
    std::printf("check on existing files with those rows:   %8.1f ms (%.2f x the empty case)\n", full, full / empty);

    const bool ok = empty <= 200.0 && full <= 200.0 && full <= 1.5 * empty;
    std::printf("%s: limits 200 ms and 1.5 x the empty case\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
