/*
 * Sends the chosen member to the analyser while the window loads, then shows the window until the
 * timer, the link code or the user closes it. Show_frmSendMemberInfo builds the window, sendMember
 * picks the transfer routine by model family, and the first show starts the timer whose ticks
 * drive the closing rules. The global frmSendMemberInfo holds the controls, and its form pointer
 * doubles as the "loaded" mark that the functions here test. Each way of closing ends in unload,
 * which resets the transfer flags for the next window.
 */
#include "devicelink/transfer/frm_send_member_info.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/frame_receive.h"
#include "devicelink/transfer/member_record.h"
#include "devicelink/transfer/member_transfer.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "platform/delay.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QTimer>

FrmSendMemberInfo_Controls frmSendMemberInfo;
// Read when the window is first shown, so a new value does not affect a timer already running.
int intSendMemberTimerMs = 100;

namespace {

using F = Member_Transfer_Family;
constexpr const char* kSection = "INI_SEND_MEMBER_INFO";

// Positions and sizes in this window are given in twips; at 15 twips per pixel the 5400 by 2760
// window is 360 by 184 pixels.
int px(int twips) { return platform::twipsToPixels(twips); }

// Trimmed and in upper case, so the model names it is compared with here must be written in upper
// case too.
QString model() { return strSelectMachine.trimmed().toUpper(); }

QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height,
              int pointSize, bool bold) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(px(left), px(top), px(width), px(height));
    QFont font = l->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

QFrame* whiteBox(QWidget* parent, int left, int top, int width, int height) {
    auto* box = new QFrame(parent);
    box->setGeometry(px(left), px(top), px(width), px(height));
    box->setStyleSheet("QFrame { background: white; border: 1px solid #808080; }");
    return box;
}

// The families that wait for the analyser's acceptance and close at tick 30 or
// with "Transmit it again." at tick 100; those that close at tick 15.
bool waitsForAcceptance() {
    return Member_Transfer_Family_Of(model()) == F::DelkarPyrano || Is_One_Of(model(), {"RUNO 627", "SUVO RUNO"});
}
// A model in neither this group nor the one above is not closed by ticks; its window stays until
// the user or Link_View.sendMemberWindowClose closes it.
bool closesAtTick15() {
    const F f = Member_Transfer_Family_Of(model());
    return f == F::Qalm || f == F::Qmt || f == F::Nuva || f == F::Eza || f == F::Trellimar520 ||
           model() == "PLUSOMRE 414";
}

// The texts are given by position: English, German, Korean, Chinese, Japanese. Both tables must
// keep this order.
const Country_Texts kTransmitAgain = {"Transmit it again.", "Übermitteln Sie es erneut.",
                                      "재전송 하십시오.", "请再传输", "もう一度送信してください。"};
const Country_Texts kNoMember = {"Transmit it after selecting a member.", "Übermitteln Sie es nach Auswahl des Kunden.",
                                 "회원 선택 후 전송하시기 바랍니다.", "选择会员,请发送。",
                                 "会員を選択してから送信してください。"};

