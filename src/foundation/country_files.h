#pragma once
// The pictures and the comment database of the country the program runs in.
//
// The program folder holds every country's in DATAFILE/<country>/ (one build
// makes them all; the sounds, the same in every country, stay in DATAFILE/). The
// install folder gets the files of its country: at start, copied where missing,
// and when the country changes, in place of the files of the country before.
// "Shipped_Files.txt" in the install folder records every file copied there,
// with its size and modification time as copied: only a file still as it came is
// replaced (or removed, when the new country ships no file of that name). A file
// the user added, changed or put back by hand is never touched.
#include <QString>

#include <vector>

namespace platform {
struct Checked_File_Job;
}

// The record of the shipped files, in the install folder.
inline constexpr const char* kShippedFilesRecord = "Shipped_Files.txt";

// The folder, ending in "/", that holds the country's pictures and comment
// database: DATAFILE/<country>/ of the program folder, or DATAFILE/ itself for a
// program folder without country folders. ETC COUNTRY and an unknown country
// take the ENGLISH folder when they have none of their own.
QString Country_DataFile_Folder(const QString& country);

// Brings the install folder's pictures (IMAGE) and comment database (DATABASE)
// to those of the country, as described above. Failures are logged, never shown.
// The copies are written together (every file synced once, each folder once).
void Country_Files_Install(const QString& country);
// The same with the copies added to `round`, to be written with other files:
// the caller writes the round (platform::Write_Files_Checked) and then hands it
// to Country_Files_Round_Written, which logs the copies that failed and writes
// the record of the shipped files.
void Country_Files_Install(const QString& country, std::vector<platform::Checked_File_Job>* round);
void Country_Files_Round_Written(const std::vector<platform::Checked_File_Job>& round);

// The shipped files start-up copies where missing, as one round written on a
// thread of its own (every file synced once, each folder once) while the
// program goes on: the sounds of DATAFILE/ into SOUND and, `withCountryFiles`
// (once the settings are loaded), the country's files (Country_Files_Install).
// Shipped_Files_Copy_End waits for the round, logs the copies that failed and
// writes the record; the opening of the databases, the backup and the
// program's end call it, so nothing uses a file of the round before it is
// whole. A round begun while one runs ends that one first.
void Shipped_Files_Copy_Begin(bool withCountryFiles = true);
void Shipped_Files_Copy_End();
// The same round, begun later: Shipped_Files_Copy_Begin_Pending begins it (start-up
// calls it once its first window is on the screen), and Shipped_Files_Copy_End
// begins it first when it has not begun yet.
void Shipped_Files_Copy_Begin_Later(bool withCountryFiles);
void Shipped_Files_Copy_Begin_Pending();

// A restore has put the file at `path` (in the install folder) in place of the
// installed one: byte for byte a file of its name that some country ships, it is
// recorded as shipped (a later country change replaces it); any other is the
// user's own and leaves the record.
void Country_Files_Restored(const QString& path);

// The country whose files the install folder holds ("" before the first copy).
QString Country_Files_Installed_Country();

// The start-up copy of one file pattern of a shipped folder into IMAGE (where
// missing), one file, and the probe that a source can be opened.
void Copy_All_JPG_File_For_ResultSecondPage(const QString& strFindFileName,
                                            const QString& strTempTorvanelProgramInstallPath);
void JPGDataFile_Copy(const QString& strCopyFullDestinationFileName, const QString& strCopyFullFileName);
int CreateFile_Handle(const QString& sFileName);
