#pragma once
// The main window `frmTorvanel` as every layer sees it. It is created once and
// lives until the program ends; its controls are shared state of the program:
// `frmTorvanel` below points at every one of them while the window is loaded (all
// null before and after). Members of a control array carry their index in the
// "index" property and share one object name ("txtMemberInfo" index 0 to 9).
// The window itself is in shell/frm_torvanel; the few of its procedures the
// lower layers call go through `MainWindowPort`, which it fills at start-up.
//
// Positions and sizes are in twips.
#include "foundation/window_helpers.h"

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabBar;
class QTimer;
class QWidget;
namespace platform {
class FlexGrid;
class MaskEdBox;
class Recordset;
}

// Design size of the window, also its minimum size.
inline constexpr int lngMainFormBaseWidth = 15360;
inline constexpr int lngMainFormBaseHeight = 11520;
// Design widths of the two member lists.
inline constexpr int lngMemberGridBaseWidth = 6975;
inline constexpr int lngVerifyGridBaseWidth = 14715;
// From this window height on (twips) view I shows the measurement list under the entry panel.
inline constexpr int kMeasureListShownHeight = 12751;

// Which view and member list is current: 1 view I, 2 view II; always set together.
extern uint8_t byteMemberListSource;
extern int16_t intMemberListView;
// Current widths of GridMemberInfo / 6975 and of GridVerifyMemberInfo / 14715.
extern float sngMemberGridWidthRatio;
extern float sngVerifyGridWidthRatio;
// Where the result-sheet window was opened from: 1 the short buttons, 2 the measurement list.
extern uint8_t byteResultPageCallSource;
// The items of comTargetPbf ("Off", "3" to "30") and of comWrestlerMode.
extern QStringList varTargetPbfList;
extern QStringList varWrestlerModeList;

// The status-bar text of the program version (panel 1).
inline constexpr const char* kMainWindowVersionText = "Torvanel Dore LT VER TVL3.EN.3.0.09 13.04.19 PL";

struct FrmTorvanel_Controls {
    QMainWindow* form = nullptr;

    // Pictures of the window, the short buttons and their titles.
    QLabel* imgMain = nullptr;
    QLabel* imgTorvanel_Bar1 = nullptr;
    QLabel* imgTorvanel_Bar2 = nullptr;
    QLabel* imgTorvanel_Bottom = nullptr;
    std::array<QLabel*, 8> imgShortButton{};
    std::array<QLabel*, 8> lblShortBtnTitle{};
    QLabel* imgShortView = nullptr;  // "MEMBER LIST I"
    QLabel* imgDetailView = nullptr; // "MEMBER LIST II"
    QLabel* lblMemberListI = nullptr;
    QLabel* lblMemberListII = nullptr;
    QLabel* imgLifecorderIcon = nullptr;
    QLabel* imgBloodConnectionIcon = nullptr;
    QLabel* imgNUVAUsbMode = nullptr;
    QLabel* lblBloodDataDisplayComment = nullptr;
    QLabel* imgPortOpenStateOne = nullptr;
    QLabel* imgPortOpenStateTwo = nullptr;
    QGroupBox* fraCom1 = nullptr;  // never shown
    QGroupBox* fraCom2 = nullptr;
    QFrame* shpCom1 = nullptr;     // port lamps inside the frames
    QFrame* shpCom2 = nullptr;
    // imglstShortBtn: pictures 1 to 36 (entry 0 unused).
    std::vector<QPixmap> imglstShortBtn;
    // imglstLifeCorder: the pedometer pictures 1 to 5 (entry 0 unused).
    std::vector<QPixmap> imglstLifeCorder;

    // The search box.
    QGroupBox* fraSearchMember = nullptr;
    QLabel* lblSearchMember = nullptr;
    QLabel* lblSearchOption = nullptr;
    QLineEdit* txtSearchContent = nullptr;
    QLabel* imgSearchBtn = nullptr;
    QListWidget* lstSearchContent = nullptr;
    QListWidget* lstMemberIDNumber = nullptr;
    QListWidget* lstMemberName = nullptr;
    QTabBar* tabMemberData = nullptr;  // never shown; its tag is the "tag" property

