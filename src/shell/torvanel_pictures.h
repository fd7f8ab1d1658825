#pragma once
// The main window's pictures, drawn by the program: the image list of the
// picture buttons (normal and hover pictures, port icons), the background and
// bars, and the status icons. One flat style: navy bands, light panels, white
// glyphs on the short buttons, one accent colour per member command.
#include <QColor>
#include <QPixmap>
#include <QSize>

#include <vector>

// Pixel sizes the pictures are drawn at (the controls' design sizes at 96 dpi).
inline constexpr QSize kShortButtonSize{116, 56};
inline constexpr QSize kListButtonSize{167, 37};
inline constexpr QSize kPortIconSize{50, 18};
inline constexpr QSize kSearchButtonSize{27, 27};
inline constexpr QSize kMemberButtonSize{84, 28};
inline constexpr QSize kVerifyButtonSize{114, 28};
inline constexpr QSize kTelSearchSize{25, 24};

// Colours shared by the window and its pictures.
inline const QColor kBandColour{0x1E, 0x35, 0x57};
inline const QColor kAccentColour{0x4C, 0x8B, 0xD6};
inline const QColor kFormColour{0xEE, 0xF2, 0xF7};
inline const QColor kPanelColour{0xFF, 0xFF, 0xFF};
inline const QColor kPanelBorderColour{0xB8, 0xC6, 0xD8};

// imglstShortBtn: entries 1 to 36 (entry 0 is empty).
std::vector<QPixmap> Make_Short_Button_Image_List();

// The top band behind the short buttons (imgMain), its filler (imgTorvanel_Bar1),
// the bottom band (imgTorvanel_Bottom) and its filler (imgTorvanel_Bar2).
QPixmap Main_Top_Band_Picture(const QSize& size);
QPixmap Main_Bottom_Band_Picture(const QSize& size);
QPixmap Band_Filler_Picture(const QSize& size, bool bottom);

// Status icons of the bottom band.
QPixmap Lifecorder_Icon_Picture(const QSize& size);
// imglstLifeCorder: entries 1 to 5 (entry 0 is empty): 1 and 5 alternate while a
// handled pedometer stays plugged in; 2, 3 and 4 blink in the read-and-save
// window (3 while reading, 4 when read).
std::vector<QPixmap> Make_LifeCorder_Image_List(const QSize& size);
QPixmap Blood_Connection_Icon_Picture(const QSize& size);
QPixmap USB_Mode_Icon_Picture(const QSize& size);
