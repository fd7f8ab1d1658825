// The backup window, the restore window and the folder picker they share.
#include "backup_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/frm_backup.h"
#include "database/frm_folder_select.h"
#include "database/frm_restore.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QTreeView>

namespace {

// Windows a test leaves open are deleted before the base TearDown closes the databases and puts
// the settings back.
class Windows : public BackupFixture {
protected:
    void TearDown() override {
        for (QDialog* form : {frmBackUp.form, frmRestore.form})
            if (form) delete form;
        BackupFixture::TearDown();
    }
    // One digit per file box, in the form of strDBBackupSelectFile: 1 ticked, 2 greyed, 0 off.
    // "1200000" is the first box ticked, the second greyed and the rest off.
    static QString checks() {
        QString out;
        for (const QCheckBox* box : frmBackUp.chkDbSelectFile)
            out += box->checkState() == Qt::Checked ? '1' : box->checkState() == Qt::PartiallyChecked ? '2' : '0';
        return out;
    }
    // Windows that closed are deleted.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // sendEvent delivers the key at once and straight to the target, so the widget needs no
    // keyboard focus.
    static void key(QWidget* target, int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
    }
};

// type and selection are the stored settings, shown is the checks() string expected from them.
// Type button 0 is manual and 1 automatic; the term button counts only with the automatic one.
struct Settings_Case {
    const char* type;
    const char* selection;
    int typeButton;  // -1 none
    int termButton;  // -1 none
    const char* shown;
};

TEST_F(Windows, BackupSettingsShowInTheWindowAndSaveBack) {
    const Settings_Case cases[] = {
        // The measurement file's box is ticked whatever the saved selection says.
        {"0", "1010000", 0, -1, "1010000"}, {"2", "1200001", 1, 1, "1200001"}, {"3", "0000000", 1, 2, "1000000"},
        {"x", "11", 0, -1, "1000000"},      {"7", "1000000", -1, -1, "1000000"},
    };
    // Types "1" to "3" stand for automatic with term button type - 1, so "3" expects button 2. "x"
    // falls back to manual, while "7" ticks neither type and leaves both frames hidden. The
    // selection "11" is not seven digits long and is dropped as a whole: "1000000" is shown, not
    // "1100000".
    for (const Settings_Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.selection);
        strDBBackupType = c.type;
        strDBBackupSelectFile = c.selection;
        const QPointer<QDialog> form = Load_frmBackUp();
        EXPECT_TRUE(tfBackUpWindowOpen);
        // An expected -1 equals no index, so it demands that every button of the group is off.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(frmBackUp.optBackupType[i]->isChecked(), i == c.typeButton);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frmBackUp.optDBBackupTerm[i]->isChecked(), i == c.termButton);
        // isHidden tells whether the frame itself was hidden; isVisible would also be false
        // whenever the window around it is not on screen.
        EXPECT_EQ(frmBackUp.fraManual->isHidden(), c.typeButton != 0);
        EXPECT_EQ(frmBackUp.fraAuto->isHidden(), c.typeButton != 1);
        EXPECT_EQ(checks(), c.shown);
        EXPECT_EQ(frmBackUp.txtBackUpAllPath->text(), strDBBackupFolder);
        delete form.data();
        EXPECT_FALSE(tfBackUpWindowOpen);
    }

    // Auto, monthly, three files, another folder: saved into the settings and the option file.
    Load_frmBackUp();
    // The window was loaded with the last case, type "7" and selection "1000000". The automatic
    // type with term button 2 therefore saves as "3", and ticking boxes 4 and 5 gives "1000110".
    frmBackUp.optBackupType[1]->setChecked(true);
    EXPECT_FALSE(frmBackUp.fraAuto->isHidden());
    EXPECT_TRUE(frmBackUp.fraManual->isHidden());
    frmBackUp.optDBBackupTerm[2]->setChecked(true);
    frmBackUp.chkDbSelectFile[4]->setCheckState(Qt::Checked);
    frmBackUp.chkDbSelectFile[5]->setCheckState(Qt::Checked);
    // The blanks around the path must be gone from the saved setting.
    frmBackUp.txtBackUpAllPath->setText("  " + root + "ELSEWHERE/ ");
    frmBackUp.cmdSave->click();
    // The closed window is deleted by a deferred event, which has to run before form can be seen
    // as null.
    settle();
    EXPECT_EQ(frmBackUp.form, nullptr);
    EXPECT_EQ(strDBBackupType, "3");
    EXPECT_EQ(strDBBackupSelectFile, "1000110");
    EXPECT_EQ(strDBBackupFolder, root + "ELSEWHERE/");
    // Reads the globals again from the option file; without this the same three checks would only
    // repeat what is in memory.
    ASSERT_TRUE(System_Manager_Option_Table_Handling(3));
    EXPECT_EQ(strDBBackupType, "3");
    EXPECT_EQ(strDBBackupSelectFile, "1000110");
    EXPECT_EQ(strDBBackupFolder, root + "ELSEWHERE/");
}

