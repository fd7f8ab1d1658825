#pragma once
// The pedometer data view `frmLifeCorderDataView` ("Life Corder Data View"):
// for the member shown in the main window and the pedometer bound to it, the
// stored info row and every stored day with a daily energy above 0, in a grid
// of 47 columns in a simple or a detailed layout by pedometer kind; the grid
// saved as a spreadsheet or appended to a text report. It writes nothing to the
// database.
#include "foundation/window_flags.h"

#include <QString>

#include <array>

class QCheckBox;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class FlexGrid;
}

struct FrmLifeCorderDataView_Controls {
    QDialog* form = nullptr;
    QGroupBox* fraLifeCorderInfo = nullptr;
    std::array<QLabel*, 8> lblDisplayLifeCorder{};  // 1 to 7
    std::array<QLabel*, 8> lblLifeCorderInfo{};     // 1 to 7
    QGroupBox* fraLifeCorderRecordData = nullptr;
    platform::FlexGrid* GridLifeCorderRecordData = nullptr;
    QCheckBox* chkDetailView = nullptr;
    QPushButton* cmdEXCEL = nullptr;
    QPushButton* cmdClose = nullptr;
    // The save panel.
    QFrame* picFileSave = nullptr;
    QGroupBox* fraFileSave = nullptr;
    std::array<QRadioButton*, 2> optSaveFile{};
    QLabel* lblSaveFileName = nullptr;
    QLineEdit* txtFileName = nullptr;
    QLabel* lblSelectFilePath = nullptr;
    QLabel* lblSaveFilePath = nullptr;
    QPushButton* cmdSaveFilePath = nullptr;
    QPushButton* cmdFileSave = nullptr;
    QPushButton* cmdFileHidden = nullptr;
    QPushButton* cmdSaveTextFile = nullptr;  // never visible

    // Window state.
    QString strMemberID;
    QString strCpuNo;
    bool tfDetail = false;
    bool tfTextFile = false;  // save type: text report, else spreadsheet
    QString strFileName;      // remembered between saves
    QString strSaveFolder;    // ends in "/"
};
extern FrmLifeCorderDataView_Controls frmLifeCorderDataView;

// Loads the window for the main window's member and pedometer and shows it
// modally; returns when it has unloaded.
void Show_frmLifeCorderDataView();

// Captions from Language.ini [INI_LIFECORDER_DATA_VIEW].
void SetLanguage_LifeCorder_Data_Display_Form();
// Titles, 20 rows of 383 twips, 47 columns and the layout's widths, height and
// scroll bars.
void LifeCorder_Data_Display_Grid_Setting(platform::FlexGrid* grid, bool tfDetail);
void LifeCOrder_Data_Display_Simple_ColWidth_Setting(platform::FlexGrid* grid, bool tfDetail);
void DIsplay_LifeCorder_Info();
void Display_LifeCorder_Record_Data();
// Writes the grid's visible columns as an .xls worksheet (the spreadsheet
// writer's records) under a title and the date, the grid from row 3.
void Save_File_Excel(const platform::FlexGrid* grid, const QString& strFilePath);
// The activity text of a half day ("0|3|10|...") as the grid's two cells: levels
// 1 to 180 and 181 to the last, 10 as "A", 15 as "F", a missing level repeating
// the one before.
std::pair<QString, QString> LifeCorder_Activity_Cells(const QString& strLevels);

// The window's handlers, callable while it is open.
void frmLifeCorderDataView_chkDetailView_Click();
void frmLifeCorderDataView_cmdEXCEL_Click();
void frmLifeCorderDataView_cmdFileHidden_Click();
void frmLifeCorderDataView_cmdSaveFilePath_Click();
void frmLifeCorderDataView_optSaveFile_Click(int index);
void frmLifeCorderDataView_cmdFileSave_Click();
void frmLifeCorderDataView_cmdSaveTextFile_Click();
void frmLifeCorderDataView_cmdClose_Click();
