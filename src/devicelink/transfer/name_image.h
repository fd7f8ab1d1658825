#pragma once
// The member's name as a small black-and-white picture for the analysers: drawn
// on the hidden 224 x 24 name canvas in the country's font, saved as the 1-bit
// bitmap NAME.BMP and as the raw raster NAME.hex (IMAGE folder of the install
// root), and the separate name-picture transfer of the DELKAR/PYRANO models
// (announce frame, picture with its sum byte, end frame).
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

inline constexpr int kNameImageWidth = 224;
inline constexpr int kNameImageHeight = 24;
inline constexpr int kNameRasterBytes = 672;  // 24 rows of 28 bytes
inline constexpr int kBitmapHeaderBytes = 62;

// Progress of the name-picture transfer: 1 due (the member record went out),
// 2 announced, 3 picture and end frame sent.
extern uint8_t byteNameImageSendStep;

// The name canvas `picSendMemberName`: its persistent image and its font size in
// points (9.75 until a model sets one).
QImage& Name_Canvas();
extern double dblNameCanvasFontSize;

// The canvas font of the country (bold, the given size): "굴림", "Times New
// Roman", "ＭＳ ゴシック", "Simsun" through the program's font substitutions.
QFont Name_Canvas_Font(const QString& country, double pointSize);

// Draws the name by the model's size and position and saves NAME.BMP; true.
bool Make_Name_Image_For_Send_Member(const QString& strName);

// NAME.BMP and NAME.hex of the install folder.
QString Name_Bitmap_Path();
QString Name_Raster_Path();
// The 672 raster bytes of a 224 x 24 bitmap file's pixel rows: top row first,
// every byte complemented (1 = ink); empty when the file is too short.
QByteArray Name_Raster_Of_Bitmap(const QByteArray& bitmapFile);
// Rebuilds NAME.hex from NAME.BMP.
void MakeNewFile();

// The three steps of the name-picture transfer on the analyser port.
bool Send_Member_Name_BMP_File_Send_To_Machine();
bool Send_Member_Name_Image_File_Trans_Machine_State_OK();
bool Complete_NameBMP_File_Send_To_Machine();

// Pause of the picture step before and after the picture (ms); tests may shorten it.
extern int intNameImagePauseMs;
