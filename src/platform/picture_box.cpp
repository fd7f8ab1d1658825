#include "platform/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

PictureBox::PictureBox(QWidget* parent, int width, int height) : QWidget(parent), canvas_(width, height) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.SetChangedCallback([this] { canvasChanged(); });
}

bool PictureBox::LoadPicture(const QString& path, Picture::Decode decode) {
    const Picture picture = Picture::Load(path, decode);
    if (picture.IsNull()) return false;
    canvas_.SetPicture(picture);
    return true;
}

void PictureBox::SetAutoSize(bool on) {
    autoSize_ = on;
    canvasChanged();
}

void PictureBox::canvasChanged() {
    if (autoSize_) {
        const QSize size(canvas_.DeviceWidth(), canvas_.DeviceHeight());
        if (this->size() != size) resize(size);
    }
    // One repaint for the calls of a drawing: asking again before it came costs
    // as much as a small call (thousands in a graph).
    if (updateAsked_ && isVisible() && updatesEnabled()) return;
    updateAsked_ = true;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    updateAsked_ = false;
    QPainter p(this);
    const QImage& image = canvas_.Image();
    p.fillRect(event->rect(), palette().color(QPalette::Window));
    p.drawImage(event->rect().topLeft(), image, event->rect());
}

}  // namespace platform
