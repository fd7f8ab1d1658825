#pragma once
// The pedometer's number work for the sheets: the typical day of a member's
// stored pedometer days and its energy, the millimetre positions at which the
// pedometer sheet draws its graphs (24-hour activity, activity energy, weight,
// steps), and the two maps between stored activity level codes and intensities.
// The typical day's energy and work table are declared with the sheets.
#include "sheets/engine/pedometer_day.h"

#include <QDate>
#include <QString>

#include <cstdint>

// The DEE of the member's typical day with that pedometer: among the days of the
// 14-day (or 30-day) period up to `strDate` with at least 50 steps, the first and
// last recorded days excluded, the day whose AEE is nearest the rounded average
// (the latest of those exactly on it; of equally near ones the highest row key).
// 0 when no day counts, the average is 0, or on an error. The ranking is left in
// the work table (columns distance, row key, date, AEE, average).
int32_t Get_DATA_DEE_LifeCorder_Average_Graph(const QString& strMemberID, const QString& strCpuNo,
                                              const QString& strDate, bool tf15Day, const QString& strFirstDate,
                                              const QString& strLastDate);

// The typical day of the same choice: the period's average AEE rounded half to
// even (0 when no day counts) and, for an average that is not 0, the chosen
// day's row key (simple_index) and date. Not formed without a first recorded
// day or on a failure, which is logged under `logName`.
struct LifeCorder_Typical_Day {
    bool formed = false;
    qint64 average = 0;
    qint64 key = 0;
    QDate date;
};
LifeCorder_Typical_Day Get_LifeCorder_Typical_Day(const char* logName, const QString& strMemberID,
                                                  const QString& strCpuNo, const QString& strDate, bool tf15Day,
                                                  const QString& strFirstDate, const QString& strLastDate);

// Millimetres from the top of the page.
float Get_LifeCorder_Activity_YPosition(float sngIntensity);
float Get_AEE_Graph_Y_Position(int32_t lngAEE, int32_t lngFirst, int32_t lngSecond, int32_t lngThird,
                               int32_t lngFourth, int32_t lngFifth);
float Get_WEIGHT_Graph_Y_Position(float sngWeight, float sngMax, float sngMin, float sngMiddle);
float Get_StepCount_Graph_Y_Position_Step_Count(int32_t lngStepCount, int32_t lngFirst, int32_t lngSecond,
                                                int32_t lngThird, int32_t lngFourth, int32_t lngFifth, int32_t lngGap);

// Level code 1 to 10 to the intensity 0.5, 1, 2 ... 9; any other code 0.
float Get_LifeCorder_Activity_Intensity(int16_t intLevel);
// The vendor's intensity text "0", "0.5", "1" ... "9" (exactly) to the level
// code 0 to 10; any other text 15.
int16_t Get_LifeCorder_ReActivity_Intensity(const QString& strIntensity);

// Puts Get_DATA_DEE_LifeCorder_Average_Graph into the sheets' port.
void Connect_Pedometer_Sheet_Port();
