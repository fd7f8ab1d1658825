#pragma once
// The tables of the comment database the sheets read, for tests that make
// their own: each with its key column first, then its text columns.
#include <QString>

#include <utility>
#include <vector>

struct Comment_Table {
    const char* name;
    std::vector<const char*> columns;
};
const std::vector<Comment_Table>& Comment_Tables();

// Makes the comment database at `path` (removed first) with every table and no
// row: it opens without a word and every comment is empty.
void Make_Empty_Comment_Database(const QString& path);
