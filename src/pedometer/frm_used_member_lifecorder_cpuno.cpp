/*
 * Lists the members stored with the connected pedometer's CPU number and lets the user take one,
 * ask for a new member or stop. Form_Load builds the controls, fills the grid from one query and
 * connects the signals last. From then on two labels hold the selection: the grid handlers write
 * them and the button handlers read them back. A button leaves its outcome in shared variables
 * before it closes the window, while a timer polls the pedometer. The handlers rely on form being
 * null when no window exists.
 */
#include "pedometer/frm_used_member_lifecorder_cpuno.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "database/member_queries.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/measure_records.h"
#include "foundation/model_lists.h"
#include "foundation/window_helpers.h"
#include "pedometer/lifecorder_binding.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_window_kit.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using platform::FlexGrid;

// Holds null pointers while the window is closed. Form_Load fills them and the window's destructor
// resets the struct, so after loading a non-null form means that the other controls exist too.
FrmUsedMemberLifeCorderCpuNo_Controls frmUsedMemberLifeCorderCpuNo;

namespace {

constexpr const char* kSection = "INI_LIFECORDER_USED_MEMBER_CPUNO";
constexpr const char* kTitle = "Selecting Lifecorder Member";
// Fallback for a header text absent from Language.ini. Its 20 titles match kColumns: counted from
// 0, ID_NUM is column 1, NAME column 3 and the CPU number column 19, the positions used below.
constexpr const char* kMemberHeader =
    "INDEX|ID_NUM|MEMBER_NO|NAME|SEX|AGE|CITIZEN_NO|ADDRESS|E-MAIL ADD|BIRTH|TELEPHONE|CALORY COMMENT|HEIGHT|"
    "HIRAGANA|JAPEN DATE|REGISTRATION DATE|REGISTRATION TIME|MEMO|Y/N|LIFE CORDER CPU No.";
constexpr int kColumns = 20;
constexpr int kCpuColumn = 19;
// Widths in twips; the columns not listed are hidden. The pedometer column is wide
// enough for its English title, the ID and name columns for 20 characters.
constexpr std::pair<int, int> kShownColumns[] = {{1, 2775}, {3, 2775}, {4, 1275}, {5, 1275}, {19, 3150}};

// The texts stand in the order English, German, Korean, Chinese, Japanese, and Text_For_Country
// picks one of them. A new message has to fill the places in the same order.
const Country_Texts kNoMember = {
    "There is no selected member. Select a member.",
    QString::fromUtf8("Es gibt keinen ausgewählten Kunden. Wählen Sie bitte einen Kunden."),
    QString::fromUtf8("선택된 회원이 없습니다. 회원을 선택하십시오."), QString::fromUtf8("没有选择的会员。请选择会员。"),
    QString::fromUtf8("選択された会員がありません。会員を選択してください。")};
const Country_Texts kApplyQuestion = {
    "Member ID    : %1\r\n\r\nMember Name  : %2\r\n\r\nSaving Lifecorder information to selected member.",
    "Member ID    : %1\r\n\r\nMember Name  : %2\r\n\r\nSaving Lifecorder information to selected member.",
    QString::fromUtf8("회원 ID    : %1\r\n\r\n회원 이름  : %2\r\n\r\n선택한 회원에게 Lifecorder 정보를 저장합니다."),
    QString::fromUtf8("会员编号    : %1\r\n\r\n会员姓名  : %2\r\n\r\n将Lifecorder信息保存到所选会员。"),
    QString::fromUtf8("会員 ID番号    : %1\r\n\r\n会員の名前  : %2\r\n\r\n選択した会員にライフコーダの情報を保存します。")};
const Country_Texts kConnectQuestion = {
    "Torvanel Member ID : %1\r\n\r\nTorvanel Member Name : %2\r\n\r\nDo you want to connect selected member with Lifecorder?",
    "Torvanel Member ID : %1\r\n\r\nTorvanel Member Name : %2\r\n\r\nDo you want to connect selected member with Lifecorder?",
    QString::fromUtf8("Torvanel 회원 ID : %1\r\n\r\nTorvanel 회원 이름 : %2\r\n\r\n선택한 회원과 Lifecorder를 연결하시겠습니까?"),
    QString::fromUtf8("Torvanel 会员编号 : %1\r\n\r\nTorvanel 会员姓名 : %2\r\n\r\n要将所选会员与Lifecorder连接吗？"),
    QString::fromUtf8("Torvanel 会員 ID番号 : %1\r\n\r\nTorvanel 会員の名前 : %2\r\n\r\n選択した会員とライフコーダを連結しますか？")};
const Country_Texts kCancelled = {"It is canceled.", "It is canceled.", QString::fromUtf8("취소하셨습니다."),
                                  QString::fromUtf8("已取消。"), QString::fromUtf8("キャンセルされました。")};
const Country_Texts kNoneSelected = {"There is no selected member.", "There is no selected member.",
                                     QString::fromUtf8("선택된 Torvanel 회원 정보가 없습니다."),
                                     QString::fromUtf8("没有选择的会员。"), QString::fromUtf8("選択された会員がありません。")};
// Second paragraph of the stop question; askStop puts kNoneSelected or kCancelled in front of it
// to say why it is asked.
const Country_Texts kStopQuestion = {"Do you want to stop Lifecorder information download?",
                                     "Do you want to stop Lifecorder information download?",
                                     QString::fromUtf8("Lifecorder 정보 다운로드를 중지하시겠습니까?"),
                                     QString::fromUtf8("要停止下载Lifecorder信息吗？"),
                                     QString::fromUtf8("ライフコーダ情報のダウンロードを中止しますか？")};

FrmUsedMemberLifeCorderCpuNo_Controls& listWindow() { return frmUsedMemberLifeCorderCpuNo; }

QString shownID() { return listWindow().lblDisplayMemberID->text().trimmed(); }
QString shownName() { return listWindow().lblDisplayMemberAge->text().trimmed(); }
// Both parts are required. The labels start empty and a blank grid row empties them again, so
// neither state counts as a chosen member.
bool memberShown() { return !shownID().isEmpty() && !shownName().isEmpty(); }

// No is the default button, so a stray Enter neither chooses a member nor ends the reading.
bool askYesNo(const QString& text, int icon) {
    return platform::MsgBox(text, platform::vbYesNo | icon | platform::vbDefaultButton2, kTitle) == platform::vbYes;
}

// The cast holds because Form_Load stores this window, a LifeCorder_Dialog, in form. With no
// window open the pointer is null and nothing happens.
void closeWindow() {
    if (auto* dialog = static_cast<LifeCorder_Dialog*>(listWindow().form)) dialog->closeWindow();
}

// The question whether to stop the reading; Yes chooses no member and closes.
void askStop(const Country_Texts& firstLine) {
    // The timer can close the window while the question is shown, so form is tested again after
    // the answer. Otherwise a late Yes would clear the chosen member for a window that is already
    // gone.
    if (!askYesNo(Text_For_Country(firstLine) + "\r\n\r\n" + Text_For_Country(kStopQuestion), 0) || !listWindow().form)
        return;
    Torvanel_Member_Info_For_LifeCorder_Init();
    closeWindow();
}

void Grid_Setting(FlexGrid* grid) {
    grid->setFormatString(GetString_ofINI("INI_GRID_TORVANELFRM", "strGridMemberInfo", kMemberHeader));
    grid->setRows(6);
    grid->setCols(kColumns);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    // Six rows of 383 twips make 2298, more than the grid's height of 2020, so the header and
    // blank rows fill the grid even when the list is empty.
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, 383);
    grid->hide();
    int width = 0;
    // All widths start at 0 and the next loop gives the listed columns theirs. A hidden column
    // still holds its text.
    for (int c = 0; c < kColumns; ++c) grid->setColWidth(c, 0);
    for (const auto& [column, twips] : kShownColumns) {
        grid->setColWidth(column, twips);
        width += twips;
    }
    grid->setLeftCol(0);
    grid->setScrollBars(2);
    grid->setSelectionMode(1);
    grid->setHeight(2020);
    grid->setBackColorSel(QColor(22, 141, 250));
    grid->show();
    // The shown columns add up to 2775 + 2775 + 1275 + 1275 + 3150 = 11250 twips; 345 more give
    // 11595, the width Form_Load creates the grid with. Wider entries in kShownColumns would soon
    // outgrow the frame of 11715.
    grid->setWidth(width + 345);
}

