#pragma once
// Waiting while the program stays alive: window events, timers and serial-port
// events go on during the wait, so their handlers may run (and wait) meanwhile.

// Returns after at least `milliseconds`; 0 or less returns at once without
// dispatching anything. Runs a nested event loop, so it may be re-entered.
void Delay(double milliseconds);

#include <QtGlobal>

#include <functional>

// The clock the pacers read, in milliseconds of a monotonic clock. Tests set one
// of their own, so that when a long loop lets events through does not depend on
// the machine's speed.
extern std::function<qint64()> Event_Pacer_Clock;

// For a long loop on the window thread: step() dispatches the pending window
// events when `intervalMs` have passed since the last dispatch (or since the
// pacer was made), so the window stays responsive without paying for a dispatch
// on every pass. The loop's own handlers may run meanwhile.
class Event_Pacer {
public:
    explicit Event_Pacer(int intervalMs = 25);
    void step();
    // Dispatches now and starts the interval again.
    void dispatch();

private:
    qint64 last_;
    int intervalMs_;
};
