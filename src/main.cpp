#include "foundation/country_files.h"
#include "platform/memory.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    platform::Keep_Heap_For_Reuse();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(true);
    if (!Main()) return 0;
    // Benchmarks and tests measure start-up to the first window and then leave;
    // with TORVANEL_SHOWN_STAMP=1 the moment the window is up (milliseconds since
    // the epoch) goes to standard error first.
    if (qEnvironmentVariableIntValue("TORVANEL_QUIT_WHEN_SHOWN") == 1)
        QTimer::singleShot(0, &app, [&app] {
            if (qEnvironmentVariableIntValue("TORVANEL_SHOWN_STAMP") == 1)
                std::fprintf(stderr, "shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            app.quit();
        });
    const int status = app.exec();
    // The copies start-up began, when nothing waited for them yet.
    Shipped_Files_Copy_End();
    return status;
}
