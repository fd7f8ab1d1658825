#pragma once
// Texts of the pedometer activity sheet that the pedometer windows share.
#include <QString>

#include <cstdint>

// The name of weekday 1 (Sunday) to 7 (Saturday) from Language.ini [WEEK_DAY]
// (keys strSunday ... strSaturday, default empty); any other number gives "".
QString Get_WeekDay(int16_t intWeekDay);
