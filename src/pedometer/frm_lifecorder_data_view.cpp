/*
 * Shows the stored daily records of one member's pedometer in a grid and saves that grid as a
 * spreadsheet or a text file. The window's controls and state sit in one shared record, which the
 * free functions and click handlers use instead of the window object; its form pointer tells them
 * whether a window exists. Loading builds the controls first, then sets captions, the member and
 * device keys, the grid layout and the results of two queries, in that order, because later steps
 * use what earlier ones left. The column widths decide both what the grid shows and what the
 * spreadsheet receives.
 */
#include "pedometer/frm_lifecorder_data_view.h"

#include "database/frm_folder_select.h"
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/settings.h"
#include "foundation/excel_file_save.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/grid_text_report.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "pedometer/lifecorder_window_kit.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "sheets/pedometer/pedometer_sheet_texts.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using platform::FlexGrid;

FrmLifeCorderDataView_Controls frmLifeCorderDataView;

namespace {

constexpr const char* kSection = "INI_LIFECORDER_DATA_VIEW";
// Columns 0 to 46. The titles, the widths and the cell writers all use these fixed column numbers,
// so adding or moving a column means changing them together.
constexpr int kColumns = 47;
// The starting size with the title row included; more records than fit rely on the
// Grid_Make_Row_Room call made before each row is written.
constexpr int kRows = 20;
constexpr int kRowHeight = 383;

// Column widths in twips by pedometer kind and layout.
struct Column_Widths {
    int makerSimple, makerDetail, vendorSimple, vendorDetail;
};
constexpr Column_Widths kHidden = {0, 0, 0, 0};
constexpr Column_Widths kAlways = {1800, 1800, 1800, 1800};
constexpr Column_Widths kDetailOnly = {0, 1800, 0, 1800};
constexpr Column_Widths kMakerDetailOnly = {0, 1800, 0, 0};

// Width 0 hides a column and, because Save_File_Excel skips such columns, also keeps it out of the
// spreadsheet. Column 14, for example, is 1800 wide only for the maker's pedometer with details
// on, while column 13 is 1800 wide in all four layouts.
Column_Widths columnWidths(int c) {
    if (c >= 20 && c <= 29) return kDetailOnly;  // intensities
    if (c >= 31 && c <= 40) return kDetailOnly;  // events
    switch (c) {
    case 0: case 5: case 10: case 11: case 12: return kDetailOnly;
    case 6: return {2250, 2250, 0, 0};  // wide enough for "LIFECORDER ID" in every country's font
    case 7: case 8: return {1800, 1800, 2700, 2700};
    case 9: case 14: case 46: return kMakerDetailOnly;
    case 13: case 16: case 17: case 18: case 19: return kAlways;
    case 30: return {0, 1800, 0, 3600};
    // Columns 1 to 4, 15 and 41 to 45 end here: writeDayRow fills their cells, but they get width
    // 0 in every layout.
    default: return kHidden;
    }
}

// The position in the list is the column number: 20 titles, 10 intensities, 1 micro activity, 10
// events and 6 more make the 47 of kColumns. The joined text is the fallback for the INI entry.
QString defaultTitles() {
    QStringList t = {"INDEX", "FIXED VANTU", "DEVICE CORD", "VERSION", "ERROR", "LC CPU No.", "LIFECORDER ID",
                     "DATE", "TIME", "GENDER", "AGE", "HEIGHT", "WEIGHT", "TARGET AEE", "BMR VANTU", "MEMORY DAYS",
                     "WEEK DAY", "DEE", "AEE", "STEP COUNT"};
    // Intensities count from 0 but events from 1, so column 20 is INTENSITY0 and column 31 is
    // EVENT1.
    for (int k = 0; k < 10; ++k) t << "INTENSITY" + QString::number(k);
    t << "MICRO ACTIVITY";
    for (int k = 1; k <= 10; ++k) t << "EVENT" + QString::number(k);
    t << "MICRO EXPENDITURE" << "12 Hours AM DATA First" << "12 Hours AM DATA Second" << "12 Hours PM DATA First"
      << "12 Hours PM DATA Second" << "Received Date";
    return t.join('|');
}

// The texts of the grid's plain columns: column number and stored column.
constexpr std::pair<int, const char*> kPlainColumns[] = {
    {1, "lc_data_fix_vantu"},      {2, "lc_data_device_cord"}, {3, "lc_data_version"},
    {4, "lc_data_error_cord"},     {5, "lc_data_cpu_no"},      {6, "lc_data_id"},
    {7, "lc_data_date"},           {8, "lc_data_time"},        {10, "lc_data_age"},
    {13, "lc_data_target_aee"},    {14, "lc_data_bmr_vantu"},  {15, "lc_data_memory_days"},
    {17, "lc_data_dee"},           {18, "lc_data_aee"},        {19, "lc_data_step_count"},
    {30, "lc_data_micro_act"},     {41, "lc_data_micro_excursion"}, {46, "lc_data_received_date"},
};

const Country_Texts kBadFileName = {
    "The file name must not name a folder.", QString::fromUtf8("Der Dateiname darf keinen Ordner enthalten."),
    QString::fromUtf8("파일 이름에 폴더를 지정할 수 없습니다."), QString::fromUtf8("文件名中不能包含文件夹。"),
    QString::fromUtf8("ファイル名にフォルダーを含めることはできません。")};

FrmLifeCorderDataView_Controls& dataView() { return frmLifeCorderDataView; }

// Any other value of strLifeCorderSelect counts as the vendor's kind, which changes the column
// widths and the reading of heights and weights.
bool makerKind() { return strLifeCorderSelect == "VANTU"; }

// Null becomes empty text, so a field without a value gives an empty cell or label.
QString valueText(const platform::DbValue& v) { return v.IsNull() ? QString() : v.toText().trimmed(); }

// Only a stored "0" gives the Female caption; any other value, null included, gives the Male one.
QString genderText(const platform::DbValue& v) {
    return valueText(v) == "0" ? LifeCorder_Gender_Caption(1, "Female") : LifeCorder_Gender_Caption(0, "Male");
}

// A height or weight: the maker's pedometer keeps tenths.
QString bodyValue(const platform::DbValue& v, bool formatVendor) {
    // A stored 1705 becomes 170.5. The format keeps at least two digits before the point, so a
    // stored 85 reads 08.5.
    if (makerKind()) return platform::vbFormat(Set_Decimal_Point_Cut_Off(static_cast<float>(v.toDouble() / 10.0), 1), "#00.0");
    // Only the weight in the grid asks for the format; the height in the grid and both values in
    // the info frame show the stored text.
    return formatVendor ? platform::vbFormat(v.toSingle(), "#00.0") : valueText(v);
}

QString eventText(const platform::DbValue& v) {
    if (v.IsNull()) return {};
    const QString noEvent = platform::vbFormatTime(QTime(23, 59, 59), strTimeFormat);
    return platform::vbFormatTime(v.toTime(), "hh:mm:ss") == noEvent ? QString() : v.toText().trimmed();
}

// Fills one row that must already exist. Each field or small group is a step of its own, so a
// database error in one is logged and the remaining cells are still written.
void writeDayRow(FlexGrid* grid, int row, const platform::Recordset& rs) {
    const char* const name = "Display_LifeCorder_Record_Data";
    const auto step = [name](const std::function<void()>& s) {
        // Only database errors are held back here; any other exception leaves writeDayRow and ends
        // the fill.
        try {
            s();
        } catch (const platform::DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        }
    };
    // The title row is row 0, so the first record gets number 1.
    grid->setTextMatrix(row, 0, QString::number(row));
    for (const auto& plain : kPlainColumns)
        step([&] { grid->setTextMatrix(row, plain.first, valueText(rs.Fields(plain.second))); });
    step([&] { grid->setTextMatrix(row, 9, genderText(rs.Fields("lc_data_gender"))); });
    step([&] { grid->setTextMatrix(row, 11, bodyValue(rs.Fields("lc_data_height"), false)); });
    step([&] { grid->setTextMatrix(row, 12, bodyValue(rs.Fields("lc_data_weight"), true)); });
    step([&] {
        const platform::DbValue date = rs.Fields("lc_data_date");
        // Returning here ends only this step; the weekday cell is not written and the next step
        // runs.
        if (date.IsNull()) return;
        const QDate shown = platform::vbDateFromText(platform::vbFormatDate(date.toDate(), strDateFormat), strDateFormat);
        // The weekday follows the date as it reads back from the display format, and the stored
        // date is used when that text gives no valid date.
        const QDate day = shown.isValid() ? shown : date.toDate();
        // Qt counts Monday as 1 to Sunday as 7, while Get_WeekDay is given Sunday as 1 to Saturday
        // as 7: Sunday is 7 % 7 + 1 = 1 and Monday is 1 % 7 + 1 = 2.
        grid->setTextMatrix(row, 16, Get_WeekDay(static_cast<int16_t>(day.dayOfWeek() % 7 + 1)));
    });
    // With k = 0, lc_data_intensity0 goes to column 20 and lc_data_event1 to column 31; with k = 9
    // they are lc_data_intensity9 in column 29 and lc_data_event10 in column 40.
    for (int k = 0; k < 10; ++k) {
        step([&] { grid->setTextMatrix(row, 20 + k, valueText(rs.Fields("lc_data_intensity" + QString::number(k)))); });
        step([&] { grid->setTextMatrix(row, 31 + k, eventText(rs.Fields("lc_data_event" + QString::number(k + 1)))); });
    }
    // Each number is the first of two neighbouring columns, because one field is cut into two
    // cells: am fills 42 and 43, pm fills 44 and 45.
    const std::pair<int, const char*> halves[] = {{42, "lc_data_12hour_am"}, {44, "lc_data_12hour_pm"}};
    for (const auto& half : halves) {
        step([&] {
            const platform::DbValue levels = rs.Fields(half.second);
            if (levels.IsNull()) return;
            const std::pair<QString, QString> cells = LifeCorder_Activity_Cells(levels.toText());
            grid->setTextMatrix(row, half.first, cells.first);
            grid->setTextMatrix(row, half.first + 1, cells.second);
        });
    }
}

// The save folder and file name of the panel, remembered; the path without its
// extension, or empty (after a message) when the name would leave the folder.
QString savePathBase() {
    FrmLifeCorderDataView_Controls& w = dataView();
    QString folder = w.lblSaveFilePath->text();
    // The closing slash lets the name be appended directly: "/data" and "day" give "/data/day".
    if (!folder.endsWith('/')) folder += '/';
    w.strSaveFolder = folder;
    w.strFileName = w.txtFileName->text().trimmed();
    const QString& name = w.strFileName;
    // The name was stored before this check, so a refused one stays in strFileName and appears
    // again the next time the panel is opened. Both kinds of slash are refused, as either can
    // separate folders.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..") {
        platform::MsgBox(Text_For_Country(kBadFileName), platform::vbExclamation);
        return {};
    }
    return folder + name;
}

