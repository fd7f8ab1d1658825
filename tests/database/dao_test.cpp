// The database layer on its own: files and keys, statements, record sets, the
// engine errors, stored value forms, text comparison, trace text and the compact copy.
#include "platform/dao.h"
#include "support/failing_disk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace platform;

namespace {

// Checks the database layer against an encrypted file made anew for each fixture test: errors by
// number, value forms, record set moves, transactions and the log. The fixture's two tables are
// linked, member_data pointing to member_info, so size limits, autonumbers and relations can be
// provoked. errorOf turns a thrown DbError into its number, with 0 for success. Handles on one
// path share a connection that outlives Close, so a test that wants to read from disk or remove a
// file must first release or forget it. Tests outside the class need no file.
class DaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("test.mdb");
        db = CreateDatabase(path, "secret");
        db.Execute(Jet_Create_Table_SQL("member_info", {{"pindex", "AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY"},
                                                         {"id_num", "VARCHAR(5)"},
                                                         {"pname", "VARCHAR(50)"},
                                                         {"height", "SINGLE"},
                                                         {"flag", "BIT"},
                                                         {"birthday", "DATE"},
                                                         {"measure_time", "TIME"}},
                                        true));
        db.Execute(Jet_Create_Table_SQL("member_data", {{"pinfo_index", "LONG REFERENCES member_info"},
                                                         {"simple_index", "AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY"},
                                                         {"mname", "VARCHAR(50)"}},
                                        true));
    }
    void TearDown() override {
        db.Close();
        Database_Release_Idle();
    }

    // Other exception types pass through and fail the test, and 0 stands for no error, so a call
    // that must succeed is compared with 0.
    int errorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.number;
        }
        return 0;
    }

    QTemporaryDir dir;
    QString path;
    Database db;
};

TEST_F(DaoTest, KeyIsRequiredAndMissingFilesAreReported) {
    db.Close();
    // Without this the connection still held for the path could serve the next open, and the wrong
    // password would not meet the file.
    Database_Release_Idle();
    EXPECT_EQ(errorOf([&] { OpenDatabase(path, "wrong"); }), dbErrNotValidPassword);
    EXPECT_EQ(errorOf([&] { OpenDatabase(dir.filePath("none.mdb"), "secret"); }), dbErrFileNotFound);
    EXPECT_EQ(errorOf([&] { CreateDatabase(path, "secret"); }), dbErrDatabaseExists);
    Database again = OpenDatabase(path, "secret");
    // The engine's own table for autonumbers is not listed, and the names come in the order of
    // creation.
    EXPECT_EQ(again.TableNames(), QStringList({"member_info", "member_data"}));
    // The file on disk carries no plain SQLite header.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
}

TEST_F(DaoTest, RecordSetMovesCountsAndFields) {
    for (const char* name : {"A", "B", "C"}) db.Execute("INSERT INTO member_info (pname) VALUES (?)", {name});
    Recordset rs = db.OpenRecordset("SELECT pindex, pname, height FROM member_info ORDER BY pindex");
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.IsBOF());
    EXPECT_EQ(rs.Fields("PNAME").toText(), "A");
    EXPECT_TRUE(rs.Fields("height").IsNull());
    EXPECT_EQ(rs.Fields("height").toText(), "");
    rs.MoveLast();
    EXPECT_EQ(rs.Fields(1).toText(), "C");
    rs.MoveNext();
    // One step past the last row is allowed and sets EOF; reading there or stepping further raises
    // the error.
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(errorOf([&] { rs.Fields("pname"); }), dbErrNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.MoveNext(); }), dbErrNoCurrentRecord);
    rs.MoveFirst();
    // Stepping back from the first row gives BOF, and the next MoveNext lands on the first row
    // again, not on the second.
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("pname").toText(), "A");
    EXPECT_EQ(errorOf([&] { rs.Fields("no_such_field"); }), dbErrItemNotFound);

    Recordset none = db.OpenRecordset("SELECT * FROM member_info WHERE pindex = ?", {99});
    EXPECT_TRUE(none.IsBOF());
    EXPECT_TRUE(none.IsEOF());
    EXPECT_EQ(none.RecordCount(), 0);
    EXPECT_EQ(errorOf([&] { none.MoveLast(); }), dbErrNoCurrentRecord);
}

