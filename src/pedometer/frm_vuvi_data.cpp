/*
 * Shows a connected pedometer's settings, reads its day blocks if it is the maker's kind, and
 * saves the reading to a member. The first activation does the reading and pumps window events
 * meanwhile, so handlers can run in the middle of it. byteLifeCorderLinkState keeps them in step:
 * 6 while reading, 7 after a failure, 8 when the data is complete. Close is refused at 6 and Save
 * requires 8. The chosen member lives in Torvanel_Member_Info_For_LifeCorder; a member picked in
 * the search frame stays in two labels there until the change is confirmed.
 */
#include "pedometer/frm_vuvi_data.h"

#include "database/measure_queries.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/fonts.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "foundation/model_lists.h"
#include "foundation/units.h"
#include "foundation/window_helpers.h"
#include "pedometer/lifecorder_link.h"
#include "pedometer/lifecorder_member_search.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_store.h"
#include "pedometer/lifecorder_window_kit.h"
#include "platform/captions.h"
#include "platform/flexgrid.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vbformat.h"
#include "platform/vuvi_usb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

using platform::FlexGrid;

// Reset to null pointers by the window's destructor. Code that shows a message or pumps events
// tests form again afterwards through this global, because the window may have closed in between.
FrmVuviData_Controls frmVuviData;

