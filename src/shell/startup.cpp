#include "shell/startup.h"

#include "database/backup.h"
#include "database/database_files.h"
#include "database/error_log.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "build_edition.h"
#include "foundation/app_config.h"
#include "foundation/build_info.h"
#include "foundation/country_files.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/machine_state.h"
#include "foundation/settings_values.h"
#include "foundation/window_registry.h"
#include "history/frm_measure_result.h"
#include "interface/export_run.h"
#include "logoeditor/frm_logo_maker.h"
#include "sheets/engine/sheet_warm_up.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "pedometer/frm_vuvi_data.h"
#include "pedometer/lifecorder_upload.h"
#include "platform/checked_file.h"
#include "platform/commport.h"
#include "platform/dao.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/single_instance.h"
#include "settings/frm_result_paper_option.h"
#include "settings/login.h"
#include "settings/manager_login.h"
#include "shell/frm_duplicate_member.h"
#include "shell/frm_torvanel.h"
#include "shell/new_member_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <vector>


namespace {

bool modelIn(const QString& model, std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (model == m) return true;
    return false;
}

void loadMachineStateTexts(bool withTL520) {
    const QString model = strSelectMachine.trimmed().toUpper();
    if (modelIn(model, {"PLUSOMRE 414", "RUNO 627"})) OMRE_SUVO_RUNO627_Machine_State();
    const bool nuvaFamily = modelIn(model, {"NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868"}) ||
                            (withTL520 && model == "TRELLIMAR 520");
    if (nuvaFamily) NUVA_Nuvek_EZA_Machine_State();
}

QString boolText(bool v) { return v ? "True" : "False"; }

// Calls `step` once from the event loop after `window` was first painted, so
// that the window is on the screen before the step's work; a window closed
// before it is painted calls nothing.
class First_Paint_Watch : public QObject {
public:
    First_Paint_Watch(QWidget* window, void (*step)()) : QObject(window), step_(step) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && step_) {
            QTimer::singleShot(0, QCoreApplication::instance(), step_);
            step_ = nullptr;
            deleteLater();
        }
        return false;
    }

private:
    void (*step_)();
};

void After_First_Paint(QWidget* window, void (*step)()) {
    if (window) new First_Paint_Watch(window, step);
}

// The single-copy lock in `folder` (the runtime folder when empty); false after
// the message when another copy holds it or the folder cannot be written.
bool takeSingleCopyLock(const QString& folder) {
    bool notWritable = false;
    if (platform::acquireSingleInstanceLock("torvanel", folder, &notWritable)) return true;
    platform::MsgBox(notWritable ? Folder_Not_Writable_Text(TORVANEL_BUILD_LANGUAGE,
                                                            platform::singleInstanceLockFolder(folder), !folder.isEmpty())
                                 : Already_Executed_Text(TORVANEL_BUILD_LANGUAGE),
                     platform::vbCritical);
    return false;
}

}  // namespace

QString Already_Executed_Text(const QString& language) {
    // Shown before the settings are read: in the language of the build, not of the country setting.
    if (language == "KOREA") return QString::fromUtf8("Torvanel 프로그램이 이미 실행 중입니다.");
    if (language == "JAPAN") return QString::fromUtf8("Torvanel プログラムは既に実行されています。");
    if (language == "CHINA") return QString::fromUtf8("Torvanel 程序已在运行。");
    if (language == "GERMAN") return QString::fromUtf8("Das Torvanel-Programm läuft bereits.");
    return "Torvanel Program is already executed.";
}

QString Folder_Not_Writable_Text(const QString& language, const QString& folder, bool installFolder) {
    // Shown before the settings are read, like the message of a second copy.
    const QString path = QDir::toNativeSeparators(folder);
    if (language == "KOREA")
        return QString::fromUtf8(installFolder ? "설치 폴더에 쓸 수 없습니다: " : "폴더에 쓸 수 없습니다: ") + path;
    if (language == "JAPAN")
        return QString::fromUtf8(installFolder ? "インストールフォルダに書き込めません: " : "フォルダに書き込めません: ") +
               path;
    if (language == "CHINA")
        return QString::fromUtf8(installFolder ? "无法写入安装文件夹：" : "无法写入文件夹：") + path;
    if (language == "GERMAN")
        return QString::fromUtf8(installFolder ? "In den Installationsordner kann nicht geschrieben werden: "
                                               : "In den Ordner kann nicht geschrieben werden: ") +
               path;
    return QString(installFolder ? "The install folder cannot be written: " : "The folder cannot be written: ") + path;
}

