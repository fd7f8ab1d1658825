// (a) Importing an .xlsx workbook of 500 members (new members, then the same
// file again as updates) through the import of the main window, target 2 s
// each. (b) A member file written into the read folder while the main window is
// shown: the time from the drop until the member is in member_info, polled by
// the window's own one-second timer, target 2.5 s; five drops at different
// moments of the timer's period, the worst counts. The trace is off.
#include "../support/bench_install.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "interface/member_import.h"
#include "platform/dao.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>

#include <xlsxwriter.h>

#include <cstdio>

namespace {

constexpr int kMembers = 500;

void writeWorkbook(const QString& path) {
    lxw_workbook* wb = workbook_new(path.toUtf8().constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    for (int r = 0; r < kMembers; ++r) {
        worksheet_write_number(ws, r, 0, 100000 + r, nullptr);
        worksheet_write_string(ws, r, 1, QString("Member %1").arg(r).toUtf8().constData(), nullptr);
        worksheet_write_number(ws, r, 2, r % 2, nullptr);
        worksheet_write_string(ws, r, 3, "1980-05-30", nullptr);
        worksheet_write_number(ws, r, 4, 150 + r % 50, nullptr);
        worksheet_write_number(ws, r, 5, 1 + r % 4, nullptr);
    }
    workbook_close(wb);
}

bool memberExists(const QString& id) {
    return !objTodayMeasureDB.OpenRecordset("SELECT pindex FROM member_info WHERE id_num = ?", {id}).IsEOF();
}

bool report(const char* what, double ms, double target) {
    const bool ok = ms <= target;
    std::printf("%-56s %9.1f ms  (target %.0f ms) %s\n", what, ms, target, ok ? "PASS" : "FAIL");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {}) || !All_Database_Openning()) return 2;
    strMultiCountry = "KOREA";
    strSelectMachine = "DELKAR DORE II";
    intUsedIDNumberLength = 10;
    Load_frmTorvanel();
    frmTorvanel.form->show();
    frmTorvanel_Form_Activate();

    bool ok = true;
    const QString book = install.root + "members.xlsx";
    writeWorkbook(book);
    for (const char* pass : {"(a) .xlsx of 500 members imported (new members)", "(a) the same file again (updates)"}) {
        QElapsedTimer t;
        t.start();
        const auto result = modImportMemberInformation::Checked_Member_Information_File_Exist_State(book);
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (result.registered != kMembers) {
            std::printf("only %d of %d members registered\n", result.registered, kMembers);
            return 3;
        }
        ok &= report(pass, ms, 2000);
    }

    tfCheckMemberInfoFile = true;
    tfOptionSaveAndTrans = true;
    strInterfaceReadFilePath = Install_Folder("INTERFACE/INTERFACE READ");
    double worst = 0;
    for (int k = 0; k < 5; ++k) {
        // Drops at different moments of the timer's period.
        QElapsedTimer pause;
        pause.start();
        while (pause.elapsed() < 170 * k + 50) app.processEvents(QEventLoop::AllEvents, 10);
        const QString id = QString("00000%1").arg(58710 + k);
        QElapsedTimer t;
        t.start();
        QFile file(strInterfaceReadFilePath + QString("member%1.TXT").arg(k));
        if (!file.open(QIODevice::WriteOnly)) return 2;
        file.write(QString("%1|KIM|1|1980-05-30|172.5").arg(58710 + k).toUtf8());
        file.close();
        while (!memberExists(id) && t.elapsed() < 10000) app.processEvents(QEventLoop::AllEvents, 10);
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (!memberExists(id)) {
            std::printf("the member file %d was not registered\n", k);
            return 3;
        }
        worst = std::max(worst, ms);
        std::printf("    drop %d registered after %.0f ms\n", k, ms);
    }
    ok &= report("(b) member file dropped to member registered, worst of 5", worst, 2500);
    std::printf("\n%s\n", ok ? "PASS" : "FAIL");
    frmTorvanel.form->close();
    return ok ? 0 : 1;
}