namespace {

constexpr const char* kSection = "INI_LIFECORDER_READ_AND_SAVE_LIFECORDER";
// Serves both as the size of each day's buffer and as the length asked of Vuvi_BRead. The two must
// stay equal, or the read could run past the buffer.
constexpr int kDayBlockBytes = 744;
constexpr int kOutside = -9000;  // left of the labels kept outside the visible area

// The messages; %1 the chosen member's ID, %2 the name.
const Country_Texts kSaveQuestion = {
    "Torvanel Member ID : %1\r\nTorvanel Member Name : %2\r\n\r\n"
    "Do you want to save Lifecorder information to selected member?",
    QString::fromUtf8("Torvanel Kunden ID : %1\r\nTorvanel Kundenname : %2\r\n\r\n"
                      "Sollen die Lifecorder-Daten beim gewählten Kunden gespeichert werden?"),
    QString::fromUtf8("Torvanel 회원 ID : %1\r\nTorvanel 회원 이름 : %2\r\n\r\n"
                      "선택한 회원에게 Lifecorder 정보를 저장하시겠습니까?"),
    QString::fromUtf8("Torvanel 会员编号 : %1\r\nTorvanel 会员姓名 : %2\r\n\r\n要将Lifecorder信息保存到所选会员吗？"),
    QString::fromUtf8("ID番号 : %1\r\n会員の名前 : %2\r\n\r\n選択した会員とLifecorderのデータを連結しますか？"),
};
const Country_Texts kSaveQuestionTitle = {"Lifecorder Info Save", "Lifecorder-Daten speichern", "Lifecorder Info Save",
                                          "Lifecorder Info Save", QString::fromUtf8("Lifecorder 情報")};
const Country_Texts kSaved = {
    "Torvanel Member ID : %1\r\nTorvanel Member Name : %2\r\n\r\nLifecorder information is saved normally.",
    QString::fromUtf8("Torvanel Kunden ID : %1\r\nTorvanel Kundenname : %2\r\n\r\n"
                      "Die Lifecorder-Daten wurden gespeichert."),
    QString::fromUtf8("Torvanel 회원 ID : %1\r\n\r\nTorvanel 회원 이름 : %2\r\n\r\n"
                      "Lifecorder 정보가 정상적으로 저장되었습니다."),
    QString::fromUtf8("Torvanel 会员编号 : %1\r\n\r\nTorvanel 会员姓名 : %2\r\n\r\nLifecorder信息已正常保存。"),
    QString::fromUtf8("ID番号  : %1\r\n\r\n会員の名前 : %2\r\n\r\n"
                      "Lifecorderのデータの保存が完了しました。\r\n測定結果を出力して下さい。"),
};
const Country_Texts kNoMemberPicked = {
    "There is no selected member. Select a member.\r\n\r\nThe information of Torvanel member is not changed.\r\n\r\n"
    "Member ID : %1\r\nMember Name : %2",
    QString::fromUtf8("Es gibt keinen ausgewählten Kunden. Wählen Sie bitte einen Kunden.\r\n\r\n"
                      "Die Information des Torvanel Kunden ist unverändert.\r\n\r\nKunden ID  : %1\r\nKundenname : %2"),
    QString::fromUtf8("선택된 회원이 없습니다. 회원을 선택하십시오.\r\n\r\nTorvanel 회원 정보는 변경되지 않았습니다.\r\n\r\n"
                      "회원 ID : %1\r\n회원 이름 : %2"),
    QString::fromUtf8("没有选择的会员。请选择会员。\r\n\r\nTorvanel会员信息没有变更。\r\n\r\n会员编号 : %1\r\n会员姓名 : %2"),
    QString::fromUtf8("選択された会員がありません。会員を選択してください。\r\n\r\nTorvanel会員の情報は変更されていません。\r\n\r\n"
                      "会員ID : %1\r\n会員の名前 : %2"),
};
const Country_Texts kChangeCancelled = {
    "It is canceled. \r\n\r\nTorvanel member information is not changed.\r\n\r\nMember ID  : %1\r\nMember Name : %2",
    QString::fromUtf8("Es wird abgebrochen. \r\n\r\nTorvanel Kundeninformation wurde nicht geändert.\r\n\r\n"
                      "Kunden ID  : %1\r\nKundenname : %2"),
    QString::fromUtf8("취소되었습니다. \r\n\r\nTorvanel 회원 정보는 변경되지 않았습니다.\r\n\r\n회원 ID  : %1\r\n회원 이름 : %2"),
    QString::fromUtf8("已取消。 \r\n\r\nTorvanel会员信息没有变更。\r\n\r\n会员编号  : %1\r\n会员姓名 : %2"),
    QString::fromUtf8("キャンセルされました。 \r\n\r\nTorvanel会員の情報は変更されていません。\r\n\r\n"
                      "会員ID  : %1\r\n会員の名前 : %2"),
};

// A reference to the shared variable, not a copy, so a text built after a change of member already
// shows the new one.
const LifeCorder_Torvanel_Member_Info& chosen() { return Torvanel_Member_Info_For_LifeCorder; }

QString chosenText(const Country_Texts& texts) {
    // Both markers are filled in one pass, so an ID or name containing %2 is not replaced a second
    // time. Texts used here need %1 for the ID and %2 for the name.
    return Text_For_Country(texts).arg(chosen().id_number.trimmed(), chosen().name.trimmed());
}

// Separates the two kinds of pedometer. Any other value of strLifeCorderSelect takes the vendor's
// path, which has no day blocks to read, shows no BMR and takes height and weight as whole units.
bool makerKind() { return strLifeCorderSelect == "VANTU"; }

// The member picked in the search grid, not yet the chosen one. Both labels are emptied whenever
// the search frame opens.
QString pickedID() { return frmVuviData.lblChangeMemberID->text().trimmed(); }
QString pickedName() { return frmVuviData.lblChangeMemberName->text().trimmed(); }

// Copies the chosen member into the info frame. cmdMemberView_Click blanks these two labels, so
// the ways out of the search call this to bring them back.
void showChosenMember() {
    frmVuviData.lblDisplayMemberID->setText(chosen().id_number.trimmed());
    frmVuviData.lblDisplayMemberName->setText(chosen().name.trimmed());
}

// Back from the member search to the info frame.
void leaveMemberSearch() {
    FrmVuviData_Controls& w = frmVuviData;
    w.fraSelectMemberForLifeCorder->hide();
    // Undoes the disabling done by cmdChangeMemberForLifeCorder_Click when it opened the frame.
    w.cmdChangeMemberForLifeCorder->setEnabled(true);
    w.cmdSave->setEnabled(true);
}

// Counterpart of the confirmation step in cmdHidden_Click, which shows this panel and disables the
// same two buttons.
void closeConfirmation() {
    FrmVuviData_Controls& w = frmVuviData;
    w.picChangeMemberInfo->hide();
    w.cmdMemberView->setEnabled(true);
    w.cmdHidden->setEnabled(true);
}

// Swaps the counters for the completion label. It serves a finished read and also the vendor's
// pedometer, for which no read takes place here.
void readComplete() {
    FrmVuviData_Controls& w = frmVuviData;
    for (QLabel* count : {w.lblDisplayLifeCorderTotalCount, w.lblTotalReadLifeCorderCount,
                          w.lblDisplayLifeCorderCurrentCount, w.lblCurrentReadLifeCorderCount})
        count->hide();
    w.lblLifeCorderComplete->show();
}

void Form_Control_Setting() {
    Fill_LogSave("FUNCTIOM", "Form_Control_Setting", 4);
    FrmVuviData_Controls& w = frmVuviData;
    w.optSearchOption[0]->setChecked(true);
    // Set by hand because checking a radio button from code does not emit clicked, the signal that
    // otherwise updates this value.
    w.intSearchOption = 0;
    if (strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(w.txtSearchContent, 2);
    w.fraSelectMemberForLifeCorder->hide();
    // The search frame takes the place of the info frame, so opening it only means showing and
    // raising it.
    w.fraSelectMemberForLifeCorder->move(w.fraLifeCorderInfo->pos());
    w.chkLifeCorderDetailView->setEnabled(false);
    w.chkLifeCorderDetailView->setChecked(false);
    // Both buttons stay disabled until the first activation has finished, so nobody can change the
    // member or save during the read.
    w.cmdChangeMemberForLifeCorder->setEnabled(false);
    w.cmdSave->setEnabled(false);
    w.picChangeMemberInfo->hide();
    w.lblLifeCorderComplete->hide();
    w.tfBlinkState = false;
    w.tfLifeCorderSaved = false;
    // The maker's pedometer keeps the member it was identified with: Save takes
    // the place of the Member button.
    if (makerKind()) {
        w.cmdSave->move(w.cmdChangeMemberForLifeCorder->pos());
        // The Member button remains underneath and is enabled later like the other one. Both
        // measure 1770 by 540 twips, so the raised Save button covers it completely and takes the
        // mouse clicks.
        w.cmdSave->raise();
    }
}

// Called at the end of Form_Load, so that filling and arranging the controls does not set off
// handlers. The window or the grid is the context object of each connection, which therefore ends
// with it.
void Connect_Events() {
    FrmVuviData_Controls& w = frmVuviData;
    FlexGrid* grid = w.GridLifeCorderMember;
    QObject::connect(w.cmdSave, &QPushButton::clicked, w.form, vuvi_data::cmdSave_Click);
    QObject::connect(w.cmdChangeMemberForLifeCorder, &QPushButton::clicked, w.form, vuvi_data::cmdChangeMemberForLifeCorder_Click);
    QObject::connect(w.cmdClose, &QPushButton::clicked, w.form, vuvi_data::cmdClose_Click);
    for (int i = 0; i < 2; ++i)
        QObject::connect(w.optSearchOption[i], &QRadioButton::clicked, w.form, [i] { vuvi_data::optSearchOption_Click(i); });
    // Enter in the search box runs the same handler as the Search button.
    QObject::connect(w.txtSearchContent, &QLineEdit::returnPressed, w.form, vuvi_data::cmdMemberView_Click);
    QObject::connect(w.cmdMemberView, &QPushButton::clicked, w.form, vuvi_data::cmdMemberView_Click);
    QObject::connect(w.cmdHidden, &QPushButton::clicked, w.form, vuvi_data::cmdHidden_Click);
    QObject::connect(w.cmdNewMemberInfoChange, &QPushButton::clicked, w.form, vuvi_data::cmdNewMemberInfoChange_Click);
    QObject::connect(w.cmdCancel, &QPushButton::clicked, w.form, vuvi_data::cmdCancel_Click);
    QObject::connect(grid, &FlexGrid::Click, grid, [grid] { Selected_Grid_Color_Setup(grid); });
    QObject::connect(grid, &FlexGrid::EnterCell, grid, [grid] { Selected_Grid_Color_Setup(grid); });
    QObject::connect(grid, &FlexGrid::RowColChange, grid, vuvi_data::GridLifeCorderMember_RowColChange);
    QObject::connect(w.tmrLifeCorderImageChange, &QTimer::timeout, w.form, vuvi_data::tmrLifeCorderImageChange_Timer);
}

class FrmVuviDataWindow : public platform::Form_Dialog {
public:
    explicit FrmVuviDataWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        setObjectName("frmVuviData");
        // The window is painted before its activation reads the days.
        form.show = form.activate = [this] { QTimer::singleShot(0, this, frmVuviData_Form_Activate); };
        loaded = true;
        // No control box: the window closes through its Close button only.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
        Form_Load();
    }
    // Clears the shared struct before the base class deletes the child widgets, so a handler that
    // runs later sees a null form instead of a dangling pointer.
    ~FrmVuviDataWindow() override {
        tfVuviDataWindowOpen = false;
        Trace_Window_Unload("VuviData");
        frmVuviData = FrmVuviData_Controls{};
    }

    void reject() override {}  // Escape does not close it

    // The Close button and a failed read close the window.
    void closeWindow() {
        // Set before done, so that a close event raised on the way is accepted by closeEvent.
        m_closing = true;
        done(QDialog::Accepted);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        // A close request from elsewhere, such as Alt+F4, is ignored. During a read this also
        // keeps the user from closing the window under the loop.
        if (!m_closing) e->ignore();
    }

private:
    void Form_Load();
    bool m_closing = false;
};

// Builds the controls with English captions, then applies font, language, grid layout, start state
// and pedometer values, and connects the signals last. The language step reads the present
// captions as fallback, so the controls must exist by then.
void FrmVuviDataWindow::Form_Load() {
    Trace_Window_Load("VuviData");
    FrmVuviData_Controls& w = frmVuviData;
    w = FrmVuviData_Controls{};
    w.form = this;
    platform::SetCaption(this, "LifeCorder Data");
    setFixedSize(platform::twipsToPixels(10110), platform::twipsToPixels(4860));

    w.fraLifeCorderInfo = Make_LifeCorder_Control<QGroupBox>(this, "fraLifeCorderInfo", "Current Display LifeCorder Info ", 120, 60, 5760, 3960);
    const char* const captions[10] = {"Life Corder Version :", "CPU No:", "Life Corder ID :", "Date / Time :",
                                      "Gender :", "Age :", "Height :", "Weight :", "Record Period(Day):",
                                      "Data Recording Page:"};
    for (int i = 0; i < 10; ++i) {
        // Labels 1 to 7 are visible, 420 twips apart: label 1 is at 330, label 3 at 1170, label 7
        // at 2850. Labels 0, 8 and 9 are placed outside the window but still exist, so
        // Display_Life_Corder_Info can fill all ten without tests.
        const bool shown = i >= 1 && i <= 7;
        const int left = shown ? 150 : kOutside;
        const int top = shown ? 330 + (i - 1) * 420 : 330;
        w.lblDisplayLifeCorder[i] = Make_LifeCorder_Control<QLabel>(w.fraLifeCorderInfo, "lblDisplayLifeCorder", captions[i], left, top,
                                                 2250, 360, i);
        // The date and time, in 14 points for the vendor's pedometer, take the
        // frame's whole remaining width and a little more height.
        const bool dateTime = i == 3;
        // The date starts at 150 + 2250 = 2400 and ends at 5700, just inside the frame's 5760. The
        // other values start at 2460 and end at 5610.
        w.lblLifeCorderInfo[i] = Make_LifeCorder_Control<QLabel>(w.fraLifeCorderInfo, "lblLifeCorderInfo", "",
                                                                 left + (dateTime ? 2250 : 2310), top,
                                                                 dateTime ? 3300 : 3150, dateTime ? 400 : 360, i);
        Set_LifeCorder_Point_Size(w.lblLifeCorderInfo[i], 11, true);
    }
    // The BMR row continues the spacing of the labels above: 330 + 7 * 420 = 3270.
    // Display_Life_Corder_Info shows it for the maker's pedometer.
    w.lblDispalyBMRVantu = Make_LifeCorder_Control<QLabel>(w.fraLifeCorderInfo, "lblDispalyBMRVantu", "BMR :", 150, 3270, 2250, 360);
    w.lblBMRVantu = Make_LifeCorder_Control<QLabel>(w.fraLifeCorderInfo, "lblBMRVantu", "", 2460, 3270, 3150, 360);
    Set_LifeCorder_Point_Size(w.lblBMRVantu, 11, true);
    w.lblDispalyBMRVantu->hide();
    w.lblBMRVantu->hide();

    w.fraLifeCorderTorvanelInfoDisplay = Make_LifeCorder_Control<QGroupBox>(this, "fraLifeCorderTorvanelInfoDisplay", "", 6000, 60, 3990, 1740);
    QWidget* m = w.fraLifeCorderTorvanelInfoDisplay;
    w.lblTorvanelID = Make_LifeCorder_Control<QLabel>(m, "lblTorvanelID", "TORVANEL ID NUMBER", 150, 240, 3690, 300);
    w.lblDisplayMemberID = Make_LifeCorder_Control<QLabel>(m, "lblDisplayMemberID", "", 150, 540, 3690, 390);
    w.lblTorvanelName = Make_LifeCorder_Control<QLabel>(m, "lblTorvanelName", "TORVANEL NAME", 150, 990, 3690, 300);
    w.lblDisplayMemberName = Make_LifeCorder_Control<QLabel>(m, "lblDisplayMemberName", "", 150, 1290, 3690, 390);
    Set_LifeCorder_Point_Size(w.lblDisplayMemberID, 11, true);
    Set_LifeCorder_Point_Size(w.lblDisplayMemberName, 11, true);

    w.picLifeCorderReadState = Make_LifeCorder_Control<QFrame>(this, "picLifeCorderReadState", QString(), 6000, 1920, 3990, 2100);
    w.picLifeCorderReadState->setFrameShape(QFrame::Box);
    QWidget* p = w.picLifeCorderReadState;
    w.lblDisplayLifeCorderTotalCount = Make_LifeCorder_Control<QLabel>(p, "lblDisplayLifeCorderTotalCount", "Total LifeCorder Data :", 150, 180, 2550, 360);
    w.lblTotalReadLifeCorderCount = Make_LifeCorder_Control<QLabel>(p, "lblTotalReadLifeCorderCount", "", 2760, 180, 1050, 360);
    w.lblDisplayLifeCorderCurrentCount = Make_LifeCorder_Control<QLabel>(p, "lblDisplayLifeCorderCurrentCount", "Current Read Data      :", 150, 600, 2550, 360);
    w.lblCurrentReadLifeCorderCount = Make_LifeCorder_Control<QLabel>(p, "lblCurrentReadLifeCorderCount", "", 2760, 600, 1050, 360);
    for (QLabel* count : {w.lblTotalReadLifeCorderCount, w.lblCurrentReadLifeCorderCount}) Set_LifeCorder_Point_Size(count, 12, true);
    w.lblLifeCorderComplete = Make_LifeCorder_Control<QLabel>(p, "lblLifeCorderComplete", "Data Read Complete", 150, 1080, 2850, 420);
    Set_LifeCorder_Point_Size(w.lblLifeCorderComplete, 12, true);
    w.imgLifecorderIcon = Make_LifeCorder_Control<QLabel>(p, "imgLifecorderIcon", QString(), 3210, 1440, 615, 540);
    w.imgLifecorderIcon->setScaledContents(true);

    w.cmdChangeMemberForLifeCorder = Make_LifeCorder_Control<QPushButton>(this, "cmdChangeMemberForLifeCorder", "Member(&M)", 4290, 4170, 1770, 540);
    w.cmdSave = Make_LifeCorder_Control<QPushButton>(this, "cmdSave", "Data Save(&S)", 6180, 4170, 1770, 540);
    w.cmdClose = Make_LifeCorder_Control<QPushButton>(this, "cmdClose", "Close(&C)", 8130, 4170, 1860, 540);

    w.fraSelectMemberForLifeCorder =
        Make_LifeCorder_Control<QGroupBox>(this, "fraSelectMemberForLifeCorder", "Search Member For LifeCorder", 120, 60, 9870, 3960);
    QWidget* s = w.fraSelectMemberForLifeCorder;
    // The search frame spans 120 to 9990 across and 60 to 4020 down, exactly the area of the three
    // frames beneath it. Without a filled background these would show through.
    w.fraSelectMemberForLifeCorder->setAutoFillBackground(true);
    w.optSearchOption[0] = Make_LifeCorder_Control<QRadioButton>(s, "optSearchOption", "ID Number", 150, 300, 1500, 360, 0);
    w.optSearchOption[1] = Make_LifeCorder_Control<QRadioButton>(s, "optSearchOption", "Member Name", 1710, 300, 1800, 360, 1);
    w.txtSearchContent = Make_LifeCorder_Control<QLineEdit>(s, "txtSearchContent", QString(), 3600, 270, 2790, 420);
    w.cmdMemberView = Make_LifeCorder_Control<QPushButton>(s, "cmdMemberView", "Search (&S)", 6480, 255, 1560, 450);
    w.cmdHidden = Make_LifeCorder_Control<QPushButton>(s, "cmdHidden", "Select(&H)", 8130, 255, 1560, 450);
    w.GridLifeCorderMember = Make_LifeCorder_Control<FlexGrid>(s, "GridLifeCorderMember", QString(), 150, 780, 9570, 2410);
    w.lblCurrentMemberInfo = Make_LifeCorder_Control<QLabel>(s, "lblCurrentMemberInfo", "Select Member :", 150, 3300, 1800, 360);
    w.lblChangeMemberID = Make_LifeCorder_Control<QLabel>(s, "lblChangeMemberID", "", 1980, 3300, 2700, 360);
    w.lblChangeMemberName = Make_LifeCorder_Control<QLabel>(s, "lblChangeMemberName", "", 4710, 3300, 4500, 360);
    // A child of the search frame, lying over its grid: it reaches from 900 to 3180, the grid from
    // 780 to 3190. Hiding the search frame hides it as well.
    w.picChangeMemberInfo = Make_LifeCorder_Control<QFrame>(s, "picChangeMemberInfo", QString(), 1935, 900, 6000, 2280);
    w.picChangeMemberInfo->setFrameShape(QFrame::Box);
    w.picChangeMemberInfo->setAutoFillBackground(true);
    QWidget* c = w.picChangeMemberInfo;
    w.lblBeforeSelectMember = Make_LifeCorder_Control<QLabel>(c, "lblBeforeSelectMember", "Before Member", 150, 120, 5700, 330);
    w.lblBeforeMember[0] = Make_LifeCorder_Control<QLabel>(c, "lblBeforeMember", "", 300, 480, 2400, 330, 0);
    w.lblBeforeMember[1] = Make_LifeCorder_Control<QLabel>(c, "lblBeforeMember", "", 2760, 480, 3000, 330, 1);
    w.lblCurrentSelectMember = Make_LifeCorder_Control<QLabel>(c, "lblCurrentSelectMember", "Current Member", 150, 960, 5700, 330);
    w.lblCurrentMember[0] = Make_LifeCorder_Control<QLabel>(c, "lblCurrentMember", "", 300, 1320, 2400, 330, 0);
    w.lblCurrentMember[1] = Make_LifeCorder_Control<QLabel>(c, "lblCurrentMember", "", 2760, 1320, 3000, 330, 1);
    w.cmdNewMemberInfoChange = Make_LifeCorder_Control<QPushButton>(c, "cmdNewMemberInfoChange", "Change Info", 1140, 1740, 1740, 420);
    w.cmdCancel = Make_LifeCorder_Control<QPushButton>(c, "cmdCancel", "Cancel", 3120, 1740, 1740, 420);
    w.chkLifeCorderDetailView = Make_LifeCorder_Control<QCheckBox>(this, "chkLifeCorderDetailView", "Detail", kOutside, 4170, 1200, 360);
    w.tmrLifeCorderImageChange = new QTimer(this);
    w.tmrLifeCorderImageChange->setObjectName("tmrLifeCorderImageChange");

    // Enter belongs to the search box: no button takes it as the default.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

    Change_Font_Name_Each_Country(this);
    SetLanguage_LifeCorder_Record_Data_Form();
    Grid_Control_Setting_For_LifeCorder_Member(w.GridLifeCorderMember);
    Form_Control_Setting();
    Display_Life_Corder_Info();
    Connect_Events();
}

// The first activation runs once, even when activations queue up meanwhile.
bool gActivated = false;

}  // namespace

