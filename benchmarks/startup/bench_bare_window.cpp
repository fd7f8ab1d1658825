// A bare main window: the least a Qt program does to show its first window,
// the anchor of the program's start-up in benchmarks/startup.sh.
#include <QApplication>
#include <QDateTime>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    // As the program does with TORVANEL_SHOWN_STAMP=1: the moment the window is up.
    QTimer::singleShot(0, &app, [&app] {
        if (qEnvironmentVariableIntValue("TORVANEL_SHOWN_STAMP") == 1)
            std::fprintf(stderr, "shown %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        app.quit();
    });
    return app.exec();
}
