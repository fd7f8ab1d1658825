#include "foundation/device_watch.h"

#include "foundation/app_config.h"
#include "foundation/com_ports.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/settings_values.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

#ifdef TORVANEL_HAVE_DBUS
#include <QDBusConnection>
#endif

namespace {

const char* const kPortWarning = "Machine Port Connection Error!!\r\nPort Closed!!";

// Names of the serial devices in /dev: on-board and PCI ports, USB adapters and
// modems, the ports of embedded boards, Bluetooth serial links.
const char* const kSerialDevicePrefixes[] = {"ttyS", "ttyUSB", "ttyACM", "ttyAMA", "ttyO", "ttymxc", "ttyHS",
                                             "ttySAC", "ttyTHS", "ttyXRUSB", "rfcomm"};

constexpr int kFallbackScanMs = 1000;

// Folder of a path ("" for none).
QString folderOf(const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).absolutePath(); }

// Looks at the serial devices again whenever the system tells of a change in
// the device folder or in the folders of the analyser port's path and of the
// device it leads to (inotify); only where that cannot be set up, once a second.
class MainFormWatch : public QObject {
    Q_OBJECT
public:
    MainFormWatch(QWidget* form, const QString& deviceFolder) : QObject(form), m_deviceFolder(deviceFolder) {
        m_devices = Present_Serial_Devices(m_deviceFolder);
        m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_inotify >= 0 && watchFolder(m_deviceFolder)) {
            watchAnalyserFolders();
            m_notifier = new QSocketNotifier(m_inotify, QSocketNotifier::Read, this);
            connect(m_notifier, &QSocketNotifier::activated, this, [this] {
                if (!drainNotifications()) return;
                look();
                watchAnalyserFolders();
                m_analyserPathsKnown = false;  // a link on the way may have changed
            });
        } else {
            if (m_inotify >= 0) ::close(m_inotify);
            m_inotify = -1;
            connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
            m_timer.start(kFallbackScanMs);
        }
#ifdef TORVANEL_HAVE_DBUS
        QDBusConnection::systemBus().connect("org.freedesktop.login1", "/org/freedesktop/login1",
                                             "org.freedesktop.login1.Manager", "PrepareForSleep", this,
                                             SLOT(prepareForSleep(bool)));
#endif
    }
    ~MainFormWatch() override {
        delete m_notifier;
        if (m_inotify >= 0) ::close(m_inotify);
    }

    Device_Watch_Mode mode() const {
        return m_inotify >= 0 ? Device_Watch_Mode::Notifications : Device_Watch_Mode::Scanning;
    }

public slots:
    void prepareForSleep(bool sleeping) {
        Main_Form_Message_Event(sleeping ? Main_Form_Event::Suspending : Main_Form_Event::Resumed);
    }