TEST(DaoRowsInPart, AnotherFieldOfARowInPartReadsTheWholeRowOnceInThatCopy) {
    // Three rows of fields a, b, c: the first two hold c and a only.
    const auto value = [](int row, int field) { return DbValue::fromInteger(10 * row + field); };
    // Values are 10 * row + field, so 21 is field b of row 2. The list records which positions
    // were read in full, and in what order.
    std::vector<int> reads;
    bool refuse = false;
    // The flags mark rows 0 and 1 as held in part, and {2, 0} gives the fields such a row holds,
    // in that order: c, then a. Row 2 is whole and in field order. The callback gets a row
    // position and returns all three values.
    Recordset rs = Recordset::Of_Rows(
        {"a", "b", "c"}, {{value(0, 2), value(0, 0)}, {value(1, 2), value(1, 0)}, {value(2, 0), value(2, 1), value(2, 2)}},
        {true, true, false}, {2, 0}, [&](int position) {
            if (refuse) throw DbError(dbErrRecordDeleted, "Record is deleted.");
            reads.push_back(position);
            return std::vector<DbValue>{value(position, 0), value(position, 1), value(position, 2)};
        });
    ASSERT_TRUE(rs.IsOpen());
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.FieldCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    EXPECT_EQ(rs.Fields("A").toLong(), 0);
    EXPECT_EQ(rs.Fields(2).toLong(), 2);
    rs.MoveLast();
    EXPECT_EQ(rs.Fields("b").toLong(), 21);  // a whole row
    EXPECT_TRUE(reads.empty());

    rs.MovePrevious();
    Recordset before = rs;  // copied while the row is in part
    EXPECT_EQ(rs.Fields("b").toLong(), 11);
    EXPECT_EQ(rs.Fields("c").toLong(), 12);
    EXPECT_EQ(rs.Fields("b").toLong(), 11);
    // Three field reads cost one fetch: asking for b filled the row, and c and the second b came
    // from it.
    EXPECT_EQ(reads, std::vector<int>({1}));
    EXPECT_EQ(before.Fields("b").toLong(), 11);  // the copy reads it for itself
    EXPECT_EQ(reads, std::vector<int>({1, 1}));

    // A failed read reaches the reader; the row stays in part and is read when asked again.
    rs.MoveFirst();
    refuse = true;
    try {
        rs.Fields("b");
        ADD_FAILURE() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number, dbErrRecordDeleted);
    }
    EXPECT_EQ(rs.Fields("a").toLong(), 0);
    refuse = false;
    EXPECT_EQ(rs.Fields("b").toLong(), 1);
    // Position 0 appears once, from the second attempt; the refused one threw before it was
    // recorded.
    EXPECT_EQ(reads, std::vector<int>({1, 1, 0}));
    rs.Close();
    EXPECT_FALSE(rs.IsOpen());
}

TEST_F(DaoTest, EngineErrorsThatCallersRelyOn) {
    // A column name the engine does not know counts as a parameter without a value, as in DAO,
    // hence the number for too few parameters.
    EXPECT_EQ(errorOf([&] { db.OpenRecordset("SELECT no_column FROM member_info"); }), dbErrTooFewParameters);
    EXPECT_EQ(errorOf([&] { db.Check_Statement("SELECT no_column FROM member_info"); }), dbErrTooFewParameters);
    EXPECT_EQ(errorOf([&] { db.Check_Statement("SELECT pname FROM member_info"); }), 0);
    EXPECT_EQ(errorOf([&] { db.Check_Statement("SELECT pname FROM no_table"); }), dbErrNoSuchTable);
    EXPECT_EQ(errorOf([&] { db.TableColumns("no_table"); }), dbErrItemNotFound);
    EXPECT_EQ(errorOf([&] { db.IndexColumns("no_index"); }), dbErrItemNotFound);
    // Values longer than the column are refused, at the limit they are kept.
    EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO member_info (id_num) VALUES (?)", {"123456"}); }),
              dbErrFieldTooSmall);
    // Five characters but nine bytes in UTF-8: the limit counts characters.
    EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO member_info (id_num) VALUES (?)", {"ÄÖÜß1"}); }), 0);
    // Measurements need their member; a member with measurements stays.
    EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO member_data (pinfo_index) VALUES (?)", {42}); }),
              dbErrRelatedRecordRequired);
    // The failed insert in between has not changed the last autonumber; it is still that of the
    // member stored just before it.
    const qint64 member = db.LastAutoNumber();
    db.Execute("INSERT INTO member_data (pinfo_index) VALUES (?)", {member});
    EXPECT_EQ(errorOf([&] { db.Execute("DELETE FROM member_info WHERE pindex = ?", {member}); }),
              dbErrRelatedRecordsExist);
    // Parameters must match, and a second statement is refused rather than dropped.
    EXPECT_EQ(errorOf([&] { db.Execute("DELETE FROM member_info WHERE pindex = ?"); }), dbErrTooFewParameters);
    EXPECT_EQ(errorOf([&] { db.Execute("DELETE FROM member_data; DROP TABLE member_data"); }),
              dbErrCharactersAfterEnd);
    EXPECT_TRUE(db.TableExists("member_data"));
    Database closed;
    EXPECT_EQ(errorOf([&] { closed.Execute("SELECT 1"); }), dbErrObjectInvalid);
}

