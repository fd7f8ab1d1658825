/*
 * Searches the measurement table by ID range, by date range or without a limit, fills a grid with
 * the rows and exports that grid as a workbook or a text file. Search checks the input and empties
 * the grid; Display_Search_MeasureData_For_Convert then counts the rows and reads them in parts
 * through Search_Pages, letting window events run in between. The shared fill state carries Cancel
 * and a close request into that loop, and keeps other actions out while it runs. The save panel
 * slides in over the window, and its handlers write whatever the grid then holds.
 */
#include "history/frm_search_member_measure_data.h"

#include "database/frm_folder_select.h"
#include "database/database_files.h"
#include "database/grid_setup.h"
#include "database/measure_history_rows.h"
#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/dates.h"
#include "foundation/entry_filters.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "foundation/excel_file_save.h"
#include "history/export_grid.h"
#include "history/grid_report.h"
#include "history/measure_grid_sort.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using platform::FlexGrid;

// The option handlers return early while this is false, so nothing they do can happen before the
// window has been activated.
bool tfSearchMemberMeasureDataActive = false;
// The controls of the one open window. UnLoad sets it back to nulls, so a null form means that no
// window exists.
FrmSearchMemberMeasureData_Controls frmSearchMemberMeasureData;

namespace search_measure_data {

// What the search is limited by: 0 a range of IDs, 1 a range of dates, 2 nothing. The values equal
// the indexes of the option buttons.
int16_t intSearchOption = 2;
// False writes a workbook, true a text file; set by the two file type buttons.
bool tfSaveTextFile = false;
// The column the grid is sorted by. GridNormalMeasure_Compare takes two row numbers and no column,
// so the sort and the comparison share it here.
int16_t intSortColumn = 0;

std::function<QString(const QString&, QWidget*)> Choose_Export_Folder = [](const QString& start, QWidget*) {
    return Choose_Folder_With_Picker(start);
};

namespace {

// Twips again: 1024 by 768 pixels at 96 dots per inch.
constexpr int kMinWidth = 15360, kMinHeight = 11520;
// The save panel waits at a left edge beyond the right side of a window of minimum width, and
// moves 500 twips at each step of its slide.
constexpr int kParkedLeft = 25500, kSlideStep = 500;
// Rows read from the file at a time: the first part holds kFirstPartRows, and a
// part read in less than kQuickPartMs doubles the next, up to kMostPartRows,
// while one that took more than kSlowPartMs halves it (a period of a large file
// finds its rows far apart in the index of ID and date). Window events run after
// each part. The progress bar moves once kProgressMs have passed since it last
// did (it repaints at once), the grid shows its new rows once kGridShowMs have.
constexpr int kFirstPartRows = 500, kMostPartRows = 2000, kQuickPartMs = 25, kSlowPartMs = 100;
constexpr int kProgressMs = 20, kGridShowMs = 250;
const QString two = "\r\n\r\n";

// The state of a running fill.
struct Fill_State {
    // Set for the length of a fill. Search, saving, sorting and closing look at it, because the
    // loop lets their events through while it is still adding rows.
    bool running = false;
    // Set by Cancel or by closing the window. The loop reads it between parts, so a part already
    // being written is finished first.
    bool cancelled = false;
    bool closeAfter = false;  // the window was closed meanwhile
};
// One state for the one window: the handlers and reject write into it, and the fill loop reads it.
Fill_State fill;

// A pattern of as many zeros as an ID has characters, for instance "000000" for a length of 6.
QString idPattern() { return QString(intUsedIDNumberLength, '0'); }

// Takes Japanese before Chinese, like the calls in this program, while the list handed to
// Text_For_Country has Chinese first. The change of order in the call is needed.
QString Of(const char* english, const char* german, const char* korean, const char* japanese, const char* chinese) {
    return Text_For_Country({QString::fromUtf8(english), QString::fromUtf8(german), QString::fromUtf8(korean),
                             QString::fromUtf8(chinese), QString::fromUtf8(japanese)});
}

// The parent owns the new control. A null caption is not set at all, an empty one is; coordinates
// are twips inside the parent.
template <class T>
T* make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* control = new T(parent);
    control->setObjectName(name);
    if (!caption.isNull()) platform::SetCaption(control, caption);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

// Any handler may run in here, also one that closes the window, so callers test their guarded
// pointers afterwards.
void Let_Events_Run(int times) {
    for (int k = 0; k < times; ++k) QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------
// Controls.

void Build_File_Panel(QWidget* form) {
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    // A child of the dialog itself rather than of one of its frames, so it can lie above them and
    // stays usable when the search frame is disabled.
    w.picFileSave = make<QFrame>(form, "picFileSave", QString(), kParkedLeft, 3220, 6105, 3795);
    w.picFileSave->setStyleSheet("QFrame#picFileSave { background-color: #7C94C8; }");
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    w.fraFileSave = make<QGroupBox>(w.picFileSave, "fraFileSave", "EXCEL && TEXT FILE SAVE", 90, 90, 5955, 3615);
    w.fraFileSave->setStyleSheet("QGroupBox { background-color: #8199C4; color: yellow; }");
    QWidget* f = w.fraFileSave;
    w.optSaveFile[0] = make<QRadioButton>(f, "optSaveFile", "EXCEL FILE ", 420, 570, 2505, 465);
    w.optSaveFile[1] = make<QRadioButton>(f, "optSaveFile", "TEXT FILE ", 3300, 570, 2505, 465);
    // Both buttons have the same object name; the index tells them apart and equals the argument
    // of optSaveFile_Click.
    for (int k = 0; k < 2; ++k) w.optSaveFile[static_cast<size_t>(k)]->setProperty("index", k);
    w.lblSaveFileName = make<QLabel>(f, "lblSaveFileName", "SAVE FILE NAME     :", 120, 1500, 2350, 315);
    w.txtFileName = make<QLineEdit>(f, "txtFileName", QString(), 2490, 1470, 3345, 375);
    w.lblSelectFilePath = make<QLabel>(f, "lblSelectFilePath", "SELECT FILE PATH  :", 120, 2190, 3000, 315);
    w.lblSaveFilePath = make<QLabel>(f, "lblSaveFilePath", "", 120, 2550, 5385, 315);
    w.lblSaveFilePath->setStyleSheet("background-color: white;");
    w.cmdSaveFilePath = make<QPushButton>(f, "cmdSaveFilePath", "...", 5520, 2550, 315, 315);
    w.cmdFileSaveToConvert = make<QPushButton>(f, "cmdFileSaveToConvert", "SAVE(F)", 1830, 3000, 1995, 555);
    w.cmdFileSaveHidden = make<QPushButton>(f, "cmdFileSaveHidden", "HIDE(&I)", 3900, 3000, 1995, 555);
    w.picFileSave->hide();
}

void Build_Controls(QDialog* form) {
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    w.form = form;
    form->setStyleSheet("QDialog#frmSearchMemberMeasureData { background-color: #F1F3FF; }");
    w.fraSearchMeasurerInfo = make<QGroupBox>(form, "fraSearchMeasurerInfo", "Search Option", 90, 30, 15105, 2145);
    w.fraSearchOption = make<QFrame>(w.fraSearchMeasurerInfo, "fraSearchOption", QString(), 60, 300, 14925, 1635);
    w.fraSearchOption->setStyleSheet("QFrame#fraSearchOption { background-color: #8BA2FF; }");
    QWidget* s = w.fraSearchOption;
    w.shpLine = make<QFrame>(s, "shpLine", QString(), 60, 60, 8730, 1485);
    w.shpLine->setFrameShape(QFrame::Box);
    w.shpLine->setStyleSheet("color: white;");
    w.lblSearchItem = make<QLabel>(s, "lblSearchItem", "Search Item", 180, 135, 2500, 315);
    w.fraOption = make<QGroupBox>(s, "fraOption", "", 180, 450, 8475, 630);
    // All Data stands first on the screen but has index 2. The index, not the place, is what the
    // search uses.
    w.optSearchOption[2] = make<QRadioButton>(w.fraOption, "optSearchOption", "All Data", 225, 210, 2325, 315);
    w.optSearchOption[0] = make<QRadioButton>(w.fraOption, "optSearchOption", "ID Number", 2910, 210, 2325, 315);
    w.optSearchOption[1] = make<QRadioButton>(w.fraOption, "optSearchOption", "Measure Date", 5535, 210, 2325, 315);
    for (int k = 0; k < 3; ++k) w.optSearchOption[static_cast<size_t>(k)]->setProperty("index", k);
    // The ID fields and the date fields are built at almost the same places, since one set at a
    // time is shown.
    w.lblVerifyStartIDNumber = make<QLabel>(s, "lblVerifyStartIDNumber", "Start ID NUMBER", 0, 1170, 2250, 315);
    w.lblVerifyEndIDNumber = make<QLabel>(s, "lblVerifyEndIDNumber", "End ID NUMBER", 4230, 1170, 2250, 315);
    w.lblVerifyStartDate = make<QLabel>(s, "lblVerifyStartDate", "Start Verify Date", 435, 1170, 1850, 315);
    w.lblVerifyEndDate = make<QLabel>(s, "lblVerifyEndDate", "End Verify Date", 4665, 1170, 1800, 315);
    w.dtpSearchStartDate = make<QDateEdit>(s, "dtpSearchStartDate", QString(), 2295, 1095, 2145, 405);
    w.dtpSearchEndDate = make<QDateEdit>(s, "dtpSearchEndDate", QString(), 6480, 1095, 2145, 405);
    w.txtSearchIDStart = make<QLineEdit>(s, "txtSearchIDStart", QString(), 2295, 1095, 2145, 405);
    w.txtSearchIDEnd = make<QLineEdit>(s, "txtSearchIDEnd", QString(), 6480, 1095, 2145, 405);
    // Dates in digits in the short-date form of the country, as the lists show them.
    for (QDateEdit* picker : {w.dtpSearchStartDate, w.dtpSearchEndDate}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(Date_Picker_Format());
    }
    // All range fields start hidden, which suits the All Data option the window opens with.
    for (QWidget* hidden : std::initializer_list<QWidget*>{w.lblVerifyStartIDNumber, w.lblVerifyEndIDNumber,
                                                           w.txtSearchIDStart, w.txtSearchIDEnd, w.lblVerifyStartDate,
                                                           w.lblVerifyEndDate, w.dtpSearchStartDate, w.dtpSearchEndDate})
        hidden->hide();
    for (QWidget* white : std::initializer_list<QWidget*>{w.lblSearchItem, w.optSearchOption[0], w.optSearchOption[1],
                                                          w.optSearchOption[2], w.lblVerifyStartIDNumber,
                                                          w.lblVerifyEndIDNumber, w.lblVerifyStartDate,
                                                          w.lblVerifyEndDate})
        white->setStyleSheet("color: white;");
    const auto button = [s](const char* name, const char* caption, int left) {
        auto* b = make<QPushButton>(s, name, caption, left, 900, 2000, 650);
        b->setStyleSheet("background-color: #C0C0C0;");
        return b;
    };
    w.cmdSearchData = button("cmdSearchData", "Search", 8820);
    w.cmdSaveFile = button("cmdSaveFile", "Save File(&S)", 10845);
    w.cmdExit = button("cmdExit", "EXIT(&X)", 12870);

    w.fraMemberMeasureList = make<QGroupBox>(form, "fraMemberMeasureList", "Measure Info", 90, 2220, 15105, 8805);
    w.GridNormalMeasure = make<FlexGrid>(w.fraMemberMeasureList, "GridNormalMeasure", QString(), 120, 390, 14755, 8055);
    w.ProgressBarSearch = make<QProgressBar>(form, "ProgressBarSearch", QString(), 120, 10770, 12795, 255);
    w.ProgressBarSearch->hide();
    w.cmdSearchCancel = make<QPushButton>(form, "cmdSearchCancel", "Cancel", 13035, 10695, 1980, 405);
    w.cmdSearchCancel->hide();
    // Built after the frames, so that it is stacked above them.
    Build_File_Panel(form);

    QFont bold("Times New Roman", 12);
    bold.setBold(true);
    form->setFont(bold);
    // Done after the dialog's font is set: each control's font is read back with the inherited
    // name and weight, and just its size is changed.
    for (QWidget* smaller : std::initializer_list<QWidget*>{w.lblVerifyStartIDNumber, w.lblVerifyEndIDNumber,
                                                            w.lblVerifyStartDate, w.lblVerifyEndDate}) {
        QFont f = smaller->font();
        f.setPointSizeF(11.25);
        smaller->setFont(f);
    }
    for (QWidget* small : std::initializer_list<QWidget*>{w.txtFileName, w.lblSaveFilePath}) {
        QFont f = small->font();
        f.setPointSizeF(9.75);
        small->setFont(f);
    }
}

void Park_File_Panel() { Set_Twips_Geometry(frmSearchMemberMeasureData.picFileSave, kParkedLeft, 3220, 6105, 3795); }

void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    // The option and file type variables are set here by hand, because the buttons' handlers are
    // not connected yet when they are ticked below.
    intSearchOption = 2;
    tfSaveTextFile = false;
    w.dtpSearchStartDate->setDate(QDate::currentDate().addDays(-1));
    w.dtpSearchEndDate->setDate(QDate::currentDate());
    // The ID boxes are placed exactly where the date pickers stand, so switching the option does
    // not move the fields.
    Set_Twips_Left(w.txtSearchIDStart, Twips_Left(w.dtpSearchStartDate));
    Set_Twips_Top(w.txtSearchIDStart, Twips_Top(w.dtpSearchStartDate));
    Set_Twips_Left(w.txtSearchIDEnd, Twips_Left(w.dtpSearchEndDate));
    Set_Twips_Top(w.txtSearchIDEnd, Twips_Top(w.dtpSearchEndDate));
    w.optSearchOption[2]->setChecked(true);
    w.optSaveFile[0]->setChecked(true);
    Park_File_Panel();
    Search_Option_Initial();
    if (strMultiCountry == "JAPAN")
        for (QLineEdit* box : {w.txtSearchIDStart, w.txtSearchIDEnd}) Change_IMEMODE_Each_Text_State(box, 2);
    if (strMultiCountry == "GERMAN") {
        // Narrower by 350 and moved right by 350, so the right edge stays: 2490 + 3345 and 2840 +
        // 2995 both make 5835. The space gained lies beside the label.
        Set_Twips_Width(w.txtFileName, Twips_Width(w.txtFileName) - 350);
        Set_Twips_Left(w.txtFileName, Twips_Left(w.txtFileName) + 350);
    }
    // With letters in member IDs a range of IDs means nothing.
    w.optSearchOption[0]->setEnabled(!tfCharIDState);
}

// ---------------------------------------------------------------------------
// Messages.

QString Range_Message(const char* const (&lines)[5][2]) {
    // Turns the country into the row of the message tables, so their rows have to keep this order.
    // Row 0 serves every country not named.
    const int k = strMultiCountry == "GERMAN" ? 1 : strMultiCountry == "KOREA" ? 2 : strMultiCountry == "JAPAN" ? 3
                  : strMultiCountry == "CHINA"  ? 4
                                                : 0;
    return QString::fromUtf8(lines[k][0]) + two + QString::fromUtf8(lines[k][1]);
}

// Rows: other, GERMAN, KOREA, JAPAN, CHINA.
constexpr const char* kStartIdEmpty[5][2] = {
    {"Starting ID number is not inputted.", "Input starting ID number again."},
    {"Start-ID Nummer ist nicht eingegeben.", "Erneute Anfangs-ID-Nummer eingeben."},
    {"시작 ID번호가 입력되지 않았습니다.", "시작 ID번호를 다시 입력해 주십시오."},
    {"開始ID番号が入力されておりません。", "開始ID番号をもう一度入力してください。"},
    {"未输入起始编号。", "请重新输入起始编号"}};
constexpr const char* kEndIdEmpty[5][2] = {
    {"The last ID number is not inputted.", "Input the last ID number again."},
    {"Die letzte ID-Nummer wurde nicht eingegeben.", "Geben Sie die letzte ID-Nummer erneut ein."},
    {"마지막 ID번호가 입력되지 않았습니다.", "마지막 ID번호를 다시 입력해 주십시오."},
    {"終了ID番号が入力されておりません。", "終了ID番号をもう一度入力してください。"},
    {"未输入截止编号", "请重新输入截止编号"}};
constexpr const char* kIdOrder[5][2] = {
    {"Starting ID number of search range should be smaller than the last ID number.", "Input the ID number again."},
    {"Die Start ID-Nummer des Suchbereichs sollte kleiner sein, als die letzte ID-Nummer.",
     "Geben Sie die ID-Nummer erneut ein."},
    {"조회 시작 ID 번호가 마지막 ID 번호보다 작아야 합니다.", "ID 번호를 다시 입력해 주십시오."},
    {"照会開始ID番号は終了ID番号より小さくなければなりません。", "ID番号をもう一度入力してください。"},
    {"搜索的起始编号必须小于截止编号", "请重新输入编号"}};
constexpr const char* kDateOrder[5][2] = {
    {"Starting date of search period should be ahead of the last date. ", "Input search period again."},
    {"Startdatum des Suchzeitraums sollte vor dem... ", "Erneute Eingabe des Suchzeitraums."},
    {"조회 시작 일자가 마지막 일자보다 작아야 합니다.", "조회 날짜를 다시 입력해 주십시오."},
    {"照会開始日は終了日より前の日付でなければなりません。", "照会日付をもう一度入力してください。"},
    {"搜索的开始日期应小于最后日期", "请重新输入搜索日期"}};

QString No_Data_Message(int16_t option, const QString& start, const QString& end) {
    const QString country = strMultiCountry;
    // Japanese has one text for all three options and does not repeat the range.
    if (country == "JAPAN") return QString::fromUtf8("検索の結果が存在しません。");
    struct Texts {
        const char *noData, *noDataAll, *idLabel, *idAdvice, *dateLabel, *dateAdvice;
    };
    const Texts t = country == "GERMAN"
                        ? Texts{"Es gibt keine Messdaten.", "Es gibt keine Messdaten. ", "Suche ID : ",
                                "Erneute Suche nach Überprüfung der ID-Nummer.", "Suchdatum : ",
                                "Erneute Suche nach Überprüfung des Datums."}
                    : country == "KOREA"
                        ? Texts{"측정된 데이타가 없습니다. ", "측정된 데이타가 없습니다. ", "조회 ID : ",
                                "ID 번호를 확인한 후 다시 조회하여 주십시오.", "조회 일자 : ", ""}
                    : country == "CHINA"
                        ? Texts{"无测量数据 ", "无测量数据 ", "检索编号 : ", "请确认编号之后重新检索", "检索日期 :  ",
                                "请确认日期，重新检索"}
                        : Texts{"There are no measured data. ", "There are no measured data. ", "Search ID : ",
                                "Search again after checking ID number.", "Search date : ",
                                "Search again after checking date."};
    // An unlimited search has no range to show, so the message is the bare statement.
    if (option == 2) return QString::fromUtf8(t.noDataAll);
    // The two kinds of range share one layout, label with range, statement, advice; this picks the
    // label and the advice.
    const bool byId = option == 0;
    return QString::fromUtf8(byId ? t.idLabel : t.dateLabel) + start + " ~ " + end + two +
           QString::fromUtf8(t.noData) + two + QString::fromUtf8(byId ? t.idAdvice : t.dateAdvice);
}

// Puts the question in the country's word order. The German text names just the kind of file,
// while the others name the path as well.
QString Save_Question(const QString& kind, const QString& path) {
    const QString country = strMultiCountry;
    if (country == "GERMAN")
        return QString::fromUtf8("Möchten Sie das gesuchte Ergebnis ") + two + " im " + kind + " format speichern? ";
    if (country == "KOREA")
        return kind + "   " + QString::fromUtf8("파일 형태로") + two + QString::fromUtf8("검색된 결과를 ") + path + two +
               QString::fromUtf8("파일로 저장 하시겠습니까?");
    if (country == "JAPAN")
        return kind + QString::fromUtf8("ファイル形態に") + two + QString::fromUtf8("検索された結果を ") + path + two +
               QString::fromUtf8("ファイルで保存しますか？");
    if (country == "CHINA")
        return QString::fromUtf8("是否将搜索到的结果以") + kind + QString::fromUtf8("文件格式保存到") + path;
    return "Do you want to save searched result" + two + "in " + kind + " file type " + "as " + path + " file?";
}

void Text_Created_Message(const QString& path) {
    const QString country = strMultiCountry;
    const auto show = [&path](const char* text, const char* title) {
        platform::MsgBox(path + QString::fromUtf8(text), platform::vbInformation, QString::fromUtf8(title));
    };
    if (country == "GERMAN") show(" Datei ist erstellt.", "Erstellen Sie eine Text-Datei");
    else if (country == "KOREA") show(" 파일이 생성되었습니다.", "TEXT파일 생성");
    else if (country == "JAPAN") show(" TEXTファイルが生成されました。", "TEXTファイル生成");
    else if (country == "CHINA") show(" text文件已生成.", "Creating file");
    else show(" File is created.", "Creating text file");
}

// The heading handed to the text file writer.
QString Report_Title() {
    return Of("Measure data", "Messwert", "측정 데이터", "会員測定情報", "测量数据");
}

// ---------------------------------------------------------------------------
// The search.

// The whole number a range box's text stands for (its leading digits).
int32_t Whole_Value(const QString& text) {
    // Takes the number at the start of the text, as Val does in Visual Basic: "12A" gives 12, and
    // a text that does not start with a number gives 0.
    const double v = platform::vbVal(text.trimmed());
    // Clamped before the conversion, because turning a double outside the range of int32_t into
    // one is undefined. 5000000000 becomes 2147483647.
    return static_cast<int32_t>(std::nearbyint(std::clamp(v, -2147483648.0, 2147483647.0)));
}

void Grid_Reset() {
    FlexGrid* grid = frmSearchMemberMeasureData.GridNormalMeasure;
    // Hidden while it is emptied and its columns are set up again, so that no half-finished grid
    // is painted.
    grid->hide();
    Entire_GridCell_Clear(grid, Export_Grid_Heading_Text());
    GridMeasure_GridSetting(grid);
    grid->show();
}

// While a fill runs only Cancel (and the window's close, which cancels) acts.
void Fill_Running(bool on) {
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    fill.running = on;
    // Disabling this frame disables Search, Save and Exit inside it. The Cancel button is a child
    // of the dialog, so it stays usable.
    w.fraSearchMeasurerInfo->setEnabled(!on);
    w.cmdSearchCancel->setVisible(on);
    w.cmdSearchCancel->setEnabled(on);
    w.ProgressBarSearch->setVisible(on);
}

// The order of the found rows, and of a part of them.
const QString kOrder = "ORDER BY id_number, received_date, received_time, simple_index";

// The range of the search as a condition on member_data.
// The grid's cells are written from the columns read: only those of its columns.
Sql_Query Search_Range(int16_t option, const QString& start, const QString& end, int gridColumns) {
    // An empty condition means the whole table, which is how option 2 searches. The values are
    // bound to the question marks and never written into the SQL text.
    Sql_Query q{"SELECT " + Measure_Export_Column_List(gridColumns) + " FROM member_data", QString(), kOrder, {}};
    if (option == 0) {
        // Both ends belong to the range, so equal start and end IDs find that one member.
        q.where = "id_number >= ? AND id_number <= ?";
        q.params = {start, end};
    } else if (option == 1) {
        q.where = "received_date >= ? AND received_date <= ?";
        // The dates arrive in the country's short form and are turned into year-month-day, where
        // the order as text is also the order in time.
        q.params = {Read_Date_Text(start).toString("yyyy-MM-dd"), Read_Date_Text(end).toString("yyyy-MM-dd")};
    }
    return q;
}

// The range with one more condition (and its values).
Sql_Query And(Sql_Query q, const QString& condition, const platform::DbParams& params, const QString& tail) {
    // The brackets keep the range together as one condition. The function works on its own copy,
    // so the range can be used again for the next part.
    q.where = q.where.isEmpty() ? condition : "(" + q.where + ") AND " + condition;
    // The new values go after those of the range, just as the new condition stands after it; the
    // question marks are filled in that order.
    q.params.insert(q.params.end(), params.begin(), params.end());
    q.tail = tail;
    return q;
}

// The rows of a search are read a part at a time, each part starting after the
// last whole day of a member that the part before held, so that any number of
// rows fits and the window answers between the parts. The condition on the ID
// first lets the part start in the index of ID and date.
class Search_Pages {
public:
    // Keeps the range as a query without a part limit; Count and Next each derive their own query
    // from it.
    Search_Pages(int16_t option, const QString& start, const QString& end, int gridColumns)
        : range(Search_Range(option, start, end, gridColumns)) {}

