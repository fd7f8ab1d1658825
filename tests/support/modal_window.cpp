#include "support/modal_window.h"

#include <QApplication>
#include <QDialog>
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
            // A dialog that refuses to be closed (one with only a Close button of
            // its own) still leaves its modal loop.
            if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog && dialog->isVisible()) dialog->done(0);
        } else if (deadline_.hasExpired()) {
            timer_.stop();
        }
    });
    timer_.start();
}
