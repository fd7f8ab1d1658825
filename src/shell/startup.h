#pragma once
// Start-up and shut-down of the program, and the shipped-file copy of start-up.
#include "devicelink/store/after_save.h"
#include "foundation/country_files.h"

#include <QString>

#include <cstdint>

// Runs start-up up to the first window. False when the program is to end at once
// (a second copy, a folder tree or database file that could not be made).
bool Main();
// The first of start-up's slow steps that need no window system: the database
// files' key (and, for files still to be made, the default credentials' hashes)
// begun on workers. main() calls it before the application object is made;
// Main() calls it again, which then finds them begun.
void Main_Ahead();
// Fills the ports through which the lower layers reach the main window, the
// shut-down, the pedometer and the other windows; the first step of Main() (and
// of the tests' set-up).
void Connect_Ports();
void Torvanel_Software_Terminate();

void Public_Variable_Initialize();
void UserLogin_Query_Date_Time_Variable_Init();
void Delete_CSV_File_For_LifeCorder();
// The sounds, then the country's pictures and comment database (Country_Files_Install).
void Sound_File_Copy_To_Each_Directory();
// (The same in two halves: Shipped_Files_Copy_Begin and _End, foundation/country_files.)

// The message of a second copy in the build's language (TORVANEL_EDITION_COUNTRY).
QString Already_Executed_Text(const QString& language);
// The message of a start in a folder it cannot write (the install folder, or,
// with `installFolder` false, the runtime folder of the single-copy lock), in
// the build's language: the settings that name the country are not read yet.
QString Folder_Not_Writable_Text(const QString& language, const QString& folder, bool installFolder);

// The temporary files a power cut leaves between a file's sync and its rename:
// the checked writers' ".torvanel-XXXXXX" beside the files they write, a
// backup's "<file>.mdb.part" in its run folder, a restore's "<file>.mdb.restore"
// beside the installed file. Each start removes them before it uses the folders
// that hold them, and only names the program itself makes: a user's file stays.

// Files outside the install folder (a shared export or backup folder, where
// another copy of the program may be writing) are removed only once they have
// been left unchanged this long.
extern int64_t lngLeftoverFileAgeMs;

// The install folder's tree: its folders, the newest dated folders of the
// member-file backup and error folders, the database folder's restore copies.
// Start-up calls it once it holds the install folder's lock.
void Remove_Leftover_Install_Files();

// The folders the settings name: the export folder and the newest run folders
// of the backup folder. Start-up calls it once the settings are loaded.
void Remove_Leftover_Setting_Folder_Files();

// The start banner of the trace log.
void Write_Start_Banner();
