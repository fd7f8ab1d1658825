// bench_idle_polling [--seconds N] [--settle N] [--model NAME] [--with-clock]
//
// Processor time of the idle program while it polls its analyser: the main
// window shown (offscreen) with its timers and device watch, the analyser port
// open on a NUVA analyser played by torvanel-analyser-sim in a process of its
// own, which answers every poll "A" with the same state report (--model picks
// another analyser). This process's user and system time over the run, against
// the wall time, beside its anchor measured first in the same run: a bare
// window (a label) polling the same simulator once a second through a serial
// port of its own. The anchor's label shows the analyser's state, which does
// not change while it idles, so it never repaints; the program's clock changes
// every second (--with-clock measures, for comparison only, the bare window
// with a label showing the time as well). The program is measured once it has
// settled (--settle seconds after its window is shown, 65 by default): the
// first state report analysed, the text cursor at rest (10 s after the last
// key or click) and the clock's drawings of every second made once. It also
// counts the timer events and the paints of the program's run, by receiver,
// and both phases' wake-ups, to show what wakes it.
// Targets: under 1 % of one core, and within 1.2 times the anchor. Exit status
// 1 when the first is missed or the analyser was not polled about once a second.
#include "../support/bench_install.h"
#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/decode/link_models.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/folders.h"
#include "platform/profile.h"
#include "shell/frm_torvanel.h"

#include <QApplication>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QSerialPort>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/resource.h>

namespace {

constexpr double kTargetPercent = 1.0;
constexpr double kTargetRatio = 1.2;  // of the anchor's processor time

// This process's processor time (in user and system mode) and how often it
// went to sleep (voluntary context switches: the wake-ups that follow them).
struct Usage {
    double user = 0, system = 0;
    long sleeps = 0;
    static Usage now() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
        return {seconds(usage.ru_utime), seconds(usage.ru_stime), usage.ru_nvcsw};
    }
    Usage operator-(const Usage& o) const { return {user - o.user, system - o.system, sleeps - o.sleeps}; }
    double cpu() const { return user + system; }
};

// A phase's processor time: its share of one core, the user and system parts,
// and the wake-ups a second.
struct Phase {
    Usage used;
    double seconds = 1;
    double percent() const { return 100.0 * used.cpu() / seconds; }
    void print(const char* name) const {
        std::printf("  %-7s %.3f %% of one core (user %.3f, system %.3f), %.1f wake-ups a second\n", name, percent(),
                    100.0 * used.user / seconds, 100.0 * used.system / seconds, used.sleeps / seconds);
    }
};

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Timer events and paints delivered, by receiver, while counting is on. A
// receiver is named when first seen (or when its address is another kind of
// object's), so that the counting adds little to the processor time it sits in.
class EventCounter : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!counting) return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::Timer && type != QEvent::Paint) return false;
        Seen& seen = receivers[receiver];
        if (seen.type != receiver->metaObject()) {
            seen.type = receiver->metaObject();
            const QString name = QString::fromLatin1(seen.type->className()) + " " +
                                 (receiver->objectName().isEmpty() ? QString("(unnamed)") : receiver->objectName());
            seen.name = static_cast<int>(names.indexOf(name));
            if (seen.name < 0) {
                seen.name = static_cast<int>(names.size());
                names.append(name);
                timers.append(0);
                paints.append(0);
            }
        }
        ++(type == QEvent::Timer ? timers : paints)[seen.name];
        return false;
    }
    void print(double seconds) const {
        for (const auto* table : {&timers, &paints}) {
            int total = 0;
            for (int n : *table) total += n;
            std::printf("  %s a second: %.1f\n", table == &timers ? "timer events" : "paints", total / seconds);
            for (qsizetype i = 0; i < names.size(); ++i)
                if ((*table)[i] / seconds >= 0.2)
                    std::printf("    %5.1f  %s\n", (*table)[i] / seconds, names[i].toLocal8Bit().constData());
        }
    }
    bool counting = false;

private:
    struct Seen {
        const QMetaObject* type = nullptr;
        int name = -1;
    };
    QHash<QObject*, Seen> receivers;
    QStringList names;
    QList<int> timers, paints;
};

