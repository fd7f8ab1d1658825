/*
 * Runs the modal window that lists a member's measurements between two dates and can sort, print,
 * save or delete them, open a result page or send the member to a pedometer. The window class
 * fills the global frmMeasureResult with its controls when it is built and empties it when
 * destroyed; the free functions reach the controls through that global. A search goes from the
 * text box or a suggestion list to txtSearchContent_Search, which resets the grid and has
 * Display_Grid_Member_Measure_Info_SQL query the database and hand over the rows. Typing is
 * ignored until tfMeasureResultActive is set at activation.
 */
#include "history/frm_measure_result.h"

#include "database/grid_setup.h"
#include "database/verify_queries.h"
#include "database/measure_grid_rows.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "database/settings.h"
#include "foundation/main_window.h"
#include "foundation/pedometer_port.h"
#include "devicelink/link_state.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/dates.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "foundation/window_registry.h"
#include "history/measure_grid_sort.h"
#include "history/measure_list_print.h"
#include "platform/fonts.h"
#include "platform/captions.h"
#include "platform/control_events.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "sheets/engine/frm_member_result_page.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <cmath>

using platform::FlexGrid;
using namespace measure_result;

// Pointers to the controls of the one open window. They own nothing: the Qt parents delete the
// controls. All are null while no window exists, so a non-null form serves as the test that the
// window is open.
FrmMeasureResult_Controls frmMeasureResult;
// 0 searches by ID number and 1 by member name; the value picks the suggestion list, the ID
// formatting and the database column. Each opening starts again at 0.
int16_t intSearchOption = 0;
bool tfSaveTextFile = false;
int16_t intSortColumn = 0;

