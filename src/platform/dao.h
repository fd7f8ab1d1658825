#pragma once
// The database layer: encrypted database files (SQLCipher), statements with bound
// values, record sets with the moves of the original data-access objects, table
// inspection and a compacted copy for backups.
//
// Errors are raised as platform::DbError with the engine numbers the program
// relies on (3061 a column the table does not have, 3265 an item not in the
// collection, 3163 a value longer than its column, ...).
//
// Stored values: Booleans as -1/0, SINGLE values rounded through float, DATE as
// "yyyy-MM-dd", TIME as "HH:mm:ss", date and time together as "yyyy-MM-dd HH:mm:ss".
// Every connection enforces foreign keys, and compares text declared COLLATE NOCASE
// and the LIKE operator without regard to case, beyond ASCII too ("Müller" equals
// "MÜLLER").
//
// Deriving a file's key from its password is slow (6 to 15 ms): it is done once
// per password and file salt in a run (or ahead, on a worker thread, for a file
// opened later: Derive_Database_Key_Ahead), and the files made in one run share
// their salt. Opening a file that is already open reuses its connection; a connection
// stays open after its last handle is closed until Database_Release_Idle or
// Database_Forget. A file is deleted or replaced only after one of those. All of
// this is for the one thread that uses the databases.
//
// Every file is kept in write-ahead-log mode with full syncs: a commit is
// written to "<file>-wal" and synced before it returns, and goes into the file
// itself later: at a checkpoint, which the event loop makes shortly after a
// commit has filled the log to 1,000 pages (a commit makes it itself only where
// no event loop runs or the log reaches 4,000 pages), or when the file's last
// connection closes.
// While a file is open, "<file>-wal" and "<file>-shm" belong to it: a copy of
// the file alone may lack its last commits, and a log left beside another file
// under that name would be read into it. A statement's text is compiled once per
// connection and kept.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

// Engine error numbers.
enum DbErrorNumber : int {
    dbErrReserved = 3000,              // anything without a number of its own
    dbErrTableExists = 3010,
    dbErrNoCurrentRecord = 3021,
    dbErrDuplicateKey = 3022,
    dbErrFileNotFound = 3024,
    dbErrNotValidPassword = 3031,      // a wrong password, or a file that is no database
    dbErrResourceExceeded = 3035,
    dbErrDatabaseCorrupt = 3049,       // a damaged file: truncated or with broken pages
    dbErrCannotOpen = 3051,
    dbErrTooFewParameters = 3061,      // a column name the table does not have
    dbErrNoSuchTable = 3078,
    dbErrCharactersAfterEnd = 3142,
    dbErrFieldTooSmall = 3163,         // a value longer than its column
    dbErrRecordDeleted = 3167,         // a row no longer in its table
    dbErrFieldDefinedTwice = 3191,
    dbErrRelatedRecordsExist = 3200,   // delete of a row that other rows reference
    dbErrRelatedRecordRequired = 3201, // a row that references a missing row
    dbErrDatabaseExists = 3204,
    dbErrInvalidFieldType = 3259,
    dbErrLocked = 3260,
    dbErrOperationNotSupported = 3251, // a move a forward-only record set cannot make
    dbErrItemNotFound = 3265,          // no such field, table or index in the collection
    dbErrIndexExists = 3375,
    dbErrObjectInvalid = 3420,         // the database or record set is closed
};

struct DbError : std::exception {
    DbError(int number, const QString& description);
    const char* what() const noexcept override { return whatText.constData(); }

    int number;
    QString description;
    QByteArray whatText;
};

// One value of a record set field: Null, an integer, a real number, a text or bytes.
class DbValue {
public:
    enum Type { Null, Integer, Real, Text, Blob };

    DbValue() = default;
    static DbValue fromInteger(qint64 v);
    static DbValue fromReal(double v);
    static DbValue fromText(QString v);  // a text handed over is moved in, not shared
    static DbValue fromBlob(const QByteArray& v);

