/*
 * Builds and runs the modal window that previews the logo and starts its transfer. The controls
 * sit in the global frmLogoTrans, whose form pointer also shows whether a window is open. The
 * transfer code reaches the status label, progress bar and send button through three callbacks
 * that hookViews installs and the form's destruction removes. tfLogoTransWindowOpen follows the
 * window's life, and the record dispatcher reads it to decide on polling.
 */
#include "devicelink/logo/frm_logo_trans.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/logo/logo_transfer.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logo_files.h"
#include "foundation/logs.h"
#include "foundation/model_lists.h"
#include "foundation/window_flags.h"
#include "foundation/window_registry.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

FrmLogoTrans_Controls frmLogoTrans;

namespace {

constexpr const char* kSection = "INI_LOGOTRANS";
// Twips per pixel at 96 dpi (1440 / 96). Sizes below are given in twips and divided by this in
// whole numbers: 6225 becomes 415 pixels.
constexpr int kTwips = 15;

// The texts are positional: English, German, Korean, Chinese, Japanese. kPathLabel below keeps the
// same order, since both go through Text_For_Country.
const Country_Texts kMissing = {
    "Logo file does not exist.", QString::fromUtf8("Die Logodatei existiert nicht."),
    QString::fromUtf8("로고 파일이 존재하지 않습니다. "), QString::fromUtf8("未找到标识文件。 "),
    QString::fromUtf8("ロゴファイルが存在しません。"),
};
const Country_Texts kPathLabel = {
    " => Path : ", " => Pfad : ", QString::fromUtf8(" => 경로 : "), QString::fromUtf8(" => 路径:"),
    QString::fromUtf8(" => フォルダー : "),
};

// Keeps the window flag and the global controls in step with the window: the flag rises on
// activation and falls on closing.
class Logo_Trans_Form : public platform::Form_Dialog {
public:
    explicit Logo_Trans_Form(QWidget* owner) : platform::Form_Dialog(owner) {
        form.activate = [] { tfLogoTransWindowOpen = true; };
        loaded = true;
    }

protected:
    // QDialog's own reject, which Escape calls, hides the dialog without a close event. Going
    // through close() makes Escape run the same clean-up as the title bar's button.
    void reject() override { close(); }
    void closeEvent(QCloseEvent* ev) override {
        tfLogoTransWindowOpen = false;
        Trace_Window_Unload("LogoTrans");
        // Cleared only while the global still belongs to this form, so a late close cannot wipe
        // the controls of a newer one. The base closeEvent is not called, as it would call reject
        // again.
        if (frmLogoTrans.form == this) frmLogoTrans = FrmLogoTrans_Controls{};
        ev->accept();
    }
};

// Makes a button of the bottom row; the caller chooses only its left edge. The top is 4515 / 15 -
// 44 = 257, which leaves 14 pixels under a 30 pixel button in the 301 pixel window.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setFont(QFont("Times New Roman", 12, QFont::Bold));
    b->setGeometry(left, 4515 / kTwips - 44, 190, 30);
    return b;
}

// The callbacks look up the control in the global at each call instead of capturing it, so a call
// that arrives after closing finds a null pointer and does nothing.
void hookViews() {
    Logo_Trans_Status_View = [](const QString& text) {
        if (frmLogoTrans.lblLogoStateDispaly) frmLogoTrans.lblLogoStateDispaly->setText(text);
    };
    Logo_Trans_Progress_View = [](bool visible, int maximum, int value) {
        QProgressBar* bar = frmLogoTrans.progressbarLogoTrans;
        if (!bar) return;
        // The maximum is at least 1, because a QProgressBar with the range 0 to 0 shows a busy
        // animation.
        bar->setRange(0, std::max(1, maximum));
        // QProgressBar ignores a value outside its range, so the value is held to the same
        // maximum: 5 with a maximum of 0 shows as 1 of 1.
        bar->setValue(std::min(value, std::max(1, maximum)));
        bar->setVisible(visible);
    };
    Logo_Trans_Send_Enabled = [](bool enabled) {
        if (frmLogoTrans.cmdTransLogoFile) frmLogoTrans.cmdTransLogoFile->setEnabled(enabled);
    };
}

