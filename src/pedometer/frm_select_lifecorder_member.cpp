/*
 * Runs a modal window in which the operator finds a member for the connected pedometer and
 * confirms the link. A search fills the grid, the grid's current row is copied into two labels,
 * and those labels are what the Select and Close buttons read as the chosen member. The result is
 * left in Torvanel_Member_Info_For_LifeCorder for the caller. The handlers are free functions
 * sharing one global control struct, whose form pointer is null whenever no window exists, so they
 * test it before touching a control. A timer started on activation blinks the icon and closes the
 * window once the pedometer no longer answers.
 */
#include "pedometer/frm_select_lifecorder_member.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/member_id.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_member_search.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_upload.h"
#include "pedometer/lifecorder_window_kit.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using platform::FlexGrid;

// Filled by Form_Load and reset to defaults by the window's destructor, so the pointers in it are
// valid only while form is set.
FrmSelectLifeCorderMember_Controls frmSelectLifeCorderMember;

namespace {

constexpr const char* kSection = "INI_LIFECORDER_SELECT_MEMBER";
constexpr const char* kTitleUpper = "Selecting Lifecorder Member";
constexpr const char* kTitleLower = "Selecting Lifecorder member";

// Has to stay above kNoMember and kStopQuestion: both copy it during static initialization, which
// follows the order of definition within a source file.
const QString kNoMemberText = "There is no selected Torvanel member information.";
// The five entries run English, German, Korean, Chinese, Japanese, and the other tables below keep
// that order. A language without its own wording repeats the English text, because the position
// selects the language.
const Country_Texts kNoMember = {
    kNoMemberText, QString::fromUtf8("Es gibt keine ausgewählten Torvanel Kundeninformationen."),
    QString::fromUtf8("선택된 Torvanel 회원 정보가 없습니다."), QString::fromUtf8("没有选择的Torvanel会员信息。"),
    QString::fromUtf8("選択されたTorvanel会員の情報がありません。")};
// %1 takes the member ID and %2 the name, filled in by shownText, so a new translation needs both
// markers.
const Country_Texts kConnectQuestion = {
    "Torvanel Member ID : %1\r\n\r\nTorvanel Member Name : %2\r\n\r\nDo you want to connect selected member with Lifecorder?",
    "Torvanel Member ID : %1\r\n\r\nTorvanel Member Name : %2\r\n\r\nDo you want to connect selected member with Lifecorder?",
    QString::fromUtf8("Torvanel 회원 ID : %1\r\n\r\nTorvanel 회원 이름 : %2\r\n\r\n선택한 회원과 Lifecorder를 연결하시겠습니까?"),
    QString::fromUtf8("Torvanel 会员编号 : %1\r\n\r\nTorvanel 会员姓名 : %2\r\n\r\n要将所选会员与Lifecorder连接吗？"),
    QString::fromUtf8("Torvanel 会員 ID番号 : %1\r\n\r\nTorvanel 会員の名前 : %2\r\n\r\n選択した会員とライフコーダを連結しますか？"),
};
const Country_Texts kNoMeasurement = {
    "Member ID Number ==> %1\r\nMember Name ==> %2\r\n\r\nNot Exist Measure Data\r\n\r\n"
    "You must Measure BCA For Lifecorder Member Info Upload",
    "Member ID Number ==> %1\r\nMember Name ==> %2\r\n\r\nNot Exist Measure Data\r\n\r\n"
    "You must Measure BCA For Lifecorder Member Info Upload",
    QString::fromUtf8("회원 ID 번호 ==> %1\r\n회원 이름 ==> %2\r\n\r\n측정 데이터가 없습니다.\r\n\r\n"
                      "Lifecorder에 회원 정보를 업로드하려면 먼저 체성분을 측정하십시오."),
    QString::fromUtf8("会员编号 ==> %1\r\n会员姓名 ==> %2\r\n\r\n没有测量数据\r\n\r\n"
                      "要向Lifecorder上传会员信息，必须先测量体成分。"),
    "Member ID Number ==> %1\r\nMember Name ==> %2\r\n\r\nNot Exist Measure Data\r\n\r\n"
    "You must Measure BCA For Lifecorder Member Info Upload",
};
const Country_Texts kCloseQuestion = {
    "Torvanel Member ID : %1\r\n\r\nTorvanel  Member Name : %2\r\n\r\nDo you want to connect selected member with Lifecorder?",
    "Torvanel Member ID : %1\r\n\r\nTorvanel  Member Name : %2\r\n\r\nDo you want to connect selected member with Lifecorder?",
    QString::fromUtf8("Torvanel 회원 ID : %1\r\n\r\nTorvanel  회원 이름 : %2\r\n\r\n선택한 회원과 Lifecorder를 연결하시겠습니까?"),
    QString::fromUtf8("Torvanel 会员编号 : %1\r\n\r\nTorvanel  会员姓名 : %2\r\n\r\n要将所选会员与Lifecorder连接吗？"),
    QString::fromUtf8("Torvanel 会員 ID番号 : %1\r\n\r\nTorvanel  会員の名前 : %2\r\n\r\n選択した会員とライフコーダを連結しますか？"),
};
// Has no markers, since it is asked when no member is shown; it therefore goes through
// Text_For_Country directly and not through shownText.
const Country_Texts kStopQuestion = {
    kNoMemberText, kNoMemberText,
    QString::fromUtf8("선택된 Torvanel 회원 정보가 없습니다.\r\n\r\nLifecorder 정보 다운로드를 중지하시겠습니까?"),
    QString::fromUtf8("没有选择的Torvanel会员信息。\r\n\r\n要停止下载Lifecorder信息吗？"),
    QString::fromUtf8("選択されたTorvanel会員の情報がありません。\r\n\r\nライフコーダ情報のダウンロードを中止しますか？"),
};

FrmSelectLifeCorderMember_Controls& searchWindow() { return frmSelectLifeCorderMember; }

// Reads the label without a null test, so callers must first make sure that the window is open.
// The same holds for shownName, memberShown and shownText.
QString shownID() { return searchWindow().lblDisplayMemberID->text().trimmed(); }
QString shownName() { return searchWindow().lblDisplayMemberName->text().trimmed(); }
// Both parts are required: a row with an ID but a blank name counts as no member.
bool memberShown() { return !shownID().isEmpty() && !shownName().isEmpty(); }

// The two-argument arg() replaces both markers in one pass, so a name or ID that itself contains
// "%2" is inserted literally and not expanded again.
QString shownText(const Country_Texts& texts) { return Text_For_Country(texts).arg(shownID(), shownName()); }

// The second button, No, is the default, so pressing Enter by reflex declines. An icon of 0 adds
// nothing to the flags and shows a plain box.
bool askYesNo(const QString& text, int icon, const QString& title) {
    return platform::MsgBox(text, platform::vbYesNo | icon | platform::vbDefaultButton2, title) == platform::vbYes;
}

void closeWindow() {
    // The cast is valid because Form_Load stores nothing but a SelectMemberWindow in form. With no
    // window open the call does nothing.
    if (auto* dialog = static_cast<LifeCorder_Dialog*>(searchWindow().form)) dialog->closeWindow();
}

// The chosen member's latest measurement into a maker's pedometer.
void uploadChosenMember() {
    // The mask is a run of zeros as long as the configured ID length, for example "00000" for a
    // length of 5. Both database lookups and the pedometer write use this formatted ID, while the
    // messages show the ID as it stands in the label.
    const QString id = Get_ID_Format(shownID(), QString(intUsedIDNumberLength, '0'));
    // Without a measurement there is nothing to build the pedometer's member data from, so the
    // user is told and the upload flag is cleared. The caller still closes the window and keeps
    // the chosen member.
    if (!Get_MeasureData_Result_Exist_State__For_IDNumber(id)) {
        platform::MsgBox(shownText(kNoMeasurement));
        tfLifeCorderMemberUploaded = false;
        return;
    }
    platform::Recordset rs = Get_Measure_Last_Data(id);
    if (!rs.IsOpen()) return;
    // The flag takes the outcome of the write, and the record set stays open until the write has
    // finished reading it.
    tfLifeCorderMemberUploaded = Lifecorder_Write_Member_Info(id, rs);
    rs.Close();
}

// Ties the shared control struct to the lifetime of one dialog: construction fills it, destruction
// empties it. The activation handler is handed to the base class, which is how the timer gets
// started.
class SelectMemberWindow : public LifeCorder_Dialog {
public:
    explicit SelectMemberWindow(QWidget* owner)
        : LifeCorder_Dialog(owner, "frmSelectLifeCorderMember", frmSelectLifeCorderMember_Form_Activate) {
        Form_Load();
    }
    ~SelectMemberWindow() override {
        // The timer has to be stopped before the struct is reset below, because the reset drops
        // the pointer to it. Clearing the struct also turns later handler calls into no-ops.
        if (searchWindow().tmrLifeCorderImageChange) searchWindow().tmrLifeCorderImageChange->stop();
        tfSelectLifeCorderMemberWindowOpen = false;
        Trace_Window_Unload("SelectLifeCorderMember");
        searchWindow() = FrmSelectLifeCorderMember_Controls{};
    }

private:
    void Form_Load();
    void Connect_Events();
};

// Builds the window in a fixed order: controls first, then fonts and captions, then starting
// values, and signal connections last so that the setup itself triggers no handler.
void SelectMemberWindow::Form_Load() {
    Trace_Window_Load("SelectLifeCorderMember");
    FrmSelectLifeCorderMember_Controls& w = searchWindow();
    // Starts from defaults, so the search option and blink state of an earlier window cannot carry
    // over. It must precede the assignment of form, which it would otherwise wipe.
    w = FrmSelectLifeCorderMember_Controls{};
    w.form = this;
    platform::SetCaption(this, "Search Member For LifeCorder");
    // A twip is 1/1440 inch, so at 96 dpi 10080 by 6000 twips gives 672 by 400 pixels.
    setFixedSize(platform::twipsToPixels(10080), platform::twipsToPixels(6000));

    w.fraSelectMemberForLifeCorder = Make_LifeCorder_Control<QGroupBox>(
        this, "fraSelectMemberForLifeCorder", "Search Member For LifeCorder", 120, 60, 9840, 1440);
    QWidget* s = w.fraSelectMemberForLifeCorder;
    // The final argument tells apart the two buttons that share one object name; it matches the
    // array index and the index passed to the click handler.
    w.optSearchOption[0] = Make_LifeCorder_Control<QRadioButton>(s, "optSearchOption", "ID Number", 150, 330, 1500, 360, 0);
    w.optSearchOption[1] =
        Make_LifeCorder_Control<QRadioButton>(s, "optSearchOption", "Member Name", 1710, 330, 1800, 360, 1);
    w.txtSearchContent = Make_LifeCorder_Control<QLineEdit>(s, "txtSearchContent", QString(), 3600, 300, 3000, 420);
    w.cmdSearchMember =
        Make_LifeCorder_Control<QPushButton>(s, "cmdSearchMember", "Search Member(&S)", 6720, 285, 2970, 450);
    w.lblCurrentLifecorderCpuNoCaption = Make_LifeCorder_Control<QLabel>(
        s, "lblCurrentLifecorderCpuNoCaption", "Current LifeCorder CPU NO", 150, 900, 3300, 360);
    w.lblCurrentLifeCorderCPUNo = Make_LifeCorder_Control<QLabel>(s, "lblCurrentLifeCorderCPUNo", "", 3600, 900, 3000, 360);
    Set_LifeCorder_Point_Size(w.lblCurrentLifeCorderCPUNo, 11, true);

    w.fraSelectMember = Make_LifeCorder_Control<QGroupBox>(this, "fraSelectMember", "", 120, 1560, 9840, 660);
    QWidget* m = w.fraSelectMember;
    w.lblSelectMemberInfo = Make_LifeCorder_Control<QLabel>(m, "lblSelectMemberInfo", "Select Member :", 150, 210, 1800, 360);
    w.lblDisplayMemberID = Make_LifeCorder_Control<QLabel>(m, "lblDisplayMemberID", "", 2010, 210, 2700, 360);
    w.lblDisplayMemberName = Make_LifeCorder_Control<QLabel>(m, "lblDisplayMemberName", "", 4800, 210, 4800, 360);
    for (QLabel* shown : {w.lblDisplayMemberID, w.lblDisplayMemberName}) Set_LifeCorder_Point_Size(shown, 11, true);

    w.GridLifeCorderMember = Make_LifeCorder_Control<FlexGrid>(this, "GridLifeCorderMember", QString(), 120, 2340, 9720, 2020);
    w.imgLifecorderIcon = Make_LifeCorder_Control<QLabel>(this, "imgLifecorderIcon", QString(), 120, 4620, 615, 540);
    // Stretches whichever picture is shown to the label's size, so the blinking icon does not
    // change its dimensions.
    w.imgLifecorderIcon->setScaledContents(true);
    w.cmdSelectMember =
        Make_LifeCorder_Control<QPushButton>(this, "cmdSelectMember", "Select Member(&M)", 5700, 4650, 2100, 540);
    w.cmdClose = Make_LifeCorder_Control<QPushButton>(this, "cmdClose", "Close(&C)", 7920, 4650, 1920, 540);
    // Only created here. It starts on activation, so no tick can close the window while it is
    // still being built.
    w.tmrLifeCorderImageChange = new QTimer(this);
    w.tmrLifeCorderImageChange->setObjectName("tmrLifeCorderImageChange");
    // Enter belongs to the search box: no button takes it as the default.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    Change_Font_Name_Each_Country(this);
    // Needs the controls to exist with their English captions, since those serve as the fallback
    // for entries the language file lacks.
    SetLanguage_LifeCorder_SelectMember_Form();
    Grid_Control_Setting_For_LifeCorder_Member(w.GridLifeCorderMember, kSelectMemberGrid);
    w.optSearchOption[0]->setChecked(true);  // the option's handler acts only once the window is open
    w.lblCurrentLifeCorderCPUNo->setText(structLifeCorderFix.cpu_no);
    Show_LifeCorder_Icon_Picture(w.imgLifecorderIcon, 1);
    // The same mode the option handler sets for an ID search, which is the option checked at the
    // start.
    if (strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(w.txtSearchContent, 2);
    w.tfBlinkState = false;
    Connect_Events();
}

void SelectMemberWindow::Connect_Events() {
    const FrmSelectLifeCorderMember_Controls& w = searchWindow();
    FlexGrid* grid = w.GridLifeCorderMember;
    // Uses clicked and not toggled: checking a button from code emits toggled but not clicked, so
    // only a user's choice clears the search text.
    for (int i = 0; i < 2; ++i)
        connect(w.optSearchOption[i], &QRadioButton::clicked, this,
                [i] { frmSelectLifeCorderMember_optSearchOption_Click(i); });
    connect(w.txtSearchContent, &QLineEdit::returnPressed, this, frmSelectLifeCorderMember_cmdSearchMember_Click);
    connect(w.cmdSearchMember, &QPushButton::clicked, this, frmSelectLifeCorderMember_cmdSearchMember_Click);
    // Copies the row on the click itself and not just on a cell change. A search empties the
    // labels, and a click on the row that is already current must still fill them.
    connect(grid, &FlexGrid::Click, grid, [grid] {
        Selected_Grid_Color_Setup(grid);
        frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange();
    });
    connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
    connect(grid, &FlexGrid::RowColChange, grid, frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange);
    // A double click merely shows the member in the labels; linking still needs the Select button
    // and its question.
    connect(grid, &FlexGrid::DblClick, grid, frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange);
    connect(w.cmdSelectMember, &QPushButton::clicked, this, frmSelectLifeCorderMember_cmdSelectMember_Click);
    connect(w.cmdClose, &QPushButton::clicked, this, frmSelectLifeCorderMember_cmdClose_Click);
    connect(w.tmrLifeCorderImageChange, &QTimer::timeout, this, frmSelectLifeCorderMember_tmrLifeCorderImageChange_Timer);
}

}  // namespace

void Show_frmSelectLifeCorderMember() {
    Fill_LogSave("FUNCTIOM", "Show_frmSelectLifeCorderMember", 4);
    // One window at a time: the constructor sets form, so a second call while it is open returns
    // without creating another.
    if (searchWindow().form) return;
    Show_LifeCorder_Dialog(new SelectMemberWindow(frmTorvanel.form));
}

void SetLanguage_LifeCorder_SelectMember_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_LifeCorder_SelectMember_Form", 4);
    const FrmSelectLifeCorderMember_Controls& w = searchWindow();
    // QObject is the common base that lets the form, frames, labels and buttons share one table.
    const std::pair<QObject*, const char*> captions[] = {
        {w.form, "strFrmCaption"},
        {w.fraSelectMemberForLifeCorder, "strFrameTitle "},
        {w.optSearchOption[0], "strSearchOptionID"},
        {w.optSearchOption[1], "strSearchOptionName"},
        {w.cmdSearchMember, "strButtonSearchMember"},
        {w.lblCurrentLifecorderCpuNoCaption, "strCurrentLifecorderCpuNo"},
        {w.lblSelectMemberInfo, "strSelectMemberInfo"},
        {w.cmdSelectMember, "strButtonSelectMember"},
        {w.cmdClose, "strButtonClose "},
    };
    // The present caption is passed as the default, so a missing entry leaves the control's text
    // unchanged. Null controls are skipped, which makes a call without an open window harmless.
    for (const auto& [control, key] : captions)
        if (control) platform::SetCaption(control, GetString_ofINI(kSection, key, platform::Caption(control)));
}

