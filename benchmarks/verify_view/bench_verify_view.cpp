// bench_verify_view [--keep DIR]
//
// The verify view and the history grid on a measurement database of 100,000
// members and 1,000,000 measurements, plus one member with 500 measurements:
// (a) VERIFY with the search for all members, from the click to the first paint
//     of the verify member list showing its first rows; target 200 ms;
// (b) that member's 500 measurements into the history grid (search by ID over
//     a year); target 50 ms.
// Medians are printed with PASS or FAIL, and for information the whole fill of
// the search, the search by name, the date-period search and the main window's
// measurement list. Exits with 1 when a target is missed. The trace is off, as
// on a program whose log switches are off.
//
// --keep DIR makes the install folder there and reuses it on the next run, so
// the databases are filled once.
#include "../support/bench_install.h"
#include "../support/bench_measurements.h"
#include "../support/bench_members.h"
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_history.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "shell/verify_view.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int kMembers = 100000;
constexpr int kMeasurements = 1000000;
constexpr int kHistory = 500;
const QString kHistoryID = "0000100001";

bool fill() {
    platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
    try {
        db.BeginTrans();
        Insert_Bench_Members(db, kMembers + 1, "date('1940-01-01', '+' || (x % 25000) || ' days')");
        Insert_Bench_Measurements(db, kMembers, kMeasurements);
        // The member with a long history: 500 measurements of 2024.
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, sex, age, "
                   "height, weight, pbf_rate, mbf_quantity, lbm_quantity, tbw_quantity, muscle_quantity, bmi, fat, "
                   "std_weight, whr_rate, whr_level, bmr, calory, impedance, bcm_in_water, bcm_out_water, "
                   "bujong_judge, sys, dias, pulse) "
                   "SELECT ?, ?, 'Member 100001', date('2024-01-01', '+' || (i % 360) || ' days'), "
                   "time(36000 + i, 'unixepoch'), '1', 40, 171.5, 70 + (i % 10) / 10.0, 20 + (i % 7), 14, 56, 41, "
                   "31, 23.8, '4.5', 66.2, 0.88, 7, 1600, 2400, 480, 25.1, 15.2, 1, 120, 80, 70 FROM n",
                   {kHistory - 1, kMembers + 1, kHistoryID});
        db.CommitTrans();
        return true;
    } catch (const platform::DbError& e) {
        std::fprintf(stderr, "filling the database: %s\n", e.what());
        return false;
    }
}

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
    std::printf("%-62s median %9.1f ms  (target %.0f ms) %s\n", what, median, target, ok ? "PASS" : "FAIL");
    return ok;
}

// Notes the time of the first paint of the grid that shows a member in row 1.
class First_Screen : public QObject {
public:
    explicit First_Screen(platform::FlexGrid* grid) : grid_(grid) { grid->viewport()->installEventFilter(this); }
    void start() {
        clock_.start();
        ms_ = -1;
    }
    double ms() const { return ms_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && ms_ < 0 && !grid_->TextMatrix(1, 1).isEmpty())
            ms_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        return false;
    }

private:
    platform::FlexGrid* grid_;
    QElapsedTimer clock_;
    double ms_ = -1;
};

// VERIFY with the option of the panel, as the user runs it.
void verify(int option) {
    mnuPopUpVerify_Click();
    frmTorvanel.optSearchOption[option]->setChecked(true);
    optSearchOption_Click(option);
}

}  // namespace

int main(int argc, char** argv) {
    QString keep;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) {
            keep = argv[++i];
        } else {
            std::fprintf(stderr, "usage: bench_verify_view [--keep DIR]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.keep = keep})) return 2;
    if (install.fresh) {
        QElapsedTimer t;
        t.start();
        std::printf("filling %d members and %d measurements ...\n", kMembers, kMeasurements);
        std::fflush(stdout);
        if (!fill()) return 2;
        std::printf("filled in %.1f s\n", static_cast<double>(t.elapsed()) / 1000);
    }
    if (!Bench_Reopen_Databases()) return 2;
    strSelectMachine = "EZA 461";
    strMultiCountry = "ENGLISH";
    intUsedIDNumberLength = 10;
    tfCharIDState = false;

    QMainWindow* window = Load_frmTorvanel();
    window->show();
    QCoreApplication::processEvents();
    frmTorvanel_Form_Activate();
    Select_Member_List_View(2);
    QCoreApplication::processEvents();
    bool ok = true;

    // (a) VERIFY for all members.
    platform::FlexGrid* members = frmTorvanel.GridVerifyMemberInfo;
    First_Screen firstScreen(members);
    std::vector<double> first, whole;
    for (int run = 0; run < 5; ++run) {
        Clear_Measure_Info_Grid(members, 5);
        QCoreApplication::processEvents();
        verify(2);
        QElapsedTimer t;
        t.start();
        firstScreen.start();
        cmdVerifyData_Click();
        whole.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        first.push_back(firstScreen.ms());
    }
    if (members->TextMatrix(kMembers + 1, 1) != kHistoryID) {
        std::printf("verify list not filled as expected (row %d \"%s\")\n", kMembers + 1,
                    qPrintable(members->TextMatrix(kMembers + 1, 1)));
        return 3;
    }
    std::sort(first.begin(), first.end());
    std::sort(whole.begin(), whole.end());
    ok &= first.front() >= 0 && report("(a) VERIFY all members: first screen of rows painted", first[2], 200);
    std::printf("    the whole list of %d members: median %.0f ms (for information)\n", kMembers + 1, whole[2]);

    // (b) One member's 500 measurements into the history grid.
    platform::FlexGrid history;
    const auto layOut = [&history] {
        history.setRows(1);
        history.setCols(32);
        history.setRows(41);
    };
    int16_t rows = 0;
    const QDate start(2024, 1, 1), end(2024, 12, 31);
    const double byID = medianMs(11, [&] { rows = Display_Grid_Member_Measure_Info_SQL(&history, kHistoryID, true, start, end); },
                                 layOut);
    if (rows != kHistory || history.TextMatrix(kHistory, 2) != kHistoryID) {
        std::printf("history grid not filled as expected (%d rows)\n", rows);
        return 3;
    }
    ok &= report("(b) history grid, one member's 500 measurements by ID", byID, 50);
    const double byName = medianMs(
        11, [&] { Display_Grid_Member_Measure_Info_SQL(&history, "Member 100001", false, start, end); }, layOut);
    std::printf("    the same by the stored name: median %.1f ms (for information)\n", byName);

    // For information: the date-period search and the main window's measurement list.
    double period = 0;
    {
        verify(1);
        frmTorvanel.dtpVerifyStartDate->setDate(QDate(2020, 1, 1));
        frmTorvanel.dtpVerifyEndDate->setDate(QDate(2020, 1, 30));
        QElapsedTimer t;
        t.start();
        cmdVerifyData_Click();
        period = static_cast<double>(t.nsecsElapsed()) / 1e6;
    }
    std::printf("    VERIFY a period of 30 days: %.0f ms for the whole list (for information)\n", period);
    platform::FlexGrid* list = frmTorvanel.GridVerifyMeasureInfo;
    const double measureList = medianMs(
        11, [&] { RowCol_Change_Display_Grid_Member_Measure_Info_SQL(list, QString::number(kMembers + 1)); },
        [&] { Clear_Measure_Info_Grid(list, 6); });
    std::printf("    measurement list of the main window, 500 measurements: median %.1f ms (for information)\n",
                measureList);

    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    window->close();
    return ok ? 0 : 1;
}
