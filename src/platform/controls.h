#pragma once
// A window's controls as the windows' code walks them: every named widget inside
// the window, in creation order. Members of a control array share one object
// name and carry their index in the dynamic property "index".
#include <QList>
#include <QString>

class QWidget;

namespace platform {

// Every descendant widget with an object name of its own (Qt's internal parts,
// unnamed or named "qt_...", are left out), depth first in creation order.
QList<QWidget*> formControls(QWidget* form);

// The control's index in its control array, -1 when it belongs to none.
int controlIndex(const QWidget* control);

// The object name followed by the index for members of a control array.
QString controlKey(const QWidget* control);

// Names a control (with its index when it belongs to a control array) and
// places it, the position and size given in twips.
void placeControl(QWidget* control, const char* name, int left, int top, int width, int height, int index = -1);

// A font's character set number, kept with the widget (it has no meaning for
// the font machinery here; 0 when none was set).
void setFontCharset(QWidget* widget, int charset);
int fontCharset(const QWidget* widget);

}  // namespace platform
