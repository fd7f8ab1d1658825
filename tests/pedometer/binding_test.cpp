// Binding pedometers to members: the vendor's identification by CPU number with
// the list of the members holding it, the member search window's outcomes, and
// the unbinding from the main window.
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/measure_records.h"
#include "pedometer/frm_select_lifecorder_member.h"
#include "pedometer/frm_used_member_lifecorder_cpuno.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Tests how a pedometer's CPU number is tied to a member and how that tie is undone. The tests
// store members and their CPU numbers in the database, then call the search, window or button code
// directly and compare the returned value, the shared member record, the link state and the
// message boxes with what is expected. Work inside a modal window goes into a handler handed to
// whileDialogOpen before the call that opens the window. Answers to questions are queued in the
// same way, ahead of the click that asks.
class Binding : public PedometerTest {
protected:
    void SetUp() override {
        PedometerTest::SetUp();
        intUsedIDNumberLength = 6;
    }
    // Sets the two columns the CPU number search depends on: the number itself and the flag that
    // data exists for it. The member row must already exist, because an UPDATE without a matching
    // row changes nothing.
    void bind(const QString& id, const QString& cpu, bool withData) {
        objTodayMeasureDB.Execute("UPDATE member_info SET lifecorder_cpuno = ?, lifecorder_data_exist_state = ? "
                                  "WHERE id_num = ?",
                                  {cpu, withData, id});
    }
    // Gives the CPU number and appends "+" when the data flag is set, so one comparison covers
    // both columns: "A12345+" is a holder with data, and "" means both were cleared.
    QString memberCpu(const QString& id) {
        const platform::Recordset rs = objTodayMeasureDB.OpenRecordset(
            "SELECT lifecorder_cpuno, lifecorder_data_exist_state FROM member_info WHERE id_num = ?", {id});
        return rs.Fields("lifecorder_cpuno").toText() + (rs.Fields("lifecorder_data_exist_state").toBool() ? "+" : "");
    }
};

// One holder with data is enough to open the list, which then also shows holders without data. The
// three ways out are told apart by the return value, the new member flag and the link state.
TEST_F(Binding, SeveralHoldersOfTheCpuNumberAreListedToChooseFrom) {
    addMember("000123", "Ann");
    addMember("000456", "Bob");
    addMember("000789", "Cy");
    bind("000123", "A12345", true);
    bind("000456", "A12345", true);
    bind("000789", "A12345", false);  // listed, though it has no data
    loadWindowWith();
    device.Plug(makerImage("", 1));
    // No dump is read in this test, so the CPU number that a read would leave here is set by hand.
    structLifeCorderFix.cpu_no = "A12345";
    QStringList listed;
    QString count;
    whileDialogOpen("frmUsedMemberLifeCorderCpuNo", [&](QDialog*) {
        const FrmUsedMemberLifeCorderCpuNo_Controls& w = frmUsedMemberLifeCorderCpuNo;
        // Members start at row 1. Column 1 holds the member ID and column 19 the CPU number.
        for (int r = 1; r <= 3; ++r) listed << w.GridMemberInfo->TextMatrix(r, 1) + " " + w.GridMemberInfo->TextMatrix(r, 19);
        count = w.lblSearchMemberCount->text();
        w.cmdSelectApply->click();  // nobody shown: the refusal, and the window stays
        EXPECT_TRUE(w.form->isVisible());
        // Row 2 is Bob. The row change handler is called directly, so that he is the member shown
        // before the double click applies the choice.
        w.GridMemberInfo->setRow(2);
        frmUsedMemberLifeCorderCpuNo_GridMemberInfo_RowColChange();
        platform::msgboxQueueAnswer(platform::vbYes);
        frmUsedMemberLifeCorderCpuNo_GridMemberInfo_DblClick();  // runs SELECT APPLY
    });
    // The spaces around the number are deliberate: the search must still match the stored
    // "A12345".
    EXPECT_TRUE(Search_Torvanel_Member_Info_LifeCorder_CpuNo(" A12345 "));
    EXPECT_EQ(m_dialogsSeen, 1);
    EXPECT_EQ(listed, (QStringList{"000123 A12345", "000456 A12345", "000789 A12345"}));
    EXPECT_EQ(count, "3");
    EXPECT_EQ(messages(), (QStringList{"There is no selected member. Select a member.",
                                       "Member ID    : 000456\r\n\r\nMember Name  : Bob\r\n\r\n"
                                       "Saving Lifecorder information to selected member."}));
    // The second button is preselected, so a box without a queued answer does not count as Yes.
    EXPECT_TRUE(platform::msgboxShown()[1].style & platform::vbDefaultButton2);
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.id_number, "000456");
    EXPECT_FALSE(tfUsedMemberLifeCorderCpuNoWindowOpen);

    // "New Member" asks for another member; closing without one and Yes stops the read.
    Torvanel_Member_Info_For_LifeCorder_Init();
    // The result is false here just as it is for a stop, so the request flag is what tells the
    // caller to go on with another member.
    whileDialogOpen("frmUsedMemberLifeCorderCpuNo", [](QDialog*) { frmUsedMemberLifeCorderCpuNo.cmdNewMemberRegister->click(); });
    EXPECT_FALSE(Search_Torvanel_Member_Info_LifeCorder_CpuNo("A12345"));
    EXPECT_TRUE(tfLifeCorderNewMemberRequest);
    // Starts from a value other than 9, so that the 9 checked below can come only from this close.
    byteLifeCorderLinkState = 5;
    whileDialogOpen("frmUsedMemberLifeCorderCpuNo", [](QDialog*) {
        platform::msgboxQueueAnswer(platform::vbYes);
        frmUsedMemberLifeCorderCpuNo.cmdClose->click();
    });
    EXPECT_FALSE(Search_Torvanel_Member_Info_LifeCorder_CpuNo("A12345"));
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_EQ(messages().back(), "There is no selected member.\r\n\r\nDo you want to stop Lifecorder information download?");
}