namespace {

constexpr const char* kSection = "INI_MEASURE_LIST";
constexpr const char* kGridSection = "INI_GRID_TORVANELFRM";
// In twips, 1440 to the inch: at 96 pixels an inch one pixel is 15 twips, so this is 1024 by 768
// pixels. It is both the first size of the window and the size that Form_Resize hands to
// Resize_By_Anchors.
constexpr int kMinWidth = 15360, kMinHeight = 11520;

// The 32 base headings, the 15 headings of the extra columns and the 7 goal and
// wrestler headings of TRELLIMAR 520.
constexpr const char* kBaseHeading =
    "Date|Time|ID Number|Sex|Age|A.M.B.|Height|Weight|P.B.F.|M.B.F.|L.B.M.|T.B.W.|S.L.M.|B.M.I.|Fatness|Std. WT|"
    "Waist|W.H.R.|B.M.R.|T.E.E.|Impedance|BCM In Water|BCM Out Water| EDEMA JUDGE|Systolic|Mean Press|Diastolic|"
    "Pulse|P.R.P.|Index|Runo Height|Runo Weight";
// These take columns 32 (Body Type) to 46 (Muscle Trunk), and the goal headings after them 47 to
// 53. The width code uses the bare numbers, so a heading inserted or dropped here shifts the later
// numbers it relies on.
constexpr const char* kExtraHeading =
    "Body Type|W.H.R. Level|V.F.A.|Visceral Fat|Subcutaneous Fat|Fat Left Arm|Fat Right Arm|Fat Left Leg|"
    "Fat Right Leg|Fat Trunk|Muscle Left Arm|Muscle Right Arm|Muscle Left Leg|Muscle Right Leg|Muscle Trunk";
constexpr const char* kGoalHeading =
    "G.Target PBF|G.Predicted Weight|G.Predicted Fat Mass|G.Control|W.Target PBF|W.Min Weight|W.Fat Mass";

const Country_Texts kInputSearch = {
    "Input ID number or name you want to search.", "Eingabe der ID-Nummer oder nach Name suchen.",
    QString::fromUtf8("검색하고자 하는 ID번호 혹은 이름을 입력하여 주시기 바랍니다."),
    QString::fromUtf8("请输入要检索的编号或姓名"), QString::fromUtf8("検索したいIDまたは名前を入力してください。"),
};
const Country_Texts kUploaded = {
    "Lifecorder member information is uploaded as the data of selected date.",
    "Lifecorder member information is uploaded as the data of selected date.",
    QString::fromUtf8("선택된 날짜의 데이터로 Lifecorder 회원 정보를 업로드 하였습니다."),
    QString::fromUtf8("选定日期内Lifecoder会员信息已上传。"),
    QString::fromUtf8("選択された日付のデータでライフコーダ会員情報をアップロードしました"),
};

QString model() { return strSelectMachine.trimmed().toUpper(); }
bool isTL520() { return model() == QLatin1String("TRELLIMAR 520"); }
bool japanDelkar() { return strMultiCountry == "JAPAN" && model() == QLatin1String("DELKAR DORE"); }
bool chinaDelkar2() { return strMultiCountry == "CHINA" && model() == QLatin1String("DELKAR DORE II"); }
QString idPattern() { return QString(intUsedIDNumberLength, '0'); }

// Makes a child control placed in twips within its parent, which then owns it. A null caption,
// QString(), leaves the caption untouched, while an empty one, "", is set as an empty text. The
// style sheets and kAnchors refer to controls by the object name given here.
template <class T>
T* make(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height) {
    auto* control = new T(parent);
    control->setObjectName(name);
    if (!caption.isNull()) platform::SetCaption(control, caption);
    Set_Twips_Geometry(control, left, top, width, height);
    return control;
}

void setIndex(QWidget* control, int index) { control->setProperty("index", index); }

// ---------------------------------------------------------------------------
// Column widths of the list grid.

struct Width_Context {
    QString model, country;
    int idLength;
    bool waist, omreRuno, pounds;
};

bool isRuno(const Width_Context& x) { return Is_One_Of(x.model, {"SUVO RUNO", "RUNO 627"}); }
// The models that keep their water and edema columns hidden in JAPAN.
bool inG11(const Width_Context& x) {
    return Is_One_Of(x.model, {"NUVA", "NUVEK", "QALM 810", "QALM 610", "QALM 410", "BREV 240", "SUVO 582 DORE",
                               "TRELLIMAR 520", "TRELLIMAR 527", "EZA 461", "EZA 868"});
}

// Width in twips by column number and model for the 32 base columns; 0 hides a column. The German,
// pound and goal widths are laid over this result later by MeasureResult_ColWidth_Setting.
int Base_Width(int col, const Width_Context& x) {
    const bool japan = x.country == "JAPAN";
    switch (col) {
    case 0:
    case 1: return 1875;
    case 2:
        // Room for the ID at 195 twips a character once it has 18 or more, and at any length for
        // the five named models. A length of 10 gives 1500 for NUVA but 1950 for EZA 461; a length
        // of 20 gives 3900 for both.
        return x.idLength < 18 && !Is_One_Of(x.model, {"EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"})
                   ? 1500
                   : x.idLength * 195;
    case 8: return isRuno(x) ? 2250 : 1500;
    case 13: return isRuno(x) ? 3000 : 1500;
    case 14: return isRuno(x) ? 2550 : 1500;
    case 16:
        return japan && x.waist &&
                       Is_One_Of(x.model, {"QALM 810", "QALM 610", "QALM 410", "BREV 240", "NUVA", "DELKAR DORE II",
                                           "DELKAR DORE", "PYRANO DORE", "OBRU 6.6 DORE", "SUVO 582 DORE",
                                           "TRELLIMAR 520", "TRELLIMAR 527", "EZA 461", "EZA 868"})
                   ? 1650
                   : 0;
    case 17:
    case 19: return 2850;
    case 20: return 1800;
    case 21:
    // The two water columns: shown for DELKAR DORE II in any country, and in JAPAN for the models
    // outside inG11. PYRANO DORE gets 1560 in JAPAN and 0 in KOREA.
    case 22: return x.model == "DELKAR DORE II" || (japan && !inG11(x)) ? 1560 : 0;
    case 23:
        // Follows the water columns in JAPAN except for PLUSOMRE 414, SUVO RUNO and RUNO 627,
        // which show water but no edema there. DELKAR DORE shows edema in every country, though
        // its water columns appear only in JAPAN.
        return Is_One_Of(x.model, {"DELKAR DORE", "DELKAR DORE II"}) || (x.model == "QALM 810" && x.country == "KOREA") ||
                       (japan && !inG11(x) && !Is_One_Of(x.model, {"PLUSOMRE 414", "SUVO RUNO", "RUNO 627"}))
                   ? 2100
                   : 0;
    case 24:
    case 25:
    case 26:
    case 27: return 1650;
    case 28:
        return Is_One_Of(x.model, {"EZA 461", "EZA 868", "TRELLIMAR 520", "TRELLIMAR 527", "BREV 240"}) ||
                       (x.country == "ENGLISH" && Is_One_Of(x.model, {"NUVA", "NUVEK"}))
                   ? 0
                   : 1650;
    case 29: return 0;
    case 30:
    case 31:
        if (isRuno(x)) return x.country == "ENGLISH" ? 2250 : 1950;
        return x.model == "PLUSOMRE 414" && x.omreRuno ? 1950 : 0;
    default: return col <= 18 ? 1500 : 0;  // 3 to 7, 9 to 12, 15, 18
    }
}

// In GERMAN these columns are wider (or narrower).
constexpr std::pair<int, int> kGermanWidths[] = {{8, 2700},  {11, 1800}, {15, 2250}, {17, 2250},
                                                 {18, 3750}, {19, 4500}, {20, 2250}, {24, 3150},
                                                 {25, 3150}, {26, 3150}, {27, 1500}};
// A member kept in pounds has none of these.
constexpr int kPoundHidden[] = {5, 12, 14, 19, 25, 28};
constexpr std::pair<int, int> kTL520Goal[] = {{47, 2550}, {48, 3000}, {49, 3150}, {50, 2550}};

// The width a heading text takes in the grid's font, in twips.
int Heading_Width(FlexGrid* grid, int col) {
    const QFontMetrics fm(grid->font());
    // Eight pixels of room are added to the text. It is read from row 0, so the headings must be
    // in the grid before the widths are worked out.
    return platform::pixelsToTwips(fm.horizontalAdvance(grid->TextMatrix(0, col)) + 8);
}

// ---------------------------------------------------------------------------
// Messages.

QString No_Data_Message(const QDate& start, const QDate& end) {
    const QString country = strMultiCountry;
    const QString s = start.toString("yyyy-MM-dd"), e = end.toString("yyyy-MM-dd");
    const QString two = "\r\n\r\n";
    if (country == "KOREA")
        return QString::fromUtf8("조회 일자 : ") + s + " ~ " + e + two + QString::fromUtf8("측정된 데이타가 없습니다. ") + two +
               QString::fromUtf8("날짜를 확인한 후 다시 조회하여 주십시오.");
    if (country == "JAPAN")
        return QString::fromUtf8("検索期間 : ") + platform::vbFormatDate(start, strDateFormat) + " ~ " +
               platform::vbFormatDate(end, strDateFormat) + two + QString::fromUtf8("測定データがありません。") + two +
               QString::fromUtf8("日付を確認した後、再度検索してください。");
    if (country == "CHINA")
        return QString::fromUtf8("检索日期 :  ") + s + " ~ " + e + two + QString::fromUtf8("无测量数据 ") + two +
               QString::fromUtf8("请确认日期，重新检索");
    if (country == "GERMAN")
        return "Suchzeitraum : " + s + " ~ " + e + two + "Es gibt keine Messdaten." + two +
               "Erneut Abfrage nach Kontrolle des Datums.";
    return "Search period : " + s + " ~ " + e + two + "There are no measured data." + two +
           "Inquire again after checking the date.";
}

void Show_Input_Search_Message() {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    platform::MsgBox(Text_For_Country(kInputSearch), platform::vbExclamation);
    if (w.txtSearchContent) SetFocus_TextBox(w.txtSearchContent);
}

// ---------------------------------------------------------------------------
// Search input.

QListWidget* Current_List() {
    const FrmMeasureResult_Controls& w = frmMeasureResult;
    return intSearchOption == 0 ? w.lstMemberIDNumber : w.lstMemberName;
}

void List_Box_Hidden_Here() {
    const FrmMeasureResult_Controls& w = frmMeasureResult;
    if (w.lstMemberIDNumber) w.lstMemberIDNumber->hide();
    if (w.lstMemberName) w.lstMemberName->hide();
}

// Fills the suggestion list of the chosen search option from what stands in the box. An ID is
// first brought to its formatted form, so the list is matched against that and not the raw input;
// an empty ID box hides the list, while an empty name is passed on as it is.
void Match_Search_Text() {
    const FrmMeasureResult_Controls& w = frmMeasureResult;
    const QString text = w.txtSearchContent->text().trimmed();
    if (intSearchOption == 0) {
        if (text.isEmpty()) {
            w.lstMemberIDNumber->hide();
            return;
        }
        Member_Suggestions_Type_Ahead(w.lstMemberIDNumber, "id_num", Get_ID_Format(text, idPattern()));
    } else {
        Member_Suggestions_Type_Ahead(w.lstMemberName, "pname", text);
    }
}

void optSearchOption_Click(int index) {
    if (!tfMeasureResultActive) return;
    Fill_LogSave("FUNCTIOM", "optSearchOption_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    // Stored before the box is cleared: clear() emits textChanged when the box held text, and
    // Match_Search_Text then chooses its list and column by this value.
    intSearchOption = static_cast<int16_t>(index == 0 ? 0 : 1);
    if (strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(w.txtSearchContent, index == 0 ? 2 : 0);
    w.txtSearchContent->clear();
    w.txtSearchContent->setFocus();
}

// Enter (or a double click) in a member list: the search with its entry.
void List_Choose() { measure_result::txtSearchContent_Search(); }

void List_Escape(QListWidget* list) {
    list->hide();
    SetFocus_TextBox(frmMeasureResult.txtSearchContent);
}

// Wires the search box, the two options and the two suggestion lists. The options and the box use
// w.form as the context of their Qt connections, which therefore end with it.
void Connect_Search_Events() {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    for (int k = 0; k < 2; ++k)
        QObject::connect(w.optSearchOption[static_cast<size_t>(k)], &QRadioButton::toggled, w.form, [k](bool on) {
            // One click toggles both options, the old one off and the new one on; only the second
            // is acted on, so the box is cleared once.
            if (on) optSearchOption_Click(k);
        });
    QObject::connect(w.txtSearchContent, &QLineEdit::textChanged, w.form, [] {
        // setText() from code emits textChanged as well, so the places that fill the box
        // themselves block its signals to keep the list from opening.
        if (tfMeasureResultActive) Match_Search_Text();
    });
    platform::On_Left_Click(w.txtSearchContent, Match_Search_Text);
    platform::On_Key_Press(w.txtSearchContent, [](QKeyEvent& key) {
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            measure_result::txtSearchContent_Search();
            return true;
        }
        if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
            QListWidget* list = Current_List();
            if (!list->isVisible()) return false;
            When_Press_Up_Down_Key_ListBox_SetFocus(list);
            return true;
        }
        return false;
    });
    platform::On_Lost_Focus(w.txtSearchContent, [] {
        QLineEdit* box = frmMeasureResult.txtSearchContent;
        // An ID gets its formatted form when the box is left; names stay as typed. An empty ID
        // stays empty and is not run through Get_ID_Format.
        if (intSearchOption != 0 || !box) return;
        const QString text = box->text().trimmed();
        const QSignalBlocker quiet(box);  // the formatted ID matches the list again only when typed
        box->setText(text.isEmpty() ? QString() : Get_ID_Format(text, idPattern()));
    });
    platform::On_Got_Focus(w.txtSearchContent, [] {
        SetFocus_TextBox(frmMeasureResult.txtSearchContent);
        List_Box_Hidden_Here();
    });
    for (QListWidget* list : {w.lstMemberIDNumber, w.lstMemberName}) {
        platform::On_Key_Press(list, [list](QKeyEvent& key) {
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
                List_Choose();
                return true;
            }
            if (key.key() == Qt::Key_Escape) {
                List_Escape(list);
                return true;
            }
            return false;
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list, List_Choose);
    }
    // The lists lie over the other controls, so they are hidden as soon as the focus moves to one
    // of these.
    for (QWidget* control : {static_cast<QWidget*>(w.GridNormalMeasure), static_cast<QWidget*>(w.cmdSearchData),
                             static_cast<QWidget*>(w.cmdSaveFile), static_cast<QWidget*>(w.cmdDelete),
                             static_cast<QWidget*>(w.cmdPrintMeasureData)})
        platform::On_Got_Focus(control, List_Box_Hidden_Here);
    QObject::connect(w.GridNormalMeasure, &FlexGrid::Click, w.form, List_Box_Hidden_Here);
}

// ---------------------------------------------------------------------------
// Grid reset before every search.

void Grid_Initial_Setting() {
    Fill_LogSave("FUNCTIOM", "Grid_Initial_Setting", 4);
    FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
    // Hidden while it is emptied and rebuilt, so the steps between are not painted.
    // GridMeasure_GridSetting also takes the grid back to 41 rows, which undoes the growth of an
    // earlier search.
    grid->hide();
    Entire_GridCell_Clear(grid, Measure_List_Heading_Text());
    GridMeasure_GridSetting(grid);
    grid->show();
}

// ---------------------------------------------------------------------------
// Pedometer button.

// The blink phase of the pedometer button (cleared at load).
bool lifeCorderBlink = false;

// Runs twice a second once Form_Activate has started the timer. Each tick swaps the button colour,
// so a full blink takes one second, and asks the port whether the device answers; the button is
// then shown or hidden to match. An unset port function counts as no answer.
void tmrLifeCorderImageChange_Timer() {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    if (!w.cmdLifecorderWrite) return;
    lifeCorderBlink = !lifeCorderBlink;
    w.cmdLifecorderWrite->setStyleSheet(lifeCorderBlink ? "background-color: #FFFFFF" : "background-color: rgb(139, 162, 255)");
    const bool answers = PedometerPort.Simple_LifeCorder_Connect && PedometerPort.Simple_LifeCorder_Connect();
    if (w.cmdLifecorderWrite->isVisible() != answers) w.cmdLifecorderWrite->setVisible(answers);
}

QString Upload_Question(const QString& date, const QString& id, const QString& height, const QString& weight,
                        const QString& bmr, QString& title) {
    const QString country = strMultiCountry;
    const QString h = platform::vbFormat(height, "#00.0"), wt = platform::vbFormat(weight, "#00.0");
    const QString d = platform::vbFormatDate(Read_Date_Text(date), strDateFormat);
    // Lays out the five label and value pairs in the fixed order date, ID, height, weight, bmr,
    // then a blank line and the question. Each language passes its labels in that order; kcal is a
    // parameter because JAPAN leaves the unit out.
    const auto lines = [&](const char* l1, const char* l2, const char* l3, const char* l4, const char* l5,
                           const QString& kcal, const char* question) {
        return QString::fromUtf8(l1) + d + "\r\n" + QString::fromUtf8(l2) + id + "\r\n" + QString::fromUtf8(l3) + h +
               "cm\r\n" + QString::fromUtf8(l4) + wt + "kg\r\n" + QString::fromUtf8(l5) + bmr + kcal + "\r\n\r\n" +
               QString::fromUtf8(question);
    };
    if (country == "KOREA") {
        title = QString::fromUtf8("Lifecorder 회원정보 업로드 ");
        return lines("측정 날짜   : ", "회원 ID번호 : ", "회원 신장   : ", "회원 체중   : ", "기초대사량  : ", "kcal",
                     "Lifecorder에 회원정보를 업로드 하시겠습니까?");
    }
    if (country == "JAPAN") {
        title = QString::fromUtf8("ライフコーダ会員選択");
        return lines("測定日付    : ", "会員 ID番号 : ", "会員 身長   : ", "会員 体重   : ", "基礎代謝量  : ", "",
                     "ライフコーダに会員情報をアップロードなさいますか?");
    }
    if (country == "CHINA") {
        title = QString();
        return lines("测量日期   : ", "编号   : ", "身高   : ", "体重   : ", "基础代谢量    : ", "kcal",
                     "是否将会员信息上传到Lifecoder。");
    }
    title = "Lifecorder Member Data Upload.";
    return lines("Measured Date   : ", "Member ID      : ", "Member Height  : ", "Member Weight  : ", "BMR         : ",
                 "kcal", "Do you want to upload member information to Lifecorder?");
}

// ---------------------------------------------------------------------------
// The window.

void Build_Controls(QDialog* form) {
    FrmMeasureResult_Controls& w = frmMeasureResult;
    w.form = form;
    form->setStyleSheet("QDialog#frmMeasureResult { background-color: #F1F3FF; }");
    w.fraMemebrInfo = make<QGroupBox>(form, "fraMemebrInfo", "Memeber Info", 90, 60, 15105, 2625);
    w.fraSearchOption = make<QFrame>(w.fraMemebrInfo, "fraSearchOption", QString(), 120, 330, 14925, 2175);
    w.fraSearchOption->setStyleSheet("QFrame#fraSearchOption { background-color: #8BA2FF; }");
    QWidget* s = w.fraSearchOption;
    w.shpLine = make<QFrame>(s, "shpLine", QString(), 60, 60, 7095, 2025);
    w.shpLine->setFrameShape(QFrame::Box);
    w.shpLine->setStyleSheet("color: white;");
    // As tall as a line of the CJK fonts at their size.
    w.lblSearchItem = make<QLabel>(s, "lblSearchItem", "Search Item :", 120, 330, 1935, 450);
    w.lblSearchDate = make<QLabel>(s, "lblSearchDate", "Search Date :", 120, 990, 1935, 450);
    w.fraOption = make<QGroupBox>(s, "fraOption", "", 2070, 90, 5025, 765);
    w.optSearchOption[0] = make<QRadioButton>(w.fraOption, "optSearchOption", "ID Number", 120, 300, 2325, 315);
    w.optSearchOption[1] = make<QRadioButton>(w.fraOption, "optSearchOption", "Member Name", 2610, 300, 2325, 315);
    for (int k = 0; k < 2; ++k) setIndex(w.optSearchOption[static_cast<size_t>(k)], k);
    w.dtpSearchStartDate = make<QDateEdit>(s, "dtpSearchStartDate", QString(), 2070, 960, 2145, 405);
    w.lblDisplayMark = make<QLabel>(s, "lblDisplayMark", "~", 4500, 990, 300, 400);
    w.dtpSearchEndDate = make<QDateEdit>(s, "dtpSearchEndDate", QString(), 4950, 960, 2145, 405);
    // Dates in digits in the short-date form of the country, as the lists show them.
    for (QDateEdit* picker : {w.dtpSearchStartDate, w.dtpSearchEndDate}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(Date_Picker_Format());
    }
    w.txtSearchContent = make<QLineEdit>(s, "txtSearchContent", QString(), 2040, 1590, 5055, 375);
    for (QLabel* label : {w.lblSearchItem, w.lblSearchDate, w.lblDisplayMark}) label->setStyleSheet("color: white;");
    for (QRadioButton* option : w.optSearchOption) option->setStyleSheet("color: white;");

    // The buttons and the member boxes lie on the member frame, over the search band.
    QWidget* frame = w.fraMemebrInfo;
    const auto button = [frame](const char* name, const char* caption, int left, int top) {
        auto* b = make<QPushButton>(frame, name, caption, left, top, 2535, 495);
        b->setStyleSheet("background-color: #C0C0C0;");
        return b;
    };
    w.cmdSearchData = button("cmdSearchData", "Search", 7335, 1260);
    w.cmdResultPaper = button("cmdResultPaper", "Result Paper(&R)", 9900, 1260);
    w.cmdSaveFile = button("cmdSaveFile", "Save File(&S)", 12480, 1260);
    w.cmdPrintMeasureData = button("cmdPrintMeasureData", "Print List(&L)", 7320, 1830);
    w.cmdDelete = button("cmdDelete", "Delete(&D)", 9900, 1830);
    w.cmdExit = button("cmdExit", "EXIT(&X)", 12480, 1830);

    const auto memberBox = [frame](const char* picture, const char* label, int left, QFrame*& box) {
        box = make<QFrame>(frame, picture, QString(), left, 660, 3390, 465);
        box->setStyleSheet(QString("QFrame#%1 { background-color: #3050A0; }").arg(picture));
        auto* l = make<QLabel>(box, label, "", 0, 0, 3390, 465);
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet("color: yellow;");
        return l;
    };
    w.lblDisplayMemberID = memberBox("picDisplayGraphMemberID", "lblDisplayMemberID", 7560, w.picDisplayGraphMemberID);
    w.lblDisplayMemberName =
        memberBox("picDisplayGraphMemberName", "lblDisplayMemberName", 11250, w.picDisplayGraphMemberName);

    // Children of the form, not of the search band, so the band cannot clip them when they drop
    // below the search box. Form_Control_Setting gives them their final top.
    w.lstMemberIDNumber = make<QListWidget>(form, "lstMemberIDNumber", QString(), 2250, 1980, 2955, 630);
    w.lstMemberName = make<QListWidget>(form, "lstMemberName", QString(), 2250, 1980, 2985, 630);
    for (QListWidget* list : {w.lstMemberIDNumber, w.lstMemberName}) {
        list->setStyleSheet("color: blue;");
        list->hide();
    }

    w.ProgressBar = make<QProgressBar>(form, "ProgressBar", QString(), 90, 2700, 15105, 135);
    w.ProgressBar->hide();
    w.fraMemberMeasureList = make<QGroupBox>(form, "fraMemberMeasureList", "Measure Info", 90, 2760, 15105, 8325);
    w.GridNormalMeasure = make<FlexGrid>(w.fraMemberMeasureList, "GridNormalMeasure", QString(), 180, 600, 14730, 7425);
    w.txtMemberIndex = make<QLineEdit>(w.fraMemberMeasureList, "txtMemberIndex", QString(), 450, 7650, 1000, 300);
    w.txtMemberIndex->hide();
    w.cmdLifecorderWrite = make<QPushButton>(form, "cmdLifecorderWrite", "Manual Lifecorder Upload", 11160, 2910, 3855, 465);
    w.cmdLifecorderWrite->setStyleSheet("background-color: white;");
    w.cmdLifecorderWrite->hide();
    w.tmrLifeCorderImageChange = new QTimer(form);
    w.tmrLifeCorderImageChange->setObjectName("tmrLifeCorderImageChange");

    Build_Print_Panel(form);
    Build_File_Panel(form);
    for (QWidget* bold : std::initializer_list<QWidget*>{form}) {
        QFont f("Times New Roman", 12);
        f.setBold(true);
        bold->setFont(f);
    }
    // Both copy the font just set on the form and change only its size, so they stay bold Times
    // New Roman; the form's font has to come first.
    for (QWidget* big : {static_cast<QWidget*>(w.lblSearchItem), static_cast<QWidget*>(w.lblSearchDate)}) {
        QFont f = big->font();
        f.setPointSizeF(15.75);
        big->setFont(f);
    }
    QFont searchFont = w.txtSearchContent->font();
    searchFont.setPointSizeF(11.25);
    w.txtSearchContent->setFont(searchFont);
}

// Puts the window in its starting state. It runs before Connect_Events, so checking the options
// and setting the dates here sets off none of the handlers connected there.
void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    intSearchOption = 0;
    tfSaveTextFile = false;
    w.dtpSearchStartDate->setDate(QDate::currentDate().addDays(-365));
    w.dtpSearchEndDate->setDate(QDate::currentDate());
    w.optSearchOption[0]->setChecked(true);
    w.optSaveFile[0]->setChecked(true);
    for (QListWidget* list : {w.lstMemberIDNumber, w.lstMemberName}) {
        // The list opens right under the search box. 1980 is the box's top counted from the form:
        // 60 for the member frame, 330 for the band and 1590 within it; with the box's height of
        // 375 the list starts at 2355. The left edge is 90 + 120 + 2040 = 2250.
        Set_Twips_Left(list, 2250);
        Set_Twips_Top(list, 1980 + Twips_Height(w.txtSearchContent));
        list->setProperty("tag", "NS");
    }
    w.lblDisplayMemberID->clear();
    w.lblDisplayMemberName->clear();
    Park_Print_And_File_Panels();
    if (strMultiCountry == "GERMAN") {
        Set_Twips_Width(w.txtFileName, Twips_Width(w.txtFileName) - 350);
        Set_Twips_Left(w.txtFileName, Twips_Left(w.txtFileName) + 350);
    }
    Print_Item_State_Setting();
    if (strMultiCountry != "JAPAN") {
        if (strLifeCorderSelect == "VANTU" && byteLifeCorderLinkState == 9) w.cmdLifecorderWrite->show();
    } else {
        Change_IMEMODE_Each_Text_State(w.txtSearchContent, 2);
    }
}

