#pragma once
// How the painting back ends draw one canvas call on a QPainter (shared by the
// raster and the printer canvas).
#include "platform/canvas.h"

class QPainter;

namespace platform {

// Draws `op` (Text, Line, Box, FilledBox, Ellipse, Point or Image); the other
// kinds are the back end's own business.
void Paint_Canvas_Op(QPainter& painter, const CanvasOp& op);

// A text's size in device pixels when drawn in `font` on `device`.
QSizeF Measure_Canvas_Text(const QString& text, const CanvasFont& font, QPaintDevice* device);
// The glyphs' tight box of `text` in `font` on `device`, in pixels from the text's top left.
QRectF Measure_Canvas_Ink(const QString& text, const CanvasFont& font, QPaintDevice* device);

}  // namespace platform
