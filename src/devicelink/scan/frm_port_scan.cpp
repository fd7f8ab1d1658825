/*
 * Lets service staff find the serial port an analyser is on. A scan lists the ports that can be
 * used, a double-click opens one on a port object of the window's own and sends the model's probe,
 * and the received bytes are gathered into a frame whose text decides whether the row is marked as
 * answered. Applying a port stores it as the analyser port. The handlers are free functions that
 * share the frmPortScan record, which the window's constructor fills and its unload empties, so a
 * null form there means no window is loaded. Unload must release the scan port before the main
 * ports are set up again.
 */
#include "devicelink/scan/frm_port_scan.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "devicelink/link_state.h"
#include "devicelink/port/analyser_port.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/com_ports.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/model_lists.h"
#include "foundation/progress.h"
#include "foundation/sounds.h"
#include "foundation/window_captions.h"
#include "platform/commport.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

// Filled by the window's constructor and reset to defaults by its unload. The handlers test `form`
// before they use the other pointers, because those belong to a window that deletes itself when
// closed.
FrmPortScan_Controls frmPortScan;
bool tfPortScanWindowOpen = false;
// Read when a probe starts its timer, so a change takes effect from the next double-click on.
int intPortScanAnswerWaitMs = 3000;

namespace {

// STX and ETX bracket a frame in both directions: the probe is built with them and the receive
// handler cuts answers at them.
constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;

QString scanText(const char* key, const char* def) { return GetString_ofINI("INI_PORT_SCAN", key, def); }

// Does nothing while no window is loaded, since the lamp pointer is then null.
void paintLamp(bool open) {
    if (QLabel* lamp = frmPortScan.shpConnectMachine)
        lamp->setStyleSheet(QString("background: %1; border-radius: 8px;").arg(open ? "#00c000" : "#e00000"));
}

QString trimmedModel() { return strSelectMachine.trimmed(); }

// A text of the scan with its values put in; a country's text may leave a value out.
QString filled(QString text, std::initializer_list<QString> values) {
    // The counter is raised before use, so the first value replaces %1, the second %2. "port %1
    // (%2)" with 3 and "x" gives "port 3 (x)". A placeholder the text lacks is simply not found.
    // Keep to nine values, because replacing %1 would also hit the start of %10.
    int n = 0;
    for (const QString& value : values) text.replace("%" + QString::number(++n), value);
    return text;
}

// What the scan did, in the window's state line and in the main window's status
// bar (the window covers the main window while it is open).
void scanLine(const QString& text) {
    // The label is tested because the status bar can be written without a loaded window.
    if (QLabel* line = frmPortScan.lblScanState) line->setText(text);
    Status_Bar_Line(text);
}

// Builds the window's controls straight into frmPortScan and undoes everything in unload, which
// both done and the destructor call, so that a window deleted without being closed gives the ports
// back too.
class PortScanWindow : public platform::Form_Dialog {
public:
    explicit PortScanWindow(QWidget* parent) : platform::Form_Dialog(parent) {
        form.show = [] { tfPortScanWindowOpen = true; };
        Trace_Window_Load("PortScan");
        setObjectName("frmPortScan");
        setWindowTitle("Auto Port Scan");
        setFixedSize(520, 452);
        FrmPortScan_Controls& w = frmPortScan;
        // `w` refers to the global record, so this wipes the port numbers and half-read frame of
        // an earlier window, and the lines below fill the record the free functions read.
        w = FrmPortScan_Controls{};
        w.form = this;
        w.lblMachineName = new QLabel("Select Connection Machine :", this);
        w.lblMachineName->setObjectName("lblMachineName");
        w.lblMachineName->setGeometry(12, 10, 496, 22);
        w.lstvPortScanResult = new QTreeWidget(this);
        w.lstvPortScanResult->setObjectName("lstvPortScanResult");
        w.lstvPortScanResult->setGeometry(12, 40, 496, 260);
        w.lstvPortScanResult->setRootIsDecorated(false);
        w.lstvPortScanResult->setColumnCount(3);
        w.lstvPortScanResult->setHeaderLabels(
            strMultiCountry == "GERMAN"
                ? QStringList{"Port Scan Nummer", "Port Nutzungsstatus", "Verbindungsstatus"}
                : QStringList{"Port Scan Number", "Port Used State ", "Machine Connection State"});
        // Widths of 2140, 1940 and 2840 twips at 15 twips a pixel.
        for (int c = 0; c < 3; ++c) w.lstvPortScanResult->setColumnWidth(c, QList<int>{143, 129, 189}[c]);
        w.PortScanProgressBar = new QProgressBar(this);
        w.PortScanProgressBar->setObjectName("PortScanProgressBar");
        w.PortScanProgressBar->setGeometry(12, 308, 496, 18);
        w.PortScanProgressBar->hide();
        w.shpConnectMachine = new QLabel(this);
        w.shpConnectMachine->setObjectName("shpConnectMachine");
        w.shpConnectMachine->setGeometry(12, 340, 16, 16);
        w.lblSelectPortNumber = new QLabel("Port ", this);
        w.lblSelectPortNumber->setObjectName("lblSelectPortNumber");
        w.lblSelectPortNumber->setGeometry(36, 338, 200, 20);
        w.lblScanState = new QLabel(this);
        w.lblScanState->setObjectName("lblScanState");
        w.lblScanState->setGeometry(12, 362, 496, 36);
        w.lblScanState->setWordWrap(true);
        w.lblScanState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w.cmdPortScan = new QPushButton("Port Scan", this);
        w.cmdPortScan->setObjectName("cmdPortScan");
        w.cmdPortScan->setGeometry(12, 406, 150, 34);
        w.cmdApplyPortNumber = new QPushButton("Select Apply", this);
        w.cmdApplyPortNumber->setObjectName("cmdApplyPortNumber");
        w.cmdApplyPortNumber->setGeometry(185, 406, 150, 34);
        w.cmdClose = new QPushButton("Close", this);
        w.cmdClose->setObjectName("cmdClose");
        w.cmdClose->setGeometry(358, 406, 150, 34);
        // A port object separate from the main analyser port, owned by the window through its
        // parent and destroyed with it.
        w.comConnectMachine = new platform::CommPort(this);
        // Other port events than received data are ignored here.
        connect(w.comConnectMachine, &platform::CommPort::OnComm, this, [] {
            if (frmPortScan.comConnectMachine->commEvent() == platform::comEvReceive)
                comConnectMachine_ReceiveData_Handling();
        });
        connect(w.cmdPortScan, &QPushButton::clicked, this, [] { PortScan_cmdPortScan_Click(); });
        connect(w.cmdApplyPortNumber, &QPushButton::clicked, this, [] { cmdApplyPortNumber_Click(); });
        connect(w.cmdClose, &QPushButton::clicked, this, [] { PortScan_cmdClose_Click(); });
        connect(w.lstvPortScanResult, &QTreeWidget::itemDoubleClicked, this, [] { lstvPortScanResult_DblClick(); });
        // A click on a row enables Select Apply but does not choose the port; that takes a
        // double-click, which sets intSelectPortNumber.
        connect(w.lstvPortScanResult, &QTreeWidget::itemClicked, this, [] {
            FrmPortScan_Controls& s = frmPortScan;
            if (!s.cmdApplyPortNumber->isEnabled() && s.lstvPortScanResult->topLevelItemCount() > 0)
                s.cmdApplyPortNumber->setEnabled(true);
        });
        // The window frees itself once closed, which is why unload has to clear the pointers kept
        // in frmPortScan.
        setAttribute(Qt::WA_DeleteOnClose);
        Change_Font_Name_Each_Country(this);
        SetLanguage_Port_Scan_Form(this);
        // Stays disabled until a scan finds a port or a listed row is clicked.
        w.cmdApplyPortNumber->setEnabled(false);
        paintLamp(false);
        // Kept so that Port_Scan_End_Text can tell whether the analyser port was changed while the
        // window was open.
        w.intPortAtOpen = intCom1Port;
        // Appends to the caption the label holds by now, so it has to follow the language call
        // above; earlier, a caption set there would replace the machine's name.
        w.lblMachineName->setText(w.lblMachineName->text() + QString(5, ' ') + "====>" + QString(5, ' ') +
                                  Port_Scan_Machine_Display_Name(trimmedModel()));
    }

