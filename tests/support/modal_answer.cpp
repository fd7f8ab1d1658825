/*
 * Answers modal windows from timers, which keep firing inside the nested event loop that blocks
 * the test. Answer_Modals polls for the window of the next answer, runs that answer as a separate
 * event, and relies on a second timer to close what stays open too long.
 */
#include "support/modal_answer.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

bool Wait_Until(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before the clock, so one that already holds gives true even with ms
    // 0.
    while (!done()) {
        if (clock.hasExpired(ms)) return false;
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

namespace {

QWidget* shownWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int Answer_Modals(const std::vector<Modal_Answer>& answers, const std::function<void()>& open, int ms) {
    size_t next = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (next >= answers.size()) return;
        QWidget* window = shownWindow(answers[next].first);
        if (!window) return;
        // From an event of its own, so the poll goes on while the answer opens a window.
        const std::function<void(QWidget*)> answer = answers[next++].second;
        QPointer<QWidget> target = window;
        QTimer::singleShot(0, window, [answer, target] {
            if (target) answer(target.data());
        });
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        // Polling stops first, so no further answer is picked while the windows are being closed.
        poll.stop();
        for (const Modal_Answer& a : answers)
            if (QWidget* w = shownWindow(a.first)) {
                if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
                else w->close();
            }
    });
    poll.start(5);
    guard.start(ms);
    open();
    return static_cast<int>(next);
}
