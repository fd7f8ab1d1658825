#pragma once
// Event handlers of a single control, as the windows' code attaches them: a key
// pressed in the control (before the control sees it, so before a typed
// character is in its text), the focus arriving or leaving, a left click, and
// the control being shown.
// A control may carry several handlers of one kind; they run in the order they
// were attached. The handlers go with the control when it is deleted.
#include <functional>

class QKeyEvent;
class QWidget;

namespace platform {

// The handler returns true to swallow the key (the control never sees it).
void On_Key_Press(QWidget* control, std::function<bool(QKeyEvent& key)> handler);
void On_Got_Focus(QWidget* control, std::function<void()> handler);
void On_Lost_Focus(QWidget* control, std::function<void()> handler);
// A left button released over the control (the control still gets the click).
void On_Left_Click(QWidget* control, std::function<void()> handler);
// The control becomes visible (shown itself, or with the window it is in).
void On_Show(QWidget* control, std::function<void()> handler);

}  // namespace platform
