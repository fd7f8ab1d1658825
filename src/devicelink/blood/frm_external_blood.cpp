/*
 * Runs the settings window for the blood-pressure monitor: which values are measured and
 * displayed, and which serial port is used. The window's controls and working copies of the
 * settings live in one global record, which free functions use to handle the clicks; its null form
 * pointer means that no window is open. The controls are filled from the global settings when the
 * window is built, and Apply reads them back, asks if something differs and then changes the
 * globals. A port is tried as soon as it is picked, so the port state and the main window's port
 * icon can change before Apply.
 */
#include "devicelink/blood/frm_external_blood.h"

#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "foundation/fonts.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/main_window.h"
#include "foundation/window_captions.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

FrmExternalBlood_Controls frmExternalBlood;

namespace {

const QColor kCheckedText(0, 255, 0);
const QColor kUncheckedText(255, 255, 255);

// Has to be called after each setChecked made by code, because only user clicks are connected to
// the handlers that repaint.
void paintCheck(QCheckBox* box) {
    QPalette p = box->palette();
    p.setColor(QPalette::WindowText, box->isChecked() ? kCheckedText : kUncheckedText);
    box->setPalette(p);
}

// Lamp, port label and the main window's port icon from the last port check.
void paintPortState() {
    // Needs an open window, since the lamp and label are used without a null test.
    // Save_Change_Apply_ELK_Option can run without one and therefore sets the main window's icon
    // itself.
    FrmExternalBlood_Controls& w = frmExternalBlood;
    QPalette p = w.shpBloodPortOpenState->palette();
    p.setColor(QPalette::Window, w.portState ? QColor(Qt::green) : QColor(Qt::red));
    w.shpBloodPortOpenState->setPalette(p);
    w.lblPortState->setText(w.portState ? "Port : Open" : "Port : Close");
    Port_Lamps.imgPortOpenStateTwo = w.portState ? kPortOpenImage : kPortClosedImage;
    if (Port_Lamps_Changed) Port_Lamps_Changed();
}

QComboBox* makeList(QWidget* parent, const char* name, const QStringList& items, const QRect& at) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setGeometry(at);
    return list;
}

QCheckBox* makeCheck(QWidget* parent, const char* name, const char* caption, int y) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(16, y, 330, 24);
    box->setAutoFillBackground(false);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption, const QRect& at) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(at);
    return label;
}

void selectText(QComboBox* list, const QString& text) {
    const int k = list->findText(text.trimmed());
    // A stored value that is not in the list leaves the current choice, which is the first entry
    // in a freshly filled list.
    if (k >= 0) list->setCurrentIndex(k);
}

// Returns the question and writes the matching title through the pointer, which must not be null.
QString applyQuestion(QString* title) {
    if (strMultiCountry == "KOREA") {
        *title = "ELK Blood Machine";
        return QString::fromUtf8("혈압계 관련 설정이 변경 되었습니다.") + "\r\n" +
               QString::fromUtf8("변경된 내용을 적용 하시겠습니까?");
    }
    if (strMultiCountry == "JAPAN") {
        *title = QString::fromUtf8("ELK 血圧計設定");
        return QString::fromUtf8("血圧計に関する設定が変更されました。") + "\r\n" +
               QString::fromUtf8("変更された内容を適用しますか？");
    }
    *title = "ELK Blood Machine";
    return "The blood pressure monitor settings were changed.\r\nDo you want to apply the changes?";
}