// The text is appended to the full path of the saved file; the title goes to the message box.
struct Saved_Message {
    QString text, title;
};
// Countries not listed here get the English wording.
Saved_Message spreadsheetMessage() {
    const QString c = strMultiCountry;
    if (c == "KOREA") return {QString::fromUtf8(" 파일이 생성되었습니다."), QString::fromUtf8("엑셀파일 생성")};
    if (c == "JAPAN") return {QString::fromUtf8(" Excelファイルが生成されました。"), QString::fromUtf8("Excelファイル生成")};
    if (c == "CHINA") return {QString::fromUtf8(" text文件已生成"), "Creating file"};
    if (c == "GERMAN") return {"Datei ist erstellt.", "Erstellen Sie eine Excel-Datei"};
    return {"File is created.", "Creating excel file"};
}
Saved_Message textMessage() {
    const QString c = strMultiCountry;
    if (c == "KOREA") return {QString::fromUtf8(" 파일이 생성되었습니다."), QString::fromUtf8("TEXT파일 생성")};
    if (c == "JAPAN") return {QString::fromUtf8("TEXTファイルが生成されました。"), QString::fromUtf8("TEXTファイル生成")};
    if (c == "CHINA") return {QString::fromUtf8(" text文件已生成."), "Creating file"};
    if (c == "GERMAN") return {"Datei ist erstellt. ", "Erstellen Sie eine Text-Datei"};
    return {"File is created. ", "Creating text file"};
}

