// A measurement from an ID that no member has, with registration on the spot:
// the new-member dialog filled from the frame, INSERT (the measurement stored
// once for the new member), SKIP and the display timer (nothing stored), and
// the height checked against the model's range.
#include "road_fixture.h"

#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/dates.h"
#include "platform/maskedit.h"
#include "platform/msgbox.h"
#include "shell/new_member_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Measures with an ID no member has while tfNewMemberRegistry is on, so that the new-member dialog
// opens in the middle of handling the record. Each test first hands whenNewMemberDialogShows a
// callback that plays the operator, then sends; the callback runs while the dialog is up and has
// to bring about its closing, after which the reply goes out and the database is checked. INSERT
// yields one member and one measurement linked to it, while SKIP and the display timer leave
// neither. The dialog and the received values are globals shared with the program, so one test
// sends no second record but overwrites those values itself.
class NewMemberTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // Without this switch an unknown ID only brings the prompt to register first, and the
        // dialog would not open.
        tfNewMemberRegistry = true;
    }
    void TearDown() override {
        // The switch is a global that outlives the test, so it is cleared again for the tests that
        // expect the prompt.
        tfNewMemberRegistry = false;
        RoadFixture::TearDown();
    }

    // The controls are there to use while the dialog is open; the form pointer is null once it has
    // closed, which is how the tests tell the two states apart.
    FrmNewMemberInfo_Controls& d() { return frmNewMemberInfo; }
    int measurements() { return rows("SELECT COUNT(*) FROM member_data"); }
    int members() { return rows("SELECT COUNT(*) FROM member_info"); }
    static QString lastMessage() {
        const auto& shown = platform::msgboxShown();
        // With no message shown, back() on the empty list would be undefined, so an empty text is
        // returned and a comparison simply fails.
        return shown.empty() ? QString() : shown.back().text;
    }
};

}  // namespace