class ExternalBloodWindow : public platform::Form_Dialog {
public:
    explicit ExternalBloodWindow(QWidget* parent) : platform::Form_Dialog(parent) {
        // active becomes true only when the window is shown. Handlers that test it do nothing
        // while the controls are still being built and filled.
        form.show = [] {
            frmExternalBlood.active = true;
            if (frmExternalBlood.cmdApply) frmExternalBlood.cmdApply->setFocus();
        };
        form.unload = [this] { unload(); };
        Trace_Window_Load("ExternalBlood");
        setObjectName("frmExternalBlood");
        setWindowTitle("External Blood Setting");
        setFixedSize(380, 286);
        // The window deletes itself when closed, so the pointers in the global record are only
        // good until then; unload() empties the record for that reason.
        setAttribute(Qt::WA_DeleteOnClose);
        // The check boxes' texts are green or white: they stand on a dark ground.
        QPalette dark = palette();
        dark.setColor(QPalette::Window, QColor(32, 44, 64));
        dark.setColor(QPalette::WindowText, Qt::white);
        setPalette(dark);
        setAutoFillBackground(true);
        // Cleared before build(), which fills in the new pointers; this also sets active and the
        // working copies back to their defaults.
        frmExternalBlood = FrmExternalBlood_Controls{};
        build();
        // Font and language are applied after build() because they work on controls that must
        // already exist.
        Change_Font_Name_Each_Country(this);
        SetLanguage_External_Blood_Form(this);
        FrmExternalBlood_Controls& w = frmExternalBlood;
        // Runs between build() and controlSetting(): a failed check may move the port list, which
        // has to exist, and controlSetting() ends by painting the port state found here.
        w.portState = Check_External_Blood_Serial_Port(intCom2Port, strCom2BaudRate, strCom2Parity,
                                                       strCom2DataBit, strCom2StopBit);
        controlSetting();
    }
    ~ExternalBloodWindow() override { unload(); }

protected:
    void done(int result) override {
        // A dialog can end through done() without a close event, for example on Escape, so the
        // record is emptied here as well.
        unload();
        QDialog::done(result);
    }

private:
    void build() {
        FrmExternalBlood_Controls& w = frmExternalBlood;
        w.form = this;
        w.fraSetting = new QGroupBox("ELK Blood Machine Setting", this);
        w.fraSetting->setObjectName("fraSetting");
        w.fraSetting->setGeometry(12, 8, 356, 214);
        QWidget* f = w.fraSetting;
        w.chkMeasureBloodData = makeCheck(f, "chkMeasureBloodData", "Measure Blood Data", 24);
        w.chkDisplayBloodPRP = makeCheck(f, "chkDisplayBloodPRP", "Display P.R.P. ( SYS  x  PULSE )", 52);
        w.chkDisplayMean = makeCheck(f, "chkDisplayMean", "Display Mean  ( DIAS + 1/3(SYS - DIAS) )", 80);
        makeLabel(f, "lblMachine", "Blood Machine :", QRect(16, 116, 120, 24));
        w.cobExternalBloodMachine = makeList(f, "cobExternalBloodMachine", {"UDEX-Twin"}, QRect(140, 116, 200, 24));
        makeLabel(f, "lblSerialPort", "Serial Port :", QRect(16, 148, 120, 24));
        QStringList ports;
        // Ports 1 to 16 in order, so the list index is the port number minus one. controlSetting
        // and the port check count on this.
        for (int n = 1; n <= 16; ++n) ports << QString::number(n);
        w.cobSerialCom2Port = makeList(f, "cobSerialCom2Port", ports, QRect(140, 148, 80, 24));
        w.shpBloodPortOpenState = new QFrame(f);
        w.shpBloodPortOpenState->setObjectName("shpBloodPortOpenState");
        w.shpBloodPortOpenState->setGeometry(16, 182, 20, 20);
        w.shpBloodPortOpenState->setAutoFillBackground(true);
        w.shpBloodPortOpenState->setFrameShape(QFrame::Box);
        w.lblPortState = makeLabel(f, "lblPortState", "Port : Close", QRect(44, 180, 160, 24));
        // Below the visible area of the fixed-size window, as the layout has them.
        makeLabel(f, "lblUsedDefault", "Used Default Setting :", QRect(16, 230, 150, 24));
        w.cobUsedDefaultSerialValue =
            makeList(f, "cobUsedDefaultSerialValue", {"TRUE", "FALSE"}, QRect(170, 230, 80, 24));
        // Disabled by itself, so it stays disabled when the group around it is switched off and on
        // again.
        w.cobUsedDefaultSerialValue->setEnabled(false);
        w.cmdDetail = new QPushButton("Detail Port setting...", f);
        w.cmdDetail->setObjectName("cmdDetail");
        w.cmdDetail->setGeometry(16, 262, 200, 28);

        // A child of the window, not of the group: opening the details disables the group, and a
        // panel inside it would be disabled as well.
        w.picDetailSetting = new QFrame(this);
        w.picDetailSetting->setObjectName("picDetailSetting");
        w.picDetailSetting->setGeometry(126, 78, 230, 170);  // 1890, 1170 twips
        w.picDetailSetting->setAutoFillBackground(true);
        const char* names[4] = {"cobSerialCom2Baudrate", "cobSerialCom2DataBit", "cobSerialCom2Parity",
                                "cobSerialCom2StopBit"};
        const char* captions[4] = {"Baud Rate :", "Data Bit :", "Parity :", "Stop Bit :"};
        const QStringList items[4] = {{"1200", "2400", "4800", "9600", "14400", "19200", "38400", "57600", "115200"},
                                      {"4", "5", "6", "7", "8"},
                                      {"E", "M", "N", "O", "S"},
                                      {"1", "1.5", "2"}};
        // Addresses of the record's pointers, so that the loop can store each new list in its own
        // field. Names, captions, items and lists share the index k; k = 2 is the parity row,
        // placed at y = 70.
        QComboBox** lists[4] = {&w.cobSerialCom2Baudrate, &w.cobSerialCom2DataBit, &w.cobSerialCom2Parity,
                                &w.cobSerialCom2StopBit};
        for (int k = 0; k < 4; ++k) {
            makeLabel(w.picDetailSetting, "lblDetail", captions[k], QRect(10, 10 + 30 * k, 90, 24));
            *lists[k] = makeList(w.picDetailSetting, names[k], items[k], QRect(104, 10 + 30 * k, 110, 24));
        }
        w.cmdHidden = new QPushButton("Hidden", w.picDetailSetting);
        w.cmdHidden->setObjectName("cmdHidden");
        w.cmdHidden->setGeometry(104, 132, 110, 28);
        w.picDetailSetting->hide();

        w.cmdApply = new QPushButton("Apply(&A)", this);
        w.cmdApply->setObjectName("cmdApply");
        w.cmdApply->setGeometry(12, 234, 172, 40);
        w.cmdClose = new QPushButton("Close(&C)", this);
        w.cmdClose->setObjectName("cmdClose");
        w.cmdClose->setGeometry(196, 234, 172, 40);

        // clicked and activated are sent for user actions only. Filling the controls by code
        // therefore does not start the handlers, of which the port handler would close and reopen
        // the port.
        connect(w.chkMeasureBloodData, &QCheckBox::clicked, this, [] { chkMeasureBloodData_Click(); });
        connect(w.chkDisplayBloodPRP, &QCheckBox::clicked, this, [] { chkDisplayBloodPRP_Click(); });
        connect(w.chkDisplayMean, &QCheckBox::clicked, this, [] { chkDisplayMean_Click(); });
        connect(w.cobSerialCom2Port, &QComboBox::activated, this, [] { cobSerialCom2Port_Click(); });
        connect(w.cobUsedDefaultSerialValue, &QComboBox::activated, this, [] { cobUsedDefaultSerialValue_Click(); });
        connect(w.cmdDetail, &QPushButton::clicked, this, [] { cmdDetail_Click(); });
        connect(w.cmdHidden, &QPushButton::clicked, this, [] { cmdHidden_Click(); });
        connect(w.cmdApply, &QPushButton::clicked, this, [] { ExternalBlood_cmdApply_Click(); });
        connect(w.cmdClose, &QPushButton::clicked, this, [this] { this->close(); });
    }