    ~PortScanWindow() override { unload(); }

protected:
    // However the window ends (Close, Select Apply, the title-bar box), the scan
    // port is closed and the main ports are reopened, so that measurements are
    // received again.
    void done(int result) override {
        unload();
        QDialog::done(result);
    }

private:
    // Runs its steps once, however many of done and the destructor reach it. The scan port is
    // closed first because the main setup may need the very same COM port, which cannot be opened
    // while the scan still holds it.
    void unload() {
        if (unloaded_) return;
        unloaded_ = true;
        ConnectMachine_Close_Comport();
        Serial_Port_Setting();
        byteLinkTransferState = 0;
        tfPortScanWindowOpen = false;
        // The record is copied before it is cleared, since the end text still needs intPortAtOpen
        // and intAnsweredPort. The copy's widget pointers are not used.
        const FrmPortScan_Controls ended = frmPortScan;
        frmPortScan = FrmPortScan_Controls{};
        Status_Bar_Line(Port_Scan_End_Text(ended));
        Trace_Window_Unload("PortScan");
    }
    bool unloaded_ = false;
};

// Prefers the current item and falls back to the first selected one; null when the list has
// neither, which callers must allow for.
QTreeWidgetItem* selectedRow() {
    QTreeWidget* list = frmPortScan.lstvPortScanResult;
    QTreeWidgetItem* row = list->currentItem();
    if (!row && !list->selectedItems().isEmpty()) row = list->selectedItems().first();
    return row;
}

// An already open port returns true at once without comparing its number with `port`, so a caller
// that changes ports must call ConnectMachine_Close_Comport first, as the double-click handler
// does.
bool openScanPort(int16_t port, const QString& model) {
    platform::CommPort& scan = *frmPortScan.comConnectMachine;
    if (scan.portOpen()) return true;
    // Either the model's preset or the analyser port's configured values, joined in the same
    // order: baud rate, parity, data bits, stop bits, as in "9600,N,8,1".
    const QString settings = tfUsedDefaultSetting ? Port_Scan_Settings_Text(model)
                                                  : strCom1BaudRate + "," + strCom1Parity + "," + strCom1DataBit +
                                                        "," + strCom1StopBit;
    bool ok = scan.setSettings(settings);
    scan.DTREnable = true;
    scan.RTSEnable = true;
    scan.RThreshold = 1;
    scan.SThreshold = 1;
    scan.InBufferSize = 2048;
    scan.OutBufferSize = 2048;
    scan.InputMode = platform::comInputModeBinary;
    scan.InputLen = 1024;
    // Each step runs only if the one before succeeded, so a refused settings text or port number
    // means no attempt to open.
    ok = ok && scan.setCommPort(port) && scan.setPortOpen(true);
    // An invalid port number is reported without a message box or log entry; the false result
    // still makes the caller mark the row as not opened.
    if (!ok && scan.lastError() != platform::comPortInvalid) {
        platform::MsgBox("Error Code : " + QString::number(scan.lastError()) + "\r\n\r\nError Description :" +
                             scan.lastErrorText(),
                         platform::vbCritical);
        RunTimeErr_LogSave("Machine_Connection_State_Test_Serial_Port_Setting",
                           Error_Text(scan.lastError(), scan.lastErrorText()));
    }
    // A failed attempt must not leave the port open, or the next call would take the early return
    // above and report success.
    if (!ok && scan.portOpen()) scan.setPortOpen(false);
    return ok && scan.portOpen();
}

// Records the answer in the list, in the state line and in intAnsweredPort. `row` may be null; the
// sound and the record are still made then.
void markAnswered(QTreeWidgetItem* row) {
    if (row) {
        row->setText(1, scanText("strUsedPort", "USED PORT"));
        row->setText(2, scanText("strConnectionOK", "CONNECTION OK!!!"));
        for (int c = 0; c < 3; ++c) row->setForeground(c, QColor(Qt::yellow));
        for (int c = 0; c < 3; ++c) row->setBackground(c, QColor(Qt::black));
    }
    Each_Other_Sound_Play("ReceiveData.wav");
    frmPortScan.intAnsweredPort = frmPortScan.intSelectPortNumber;
    scanLine(filled(scanText("strAnsweredLine", "PORT SCAN: the %1 answered on port %2; Select Apply makes it the "
                                                "analyser port."),
                    {Port_Scan_Machine_Display_Name(trimmedModel()), QString::number(frmPortScan.intSelectPortNumber)}));
    frmPortScan.cmdApplyPortNumber->setFocus();
    // Ends the wait, so the pending timeout of this probe finds nothing to report.
    frmPortScan.tfConnectAnswerWait = false;
}

}  // namespace