    // Has to run before the first Next: the total tells Unkeyed_Rows at the end whether any rows
    // were left out. It counts all rows of the range, also those without an ID or date.
    int Count() {
        Sql_Query q = range;
        q.select = "SELECT COUNT(*) FROM member_data";
        // A count is a single row, so the order is dropped.
        q.tail.clear();
        total = Open_Filtered_Recordset(q).Fields(0).toInt();
        return total;
    }

    // The next part, standing on its first row, and the number of its rows to
    // write (the rest belongs to the next part); a closed set at the end.
    platform::Recordset Next(int& rowsToWrite) {
        platform::Recordset rs;
        // Zero until rows are found, so the early return below also reports an empty part.
        rowsToWrite = 0;
        if (state == State::Done) return rs;
        if (state == State::Unkeyed) return Unkeyed_Rows(rowsToWrite);
        // Asks for one row more than a part holds. If that row arrives there are more to come, so
        // no separate query is needed to find out.
        const QString page = kOrder + " LIMIT " + QString::number(partRows + 1);
        // The later parts ask for what follows the last finished day: the same member with a later
        // date, or a higher ID. After member 7 on the 3rd, that is member 7 from the 4th on and
        // then member 8. The plain comparison on the ID adds nothing to the result; it lets the
        // index be used.
        Sql_Query q = state == State::First
                          ? And(range, "id_number IS NOT NULL AND received_date IS NOT NULL", {}, page)
                          : And(range, "id_number >= ? AND (id_number > ? OR received_date > ?)",
                                {lastId, lastId, lastDate}, page);
        rs = Open_Filtered_Recordset(q);
        // Set before the result is looked at; the branches below change it again when this was the
        // last part.
        state = State::After;
        const int rows = rs.RecordCount();
        // No keyed rows are left, so this call goes straight on to those without a key.
        if (rows == 0) return Unkeyed_Rows(rowsToWrite);
        rowsToWrite = rows;
        if (rows > partRows) {
            // A full part: the member's last day in it may go on in the next part,
            // so that day waits for the next part.
            rs.MoveLast();
            const platform::DbValue id = rs.Fields("id_number"), date = rs.Fields("received_date");
            // Index of the first row of the last day, found by walking backwards. With 501 rows
            // whose last three share a day it goes from 500 to 499 and 498 and stops at row 497;
            // rows 0 to 497 are then written, 498 in number.
            int firstOfDay = rows - 1;
            while (firstOfDay > 0) {
                rs.MovePrevious();
                // The same day of the same member, as the columns compare (without case).
                if (rs.Fields("id_number").toText().compare(id.toText(), Qt::CaseInsensitive) != 0 ||
                    rs.Fields("received_date").toText() != date.toText())
                    break;
                --firstOfDay;
            }
            // Waiting for the next part would never end here, since that part would start with the
            // same day again.
            if (firstOfDay == 0) {
                // One member's day fills the whole part: that day on its own.
                lastId = id;
                lastDate = date;
                // This query has no limit, so the day is read whole however many rows it has. The
                // next part then starts after this day.
                Sql_Query day = And(range, "id_number = ? AND received_date = ?", {id, date}, kOrder);
                rs = Open_Filtered_Recordset(day);
                rowsToWrite = rs.RecordCount();
                return rs;
            }
            // The index of the day's first row is also the number of rows before it.
            rowsToWrite = firstOfDay;
        }
        rs.MoveFirst();
        // Walks to the last row that will be written, because its ID and date are where the next
        // part has to start. Afterwards the set is put back on its first row for the caller.
        for (int k = 1; k < rowsToWrite; ++k) rs.MoveNext();
        lastId = rs.Fields("id_number");
        lastDate = rs.Fields("received_date");
        rs.MoveFirst();
        // The extra row did not arrive, so the keyed rows are finished and what remains is the
        // check for rows without a key.
        if (rows <= partRows) state = State::Unkeyed;
        return rs;
    }