constexpr Control_Anchor kAnchors[] = {
    {"fraSearchOption", 12, 50}, {"fraMemberMeasureList", 12, 52}, {"picFileSave", 10, 53},
    {"picPrintPanel", 10, 53},   {"shpLine", 13, 50},              {"lblSearchItem", 13, 50},
    {"fraOption", 13, 50},       {"lblSearchDate", 13, 50},        {"dtpSearchStartDate", 13, 50},
    {"lblDisplayMark", 13, 50},  {"dtpSearchEndDate", 13, 50},     {"txtSearchContent", 13, 50},
    {"picDisplayGraphMemberID", 13, 50}, {"picDisplayGraphMemberName", 13, 50}, {"cmdSearchData", 13, 50},
    {"cmdResultPaper", 13, 50}, {"cmdSaveFile", 13, 50},           {"cmdPrintMeasureData", 13, 50},
    {"cmdDelete", 13, 50},      {"cmdExit", 13, 50},               {"ProgressBar", 12, 50},
};

// Ties the lifetime of the global control pointers to the window: the constructor fills them and
// the destructor clears them. Two windows at once would overwrite each other's pointers, which is
// why Show_frmMeasureResult opens one at a time.
class FrmMeasureResultWindow : public platform::Form_Dialog {
public:
    explicit FrmMeasureResultWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        // Show and activation share one handler, so Form_Activate may run many times for one
        // window and uses m_firstActivated to do its opening search once.
        form.show = form.activate = [this] { Form_Activate(); };
        form.resize = [this] { Form_Resize(); };
        setObjectName("frmMeasureResult");
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
        MeasureResult_Load();
    }
    ~FrmMeasureResultWindow() override { MeasureResult_UnLoad(); }

