/*
 * Builds a database of comment texts in one language from tab-separated source files. A fixed list
 * says which tables to make, what their key columns are and which source fills which text column.
 * Build_Comment_Database reads all the sources first, so a bad one stops it before any file is
 * touched; it then fills the tables in a side file within one transaction and finally puts that
 * file in place of the old database. Failures in reading, in the database and in the final rename
 * come back as false with a message in `error`.
 */
#include "comment_sources.h"

#include "platform/dao.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>

#include <vector>

namespace commentdb {

namespace {

// A table of the database and the source kinds of its text columns.
struct Comment_Table {
    const char* table;
    const char* keyColumn;
    std::vector<std::pair<const char*, const char*>> textColumns;  // column, source file
    const char* indexColumn = nullptr;  // a running number 1, 2, ... in the keys' order, before the key
};

// Made once, at the first call. Several tables share a source file, so a change to that file
// reaches all of them.
const std::vector<Comment_Table>& tables() {
    static const std::vector<Comment_Table> all = {
        {"fixed_comment", "fixed_index_num", {{"fixed_comment_dp", "fixed_comment.tsv"}}},
        {"delkar_fixed_comment", "fixed_index_num", {{"fixed_comment_dp", "fixed_comment.tsv"}}},
        {"dp_fixed_comment", "fixed_index_num", {{"fixed_comment_dp", "fixed_comment.tsv"}}},
        {"dp_fixed_comment_poland", "fixed_index_num", {{"fixed_comment_dp", "fixed_comment.tsv"}}},
        {"pyrano_comment", "mvf_level_count", {{"mvf_level_comment", "visceral_level.tsv"}}},
        {"pyrano_whr_comment", "whr_level_count", {{"whr_level_comment", "whr_sentence.tsv"}}},
        {"delkar_abdominal_fat_comment", "abd_index",
         {{"abd_judge", "abdominal_judge.tsv"}, {"abd_comment", "abdominal_comment.tsv"}}},
        {"dp_abdominal_fat_comment", "whr_level_count", {{"whr_level_comment", "abdominal_advice.tsv"}}},
        {"omre414_comment", "comment_number", {{"comment_string", "omre414_comment.tsv"}}, "comment_index"},
        {"body_fat", "body_index", {{"body_fat_comment", "body_type.tsv"}}},
        {"body_type", "body_index", {{"body_type_comment", "body_type.tsv"}}},
        {"body_type_eng", "body_index", {{"body_type_comment", "body_type.tsv"}}},
        {"body_type_poland", "body_index", {{"body_type_comment", "body_type.tsv"}}},
        {"part_judge", "part_judge_num", {{"part_comment", "segmental.tsv"}}},
        {"segmental_assessment", "part_judge_num", {{"part_comment", "segmental.tsv"}}},
        {"segmental_assessment_poland", "part_judge_num", {{"part_comment", "segmental.tsv"}}},
    };
    return all;
}

// The texts of one source file in one language, by number. A key "1-4" stands
// for the numbers 1 to 4; lines starting with "#" are remarks.
bool readSource(const QString& path, const QString& language, QMap<int, QString>& texts, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = "cannot read " + path;
        return false;
    }
    int column = -1;
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).remove('\n');
        ++lineNumber;
        // Skipped lines are counted before this test, so the number in an error message is the
        // line's place in the file.
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QStringList cells = line.split('\t');
        if (column < 0) {  // the heading
            column = static_cast<int>(cells.indexOf(language));
            // Refuses a missing language, where indexOf gives -1, and column 0, which holds the
            // keys.
            if (cells.value(0) != "key" || column < 1) {
                error = QString("%1: no column for the language %2").arg(path, language);
                return false;
            }
            continue;
        }
        const QStringList range = cells.value(0).split('-');
        // `okTo` starts true because a single number has no second part to convert; `to` is then
        // the same as `from`.
        bool okFrom = false, okTo = true;
        const int from = range.value(0).toInt(&okFrom);
        const int to = range.size() > 1 ? range.value(1).toInt(&okTo) : from;
        // Turns away a reversed range such as "4-1" and a row too short for the language's column.
        // "-3" fails too, as its part before the dash is empty. An empty cell is accepted as a
        // text.
        if (!okFrom || !okTo || to < from || cells.size() <= column) {
            error = QString("%1:%2: a row needs a number and a text in every language").arg(path).arg(lineNumber);
            return false;
        }
        // For "1-4" the same text goes in under 1, 2, 3 and 4. A number that appears again
        // replaces the earlier text.
        for (int key = from; key <= to; ++key) texts.insert(key, cells[column]);
    }
    // Still -1 when the file held nothing but remarks and empty lines.
    if (column < 0) error = path + ": no heading";
    return column >= 0;
}

}  // namespace

