/*
 * Holds the main window's shared state and converts control geometry between Qt's pixels and the
 * program's twips. Positions are relative to the parent widget. A null control reads as 0 and is
 * ignored by the setters, so callers may use controls of a window that is not loaded.
 */
#include "foundation/main_window.h"

#include "platform/twips.h"

#include <QWidget>

uint8_t byteMemberListSource = 1;
int16_t intMemberListView = 1;
float sngMemberGridWidthRatio = 1.0f;
float sngVerifyGridWidthRatio = 1.0f;
uint8_t byteResultPageCallSource = 0;
QStringList varTargetPbfList;
QStringList varWrestlerModeList;
FrmTorvanel_Controls frmTorvanel;

// ---------------------------------------------------------------------------
// Twips geometry of the controls.

int Twips_Left(const QWidget* c) { return c ? platform::pixelsToTwips(c->x()) : 0; }
int Twips_Top(const QWidget* c) { return c ? platform::pixelsToTwips(c->y()) : 0; }
int Twips_Width(const QWidget* c) { return c ? platform::pixelsToTwips(c->width()) : 0; }
int Twips_Height(const QWidget* c) { return c ? platform::pixelsToTwips(c->height()) : 0; }

void Set_Twips_Geometry(QWidget* c, int left, int top, int width, int height) {
    if (!c) return;
    c->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top), platform::twipsToPixels(width),
                   platform::twipsToPixels(height));
}
void Set_Twips_Left(QWidget* c, int left) {
    // The untouched coordinate is passed on in pixels, so it cannot shift through a conversion to
    // twips and back.
    if (c) c->move(platform::twipsToPixels(left), c->y());
}
void Set_Twips_Top(QWidget* c, int top) {
    if (c) c->move(c->x(), platform::twipsToPixels(top));
}
void Set_Twips_Width(QWidget* c, int width) {
    // Qt keeps the new size within the widget's minimum and maximum, so Twips_Width may read back
    // another value.
    if (c) c->resize(platform::twipsToPixels(width), c->height());
}
void Set_Twips_Height(QWidget* c, int height) {
    if (c) c->resize(c->width(), platform::twipsToPixels(height));
}

Main_Window_Port MainWindowPort;