private:
    // The order matters. Controls are built first; the fonts and language texts follow, then the
    // starting state, the lists and the grid. The layout is saved after the German shift and the
    // DPI adjustment, so later resizing starts from the adjusted places. Events are connected
    // last, so filling the controls does not reach their handlers.
    void MeasureResult_Load() {
        Trace_Window_Load("MeasureResult");
        FrmMeasureResult_Controls& w = frmMeasureResult;
        w = FrmMeasureResult_Controls{};
        Build_Controls(this);
        // The design face, which the controls keep where the country sets none (ETC COUNTRY).
        platform::applyDesignFace(this, "MS Sans Serif");
        platform::SetCaption(this, "Measure Result");
        resize(platform::twipsToPixels(kMinWidth), platform::twipsToPixels(kMinHeight));
        m_firstActivated = false;
        lifeCorderBlink = false;
        Change_Font_Name_Each_Country(this);
        SetLanguage_Measure_Result_Form();
        Form_Control_Setting();
        // Both lists are read around what is typed, not held whole.
        Member_Name_IDNumber_Additem_ListBox_SQL(w.lstMemberName, "pname", QString());
        Member_Name_IDNumber_Additem_ListBox_SQL(w.lstMemberIDNumber, "id_num", QString());
        Member_Suggestions_Read_On_Scroll(w.lstMemberName);
        Member_Suggestions_Read_On_Scroll(w.lstMemberIDNumber);
        GridMeasure_GridSetting(w.GridNormalMeasure);
        Grid_Format_String_To_Print_Check_Name(w.GridNormalMeasure);
        Grid_Wheel_Scroll_Hook(w.GridNormalMeasure, 2);
        Image_Control_Resize_For_DPI(this);
        Form_Control_Position_Save(this, m_layout);
        Connect_Events();
        loaded = true;
    }

    // Called from the destructor, before the base class deletes the child controls, so the
    // pointers can still be used here. The global is emptied last; from then on the functions and
    // port callbacks that test it find null and do nothing or return an empty text.
    void MeasureResult_UnLoad() {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        if (w.tmrLifeCorderImageChange && w.tmrLifeCorderImageChange->isActive()) {
            w.tmrLifeCorderImageChange->setInterval(0);
            w.tmrLifeCorderImageChange->stop();
        }
        if (w.GridNormalMeasure) Grid_Wheel_Scroll_UnHook(w.GridNormalMeasure);
        tfMeasureResultActive = false;
        Trace_Window_Unload("MeasureResult");
        w = FrmMeasureResult_Controls{};
    }

    void Connect_Events() {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        Connect_Search_Events();
        Connect_Print_And_File_Events();
        QObject::connect(w.cmdSearchData, &QPushButton::clicked, this, cmdSearchData_Click);
        QObject::connect(w.cmdResultPaper, &QPushButton::clicked, this, cmdResultPaper_Click);
        QObject::connect(w.cmdDelete, &QPushButton::clicked, this, cmdDelete_Click);
        QObject::connect(w.cmdExit, &QPushButton::clicked, this, [this] { reject(); });
        QObject::connect(w.cmdLifecorderWrite, &QPushButton::clicked, this, cmdLifecorderWrite_Click);
        QObject::connect(w.tmrLifeCorderImageChange, &QTimer::timeout, this, tmrLifeCorderImageChange_Timer);
        FlexGrid* grid = w.GridNormalMeasure;
        QObject::connect(grid, &FlexGrid::DblClick, this, cmdResultPaper_Click);
        QObject::connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
        QObject::connect(grid, &FlexGrid::MouseUp, grid, [grid](Qt::MouseButton) {
            if (grid->MouseRow() == 0 && grid->MouseCol() >= 0)
                Sort_Measure_List_By_Column(static_cast<int16_t>(grid->MouseCol()));
        });
    }

    void Form_Activate() {
        Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
        FrmMeasureResult_Controls& w = frmMeasureResult;
        tfMeasureResultActive = true;
        if (QWidget* main = frmTorvanel.form) setGeometry(main->geometry());
        if (!m_firstActivated) {
            m_firstActivated = true;
            QString search;
            // On opening, the member already chosen in the main window is searched at once: from
            // the current row of the verify grid when byteMemberListSource is 2 and that grid
            // exists, otherwise from the first member field. Loading has set the option to 0, so
            // the text is taken as an ID number. If the text is empty, the window opens with no
            // search.
            if (byteMemberListSource == 2 && frmTorvanel.GridVerifyMemberInfo) {
                FlexGrid* verify = frmTorvanel.GridVerifyMemberInfo;
                search = verify->TextMatrix(verify->Row(), 1).trimmed();
            } else if (frmTorvanel.txtMemberInfo[0] && !frmTorvanel.txtMemberInfo[0]->text().trimmed().isEmpty()) {
                search = frmTorvanel.txtMemberInfo[0]->text().trimmed();
            }
            if (!search.isEmpty()) {
                {
                    const QSignalBlocker quiet(w.txtSearchContent);
                    w.txtSearchContent->setText(search);
                }
                measure_result::txtSearchContent_Search();
            }
            if (frmMeasureResult.GridNormalMeasure) frmMeasureResult.GridNormalMeasure->setFocus();
        }
        // The search may have run message boxes or another window, so the form is tested again
        // before its controls are used.
        if (!frmMeasureResult.form) return;
        if (strLifeCorderSelect == "VANTU") {
            const QString deviceHeld = PedometerPort.Device_Member_ID ? PedometerPort.Device_Member_ID() : QString();
            // The ID held by the device is formatted before it is compared with the label, so that
            // a different way of writing the same ID does not hide the button. A match starts the
            // blink timer at 500 ms.
            const QString deviceId = Get_ID_Format(deviceHeld.trimmed(), idPattern());
            if (deviceId == w.lblDisplayMemberID->text().trimmed()) {
                if (!w.tmrLifeCorderImageChange->isActive()) w.tmrLifeCorderImageChange->start(500);
            } else if (w.cmdLifecorderWrite->isVisible()) {
                w.cmdLifecorderWrite->hide();
            }
        }
    }

    void Form_Resize() {
        FrmMeasureResult_Controls& w = frmMeasureResult;
        if (!Resize_By_Anchors(this, kMinWidth, kMinHeight, w.fraMemebrInfo, 12, 50, kAnchors, m_layout)) return;
        // The grid has no anchor entry and follows its frame: at the built sizes 15105 - 375 =
        // 14730 wide and 8325 - 900 = 7425 high, the same as in Build_Controls.
        Set_Twips_Width(w.GridNormalMeasure, Twips_Width(w.fraMemberMeasureList) - 375);
        Set_Twips_Height(w.GridNormalMeasure, Twips_Height(w.fraMemberMeasureList) - 900);
    }

    Form_Control_Layout m_layout;
    bool m_firstActivated = false;
};

}  // namespace

