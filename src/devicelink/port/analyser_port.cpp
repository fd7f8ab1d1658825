/*
 * Owns the two serial ports and keeps their open flags, icons and lamps in step for the main
 * window. Com1 and Com2 create their port on first use and connect its receive and loss signals;
 * opening goes through openPort, which reports errors itself and returns whether the port is
 * usable. Routines that alter Port_Lamps call lampsChanged afterwards, since the window learns of
 * a change only through that callback.
 */
#include "devicelink/port/analyser_port.h"

#include "database/settings.h"
#include "devicelink/blood/blood_link.h"
#include "devicelink/port/frame_receive.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"

#include <QCoreApplication>

bool tfCom1PortOpen = false;
bool tfCom2PortOpen = false;
Port_Lamp_State Port_Lamps;
std::function<void()> Port_Lamps_Changed;
std::function<void(const QString&)> Port_Warning_Show;

namespace {

void lampsChanged() {
    if (Port_Lamps_Changed) Port_Lamps_Changed();
}

// Runs on the port's PortLost signal. The flag and icon are updated before the warning is shown,
// so whatever the warning triggers already sees the port as closed.
void analyserPortLost() {
    Fill_LogSave("FUNCTIOM", "Analyser_Port_Lost", 4);
    tfCom1PortOpen = false;
    Port_Lamps.imgPortOpenStateOne = kPortClosedImage;
    lampsChanged();
    if (Port_Warning_Show) Port_Warning_Show(kPortLostWarning);
}

// Updates the flag and icon as for the analyser, but shows no warning.
void bloodPortLost() {
    Fill_LogSave("FUNCTIOM", "Blood_Port_Lost", 4);
    tfCom2PortOpen = false;
    Port_Lamps.imgPortOpenStateTwo = kPortClosedImage;
    lampsChanged();
}

platform::CommPort* makePort(void (*lost)()) {
    // The application object becomes the parent and deletes the port at its end, so it must exist
    // before Com1 or Com2 is first called.
    auto* port = new platform::CommPort(QCoreApplication::instance());
    QObject::connect(port, &platform::CommPort::PortLost, port, lost);
    return port;
}

// An error of the port set-up: a port number that does not exist passes in
// silence; anything else is shown and logged.
void reportPortError(const platform::CommPort& port, const QString& procedure = "Serial_Port_Setting") {
    if (port.lastError() == platform::comPortInvalid) return;
    platform::MsgBox("Error Code : " + QString::number(port.lastError()) + "\r\n\r\nError Description :" +
                         port.lastErrorText(),
                     platform::vbCritical);
    RunTimeErr_LogSave(procedure, Error_Text(port.lastError(), port.lastErrorText()));
}

// Sets the port up and opens it; true when it was open already or no error
// came from choosing the port number and opening it.
bool openPort(platform::CommPort& port, int number, const QString& settings,
              const QString& procedure = "Serial_Port_Setting") {
    // An open port is returned untouched: new settings or another port number take effect only
    // after it has been closed.
    if (port.portOpen()) return true;
    // A rejected settings text is reported but does not stop the opening; only the port number and
    // the opening itself decide the result.
    if (!port.setSettings(settings)) reportPortError(port, procedure);
    port.DTREnable = true;
    port.RTSEnable = true;
    port.RThreshold = 1;
    port.SThreshold = 1;
    port.InBufferSize = 2048;
    port.OutBufferSize = 2048;
    port.InputMode = platform::comInputModeBinary;
    port.InputLen = 1024;
    // The port is not opened when its number is refused. An invalid number then returns false
    // without a message, because reportPortError passes over it.
    if (!port.setCommPort(number) || !port.setPortOpen(true)) {
        reportPortError(port, procedure);
        return false;
    }
    return true;
}

}  // namespace

platform::CommPort& Com1() {
    // The static initialiser runs once, so the receive handler is connected a single time however
    // often Com1 is called.
    static platform::CommPort* port = [] {
        platform::CommPort* p = makePort(analyserPortLost);
        QObject::connect(p, &platform::CommPort::OnComm, p, Com1_OnComm);
        return p;
    }();
    return *port;
}

platform::CommPort& Com2() {
    static platform::CommPort* port = [] {
        platform::CommPort* p = makePort(bloodPortLost);
        QObject::connect(p, &platform::CommPort::OnComm, p, Com2_OnComm);
        return p;
    }();
    return *port;
}

QString Com1_Settings_Text() {
    return strCom1BaudRate + "," + strCom1Parity + "," + strCom1DataBit + "," + strCom1StopBit;
}

QString Com2_Settings_Text() {
    return strCom2BaudRate + "," + strCom2Parity + "," + strCom2DataBit + "," + strCom2StopBit;
}

void Serial_Port_Setting() {
    Fill_LogSave("FUNCTIOM", "Serial_Port_Setting", 4);
    tfCom1PortOpen = false;
    tfCom2PortOpen = false;
    tfCom1PortOpen = openPort(Com1(), intCom1Port, Com1_Settings_Text());
    if (tfUseCardState) {
        // When both settings name the same port number the analyser keeps it, and the
        // blood-monitor flag stays false.
        if (intCom2Port != intCom1Port) tfCom2PortOpen = openPort(Com2(), intCom2Port, Com2_Settings_Text());
    } else if (Com2().portOpen()) {
        Com2().setPortOpen(false);
    }
    Port_Lamps.imgPortOpenStateOne = tfCom1PortOpen ? kPortOpenImage : kPortClosedImage;
    Port_Lamps.imgPortOpenStateTwo = tfCom2PortOpen ? kPortOpenImage : kPortClosedImage;
    lampsChanged();
}

void All_Close_Comport(bool tfTempAllChange) {
    Fill_LogSave("FUNCTIOM", "All_Close_Comport", 4);
    if (Com1().portOpen()) {
        Com1().setPortOpen(false);
        // Only the lamp changes here; the open flag and the icon keep their values until a routine
        // that sets them runs.
        Port_Lamps.shpCom1Red = true;
        lampsChanged();
    }
    if (tfTempAllChange) Close_External_BloodPort();
}

void Close_External_BloodPort() {
    Fill_LogSave("FUNCTIOM", "Close_External_BloodPort", 4);
    if (!Com2().portOpen()) return;
    Com2().setPortOpen(false);
    Port_Lamps.shpCom2Red = true;
    lampsChanged();
}

// Updates the flag and icon even if the port was already closed, and leaves the red lamp alone.
// Closing first is what lets Analyser_Port_Open apply changed settings.
void Analyser_Port_Close() {
    Fill_LogSave("FUNCTIOM", "Analyser_Port_Close", 4);
    if (Com1().portOpen()) Com1().setPortOpen(false);
    tfCom1PortOpen = false;
    Port_Lamps.imgPortOpenStateOne = kPortClosedImage;
    lampsChanged();
}

void Analyser_Port_Open() {
    Fill_LogSave("FUNCTIOM", "Analyser_Port_Open", 4);
    tfCom1PortOpen = openPort(Com1(), intCom1Port, Com1_Settings_Text());
    Port_Lamps.imgPortOpenStateOne = tfCom1PortOpen ? kPortOpenImage : kPortClosedImage;
    lampsChanged();
}

bool Blood_Port_Open(int port, const QString& settings, const QString& procedure) {
    Fill_LogSave("FUNCTIOM", "Blood_Port_Open", 4);
    // Sets the flag only; the blood-monitor icon is not changed and the window is not notified.
    tfCom2PortOpen = openPort(Com2(), port, settings, procedure);
    return tfCom2PortOpen;
}
