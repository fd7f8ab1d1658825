// No data file is destroyed: a file that does not open is set aside and told,
// a wrong password touches nothing, a present file lacking tables or rows is
// completed, and the files and folders the program makes are private.
#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "platform/single_instance.h"
#include "shell/startup.h"
#include "support/install_fixture.h"
#include "support/power_cut.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <sys/stat.h>

#include <map>
#include <random>

using namespace platform;

namespace {

// Runs the start-up checks on an installation under root and compares what is on disk before and
// after. A test prepares or damages database files, calls Database_Release_Idle around its direct
// file work, runs Checking_The_DataBase_File or Main, and then reads back message boxes, settings
// globals, schemas, row counts and file modes. The static helpers open databases by path with a
// fixed password, so they work whatever Torvanel.conf says. The list of shown messages is shared
// state, so a test with a second phase clears it in between.
class FileSafetyTest : public InstallFixture {
protected:
    void SetUp() override {
        InstallFixture::SetUp();
        ASSERT_TRUE(Checking_The_Torvanel_Directory());
    }
    // Reverse order of SetUp: the databases and the single-copy lock are given up first, and the
    // base fixture's own part runs last.
    void TearDown() override {
        All_Database_Closing();
        Database_Release_Idle();
        releaseSingleInstanceLock();
        InstallFixture::TearDown();
    }

    QString db(const QString& name) const { return root + "DATABASE/" + name; }

    // Gives an empty array for a file that cannot be opened as well as for an empty one, so a
    // comparison of bytes alone does not prove that a file exists.
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns void because ASSERT_TRUE needs it. A failed open ends only this helper; the failure
    // is recorded, but the calling test runs on.
    static void write(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The mask drops the file type and keeps the permission bits: 0100600 becomes 0600. A failed
    // stat gives -1, which equals no expected mode.
    static int modeOf(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    }

    // Every file below the install folder with its bytes and modification time.
    std::map<QString, std::pair<QByteArray, qint64>> snapshot() const {
        // Equality of two such maps covers three things: the set of paths, the content by hash,
        // and the time in milliseconds, so a file rewritten with the same bytes can still show up
        // as touched.
        std::map<QString, std::pair<QByteArray, qint64>> out;
        // Hidden is needed because names beginning with a dot, such as the temporary .torvanel-
        // files, are otherwise left out of the walk.
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The single-copy lock of the running program is no file of the installation's.
            if (path.endsWith(QLatin1String(".lock")) && QDir(it.fileInfo().absolutePath()) == QDir(root)) continue;
            out[path] = {QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Sha256),
                         it.fileInfo().lastModified().toMSecsSinceEpoch()};
        }
        return out;
    }

    // The schema of a file: each table and index with its statement.
    static QStringList schemaOf(const QString& path) {
        // Names beginning with sqlite are SQLite's own objects and are skipped. The fixed sort
        // order makes two lists comparable even if the tables were created in a different order.
        QStringList out;
        Database d = OpenDatabase(path, "kelmiroq");
        for (Recordset r = d.OpenRecordset("SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite%' "
                                           "ORDER BY type, name");
             !r.IsEOF(); r.MoveNext())
            out << r.Fields(0).toText() + " " + r.Fields(1).toText() + ": " + r.Fields(2).toText();
        return out;
    }
    static int count(const QString& path, const QString& table) {
        // The table name is joined into the text because an SQL parameter can stand for a value
        // but not for a table.
        return OpenDatabase(path, "kelmiroq").OpenRecordset("SELECT COUNT(*) FROM " + table).Fields(0).toInt();
    }
    static void exec(const QString& path, const QString& sql) { OpenDatabase(path, "kelmiroq").Execute(sql); }

    // Matches the full old name, some middle part and .damaged, so the test need not know how the
    // middle part is formed.
    QStringList keptAside(const QString& name) const {
        return QDir(root + "DATABASE").entryList({name + ".*.damaged"}, QDir::Files);
    }
};

enum class Damage { Garbage, Truncated, OtherKey };

// One way to spoil the file, with the error number that the message to the user must then quote.
struct Damage_Case {
    const char* name;
    Damage damage;
    int errorNumber;
};

// Lets GoogleTest print the case by its name in failure output instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const Damage_Case& c) { return os << c.name; }

