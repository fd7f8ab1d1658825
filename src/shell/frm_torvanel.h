#pragma once
// The main window `frmTorvanel`: its controls and shared view state are in
// foundation/main_window; here are its load, events, views and helpers.
//
// The window keeps its own size in twips, so a size set in twips reads back
// exactly, whatever the pixel grid.
#include "foundation/main_window.h"

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMainWindow;
class QWidget;
namespace platform {
class FlexGrid;
}

// The lines the receive monitor's list keeps while it is shown, the newest
// (1000; a day of polls would be 86,400). Nothing is added while it is hidden:
// showing it empties the list.
extern int intReceiveMonitorRows;
// The text cursor stops blinking this long after the last key, click or wheel
// (10,000 ms) and blinks again at the next one.
extern int intCursorRestMs;

// Fills `MainWindowPort` with the procedures of this window.
void Connect_Main_Window_Port();
// True when the menu entries of the country and the model shown now are not
// those of the settings in force (they follow at the next start).
bool Main_Window_Menus_Wait_For_Start();

// Creates and loads the main window without showing it (nothing when it is loaded).
QMainWindow* Load_frmTorvanel();
// Loads the main window when needed, shows and activates it.
void Show_frmTorvanel();

// The window's events, run by the window itself; callable directly.
void frmTorvanel_Form_Activate();
void frmTorvanel_Form_Resize();
// The window's size in twips; setting it runs the layout pass.
int frmTorvanel_Width();
int frmTorvanel_Height();
void frmTorvanel_Set_Size(int widthTwips, int heightTwips);

// Set-up of the controls by model, country and options.
void Form_Control_Setting();
// The part of it that follows the country (fonts of a few boxes, the height's
// feet and inches, the pedometer fields, the date pickers' form).
void Country_Control_Setting();
// The box of the analyser's state: "<Analyser> : <state>".
void Machine_State_Box_Display();
// Picture buttons: their normal pictures; back to the normal pictures and title colours.
void Apply_Short_Button_Image_ADD(const std::vector<QPixmap>& imageList);
void Initial_Image_List();
// The hover of a picture button (or its title): normal pictures first, then its hover picture.
void Picture_Button_Hover(QLabel* control);
// Switches the view after a click on the tab strip (tab 1 view I, tab 2 view II).
void According_to_Tab_Selection_Display();
// Selects tab 1 or 2 as a click on the tab strip does.
void Select_Member_List_View(int tab);
// Shows the member of the grid's current row (byteMemberListSource decides the view).
void Current_Member_Name_Gender_Machine_Display_SQL(uint8_t byteSelectGridState, platform::FlexGrid* ctrlCurrentPInfo);
// The target-PBF and wrestler fields; the telephone, height and weight fields.
void fuGoalSet_DesplaySetting();
void fuWeight_DesplaySetting();
// Height of a text box lower than its 12-point font allows.
void Set_TextBox_Height(QLineEdit* textBox, int height);
// Shows `text` in the red warning box and closes the analyser port, or hides the
// box and opens the port again.
void fuIsWarringMessage(bool show, const QString& text);
// The status bar's settings panel and port frames for the present settings.
void Main_Window_State_Bar_Display();
// The model text of the status bar (with "JAPAN" the Japanese model names).
QString Status_Bar_Model_Text();

// Click and double click of a label or picture of the window (the window
// passes them on; a disabled control gets none).
void Set_Control_Click(QWidget* control, std::function<void()> handler);
void Set_Control_DblClick(QWidget* control, std::function<void()> handler);
