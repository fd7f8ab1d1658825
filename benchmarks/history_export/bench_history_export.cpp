// bench_history_export [--keep DIR] [--shots DIR]
//
// The export window and the trend graph window on an install of 2,000 members
// and 1,000,000 measurements (500 a day from 2019-01-01, stored in the order taken):
//   (a) a period of 20 days, 10,000 measurements, searched into the export grid
//       (target 1 s);
//   (b) one member's trend graph of 500 measurements: the range queries and the
//       drawing of the graph (target 50 ms);
//   (c) a search of the period of all 1,000,000 measurements, cancelled after 3 s of filling:
//       the longest time the window waits for its events (target 250 ms), the
//       progress shown and the rows filled when Cancel is pressed.
// --keep DIR makes the install folder there and reuses it on the next run (the
// fill takes a while); --shots DIR saves pictures of both windows there.
// The trace is off, as on a program whose log switches are off.
#include "../support/bench_install.h"
#include "../support/bench_measurements.h"
#include "../support/bench_members.h"
#include "../support/bench_timing.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "history/frm_member_graph.h"
#include "history/frm_search_member_measure_data.h"
#include "history/member_graph_draw.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Members and days do not divide each other, so each member's measurements
// spread over the days as in a clinic (about five a member in a 20-day period).
constexpr int kMembers = 1999;
constexpr int kMeasurements = 1000000;
constexpr int kHistory = 500;
const QString kHistoryID = "0000002000";

bool fill() {
    platform::Database db = Open_Database_File(Today_Measure_DataBase_Path());
    try {
        db.BeginTrans();
        Insert_Bench_Members(db, kMembers + 1, "date('1940-01-01', '+' || (x % 25000) || ' days')");
        // In the order a clinic takes them: 500 a day, day after day.
        Insert_Bench_Measurements(db, kMembers, kMeasurements, "((i - 1) / 500)");
        // The member of the trend graph: 500 measurements over 500 days of 2024 and 2025.
        db.Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                   "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, sex, age, "
                   "height, weight, pbf_rate, mbf_quantity, lbm_quantity, tbw_quantity, muscle_quantity, bmi, fat, "
                   "std_weight, whr_rate, bmr, calory, impedance, IsKgLb) "
                   "SELECT ?, ?, 'Member 2000', date('2024-01-01', '+' || i || ' days'), '10:00:00', '1', 40, "
                   "171.5, 70 + (i % 10) / 10.0, 20 + (i % 7), 14, 56, 41, 31, 23.8, '4.5', 66.2, 0.88, 1600, 2400, "
                   "480, 0 FROM n",
                   {kHistory - 1, kMembers + 1, kHistoryID});
        db.CommitTrans();
        return true;
    } catch (const platform::DbError& e) {
        std::fprintf(stderr, "filling the database: %s\n", e.what());
        return false;
    }
}


// The median wall time of the runs; `cpu` gets the median processor time of
// the program's thread.
double medianMs(int runs, const std::function<void()>& body, double* cpu = nullptr) {
    const Bench_Timing t = Bench_Median_Ms(runs, body);
    if (cpu) *cpu = t.cpu;
    return t.wall;
}

bool report(const char* what, double value, double target, const char* kind = "median") {
    const bool ok = value <= target;
    std::printf("%-58s %s %9.1f ms  (target %.0f ms) %s\n", what, kind, value, target, ok ? "PASS" : "FAIL");
    std::fflush(stdout);
    return ok;
}

// Runs `steps` once the window is shown, then closes it.
void While_Shown(const std::function<QDialog*()>& form, const std::function<void()>& steps) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, form, steps] {
        if (!form() || !form()->isVisible()) return;
        poll->stop();
        steps();
        if (form()) form()->reject();
        poll->deleteLater();
    });
    poll->start();
}

void Shot(const QString& folder, QWidget* window, const char* name) {
    if (folder.isEmpty() || !window) return;
    QDir().mkpath(folder);
    window->grab().save(folder + "/" + name);
}

