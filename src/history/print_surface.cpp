/*
 * Draws text and lines, given in millimetres, on a QPrinter. The painter is begun by the first
 * drawing or NewPage and ended by EndDoc or the destructor, so the orientation has to be set
 * before anything is drawn.
 */
#include "history/print_surface.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>

namespace history {

Printer_Print_Surface::Printer_Print_Surface(QPrinter& printer) : m_printer(printer) {
    // Puts the origin at the corner of the printable area, the same area that ScaleWidth and
    // ScaleHeight measure.
    m_printer.setFullPage(false);
}

Printer_Print_Surface::~Printer_Print_Surface() {
    if (m_painter.isActive()) m_painter.end();
}

void Printer_Print_Surface::setLandscape(bool landscape) {
    m_printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool Printer_Print_Surface::Landscape() const {
    return m_printer.pageLayout().orientation() == QPageLayout::Landscape;
}

double Printer_Print_Surface::ScaleWidth() const {
    return m_printer.pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double Printer_Print_Surface::ScaleHeight() const {
    return m_printer.pageLayout().paintRect(QPageLayout::Millimeter).height();
}

// 25.4 mm make an inch: at 600 dots per inch, 10 mm is about 236 dots.
double Printer_Print_Surface::mmToDevice(double mm) const { return mm * m_printer.resolution() / 25.4; }

// The painter begins with the first drawing, so that the orientation set
// before it holds for the first page.
QPainter& Printer_Print_Surface::painter() {
    if (!m_painter.isActive()) m_painter.begin(&m_printer);
    return m_painter;
}

void Printer_Print_Surface::Print(const QString& text) {
    QPainter& p = painter();
    p.setFont(m_font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(m_font, &m_printer);
    // drawText places the baseline, so the ascent is added to make CurrentY the top of the text.
    p.drawText(QPointF(mmToDevice(CurrentX), mmToDevice(CurrentY) + fm.ascent()), text);
    CurrentY += TextHeight(text);
    CurrentX = 0;
}

double Printer_Print_Surface::TextWidth(const QString& text) const {
    return QFontMetricsF(m_font, &m_printer).horizontalAdvance(text) * 25.4 / m_printer.resolution();
}

double Printer_Print_Surface::TextHeight(const QString&) const {
    return QFontMetricsF(m_font, &m_printer).height() * 25.4 / m_printer.resolution();
}

void Printer_Print_Surface::Line(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    // The width goes to the pen unconverted, in device units rather than millimetres.
    p.setPen(QPen(Qt::black, m_drawWidth));
    p.drawLine(QPointF(mmToDevice(x1), mmToDevice(y1)), QPointF(mmToDevice(x2), mmToDevice(y2)));
}

void Printer_Print_Surface::NewPage() {
    // newPage needs an active painter; if nothing was drawn yet, the first page stays blank.
    painter();
    m_printer.newPage();
}

void Printer_Print_Surface::EndDoc() {
    if (m_painter.isActive()) m_painter.end();
}

}  // namespace history