TEST_F(Windows, BackupOfANewInstallTakesTheMeasurementFile) {
    strDBBackupSelectFile = "0000000";  // as a new install has it
    Load_frmBackUp();
    EXPECT_EQ(checks(), "1000000");
    // setCheckState sends no clicked signal, so the handler that keeps this box ticked does not
    // step in.
    frmBackUp.chkDbSelectFile[0]->setCheckState(Qt::Unchecked);  // not by a click: the backup still takes it
    frmBackUp.cmdDbBackup->click();
    ASSERT_EQ(runFolders().size(), 1);
    EXPECT_EQ(QDir(backupFolder() + runFolders()[0]).entryList(QDir::Files), QStringList{"Today_Measure.mdb"});
    EXPECT_EQ(shownTexts(), std::vector<QString>{"Database has been backed up."});
}

TEST_F(Windows, ABackupThatCopiesNothingSaysSo) {
    Load_frmBackUp();
    QFile::remove(Today_Measure_DataBase_Path());  // the one file it always takes is gone
    frmBackUp.cmdDbBackup->click();
    // This text differs from the plain "Database backup failed." of a run that stops at a missing
    // file after copying others.
    EXPECT_EQ(shownTexts(), std::vector<QString>{"Database backup failed: no database file was backed up."});
}

TEST_F(Windows, ClicksOnTheFileBoxesAndTheBackupButton) {
    // The clicks take the boxes from "1200000" to "1100000" and then, with the second off and the
    // third on, to "1010000". The backup below must copy just those two files.
    strDBBackupSelectFile = "1200000";
    Load_frmBackUp();
    frmBackUp.chkDbSelectFile[0]->click();  // Today_Measure.mdb stays chosen
    frmBackUp.chkDbSelectFile[1]->click();  // a greyed box turns on, then off
    EXPECT_EQ(checks(), "1100000");
    frmBackUp.chkDbSelectFile[1]->click();
    frmBackUp.chkDbSelectFile[2]->click();
    EXPECT_EQ(checks(), "1010000");

    // The backup button backs up into the saved folder, not the one in the box.
    frmBackUp.txtBackUpAllPath->setText(root + "NOT SAVED/");
    frmBackUp.cmdDbBackup->click();
    ASSERT_EQ(runFolders().size(), 1);
    EXPECT_EQ(QDir(backupFolder() + runFolders()[0]).entryList(QDir::Files, QDir::Name),
              QStringList({"LifeCorder.mdb", "Today_Measure.mdb"}));
    EXPECT_FALSE(QFileInfo::exists(root + "NOT SAVED"));
    EXPECT_EQ(shownTexts(), std::vector<QString>{"Database has been backed up."});
    // Empties the list of shown messages, so the next check sees the failure text alone.
    platform::msgboxClearShown();
    frmBackUp.chkDbSelectFile[6]->click();  // PyranoComment.mdb is not installed
    frmBackUp.cmdDbBackup->click();
    EXPECT_EQ(shownTexts(), std::vector<QString>{"Database backup failed."});
    EXPECT_NE(frmBackUp.form, nullptr);
}

TEST_F(Windows, PickerRefusesTheLiveDatabaseFolderForTheBackupAndHandsOverTheChosenOne) {
    // The exchange folder setting is no business of the backup's folder.
    const QString exchange = strInterfaceFilePath;
    Load_frmBackUp();
    const QString chosen = root + "CHOSEN/";
    QDir().mkpath(chosen);
    QString startFolder, startDrive;
    // The steps are handed over before the click that opens the picker. Their results are kept in
    // outer variables and compared afterwards, and ran() makes sure the steps were carried out at
    // all.
    While_Window_Open picker("frmFolderSelect", [&](QWidget*) {
        startFolder = frmFolderSelect_Current_Folder();
        startDrive = frmFolderSelect.drvDBDrive->currentData().toString();
        frmFolderSelect_Show_Folder(Install_Folder("DATABASE"));
        frmFolderSelect.cmdApply->click();
        EXPECT_NE(frmFolderSelect.form, nullptr) << "refused, still open";
        // The folder is given without its final separator and Return takes the place of the Apply
        // button; the path box must still receive it with the "/".
        frmFolderSelect_Show_Folder(chosen.chopped(1));
        key(frmFolderSelect.dirDBFileAndDatFileDirectory, Qt::Key_Return);
    });
    frmBackUp.cmdPath->click();
    ASSERT_TRUE(picker.ran());
    EXPECT_EQ(startFolder, strDBBackupFolder);
    EXPECT_EQ(startDrive, QStorageInfo(strDBBackupFolder).rootPath());
    EXPECT_EQ(shownTexts(), std::vector<QString>{"The chosen folder is a folder to save the database. \r\n "
                                                 "Save folder database will not get a backup."});
    EXPECT_EQ(strInterfaceFilePath, exchange);
    EXPECT_EQ(frmBackUp.txtBackUpAllPath->text(), chosen);

    // Escape closes without a folder; the opener still gets the last one when its box differs.
    frmBackUp.txtBackUpAllPath->setText("typed");
    While_Window_Open cancel("frmFolderSelect", [&](QWidget*) {
        // Moves to another folder before Escape, so the check below can tell the folder last
        // applied from the one merely looked at.
        frmFolderSelect_Show_Folder(root);
        key(frmFolderSelect.dirDBFileAndDatFileDirectory, Qt::Key_Escape);
    });
    frmBackUp.cmdPath->click();
    ASSERT_TRUE(cancel.ran());
    EXPECT_EQ(strInterfaceFilePath, exchange);
    EXPECT_EQ(frmBackUp.txtBackUpAllPath->text(), chosen);
}