int Filled_Rows(const platform::FlexGrid* grid) {
    int n = 0;
    for (int r = 1; r < grid->Rows() && !grid->TextMatrix(r, 0).isEmpty(); ++r) ++n;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    QString keep, shots;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--keep") && i + 1 < argc) {
            keep = argv[++i];
        } else if (!std::strcmp(argv[i], "--shots") && i + 1 < argc) {
            shots = QDir(argv[++i]).absolutePath();
        } else {
            std::fprintf(stderr, "usage: bench_history_export [--keep DIR] [--shots DIR]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.keep = keep, .noSuchPorts = false})) return 2;
    if (install.fresh) {
        QElapsedTimer t;
        t.start();
        std::printf("filling %d members and %d measurements ...\n", kMembers + 1, kMeasurements + kHistory);
        std::fflush(stdout);
        if (!fill()) return 2;
        std::printf("filled in %.1f s\n", static_cast<double>(t.elapsed()) / 1000);
    }
    if (!All_Database_Openning()) return 2;
    strSelectMachine = "QALM 610";
    strMultiCountry = "ENGLISH";
    strDateFormat = "yyyy-mm-dd";
    strShortDateFormat = "yyyy-mm-dd";
    intUsedIDNumberLength = 10;
    tfCharIDState = false;
    tfCurrentIsKgLb = false;
    bool ok = true;
    int status = 0;

    // (a) and (c): the export window.
    While_Shown([] { return frmSearchMemberMeasureData.form; }, [&] {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        w.optSearchOption[1]->setChecked(true);
        w.dtpSearchStartDate->setDate(QDate(2019, 1, 1));
        w.dtpSearchEndDate->setDate(QDate(2019, 1, 20));
        double periodCpu = 0;
        const double period = medianMs(5, [] { search_measure_data::cmdSearchData_Click(); }, &periodCpu);
        if (Filled_Rows(w.GridNormalMeasure) != 10000) {
            std::printf("export grid holds %d rows, not 10000\n", Filled_Rows(w.GridNormalMeasure));
            status = 3;
        }
        ok &= report("(a) a period of 10,000 measurements into the export grid", period, 1000);
        std::printf("    its processor time %.1f ms (wall time above includes waiting on a loaded machine)\n", periodCpu);
        Shot(shots, w.form, "export-window.png");

        // (c) the period of every measurement; the window's events are timed while it fills.
        w.dtpSearchStartDate->setDate(QDate(2019, 1, 1));
        w.dtpSearchEndDate->setDate(QDate(2025, 12, 31));
        QElapsedTimer sinceTick, filling;
        double longest = 0;
        int progress = 0;
        bool progressShown = false;
        QTimer tick;
        tick.setInterval(0);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (sinceTick.isValid()) longest = std::max(longest, static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.start();
            if (!search_measure_data::Search_Running()) return;
            if (!filling.isValid()) filling.start();
            progressShown = progressShown || (w.ProgressBarSearch->isVisible() && w.ProgressBarSearch->maximum() > 0);
            progress = w.ProgressBarSearch->value();
            if (filling.elapsed() >= 3000) {
                Shot(shots, w.form, "export-window-searching.png");
                w.cmdSearchCancel->click();
            }
        });
        QElapsedTimer whole;
        whole.start();
        sinceTick.start();
        tick.start();
        search_measure_data::cmdSearchData_Click();
        tick.stop();
        const double searched = static_cast<double>(whole.elapsed()) / 1000;  // before the rows are counted here
        const int rows = Filled_Rows(w.GridNormalMeasure);
        std::printf("(c) period of all measurements: %d of %d rows filled in %.1f s before Cancel, progress %s at %d\n", rows,
                    w.ProgressBarSearch->maximum(), searched, progressShown ? "shown" : "NOT shown", progress);
        if (!progressShown || rows <= 0 || rows >= kMeasurements) status = 3;
        ok &= report("(c) longest wait for window events while searching", longest, 250, "max");
    });
    Show_frmSearchMemberMeasureData();

    // (b) the trend graph of 500 measurements.
    for (const member_graph::Graph_Item& item : member_graph::kGraphItems) *item.display = false;
    // Four graphs: two pages when printed or saved.
    tfWeightGraphDisplay = tfPBFGraphDisplay = tfBMRGraphDisplay = tfWHRGraphDisplay = true;
    While_Shown([] { return frmMemberGraph.form; }, [&] {
        FrmMemberGraph_Controls& w = frmMemberGraph;
        w.lblDisplayGraphMemberID->setText(kHistoryID);
        w.dtpSearchStartDate->setDate(QDate(2024, 1, 1));
        w.dtpSearchEndDate->setDate(QDate(2025, 12, 31));
        member_graph::cmdDisplayGraph_Click();
        const QString id = kHistoryID, start = "2024-01-01", end = "2025-12-31";
        if (member_graph::Get_Data_Member_Measure_Info(id, start, end, "weight", 0) != kHistory) status = 3;
        ok &= report("(b) a trend graph of 500 measurements drawn", medianMs(9, [&] {
                         member_graph::Draw_Graph_Measure_Data(id, start, end, "weight", 0);
                     }), 50);
        report("    its item query (500 rows), for information", medianMs(9, [&] {
                   member_graph::Get_Data_Member_Measure_Info(id, start, end, "weight", 0);
               }), 1e9);
        Shot(shots, w.form, "graph-window.png");
        if (shots.isEmpty()) return;
        // The graphs printed to a PDF file and saved as pictures, as a user would.
        member_graph::Choose_Graph_Printer = [shots](QPrinter& printer, QWidget*) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(shots + "/graphs.pdf");
            return true;
        };
        member_graph::Choose_Graph_Save_File = [shots](const QString&, QWidget*) { return shots + "/x"; };
        platform::msgboxQueueAnswer(platform::vbOK);
        member_graph::cmdGraphPrint_Click();
        platform::msgboxQueueAnswer(platform::vbOK);
        member_graph::cmdSaveImage_Click();
    });
    Show_frmMemberGraph();
    if (status) return status;
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
