// The comment database: the seven lookups with their country rules on a test
// database whose every table has texts of its own, nested opening and closing,
// a database that cannot be opened, and the database the build ships.
#include "sheet_fixture.h"

#include "comment_sources.h"
#include "database/backup.h"
#include "database/database_files.h"
#include "database/error_log.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "sheets/engine/comment_db.h"
#include "support/comment_tables.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

int errorRows(const QString& function) {
    return Logged_Errors(function);
}

// Each test starts with the comment database opened once on a freshly written test file. A test
// that needs another file in its place therefore first closes that open, then forgets and removes
// the path before putting its own file there.
class CommentDb : public SheetFixture {
protected:
    // The file has to exist before the open, because opening a missing file shows a message box
    // and leaves the database closed.
    void SetUp() override {
        SheetFixture::SetUp();
        makeTestDatabase();
        Pyrano_Comment_DataBase_Open();
    }
    // One close takes back only one open, so the loop runs until a nested open left by a failed
    // test is undone too. A test that ends with the database closed passes straight through.
    void TearDown() override {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        SheetFixture::TearDown();
    }

    // Every table: row 1 "<table>", row 2 Null, row 3 the table's name with blanks around.
    static void makeTestDatabase() {
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        db.BeginTrans();
        // The first column of each table is its numeric key and the others are texts. The table
        // list drives both the CREATE and the INSERT statements, so a table added there gets its
        // three rows here with no further change.
        for (const auto& [table, columns] : Comment_Tables()) {
            std::vector<platform::Jet_Column> defs{{columns[0], "SHORT"}};
            for (size_t i = 1; i < columns.size(); ++i) defs.push_back({columns[i], "MEMO"});
            db.Execute(platform::Jet_Create_Table_SQL(table, defs));
            for (int key : {1, 2, 3}) {
                platform::DbParams row{key};
                for (size_t i = 1; i < columns.size(); ++i) {
                    // A table with one text column stores its bare name; one with more adds the
                    // column, so a lookup that reads the wrong column of the right table is
                    // caught. The column abd_judge of delkar_abdominal_fat_comment stores
                    // "delkar_abdominal_fat_comment:abd_judge".
                    const QString text = QString(table) + (columns.size() > 2 ? QString(":") + columns[i] : QString());
                    // Key 2 stores Null in each text column and key 3 puts two blanks on either
                    // side; only key 1 holds the plain text.
                    row.push_back(key == 2 ? platform::DbParam() : platform::DbParam(key == 3 ? "  " + text + "  " : text));
                }
                // One mark for the key and one for each text column: a table of three columns
                // gives "?, ?, ?", matching the length of row.
                QString marks = "?";
                for (size_t i = 1; i < columns.size(); ++i) marks += ", ?";
                db.Execute(QString("INSERT INTO %1 VALUES (%2)").arg(table, marks), row);
            }
        }
        db.CommitTrans();
        db.Close();
        platform::Database_Forget(path);
    }
};

}  // namespace

