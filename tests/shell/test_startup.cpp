#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "foundation/settings_values.h"
#include "platform/msgbox.h"
#include "platform/single_instance.h"
#include "shell/startup.h"
#include "support/full_disk.h"
#include "support/install_fixture.h"
#include "support/modal_answer.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList bannerLines() {
    return {
        QString(69, '='),
        "START TORVANEL ",
        "ver. Torvanel Dore LT VER TVL3.EN.3.0.09 13.04.19 PL  EPPNT.HL214",
        QString(69, '-'),
        "DELKAR_JP_STATE\t: False",
        "OBRU66_JP_STATE\t: False",
        "DEFAULT_DISPLAY_DATE_FORMAT : yyyy/mm/dd",
        "DEFAULT_DISPLAY_TIME_FORMAT : hh:mm:ss",
        "DEFAULT_ELK_BLOOD_USED : False",
        "BLOOD_DATA_RECEIVED\t: False",
        "BLOOD_PRP_DISPLAY\t: False",
        "BLOOD_MEAN_DISPLAY\t: False",
        "WAIST_DISPLAY_DEFAULT : True",
        "CHAR_ID_STATE\t: True",
        "NUVA_USB_MODE\t: True",
        QString(69, '-'),
    };
}

class StartUp : public InstallFixture {
protected:
    void TearDown() override {
        Shipped_Files_Copy_End();
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::processEvents();
        All_Database_Closing();
        platform::Database_Release_Idle();
        // Main() took the single-copy lock; the program tests of this process start copies of their own.
        platform::releaseSingleInstanceLock();
        InstallFixture::TearDown();
    }
    QStringList traceBodies() const {
        QStringList out;
        QFile f(strTraceFile);
        if (!f.open(QIODevice::ReadOnly)) return out;
        for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts)) out << line.mid(11);
        return out;
    }
};

TEST_F(StartUp, BannerIsTracedWhenTheBasicCategoryIsOn) {
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=-1\r\n");
    // The Basic category, as the settings window stores it.
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    ASSERT_TRUE(Checking_The_DataBase_File());
    ASSERT_TRUE(System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET UseLog = ? WHERE Option_Index = 1",
                                                     {QString("1000")}));
    ASSERT_TRUE(Main());
    EXPECT_EQ(traceBodies().mid(0, bannerLines().size()), bannerLines());
    EXPECT_TRUE(tfStartUpFinished);
}

