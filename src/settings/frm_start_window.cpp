#include "settings/login.h"

#include "foundation/logs.h"
#include "platform/msgbox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

QString strLoginUserID;
QString strLoginUserPassword;
QString strLoginDate;
QString strLoginTime;
bool tfManagerOptionChanged = false;

bool User_LogIn_Check(const QString& userId, const QString& password) {
    Fill_LogSave("FUNCTIOM", "User_LogIn_Check", 4);
    return false;
}

namespace {

class FrmStartWindow : public QWidget {
public:
    FrmStartWindow() {
        setObjectName("frmStartWindow");
        setWindowTitle("Login");
        setAttribute(Qt::WA_DeleteOnClose);
        Trace_Window_Load("frmStartWindow");
        auto* grid = new QGridLayout(this);
        txtUserID = new QLineEdit(this);
        txtPassword = new QLineEdit(this);
        txtPassword->setEchoMode(QLineEdit::Password);
        auto* cmdOK = new QPushButton("OK", this);
        auto* cmdExit = new QPushButton("Exit", this);
        grid->addWidget(new QLabel("User ID", this), 0, 0);
        grid->addWidget(txtUserID, 0, 1);
        grid->addWidget(new QLabel("Password", this), 1, 0);
        grid->addWidget(txtPassword, 1, 1);
        grid->addWidget(cmdOK, 2, 0);
        grid->addWidget(cmdExit, 2, 1);
        connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
        connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    }
    ~FrmStartWindow() override { Trace_Window_Unload("frmStartWindow"); }

private:
    void cmdOK_Click() {
        const bool valid = User_LogIn_Check(txtUserID->text(), txtPassword->text());
        txtPassword->clear();
        if (!valid) platform::MsgBox("The user ID or the password is wrong.", platform::vbExclamation);
    }

    QLineEdit* txtUserID = nullptr;
    QLineEdit* txtPassword = nullptr;
};

}  // namespace

QWidget* Show_frmStartWindow() {
    auto* window = new FrmStartWindow;
    window->show();
    return window;
}
