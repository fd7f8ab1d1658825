/*
 * Waits for a time while events keep flowing, lets long loops dispatch events at intervals, and
 * nudges one repeating timer into phase with another. Waiting and pacing can both run handlers in
 * the middle of the caller's work, so shared state may change across a call. The pacer reads a
 * replaceable clock; the wait keeps its own.
 */
#include "platform/delay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

void Delay(double milliseconds) {
    // Written as a negation so that NaN returns too.
    if (!(milliseconds > 0)) return;
    const qint64 wanted = static_cast<qint64>(
        std::ceil(std::min(milliseconds, static_cast<double>(std::numeric_limits<qint64>::max() / 2))));
    QElapsedTimer clock;
    clock.start();
    if (!QCoreApplication::instance()) {
        QThread::msleep(static_cast<unsigned long>(wanted));
        return;
    }
    // The monotonic clock does not wrap, so a long wait ends on time.
    for (qint64 left = wanted; left > 0; left = wanted - clock.elapsed()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // QTimer takes an int, so a longer wait goes round the loop again.
        timer.start(static_cast<int>(std::min<qint64>(left, std::numeric_limits<int>::max())));
        loop.exec();
    }
}

std::function<qint64()> Event_Pacer_Clock = [] {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
};

Event_Pacer::Event_Pacer(int intervalMs) : last_(Event_Pacer_Clock()), intervalMs_(intervalMs) {}

void Event_Pacer::step() {
    if (Event_Pacer_Clock() - last_ >= intervalMs_) dispatch();
}

void Event_Pacer::dispatch() {
    QCoreApplication::processEvents();
    // Read again after the handlers, so their time does not count towards the next interval.
    last_ = Event_Pacer_Clock();
}

int Phase_Following_Interval(int interval, int leaderRemaining) {
    if (interval <= 0) return interval;
    // How far the follower's next tick, an interval from now, comes after the leader's.
    const int behind = interval - std::clamp(leaderRemaining, 0, interval);
    const int near = std::max(interval / 50, 1);  // ticks this close share a wake-up
    if (behind <= near || behind >= interval - near) return interval;
    // With interval 1000 and leaderRemaining 700, behind is 300 and the result 900; the following
    // ticks find 200, 100, then 0.
    return interval - std::min(behind, interval / 10);
}

void Follow_Timer_Phase(QTimer& follower, const QTimer& leader) {
    if (!follower.isActive() || !leader.isActive() || leader.interval() <= 0) return;
    const int next = Phase_Following_Interval(leader.interval(), leader.remainingTime());
    if (next != follower.interval()) follower.setInterval(next);  // from now
}
