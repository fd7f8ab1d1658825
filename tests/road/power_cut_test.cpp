// The power cut at every step of what the program writes: a measurement's save
// and reply, a first start, a backup, a restore with its safety copy, an
// export and the settings' save. After each cut a new start finds every file
// whole, every measurement acknowledged before the cut stored, and nothing
// half-made under a final name; a cut after the last step finds all of it.
// Operations of many steps are cut at a sample of them (every n-th step and
// the last, `power_cut::Cut_Points`).
#include "road_fixture.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "foundation/settings_values.h"
#include "platform/decimal_comma.h"
#include "interface/export_run.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "shell/startup.h"
#include "support/comment_tables.h"
#include "support/power_cut.h"
#include "support/whole_start.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PowerCut : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        savedBackupFolder = strDBBackupFolder;
        savedWait = intInterfaceExportWaitMs;
        savedCopyStep = lngBackupCopyStepBytes;
        strDBBackupFolder = root + "DATABASE BACKUP/";
        intInterfaceExportWaitMs = 0;
        analyser("DELKAR DORE II");
        registerMember("00000123", "Kim", 170.0f, 60.0f);
    }
    void TearDown() override {
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
        strDBBackupFolder = savedBackupFolder;
        intInterfaceExportWaitMs = savedWait;
        lngBackupCopyStepBytes = savedCopyStep;
        RoadFixture::TearDown();
    }

    // A backup's small files copied in several steps, as a clinic's large ones are.
    void copyInSmallSteps() { lngBackupCopyStepBytes = 8 * 1024; }
    // The install folder as it is now becomes the state every run starts from.
    void keepAsStart() {
        All_Database_Closing();
        platform::Database_Release_Idle();
        power_cut::Copy_Tree(root, start.path());
    }
    void resetToStart() {
        All_Database_Closing();
        platform::Database_Release_Idle();
        power_cut::Copy_Tree(start.path(), root);
        // A start loads the backup folder of the settings.
        strDBBackupFolder = root + "DATABASE BACKUP/";
    }
    void everyCut(const std::function<void()>& operation, const std::function<void(int, bool)>& check,
                  int most = 60, const std::function<void()>& atCut = {}) {
        power_cut::Every_Cut({root}, [this] { resetToStart(); }, operation, check, most, atCut);
    }
    // What a start loads from the settings, as the road tests set it.
    void linkSettings() {
        strSelectMachine = "DELKAR DORE II";
        strMultiCountry = "ENGLISH";
        intUsedIDNumberLength = 8;
        tfNewMemberRegistry = false;
        strShortDateFormat = "yyyy-mm-dd";
        strTimeFormat = "hh:mm:ss";
        tfDecimalComma = tfCurrentIsKgLb = tfRunoWHRVSRDisplay = tfOmreRunoDisplay = false;
        tfBloodDataReceived = tfUseCardState = false;
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
        strDBBackupFolder = root + "DATABASE BACKUP/";
    }
    int measurements() {
        return rows("SELECT COUNT(*) FROM member_data WHERE id_number = '00000123'");
    }
    int members() { return rows("SELECT COUNT(*) FROM member_info"); }
    QStringList files(const QString& folder, const QStringList& patterns) const {
        QStringList out;
        QDirIterator it(folder, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next();
        out.sort();
        return out;
    }

    QTemporaryDir start;
    QString savedBackupFolder;
    int savedWait = 0;
    int64_t savedCopyStep = 0;
};

TEST_F(PowerCut, MeasurementsAcknowledgedBeforeTheCutAreStored) {
    keepAsStart();
    int acknowledged = 0, before = 0;
    const auto operation = [&] {
        before = pty->countFromProgram(kPositive);
        acknowledged = 0;
        ASSERT_TRUE(All_Database_Openning());
        linkSettings();
        for (int k = 0; k < 3; ++k) {
            pty->sim.measurement.when.tm_min = 10 + k;
            ASSERT_TRUE(sendAndWaitForReply());
        }
        ASSERT_EQ(pty->countFromProgram(kPositive), before + 3);
        All_Database_Closing();
    };
    // The replies the program had written when the power went.
    const auto atCut = [&] {
        pty->sim.pump();
        acknowledged = pty->countFromProgram(kPositive) - before;
    };
    everyCut(
        operation,
        [&](int, bool last) {
            Expect_Whole_Start();
            EXPECT_GE(measurements(), acknowledged);
            if (last) {
                EXPECT_EQ(measurements(), 3);
            }
        },
        15, atCut);
}

TEST_F(PowerCut, FirstStartLeavesWholeFilesOrNone) {
    All_Database_Closing();
    platform::Database_Release_Idle();
    const auto operation = [&] {
        EXPECT_TRUE(Checking_The_Torvanel_Directory());
        EXPECT_TRUE(Checking_The_DataBase_File());
        platform::Database_Release_Idle();
    };
    power_cut::Every_Cut(
        {root},
        [&] {
            platform::Database_Release_Idle();
            QDir(root).removeRecursively();
            QDir().mkpath(root);
        },
        operation,
        [&](int, bool last) {
            if (last) {
                for (const Backup_File& f : kBackupFiles) {
                    if (QString(f.name) != "PyranoComment.mdb") {
                        EXPECT_TRUE(QFileInfo::exists(f.path())) << f.name;
                    }
                }
            }
            Expect_Whole_Start();
        },
        8);
}

