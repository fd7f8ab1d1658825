// bench_result_page [--model "DELKAR DORE II"|"EZA 461"] [--history N] [--oldest]
//
// The sheet window on a measurement: from the window's load to page 1 painted
// on the screen, with its generated backgrounds and the comment database of the
// build, for a member with N stored measurements (default 200), on the newest
// (or, with --oldest, on the first, as the measurement list opens it). Printed: the
// first opening of the run and the median of 15 more, each beside its anchor
// measured in the same run: a bare dialog showing one A4 picture (the model's
// page-1 background decoded from its file). Target: the median within 150 ms;
// the first opening within 3 times the anchor's first. Exits with 1 when a
// target is missed. `sheet_windows.sh` runs both models with 1 and 10,000
// stored measurements and prints how flat the openings stay.
#include "../support/bench_install.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/sheet_state.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QVBoxLayout>
#include <cstring>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// The anchor: a bare dialog with one A4 picture, decoded from its file and painted.
double bareDialogWithPicture(const QString& picture) {
    QElapsedTimer t;
    t.start();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(&dialog);
    // Decoded afresh each time (a pixmap loaded by its file name would come from the pixmap cache).
    label->setPixmap(QPixmap::fromImage(QImage(picture)));
    layout->addWidget(label);
    dialog.show();
    (void)dialog.grab();  // painted (a repaint may wait for the window to be exposed)
    return msSince(t);
}

// One opening of the sheet window to page 1 painted; -1 when it drew nothing.
double sheetWindowOpening() {
    QElapsedTimer t;
    t.start();
    QDialog* window = Load_frmMemberResultPage();
    window->show();
    (void)window->grab();  // page 1 painted, its picture made (a repaint may wait for the window to be exposed)
    const double elapsed = msSince(t);
    const bool drawn = tfResultPageReady && frmMemberResultPage.rsMemberMeasure.IsOpen();
    delete window;
    return drawn ? elapsed : -1;
}

double medianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QString model = "DELKAR DORE II";
    int history = 200;
    bool oldest = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--model") && i + 1 < argc) model = argv[++i];
        else if (!std::strcmp(argv[i], "--history") && i + 1 < argc) history = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--oldest")) oldest = true;
        else {
            std::fprintf(stderr,
                         "usage: bench_result_page [--model \"DELKAR DORE II\"|\"EZA 461\"] [--history N] [--oldest]\n");
            return 2;
        }
    }
    const bool eza = model == "EZA 461";
    if (!eza && model != "DELKAR DORE II") {
        std::fprintf(stderr, "model: DELKAR DORE II or EZA 461\n");
        return 2;
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.shippedProgram = TORVANEL_PROGRAM_FILES})) return 2;
    const char* const pageOne = eza ? "EZA461.JPG" : "DELKAR II MAIN.JPG";
    for (const char* name : {"DELKAR II MAIN.JPG", "DELKAR II THIRD.JPG", "EZA461.JPG", "LIFECORDER.JPG"})
        QFile::copy(QString(TORVANEL_PROGRAM_FILES "/DATAFILE/ENGLISH/") + name, Install_Folder("IMAGE") + name);
    QFile::copy(TORVANEL_PROGRAM_FILES "/DATAFILE/ENGLISH/PyranoComment.mdb", Install_Folder("DATABASE") + "PyranoComment.mdb");
    if (!All_Database_Openning()) return 2;
    strSelectMachine = model;
    strMultiCountry = "ENGLISH";
    tfCurrentIsKgLb = false;

    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, fill_finish_state) "
        "VALUES ('000123', 'Member', '1', '1980-04-05', 1, 172.5, 0, -1)");
    const qint64 member = objTodayMeasureDB.LastAutoNumber();
    // The member's history, one measurement a day up to the newest, every
    // column with a value of its kind.
    {
        QStringList columns, values;
        for (const platform::DbColumnInfo& c : objTodayMeasureDB.TableColumns("member_data")) {
            const QString type = c.type.toUpper();
            QString value;
            if (c.name == "simple_index") continue;
            if (c.name == "pinfo_index") value = QString::number(member);
            else if (c.name == "id_number") value = "'000123'";
            else if (c.name == "mname") value = "'Member'";
            else if (c.name == "IsKgLb" || c.name == "child_print" || c.name == "runo_kids_state") value = "0";
            else if (c.name == "sex") value = "1";
            else if (c.name == "age") value = "40";
            else if (c.name == "weight") value = "70.5";
            else if (c.name == "whr_rate") value = "0.85";
            else if (type.startsWith("VARCHAR")) value = "'3'";
            else if (type == "DATE") value = "date('2000-01-01', '+' || i || ' days')";
            else if (type == "TIME") value = "'10:00:00'";
            else if (type == "BIT") value = "0";
            else value = "10 + (i % 97) / 10.0";
            columns << c.name;
            values << value;
        }
        objTodayMeasureDB.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO member_data (" +
                columns.join(", ") + ") SELECT " + values.join(", ") + " FROM n",
            {history});
    }

    Load_frmTorvanel();
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    grid->setRows(2);
    grid->setTextMatrix(1, 0, QString::number(member));
    grid->setTextMatrix(1, 1, "000123");
    grid->setRow(1);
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

    // The first openings of the run, then 15 more of each.
    const QString picture = Install_Folder("IMAGE") + pageOne;
    const double anchorFirst = bareDialogWithPicture(picture);
    const double first = sheetWindowOpening();
    if (first < 0) {
        std::printf("the sheet window did not draw its pages\n");
        return 3;
    }
    std::vector<double> ms, anchor;
    for (int run = 0; run < 15; ++run) {
        anchor.push_back(bareDialogWithPicture(picture));
        ms.push_back(sheetWindowOpening());
    }
    const double median = medianOf(ms), anchorMedian = medianOf(anchor);
    const bool ok = median <= 150 && first <= 3 * anchorFirst;
    std::printf("%s, %d stored measurements of the member, on the %s\n", qPrintable(model), history,
                oldest ? "first" : "newest");
    std::printf("  first opening to page 1 shown: %.1f ms   bare dialog with one A4 picture: %.1f ms   ratio %.2f "
                "(target 3)\n",
                first, anchorFirst, first / anchorFirst);
    std::printf("  reopened: median %.1f ms (min %.1f, max %.1f; target 150)   bare dialog: median %.1f ms   ratio "
                "%.2f\n",
                median, *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()),
                anchorMedian, median / anchorMedian);
    std::printf("  %s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
