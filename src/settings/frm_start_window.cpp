/*
 * Shows the login window and checks the typed ID and password against the user_edit table. A login
 * runs from cmdOK_Click to User_LogIn_Check, which looks up the row, and on to
 * Compare_User_ID_Password_Character, which decides on it. Once the user is accepted, the
 * databases are opened, the login values are set, the main window is shown and this window closes.
 * The failure messages are free functions that reach the window through gWindow, to put the focus
 * back in the box to correct.
 */
#include "settings/login.h"

#include "database/database_files.h"
#include "database/log_user_pedometer_tables.h"
#include "database/settings.h"
#include "foundation/app_config.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/entry_filters.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/password_hash.h"
#include "foundation/window_captions.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QDate>
#include <QDesktopServices>
#include <QUrl>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QWidget>

QString strLoginUserID;
QString strLoginUserPassword;
QString strLoginDate;
QString strLoginTime;
bool tfManagerOptionChanged = false;
QString strSupportWebAddress;

namespace {

// Messages of the login, in the wording of each country.
const Country_Texts kEmptyId = {"Please Check User ID. Try Again ", "Bitte überprüfen Sie die Nutzer ID. Erneute Eingabe.",
                                "사용자 ID가 정확하지 않습니다. 다시 입력해 주십시오. ", "用户编号有误，请重新输入 ",
                                "使用者IDが一致しません。もう一度入力してください。"};
// The texts go by position: English, German, Korean, Chinese, Japanese. A new message has to keep
// this order.
const Country_Texts kEmptyPassword = {"Please Check User Password. Try Again ",
                                      "Bitte überprüfen Sie das Nutzer Passwort. Erneute Eingabe.",
                                      "사용자 암호가 정확하지 않습니다. 다시 입력해 주십시오. ", "用户密码有误，请重新输入 ",
                                      "使用者Passが一致しません。もう一度入力してください。"};
// Used when a row was found but its ID is spelled in other letter case, such as "Kim" typed for a
// stored "kim". An ID without a row gets kNoUser instead.
const Country_Texts kWrongId = {"User ID is not correct. Input it again.",
                                "Benutzer-ID ist nicht korrekt. Bitte erneut eingeben.",
                                "올바른 사용자 ID가 아닙니다. 다시 입력하십시오.", "使用者编号有误，请重新输入。",
                                "使用者IDが一致しません。もう一度入力してください。"};
const Country_Texts kWrongPassword = {"User password is not correct. Input it again.",
                                      "Benutzer Passwort ist nicht korrekt. Bitte erneut eingeben.",
                                      "올바른 사용자 암호가 아닙니다. 다시 입력하십시오.", "使用者密码有误，请重新输入",
                                      "使用者PASSWORDが一致しません。もう一度入力してください。"};
const Country_Texts kNoUser = {"There are no user ID and password.", "Es gibt keine Benutzer-ID und Passwort.",
                               "사용자 ID와 암호가 없습니다.", "无效的编号与密码", "使用者IDとパスワードが設定されていません。"};

class FrmStartWindow;
// Set by the constructor and reset by the destructor, so it is null while no login window exists.
// The message functions test it before use.
FrmStartWindow* gWindow = nullptr;

// The error goes both to the user and to the run-time error log, there under the name of the
// procedure that caught it.
void showError(const QString& procedure, const platform::DbError& e) {
    platform::MsgBox("Error Code : " + QString::number(e.number) + "\r\n\r\nError Description : " + e.description,
                     platform::vbCritical);
    RunTimeErr_LogSave(procedure, Error_Text(e.number, e.description));
}

// The picture at the top of the window, drawn in the country's tint.
QPixmap startPicture(const QSize& size) {
    // A new QPixmap has undefined content, so the gradient has to fill the whole rectangle before
    // anything else is drawn.
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QString c = strMultiCountry;
    const QColor top = c == "KOREA" ? QColor(0x1f, 0x5f, 0x8b) : c == "JAPAN" ? QColor(0x7a, 0x2e, 0x4a)
                                                                             : QColor(0x1d, 0x6b, 0x5a);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, top);
    g.setColorAt(1, top.lighter(170));
    p.fillRect(pixmap.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    // At a height of 139 pixels the radii are 46, 64, 82, 100 and 118. Circles larger than half
    // the height are cut off at the picture's edge.
    for (int i = 0; i < 5; ++i) {
        const int r = size.height() / 3 + i * 18;
        p.drawEllipse(QPoint(size.width() - size.height() / 2, size.height() / 2), r, r);
    }
    p.setPen(Qt::white);
    QFont f("DejaVu Sans", 28, QFont::Bold);
    p.setFont(f);
    p.drawText(QRect(24, 0, size.width(), size.height() * 2 / 3), Qt::AlignLeft | Qt::AlignVCenter, "VANTU");
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(26, size.height() / 2, size.width(), size.height() / 3), Qt::AlignLeft | Qt::AlignVCenter,
               GetString_ofINI("INI_LOGINFRM", "strBannerSubTitle", QString::fromUtf8("Body composition  ·  Torvanel")));
    return pixmap;
}

