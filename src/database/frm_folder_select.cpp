/*
 * Runs a modal folder picker and passes its result to the window that asked for it. Openers
 * register function pointers in gTargets; once the dialog is gone, Show_frmFolderSelect has
 * handOver look through them for the first open window. The result lives in the string behind
 * pickedFolder, which Apply overwrites and Exit leaves alone. showFolder keeps the tree and the
 * drive list in step, while volumeFolders remembers where the user was on each volume.
 */
#include "database/frm_folder_select.h"

#include "database/backup.h"
#include "database/frm_backup.h"
#include "database/frm_restore.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/fonts.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/window_captions.h"
#include "platform/captions.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

FrmFolderSelect_Controls frmFolderSelect;

namespace {

constexpr const char* kSection = "INI_FOLDER_SELECT";
constexpr const char* kTitle = "Search Database Backup File";

// The enum order is the priority: with two registered windows open, the one with the lower index
// gets the folder. Slots nobody has registered stay null and are skipped.
Folder_Select_Target gTargets[kOpenerCount];

// The folder each volume showed last in this run ("its current folder").
QHash<QString, QString>& volumeFolders() {
    // Keyed by volume root, the same text the drive list carries as item data. Being static, it
    // keeps its entries when the picker closes and opens again.
    static QHash<QString, QString> folders;
    return folders;
}

// Null while no picker is loaded, so callers have to test the result.
QFileSystemModel* folderModel() {
    QTreeView* list = frmFolderSelect.dirDBFileAndDatFileDirectory;
    return list ? qobject_cast<QFileSystemModel*>(list->model()) : nullptr;
}

QString volumeRoot(const QString& folder) { return QStorageInfo(folder).rootPath(); }

bool sameFolder(const QString& a, const QString& b) {
    // Canonical paths resolve links and ".." parts, so two spellings of one folder compare equal.
    // A path that does not exist gives an empty string, and two missing folders must not count as
    // the same.
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    return !ca.isEmpty() && ca == cb;
}

// Shows the folder in the list, rooted at its volume, and the volume in the drive list.
void showFolder(const QString& folder) {
    FrmFolderSelect_Controls& d = frmFolderSelect;
    QFileSystemModel* model = folderModel();
    if (!model) return;
    const QString root = volumeRoot(folder);
    const int drive = d.drvDBDrive->findData(root);
    if (drive >= 0 && drive != d.drvDBDrive->currentIndex()) {
        // Without the blocker the index change would call frmFolderSelect_drvDBDrive_Change, which
        // would replace the requested folder by the one remembered for that volume. A volume
        // missing from the list gives -1 and never gets here.
        const QSignalBlocker quiet(d.drvDBDrive);
        d.drvDBDrive->setCurrentIndex(drive);
    }
    // The model's root path starts the loading of that directory, while the view's root index
    // decides where the tree begins; both have to be set.
    model->setRootPath(root);
    d.dirDBFileAndDatFileDirectory->setRootIndex(model->index(root));
    const QModelIndex index = model->index(QDir::cleanPath(folder));
    // Walks from the folder up to the top of the model, so that no collapsed parent hides it; the
    // folder itself is opened too.
    for (QModelIndex parent = index; parent.isValid(); parent = parent.parent())
        d.dirDBFileAndDatFileDirectory->expand(parent);
    d.dirDBFileAndDatFileDirectory->setCurrentIndex(index);
    d.dirDBFileAndDatFileDirectory->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// A bar in the text marks a line break. The function returns nothing, which lets the Apply handler
// leave with "return refuse(...)" while the picker stays open.
void refuse(const char* key, const char* text) {
    const QString message = GetString_ofINI(kSection, key, text).replace("|", "\r\n");
    platform::MsgBox(message, platform::vbCritical, kTitle);
}

// The folder the picker hands over. The backup and the restore keep their own,
// the last one chosen for them (at first the backup folder), so that choosing a
// backup folder leaves the exchange folder setting as it was; the other openers
// share the exchange folder setting, which also holds the last folder chosen.
QString& pickedFolder() {
    // Returned by reference, so that Apply writes the very string that handOver reads.
    static QString databaseFolder;
    if (!tfBackUpWindowOpen && !tfRestoreWindowOpen) return strInterfaceFilePath;
    // Seeded only while empty: after a folder was picked, a change of strDBBackupFolder no longer
    // affects it in this run.
    if (databaseFolder.isEmpty()) databaseFolder = Backup_Folder_Path(strDBBackupFolder);
    return databaseFolder;
}

// The first open window of the openers' order gets the folder.
void handOver() {
    const QString folder = pickedFolder();
    for (const Folder_Select_Target& t : gTargets) {
        if (!t.isOpen || !t.isOpen()) continue;
        // A field that already shows the folder, apart from outer blanks, is not written again.
        // The search ends at this window whether or not it was written.
        if (t.setField && (!t.field || t.field().trimmed() != folder.trimmed())) t.setField(folder);
        return;
    }
}

void Form_Load(QDialog* form) {
    Trace_Window_Load("FolderSelect");
    FrmFolderSelect_Controls& d = frmFolderSelect;
    d = FrmFolderSelect_Controls{};
    d.form = form;
    form->setObjectName("frmFolderSelect");
    platform::SetCaption(form, "SELECT FOLDER");
    form->setFixedSize(platform::twipsToPixels(5910), platform::twipsToPixels(5640));

    d.Label1 = new QLabel(form);
    platform::placeControl(d.Label1, "Label1", 120, 120, 3000, 300);
    platform::SetCaption(d.Label1, "[ Directory ]");
    d.dirDBFileAndDatFileDirectory = new QTreeView(form);
    platform::placeControl(d.dirDBFileAndDatFileDirectory, "dirDBFileAndDatFileDirectory", 120, 450, 5670, 3900);
    // The view is the model's parent and so frees it; setModel alone does not pass ownership.
    auto* model = new QFileSystemModel(d.dirDBFileAndDatFileDirectory);
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    d.dirDBFileAndDatFileDirectory->setModel(model);
    // Column 0 holds the name; size, type and date are hidden.
    for (int c = 1; c < model->columnCount(); ++c) d.dirDBFileAndDatFileDirectory->hideColumn(c);
    d.dirDBFileAndDatFileDirectory->header()->hide();
    d.lblSourceDrive = new QLabel(form);
    platform::placeControl(d.lblSourceDrive, "lblSourceDrive", 120, 4470, 1400, 300);
    platform::SetCaption(d.lblSourceDrive, "[ DRIVE]");
    d.drvDBDrive = new QComboBox(form);
    platform::placeControl(d.drvDBDrive, "drvDBDrive", 1560, 4440, 4230, 360);
    // Volumes that are not ready, such as an empty card reader, are left out. The root path is the
    // item data that showFolder and the change handler rely on; the label is for display, for
    // example "D:/  [Archive]".
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady()) continue;
        const QString name = volume.displayName();
        d.drvDBDrive->addItem(name == volume.rootPath() ? name : volume.rootPath() + "  [" + name + "]",
                              volume.rootPath());
    }
    d.cmdApply = new QPushButton(form);
    platform::placeControl(d.cmdApply, "cmdApply", 2250, 4980, 1700, 450);
    d.cmdExit = new QPushButton(form);
    platform::placeControl(d.cmdExit, "cmdExit", 4090, 4980, 1700, 450);