    // Can still be true when no rows are left, as the check for rows without a key comes last. The
    // caller must therefore accept an empty part.
    bool More() const { return state != State::Done; }
    // How long the last part took to read: the next part's size follows.
    void Took(qint64 ms) {
        // Quick reading raises the size from 500 to 1000 to 2000, slow reading halves it down to
        // 500 at the least. Between 25 and 100 milliseconds it stays. The change counts from the
        // next call of Next.
        if (ms < kQuickPartMs) partRows = std::min(partRows * 2, kMostPartRows);
        else if (ms > kSlowPartMs) partRows = std::max(partRows / 2, kFirstPartRows);
    }
    // The rows the caller has written so far.
    void Written(int rows) { written += rows; }

private:
    // Runs in one direction: First for the part without a starting point, After for those that
    // follow a finished day, Unkeyed for the last check, Done when nothing more is to be read.
    enum class State { First, After, Unkeyed, Done };

    // Rows without an ID or date (never written by the program) cannot follow
    // the parts' order; when the parts left rows out, they come last, all at once.
    platform::Recordset Unkeyed_Rows(int& rowsToWrite) {
        state = State::Done;
        // Normally all counted rows are written by now, and the closed set saves a query.
        if (written >= total) return platform::Recordset();
        Sql_Query q = And(range, "(id_number IS NULL OR received_date IS NULL)", {}, kOrder);
        platform::Recordset rs = Open_Filtered_Recordset(q);
        rowsToWrite = rs.RecordCount();
        return rs;
    }

