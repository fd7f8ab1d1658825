/*
 * Turns canvas calls into pages on a paged paint device, opening the QPainter only when a call has
 * something to draw. Drawing calls reach the device through painter(), which begins the document
 * or makes a postponed page break first. Two flags carry the page state between calls: whether the
 * current page has been drawn on, and whether the next drawing must start a new one.
 */
#include "platform/printer_canvas.h"

#include "platform/canvas_painter.h"
#include "platform/fonts.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPrinter>

namespace platform {

// Without a device the canvas is 1 by 1 at 600 dpi, and drawing calls are dropped because
// painter() returns null.
PrinterCanvas::PrinterCanvas(QPagedPaintDevice* device)
    : Canvas(device ? device->width() : 1, device ? device->height() : 1, device ? device->logicalDpiX() : 600,
             device ? device->logicalDpiY() : 600),
      device_(device) {
    installCountryFontSubstitutions();
    measureDevice();
}

// Ends a document still open, so the device must outlive the canvas.
PrinterCanvas::~PrinterCanvas() { Finish(); }

void PrinterCanvas::measureDevice() {
    if (!device_) return;
    resizeDevice(device_->width(), device_->height(), device_->logicalDpiX(), device_->logicalDpiY());
    // The device is the printable area of this paper.
    SetPaperMm(device_->pageLayout().fullRect(QPageLayout::Millimeter).size());
}

void PrinterCanvas::SetPaperSize(int16_t paperSize) {
    paperSize_ = paperSize;
    if (!device_) return;
    device_->setPageSize(QPageSize(paperSize == vbPRPSLetter ? QPageSize::Letter : QPageSize::A4));
    measureDevice();
}

void PrinterCanvas::SetOrientation(int16_t orientation) {
    orientation_ = orientation;
    if (!device_) return;
    device_->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    measureDevice();
}

QPainter* PrinterCanvas::painter() {
    if (!device_) return nullptr;
    if (pageBreakPending_ && painter_) {
        device_->newPage();
        pageBreakPending_ = false;
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(device_)) {
            painter_.reset();
            return nullptr;
        }
        painter_->setRenderHint(QPainter::TextAntialiasing);
        measureDevice();
    }
    pageDrawn_ = true;
    return painter_.get();
}

void PrinterCanvas::Finish() {
    if (!painter_) return;
    painter_->end();
    painter_.reset();
    // EndDoc has already counted each joined job, so only one drawn on since then adds to the
    // count: two joined jobs, both closed by EndDoc, stay at 2.
    if (!joinJobs_ || pageDrawn_) ++jobsEnded_;
    pageBreakPending_ = false;
    pageDrawn_ = false;
}

std::optional<QRectF> PrinterCanvas::measureInk(const QString& text, const CanvasFont& font) const {
    return Measure_Canvas_Ink(text, font, device_);
}

QSizeF PrinterCanvas::measure(const QString& text, const CanvasFont& font) const {
    return Measure_Canvas_Text(text, font, device_);
}

void PrinterCanvas::render(const CanvasOp& op) {
    switch (op.kind) {
    case CanvasOp::NewPage:
        // A page not yet drawn on is reused, so two NewPage calls in a row give one break.
        if (painter_ && pageDrawn_) {
            device_->newPage();
            pageDrawn_ = false;
        }
        return;
    case CanvasOp::EndDoc:
        if (!painter_) return;
        if (joinJobs_) {
            // The break waits for the next drawing, so the last joined job leaves no blank page
            // behind.
            pageBreakPending_ = pageDrawn_;
            pageDrawn_ = false;
            ++jobsEnded_;
        } else {
            Finish();
        }
        return;
    case CanvasOp::KillDoc:
        // Aborted before the painter ends, since ending it would complete the job; a killed job is
        // not counted.
        if (auto* printer = dynamic_cast<QPrinter*>(device_)) printer->abort();
        if (painter_) painter_->end();
        painter_.reset();
        pageBreakPending_ = pageDrawn_ = false;
        return;
    case CanvasOp::Background:
    case CanvasOp::Clear:
    case CanvasOp::Note:
        return;
    default:
        if (QPainter* p = painter()) Paint_Canvas_Op(*p, op);
        return;
    }
}

}  // namespace platform
