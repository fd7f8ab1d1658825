// The start-up database check on existing files: its time on an empty
// installation, and with a Today_Measure.mdb of 100,000 members and 1,000,000
// measurements. Every run starts without pooled connections, as a new program
// start does. Exits with 1 when a limit is exceeded (200 ms; 1.5 times the empty case).
#include "database/database_files.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/msgbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Median of several check runs, in milliseconds.
double timeCheck(int runs) {
    std::vector<double> ms;
    for (int k = 0; k < runs; ++k) {
        platform::Database_Release_Idle();
        QElapsedTimer t;
        t.start();
        if (!Checking_The_DataBase_File()) {
            std::fprintf(stderr, "the check failed\n");
            std::exit(2);
        }
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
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
    QTemporaryDir dir;
    INSTALL_ROOT = dir.path() + "/";
    if (!Checking_The_Torvanel_Directory()) return 2;

    QElapsedTimer t;
    t.start();
    platform::Database_Release_Idle();
    Checking_The_DataBase_File();
    std::printf("first check (creates the files):           %8.1f ms\n", static_cast<double>(t.elapsed()));

    const double empty = timeCheck(7);
    std::printf("check on existing, empty files:            %8.1f ms\n", empty);

    t.restart();
    fill(100000, 1000000);
    std::printf("filling 100,000 members, 1,000,000 rows:   %8.1f ms\n", static_cast<double>(t.elapsed()));

    const double full = timeCheck(7);
    std::printf("check on existing files with those rows:   %8.1f ms (%.2f x the empty case)\n", full, full / empty);

    const bool ok = empty <= 200.0 && full <= 200.0 && full <= 1.5 * empty;
    std::printf("%s: limits 200 ms and 1.5 x\n", ok ? "PASS" : "FAIL");
    All_Database_Closing();
    if (qEnvironmentVariableIsSet("BENCH_KEEP")) { std::printf("%s\n", qPrintable(INSTALL_ROOT)); dir.setAutoRemove(false); }
    return ok ? 0 : 1;
}