// Noise and a file under another password share one error number. The truncated file keeps its
// intact first half, and is expected to be reported as corrupt instead.
const Damage_Case kDamages[] = {
    {"Garbage", Damage::Garbage, dbErrNotValidPassword},
    {"Truncated", Damage::Truncated, dbErrDatabaseCorrupt},
    {"KeyedWithAnotherPassword", Damage::OtherKey, dbErrNotValidPassword},
};

// The base fixture is not parameterised, so the parameter interface is mixed in here, and the
// plain TEST_F cases can go on using FileSafetyTest.
class DamagedOptionFile : public FileSafetyTest, public ::testing::WithParamInterface<Damage_Case> {};

TEST_P(DamagedOptionFile, IsKeptAsideAndToldAndTheSettingsComeBackWithTheGoodFile) {
    // An ASSERT inside prepareInstall leaves only that function; this wrapper makes the test stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    const QString option = db("Manager_Option.mdb");
    // Moves the setting away from its default, EZA 461. QALM 810 can then come back only from the
    // good file, and the default only from a newly made one.
    ASSERT_TRUE(System_Manager_Option_Table_Handling(2, "UPDATE option_for_country_machine SET select_machine = ?",
                                                     {QString("QALM 810")}));
    Database_Release_Idle();
    const QByteArray good = bytesOf(option);

    switch (GetParam().damage) {
    case Damage::Garbage: {
        // The fixed seed gives the same 16384 bytes in every run, so a failure can be repeated.
        std::mt19937 random(45);
        QByteArray noise(16384, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        write(option, noise);
        break;
    }
    case Damage::Truncated: write(option, good.left(good.size() / 2)); break;
    case Damage::OtherKey:
        // The replacement is a proper database with a table of the expected name, so the password
        // is what keeps it from opening. It is released before its bytes are read below.
        QFile::remove(option);
        CreateDatabase(option, "another password").Execute("CREATE TABLE option_for_country_machine (x)");
        Database_Release_Idle();
        break;
    }
    const QByteArray damaged = bytesOf(option);

    ASSERT_TRUE(Checking_The_DataBase_File());
    // Kept aside unchanged, and a new file with the defaults in its place.
    const QStringList aside = keptAside("Manager_Option.mdb");
    // Must be fatal on failure, since aside[0] is used from here on.
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(bytesOf(db(aside[0])), damaged);
    EXPECT_EQ(strSelectMachine, "EZA 461");
    EXPECT_EQ(count(option, "option_for_country_machine"), 1);
    // One message: which file, why, where it went.
    ASSERT_EQ(msgboxShown().size(), 1u);
    const QString text = msgboxShown()[0].text;
    EXPECT_TRUE(text.startsWith("Manager_Option.mdb could not be opened: it is damaged")) << text.toStdString();
    EXPECT_TRUE(text.contains("Error Code : " + QString::number(GetParam().errorNumber))) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(db(aside[0])))) << text.toStdString();

    // The good file put back brings the settings back, without a message.
    Database_Release_Idle();
    msgboxClearShown();
    ASSERT_TRUE(QFile::remove(option));
    write(option, good);
    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_EQ(strSelectMachine, "QALM 810");
    EXPECT_TRUE(msgboxShown().empty());
    // Still the one file from the first phase: the second check set nothing more aside and did not
    // delete the earlier copy.
    EXPECT_EQ(keptAside("Manager_Option.mdb").size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedOptionFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileSafetyTest, WrongPasswordChangesNoFileAndSaysSoOnce) {
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    Database_Release_Idle();
    // One letter off.
    write(root + "Torvanel.conf", "[Torvanel]\nDatabasePassword=kelmiroQ\n");
    // Taken after the settings file is changed, so the test's own edit is part of the starting
    // state.
    const auto before = snapshot();

    EXPECT_FALSE(Main());
    ASSERT_EQ(msgboxShown().size(), 1u);
    const QString text = msgboxShown()[0].text;
    EXPECT_TRUE(text.startsWith("No database file opens with the database password")) << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(db("Today_Measure.mdb"))));
    EXPECT_TRUE(text.contains("No file was changed."));
    // Covers the whole install folder, so a renamed database, a new .damaged copy or a line added
    // to a log file under root would fail here too.
    EXPECT_EQ(snapshot(), before);

    // With the password right again everything opens as it was.
    Database_Release_Idle();
    msgboxClearShown();
    write(root + "Torvanel.conf", "[Torvanel]\nDatabasePassword=kelmiroq\n");
    EXPECT_TRUE(Checking_The_DataBase_File());
    EXPECT_TRUE(msgboxShown().empty());
}