class SendMemberInfoWindow : public platform::Form_Dialog {
public:
    explicit SendMemberInfoWindow(QWidget* owner)
        : platform::Form_Dialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                           Qt::MSWindowsFixedSizeDialogHint) {
        setObjectName("frmSendMemberInfo");
        // Activated once, when first shown.
        form.show = [this] {
            if (activated_) return;
            activated_ = true;
            activate();
        };
        // The close box, Escape and Unload_frmSendMemberInfo end here (a window not
        // shown yet is closed without done()).
        form.unload = [this] { unload(); };
        // The window deletes itself after closing, which can happen while it is still sending;
        // this is why the code that sends and shows it holds QPointers.
        setAttribute(Qt::WA_DeleteOnClose);
        setFixedSize(px(5400), px(2760));
        setStyleSheet("QDialog { background: #C0C0C0; }");
        FrmSendMemberInfo_Controls& w = frmSendMemberInfo;
        // Clears whatever an earlier window left before the new pointers go in. Setting form marks
        // the window as loaded, so a second Show_frmSendMemberInfo returns at once.
        w = FrmSendMemberInfo_Controls{};
        w.form = this;
        w.lblCurrentSendMemberInfoDisplay =
            label(this, "lblCurrentSendMemberInfoDisplay", "Current Send Member Info ", 240, 120, 4920, 330, 11, true);
        w.lblCurrentSendMemberInfoDisplay->setAlignment(Qt::AlignCenter);
        whiteBox(this, 240, 510, 4920, 1260);
        w.lblIDNumber = label(this, "lblIDNumber", "ID NUMBER", 360, 570, 1500, 300, 9, true);
        w.lblDisplaySendMemberID = label(this, "lblDisplaySendMemberID", "", 360, 870, 4680, 300, 11, true);
        w.lblName = label(this, "lblName", "NAME", 360, 1170, 1500, 300, 9, true);
        w.lblDisplaySendMemberName = label(this, "lblDisplaySendMemberName", "", 360, 1440, 4680, 300, 11, true);
        whiteBox(this, 240, 1890, 4920, 600);
        w.lblMemberInfoTransState = label(this, "lblMemberInfoTransState", "Member Trans State", 300, 1980, 4800, 420, 10, true);
        w.lblMemberInfoTransState->setAlignment(Qt::AlignCenter);
        w.lblMemberInfoTransState->setWordWrap(true);
        // The white boxes and these labels are overlapping siblings, so the labels have to lie
        // above the boxes to be seen.
        for (QLabel* l : {w.lblIDNumber, w.lblDisplaySendMemberID, w.lblName, w.lblDisplaySendMemberName,
                          w.lblMemberInfoTransState})
            l->raise();
        w.trmDisplayTimer = new QTimer(this);
        connect(w.trmDisplayTimer, &QTimer::timeout, this, [] { trmDisplayTimer_Timer(); });

        // Both hooks go through the global controls and capture no window pointer; unload removes
        // them again.
        Link_View.sendMemberStateLabel = [](const QString& text) {
            if (frmSendMemberInfo.lblMemberInfoTransState) frmSendMemberInfo.lblMemberInfoTransState->setText(text);
        };
        Link_View.sendMemberWindowClose = [] { Unload_frmSendMemberInfo(); };

        Trace_Window_Load("SendMemberInfo");
        w.intTickCount = 0;
        Change_Font_Name_Each_Country(this);
        setWindowTitle(GetString_ofINI(kSection, "strSendMemberCaption", "Send Member Info"));
        w.lblCurrentSendMemberInfoDisplay->setText(
            GetString_ofINI(kSection, "strSendMemberInfoTitle", "Current Send Member Info "));
        w.lblIDNumber->setText(GetString_ofINI(kSection, "strSendMemberInfoID", "ID NUMBER"));
        w.lblName->setText(GetString_ofINI(kSection, "strSendMemberInfoNAME", "NAME"));
    }
    // Covers a window destroyed without done(). The child labels still exist here, so unload can
    // read them; after an earlier unload the call does nothing.
    ~SendMemberInfoWindow() override { unload(); }

    // The load's sending; false when the load unloaded the window.
    bool sendMember() {
        QPointer<SendMemberInfoWindow> self(this);
        const Transfer_Member m = Chosen_Transfer_Member();
        const QString id = m.id.trimmed(), name = m.name.trimmed();
        // The ID label is still empty here, so the close skips the end report in unload: no
        // transfer was begun.
        if (id.isEmpty()) {
            platform::MsgBox(Text_For_Country(kNoMember), platform::vbInformation);
            close();
            return false;
        }
        const F family = Member_Transfer_Family_Of(model());
        // A model without a transfer family still gets its window, with ID and name left blank.
        if (family == F::None) return true;
        frmSendMemberInfo.lblDisplaySendMemberID->setText(id);
        frmSendMemberInfo.lblDisplaySendMemberName->setText(name);
        switch (family) {
        case F::DelkarPyrano: DP_AND_DKPLUSII_MemberSend(m.grid, m.row); break;
        case F::Qmt: OBRU_MIRDA_TENBRIA_Member_Trans(m.grid, m.row); break;
        case F::Qalm:
        case F::Nuva:
        case F::Eza: ls_memberInformationSend(m.grid, m.row); break;
        case F::OmreRuno: QALM_SERIES_Member_Trans(m.grid, m.row); break;
        case F::Trellimar520: return tl520Attempts(m, self);
        case F::None: break;
        }
        return true;
    }

protected:
    void done(int result) override {
        unload();
        QDialog::done(result);
    }