// The anchor: a bare window polling the simulator once a second, reading its
// answers. With `clock`, for comparison only: the window also shows the time,
// a text that changes every second as the program's clock does.
Phase anchorPhase(const QString& slave, int seconds, size_t& answers, bool clock = false) {
    QLabel window("Machine State = Ready");
    window.resize(320, 80);
    std::optional<QLabel> time;
    if (clock) {
        time.emplace(&window);
        time->setGeometry(0, 60, 320, 20);
        time->setAutoFillBackground(true);
    }
    window.show();
    QSerialPort port(slave);
    if (!port.open(QIODevice::ReadWrite)) return {};
    port.setBaudRate(9600);
    QByteArray received;
    answers = 0;
    QObject::connect(&port, &QSerialPort::readyRead, [&] {
        received += port.readAll();
        for (int end; (end = received.indexOf('\x03')) >= 0 && received.size() > end + 1;) {
            window.setText("Machine State = " + QString::fromLatin1(received.mid(1, end - 1)));
            received.remove(0, end + 2);
            ++answers;
        }
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        port.write("\x02" "A\x03" "F");
        if (time) time->setText(QDateTime::currentDateTime().toString("yyyy/MM/dd     hh:mm:ss"));
    });
    poll.start(1000);
    runFor(1000);
    const Usage before = Usage::now();
    QElapsedTimer wall;
    wall.start();
    answers = 0;
    runFor(seconds * 1000);
    return {Usage::now() - before, wall.elapsed() / 1000.0};
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 30;
    int settle = 65;
    bool withClock = false;
    const char* model = "NUVA";
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc) seconds = std::max(5, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--settle") && i + 1 < argc) settle = std::max(0, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--model") && i + 1 < argc) model = argv[++i];
        else if (!std::strcmp(argv[i], "--with-clock")) withClock = true;
        else {
            std::fprintf(stderr, "usage: bench_idle_polling [--seconds N] [--settle N] [--model NAME] [--with-clock]\n");
            return 2;
        }
    }
    Bench_Install install;
    Bench_Prepare_Process(install, /*keepHeap=*/false);
    QApplication app(argc, argv);
    if (!Bench_Make_Install(install, {.programFolders = false, .noSuchPorts = false}) || !All_Database_Openning())
        return 1;
    strMultiCountry = "ENGLISH";
    strSelectMachine = model;

    QProcess sim;
    sim.start(TORVANEL_ANALYSER_SIM, {"--model", model, "--quiet"});
    QString output;
    QElapsedTimer wait;
    wait.start();
    while (!output.contains("MODEL") && wait.elapsed() < 5000) {
        sim.waitForReadyRead(100);
        output += QString::fromUtf8(sim.readAllStandardOutput());
    }
    const QString slave = output.section("SLAVE ", 1).section('\n', 0, 0).trimmed();
    if (slave.isEmpty()) {
        std::fprintf(stderr, "the simulator did not start\n");
        return 1;
    }
    platform::profileWriteString(install.root + "Torvanel.conf", "Torvanel", "Com1Device", slave, "CP1252");

    size_t anchorAnswers = 0;
    const Phase anchorRun = anchorPhase(slave, seconds, anchorAnswers);
    const double anchor = anchorRun.percent();
    size_t clockAnswers = 0;
    const Phase clockRun = withClock ? anchorPhase(slave, seconds, clockAnswers, true) : Phase{};
    EventCounter counter;
    app.installEventFilter(&counter);

    Show_frmTorvanel();
    frmTorvanel_Form_Activate();
    if (!tfCom1PortOpen) {
        std::fprintf(stderr, "analyser port not open\n");
        return 1;
    }
    // Settled (see above).
    runFor(settle * 1000);

    counter.counting = true;
    const size_t recordsBefore = Received_Record_Log.size();
    const Usage before = Usage::now();
    QElapsedTimer wall;
    wall.start();
    runFor(seconds * 1000);
    const Phase programRun{Usage::now() - before, wall.elapsed() / 1000.0};
    const double cpu = programRun.used.cpu();
    const double elapsed = programRun.seconds;
    counter.counting = false;
    const size_t reports = Received_Record_Log.size() - recordsBefore;

    const double percent = 100.0 * cpu / elapsed;
    // The NUVA group answers every poll with its state; the other models' polls go unanswered when idle.
    const bool answers = Link_Model_Group_Of(model) == Link_Model_Group::NUVA;
    const auto expected = static_cast<size_t>(seconds);
    const bool polled = !answers || (reports + 2 >= expected && reports <= expected + 2);
    const bool met = percent < kTargetPercent && polled;
    std::printf("%s polled for %.1f s: %zu state reports, %.3f s of processor time\n", model, elapsed, reports, cpu);
    std::printf("  idle polling: %.2f %% of one core  %s\n", percent, met ? "under 1 %" : "MISSED");
    std::printf("  anchor (bare window polling, %zu answers): %.2f %% of one core; program/anchor %.2fx (target %.1fx)\n",
                anchorAnswers, anchor, anchor > 0 ? percent / anchor : 0.0, kTargetRatio);
    programRun.print("program");
    anchorRun.print("anchor");
    if (withClock) {
        clockRun.print("anchor with a clock");
        std::printf("  program/anchor with a clock %.2fx (for comparison: not the target's anchor)\n",
                    clockRun.percent() > 0 ? percent / clockRun.percent() : 0.0);
    }
    counter.print(elapsed);

    if (frmTorvanel.form) frmTorvanel.form->close();
    sim.write("quit\n");
    sim.waitForFinished(3000);
    All_Database_Closing();
    return met ? 0 : 1;
}