// Baud rate, parity, data bits and stop bits by model; the models differ in baud rate only, and a
// model not listed gets 38400.
QString Port_Scan_Settings_Text(const QString& model) {
    if (Is_One_Of(model, {"OBRU 6.6 DORE", "MIRDA 4.4 DORE", "TENBRIA 2.5 DORE"})) return "9600,N,8,1";
    if (Is_One_Of(model, {"PLUSOMRE 414", "VESTRA 730 DORE", "QALM 410", "SUVO 582 DORE", "SUVO RUNO", "RUNO 627"}))
        return "19200,N,8,1";
    return "38400,N,8,1";
}

// The text put between STX and ETX in a probe. A model not listed is asked with "K".
QString Port_Scan_Probe_Code(const QString& model) {
    if (Is_One_Of(model, {"NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"})) return "I";
    if (model == "TRELLIMAR 520") return "VI00";
    return "K";
}

// Changes names for JAPAN alone, for example "QALM 810" to "CORVA NIL 810" by keeping the last
// three characters. The result is for display: the settings and probe tables must be given the
// unchanged model name, which they match.
QString Port_Scan_Machine_Display_Name(const QString& model) {
    if (strMultiCountry != "JAPAN") return model;
    if (Is_One_Of(model, {"NUVA", "NUVEK"})) return model + " 9";
    if (Is_One_Of(model, {"QALM 810", "QALM 610", "QALM 410"})) return "CORVA NIL " + model.right(3);
    if (model == "SUVO 582 DORE") return "SUVO 582 JP";
    return model;
}

