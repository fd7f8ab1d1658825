#pragma once
// Database backup and restore: the seven database files copied into one dated
// folder per run below the backup folder, by hand, on a schedule at start-up and
// before every restore, and put back from such a folder.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// The seven files in their fixed order: the order of the selection string
// (strDBBackupSelectFile) and of a backup run.
inline constexpr int kBackupFileCount = 7;
struct Backup_File {
    const char* name;    // "Today_Measure.mdb"
    QString (*path)();   // its full installed path
};
extern const Backup_File kBackupFiles[kBackupFileCount];

// Set by a restore that replaced files: the exit savers then leave the restored
// option file as it is.
extern bool tfDatabaseRestored;

// The bytes a backup copies of a file between two of its waits for the
// program's events (a test makes the copies of its small files several steps).
extern int64_t lngBackupCopyStepBytes;

// A folder as the backup and restore use it: "\" read as "/", cleaned, ending in "/".
QString Backup_Folder_Path(const QString& folder);

// Copies the installed file at `strSourcePath` into strDBBackupFolder +
// `strRunFolder` + "/" (both made when missing) through the database layer.
// The copy's path, or "" when the file is missing or the copy failed.
// `betweenSteps` runs between the steps of the copy (see platform::BackupDatabase).
QString fuDatabaseBackup(const QString& strSourcePath, const QString& strRunFolder,
                         const std::function<bool(qint64, qint64)>& betweenSteps = {});

// The backup runner: every file whose entry of `selection` (seven numbers in the
// order of kBackupFiles) is 1 is copied into one new run folder named after the
// date and time of the run ("yyyyMMdd_HHmmss", with "_2", "_3", ... when a run
// of the same second has the name already). True when every selected file was
// copied; a failure is written to the error text file, files already copied stay.
// Window events go on during the copy, with the progress window showing how far
// it is; the runner refuses to start again while it runs.
// A selection without any 1 copies nothing and is a failed run.
bool cmdDbBackup_Click(const std::vector<int>& selection);
// The run folder of the last run of the runner ("" before the first).
QString Last_Backup_Run_Folder();
// The files the last run of the runner copied.
int Last_Backup_Copied_Files();

// The selection string "1010000" as seven numbers ("0" for a missing character).
std::vector<int> Backup_Selection_From_Text(const QString& selection);
// The measurement file cannot be left out of a backup: its entry becomes 1.
void Backup_Selection_Keep_Measurements(std::vector<int>& selection);

// The scheduled backup (start-up, country "KOREA"): with strDBBackupType 1, 2 or 3
// it runs the runner on strDBBackupSelectFile (with the measurement file) when at least 1, 7 or 30 days have
// passed since DBBackupAutoDate, and stores today there when every file was copied.
void fuDatabaseAutoBackup();
// Stores today as DBBackupAutoDate (the global is left as loaded).
void Set_Database_Backup_Auto_Date();

// Which of the seven files `strFolder` holds, as the folder picker shows it.
QString fuSearchMdbFile(const QString& strFolder);

// The restore of the restore window from the folder `strSource` (as typed or
// picked, with or without the final "/"): checks every file the folder holds,
// makes a safety backup of every installed file, asks, and replaces the installed
// files by the folder's. Shows every message itself. Stopped: it ended before the
// question (nothing changed); Cancelled: the user said no; Answered: the user said
// yes and the files were replaced (tfDatabaseRestored tells whether any was).
enum class Restore_Result { Stopped, Cancelled, Answered };
Restore_Result Database_Restore_From_Folder(const QString& strSource);
