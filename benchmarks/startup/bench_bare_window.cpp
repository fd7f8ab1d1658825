// A bare main window: the least a Qt program does to show its first window,
// the anchor of the program's start-up in benchmarks/startup.sh.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1024, 768);
    window.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