// 15 twips a pixel, as the window layouts are given in twips.
int px(int twips) { return twips / 15; }

class FrmStartWindow : public platform::Form_Widget {
public:
    FrmStartWindow() {
        // The focus goes to the ID box with the default ID selected, so typing replaces it.
        form.show = [this] { focusBox(txtUserID); };
        gWindow = this;
        setObjectName("frmStartWindow");
        // Closing the window also frees it. Qt does this through the event loop, so a handler that
        // calls close() can still return normally.
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
        Trace_Window_Load("StartWindow");
        // 6795 twips are 453 pixels and 3480 twips are 232.
        setFixedSize(px(6795), px(3480));

        picStartMain = new QLabel(this);
        // 169 - 30 = 139 pixels high, which leaves the rest of the window for the boxes and
        // buttons.
        picStartMain->setGeometry(0, 0, width(), px(2535) - px(450));
        picStartMain->setPixmap(startPicture(picStartMain->size()));
        // A transparent link area at the top right of the picture.
        lblURLLink = new QLabel(this);
        lblURLLink->setObjectName("lblURLLink");
        lblURLLink->setGeometry(width() - px(1800), 0, px(1800), px(450));
        lblURLLink->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the link's mouse events are caught in eventFilter.
        lblURLLink->installEventFilter(this);
        strSupportWebAddress = App_Config_Value("SupportWebAddress", kDefaultSupportWebAddress);

        // 169 - 25 = 144, five pixels below the picture. The buttons follow 28 pixels lower, at
        // 172.
        const int row = px(2535) - px(380);
        lblUserID = new QLabel("ID", this);
        lblUserID->setObjectName("lblUserID");
        lblUserID->setGeometry(px(200), row, px(400), px(300));
        txtUserID = new QLineEdit(this);
        txtUserID->setObjectName("txtUserID");
        txtUserID->setGeometry(px(650), row, px(1900), px(300));
        txtUserID->setText(Default_User_ID());
        lblPassword = new QLabel("PassWord", this);
        lblPassword->setObjectName("lblPassword");
        lblPassword->setGeometry(px(2700), row, px(1000), px(300));
        txtUserPassword = new QLineEdit(this);
        txtUserPassword->setObjectName("txtUserPassword");
        txtUserPassword->setEchoMode(QLineEdit::Password);
        txtUserPassword->setGeometry(px(3700), row, px(2900), px(300));

        cmdOK = new QPushButton("LogIn(&L)", this);
        cmdOK->setObjectName("cmdOK");
        cmdOK->setGeometry(px(3200), row + px(420), px(1600), px(420));
        cmdExit = new QPushButton("Exit(&E)", this);
        cmdExit->setObjectName("cmdExit");
        cmdExit->setGeometry(px(4950), row + px(420), px(1600), px(420));
        connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
        // textEdited comes only from the user's typing, not from setText or clear. Filling in the
        // default ID and emptying the password box at login therefore do not start the check.
        connect(txtUserID, &QLineEdit::textEdited, this, [this] { refuseQuotes(*txtUserID); });
        connect(txtUserPassword, &QLineEdit::textEdited, this, [this] { refuseQuotes(*txtUserPassword); });
        txtUserID->installEventFilter(this);
        txtUserPassword->installEventFilter(this);

        Change_Font_Name_Each_Country(this);
        // Runs after all controls have been created, because it is handed the whole window.
        SetLanguage_Login_Form();
        // The size is already fixed here, so rect().center() is the final middle. Without a
        // primary screen the window system chooses the place.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    ~FrmStartWindow() override {
        gWindow = nullptr;
        Trace_Window_Close_Lines("frmStartWindow_Unload");
    }

