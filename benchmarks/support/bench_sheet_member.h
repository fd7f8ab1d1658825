#pragma once
// The member whose sheets the sheet benchmarks draw: member 000123 with
// `history` measurements, one a day up to the newest, every column with a value
// of its kind; with `pedometer` also 30 days of pedometer readings up to the
// newest measurement's day. Then selected in the main window's member list, as
// RESULT PAGE finds it.
#include "database/database_files.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"

#include <QStringList>

inline qint64 Bench_Sheet_Member(int history, bool pedometer) {
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, calory, height, IsKgLb, fill_finish_state) "
        "VALUES ('000123', 'Member', '1', '1980-04-05', 1, 172.5, 0, -1)");
    const qint64 member = objTodayMeasureDB.LastAutoNumber();
    // The member's history, one measurement a day up to the newest, every
    // column with a value of its kind.
    {
        QStringList columns, values;
        for (const platform::DbColumnInfo& c : objTodayMeasureDB.TableColumns("member_data")) {
            const QString type = c.type.toUpper();
            QString value;
            if (c.name == "simple_index") continue;
            if (c.name == "pinfo_index") value = QString::number(member);
            else if (c.name == "id_number") value = "'000123'";
            else if (c.name == "mname") value = "'Member'";
            else if (c.name == "IsKgLb" || c.name == "child_print" || c.name == "runo_kids_state") value = "0";
            else if (c.name == "sex") value = "1";
            else if (c.name == "age") value = "40";
            else if (c.name == "weight") value = "70.5";
            else if (c.name == "whr_rate") value = "0.85";
            else if (type.startsWith("VARCHAR")) value = "'3'";
            else if (type == "DATE") value = "date('2000-01-01', '+' || i || ' days')";
            else if (type == "TIME") value = "'10:00:00'";
            else if (type == "BIT") value = "0";
            else value = "10 + (i % 97) / 10.0";
            columns << c.name;
            values << value;
        }
    objTodayMeasureDB.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) INSERT INTO member_data (" +
                columns.join(", ") + ") SELECT " + values.join(", ") + " FROM n",
            {history});
    }
    
    if (pedometer) {
        objTodayMeasureDB.Execute("UPDATE member_info SET lifecorder_cpuno = 'CPU1' WHERE pindex = ?", {member});
        objLifeCorderDB.Execute(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29) INSERT INTO "
            "life_corder_record_data (lc_data_torvanel_id, lc_data_cpu_no, lc_data_date) SELECT '000123', 'CPU1', "
            "date('2000-01-01', '+' || (? - i) || ' days') FROM n",
            {history});
    }
    return member;
}

inline void Bench_Select_Sheet_Member(qint64 member) {
    Load_frmTorvanel();
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    grid->setRows(2);
    grid->setTextMatrix(1, 0, QString::number(member));
    grid->setTextMatrix(1, 1, "000123");
    grid->setRow(1);
}