    // Form_Control_Setting: the window's copies and the controls from the globals.
    void controlSetting() {
        FrmExternalBlood_Controls& w = frmExternalBlood;
        w.received = tfBloodDataReceived;
        w.prp = tfBloodPRPDisplay;
        w.mean = tfBloodMeanDisplay;
        w.port = intCom2Port;
        w.chkMeasureBloodData->setChecked(w.received);
        w.chkDisplayBloodPRP->setChecked(w.prp);
        w.chkDisplayMean->setChecked(w.mean);
        // The two display options can be used only while blood measuring is on, the same rule as
        // in chkMeasureBloodData_Click.
        w.chkDisplayBloodPRP->setEnabled(w.received);
        w.chkDisplayMean->setEnabled(w.received);
        for (QCheckBox* box : {w.chkMeasureBloodData, w.chkDisplayBloodPRP, w.chkDisplayMean}) paintCheck(box);
        // A stored port outside the list is shown as the nearest entry: 0 gives index 0 (port 1),
        // 20 gives index 15 (port 16).
        w.cobSerialCom2Port->setCurrentIndex(std::clamp(intCom2Port, 1, 16) - 1);
        w.cobUsedDefaultSerialValue->setCurrentIndex(tfUsedDefaultSetting ? 0 : 1);
        w.cmdDetail->setEnabled(!tfUsedDefaultSetting);
        selectText(w.cobSerialCom2Baudrate, strCom2BaudRate);
        selectText(w.cobSerialCom2DataBit, strCom2DataBit);
        selectText(w.cobSerialCom2Parity, strCom2Parity);
        selectText(w.cobSerialCom2StopBit, strCom2StopBit);
        paintPortState();
    }

