// The read-and-save window over the simulated pedometer, opened by the timer:
// reading the days with their count, saving and binding, the Close rules, a
// failed read, the member change and the export passes.
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/folders.h"
#include "foundation/measure_records.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_link.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Starts with Ann both in the database and as the current member of the main window, so a
// pedometer with ID 123 belongs to the member on show.
class ReadAndSave : public PedometerTest {
protected:
    void SetUp() override {
        PedometerTest::SetUp();
        intUsedIDNumberLength = 6;
        addMember("000123", "Ann");
        loadWindowWith("000123");
    }
};

const QString kSaveQuestion =
    "Torvanel Member ID : 000123\r\nTorvanel Member Name : Ann\r\n\r\n"
    "Do you want to save Lifecorder information to selected member?";
const QString kSaved = "Torvanel Member ID : 000123\r\nTorvanel Member Name : Ann\r\n\r\nLifecorder information is saved normally.";

// Reading, saving and closing all happen inside the one timer call. The widget texts are copied
// out in the steps because the form is gone once that call returns.
TEST_F(ReadAndSave, ReadsTheDaysSavesThemAndBindsThePedometer) {
    device.Plug(makerImage("123", 7));
    QString total, current, memberShown;
    bool completeShown = false;
    whileReadAndSaveOpen([&] {
        FrmVuviData_Controls& w = frmVuviData;
        total = w.lblTotalReadLifeCorderCount->text();
        current = w.lblCurrentReadLifeCorderCount->text();
        // isHidden looks at the label's own setting, whatever the state of the widgets around it.
        completeShown = !w.lblLifeCorderComplete->isHidden();
        memberShown = w.lblDisplayMemberID->text() + " " + w.lblDisplayMemberName->text();
        EXPECT_TRUE(w.cmdSave->isEnabled());
        // The answer is queued before the click, because the question is asked and answered within
        // it.
        platform::msgboxQueueAnswer(platform::vbYes);
        w.cmdSave->click();
        w.cmdClose->click();  // saved: closes without asking again
    });
    trmLifeCorder_Timer();
    ASSERT_TRUE(m_windowRan);
    EXPECT_EQ(total, "7");
    EXPECT_EQ(current, "7");
    EXPECT_TRUE(completeShown);
    EXPECT_EQ(memberShown, "000123 Ann");
    // Exactly two messages: a third would mean that Close had asked again after the save.
    EXPECT_EQ(messages(), (QStringList{kSaveQuestion, kSaved}));
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_torvanel_id = '000123' AND lc_data_cpu_no = 'A12345'"), 7);
    EXPECT_EQ(frmTorvanel.txtMemberInfo[8]->text(), "A12345");
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    EXPECT_FALSE(tfVuviDataWindowOpen);
    EXPECT_EQ(frmVuviData.form, nullptr);
}

TEST_F(ReadAndSave, CloseDoesNothingWhileReadingAndAsksBeforeLeavingUnsaved) {
    device.Plug(makerImage("123", 3));
    // A click on Close while day 2 is being read.
    bool stillOpen = false;
    // The observer is called in the middle of the reading loop, which is the one way to press
    // Close while a day read is under way; 13 is 3 * 2 + 7, so this is day 2.
    device.Set_Call_Observer([&](const platform::Vuvi_Call& c) {
        if (c.Text() != "Vuvi_BRead(0,0,13,744)") return;
        vuvi_data::cmdClose_Click();
        stillOpen = frmVuviData.form != nullptr && frmVuviData.form->isVisible();
    });
    whileReadAndSaveOpen([] {
        platform::msgboxQueueAnswer(platform::vbNo);
        frmVuviData.cmdClose->click();  // unsaved: the save question, answered No
    });
    trmLifeCorder_Timer();
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(messages(), QStringList{kSaveQuestion});
    EXPECT_EQ(rowCount("life_corder_record_data"), 0);
    // Answering No also ends in state 9, so the next tick does not read the same pedometer again.
    EXPECT_EQ(byteLifeCorderLinkState, 9);
}