// Two characters suffice for ports 1 to 16: a text ending in "  7" gives " 7", trimmed to 7, and
// one ending in "  12" gives 12. Text that is no number gives 0, which the double-click handler
// takes as no port.
int16_t Port_Scan_Row_Port(const QString& rowText) { return static_cast<int16_t>(rowText.right(2).trimmed().toInt()); }

// The order of the tests decides the text. Opened at port 1 with 3 applied, the first case reports
// 3, whatever answered. With 1 kept and an answer on 5, the second names both ports. With an
// answer on 1 itself, the third needs one number.
QString Port_Scan_End_Text(const FrmPortScan_Controls& ended) {
    const QString port = QString::number(intCom1Port);
    if (intCom1Port != ended.intPortAtOpen)
        return filled(scanText("strScanEndedApplied", "PORT SCAN ended: port %1 is now the analyser port."), {port});
    if (ended.intAnsweredPort > 0 && ended.intAnsweredPort != intCom1Port)
        return filled(scanText("strScanEndedAnswered",
                               "PORT SCAN ended: the %1 answered on port %2; the analyser port stays port %3."),
                      {Port_Scan_Machine_Display_Name(trimmedModel()), QString::number(ended.intAnsweredPort), port});
    if (ended.intAnsweredPort > 0)
        return filled(scanText("strScanEndedSame", "PORT SCAN ended: the %1 answered on port %2, the analyser port."),
                      {Port_Scan_Machine_Display_Name(trimmedModel()), port});
    return filled(scanText("strScanEndedNoAnswer",
                           "PORT SCAN ended without an answer from the %1; the analyser port stays port %2."),
                  {Port_Scan_Machine_Display_Name(trimmedModel()), port});
}

void Show_frmPortScan(bool modeless) {
    Fill_LogSave("FUNCTIOM", "Show_frmPortScan", 4);
    // One window at a time: a second call while it is loaded does nothing.
    if (frmPortScan.form) return;
    QPointer<PortScanWindow> window = new PortScanWindow(MainForm.frmTorvanel.data());
    if (modeless) {
        window->show();
        return;
    }
    // Blocks until the window is closed; by then it may have deleted itself, so nothing here
    // touches it afterwards.
    window->exec();
}

// Closing goes through the dialog's done, and so through unload, before the window is deleted.
void Unload_frmPortScan() {
    if (QDialog* window = frmPortScan.form) window->close();
}