QString Language_Of_Country(const QString& country) {
    if (country == "KOREA") return "ko";
    if (country == "JAPAN") return "ja";
    if (country == "CHINA") return "zh";
    if (country == "GERMAN") return "de";
    // Any other country, and any other spelling of these four, gets English.
    return "en";
}

bool Build_Comment_Database(const QString& sourceFolder, const QString& language, const QString& path,
                            const QString& key, QString& error) {
    QMap<QString, QMap<int, QString>> sources;
    for (const Comment_Table& t : tables())
        for (const auto& [column, source] : t.textColumns) {
            // A source shared by several tables is read once; fixed_comment.tsv, for one, feeds
            // four of them.
            if (sources.contains(source)) continue;
            QMap<int, QString> texts;
            if (!readSource(QDir(sourceFolder).filePath(source), language, texts, error)) return false;
            sources.insert(source, texts);
        }
    const QString building = path + ".part";
    // Clears what an interrupted run may have left, so that the new database starts from nothing.
    QFile::remove(building);
    try {
        platform::Database db = platform::CreateDatabase(building, key);
        db.BeginTrans();
        for (const Comment_Table& t : tables()) {
            std::vector<platform::Jet_Column> columns;
            QStringList names;
            // The running number comes first, then the key, then the texts. The rows below push
            // their values in this same order, and the two must stay in step.
            if (t.indexColumn) {
                columns.push_back({t.indexColumn, "SHORT"});
                names << t.indexColumn;
            }
            columns.push_back({t.keyColumn, "SHORT"});
            names << t.keyColumn;
            for (const auto& [column, source] : t.textColumns) {
                columns.push_back({column, "MEMO"});
                names << column;
            }
            db.Execute(platform::Jet_Create_Table_SQL(t.table, columns));
            // One placeholder for each column: the three columns of omre414_comment give "?, ?,
            // ?".
            const QString insert = QString("INSERT INTO %1 (%2) VALUES (?%3)")
                                       .arg(t.table, names.join(", "), QString(", ?").repeated(names.size() - 1));
            // The first text column's source decides the rows; a number found only in a further
            // source gets no row. QMap runs through its keys in ascending order, which the running
            // number relies on.
            const QMap<int, QString>& first = sources[t.textColumns.front().second];
            int index = 0;
            for (auto it = first.constBegin(); it != first.constEnd(); ++it) {
                platform::DbParams row;
                // Counts rows, not keys: the keys 1, 2 and 5 get the numbers 1, 2 and 3.
                if (t.indexColumn) row.push_back(++index);
                row.push_back(it.key());
                for (const auto& [column, source] : t.textColumns) {
                    const auto text = sources[source].constFind(it.key());
                    // A number without a text in this source gets a default-made parameter, and
                    // the row is still written.
                    row.push_back(text == sources[source].constEnd() ? platform::DbParam() : platform::DbParam(*text));
                }
                db.Execute(insert, row);
            }
        }
        db.CommitTrans();
        db.Close();
        platform::Database_Forget(building);
    } catch (const platform::DbError& e) {
        error = QString("%1: error %2 %3").arg(building).arg(e.number).arg(e.description);
        // `db` belongs to the try block and is already destroyed here, so the unfinished file can
        // be removed.
        platform::Database_Forget(building);
        QFile::remove(building);
        return false;
    }
    // QFile::rename does not replace an existing file, so the old database has to go first.
    QFile::remove(path);
    if (!QFile::rename(building, path)) {
        error = "cannot write " + path;
        QFile::remove(building);
        return false;
    }
    return true;
}

}  // namespace commentdb
