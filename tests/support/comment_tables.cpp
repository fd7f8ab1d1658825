/*
 * Keeps one list of table layouts and builds an empty comment database from it, so a table added
 * to the list is also created in the file. Column types are not stored in the list: they follow
 * from each column's position.
 */
#include "support/comment_tables.h"

#include "database/database_files.h"
#include "platform/dao.h"

#include <QFile>

// Built on the first call, then the same list is returned by reference.
const std::vector<Comment_Table>& Comment_Tables() {
    static const std::vector<Comment_Table> tables = {
        {"fixed_comment", {"fixed_index_num", "fixed_comment_dp"}},
        {"delkar_fixed_comment", {"fixed_index_num", "fixed_comment_dp"}},
        {"dp_fixed_comment", {"fixed_index_num", "fixed_comment_dp"}},
        {"dp_fixed_comment_poland", {"fixed_index_num", "fixed_comment_dp"}},
        {"pyrano_comment", {"mvf_level_count", "mvf_level_comment"}},
        {"pyrano_whr_comment", {"whr_level_count", "whr_level_comment"}},
        {"delkar_abdominal_fat_comment", {"abd_index", "abd_judge", "abd_comment"}},
        {"dp_abdominal_fat_comment", {"whr_level_count", "whr_level_comment"}},
        {"omre414_comment", {"comment_number", "comment_string"}},
        {"body_fat", {"body_index", "body_fat_comment"}},
        {"body_type", {"body_index", "body_type_comment"}},
        {"body_type_eng", {"body_index", "body_type_comment"}},
        {"body_type_poland", {"body_index", "body_type_comment"}},
        {"part_judge", {"part_judge_num", "part_comment"}},
        {"segmental_assessment", {"part_judge_num", "part_comment"}},
        {"segmental_assessment_poland", {"part_judge_num", "part_comment"}},
    };
    return tables;
}

void Make_Empty_Comment_Database(const QString& path) {
    platform::Database_Forget(path);
    // The result is ignored, so a path with no file yet is accepted.
    QFile::remove(path);
    platform::Database db = platform::CreateDatabase(path, Database_Password());
    // One transaction spans the creation of every table.
    db.BeginTrans();
    // Each entry needs at least one column, as the first is read unconditionally and becomes
    // SHORT; the rest become MEMO. For delkar_abdominal_fat_comment, abd_index is SHORT, abd_judge
    // and abd_comment are MEMO.
    for (const Comment_Table& t : Comment_Tables()) {
        std::vector<platform::Jet_Column> defs{{t.columns[0], "SHORT"}};
        for (size_t i = 1; i < t.columns.size(); ++i) defs.push_back({t.columns[i], "MEMO"});
        db.Execute(platform::Jet_Create_Table_SQL(t.name, defs));
    }
    db.CommitTrans();
    db.Close();
    platform::Database_Forget(path);
}
