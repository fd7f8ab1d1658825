#pragma once
// Driving a modal window from a test: the steps run inside its modal loop.
#include <QDeadlineTimer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Runs `steps` once the modal window named `name` is up (checked every few
// milliseconds, up to a deadline), then closes it if the steps left it open,
// so a failing test cannot hang in the modal loop (a dialog that refuses to
// close is ended with done(0)).
class While_Window_Open {
public:
    While_Window_Open(const char* name, std::function<void(QWidget*)> steps);
    bool ran() const { return ran_; }

private:
    QString name_;
    std::function<void(QWidget*)> steps_;
    QTimer timer_;
    QDeadlineTimer deadline_{20000};
    bool ran_ = false;
};