void Show_frmVuviData() {
    // The shared struct describes one window at a time, so a second call while it is open returns
    // at once.
    if (frmVuviData.form) return;
    QWidget* owner = frmTorvanel.form;
    // Reset before the window is created, because showing it queues the activation that tests this
    // flag. Without the reset a second opening would read nothing.
    gActivated = false;
    // The window has the main window as parent and could be deleted with it while exec runs. The
    // QPointer then turns null and the delete below has no effect.
    const QPointer<QDialog> dialog = new FrmVuviDataWindow(owner);
    if (owner) dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    dialog->exec();
    delete dialog.data();
}

void SetLanguage_LifeCorder_Record_Data_Form() {
    Fill_LogSave("FUNCTIOM", "SetLanguage_LifeCorder_Record_Data_Form", 4);
    const FrmVuviData_Controls& w = frmVuviData;
    const std::pair<QObject*, const char*> captions[] = {
        {w.form, "strFrmCaption"},
        {w.lblDisplayLifeCorder[1], "strDisplayLifeCorderCpuno"},
        {w.lblDisplayLifeCorder[2], "strDisplayLifeCorderID "},
        {w.lblDisplayLifeCorder[3], "strDisplayLifeCorderDateTime"},
        {w.lblDisplayLifeCorder[4], "strDisplayLifeCorderGender"},
        {w.lblDisplayLifeCorder[5], "strDisplayLifeCorderAge"},
        {w.lblDisplayLifeCorder[6], "strDisplayLifeCorderHeight"},
        {w.lblDisplayLifeCorder[7], "strDisplayLifeCorderWeight"},
        {w.lblTorvanelID, "strCurrentTorvanelID"},
        {w.lblTorvanelName, "strCurrentTorvanelName"},
        {w.lblDisplayLifeCorderTotalCount, "strTotalRecordCount"},
        {w.lblDisplayLifeCorderCurrentCount, "strCurrentRecordCount"},
        {w.lblLifeCorderComplete, "strReadCompleteMessage"},
        {w.cmdSave, "strButtonSave"},
        {w.cmdChangeMemberForLifeCorder, "strButtonChangeMember"},
        {w.cmdClose, "strButtonClose"},
        {w.optSearchOption[0], "strSearchOptionID"},
        {w.optSearchOption[1], "strSearchOptionName"},
        {w.lblCurrentMemberInfo, "strCurrentMemberInfo"},
        {w.cmdMemberView, "strButtonSearchMember"},
        {w.cmdHidden, "strButtonSelectMember"},
        {w.cmdNewMemberInfoChange, "strButtonChangeInfo"},
        {w.cmdCancel, "strButtonCancel"},
        {w.fraLifeCorderInfo, "strFrameLifecorderInfo"},
        {w.fraSelectMemberForLifeCorder, "strFrameMemberForLifecorder"},
        {w.lblBeforeSelectMember, "strSelectBeforeMemberInfo"},
        {w.lblCurrentSelectMember, "strSelectCurrentMemberInfo"},
        {w.lblDispalyBMRVantu, "strBMRVantu"},
    };
    // The caption already shown is the fallback, so a missing entry changes nothing. Labels 0, 8
    // and 9 lie outside the visible area and have no entry in the list.
    for (const auto& [control, key] : captions)
        if (control) platform::SetCaption(control, GetString_ofINI(kSection, key, platform::Caption(control)));
}

