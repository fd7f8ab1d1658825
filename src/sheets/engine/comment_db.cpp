/*
 * Reads the sheets' longer comment texts by number from one shared, counted database connection.
 * Opening checks that the file holds at least one known comment table before the connection counts
 * as open; nested opens and closes then just move the count. Each public getter picks table and
 * columns, some by the current country, and hands them to `lookup`, which runs the query and turns
 * a failure into a log entry and an empty text. Lookups therefore need a successful open first,
 * but a sheet can still be drawn without one.
 */
#include "sheets/engine/comment_db.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/logs.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "sheets/engine/sheet_row.h"

#include <QFileInfo>

#include <array>

using platform::DbError;

// Shared by all lookups below; the open and close functions replace it with a fresh, unopened
// object after a failure or the last close, so IsOpen tells whether a lookup can run.
platform::Database dbPyranoComment;

namespace {

// Users that have the database open; it is set to 1 only after the file has passed its table
// check.
int gOpenCount = 0;

// One lookup: its table and columns for the country ("" table: none).
struct Comment_Query {
    // Points to a string literal and must not be nullptr: `lookup` tests its first character to
    // detect a country without a table.
    const char* table;
    const char* keyColumn;
    const char* textColumn;
};

// A lookup's table in each country that has one.
using Country_Tables = std::array<std::pair<const char*, const char*>, 5>;

// These names are also what the check at opening accepts, so a table added here is recognised
// there as well. They must be lower case, since that check compares them with lower-cased names.
constexpr Country_Tables kFixedTables{{{"JAPAN", "fixed_comment"},
                                       {"KOREA", "delkar_fixed_comment"},
                                       {"CHINA", "dp_fixed_comment"},
                                       {"GERMAN", "dp_fixed_comment"},
                                       {"ENGLISH", "dp_fixed_comment_poland"}}};
constexpr Country_Tables kBodyTypeTables{{{"JAPAN", "body_fat"},
                                          {"KOREA", "body_type"},
                                          {"CHINA", "body_type"},
                                          {"ENGLISH", "body_type_poland"},
                                          {"GERMAN", "body_type_eng"}}};
constexpr Country_Tables kPartTables{{{"JAPAN", "part_judge"},
                                      {"KOREA", "segmental_assessment"},
                                      {"CHINA", "segmental_assessment"},
                                      {"GERMAN", "segmental_assessment"},
                                      {"ENGLISH", "segmental_assessment_poland"}}};

// Compares with `strMultiCountry` at each call, so a change of country takes effect at the next
// lookup. An unlisted country gives "", which `lookup` treats as no table.
const char* countryTable(const Country_Tables& tables) {
    for (const auto& [country, table] : tables)
        if (strMultiCountry == QLatin1String(country)) return table;
    return "";
}

// Runs one query and returns the trimmed text of its first row. Errors thrown inside the try
// block, including the two raised here on purpose, end in the same handler: logged under
// `function`, with an empty result. A missing row or a Null text gives the same empty result
// without an error entry.
QString lookup(const QString& function, const Comment_Query& q, int key) {
    Fill_LogSave("FUNCTIOM", function, 4);
    QString text;
    try {
        // A country without a table builds no query, and opening none fails.
        if (!*q.table)
            throw DbError(3129, "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or "
                                "'UPDATE'.");
        // Table and column names cannot be bound as parameters, so they are inserted as text and
        // must come from the constants in this file; the key is bound. In JAPAN a fixed comment
        // gives "SELECT fixed_comment_dp FROM fixed_comment WHERE fixed_index_num = ?".
        const QString sql = QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(q.textColumn, q.table, q.keyColumn);
        const platform::DbParams params{key};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        // Tested after the query is logged, so the trace shows what was asked for even when the
        // database is not open.
        if (!dbPyranoComment.IsOpen()) throw DbError(91, "Object variable or With block variable not set");
        platform::Recordset rs = dbPyranoComment.OpenRecordset(sql, params);
        // Just the first row is used. The query has no ORDER BY, so with duplicate keys the choice
        // of row is left to the database.
        if (!rs.IsEOF()) {
            rs.MoveFirst();
            const platform::DbValue v = rs.Fields(0);
            if (!v.IsNull()) text = kit::Trim_Blanks(v.toText());
        }
        rs.Close();
    } catch (const DbError& e) {
        // No message box here: a sheet makes many lookups, and each failing one would stop the
        // drawing.
        RunTimeErr_LogSave(function, Error_Text(e.number, e.description));
        return {};
    }
    return text;
}

// Whether `table` is one the lookups read in some country.
bool isCommentTable(const QString& table) {
    for (const Country_Tables* byCountry : {&kFixedTables, &kBodyTypeTables, &kPartTables})
        for (const auto& entry : *byCountry)
            if (table == QLatin1String(entry.second)) return true;
    // Tables whose names stand directly in the getters below rather than in a country list; a
    // getter with a new table needs its name here too.
    for (const char* other : {"pyrano_comment", "pyrano_whr_comment", "omre414_comment",
                              "delkar_abdominal_fat_comment", "dp_abdominal_fat_comment"})
        if (table == QLatin1String(other)) return true;
    return false;
}

// An empty file, or one without any comment table, opens like any database but
// holds no comment: says so instead of letting every sheet lose its comments.
// (A single missing table shows in the error log at each lookup.)
void checkCommentTables() {
    // Returns at the first known table, so one is enough to pass; the names are lower-cased to
    // match whatever case the file uses.
    for (platform::Recordset r = dbPyranoComment.OpenRecordset("SELECT lower(name) FROM sqlite_master WHERE "
                                                               "type = 'table'");
         !r.IsEOF(); r.MoveNext())
        if (isCommentTable(r.Fields(0).toText())) return;
    throw DbError(platform::dbErrNoSuchTable, "The file holds none of the comment tables.");
}

}  // namespace

