#pragma once
// A picture box: a control that shows the drawing of its raster canvas, kept
// between paints (AutoRedraw), and with AutoSize takes the size of the picture
// set as its background. Windows draw on Canvas() with the canvas calls.
#include "platform/raster_canvas.h"

#include <QWidget>

namespace platform {

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr, int width = kA4PixelWidth, int height = kA4PixelHeight);

    RasterCanvas& Canvas() { return canvas_; }
    // Loads the file as the background (LoadPicture); false, with nothing changed,
    // when the file is missing or no picture.
    bool LoadPicture(const QString& path, Picture::Decode decode = Picture::Decode::AtLoad);
    void SetAutoSize(bool on);
    bool AutoSize() const { return autoSize_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void canvasChanged();

    RasterCanvas canvas_;
    bool autoSize_ = false;
    bool updateAsked_ = false;  // a repaint is asked for and has not come yet
};

}  // namespace platform
