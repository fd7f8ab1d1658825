#include "platform/picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

struct Picture::Data {
    QString name;
    QImage image;
    std::unique_ptr<QSvgRenderer> svg;
};

Picture Picture::Load(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return {};
    auto data = std::make_shared<Data>();
    data->name = path;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        data->svg = std::make_unique<QSvgRenderer>(path);
        if (!data->svg->isValid()) return {};
    } else {
        QImageReader reader(path);
        reader.setAutoTransform(false);
        data->image = reader.read();
        if (data->image.isNull()) return {};
    }
    Picture p;
    p.data_ = std::move(data);
    return p;
}

Picture Picture::FromImage(const QImage& image, const QString& name) {
    if (image.isNull()) return {};
    auto data = std::make_shared<Data>();
    data->name = name;
    data->image = image;
    Picture p;
    p.data_ = std::move(data);
    return p;
}

bool Picture::IsVector() const { return data_ && data_->svg; }

QString Picture::Name() const { return data_ ? data_->name : QString(); }

QSize Picture::PixelSize() const {
    if (!data_) return {};
    return data_->svg ? data_->svg->defaultSize() : data_->image.size();
}

const QImage& Picture::Image() const {
    static const QImage none;
    return data_ ? data_->image : none;
}

void Picture::Draw(QPainter& painter, const QRectF& target) const {
    if (!data_) return;
    if (data_->svg) {
        data_->svg->render(&painter, target);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, data_->image);
    painter.restore();
}

}  // namespace platform
