/*
 * Builds and shows the modal About window with its picture, version line, build identification and
 * mail link. Show_frmTorvanelAbout creates the dialog, whose constructor lays out the controls and
 * then lets Form_Load fill them. The version line joins the program version with a text for the
 * TRELLIMAR 520's reported model, made by functions that work without the window. gWindow lets
 * other code find the dialog while it exists.
 */
#include "settings/frm_torvanel_about.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "foundation/app_config.h"
#include "foundation/build_info.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/units.h"
#include "foundation/window_helpers.h"
#include "platform/form.h"
#include "platform/twips.h"

#include <QDialog>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

int px(int twips) { return platform::twipsToPixels(twips); }

// The three pictures of the window: the country's tint, the program's name.
QPixmap aboutPicture(int index, const QSize& size) {
    // The order matches the picture numbers chosen in Form_Load: 1 for other countries, 2 for
    // Japan, 3 for Korea.
    const QColor tints[3] = {QColor(0x1d, 0x6b, 0x5a), QColor(0x7a, 0x2e, 0x4a), QColor(0x1f, 0x5f, 0x8b)};
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    // Picture numbers start at 1 and array places at 0, so index must be 1, 2 or 3. Number 3 takes
    // tints[2].
    g.setColorAt(0, tints[index - 1]);
    g.setColorAt(1, tints[index - 1].lighter(180));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2));
    // Six circles around one centre, with radii from 20 to 100 in steps of 16.
    for (int i = 0; i < 6; ++i) p.drawEllipse(QPoint(size.width() * 4 / 5, size.height() / 2), 20 + i * 16, 20 + i * 16);
    p.setPen(Qt::white);
    QFont f("DejaVu Sans", 26, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(24, 0, size.width(), size.height() * 2 / 3), Qt::AlignLeft | Qt::AlignVCenter, "TORVANEL");
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(26, size.height() / 2, size.width(), size.height() / 3), Qt::AlignLeft | Qt::AlignVCenter,
               GetString_ofINI("INI_ABOUT_TORVANELFRM", "strBannerSubTitle", QString::fromUtf8("Body composition analysis  ·  VANTU")));
    return pixmap;
}

class FrmTorvanelAbout;
// A QPointer turns null by itself when the dialog is destroyed, so the destructor need not reset
// it.
QPointer<FrmTorvanelAbout> gWindow;