TEST_F(CommentDb, EachLookupReadsTheTableOfTheCountry) {
    using Lookup = std::function<QString(int16_t)>;
    const Lookup fixed = Get_DP_SECOND_FIXED_COMMENT, level = Get_DP_WHR_LEVEL_COMMENT,
                 whr = Get_DP_WHR_SECOND_COMMENT, bodyType = Get_Body_Fat_TYPE_DP_Judge_Comment,
                 part = Get_Part_DP_Judge_Comment;
    // Lookup takes the number alone, so the lambdas bind the second argument of the functions that
    // need one.
    const Lookup omre = [](int16_t n) { return Load_Comment_String(n, 0); };
    // The flag chooses the column for KOREA: -1 reads the sentence in abd_comment, 0 the word in
    // abd_judge. The other countries with an abdominal table are expected to give its one text
    // whichever of the two flags is passed.
    const Lookup abdominalSentence = [](int16_t n) { return Get_DP_Abodominal_Fat_FIXED_COMMENT(n, -1); };
    const Lookup abdominalWord = [](int16_t n) { return Get_DP_Abodominal_Fat_FIXED_COMMENT(n, 0); };
    struct Case {
        const char* country;
        const char* name;
        Lookup lookup;
        const char* text;  // "" when the country has no table
    } cases[] = {
        {"JAPAN", "fixed", fixed, "fixed_comment"},
        {"KOREA", "fixed", fixed, "delkar_fixed_comment"},
        {"CHINA", "fixed", fixed, "dp_fixed_comment"},
        {"GERMAN", "fixed", fixed, "dp_fixed_comment"},
        {"ENGLISH", "fixed", fixed, "dp_fixed_comment_poland"},
        {"ETC COUNTRY", "fixed", fixed, ""},
        {"ETC COUNTRY", "level", level, "pyrano_comment"},
        {"JAPAN", "whr", whr, "pyrano_whr_comment"},
        {"KOREA", "abdominal sentence", abdominalSentence, "delkar_abdominal_fat_comment:abd_comment"},
        {"KOREA", "abdominal word", abdominalWord, "delkar_abdominal_fat_comment:abd_judge"},
        {"CHINA", "abdominal, any flag", abdominalSentence, "dp_abdominal_fat_comment"},
        {"ENGLISH", "abdominal, any flag", abdominalWord, "dp_abdominal_fat_comment"},
        {"GERMAN", "abdominal", abdominalWord, "dp_abdominal_fat_comment"},
        {"JAPAN", "abdominal", abdominalSentence, ""},
        {"GERMAN", "omre", omre, "omre414_comment"},
        {"JAPAN", "body type", bodyType, "body_fat"},
        {"KOREA", "body type", bodyType, "body_type"},
        {"CHINA", "body type", bodyType, "body_type"},
        {"ENGLISH", "body type", bodyType, "body_type_poland"},
        {"GERMAN", "body type", bodyType, "body_type_eng"},
        {"ETC COUNTRY", "body type", bodyType, ""},
        {"JAPAN", "segmental", part, "part_judge"},
        {"KOREA", "segmental", part, "segmental_assessment"},
        {"GERMAN", "segmental", part, "segmental_assessment"},
        {"ENGLISH", "segmental", part, "segmental_assessment_poland"},
    };
    // For a country without a table c.text is "", so all four numbers must give an empty string.
    // For the others, numbers 1 and 3 must give the same text although they are stored
    // differently.
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.country, c.name).toStdString());
        // The country is a global that the lookups consult on each call, so switching it needs no
        // reopening of the database.
        strMultiCountry = c.country;
        EXPECT_EQ(c.lookup(1), c.text);
        EXPECT_EQ(c.lookup(3), c.text);  // stored with blanks around, returned trimmed
        EXPECT_EQ(c.lookup(2), "");      // a Null text
        EXPECT_EQ(c.lookup(9), "");      // no such row
    }
}

// Both cases return an empty string, so the caller cannot tell them apart; only the error log can.
// Number 9 is absent from the ENGLISH table and logs nothing, while number 1 under ETC COUNTRY
// finds no table and logs one row.
TEST_F(CommentDb, ACountryWithoutATableLogsAnErrorAMissingRowDoesNot) {
    strMultiCountry = "ENGLISH";
    EXPECT_EQ(Get_DP_SECOND_FIXED_COMMENT(9), "");
    EXPECT_EQ(errorRows("Get_DP_SECOND_FIXED_COMMENT"), 0);
    strMultiCountry = "ETC COUNTRY";
    EXPECT_EQ(Get_DP_SECOND_FIXED_COMMENT(1), "");
    EXPECT_EQ(errorRows("Get_DP_SECOND_FIXED_COMMENT"), 1);
}

// The opens are counted. SetUp makes it one and the export run two; the first close brings it back
// to one, so the lookup still reads. The second close reaches zero and really closes the database.
TEST_F(CommentDb, OpensNestSoAnExportRunDoesNotCloseTheWindowsDatabase) {
    strMultiCountry = "KOREA";
    Pyrano_Comment_DataBase_Open();   // an export run while the window has it open
    Pyrano_Comment_DataBase_Close();  // the export run is done
    EXPECT_EQ(Get_DP_SECOND_FIXED_COMMENT(1), "delkar_fixed_comment");
    Pyrano_Comment_DataBase_Close();  // the window closes
    EXPECT_FALSE(dbPyranoComment.IsOpen());
    // A lookup on the closed database returns an empty string instead of throwing.
    EXPECT_EQ(Get_DP_SECOND_FIXED_COMMENT(1), "");
    Pyrano_Comment_DataBase_Close();  // closing what is closed does nothing
    EXPECT_FALSE(dbPyranoComment.IsOpen());
}