TEST_F(Windows, PickerForTheRestoreSurveysTheFolderAndOthersMayTakeTheDatabaseFolder) {
    ASSERT_TRUE(cmdDbBackup_Click({1, 1, 0, 0, 0, 0, 0}));
    const QString backup = backupFolder() + runFolders()[0] + "/";
    Load_frmRestore();
    // Two Apply clicks in one opening: the live database folder is refused with a message and the
    // picker stays, then the run folder is accepted and its survey shown. That fixes the order of
    // the two texts expected below.
    While_Window_Open picker("frmFolderSelect", [&](QWidget*) {
        frmFolderSelect_Show_Folder(Install_Folder("DATABASE"));
        frmFolderSelect.cmdApply->click();
        frmFolderSelect_Show_Folder(backup);
        frmFolderSelect.cmdApply->click();
    });
    const QString exchange = strInterfaceFilePath;
    frmRestore.cmdPath->click();
    ASSERT_TRUE(picker.ran());
    EXPECT_EQ(strInterfaceFilePath, exchange);
    EXPECT_EQ(shownTexts(), (std::vector<QString>{"The chosen folder is a folder to save the database. \r\n "
                                                  "To select the database you can not save the folder.",
                                                  "Today_Measure.mdb\r\nVerify_Measure.mdb\r\n\r\n2 Files"}));
    EXPECT_EQ(frmRestore.txtBackUpAllPath->text(), backup);
    // The picker treats the database folder by which window is open, so the restore window has to
    // be gone before the next part.
    delete frmRestore.form;

    // With neither window open the database folder is a folder like any other.
    strInterfaceFilePath = root;
    While_Window_Open other("frmFolderSelect", [&](QWidget*) {
        EXPECT_EQ(frmFolderSelect_Current_Folder(), root);
        frmFolderSelect_Show_Folder(Install_Folder("DATABASE"));
        frmFolderSelect.cmdApply->click();
    });
    Show_frmFolderSelect();
    ASSERT_TRUE(other.ran());
    // With no backup or restore window to receive it, the choice goes into the exchange folder
    // setting, which the two earlier uses had to leave alone. TearDown puts the old value back.
    EXPECT_EQ(strInterfaceFilePath, Install_Folder("DATABASE"));
}

TEST_F(Windows, RestoreWindowStaysForAnotherFolderUntilTheQuestionIsAnswered) {
    addMember("00000001", "Ann");
    ASSERT_TRUE(cmdDbBackup_Click({1, 0, 0, 0, 0, 0, 0}));
    const QString backup = backupFolder() + runFolders()[0];
    // Bob is added after the backup, so a member list with Ann alone proves that the file was
    // really replaced.
    addMember("00000002", "Bob");
    All_Database_Closing();
    Load_frmRestore();
    EXPECT_TRUE(tfRestoreWindowOpen);
    // No answer is queued here: the click must end at the missing file message, before the
    // question, and leave the window open.
    frmRestore.cmdRestore->click();
    EXPECT_EQ(shownTexts(), std::vector<QString>{"The database file does not exist!"});
    ASSERT_NE(frmRestore.form, nullptr);
    frmRestore.txtBackUpAllPath->setText(" " + backup + " ");
    // The answer has to wait in the queue before the click, as the question is asked while the
    // click is being handled.
    platform::msgboxQueueAnswer(platform::vbOK);
    frmRestore.cmdRestore->click();
    settle();
    EXPECT_EQ(frmRestore.form, nullptr);
    EXPECT_FALSE(tfRestoreWindowOpen);
    EXPECT_TRUE(tfDatabaseRestored);
    EXPECT_EQ(memberIds(Today_Measure_DataBase_Path()), QStringList({"00000001"}));
    // Shows that the restored set opens again, and leaves the databases open for TearDown to
    // close, as SetUp did.
    ASSERT_TRUE(All_Database_Openning());
}

}  // namespace