// The members holding the pedometer's CPU number, flag set or not.
void Fill_Grid() {
    const char* const name = "UsedMemberLifeCorderCpuNo_Fill";
    Fill_LogSave("FUNCTIOM", name, 4);
    FrmUsedMemberLifeCorderCpuNo_Controls& w = listWindow();
    const QString cpu = structLifeCorderFix.cpu_no.trimmed();
    // Stays 0 when the query itself fails, so the count label below still gets a number.
    int count = 0;
    try {
        // The CPU number goes in as a parameter, not as part of the SQL text, so no character in
        // it can alter the statement. The test is for equality, which is why blanks are trimmed
        // first.
        Sql_Query q{"SELECT * FROM member_info", "lifecorder_cpuno = ?", {}, {cpu}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        count = rs.RecordCount();
        MemberInfo_Record_Display_To_Grid_SQL(rs, w.GridMemberInfo);
        // Each listed record matched this same number, so it can be written without reading it
        // from the record. Row 0 is the header: three records fill rows 1 to 3, and an empty
        // result skips the loop.
        for (int row = 1; row <= count; ++row) w.GridMemberInfo->setTextMatrix(row, kCpuColumn, cpu);
    } catch (const platform::DbError& e) {
        // The list ends where the failure was, without a message.
        RunTimeErr_LogSave(name, Error_Text(e.number, e.description));
    }
    w.lblSearchMemberCount->setText(QString::number(count));
}

class UsedMemberWindow : public LifeCorder_Dialog {
public:
    // The function handed to the base class marks the window as open and starts the timer. It can
    // be run repeatedly: a running timer is left alone, since another start would begin its
    // interval anew.
    explicit UsedMemberWindow(QWidget* owner)
        : LifeCorder_Dialog(owner, "frmUsedMemberLifeCorderCpuNo", [] {
              FrmUsedMemberLifeCorderCpuNo_Controls& w = listWindow();
              if (!w.form) return;
              tfUsedMemberLifeCorderCpuNoWindowOpen = true;
              if (!w.tmrLifeCorderImageChange->isActive()) w.tmrLifeCorderImageChange->start(500);
          }) {
        setWindowFlag(Qt::Tool);  // not in the task bar
        Form_Load();
    }
    // The timer is reached through the shared struct, so it is stopped before the struct is reset.
    // The reset in turn comes before the base class deletes the child widgets; a handler called
    // later finds a null form and returns.
    ~UsedMemberWindow() override {
        if (listWindow().tmrLifeCorderImageChange) listWindow().tmrLifeCorderImageChange->stop();
        tfUsedMemberLifeCorderCpuNoWindowOpen = false;
        Trace_Window_Unload("UsedMemberLifeCorderCpuNo");
        listWindow() = FrmUsedMemberLifeCorderCpuNo_Controls{};
    }

private:
    void Form_Load();
};

// Controls are made with English captions because SetLanguage_LifeCorder_CpuNo_Form uses the
// caption already present as its fallback. It also needs form to be set, so both steps come before
// it.
void UsedMemberWindow::Form_Load() {
    Trace_Window_Load("UsedMemberLifeCorderCpuNo");
    FrmUsedMemberLifeCorderCpuNo_Controls& w = listWindow();
    w = FrmUsedMemberLifeCorderCpuNo_Controls{};
    w.form = this;
    platform::SetCaption(this, "LifeCorder CPU NO & Member Info");
    setFixedSize(platform::twipsToPixels(11955), platform::twipsToPixels(5055));
    const auto label = [this](const char* name, const QString& caption, int left, int top, int width) {
        return Make_LifeCorder_Control<QLabel>(this, name, caption, left, top, width, 360);
    };
    w.lblUsedMemberLifecorderCpunoTitle = label("lblUsedMemberLifecorderCpunoTitle",
                                                "Member information that uses the same Lifecorder CPU Number", 120, 120, 11700);
    Set_LifeCorder_Point_Size(w.lblUsedMemberLifecorderCpunoTitle, 12, true);
    w.lblDisplayCpuNo = label("lblDisplayCpuNo", "Life Corder Cpu No  :", 120, 600, 2400);
    w.lblLifeCorderCpuNo = label("lblLifeCorderCpuNo", "", 2580, 600, 3000);
    w.lblDisplayID = label("lblDisplayID", "ID :", 6300, 600, 900);
    w.lblDisplayMemberID = label("lblDisplayMemberID", "", 7260, 600, 4500);
    w.lblSearchMemberDisplay = label("lblSearchMemberDisplay", "Search Member Total : ", 120, 1020, 2400);
    w.lblSearchMemberCount = label("lblSearchMemberCount", "0", 2580, 1020, 1500);
    w.lblDisplayName = label("lblDisplayName", "NAME :", 6300, 1020, 900);
    w.lblDisplayMemberAge = label("lblDisplayMemberAge", "", 7260, 1020, 4500);
    for (QLabel* value : {w.lblLifeCorderCpuNo, w.lblSearchMemberCount, w.lblDisplayMemberID, w.lblDisplayMemberAge})
        Set_LifeCorder_Point_Size(value, 11, true);
    w.fraLifeCorderInfo = Make_LifeCorder_Control<QGroupBox>(this, "fraLifeCorderInfo",
                                                             "Member Info Display In LifeCorder Cpu No", 120, 1440, 11715, 2460);
    w.GridMemberInfo = Make_LifeCorder_Control<FlexGrid>(w.fraLifeCorderInfo, "GridMemberInfo", QString(), 60, 300, 11595, 2020);
    w.imgLifecorderIcon = Make_LifeCorder_Control<QLabel>(this, "imgLifecorderIcon", QString(), 120, 3990, 615, 540);
    w.imgLifecorderIcon->setScaledContents(true);
    w.cmdNewMemberRegister =
        Make_LifeCorder_Control<QPushButton>(this, "cmdNewMemberRegister", "New Member(&N)", 5280, 4020, 2040, 540);
    w.cmdSelectApply = Make_LifeCorder_Control<QPushButton>(this, "cmdSelectApply", "SELECT APPLY(&S)", 7440, 4020, 2160, 540);
    w.cmdClose = Make_LifeCorder_Control<QPushButton>(this, "cmdClose", "CLOSE(&X)", 9720, 4020, 2100, 540);
    w.tmrLifeCorderImageChange = new QTimer(this);
    w.tmrLifeCorderImageChange->setObjectName("tmrLifeCorderImageChange");

    Change_Font_Name_Each_Country(this);
    SetLanguage_LifeCorder_CpuNo_Form();
    Show_LifeCorder_Icon_Picture(w.imgLifecorderIcon, 1);
    w.lblLifeCorderCpuNo->setText(structLifeCorderFix.cpu_no.trimmed());
    Grid_Setting(w.GridMemberInfo);
    // Comes after Grid_Setting, which sets the row and column counts, and before the connects, so
    // that loading rows cannot put a member into the selection labels.
    Fill_Grid();
    w.tfBlinkState = false;

    FlexGrid* grid = w.GridMemberInfo;
    // A click on the cell that is already current may raise no RowColChange, for instance with a
    // single member listed, so the click updates the labels itself.
    connect(grid, &FlexGrid::Click, grid, [grid] {
        Selected_Grid_Color_Setup(grid);
        frmUsedMemberLifeCorderCpuNo_GridMemberInfo_RowColChange();
    });
    connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
    connect(grid, &FlexGrid::RowColChange, grid, frmUsedMemberLifeCorderCpuNo_GridMemberInfo_RowColChange);
    connect(grid, &FlexGrid::DblClick, grid, frmUsedMemberLifeCorderCpuNo_GridMemberInfo_DblClick);
    connect(w.cmdNewMemberRegister, &QPushButton::clicked, this, frmUsedMemberLifeCorderCpuNo_cmdNewMemberRegister_Click);
    connect(w.cmdSelectApply, &QPushButton::clicked, this, frmUsedMemberLifeCorderCpuNo_cmdSelectApply_Click);
    connect(w.cmdClose, &QPushButton::clicked, this, frmUsedMemberLifeCorderCpuNo_cmdClose_Click);
    connect(w.tmrLifeCorderImageChange, &QTimer::timeout, this, frmUsedMemberLifeCorderCpuNo_tmrLifeCorderImageChange_Timer);
}

}  // namespace

