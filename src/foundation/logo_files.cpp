/*
 * Gives the logo size for each analyser model and builds Windows bitmap files byte by byte from Qt
 * images. Both encoders convert the image to one known pixel format, let headers() fill the space
 * before the pixels, and append the rows from the bottom up; the save functions pass the finished
 * bytes to a checked write. Load_Picture_Into works the other way, from a picture file to a white
 * canvas.
 */
#include "foundation/logo_files.h"

#include "foundation/folders.h"
#include "platform/checked_file.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace {

// A row takes up to five names; unused places are null, and the lookup must skip them before
// comparing.
struct Canvas_Size_Row {
    const char* models[5];
    int width, height;
};

constexpr Canvas_Size_Row kCanvasSizes[] = {
    {{"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II"}, 244, 62},
    {{"OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"}, 248, 88},
    {{"QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE", "SUVO RUNO"}, 296, 96},
    {{"NUVA", "NUVEK"}, 296, 96},
    {{"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"}, 296, 96},
    {{"TRELLIMAR 520"}, 384, 120},
    {{"PLUSOMRE 414", "RUNO 627"}, 312, 100},
};
constexpr QSize kOtherModelSize{243, 62};

// Low byte first, as the bitmap format wants: 296 (0x0128) is stored as 28 01.
void put16(QByteArray& b, int at, uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
void put32(QByteArray& b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// File header and info header of a bitmap whose pixel data start at `offset`.
QByteArray headers(const QSize& size, int bits, int rowBytes, int offset) {
    const int imageSize = rowBytes * size.height();
    // Zero-filled up to the pixel data, so the fields not set below, and the palette until the
    // caller fills it, read as 0.
    QByteArray b(offset, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, uint32_t(offset + imageSize));
    put32(b, 10, uint32_t(offset));
    put32(b, 14, 40);
    put32(b, 18, uint32_t(size.width()));
    // A positive height declares bottom-up rows, so both encoders must start at the last line.
    put32(b, 22, uint32_t(size.height()));
    put16(b, 26, 1);
    put16(b, 28, uint16_t(bits));
    put32(b, 34, uint32_t(imageSize));
    return b;
}

// Written whole beside the file, checked on the disk, then renamed over it.
bool writeWhole(const QString& path, const QByteArray& bytes) {
    return platform::Write_File_Checked(path, bytes, nullptr);
}

}  // namespace

QSize Logo_Canvas_Size(const QString& model) {
    const QString wanted = model.trimmed().toUpper();
    for (const Canvas_Size_Row& row : kCanvasSizes)
        for (const char* name : row.models)
            if (name && wanted == QLatin1String(name)) return {row.width, row.height};
    return kOtherModelSize;
}

QString Logo_Color_File_Path() { return Install_Folder("IMAGE") + "Torvanel Logo.BMP"; }
QString Logo_Mono_File_Path() { return Install_Folder("IMAGE") + "Logo.BMP"; }

QByteArray Bitmap_24Bit_Bytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Rounded up to a multiple of 4: 243 pixels need 729 bytes and get a row of 732.
    const int rowBytes = (rgb.width() * 3 + 3) / 4 * 4;
    QByteArray b = headers(rgb.size(), 24, rowBytes, 54);
    QByteArray row(rowBytes, '\0');
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* line = rgb.constScanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            // Qt holds red, green, blue and the file wants blue, green, red, so the outer two
            // change places. The padding is never written and stays 0.
            row[3 * x] = char(line[3 * x + 2]);
            row[3 * x + 1] = char(line[3 * x + 1]);
            row[3 * x + 2] = char(line[3 * x]);
        }
        b += row;
    }
    return b;
}

QByteArray Bitmap_1Bit_Bytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // One bit a pixel, rounded up to 32 bits: 243 pixels give 274 / 32 = 8 groups, 32 bytes.
    const int rowBytes = (rgb.width() + 31) / 32 * 4;
    // 62 is 14 bytes of file header, 40 of info header and two palette colours of 4 bytes.
    QByteArray b = headers(rgb.size(), 1, rowBytes, 62);
    // Colour 0 black, colour 1 white (blue, green, red, reserved).
    for (int i = 58; i < 61; ++i) b[i] = char(0xFF);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < rgb.width(); ++x) {
            // Nearer to white than to black: the sum of the components is past half.
            if (qRed(line[x]) + qGreen(line[x]) + qBlue(line[x]) >= 383) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        b += row;
    }
    return b;
}

bool Save_Bitmap_24Bit(const QImage& image, const QString& path) { return writeWhole(path, Bitmap_24Bit_Bytes(image)); }

bool BitMap_24BIT_Convert_1BIT_Save(const QImage& image, const QString& path) {
    return writeWhole(path, Bitmap_1Bit_Bytes(image));
}

QImage Load_Picture_Into(const QString& path, const QSize& size) {
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull()) return {};
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    // Drawn without scaling; transparent parts let the white show through.
    p.drawImage(0, 0, picture);
    return canvas;
}