    Change_Font_Name_Each_Country(form);
    SetLanguage_FolderSelect_Form(form);
    const bool databaseOpener = tfBackUpWindowOpen || tfRestoreWindowOpen;
    QString start = Backup_Folder_Path(databaseOpener ? strDBBackupFolder : strInterfaceFilePath);
    // Covers an empty setting as well as a folder that is gone, for example on an unplugged drive.
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = INSTALL_ROOT;
    showFolder(start);
    // Placed after SetLanguage_FolderSelect_Form, so that these captions are the ones that remain.
    if (strMultiCountry == "GERMAN") {
        platform::SetCaption(form, QString::fromUtf8("Ausgewählter Ordner"));
        platform::SetCaption(d.Label1, "[ Ordner ]");
        platform::SetCaption(d.lblSourceDrive, "[ Laufwerk ]");
        for (QLabel* label : {d.Label1, d.lblSourceDrive}) {
            QFont font = label->font();
            font.setPointSize(12);
            label->setFont(font);
        }
    }

    // Connected only after the list is filled and the start folder shown: the first addItem moves
    // the current index from -1 to 0 and would otherwise call the handler in the middle of
    // loading.
    QObject::connect(d.drvDBDrive, &QComboBox::currentIndexChanged, form, frmFolderSelect_drvDBDrive_Change);
    // This selection model was created by setModel, so a different model would need the connection
    // anew. Each move in the tree records the folder under its volume, for a later return to that
    // drive.
    QObject::connect(d.dirDBFileAndDatFileDirectory->selectionModel(), &QItemSelectionModel::currentChanged, form,
                     [](const QModelIndex& current) {
                         if (QFileSystemModel* m = folderModel()) {
                             const QString folder = m->filePath(current);
                             if (!folder.isEmpty()) volumeFolders()[volumeRoot(folder)] = folder;
                         }
                     });
    // The tree fills in the background: the current folder is brought into view as its parents arrive.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, form, [] {
        QTreeView* list = frmFolderSelect.dirDBFileAndDatFileDirectory;
        if (!list) return;
        // The zero timer puts the scrolling off until control is back in the event loop. With the
        // list as context, the call is dropped if the tree is destroyed first.
        QTimer::singleShot(0, list, [list] {
            if (list->currentIndex().isValid()) list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
    });
    QObject::connect(d.cmdApply, &QPushButton::clicked, form, frmFolderSelect_cmdApply_Click);
    QObject::connect(d.cmdExit, &QPushButton::clicked, form, frmFolderSelect_cmdExit_Click);
}