TEST_F(NewMemberTest, InsertRegistersTheMemberFromTheFrameAndStoresItsMeasurementOnce) {
    analyser("DELKAR DORE II");
    pty->sim.measurement.id = "777";
    pty->sim.measurement.heightTenths = 1715;
    pty->sim.measurement.sex = 0;
    pty->sim.measurement.age = 35;
    // The age counts the year of birth as one: in 2013 an age of 35 gives 2013 - 35 + 1 = 1979.
    const int birthYear = QDate::currentDate().year() - 35 + 1;
    // Set before sending, because the dialog opens and closes inside sendAndWaitForReply.
    whenNewMemberDialogShows([&] {
        // The ID is filled up with zeros to eight characters, the form in which members are
        // stored.
        EXPECT_EQ(d().txtMemberInfo[0]->text(), "00000777");
        EXPECT_EQ(d().txtMemberInfo[3]->text(), "171.5");
        EXPECT_FALSE(d().txtMemberInfo[3]->isEnabled());  // the measured height is not typed over
        EXPECT_EQ(d().lblMemberSex->text(), "Female");
        EXPECT_EQ(d().mskBirthYYYY->Text(), QString::number(birthYear));
        // The frame brings an age but no birthday, so the first of January of the derived year
        // stands in for it.
        EXPECT_EQ(Read_Date_Text(d().mskBirthDay->Text()), QDate(birthYear, 1, 1));
        d().txtMemberInfo[1]->setText("New Person");
        d().txtMemberInfo[2]->setText("0123");
        d().cmdInsertMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_TRUE(tfNewMemberInserted);
    EXPECT_FALSE(tfNewMemberInfoWindowOpen);
    EXPECT_EQ(frmNewMemberInfo.form, nullptr);

    platform::Recordset member = query("SELECT * FROM member_info WHERE id_num = '00000777'");
    ASSERT_FALSE(member.IsEOF());
    EXPECT_EQ(member.Fields("pname").toText(), "New Person");
    EXPECT_EQ(member.Fields("sungbyul").toText(), "0");
    EXPECT_FLOAT_EQ(member.Fields("height").toSingle(), 171.5f);
    EXPECT_EQ(member.Fields("birthday").toDate(), QDate(birthYear, 1, 1));
    EXPECT_EQ(member.Fields("tel_num").toText(), "0123");
    // Registering through the dialog leaves the unit column null.
    EXPECT_TRUE(member.Fields("IsKgLb").IsNull());

    ASSERT_EQ(measurements(), 1);
    platform::Recordset data = query("SELECT pinfo_index, id_number, mname FROM member_data");
    // The measurement must point at the index the new member was given on insertion, which was not
    // known when the frame arrived.
    EXPECT_EQ(data.Fields(0).toLong(), member.Fields("pindex").toLong());
    EXPECT_EQ(data.Fields(1).toText(), "00000777");
    EXPECT_EQ(data.Fields(2).toText(), "New Person");
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    EXPECT_TRUE(platform::msgboxShown().empty());  // no "register first" prompt
}

// The dialog's loop lets the analyser's next measurement be decoded while it is
// open: the new member and the first measurement keep the first one's values.
TEST_F(NewMemberTest, AMeasurementDecodedWhileTheDialogIsOpenLeavesTheNewMemberItsOwnValues) {
    analyser("DELKAR DORE II");
    pty->sim.measurement.id = "777";
    pty->sim.measurement.sex = 0;
    whenNewMemberDialogShows([&] {
        // What a second record's decoding leaves in the shared values.
        Measure_Variable_Init();
        // Each value differs from the first record's (sex 0, ID 777), so a value read from the
        // globals after the dialog opened would show up in the checks below.
        Received_Measure_Values.strReceivedSex = "1";
        Received_Measure_Values.strReceivedMemberName = "Other";
        Received_Measure_Values.sngReceivedHeight = 181.0f;
        strReceivedMemberID = "00000999";
        // An index of 0 here would link the first measurement to no member if the save relied on
        // this global.
        dblReceivedMemberIndex = 0;
        d().txtMemberInfo[1]->setText("New Person");
        d().cmdInsertMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_TRUE(tfNewMemberInserted);
    platform::Recordset member = query("SELECT pindex, sungbyul FROM member_info WHERE id_num = '00000777'");
    ASSERT_FALSE(member.IsEOF());
    // "0" is what the first record sent; "1" would mean the sex was read when INSERT was clicked.
    EXPECT_EQ(member.Fields("sungbyul").toText(), "0");
    ASSERT_EQ(measurements(), 1);
    platform::Recordset data = query("SELECT pinfo_index, id_number, mname FROM member_data");
    EXPECT_EQ(data.Fields(0).toLong(), member.Fields("pindex").toLong());
    EXPECT_EQ(data.Fields(1).toText(), "00000777");
    EXPECT_EQ(data.Fields(2).toText(), "New Person");
}

TEST_F(NewMemberTest, SkipAsksAndStoresNothingWhenAnsweredYes) {
    analyser("DELKAR DORE II");
    pty->sim.measurement.id = "778";
    whenNewMemberDialogShows([&] {
        // Answers are queued before the click, since the message box takes its answer while the
        // click is being handled.
        platform::msgboxQueueAnswer(platform::vbNo);
        frmNewMemberInfo_cmdSKIPMember_Click();
        ASSERT_NE(frmNewMemberInfo.form, nullptr);  // No keeps the dialog open
        const platform::ShownMessage question = platform::msgboxShown().back();
        EXPECT_TRUE(question.text.startsWith("In case of skip, currently measured information is not saved."));
        // The second button of a Yes/No box is No, so pressing Enter by habit does not throw the
        // measurement away.
        EXPECT_EQ(question.style, platform::vbYesNo | platform::vbCritical | platform::vbDefaultButton2);
        d().txtMemberInfo[1]->setText("Not Wanted");
        platform::msgboxQueueAnswer(platform::vbYes);
        d().cmdSKIPMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_FALSE(tfNewMemberInserted);
    // The name typed before skipping is not kept either.
    EXPECT_EQ(members(), 0);
    EXPECT_EQ(measurements(), 0);
    EXPECT_TRUE(lastMessage().endsWith("Do measurement after member registration."));
    // A skipped measurement is still acknowledged, just like one with an unknown ID when
    // registration is off.
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
}

// While the dialog is open the link waits: what the analyser sends meanwhile is
// held up to its bound and the rest dropped, with one error row; once the
// dialog closes the skipped measurement gets its positive reply and the link
// reads on.
TEST_F(NewMemberTest, InputWhileTheDialogIsOpenIsHeldToItsBound) {
    analyser("DELKAR DORE II");
    pty->sim.measurement.id = "780";
    // Sixteen times the bound, so that fifteen parts have to be dropped and the two counters can
    // be told apart.
    const qint64 sent = 16 * kHeldInputLimit;
    whenNewMemberDialogShows([&] {
        {
            // The noise holds no start byte 0x02, so it cannot be taken for a frame. The inner
            // block ends the flood before the dialog is skipped.
            Flood noise(pty->sim.masterFd(), std::string(static_cast<size_t>(sent), '\xFF'));
            // Held and dropped bytes must add up to what was sent, so no byte goes uncounted; only
            // then are the single figures checked.
            ASSERT_TRUE(waitFor([&] { return Held_Input_Bytes() + Held_Input_Dropped() == sent; }, 60000));
        }
        EXPECT_EQ(Held_Input_Bytes(), kHeldInputLimit);
        // The port's own buffer is emptied into the held input, so it does not grow in place of
        // it.
        EXPECT_EQ(Com1().inBufferCount(), 0);
        EXPECT_EQ(pty->repliesSeen(), 0u) << "the link waits for the dialog";
        platform::msgboxQueueAnswer(platform::vbYes);
        d().cmdSKIPMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 1);
    EXPECT_TRUE(lastMessage().endsWith("Do measurement after member registration."));
    // Both counters go back to zero once the link reads on, which leaves the full bound for the
    // next dialog.
    ASSERT_TRUE(waitFor([] { return Held_Input_Bytes() == 0 && Held_Input_Dropped() == 0; }, 5000));
    // One row for the whole flood, not one for each piece that was dropped.
    EXPECT_EQ(errorRows(), 1);
    EXPECT_TRUE(objErrorLogDB.OpenRecordset("SELECT err_msg FROM runtime_err").Fields(0).toText().startsWith(
        "Input_Too_Long"));

    // This ID is registered, so no dialog opens and the second reply shows that the link works
    // again after the flood.
    registerMember("00000781", "Lee", 170.0f, 60.0f);
    pty->sim.measurement.id = "781";
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(pty->countFromProgram(kPositive), 2);
    EXPECT_EQ(measurements(), 1);
}

TEST_F(NewMemberTest, TheDisplayTimerClosesTheDialogOnItsHundredAndTwentyFirstTickAndStoresNothing) {
    analyser("DELKAR DORE II");
    pty->sim.measurement.id = "779";
    whenNewMemberDialogShows([&] {
        d().txtMemberInfo[1]->setText("Too Late");
        const QColor before = d().lblNewMember->palette().color(QPalette::WindowText);
        frmNewMemberInfo_tmrDusplayDelayTime_Timer();
        EXPECT_NE(d().lblNewMember->palette().color(QPalette::WindowText), before);  // the title blinks
        // The handler is called directly so that the test need not wait. With the first call above
        // this makes 120 ticks, after which the dialog must still be open; the next call closes
        // it.
        for (int tick = 2; tick <= 120; ++tick) frmNewMemberInfo_tmrDusplayDelayTime_Timer();
        ASSERT_NE(frmNewMemberInfo.form, nullptr);
        frmNewMemberInfo_tmrDusplayDelayTime_Timer();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_FALSE(tfNewMemberInserted);
    // The typed name is dropped, because running out of time counts as a skip and not as an
    // INSERT.
    EXPECT_EQ(members(), 0);
    EXPECT_EQ(measurements(), 0);
}

TEST_F(NewMemberTest, AChildOfNinetyFiveCentimetresIsRegisteredOnAModelThatMeasuresFromEighty) {
    analyser("SUVO RUNO");
    pty->sim.measurement.id = "880";
    // Heights are sent in tenths: 950 is 95 cm, below the registered adults but above this model's
    // lower limit of 80. The box shows "95" without a decimal.
    pty->sim.measurement.heightTenths = 950;
    pty->sim.measurement.age = 6;
    whenNewMemberDialogShows([&] {
        EXPECT_EQ(d().txtMemberInfo[3]->text(), "95");
        d().txtMemberInfo[1]->setText("Child");
        d().cmdInsertMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_TRUE(tfNewMemberInserted);
    EXPECT_FLOAT_EQ(query("SELECT height FROM member_info").Fields(0).toSingle(), 95.0f);
    EXPECT_EQ(measurements(), 1);
}

TEST_F(NewMemberTest, WithoutAMeasuredHeightTheBoxIsOpenAndTheTypedHeightIsCheckedAgainstTheModel) {
    analyser("SUVO RUNO");
    pty->sim.measurement.id = "881";
    // Zero means that no height was measured, so the box stays empty and open for typing instead
    // of showing 0.
    pty->sim.measurement.heightTenths = 0;
    std::vector<QString> refusals;
    whenNewMemberDialogShows([&] {
        QLineEdit* height = d().txtMemberInfo[3];
        EXPECT_TRUE(height->isEnabled());
        EXPECT_TRUE(height->text().isEmpty());
        d().txtMemberInfo[1]->setText("Child");
        // One value for each refusal: nothing typed, 75 below the minimum of 80, and 201.5 just
        // above the maximum of 200.
        for (const char* typed : {"", "75", "201.5"}) {
            height->setText(typed);
            d().cmdInsertMember->click();
            ASSERT_NE(frmNewMemberInfo.form, nullptr);
            // Kept at once, since the next refusal becomes the last message.
            refusals.push_back(lastMessage());
        }
        height->setText("95");
        d().cmdInsertMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    // The size is asserted first because the lines below index the list.
    ASSERT_EQ(refusals.size(), 3u);
    EXPECT_EQ(refusals[0], "Input member height.\r\n\r\nHeight should be inputted in order to save member information.");
    EXPECT_EQ(refusals[1], "Height of member is shorter than 80 cm.\r\n\r\nHeight should be minimum 80 cm and above in "
                           "order to save member information.");
    EXPECT_EQ(refusals[2], "Height of member is taller than 200 cm.\r\n\r\nHeight should be maximum 200 cm and below "
                           "in order to save member information.");
    EXPECT_FLOAT_EQ(query("SELECT height FROM member_info").Fields(0).toSingle(), 95.0f);
    EXPECT_EQ(measurements(), 1);
}

TEST_F(NewMemberTest, AnIdInUseIsRefusedAndTheDialogStaysOpen) {
    analyser("DELKAR DORE II");
    registerMember("00000555", "Taken", 170.0f, 60.0f);
    pty->sim.measurement.id = "0";  // an ID of zeros opens the dialog with an empty ID box
    whenNewMemberDialogShows([&] {
        EXPECT_TRUE(d().txtMemberInfo[0]->text().isEmpty());
        d().txtMemberInfo[0]->setText("00000556");
        d().cmdDuplicateCheck->click();
        // The check button carries its own result: "USED OK" once the ID in the box was found to
        // be free.
        EXPECT_EQ(d().cmdDuplicateCheck->text(), "USED OK");
        d().txtMemberInfo[0]->setText("00000555");
        d().txtMemberInfo[1]->setText("Second");
        // The earlier "USED OK" was for 00000556, not for the ID now in the box. INSERT looks the
        // ID up itself, so an old result does not let a duplicate through.
        d().cmdInsertMember->click();
        ASSERT_NE(frmNewMemberInfo.form, nullptr);
        EXPECT_TRUE(lastMessage().startsWith("The ID of inputted member is already registered and in use."));
        EXPECT_EQ(d().cmdDuplicateCheck->text(), "ID Check");
        d().txtMemberInfo[0]->setText("00000556");
        // Accepted without pressing the check button again, as INSERT makes its own check.
        d().cmdInsertMember->click();
    });
    ASSERT_TRUE(sendAndWaitForReply());
    EXPECT_EQ(members(), 2);
    // The measurement is stored under the ID typed in the dialog, not under the zeros that were
    // sent.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE id_number = '00000556'"), 1);
}