    // Never changed after construction; the conditions for a part are added to copies.
    Sql_Query range;
    State state = State::First;
    int total = 0, written = 0;
    int partRows = kFirstPartRows;
    // The ID and date of the last day handed out in full, the point from which the next part
    // starts.
    platform::DbValue lastId, lastDate;
};

// ---------------------------------------------------------------------------
// Panel.

int Panel_Target(QWidget* panel) {
    // The left edge that centres the panel. At the minimum width that is (15360 - 6105) / 2 =
    // 4627.5, rounded to 4628.
    return static_cast<int>(std::nearbyint((Twips_Width(frmSearchMemberMeasureData.form) - Twips_Width(panel)) / 2.0));
}

// Used by the save panel to block searching and the grid while it is open, and to free them again
// when it goes.
void Enable_Search_And_Grid(bool on) {
    frmSearchMemberMeasureData.fraSearchMeasurerInfo->setEnabled(on);
    frmSearchMemberMeasureData.GridNormalMeasure->setEnabled(on);
}

// ---------------------------------------------------------------------------
// The window.

constexpr Control_Anchor kAnchors[] = {
    {"fraSearchOption", 12, 50},        {"fraMemberMeasureList", 12, 52}, {"picFileSave", 10, 53},
    {"shpLine", 13, 50},                {"lblSearchItem", 13, 50},        {"fraOption", 13, 50},
    {"lblVerifyStartIDNumber", 13, 50}, {"lblVerifyEndIDNumber", 13, 50}, {"lblVerifyStartDate", 13, 50},
    {"lblVerifyEndDate", 13, 50},       {"dtpSearchStartDate", 13, 50},   {"dtpSearchEndDate", 13, 50},
    {"txtSearchIDStart", 13, 50},       {"txtSearchIDEnd", 13, 50},       {"cmdSearchData", 13, 50},
    {"cmdSaveFile", 13, 50},            {"cmdExit", 13, 50},              {"ProgressBarSearch", 12, 51},
    {"cmdSearchCancel", 10, 51},
};

// Brings a typed ID into the program's ID format when the box loses the focus. An empty box stays
// empty, so the search can still report it as missing.
void Format_ID_Box(QLineEdit* box) {
    if (!box) return;  // the window is going
    const QString text = box->text().trimmed();
    if (text.isEmpty()) return;
    // Without this, setText would emit textChanged and run the character check on a text the
    // program itself made.
    const QSignalBlocker quiet(box);
    box->setText(Get_ID_Format(text, idPattern()));
}

// Called at the end of loading, so ticking the default options earlier reaches no handler. The
// dialog is the context of most connections, and they end with it.
void Connect_Events(QDialog* form) {
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    for (int k = 0; k < 3; ++k)
        QObject::connect(w.optSearchOption[static_cast<size_t>(k)], &QRadioButton::toggled, form, [k](bool on) {
            // A change of option toggles two buttons, one off and one on; acting on the second
            // alone runs the handler once.
            if (on) optSearchOption_Click(k);
        });
    for (int k = 0; k < 2; ++k)
        QObject::connect(w.optSaveFile[static_cast<size_t>(k)], &QRadioButton::toggled, form, [k](bool on) {
            if (on) optSaveFile_Click(k);
        });
    for (QLineEdit* box : {w.txtSearchIDStart, w.txtSearchIDEnd}) {
        platform::On_Left_Click(box, [box] { SetFocus_TextBox(box); });
        QObject::connect(box, &QLineEdit::textChanged, form,
                         [box] { Searching_Not_Permission_Character_In_TextBox(box->text(), *box); });
    }
    // Enter leads from the start box to the end box and from there to the Search button. Other
    // keys return false and are left alone.
    platform::On_Key_Press(w.txtSearchIDStart, [](QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        SetFocus_TextBox(frmSearchMemberMeasureData.txtSearchIDEnd);
        return true;
    });
    platform::On_Key_Press(w.txtSearchIDEnd, [](QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        frmSearchMemberMeasureData.cmdSearchData->setFocus();
        return true;
    });
    platform::On_Lost_Focus(w.txtSearchIDStart, [] { Format_ID_Box(frmSearchMemberMeasureData.txtSearchIDStart); });
    platform::On_Lost_Focus(w.txtSearchIDEnd, [] {
        // The focus is also lost when the window is being taken down, and then the table is
        // already empty.
        if (!frmSearchMemberMeasureData.form) return;
        Format_ID_Box(frmSearchMemberMeasureData.txtSearchIDEnd);
        // Leaving the end box moves the focus to Search, so the search can be started from the
        // keyboard at once.
        if (frmSearchMemberMeasureData.cmdSearchData) frmSearchMemberMeasureData.cmdSearchData->setFocus();
    });
    QObject::connect(w.cmdSearchData, &QPushButton::clicked, form, cmdSearchData_Click);
    QObject::connect(w.cmdSearchCancel, &QPushButton::clicked, form, cmdSearchCancel_Click);
    QObject::connect(w.cmdSaveFile, &QPushButton::clicked, form, cmdSaveFile_Click);
    QObject::connect(w.cmdFileSaveHidden, &QPushButton::clicked, form, cmdFileSaveHidden_Click);
    QObject::connect(w.cmdSaveFilePath, &QPushButton::clicked, form, cmdSaveFilePath_Click);
    QObject::connect(w.cmdFileSaveToConvert, &QPushButton::clicked, form, cmdFileSaveToConvert_Click);
    // Goes through the reject below, so Exit follows the same rule for a running fill as closing
    // the window does.
    QObject::connect(w.cmdExit, &QPushButton::clicked, form, [form] { form->reject(); });
    QObject::connect(w.txtFileName, &QLineEdit::textChanged, form, [] {
        QLineEdit* box = frmSearchMemberMeasureData.txtFileName;
        Searching_Not_Permission_Character_In_TextBox(box->text().trimmed(), *box);
    });
    FlexGrid* grid = w.GridNormalMeasure;
    QObject::connect(grid, &FlexGrid::MouseUp, grid, [grid](Qt::MouseButton) {
        // A click on the heading row sorts by that column. Not during a fill, because the fill
        // writes at row numbers that sorting would mix up.
        if (!fill.running && grid->MouseRow() == 0 && grid->MouseCol() >= 0)
            Sort_Export_Grid_By_Column(static_cast<int16_t>(grid->MouseCol()));
    });
}

// Holds the parts that depend on the window's life: loading, unloading, resizing, and a close that
// waits for a running fill. The click handlers are free functions sharing the control table.
class FrmSearchMemberMeasureDataWindow : public platform::Form_Dialog {
public:
    explicit FrmSearchMemberMeasureDataWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        form.show = form.activate = [this] { Form_Activate(); };
        form.resize = [this] { Form_Resize(); };
        setObjectName("frmSearchMemberMeasureData");
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
        Load();
    }
    ~FrmSearchMemberMeasureDataWindow() override { UnLoad(); }