class FrmFolderSelectWindow : public platform::Form_Dialog {
public:
    explicit FrmFolderSelectWindow(QWidget* owner) : platform::Form_Dialog(owner) {
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        Form_Load(this);
        // Key presses reach the focused tree before the dialog, so they are caught at the tree.
        frmFolderSelect.dirDBFileAndDatFileDirectory->installEventFilter(this);
    }
    ~FrmFolderSelectWindow() override { frmFolderSelect = FrmFolderSelect_Controls{}; }

protected:
    // Enter in the folder list takes the folder, Escape closes without one.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                frmFolderSelect_cmdApply_Click();
                // Consumes the key, so that neither the tree nor the dialog reacts to the same
                // Enter.
                return true;
            }
            if (key == Qt::Key_Escape) {
                frmFolderSelect_cmdExit_Click();
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
};

}  // namespace

// A later registration replaces the earlier one of the same opener; an index outside the table,
// kOpenerCount included, is ignored.
void Set_Folder_Select_Target(Folder_Select_Opener opener, const Folder_Select_Target& target) {
    if (opener >= 0 && opener < kOpenerCount) gTargets[opener] = target;
}

void Show_frmFolderSelect() {
    Fill_LogSave("FUNCTIOM", "Show_frmFolderSelect", 4);
    if (frmFolderSelect.form) return;
    // The window that opened the picker is normally the active modal one, and owning the picker
    // keeps it beneath.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = MainForm.frmTorvanel;
    const QPointer<QDialog> dialog = new FrmFolderSelectWindow(owner);
    dialog->exec();
    delete dialog.data();
    // Runs while the opener is still loaded, because pickedFolder chooses its string by the backup
    // and restore flags.
    handOver();
    Trace_Window_Unload("FolderSelect");
}

void frmFolderSelect_drvDBDrive_Change() {
    Fill_LogSave("FUNCTIOM", "drvDBDrive_Change", 4);
    const FrmFolderSelect_Controls& d = frmFolderSelect;
    if (!d.drvDBDrive) return;
    const QString root = d.drvDBDrive->currentData().toString();
    // A volume not visited yet starts at its root. A remembered folder that no longer exists falls
    // back to the root as well, and an unavailable root to INSTALL_ROOT.
    QString folder = volumeFolders().value(root, root);
    if (!QFileInfo(folder).isDir()) folder = QFileInfo(root).isDir() ? root : INSTALL_ROOT;
    showFolder(folder);
}

void frmFolderSelect_Show_Folder(const QString& folder) { showFolder(folder); }

QString frmFolderSelect_Current_Folder() {
    QFileSystemModel* model = folderModel();
    if (!model) return QString();
    const QModelIndex current = frmFolderSelect.dirDBFileAndDatFileDirectory->currentIndex();
    // Without a current row, the root that showFolder gave the model is used.
    return Backup_Folder_Path(current.isValid() ? model->filePath(current) : model->rootPath());
}

// All checks come before the write to pickedFolder, so an empty or refused folder leaves the
// previous choice as it was and the picker open.
void frmFolderSelect_cmdApply_Click() {
    Fill_LogSave("FUNCTIOM", "dirDBFileAndDatFileDirectory_KeyPress", 4);
    QDialog* form = frmFolderSelect.form;
    if (!form) return;
    const QString folder = frmFolderSelect_Current_Folder();
    if (folder.isEmpty()) return;
    // The live database folder is no place for a backup, nor a source of a restore.
    const bool liveFolder = sameFolder(folder, Install_Folder("DATABASE"));
    if (tfBackUpWindowOpen && liveFolder)
        return refuse("strMsgFailed0", "The chosen folder is a folder to save the database. | "
                                       "Save folder database will not get a backup.");
    if (tfRestoreWindowOpen && liveFolder)
        return refuse("strMsgFailed1", "The chosen folder is a folder to save the database. | "
                                       "To select the database you can not save the folder.");
    // Tells the user what the search of the folder reports; the choice goes ahead whatever the
    // text says.
    if (tfRestoreWindowOpen) platform::MsgBox(fuSearchMdbFile(folder), platform::vbInformation, kTitle);
    pickedFolder() = folder;
    form->accept();
}

void frmFolderSelect_cmdExit_Click() {
    if (frmFolderSelect.form) frmFolderSelect.form->reject();
}

QString Choose_Folder_With_Picker(const QString& start) {
    // Set beforehand because this string is both where the picker starts and, unless Apply changes
    // it, the answer. That holds while neither the backup nor the restore window is open, as those
    // use the separate folder.
    strInterfaceFilePath = start;
    Show_frmFolderSelect();
    return strInterfaceFilePath;
}