TEST_F(ReadAndSave, FailedDayReadClosesTheWindowAtOnceWithoutStoring) {
    device.Plug(makerImage("123", 5));
    // 16 is 3 * 3 + 7. Without a further argument the failure happens once, which is why the
    // second tick can succeed.
    device.Inject_Failure("Vuvi_BRead", 0, 16);  // day 3
    whileReadAndSaveOpen([] {});
    trmLifeCorder_Timer();
    EXPECT_FALSE(m_windowRan);
    EXPECT_EQ(byteLifeCorderLinkState, 17);
    EXPECT_EQ(intLifeCorderRetryCount, 1);
    EXPECT_TRUE(messages().isEmpty());
    // Not even the info row is there, since the database is written on saving and not during the
    // read.
    EXPECT_EQ(rowCount("life_corder_Info"), 0);
    // The next tick reads it again, completely.
    whileReadAndSaveOpen([] {});
    trmLifeCorder_Timer();
    EXPECT_TRUE(m_windowRan);
    EXPECT_EQ(byteLifeCorderLinkState, 9);
    // A complete reading clears the count, so an earlier failure does not use up the attempts of a
    // later one.
    EXPECT_EQ(intLifeCorderRetryCount, 0);
}

TEST_F(ReadAndSave, FailedSaveLeavesTheDatabaseAsItWasAndAsksAgainAtClose) {
    device.Plug(makerImage("123", 7));
    {
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        // The refused date lies inside the seven days up to 2013-04-18 and at neither end, so the
        // save breaks off when some days have already been inserted.
        db.Execute("CREATE TRIGGER refuse_day BEFORE INSERT ON life_corder_record_data WHEN NEW.lc_data_date = "
                   "'2013-04-16' BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
    whileReadAndSaveOpen([] {
        platform::msgboxQueueAnswer(platform::vbYes);
        frmVuviData.cmdSave->click();
        platform::msgboxQueueAnswer(platform::vbNo);
        frmVuviData.cmdClose->click();  // not saved: asked again, No
    });
    trmLifeCorder_Timer();
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], kSaveQuestion);
    EXPECT_TRUE(shown[1].contains("disk full")) << shown[1].toStdString();
    EXPECT_EQ(shown[2], kSaveQuestion);
    // The info row and the days that went in before the failure must be gone again, and the
    // pedometer must not be bound to the member either.
    EXPECT_EQ(rowCount("life_corder_Info"), 0);
    EXPECT_EQ(rowCount("life_corder_record_data"), 0);
    EXPECT_EQ(frmTorvanel.txtMemberInfo[8]->text(), "");
}