void Display_Life_Corder_Info() {
    Fill_LogSave("FUNCTIOM", "Display_Life_Corder_Info", 4);
    FrmVuviData_Controls& w = frmVuviData;
    const LifeCorder_Data_Info& f = structLifeCorderFix;
    std::array<QLabel*, 10>& v = w.lblLifeCorderInfo;
    v[0]->setText(QString::number(f.version));
    v[1]->setText(f.cpu_no);
    v[2]->setText(f.id);
    if (makerKind()) {
        // At 11 points the maker's date stands 40 twips below the top of its caption. The vendor's
        // is drawn at 14 points and keeps the position it was created with.
        Set_Twips_Top(v[3], Twips_Top(w.lblDisplayLifeCorder[3]) + 40);
        Set_LifeCorder_Point_Size(v[3], 11, true);
        w.lblDispalyBMRVantu->show();
        w.lblBMRVantu->show();
        w.lblBMRVantu->setText(QString::number(f.bmr_vantu).trimmed() + "kcal");
    } else {
        Set_LifeCorder_Point_Size(v[3], 14, true);
        w.lblDispalyBMRVantu->hide();
        w.lblBMRVantu->hide();
    }
    v[3]->setText(platform::vbFormatDate(f.date, strShortDateFormat) + "/" + platform::vbFormatTime(f.time, "hh:mm:ss"));
    // The pedometer's gender value and the caption index run opposite ways: 0 from the device
    // means female and takes caption 1, while any other value takes caption 0, male.
    v[4]->setText(f.gender == 0 ? LifeCorder_Gender_Caption(1, "Female") : LifeCorder_Gender_Caption(0, "Male"));
    v[5]->setText(QString::number(f.age) + " " + GetString_ofINI("INI_TORVANEL_MARK", "strAgeDisplayMark", ""));
    // The maker's pedometer keeps tenths.
    const auto bodyValue = [](int32_t value) {
        // For the maker's pedometer 1723 becomes 172.3 and is shown as 172.3cm; for the vendor's,
        // 172 is shown as 172.0cm. The format keeps at least two digits before the point, so 9.5
        // would read 09.5.
        const float shown = makerKind() ? Set_Decimal_Point_Cut_Off(value / 10.0f, 1) : static_cast<float>(value);
        return platform::vbFormat(shown, "#00.0");
    };
    v[6]->setText(bodyValue(f.height) + "cm");
    v[7]->setText(bodyValue(f.weight) + "kg");
    v[8]->setText(QString::number(f.memory_days));
    v[9]->setText(QString::number(f.page_now));
    showChosenMember();
    // Uses the same larger-of-two rule as LifeCorder_Read, so the total matches the number of
    // blocks it goes through: 30 memory days and page 42 give 42.
    w.lblTotalReadLifeCorderCount->setText(QString::number(std::max(f.memory_days, f.page_now)));
    w.lblCurrentReadLifeCorderCount->setText("0");
}