int64_t lngLeftoverFileAgeMs = 10 * 60 * 1000;

namespace {

// The dated folders looked into: a cut leaves its file in the folder of the
// last write, the newest (or the one before, when a run passed midnight).
constexpr qsizetype kNewestFolders = 2;

bool insideInstall(const QString& folder) {
    const QString root = QDir::cleanPath(INSTALL_ROOT);
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return path == root || path.startsWith(root + "/");
}

// Removes the regular files of `folder` whose names are the program's own
// (`ours`); outside the install folder only those left unchanged for a while.
void removeIn(const QString& folder, const std::function<bool(const QString&)>& ours) {
    if (folder.isEmpty()) return;
    const bool shared = !insideInstall(folder);
    const QDateTime settled = QDateTime::currentDateTime().addMSecs(-lngLeftoverFileAgeMs);
    const QDir dir(folder);
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (file.isSymLink() || !ours(file.fileName())) continue;
        if (shared && file.lastModified() > settled) continue;
        QFile::remove(file.filePath());
    }
}

void removeTemporaryFilesIn(const QString& folder) { removeIn(folder, platform::Is_Checked_Temporary_Name); }

// The newest subfolders of `folder` named as `pattern` says (names that sort as their dates).
QStringList newestFolders(const QString& folder, const QRegularExpression& pattern) {
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [&](const QString& name) { return !pattern.match(name).hasMatch(); }),
                names.end());
    QStringList newest;
    for (qsizetype i = names.size() - 1; i >= 0 && newest.size() < kNewestFolders; --i)
        newest << QDir(folder).filePath(names[i]);
    return newest;
}

}  // namespace

void Remove_Leftover_Install_Files() {
    for (const char* relative : kInstallFolders) removeTemporaryFilesIn(Install_Folder(relative));
    static const QRegularExpression day(QStringLiteral("^\\d{8}$"));
    for (const char* kept : {"INTERFACE/INTERFACE BACKUP", "INTERFACE/INTERFACE ERROR"})
        for (const QString& folder : newestFolders(Install_Folder(kept), day)) removeTemporaryFilesIn(folder);
    // A restore's copies beside the installed files, with the engine's logs of them.
    for (const Backup_File& file : kBackupFiles) {
        const QString staged = file.path() + ".restore";
        for (const QString& path : QStringList{staged} + platform::Database_Log_Files(staged))
            if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink()) QFile::remove(path);
    }
}

void Remove_Leftover_Setting_Folder_Files() {
    const QString exportFolder = strInterfaceWriteFilePath.trimmed();
    if (!exportFolder.isEmpty()) removeTemporaryFilesIn(exportFolder);
    const QString backupFolder = Backup_Folder_Path(strDBBackupFolder);
    if (backupFolder.isEmpty()) return;
    static const QRegularExpression run(QStringLiteral("^\\d{8}_\\d{6}(_\\d+)?$"));
    const auto isCopyPart = [](const QString& name) {
        for (const Backup_File& file : kBackupFiles)
            if (name == QLatin1String(file.name) + ".part") return true;
        return false;
    };
    for (const QString& folder : newestFolders(backupFolder, run)) removeIn(folder, isCopyPart);
}

