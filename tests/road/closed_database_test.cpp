// A measurement that arrives when the member cannot be looked up: the restore
// window has closed every database, or the member table cannot be read. The
// measurement is never acknowledged without its row, and never taken for one of
// an unregistered member.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/frm_restore.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "platform/msgbox.h"
#include "shell/new_member_dialog.h"
#include "shell/torvanel_commands.h"

#include <QDialog>
#include <QTimer>

namespace {

class ClosedDatabaseTest : public RoadFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        analyser("EZA 461");
        registerMember("00000123", "Kim", 170.0f, 60.0f);
        tfNewMemberRegistry = GetParam();
        // Were the new-member dialog to open, it would be closed without a member.
        QObject::connect(&dialogWatch, &QTimer::timeout, [this] {
            QDialog* dialog = frmNewMemberInfo.form;
            if (!dialog || !dialog->isVisible()) return;
            dialogShown = true;
            dialog->close();
        });
        dialogWatch.start(5);
    }
    void TearDown() override {
        tfNewMemberRegistry = false;
        RoadFixture::TearDown();
    }
    static bool unregisteredPrompt() {
        for (const auto& box : platform::msgboxShown())
            if (box.text.contains("Do measurement after member registration.")) return true;
        return false;
    }
    bool dialogShown = false;
    QTimer dialogWatch;
};

TEST_P(ClosedDatabaseTest, MeasurementWhileTheRestoreWindowIsOpenIsStoredOrRefused) {
    bool answered = false;
    int storedWhileOpen = -1;
    // Once the window is up and waits for the user (its load lets events run
    // before that).
    QTimer whileOpen;
    QObject::connect(&whileOpen, &QTimer::timeout, [&] {
        if (!frmRestore.form || !frmRestore.form->isVisible()) return;
        whileOpen.stop();
        answered = sendAndWaitForReply();
        storedWhileOpen = pty->countFromProgram(kPositive);
        frmRestore_cmdExit_Click();
    });
    whileOpen.start(5);
    mnuDB_Click(1);
    ASSERT_TRUE(answered);
    ASSERT_FALSE(tfRestoreWindowOpen);
    ASSERT_TRUE(objTodayMeasureDB.IsOpen());
    // Refused while the files were closed: nothing was acknowledged, so the
    // analyser still has it.
    EXPECT_EQ(storedWhileOpen, 0);
    EXPECT_EQ(pty->countFromProgram(kNegative), 1);
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(unregisteredPrompt());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 0);

    // Sent again once the window is closed, it is stored.
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
}

TEST_P(ClosedDatabaseTest, MemberTableThatCannotBeReadIsAFailedSave) {
    objTodayMeasureDB.Execute("ALTER TABLE member_info RENAME TO member_info_away");
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kNegative), 1);
    EXPECT_EQ(pty->countFromProgram(kPositive), 0);
    EXPECT_FALSE(dialogShown);
    EXPECT_FALSE(unregisteredPrompt());
    platform::Recordset logged = objErrorLogDB.OpenRecordset("SELECT err_function FROM runtime_err");
    QStringList procedures;
    for (; !logged.IsEOF(); logged.MoveNext()) procedures << logged.Fields(0).toText();
    EXPECT_TRUE(procedures.contains("Get_Member_Index_SQL")) << procedures.join(", ").toStdString();

    // The member table back: the analyser's second try is stored.
    objTodayMeasureDB.Execute("ALTER TABLE member_info_away RENAME TO member_info");
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data"), 1);
}

INSTANTIATE_TEST_SUITE_P(Registration, ClosedDatabaseTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RegistrationOn" : "RegistrationOff"; });

}  // namespace