    // Panels.
    QFrame* picMemberInfo = nullptr;
    QFrame* picTodayMember = nullptr;
    QFrame* picMeasureResultI = nullptr;
    QFrame* picVerifyMember = nullptr;
    QFrame* picVerifyMeasureData = nullptr;
    QFrame* picVerifyPanel = nullptr;
    QFrame* picVuviLifeCorderState = nullptr;
    QFrame* picELKBloodDataReceivedState = nullptr;

    // The member entry panel.
    QLabel* lblMemberInfo = nullptr;
    std::array<QLineEdit*, 10> txtMemberInfo{};
    QLineEdit* txtMemberIndex = nullptr;   // hidden
    QLineEdit* txtMemberInfoTag = nullptr; // hidden
    QLineEdit* txtHeightFeet = nullptr;
    QLineEdit* txtHeightInch = nullptr;
    platform::MaskEdBox* mskBirthDay = nullptr;
    QComboBox* cobMemberInfo = nullptr;
    QComboBox* comTargetPbf = nullptr;
    QComboBox* comWrestlerMode = nullptr;
    std::array<QRadioButton*, 2> optGender{};
    QLabel* lblIDNumber = nullptr;
    QLabel* lblGender = nullptr;
    QLabel* lblMemberName = nullptr;
    QLabel* lblBirth = nullptr;
    QLabel* lblTelePhone = nullptr;
    QLabel* lblHeight = nullptr;
    QLabel* lblHeightFeet = nullptr;  // "ft"
    QLabel* Label1 = nullptr;         // "in"
    QLabel* lblWeight = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblCalory = nullptr;
    QLabel* lblEmailAddress = nullptr;
    QLabel* lblEmailAt = nullptr;     // "@"
    QLabel* lblMemo = nullptr;
    QLabel* lblTargetPbf = nullptr;
    QLabel* lblWrestlerMode = nullptr;
    QLabel* lblLifeCorderCpuNo = nullptr;
    QLabel* img_telSearch = nullptr;
    QLabel* imgNewMember = nullptr;
    QLabel* imgInsertMember = nullptr;
    QLabel* imgUpdateMember = nullptr;
    QLabel* imgDeleteMember = nullptr;
    QLabel* lblNewMember = nullptr;
    QLabel* lblMemberInsert = nullptr;
    QLabel* lblMemberUpdate = nullptr;
    QLabel* lblMemberDelete = nullptr;
    QLabel* imgLCDataDelete = nullptr;
    QLabel* imgLCDataView = nullptr;
    QLabel* lblLCDataDelete = nullptr;
    QLabel* lblLCDataView = nullptr;
    // Hidden buttons whose Click the labels and pictures run.
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdInsertMember = nullptr;
    QPushButton* cmdUpdateMember = nullptr;
    QPushButton* cmdDeleteMember = nullptr;
    QPushButton* cmdLifeCorderDisConnect = nullptr;
    QPushButton* cmdLifeCorderDataView = nullptr;
    // The member shown in view I.
    QLabel* lblDisplayTodayMemberName = nullptr;
    QLabel* lblDisplayTodayMemberID = nullptr;
    QLabel* lblDisplayTodayMachine = nullptr;

    // Grids.
    platform::FlexGrid* GridMemberInfo = nullptr;
    platform::FlexGrid* GridVerifyMemberInfo = nullptr;
    platform::FlexGrid* GridVerifyMeasureInfo = nullptr;
    platform::FlexGrid* GridMeasureFirstInfo = nullptr;
    platform::FlexGrid* GridMeasureSecondInfo = nullptr;
    platform::FlexGrid* GridMeasureThirdInfo = nullptr;
    platform::FlexGrid* GridMeasureBloodInfo = nullptr;
    platform::FlexGrid* GridTemporaryMemberData = nullptr;  // hidden
    // The member shown in view II.
    QLabel* lblDisplayVerifyMemberName = nullptr;
    QLabel* lblDisplayVerifyMemberID = nullptr;
    QLabel* lblDisplayVerifyMachine = nullptr;

