#include "foundation/country_files.h"
#include "platform/memory.h"
#include "shell/startup.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    platform::Keep_Heap_For_Reuse();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(true);
    if (!Main()) return 0;
    // Benchmarks and tests measure start-up to the first window and then leave.
    if (qEnvironmentVariableIntValue("TORVANEL_QUIT_WHEN_SHOWN") == 1) QTimer::singleShot(0, &app, &QApplication::quit);
    const int status = app.exec();
    // The copies start-up began, when nothing waited for them yet.
    Shipped_Files_Copy_End();
    return status;
}