TEST_F(DaoTest, StoredValueForms) {
    // 170.3f is a single; simply widened it would be about 170.300003, and the comparison with
    // 170.3 below would fail.
    db.Execute("INSERT INTO member_info (pname, height, flag, birthday, measure_time) VALUES (?, ?, ?, ?, ?)",
               {"A", 170.3f, true, QDate(1980, 2, 29), QTime(7, 5, 9)});
    db.Execute("INSERT INTO member_info (pname, height, flag) VALUES (?, ?, ?)", {"B", 0.1, false});
    Recordset rs = db.OpenRecordset(
        "SELECT flag, typeof(flag) AS t, height, birthday, measure_time FROM member_info ORDER BY pindex");
    // True is stored as -1, as Jet does, so SQL that compares a flag with 1 finds nothing.
    EXPECT_EQ(rs.Fields("flag").toLong(), -1);
    EXPECT_TRUE(rs.Fields("flag").toBool());
    EXPECT_EQ(rs.Fields("t").toText(), "integer");
    EXPECT_EQ(rs.Fields("height").toDouble(), 170.3);
    EXPECT_EQ(rs.Fields("height").toText(), "170.3");
    EXPECT_EQ(rs.Fields("birthday").toText(), "1980-02-29");
    EXPECT_EQ(rs.Fields("birthday").toDate(), QDate(1980, 2, 29));
    EXPECT_EQ(rs.Fields("measure_time").toText(), "07:05:09");
    EXPECT_EQ(rs.Fields("measure_time").toTime(), QTime(7, 5, 9));
    rs.MoveNext();
    EXPECT_EQ(rs.Fields("flag").toLong(), 0);
    EXPECT_EQ(rs.Fields("height").toSingle(), 0.1f);
    // Dates and times at the ends of their ranges keep their whole stored form.
    const struct {
        QDate date;
        QTime time;
        const char* dateText;
        const char* timeText;
    } edges[] = {{QDate(999, 1, 9), QTime(0, 0, 0), "0999-01-09", "00:00:00"},
                 {QDate(9999, 12, 31), QTime(23, 59, 59), "9999-12-31", "23:59:59"},
                 {QDate(), QTime(), "", ""}};
    // Year 999 is padded to four digits, without which stored dates would not sort as text. An
    // invalid QDate or QTime reads back as empty text.
    for (const auto& e : edges) {
        const Recordset r = db.OpenRecordset("SELECT ? AS d, ? AS t", {e.date, e.time});
        EXPECT_EQ(r.Fields("d").toText(), e.dateText);
        EXPECT_EQ(r.Fields("t").toText(), e.timeText);
    }
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(DbValue::fromReal(2.5).toLong(), 2);
    EXPECT_EQ(DbValue::fromReal(3.5).toLong(), 4);
    EXPECT_EQ(DbValue::fromText(" 12 ").toLong(), 12);
    EXPECT_EQ(DbValue::fromText("abc").toLong(), 0);
    // Every byte value of a blob comes back as it was.
    QByteArray bytes;
    for (int c = 0; c < 256; ++c) bytes.append(static_cast<char>(c));
    Recordset blob = db.OpenRecordset("SELECT ? AS b", {bytes});
    EXPECT_EQ(blob.Fields("b").type(), DbValue::Blob);
    EXPECT_EQ(blob.Fields("b").toBlob(), bytes);
    EXPECT_EQ(blob.Fields("b").toVariant().toByteArray(), bytes);
    // Dates in the stored form sort and compare as dates.
    Recordset born = db.OpenRecordset("SELECT pname FROM member_info WHERE birthday BETWEEN ? AND ?",
                                      {QDate(1980, 1, 1), QDate(1980, 12, 31)});
    // Only A is found: B has no birthday, and NULL lies in no range.
    EXPECT_EQ(born.RecordCount(), 1);
}

