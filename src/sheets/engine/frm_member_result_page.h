#pragma once
// The sheet window `frmMemberResultPage` ("Preview Member Result"): the result
// sheet of one stored measurement on four tabs (page 1, page 2, page 3, the
// pedometer page), each a page picture on a white background box with its
// scroll bar. Its load sets up the window, the backgrounds and the comment
// database; its first activation finds the measurement and lets the model's
// sheet entries draw every page (result_page_tables.h decides which); later
// activations draw nothing. Printing, saving a page as JPEG and the panel switch
// work on the drawn pages.
#include "platform/dao.h"

#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QWidget;
// The measurement list window's current row (column 0 the date, 1 the time, 2 the
// member ID), its member index box and its member ID label, read when the sheet
// is opened from the list; filled by the list (history/frm_measure_result) at
// start-up.
struct Measure_List_Source {
    std::function<QString(int column)> measureListCell;
    std::function<QString()> measureListMemberIndex;
    std::function<QString()> measureListMemberID;
};
extern Measure_List_Source Measure_List_View;

namespace platform {
class FlexGrid;
class PictureBox;
}  // namespace platform

// The window's controls and form variables while it is loaded (null otherwise).
struct FrmMemberResultPage_Controls {
    QDialog* form = nullptr;

    // Top strip: the panel options, the pedometer period, the page options and
    // the three command pictures with their titles.
    QFrame* frmPreviewOption = nullptr;
    QGroupBox* frmControlDisplayOption = nullptr;
    std::array<QRadioButton*, 3> optSelectControlDisplayOption{};  // Study, Control Target, Practical
    QGroupBox* fraLifeCorderSetting = nullptr;
    std::array<QRadioButton*, 2> optLifeCorderDayOption{};  // 14 DAY, 30 DAY
    QGroupBox* fraPrintOption = nullptr;
    std::array<QRadioButton*, 2> optPrintPageCount{};  // First Result, Second Result
    QLabel* imgResultSaveImage = nullptr;
    QLabel* imgResultPrint = nullptr;
    QLabel* imgResultExit = nullptr;
    QLabel* lblSaveJpgFile = nullptr;
    QLabel* lblPrint = nullptr;
    QLabel* lblExit = nullptr;
    QPushButton* cmdSaveImage = nullptr;  // hidden
    QPushButton* cmdPrint = nullptr;      // hidden
    QPushButton* cmdClose = nullptr;      // hidden
    // imglstResult: 1 the normal button, 2 Save, 3 Print, 4 Exit highlighted (0 empty).
    std::vector<QPixmap> imglstResult;

    // The tabs: frame, scroll bar, background box, page picture and logo holder each.
    QTabWidget* sstabMemberResultPage = nullptr;
    std::array<QWidget*, 4> fraPage{};  // fraResultPreView, fraResultPreviewSecond, fraResultPreviewThird, frame1
    QScrollBar* vscResultPage = nullptr;
    QScrollBar* vscResultSecond = nullptr;
    QScrollBar* vscResultThird = nullptr;
    QScrollBar* vscResultLifeCorder = nullptr;
    QWidget* picBackGround = nullptr;
    QWidget* picBackGroundSecond = nullptr;
    QWidget* picBackGroundThird = nullptr;
    QWidget* picBackGroundLifeCorder = nullptr;
    platform::PictureBox* picMemberResult = nullptr;
    platform::PictureBox* picMemberResultSecond = nullptr;
    platform::PictureBox* picMemberResultThird = nullptr;
    platform::PictureBox* picLifeCorderResult = nullptr;
    platform::PictureBox* picTorvanelLogo = nullptr;
    platform::PictureBox* picTorvanelLogoSecond = nullptr;
    platform::PictureBox* picTorvanelLogoThird = nullptr;
    platform::PictureBox* picLifeCorderLogo = nullptr;
    platform::PictureBox* picFoodMenu = nullptr;
    platform::FlexGrid* GridApproximationForLifeCorder = nullptr;
    QLabel* lblCheckAvgDataGraph = nullptr;