// Must run after the save panel is built, since it sets the panel's controls, and before the two
// display functions, whose queries search by the member ID and CPU number read here.
void Control_Setting() {
    FrmLifeCorderDataView_Controls& w = dataView();
    const FrmTorvanel_Controls& f = frmTorvanel;
    // The member ID is column 1 of the row selected in the main window. It is read once at load,
    // so a later selection there does not change what this window shows.
    w.strMemberID = f.GridMemberInfo ? f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 1).trimmed() : QString();
    w.strCpuNo = f.txtMemberInfo[8] ? f.txtMemberInfo[8]->text().trimmed() : QString();
    w.tfDetail = false;
    w.tfTextFile = false;
    w.optSaveFile[0]->setChecked(true);
    // The proposed name is made at load, not when the panel opens: the time to the second, then
    // the member ID. Opening the window again a second later proposes a different name.
    w.strFileName = QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss") + "_" + w.strMemberID;
    w.strSaveFolder = INSTALL_ROOT;
    w.picFileSave->hide();
}

// Has no fields of its own: the constructor fills the shared record and the destructor empties it.
class DataViewWindow : public LifeCorder_Dialog {
public:
    explicit DataViewWindow(QWidget* owner)
        : LifeCorder_Dialog(owner, "frmLifeCorderDataView", [] {
              // Handlers that test this flag as well as form do nothing until it is set.
              if (dataView().form) tfLifeCorderDataViewWindowOpen = true;
          }) {
        LifeCorderDataView_Load();
    }
    ~DataViewWindow() override {
        tfLifeCorderDataViewWindowOpen = false;
        Trace_Window_Unload("LifeCorderDataView");
        // The child controls are destroyed after this body, so the record must not keep pointers
        // to them. With form empty again, handlers return early and Show_frmLifeCorderDataView can
        // open a new window.
        dataView() = FrmLifeCorderDataView_Controls{};
    }

private:
    void LifeCorderDataView_Load();
    void makeSavePanel();
};