    // The verify panel and its "Verify Show" controls.
    QGroupBox* fraSearchOption = nullptr;
    std::array<QRadioButton*, 3> optSearchOption{};
    std::array<QFrame*, 2> shpVerifyDisplayOption{};
    QLabel* lblVerifyStartIDNumber = nullptr;
    QLabel* lblVerifyEndIDNumber = nullptr;
    QLabel* lblVerifyStartDate = nullptr;
    QLabel* lblVerifyEndDate = nullptr;
    QLineEdit* txtVerifyStartIDNumber = nullptr;
    QLineEdit* txtVerifyEndIDNumber = nullptr;
    QDateEdit* dtpVerifyStartDate = nullptr;
    QDateEdit* dtpVerifyEndDate = nullptr;
    QPushButton* cmdVerifyData = nullptr;
    QPushButton* cmdVerifyHide = nullptr;
    QPushButton* cmdVerifyDisplay = nullptr;  // never visible
    QPushButton* cmdPyranoCommentDBOpen = nullptr;  // "PYRANO COMMENT CONFIRM", never visible
    QLabel* imgSearchVerify = nullptr;
    QLabel* lblSearchVerify = nullptr;

    // State displays.
    QProgressBar* ProgressBar = nullptr;
    QLabel* lblOmre414DoreMachineStateDisplay = nullptr;
    QLabel* lblMachineCurrentState = nullptr;
    QGroupBox* fraDisplayProgramState = nullptr;
    QLabel* lblDisplayProgramState = nullptr;
    QLabel* lblVuviLifeCorderState = nullptr;
    QPushButton* cmdConnectErrorClose = nullptr;
    QLabel* lblELKBloodReceivedState = nullptr;
    QPushButton* cmdNUVAUSBCancel = nullptr;

    // The short-button panel (never shown) with the command buttons the short buttons run.
    QGroupBox* fraPanel = nullptr;
    QPushButton* cmdPortScan = nullptr;
    QPushButton* cmdSelectSQLDatabase = nullptr;
    QPushButton* cmdLogoTransFormView = nullptr;
    QPushButton* cmdResulPage = nullptr;
    QPushButton* cmdReportView = nullptr;
    QPushButton* cmdMeasureGraph = nullptr;
    QPushButton* cmdSendMember = nullptr;
    QPushButton* cmdProgramExit = nullptr;

    // Hidden frames: the serial monitor, the test frame with the name canvas, the barcode frame.
    QGroupBox* fraStateView = nullptr;
    QListWidget* lstStateView = nullptr;
    QGroupBox* fraDataView = nullptr;
    QPlainTextEdit* txtSerialReceiveDataBuffer = nullptr;       // "Normal DATA"
    QPlainTextEdit* txtSerialReceiveBloodDataBuffer = nullptr;  // "BLOOD DATA"
    QPushButton* cmdReceivedClear = nullptr;                    // "DATA CLEAR"
    QPushButton* cmdMakeReceivedDataFile = nullptr;             // "MAKE FILE RECEIVED DATA", no action
    QCheckBox* chkReceiveDataStop = nullptr;                    // "STOP"
    std::array<QRadioButton*, 2> optViewASCHEX{};
    QPushButton* cmdViewClear = nullptr;                        // "Clear"
    QGroupBox* fraCommandTest = nullptr;
    QLabel* picSendMemberName = nullptr;
    QGroupBox* fraBarcode = nullptr;
    // Hidden export canvases.
    QLabel* picMemberResultForInterface = nullptr;
    QLabel* picLifecorderForInterface = nullptr;
    QLabel* picTorvanelLogoForInterface = nullptr;
    QLabel* picRunoLineForInterfacePicture = nullptr;
    QLabel* picRunoLineForInterfacePictureResult = nullptr;
    // Hidden work table of the pedometer's typical day while a sheet is drawn for the export.
    platform::FlexGrid* GridApproximationForLifeCorder = nullptr;

    // Status bar `stsBar`: panel 1 version, 2 settings, 3 date.
    QStatusBar* stsBar = nullptr;
    std::array<QLabel*, 3> stsBarPanel{};

    QTimer* trmCurrencyTime = nullptr;
    QTimer* trmLifeCorder = nullptr;
    QTimer* trmDataCommandRealTime = nullptr;