void frmVuviData_Form_Activate() {
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
    // Started before the read so that the icon blinks meanwhile; the read loop pumps the events
    // that the timer needs.
    if (!w.tmrLifeCorderImageChange->isActive()) w.tmrLifeCorderImageChange->start(500);
    if (!gActivated) {
        // Set before the read, not after it. The read pumps events, and a second queued activation
        // delivered then would otherwise start another read inside the first.
        gActivated = true;
        if (!makerKind()) {
            // There are no day blocks to read here, so the state goes straight to complete; Save
            // would otherwise refuse to work.
            byteLifeCorderLinkState = 8;
            readComplete();
        } else {
            // The result is not used here: a failure shows in the link state, which is tested at
            // the end of this handler.
            LifeCorder_Read();
        }
        // The window may have gone while the read pumped events. The struct is then reset, and the
        // button pointers below would be null.
        if (!frmVuviData.form) return;
        w.cmdChangeMemberForLifeCorder->setEnabled(true);
        w.cmdSave->setEnabled(true);
    }
    // From here on optSearchOption_Click reacts; before this flag is set it returns without doing
    // anything.
    tfVuviDataWindowOpen = true;
    // A failed read closes the window without a message from here. This comes last, since nothing
    // may touch the controls afterwards.
    if (byteLifeCorderLinkState == 7) static_cast<FrmVuviDataWindow*>(w.form)->closeWindow();
}