TEST_F(FileSafetyTest, PresentFilesLackingTablesOrRowsAreCompletedWithoutAMessage) {
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    Database_Release_Idle();
    // The schema of each file as a new installation makes it.
    const QStringList files = {root + "ERROR/Error_Log.mdb",    db("Manager_Option.mdb"), db("Today_Measure.mdb"),
                               db("Verify_Measure.mdb"),        db("LifeCorder.mdb"),     db("User_Edit.mdb"),
                               db("Machine_Protocol.mdb")};
    std::map<QString, QStringList> fresh;
    // The reference has to be read before the damage below, while the files are still complete.
    for (const QString& f : files) fresh[f] = schemaOf(f);

    // A file of zero length counts as one lacking its tables: it is filled in place, and the check
    // for kept copies further down expects none.
    write(db("Today_Measure.mdb"), QByteArray());
    exec(root + "ERROR/Error_Log.mdb", "DROP TABLE runtime_err");
    exec(db("Manager_Option.mdb"), "DROP TABLE option_for_eachform");
    exec(db("Manager_Option.mdb"), "DELETE FROM option_for_date_time");
    // DROP TABLE also removes the indexes of that table, so the repair has to bring those back too
    // for the schemas to match.
    exec(db("Verify_Measure.mdb"), "DROP TABLE member_data");
    exec(db("Verify_Measure.mdb"), "DROP INDEX idxmember_pinfo");
    exec(db("LifeCorder.mdb"), "DROP TABLE life_corder_record_data");
    exec(db("User_Edit.mdb"), "DELETE FROM user_edit");
    exec(db("Machine_Protocol.mdb"),
         "DELETE FROM machine_protocol WHERE machine_name IN ('PLUSOMRE 414', 'QALM 610', 'BREV 240')");
    // An unfinished file of an interrupted start, with its journal.
    write(Database_File_Unfinished_Path(db("LifeCorder.mdb")), "half made");
    // SQLite names a rollback journal after its database plus -journal. One left behind could be
    // applied to a later file of the same name, so both leftovers have to go.
    write(Database_File_Unfinished_Path(db("LifeCorder.mdb")) + "-journal", "journal");
    Database_Release_Idle();

    ASSERT_TRUE(Checking_The_DataBase_File());
    EXPECT_TRUE(msgboxShown().empty());
    // The comparison includes the SQL text, so a repaired table must be created by the same
    // statement as in a new installation.
    for (const QString& f : files) EXPECT_EQ(schemaOf(f), fresh[f]) << f.toStdString();
    // Three of the 21 rows were deleted, leaving 18. Adding just the missing ones gives 21 again;
    // inserting the full set on top would give more.
    EXPECT_EQ(count(db("Machine_Protocol.mdb"), "machine_protocol"), 21);
    EXPECT_EQ(count(db("User_Edit.mdb"), "user_edit"), 1);
    EXPECT_EQ(count(db("Manager_Option.mdb"), "option_for_date_time"), 1);
    EXPECT_EQ(count(db("Manager_Option.mdb"), "option_for_eachform"), 1);
    EXPECT_EQ(strDateFormat, "yyyy/mm/dd");
    EXPECT_FALSE(QFile::exists(Database_File_Unfinished_Path(db("LifeCorder.mdb"))));
    EXPECT_FALSE(QFile::exists(Database_File_Unfinished_Path(db("LifeCorder.mdb")) + "-journal"));
    EXPECT_TRUE(keptAside("Today_Measure.mdb").isEmpty());

    // The rebuilt working store takes members and measurements.
    ASSERT_TRUE(All_Database_Openning());
    objTodayMeasureDB.Execute("INSERT INTO member_info (id_num, pname) VALUES ('0001', 'A')");
    // LastAutoNumber is evaluated before this insert runs, so it still holds the key of the
    // member_info row added just above.
    objTodayMeasureDB.Execute("INSERT INTO member_data (pinfo_index, id_number) VALUES (?, '0001')",
                              {objTodayMeasureDB.LastAutoNumber()});
    EXPECT_EQ(objTodayMeasureDB.OpenRecordset("SELECT * FROM member_data").RecordCount(), 1);
}

