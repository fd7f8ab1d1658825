// bench_result_page [--model NAME] [--country NAME] [--history N] [--oldest] [--pedometer] [--first-only]
//                   [--no-warm-up]
//
// The sheet window on a measurement: from the window's load to page 1 painted
// on the screen, with its generated backgrounds and the comment database of the
// build, for a member with N stored measurements (default 200), on the newest
// (or, with --oldest, on the first, as the measurement list opens it); any
// model (default DELKAR DORE II) in any country (default ENGLISH), with
// --pedometer also 30 days of pedometer readings (the pedometer page). Its
// anchor is a bare dialog showing one A4 picture (the model's page-1 background
// decoded from its file). Both are warmed up first (the anchor twice), then the
// window's first opening of the process is taken, after the warm-up the program
// runs once its main window is idle after the start (sheet_warm_up: the
// country's sheet fonts drawn on a hidden page, the model's page-1 backgrounds
// decoded and kept; --no-warm-up leaves it out), then 15 more of each in
// alternating order (the anchor first in one round, the window in the next).
// What the set-up left pending in the event loop (the main window's grids'
// delayed layouts) is done first, as in an idle program when the user opens a
// sheet. Printed: the first opening against the anchor's median, and the
// reopenings' median against the anchor's, in wall time and in this thread's
// processor time (the fair figure on a loaded machine). Targets: the first opening within 3 times the
// warmed-up anchor, the reopenings within 3 times. Exits with 1 when a target
// is missed. `sheet_windows.sh` runs every family with 1 and 10,000 stored
// measurements and prints how flat the openings stay. --first-only leaves after
// the first opening (for a profiler: valgrind --tool=callgrind
// --toggle-collect='*sheetWindowOpening*' shows what that opening pays).
#include "../support/bench_install.h"
#include "../support/bench_sheet_member.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/result_page_tables.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/sheet_warm_up.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>
#include <cstring>
#include <ctime>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// Processor time of this thread, in milliseconds.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The wall and processor milliseconds of one timed opening.
struct Timed {
    double ms = 0, cpuMs = 0;
};

// The anchor: a bare dialog with one A4 picture, decoded from its file and painted.
Timed bareDialogWithPicture(const QString& picture) {
    QElapsedTimer t;
    const double cpu = threadCpuMs();
    t.start();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    // Decoded afresh each time (a pixmap loaded by its file name would come from the pixmap cache).
    label->setPixmap(QPixmap::fromImage(QImage(picture)));
    layout->addWidget(label);
    dialog.show();
    (void)dialog.grab();  // painted (a repaint may wait for the window to be exposed)
    return {msSince(t), threadCpuMs() - cpu};
}

// One opening of the sheet window to page 1 painted; -1 ms when it drew nothing.
Timed sheetWindowOpening() {
    QElapsedTimer t;
    const double cpu = threadCpuMs();
    t.start();
    QDialog* window = Load_frmMemberResultPage();
    window->show();
    (void)window->grab();  // page 1 painted, its picture made (a repaint may wait for the window to be exposed)
    const Timed elapsed{msSince(t), threadCpuMs() - cpu};
    const bool drawn = tfResultPageReady && frmMemberResultPage.rsMemberMeasure.IsOpen();
    delete window;
    return drawn ? elapsed : Timed{-1, -1};
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double medianOf(const std::vector<Timed>& v, double Timed::*figure) {
    std::vector<double> figures;
    for (const Timed& t : v) figures.push_back(t.*figure);
    return medianOf(figures);
}

}  // namespace

