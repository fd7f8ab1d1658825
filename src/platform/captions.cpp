/*
 * Reads and writes captions by testing the object's Qt type, in the same order in both directions,
 * so that what SetCaption stores Caption finds again. Labels, and objects no branch takes, keep
 * the caption in the dynamic property "caption"; the others hold it in their own text or title.
 */
#include "platform/captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace platform {

QString Caption_Display_Text(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        // A "&" at the very end has nothing to mark and stays: "&Save && Exit&" gives "Save &
        // Exit&".
        if (caption[i] == '&' && i + 1 < caption.size()) {
            ++i;  // "&&" gives "&", "&x" gives "x"
        }
        out += caption[i];
    }
    return out;
}

QString Caption(const QObject* control) {
    if (!control) return QString();
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        const QVariant kept = label->property("caption");
        // Text put on a label directly counts only while SetCaption has never run on it.
        return kept.isValid() ? kept.toString() : label->text();
    }
    // Tested before QWidget: a menu is itself a window there, and its windowTitle is not its
    // title.
    if (auto* menu = qobject_cast<const QMenu*>(control)) return menu->title();
    if (auto* action = qobject_cast<const QAction*>(control)) return action->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    if (auto* widget = qobject_cast<const QWidget*>(control)) {
        if (widget->isWindow()) return widget->windowTitle();
    }
    return control->property("caption").toString();
}

QString Design_Caption(QObject* element, const QString& now, int slot) {
    if (!element) return now;
    const QByteArray name = "designCaption" + (slot < 0 ? QByteArray() : QByteArray::number(slot));
    const QVariant kept = element->property(name.constData());
    // Validity, not emptiness, decides, so a first caption that was empty is kept too.
    if (kept.isValid()) return kept.toString();
    element->setProperty(name.constData(), now);
    return now;
}

void SetCaption(QObject* control, const QString& caption) {
    if (!control) return;
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setProperty("caption", caption);
        label->setText(Caption_Display_Text(caption));
        return;
    }
    if (auto* menu = qobject_cast<QMenu*>(control)) return menu->setTitle(caption);
    if (auto* action = qobject_cast<QAction*>(control)) return action->setText(caption);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->setText(caption);
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->setTitle(caption);
    if (auto* widget = qobject_cast<QWidget*>(control)) {
        // A child widget falls through to the property, where Caption looks for it.
        if (widget->isWindow()) return widget->setWindowTitle(caption);
    }
    control->setProperty("caption", caption);
}

}  // namespace platform