TEST_F(CommentDb, AMissingDatabaseIsReportedAndEveryLookupGivesNothing) {
    // This takes back the open made in SetUp; otherwise the open below would only nest on a
    // database that is already open and never notice the missing file.
    Pyrano_Comment_DataBase_Close();
    platform::Database_Forget(Pyrano_Comment_DataBase_Path());
    ASSERT_TRUE(QFile::remove(Pyrano_Comment_DataBase_Path()));
    // Boxes shown earlier would spoil the count, which must be exactly one for the open that
    // follows.
    platform::msgboxClearShown();
    Pyrano_Comment_DataBase_Open();
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const QString text = platform::msgboxShown()[0].text;
    // Only the start and the end of the message are fixed here; the error code and its description
    // between them are left free.
    EXPECT_TRUE(text.startsWith(Pyrano_Comment_DataBase_Path() + "\r\n\r\nError Code : ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\r\n\r\nPyrano Comment Database Not Open"));
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbCritical);
    // The open logs under its own name with the path joined directly to it, so the search text
    // needs both parts without a separator.
    EXPECT_EQ(errorRows("Pyrano_Comment_DataBase_Open" + Pyrano_Comment_DataBase_Path()), 1);
    strMultiCountry = "JAPAN";
    EXPECT_EQ(Get_Part_DP_Judge_Comment(1), "");
    // The lookup reports the closed database under its own name, separately from the row logged by
    // the failed open.
    EXPECT_EQ(errorRows("Get_Part_DP_Judge_Comment"), 1);
}

// A file that opens but holds no comments, and one that does not open with the
// comment database's key, each say what is wrong with the file instead of
// opening silently or blaming a password.
TEST_F(CommentDb, AnEmptyATablelessOrADamagedFileSaysWhatIsWrong) {
    const QString path = Pyrano_Comment_DataBase_Path();
    // An ASSERT inside a lambda leaves only the lambda, so after a failure here the test itself
    // goes on to the open.
    const auto writeBytes = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    // The list is taken by value because an empty one is filled here: it means that every comment
    // table goes. A list with names drops just those tables.
    const auto lackingTables = [&](QStringList drop) {
        makeTestDatabase();
        platform::Database db = platform::OpenDatabase(path, Database_Password());
        for (const QString& table : drop) db.Execute("DROP TABLE " + table);
        if (drop.isEmpty()) {  // every comment table gone, another left
            db.Execute("CREATE TABLE members (id INTEGER)");
            // The names are collected first and the tables dropped after the loop, when the
            // recordset is gone, since SQLite can refuse to drop a table while a SELECT is still
            // being read.
            for (platform::Recordset r = db.OpenRecordset("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                          "name <> 'members'");
                 !r.IsEOF(); r.MoveNext())
                drop << r.Fields(0).toText();
            for (const QString& table : drop) db.Execute("DROP TABLE " + table);
        }
        db.Close();
    };
    // The file is made by a stored function and not at once, because each case must write it after
    // the previous case's file has been closed, forgotten and removed.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* says;
    } cases[] = {
        {"empty", [&] { writeBytes({}); }, "The file is empty: it holds none of the comment tables."},
        {"no comment table", [&] { lackingTables({}); }, "The file holds none of the comment tables."},
        {"damaged", [&] { writeBytes(QByteArray(8192, '\x5a')); },
         "The file is damaged or is not the comment database"},
    };
    strMultiCountry = "KOREA";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        platform::Database_Forget(path);
        QFile::remove(path);
        c.make();
        // The path is forgotten a second time because making the file may itself have opened a
        // database there.
        platform::Database_Forget(path);
        platform::msgboxClearShown();
        Pyrano_Comment_DataBase_Open();
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        const QString text = platform::msgboxShown()[0].text;
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_FALSE(text.contains("password")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("Pyrano Comment Database Not Open"));
        EXPECT_FALSE(dbPyranoComment.IsOpen());
    }
    // A file lacking some tables still opens; what it holds is read.
    lackingTables({"body_type_eng", "fixed_comment", "omre414_comment"});
    // No close is needed before this, as the last case ended with a failed open. KOREA is still
    // set and reads body_type, which is not among the three tables dropped.
    platform::Database_Forget(path);
    platform::msgboxClearShown();
    Pyrano_Comment_DataBase_Open();
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_EQ(Get_Body_Fat_TYPE_DP_Judge_Comment(1), "body_type");
}