// Can run again whenever the window regains activation, so each step has to tolerate repetition.
void frmSelectLifeCorderMember_Form_Activate() {
    FrmSelectLifeCorderMember_Controls& w = searchWindow();
    if (!w.form) return;
    Fill_LogSave("FUNCTIOM", "SelectLifeCorderMember_Form_Activate", 4);
    tfSelectLifeCorderMemberWindowOpen = true;
    // Starting an active QTimer restarts its interval, so the test keeps repeated activation from
    // delaying the next tick.
    if (!w.tmrLifeCorderImageChange->isActive()) w.tmrLifeCorderImageChange->start(500);
    // The link may already have reached this state before the window appeared, in which case it
    // closes at once without waiting for a tick.
    if (byteLifeCorderLinkState == 7) closeWindow();
}

// Switches between search by ID (0) and by name (1); any other index counts as ID. The typed text
// is dropped because it was meant for the other kind of search.
void frmSelectLifeCorderMember_optSearchOption_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optSearchOption_Click", 4);
    FrmSelectLifeCorderMember_Controls& w = searchWindow();
    if (!w.form || !tfSelectLifeCorderMemberWindowOpen) return;
    w.intSearchOption = static_cast<int16_t>(index == 1 ? 1 : 0);
    if (strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(w.txtSearchContent, index == 1 ? 0 : 2);
    w.txtSearchContent->clear();
    w.txtSearchContent->setFocus();
}