QDialog* loadForm(QWidget* owner) {
    Trace_Window_Load("LogoTrans");
    // The editor (the window named "frmLogoMaker") closes now: the window belongs
    // to the editor's own owner.
    if (owner && owner->objectName() == QLatin1String("frmLogoMaker"))
        owner = owner->parentWidget();
    // The owner has been replaced by now. Qt destroys children along with their parent, so a form
    // owned by the editor could go down with it.
    if (tfLogoMakerWindowOpen) Unload_Window("frmLogoMaker");
    FrmLogoTrans_Controls& f = frmLogoTrans;
    auto* form = new Logo_Trans_Form(owner);
    f.form = form;
    form->setObjectName("frmLogoTrans");
    // exec() honours this attribute itself: it deletes the form just before returning, so the form
    // must not be used or deleted after that.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    form->setFixedSize(6225 / kTwips, 4515 / kTwips);
    form->setStyleSheet("QDialog#frmLogoTrans, QGroupBox#fraLogoFile { background-color: #8199C4; }");
    form->setWindowTitle(GetString_ofINI(kSection, "strLogoTransForm", "Trans Logo File"));
    auto* frame = new QGroupBox(form);
    frame->setObjectName("fraLogoFile");
    frame->setGeometry(3, 6, 6120 / kTwips, 2685 / kTwips);
    f.lblLogoTransComment = new QLabel("Trans Logo File ==>  BCA", frame);
    f.lblLogoTransComment->setObjectName("lblLogoTransComment");
    f.lblLogoTransComment->setStyleSheet("color: white;");
    f.lblLogoTransComment->setFont(QFont("Tahoma", 12, QFont::Bold));
    f.lblLogoTransComment->setGeometry(10, 8, frame->width() - 20, 24);
    f.imgLogoFileView = new QLabel(frame);
    f.imgLogoFileView->setObjectName("imgLogoFileView");
    f.imgLogoFileView->setScaledContents(true);
    f.lblLogoStateDispaly = new QLabel("Logo Trans Process", form);
    f.lblLogoStateDispaly->setObjectName("lblLogoStateDispaly");
    f.lblLogoStateDispaly->setAlignment(Qt::AlignCenter);
    f.lblLogoStateDispaly->setFont(QFont("Times New Roman", 14, QFont::Bold));
    f.lblLogoStateDispaly->setStyleSheet("color: #00FF00; background-color: black;");
    f.lblLogoStateDispaly->setGeometry(3, 2820 / kTwips, 6090 / kTwips, 600 / kTwips);
    f.progressbarLogoTrans = new QProgressBar(form);
    f.progressbarLogoTrans->setObjectName("progressbarLogoTrans");
    f.progressbarLogoTrans->setGeometry(2, 3420 / kTwips, 6105 / kTwips, 225 / kTwips);
    f.progressbarLogoTrans->hide();
    f.cmdMakeLogoFileShow =
        button(form, "cmdMakeLogoFileShow", GetString_ofINI(kSection, "strLogoMakerShow", "Logo Make Show"), 8);
    // 198 is the button's width of 190 plus a margin of 8, the same margin that the left button
    // has.
    f.cmdTransLogoFile = button(form, "cmdTransLogoFile", GetString_ofINI(kSection, "strLogoTrans", "Logo File Trans"),
                                form->width() - 198);
    QObject::connect(f.cmdMakeLogoFileShow, &QPushButton::clicked, [] {
        Fill_LogSave("FUNCTIOM", "cmdMakeLogoFileShow_Click", 4);
        Show_Window("frmLogoMaker");
    });
    QObject::connect(f.cmdTransLogoFile, &QPushButton::clicked, cmdTransLogoFile_Click);
    Change_Font_Name_Each_Country(form);
    hookViews();

    const bool exists = QFile::exists(Logo_Color_File_Path());
    f.imgLogoFileView->setVisible(exists);
    const QSize size = Logo_Trans_Size(strSelectMachine);
    // Emptied first, so that without a logo file the canvas does not keep the picture of an
    // earlier window.
    imgLogoTransCanvas = QImage();
    if (exists) {
        const bool dp = Link_Model_Is_DP_Logo(strSelectMachine) || strSelectMachine.trimmed().toUpper() == "VESTRA 730 DORE";
        // The colour picture is shown only for the DP logo models and the VESTRA 730 DORE, and
        // only when the country is JAPAN; other cases show the mono picture.
        const QString shown = dp && strMultiCountry == "JAPAN" ? Logo_Color_File_Path() : Logo_Mono_File_Path();
        // The top edge in twips: 1125 gives 75 pixels, 850 gives 56 for a logo 248 wide and at
        // least 88 high, and 660 gives 44 for the rest.
        const int top = dp ? 1125 : size.height() >= 88 && size.width() == 248 ? 850 : 660;
        // Centred in the frame: with a frame of 408 pixels and a logo of 248 the left edge is 80.
        f.imgLogoFileView->setGeometry((frame->width() - size.width()) / 2, top / kTwips, size.width(), size.height());
        f.imgLogoFileView->setPixmap(QPixmap(shown));
        // Loaded from the same file and at the same size as the preview, so the canvas matches
        // what the user sees.
        imgLogoTransCanvas = Load_Picture_Into(shown, size);
    } else {
        platform::MsgBox(Text_For_Country(kMissing) + "\r\n\r\n" + Text_For_Country(kPathLabel) +
                         Logo_Color_File_Path());
        // The window still opens after the message, so the way to the logo editor stays available
        // while sending is blocked.
        f.cmdTransLogoFile->setEnabled(false);
    }
    // These replace the English captions set above; other countries keep them.
    if (strMultiCountry == "GERMAN") {
        f.lblLogoTransComment->setText(QString::fromUtf8("nicht übermittelte Logo-Datei"));
        f.lblLogoStateDispaly->setText("Der Logotransfer");
    } else if (strMultiCountry == "JAPAN") {
        f.lblLogoTransComment->setText(QString::fromUtf8("体成分分析器に送信されるロゴイメージです。"));
        f.lblLogoStateDispaly->setText(QString::fromUtf8("ロゴ送信状態"));
    }
    QObject::connect(form, &QObject::destroyed, [form] {
        // After a normal close the global is already empty and the clean-up goes on; it also
        // covers a form destroyed without closing. If another form has registered meanwhile, its
        // controls and callbacks are left alone. The captured pointer is only compared, since the
        // object behind it is being destroyed.
        if (frmLogoTrans.form != form && frmLogoTrans.form) return;
        tfLogoTransWindowOpen = false;
        frmLogoTrans = FrmLogoTrans_Controls{};
        Logo_Trans_Status_View = nullptr;
        Logo_Trans_Progress_View = nullptr;
        Logo_Trans_Send_Enabled = nullptr;
    });
    return form;
}

}  // namespace

void Show_frmLogoTrans() {
    Fill_LogSave("FUNCTIOM", "Show_frmLogoTrans", 4);
    // One window at a time: the controls and callbacks are global, and a second form would take
    // them over.
    if (frmLogoTrans.form) return;
    QPointer<QDialog> form = loadForm(QApplication::activeWindow());
    // Blocks in its own event loop until the window closes, while received records and callbacks
    // can still be handled.
    form->exec();
}

void Unload_frmLogoTrans() {
    // Closing goes through closeEvent, which clears the globals and lets the waiting exec()
    // return.
    if (frmLogoTrans.form) frmLogoTrans.form->close();
}