    void reject() override {
        // Closing while a search fills the grid stops the fill; the window then closes.
        if (fill.running) {
            // Just notes the wish. The fill loop is still on the call stack at this moment; it
            // stops after the current part and then sends the close itself.
            fill.cancelled = fill.closeAfter = true;
            return;
        }
        QDialog::reject();
    }

private:
    // The order matters: controls, captions, start values, scaling, recording the layout, and
    // connections last, so that none of the steps before sets off a handler.
    void Load() {
        Trace_Window_Load("SearchMemberMeasureData");
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        w = FrmSearchMemberMeasureData_Controls{};
        // A fill whose window was destroyed returns without clearing its state, so each new window
        // begins with a fresh one.
        fill = Fill_State{};
        Build_Controls(this);
        platform::SetCaption(this, "Measure Data Convert Excel File");
        setMinimumSize(platform::twipsToPixels(kMinWidth), platform::twipsToPixels(kMinHeight));
        resize(platform::twipsToPixels(kMinWidth), platform::twipsToPixels(kMinHeight));
        Change_Font_Name_Each_Country(this);
        SetLanguage_Measure_Result_To_EXCEL_Form();
        Form_Control_Setting();
        GridMeasure_GridSetting(w.GridNormalMeasure);
        Grid_Wheel_Scroll_Hook(w.GridNormalMeasure, 1);
        Image_Control_Resize_For_DPI(this);
        // Comes after the scaling for the screen, since later resizing starts from the positions
        // recorded here.
        Form_Control_Position_Save(this, m_layout);
        Connect_Events(this);
        loaded = true;
    }

