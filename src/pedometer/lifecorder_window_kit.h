#pragma once
// Small helpers the pedometer windows share: making a named control placed in
// twips, a label's point size, the sex words of the main window, the icon of
// the pedometer image list, and the window class that runs a window's
// activation and keeps its title-bar close box to the window's own rules.
#include "foundation/main_window.h"
#include "platform/captions.h"
#include "platform/form.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;

// A control of type T named `name` (with an index property for control arrays),
// its caption set when `caption` is not null, placed in twips.
template <class T>
T* Make_LifeCorder_Control(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                           int height, int index = -1) {
    auto* control = new T(parent);
    control->setObjectName(name);
    if (index >= 0) control->setProperty("index", index);
    if (!caption.isNull()) platform::SetCaption(control, caption);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

void Set_LifeCorder_Point_Size(QWidget* control, int size, bool bold = false);

// The caption of the main window's gender option 0 (male) or 1 (female);
// `fallback` while the main window is not loaded.
QString LifeCorder_Gender_Caption(int option, const char* fallback);

// Picture `index` of the main window's pedometer image list into `icon`.
void Show_LifeCorder_Icon_Picture(QLabel* icon, int index);

// A modal pedometer window: runs `activate` once it is shown and at every
// activation; the title bar's close box closes it, leaving what its handlers
// chose as it is; Escape does not close it.
class LifeCorder_Dialog : public platform::Form_Dialog {
public:
    LifeCorder_Dialog(QWidget* owner, const char* name, std::function<void()> activate);
    void reject() override {}
    // Closes the window (its handlers' own way out).
    void closeWindow() { done(QDialog::Accepted); }

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Shows `dialog` modally over the main window, centred on it, and deletes it
// when it has closed.
void Show_LifeCorder_Dialog(QDialog* dialog);