// A holder whose data flag is off does not count as a match on its own. The search returns false
// without opening a window or showing a message.
TEST_F(Binding, CpuNumberWithoutDataFindsNobody) {
    addMember("000123", "Ann");
    bind("000123", "A12345", false);
    loadWindowWith();
    EXPECT_FALSE(Search_Torvanel_Member_Info_LifeCorder_CpuNo("A12345"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(m_dialogsSeen, 0);
}

// Three runs of the search window: a member without a measurement, one with a measurement, and a
// close without a choice. The chosen member and the upload flag are separate results, since Abe
// stays chosen although nothing reaches the device.
TEST_F(Binding, SearchWindowChoosesAMemberAndWritesItIntoAMakersPedometer) {
    addMember("000123", "Ann");
    // The last argument leaves Abe without a measurement, which is what blocks the write later.
    addMember("000124", "Abe", false);
    addMember("000456", "Bob");
    loadWindowWith();
    device.Plug(makerImage("", 2));
    ASSERT_EQ(Convert_Flash_Manage_ByteArray(device.Info_Block()), 0);
    QStringList found;
    whileDialogOpen("frmSelectLifeCorderMember", [&](QDialog*) {
        const FrmSelectLifeCorderMember_Controls& w = frmSelectLifeCorderMember;
        EXPECT_EQ(w.lblCurrentLifeCorderCPUNo->text(), "A12345");
        // The text may match anywhere in the ID: "12" finds 000123 and 000124 but not 000456, so
        // the third row read below must be blank.
        w.txtSearchContent->setText("12");
        w.cmdSearchMember->click();
        for (int r = 1; r <= 3; ++r) found << w.GridLifeCorderMember->TextMatrix(r, 1);
        EXPECT_EQ(w.txtSearchContent->text(), "");
        w.GridLifeCorderMember->setRow(2);
        frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange();
        platform::msgboxQueueAnswer(platform::vbYes);
        w.cmdSelectMember->click();  // Abe has no measurement: told, nothing written
    });
    // Set beforehand to prove that the window clears it when nothing is written.
    tfLifeCorderMemberUploaded = true;
    Show_frmSelectLifeCorderMember();
    EXPECT_EQ(found, (QStringList{"000123", "000124", ""}));
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.id_number, "000124");
    EXPECT_FALSE(tfLifeCorderMemberUploaded);
    EXPECT_TRUE(device.Last_Written_Block().isEmpty());
    ASSERT_EQ(messages().size(), 2);
    EXPECT_TRUE(messages()[1].startsWith("Member ID Number ==> 000124\r\nMember Name ==> Abe\r\n\r\nNot Exist Measure Data"));

    // Ann has one: written into the device.
    platform::msgboxClearShown();
    whileDialogOpen("frmSelectLifeCorderMember", [&](QDialog*) {
        const FrmSelectLifeCorderMember_Controls& w = frmSelectLifeCorderMember;
        // Option 1 searches by name instead of ID, again on a part of the text: "nn" matches Ann
        // alone, which puts her in row 1.
        w.optSearchOption[1]->click();
        w.txtSearchContent->setText("nn");
        w.cmdSearchMember->click();
        w.GridLifeCorderMember->setRow(1);
        frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange();
        platform::msgboxQueueAnswer(platform::vbYes);
        w.cmdSelectMember->click();
    });
    Show_frmSelectLifeCorderMember();
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.name, "Ann");
    EXPECT_TRUE(tfLifeCorderMemberUploaded);
    // The ID takes ten characters from offset 16 of the block, filled with zeros on the left:
    // 000123 becomes 0000000123.
    EXPECT_EQ(device.Last_Written_Block().mid(16, 10), "0000000123");
    EXPECT_EQ(messages(), QStringList{"Torvanel Member ID : 000123\r\n\r\nTorvanel Member Name : Ann\r\n\r\n"
                                      "Do you want to connect selected member with Lifecorder?"});

    // Close with a member shown, No: nobody.
    whileDialogOpen("frmSelectLifeCorderMember", [&](QDialog*) {
        const FrmSelectLifeCorderMember_Controls& w = frmSelectLifeCorderMember;
        w.txtSearchContent->setText("456");
        w.cmdSearchMember->click();
        w.GridLifeCorderMember->setRow(1);
        frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange();
        w.cmdClose->click();  // the question preselects No
    });
    Show_frmSelectLifeCorderMember();
    // The run before left Ann in this record, so an empty ID shows that closing drops her as well
    // as Bob, who was on display.
    EXPECT_TRUE(Torvanel_Member_Info_For_LifeCorder.id_number.isEmpty());
    EXPECT_TRUE(platform::msgboxShown().back().style & platform::vbDefaultButton2);
}