TEST_F(StartUp, NoTraceFileWhenTheMasterSwitchIsOne) {
    writeLanguageIni("[INI_USE_DB_LOG]\r\nintUsedMenuLog=1\r\n");
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    ASSERT_TRUE(Checking_The_DataBase_File());
    ASSERT_TRUE(System_Manager_Option_Table_Handling(2, "UPDATE backup_dbfile_option2 SET UseLog = ?", {QString("1111")}));
    ASSERT_TRUE(Main());
    EXPECT_FALSE(QFileInfo::exists(strTraceFile));
    EXPECT_TRUE(QDir(root + "FillLog").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(StartUp, LoginWindowIsTheFirstWindowWhateverTheCountry) {
    for (const char* country : {"ENGLISH", "CHINA", "JAPAN", "ETC COUNTRY"}) {
        strMultiCountry = country;
        ASSERT_TRUE(Main());
        bool login = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "frmStartWindow") login = true;
        EXPECT_TRUE(login) << country;
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::processEvents();
    }
}

// The shipped copies wait until the login window is on the screen; a step that
// needs them before (the databases' opening, the program's end) makes them itself.
TEST_F(StartUp, ShippedCopiesBeginOnceTheLoginWindowIsPainted) {
    QDir().mkpath(program + "DATAFILE");
    QFile shipped(program + "DATAFILE/ReceiveData.wav");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.write("shipped");
    shipped.close();
    const QString copy = Install_Folder("SOUND") + "ReceiveData.wav";
    ASSERT_TRUE(Main());
    EXPECT_FALSE(QFileInfo::exists(copy));
    EXPECT_TRUE(Wait_Until([&] { return QFileInfo::exists(copy); }));
    Shipped_Files_Copy_End();
    EXPECT_EQ(readInstallFile("SOUND/ReceiveData.wav"), "shipped");

    ASSERT_TRUE(QFile::remove(copy));
    Shipped_Files_Copy_Begin_Later(true);
    Shipped_Files_Copy_End();
    EXPECT_EQ(readInstallFile("SOUND/ReceiveData.wav"), "shipped");
}

// The login pressed while the round is being set up (the picture copies of a
// changed country take a while to list) waits for the round once it runs; it
// is not handled in the middle of the set-up, where the round has no writer yet.
TEST_F(StartUp, LoginPressedWhileTheShippedCopiesAreSetUpWaitsForThem) {
    QDir().mkpath(program + "DATAFILE");
    for (const char* name : {"A.JPG", "B.JPG", "C.SVG"}) {
        QFile f(program + "DATAFILE/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    bool ended = false;
    QTimer::singleShot(0, [&] {
        Shipped_Files_Copy_End();
        ended = true;
    });
    Shipped_Files_Copy_Begin(true);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(Wait_Until([&] { return ended; }));
    for (const char* name : {"A.JPG", "B.JPG", "C.SVG"})
        EXPECT_EQ(readInstallFile(QString("IMAGE/") + name), name);
}

// A daily automatic backup that is due: start-up runs it in KOREA only.
TEST_F(StartUp, DueAutomaticBackupRunsAtStartUpInKoreaOnly) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    ASSERT_TRUE(Checking_The_DataBase_File());
    const QString folder = root + "AUTO BACKUP/";
    ASSERT_TRUE(System_Manager_Option_Table_Handling(
        2, "UPDATE backup_dbfile_option2 SET DBBackupType = ?, DBBackupSelectFile = ?, DBBackupFolder = ?, DBBackupAutoDate = ?",
        {QString("1"), QString("1000000"), folder, QDate(2001, 1, 1)}));
    const auto runs = [&] { return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    struct Case {
        const char* country;
        int runsAfter;
    } cases[] = {{"ENGLISH", 0}, {"JAPAN", 0}, {"CHINA", 0}, {"GERMAN", 0}, {"ETC COUNTRY", 0}, {"KOREA", 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(System_Manager_Option_Table_Handling(2, "UPDATE option_for_country_machine SET multi_country = ?",
                                                         {QString(c.country)}));
        ASSERT_TRUE(Main());
        ASSERT_EQ(strMultiCountry, c.country);
        EXPECT_EQ(runs(), c.runsAfter) << c.country;
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QCoreApplication::processEvents();
        All_Database_Closing();
    }
}

class OldFiles : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    QString makeFile(const QString& path, int ageDays) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        const QDateTime when = QDateTime::currentDateTime().addDays(-ageDays);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        f.close();
        return path;
    }
};

TEST_F(OldFiles, PedometerFilesMoreThanSevenDaysAwayAreDeleted) {
    const QString csv = Install_Folder("VUVI(CSV)");
    struct Case { const char* name; int age; bool kept; };
    const Case cases[] = {
        {"today.CSV", 0, true}, {"seven.CSV", 7, true}, {"eight.CSV", 8, false},
        {"future.csv", -8, false}, {"old.txt", 30, true},
    };
    for (const Case& c : cases) makeFile(csv + c.name, c.age);
    Delete_CSV_File_For_LifeCorder();
    for (const Case& c : cases) EXPECT_EQ(QFileInfo::exists(csv + c.name), c.kept) << c.name;
}

// What a power cut left of the program's own temporary files goes at the start;
// files of other names stay, and in a folder outside the install folder (an
// export folder another copy may write in) only a file left for a while goes.
TEST_F(OldFiles, TemporaryFilesACutLeftGoAndEveryOtherFileStays) {
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    QTemporaryDir outside;
    const QString exportFolder = outside.filePath("export") + "/";
    const QString backupFolder = outside.filePath("backup") + "/";
    const QString run = backupFolder + "20260101_093000/", older = backupFolder + "20250101_093000/";
    const QString kept = Install_Folder("INTERFACE/INTERFACE BACKUP") + today + "/";
    for (const QString& folder : {exportFolder, run, older, kept}) ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString path;
        int ageDays;
        bool removed;
    } files[] = {
        {Install_Folder("IMAGE") + ".torvanel-a1B2c3", 0, true},
        {Install_Folder("SOUND") + ".torvanel-Zz0099", 0, true},
        {Install_Folder("DATABASE") + ".torvanel-000000", 0, true},
        {root + ".torvanel-qwerty", 0, true},
        {kept + ".torvanel-k3pt00", 0, true},
        {Today_Measure_DataBase_Path() + ".restore", 0, true},
        {Today_Measure_DataBase_Path() + ".restore-wal", 0, true},
        {exportFolder + ".torvanel-old123", 1, true},
        {exportFolder + ".torvanel-new123", 0, false},  // another copy may be writing it
        {run + "Today_Measure.mdb.part", 1, true},
        {run + "LifeCorder.mdb.part", 0, false},
        {older + "User_Edit.mdb.part", 1, true},
        // Names the program does not make.
        {Install_Folder("IMAGE") + ".torvanel-notes.txt", 0, false},
        {Install_Folder("IMAGE") + ".torvanel-abc", 0, false},
        {Install_Folder("IMAGE") + "torvanel-a1B2c3", 0, false},
        {Install_Folder("DATABASE") + "Mine.mdb.restore", 0, false},
        {exportFolder + "members.part", 1, false},
        {run + "Today_Measure.mdb", 1, false},
        {run + "notes.mdb.part", 1, false},
        {backupFolder + "Today_Measure.mdb.part", 1, false},
    };
    for (const auto& f : files) makeFile(f.path, f.ageDays);
    Remove_Leftover_Install_Files();
    const QString savedExport = strInterfaceWriteFilePath, savedBackup = strDBBackupFolder;
    strInterfaceWriteFilePath = exportFolder;
    strDBBackupFolder = backupFolder;
    Remove_Leftover_Setting_Folder_Files();
    strInterfaceWriteFilePath = savedExport;
    strDBBackupFolder = savedBackup;
    for (const auto& f : files) EXPECT_EQ(QFileInfo::exists(f.path), !f.removed) << f.path.toStdString();
}

TEST_F(OldFiles, ShippedFilesAreCopiedOnlyWhereMissing) {
    QDir().mkpath(program + "DATAFILE");
    for (const char* name : {"ReceiveData.wav", "Result_Back.JPG", "Result_Print.SVG", "PyranoComment.mdb", "readme.txt"}) {
        QFile f(program + "DATAFILE/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shipped");
    }
    QFile edited(Install_Folder("IMAGE") + "Result_Back.JPG");
    ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
    edited.write("edited by the user");
    edited.close();

    Sound_File_Copy_To_Each_Directory();
    EXPECT_EQ(readInstallFile("SOUND/ReceiveData.wav"), "shipped");
    EXPECT_FALSE(QFileInfo::exists(Install_Folder("SOUND") + "Connect.wav"));  // no source, no error
    EXPECT_EQ(readInstallFile("IMAGE/Result_Back.JPG"), "edited by the user");
    EXPECT_EQ(readInstallFile("IMAGE/Result_Print.SVG"), "shipped");
    EXPECT_EQ(readInstallFile("DATABASE/PyranoComment.mdb"), "shipped");
    EXPECT_FALSE(QFileInfo::exists(Install_Folder("IMAGE") + "readme.txt"));
}

// The pictures and comments follow the country: a file the program shipped and the
// user left alone becomes the new country's (or goes, where it ships none); a file
// the user changed or added stays. An install folder made before the record of
// the shipped files takes the files equal to shipped ones as shipped.
TEST_F(OldFiles, TheInstallFolderTakesTheFilesOfANewCountry) {
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    for (const char* country : {"KOREA", "GERMAN"}) {
        const QString folder = program + "DATAFILE/" + country + "/";
        const QByteArray tag = QByteArray(country).left(2).toLower();
        for (const char* name : {"Back.JPG", "Print.SVG", "PyranoComment.mdb"}) write(folder + name, tag + " " + name);
        write(folder + country + " only.JPG", tag + " only");
    }
    Country_Files_Install("KOREA");
    write(Install_Folder("IMAGE") + "Print.SVG", "user's print");
    write(Install_Folder("IMAGE") + "LOGO.JPG", "logo");

    struct Step {
        const char* country;
        bool recordLost;  // the install folder as an older program left it
        std::vector<std::pair<const char*, const char*>> files;  // "" for no file
    };
    const Step steps[] = {
        {"GERMAN", false,
         {{"IMAGE/Back.JPG", "ge Back.JPG"}, {"IMAGE/Print.SVG", "user's print"}, {"IMAGE/KOREA only.JPG", ""},
          {"IMAGE/GERMAN only.JPG", "ge only"}, {"IMAGE/LOGO.JPG", "logo"},
          {"DATABASE/PyranoComment.mdb", "ge PyranoComment.mdb"}}},
        {"KOREA", false,
         {{"IMAGE/Back.JPG", "ko Back.JPG"}, {"IMAGE/Print.SVG", "user's print"}, {"IMAGE/KOREA only.JPG", "ko only"},
          {"IMAGE/GERMAN only.JPG", ""}, {"IMAGE/LOGO.JPG", "logo"},
          {"DATABASE/PyranoComment.mdb", "ko PyranoComment.mdb"}}},
        {"GERMAN", true,
         {{"IMAGE/Back.JPG", "ge Back.JPG"}, {"IMAGE/Print.SVG", "user's print"}, {"IMAGE/KOREA only.JPG", ""},
          {"IMAGE/GERMAN only.JPG", "ge only"}, {"IMAGE/LOGO.JPG", "logo"},
          {"DATABASE/PyranoComment.mdb", "ge PyranoComment.mdb"}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.country);
        if (step.recordLost) {
            ASSERT_TRUE(QFile::remove(root + kShippedFilesRecord));
        }
        Country_Files_Install(step.country);
        EXPECT_EQ(Country_Files_Installed_Country(), step.country);
        for (const auto& [file, bytes] : step.files) {
            EXPECT_EQ(QFileInfo::exists(root + file), *bytes != 0) << file;
            EXPECT_EQ(readInstallFile(file), bytes) << file;
        }
    }
    // The same country again changes nothing, and a copy is private to the user.
    const QByteArray record = readInstallFile(kShippedFilesRecord);
    Country_Files_Install("GERMAN");
    EXPECT_EQ(readInstallFile(kShippedFilesRecord), record);
    EXPECT_EQ(QFile::permissions(Install_Folder("IMAGE") + "Back.JPG"),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// A copy that does not reach the disk whole never stands under its name, so the
// next start copies it again instead of using an empty or short file.
TEST_F(OldFiles, AShippedFileCutShortIsCopiedAgainAtTheNextStart) {
    QDir().mkpath(program + "DATAFILE");
    for (const char* name : {"ReceiveData.wav", "PyranoComment.mdb"}) {
        QFile f(program + "DATAFILE/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shipped whole");
    }
    {
        Full_Disk disk(4);
        Sound_File_Copy_To_Each_Directory();
    }
    EXPECT_FALSE(QFileInfo::exists(Install_Folder("DATABASE") + "PyranoComment.mdb"));
    EXPECT_FALSE(QFileInfo::exists(Install_Folder("SOUND") + "ReceiveData.wav"));
    Sound_File_Copy_To_Each_Directory();
    EXPECT_EQ(readInstallFile("DATABASE/PyranoComment.mdb"), "shipped whole");
    EXPECT_EQ(readInstallFile("SOUND/ReceiveData.wav"), "shipped whole");
    EXPECT_EQ(QFile::permissions(Install_Folder("DATABASE") + "PyranoComment.mdb"),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

// The program itself, started as a user would.
class Program : public InstallFixture {
protected:
    QProcessEnvironment env(bool quitWhenShown) const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("TORVANEL_HOME", root);
        e.insert("TORVANEL_PROGRAM_DIR", program);
        e.insert("TORVANEL_MSGBOX_AUTO", "1");
        e.insert("QT_QPA_PLATFORM", "offscreen");
        e.insert("TORVANEL_QUIT_WHEN_SHOWN", quitWhenShown ? "1" : "0");
        return e;
    }
    void start(QProcess& p, bool quitWhenShown) {
        p.setProcessEnvironment(env(quitWhenShown));
        p.start(TORVANEL_BINARY, {});
        ASSERT_TRUE(p.waitForStarted(30000));
    }
};

TEST_F(Program, FirstStartCreatesTheTreeAndShowsTheLogin) {
    QProcess p;
    start(p, true);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(p.readAllStandardError().contains("MSGBOX"));
    for (int i = 1; i < 15; ++i) EXPECT_TRUE(QFileInfo(root + kInstallFolders[i]).isDir()) << kInstallFolders[i];
    // Private to the user: folders 0700, database files 0600.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(QFile::permissions(root + kInstallFolders[i]), owner | QFile::ExeOwner | QFile::ExeUser)
            << kInstallFolders[i];
    const QStringList files = QDir(root + "DATABASE").entryList({"*.mdb"}, QDir::Files);
    EXPECT_EQ(files.size(), 6);
    for (const QString& f : files) EXPECT_EQ(QFile::permissions(root + "DATABASE/" + f), owner) << f.toStdString();
    EXPECT_EQ(QFile::permissions(root + "ERROR/Error_Log.mdb"), owner);
}

// A second copy is refused from the same session, from another login session
// (a runtime folder of its own, the same install folder), and however long the
// first has been running (its lock files aged past the lock's default 30 s);
// once the first is killed, a copy starts.
TEST_F(Program, SecondCopyRefusesAndLeavesTheFirstAlone) {
    QTemporaryDir runtimes;
    ASSERT_TRUE(runtimes.isValid());
    const QString firstRuntime = runtimes.filePath("first"), otherRuntime = runtimes.filePath("other");
    ASSERT_TRUE(QDir().mkpath(firstRuntime) && QDir().mkpath(otherRuntime));
    QFile::setPermissions(firstRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(otherRuntime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess first;
    QProcessEnvironment e = env(false);
    e.insert("XDG_RUNTIME_DIR", firstRuntime);
    first.setProcessEnvironment(e);
    first.start(TORVANEL_BINARY, {});
    ASSERT_TRUE(first.waitForStarted(30000));
    // The first copy holds both locks once it has made its folder tree.
    const auto lockFiles = [&] {
        QStringList files;
        for (const QString& folder : {firstRuntime, root})
            for (const QString& name : QDir(folder).entryList({"torvanel-*.lock"}, QDir::Files | QDir::Hidden))
                files << QDir(folder).filePath(name);
        return files;
    };
    QDeadlineTimer deadline(60000);
    while ((!QFileInfo(root + "INTERFACE/USB MODE").isDir() || lockFiles().size() < 2) && !deadline.hasExpired())
        first.waitForReadyRead(50);
    ASSERT_TRUE(QFileInfo(root + "INTERFACE/USB MODE").isDir());
    ASSERT_EQ(lockFiles().size(), 2) << lockFiles().join(" ").toStdString();

    const struct {
        const char* what;
        QString runtime;
        bool aged;
    } cases[] = {
        {"same session", firstRuntime, false},
        {"another login session", otherRuntime, false},
        {"same session, first running for an hour", firstRuntime, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.aged)
            for (const QString& path : lockFiles()) {
                QFile f(path);
                ASSERT_TRUE(f.open(QIODevice::ReadWrite));
                ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
            }
        QProcess second;
        QProcessEnvironment secondEnv = env(true);
        secondEnv.insert("XDG_RUNTIME_DIR", c.runtime);
        second.setProcessEnvironment(secondEnv);
        second.start(TORVANEL_BINARY, {});
        ASSERT_TRUE(second.waitForStarted(30000));
        ASSERT_TRUE(second.waitForFinished(60000));
        const QByteArray err = second.readAllStandardError();
        EXPECT_TRUE(err.contains("Torvanel Program is already executed.")) << err.toStdString();
        EXPECT_FALSE(err.contains("DATABASE File")) << err.toStdString();
        EXPECT_EQ(first.state(), QProcess::Running);
    }

    // Killed, the first copy leaves no lock behind: the next start goes through.
    first.kill();
    first.waitForFinished(30000);
    QProcess next;
    QProcessEnvironment nextEnv = env(true);
    nextEnv.insert("XDG_RUNTIME_DIR", firstRuntime);
    next.setProcessEnvironment(nextEnv);
    next.start(TORVANEL_BINARY, {});
    ASSERT_TRUE(next.waitForStarted(30000));
    ASSERT_TRUE(next.waitForFinished(60000));
    EXPECT_EQ(next.exitCode(), 0);
    EXPECT_FALSE(next.readAllStandardError().contains("already executed"));
}

// A start in an install folder it cannot write says so, in the build's
// language, and ends: not that the program runs already. The folder is made
// read-only (as root, whom modes do not stop, on a read-only mount of its own);
// a lock file that cannot be opened gives the same message.
TEST_F(Program, AnInstallFolderThatCannotBeWrittenIsNamedAsSuch) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    const auto refusal = [&](const QString& program, const QStringList& arguments) {
        QProcess p;
        p.setProcessEnvironment(env(false));
        p.start(program, arguments);
        EXPECT_TRUE(p.waitForStarted(30000));
        EXPECT_TRUE(p.waitForFinished(60000));
        return QString::fromUtf8(p.readAllStandardError());
    };
    const QString expected = "The install folder cannot be written: " + root;

    // The lock file's name taken by a folder.
    const QString lock = root + "torvanel-" + QSysInfo::machineHostName() + ".lock";
    ASSERT_TRUE(QDir().mkdir(lock));
    QString err = refusal(TORVANEL_BINARY, {});
    EXPECT_TRUE(err.contains(expected)) << err.toStdString();
    EXPECT_FALSE(err.contains("already executed")) << err.toStdString();
    ASSERT_TRUE(QDir().rmdir(lock));

    // The whole folder read-only.
    ::chmod(QFile::encodeName(root).constData(), 0500);
    const bool modesHold = ::access(QFile::encodeName(root).constData(), W_OK) != 0;
    if (modesHold) {
        err = refusal(TORVANEL_BINARY, {});
    } else {
        ::chmod(QFile::encodeName(root).constData(), 0700);
        if (QProcess::execute("unshare", {"-m", "true"}) != 0) GTEST_SKIP() << "no way to make a folder read-only here";
        err = refusal("unshare", {"-m", "sh", "-c", "mount -o bind,ro \"$0\" \"$0\" && exec \"$1\"", root,
                                  TORVANEL_BINARY});
    }
    ::chmod(QFile::encodeName(root).constData(), 0700);
    EXPECT_TRUE(err.contains(expected)) << err.toStdString();
    EXPECT_FALSE(err.contains("already executed")) << err.toStdString();
    EXPECT_FALSE(err.contains("DATABASE File")) << err.toStdString();
}

TEST_F(Program, InstallFolderThatCannotBeMadeEndsStartUpWithTheMessage) {
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    root = dir.path() + "/blocker/install/";
    QProcess p;
    start(p, false);  // must end by itself
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray err = p.readAllStandardError();
    EXPECT_TRUE(err.contains("Error Code = 76")) << err.toStdString();
    EXPECT_TRUE(err.contains("Directory Delete And then TORVANEL PROGRAM RESTART AGAIN"));
}

}  // namespace
