// The sheet window on a DELKAR DORE II measurement: from the window's load to
// page 1 painted on the screen, with its generated background and the comment
// database of the build, for a member with 200 stored measurements. Target
// 150 ms (median of 15 openings). Exits with 1 when the target is missed.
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

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.shippedProgram = TORVANEL_PROGRAM_FILES})) return 2;
    for (const char* name : {"DELKAR II MAIN.JPG", "DELKAR II THIRD.JPG", "LIFECORDER.JPG"})
        QFile::copy(QString(TORVANEL_PROGRAM_FILES "/DATAFILE/") + name, Install_Folder("IMAGE") + name);
    QFile::copy(TORVANEL_PROGRAM_FILES "/DATAFILE/PyranoComment.mdb", Install_Folder("DATABASE") + "PyranoComment.mdb");
    if (!All_Database_Openning()) return 2;
    strSelectMachine = "DELKAR DORE II";
    strMultiCountry = "ENGLISH";
    tfCurrentIsKgLb = false;

    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, fill_finish_state) "
        "VALUES ('000123', 'Member', '1', '1980-04-05', 1, 172.5, 0, -1)");
    const qint64 member = objTodayMeasureDB.LastAutoNumber();
    objTodayMeasureDB.BeginTrans();
    const QDate first(2020, 1, 1);
    for (int i = 0; i < 200; ++i)
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, measure_date, "
            "measure_time, sex, age, weight, whr_rate) VALUES (?, '000123', 'Member', ?, '10:00:00', ?, '10:00:00', "
            "1, 40, 70.5, 0.85)",
            {member, first.addDays(i * 7), first.addDays(i * 7)});
    objTodayMeasureDB.CommitTrans();

    Load_frmTorvanel();
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    grid->setRows(2);
    grid->setTextMatrix(1, 0, QString::number(member));
    grid->setTextMatrix(1, 1, "000123");
    grid->setRow(1);

    std::vector<double> ms;
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer t;
        t.start();
        QDialog* window = Load_frmMemberResultPage();
        window->show();
        window->repaint();  // page 1 painted
        const double elapsed = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (!tfResultPageReady || !frmMemberResultPage.rsMemberMeasure.IsOpen()) {
            std::printf("the sheet window did not draw its pages\n");
            return 3;
        }
        delete window;
        ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const bool ok = median <= 150;
    std::printf(
        "sheet window on a DELKAR DORE II measurement to page 1 shown: median %.1f ms, min %.1f, max %.1f "
        "(target 150 ms) %s\n",
        median, ms.front(), ms.back(), ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
