/*
 * Reads the system clock in UTC milliseconds, adds an offset cached per thread and splits the sum
 * into a date and a time of day.
 */
#include "platform/local_clock.h"

#include <QDateTime>

#include <limits>

namespace platform {

namespace {

constexpr qint64 kMinuteMs = 60 * 1000;
constexpr qint64 kDayMs = 24 * 60 * kMinuteMs;

// Rounds down where plain division rounds toward zero: floorDiv(-1, 1000) is -1, which puts
// instants before 1970 in the right day.
qint64 floorDiv(qint64 a, qint64 b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Local_Now_Reading Local_Now() {
    const qint64 utc = QDateTime::currentMSecsSinceEpoch();
    // No real minute equals this start value, so each thread's first call looks the offset up.
    thread_local qint64 minute = std::numeric_limits<qint64>::min();
    thread_local qint64 offset = 0;
    if (floorDiv(utc, kMinuteMs) != minute) {
        minute = floorDiv(utc, kMinuteMs);
        offset = static_cast<qint64>(QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime).offsetFromUtc()) * 1000;
    }
    return Local_Reading_Of(utc, offset);
}

Local_Now_Reading Local_Reading_Of(qint64 utcMs, qint64 offsetMs) {
    const qint64 local = utcMs + offsetMs;
    const qint64 day = floorDiv(local, kDayMs);
    return {QDate(1970, 1, 1).addDays(day), QTime::fromMSecsSinceStartOfDay(static_cast<int>(local - day * kDayMs))};
}

}  // namespace platform