// Builds the panel as a child of the window lying over the grid. Its controls sit inside
// picFileSave, so hiding or showing that frame does the same to all of them.
void DataViewWindow::makeSavePanel() {
    FrmLifeCorderDataView_Controls& w = dataView();
    w.picFileSave = Make_LifeCorder_Control<QFrame>(this, "picFileSave", QString(), 3600, 2760, 8160, 3000);
    w.picFileSave->setFrameShape(QFrame::Box);
    // Without a filled background the grid underneath would show through the panel.
    w.picFileSave->setAutoFillBackground(true);
    w.fraFileSave = Make_LifeCorder_Control<QGroupBox>(w.picFileSave, "fraFileSave", "EXCEL && TEXT FILE SAVE", 120, 60,
                                                       7920, 2820);
    QWidget* s = w.fraFileSave;
    // Both radio buttons have the same parent, which makes Qt keep them exclusive.
    w.optSaveFile[0] = Make_LifeCorder_Control<QRadioButton>(s, "optSaveFile", "EXCEL FILE ", 300, 360, 2400, 360, 0);
    w.optSaveFile[1] = Make_LifeCorder_Control<QRadioButton>(s, "optSaveFile", "TEXT FILE ", 3000, 360, 2400, 360, 1);
    w.lblSaveFileName = Make_LifeCorder_Control<QLabel>(s, "lblSaveFileName", "SAVE FILE NAME     :", 300, 930, 2400, 360);
    w.txtFileName = Make_LifeCorder_Control<QLineEdit>(s, "txtFileName", QString(), 2760, 900, 5040, 420);
    w.lblSelectFilePath = Make_LifeCorder_Control<QLabel>(s, "lblSelectFilePath", "SELECT FILE PATH  :", 300, 1500, 2400, 360);
    w.lblSaveFilePath = Make_LifeCorder_Control<QLabel>(s, "lblSaveFilePath", "", 2760, 1470, 4440, 420);
    w.lblSaveFilePath->setFrameShape(QFrame::Panel);
    w.lblSaveFilePath->setFrameShadow(QFrame::Sunken);
    w.cmdSaveFilePath = Make_LifeCorder_Control<QPushButton>(s, "cmdSaveFilePath", "...", 7260, 1470, 540, 420);
    w.cmdFileSave = Make_LifeCorder_Control<QPushButton>(s, "cmdFileSave", "SAVE(F)", 3600, 2130, 2040, 480);
    w.cmdFileHidden = Make_LifeCorder_Control<QPushButton>(s, "cmdFileHidden", "HIDE(&I)", 5760, 2130, 2040, 480);
    // A child of the window, not of the panel, and hidden from the start; the text export is
    // reached through cmdFileSave when the text option is chosen.
    w.cmdSaveTextFile = Make_LifeCorder_Control<QPushButton>(this, "cmdSaveTextFile", "Save Text(&T)", 0, 0, 1500, 450);
    w.cmdSaveTextFile->hide();
}

