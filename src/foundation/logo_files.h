#pragma once
// The logo the analysers print: its pixel size per model and its two files in
// the IMAGE folder, "Torvanel Logo.BMP" (24-bit colour, printed on the sheets)
// and "Logo.BMP" (1 bit, what the analyser receives).
#include <QImage>
#include <QSize>
#include <QString>

// The logo editor's canvas size of `model` (trimmed, any case) in pixels: the
// analyser's logo size; 243 x 62 for a model that takes no logo.
QSize Logo_Canvas_Size(const QString& model);

QString Logo_Color_File_Path();  // IMAGE/"Torvanel Logo.BMP"
QString Logo_Mono_File_Path();   // IMAGE/"Logo.BMP"

// Windows bitmaps: "BM", a 40-byte info header, bottom-up rows padded to 4 bytes.
// The 24-bit file has no palette; the 1-bit file has the palette black, white
// and its pixel data at offset 62, each pixel the nearer of the two. False when
// the file could not be written whole.
QByteArray Bitmap_24Bit_Bytes(const QImage& image);
QByteArray Bitmap_1Bit_Bytes(const QImage& image);
bool Save_Bitmap_24Bit(const QImage& image, const QString& path);
bool BitMap_24BIT_Convert_1BIT_Save(const QImage& image, const QString& path);

// A picture file drawn from the top-left corner into a white image of `size`
// (clipped, the rest white). A null image when the file is no picture.
QImage Load_Picture_Into(const QString& path, const QSize& size);
