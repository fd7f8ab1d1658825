// The measurement list window on a fresh install whose member has 2,000
// measurements: (a) the search that lays the grid out again and fills it with
// the 2,000 rows, target 200 ms; (b) the list saved as the "Sheet1" workbook,
// target 500 ms; the titled workbook and the text report for information.
// Medians are printed with PASS or FAIL; exits with 1 when a target is missed.
// The trace is off, as on a program whose log switches are off.
#include "../support/bench_install.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/excel_file_save.h"
#include "history/frm_measure_result.h"
#include "history/grid_report.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Also the grid row where the last measurement is expected, as row 0 is not a data row.
constexpr int kMeasures = 2000;

// Stores one member and the measurements that point to it in a single transaction, so the 2,000
// inserts share one commit.
void fill() {
    platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
    db.BeginTrans();
    db.Execute("INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, measure_date, "
               "measure_time, fill_finish_state) VALUES ('00012', 'Kim', '1', '1980-04-05', 1, 172.5, 0, "
               "'2013-01-02', '10:11:12', -1)");
    // Read before the loop, since each insert into member_data yields a number of its own; every
    // measurement carries this one in pinfo_index.
    const qint64 member = db.LastAutoNumber();
    const QDate first = QDate::currentDate().addDays(-360);
    for (int k = 0; k < kMeasures; ++k) {
        // The days run from 360 days ago to yesterday and then start again: k = 360 falls on the
        // first day once more, so a day holds five or six measurements.
        const QString date = first.addDays(k % 360).toString("yyyy-MM-dd");
        // Seven seconds apart, so no two rows share a time; the last, k = 1999, is 13,993 s after
        // 08:00, at 11:53:13, well short of midnight.
        const QString time = QTime(8, 0).addSecs(k * 7).toString("HH:mm:ss");
        db.Execute("INSERT INTO member_data (pinfo_index, id_number, mname, sex, age, body_age, height, weight, "
                   "pbf_rate, mbf_quantity, lbm_quantity, tbw_quantity, muscle_quantity, bmi, fat, std_weight, "
                   "whr_rate, bmr, calory, impedance, bcm_in_water, bcm_out_water, bujong_judge, sys, mean, dias, "
                   "pulse, prp, received_date, received_time, measure_date, measure_time, IsKgLb) VALUES (?, '00012', "
                   "'Kim', '1', 33, 30, 172.5, ?, 21.5, 13.2, 48.1, 35.2, 27.9, 22.1, '4.5', 66.5, 0.87, 1612, 2150, "
                   "512, 22.1, 13.1, 1, 121, 93, 80, 72, 8712, ?, ?, ?, ?, 0)",
                   {member, 60.0 + (k % 100) / 10.0, date, time, date, time});
    }
    db.CommitTrans();
}

// Runs the body `runs` times, which must be at least 1, and takes the middle of the sorted times:
// the third of five, or the upper of the two middle ones for an even count. The first run counts
// like the others.
double medianMs(int runs, const std::function<void()>& body) {
    std::vector<double> ms;
    QElapsedTimer t;
    for (int k = 0; k < runs; ++k) {
        t.start();
        body();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// A target of 0 marks a figure for information: it is printed without a verdict and counts as met.
bool report(const char* what, double median, double target) {
    const bool ok = target <= 0 || median <= target;
    if (target > 0)
        std::printf("%-52s median %9.3f ms  (target %.0f ms) %s\n", what, median, target, ok ? "PASS" : "FAIL");
    else
        std::printf("%-52s median %9.3f ms  (for information)\n", what, median);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.noSuchPorts = false}) || !All_Database_Openning()) return 2;
    strSelectMachine = "QALM 610";
    strMultiCountry = "ENGLISH";
    // The width of the ID 00012 that fill() stores and the search below asks for.
    intUsedIDNumberLength = 5;
    fill();

    bool ok = true;
    int status = 0;
    // The measurements once the window is up (its load lets events run).
    QTimer poll;
    poll.setInterval(5);
    // Ticks that come before the form exists or is visible do nothing and leave the work to a
    // later one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!frmMeasureResult.form || !frmMeasureResult.form->isVisible()) return;
        // Stopped first, so that a timed call which lets events run cannot start the measurements
        // a second time inside themselves.
        poll.stop();
        platform::FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
        frmMeasureResult.txtSearchContent->setText("00012");
        const double search = medianMs(5, [] { measure_result::txtSearchContent_Search(); });
        // Checks both ends: row 2000 must hold the member's ID and row 2001 must be empty, so a
        // short list and an overlong one both fail. The remaining timings still run.
        if (grid->TextMatrix(kMeasures, 2) != "00012" || !grid->TextMatrix(kMeasures + 1, 2).isEmpty()) {
            std::printf("list not filled as expected\n");
            status = 3;
        }
        ok &= report("(a) 2,000 measurements listed by the search", search, 200);
        const QString path = install.root + "list.xls";
        ok &= report("(b) the list saved as the Sheet1 workbook", medianMs(5, [&] {
                         clsExcelFileSave().Save_File_Excel_ADO(grid, path, "");
                     }), 500);
        // Its result is dropped, as it has no target to miss.
        report("    the list saved as the titled workbook", medianMs(5, [&] {
                   clsExcelFileSave().Save_File_Excel_Object(grid, path, "period", "title");
               }), 0);
        // Every column by its index, joined with bars: three columns would give 0|1|2.
        QString columns;
        for (int c = 0; c < grid->Cols(); ++c) columns += (c ? "|" : "") + QString::number(c);
        report("    the list saved as the text report", medianMs(5, [&] {
                   // Each run starts without the previous run's report; the removal is part of the
                   // time.
                   QFile::remove(install.root + "list.txt");
                   Write_From_MSFlexGrid_To_File(grid, install.root + "list.txt", columns, columns, "title");
               }), 0);
        std::fflush(stdout);
        frmMeasureResult.form->reject();
    });
    // Started before the window is shown, because the measurements run from the event loop while
    // the next call is in progress, and reject() ends the dialog.
    poll.start();
    Show_frmMeasureResult();
    // A wrongly filled list exits with 3, ahead of any verdict on the targets.
    if (status) return status;
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