void DataViewWindow::LifeCorderDataView_Load() {
    Trace_Window_Load("LifeCorderDataView");
    FrmLifeCorderDataView_Controls& w = dataView();
    // Starting from an empty record drops every value of an earlier window. form is set right
    // after it because the caption step also sets the window's own title.
    w = FrmLifeCorderDataView_Controls{};
    w.form = this;
    platform::SetCaption(this, "Life Corder Data View");
    setFixedSize(platform::twipsToPixels(15360), platform::twipsToPixels(7920));

    w.fraLifeCorderInfo =
        Make_LifeCorder_Control<QGroupBox>(this, "fraLifeCorderInfo", "LifeCorder Info Display", 120, 60, 15000, 1560);
    // Entry 0 is unused, so the index equals the label number 1 to 7.
    const char* const captions[8] = {"",      "CPU No:", "Life Corder ID :", "Date / Time :",
                                     "Gender :", "Age :",  "Height :",         "Weight :"};
    for (int i = 1; i <= 7; ++i) {
        const int column = (i - 1) % 4, line = (i - 1) / 4;
        // Captions 2 and 3 are wider, and the value label takes the rest of the 3570 wide cell:
        // 2070 beside a 1440 caption, 2250 beside a 1260 one.
        const int left = 150 + column * 3690, top = 330 + line * 540, captionWidth = i == 2 || i == 3 ? 1440 : 1260;
        w.lblDisplayLifeCorder[i] = Make_LifeCorder_Control<QLabel>(w.fraLifeCorderInfo, "lblDisplayLifeCorder",
                                                                    captions[i], left, top, captionWidth, 360, i);
        w.lblLifeCorderInfo[i] = Make_LifeCorder_Control<QLabel>(w.fraLifeCorderInfo, "lblLifeCorderInfo", "",
                                                                 left + captionWidth + 60, top, 3570 - captionWidth - 60, 360, i);
        Set_LifeCorder_Point_Size(w.lblLifeCorderInfo[i], 10, true);
    }
    w.chkDetailView = Make_LifeCorder_Control<QCheckBox>(this, "chkDetailView", "View Detail", 150, 1770, 2400, 420);
    w.cmdEXCEL = Make_LifeCorder_Control<QPushButton>(this, "cmdEXCEL", "Save File(&S)", 11040, 1740, 2010, 480);
    w.cmdClose = Make_LifeCorder_Control<QPushButton>(this, "cmdClose", "Close(&C)", 13110, 1740, 2010, 480);
    w.fraLifeCorderRecordData = Make_LifeCorder_Control<QGroupBox>(this, "fraLifeCorderRecordData",
                                                                   "LifeCorder Data Display", 120, 2280, 15000, 5460);
    w.GridLifeCorderRecordData = Make_LifeCorder_Control<FlexGrid>(w.fraLifeCorderRecordData, "GridLifeCorderRecordData",
                                                                   QString(), 120, 300, 14745, 4770);
    makeSavePanel();
    // Buttons in a Qt dialog are auto-default, so Enter in the file name field could press one.
    // This has to follow makeSavePanel to reach the panel's buttons too.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    Change_Font_Name_Each_Country(this);
    SetLanguage_LifeCorder_Data_Display_Form();
    // Sets the keys both queries need; the grid layout that follows must also be in place before
    // records are written into it.
    Control_Setting();
    LifeCorder_Data_Display_Grid_Setting(w.GridLifeCorderRecordData, false);
    DIsplay_LifeCorder_Info();
    Display_LifeCorder_Record_Data();

    connect(w.chkDetailView, &QCheckBox::clicked, this, frmLifeCorderDataView_chkDetailView_Click);
    connect(w.cmdEXCEL, &QPushButton::clicked, this, frmLifeCorderDataView_cmdEXCEL_Click);
    connect(w.cmdClose, &QPushButton::clicked, this, frmLifeCorderDataView_cmdClose_Click);
    connect(w.cmdFileHidden, &QPushButton::clicked, this, frmLifeCorderDataView_cmdFileHidden_Click);
    connect(w.cmdSaveFilePath, &QPushButton::clicked, this, frmLifeCorderDataView_cmdSaveFilePath_Click);
    connect(w.cmdFileSave, &QPushButton::clicked, this, frmLifeCorderDataView_cmdFileSave_Click);
    connect(w.cmdSaveTextFile, &QPushButton::clicked, this, frmLifeCorderDataView_cmdSaveTextFile_Click);
    // clicked is not sent by setChecked, so the default choice made in Control_Setting runs no
    // handler.
    for (int i = 0; i < 2; ++i)
        connect(w.optSaveFile[i], &QRadioButton::clicked, this, [i] { frmLifeCorderDataView_optSaveFile_Click(i); });
}

}  // namespace

// Allows one window at a time: while form is set, a further call does nothing. The constructor
// does the whole load, so both queries have run before the window is handed over to be shown.
void Show_frmLifeCorderDataView() {
    Fill_LogSave("FUNCTIOM", "Show_frmLifeCorderDataView", 4);
    if (dataView().form) return;
    Show_LifeCorder_Dialog(new DataViewWindow(frmTorvanel.form));
}

