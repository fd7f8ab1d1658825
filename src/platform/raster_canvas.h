#pragma once
// The canvas of a page picture, an export picture or a generated picture: the
// drawing is kept in an image (the persistent bitmap of a picture box with
// AutoRedraw), over the picture set as its background, and can be saved as a
// JPEG file or shown by a PictureBox. The image is made when it is first wanted
// (Image()): until then the calls are kept and are painted then, in their order,
// so that a window's pages that are never shown cost neither their image nor the
// decoding of their backgrounds.
#include "platform/canvas.h"

#include <QImage>
#include <QPainter>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The size of an A4 page picture at 96 dots per inch.
inline constexpr int kA4PixelWidth = 794;
inline constexpr int kA4PixelHeight = 1123;

class RasterCanvas : public Canvas {
public:
    // A white picture of `width` x `height` pixels at `dpi`.
    explicit RasterCanvas(int width = kA4PixelWidth, int height = kA4PixelHeight, double dpi = 96);
    ~RasterCanvas() override;

    // The picture as drawn so far (background included); made now if it was not yet.
    const QImage& Image();
    // Every change of the picture calls this (a PictureBox repaints).
    void SetChangedCallback(std::function<void()> changed) { changed_ = std::move(changed); }
    // A new white picture of that size; the drawing and the background go.
    void Reset(int width, int height);

protected:
    void render(const CanvasOp& op) override;
    QSizeF measure(const QString& text, const CanvasFont& font) const override;
    std::optional<QRectF> measureInk(const QString& text, const CanvasFont& font) const override;

private:
    // A call kept until the image is made, with the pictures and the back colour it drew with.
    struct Kept_Op {
        CanvasOp op;
        Picture picture;
        VbColor backColor;
    };

    QPainter& painter();
    void flush();
    void paint(const CanvasOp& op, VbColor backColor);
    void setBackground(const Picture& picture);
    void makeImage();
    void changed() {
        if (changed_) changed_();
    }

    QImage image_;       // until made, a one-pixel image of the same resolution, to measure texts with
    bool made_ = false;
    QSize blankSize_;    // the white picture the kept calls are painted on
    std::vector<Kept_Op> kept_;
    QImage background_;          // the picture under the drawing as drawn on white, for Cls
    Picture backgroundPicture_;  // or the picture whose pixels are the page
    std::unique_ptr<QPainter> painter_;
    std::function<void()> changed_;
};

}  // namespace platform