// Opens the window and returns when it has closed; while one is open a further call does nothing.
// The dialog is a child of the main window and could be deleted with it during exec(), so a
// QPointer holds it: it turns null then, and deleting null does nothing. The delete runs the
// destructor, which clears the global and lets the window be opened again.
void Show_frmMeasureResult() {
    if (frmMeasureResult.form) return;
    QWidget* owner = frmTorvanel.form;
    const QPointer<QDialog> dialog = new FrmMeasureResultWindow(owner);
    dialog->exec();
    delete dialog.data();
}

// Gives each control its text from the language file. The caption it already has is passed as the
// default, so the one from Build_Controls can stay where the file has no entry. Null controls are
// skipped.
void SetLanguage_Measure_Result_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_Measure_Result_Form", 4);
    const FrmMeasureResult_Controls& w = frmMeasureResult;
    const std::pair<QObject*, const char*> captions[] = {
        {w.form, "strMeasureListForm"},
        {w.optSearchOption[0], "strSearchOptionID"},
        {w.optSearchOption[1], "strSearchOptionName"},
        {w.fraMemebrInfo, "strMemberInfoFrame"},
        {w.fraMemberMeasureList, "strMeasureListFrame"},
        {w.lblSearchItem, "strSearchItem"},
        {w.lblSearchDate, "strSearchDate"},
        {w.cmdResultPaper, "strResultPageCommand"},
        {w.cmdSaveFile, "strFileSaveCommand"},
        {w.cmdPrintMeasureData, "strPrintMeasureCommand"},
        {w.cmdSearchData, "strSearchDataCommand"},
        {w.cmdDelete, "strDeleteCommand"},
        {w.cmdExit, "strExitCommand"},
        {w.fraPrintOption, "strPrintOptionFrame"},
        {w.cmdPrint, "strPrintCommand"},
        {w.cmdHidden, "strHiddenCommand"},
        {w.fraFileSave, "strFileSaveFrame"},
        {w.optSaveFile[0], "strFileSaveOptionExcel"},
        {w.optSaveFile[1], "strFileSaveOptionText"},
        {w.lblSaveFileName, "strSaveFileName"},
        {w.lblSelectFilePath, "strSaveFilePath"},
        {w.cmdFileSave, "strFileSaveCommand"},
        {w.cmdFileHidden, "strFileHiddenCommand"},
        {w.cmdLifecorderWrite, "strLifecorderWriteCommand"},
    };
    for (const auto& [control, key] : captions)
        if (control) platform::SetCaption(control, GetString_ofINI(kSection, key, platform::Caption(control)));
}