    Type type() const { return kind; }
    bool IsNull() const { return kind == Null; }
    // Null reads as "", 0, false, an invalid date or time.
    QString toText() const&;     // a real number as its shortest form ("65.3", not "65.30000305")
    QString toText() &&;         // the same; a text is moved out of a value about to go
    qint64 toLong() const;       // a real number is rounded half to even, as the runtime does
    int toInt() const;
    double toDouble() const;
    float toSingle() const;
    bool toBool() const;         // any value other than 0
    QDate toDate() const;        // "yyyy-MM-dd", also the date of "yyyy-MM-dd HH:mm:ss"
    QTime toTime() const;        // "HH:mm:ss", also the time of "yyyy-MM-dd HH:mm:ss"
    QDateTime toDateTime() const;
    QByteArray toBlob() const;
    QVariant toVariant() const;  // Null gives an invalid QVariant

private:
    // Kept small: a record set holds one value per column and row. A blob's
    // bytes are kept one byte a character in `s` (Latin-1 maps every byte value).
    Type kind = Null;
    union {
        qint64 i = 0;
        double r;
    };
    QString s;
};

// A value bound to a "?" of a statement. Booleans go in as -1/0, float as the
// double nearest its shortest decimal text (65.3f is stored as 65.3),
// QDate/QTime/QDateTime in the stored text forms, a
// default-constructed DbParam or nullptr as Null. A secret value shows as "***"
// in SQL_Trace_Text.
struct DbParam {
    DbParam() = default;
    DbParam(std::nullptr_t) {}
    DbParam(const QString& v) : value(v.isNull() ? QString("") : v) {}
    DbParam(const char* v) : value(QString::fromUtf8(v)) {}
    DbParam(int v) : value(v) {}
    DbParam(long v) : value(static_cast<qlonglong>(v)) {}
    DbParam(long long v) : value(v) {}
    DbParam(double v) : value(v) {}
    DbParam(float v) : value(v) {}
    DbParam(bool v) : value(v) {}
    DbParam(const QDate& v) : value(v) {}
    DbParam(const QTime& v) : value(v) {}
    DbParam(const QDateTime& v) : value(v) {}
    DbParam(const QByteArray& v) : value(v) {}
    DbParam(const QVariant& v) : value(v) {}
    DbParam(const DbValue& v) : value(v.toVariant()) {}

    QVariant value;
    bool secret = false;
};
using DbParams = std::vector<DbParam>;

// Marks a bound value as secret (a password, a key).
DbParam Secret(DbParam p);

// The statement as it is written to the trace: every "?" replaced by its bound
// value (texts in single quotes, Null as NULL). Secret values, and the values
// bound to a column named password, manager_password, manager_sn or key, show
// as "***".
QString SQL_Trace_Text(const QString& sql, const DbParams& params = {});

struct Connection;
struct Lease;

// The rows of a query, read when it is opened; moving never touches the file.
struct Record_Cursor;

// The rows of a query. A record set from OpenRecordset holds every row; one from
// OpenForwardRecordset reads its rows as it moves on (MoveNext only; MoveFirst
// only on its first row), so a long list costs no copy of the whole result; its
// RecordCount is the number of rows reached so far. Copies of a forward-only
// record set share its position.
class Recordset {
public:
    Recordset() = default;

    // A record set of rows its caller read, standing on its first row. A row
    // holds a value for each of `names`, in their order; one flagged in `inPart`
    // only the values of the fields `partFields` (indexes into `names`), in that
    // order. The first time another field of such a row is asked for,
    // `wholeRow(position)` reads all of the row's values, in the order of
    // `names`, and the row is whole from then on in this copy of the record set.
    // What `wholeRow` raises reaches the reader, and the row stays in part.
    static Recordset Of_Rows(QStringList names, std::vector<std::vector<DbValue>> rows, std::vector<bool> inPart,
                             const std::vector<int>& partFields,
                             std::function<std::vector<DbValue>(int position)> wholeRow);

    bool IsOpen() const { return open; }
    bool IsForwardOnly() const { return cursor != nullptr; }
    void Close();

    // BOF and EOF (EOF is a C macro, hence the names). Both true when there is no
    // row. A fresh record set stands on its first row.
    bool IsBOF() const;
    bool IsEOF() const;
    int RecordCount() const;
    // Raise 3021 when there is no row to move to (MoveFirst/MoveLast on no rows,
    // MoveNext at EOF, MovePrevious at BOF).
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    int AbsolutePosition() const { return pos; }
    // Stands on row `position` (0-based) at once; 3021 when there is no such row.
    void setAbsolutePosition(int position);