// A single-precision value goes in as the double of its shortest decimal text,
// so another reader of the file sees 65.3 where 65.3 was measured, and reads
// back as the same single.
TEST_F(DaoTest, SinglesAreStoredAsTheirDecimalValue) {
    // The literal 16777217.0f is already 16777216 as a single, which has 24 bits for the number;
    // 3.4028235e38f is the largest single and must not overflow on the way through text.
    const std::pair<float, double> cases[] = {
        {65.3f, 65.3}, {0.1f, 0.1}, {171.5f, 171.5}, {12.34f, 12.34}, {-0.038f, -0.038}, {1450.0f, 1450.0},
        {16777217.0f, 16777216.0}, {3.4028235e38f, 3.4028235e38},
    };
    for (const auto& [single, decimal] : cases) {
        // The single is bound twice, once to be read back and once to be compared by the engine
        // itself with the decimal as a double. For 65.3f plain widening would give about
        // 65.300003, and same would be 0.
        Recordset rs = db.OpenRecordset("SELECT ? AS v, ? = ? AS same", {single, single, decimal});
        EXPECT_EQ(rs.Fields("v").toDouble(), decimal) << single;
        EXPECT_EQ(rs.Fields("v").toSingle(), single) << single;
        // A comparison made by the engine gives 1, unlike a bound true, which is stored as -1.
        EXPECT_EQ(rs.Fields("same").toLong(), 1) << single;
    }
}

TEST_F(DaoTest, TextComparesWithoutCaseBeyondAscii) {
    const char* names[] = {"Müller", "O'Brien \"Bob\"; DROP TABLE member_info", "çağrı", "Zed", "apple"};
    for (const char* n : names) db.Execute("INSERT INTO member_info (pname) VALUES (?)", {QString::fromUtf8(n)});
    struct Case {
        const char* sql;
        const char* value;
        int rows;
    } cases[] = {
        {"SELECT * FROM member_info WHERE pname = ?", "MÜLLER", 1},
        {"SELECT * FROM member_info WHERE pname = ?", "müller", 1},
        {"SELECT * FROM member_info WHERE pname = ?", "Muller", 0},
        {"SELECT * FROM member_info WHERE pname LIKE ?", "%ÜLL%", 1},
        {"SELECT * FROM member_info WHERE pname LIKE ?", "ÇAĞ_%", 1},
        {"SELECT * FROM member_info WHERE pname LIKE ?", "o'brien%", 1},
        {"SELECT * FROM member_info WHERE pname = ?", "O'BRIEN \"BOB\"; DROP TABLE MEMBER_INFO", 1},
    };
    // Case is ignored, accents are not: MÜLLER finds Müller, Muller finds nothing. In ÇAĞ_% the
    // underscore takes the r and the percent sign the dotless i, so neither letter's case is
    // compared.
    for (const Case& c : cases)
        EXPECT_EQ(db.OpenRecordset(c.sql, {QString::fromUtf8(c.value)}).RecordCount(), c.rows) << c.value;
    Recordset ordered = db.OpenRecordset("SELECT pname FROM member_info ORDER BY pname");
    QStringList got;
    for (; !ordered.IsEOF(); ordered.MoveNext()) got << ordered.Fields(0).toText();
    // Plain byte order would put Zed before apple. The third name stands for itself here and is
    // checked by its beginning on the next line; the place of the fifth is left open.
    EXPECT_EQ(got.mid(0, 4), QStringList({"apple", QString::fromUtf8("Müller"), got[2], "Zed"}));
    EXPECT_TRUE(got[2].startsWith("O'Brien"));
}