    void focusBox(QLineEdit* box) {
        box->setFocus();
        box->selectAll();
    }
    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtUserPassword = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The link is sorted out first because it needs mouse events, which the key test below
        // would drop.
        if (watched == lblURLLink) return linkEvent(event);
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the number pad. In the ID box they move on
        // to the password; in the password box they start the login.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtUserID) focusBox(txtUserPassword);
            else cmdOK_Click();
            return true;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // With just two boxes, Up and Down do the same thing: each switches to the other box.
            focusBox(watched == txtUserID ? txtUserPassword : txtUserID);
            return true;
        }
        return false;
    }

private:
    // The link area: the pointer over it shows the address, a click opens it.
    bool linkEvent(QEvent* event) {
        // The tooltip text is renewed here and the event passed on, so that Qt still shows the
        // tooltip itself.
        if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)
            lblURLLink->setToolTip(" " + strSupportWebAddress + QString::fromUtf8(" 사이트로 이동 합니다."));
        if (event->type() == QEvent::MouseButtonRelease) {
            // fromUserInput also takes an address written without a scheme and adds one; a plain
            // QUrl would treat it as a relative path.
            QDesktopServices::openUrl(QUrl::fromUserInput(strSupportWebAddress));
            return true;
        }
        return false;
    }

    // The :: is needed: inside the class this method hides the global function of the same name.
    void SetLanguage_Login_Form() { ::SetLanguage_Login_Form(this); }

    // Quotes are refused in the boxes, as in every entry box of the program.
    static void refuseQuotes(QLineEdit& box) {
        if (!box.text().trimmed().isEmpty()) Searching_Not_Permission_Character_In_TextBox(box.text(), box);
    }

    void cmdOK_Click() {
        // Blanks are trimmed only for this test. The check gets the ID as typed, so "kim " does
        // not match a stored "kim".
        if (txtUserID->text().trimmed().isEmpty()) {
            platform::MsgBox(Text_For_Country(kEmptyId), platform::vbCritical);
            focusBox(txtUserID);
            return;
        }
        if (txtUserPassword->text().trimmed().isEmpty()) {
            platform::MsgBox(Text_For_Country(kEmptyPassword), platform::vbCritical);
            focusBox(txtUserPassword);
            return;
        }
        const QString password = txtUserPassword->text();
        // The box is emptied before the check, so a refused login has to be typed again and the
        // password does not stay in the window.
        txtUserPassword->clear();
        if (!User_LogIn_Check(txtUserID->text(), password)) return;
        // The databases are opened only for an accepted user. If that fails, the window stays open
        // and the login values keep their former content.
        if (!All_Database_Openning()) return;
        // The typed ID equals the stored spelling here, because the comparison before it was
        // exact.
        strLoginUserID = txtUserID->text();
        strLoginUserPassword.clear();
        strLoginDate = QDate::currentDate().toString(Qt::ISODate);
        strLoginTime = QTime::currentTime().toString("HH:mm:ss");
        if (strSelectMachine.trimmed().toUpper() == "TRELLIMAR 520") {
            cmdExit->setEnabled(false);
            cmdOK->setEnabled(false);
        }
        // The main window comes up before this one closes, since Qt by default ends the program
        // with its last visible window.
        if (MainWindowPort.Show_frmTorvanel) MainWindowPort.Show_frmTorvanel();
        close();
    }

    QLabel* picStartMain = nullptr;
    QLabel* lblURLLink = nullptr;
    QLabel* lblUserID = nullptr;
    QLabel* lblPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdExit = nullptr;
};