void SetLanguage_LifeCorder_Data_Display_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_LifeCorder_Data_Display_Form", 4);
    const FrmLifeCorderDataView_Controls& w = dataView();
    const std::pair<QObject*, const char*> captions[] = {
        {w.form, "strFrmCaption"},
        {w.fraLifeCorderInfo, "strLifeCorderInfo"},
        {w.fraLifeCorderRecordData, "strLifeCorderRecordData"},
        {w.lblDisplayLifeCorder[1], "strDisplayLifeCorderCpuno"},
        {w.lblDisplayLifeCorder[2], "strDisplayLifeCorderID "},
        {w.lblDisplayLifeCorder[3], "strDisplayLifeCorderDateTime"},
        {w.lblDisplayLifeCorder[4], "strDisplayLifeCorderGender"},
        {w.lblDisplayLifeCorder[5], "strDisplayLifeCorderAge"},
        {w.lblDisplayLifeCorder[6], "strDisplayLifeCorderHeight"},
        {w.lblDisplayLifeCorder[7], "strDisplayLifeCorderWeight"},
        {w.chkDetailView, "strDisplayLifeCorderDetail"},
        {w.cmdEXCEL, "strDisplayLifeCorderFileSaveCommand"},
        {w.cmdClose, "strDisplayLifeCorderClose"},
        {w.fraFileSave, "strDisplayLifeCorderFileSaveFrame"},
        {w.optSaveFile[0], "strDisplayLifeCorderFileSaveOptionExcel"},
        {w.optSaveFile[1], "strDisplayLifeCorderFileSaveOptionText"},
        {w.lblSaveFileName, "strDisplayLifeCorderSaveFileName"},
        {w.lblSelectFilePath, "strDisplayLifeCorderSaveFilePath"},
        {w.cmdFileSave, "strDisplayLifeCorderFileEachSaveCommand"},
        {w.cmdFileHidden, "strDisplayLifeCorderFileHiddenCommand"},
    };
    // The control's present caption is passed as the fallback text. Controls not built yet are
    // skipped, so this has to run after the building steps.
    for (const auto& [control, key] : captions)
        if (control) platform::SetCaption(control, GetString_ofINI(kSection, key, platform::Caption(control)));
}

// Lays the grid out anew at its starting size. Both callers run Display_LifeCorder_Record_Data
// afterwards, which writes again from row 1.
void LifeCorder_Data_Display_Grid_Setting(FlexGrid* grid, bool tfDetail) {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Data_Display_Grid_Setting", 4);
    grid->setFormatString(GetString_ofINI(kSection, "strGridLifeCorderData", defaultTitles()));
    // The size is set after the titles, so it does not depend on how many titles the INI text
    // holds.
    grid->setRows(kRows);
    grid->setCols(kColumns);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    // Covers only the rows present now; rows added later get the same height through
    // Grid_Make_Row_Room.
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, kRowHeight);
    LifeCOrder_Data_Display_Simple_ColWidth_Setting(grid, tfDetail);
    grid->setWidth(14745);
}

void LifeCOrder_Data_Display_Simple_ColWidth_Setting(FlexGrid* grid, bool tfDetail) {
    Fill_LogSave("FUNCTIOM", "LifeCOrder_Data_Display_Simple_ColWidth_Setting", 4);
    // Hidden while the widths change, so that the 47 steps are not drawn one by one.
    grid->hide();
    const bool maker = makerKind();
    for (int c = 0; c < kColumns; ++c) {
        const Column_Widths w = columnWidths(c);
        grid->setColWidth(c, maker ? (tfDetail ? w.makerDetail : w.makerSimple) : (tfDetail ? w.vendorDetail : w.vendorSimple));
    }
    // A scroll position left from the wide detailed layout would otherwise carry over into the
    // simple one.
    grid->setLeftCol(0);
    grid->setHeight(tfDetail ? 5010 : 4770);
    grid->setScrollBars(tfDetail ? 3 : 2);
    grid->show();
}

// Fills the labels from the first matching row, the one with the earliest lc_date. When no row
// matches or the query fails, the labels stay empty.
void DIsplay_LifeCorder_Info() {
    const char* const name = "DIsplay_LifeCorder_Info";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    platform::Recordset rs;
    try {
        const QString sql = "SELECT * FROM life_corder_Info WHERE lc_torvanel_id = ? AND lc_cpu_no = ? ORDER BY lc_date";
        const platform::DbParams params = {w.strMemberID, w.strCpuNo};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        rs = objLifeCorderDB.OpenRecordset(sql, params);
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        return;
    }
    if (rs.IsEOF()) return;
    // The text comes as a function so that the field is read inside the try. Passed as a finished
    // string, it would be read before the call, and one unreadable field would keep the later
    // labels from being filled.
    const auto show = [&](int label, const std::function<QString()>& text) {
        try {
            w.lblLifeCorderInfo[static_cast<size_t>(label)]->setText(text());
        } catch (const platform::DbError& e) {
            RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
        }
    };
    show(1, [&] { return valueText(rs.Fields("lc_cpu_no")); });
    show(2, [&] { return valueText(rs.Fields("lc_id")); });
    show(3, [&] {
        // A missing date or time leaves only its own side empty, so a row without a date reads " /
        // 09:15:00".
        const platform::DbValue date = rs.Fields("lc_date"), time = rs.Fields("lc_time");
        return (date.IsNull() ? QString() : date.toDate().toString("yyyy-MM-dd")) + " / " +
               (time.IsNull() ? QString() : time.toTime().toString("HH:mm:ss"));
    });
    show(4, [&] { return genderText(rs.Fields("lc_gender")); });
    show(5, [&] {
        return valueText(rs.Fields("lc_age")) + " " + GetString_ofINI("INI_TORVANEL_MARK", "strAgeDisplayMark", "");
    });
    show(6, [&] { return bodyValue(rs.Fields("lc_height"), false) + "cm"; });
    show(7, [&] { return bodyValue(rs.Fields("lc_weight"), false) + "kg"; });
}

