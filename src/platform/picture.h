#pragma once
// A picture as the windows and sheets load it by file name: a raster image
// (JPEG, BMP, PNG) or a vector drawing (SVG, where the original kept Windows
// metafiles). Copies share the loaded data.
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace platform {

class Picture {
public:
    Picture() = default;
    // LoadPicture: the file's picture, or a null picture when the file is missing
    // or is no picture. An ".SVG" file (any letter case) is read as a vector drawing.
    // With `Decode::OnFirstUse` a raster file whose header tells its size is decoded
    // only when its pixels are first wanted (a window's pictures for pages that may
    // never be shown); a body that then fails to decode draws nothing. Only for the
    // program's own pictures: a user's file is decoded at once and refused if broken.
    enum class Decode { AtLoad, OnFirstUse };
    static Picture Load(const QString& path, Decode decode = Decode::AtLoad);
    // A picture of an image held in memory; `name` names it in recordings.
    static Picture FromImage(const QImage& image, const QString& name = QString());

    bool IsNull() const { return !data_; }
    bool IsVector() const;
    // The file it was loaded from (or the name given).
    QString Name() const;
    // The size in pixels at 96 dpi: an image's own pixels, an SVG's default size.
    QSize PixelSize() const;
    // The raster image (a null image for a vector drawing).
    const QImage& Image() const;
    // The raster image for a caller that draws on it: while nobody had the picture
    // decoded, decoded afresh and not kept, so that the caller's are the only
    // pixels and drawing on them copies none; else the kept image, shared.
    QImage Image_To_Draw_On() const;
    // Draws the picture into the rectangle (device coordinates of the painter).
    void Draw(QPainter& painter, const QRectF& target) const;

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

}  // namespace platform
