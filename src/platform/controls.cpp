/*
 * Finds, identifies and places the widgets of a form, keeping a control's array index and font
 * charset as dynamic properties on the widget itself.
 */
#include "platform/controls.h"

#include "platform/twips.h"

#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
void collect(QWidget* parent, QList<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A child that is a window of its own is skipped with everything inside it.
        if (!w || w->isWindow()) continue;
        const QString name = w->objectName();
        if (!name.isEmpty() && !name.startsWith("qt_")) out.append(w);
        // Runs for left-out widgets too, so a named control inside an unnamed container is still
        // found.
        collect(w, out);
    }
}
}  // namespace

QList<QWidget*> formControls(QWidget* form) {
    QList<QWidget*> out;
    if (form) collect(form, out);
    return out;
}

int controlIndex(const QWidget* control) {
    const QVariant v = control ? control->property("index") : QVariant();
    bool ok = false;
    const int index = v.toInt(&ok);
    // A missing or non-numeric property must give -1, since toInt alone would give 0, a valid
    // index.
    return v.isValid() && ok ? index : -1;
}

QString controlKey(const QWidget* control) {
    if (!control) return QString();
    const int index = controlIndex(control);
    // Name "opt" with index 0 gives "opt0"; without an index it stays "opt".
    return index >= 0 ? control->objectName() + QString::number(index) : control->objectName();
}

void placeControl(QWidget* control, const char* name, int left, int top, int width, int height, int index) {
    control->setObjectName(name);
    if (index >= 0) control->setProperty("index", index);
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

void setFontCharset(QWidget* widget, int charset) {
    if (widget) widget->setProperty("fontCharset", charset);
}

int fontCharset(const QWidget* widget) { return widget ? widget->property("fontCharset").toInt() : 0; }

}  // namespace platform