QString Measure_List_Heading_Text() {
    const QString base = QString::fromLatin1(kBaseHeading);
    QString heading = GetString_ofINI(kGridSection, "strGridMemberMeasureInfo", base);
    // These two models add the extra headings to the base list with a joining bar, while TRELLIMAR
    // 520 below takes one complete list in place of the base.
    if (japanDelkar() || chinaDelkar2())
        heading += "|" + GetString_ofINI(kGridSection, "strGridAddMemberMeasureInfo", kExtraHeading);
    else if (isTL520())
        heading = GetString_ofINI(kGridSection, "strGridMemberMeasureInfo_GoalWrestler",
                                  base + "|" + kExtraHeading + "|" + kGoalHeading);
    return heading;
}

void GridMeasure_GridSetting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasure_GridSetting", 4);
    if (!grid) return;
    grid->setFormatString(Measure_List_Heading_Text());
    grid->setRows(41);
    // 32 base columns, plus 15 extra ones makes 47, plus 7 goal and wrestler ones makes 54. The
    // numbers must follow the heading lists above.
    grid->setCols(japanDelkar() || chinaDelkar2() ? 47 : isTL520() ? 54 : 32);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, 385);
    MeasureResult_ColWidth_Setting(grid);
    if (QWidget* frame = grid->parentWidget()) Set_Twips_Width(grid, Twips_Width(frame) - 350);
}

