/*
 * Looks for the measurement file on plugged-in volumes, copies it into the install folder and runs
 * the window that switches this mode on. Find_USB_Drive takes the volume roots from
 * USB_Volume_Roots and asks USB_Measure_File_On about each; both lookups keep their last answer
 * until the kernel reports a change, which keeps frequent polling cheap. These kept answers are
 * static and unlocked, so the calls belong on one thread. The window's handlers change only the
 * copies in frmNUVAUSBMode, and the real settings are written when the window unloads, if Apply
 * was the last action.
 */
#include "devicelink/usb/nuva_usb_mode.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/interface_state.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "foundation/window_captions.h"
#include "platform/form.h"
#include "platform/msgbox.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <strings.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

std::function<QStringList()> USB_Volume_Roots = USB_Removable_Volume_Roots;
FrmNUVAUSBMode_Controls frmNUVAUSBMode;

namespace {

QString withSlash(const QString& root) { return root.endsWith('/') ? root : root + '/'; }

// A volume a user plugged in: mounted under the desktop's removable-media
// folders, or a block device the kernel marks removable.
bool removableVolume(const QStorageInfo& volume) {
    // The prefixes end in a slash, so a volume mounted on /mnt itself is not accepted by its path
    // and has to pass the device test below.
    const QString root = volume.rootPath();
    if (root.startsWith("/media/") || root.startsWith("/run/media/") || root.startsWith("/mnt/")) return true;
    const QString device = QString::fromLocal8Bit(volume.device());
    if (!device.startsWith("/dev/")) return false;
    // The kernel keeps the removable flag with the whole disk, not the partition, so the partition
    // suffix is cut off. Names such as nvme0n1p2 are cut at the "p", giving nvme0n1, because
    // chopping digits would leave "nvme0n1p".
    QString block = QFileInfo(device).fileName();
    // sdb1 -> sdb, mmcblk0p1 -> mmcblk0
    if (block.startsWith("mmcblk") || block.startsWith("nvme")) block = block.section('p', 0, 0);
    else while (!block.isEmpty() && block.back().isDigit()) block.chop(1);
    QFile flag("/sys/block/" + block + "/removable");
    // A device without such a flag file, for instance a mapped one, counts as not removable.
    return flag.open(QIODevice::ReadOnly) && flag.readAll().trimmed() == "1";
}

void showCopyFailure() {
    platform::MsgBox(Text_For_Country({
                         .english = "Please check a status of USB.",
                         .german = "Bitte überprüfen Sie den USB-Status.",
                         .korean = "USB 메모리와 연결 확인 중, 오류가 발생하였습니다.\r\n\r\nUSB 메모리와 컴퓨터의 "
                                   "연결상태를 확인하여 주십시오.",
                         .chinese = "连接USB存储器时发生错误。\r\n\r\n请确认USB存储器和电脑的连接状态",
                         .japanese = "Please check a status of USB.",
                     }),
                     platform::vbCritical);
}

// A volume root's answer is kept until the system reports a name made,
// removed, moved or changed in its modes in the folder, or the folder itself
// gone: the tick asks every second. Only on file systems whose every change
// passes through this computer; a network share's folder is listed at every
// call.
struct Watched_Root {
    int watch = -1;
    // Empty together with known == true means that the folder was listed and the file is not
    // there.
    QString found;
    bool known = false;
};
// Keyed by the root exactly as the caller wrote it, so the same folder with and without a final
// slash makes two entries, which can share one watch number.
QHash<QString, Watched_Root>& watchedRoots() {
    static QHash<QString, Watched_Root> roots;
    return roots;
}
int rootNotifications() {
    // Non-blocking, so that draining the queue ends when it is empty instead of waiting. A failure
    // is kept for the whole run, and every lookup then lists the folder.
    static const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    return fd;
}

// A list of accepted types: when the type cannot be read or is not listed, as with NFS or a FUSE
// mount, the answer is false and the folder is listed each time.
bool changesPassThroughThisComputer(const QByteArray& folder) {
    struct statfs info {};
    if (::statfs(folder.constData(), &info) != 0) return false;
    // The cast lets codes above 0x7fffffff, such as the one of Btrfs, match where f_type is a
    // signed 32-bit long.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x4d44:      // FAT
    case 0x2011bab0:  // exFAT
    case 0x5346544e:  // NTFS
    case 0x7366746e:  // NTFS (ntfs3)
    case 0xef53:      // ext2, ext3, ext4
    case 0x9123683e:  // Btrfs
    case 0x58465342:  // XFS
    case 0xf2f52010:  // F2FS
    case 0x482b:      // HFS+
    case 0x9660:      // ISO 9660
    case 0x15013346:  // UDF
    case 0x01021994:  // tmpfs
    case 0x794c7630:  // overlay
        return true;
    default: return false;
    }
}