    // The field of the current row, by name without regard to case (3265 when the
    // record set has no such field, 3021 at BOF or EOF) or by 0-based index.
    DbValue Fields(const QString& name) const;
    DbValue Fields(int index) const;
    int FieldCount() const { return static_cast<int>(names.size()); }
    QString FieldName(int index) const;
    bool HasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // The 0-based index of the field by name without regard to case; -1 when none.
    int FieldIndex(const QString& name) const { return fieldIndex(name); }

private:
    friend class Database;
    int fieldIndex(const QString& name) const;
    void requireOpen() const {
        if (!open) objectInvalid();
    }
    [[noreturn]] static void objectInvalid();

    void readWholeRow() const;

    bool open = false;
    int pos = 0;
    QStringList names;
    // Mutable for the rows read in part, made whole on first use.
    mutable std::vector<std::vector<DbValue>> rows;
    std::shared_ptr<Record_Cursor> cursor;  // forward-only
    // Of_Rows: which rows are still in part, the fields they hold, how the rest is read.
    struct Part_Rows {
        std::vector<int> slot;  // by field index: its place in a row in part, -1 when not held
        std::function<std::vector<DbValue>(int)> wholeRow;
    };
    mutable std::vector<bool> inPart;
    std::shared_ptr<const Part_Rows> part;
};

struct DbColumnInfo {
    QString name;
    QString type;  // the declared type, e.g. "VARCHAR(20)", "SINGLE", "INTEGER"
    bool primaryKey = false;
};

// Where a connection stands in its changes: a stamp equal to an earlier one
// means no statement that may change the file has run on it since (nor was
// the file opened anew), so what was read from it then still holds.
struct Db_Change_Stamp {
    qint64 connection = 0;
    qint64 writes = 0;
    bool operator==(const Db_Change_Stamp& o) const { return connection == o.connection && writes == o.writes; }
    bool operator!=(const Db_Change_Stamp& o) const { return !(*this == o); }
};

// Execute options.
inline constexpr int dbFailOnError = 128;  // the whole statement is undone when any part fails

// A handle on an open database file. Copies share the connection. When the last
// handle of every open of a connection is gone, transactions it left open are
// rolled back.
class Database {
public:
    Database() = default;

    bool IsOpen() const { return conn != nullptr; }
    // The file's path as it was opened.
    QString Name() const { return path; }
    // Releases this handle; the connection itself stays in the pool.
    void Close();

    // Runs one statement (anything but a query returning rows of interest).
    void Execute(const QString& sql, const DbParams& params = {}, int options = 0);
    // Rows changed by the last Execute through this handle.
    int RecordsAffected() const { return affected; }
    // The connection's change stamp (see Db_Change_Stamp).
    Db_Change_Stamp Change_Stamp() const;
    // The AUTOINCREMENT value of the last row inserted on this connection.
    qint64 LastAutoNumber() const;
    Recordset OpenRecordset(const QString& sql, const DbParams& params = {});
    Recordset OpenForwardRecordset(const QString& sql, const DbParams& params = {});
    // Compiles a statement without running it: the errors OpenRecordset would raise
    // for its text (3061 for a missing column, 3078 for a missing table), at a cost
    // that does not depend on the rows.
    void Check_Statement(const QString& sql);

    QStringList TableNames();
    bool TableExists(const QString& table);
    // The columns of a table in their order; 3265 when there is no such table.
    std::vector<DbColumnInfo> TableColumns(const QString& table);
    // The columns of an index in their order; 3265 when there is no such index.
    QStringList IndexColumns(const QString& index);

    // Transactions; they nest. Their state follows the engine's: a write that
    // fails on a full disk or with an I/O error makes the engine undo the whole
    // transaction, and then every level open on the connection is undone. Each
    // such level's Rollback is quiet (so is the Rollback after a commit that
    // failed so), its CommitTrans fails (3000), and until all are ended the
    // connection refuses changes and new levels (3000): they would run outside
    // the transaction their holder means them to be a part of.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    // Whether a transaction is open on the connection (or undone and not yet
    // ended by its holder): a commit made now would only be a part of it, on
    // the disk when that one commits.
    bool InTransaction() const;

private:
    friend Database OpenDatabase(const QString&, const QString&);
    friend Database CreateDatabase(const QString&, const QString&);
    friend Database Create_Unsynced_Database(const QString&, const QString&);
    friend void CompactDatabase(const QString&, const QString&, const QString&);
    friend void BackupDatabase(const QString&, const QString&, const QString&,
                               const std::function<bool(qint64, qint64)>&, qint64);
    Connection& connection() const;