// Days whose lc_data_dee is zero are left out, and so are those where it is null, because SQL does
// not count null <> 0 as true.
void Display_LifeCorder_Record_Data() {
    const char* const name = "Display_LifeCorder_Record_Data";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    FlexGrid* grid = w.GridLifeCorderRecordData;
    try {
        const QString sql = "SELECT * FROM life_corder_record_data WHERE lc_data_torvanel_id = ? AND lc_data_cpu_no = ? "
                            "AND lc_data_dee <> 0 ORDER BY lc_data_date";
        const platform::DbParams params = {w.strMemberID, w.strCpuNo};
        Fill_LogSave("QUERY_BASIC", platform::SQL_Trace_Text(sql, params), 1);
        int row = 0;
        // An error while opening or moving on ends the fill and is logged, and the rows written so
        // far stay. Errors in single fields are caught inside writeDayRow and do not end it.
        for (platform::Recordset rs = objLifeCorderDB.OpenRecordset(sql, params); !rs.IsEOF(); rs.MoveNext()) {
            // The row number is raised first, so the first record lands below the title row, and
            // the room is made before writeDayRow needs it.
            Grid_Make_Row_Room(grid, ++row, kRowHeight);
            writeDayRow(grid, row, rs);
        }
    } catch (const platform::DbError& e) {
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    }
}

// Turns levels separated by bars into two unbroken texts: levels 1 to 180, then 181 onwards. A
// list that ends early is continued with its last level, so "1|10|15" gives "1AF" followed by 177
// more F, and a second text of a single F.
std::pair<QString, QString> LifeCorder_Activity_Cells(const QString& strLevels) {
    const QStringList levels = strLevels.split('|');
    const int count = static_cast<int>(levels.size());
    QString previous = "0";
    // Must be called with rising k, since a level past the end of the list repeats what the call
    // before it returned.
    const auto token = [&](int k) {  // level k, from 1
        if (k <= count) {
            const int level = static_cast<int>(platform::vbVal(levels[k - 1]));
            // 10 and 15 become single letters; other levels keep their decimal digits.
            previous = level == 10 ? QString("A") : level == 15 ? QString("F") : QString::number(level);
        }
        return previous;
    };
    QString first, second;
    for (int k = 1; k <= 180; ++k) first += token(k);
    // Runs at least once, so the second text is never empty; with 360 levels it takes the last
    // 180.
    for (int k = 181; k <= std::max(count, 181); ++k) second += token(k);
    return {first, second};
}

// Writes the title, the date of saving and then the grid as it is laid out now, so the same
// records give more columns with details on.
void Save_File_Excel(const FlexGrid* grid, const QString& strFilePath) {
    Fill_LogSave("FUNCTIOM", "Save_File_Excel", 4);
    const QString c = strMultiCountry;
    const QString title = c == "KOREA"   ? QString::fromUtf8("Lifecorder 데이터 저장")
                          : c == "CHINA" ? QString::fromUtf8("保存Lifecoder数据")
                                         : QString("Lifecorder Data Save");
    const QString dateCaption = c == "KOREA"   ? QString::fromUtf8("검색 일자")
                                : c == "CHINA" ? QString::fromUtf8("检索日期")
                                               : QString("Search Date");
    clsExcelFileSave writer;
    writer.CreateFile(strFilePath);
    writer.SetFont("Arial", 10, 0);
    writer.SetFont("Courier", 15, 1);
    writer.SetFont("Arial", 20, 2);
    writer.WriteValue(2, 128, 2, 0, 1, 5, title);
    writer.WriteValue(2, 0, 1, 0, 2, 6, dateCaption);
    writer.WriteValue(2, 0, 1, 0, 2, 7, QDate::currentDate().toString("yyyy-MM-dd"));
    writer.SetColumnWidth(1, 15, 20);
    // Sheet rows 1 and 2 hold the title and the date, so grid row 0 with the column titles goes to
    // row 3. Grid rows left empty are written as well.
    for (int r = 0; r < grid->Rows(); ++r) {
        // Counts only visible columns, so no gaps are left: in the simple layout of the maker's
        // kind, grid columns 6, 7, 8, 13 and 16 to 19 become sheet columns 1 to 8.
        int sheetColumn = 0;
        for (int col = 0; col < grid->Cols(); ++col)
            if (grid->ColWidth(col) != 0) writer.WriteValue(2, 0, 1, 0, r + 3, ++sheetColumn, grid->TextMatrix(r, col));
    }
    writer.CloseFile();
}