TEST_F(DaoTest, FailOnErrorUndoesTheWholeStatement) {
    // A statement that keeps the rows before a failing row unless told to fail whole.
    const QString sql = "INSERT OR FAIL INTO member_info (id_num) SELECT '1' UNION ALL SELECT '123456789'";
    // OR FAIL keeps what was inserted before the error: '1' stays, the nine digits are refused.
    EXPECT_EQ(errorOf([&] { db.Execute(sql); }), dbErrFieldTooSmall);
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM member_info").RecordCount(), 1);
    // Without the flag the same statement would leave a second row; the count still being 1 shows
    // that dbFailOnError took the '1' back as well.
    EXPECT_EQ(errorOf([&] { db.Execute(sql, {}, dbFailOnError); }), dbErrFieldTooSmall);
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM member_info").RecordCount(), 1);
    db.Execute("UPDATE member_info SET pname = ?", {"x"}, dbFailOnError);
    EXPECT_EQ(db.RecordsAffected(), 1);
}

TEST_F(DaoTest, CompactCopyKeepsRowsAndKey) {
    db.Execute("INSERT INTO member_info (pname) VALUES (?)", {QString::fromUtf8("Müller")});
    db.Execute("INSERT INTO member_data (pinfo_index, mname) VALUES (?, ?)", {db.LastAutoNumber(), "m"});
    // The first measurement had number 1. Deleting it does not free the number, so the next gets
    // 2, and the copy has to keep that.
    db.Execute("DELETE FROM member_data");
    db.Execute("INSERT INTO member_data (pinfo_index, mname) VALUES (1, 'again')");
    const QString copy = dir.filePath("copy.mdb");
    CompactDatabase(path, copy, "secret");
    EXPECT_EQ(errorOf([&] { CompactDatabase(path, copy, "secret"); }), dbErrDatabaseExists);
    EXPECT_EQ(errorOf([&] { OpenDatabase(copy, "wrong"); }), dbErrNotValidPassword);
    Database c = OpenDatabase(copy, "secret");
    // The upper-case search finds Müller, so the column's comparison rules came over with the
    // rows; the refused insert below shows the same for the relation.
    EXPECT_EQ(c.OpenRecordset("SELECT * FROM member_info WHERE pname = ?", {QString::fromUtf8("MÜLLER")}).RecordCount(), 1);
    Recordset data = c.OpenRecordset("SELECT simple_index, mname FROM member_data");
    ASSERT_EQ(data.RecordCount(), 1);
    EXPECT_EQ(data.Fields("simple_index").toLong(), 2) << "the autonumber goes on where it was";
    EXPECT_EQ(errorOf([&] { c.Execute("INSERT INTO member_data (pinfo_index) VALUES (99)"); }),
              dbErrRelatedRecordRequired);
}

TEST_F(DaoTest, TransactionsNestAndRollBack) {
    db.BeginTrans();
    db.Execute("INSERT INTO member_info (pname) VALUES ('kept')");
    db.BeginTrans();
    db.Execute("INSERT INTO member_info (pname) VALUES ('undone')");
    db.Rollback();
    db.CommitTrans();
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM member_info").RecordCount(), 1);
    EXPECT_EQ(errorOf([&] { db.CommitTrans(); }), dbErrReserved);
    // The outermost one rolled back, also with one within it.
    db.BeginTrans();
    db.Execute("INSERT INTO member_info (pname) VALUES ('undone')");
    db.BeginTrans();
    db.Execute("INSERT INTO member_info (pname) VALUES ('undone too')");
    // An inner commit is provisional: the outer rollback below takes 'undone too' away with the
    // rest.
    db.CommitTrans();
    db.Rollback();
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM member_info").RecordCount(), 1);

    // A transaction that every handle left is undone, and the connection works on.
    db.Close();
    {
        // The fixture's handle was closed before, so this is the last one on the connection, and
        // it goes out of scope with its transaction open.
        Database left = OpenDatabase(path, "secret");
        left.BeginTrans();
        left.Execute("INSERT INTO member_info (pname) VALUES ('left open')");
    }
    db = OpenDatabase(path, "secret");
    db.Execute("INSERT INTO member_info (pname) VALUES ('next')");
    db.Close();
    // Releasing the connection makes the counts below come from the file, through a new one:
    // 'kept' and 'next', two rows.
    Database_Release_Idle();
    db = OpenDatabase(path, "secret");
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM member_info").RecordCount(), 2);
    EXPECT_EQ(db.OpenRecordset("SELECT * FROM member_info WHERE pname = 'left open'").RecordCount(), 0);
}

