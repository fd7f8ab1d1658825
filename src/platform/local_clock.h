#pragma once
// The computer's local date and time now, for what reads it every second (the
// clock, each record from the analyser). The local time's distance from UTC
// is looked up once a UTC minute, when it can change (a change of summer time
// or of the computer's time zone comes at a whole minute), rather than at
// every reading, which asks the system for its time-zone file each time.
#include <QDate>
#include <QTime>

namespace platform {

struct Local_Now_Reading {
    QDate date;
    QTime time;  // to the millisecond
};
Local_Now_Reading Local_Now();
// The reading of the UTC instant `utcMs` (milliseconds since 1970) where the
// local time is `offsetMs` ahead of UTC.
Local_Now_Reading Local_Reading_Of(qint64 utcMs, qint64 offsetMs);

}  // namespace platform
