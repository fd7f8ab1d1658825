#pragma once
// The measurement export window `frmSearchMemberMeasureData` ("Measure Data
// Convert Excel File"): the stored measurements of many members at once (an ID
// range, a date range or all data) in one grid, one row a measurement, sorted by
// a heading click and saved as a fixed-width text report or a spreadsheet
// through the file panel. Opened modally from the main window's "Export Data(&E)".
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QDateEdit;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;
namespace platform {
class FlexGrid;
}

// True from the window's activation until it unloads.
extern bool tfSearchMemberMeasureDataActive;

struct FrmSearchMemberMeasureData_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraSearchMeasurerInfo = nullptr;
    QFrame* fraSearchOption = nullptr;
    QLabel* lblSearchItem = nullptr;
    QGroupBox* fraOption = nullptr;
    std::array<QRadioButton*, 3> optSearchOption{};  // 0 ID Number, 1 Measure Date, 2 All Data
    QLabel* lblVerifyStartIDNumber = nullptr;
    QLabel* lblVerifyEndIDNumber = nullptr;
    QLineEdit* txtSearchIDStart = nullptr;
    QLineEdit* txtSearchIDEnd = nullptr;
    QLabel* lblVerifyStartDate = nullptr;
    QLabel* lblVerifyEndDate = nullptr;
    QDateEdit* dtpSearchStartDate = nullptr;
    QDateEdit* dtpSearchEndDate = nullptr;
    QPushButton* cmdSearchData = nullptr;
    QPushButton* cmdSaveFile = nullptr;
    QPushButton* cmdExit = nullptr;
    QFrame* shpLine = nullptr;
    QGroupBox* fraMemberMeasureList = nullptr;
    platform::FlexGrid* GridNormalMeasure = nullptr;
    QProgressBar* ProgressBarSearch = nullptr;
    QPushButton* cmdSearchCancel = nullptr;  // stops a running fill

    // The file panel.
    QFrame* picFileSave = nullptr;
    QGroupBox* fraFileSave = nullptr;
    std::array<QRadioButton*, 2> optSaveFile{};  // 0 spreadsheet, 1 text
    QLabel* lblSaveFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblSelectFilePath = nullptr;
    QLabel* lblSaveFilePath = nullptr;
    QPushButton* cmdSaveFilePath = nullptr;
    QPushButton* cmdFileSaveToConvert = nullptr;
    QPushButton* cmdFileSaveHidden = nullptr;
};
extern FrmSearchMemberMeasureData_Controls frmSearchMemberMeasureData;

// Loads the window and shows it modally over the main window; returns when it
// has unloaded. Nothing while it is already open.
void Show_frmSearchMemberMeasureData();

namespace search_measure_data {

// Window state while it is loaded.
extern int16_t intSearchOption;  // 0 ID range, 1 date range, 2 all data
extern bool tfSaveTextFile;      // true text report, false spreadsheet
extern int16_t intSortColumn;

// The captions from Language.ini (INI_CONVERT_TO_FILE and the others).
void SetLanguage_Measure_Result_To_EXCEL_Form();

void optSearchOption_Click(int index);
void Search_Option_Initial();
void cmdSearchData_Click();
// The measurements of the option's range into the grid; the number found.
int32_t Display_Search_MeasureData_For_Convert(int16_t option, const QString& start, const QString& end);
// True while a search fills the grid; the Cancel button stops it.
bool Search_Running();
void cmdSearchCancel_Click();

void Sort_Export_Grid_By_Column(int16_t intColumn);
int GridNormalMeasure_Compare(int row1, int row2);

void cmdSaveFile_Click();
void cmdFileSaveHidden_Click();
void optSaveFile_Click(int index);
void cmdSaveFilePath_Click();
void cmdFileSaveToConvert_Click();
QString Select_Grid_Col_For_Write_File();

// The folder chooser of the file panel: the chosen folder, "" when none.
extern std::function<QString(const QString& startFolder, QWidget* owner)> Choose_Export_Folder;

}  // namespace search_measure_data
