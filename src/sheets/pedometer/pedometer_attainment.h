#pragma once
// The parts of the attainment section that its tests and the practical block
// reach: the activity-energy target of a period and the practical block with
// its rows, each with its printer twin.
#include <QDate>
#include <QString>

#include <cstdint>

namespace platform {
class Recordset;
}

namespace ModResultPrintLifeCorder {

// The lc_data_target_aee of the latest day with 50 steps or more of the member
// and pedometer from `from` to `to` (both included) other than `excluded`, as a
// whole number; 0 when there is none, its target is Null, or the query fails.
int32_t Get_Target_Aee_Last_Value(const QString& strMemberID, const QString& strCPUNo, const QDate& excluded,
                                  const QDate& from, const QDate& to);

// The practical block: the standard and current rows of the sheet's measurement
// when the member was measured in the current period, and the previous period's
// latest measurement when `tfPreviousResult` is set (else "-" marks); the body-fat
// percentages beside the attainment. The first pedometer day is not used.
void Picture_Print_Measure_Practical_LifeCorder(bool tfPreviousResult, const QDate& currentStart,
                                                const QDate& sheetDay, const QDate& previousStart,
                                                const QDate& previousEnd, const QDate& firstDay,
                                                platform::Recordset& rs);
void REAL_Picture_Print_Measure_Practical_LifeCorder(bool tfPreviousResult, const QDate& currentStart,
                                                     const QDate& sheetDay, const QDate& previousStart,
                                                     const QDate& previousEnd, const QDate& firstDay,
                                                     platform::Recordset& rs);

// One practical row of the current row of `rs`: kind 1 the standard values,
// 2 the current measurement, 3 the previous period's.
void Measure_Practical_LifeCorder(const platform::Recordset& rs, int16_t intKind);
void REAL_Measure_Practical_LifeCorder(const platform::Recordset& rs, int16_t intKind);

}  // namespace ModResultPrintLifeCorder
