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

class QTimer;

// A repeating timer that keeps step with another of the same interval, so that
// one wake-up serves both: called at each of the follower's ticks, it brings
// the follower's next tick to the leader's next one, at most a tenth of the
// interval sooner each time and never later (a clock that follows passes over
// none of its seconds). Nothing changes while either is stopped.
void Follow_Timer_Phase(QTimer& follower, const QTimer& leader);
// The follower's next interval when the leader's next tick comes
// `leaderRemaining` ms from now and both tick every `interval` ms.
int Phase_Following_Interval(int interval, int leaderRemaining);