    void unload() {
        // Closing can reach this from the form's unload, from done() and from the destructor.
        // Without the guard a late call would empty the record of a window opened since, and the
        // unload would be traced more than once.
        if (unloaded_) return;
        unloaded_ = true;
        frmExternalBlood = FrmExternalBlood_Controls{};
        Trace_Window_Unload("ExternalBlood");
    }
    bool unloaded_ = false;
};

// Setting_Private_Variable_Change_Value: the window's copies from the controls.
void copiesFromControls() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    w.received = w.chkMeasureBloodData->isChecked();
    // Both options count as off while measuring is off, whatever their boxes show.
    w.prp = w.received && w.chkDisplayBloodPRP->isChecked();
    w.mean = w.received && w.chkDisplayMean->isChecked();
    w.port = w.cobSerialCom2Port->currentText().trimmed().toInt();
}

}  // namespace

void Show_frmExternalBlood(bool modeless) {
    Fill_LogSave("FUNCTIOM", "Show_frmExternalBlood", 4);
    // One window at a time: a second call returns and leaves the open one as it is.
    if (frmExternalBlood.form) return;
    QPointer<ExternalBloodWindow> window = new ExternalBloodWindow(MainForm.frmTorvanel.data());
    // exec() returns only when the window has closed, show() returns at once. In both cases the
    // window removes itself through WA_DeleteOnClose.
    if (modeless) window->show();
    else window->exec();
}

void Unload_frmExternalBlood() {
    if (QDialog* window = frmExternalBlood.form) window->close();
}

bool Check_External_Blood_Serial_Port(int port, const QString& baudRate, const QString& parity,
                                      const QString& dataBit, const QString& stopBit) {
    Fill_LogSave("FUNCTIOM", "Check_External_Blood_Serial_Port", 4);
    // The usual serial settings text of baud rate, parity, data bits and stop bits, for example
    // "9600,N,8,1".
    const QString settings = baudRate + "," + parity + "," + dataBit + "," + stopBit;
    // The analyser's own port is never opened for the monitor.
    if (port == intCom1Port) {
        tfCom2PortOpen = false;
        return false;
    }
    // With tfUseCardState off the port is not opened, and one still open is closed, so the flag
    // and the port agree.
    if (!tfUseCardState) {
        if (Com2().portOpen()) Com2().setPortOpen(false);
        tfCom2PortOpen = false;
        return false;
    }
    const bool open = Blood_Port_Open(port, settings, "Check_External_Blood_Serial_Port");
    // When the port exists but could not be opened, the list goes back to the port in effect. For
    // an invalid port number the user's choice stays visible, and without a window there is no
    // list to change.
    if (!open && Com2().lastError() != platform::comPortInvalid && frmExternalBlood.form)
        frmExternalBlood.cobSerialCom2Port->setCurrentIndex(std::clamp(intCom2Port, 1, 16) - 1);
    return open;
}

void cobSerialCom2Port_Click() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    if (!w.form || !w.active) return;
    Fill_LogSave("FUNCTIOM", "cobSerialCom2Port_Click", 4);
    // The port in use is let go before the new one is tried. The choice is not stored here;
    // intCom2Port changes only through Apply.
    Close_External_BloodPort();
    w.portState = Check_External_Blood_Serial_Port(w.cobSerialCom2Port->currentText().trimmed().toInt(),
                                                   strCom2BaudRate, strCom2Parity, strCom2DataBit, strCom2StopBit);
    // Without a port the reading that was waited for cannot come. Ending the wait also means that
    // a later reading takes the route that asks first.
    if (!w.portState && byteBloodDataWaitState == 1) {
        // No monitor to wait for any more.
        byteBloodDataWaitState = 0;
        if (frmTorvanel.imgBloodConnectionIcon) frmTorvanel.imgBloodConnectionIcon->hide();
        if (frmTorvanel.lblBloodDataDisplayComment) frmTorvanel.lblBloodDataDisplayComment->hide();
    }
    paintPortState();
}

void chkMeasureBloodData_Click() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    if (!w.form || !w.active) return;
    const bool on = w.chkMeasureBloodData->isChecked();
    // Switching measuring off clears both options, so switching it on again shows them unchecked
    // and not as they were before.
    for (QCheckBox* box : {w.chkDisplayBloodPRP, w.chkDisplayMean}) {
        box->setEnabled(on);
        if (!on) box->setChecked(false);
        paintCheck(box);
    }
    paintCheck(w.chkMeasureBloodData);
}