    std::shared_ptr<Lease> conn;
    QString path;
    int affected = 0;
};

// Opens an existing file with its password (3024 when missing, 3031 for a wrong
// password or a file that is no database, 3049 for a damaged one).
Database OpenDatabase(const QString& path, const QString& key);
// Starts deriving the key of an existing file on a worker thread, so that its
// opening later need not wait for it; nothing when the file cannot be read.
void Derive_Database_Key_Ahead(const QString& path, const QString& key);
// The same for the files this run will make (they share the run's salt).
void Derive_New_Database_Key_Ahead(const QString& key);
// Makes a new, empty encrypted file, readable and writable by its owner only
// (3204 when the file exists).
Database CreateDatabase(const QString& path, const QString& key);
// The same for a file built whole under a temporary name, which its maker syncs
// once when complete: none of its writes is synced meanwhile (its connection
// keeps the engine's syncs off), so no commit of it is durable on its own.
Database Create_Unsynced_Database(const QString& path, const QString& key);
// Writes a compacted copy of `source` to `destination` (which must not exist),
// encrypted with the same key and private to its owner.
void CompactDatabase(const QString& source, const QString& destination, const QString& key);
// Writes a copy of `source` to `destination` (which must not exist), byte for
// byte, so it opens with the same key. The file stays in use meanwhile: the copy
// is taken in steps of `bytesPerStep`, with `betweenSteps(bytesCopied, fileBytes)`
// run between them (the caller lets window events run there; false abandons the
// copy, 3000), and every change this program writes to the file meanwhile is
// carried into the part already copied. The copy ends when all of it is copied
// while no transaction is open on the file's connection and the log is all in
// the file: it is the file as committed at that moment, whole without a log. It gets its name only when complete; nothing is
// left behind when it fails. Without `betweenSteps` it is taken in one go.
void BackupDatabase(const QString& source, const QString& destination, const QString& key,
                    const std::function<bool(qint64 bytesCopied, qint64 fileBytes)>& betweenSteps = {},
                    qint64 bytesPerStep = 1 << 20);

// The log files the engine may keep beside the database file at `path`
// ("-wal", "-shm", and the "-journal" of older releases): they go with the file
// when it is renamed aside, and a file put in its place must not find them.
QStringList Database_Log_Files(const QString& path);

// Closes every pooled connection that no handle holds.
void Database_Release_Idle();

// The file layer every database file is opened through (a registered SQLite
// file system over the system's own), and a test hook: while not null, the
// name of a registered layer files are opened through instead (a test's layer
// over Database_File_Layer(), which plays a power cut).
const char* Database_File_Layer();
extern const char* Database_Test_File_Layer;

// Drops the pooled connection of a file (before the file is deleted or replaced);
// handles still holding it keep working on it.
void Database_Forget(const QString& path);

// A mark that moves whenever a connection of this process opens a database file
// or commits to one: work made from the files' contents still holds while the
// mark stays where it was.
uint64_t Database_Change_Mark();

// Column definitions from the original engine's type words: AUTOINCREMENT (or
// COUNTER), SHORT, INTEGER, LONG, SINGLE, DOUBLE, BIT, DATE, TIME, DATETIME,
// VARCHAR(n) (or TEXT(n)), MEMO; followed optionally by "CONSTRAINT name PRIMARY
// KEY" and "REFERENCES table". VARCHAR(n) refuses a longer value (error 3163);
// `noCase` makes text columns compare without regard to case. Raise 3259 for an
// unknown type.
QString Jet_Column_SQL(const QString& name, const QString& jetType, bool noCase = false);
struct Jet_Column {
    QString name;
    QString type;
};
QString Jet_Create_Table_SQL(const QString& table, const std::vector<Jet_Column>& columns, bool noCase = false);

}  // namespace platform
