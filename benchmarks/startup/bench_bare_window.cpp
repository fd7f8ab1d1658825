// A bare main window: the least a Qt program does to show its first window,
// the anchor of the program's start-up in benchmarks/startup.sh.
#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {
// Processor time of the process or of this thread so far, in milliseconds.
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    // As the program does with TORVANEL_SHOWN_STAMP=1: the moment the window is up.
    QTimer::singleShot(0, &app, [&app] {
        if (qEnvironmentVariableIntValue("TORVANEL_SHOWN_STAMP") == 1)
            std::fprintf(stderr, "shown %lld %.1f %.1f\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                         cpuMs(CLOCK_PROCESS_CPUTIME_ID), cpuMs(CLOCK_THREAD_CPUTIME_ID));
        app.quit();
    });
    return app.exec();
}