// Works out all widths in an array first and then hands them to the grid. The later steps win:
// base width, German width, pounds, TRELLIMAR 520, then the extra columns. For a German member in
// pounds column 19 goes from 2850 to 4500 and ends at 0, so with the pound step before the German
// one it would show again.
void MeasureResult_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_Simple_ColWidth_Setting", 4);
    if (!grid) return;
    const bool wasVisible = grid->isVisible();
    grid->hide();
    const Width_Context x{model(), strMultiCountry, intUsedIDNumberLength, tfWaistDisplayState, tfOmreRunoDisplay,
                          tfCurrentIsKgLb};
    const int cols = grid->Cols();
    std::vector<int> width(static_cast<size_t>(cols), 0);
    for (int c = 0; c < cols && c < 32; ++c) width[static_cast<size_t>(c)] = Base_Width(c, x);
    // Drops values for columns the grid lacks: the fixed tables name columns up to 50, while the
    // plain grid has 32.
    const auto set = [&width, cols](int c, int value) {
        if (c < cols) width[static_cast<size_t>(c)] = value;
    };
    if (x.country == "GERMAN")
        for (const auto& [c, value] : kGermanWidths) set(c, value);
    if (x.pounds)
        for (const int c : kPoundHidden) set(c, 0);
    if (isTL520()) {
        // Systolic to P.R.P. and then all columns from 32 on are hidden; the goal widths must come
        // after, since they bring 47 to 50 back.
        for (int c = 24; c <= 28; ++c) set(c, 0);
        for (int c = 32; c <= 53; ++c) set(c, 0);
        for (const auto& [c, value] : kTL520Goal) set(c, value);
    }
    if (japanDelkar())
        for (int c = 32; c <= 46; ++c) set(c, Heading_Width(grid, c) + (c == 32 ? 700 : 100));
    if (chinaDelkar2())
        for (const int c : {35, 36, 42, 43, 44, 45, 46}) set(c, Heading_Width(grid, c) + 100);
    const bool japan = x.country == "JAPAN";
    for (int c = 0; c < cols; ++c) {
        grid->setColWidth(c, width[static_cast<size_t>(c)]);
        grid->setColAlignment(c, japan && (c == 30 || c == 31) ? 1 : 4);
    }
    grid->setLeftCol(0);
    grid->setCol(0);
    grid->setScrollBars(3);
    grid->setSelectionMode(1);
    if (wasVisible) grid->show();
}

