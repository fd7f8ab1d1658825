#pragma once
// Measurements for the benchmarks: `count` rows of member_data in one statement,
// spread over the members 1 ... `members` of Insert_Bench_Members (row i belongs
// to member 1 + i % members, with that member's ID), received on the days from
// 2019-01-01 over about five and a half years, every other column with a value
// of its kind.
#include "platform/dao.h"

#include <QStringList>

// `dayOfRow` is the SQL expression of a row's day number (i is the row number).
inline void Insert_Bench_Measurements(platform::Database& db, int members, int count,
                                      const char* dayOfRow = "(i % 2000)") {
    QStringList columns, values;
    const QString member = "(1 + (i % " + QString::number(members) + "))";
    for (const platform::DbColumnInfo& c : db.TableColumns("member_data")) {
        const QString type = c.type.toUpper();
        QString value;
        if (c.name == "simple_index") continue;
        if (c.name == "pinfo_index") value = member;
        else if (c.name == "id_number") value = "substr('0000000000' || " + member + ", -10)";
        else if (c.name == "mname") value = "'Member ' || " + member;
        else if (c.name == "IsKgLb") value = "0";
        else if (type.startsWith("VARCHAR")) value = "substr('ABCDE', 1 + (i % 3), 2)";
        else if (type == "DATE") value = "date('2019-01-01', '+' || " + QString(dayOfRow) + " || ' days')";
        else if (type == "TIME") value = "time(i % 86400, 'unixepoch')";
        else if (type == "BIT") value = "-(i % 2)";
        else value = "(i % 997) / 10.0";
        columns << c.name;
        values << value;
    }
    db.Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO member_data (" +
                   columns.join(", ") + ") SELECT " + values.join(", ") + " FROM n",
               {count});
}