void Show_frmUsedMemberLifeCorderCpuNo() {
    Fill_LogSave("FUNCTIOM", "Show_frmUsedMemberLifeCorderCpuNo", 4);
    // The shared struct can describe one window; loading a second would overwrite the pointers of
    // the first.
    if (listWindow().form) return;
    Show_LifeCorder_Dialog(new UsedMemberWindow(frmTorvanel.form));
}

void SetLanguage_LifeCorder_CpuNo_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_LifeCorder_CpuNo_Form", 4);
    const FrmUsedMemberLifeCorderCpuNo_Controls& w = listWindow();
    const std::pair<QObject*, const char*> captions[] = {
        {w.form, "strFrmCaption"},
        {w.lblUsedMemberLifecorderCpunoTitle, "strUsedMemberLifecorderCpunoTitle "},
        {w.lblDisplayCpuNo, "strDisplayCpuNo "},
        {w.lblSearchMemberDisplay, "strSearchMemberDisplay "},
        {w.lblDisplayID, "strDisplayID "},
        {w.lblDisplayName, "strDisplayName "},
        {w.fraLifeCorderInfo, "strFrameLifeCorderInfo "},
        {w.cmdNewMemberRegister, "strButtonNewMember "},
        {w.cmdSelectApply, "strButtonApply "},
        {w.cmdClose, "strButtonClose "},
    };
    // The present caption is the fallback, so a missing entry leaves the control's text as it is.
    // Null controls are skipped, which makes a call without an open window harmless.
    for (const auto& [control, key] : captions)
        if (control) platform::SetCaption(control, GetString_ofINI(kSection, key, platform::Caption(control)));
}

