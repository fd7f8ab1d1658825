#pragma once
// A window of the program. Qt's show, activation, resize and close events are
// turned here, once, into the form events the windows' handlers are written
// against; a window fills the handlers it has and leaves the others empty.
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QResizeEvent>
#include <QShowEvent>
#include <QWidget>

#include <functional>

namespace platform {

struct Form_Events {
    std::function<void()> show;      // each time the window is shown
    std::function<void()> activate;  // each activation of the loaded window (Form_Activate)
    std::function<void()> resize;    // each resize of the loaded window (Form_Resize)
    // A close asked for (the title bar's box, close()): false keeps the window
    // open (Form_QueryUnload with Cancel).
    std::function<bool()> queryUnload;
    std::function<void()> unload;  // the close goes through (Form_Unload), before the window closes
};

template <class Base>
class Form : public Base {
public:
    using Base::Base;

    Form_Events form;
    // Activation and resize reach the handlers only once the window's load has
    // set this: Qt sends both while the load still builds the controls.
    bool loaded = false;

protected:
    void showEvent(QShowEvent* e) override {
        Base::showEvent(e);
        if (form.show) form.show();
    }
    bool event(QEvent* e) override {
        if (e->type() == QEvent::WindowActivate && loaded && form.activate) form.activate();
        return Base::event(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        Base::resizeEvent(e);
        if (loaded && form.resize) form.resize();
    }
    void closeEvent(QCloseEvent* e) override {
        if (form.queryUnload && !form.queryUnload()) {
            e->ignore();
            return;
        }
        if (form.unload) form.unload();
        Base::closeEvent(e);
    }
};

using Form_Dialog = Form<QDialog>;
using Form_Widget = Form<QWidget>;
using Form_Main_Window = Form<QMainWindow>;

}  // namespace platform
