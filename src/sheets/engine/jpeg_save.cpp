#include "sheets/engine/jpeg_save.h"

#include "foundation/logs.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <sys/stat.h>

#include <fcntl.h>

#include <optional>

namespace {

// What a file that is written over keeps: its times and its mode.
struct Kept_File_State {
    struct timespec times[2];  // last access, last write
    mode_t mode;
};

std::optional<Kept_File_State> keptState(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Kept_File_State{{st.st_atim, st.st_mtim}, static_cast<mode_t>(st.st_mode & 07777)};
}

void restoreState(const QByteArray& path, const Kept_File_State& kept) {
    ::utimensat(AT_FDCWD, path.constData(), kept.times, 0);
    ::chmod(path.constData(), kept.mode);
}

}  // namespace

bool clsJPGLibrary::Create(int32_t width, int32_t height) {
    ClearUp();
    width_ = width;
    height_ = height;
    if (width <= 0 || height <= 0) return false;
    bits_ = QImage(width, height, QImage::Format_RGB888);
    if (bits_.isNull()) return false;
    bits_.fill(Qt::white);
    return true;
}

bool clsJPGLibrary::CreateFromPicture(const QImage& picture) {
    if (!Create(picture.width(), picture.height())) return false;
    LoadPictureBlt(picture, 0, 0);
    return true;
}

void clsJPGLibrary::LoadPictureBlt(const QImage& source, int32_t left, int32_t top, int32_t width, int32_t height) {
    if (bits_.isNull() || source.isNull()) return;
    if (width < 0) width = width_;
    if (height < 0) height = height_;
    QPainter painter(&bits_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), source, QRect(left, top, width, height));
}

int32_t clsJPGLibrary::BytesPerScanLine() const { return (width_ * 3 + 3) / 4 * 4; }

bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality) { return SaveJPG(jpg, path, quality, nullptr); }

bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality, QString* error) {
    Fill_LogSave("FUNCTIOM", "SaveJPG", 4);
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QImage& image = jpg.Bitmap();
    if (image.isNull()) return fail(QStringLiteral("no picture to save"));
    if (path.isEmpty()) return fail(QStringLiteral("no file name"));
    const QByteArray native = QFile::encodeName(path);
    const std::optional<Kept_File_State> kept = keptState(native);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return fail(writer.errorString());
    }
    if (!file.commit()) return fail(file.errorString());
    if (kept) restoreState(native, *kept);
    return true;
}

bool Save_Image_As_JPG(const QImage& image, const QString& path, int quality) {
    clsJPGLibrary jpg;
    if (!jpg.CreateFromPicture(image)) return false;
    return SaveJPG(jpg, path, quality);
}
