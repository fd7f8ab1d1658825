// Delay waits at least the time asked while timers, pipe and serial-port events
// and nested waits go on.
#include "toolkit_fixture.h"

#include "platform/delay.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
class DelayTest : public ToolkitFixture {};
}  // namespace

TEST_F(DelayTest, ZeroOrLessReturnsAtOnceWithoutDispatching) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    Delay(0);
    Delay(-5);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(waitFor([&] { return ran; }));
}

TEST_F(DelayTest, TimersKeepRunningDuringTheWait) {
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    Delay(150);
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_GE(ticks, 1);
}

TEST_F(DelayTest, PipeEventsAreHandledDuringTheWait) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    QByteArray received;
    QSocketNotifier notifier(fds[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        char buffer[64];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) received.append(buffer, n);
    });
    QTimer::singleShot(20, [&] { ASSERT_EQ(write(fds[1], "frame", 5), 5); });
    // Only the waits dispatch here: the frame arrives in one of them, however
    // late the machine lets the timer run.
    QElapsedTimer clock;
    clock.start();
    while (received.isEmpty() && clock.elapsed() < 10000) Delay(50);
    EXPECT_EQ(received, "frame");
    close(fds[0]);
    close(fds[1]);
}

TEST_F(DelayTest, SerialPortReceiveEventsAreHandledDuringTheWait) {
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    termios raw{};
    tcgetattr(slave, &raw);
    cfmakeraw(&raw);
    tcsetattr(slave, TCSANOW, &raw);
    QSerialPort port(QString::fromLocal8Bit(name));
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    QByteArray received;
    QObject::connect(&port, &QSerialPort::readyRead, [&] { received += port.readAll(); });
    QTimer::singleShot(20, [&] { ASSERT_EQ(write(master, "\x02" "ACK\x03", 5), 5); });
    QElapsedTimer clock;
    clock.start();
    while (received.size() < 5 && clock.elapsed() < 5000) Delay(50);
    EXPECT_EQ(received, QByteArray("\x02" "ACK\x03"));
    port.close();
    close(slave);
    close(master);
}

TEST_F(DelayTest, WaitsNestInsideHandlers) {
    bool innerDone = false;
    QTimer::singleShot(10, [&] {
        Delay(60);  // a handler that waits while the outer wait runs
        innerDone = true;
    });
    QElapsedTimer clock;
    clock.start();
    Delay(30);
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_TRUE(waitFor([&] { return innerDone; }));
}

// A timer keeping step with another comes to the other's ticks a tenth of the
// interval at a time, never later than its own interval.
TEST(FollowTimerPhase, TheNextIntervalComesToTheLeadersTick) {
    const struct {
        int interval, leaderRemaining, next;
    } cases[] = {
        {1000, 1000, 1000},  // ticked together
        {1000, 990, 1000},   // close enough to share a wake-up
        {1000, 5, 1000},     // the leader is about to tick: together as well
        {1000, 960, 960},    // the rest of the way at once
        {1000, 500, 900},    // half a second behind: a tenth sooner
        {1000, 100, 900},
        {1000, 1500, 1000},  // a leader's longer wait counts as a whole interval
        {1000, -1, 1000},    // a stopped leader's remaining time
        {500, 300, 450},
        {0, 300, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Phase_Following_Interval(c.interval, c.leaderRemaining), c.next)
            << c.interval << " " << c.leaderRemaining;
}