class FrmTorvanelAbout : public platform::Form_Dialog {
public:
    explicit FrmTorvanelAbout(QWidget* owner) : platform::Form_Dialog(owner) {
        gWindow = this;
        setObjectName("frmTorvanelAbout");
        Trace_Window_Load("TorvanelAbout");
        setWindowTitle("About Torvanel Program");
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
        setFixedSize(px(6795), px(3450));
        picAboutMain = new QLabel(this);
        picAboutMain->setObjectName("picAboutMain");
        // In twips, the picture ends at 2535, the two text lines start at 2600 and 2840 and the
        // link at 3100, within a window height of 3450. Moving one means checking the others.
        picAboutMain->setGeometry(0, 0, width(), px(2535));
        const QString darkRed = "color: rgb(128, 0, 0);";
        lblTorvanelSoftware = new QLabel(this);
        lblTorvanelSoftware->setObjectName("lblTorvanelSoftware");
        lblTorvanelSoftware->setStyleSheet(darkRed);
        lblTorvanelSoftware->setGeometry(px(120), px(2600), px(6555), px(240));
        lblTorvanelSubSoftware = new QLabel(this);
        lblTorvanelSubSoftware->setObjectName("lblTorvanelSubSoftware");
        lblTorvanelSubSoftware->setStyleSheet(darkRed);
        lblTorvanelSubSoftware->setGeometry(px(120), px(2840), px(6555), px(240));
        // Upper case is for display only; the click handler does not read this text.
        lblEMail = new QLabel(App_Config_Value("SupportWebAddress", "www.torvanel.example").toUpper(), this);
        lblEMail->setObjectName("lblEMail");
        lblEMail->setStyleSheet("color: blue; text-decoration: underline;");
        lblEMail->setCursor(Qt::PointingHandCursor);
        lblEMail->setGeometry(px(120), px(3100), px(4000), px(260));
        // A QLabel has no clicked signal, so the click is caught in eventFilter.
        lblEMail->installEventFilter(this);
        cmdOK = new QPushButton("CLOSE", this);
        cmdOK->setObjectName("cmdOK");
        cmdOK->setDefault(true);  // Enter; Esc closes the dialog as well
        cmdOK->setGeometry(px(5295), px(3030), px(1380), px(360));
        connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
        // Has to come last: it sets texts on the controls and reads the size of picAboutMain.
        Form_Load();
    }
    ~FrmTorvanelAbout() override { Trace_Window_Unload("TorvanelAbout"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Acts when the left button is released, and returns true so that the label does not
        // handle the event as well. Everything else passes through.
        if (watched == lblEMail && event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Set_SendMail(this);
            return true;
        }
        return false;
    }

private:
    void Form_Load() {
        Change_Font_Name_Each_Country(this);
        SetLanguage_About_Torvanel_Form();
        lblTorvanelSoftware->setText(TorvanelAbout_Version_Line());
        lblTorvanelSubSoftware->setText(strBuildIdentificationText);
        const int picture = strMultiCountry == "KOREA" ? 3 : strMultiCountry == "JAPAN" ? 2 : 1;
        // The picture is drawn to the label's exact size, so the label's geometry must be set
        // before this.
        picAboutMain->setPixmap(aboutPicture(picture, picAboutMain->size()));
        QLabel* image = nullptr;
        Make_Image_Control_In_PictureBox(picAboutMain, image);
        Image_Control_Resize_For_DPI(this);
    }

    void SetLanguage_About_Torvanel_Form() {
        Fill_LogSave("FUNCTIOM", "SetLanguage_About_Torvanel_Form()", 4);
        // The present title is passed along as the default text, which is why the constructor sets
        // the English one first. The button's caption works the same way.
        setWindowTitle(GetString_ofINI("INI_ABOUT_TORVANELFRM", "strAboutFormCaption", windowTitle()));
        cmdOK->setText(GetString_ofINI("INI_ABOUT_TORVANELFRM", "strAboutFormClose", cmdOK->text()));
    }

    QLabel* picAboutMain = nullptr;
    QLabel* lblTorvanelSoftware = nullptr;
    QLabel* lblTorvanelSubSoftware = nullptr;
    QLabel* lblEMail = nullptr;
    QPushButton* cmdOK = nullptr;
};

}  // namespace

QString TorvanelAbout_Mode_Text() {
    if (strSelectMachine.trimmed().toUpper() != QLatin1String("TRELLIMAR 520")) return QString();
    const QString code = strTL520DetailModel.trimmed();
    // X4, X5 and X6 have mode texts of their own. Another code is shown as it is, so "X7" gives "
    // - Machine : X7", and a blank one gives "  - Not Found Machine".
    if (strTL520DetailModel == "X4" || strTL520DetailModel == "X5" || strTL520DetailModel == "X6")
        return Get_TL520_Mode_Text(strTL520DetailModel);
    if (code.isEmpty()) return "  - Not Found Machine";
    return "  - Machine : " + code;
}

// The fixed texts of the mode begin with two blanks themselves, so four stand before their dash.
// For other models the line ends in the two blanks added here.
QString TorvanelAbout_Version_Line() { return QString(PROGRAM_VERSION_TEXT) + "  " + TorvanelAbout_Mode_Text(); }

void Show_frmTorvanelAbout() {
    Fill_LogSave("FUNCTIOM", "Show_frmTorvanelAbout", 4);
    // The dialog is a child of the main window. If it were destroyed during exec(), the QPointer
    // would be null and the delete below would do nothing, where a plain pointer would be freed
    // twice.
    QPointer<QDialog> dialog = new FrmTorvanelAbout(frmTorvanel.form);
    dialog->exec();
    delete dialog.data();
}

QDialog* Torvanel_About_Window() { return gWindow.data(); }