    // The wheel hook is taken off while the grid's pointer is still known; only after that is the
    // table emptied.
    void UnLoad() {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        if (w.GridNormalMeasure) Grid_Wheel_Scroll_UnHook(w.GridNormalMeasure);
        tfSearchMemberMeasureDataActive = false;
        Trace_Window_Unload("SearchMemberMeasureData");
        w = FrmSearchMemberMeasureData_Controls{};
    }

    void Form_Activate() {
        Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
        tfSearchMemberMeasureDataActive = true;
        // Covers the main window, and does so again at each activation.
        if (QWidget* main = frmTorvanel.form) setGeometry(main->geometry());
    }

    void Form_Resize() {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        if (!Resize_By_Anchors(this, kMinWidth, kMinHeight, w.fraSearchMeasurerInfo, 12, 50, kAnchors, m_layout))
            return;
        // The grid follows its frame, leaving 300 twips of the width and 750 of the height for the
        // margins and the title.
        Set_Twips_Width(w.GridNormalMeasure, Twips_Width(w.fraMemberMeasureList) - 300);
        Set_Twips_Height(w.GridNormalMeasure, Twips_Height(w.fraMemberMeasureList) - 750);
    }

    Form_Control_Layout m_layout;
};

}  // namespace

void SetLanguage_Measure_Result_To_EXCEL_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_Measure_Result_To_EXCEL_Form", 4);
    const FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    // One line of the table below: which control gets which key from which section. A new caption
    // needs a new line there and nothing else.
    struct Caption {
        QObject* control;
        const char* section;
        const char* key;
    };
    const char* convert = "INI_CONVERT_TO_FILE";
    const char* list = "INI_MEASURE_LIST";
    const char* verify = "INI_VERIFY_OPTION_TORVANELFRM";
    const Caption captions[] = {
        {w.form, convert, "strMeasureListToConvertForm"},
        {w.optSearchOption[0], convert, "strSearchOptionID"},
        {w.optSearchOption[1], convert, "strSearchOptionDate"},
        {w.optSearchOption[2], convert, "strSearchOptionAllMember"},
        {w.fraSearchMeasurerInfo, convert, "strSearchMeasureListForConvertFrame"},
        {w.fraMemberMeasureList, convert, "strMeasureListForConvertFrame"},
        {w.lblSearchItem, convert, "strSearchItem"},
        {w.cmdSaveFile, convert, "strFileSaveCommand"},
        {w.cmdSearchData, convert, "strSearchDataCommand"},
        {w.cmdExit, convert, "strExitCommand"},
        {w.fraFileSave, list, "strFileSaveFrame"},
        {w.optSaveFile[0], list, "strFileSaveOptionExcel"},
        {w.optSaveFile[1], list, "strFileSaveOptionText"},
        {w.lblSaveFileName, list, "strSaveFileName"},
        {w.lblSelectFilePath, list, "strSaveFilePath"},
        {w.cmdFileSaveToConvert, list, "strFileSaveCommand"},
        {w.cmdFileSaveHidden, list, "strFileHiddenCommand"},
        {w.lblVerifyStartIDNumber, verify, "strVerifyStartID"},
        {w.lblVerifyEndIDNumber, verify, "strVerifyEndID"},
        {w.lblVerifyStartDate, verify, "strVerifyStartDate"},
        {w.lblVerifyEndDate, verify, "strVerifyEndDate"},
    };
    // The caption set when the control was built goes in as the fallback for a key the language
    // file does not have.
    for (const Caption& c : captions)
        if (c.control) platform::SetCaption(c.control, GetString_ofINI(c.section, c.key, platform::Caption(c.control)));
}