void frmUsedMemberLifeCorderCpuNo_GridMemberInfo_RowColChange() {
    FrmUsedMemberLifeCorderCpuNo_Controls& w = listWindow();
    if (!w.form) return;
    const FlexGrid* grid = w.GridMemberInfo;
    w.lblDisplayMemberID->setText(grid->TextMatrix(grid->Row(), 1).trimmed());
    w.lblDisplayMemberAge->setText(grid->TextMatrix(grid->Row(), 3).trimmed());
}

// The labels are refreshed first, so the apply step works on the current row even if no
// RowColChange came before. The confirmation is still asked.
void frmUsedMemberLifeCorderCpuNo_GridMemberInfo_DblClick() {
    frmUsedMemberLifeCorderCpuNo_GridMemberInfo_RowColChange();
    frmUsedMemberLifeCorderCpuNo_cmdSelectApply_Click();
}

void frmUsedMemberLifeCorderCpuNo_cmdSelectApply_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSelectApply_Click", 4);
    if (!listWindow().form) return;
    if (!memberShown()) {
        platform::MsgBox(Text_For_Country(kNoMember), platform::vbCritical, "Selecting Member");
        return;
    }
    // Copied before the question, since the labels can vanish with the window while it is shown.
    const QString id = shownID(), name = shownName();
    // The two-value arg replaces both markers in one pass, so a name that itself contains %1 is
    // left intact. A No, or a window closed meanwhile, leaves the chosen member unchanged.
    if (!askYesNo(Text_For_Country(kApplyQuestion).arg(id, name), platform::vbQuestion) || !listWindow().form) return;
    Torvanel_Member_Info_For_LifeCorder = {id, name};
    closeWindow();
}