// Forgets the answers of the roots whose folder changed since the last call.
void takeRootNotifications() {
    const int fd = rootNotifications();
    if (fd < 0 || watchedRoots().isEmpty()) return;
    QHash<QString, Watched_Root>& roots = watchedRoots();
    // The events are read in place through a cast pointer, so the buffer needs their alignment.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Events vary in length: a fixed header is followed by len bytes of name, and both
            // must be skipped to reach the next one.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const bool gone = event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT);
            for (auto it = roots.begin(); it != roots.end();) {
                // An overflow event belongs to no watch and means that reports were lost, so it
                // matches every root and all answers are forgotten. Otherwise the loop goes
                // through all entries, since two of them may hold the same watch.
                if (!(event->mask & IN_Q_OVERFLOW) && it->watch != event->wd) {
                    ++it;
                } else if (gone) {
                    // The path may name another folder from now on: watched anew.
                    if (!(event->mask & IN_IGNORED)) ::inotify_rm_watch(fd, it->watch);
                    it = roots.erase(it);
                } else {
                    // The watch stays in place; only the answer is dropped, and the next lookup
                    // lists the folder again.
                    it->known = false;
                    ++it;
                }
            }
        }
    }
}

}  // namespace

// Returns the kept list while the mount table is unchanged and otherwise reads all mounts, leaving
// out the system root and volumes that are not ready.
QStringList USB_Removable_Volume_Roots() {
    // The mount list is read again only after the system reports a mount or an
    // unmount (the mount table flags POLLPRI once for each change), not at
    // every tick of the USB reading; without that table, every time.
    static const int mountTable = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    static QStringList known;
    static bool knownValid = false;
    if (mountTable >= 0 && knownValid) {
        pollfd changed{mountTable, POLLPRI, 0};
        // A timeout of 0 makes this a mere check. Asking also uses up the reported change, and it
        // happens before the mounts are read, so a mount made during the reading is reported at
        // the next call.
        if (::poll(&changed, 1, 0) == 0) return known;
    }
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.isRoot() && removableVolume(volume))
            roots << withSlash(volume.rootPath());
    known = roots;
    // Without the mount table no change could be noticed, so the list is never marked as valid.
    knownValid = mountTable >= 0;
    return roots;
}

QString USB_Measure_File_On(const QString& strDriveRoot) {
    // Only an entry of the root folder itself, a regular file, not a link, its
    // name in any case. Read with the system's own listing: the tick asks
    // every second, and a name pattern would be compiled at each call.
    if (strDriveRoot.isEmpty()) return QString();
    // Must run before the find below: it can erase entries, which would leave the iterator
    // dangling.
    takeRootNotifications();
    QHash<QString, Watched_Root>& roots = watchedRoots();
    auto watched = roots.find(strDriveRoot);
    if (watched != roots.end() && watched->known) return watched->found;
    const QByteArray root = QFile::encodeName(withSlash(QDir::cleanPath(strDriveRoot)));
    // Only a root without an entry gets a new watch; one whose answer was merely dropped still has
    // its own and goes straight to the listing.
    if (watched == roots.end() && rootNotifications() >= 0 && changesPassThroughThisComputer(root)) {
        // Watched before it is listed: a change while it is listed is reported.
        const int watch = ::inotify_add_watch(rootNotifications(), root.constData(),
                                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB |
                                                  IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_ONLYDIR);
        // If the watch fails no entry is made, and the folder is listed again at the next call.
        if (watch >= 0) watched = roots.insert(strDriveRoot, Watched_Root{watch, QString(), false});
    }
    static const QByteArray wanted = QFile::encodeName(kUsbMeasureFileName);
    DIR* folder = ::opendir(root.constData());
    // Nothing is stored here, so a folder that cannot be opened is tried again next time and not
    // remembered as empty.
    if (!folder) return QString();
    QString found;
    while (const dirent* entry = ::readdir(folder)) {
        if (::strcasecmp(entry->d_name, wanted.constData()) != 0) continue;
        struct stat info {};
        const QByteArray path = root + entry->d_name;
        // lstat does not follow links. A link or folder of this name is passed over and the search
        // goes on, because a case-sensitive volume may also hold a regular file in another
        // spelling.
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
            found = QFile::decodeName(path);
            break;
        }
    }
    ::closedir(folder);
    // An empty result is stored too, so a volume without the file is not listed again until
    // something changes on it.
    if (watched != roots.end()) {
        watched->found = found;
        watched->known = true;
    }
    return found;
}