void frmSelectLifeCorderMember_cmdSearchMember_Click() {
    Fill_LogSave("FUNCTIOM", "txtSearchContent_KeyPress", 4);
    FrmSelectLifeCorderMember_Controls& w = searchWindow();
    if (!w.form) return;
    const QString text = w.txtSearchContent->text().trimmed();
    // Returns before anything is cleared, so an empty search keeps the earlier results and the
    // chosen member.
    if (text.isEmpty()) return;
    // The old choice goes before the new search, so a member from the previous results cannot be
    // linked by mistake when nothing is found.
    w.lblDisplayMemberID->clear();
    w.lblDisplayMemberName->clear();
    Grid_For_LifeCorder_Initial_Setting(w.GridLifeCorderMember, kSelectMemberGrid);
    const int found = Search_LifeCorder_Member_Into_Grid(w.GridLifeCorderMember, text, w.intSearchOption,
                                                         LifeCorder_Gender_Caption(0, "Male"),
                                                         LifeCorder_Gender_Caption(1, "Female"));
    // After a hit the box is emptied for the next search; without one the text stays so the user
    // can correct it.
    if (found > 0) w.txtSearchContent->clear();
}

// Columns 1 and 2 of the current row hold the ID and name. Landing on a blank row empties the
// labels, which memberShown then treats as no choice.
void frmSelectLifeCorderMember_GridLifeCorderMember_RowColChange() {
    FrmSelectLifeCorderMember_Controls& w = searchWindow();
    if (!w.form) return;
    const FlexGrid* grid = w.GridLifeCorderMember;
    w.lblDisplayMemberID->setText(grid->TextMatrix(grid->Row(), 1).trimmed());
    w.lblDisplayMemberName->setText(grid->TextMatrix(grid->Row(), 2).trimmed());
}