namespace {

// The shown columns no wider than their heading and their values need (the
// values of the first 200 rows), so that the window shows as many whole
// columns as it can: a column never grows past its set width, nor hides.
void Fit_Shown_Columns(FlexGrid* grid) {
    const QFontMetrics metrics(grid->font());
    // In pixels: the style's focus margin plus one on both sides, and 8 more. A focus margin of 2
    // gives 2 * 3 + 8 = 14.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 8;
    // Row 0 is the heading, so a grid of 41 rows has 40 to measure; the cap of 200 bounds the work
    // for long lists.
    const int rows = std::min(grid->Rows() - 1, 200);
    for (int c = 0; c < grid->Cols(); ++c) {
        const int set = grid->ColWidth(c);
        if (set <= 0) continue;
        int widest = 0;
        for (const QString& line : grid->TextMatrix(0, c).split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        for (int r = 1; r <= rows; ++r) widest = std::max(widest, metrics.horizontalAdvance(grid->TextMatrix(r, c)));
        const int needs = platform::pixelsToTwips(widest + margin);
        if (needs < set) grid->setColWidth(c, needs);
    }
}

}  // namespace

// Fills the grid with the measurements in the chosen dates that match the text, byId deciding
// whether it is compared with id_number or mname. Returns the number of rows, or 0 when the window
// or grid is missing, the query fails or nothing matches.
int16_t Display_Grid_Member_Measure_Info_SQL(FlexGrid* grid, const QString& strSearchText, bool byId) {
    const QString name = "Display_Grid_Member_Measure_Info_SQL";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    if (!grid || !w.form) return 0;
    const QDate start = w.dtpSearchStartDate->date(), end = w.dtpSearchEndDate->date();
    platform::Recordset rs;
    // Both end dates belong to the range. The text and the dates are passed as values for the
    // question marks, so a quote in a name cannot break the query.
    const bool opened = Recorded_Step(name, [&] {
        // Only the columns the grid's cells and their rules read.
        Sql_Query q{Measure_Grid_Select(grid->Cols()),
                    QString(byId ? "id_number" : "mname") + " = ? AND received_date >= ? AND received_date <= ?",
                    "ORDER BY received_date, received_time",
                    {strSearchText.trimmed(), start.toString("yyyy-MM-dd"), end.toString("yyyy-MM-dd")}};
        rs = Open_Filtered_Recordset(q);
    });
    if (!opened) return 0;
    if (rs.IsEOF()) {
        w.lblDisplayMemberID->clear();
        w.lblDisplayMemberName->clear();
        platform::MsgBox(No_Data_Message(start, end), platform::vbInformation);
        return 0;
    }
    const int count = rs.RecordCount();
    // The labels show the member of the last row.
    QString id, memberName;
    // Rows come ordered by date and time, so the last one is the latest measurement. The count and
    // these two texts have to be taken before rs is moved into the grid below.
    Recorded_Step(name, [&] {
        rs.MoveLast();
        id = rs.Fields("id_number").IsNull() ? QString() : rs.Fields("id_number").toText().trimmed();
        memberName = rs.Fields("mname").IsNull() ? QString() : rs.Fields("mname").toText().trimmed();
    });
    const bool updates = grid->updatesEnabled();
    grid->setUpdatesEnabled(false);
    // Room for every row at once, 385 twips each.
    const int rows = grid->Rows();
    // The grid only grows here: 250 measurements need rows 0 to 250, so a grid of 41 is set to 251
    // and rows 41 to 250 get their height.
    if (rows < count + 1) {
        grid->setRows(count + 1);
        for (int r = rows; r <= count; ++r) grid->setRowHeight(r, 385);
    }
    // The rows' texts are made when they are first shown, sorted, printed or
    // saved, from the rows read here.
    Defer_Measure_Grid_Rows(grid, 1, std::move(rs), Measure_Row_Context_For(Measure_Grid_Kind::History, name));
    // Comes after the rows are handed over, because it measures their texts; that makes the texts
    // of up to 200 rows at once and leaves the others for later.
    Fit_Shown_Columns(grid);
    grid->setUpdatesEnabled(updates);
    w.lblDisplayMemberID->setText(id);
    w.lblDisplayMemberName->setText(memberName);
    // Capped so that a longer list cannot overflow the 16-bit result: 40000 rows report 32767.
    return static_cast<int16_t>(std::min(count, 32767));
}

QString frmMeasureResult_Search_Text() {
    return frmMeasureResult.txtSearchContent ? frmMeasureResult.txtSearchContent->text() : QString();
}

void frmMeasureResult_Show_Member_Measures(const QString& strMemberID) {
    Display_Grid_Member_Measure_Info_SQL(frmMeasureResult.GridNormalMeasure, strMemberID, true);
}

namespace measure_result {

// Shared by Enter in the box, a list choice, the search button and the opening search. An empty
// box gives a message and leaves the grid as it was. Otherwise the grid is reset before the query,
// so a search that finds nothing leaves no rows of the former member.
void txtSearchContent_Search() {
    Fill_LogSave("FUNCTIOM", "txtSearchContent_KeyPress", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    if (!w.form) return;
    if (w.txtSearchContent->text().trimmed().isEmpty()) {
        Show_Input_Search_Message();
        return;
    }
    Grid_Initial_Setting();
    QListWidget* list = Current_List();
    // A selected entry in an open list wins over the typed text. It is copied into the box with
    // signals blocked, since textChanged would open the list again.
    if (list->isVisible()) {
        if (QListWidgetItem* item = list->currentItem(); item && item->isSelected()) {
            list->setProperty("tag", "S");
            {
                const QSignalBlocker quiet(w.txtSearchContent);
                w.txtSearchContent->setText(item->text());
            }
            list->setProperty("tag", "NS");
        }
        list->hide();
    }
    const QString text = w.txtSearchContent->text().trimmed();
    // A name reported as a duplicate opens frmDuplicateMember instead of filling the grid, because
    // a name alone does not say whose measurements are wanted. An ID search skips this test.
    if (intSearchOption == 1 && Duplicate_Search_Member_Data_IDNumber_Name(text, 1)) {
        Show_Window("frmDuplicateMember");
    } else {
        Display_Grid_Member_Measure_Info_SQL(w.GridNormalMeasure, text, intSearchOption == 0);
    }
    if (frmMeasureResult.GridNormalMeasure) frmMeasureResult.GridNormalMeasure->setFocus();
}

void cmdSearchData_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSearchData_Click", 4);
    // With the lists hidden first, txtSearchContent_Search ignores a selected entry, so the button
    // searches for the text in the box.
    List_Box_Hidden_Here();
    if (frmMeasureResult.txtSearchContent->text().trimmed().isEmpty()) {
        Show_Input_Search_Message();
        return;
    }
    measure_result::txtSearchContent_Search();
}

int GridNormalMeasure_Compare(int row1, int row2) {
    const FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
    return grid ? Measure_Grid_Compare(*grid, intSortColumn, row1, row2) : 0;
}

void Sort_Measure_List_By_Column(int16_t intColumn) {
    Sort_Measure_Grid_By_Column(frmMeasureResult.GridNormalMeasure, intColumn, intSortColumn, GridNormalMeasure_Compare);
}

void cmdResultPaper_Click() {
    Fill_LogSave("FUNCTIOM", "cmdResultPaper_Click", 4);
    FrmMeasureResult_Controls& w = frmMeasureResult;
    FlexGrid* grid = w.GridNormalMeasure;
    if (!grid) return;
    const QString id = grid->TextMatrix(grid->Row(), 2).trimmed();
    // Stored before the page opens, since Measure_List_View gives the index out from this box. As
    // a qint64 it is written in full digits; QString::number of a double would turn 1234567 into
    // 1.23457e+06.
    w.txtMemberIndex->setText(QString::number(static_cast<qint64>(Get_Member_Index_SQL(id))));
    if (!id.isEmpty()) Show_frmMemberResultPage();
}

void cmdDelete_Click() {
    Fill_LogSave("FUNCTIOM", "cmdDelete_Click", 4);
    List_Box_Hidden_Here();
    Measure_Info_Delete(2, frmMeasureResult.GridNormalMeasure);
}

}  // namespace measure_result

// Reads the member_data rows of one member at one date and time. An empty result is closed before
// it is returned, so a caller needs to test only IsOpen(); an open one has a row to read.
platform::Recordset Get_Select_Measure_Data(double dblMemberIndex, const QString& strDate, const QString& strTime) {
    const QString name = "Get_Select_Measure_Data";
    Fill_LogSave("FUNCTIOM", name, 4);
    platform::Recordset rs;
    Recorded_Step(name, [&] {
        QTime time = QTime::fromString(strTime.trimmed(), "HH:mm:ss");
        // Takes an hour written with one digit: 9:05:07 fails the first form, passes this one and
        // is searched as 09:05:07.
        if (!time.isValid()) time = QTime::fromString(strTime.trimmed(), "H:mm:ss");
        // The index arrives as a double and is rounded to the nearest whole number, so 41.9999 and
        // 42.0 both look for 42.
        Sql_Query q{"SELECT * FROM member_data", "pinfo_index = ? AND received_date = ? AND received_time = ?",
                    "ORDER BY received_date, received_time",
                    {static_cast<qint64>(std::nearbyint(dblMemberIndex)),
                     Read_Date_Text(strDate).toString("yyyy-MM-dd"), time.toString("HH:mm:ss")}};
        rs = Open_Filtered_Recordset(q);
    });
    if (rs.IsOpen() && rs.IsEOF()) rs.Close();
    return rs;
}

namespace measure_result {

void cmdLifecorderWrite_Click() {
    Fill_LogSave("FUNCTIOM", "cmdLifecorderWrite_Click", 4);
    FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
    if (!grid) return;
    const int row = grid->Row();
    const QString id = grid->TextMatrix(row, 2).trimmed();
    const QString date = grid->TextMatrix(row, 0).trimmed(), time = grid->TextMatrix(row, 1).trimmed();
    if (id.isEmpty()) return;
    platform::Recordset rs = Get_Select_Measure_Data(Get_Member_Index_SQL(id), date, time);
    if (!rs.IsOpen()) return;
    const auto field = [&rs](const char* f) { return rs.Fields(f).IsNull() ? QString() : rs.Fields(f).toText().trimmed(); };
    QString title;
    const QString question = Upload_Question(date, id, field("height"), field("weight"), field("bmr"), title);
    if (platform::MsgBox(question, platform::vbYesNo | platform::vbInformation, title) == platform::vbYes) {
        if (PedometerPort.Lifecorder_Write_Member_Info) PedometerPort.Lifecorder_Write_Member_Info(id, rs);
        platform::MsgBox(Text_For_Country(kUploaded), platform::vbOKOnly, " ");
    }
    rs.Close();
}

}  // namespace measure_result

// Lets code that does not include this window read its list. The callbacks hold no pointers of
// their own: they look at frmMeasureResult on every call, so they can be installed once, work for
// each later opening and return an empty text while the window is closed.
void Connect_Measure_List_Port() {
    Measure_List_View.measureListCell = [](int column) {
        const platform::FlexGrid* grid = frmMeasureResult.GridNormalMeasure;
        return grid ? grid->TextMatrix(grid->Row(), column) : QString();
    };
    Measure_List_View.measureListMemberIndex = [] {
        return frmMeasureResult.txtMemberIndex ? frmMeasureResult.txtMemberIndex->text() : QString();
    };
    Measure_List_View.measureListMemberID = [] {
        return frmMeasureResult.lblDisplayMemberID ? frmMeasureResult.lblDisplayMemberID->text() : QString();
    };
}