void frmUsedMemberLifeCorderCpuNo_cmdNewMemberRegister_Click() {
    Fill_LogSave("FUNCTIOM", "cmdNewMemberRegister_Click", 4);
    if (!listWindow().form) return;
    // Torvanel_Member_Info_For_LifeCorder keeps its former value here; the flag alone marks this
    // outcome.
    tfLifeCorderNewMemberRequest = true;
    closeWindow();
}

// With a row selected, closing first offers to connect that member, and Yes stores it as the apply
// button does. No leads to the stop question, where Yes clears the choice and closes, and No keeps
// the window open. Without a selection the stop question comes at once.
void frmUsedMemberLifeCorderCpuNo_cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    if (!listWindow().form) return;
    if (!memberShown()) {
        askStop(kNoneSelected);
        return;
    }
    const QString id = shownID(), name = shownName();
    const bool connect = askYesNo(Text_For_Country(kConnectQuestion).arg(id, name), platform::vbQuestion);
    if (!listWindow().form) return;
    if (!connect) {
        askStop(kCancelled);
        return;
    }
    Torvanel_Member_Info_For_LifeCorder = {id, name};
    closeWindow();
}

void frmUsedMemberLifeCorderCpuNo_tmrLifeCorderImageChange_Timer() {
    FrmUsedMemberLifeCorderCpuNo_Controls& w = listWindow();
    if (!w.form) return;
    // The state before the flip picks the picture. Starting from false, the ticks at 500, 1000 and
    // 1500 ms show pictures 1, 2 and 1, so a full blink takes one second.
    const bool wasSet = w.tfBlinkState;
    w.tfBlinkState = !w.tfBlinkState;
    Show_LifeCorder_Icon_Picture(w.imgLifecorderIcon, wasSet ? 2 : 1);
    // Checked at each tick, so a lost pedometer is noticed within about half a second. The chosen
    // member is not touched. This stays the last step, as the window may be gone after it.
    if (!Simple_LifeCorder_Connect()) closeWindow();
}