// Changes the layout and then queries the records again, because the grid setting takes the grid
// back to its starting size.
void frmLifeCorderDataView_chkDetailView_Click() {
    Fill_LogSave("FUNCTIOM", "chkDetailView_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form || !tfLifeCorderDataViewWindowOpen) return;
    w.tfDetail = w.chkDetailView->isChecked();
    LifeCorder_Data_Display_Grid_Setting(w.GridLifeCorderRecordData, w.tfDetail);
    Display_LifeCorder_Record_Data();
}

// Opens the save panel with the name and folder last stored and disables the two frames behind it.
// The detail box lies outside those frames and stays usable, so the layout can still change before
// saving.
void frmLifeCorderDataView_cmdEXCEL_Click() {
    Fill_LogSave("FUNCTIOM", "cmdEXCEL_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form) return;
    w.fraLifeCorderInfo->setEnabled(false);
    w.fraLifeCorderRecordData->setEnabled(false);
    w.txtFileName->setText(w.strFileName);
    w.lblSaveFilePath->setText(w.strSaveFolder);
    w.picFileSave->show();
    w.picFileSave->raise();
}

// Undoes what cmdEXCEL_Click did. Saving leaves the panel open, and a name typed but not saved is
// lost, because the next opening fills the field from strFileName.
void frmLifeCorderDataView_cmdFileHidden_Click() {
    Fill_LogSave("FUNCTIOM", "cmdFileHidden_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form) return;
    w.picFileSave->hide();
    w.fraLifeCorderInfo->setEnabled(true);
    w.fraLifeCorderRecordData->setEnabled(true);
}

void frmLifeCorderDataView_cmdSaveFilePath_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveFilePath_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form) return;
    const QString current = w.lblSaveFilePath->text().trimmed();
    QString chosen = Choose_Folder_With_Picker(current);
    // The window may have been closed while the folder picker was open, so form and the flag are
    // tested again before a label is touched.
    if (chosen.isEmpty() || !dataView().form || !tfLifeCorderDataViewWindowOpen) return;
    // Added before the comparison, so the same folder returned without its closing slash counts as
    // unchanged.
    if (!chosen.endsWith('/')) chosen += '/';
    if (chosen != current) w.lblSaveFilePath->setText(chosen);
}

// Only notes the choice for cmdFileSave_Click, then puts the cursor in the name field.
void frmLifeCorderDataView_optSaveFile_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optSaveFile_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form || !tfLifeCorderDataViewWindowOpen) return;
    w.tfTextFile = index == 1;
    w.txtFileName->setFocus();
}

void frmLifeCorderDataView_cmdFileSave_Click() {
    Fill_LogSave("FUNCTIOM", "cmdFileSave_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form) return;
    if (w.tfTextFile) {
        frmLifeCorderDataView_cmdSaveTextFile_Click();
        return;
    }
    const QString base = savePathBase();
    // savePathBase has already shown its message; the panel stays open for another name.
    if (base.isEmpty()) return;
    const QString file = base + ".xls";
    Save_File_Excel(w.GridLifeCorderRecordData, file);
    const Saved_Message m = spreadsheetMessage();
    platform::MsgBox(file + m.text, platform::vbInformation, m.title);
}

// Hands over the list "1|2|...|46" twice. It leaves out the running number in column 0 but, unlike
// the spreadsheet, names the hidden columns too, among them the twelve-hour data in 42 to 45.
void frmLifeCorderDataView_cmdSaveTextFile_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveTextFile_Click", 4);
    FrmLifeCorderDataView_Controls& w = dataView();
    if (!w.form) return;
    QStringList columns;
    for (int c = 1; c < w.GridLifeCorderRecordData->Cols(); ++c) columns << QString::number(c);
    const QString title =
        strMultiCountry == "KOREA" ? QString::fromUtf8("Lifecorder 데이터") : QString("Lifecorder Data - 24 Hour Data");
    const QString base = savePathBase();
    if (base.isEmpty()) return;
    const QString file = base + ".txt";
    Write_From_MSFlexGrid_To_File(w.GridLifeCorderRecordData, file, columns.join('|'), columns.join('|'), title);
    const Saved_Message m = textMessage();
    platform::MsgBox(file + m.text, platform::vbInformation, m.title);
}

void frmLifeCorderDataView_cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    // The cast holds because LifeCorderDataView_Load stores a DataViewWindow in form, which
    // derives from LifeCorder_Dialog. With no window open, nothing happens.
    if (auto* dialog = static_cast<LifeCorder_Dialog*>(dataView().form)) dialog->closeWindow();
}
