#pragma once
// The canvas of the printer: a CUPS printer (QPrinter) or a PDF file (QPdfWriter
// or a QPrinter with PDF output). The device is the page's printable area, as
// the printer object of the original runtime measures it. A job begins with the
// first thing drawn, so a page on which nothing is drawn sends nothing; EndDoc
// ends the job, and the next drawing begins the next one.
#include "platform/canvas.h"

#include <QPageLayout>
#include <QPainter>

#include <memory>

class QPagedPaintDevice;

namespace platform {

// PaperSize and Orientation values.
enum : int16_t { vbPRPSLetter = 1, vbPRPSA4 = 9 };
enum : int16_t { vbPRORPortrait = 1, vbPRORLandscape = 2 };

class PrinterCanvas : public Canvas {
public:
    // Draws on `device` (not owned); its printable area is the canvas.
    explicit PrinterCanvas(QPagedPaintDevice* device);
    ~PrinterCanvas() override;

    QPagedPaintDevice* Device() const { return device_; }
    // Page set-up for the jobs that follow (the current page when nothing is drawn yet).
    void SetPaperSize(int16_t paperSize);
    void SetOrientation(int16_t orientation);
    int16_t PaperSize() const { return paperSize_; }
    int16_t Orientation() const { return orientation_; }

    // With joined jobs (one PDF file for a whole print) EndDoc only starts a new
    // page for the next job, and Finish ends the one document.
    void SetJoinJobs(bool join) { joinJobs_ = join; }
    // Ends the document that is open, if any.
    void Finish();
    // Jobs ended so far, and pages of the job in progress.
    int JobsEnded() const { return jobsEnded_; }
    bool JobActive() const { return painter_ != nullptr; }

protected:
    void render(const CanvasOp& op) override;
    QSizeF measure(const QString& text, const CanvasFont& font) const override;
    std::optional<QRectF> measureInk(const QString& text, const CanvasFont& font) const override;

private:
    QPainter* painter();
    void measureDevice();

    QPagedPaintDevice* device_;
    std::unique_ptr<QPainter> painter_;
    bool joinJobs_ = false;
    bool pageBreakPending_ = false;
    bool pageDrawn_ = false;
    int jobsEnded_ = 0;
    int16_t paperSize_ = vbPRPSA4;
    int16_t orientation_ = vbPRORPortrait;
};

}  // namespace platform