// A write that fails on a full disk or with an I/O error makes the engine undo
// the whole transaction: the levels open on the connection are undone with it,
// their holders end them without a failure of their own (a commit reports
// that nothing was committed), nothing changes meanwhile, and the next
// transaction works once the disk takes writes again.
TEST_F(DaoTest, TransactionsFollowTheEngineAfterAFailedWrite) {
    struct Case {
        const char* name;
        int code;
        bool inStatement;  // fails in a statement of a nested level, else in the commit
    };
    const Case cases[] = {
        {"full disk at the commit", SQLITE_FULL, false},
        {"I/O error at the commit", SQLITE_IOERR_WRITE, false},
        {"full disk in a statement", SQLITE_FULL, true},
        {"I/O error in a statement", SQLITE_IOERR_WRITE, true},
    };
    db.Execute("CREATE TABLE rows (b BLOB)");
    db.Close();
    // The old connection has to go before Failing_Disk is set up, so that the reopened one works
    // on the failing disk.
    Database_Release_Idle();
    Failing_Disk disk(dir.path());
    db = OpenDatabase(path, "secret");
    // A small page cache: a large row goes to the log before the commit.
    db.Execute("PRAGMA cache_size = 8");
    // At the usual page size of 4096 bytes, eight cached pages hold 32768 bytes, far fewer than
    // this row needs, so the statement itself must write and meets the failure.
    const QByteArray large(200000, 'x');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.BeginTrans();
        db.Execute("INSERT INTO rows VALUES (?)", {QByteArray("undone")});
        if (c.inStatement) {
            db.BeginTrans();
            disk.Fail(c.code);
            EXPECT_NE(errorOf([&] { db.Execute("INSERT INTO rows VALUES (?)", {large}); }), 0);
            EXPECT_TRUE(db.InTransaction()) << "undone, not yet ended by its holders";
            // The engine has no transaction left at this point. A statement let through would be
            // committed on its own, outside the unit its caller meant, so it is refused; a new
            // level is refused too.
            EXPECT_EQ(errorOf([&] { db.Execute("INSERT INTO rows VALUES (?)", {QByteArray("alone")}); }), dbErrReserved);
            EXPECT_EQ(errorOf([&] { db.BeginTrans(); }), dbErrReserved);
            EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM rows").Fields(0).toInt(), 0) << "reads go on";
            // The two holders end their levels in turn: the inner rollback is quiet, the outer
            // commit must report that its work is lost. After that InTransaction is false.
            EXPECT_EQ(errorOf([&] { db.Rollback(); }), 0);
            EXPECT_EQ(errorOf([&] { db.CommitTrans(); }), dbErrReserved);
        } else {
            disk.Fail(c.code);
            // The commit itself fails here, and the caller's usual rollback after it must not
            // raise a second error.
            EXPECT_NE(errorOf([&] { db.CommitTrans(); }), 0);
            EXPECT_EQ(errorOf([&] { db.Rollback(); }), 0);
        }
        EXPECT_GT(disk.Failures(), 0);
        EXPECT_FALSE(db.InTransaction());
        EXPECT_EQ(errorOf([&] { db.Rollback(); }), 0) << "a stray rollback after the engine's is quiet too";
        disk.Free();
        db.BeginTrans();
        db.Execute("INSERT INTO rows VALUES (?)", {QByteArray("kept")});
        db.CommitTrans();
        EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) FROM rows WHERE b = ?", {QByteArray("undone")}).Fields(0).toInt(), 0);
        // The next case expects an empty table when it counts rows after the failure.
        db.Execute("DELETE FROM rows");
    }
    EXPECT_EQ(errorOf([&] { db.CommitTrans(); }), dbErrReserved) << "no transaction: the old error";
    db.Close();
    Database_Release_Idle();
    EXPECT_EQ(OpenDatabase(path, "secret").OpenRecordset("PRAGMA integrity_check").Fields(0).toText(), "ok");
}