void chkDisplayBloodPRP_Click() {
    if (frmExternalBlood.form && frmExternalBlood.active) paintCheck(frmExternalBlood.chkDisplayBloodPRP);
}

void chkDisplayMean_Click() {
    if (frmExternalBlood.form && frmExternalBlood.active) paintCheck(frmExternalBlood.chkDisplayMean);
}

void cobUsedDefaultSerialValue_Click() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    if (!w.form || !w.active) return;
    w.cmdDetail->setEnabled(w.cobUsedDefaultSerialValue->currentText() == "FALSE");
}

void cmdDetail_Click() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    // A disabled group means that the detail panel is already open, so a second call changes
    // nothing.
    if (!w.form || !w.fraSetting->isEnabled()) return;
    w.fraSetting->setEnabled(false);
    w.picDetailSetting->show();
    w.picDetailSetting->raise();
    // Apply and Close are locked while the panel is open, so the Hidden button has to be used
    // first; cmdHidden_Click gives them back.
    for (QWidget* c : std::initializer_list<QWidget*>{w.cmdApply, w.cmdClose, w.chkMeasureBloodData,
                                                      w.chkDisplayBloodPRP, w.chkDisplayMean})
        c->setEnabled(false);
}

void cmdHidden_Click() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    if (!w.form) return;
    w.chkMeasureBloodData->setEnabled(true);
    // The two options come back only if measuring is checked; enabling them in any case would
    // break their dependence on it.
    const bool on = w.chkMeasureBloodData->isChecked();
    w.chkDisplayBloodPRP->setEnabled(on);
    w.chkDisplayMean->setEnabled(on);
    w.picDetailSetting->hide();
    // Enabling the group also gives back the children that were only disabled through it, such as
    // the port list and the detail button.
    for (QWidget* c : std::initializer_list<QWidget*>{w.fraSetting, w.cmdApply, w.cmdClose}) c->setEnabled(true);
}

void ExternalBlood_cmdApply_Click() {
    FrmExternalBlood_Controls& w = frmExternalBlood;
    if (!w.form) return;
    Fill_LogSave("FUNCTIOM", "ExternalBlood_cmdApply_Click", 4);
    copiesFromControls();
    QDialog* form = w.form;
    // Compared with the global settings, not with what the window showed at first. When nothing
    // differs, the window closes without a question.
    const bool changed = w.received != tfBloodDataReceived || w.prp != tfBloodPRPDisplay ||
                         w.mean != tfBloodMeanDisplay || w.port != intCom2Port;
    if (changed) {
        QString title;
        const QString question = applyQuestion(&title);
        // The second button is the default, so pressing Enter without reading answers No.
        const int answer = platform::MsgBox(
            question, platform::vbYesNo | platform::vbQuestion | platform::vbDefaultButton2, title);
        const FrmExternalBlood_Controls copies = frmExternalBlood;
        // With an unchanged port the save and the reopening are skipped and the options are simply
        // taken over. With a new port the globals change only when the save reports success; a No
        // or a failed save leaves them as they were.
        if (answer == platform::vbYes &&
            (copies.port == intCom2Port ||
             Save_Change_Apply_ELK_Option(copies.received, copies.prp, copies.mean, copies.port))) {
            tfBloodDataReceived = copies.received;
            tfBloodPRPDisplay = copies.prp;
            tfBloodMeanDisplay = copies.mean;
            intCom2Port = copies.port;
        }
    }
    form->close();
}

bool Save_Change_Apply_ELK_Option(bool, bool, bool, int port) {
    Fill_LogSave("FUNCTIOM", "Save_Change_Apply_ELK_Option", 4);
    // The table is written first: if that fails, the open port and intCom2Port are left untouched.
    if (!System_Manager_Option_Table_Handling(2, "UPDATE option_for_serial_port SET com2_port = ?;", {port}))
        return false;
    Close_External_BloodPort();
    // Set before the port check, because a failed check puts the list back to intCom2Port, which
    // should by then be the saved port.
    intCom2Port = port;
    const bool open =
        Check_External_Blood_Serial_Port(port, strCom2BaudRate, strCom2Parity, strCom2DataBit, strCom2StopBit);
    if (frmExternalBlood.form) frmExternalBlood.portState = open;
    Port_Lamps.imgPortOpenStateTwo = open ? kPortOpenImage : kPortClosedImage;
    if (Port_Lamps_Changed) Port_Lamps_Changed();
    // True means that the port number was saved. Whether the port opened shows only in portState
    // and in the main window's icon.
    return true;
}