    // Hidden helpers: the print progress, the printer background, the growth-line
    // pictures of the children's sheets, the paper-settings label.
    QProgressBar* ProgressBarPrint = nullptr;
    platform::PictureBox* picRealPrint = nullptr;
    platform::PictureBox* picRunoLinePicture = nullptr;
    platform::PictureBox* picRunoLinePictureResult = nullptr;
    QLabel* lblCommandPageSetting = nullptr;

    // The JPEG save panel and its controls.
    QLabel* picResultImageFileSave = nullptr;
    QLabel* picResultImageFileSave_img = nullptr;
    QGroupBox* fraImageFileSave = nullptr;
    QLabel* lblSaveFileName = nullptr;
    QLabel* lblSelectFilePath = nullptr;
    QLineEdit* txtJPGFileName = nullptr;
    QLabel* lblSaveJPGFilePath = nullptr;
    QPushButton* cmdSaveJPGFilePath = nullptr;
    QPushButton* cmdJPGFileSave = nullptr;
    QPushButton* cmdJPGFileHidden = nullptr;
    QLabel* imgJPGConvertBox = nullptr;
    QImage imgJPGConvertPicture;  // the picture imgJPGConvertBox takes before conversion
    QImage imgKidsJPGConvertBox;  // the growth chart of the last children's sheet printed from this window

    // Form variables.
    int32_t lngMemberIndex = 0;
    QString strDisplayMemberID;
    QString strMeasureMemberID;
    platform::Recordset rsMemberMeasure;  // not open when there is none
    bool tfResultPageDrawn = false;
    QString strJPGFileName;
};
extern FrmMemberResultPage_Controls frmMemberResultPage;

// Loads the window (MemberResultPage_Load) without showing it; its first
// activation comes when it is shown. Owned by the main window; deleting it
// unloads it.
QDialog* Load_frmMemberResultPage();
// Loads the window and shows it modally over the main window; returns when it
// has closed.
void Show_frmMemberResultPage();
// The window made once hidden, painted off the screen and thrown away, so that
// the user's first opening finds its controls' code, styles and fonts ready and
// the comment database's connection open. Nothing of a measurement is drawn, no
// event is dispatched meanwhile and nothing is shown, not even an error (the
// comment database is only opened where it opens). Only while no sheet window
// exists, no export runs and no modal window is open; false when it did not run.
// The fonts of its controls, their engines loaded, are added to `fonts` where
// given, for the caller to hold (the font cache lets go of engines nobody holds).
bool Sheet_Window_Rehearse(std::vector<QFont>* fonts = nullptr);

// The window's handlers (the main window has procedures of the same names).
namespace FrmMemberResultPage {
void MemberResultPage_Load();
void Form_Activate();
void MemberResultPage_UnLoad();
void Form_Variable_Initial();
void Form_Control_Setting();
void SetLanguage_Measure_Result_Preview_Form();
void Result_Apply_Short_Button_Image_ADD();
void sstabMemberResultPage_Click();
void vscResultPage_Change();
void vscResultSecond_Change();
void vscResultThird_Change();
void vscResultLifeCorder_Change();
void optLifeCorderDayOption_Click(int16_t Index);
void optPrintPageCount_Click(int16_t Index);
void lblCheckAvgDataGraph_Click();
void lblCommandPageSetting_Click();
void cmdClose_Click();
// Printing: the two starters (printer dialog, then the print) and the handler.
void lblPrint_Click();
void imgResultPrint_Click();
void cmdPrint_Click();
// The JPEG save panel: open it with a proposed name, choose its folder, save
// the page of the current tab, close it.
void lblSaveJpgFile_Click();
void imgResultSaveImage_Click();
void cmdSaveImage_Click();
void cmdSaveJPGFilePath_Click();
void cmdJPGFileSave_Click();
void cmdJPGFileHidden_Click();
}  // namespace FrmMemberResultPage

// The folder chooser of the save panel (start folder, owner): the folder picker; "" when
// cancelled. Tests put a function here.
extern std::function<QString(const QString& start, QWidget* owner)> Choose_JPG_Folder;

// The panel chosen with the window's option buttons (0 Study, 1 Control Target,
// 2 Practical), -1 when none is chosen or the window is not loaded.
int16_t Selected_Control_Display_Option();