void PortScan_cmdPortScan_Click() {
    Fill_LogSave("FUNCTIOM", "cmdPortScan_Click (frmPortScan)", 4);
    FrmPortScan_Controls& w = frmPortScan;
    if (!w.form) return;
    // Held disabled during the loop; whether it comes back depends on the number of rows found,
    // decided at the end.
    w.cmdPortScan->setEnabled(false);
    w.lstvPortScanResult->clear();
    w.PortScanProgressBar->setRange(0, 16);
    w.PortScanProgressBar->setValue(0);
    w.PortScanProgressBar->show();
    for (int16_t port = 1; port <= 16; ++port) {
        // The program's own blood-pressure port is in use, so it is not offered.
        const bool ownBloodPort = Com2().portOpen() && Com2().commPort() == port;
        if (!ownBloodPort && COM_Available(port)) {
            // Constructed with the list as parent, the row adds itself to the list, which owns and
            // later deletes it.
            auto* row = new QTreeWidgetItem(w.lstvPortScanResult);
            // The caption (trimmed as every Language.ini text), its blank, and the
            // number after a blank: the last two characters give the port back.
            row->setText(0, scanText("strPortNumber", "PORT NUMBER :") + "  " + QString::number(port));
            row->setText(1, scanText("strPortPossible", "Possible"));
            Fill_LogSave("PORT_SEARCH", row->text(0), 1);
            w.cmdApplyPortNumber->setEnabled(true);
        }
        // Advances for skipped ports as well, so the bar reaches 16 whatever is found.
        w.PortScanProgressBar->setValue(port);
    }
    w.PortScanProgressBar->hide();
    const int found = w.lstvPortScanResult->topLevelItemCount();
    QStringList ports;
    // The numbers are read back from the row captions, so a row text must keep its number in the
    // last two characters. Rows for ports 1 and 3 give "1, 3".
    for (int i = 0; i < found; ++i)
        ports << QString::number(Port_Scan_Row_Port(w.lstvPortScanResult->topLevelItem(i)->text(0)));
    scanLine(found == 0 ? scanText("strScanNoPort", "PORT SCAN finished: no serial port can be opened.")
                        : filled(scanText("strScanFinished", "PORT SCAN finished: %1 port(s) found (%2). Double-click "
                                                             "one to test the analyser on it."),
                                 {QString::number(found), ports.join(", ")}));
    // One scan per opening of the window once it found ports.
    w.cmdPortScan->setEnabled(w.lstvPortScanResult->topLevelItemCount() == 0);
    w.lstvPortScanResult->setFocus();
}

void ConnectMachine_Close_Comport() {
    // Null once the window's record is cleared, which makes a late call harmless. The lamp is
    // repainted only when an open port was really closed.
    platform::CommPort* scan = frmPortScan.comConnectMachine;
    if (scan && scan->portOpen()) {
        scan->setPortOpen(false);
        paintLamp(false);
    }
}

bool Checking_Machine_Connection_State(int16_t intPort, const QString& strMachine) {
    Fill_LogSave("FUNCTIOM", "Checking_Machine_Connection_State", 4);
    const bool open = openScanPort(intPort, strMachine);
    paintLamp(open);
    return open;
}