// The change goes through three steps, search, choice and confirmation, and Save stays disabled
// while the search panel is open.
TEST_F(ReadAndSave, AnotherMemberCanBeChosenAfterConfirmation) {
    addMember("000456", "Bob");
    device.Plug(makerImage("123", 2));
    QStringList confirmation;
    whileReadAndSaveOpen([&] {
        FrmVuviData_Controls& w = frmVuviData;
        w.cmdChangeMemberForLifeCorder->click();
        EXPECT_FALSE(w.fraSelectMemberForLifeCorder->isHidden());
        EXPECT_FALSE(w.cmdSave->isEnabled());
        w.cmdMemberView->click();  // empty search: nothing
        EXPECT_EQ(w.GridLifeCorderMember->TextMatrix(1, 1), "");
        // A part of the ID is enough: 45 matches 000456 but not 000123, so row 1 holds Bob and row
        // 2 stays empty.
        w.txtSearchContent->setText("45");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w.txtSearchContent, &enter);  // searches, and presses no button
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_EQ(w.txtSearchContent->text(), "");
        EXPECT_EQ(w.GridLifeCorderMember->TextMatrix(1, 2), "Bob");
        EXPECT_EQ(w.GridLifeCorderMember->TextMatrix(2, 1), "");
        w.GridLifeCorderMember->setRow(1);
        // The handler is called by hand to make row 1 count as the user's choice before the panel
        // is left.
        vuvi_data::GridLifeCorderMember_RowColChange();
        w.cmdHidden->click();
        // Index 0 of both label groups is the ID, so the pair shows the old and the new member
        // side by side.
        confirmation = {w.lblBeforeMember[0]->text(), w.lblCurrentMember[0]->text()};
        EXPECT_FALSE(w.picChangeMemberInfo->isHidden());
        w.cmdNewMemberInfoChange->click();
        EXPECT_TRUE(w.fraSelectMemberForLifeCorder->isHidden());
        EXPECT_EQ(w.lblDisplayMemberID->text(), "000456");
        platform::msgboxQueueAnswer(platform::vbYes);
        w.cmdClose->click();  // unsaved: asks, Yes stores for the new member
    });
    trmLifeCorder_Timer();
    EXPECT_EQ(confirmation, (QStringList{"000123", "000456"}));
    EXPECT_EQ(Torvanel_Member_Info_For_LifeCorder.id_number, "000456");
    // Both days go to the chosen member, although the pedometer itself still carries the ID 123.
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_torvanel_id = '000456'"), 2);
    EXPECT_EQ(rowCount("life_corder_record_data", "lc_data_torvanel_id = '000123'"), 0);
    EXPECT_EQ(frmTorvanel.txtMemberInfo[8]->text(), "");  // the main window shows another member
}

// The export does not depend on the database: the sheets must be written although the trigger
// below refuses the info row.
TEST_F(ReadAndSave, KoreanSuvoSaveExportsFourteenThenThirtyDaySheetsEvenWhenStoringFails) {
    strMultiCountry = "KOREA";
    strSelectMachine = "SUVO 582 DORE";
    tfCheckMakeMeasureText = true;
    tfCheckMakeMeasureCSV = false;
    tfCheckMakeMeasureJPG = true;
    // The export covers both periods in one save; this setting must be false again afterwards, so
    // the passes may not leave it changed.
    tfLifeCorder15Day = false;
    device.Plug(makerImage("123", 2));
    {
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        db.Execute("CREATE TRIGGER refuse_info BEFORE INSERT ON life_corder_Info BEGIN SELECT RAISE(ABORT, 'no'); END");
    }
    whileReadAndSaveOpen([] {
        platform::msgboxQueueAnswer(platform::vbYes);
        frmVuviData.cmdSave->click();
        // Closes the form directly and not through Close, which would ask about the reading that
        // is still unsaved.
        frmVuviData.form->done(0);
    });
    trmLifeCorder_Timer();
    // Both periods' sheets of the latest measurement, text and picture, in the
    // interface folder under one base name; the text as the fixed KOREA block.
    QDir folder(strInterfaceWriteFilePath);
    const QStringList written = folder.entryList(QDir::Files, QDir::Name);
    // Two periods in two formats, text and picture, make four; CSV is switched off.
    ASSERT_EQ(written.size(), 4) << written.join(" ").toStdString();
    // The names are sorted, so the first is the 14 day picture, and what stands before _14. is the
    // base name shared by all four.
    const QString base = written[0].left(written[0].indexOf("_14."));
    EXPECT_TRUE(base.endsWith("000123")) << base.toStdString();
    EXPECT_EQ(written, (QStringList{base + "_14.JPG", base + "_14.TXT", base + "_30.JPG", base + "_30.TXT"}));
    EXPECT_EQ(QFileInfo(folder.filePath(base + "_14.TXT")).size(), 5000);
    // A null image would mean that the picture exists but cannot be decoded.
    EXPECT_FALSE(QImage(folder.filePath(base + "_30.JPG")).isNull());
    EXPECT_FALSE(tfLifeCorder15Day);
    EXPECT_EQ(rowCount("life_corder_Info"), 0);
}

}  // namespace