TEST_F(PowerCut, BackupCopiesAreWholeOrAbsent) {
    copyInSmallSteps();
    keepAsStart();
    // Every installed file (the shipped comment database is not installed here).
    const std::vector<int> all = {1, 1, 1, 1, 1, 1, 0};
    const auto operation = [&] {
        ASSERT_TRUE(All_Database_Openning());
        linkSettings();
        EXPECT_TRUE(cmdDbBackup_Click(all));
        All_Database_Closing();
    };
    everyCut(operation, [&](int, bool last) {
        Expect_Whole_Start();
        const QStringList copies = files(root + "DATABASE BACKUP/", {"*.mdb"});
        if (last) {
            EXPECT_EQ(copies.size(), 6) << copies.join(" ").toStdString();
        }
        for (const QString& copy : copies)
            if (copy.endsWith("/Today_Measure.mdb")) {
                EXPECT_EQ(Table_Dump(copy).at("member_info"), Table_Dump(Today_Measure_DataBase_Path()).at("member_info"));
            }
    }, 10);
}

TEST_F(PowerCut, RestoreAndItsSafetyCopyLeaveOneWholeStateOrTheOther) {
    // The folder restored from holds a second member; the installed files do not.
    registerMember("00000124", "Lee", 160.0f, 50.0f);
    // Every installed file (the shipped comment database is not installed here).
    const std::vector<int> all = {1, 1, 1, 1, 1, 1, 0};
    ASSERT_TRUE(cmdDbBackup_Click(all));
    const QString folder = strDBBackupFolder + Last_Backup_Run_Folder() + "/";
    objTodayMeasureDB.Execute("DELETE FROM member_info WHERE id_num = '00000124'");
    keepAsStart();
    const auto operation = [&] {
        linkSettings();
        platform::msgboxQueueAnswer(platform::vbOK);
        EXPECT_EQ(Database_Restore_From_Folder(folder), Restore_Result::Answered);
        platform::msgboxClearShown();
    };
    everyCut(operation, [&](int, bool last) {
        Expect_Whole_Start();
        if (last) {
            EXPECT_EQ(members(), 2);
        } else {
            EXPECT_TRUE(members() == 1 || members() == 2) << members();
        }
    }, 5);
}

TEST_F(PowerCut, ExportFilesAreWholeOrAbsent) {
    Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
    const QString writeFolder = Install_Folder("INTERFACE/INTERFACE WRITE");
    keepAsStart();
    std::map<QString, QByteArray> exported;
    const auto operation = [&] {
        ASSERT_TRUE(All_Database_Openning());
        linkSettings();
        strInterfaceWriteFilePath = writeFolder;
        tfMakeTextFileNameDefault = true;
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = true;
        ASSERT_TRUE(sendAndWaitForReply());
        ASSERT_TRUE(waitFor([&] { return files(writeFolder, {"*.JPG"}).size() == 1 && !Interface_Export_Busy(); },
                            8000));
        tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = false;
        if (exported.empty())
            for (const QString& f : files(writeFolder, {"*"})) {
                QFile file(f);
                if (file.open(QIODevice::ReadOnly)) exported[f] = file.readAll();
            }
        All_Database_Closing();
    };
    everyCut(operation, [&](int, bool last) {
        Expect_Whole_Start();
        const QStringList now = files(writeFolder, {"*.TXT", "*.CSV", "*.JPG"});
        if (last) {
            EXPECT_EQ(now.size(), 3) << now.join(" ").toStdString();
        }
        for (const QString& f : now) {
            QFile file(f);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(exported.count(f) && exported.at(f) == file.readAll()) << "half-made: " << f.toStdString();
        }
    }, 10);
}

TEST_F(PowerCut, SettingsAreSavedWholeOrNotAtAll) {
    const QString path = Manager_Option_DataBase_Path();
    const std::map<QString, QString> before = Table_Dump(path);
    std::map<QString, QString> after;
    const uint8_t savedOption = byteSearchMemberOption;
    const bool savedDefault = tfMakeTextFileNameDefault;
    keepAsStart();
    const auto operation = [&] {
        ASSERT_TRUE(All_Database_Openning());
        // The values of the file, as a start loads them, with two of them changed.
        Manager_Option_Tables_Load();
        byteSearchMemberOption = byteSearchMemberOption == 1 ? 2 : 1;
        tfMakeTextFileNameDefault = !tfMakeTextFileNameDefault;
        Update_SystemManager_Option_For_EachForm_Variable();
        Update_InterFace_Setting();
        byteSearchMemberOption = savedOption;
        tfMakeTextFileNameDefault = savedDefault;
        if (after.empty()) after = Table_Dump(path);
        All_Database_Closing();
    };
    everyCut(operation, [&](int, bool last) {
        Expect_Whole_Start();
        ASSERT_NE(before, after);
        for (const auto& [table, rows] : Table_Dump(path)) {
            if (last) {
                EXPECT_EQ(rows, after.at(table)) << table.toStdString();
            } else {
                EXPECT_TRUE(rows == before.at(table) || rows == after.at(table)) << table.toStdString();
            }
        }
    });
    byteSearchMemberOption = savedOption;
    tfMakeTextFileNameDefault = savedDefault;
}