// Reads one block for each day and converts it at once into arrayLifeCorderRecordData. It returns
// true when all days were read or there was nothing to read, and false after a failure, with state
// 7 set. The raw blocks stay in arrayLifeCorderDayBlock.
bool LifeCorder_Read() {
    Fill_LogSave("FUNCTIOM", "LifeCorder_Read", 4);
    FrmVuviData_Controls& w = frmVuviData;
    const int days = std::max(structLifeCorderFix.memory_days, structLifeCorderFix.page_now);
    // With no days recorded the device is not opened, and the link state and the arrays stay as
    // they were.
    if (days < 1) return true;
    // The copies share one zeroed buffer at first. The non-const data() call in the loop gives
    // each block its own memory before the device writes into it.
    arrayLifeCorderDayBlock.assign(static_cast<size_t>(days), QByteArray(kDayBlockBytes, '\0'));
    if (w.picLifeCorderReadState) w.picLifeCorderReadState->show();
    // Must be set before the first events are pumped: this state makes the Close button refuse
    // while the loop is still using the device.
    byteLifeCorderLinkState = 6;
    Vuvi_CloseAll();
    lngLifeCorderHandle = Vuvi_Open();
    // The shared count only grows here; a smaller reading does not lower it.
    intLifeCorderDayCount = static_cast<int16_t>(std::max<int>(intLifeCorderDayCount, days));
    LifeCorder_Record_Data_Structure_Init();
    int read = 0;
    for (int d = 1; d <= days; ++d) {
        Pump_Window_Events(12);
        QByteArray& block = arrayLifeCorderDayBlock[static_cast<size_t>(d - 1)];
        // Day 1 asks for 10, day 2 for 13 and day 30 for 97, three further for each day. Raw
        // blocks are stored from index 0, converted records from index 1, so day 1 goes into block
        // 0 and record 1.
        const int32_t accepted = Vuvi_BRead(lngLifeCorderHandle, 0, 0, static_cast<int16_t>(3 * d + 7),
                                            reinterpret_cast<uint8_t*>(block.data()), kDayBlockBytes);
        // The order of the tests matters: the size check runs before the conversion, which indexes
        // the record array with d. An array of 31 elements has room for days 1 to 30, and day 31
        // would count as a failed read.
        if (accepted == 0 || d >= static_cast<int>(arrayLifeCorderRecordData.size()) ||
            FlashData_ConvertByteArray2Struct(block, arrayLifeCorderRecordData[static_cast<size_t>(d)]) != 0) {
            byteLifeCorderLinkState = 7;
            Vuvi_Stop(lngLifeCorderHandle);
            break;
        }
        // Remembers the last day that was both read and converted. When day 5 fails it still holds
        // 4.
        read = d;
        // Goes through the global and tests for null, because the events pumped above may have
        // closed the window.
        if (frmVuviData.lblCurrentReadLifeCorderCount) frmVuviData.lblCurrentReadLifeCorderCount->setText(QString::number(d));
        Pump_Window_Events(4);
    }
    // Still 6 means that no day failed. Vuvi_Finish ends the successful read, while the failure
    // branch in the loop has already called Vuvi_Stop.
    if (byteLifeCorderLinkState == 6) {
        Vuvi_Finish(lngLifeCorderHandle);
        byteLifeCorderLinkState = 8;
        if (frmVuviData.form) readComplete();
        return true;
    }
    if (read < days) byteLifeCorderLinkState = 7;
    return false;
}

