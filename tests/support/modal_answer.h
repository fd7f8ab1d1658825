#pragma once
// Driving modal windows from a test: the window opens in a nested event loop,
// so a test answers it from a timer once it is on the screen.
#include <QString>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

// Dispatches events until `done` or `ms` milliseconds have passed; true when done.
bool Wait_Until(const std::function<bool()>& done, int ms = 10000);

// Runs `open`, which shows modal windows and returns when they have closed. Each
// answer runs once its window (a top-level widget of that object name) is shown,
// in the order given. A window still open after `ms` milliseconds is closed, so
// that a fault fails the test instead of hanging it. Returns how many answers ran.
using Modal_Answer = std::pair<QString, std::function<void(QWidget*)>>;
int Answer_Modals(const std::vector<Modal_Answer>& answers, const std::function<void()>& open, int ms = 10000);