// Volumes after the first match are not looked at. As tfFound is never cleared here, a caller that
// reuses the variable has to reset it first.
QString Find_USB_Drive(bool& tfFound) {
    Fill_LogSave("FUNCTIOM", "Find_USB_Drive", 4);
    const QStringList roots = USB_Volume_Roots ? USB_Volume_Roots() : QStringList();
    for (int i = 0; i < roots.size() && i < 255; ++i) {
        // An empty root ends the search, so any roots listed after it are not reached.
        if (roots[i].isEmpty()) break;
        if (!USB_Measure_File_On(roots[i]).isEmpty()) {
            tfFound = true;
            return withSlash(roots[i]);
        }
    }
    return QString();
}

QString USB_Measure_File_Copy_Path() { return Install_Folder("INTERFACE/USB MODE") + kUsbMeasureFileName; }

bool Copy_File_USB_To_PC(const QString& strDriveRoot) {
    Fill_LogSave("FUNCTIOM", "Copy_File_USB_To_PC", 4);
    const QString source = USB_Measure_File_On(strDriveRoot);
    const QString target = USB_Measure_File_Copy_Path();
    const QString part = target + ".part";
    // The limit itself is accepted: 67108864 bytes pass and one byte more is refused.
    bool ok = !source.isEmpty() && QFileInfo(source).size() <= kUsbMeasureFileLimit;
    if (ok) {
        QDir().mkpath(QFileInfo(target).path());
        // QFile::copy does not overwrite, so a part file left by an interrupted copy would make
        // this one fail.
        QFile::remove(part);
        ok = QFile::copy(source, part);
        // The copy keeps the program's file modes, not the volume's.
        ok = ok && QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner);
        if (ok) {
            // QFile::rename does not replace an existing file either. This point is reached only
            // with a fully copied part file whose modes are set.
            QFile::remove(target);
            ok = QFile::rename(part, target);
        }
        if (!ok) QFile::remove(part);
    }
    if (!ok) {
        RunTimeErr_LogSave("Copy_File_USB_To_PC", "The measurement file of " + strDriveRoot + " was not copied");
        showCopyFailure();
    }
    return ok;
}

// ---- the settings window ---------------------------------------------------------

