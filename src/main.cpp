#include "foundation/country_files.h"
#include "platform/memory.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDateTime>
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
    platform::Keep_Heap_For_Reuse();
    // The database key is derived while the window system is set up.
    Main_Ahead();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(true);
    if (!Main()) return 0;
    // Benchmarks and tests measure start-up to the first window and then leave;
    // with TORVANEL_SHOWN_STAMP=1 the moment the window is up (milliseconds since
    // the epoch) and the processor time spent until then by the process and by
    // its main thread go to standard error first.
    if (qEnvironmentVariableIntValue("TORVANEL_QUIT_WHEN_SHOWN") == 1)
        QTimer::singleShot(0, &app, [&app] {
            if (qEnvironmentVariableIntValue("TORVANEL_SHOWN_STAMP") == 1)
                std::fprintf(stderr, "shown %lld %.1f %.1f\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                             cpuMs(CLOCK_PROCESS_CPUTIME_ID), cpuMs(CLOCK_THREAD_CPUTIME_ID));
            app.quit();
        });
    const int status = app.exec();
    // The copies start-up began, when nothing waited for them yet.
    Shipped_Files_Copy_End();
    return status;
}
