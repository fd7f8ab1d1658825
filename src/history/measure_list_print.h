#pragma once
// Printing and saving the measurement list window's grid: the print panel with
// its print items (one per grid column, each with its share of the page width),
// the file panel with the choice of text report or spreadsheet, a file name and
// a folder, and what Print and Save hand to the grid writers.
#include <QString>

#include <functional>

class QPrinter;
class QWidget;
namespace history {
class Print_Surface;
}
namespace platform {
class FlexGrid;
}

namespace measure_result {

// The two panels inside the window, parked out of sight, and their handlers.
void Build_Print_Panel(QWidget* form);
void Build_File_Panel(QWidget* form);
void Connect_Print_And_File_Events();
void Park_Print_And_File_Panels();

// Captions and print widths of the items from the grid's headings (at load).
void Grid_Format_String_To_Print_Check_Name(platform::FlexGrid* grid);
// Checked, unchecked, disabled, shown and moved items by model, country and unit.
void Print_Item_State_Setting();

// The checked items' indexes and their widths, each joined by "|"; every grid
// column index joined by "|".
QString Select_Grid_Col_For_Print();
QString Select_Print_Item_List_Width();
QString Select_Grid_Col_For_Write_File();

// An item's checked state changed: the limits of the choice (at least 3 items,
// widths below 103 percent), the offending change undone.
void chkPrintItem_Click(int index);

void cmdPrintMeasureData_Click();  // slides the print panel in
void cmdHidden_Click();            // slides it out
void cmdPrint_Click();             // asks, lets the user choose the printer, prints
// What Print sends to the printer once it is chosen: the page texts and the grid.
void Printer_Setting_For_List(history::Print_Surface& printer);
void Print_Measure_List(history::Print_Surface& printer);

void cmdSaveFile_Click();    // slides the file panel in with a proposed name
void cmdFileHidden_Click();  // slides it out
void optSaveFile_Click(int index);
void cmdSaveFilePath_Click();
void cmdFileSave_Click();

// The printer choice of Print: true when the user chose one (set up in the
// printer). Tests put their own in.
extern std::function<bool(QPrinter& printer, QWidget* owner)> Choose_List_Printer;
// The folder chooser of the file panel: the chosen folder, "" when none.
extern std::function<QString(const QString& startFolder, QWidget* owner)> Choose_Save_Folder;

}  // namespace measure_result