int main(int argc, char** argv) {
    QString model = "DELKAR DORE II", country = "ENGLISH";
    int history = 200;
    bool oldest = false, pedometer = false, firstOnly = false, warmUp = true;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--model") && i + 1 < argc) model = argv[++i];
        else if (!std::strcmp(argv[i], "--country") && i + 1 < argc) country = argv[++i];
        else if (!std::strcmp(argv[i], "--history") && i + 1 < argc) history = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--oldest")) oldest = true;
        else if (!std::strcmp(argv[i], "--pedometer")) pedometer = true;
        else if (!std::strcmp(argv[i], "--first-only")) firstOnly = true;
        else if (!std::strcmp(argv[i], "--no-warm-up")) warmUp = false;
        else {
            std::fprintf(stderr, "usage: bench_result_page [--model NAME] [--country NAME] [--history N] [--oldest] "
                                 "[--pedometer] [--first-only] [--no-warm-up]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.shippedProgram = TORVANEL_PROGRAM_FILES})) return 2;
    strMultiCountry = country;  // the country whose pictures start-up copies
    // Every shipped background and the comment database, as start-up copies them.
    Sound_File_Copy_To_Each_Directory();
    if (!All_Database_Openning()) return 2;
    strSelectMachine = model;
    strMultiCountry = country;
    tfCurrentIsKgLb = false;
    QString pageOne = Result_Page1_Background_For(model, country, false, false);
    if (pageOne.isEmpty() || !QFile::exists(Install_Folder("IMAGE") + pageOne)) pageOne = "DELKAR II MAIN.JPG";

    const qint64 member = Bench_Sheet_Member(history, pedometer);

    Bench_Select_Sheet_Member(member);
    if (oldest) {
        // The measurement list's row of the member's first measurement.
        platform::FlexGrid* list = frmTorvanel.GridVerifyMeasureInfo;
        list->setRows(2);
        list->setTextMatrix(1, 0, "2000/01/02");
        list->setTextMatrix(1, 1, "10:00:00");
        list->setTextMatrix(1, 2, "000123");
        list->setRow(1);
        byteResultPageCallSource = 2;
    }

    // The program's warm-up after the start, as the main window runs it when idle.
    if (warmUp) Sheet_Warm_Up_Run_All();
    // The main window idle, as when the user opens the sheet: what its set-up
    // left pending (the grids' delayed layouts) is done before anything is timed.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);

    // Both warmed up (the anchor twice), the window's first opening, then 15
    // more of each, taking turns at going first.
    const QString picture = Install_Folder("IMAGE") + pageOne;
    std::vector<Timed> ms, anchor;
    for (int warm = 0; warm < 2; ++warm) bareDialogWithPicture(picture);
    const Timed first = sheetWindowOpening();
    if (first.ms < 0) {
        std::printf("the sheet window did not draw its pages\n");
        return 3;
    }
    if (firstOnly) {
        std::printf("first opening to page 1 shown: %.1f ms (processor %.1f ms)\n", first.ms, first.cpuMs);
        return 0;
    }
    for (int run = 0; run < 15; ++run) {
        if (run % 2 == 0) anchor.push_back(bareDialogWithPicture(picture));
        ms.push_back(sheetWindowOpening());
        if (run % 2 == 1) anchor.push_back(bareDialogWithPicture(picture));
    }
    const double median = medianOf(ms, &Timed::ms), anchorMedian = medianOf(anchor, &Timed::ms);
    const double cpuMedian = medianOf(ms, &Timed::cpuMs), anchorCpu = medianOf(anchor, &Timed::cpuMs);
    const auto [fastest, slowest] =
        std::minmax_element(ms.begin(), ms.end(), [](const Timed& a, const Timed& b) { return a.ms < b.ms; });
    const bool ok = median <= 3 * anchorMedian && first.ms <= 3 * anchorMedian;
    std::printf("%s in %s%s, %d stored measurements of the member, on the %s, %s\n", qPrintable(model),
                qPrintable(country), pedometer ? " with pedometer days" : "", history, oldest ? "first" : "newest",
                warmUp ? "after the start's warm-up" : "without the start's warm-up");
    std::printf("  first opening to page 1 shown: %.1f ms   bare dialog with one A4 picture: %.1f ms   ratio %.2f "
                "(target 3)\n",
                first.ms, anchorMedian, first.ms / anchorMedian);
    std::printf("  reopened: median %.1f ms (min %.1f, max %.1f)   bare dialog: median %.1f ms   ratio "
                "%.2f (target 3)\n",
                median, fastest->ms, slowest->ms, anchorMedian, median / anchorMedian);
    std::printf("  processor time: first opening %.1f ms, reopened %.1f ms, bare dialog %.1f ms   ratios %.2f and %.2f\n",
                first.cpuMs, cpuMedian, anchorCpu, first.cpuMs / anchorCpu, cpuMedian / anchorCpu);
    std::printf("  %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