void Write_Start_Banner() {
    Fill_LogSave("", QString(69, '='), 1);
    Fill_LogSave("", "START TORVANEL ", 1);
    Fill_LogSave("", QString("ver. ") + PROGRAM_VERSION_TEXT + "  " + RELEASE_TAG, 1);
    Fill_LogSave("", QString(69, '-'), 1);
    Fill_LogSave("FUNCTIOM", "Main()", 4);
    const std::pair<const char*, QString> constants[] = {
        {"DELKAR_JP_STATE", boolText(DELKAR_JP_STATE)},
        {"OBRU66_JP_STATE", boolText(OBRU66_JP_STATE)},
        {"DEFAULT_DISPLAY_DATE_FORMAT", DEFAULT_DISPLAY_DATE_FORMAT},
        {"DEFAULT_DISPLAY_TIME_FORMAT", DEFAULT_DISPLAY_TIME_FORMAT},
        {"DEFAULT_ELK_BLOOD_USED", boolText(DEFAULT_ELK_BLOOD_USED)},
        {"BLOOD_DATA_RECEIVED", boolText(BLOOD_DATA_RECEIVED)},
        {"BLOOD_PRP_DISPLAY", boolText(BLOOD_PRP_DISPLAY)},
        {"BLOOD_MEAN_DISPLAY", boolText(BLOOD_MEAN_DISPLAY)},
        {"WAIST_DISPLAY_DEFAULT", boolText(WAIST_DISPLAY_DEFAULT)},
        {"CHAR_ID_STATE", boolText(CHAR_ID_STATE)},
        {"NUVA_USB_MODE", boolText(NUVA_USB_MODE)},
    };
    for (const auto& [name, value] : constants) Fill_LogSave(name, value, 1);
    Fill_LogSave("", QString(69, '-'), 1);
}

void Connect_Ports() {
    platform::Comm_Config_Value = App_Config_Value;
    platform::Msgbox_Button_Text = Message_Box_Button_Text;
    Error_Log_Row_Writer = {Error_Log_Insert_Row, Error_Log_Count_Row};
    Connect_Main_Window_Port();
    Database_Software_Terminate = Torvanel_Software_Terminate;
    Connect_Pedometer_Sheet_Port();
    Connect_Pedometer_Port();
    Connect_Measure_List_Port();
    Measure_Export_Queue = Queue_Measure_Result_For_Interface;
    Measure_Export_Ahead = Make_Measure_Result_Ahead_For_Interface;
    LifeCorder_Sheets_Export = Export_LifeCorder_Sheets_For_Interface;
    Register_Window("frmLogoMaker", Show_frmLogoMaker, Unload_frmLogoMaker);
    Register_Window("frmManagerPassword", Show_frmManagerPassword);
    Register_Window("frmResultPaperOption", Show_frmResultPaperOption);
    Register_Window("frmNewMemberInfo", Show_frmNewMemberInfo);
    Register_Window("frmDuplicateMember", Show_frmDuplicateMember);
}

bool Main() {
    Connect_Ports();
    tfStartUpFinished = false;
    tfCurrentIsKgLb = false;
    const bool featureStart[5] = {false, false, true, true, true};
    std::copy(std::begin(featureStart), std::end(featureStart), tfTL520FeatureFlags);

    if (!takeSingleCopyLock({})) return false;
    // The installed fonts are read while the files below are checked and made.
    platform::Fonts_Read_Ahead();
    struct Fonts_Read { ~Fonts_Read() { platform::Fonts_Read_Ahead_End(); } } fontsRead;
    Main_Ahead();
    strAppPath = platform::programFolder();

    Get_International_Date_Format();
    Get_International_Date_Format_Sep_Mark();
    Checking_International_Decimal_Point_String();

    if (!Checking_The_Torvanel_Directory()) return false;
    // A folder of the tree that is read-only would fail every step below with a
    // reason of its own (a second copy, a missing file): it is named at once.
    const QString notWritable = Install_Folder_Not_Writable();
    if (!notWritable.isEmpty()) {
        platform::MsgBox(Folder_Not_Writable_Text(TORVANEL_BUILD_LANGUAGE, notWritable, true), platform::vbCritical);
        return false;
    }
    // A copy of another login session has a runtime folder of its own; the
    // install folder's lock stops it before it reaches any file.
    if (!takeSingleCopyLock(INSTALL_ROOT)) return false;
    // What a power cut left half-written in the tree goes before any file of it is used.
    Remove_Leftover_Install_Files();
    Write_App_Config_Template();

    Public_Variable_Initialize();
    UserLogin_Query_Date_Time_Variable_Init();
    Delete_CSV_File_For_LifeCorder();
    const bool databasesChecked = Checking_The_DataBase_File();
    // The shipped sounds, and the pictures and comment database of the country
    // the settings name, are copied in one round, begun once the first window
    // is on the screen (or when a step that needs the files comes first).
    Fill_LogSave("FUNCTIOM", "Sound_File_Copy_To_Each_Directory", 4);
    Shipped_Files_Copy_Begin_Later(databasesChecked);

    if (!databasesChecked) {
        Shipped_Files_Copy_End();
        // A check that has told the user why it stops needs no second message.
        if (Database_Check_Reported()) return false;
        platform::MsgBox(QString("Can't Create DATABASE File !! ") + "\r\n\r\n" + "Retry again! TORVANEL Program  ",
                         platform::vbOKOnly);
        return false;
    }
    // The export and backup folders the settings name, before the backup below uses them.
    Remove_Leftover_Setting_Folder_Files();
    Use_Log_Option_Setting();
    // Qt's own dialogs speak the language of the country the settings name, and
    // dates take the country's form.
    Qt_Translation_Load(strMultiCountry);
    Country_Date_Format_Apply(strMultiCountry);
    tfStartUpFinished = true;
    Write_Start_Banner();

    // The backup copies the comment database too: the round is complete first.
    if (strMultiCountry == "KOREA") {
        Shipped_Files_Copy_End();
        fuDatabaseAutoBackup();
    }
    strBuildIdentificationText = Get_Sub_Software_String();

    // The login window is shown on every start, whatever the country or the
    // member-file option; only the choice of state texts depends on them.
    const bool japanWithLogin = !tfCheckMemberInfoFile && strMultiCountry == "JAPAN";
    loadMachineStateTexts(!japanWithLogin);
    // The login window needs none of the round's files: the round begins once
    // it is painted, and ends when the databases are opened (or the program ends).
    Sheet_Warm_Up_Arm();
    After_First_Paint(Show_frmStartWindow(), Shipped_Files_Copy_Begin_Pending);
    return true;
}

