// Measurements that arrive while a modal window runs its own event loop (a
// message box, the print dialog, a window whose task keeps a change of the
// measurement file open, the sheet window, its print dialog and a message over
// it): each positive reply goes out only when its row is in the file on the
// disk, as a copy of the file taken at that moment shows.
#include "road_fixture.h"

#include "database/database_files.h"
#include "foundation/link_state.h"
#include "foundation/main_window.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/result_real_print.h"
#include "support/modal_window.h"

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

struct Modal_Case {
    const char* name;
    // Opens the windows, one of them the window named `probe` whose modal loop
    // the measurements arrive in; returns once all are closed.
    std::function<void(QPrinter*)> run;
    const char* probe;
    // The window's task keeps a transaction of the measurement file open
    // while the window is up (undone when it closes).
    bool holdsChange;
};

void PrintTo(const Modal_Case& c, std::ostream* os) { *os << c.name; }

constexpr const char* kProbe = "modalProbe";

void messageBox(QWidget* owner) {
    QMessageBox box(QMessageBox::Information, "Torvanel", "A message", QMessageBox::Ok, owner);
    box.setObjectName(kProbe);
    box.exec();
}

void printDialog(QPrinter* printer) {
    QPrintDialog dialog(printer);
    dialog.setObjectName(kProbe);
    dialog.exec();
}

// The sheet window as RESULT PAGE opens it, modal, showing the member's
// measurement; `inside`, when given, runs in its loop.
void sheetWindow(std::function<void(QWidget*)> inside) {
    std::unique_ptr<QDialog> sheet(Load_frmMemberResultPage());
    std::unique_ptr<While_Window_Open> opened;
    if (inside)
        opened = std::make_unique<While_Window_Open>("frmMemberResultPage", [inside](QWidget* window) {
            EXPECT_TRUE(frmMemberResultPage.rsMemberMeasure.IsOpen());
            inside(window);
        });
    sheet->exec();
    if (opened) EXPECT_TRUE(opened->ran());
}

// The sheet window's print button: its printer dialog, named for the probe.
void sheetPrintDialog(QWidget*) {
    const auto choose = Choose_Result_Printer;
    Choose_Result_Printer = [](QPrinter& printer, QWidget* owner) {
        QPrintDialog dialog(&printer, owner);
        dialog.setObjectName(kProbe);
        return dialog.exec() == QDialog::Accepted;
    };
    FrmMemberResultPage::lblPrint_Click();
    Choose_Result_Printer = choose;
}

const Modal_Case kModalCases[] = {
    {"message box", [](QPrinter*) { messageBox(nullptr); }, kProbe, false},
    {"print dialog", printDialog, kProbe, false},
    {"window keeping a change open", [](QPrinter*) { messageBox(nullptr); }, kProbe, true},
    {"sheet window", [](QPrinter*) { sheetWindow(nullptr); }, "frmMemberResultPage", false},
    {"print dialog of the sheet window", [](QPrinter*) { sheetWindow(sheetPrintDialog); }, kProbe, false},
    {"message over the sheet window", [](QPrinter*) { sheetWindow(messageBox); }, kProbe, false},
};

class ModalWindowsReply : public RoadFixture, public ::testing::WithParamInterface<Modal_Case> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        analyser("DELKAR DORE II");
        const double member = registerMember("00000123", "Kim", 170.0f, 60.0f);
        // The member chosen in the main window's list, as RESULT PAGE finds it.
        keptMemberList = frmTorvanel.GridMemberInfo;
        memberList.setCols(2);
        memberList.setRows(2);
        memberList.setTextMatrix(1, 0, QString::number(member));
        memberList.setTextMatrix(1, 1, "00000123");
        memberList.setRow(1);
        frmTorvanel.GridMemberInfo = &memberList;
    }
    void TearDown() override {
        frmTorvanel.GridMemberInfo = keptMemberList;
        RoadFixture::TearDown();
    }
    // The member's measurements in a copy of the file and its log taken now,
    // with the program's connection left as it is.
    int onDisk() {
        const QString path = Today_Measure_DataBase_Path();
        QTemporaryDir copyDir;
        const QString copy = copyDir.filePath("Today_Measure.mdb");
        EXPECT_TRUE(QFile::copy(path, copy));
        if (QFile::exists(path + "-wal")) {
            EXPECT_TRUE(QFile::copy(path + "-wal", copy + "-wal"));
        }
        platform::Database db = platform::OpenDatabase(copy, Database_Password_For(path));
        const int n =
            db.OpenRecordset("SELECT COUNT(*) FROM member_data WHERE id_number = '00000123'").Fields(0).toInt();
        db.Close();
        platform::Database_Forget(copy);
        return n;
    }

    platform::FlexGrid memberList;
    platform::FlexGrid* keptMemberList = nullptr;
};

TEST_P(ModalWindowsReply, APositiveReplyMeansTheRowIsOnTheDisk) {
    const Modal_Case& c = GetParam();
    // A measurement stored before, for the sheet window to show and print.
    ASSERT_TRUE(sendAndWaitForReply());
    const int stored = pty->countFromProgram(kPositive);
    ASSERT_EQ(onDisk(), stored);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    int positive = 0;
    While_Window_Open probe(c.probe, [&](QWidget*) {
        for (int k = 0; k < 2; ++k) {
            pty->sim.measurement.when.tm_min = 10 + k;
            const size_t before = pty->repliesSeen();
            pty->sim.sendMeasurement();
            ASSERT_TRUE(waitFor([&] { return pty->repliesSeen() > before && byteLinkTransferState == 0; }, 8000));
            positive = pty->countFromProgram(kPositive) - stored;
            EXPECT_EQ(onDisk() - stored, positive) << "after reply " << k + 1;
        }
    });
    if (c.holdsChange) objTodayMeasureDB.BeginTrans();
    c.run(&printer);
    if (c.holdsChange) objTodayMeasureDB.Rollback();
    EXPECT_TRUE(probe.ran());
    EXPECT_EQ(onDisk() - stored, positive);
    if (c.holdsChange) {
        EXPECT_EQ(positive, 0);
        EXPECT_EQ(pty->countFromProgram(kNegative), 2);
        // Once the window's change is over, the analyser's next sending is stored.
        pty->sim.measurement.when.tm_min = 20;
        ASSERT_TRUE(sendAndWaitForReply());
        EXPECT_EQ(pty->countFromProgram(kPositive) - stored, 1);
        EXPECT_EQ(onDisk() - stored, 1);
    } else {
        EXPECT_EQ(positive, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalWindowsReply, ::testing::ValuesIn(kModalCases),
                         [](const ::testing::TestParamInfo<Modal_Case>& info) {
                             QString name = QString::fromLatin1(info.param.name);
                             return name.replace(' ', '_').toStdString();
                         });

}  // namespace