// Closes the port of the previous test, opens the selected row's, starts the timeout and sends the
// probe. It does not wait for the answer: that arrives through
// comConnectMachine_ReceiveData_Handling, which leads to markAnswered.
void lstvPortScanResult_DblClick() {
    Fill_LogSave("FUNCTIOM", "lstvPortScanResult_DblClick", 4);
    FrmPortScan_Controls& w = frmPortScan;
    if (!w.form) return;
    // Set before anything is sent, because the answer test for most models ignores frames while no
    // answer is awaited.
    w.tfConnectAnswerWait = true;
    if (w.lstvPortScanResult->topLevelItemCount() == 0) return;
    QTreeWidgetItem* row = selectedRow();
    // Without a selected row the number is 0, and the test below stops after the old port has been
    // closed.
    w.intSelectPortNumber = row ? Port_Scan_Row_Port(row->text(0)) : 0;
    // Needed even for the same row: openScanPort would otherwise keep the port that is still open.
    ConnectMachine_Close_Comport();
    if (w.intSelectPortNumber <= 0) return;
    const QString model = trimmedModel();
    if (!Checking_Machine_Connection_State(w.intSelectPortNumber, model)) {
        w.lblSelectPortNumber->clear();
        if (row) row->setText(2, scanText("strPortNotOpened", "PORT NOT OPENED"));
        scanLine(filled(scanText("strPortNotOpenedLine", "PORT SCAN: port %1 could not be opened."),
                        {QString::number(w.intSelectPortNumber)}));
        return;
    }
    // The answer marks the row; without one in time the row and the status bar say so.
    if (row) row->setText(2, scanText("strWaitingAnswer", "WAITING FOR ANSWER"));
    // Numbers the probes so that an old timer can tell it is outdated. With a 3000 ms wait, port 3
    // tested at 0 s and port 4 at 2 s, the first timer fires at 3 s, finds 1 against 2 and stays
    // silent; the second reports at 5 s.
    static int probes = 0;
    const int thisProbe = ++probes;
    const int16_t probed = w.intSelectPortNumber;
    // The window is the timer's context, so its deletion cancels the call. Port and model are
    // captured as values, and the row is looked up by port number, so no row pointer has to
    // outlast the wait. The wait flag stays set after a timeout, so a late answer can still mark
    // the row.
    QTimer::singleShot(intPortScanAnswerWaitMs, w.form, [thisProbe, probed, model] {
        FrmPortScan_Controls& s = frmPortScan;
        if (!s.form || !s.tfConnectAnswerWait || thisProbe != probes) return;  // answered, or probed again since
        for (int i = 0; i < s.lstvPortScanResult->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = s.lstvPortScanResult->topLevelItem(i);
            if (Port_Scan_Row_Port(r->text(0)) == probed) r->setText(2, scanText("strNoAnswer", "NO ANSWER"));
        }
        scanLine(filled(scanText("strNoAnswerLine", "PORT SCAN: no answer from the %1 on port %2."),
                        {Port_Scan_Machine_Display_Name(model), QString::number(probed)}));
    });
    if (strMultiCountry != "CHINA")
        w.lblSelectPortNumber->setText("PORT " + QString::number(w.intSelectPortNumber) +
                                       (strMultiCountry == "GERMAN" ? " OFFEN" : " OPEN"));
    // This model has its own connection check, which is handed the scan port; the general probe
    // below is not sent. The detail model is emptied first and filled again from the answer's
    // text.
    if (model == "TRELLIMAR 520") {
        strTL520DetailModel.clear();
        fuCheckTL520Connect(*w.comConnectMachine, 4000, false);
        return;
    }
    // STX, code, ETX, then one byte holding the sum of all of these modulo 256. For "K" that is 02
    // + 4B + 03 = 50 hex, so the bytes sent are 02 4B 03 50.
    const QByteArray probe = QByteArray(1, kStx) + Port_Scan_Probe_Code(model).toLatin1() + QByteArray(1, kEtx);
    uint8_t sum = 0;
    for (char c : probe) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(c));
    const QByteArray bytes = probe + QByteArray(1, static_cast<char>(sum));
    if (w.comConnectMachine->portOpen()) w.comConnectMachine->output(bytes);
    Fill_LogSave_ByteArray("SERIAL_PUT", bytes, 2);
}

// Collects one frame over as many reads as it takes: inFrame and frameText live in frmPortScan and
// survive between calls. If one read brings STX "K1" and the next "2" ETX, the text checked is
// "K12". Bytes outside a frame are dropped.
void comConnectMachine_ReceiveData_Handling() {
    FrmPortScan_Controls& w = frmPortScan;
    if (!w.form) return;
    // Stays 3 when this read completes no frame and becomes 1 once an ETX has ended one.
    byteReceiveFrameResult = 3;
    const QByteArray bytes = w.comConnectMachine->input();
    QByteArray shown;  // this read's characters from STX through ETX
    bool ended = false;
    for (char b : bytes) {
        // An STX inside an unfinished frame starts over, discarding the text gathered so far.
        if (b == kStx) {
            w.inFrame = true;
            w.frameText.clear();
            shown = QByteArray(1, kStx);
        } else if (w.inFrame) {
            shown += b;
            if (b == kEtx) {
                w.inFrame = false;
                ended = true;
                break;  // the rest of the read, the checksum byte too, is not looked at
            }
            w.frameText += b;
        }
    }
    if (!ended) return;
    byteReceiveFrameResult = 1;
    // Shows this read's part of the frame and its length, control characters counted: STX "K12"
    // ETX in one read gives 5. A frame split over reads shows its last part.
    const QString line = QString::fromLatin1(shown) + QString(5, ' ') + QString::number(shown.size());
    // The view's hook may be unset, and STOP holds the list; the log entry below is written either
    // way.
    if (!tfReceiveViewStop && Link_View.stateViewAddLine) Link_View.stateViewAddLine(line);
    Fill_LogSave("SERIAL_GET", line, 2);
    const QString text = QString::fromLatin1(w.frameText);
    // Emptied before the check, which works on its own copy in `text`.
    w.frameText.clear();
    Receivec_Data_Connection_State_Check(text);
}