// The log goes into the file at a checkpoint that the event loop makes after
// the commit that filled it, not within that commit; a run of commits that lets
// no event through has the log put into the file once it is four times as long.
TEST_F(DaoTest, LogGoesIntoTheFileAfterTheCommitsAndStaysBounded) {
    // In the log each page has a 24-byte header in front, and the log itself starts with 32 bytes.
    // With pages of 4096 bytes a frame is 4120, and 1000 frames make 4120032 bytes. An absent log
    // gives (0 - 32) / 4120, which is 0.
    const qint64 frameBytes = 24 + db.OpenRecordset("PRAGMA page_size").Fields(0).toLong();
    const auto framesInLog = [&](const QString& file) { return (QFileInfo(file + "-wal").size() - 32) / frameBytes; };
    const QByteArray blob(20000, 'x');
    const auto commitRow = [&](Database& d) {
        d.BeginTrans();
        d.Execute("INSERT INTO rows VALUES (?)", {blob});
        d.CommitTrans();
    };
    db.Execute("CREATE TABLE rows (b BLOB)");
    // The file grows only when the log is put into it, so its size serves as the sign of a
    // checkpoint.
    const qint64 fileBytes = QFileInfo(path).size();
    while (framesInLog(path) < 1000) {
        commitRow(db);
        ASSERT_EQ(QFileInfo(path).size(), fileBytes) << "no checkpoint within a commit";
    }
    QDeadlineTimer deadline(10000);
    while (QFileInfo(path).size() == fileBytes && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_GT(QFileInfo(path).size(), fileBytes) << "the event loop put the log into the file";

    const QString other = dir.filePath("other.mdb");
    Database d = CreateDatabase(other, "secret");
    d.Execute("CREATE TABLE rows (b BLOB)");
    const qint64 otherBytes = QFileInfo(other).size();
    qint64 longest = 0;
    // No events are processed in this loop, so only the length of the log can bring on a
    // checkpoint. The 400 ends the loop should none come.
    for (int k = 0; k < 400 && QFileInfo(other).size() == otherBytes; ++k) {
        commitRow(d);
        longest = std::max(longest, framesInLog(other));
    }
    EXPECT_GT(QFileInfo(other).size(), otherBytes);
    EXPECT_GE(longest, 4000);
    // Four times 1000 frames is the bound; the margin of 100 leaves room for the commit that
    // crosses it.
    EXPECT_LT(longest, 4100);
    d.Close();
}

TEST_F(DaoTest, ReopeningSharesTheConnectionUntilForgotten) {
    // A temporary table is visible only on the connection that made it, so writing to it through
    // the second handle proves that both share one.
    db.Execute("CREATE TEMP TABLE marker (x)");
    Database second = OpenDatabase(path, "secret");
    EXPECT_EQ(errorOf([&] { second.Execute("INSERT INTO marker VALUES (1)"); }), 0)
        << "a second open reuses the connection";
    second.Close();
    db.Close();
    // Closing both handles leaves the connection in reserve; forgotten, it cannot serve the open
    // below, which then finds the file missing.
    Database_Forget(path);
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(errorOf([&] { OpenDatabase(path, "secret"); }), dbErrFileNotFound);
    Database fresh = CreateDatabase(path, "other");
    EXPECT_TRUE(fresh.TableNames().isEmpty());
}

// Long statement texts are found again by their storage: texts of one length
// that differ, kept or made anew, a text changed after it was used, each runs
// its own statement.
TEST_F(DaoTest, LongStatementTextsRunTheirOwnStatements) {
    const auto longSelect = [](char value) {
        return QString("SELECT '%1' AS v").arg(QString(600, QChar::fromLatin1(value)));
    };
    const QString a = longSelect('a');
    const QString b = longSelect('b');
    ASSERT_EQ(a.size(), b.size());
    // Shares the storage of a until replace changes it and gives it its own.
    QString changed = a;
    const auto valueOf = [&](const QString& sql) { return db.OpenRecordset(sql).Fields("v").toText().left(1); };
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(valueOf(a), "a");
        EXPECT_EQ(valueOf(b), "b");
        EXPECT_EQ(valueOf(longSelect('a')), "a");
        // Round 0 runs the text while it still equals a; from then on its letters are c, and a
        // statement kept for the old text would show as "a".
        EXPECT_EQ(valueOf(changed), round == 0 ? "a" : "c");
        changed.replace('a', 'c');
    }
}