private:
    void look() {
        const QSet<QString> now = Present_Serial_Devices(m_deviceFolder);
        const QSet<QString> before = m_devices;
        m_devices = now;
        Compare_Serial_Device_Lists(before, now);
    }

    // Node made, removed, renamed or changed (its change time counts for the analyser's node).
    bool watchFolder(const QString& folder) {
        if (folder.isEmpty() || m_watches.contains(folder)) return !folder.isEmpty();
        const int wd = ::inotify_add_watch(m_inotify, QFile::encodeName(folder).constData(),
                                           IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                               IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
        if (wd < 0) return false;
        m_watches.insert(folder, wd);
        return true;
    }

    // The analyser port's path may lie elsewhere (a link to a pseudo-terminal):
    // its folder and its device's folder are watched too, followed as they change.
    void watchAnalyserFolders() {
        const QString analyser = Com_Port_Device_Name(intCom1Port);
        const QSet<QString> wanted = {m_deviceFolder, folderOf(analyser),
                                      folderOf(QFileInfo(analyser).canonicalFilePath())};
        for (auto it = m_watches.begin(); it != m_watches.end();) {
            if (wanted.contains(it.key())) {
                ++it;
                continue;
            }
            ::inotify_rm_watch(m_inotify, it.value());
            it = m_watches.erase(it);
        }
        for (const QString& folder : wanted) watchFolder(folder);
    }

    // Whether a node named `name` in the watched `folder` can change the
    // devices: a serial device of the device folder, or a step of the analyser
    // port's path or of the device it leads to. Other nodes come and go all the
    // time (every terminal opened makes one in /dev/pts) and change nothing.
    bool nodeCounts(const QString& folder, const QString& name) const {
        if (folder == m_deviceFolder)
            for (const char* prefix : kSerialDevicePrefixes)
                if (name.startsWith(QLatin1String(prefix))) return true;
        const QString inFolder = folder.endsWith('/') ? folder : folder + '/';
        for (const QString& path : m_analyserPaths)
            if (path.startsWith(inFolder) && path.mid(inFolder.size()).section('/', 0, 0) == name) return true;
        return false;
    }

    // The analyser port's path and its device's: read again only when the
    // port number or Torvanel.conf (which names each port's device) changed,
    // or after a look; a notification of a node that changes nothing (every
    // terminal opened makes one in /dev/pts) costs no reading of the file.
    void knowAnalyserPaths() {
        struct stat conf {};
        const QByteArray confPath = QFile::encodeName(App_Config_Path());
        const bool confRead = ::stat(confPath.constData(), &conf) == 0;
        const auto stamp = std::make_tuple(confRead, conf.st_dev, conf.st_ino, conf.st_size, conf.st_mtim.tv_sec,
                                           conf.st_mtim.tv_nsec, conf.st_ctim.tv_sec, conf.st_ctim.tv_nsec);
        if (m_analyserPathsKnown && m_analyserPort == intCom1Port && stamp == m_confStamp) return;
        m_analyserPathsKnown = true;
        m_analyserPort = intCom1Port;
        m_confStamp = stamp;
        const QString analyser = Com_Port_Device_Name(intCom1Port);
        m_analyserPaths.clear();
        if (!analyser.isEmpty())
            m_analyserPaths = {QFileInfo(analyser).absoluteFilePath(), QFileInfo(analyser).canonicalFilePath()};
    }

    // Reads every waiting notification; true when one of them can change the
    // devices (a node that counts, a watched folder itself, lost notifications).
    bool drainNotifications() {
        knowAnalyserPaths();
        bool counts = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_inotify, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                const QString folder = m_watches.key(event->wd);
                if (event->mask & IN_IGNORED) {
                    // A watched folder that went away (the device folder never
                    // does) is watched again when it is back, at the next look.
                    m_watches.remove(folder);
                    counts = true;
                } else if (event->wd < 0 || event->len == 0 || folder.isEmpty()) {
                    counts = true;
                } else {
                    counts = counts || nodeCounts(folder, QFile::decodeName(event->name));
                }
            }
        }
        return counts;
    }

    QString m_deviceFolder;
    int m_inotify = -1;
    QSocketNotifier* m_notifier = nullptr;
    QHash<QString, int> m_watches;  // folder -> watch descriptor
    QTimer m_timer;                 // the fallback scan only
    QSet<QString> m_devices;
    QStringList m_analyserPaths;  // the analyser port's path and its device's
    bool m_analyserPathsKnown = false;
    int m_analyserPort = 0;
    std::tuple<bool, dev_t, ino_t, off_t, time_t, long, time_t, long> m_confStamp{};
};

QPointer<MainFormWatch> watch;

}  // namespace

void Main_Form_Message_Event(Main_Form_Event event) {
    const bool show = event == Main_Form_Event::PortRemoved || event == Main_Form_Event::Resumed;
    Fill_LogSave("FUNCTIOM", show ? "Main_Form_Message_Event Port Closed" : "Main_Form_Message_Event Port Open", 4);
    if (MainForm.fuIsWarringMessage) MainForm.fuIsWarringMessage(show, show ? QString(kPortWarning) : QString());
}

void Main_Form_Message_Hook(QWidget* form, const QString& deviceFolder) {
    if (!form || watch) return;
    watch = new MainFormWatch(form, deviceFolder);
}

Device_Watch_Mode Main_Form_Watch_Mode() { return watch ? watch->mode() : Device_Watch_Mode::Off; }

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

QSet<QString> Present_Serial_Devices(const QString& deviceFolder) {
    QSet<QString> devices;
    // The serial device nodes by their names: one read of /dev a look. (The
    // system's port enumeration opens every terminal's records and would cost
    // more than all the rest of the idle program.)
    const QString prefix = deviceFolder.endsWith('/') ? deviceFolder : deviceFolder + '/';
    if (DIR* dev = ::opendir(QFile::encodeName(deviceFolder).constData())) {
        while (const dirent* entry = ::readdir(dev)) {
            const QLatin1String name(entry->d_name);
            for (const char* prefix : kSerialDevicePrefixes)
                if (name.startsWith(QLatin1String(prefix))) {
                    devices.insert(prefix + name);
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
