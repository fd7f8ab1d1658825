// The local date and time now: the reading of an instant at a distance from
// UTC, and the reading now against the system's own.
#include "platform/local_clock.h"

#include <gtest/gtest.h>

#include <QDateTime>

TEST(LocalClock, AnInstantReadAtItsDistanceFromUtc) {
    const qint64 hour = 3600 * 1000;
    const struct {
        const char* name;
        qint64 utc, offset;
        QDate date;
        QTime time;
    } cases[] = {
        {"epoch", 0, 0, {1970, 1, 1}, {0, 0}},
        {"ahead, past midnight", QDateTime(QDate(2025, 6, 30), QTime(22, 30), Qt::UTC).toMSecsSinceEpoch(), 9 * hour,
         {2025, 7, 1}, {7, 30}},
        {"behind, before midnight", QDateTime(QDate(2025, 1, 1), QTime(3, 0, 5, 250), Qt::UTC).toMSecsSinceEpoch(),
         -5 * hour, {2024, 12, 31}, {22, 0, 5, 250}},
        {"half an hour off", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59), Qt::UTC).toMSecsSinceEpoch(),
         hour / 2 + 15 * 60 * 1000, {2024, 3, 1}, {0, 44, 59}},
        {"before 1970", -1, 0, {1969, 12, 31}, {23, 59, 59, 999}},
    };
    for (const auto& c : cases) {
        const platform::Local_Now_Reading r = platform::Local_Reading_Of(c.utc, c.offset);
        EXPECT_EQ(r.date, c.date) << c.name;
        EXPECT_EQ(r.time, c.time) << c.name;
    }
}

TEST(LocalClock, NowIsTheSystemsLocalTime) {
    // Read between two readings of the system's clock, to the millisecond.
    const QDateTime before = QDateTime::currentDateTime();
    const platform::Local_Now_Reading now = platform::Local_Now();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime read(now.date, now.time);
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
}
