#pragma once
// The main window's watch for a serial adapter that is unplugged or plugged in
// again and for the computer going to sleep or waking up. Ports are watched
// through the errors of the open analyser port and a check of the serial device
// nodes in /dev whenever the system reports a change there or in the folders of
// the analyser port's path (inotify; a check once a second only where it cannot
// be set up). The analyser port's own device counts even when it is elsewhere,
// as a pseudo-terminal is. Sleep and wake through the login manager's
// PrepareForSleep signal when the system bus is reachable.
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

// Starts and stops the watch (main window load and unload); `deviceFolder`
// stands for /dev in tests.
void Main_Form_Message_Hook(QWidget* form, const QString& deviceFolder = "/dev");
void Main_Form_Message_UnHook();

// How the running watch learns of changes: the system's notifications, or a
// scan once a second where they could not be set up.
enum class Device_Watch_Mode { Off, Notifications, Scanning };
Device_Watch_Mode Main_Form_Watch_Mode();

// Watches the analyser port for the read errors of a vanished device.
void Main_Form_Watch_Serial_Port(QSerialPort* port);

// The serial devices present now: the serial device nodes of /dev and the
// analyser port's mapped device when it exists (its path, and its path with the node's
// change time, so a device made anew at that path counts as removed and arrived).
QSet<QString> Present_Serial_Devices(const QString& deviceFolder = "/dev");
// Compares two port lists: removals first, then arrivals.
void Compare_Serial_Device_Lists(const QSet<QString>& before, const QSet<QString>& now);