namespace {

void enableSaveModes(bool on) {
    for (QRadioButton* option : frmNUVAUSBMode.optSaveMode) option->setEnabled(on);
}

// Only one such window can exist at a time, because its controls and choices live in the single
// global frmNUVAUSBMode. The constructor fills that structure and unload() empties it.
class NUVAUSBModeWindow : public platform::Form_Dialog {
public:
    explicit NUVAUSBModeWindow(QWidget* parent) : platform::Form_Dialog(parent) {
        form.unload = [this] { unload(); };
        Trace_Window_Load("NUVAUSBMode");
        setObjectName("frmNUVAUSBMode");
        setWindowTitle("NUVA USB Mode Setting");
        setFixedSize(300, 190);
        // The window frees itself on closing, so no code here deletes it.
        setAttribute(Qt::WA_DeleteOnClose);
        FrmNUVAUSBMode_Controls& w = frmNUVAUSBMode;
        // Starts from an empty structure, so applied is false until Apply is pressed in this
        // window.
        w = FrmNUVAUSBMode_Controls{};
        w.form = this;
        w.chkUSB = new QCheckBox("NUVA USB Mode ", this);
        w.chkUSB->setObjectName("chkUSB");
        w.chkUSB->setGeometry(16, 12, 268, 24);
        auto* frame = new QGroupBox("Save Mode", this);
        frame->setObjectName("fraSaveMode");
        frame->setGeometry(16, 44, 268, 70);
        const char* captions[2] = {"Auto", "Manual"};
        for (int i = 0; i < 2; ++i) {
            w.optSaveMode[i] = new QRadioButton(captions[i], frame);
            w.optSaveMode[i]->setObjectName("optSaveMode");
            w.optSaveMode[i]->setProperty("index", i);
            w.optSaveMode[i]->setGeometry(16 + 130 * i, 28, 110, 24);
            connect(w.optSaveMode[i], &QRadioButton::clicked, this, [i] { optSaveMode_Click(i); });
        }
        auto* apply = new QPushButton("Apply (&A)", this);
        apply->setObjectName("cmdApply");
        apply->setGeometry(16, 132, 126, 40);
        auto* close = new QPushButton("Close (&C)", this);
        close->setObjectName("cmdClose");
        close->setGeometry(158, 132, 126, 40);
        connect(w.chkUSB, &QCheckBox::clicked, this, [] { chkUSB_Click(); });
        connect(apply, &QPushButton::clicked, this, [] { NUVAUSBMode_cmdApply_Click(); });
        connect(close, &QPushButton::clicked, this, [this] { this->close(); });
        Change_Font_Name_Each_Country(this);
        SetLanguage_NUVA_USB_MODE_Form(this);
        // Form_Control_Setting
        w.useMode = tfUseNUVAUSBMode;
        w.saveType = tfNUVAUSBSaveType;
        w.chkUSB->setChecked(w.useMode);
        enableSaveModes(w.useMode);
        // A saveType of true is "Auto" at index 0, false is "Manual" at index 1.
        w.optSaveMode[w.saveType ? 0 : 1]->setChecked(true);
    }
    ~NUVAUSBModeWindow() override { unload(); }

protected:
    void done(int result) override {
        // Done before the dialog ends, so that code following exec() already finds the new
        // settings.
        unload();
        QDialog::done(result);
    }

private:
    void unload() {
        // The form's unload hook, done() and the destructor all lead here, and the flag lets only
        // the first of them act.
        if (unloaded_) return;
        unloaded_ = true;
        const FrmNUVAUSBMode_Controls& w = frmNUVAUSBMode;
        // Any change after Apply clears the flag: pressing Apply, then choosing "Manual" and
        // closing stores nothing, not even the choices that were applied.
        if (w.applied) {
            tfUseNUVAUSBMode = w.useMode;
            intUsedIDNumberLength = w.useMode ? 20 : 9;
            // QLineEdit cuts text beyond its new maximum, so going back to 9 shortens a longer ID
            // already in the box.
            if (QLineEdit* box = frmTorvanel.txtMemberInfo[0]) box->setMaxLength(intUsedIDNumberLength);
            tfNUVAUSBSaveType = w.saveType;
            intNUVAUSBState = 1;
        }
        // w refers to this same structure, so the settings have to be taken before it is emptied.
        // With form null the handlers do nothing and the window can be opened again.
        frmNUVAUSBMode = FrmNUVAUSBMode_Controls{};
        Trace_Window_Unload("NUVAUSBMode");
    }
    bool unloaded_ = false;
};

}  // namespace

void Show_frmNUVAUSBMode(bool modeless) {
    Fill_LogSave("FUNCTIOM", "Show_frmNUVAUSBMode", 4);
    // A second request while the window is open is ignored.
    if (frmNUVAUSBMode.form) return;
    QPointer<NUVAUSBModeWindow> window = new NUVAUSBModeWindow(MainForm.frmTorvanel.data());
    if (modeless) window->show();
    else window->exec();
}

// Closes the window by its normal way, so applied choices are stored here as well; without an open
// window nothing happens.
void Unload_frmNUVAUSBMode() {
    if (QDialog* window = frmNUVAUSBMode.form) window->close();
}

void chkUSB_Click() {
    FrmNUVAUSBMode_Controls& w = frmNUVAUSBMode;
    if (!w.form) return;
    w.applied = false;
    w.useMode = w.chkUSB->isChecked();
    // Switching the mode off only greys out the save modes; the chosen one is kept in saveType.
    enableSaveModes(w.useMode);
}

void optSaveMode_Click(int index) {
    FrmNUVAUSBMode_Controls& w = frmNUVAUSBMode;
    if (!w.form) return;
    w.applied = false;
    w.saveType = index == 0;
}

// Only marks the choices as applied; the settings themselves change when the window unloads.
void NUVAUSBMode_cmdApply_Click() {
    if (frmNUVAUSBMode.form) frmNUVAUSBMode.applied = true;
}
