#pragma once
// The caption of a control, a menu entry or a window, read and written the same
// way whatever its kind: the text of a label, button, option, check box, frame,
// action, menu or window title. "&" before a letter marks the access key and is
// part of the caption; a label shows its caption without the marks ("&&" shows
// one "&") and keeps the caption itself for reading back.
#include <QString>

class QObject;

namespace platform {

QString Caption(const QObject* control);
void SetCaption(QObject* control, const QString& caption);

// The caption an element had before any language was put on it: `now` the first
// time it is asked for `slot` (a tab's or column's number, -1 the element's own
// caption), kept on the element, and that kept text every later time. A window
// laid again in another language starts from these.
QString Design_Caption(QObject* element, const QString& now, int slot = -1);

// The text a label shows for a caption: the access-key marks taken out.
QString Caption_Display_Text(const QString& caption);

}  // namespace platform
