/*
 * Attaches callbacks to a widget through a single event filter object, made at the first
 * attachment and found again at later ones. The On_ functions append their handler to the hook's
 * list for that event; Qt calls eventFilter before the widget handles the event, and the matching
 * list runs there. Only a key handler can stop an event; after the others the widget still
 * receives it.
 */
#include "platform/control_events.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

namespace platform {
namespace {

// One filter object per control, a child of the control, holding its handlers.
class Control_Event_Hook : public QObject {
public:
    explicit Control_Event_Hook(QWidget* control) : QObject(control) {
        setObjectName(kName);
        control->installEventFilter(this);
    }
    static constexpr const char* kName = "torvanel_control_event_hook";

    std::vector<std::function<bool(QKeyEvent&)>> keyPress;
    std::vector<std::function<void()>> gotFocus, lostFocus, leftClick, shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != parent()) return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto& key = static_cast<QKeyEvent&>(*event);
            const auto handlers = keyPress;  // a handler may attach another
            // The first handler that returns true ends the loop, so those attached after it do not
            // get that key.
            for (const auto& h : handlers)
                if (h(key)) return true;
            return false;
        }
        case QEvent::FocusIn: runAll(gotFocus); return false;
        case QEvent::FocusOut: runAll(lostFocus); return false;
        case QEvent::Show: runAll(shown); return false;
        case QEvent::MouseButtonRelease:
            // button() is the button that was released, not the ones still held.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) runAll(leftClick);
            return false;
        default: return false;
        }
    }

private:
    static void runAll(const std::vector<std::function<void()>>& handlers) {
        // Handlers run from a copy because one that attaches another may reallocate the list; the
        // new one first runs at the next event.
        const auto copy = handlers;
        for (const auto& h : copy) h();
    }
};

// For a null control this gives null, and the On_ functions then drop the handler silently.
Control_Event_Hook* hookOf(QWidget* control) {
    if (!control) return nullptr;
    // The class has no meta-object of its own, so it is found by name (a control
    // may have other children, a line edit its line control).
    for (QObject* child : control->children())
        if (child->objectName() == QLatin1String(Control_Event_Hook::kName))
            if (auto* hook = dynamic_cast<Control_Event_Hook*>(child)) return hook;
    // The constructor makes the control its parent, so Qt deletes the hook with it.
    return new Control_Event_Hook(control);
}

}  // namespace

void On_Key_Press(QWidget* control, std::function<bool(QKeyEvent&)> handler) {
    if (auto* hook = hookOf(control)) hook->keyPress.push_back(std::move(handler));
}
void On_Got_Focus(QWidget* control, std::function<void()> handler) {
    if (auto* hook = hookOf(control)) hook->gotFocus.push_back(std::move(handler));
}
void On_Lost_Focus(QWidget* control, std::function<void()> handler) {
    if (auto* hook = hookOf(control)) hook->lostFocus.push_back(std::move(handler));
}
void On_Left_Click(QWidget* control, std::function<void()> handler) {
    if (auto* hook = hookOf(control)) hook->leftClick.push_back(std::move(handler));
}
void On_Show(QWidget* control, std::function<void()> handler) {
    if (auto* hook = hookOf(control)) hook->shown.push_back(std::move(handler));
}

}  // namespace platform
