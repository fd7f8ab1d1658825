#pragma once
// Members and measurements for the benchmarks: `members` rows of member_info and
// `measurements` rows of member_data spread over them, every column of a
// measurement with a value, made in one transaction by the engine itself; a second
// filler of member_data alone; and the DELKAR DORE II record the analyser sends for member 50000.
#include "analyser_sim.h"
#include "database/record_layouts.h"
#include "devicelink/decode/received_measure.h"
#include "platform/dao.h"

#include <QStringList>

#include <cstdio>
#include <string>

// A value of the column's kind for row i of the generated tables.
inline QString Bench_Value_Expression(const platform::DbColumnInfo& c) {
    const QString type = c.type.toUpper();
    if (type.startsWith("VARCHAR")) return "substr('ABCDE', 1 + (i % 3), 2)";
    if (type == "DATE") return "date('2012-01-01', '+' || (i % 2000) || ' days')";
    if (type == "TIME") return "time(i % 86400, 'unixepoch')";
    if (type == "BIT") return "-(i % 2)";
    return "(i % 997) / 10.0";
}

// Fills member_info with `members` members and member_data with `measurements`
// measurements spread over them, every column with a value.
inline bool Fill_Bench_Measurements(platform::Database& db, int members, int measurements) {
    const QString numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ";
    try {
        db.BeginTrans();
        db.Execute(numbers.arg(members) +
                   "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, weight, calory, IsKgLb) "
                   "SELECT printf('%08d', i), 'Member ' || i, '1', '1980-05-01', 170, 60, 2, 0 FROM n");
        QStringList columns, values;
        for (const platform::DbColumnInfo& c : db.TableColumns("member_data")) {
            if (c.name == "simple_index") continue;
            columns << c.name;
            if (c.name == "pinfo_index") values << "1 + (i % " + QString::number(members) + ")";
            else if (c.name == "id_number") values << "printf('%08d', 1 + (i % " + QString::number(members) + "))";
            else values << Bench_Value_Expression(c);
        }
        db.Execute(numbers.arg(measurements) + "INSERT INTO member_data (" + columns.join(", ") + ") SELECT " +
                   values.join(", ") + " FROM n");
        db.CommitTrans();
        return true;
    } catch (const platform::DbError& e) {
        std::fprintf(stderr, "filling the database: %s\n", e.what());
        return false;
    }
}

// The quantities the analyser sends as short texts (judgements, grades, codes).
inline bool Bench_Text_Column(mpc::Column column) {
    static const QStringList texts = {
#define TV_NONE(n)
#define TV_TEXT(n) #n,
        TORVANEL_RECEIVED_VALUES(TV_NONE, TV_NONE, TV_NONE, TV_TEXT, TV_TEXT, TV_NONE)
#undef TV_NONE
#undef TV_TEXT
    };
    return column == mpc::fat_xy || texts.contains(Machine_Protocol_Column_Name(column));
}

// The 1,200-byte record of the measured member: every number eight digits with
// leading zeros, every text a short one, a new minute and second for iteration k.
inline std::string Bench_Record_Text(const analyser_sim::Model& model, int k) {
    static const Machine_Protocol_Row layout = Machine_Protocol_Layout(Machine_Type_Code(model.name), "ENGLISH");
    analyser_sim::Measurement m;
    m.id = "50000";
    m.when.tm_hour = 8 + k / 3600;
    m.when.tm_min = (k / 60) % 60;
    m.when.tm_sec = k % 60;
    for (int c = mpc::pbf_rate; c < mpc::kColumnCount; ++c) {
        const int p = layout[static_cast<mpc::Column>(c)];
        if (p > 6 && p < model.fields)
            m.fields[p] = Bench_Text_Column(static_cast<mpc::Column>(c)) ? "3" : "0000" + std::to_string(10100 + p);
    }
    return analyser_sim::measurementRecord(model, m);
}

// `count` rows of member_data in one statement, spread over the members
// 1 ... `members` of Insert_Bench_Members (row i belongs to member 1 + i % members,
// with that member's ID), received on the days from 2019-01-01 over about five
// and a half years, every other column with a value of its kind. `dayOfRow` is
// the SQL expression of a row's day number (i is the row number).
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
