#pragma once
// The measurement list window `frmMeasureResult` ("Measure Result"): the stored
// measurements of one member within a period, one grid row each, opened modally
// from the main window's "REPORT VIEW". From it the user opens a measurement's
// result sheet, deletes measurements, prints the list or saves it as a text
// report or a spreadsheet (history/measure_list_print.h), and sends a chosen
// measurement to a connected pedometer.
#include "foundation/window_flags.h"
#include "platform/dao.h"

#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QDateEdit;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
namespace platform {
class FlexGrid;
}

// True from the window's activation until it unloads (the shell's flag of the
// same meaning: the duplicate-member dialog and the interface timer read it).
inline bool& tfMeasureResultActive = tfMeasureResultWindowOpen;

// The window's controls while it is loaded (all null before and after).
struct FrmMeasureResult_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraMemebrInfo = nullptr;
    QFrame* fraSearchOption = nullptr;
    QLabel* lblSearchItem = nullptr;
    QLabel* lblSearchDate = nullptr;
    QGroupBox* fraOption = nullptr;
    std::array<QRadioButton*, 2> optSearchOption{};  // 0 ID Number, 1 Member Name
    QDateEdit* dtpSearchStartDate = nullptr;
    QLabel* lblDisplayMark = nullptr;
    QDateEdit* dtpSearchEndDate = nullptr;
    QLineEdit* txtSearchContent = nullptr;
    QFrame* shpLine = nullptr;
    QPushButton* cmdSearchData = nullptr;
    QPushButton* cmdResultPaper = nullptr;
    QPushButton* cmdSaveFile = nullptr;
    QPushButton* cmdPrintMeasureData = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdExit = nullptr;
    QFrame* picDisplayGraphMemberID = nullptr;
    QLabel* lblDisplayMemberID = nullptr;
    QFrame* picDisplayGraphMemberName = nullptr;
    QLabel* lblDisplayMemberName = nullptr;
    QListWidget* lstMemberIDNumber = nullptr;
    QListWidget* lstMemberName = nullptr;
    QGroupBox* fraMemberMeasureList = nullptr;
    platform::FlexGrid* GridNormalMeasure = nullptr;
    QPushButton* cmdLifecorderWrite = nullptr;
    QTimer* tmrLifeCorderImageChange = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QLineEdit* txtMemberIndex = nullptr;

    // The print panel.
    QFrame* picPrintPanel = nullptr;
    QGroupBox* fraPrintOption = nullptr;
    std::array<QCheckBox*, 54> chkPrintItem{};
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdHidden = nullptr;

    // The file panel.
    QFrame* picFileSave = nullptr;
    QGroupBox* fraFileSave = nullptr;
    std::array<QRadioButton*, 2> optSaveFile{};  // 0 spreadsheet, 1 text
    QLabel* lblSaveFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblSelectFilePath = nullptr;
    QLabel* lblSaveFilePath = nullptr;
    QPushButton* cmdSaveFilePath = nullptr;
    QPushButton* cmdFileSave = nullptr;
    QPushButton* cmdFileHidden = nullptr;
};
extern FrmMeasureResult_Controls frmMeasureResult;

// Window state (lives while the window is loaded).
extern int16_t intSearchOption;  // 0 by member ID, 1 by member name
extern bool tfSaveTextFile;      // true text report, false spreadsheet
extern int16_t intSortColumn;    // the column of the last heading click

// Loads the window and shows it modally over the main window; returns when it
// has unloaded. Nothing while it is already open.
void Show_frmMeasureResult();

// The window's captions from Language.ini [INI_MEASURE_LIST].
void SetLanguage_Measure_Result_Form();

// The list grid's shape, style and layout by model, country and unit (32, 47 or
// 54 columns), and its column widths and alignments alone.
void GridMeasure_GridSetting(platform::FlexGrid* grid);
void MeasureResult_ColWidth_Setting(platform::FlexGrid* grid);
// The grid's heading text for the present model and country.
QString Measure_List_Heading_Text();

// Fills the grid with the measurements of the member ID (byId) or name within
// the window's period, oldest first, and sets the two member labels; the number
// of rows written. Without a row: the labels emptied and the no-data message.
int16_t Display_Grid_Member_Measure_Info_SQL(platform::FlexGrid* grid, const QString& strSearchText, bool byId);

// For the duplicate-member dialog while the window is open: the text of its
// search box ("" when it is not loaded), and its grid filled with the
// measurements of the chosen member ID.
QString frmMeasureResult_Search_Text();
void frmMeasureResult_Show_Member_Measures(const QString& strMemberID);

// The handlers, callable while the window is loaded (window procedures of
// other windows share their names).
namespace measure_result {
void txtSearchContent_Search();  // Enter in the search box
void cmdSearchData_Click();
void cmdResultPaper_Click();
void cmdDelete_Click();
void cmdLifecorderWrite_Click();
void Sort_Measure_List_By_Column(int16_t intColumn);
// The order of two rows for a sort by intSortColumn: <0, 0 or >0.
int GridNormalMeasure_Compare(int row1, int row2);

}  // namespace measure_result

// The measurement of the member index at the date and time texts of the grid
// (all columns, unit filter), on its first row; closed when none matches.
platform::Recordset Get_Select_Measure_Data(double dblMemberIndex, const QString& strDate, const QString& strTime);

// Puts the list's current row into the result sheet's Measure_List_View.
void Connect_Measure_List_Port();
