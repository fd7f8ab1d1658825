// Measurements that arrive while a modal window runs its own event loop (a
// message box, the print dialog, a window whose task keeps a change of the
// measurement file open): each positive reply goes out only when its row is
// in the file on the disk, as a copy of the file taken at that moment shows.
#include "road_fixture.h"

#include "database/database_files.h"
#include "foundation/link_state.h"
#include "platform/dao.h"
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
    std::function<std::unique_ptr<QDialog>(QPrinter*)> make;
    // The window's task keeps a transaction of the measurement file open
    // while the window is up (undone when it closes).
    bool holdsChange;
};

void PrintTo(const Modal_Case& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<QDialog> messageBox(QPrinter*) {
    return std::make_unique<QMessageBox>(QMessageBox::Information, "Torvanel", "A message");
}

std::unique_ptr<QDialog> printDialog(QPrinter* printer) { return std::make_unique<QPrintDialog>(printer); }

const Modal_Case kModalCases[] = {
    {"message box", messageBox, false},
    {"print dialog", printDialog, false},
    {"window keeping a change open", messageBox, true},
};

class ModalWindowsReply : public RoadFixture, public ::testing::WithParamInterface<Modal_Case> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        analyser("DELKAR DORE II");
        registerMember("00000123", "Kim", 170.0f, 60.0f);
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
};

TEST_P(ModalWindowsReply, APositiveReplyMeansTheRowIsOnTheDisk) {
    const Modal_Case& c = GetParam();
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    std::unique_ptr<QDialog> window = c.make(&printer);
    window->setObjectName("modalProbe");
    int positive = 0;
    While_Window_Open probe("modalProbe", [&](QWidget*) {
        for (int k = 0; k < 2; ++k) {
            pty->sim.measurement.when.tm_min = 10 + k;
            const size_t before = pty->repliesSeen();
            pty->sim.sendMeasurement();
            ASSERT_TRUE(waitFor([&] { return pty->repliesSeen() > before && byteLinkTransferState == 0; }, 8000));
            positive = pty->countFromProgram(kPositive);
            EXPECT_EQ(onDisk(), positive) << "after reply " << k + 1;
        }
    });
    if (c.holdsChange) objTodayMeasureDB.BeginTrans();
    window->exec();
    if (c.holdsChange) objTodayMeasureDB.Rollback();
    EXPECT_TRUE(probe.ran());
    EXPECT_EQ(onDisk(), positive);
    if (c.holdsChange) {
        EXPECT_EQ(positive, 0);
        EXPECT_EQ(pty->countFromProgram(kNegative), 2);
        // Once the window's change is over, the analyser's next sending is stored.
        ASSERT_TRUE(sendAndWaitForReply());
        EXPECT_EQ(pty->countFromProgram(kPositive), 1);
        EXPECT_EQ(onDisk(), 1);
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