// An installation with a database password of its own still reads the shipped
// comment database, which the build made with the default password, and backs
// it up; its own files keep its own password.
TEST_F(CommentDb, TheShippedDatabaseOpensWhateverTheInstallationsPassword) {
    Pyrano_Comment_DataBase_Close();
    platform::Database_Forget(Pyrano_Comment_DataBase_Path());
    ASSERT_TRUE(QFile::remove(Pyrano_Comment_DataBase_Path()));
    // QFile::copy does not overwrite, so the test database had to be removed first.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORVANEL_BUILD_DATAFILE "/PyranoComment.mdb"), Pyrano_Comment_DataBase_Path()));
    ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel", "DatabasePassword", "Own Key 7",
                                             "CP1252"));
    platform::msgboxClearShown();
    Pyrano_Comment_DataBase_Open();
    EXPECT_TRUE(platform::msgboxShown().empty());
    EXPECT_TRUE(dbPyranoComment.IsOpen());
    strMultiCountry = "ENGLISH";
    // The language of the shipped texts depends on the edition built, so only the presence of a
    // text is checked.
    EXPECT_FALSE(Get_DP_SECOND_FIXED_COMMENT(4).isEmpty());
    Pyrano_Comment_DataBase_Close();
    EXPECT_EQ(Database_Password_For(Today_Measure_DataBase_Path()), "Own Key 7");

    // The backup folder is a global; it is put back before the ASSERT below, which could otherwise
    // leave the test with the changed folder in force.
    const QString savedFolder = strDBBackupFolder;
    strDBBackupFolder = root + "DATABASE BACKUP/";
    const QString copy = fuDatabaseBackup(Pyrano_Comment_DataBase_Path(), "run");
    strDBBackupFolder = savedFolder;
    ASSERT_FALSE(copy.isEmpty());
    // Opening the copy with the default password shows that the backup kept the key of its source
    // and did not take "Own Key 7".
    platform::Database copied = platform::OpenDatabase(copy, Default_Database_Password());
    EXPECT_EQ(copied.OpenRecordset("SELECT COUNT(*) FROM body_type").Fields(0).toInt(), 20);
    copied.Close();
    platform::Database_Forget(copy);
}

TEST(CommentSources, EveryLanguageFillsEveryTableAndTheBuildShipsTheEditionsOne) {
    const QString sources = QStringLiteral(TORVANEL_SOURCE_DATA_DIR "/../tools/commentdb/comments");
    QTemporaryDir dir;
    const struct {
        const char* language;
        const char* notMeasured;  // fixed comment 4
    } languages[] = {{"en", "Not measured."}, {"de", "Nicht gemessen."}, {"ko", "측정되지 않았습니다."},
                     {"ja", "測定されていません。"}, {"zh", "未测量。"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.language);
        const QString path = dir.filePath(QString("%1.mdb").arg(l.language));
        QString error;
        ASSERT_TRUE(commentdb::Build_Comment_Database(sources, l.language, path, "key", error))
            << error.toStdString();
        platform::Database db = platform::OpenDatabase(path, "key");
        // The counts hold for all five languages, so a text left out of one language's source
        // shows up as a missing row.
        const std::pair<const char*, int> counts[] = {
            {"fixed_comment", 8},        {"delkar_fixed_comment", 8}, {"dp_fixed_comment_poland", 8},
            {"pyrano_comment", 21},      {"pyrano_whr_comment", 4},   {"delkar_abdominal_fat_comment", 5},
            {"dp_abdominal_fat_comment", 13}, {"omre414_comment", 37}, {"body_type_eng", 20},
            {"body_fat", 20},            {"segmental_assessment", 36}, {"part_judge", 36},
        };
        for (const auto& [table, rows] : counts)
            EXPECT_EQ(db.OpenRecordset(QString("SELECT COUNT(*) FROM %1").arg(table)).Fields(0).toInt(), rows) << table;
        // The comment viewer lists omre414_comment by its running index.
        platform::Recordset first =
            db.OpenRecordset("SELECT comment_index, comment_number FROM omre414_comment ORDER BY comment_index");
        // The running index starts at 1 while the comment numbers start at 0, so the two columns
        // must not be taken for each other.
        EXPECT_EQ(first.Fields(0).toInt(), 1);
        EXPECT_EQ(first.Fields(1).toInt(), 0) << "the lowest number first";
        first.Close();
        // One text is compared word for word, because the row counts alone would also pass if
        // every file were built from the same language.
        EXPECT_EQ(db.OpenRecordset("SELECT fixed_comment_dp FROM dp_fixed_comment WHERE fixed_index_num = 4")
                      .Fields(0)
                      .toText(),
                  QString::fromUtf8(l.notMeasured));
        db.Close();
        platform::Database_Forget(path);
    }
    QString error;
    // A language without sources must fail with an error that names it.
    EXPECT_FALSE(commentdb::Build_Comment_Database(sources, "fr", dir.filePath("fr.mdb"), "key", error));
    EXPECT_TRUE(error.contains("fr"));

    // The shipped database opens with the default password of a new installation.
    const QString shipped = QStringLiteral(TORVANEL_BUILD_DATAFILE "/PyranoComment.mdb");
    platform::Database db = platform::OpenDatabase(shipped, Default_Database_Password());
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM body_type").Fields(0).toInt(), 20);
    db.Close();
    platform::Database_Forget(shipped);
}