// The shipped copies of a first start reach the disk together (one sync of
// their data, then their names): a cut leaves each copy whole or missing,
// never short under its name, the record names only whole copies, and the
// next start completes what is missing.
TEST_F(PowerCut, ShippedCopiesAreWholeOrMissingAndTheNextStartCompletesThem) {
    const QString shipped = program + "DATAFILE/";
    const std::pair<QString, QString> copies[] = {
        {"Connect.wav", "SOUND/Connect.wav"},
        {"ENGLISH/QALM BACK.JPG", "IMAGE/QALM BACK.JPG"},
        {"ENGLISH/PRINT PAGE.SVG", "IMAGE/PRINT PAGE.SVG"},
        {"ENGLISH/PyranoComment.mdb", "DATABASE/PyranoComment.mdb"},
    };
    std::map<QString, QByteArray> meant;
    for (const auto& [from, to] : copies) {
        QDir().mkpath(QFileInfo(shipped + from).path());
        QFile file(shipped + from);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        meant[root + to] = QByteArray(4096 + 1000 * static_cast<int>(meant.size()), char('a' + meant.size()));
        file.write(meant[root + to]);
        QFile::remove(root + to);
    }
    QFile::remove(root + kShippedFilesRecord);
    keepAsStart();
    const auto startsCopies = [] {
        Shipped_Files_Copy_Begin(true);
        Shipped_Files_Copy_End();
    };
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    };
    everyCut(startsCopies, [&](int, bool last) {
        for (const auto& [path, bytes] : meant) {
            if (last || QFileInfo::exists(path)) {
                EXPECT_EQ(bytesOf(path), bytes) << path.toStdString();
            }
        }
        EXPECT_TRUE(files(root, {".torvanel-*"}).isEmpty()) << files(root, {".torvanel-*"}).join(" ").toStdString();
        // What the record names as copied is there, whole.
        for (const QString& line : QString::fromUtf8(bytesOf(root + kShippedFilesRecord)).split('\n')) {
            const QStringList fields = line.split('\t');
            if (fields.size() == 3) {
                EXPECT_EQ(bytesOf(root + fields[0]), meant[root + fields[0]]) << line.toStdString();
            }
        }
        startsCopies();
        for (const auto& [path, bytes] : meant) EXPECT_EQ(bytesOf(path), bytes) << path.toStdString();
    }, 20);
}

// A cut in the mixed model (every name kept, unsynced writes in part) leaves
// the temporary files of the writes under way (a first start's shipped copies,
// a backup's copies); the next start removes them, and only them, before it
// uses their folders, and finds every file whole.
TEST_F(PowerCut, TemporaryFilesACutLeavesGoAtTheNextStart) {
    const QString shipped = program + "DATAFILE/";
    for (const QString& name : {QString("Connect.wav"), QString("ENGLISH/QALM BACK.JPG")}) {
        QDir().mkpath(QFileInfo(shipped + name).path());
        QFile file(shipped + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(6000, 'x'));
        QFile::remove(root + (name.endsWith(".wav") ? "SOUND/" : "IMAGE/") + QFileInfo(name).fileName());
    }
    QFile::remove(root + kShippedFilesRecord);
    const QString users = Install_Folder("IMAGE") + ".torvanel-notes.txt";
    {
        QFile file(users);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own");
    }
    copyInSmallSteps();
    keepAsStart();
    const std::vector<int> all = {1, 1, 1, 1, 1, 1, 0};
    const auto operation = [&] {
        Shipped_Files_Copy_Begin(true);
        Shipped_Files_Copy_End();
        ASSERT_TRUE(All_Database_Openning());
        linkSettings();
        EXPECT_TRUE(cmdDbBackup_Click(all));
        All_Database_Closing();
    };
    const auto leftovers = [&] { return files(root, {".torvanel-??????", "*.part"}); };
    int leftBehind = 0;
    power_cut::Every_Cut(
        {root}, [this] { resetToStart(); }, operation,
        [&](int, bool) {
            leftBehind += static_cast<int>(leftovers().size());
            Remove_Leftover_Install_Files();
            Expect_Whole_Start();
            strDBBackupFolder = root + "DATABASE BACKUP/";
            Remove_Leftover_Setting_Folder_Files();
            EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(" ").toStdString();
            EXPECT_TRUE(QFileInfo::exists(users));
        },
        8, {}, power_cut::Model::Mixed);
    EXPECT_GT(leftBehind, 0) << "no cut left a temporary file";
}

}  // namespace