private:
    // Up to three sendings, 500 ms apart, until the analyser accepts.
    bool tl520Attempts(const Transfer_Member& m, const QPointer<SendMemberInfoWindow>& self) {
        // A flag still true from an earlier transfer would end the loop before the first sending
        // and pass as success; unload clears it for this reason.
        for (int attempt = 0; attempt < 3 && !tfMemberTransComplete; ++attempt) {
            DP_AND_DKPLUSII_MemberSend(m.grid, m.row);
            // Lets waiting events run, so that a reply can be handled between attempts. The same
            // events can also close this window, hence the check after the delay.
            QCoreApplication::processEvents();
            Delay(500);
            // Both tests are needed: a closed window may exist for a while before it is deleted,
            // but unload has already cleared form.
            if (!self || frmSendMemberInfo.form != self) return false;  // closed meanwhile (a damaged reply)
        }
        if (tfMemberTransComplete) return true;
        platform::MsgBox(GetString_ofINI(kSection, "strSendMemberFailed", "Send Member Failed!"), platform::vbCritical);
        if (byteMemberListSource != 2 && MainForm.fuIsWarringMessage)
            MainForm.fuIsWarringMessage(true, "Machine Port Connection Error!!\r\nPort Closed!!");
        // The message boxes run their own event loop, so the window may be gone by now.
        if (self) close();
        return false;
    }

    // Runs after sendMember, so the ticks count from the first display and not from the sending.
    void activate() {
        Fill_LogSave("FUNCTIOM", "Form_Activate", 4);
        tfSendMemberInfoWindowOpen = true;
        QTimer* timer = frmSendMemberInfo.trmDisplayTimer;
        if (!timer->isActive()) timer->start(intSendMemberTimerMs);
        const QString c = strMultiCountry.trimmed().toUpper();
        QLabel* state = frmSendMemberInfo.lblMemberInfoTransState;
        // Any other country setting keeps the text the label already has.
        if (Is_One_Of(c, {"KOREA", "ENGLISH", "CHINA"})) state->setText("Member Info Trans ==> Machine");
        else if (c == "GERMAN") state->setText(QString::fromUtf8("Übertragung der Messinformationen ==> Geräte"));
        else if (c == "JAPAN") state->setText(QString::fromUtf8("メンバー情報送信 ==> 本体"));
    }

    void unload() {
        // Makes unload run once per window, though done(), the close path and the destructor can
        // all call it. It also keeps a window that is deleted late from clearing the state of a
        // newer one.
        if (frmSendMemberInfo.form != this) return;
        if (frmSendMemberInfo.trmDisplayTimer) frmSendMemberInfo.trmDisplayTimer->stop();
        // The window closes on its timer whatever the analyser did: the status bar says what it did.
        if (frmSendMemberInfo.lblDisplaySendMemberID && !frmSendMemberInfo.lblDisplaySendMemberID->text().isEmpty())
            Member_Transfer_Report_End(frmSendMemberInfo.lblDisplaySendMemberID->text());
        tfSendMemberInfoWindowOpen = false;
        tfMemberTransComplete = false;
        // The link state goes back to 0 before polling starts again for the listed models.
        byteLinkTransferState = 0;
        if (Is_One_Of(model(), {"DELKAR DORE", "PYRANO DORE", "DELKAR DORE II", "PLUSOMRE 414", "RUNO 627", "NUVA",
                                "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}))
            Real_Time_Poll_Start();
        Link_View.sendMemberStateLabel = nullptr;
        Link_View.sendMemberWindowClose = nullptr;
        // Sets form to null, which turns later ticks, Unload_frmSendMemberInfo and a repeated
        // unload into no-ops.
        frmSendMemberInfo = FrmSendMemberInfo_Controls{};
        Trace_Window_Unload("SendMemberInfo");
    }

    bool activated_ = false;
};

}  // namespace

void Show_frmSendMemberInfo(bool modeless) {
    Fill_LogSave("FUNCTIOM", "Show_frmSendMemberInfo", 4);
    if (frmSendMemberInfo.form) return;
    QPointer<SendMemberInfoWindow> window = new SendMemberInfoWindow(MainForm.frmTorvanel.data());
    // The member is sent before anything is visible. The second test catches a window deleted
    // during the sending.
    if (!window->sendMember() || !window) return;
    if (modeless) {
        window->show();
        return;
    }
    // Returns only when the window has closed, whereas the modeless branch returns with the window
    // still open.
    window->exec();
}

void Unload_frmSendMemberInfo() {
    if (QDialog* window = frmSendMemberInfo.form) window->close();
}

void trmDisplayTimer_Timer() {
    Fill_LogSave("FUNCTIOM", "trmDisplayTimer_Timer", 4);
    FrmSendMemberInfo_Controls& w = frmSendMemberInfo;
    if (!w.form) return;
    ++w.intTickCount;
    QLabel* title = w.lblCurrentSendMemberInfoDisplay;
    // The title blinks by switching between white and blue at each tick, with its present colour
    // as the only memory.
    const bool white = title->palette().color(QPalette::WindowText) == Qt::white;
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, white ? Qt::blue : Qt::white);
    title->setPalette(palette);
    if (waitsForAcceptance()) {
        // At 100 ms a tick this is 10 seconds. The timer stops before the message box, whose event
        // loop would otherwise keep delivering ticks and open more boxes.
        if (w.intTickCount >= 100) {
            w.trmDisplayTimer->stop();
            platform::MsgBox(Text_For_Country(kTransmitAgain), platform::vbCritical);
            Unload_frmSendMemberInfo();
        } else if (w.intTickCount >= 30 && tfMemberTransComplete) {
            Unload_frmSendMemberInfo();
        }
    } else if (closesAtTick15() && w.intTickCount >= 15) {
        Unload_frmSendMemberInfo();
    }
}
