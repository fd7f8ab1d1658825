#pragma once
// The main window's watch for a serial adapter that is unplugged or plugged in
// again and for the computer going to sleep or waking up. Ports are watched
// through the errors of the open analyser port and a check of the serial device
// nodes in /dev once a second (the analyser port's own device counts even when
// it is elsewhere, as a pseudo-terminal is); sleep and wake through the login
// manager's PrepareForSleep signal when the system bus is reachable.
#include <QSet>
#include <QString>

class QSerialPort;
class QWidget;

enum class Main_Form_Event { PortArrived, PortRemoved, Resumed, Suspending };

// The reaction to one event, through the main window's `fuIsWarringMessage`:
// a port that arrived hides the warning and reopens the analyser port; a port
// removed and a wake-up show "Machine Port Connection Error!!" + CR LF +
// "Port Closed!!" and close it; going to sleep hides the warning and reopens it.
void Main_Form_Message_Event(Main_Form_Event event);

// Starts and stops the watch (main window load and unload).
void Main_Form_Message_Hook(QWidget* form);
void Main_Form_Message_UnHook();

// Watches the analyser port for the read errors of a vanished device.
void Main_Form_Watch_Serial_Port(QSerialPort* port);

// The serial devices present now: the serial device nodes of /dev and the
// analyser port's mapped device when it exists (its path, and its path with the node's
// change time, so a device made anew at that path counts as removed and arrived).
QSet<QString> Present_Serial_Devices();
// Compares two port lists: removals first, then arrivals.
void Compare_Serial_Device_Lists(const QSet<QString>& before, const QSet<QString>& now);