namespace vuvi_data {

void tmrLifeCorderImageChange_Timer() {
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    const bool wasSet = w.tfBlinkState;
    w.tfBlinkState = !w.tfBlinkState;
    // Picture 2 alternates with picture 3 until the data is complete and with picture 4
    // afterwards, so the icon itself tells when the read is done. The first tick shows 3 or 4, as
    // the blink state starts false.
    const int image = wasSet ? 2 : (byteLifeCorderLinkState == 8 ? 4 : 3);
    const std::vector<QPixmap>& list = frmTorvanel.imglstLifeCorder;
    // A picture list that is too short leaves the icon unchanged instead of reading past its end.
    if (image < static_cast<int>(list.size())) w.imgLifecorderIcon->setPixmap(list[static_cast<size_t>(image)]);
    if (strMultiCountry == "KOREA") {
        Pump_Window_Events(1);
        // The pumped events may have closed the window, after which the frame pointer is null.
        if (!frmVuviData.form) return;
        QPalette palette = w.fraLifeCorderInfo->palette();
        palette.setColor(QPalette::WindowText, w.tfBlinkState ? QColor(Qt::white) : QColor(0, 255, 0));
        w.fraLifeCorderInfo->setPalette(palette);
    }
}

void cmdChangeMemberForLifeCorder_Click() {
    Fill_LogSave("FUNCTIOM", "cmdChangeMemberForLifeCorder_Click", 4);
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    // The grid and both picked labels are emptied, so nothing remains from an earlier search.
    // Pressing Select straight away therefore reports that no member is picked.
    Grid_For_LifeCorder_Initial_Setting(w.GridLifeCorderMember);
    w.lblChangeMemberID->clear();
    w.lblChangeMemberName->clear();
    w.fraSelectMemberForLifeCorder->show();
    w.fraSelectMemberForLifeCorder->raise();
    w.cmdChangeMemberForLifeCorder->setEnabled(false);
    w.cmdSave->setEnabled(false);
}

void optSearchOption_Click(int index) {
    Fill_LogSave("FUNCTIOM", "optSearchOption_Click", 4);
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form || !tfVuviDataWindowOpen) return;
    // Any index other than 1 means a search by ID. The value is handed to the search as it is when
    // Search is pressed.
    w.intSearchOption = static_cast<int16_t>(index == 1 ? 1 : 0);
    // Uses the same input mode 2 for IDs as Form_Control_Setting sets at the start, and 0 for
    // names.
    if (strMultiCountry == "JAPAN") Change_IMEMODE_Each_Text_State(w.txtSearchContent, index == 1 ? 0 : 2);
    w.txtSearchContent->clear();
    w.txtSearchContent->setFocus();
}

void cmdMemberView_Click() {
    Fill_LogSave("FUNCTIOM", "txtSearchContent_KeyPress", 4);
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    const QString text = w.txtSearchContent->text().trimmed();
    // An empty search returns before anything is cleared, so the list and the shown member stay.
    if (text.isEmpty()) return;
    w.lblDisplayMemberID->clear();
    w.lblDisplayMemberName->clear();
    Grid_For_LifeCorder_Initial_Setting(w.GridLifeCorderMember);
    const int found = Search_LifeCorder_Member_Into_Grid(w.GridLifeCorderMember, text, w.intSearchOption,
                                                         LifeCorder_Gender_Caption(0, "Male"), LifeCorder_Gender_Caption(1, "Female"));
    // The typed text is cleared only after a hit; after a search without result it stays for
    // correction.
    if (found > 0) w.txtSearchContent->clear();
}

// Takes the ID from column 1 and the name from column 2. Moving through the grid changes just the
// picked member; the chosen one waits for cmdHidden_Click and the confirmation.
void GridLifeCorderMember_RowColChange() {
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    const FlexGrid* grid = w.GridLifeCorderMember;
    w.lblChangeMemberID->setText(grid->TextMatrix(grid->Row(), 1).trimmed());
    w.lblChangeMemberName->setText(grid->TextMatrix(grid->Row(), 2).trimmed());
}