TEST_F(Binding, SearchWindowClosesItselfWhenThePedometerIsPulledOut) {
    loadWindowWith();
    device.Plug(makerImage("", 1));
    // A member set beforehand must survive when the window closes by itself, unlike the Close
    // button, which empties the record.
    Torvanel_Member_Info_For_LifeCorder = {"000001", "Kept"};
    whileDialogOpen("frmSelectLifeCorderMember", [this](QDialog* dialog) {
        device.Unplug();
        // Events must keep running for the window to react and close. The limit of ten seconds
        // ends the wait if it stays open.
        QDeadlineTimer deadline(10000);
        while (dialog->isVisible() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    });
    Show_frmSelectLifeCorderMember();
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.name, "Kept");
    EXPECT_TRUE(messages().isEmpty());
}

// Deletion goes by member ID and not by CPU number. Ann's rows for OLD999 go too, although the box
// shows A12345, while Bob's rows stay although they carry that same number.
TEST_F(Binding, UnbindingDeletesEveryPedometerRowOfTheMemberAndEmptiesTheCpuBox) {
    addMember("000123", "Ann");
    addMember("000456", "Bob");
    bind("000123", "A12345", true);
    {
        // The inner block ends the life of this database object before the main window is loaded.
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        for (const char* row : {"('000123', 'A12345')", "('000123', 'OLD999')", "('000456', 'A12345')"})
            db.Execute(QString("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES %1").arg(row));
        db.Execute("INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no) VALUES "
                   "(1, '000123', 'A12345'), (2, '000123', 'OLD999'), (3, '000456', 'A12345')");
    }
    loadWindowWith("000123");
    // A lone space counts as an empty box.
    frmTorvanel.txtMemberInfo[8]->setText(" ");
    cmdLifeCorderDisConnect_Click();  // no pedometer shown: nothing asked
    EXPECT_TRUE(messages().isEmpty());

    frmTorvanel.txtMemberInfo[8]->setText("A12345");
    // With no answer queued, the box returns its preselected button, so the three record rows must
    // still be there afterwards.
    cmdLifeCorderDisConnect_Click();  // No, the preselected answer
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(platform::msgboxShown()[0].title, "Delete LifeCorder Data");
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2);
    EXPECT_EQ(rowCount("life_corder_record_data"), 3);

    platform::msgboxQueueAnswer(platform::vbYes);
    cmdLifeCorderDisConnect_Click();
    EXPECT_EQ(messages().back(), "MEMBER ID : 000123\r\n\r\nLC CPU No. : A12345\r\n\r\nLifeCorder Data Delete Complete!");
    EXPECT_EQ(frmTorvanel.txtMemberInfo[8]->text(), "");
    // An empty result also proves that the data flag was cleared, since a set flag would add "+".
    EXPECT_EQ(memberCpu("000123"), "");
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_torvanel_id = '000123'"), 0);
    EXPECT_EQ(rowCount("life_corder_Info", "lc_torvanel_id = '000123'"), 0);
    EXPECT_EQ(rowCount("life_corder_Info"), 1);  // Bob's stay
    EXPECT_EQ(rowCount("life_corder_record_data"), 1);
}

}  // namespace
