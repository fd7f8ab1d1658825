#include "support/modal_window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

While_Window_Open::While_Window_Open(const char* name, std::function<void(QWidget*)> steps)
    : name_(QString::fromLatin1(name)), steps_(std::move(steps)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        QWidget* window = QApplication::activeModalWidget();
        if (window && window->objectName() == name_ && window->isVisible()) {
            timer_.stop();
            ran_ = true;
            const QPointer<QWidget> guard = window;
            steps_(window);
            if (guard && guard->isVisible()) guard->close();
        } else if (deadline_.hasExpired()) {
            timer_.stop();
        }
    });
    timer_.start();
}
