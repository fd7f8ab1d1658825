// A DELKAR DORE II sheet in the sheet window: page 1 drawn on its background
// and written as a JPEG file at quality 90 (target 100 ms), and the whole print
// of pages 1 and 3 on plain paper into a PDF file (target 200 ms), medians of
// 15 runs. Exits with 1 when a target is missed.
#include "../support/bench_install.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/picture_box.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/jpeg_save.h"
#include "sheets/engine/result_real_print.h"
#include "sheets/engine/sheet_state.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(const std::function<void()>& work) {
    std::vector<double> ms;
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/true);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.shippedProgram = TORVANEL_PROGRAM_FILES})) return 2;
    for (const char* name : {"DELKAR II MAIN.JPG", "DELKAR II THIRD.JPG", "DELKAR II MAIN.SVG", "DELKAR II THIRD.SVG"})
        QFile::copy(QString(TORVANEL_PROGRAM_FILES "/DATAFILE/ENGLISH/") + name, Install_Folder("IMAGE") + name);
    QFile::copy(TORVANEL_PROGRAM_FILES "/DATAFILE/ENGLISH/PyranoComment.mdb", Install_Folder("DATABASE") + "PyranoComment.mdb");
    if (!All_Database_Openning()) return 2;
    strSelectMachine = "DELKAR DORE II";
    strMultiCountry = "ENGLISH";
    tfCurrentIsKgLb = false;
    tfResultFirstPrint = tfResultThirdPrint = tfResultPaperNormal = tfResultPrintColor = true;
    tfResultSecondPrint = tfResultLifeCorderPrint = false;

    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, fill_finish_state) "
        "VALUES ('000123', 'Member', '1', '1980-04-05', 1, 172.5, 0, -1)");
    const qint64 member = objTodayMeasureDB.LastAutoNumber();
    objTodayMeasureDB.Execute(
        "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, measure_date, "
        "measure_time, sex, age, weight, whr_rate) VALUES (?, '000123', 'Member', '2024-03-05', '10:00:00', "
        "'2024-03-05', '10:00:00', 1, 40, 70.5, 0.85)",
        {member});

    Load_frmTorvanel();
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    grid->setRows(2);
    grid->setTextMatrix(1, 0, QString::number(member));
    grid->setTextMatrix(1, 1, "000123");
    grid->setRow(1);
    QDialog* window = Load_frmMemberResultPage();
    window->show();
    FrmMemberResultPage_Controls& f = frmMemberResultPage;
    if (!tfResultPageReady || !f.rsMemberMeasure.IsOpen()) {
        std::printf("the sheet window did not draw its pages\n");
        return 3;
    }

    const QString jpg = install.temporary.filePath("page1.JPG");
    const double page1 = medianMs([&] {
        f.picMemberResult->LoadPicture(Install_Folder("IMAGE") + "DELKAR II MAIN.JPG");
        Get_Member_Result_Print(f.lngMemberIndex, f.rsMemberMeasure, 0);
        Save_Image_As_JPG(f.picMemberResult->Canvas().Image(), jpg, 90);
    });
    const QString pdf = install.temporary.filePath("sheet.pdf");
    Choose_Result_Printer = [&pdf](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    const double print = medianMs([&] { FrmMemberResultPage::lblPrint_Click(); });
    if (!QFile::exists(jpg) || QFile(pdf).size() == 0) {
        std::printf("nothing was written\n");
        return 3;
    }
    delete window;

    const bool ok = page1 <= 100 && print <= 200;
    std::printf("DELKAR DORE II page 1 drawn and saved as JPEG: median %.1f ms (target 100 ms)\n", page1);
    std::printf("DELKAR DORE II print of pages 1 and 3 to PDF: median %.1f ms (target 200 ms)\n", print);
    std::printf("%s\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