// Decides from a frame's text, without STX and ETX, whether the analyser has answered, and marks
// the selected row if so.
void Receivec_Data_Connection_State_Check(const QString& strReceivedText) {
    FrmPortScan_Controls& w = frmPortScan;
    if (!w.form) return;
    if (trimmedModel() == "TRELLIMAR 520") {
        if (!strReceivedText.contains("VI")) return;
        // Characters 20 and 21 of the answer name the detail model. A shorter text gives an empty
        // or one-character result, which matches none of the accepted values below.
        strTL520DetailModel = strReceivedText.mid(19, 2);
        if (!Is_One_Of(strTL520DetailModel, {"X4", "X5", "X6"})) return;
        tfTL520WeightInputFlag = false;
        State_Bar_Panel_Display_Comment(strMultiCountry, strSelectMachine, QString::number(intCom1Port),
                                        QString::number(intCom2Port), strCom1BaudRate);
        markAnswered(selectedRow());
        return;
    }
    // Upper case makes the letter test ignore case.
    const QString text = strReceivedText.trimmed().toUpper();
    const bool hasCode = text.contains('K') || text.contains('J') || text.contains('I') || text.contains('C');
    // More than one character is required, so a lone "K", as an echo of the probe would give, does
    // not count, while "K12" does.
    if (hasCode && w.tfConnectAnswerWait && text.size() > 1) markAnswered(selectedRow());
}

// Takes the port of the last double-click, not the row merely highlighted. The same port as now
// closes the window without a question; no port chosen, or any reply but Yes, leaves it open and
// unchanged.
void cmdApplyPortNumber_Click() {
    Fill_LogSave("FUNCTIOM", "cmdApplyPortNumber_Click", 4);
    FrmPortScan_Controls& w = frmPortScan;
    if (!w.form) return;
    const int16_t selected = w.intSelectPortNumber;
    if (selected != intCom1Port) {
        if (selected == 0) return;
        const QString n = QString::number(intCom1Port), m = QString::number(selected);
        const QString question = Text_For_Country({
            .english = "Currently set port number ==> " + n + " PORT.\r\n\r\nSelected port number      ==> " + m +
                       " PORT.\r\n\r\nDo you want to change to selected port?",
            .german = "aktuell eingesetzte Anschlussnummer, Verbindungsnummer ==> " + n +
                      " PORT.\r\n\r\nAusgewählte Port-Nummer      ==> " + m +
                      " PORT.\r\n\r\nMöchten Sie den ausgewählten Port ändern?",
            .korean = "현재 설정된 포트번호는  ==> " + n + " PORT 입니다.\r\n\r\n선택하신 포트 번호는   ==> " + m +
                      " PORT 입니다.\r\n\r\n선택하신 포트로 변경하시겠습니까? ",
            .chinese = "目前设定的端口号为" + n + " PORT\r\n\r\n选择的端口号为" + m + " PORT\r\n\r\n是否要变更端口？ ",
            .japanese = "現在設定されたポート番号は  ==> " + n + " ポートです\r\n\r\n選択したポート番号は        ==> " +
                        m + " ポートです\r\n\r\n選択したポートに変更しますか？ ",
        });
        if (platform::MsgBox(question, platform::vbYesNo | platform::vbQuestion) != platform::vbYes) return;
        // Assigned before the window closes, because unload then sets up the main ports again and
        // the end text compares this value with intPortAtOpen.
        intCom1Port = selected;
        // The new port is written to the option table; the status panel and the log entry follow
        // only when that succeeds.
        if (System_Manager_Option_Table_Handling(2, "UPDATE option_for_serial_port SET com1_port = ?;", {intCom1Port})) {
            State_Bar_Panel_Display_Comment(strMultiCountry, Port_Scan_Machine_Display_Name(strSelectMachine),
                                            QString::number(intCom1Port), QString::number(intCom2Port),
                                            strCom1BaudRate);
            Fill_LogSave("PORT_APPLY", "COM" + QString::number(intCom1Port), 1);
        }
    }
    PortScan_cmdClose_Click();
}

void PortScan_cmdClose_Click() {
    Fill_LogSave("FUNCTIOM", "cmdClose_Click", 4);
    Unload_frmPortScan();
}