TEST(DaoTraceText, ValuesAreShownAndSecretsHidden) {
    struct Case {
        const char* sql;
        DbParams params;
        const char* expected;
    } cases[] = {
        {"SELECT * FROM t WHERE a = ? AND b = ?", {"O'Neil", 3}, "SELECT * FROM t WHERE a = 'O''Neil' AND b = 3"},
        {"SELECT * FROM t WHERE d = ? AND n IS ?", {QDate(2024, 1, 2), nullptr},
         "SELECT * FROM t WHERE d = '2024-01-02' AND n IS NULL"},
        {"SELECT * FROM user_edit WHERE user_id = ? AND password = ?", {"VANTU", "QUERTAMO"},
         "SELECT * FROM user_edit WHERE user_id = 'VANTU' AND password = ***"},
        {"INSERT INTO user_edit (user_id, password) VALUES (?, ?)", {"VANTU", "x"},
         "INSERT INTO user_edit (user_id, password) VALUES ('VANTU', ***)"},
        {"UPDATE option_for_manager_login SET manager_id = ?, manager_sn=?", {"A", "8317"},
         "UPDATE option_for_manager_login SET manager_id = 'A', manager_sn=***"},
        {"ATTACH DATABASE ? AS b KEY ?", {"/x.mdb", Secret("kelmiroq")}, "ATTACH DATABASE '/x.mdb' AS b KEY ***"},
        {"SELECT '?' FROM t WHERE a = ?", {true}, "SELECT '?' FROM t WHERE a = -1"},
    };
    // Values take the place of the question marks: quotes are doubled, true shows as -1, null as
    // NULL, and a ? inside a literal takes none. Values for password and manager_sn are masked, in
    // an INSERT by their place in the column list, and so is one wrapped in Secret.
    for (const Case& c : cases) EXPECT_EQ(SQL_Trace_Text(c.sql, c.params), c.expected);
}

TEST(DaoColumns, JetTypesMapToCheckedColumns) {
    // The engine accepts AUTOINCREMENT only after INTEGER PRIMARY KEY, so the word moves to the
    // end and the type takes its place.
    EXPECT_EQ(Jet_Column_SQL("pindex", "AUTOINCREMENT CONSTRAINT pkindex PRIMARY KEY"),
              "pindex INTEGER CONSTRAINT pkindex PRIMARY KEY AUTOINCREMENT");
    EXPECT_EQ(Jet_Column_SQL("pinfo_index", "LONG REFERENCES member_info"), "pinfo_index LONG REFERENCES member_info");
    EXPECT_EQ(Jet_Column_SQL("id_num", "VARCHAR(20)", true),
              "id_num VARCHAR(20) CONSTRAINT size_id_num CHECK (length(id_num) <= 20) COLLATE NOCASE");
    EXPECT_EQ(Jet_Column_SQL("memo", "MEMO"), "memo LONGTEXT");
    // Types without a mapping are refused, and so is a name that is no plain identifier, since
    // names go into the SQL text and cannot be bound.
    EXPECT_THROW(Jet_Column_SQL("x", "GUID"), DbError);
    EXPECT_THROW(Jet_Column_SQL("x; DROP", "LONG"), DbError);
}

}  // namespace

TEST(DbValueText, DatesAndTimesReadAsTheParserReadsThem) {
    for (const char* text : {"2024-02-29", "2023-02-29", "2024-13-01", "2024-1-05", "0000-01-01", "2024-01-05 07:08:09",
                             "abcd-ef-gh", "2024-01"}) {
        // Qt's own parser gives the expected value, so impossible dates such as 2023-02-29 must
        // come out as its null date. Only the first ten characters count; a time after them is
        // ignored.
        EXPECT_EQ(DbValue::fromText(text).toDate(), QDate::fromString(QString(text).left(10), "yyyy-MM-dd")) << text;
    }
    for (const char* text : {"07:05:09", "24:00:00", "07:61:00", "7:05:09", "2024-01-05 23:59:59", "07:05"}) {
        // Text longer than ten characters is a date and a time, and the time starts at position
        // 11: 23:59:59 in the last but one case.
        const QString t = QString(text).size() > 10 ? QString(text).mid(11) : QString(text);
        EXPECT_EQ(DbValue::fromText(text).toTime(), QTime::fromString(t.left(8), "HH:mm:ss")) << text;
    }
}