// Three outcomes: with nothing picked, a message names the member that stays chosen and the search
// closes. A different member opens the confirmation panel and leaves the search open. The same
// member closes the search without a question.
void cmdHidden_Click() {
    Fill_LogSave("FUNCTIOM", "cmdHidden_Click", 4);
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    const QString id = pickedID(), name = pickedName();
    if (id.isEmpty() || name.isEmpty()) {
        platform::MsgBox(chosenText(kNoMemberPicked), platform::vbInformation);
        if (!frmVuviData.form) return;
        showChosenMember();
        leaveMemberSearch();
        return;
    }
    if (id != chosen().id_number || name != chosen().name) {
        w.lblBeforeMember[0]->setText(chosen().id_number.trimmed());
        w.lblBeforeMember[1]->setText(chosen().name.trimmed());
        w.lblCurrentMember[0]->setText(id);
        w.lblCurrentMember[1]->setText(name);
        w.picChangeMemberInfo->show();
        w.picChangeMemberInfo->raise();
        // The panel now decides: Change Info and Cancel both go through closeConfirmation, which
        // enables these buttons again.
        w.cmdMemberView->setEnabled(false);
        w.cmdHidden->setEnabled(false);
        return;
    }
    showChosenMember();
    leaveMemberSearch();
}

void cmdNewMemberInfoChange_Click() {
    Fill_LogSave("FUNCTIOM", "cmdNewMemberInfoChange_Click", 4);
    FrmVuviData_Controls& w = frmVuviData;
    if (!w.form) return;
    // The reading has not been saved for the new member yet, so Close must offer to save it again
    // even if it was already saved for the former one.
    w.tfLifeCorderSaved = false;
    // Stored before showChosenMember, which fills the labels from this variable.
    Torvanel_Member_Info_For_LifeCorder = {pickedID(), pickedName()};
    showChosenMember();
    closeConfirmation();
    leaveMemberSearch();
}

void cmdCancel_Click() {
    Fill_LogSave("FUNCTIOM", "cmdCancel_Click", 4);
    if (!frmVuviData.form) return;
    const QString id = pickedID(), name = pickedName();
    // The message appears only if a complete and different member was picked. The chosen member
    // was never replaced, so cancelling just has to show it again.
    if (!id.isEmpty() && !name.isEmpty() && (id != chosen().id_number || name != chosen().name)) {
        platform::MsgBox(chosenText(kChangeCancelled), platform::vbInformation);
        if (!frmVuviData.form) return;
        showChosenMember();
    }
    closeConfirmation();
    leaveMemberSearch();
}

void cmdSave_Click() {
    Fill_LogSave("FUNCTIOM", "cmdSave_Click", 4);
    // Without complete data the button does nothing, which also holds for the call from
    // cmdClose_Click.
    if (!frmVuviData.form || byteLifeCorderLinkState != 8) return;
    const int answer = platform::MsgBox(chosenText(kSaveQuestion), platform::vbYesNo | platform::vbInformation,
                                        Text_For_Country(kSaveQuestionTitle));
    if (answer != platform::vbYes) return;
    const QString id = chosen().id_number.trimmed();
    // A failed store leaves the saved flag false and skips the success message, so Close will
    // offer to save once more.
    if (!Save_LifeCorder_Info(id)) return;
    if (frmVuviData.form) frmVuviData.tfLifeCorderSaved = true;
    platform::MsgBox(chosenText(kSaved), platform::vbInformation);
    // The main window's member panel shows the new binding when it shows this member.
    const FrmTorvanel_Controls& f = frmTorvanel;
    // The main window's controls are reached by pointer and may be null; the reading is already
    // stored by then, so returning loses nothing but the refresh.
    if (!f.GridMemberInfo || !f.txtMemberInfo[0] || !f.txtMemberInfo[8]) return;
    // The CPU number is refreshed only if the current row holds the saved member and the panel's
    // first field is filled. With another member shown, writing it would attach the number to the
    // wrong person on screen.
    if (f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 1).trimmed() == id &&
        !f.txtMemberInfo[0]->text().isEmpty())
        f.txtMemberInfo[8]->setText(structLifeCorderFix.cpu_no.trimmed());
}

}  // namespace vuvi_data

// Empty until some code assigns it, and calling an empty std::function would throw, so
// Save_LifeCorder_Info tests it first.
std::function<void(const QString& strMemberID)> LifeCorder_Sheets_Export;

// The result is that of the store alone. The export runs under its three conditions even when
// storing failed, and reports nothing back.
bool Save_LifeCorder_Info(const QString& strMemberID) {
    Fill_LogSave("FUNCTIOM", "Save_LifeCorder_Info", 4);
    const bool stored = Store_LifeCorder_Reading(strMemberID);
    if (strMultiCountry == "KOREA" && strSelectMachine == "SUVO 582 DORE" && LifeCorder_Sheets_Export)
        LifeCorder_Sheets_Export(strMemberID);
    return stored;
}

namespace vuvi_data {

void cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    // During the read the loop is still on the call stack and pumping events, so closing has to
    // wait until it has ended.
    if (!frmVuviData.form || byteLifeCorderLinkState == 6) return;
    // An unsaved reading brings up the save question first. Answering No, or a store that fails,
    // does not keep the window open: it closes either way.
    if (!frmVuviData.tfLifeCorderSaved) cmdSave_Click();
    if (frmVuviData.form) static_cast<FrmVuviDataWindow*>(frmVuviData.form)->closeWindow();
}

}  // namespace vuvi_data
