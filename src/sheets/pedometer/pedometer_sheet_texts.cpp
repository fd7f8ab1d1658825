/*
 * Looks up a weekday's display name in the language file; the range check comes first because the
 * number less one indexes the key table.
 */
#include "sheets/pedometer/pedometer_sheet_texts.h"

#include "foundation/language_ini.h"
#include "foundation/logs.h"

QString Get_WeekDay(int16_t intWeekDay) {
    Fill_LogSave("FUNCTIOM", "Get_WeekDay", 4);
    static constexpr const char* kKeys[] = {"strSunday",   "strMonday", "strTuesday", "strWednesday",
                                            "strThursday", "strFriday", "strSaturday"};
    if (intWeekDay < 1 || intWeekDay > 7) return {};
    return GetString_ofINI("WEEK_DAY", kKeys[intWeekDay - 1], "");
}
