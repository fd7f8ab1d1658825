/*
 * Turns a picture into JPEG bytes in memory and hands them to the checked file writer. A picture
 * is first copied onto a white 24-bit bitmap, then encoded, then written, either on the caller's
 * thread or on a single background thread. That thread is held in one file-wide object, which is
 * joined before the next background save starts and when the process ends.
 */
#include "sheets/engine/jpeg_save.h"

#include "foundation/logs.h"
#include "platform/checked_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <QFileInfo>
#include <QPainter>

#include <thread>

bool clsJPGLibrary::Create(int32_t width, int32_t height) {
    ClearUp();
    // The size is stored before it is tested, so after a refusal Width and Height still report the
    // requested size while the bitmap is empty.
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
    // Source mode replaces the white pixels instead of blending the picture with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), source, QRect(left, top, width, height));
}

// A width of 5 needs 15 bytes and gives 18 / 4 * 4 = 16; a width of 4 needs 12 and stays at 12.
int32_t clsJPGLibrary::BytesPerScanLine() const { return (width_ * 3 + 3) / 4 * 4; }

bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality) { return SaveJPG(jpg, path, quality, nullptr); }

bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality, QString* error) {
    // A file written over keeps its times and its mode.
    platform::Checked_File_Mode mode;
    mode.keepTimes = true;
    return SaveJPG(jpg, path, quality, error, mode);
}

bool SaveJPG(const clsJPGLibrary& jpg, const QString& path, int quality, QString* error,
             const platform::Checked_File_Mode& mode) {
    Fill_LogSave("FUNCTIOM", "SaveJPG", 4);
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (jpg.Bitmap().isNull()) return fail(QStringLiteral("no picture to save"));
    if (path.isEmpty()) return fail(QStringLiteral("no file name"));
    // Encoded in memory, then written whole and checked on the disk.
    QByteArray bytes;
    QString why;
    // Encoding comes first, so a picture that cannot be encoded never reaches the file.
    if (!Encode_JPG(jpg, quality, &bytes, &why)) return fail(why);
    if (!platform::Write_File_Checked(path, bytes, &why, mode)) return fail(why);
    return true;
}

bool Encode_JPG(const clsJPGLibrary& jpg, int quality, QByteArray* bytes, QString* error) {
    const QImage& image = jpg.Bitmap();
    if (image.isNull()) {
        if (error) *error = QStringLiteral("no picture to save");
        return false;
    }
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image)) {
        if (error) *error = writer.errorString();
        return false;
    }
    return true;
}

bool Save_Image_As_JPG(const QImage& image, const QString& path, int quality) {
    clsJPGLibrary jpg;
    if (!jpg.CreateFromPicture(image)) return false;
    return SaveJPG(jpg, path, quality);
}

namespace {

// The save under way behind its caller; the process waits for it at its end.
struct Save_Behind {
    std::thread writer;
    // Destroying a std::thread that is still joinable ends the program, so it is joined here.
    ~Save_Behind() { finish(); }
    void finish() {
        if (writer.joinable()) writer.join();
    }
};
Save_Behind saveBehind;

}  // namespace

void Save_Image_As_JPG_Behind(const QImage& image, const QString& path, int quality) {
    // Assigning to a joinable std::thread would also terminate the process; the wait keeps two
    // saves to one path in order too.
    saveBehind.finish();
    if (!QFileInfo(path).isFile()) {
        Save_Image_As_JPG(image, path, quality);
        return;
    }
    // SaveJPG writes this trace line on the direct path; the thread calls Encode_JPG itself, so
    // the line is written here, on the caller's thread.
    Fill_LogSave("FUNCTIOM", "SaveJPG", 4);
    if (image.isNull()) return;
    // The thread touches only its copy of the picture and the file.
    saveBehind.writer = std::thread([image, path, quality] {
        clsJPGLibrary jpg;
        QByteArray bytes;
        QString why;
        if (!jpg.CreateFromPicture(image) || !Encode_JPG(jpg, quality, &bytes, &why)) return;
        platform::Checked_File_Mode mode;
        mode.keepTimes = true;
        platform::Write_File_Checked(path, bytes, &why, mode);
    });
}

void Finish_JPG_Save_Behind() { saveBehind.finish(); }