void Main_Ahead() {
    INSTALL_ROOT = platform::installRoot();
    // The database check's slow steps (the files' keys, on a first start the
    // default credentials' hashes) run on workers while the folders are made.
    Checking_The_DataBase_File_Ahead();
}

void Torvanel_Software_Terminate() {
    Fill_LogSave("FUNCTIOM", "Torvanel_Software_Terminate", 4);
    Shipped_Files_Copy_End();
    // After a restore the option file is the restored one: this run's settings stay out of it.
    if (!tfDatabaseRestored) {
        Update_SystemManager_Option_For_EachForm_Variable();
        Update_InterFace_Setting();
    }
    All_Database_Closing();
}

void Public_Variable_Initialize() {
    Fill_LogSave("FUNCTIOM", "Public_Variable_Initialize", 4);
    strDateFormat = DEFAULT_DISPLAY_DATE_FORMAT;
    strTimeFormat = DEFAULT_DISPLAY_TIME_FORMAT;
    tfInterfaceKillState = false;
    tfManagerOptionChanged = false;
    Link_State_Initialize();
    OMRE_414_DORE_STATE_Comment_Initial();
    NUVA_Each_Part_Comment_Init();
    ELKBloodData_And_Interface_System_Variable_Init();
}

void UserLogin_Query_Date_Time_Variable_Init() {
    Fill_LogSave("FUNCTIOM", "UserLogin_Query_Date_Time_Variable_Init", 4);
    strLoginUserID.clear();
    strLoginUserPassword.clear();
    strLoginDate.clear();
    strLoginTime.clear();
}

void Delete_CSV_File_For_LifeCorder() {
    Fill_LogSave("FUNCTIOM", "Delete_CSV_File_For_LifeCorder", 4);
    const QString folder = Install_Folder("VUVI(CSV)");
    const QDate today = QDate::currentDate();
    for (const QString& name : Matching_Files(folder, "*.CSV")) {
        const QString path = folder + name;
        const QDate modified = QFileInfo(path).lastModified().date();
        if (std::abs(modified.daysTo(today)) > 7 && !QFile::remove(path))
            RunTimeErr_LogSave("Delete_CSV_File_For_LifeCorder", "75Path/File access error");
        QCoreApplication::processEvents();
    }
}

void Sound_File_Copy_To_Each_Directory() {
    Fill_LogSave("FUNCTIOM", "Sound_File_Copy_To_Each_Directory", 4);
    Shipped_Files_Copy_Begin();
    Shipped_Files_Copy_End();
}
