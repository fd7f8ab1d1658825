#pragma once
// Members for the benchmarks: `count` rows of member_info in one statement,
// IDs "0000000001" upwards, names "Member 1" upwards, every member in kilograms.
// `birthdaySql` is the SQL expression of the birthday (x is the member number).
#include "platform/dao.h"

inline void Insert_Bench_Members(platform::Database& db, int count, const char* birthdaySql) {
    db.Execute(QString("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
                       "INSERT INTO member_info (pgubun, id_num, pname, sungbyul, age, birthday, email, tel_num, "
                       "calory, height, weight, measure_date, measure_time, IsKgLb) SELECT 1, "
                       "substr('0000000000' || x, -10), 'Member ' || x, x % 2, 40, %1, 'm' || x || '@example.org', "
                       "'0123 ' || x, 2, 170.5, 70.25, '2024-01-02', '10:11:12', 0 FROM n")
                   .arg(QLatin1String(birthdaySql)),
               {count});
}