// Does nothing without a login window, so the message functions and User_LogIn_Check can also be
// called from elsewhere.
void focusAfterMessage(bool idBox) {
    if (gWindow) gWindow->focusBox(idBox ? gWindow->txtUserID : gWindow->txtUserPassword);
}

// The exact, case-sensitive comparison after the database's case-blind lookup.
bool Compare_User_ID_Password_Character(const platform::Recordset& rs, const QString& userId, const QString& password) {
    Fill_LogSave("FUNCTIOM", "Compare_User_ID_Password_Character", 4);
    try {
        // Reads the current row, so the caller must have ruled out an empty result first. A null
        // ID counts as a wrong one.
        const platform::DbValue id = rs.Fields("user_id");
        if (id.IsNull() || id.toText() != userId) {
            InCorrect_UserID_Message_Display();
            return false;
        }
        const platform::DbValue stored = rs.Fields("password");
        // The stored text is a hash and cannot be compared directly; Verify_Password tests the
        // typed password against it. A null password is refused before that.
        if (stored.IsNull() || !Verify_Password(password, stored.toText())) {
            InCorrect_UserPassword_Message_Display();
            return false;
        }
        return true;
    } catch (const platform::DbError& e) {
        // A field that cannot be read refuses the login as well.
        showError("Compare_User_ID_Password_Character", e);
        return false;
    }
}

}  // namespace

void InCorrect_UserID_Message_Display() {
    // The focus is set after the message box has closed, as the box takes the focus while it is
    // open.
    platform::MsgBox(Text_For_Country(kWrongId), platform::vbCritical);
    focusAfterMessage(true);
}

void InCorrect_UserPassword_Message_Display() {
    platform::MsgBox(Text_For_Country(kWrongPassword), platform::vbCritical);
    focusAfterMessage(false);
}

void InCorrect_LogIn_Message_Display() {
    platform::MsgBox(Text_For_Country(kNoUser), platform::vbCritical);
    focusAfterMessage(true);
}

bool User_LogIn_Check(const QString& userId, const QString& password) {
    Fill_LogSave("FUNCTIOM", "User_LogIn_Check", 4);
    const QString path = User_Edit_DataBase_Path();
    // The stored password is a salted hash: the row is found by its ID and the
    // typed password is checked against the hash.
    // The lookup ignores letter case; the exact comparison follows.
    const QString query = "SELECT user_id, password FROM user_edit WHERE user_id = ? COLLATE NOCASE";
    // The ID is bound to the ? and not joined into the SQL text, so a quote in it remains plain
    // data.
    const platform::DbParams params = {userId};
    platform::Recordset rs;
    bool opened = false;
    // Two attempts at most. If the first fails, its error is shown and the file is opened once
    // more; if that works, the login goes on. A second failure adds no message, and the function
    // returns false below.
    for (int attempt = 0; attempt < 2 && !opened; ++attempt) {
        try {
            Database_File_Attribute_Reset(path);
            platform::Database db = Open_Database_File(path);
            rs = db.OpenRecordset(query, params);
            // The rows are read after this Close, so rs has to stay usable without the open
            // database.
            db.Close();
            opened = true;
        } catch (const platform::DbError& e) {
            if (attempt == 0) showError("User_LogIn_Check", e);
        }
        Fill_LogSave("QUERY_HIGH", platform::SQL_Trace_Text(query, params), 3);
    }
    if (!opened) return false;
    // No row means the ID is unknown in any letter case.
    if (rs.IsEOF()) {
        InCorrect_LogIn_Message_Display();
        return false;
    }
    return Compare_User_ID_Password_Character(rs, userId, password);
}

// The window deletes itself when closed, so the returned pointer must not be used after that.
QWidget* Show_frmStartWindow() {
    auto* window = new FrmStartWindow;
    window->show();
    return window;
}
