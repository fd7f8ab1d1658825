#pragma once
// The period's extremes that choose the scales of the two day-by-day graphs of
// the pedometer sheet (activity energy with weight, step counts). Each reads the
// rows of the member and pedometer (both trimmed) dated from `start` to `end`,
// both included, and gives 0 when there is none, the value is Null or the query
// fails (the error is logged under the function's name).
#include <QDate>
#include <QString>

#include <cstdint>

// The largest AEE of the period's days.
int32_t Get_Max_AEE_VALUE(const QString& strMemberID, const QString& strCpuNo, const QDate& start,
                          const QDate& end);
// The largest (tfMax) or smallest weight of the period's days.
float Get_Max_Min_LifeCorder_Weight(const QString& strMemberID, const QString& strCpuNo, const QDate& start,
                                    const QDate& end, bool tfMax);
// The largest step count of the period's days.
int32_t Get_Max_Step_Count(const QString& strMemberID, const QString& strCpuNo, const QDate& start,
                           const QDate& end);
