/*
 * Common behaviour of the pedometer's modal windows. A window is built with its activation
 * routine, shown and destroyed by Show_LifeCorder_Dialog, and closes through done(), since
 * reject() does nothing in this class. The captions and icons come from the main window's own
 * controls and lists.
 */
#include "pedometer/lifecorder_window_kit.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

void Set_LifeCorder_Point_Size(QWidget* control, int size, bool bold) {
    QFont font = control->font();
    font.setPointSize(size);
    font.setBold(bold);
    control->setFont(font);
}

QString LifeCorder_Gender_Caption(int option, const char* fallback) {
    const QRadioButton* gender = frmTorvanel.optGender[static_cast<size_t>(option)];
    return gender ? platform::Caption(gender) : QString(fallback);
}

void Show_LifeCorder_Icon_Picture(QLabel* icon, int index) {
    const std::vector<QPixmap>& list = frmTorvanel.imglstLifeCorder;
    // Index 0 is skipped like one past the end, and the label then keeps the picture it has.
    if (icon && index > 0 && index < static_cast<int>(list.size())) icon->setPixmap(list[static_cast<size_t>(index)]);
}

LifeCorder_Dialog::LifeCorder_Dialog(QWidget* owner, const char* name, std::function<void()> activate)
    : platform::Form_Dialog(owner) {
    // Run once the window has painted.
    form.show = form.activate = [this, activate = std::move(activate)] { QTimer::singleShot(0, this, activate); };
    loaded = true;
    setObjectName(name);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void LifeCorder_Dialog::closeEvent(QCloseEvent* e) {
    // QDialog's own close handling goes through reject(), which is empty here, so the window is
    // ended with done() instead.
    done(QDialog::Accepted);
    e->accept();
}

void Show_LifeCorder_Dialog(QDialog* dialog) {
    // A handler may delete the dialog while exec() runs; the guard is then null and the delete
    // below does nothing.
    const QPointer<QDialog> guarded = dialog;
    if (QWidget* owner = dialog->parentWidget()) dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    dialog->exec();
    delete guarded.data();
}