TEST_F(FileSafetyTest, FilesAndFoldersTheProgramMakesArePrivate) {
    ASSERT_TRUE(Checking_The_DataBase_File());
    for (const char* folder : kInstallFolders) EXPECT_EQ(modeOf(root + folder), 0700) << folder;
    QDirIterator it(root, {"*.mdb"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    for (; it.hasNext(); ++files) EXPECT_EQ(modeOf(it.next()), 0600) << it.filePath().toStdString();
    // Without this count the loop would also pass if it found no database at all.
    EXPECT_EQ(files, 7);

    // Logs, the installation settings and a compacted copy likewise.
    traceOn("1000");
    Fill_LogSave("", "line", 1);
    EXPECT_EQ(modeOf(strTraceFolder), 0700);
    EXPECT_EQ(modeOf(strTraceFile), 0600);
    RunTimeErr_LogSave_To_File("Here", "there");
    EXPECT_EQ(modeOf(root + "ERROR/" + QDate::currentDate().toString("yyyyMMdd") + ".TXT"), 0600);
    ASSERT_TRUE(profileWriteString(root + "Torvanel.conf", "Torvanel", "Com1Device", "/dev/ttyS0", "CP1252"));
    EXPECT_EQ(modeOf(root + "Torvanel.conf"), 0600);
    CompactDatabase(db("Today_Measure.mdb"), root + "DATABASE BACKUP/copy.mdb", Database_Password());
    EXPECT_EQ(modeOf(root + "DATABASE BACKUP/copy.mdb"), 0600);

    // Files that were there keep their modes; only a missing owner write is added.
    Database_Release_Idle();
    // 0640 and 0644 already let the owner write and must stay as they are. 0400 lacks that bit,
    // and 0400 with 0200 added gives the 0600 expected below.
    ASSERT_EQ(::chmod(QFile::encodeName(db("Today_Measure.mdb")).constData(), 0640), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(db("User_Edit.mdb")).constData(), 0400), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(root + "Torvanel.conf").constData(), 0644), 0);
    ASSERT_TRUE(Checking_The_DataBase_File());
    // Saving puts a new file in place of the old one, so the 0644 has to be carried over to it.
    ASSERT_TRUE(profileWriteString(root + "Torvanel.conf", "Torvanel", "Com2Device", "/dev/ttyS1", "CP1252"));
    EXPECT_EQ(modeOf(db("Today_Measure.mdb")), 0640);
    EXPECT_EQ(modeOf(db("User_Edit.mdb")), 0600);
    EXPECT_EQ(modeOf(root + "Torvanel.conf"), 0644);
}

// The settings file is saved whole under a temporary name: a power cut at any
// of its steps, in either model, leaves the old file or the new one, and only
// the mixed model a temporary file, which the next start removes.
TEST_F(FileSafetyTest, TheSettingsFileIsSavedWholeOrNotAtAll) {
    const QString conf = root + "Torvanel.conf";
    const QByteArray before = "[Torvanel]\nCom1Device=/dev/ttyS0\n";
    for (const power_cut::Model model : {power_cut::Model::Strict, power_cut::Model::Mixed}) {
        // The first function puts the old file back, the second does the save that is cut short,
        // and the third judges what is left on disk.
        power_cut::Every_Cut(
            {root}, [&] { write(conf, before); },
            [&] { EXPECT_TRUE(profileWriteString(conf, "Torvanel", "Com1Device", "/dev/ttyUSB0", "CP1252")); },
            [&](int, bool last) {
                const QByteArray now = bytesOf(conf);
                const bool saved = now == "[Torvanel]\nCom1Device=/dev/ttyUSB0\n";
                EXPECT_TRUE(now == before || saved) << now.toStdString();
                // The old content is accepted after a cut, so a save that wrote nothing would pass
                // every round without this demand for the new content in the last one.
                if (last) {
                    EXPECT_TRUE(saved);
                }
                Remove_Leftover_Install_Files();
                EXPECT_TRUE(QDir(root).entryList({".torvanel-*"}, QDir::Files | QDir::Hidden).isEmpty());
            },
            60, {}, model);
    }
}

}  // namespace
