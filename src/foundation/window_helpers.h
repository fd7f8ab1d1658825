#pragma once
// Small services for the windows: wheel scrolling of grids and scrolled
// pictures, anchoring of controls when a window is resized, scaling of images
// on screens that are not 96 dots per inch, the width of a grid's last column,
// and focus and type-ahead support. Sizes are in twips.
#include <QPointer>
#include <QString>

#include <span>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QWidget;
namespace platform {
class FlexGrid;
}

// The screen's dots per inch, 1440 / twips per pixel, rounded.
extern int intScreenDPI;

// Wheel registrations: a grid scrolls `nDistance` rows per notch, a picture box
// moves its vertical scroll bar by `nDistance` units per notch.
struct clsSubClassData {
    QPointer<platform::FlexGrid> objGrid;
    int nDistance = 1;
};
struct clsSubClassData_PictureBox {
    QPointer<QWidget> objPictureBox;
    QPointer<QScrollBar> objVScroll;
    int nDistance = 1;
};

// Registering again changes the distance. Windows hook at load, unhook at unload.
void Grid_Wheel_Scroll_Hook(platform::FlexGrid* objGrid, int nDistance);
void Grid_Wheel_Scroll_UnHook(platform::FlexGrid* objGrid);
void PictureBox_Wheel_Scroll_Hook(QWidget* objPictureBox, QScrollBar* objVScroll, int nDistance);
void PictureBox_Wheel_Scroll_UnHook(QWidget* objPictureBox);

// One wheel notch (wheel turned toward the user when `towardUser`), as the hooks
// apply it.
void Grid_Wheel_Notch(const clsSubClassData& entry, bool towardUser);
void PictureBox_Wheel_Notch(const clsSubClassData_PictureBox& entry, bool towardUser);

// Layout of one control as recorded at the window's load, in twips; the gaps are
// the window's width or height less the control's position or size.
struct Form_Control_Position_Info {
    QString key;  // the control's name, followed by its index in a control array
    int rightGap = 0, bottomGap = 0, widthGap = 0, heightGap = 0;
    int left = 0, top = 0, width = 0, height = 0;
    int fontSize = 0;  // point size of a label, 0 for other kinds
};
using Form_Control_Layout = std::vector<Form_Control_Position_Info>;

void Form_Control_Position_Save(QWidget* form, Form_Control_Layout& layout);
// The first record of `key`; every value 0 when there is none.
void Get_Form_Control_Position_Info(const QString& key, const Form_Control_Layout& layout, int& rightGap,
                                    int& bottomGap, int& widthGap, int& heightGap, int& left, int& top, int& width,
                                    int& height, int& fontSize);

// Moves or sizes `control` for the window's new size (twips) by a horizontal rule
// (11 keep the right gap, 12 grow with the window, 13 move by half the growth,
// 14 grow by half, 15 both 13 and 14, 16 scale the width, 17 scale the left; any
// other value no change) and a vertical rule (51 to 57, the same downwards); the
// offsets are added to every value a rule computes. False, without change, when
// the control has no record or its right or bottom gap is 0.
bool Form_Control_Resize_By_Anchor(int newWidth, int newHeight, QWidget* control, const Form_Control_Layout& layout,
                                   int horizontalRule, int verticalRule, int horizontalOffset, int verticalOffset);

// A control of a window laid out by anchors: its name and its two rules.
struct Control_Anchor {
    const char* name;
    int horizontal, vertical;
};
// The resize of a window laid out by anchors: nothing while it is minimized; a
// size under the minimum (twips) is set back to the minimum; otherwise `first`
// moves by its rules, then each anchored control the window has. False when
// nothing was laid out (minimized, set back, or `first` without its record).
bool Resize_By_Anchors(QWidget* form, int minWidth, int minHeight, QWidget* first, int firstHorizontal,
                       int firstVertical, std::span<const Control_Anchor> anchors, const Form_Control_Layout& layout);

// Image controls are labels named "img..." or "..._img"; stretching is their
// scaled contents.
bool Is_Image_Control(const QWidget* control);

// Sets intScreenDPI; on a screen other than 96 dpi every image control of the
// form that does not stretch its picture is set to stretch and scaled by dpi / 96.
void Image_Control_Resize_For_DPI(QWidget* form);

// Adds an image control named after the picture box + "_img" inside it at 0,0
// with the box's size and picture, shown; returned in `image`.
void Make_Image_Control_In_PictureBox(QLabel* pictureBox, QLabel*& image);

// Widens the last column of non-zero width so that the columns fill the grid
// less 330 twips (`wideMargin`, room for a scroll bar) or 90 twips, when they
// fall short of the grid's width (or pass it) by less than 7500 twips.
void SetFlexGridLastWidth(platform::FlexGrid* grid, bool wideMargin);

void SetFocus_TextBox(QLineEdit* textBox);
// Only for a shown list: selects the first entry when none is, then focuses it.
void When_Press_Up_Down_Key_ListBox_SetFocus(QListWidget* list);
// Type-ahead of the member search: an empty text hides the list; a list tagged
// "NS" (its "tag" property) with entries is shown and its first entry that
// starts with the text (case-blind, both trimmed) is selected.
void Compare_TextBox_And_ListBox_Text(const QString& searchText, QListWidget* list);
// Keeps the type-ahead's keys of the list in step from now on, so that the first
// letter typed after a refill does not read every entry.
void Keep_Type_Ahead_Keys(QListWidget* list);

// The selection colour of the program's grids.
void Selected_Grid_Color_Setup(platform::FlexGrid* grid);