void frmSelectLifeCorderMember_cmdSelectMember_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSelectMember_Click", 4);
    if (!searchWindow().form) return;
    if (!memberShown()) {
        platform::MsgBox(Text_For_Country(kNoMember));
        return;
    }
    // The form is tested again after the answer because the timer may close the window while the
    // question is open, which would leave the label pointers null for the lines below.
    if (!askYesNo(shownText(kConnectQuestion), platform::vbQuestion, kTitleUpper) || !searchWindow().form) return;
    // Copied before closeWindow, because the labels go away with the window.
    Torvanel_Member_Info_For_LifeCorder = {shownID(), shownName()};
    if (strLifeCorderSelect == "VANTU") uploadChosenMember();
    closeWindow();
}

// With a member shown, Yes keeps the choice and No discards it, and the window closes either way.
// With none shown, Yes discards and closes, while No returns to the search. Unlike the Select
// button, this path writes nothing to the pedometer.
void frmSelectLifeCorderMember_cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    if (!searchWindow().form) return;
    if (memberShown()) {
        const bool connect = askYesNo(shownText(kCloseQuestion), platform::vbQuestion, kTitleLower);
        // Tested before the answer is used, since storing the choice reads the labels again.
        if (!searchWindow().form) return;
        if (connect) Torvanel_Member_Info_For_LifeCorder = {shownID(), shownName()};
        else Torvanel_Member_Info_For_LifeCorder_Init();
        closeWindow();
        return;
    }
    if (!askYesNo(Text_For_Country(kStopQuestion), 0, kTitleLower) || !searchWindow().form) return;
    Torvanel_Member_Info_For_LifeCorder_Init();
    closeWindow();
}

void frmSelectLifeCorderMember_tmrLifeCorderImageChange_Timer() {
    FrmSelectLifeCorderMember_Controls& w = searchWindow();
    if (!w.form) return;
    // The state before the flip picks the picture. Starting from false, the ticks at 500, 1000 and
    // 1500 ms show pictures 1, 2 and 1, so the initial picture 1 stays for two intervals.
    const bool wasSet = w.tfBlinkState;
    w.tfBlinkState = !w.tfBlinkState;
    Show_LifeCorder_Icon_Picture(w.imgLifecorderIcon, wasSet ? 2 : 1);
    // The connection is probed on each tick, so a lost pedometer closes the window within about
    // half a second, without a question and without changing the stored member.
    if (!Simple_LifeCorder_Connect()) closeWindow();
}