void optSearchOption_Click(int index) {
    if (!tfSearchMemberMeasureDataActive) return;
    Fill_LogSave("FUNCTIOM", "optSearchOption_Click", 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    intSearchOption = static_cast<int16_t>(index);
    const bool ids = index == 0, dates = index == 1;
    // The two sets of fields lie over each other, so at most one may be visible. With option 2
    // both conditions are false and no range field shows.
    for (QWidget* c : std::initializer_list<QWidget*>{w.lblVerifyStartIDNumber, w.lblVerifyEndIDNumber,
                                                      w.txtSearchIDStart, w.txtSearchIDEnd})
        c->setVisible(ids);
    for (QWidget* c : std::initializer_list<QWidget*>{w.lblVerifyStartDate, w.lblVerifyEndDate, w.dtpSearchStartDate,
                                                      w.dtpSearchEndDate})
        c->setVisible(dates);
    if (ids && strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(w.txtSearchIDStart, 2);
    // Changing the option clears the typed IDs and sets the dates back, so no range from an
    // earlier choice remains.
    Search_Option_Initial();
}

void Search_Option_Initial() {
    Fill_LogSave("FUNCTIOM", "Search_Option_Initial", 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    for (QLineEdit* box : {w.txtSearchIDStart, w.txtSearchIDEnd}) {
        box->clear();
        // At least 1, because a maximum length of 0 would let nothing be typed.
        box->setMaxLength(std::max(1, intUsedIDNumberLength));
    }
    // The dates start as the last 30 days up to today.
    w.dtpSearchStartDate->setDate(QDate::currentDate().addDays(-30));
    w.dtpSearchEndDate->setDate(QDate::currentDate());
}

// Checks the input of the chosen option, and empties the grid just before the search starts. A
// refused input therefore leaves the rows of the last search standing.
void cmdSearchData_Click() {
    const QString name = "cmdSearchData_Click";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    // Stops a second search from starting inside the event handling of a running one.
    if (!w.form || fill.running) return;
    QString start, end;
    if (intSearchOption == 0) {
        const QString first = w.txtSearchIDStart->text().trimmed(), last = w.txtSearchIDEnd->text().trimmed();
        if (first.isEmpty()) {
            platform::MsgBox(Range_Message(kStartIdEmpty));
            SetFocus_TextBox(w.txtSearchIDStart);
            return;
        }
        if (last.isEmpty()) {
            platform::MsgBox(Range_Message(kEndIdEmpty));
            SetFocus_TextBox(w.txtSearchIDEnd);
            return;
        }
        // Compared as numbers, so that 9 comes before 10, which as text would be the other way
        // round. Equal IDs are allowed.
        if (Whole_Value(last) < Whole_Value(first)) {
            platform::MsgBox(Range_Message(kIdOrder));
            SetFocus_TextBox(w.txtSearchIDStart);
            return;
        }
        start = first;
        end = last;
    } else if (intSearchOption == 1) {
        const QDate first = w.dtpSearchStartDate->date(), last = w.dtpSearchEndDate->date();
        // The same day at both ends is accepted; a negative number of days means the end lies
        // before the start.
        if (first.daysTo(last) < 0) {
            platform::MsgBox(Range_Message(kDateOrder));
            w.dtpSearchStartDate->setFocus();
            return;
        }
        // Given on as text in the short form, since the message for an empty result shows the
        // range as it stands. Search_Range turns it into the form the query needs.
        start = platform::vbFormatDate(first, strShortDateFormat);
        end = platform::vbFormatDate(last, strShortDateFormat);
    }
    if (intSearchOption != 2 && (start.isEmpty() || end.isEmpty())) return;
    Recorded_Step(name, [] { Grid_Reset(); });
    Display_Search_MeasureData_For_Convert(intSearchOption, start, end);
}

// Returns the number of rows found, also when the fill was cancelled before all were written.
// Without a window, after a failed count or with no rows it returns 0.
int32_t Display_Search_MeasureData_For_Convert(int16_t option, const QString& start, const QString& end) {
    const QString name = "Display_Search_MeasureData_For_Convert";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    if (!w.form) return 0;
    // The number of grid columns decides which table columns are read, so the grid must be set up
    // before this point.
    Search_Pages pages(option, start, end, w.GridNormalMeasure->Cols());
    int count = 0;
    if (!Recorded_Step(name, [&] { count = pages.Count(); })) return 0;
    if (count == 0) {
        platform::MsgBox(No_Data_Message(option, start, end), platform::vbInformation);
        return 0;
    }
    // After events have run, this pointer tells whether the dialog still exists; w is a global
    // table and stays valid either way.
    const QPointer<QDialog> form = w.form;
    fill.cancelled = false;
    Fill_Running(true);
    w.ProgressBarSearch->setRange(0, count);
    w.ProgressBarSearch->setValue(0);
    FlexGrid* grid = w.GridNormalMeasure;
    bool rowUnit = tfCurrentIsKgLb;
    // Row 0 holds the headings, so the first record goes into row 1.
    int nextRow = 1;
    // Window events run after every part of the rows (the progress bar moves,
    // Cancel and the close are heard); the grid's updates are held between its
    // showings, every kGridShowMs, and after the fill.
    const QPointer<FlexGrid> shown = grid;
    QElapsedTimer sinceShown, sinceProgress;
    sinceShown.start();
    sinceProgress.start();
    grid->setUpdatesEnabled(false);
    // Lets the grid repaint for one round of events if it is due, then holds it again. The pointer
    // is tested a second time because those events may have destroyed the grid.
    const auto events = [&shown, &sinceShown] {
        const bool show = sinceShown.elapsed() >= kGridShowMs;
        if (show && shown) shown->setUpdatesEnabled(true);
        Let_Events_Run(1);
        if (show) {
            if (shown) shown->setUpdatesEnabled(false);
            sinceShown.restart();
        }
    };
    bool more = true;
    // Ends when the rows are used up, a part failed, the window is gone, or the user cancelled.
    while (more && form && !fill.cancelled) {
        more = Recorded_Step(name, [&] {
            int rows = 0;
            QElapsedTimer reading;
            reading.start();
            platform::Recordset rs = pages.Next(rows);
            // Measures the reading alone; the time for writing into the grid does not influence
            // the size of the parts.
            pages.Took(reading.elapsed());
            // An empty part is not a failure: it comes at the end, when no rows without a key were
            // left out.
            if (rows == 0) {
                rs.Close();
                return;
            }
            const int before = nextRow;
            // The record set is handed over, and with it the number of rows to write, which may be
            // less than the set holds. The next free row comes back.
            nextRow = Display_Grid_Member_Measure_Info_For_Convert(grid, std::move(rs), nextRow, rowUnit, rows);
            pages.Written(nextRow - before);
            if (sinceProgress.elapsed() >= kProgressMs) {
                w.ProgressBarSearch->setValue(nextRow - 1);
                sinceProgress.restart();
            }
            // Comes last in the step, because the window may close in here and nothing after it
            // may touch a control.
            events();
        });
        // A failed step ends the loop even if rows are left.
        more = more && pages.More();
    }
    // Repainting must be switched on again on every way out of the loop, or the grid would stay
    // frozen after a cancel.
    if (shown) shown->setUpdatesEnabled(true);
    // With the dialog gone there are no controls to restore.
    if (!form) return count;
    // Shows the true end, as the last parts may have come too soon after one another to move the
    // bar.
    w.ProgressBarSearch->setValue(nextRow - 1);
    Fill_Running(false);
    if (fill.closeAfter) {
        fill.closeAfter = false;
        // Queued, so the dialog closes after this function and the click that started it have
        // returned. By then the fill no longer counts as running, and reject lets the close
        // through.
        QMetaObject::invokeMethod(form.data(), &QDialog::reject, Qt::QueuedConnection);
    }
    return count;
}

bool Search_Running() { return fill.running; }

void cmdSearchCancel_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSearchCancel_Click", 4);
    // Sets the flag and nothing more; the loop restores the controls when it sees it. Rows already
    // written stay in the grid.
    if (fill.running) fill.cancelled = true;
}

int GridNormalMeasure_Compare(int row1, int row2) {
    const FlexGrid* grid = frmSearchMemberMeasureData.GridNormalMeasure;
    // Without a grid all rows count as equal.
    return grid ? Measure_Grid_Compare(*grid, intSortColumn, row1, row2) : 0;
}

void Sort_Export_Grid_By_Column(int16_t intColumn) {
    Sort_Measure_Grid_By_Column(frmSearchMemberMeasureData.GridNormalMeasure, intColumn, intSortColumn, GridNormalMeasure_Compare);
}

// Fills in a name and a folder if they are missing, then slides the panel from its parking place
// to the middle. A name typed earlier is kept.
void cmdSaveFile_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSaveFile_Click", 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    if (!w.form || fill.running) return;
    if (w.txtFileName->text().trimmed().isEmpty()) {
        const QDateTime now = QDateTime::currentDateTime();
        // A name from date and time, eight digits, an underscore and six digits, so two exports
        // seldom propose the same one.
        w.txtFileName->setText(now.toString("yyyyMMdd") + "_" + now.toString("HHmmss"));
    }
    if (w.lblSaveFilePath->text().trimmed().isEmpty()) w.lblSaveFilePath->setText(INSTALL_ROOT);
    QWidget* panel = w.picFileSave;
    panel->show();
    panel->raise();
    const QPointer<QWidget> alive = panel;
    // Slides just when the panel is parked; if it is already in, a second click leaves it in its
    // place.
    if (Twips_Left(panel) >= kParkedLeft) {
        const int target = Panel_Target(panel);
        // Stops at the first step at or past the target. At the minimum width, before rounding to
        // pixels, 42 steps lead from 25500 to 4500, the target being 4628.
        while (alive && Twips_Left(panel) > target) {
            Let_Events_Run(2);
            // The events let through for the movement can close the window, and the panel with it.
            if (!alive) return;
            Set_Twips_Left(panel, Twips_Left(panel) - kSlideStep);
        }
    }
    // Searching and the grid stay blocked while the panel is open, so the rows to be saved do not
    // change.
    if (alive) Enable_Search_And_Grid(false);
}

void cmdFileSaveHidden_Click() {
    Fill_LogSave("FUNCTIOM", "cmdFileSaveHidden_Click", 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    if (!w.form) return;
    QWidget* panel = w.picFileSave;
    const QPointer<QWidget> alive = panel;
    // The reverse slide starts when the panel has arrived at its target. In both cases the panel
    // is hidden afterwards and the search and grid are enabled again.
    if (Twips_Left(panel) <= Panel_Target(panel)) {
        while (alive && Twips_Left(panel) < kParkedLeft) {
            Let_Events_Run(2);
            if (!alive) return;
            Set_Twips_Left(panel, Twips_Left(panel) + kSlideStep);
        }
    }
    if (!alive) return;
    panel->hide();
    Enable_Search_And_Grid(true);
}

void optSaveFile_Click(int index) {
    if (!tfSearchMemberMeasureDataActive) return;
    Fill_LogSave("FUNCTIOM", "optSaveFile_Click", 4);
    tfSaveTextFile = index == 1;
    frmSearchMemberMeasureData.txtFileName->setFocus();
}

void cmdSaveFilePath_Click() {
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    const QString shown = w.lblSaveFilePath->text().trimmed();
    QString folder = Choose_Export_Folder(shown.isEmpty() ? INSTALL_ROOT : shown, w.form);
    // An empty answer means cancelled, and the folder shown stays. The second test covers a window
    // unloaded during the choice.
    if (folder.isEmpty() || !frmSearchMemberMeasureData.form) return;
    // The folder is kept with a separator at its end, so a file name can be added directly.
    if (!folder.endsWith('/')) folder += '/';
    w.lblSaveFilePath->setText(folder);
}

// Lists all grid columns as numbers joined by bars: three columns give "0|1|2". Without a grid the
// list is empty and the caller writes no text file.
QString Select_Grid_Col_For_Write_File() {
    const QString name = "Select_Grid_Col_For_Write_File";
    Fill_LogSave("FUNCTIOM", name, 4);
    FlexGrid* grid = frmSearchMemberMeasureData.GridNormalMeasure;
    QStringList columns;
    for (int c = 0; grid && c < grid->Cols(); ++c) columns << QString::number(c);
    return columns.join("|");
}

// Checks the name and folder, builds the path, asks, and then writes the grid by one of three
// ways: text, the spreadsheet program, or the other workbook writer.
void cmdFileSaveToConvert_Click() {
    const QString name = "cmdFileSaveToConvert_Click";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
    if (!w.form || fill.running) return;
    // A typed name stays a name inside the chosen folder: anything before a separator goes.
    const QString fileName = QFileInfo(w.txtFileName->text().trimmed().replace('\\', '/')).fileName().trimmed();
    // The two dot names stand for folders, so they are refused like an empty name.
    if (fileName.isEmpty() || fileName == "." || fileName == "..") {
        platform::MsgBox(Of("Input file name.", "Eingabe des Dateinamens.", "파일명을 입력해 주시기 바랍니다.",
                            "ファイル名を入力してください。", "请输入文件名"),
                         platform::vbExclamation);
        SetFocus_TextBox(w.txtFileName);
        return;
    }
    const QString folder = w.lblSaveFilePath->text().trimmed();
    if (folder.isEmpty()) {
        platform::MsgBox(Of("Specify the path in order to save file.", "Geben Sie den Pfad ein, um die Datei zu speichern.",
                            "파일을 저장하기 위해 경로를 설정하여 주십시오.", "ファイルを保存する経路を設定してください。",
                            "请选择保存文件的路径"),
                         platform::vbExclamation);
        w.cmdSaveFilePath->setFocus();
        return;
    }
    // Taken once, so the extension, the question and the writer all follow the same choice even if
    // events change the option meanwhile.
    const bool text = tfSaveTextFile;
    const QString kind = text ? "TEXT" : "EXCEL";
    const QString extension = text ? ".txt" : ".xls";
    QString path = folder + (folder.endsWith('/') ? "" : "/") + fileName;
    // Adds the extension unless the name already ends with it: "list" becomes "list.xls", while
    // "list.xls" stays as it is.
    if (path.right(4) != extension) path += extension;
    // The question names the file as it will be written: the spreadsheet program's route writes a workbook.
    const QString asked = !text && tfUseMsExcel ? Excel_Workbook_Path(path) : path;
    if (platform::MsgBox(Save_Question(kind, asked), platform::vbOKCancel | platform::vbExclamation) != platform::vbOK)
        return;
    // The question ran an event loop, so the window is tested again before the grid is used.
    if (!frmSearchMemberMeasureData.form) return;
    FlexGrid* grid = w.GridNormalMeasure;
    if (text) {
        QString columns;
        // Chooses all columns; the same list then serves for both column arguments of the writer.
        Recorded_Step(name, [&] { columns = Select_Grid_Col_For_Write_File(); });
        if (!columns.isEmpty()) Write_From_MSFlexGrid_To_File(grid, path, columns, columns, Report_Title());
        Fill_LogSave("SAVE_FILE", path, 1);
        Text_Created_Message(path);
        return;
    }
    clsExcelFileSave writer;
    if (tfUseMsExcel) {
        // This way works through the installed program, so without it there is only a message and
        // no file.
        if (!tfExcelAvailable) {
            platform::MsgBox("Excel is not installed in your computer!");
            return;
        }
        writer.Save_File_Excel_Object(grid, path, QString(), QString());
    } else {
        writer.Save_File_Excel_ADO(grid, path, QString());
    }
    Fill_LogSave("SAVE_FILE", path, 1);
}

}  // namespace search_measure_data

void Show_frmSearchMemberMeasureData() {
    // A second call while the window is open does nothing, since the handlers share one control
    // table.
    if (frmSearchMemberMeasureData.form) return;
    const QPointer<QDialog> dialog = new search_measure_data::FrmSearchMemberMeasureDataWindow(frmTorvanel.form);
    dialog->exec();
    // Deleting runs UnLoad, which empties the table and so allows the next opening. If the owner
    // already destroyed the dialog, the pointer is null and this does nothing.
    delete dialog.data();
}