void Pyrano_Comment_DataBase_Open() {
    Fill_LogSave("FUNCTIOM", "Pyrano_Comment_DataBase_Open", 4);
    // Both conditions are needed: a count left over from a connection that is no longer open must
    // lead to a real open, not just a higher count.
    if (gOpenCount > 0 && dbPyranoComment.IsOpen()) {
        ++gOpenCount;
        return;
    }
    const QString path = Pyrano_Comment_DataBase_Path();
    try {
        Database_File_Attribute_Reset(path);
        // Looked at before opening, which may write the first page of an empty file.
        const QFileInfo file(path);
        // A missing file passes this test and is left to the open call below.
        if (file.exists() && file.size() == 0)
            throw DbError(platform::dbErrNoSuchTable, "The file is empty: it holds none of the comment tables.");
        dbPyranoComment = Open_Database_File(path);
        checkCommentTables();
        // Set to 1 rather than incremented, because this point is reached only when no usable
        // connection was counted.
        gOpenCount = 1;
    } catch (const DbError& failure) {
        // The file may have opened and then failed the table check, so it is closed before the
        // error is reported; otherwise lookups would find an open connection.
        if (dbPyranoComment.IsOpen()) dbPyranoComment.Close();
        dbPyranoComment = platform::Database();
        // The comment database always has the key it was made with, so a file
        // that does not open with it is damaged or is some other file.
        const DbError e = failure.number == platform::dbErrNotValidPassword
                              ? DbError(platform::dbErrDatabaseCorrupt,
                                        "The file is damaged or is not the comment database: it does not open "
                                        "with the key the comment database was made with.")
                              : failure;
        platform::MsgBox(path + "\r\n\r\nError Code : " + QString::number(e.number) +
                             "\r\n\r\nError Description :" + e.description +
                             "\r\n\r\nPyrano Comment Database Not Open",
                         platform::vbCritical);
        RunTimeErr_LogSave("Pyrano_Comment_DataBase_Open" + path, Error_Text(e.number, e.description));
    }
}

void Pyrano_Comment_DataBase_Close() {
    Fill_LogSave("FUNCTIOM", "Pyrano_Comment_DataBase_Close", 4);
    // With three users open, the first two closes take the count from 3 to 1 and the third closes
    // the file.
    if (gOpenCount > 1) {
        --gOpenCount;
        return;
    }
    gOpenCount = 0;
    if (dbPyranoComment.IsOpen()) dbPyranoComment.Close();
    dbPyranoComment = platform::Database();
}

QString Get_DP_SECOND_FIXED_COMMENT(int16_t fixed_index_num) {
    const char* table = countryTable(kFixedTables);
    return lookup("Get_DP_SECOND_FIXED_COMMENT", {table, "fixed_index_num", "fixed_comment_dp"}, fixed_index_num);
}

QString Get_DP_WHR_LEVEL_COMMENT(int16_t mvf_level_count) {
    return lookup("Get_DP_WHR_LEVEL_COMMENT", {"pyrano_comment", "mvf_level_count", "mvf_level_comment"},
                  mvf_level_count);
}

QString Get_DP_WHR_SECOND_COMMENT(int16_t whr_level_count) {
    return lookup("Get_DP_WHR_SECOND_COMMENT", {"pyrano_whr_comment", "whr_level_count", "whr_level_comment"},
                  whr_level_count);
}

// The query starts with an empty table, so a country not named below, such as JAPAN, gets an empty
// text through the no-table error in `lookup`. `intCommentFlag` matters in KOREA alone.
QString Get_DP_Abodominal_Fat_FIXED_COMMENT(int16_t intLevel, int16_t intCommentFlag) {
    Comment_Query q{"", "", ""};
    if (strMultiCountry == QLatin1String("KOREA"))
        q = {"delkar_abdominal_fat_comment", "abd_index", intCommentFlag == -1 ? "abd_comment" : "abd_judge"};
    else if (strMultiCountry == QLatin1String("CHINA") || strMultiCountry == QLatin1String("ENGLISH") ||
             strMultiCountry == QLatin1String("GERMAN"))
        q = {"dp_abdominal_fat_comment", "whr_level_count", "whr_level_comment"};
    return lookup("Get_DP_Abodominal_Fat_FIXED_COMMENT", q, intLevel);
}

QString Load_Comment_String(int16_t comment_number, int16_t intSource) {
    (void)intSource;  // every sheet reads the OMRE 414 table (source 0)
    return lookup("Load_Comment_String", {"omre414_comment", "comment_number", "comment_string"}, comment_number);
}

QString Get_Body_Fat_TYPE_DP_Judge_Comment(int16_t body_index) {
    const char* table = countryTable(kBodyTypeTables);
    // The text column's name follows the table: body_fat has its own, the others share
    // body_type_comment. With no table the column is never used, as `lookup` stops first.
    const char* column = QLatin1String(table) == QLatin1String("body_fat") ? "body_fat_comment" : "body_type_comment";
    return lookup("Get_Body_Fat_TYPE_DP_Judge_Comment", {table, "body_index", column}, body_index);
}

QString Get_Part_DP_Judge_Comment(int16_t part_judge_num) {
    const char* table = countryTable(kPartTables);
    return lookup("Get_Part_DP_Judge_Comment", {table, "part_judge_num", "part_comment"}, part_judge_num);
}
