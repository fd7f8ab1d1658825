#pragma once
// A canvas that keeps every call it receives, with its place in the scale's
// units, its text, font and colours, so that a test can check what a sheet drew.
// Its text metrics are fixed numbers, not fonts: a character is half its point
// size wide (a wide East Asian character its whole size) and a line 1.2 times
// the point size high, so that wrapping and line steps give exact results on
// any machine. It stands in for a page picture and for the printer alike.
#include "platform/canvas.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

class RecordingCanvas : public Canvas {
public:
    // A device of an A4 page at 96 dpi unless told otherwise.
    explicit RecordingCanvas(int width = 794, int height = 1123, double dpi = 96);

    // Every call so far; a picture's file name stands in its `text`.
    const std::vector<CanvasOp>& Ops() const { return ops_; }
    void Clear() { ops_.clear(); }
    // The calls of one kind, in order.
    std::vector<CanvasOp> OpsOf(CanvasOp::Kind kind) const;
    // The texts printed, in order.
    QStringList Texts() const;
    // The first text op with exactly that text; nullptr when none.
    const CanvasOp* FindText(const QString& text) const;
    // The notes, in order (section names, progress values).
    QStringList Notes() const;
    // One line per call, e.g.
    //   T "(-3.5)" @(185.9,244) arial 8 bold=0 fg=000000
    //   FB (153,244.5)-(168,245.5) fg=000000
    QString Dump() const;
    static QString Describe(const CanvasOp& op);

protected:
    void render(const CanvasOp& op) override;
    QSizeF measure(const QString& text, const CanvasFont& font) const override;

private:
    std::vector<CanvasOp> ops_;
};

}  // namespace platform
