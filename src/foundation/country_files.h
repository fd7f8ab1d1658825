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

// The record of the shipped files, in the install folder.
inline constexpr const char* kShippedFilesRecord = "Shipped_Files.txt";

// The folder, ending in "/", that holds the country's pictures and comment
// database: DATAFILE/<country>/ of the program folder, or DATAFILE/ itself for a
// program folder without country folders. ETC COUNTRY and an unknown country
// take the ENGLISH folder when they have none of their own.
QString Country_DataFile_Folder(const QString& country);

// Brings the install folder's pictures (IMAGE) and comment database (DATABASE)
// to those of the country, as described above. Failures are logged, never shown.
void Country_Files_Install(const QString& country);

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