    // Menu bar.
    QMenu* mnuFile = nullptr;
    std::array<QAction*, 4> mnuDB{};
    QMenu* mnuExpert = nullptr;
    std::array<QAction*, 8> mnuSkill{};
    QAction* mnuImportMemberInformation = nullptr;
    std::array<QAction*, 7> mnuIDSetting{};  // only index 6
    QAction* mnuUnitSetting = nullptr;
    QAction* mnuBarcode = nullptr;
    QAction* mnuNUVAUSBModeSetting = nullptr;
    QMenu* mnuSystem = nullptr;
    std::array<QAction*, 1> mnuSystemOption{};
    QMenu* mnuELKSetting = nullptr;
    std::array<QAction*, 1> mnuELKManager{};
    QMenu* mnuInterface = nullptr;
    std::array<QAction*, 1> mnuInterfaceManager{};
    QMenu* mnuDAVI = nullptr;
    QAction* mnuDAVIManager = nullptr;
    QMenu* mnuAbout = nullptr;
    QAction* mnuPGAbout = nullptr;
    QAction* mnuWindowInfo = nullptr;
    // Pop-up menu of the grids and the search picture.
    QMenu* mnuPopMenu = nullptr;
    QMenu* mnuPopupSearch = nullptr;
    std::array<QAction*, 2> mnuPopupSearchOption{};
    QAction* mnuPopUpSep3 = nullptr;
    QMenu* mnuDelete = nullptr;
    QAction* mnuSelectedMemberInfoDelete = nullptr;
    QAction* mnuAllMemberInfoDelete = nullptr;
    QAction* mnuPopUpSep4 = nullptr;
    QAction* mnuSelectedMeasureInfoDelete = nullptr;
    QAction* mnuAllMeasureInfoDelete = nullptr;
    QAction* mnuPopUpSep5 = nullptr;
    QAction* mnuPopUpVerify = nullptr;
    QAction* mnuPopUpSep6 = nullptr;
    QAction* mnuViewAllMemberList = nullptr;
    QAction* mnuClearAllMemberList = nullptr;

    // Window state.
    Form_Control_Layout layout;        // recorded once at the end of loading
    int16_t intVerifySearchOption = 0; // 0 ID range, 1 date period, 2 all members
    bool tfVerifySearchBusy = false;
    bool bUnitChange = false;          // set by the unit dialog when it changed the unit
};
extern FrmTorvanel_Controls frmTorvanel;

// Sizes and positions in twips of any control.
int Twips_Left(const QWidget* control);
int Twips_Top(const QWidget* control);
int Twips_Width(const QWidget* control);
int Twips_Height(const QWidget* control);
void Set_Twips_Geometry(QWidget* control, int left, int top, int width, int height);
void Set_Twips_Left(QWidget* control, int left);
void Set_Twips_Top(QWidget* control, int top);
void Set_Twips_Width(QWidget* control, int width);
void Set_Twips_Height(QWidget* control, int height);

// The main window's procedures the lower layers call, filled in by the main window
// (`Connect_Main_Window_Port`) at start-up and when it loads; an empty entry is
// passed over.
struct Main_Window_Port {
    // Loads the main window when needed, shows and activates it.
    std::function<void()> Show_frmTorvanel;
    // Shows the member of the grid's current row (byteMemberListSource decides the view).
    std::function<void(uint8_t byteSelectGridState, platform::FlexGrid* ctrlCurrentPInfo)>
        Current_Member_Name_Gender_Machine_Display_SQL;
    // The telephone, height and weight fields.
    std::function<void()> fuWeight_DesplaySetting;
    // The first 50 members in the member list; the result grids cleared.
    std::function<void()> All_Grid_Display;
    std::function<void()> All_Clear_Measure_Info_Grid;
    // The member register: a member's row into the hidden copy grid; the copy into
    // a row of the member list (with the imported fields when from an import); an
    // ID already registered.
    std::function<void(platform::FlexGrid* grid, platform::Recordset& rsMember)> DisPlay_TempGrid_Member_Info;
    std::function<void(platform::FlexGrid* tempGrid, platform::FlexGrid* listGrid, int32_t lngRow, int16_t intAge,
                       bool tfFromImport)>
        Change_Display_Member_Info_Grid;
    std::function<bool(const QString& strIDNumber)> Memeber_IDNumber_Check_Exist;
    // The window's exit command, run when a member file asks the program to end.
    std::function<void()> cmdProgramExit_Click;
    // Click of a label or picture of the window.
    std::function<void(QWidget* control, std::function<void()> handler)> Set_Control_Click;
    // The window laid again in the language of the country now in force.
    std::function<void()> Main_Window_Country_Change;
    // True when the menus of the country and the model shown are not those of
    // the settings in force: they follow at the next start.
    std::function<bool()> Main_Window_Menus_Wait_For_Start;
};
extern Main_Window_Port MainWindowPort;
