#include "foundation/device_watch.h"

#include "foundation/com_ports.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/settings_values.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>
#include <QWidget>

#include <dirent.h>
#include <sys/stat.h>

#ifdef TORVANEL_HAVE_DBUS
#include <QDBusConnection>
#endif

namespace {

const char* const kPortWarning = "Machine Port Connection Error!!\r\nPort Closed!!";

// Names of the serial devices in /dev: on-board and PCI ports, USB adapters and
// modems, the ports of embedded boards, Bluetooth serial links.
const char* const kSerialDevicePrefixes[] = {"ttyS", "ttyUSB", "ttyACM", "ttyAMA", "ttyO", "ttymxc", "ttyHS",
                                             "ttySAC", "ttyTHS", "ttyXRUSB", "rfcomm"};

class MainFormWatch : public QObject {
    Q_OBJECT
public:
    explicit MainFormWatch(QWidget* form) : QObject(form) {
        m_devices = Present_Serial_Devices();
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const QSet<QString> now = Present_Serial_Devices();
            const QSet<QString> before = m_devices;
            m_devices = now;
            Compare_Serial_Device_Lists(before, now);
        });
        m_timer.start(1000);
#ifdef TORVANEL_HAVE_DBUS
        QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                             "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                             SLOT(prepareForSleep(bool)));
#endif
    }

public slots:
    void prepareForSleep(bool sleeping) {
        Main_Form_Message_Event(sleeping ? Main_Form_Event::Suspending : Main_Form_Event::Resumed);
    }

private:
    QTimer m_timer;
    QSet<QString> m_devices;
};

QPointer<MainFormWatch> watch;

}  // namespace

void Main_Form_Message_Event(Main_Form_Event event) {
    const bool show = event == Main_Form_Event::PortRemoved || event == Main_Form_Event::Resumed;
    Fill_LogSave("FUNCTIOM", show ? "Main_Form_Message_Event Port Closed" : "Main_Form_Message_Event Port Open", 4);
    if (MainForm.fuIsWarringMessage) MainForm.fuIsWarringMessage(show, show ? QString(kPortWarning) : QString());
}

void Main_Form_Message_Hook(QWidget* form) {
    if (!form || watch) return;
    watch = new MainFormWatch(form);
}

void Main_Form_Message_UnHook() { delete watch.data(); }

void Main_Form_Watch_Serial_Port(QSerialPort* port) {
    if (!port) return;
    // A vanished device fails every read; the warning closes the port, and so
    // does the watch when no main window does, so the failure is reported once.
    QObject::connect(port, &QSerialPort::errorOccurred, port, [port](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::ResourceError && error != QSerialPort::ReadError) return;
        if (!port->isOpen()) return;
        Main_Form_Message_Event(Main_Form_Event::PortRemoved);
        if (port->isOpen()) port->close();
    });
}

QSet<QString> Present_Serial_Devices() {
    QSet<QString> devices;
    // The serial device nodes by their names: one read of /dev a look. (The
    // system's port enumeration opens every terminal's records and would cost
    // more than all the rest of the idle program.)
    if (DIR* dev = ::opendir("/dev")) {
        while (const dirent* entry = ::readdir(dev)) {
            const QLatin1String name(entry->d_name);
            for (const char* prefix : kSerialDevicePrefixes)
                if (name.startsWith(QLatin1String(prefix))) {
                    devices.insert("/dev/" + name);
                    break;
                }
        }
        ::closedir(dev);
    }
    const QString analyser = Com_Port_Device_Name(intCom1Port);
    struct stat st {};
    if (!analyser.isEmpty() && ::stat(QFile::encodeName(analyser).constData(), &st) == 0) {
        const QString path = QFileInfo(analyser).canonicalFilePath();
        devices.insert(path);
        // The same path made anew (a new pseudo-terminal, an adapter plugged in
        // again) is another device: its node's change time tells them apart.
        devices.insert(path + "@" + QString::number(st.st_ctim.tv_sec) + "." + QString::number(st.st_ctim.tv_nsec));
    }
    return devices;
}

void Compare_Serial_Device_Lists(const QSet<QString>& before, const QSet<QString>& now) {
    // A device that went away and one that came within the same look: the
    // removal first, so a device back at the analyser's path reopens the port.
    if (!(before - now).isEmpty()) Main_Form_Message_Event(Main_Form_Event::PortRemoved);
    if (!(now - before).isEmpty()) Main_Form_Message_Event(Main_Form_Event::PortArrived);
}

#include "device_watch.moc"
