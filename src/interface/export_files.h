#pragma once
// The export files in the write folder of the outside program: the line of a
// measurement as a .TXT or .CSV file (in "KOREA" a fixed block of 5,000 bytes),
// the same line appended to the daily "ALL MEASURE DATA -" file, and the
// picture of page 1 as a .JPG file; for pedometer readings the same with a
// period mark ("_14" or "_30").
//
// Lines go out in the country's code page (a character it lacks becomes "?").
// Every file is written under a temporary name in the write folder, checked on
// the disk and renamed over its name when complete, owner-only, so the outside
// program never reads half a file (a full disk included); a file that cannot be
// written keeps its earlier content. A failure is logged
// under the writer's name and kept in Interface_Export_Failures for the run to
// report.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include "platform/checked_file.h"

#include <cstdint>
#include <vector>

// The JPEG quality of the exported picture.
inline constexpr int kInterfaceJpegQuality = 90;

// The failures of the files written since the list was last cleared, each as
// "<file>: <reason>".
extern QStringList Interface_Export_Failures;

// The clock of the composed names while an export run holds it (invalid
// otherwise: the clock now), so the files of one measurement carry one date
// and one time part even when the run crosses a second.
extern QDateTime Interface_Name_Clock;

// The write folder (strInterfaceWriteFilePath trimmed), ending in "/".
QString Interface_Write_Folder();

// The composed base name (no folder, no extension) of the name settings: the
// five parts (0 nothing, 1 today "YYYYMMDD", 2 now "HHMMSS", 3 the member ID
// fitted to intIDFormat characters, 4 the member name, 5 strUserDefineChar),
// each of the first four followed by its separator (0 none, 1 "-", 2 "_").
// Today and now are those of Interface_Name_Clock while it is held.
QString Make_TEXT_File_Name_For_Interface(const QString& strMemberID, const QString& strMemberName);

// The base name of a measurement's files, folder included: the name the outside
// program asked for (cleaned of CR LF and trimmed, stored back), else the
// default name "YYYYMMDD_HHMMSS_<ID>" when tfMakeTextFileNameDefault is on, else
// the composed name (the default when that is empty). Of an asked name only its
// last path component counts; an asked or composed name that is no plain file
// name ("..", a folder part in a composed name) gives the default name.
QString Interface_File_Base_Name(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime);
// The default base name, folder included.
QString Interface_Default_Base_Name(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime);

// Appends the trimmed line and CR LF to the measurement's .TXT (flag 0) or
// .CSV (flag -1) file; when that file exists already, to the default-named one.
void Each_Make_File_For_Interface(const QString& strLine, const QDate& dtDate, const QTime& dtTime,
                                  int16_t intCSVFlag, const QString& strMemberID);
// Writes the 5,000-character line buffer as a block of exactly 5,000 bytes at
// the start of the measurement's .TXT or .CSV file (bytes beyond it stay), with
// "_14" or "_30" before the extension for a pedometer line (flag -1).
void Save_Measure_Result_TEXT_For_Interface(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
                                            int16_t intCSVFlag, int16_t intLifeCorderFlag);
// Appends the trimmed line and CR LF to "ALL MEASURE DATA -YYYYMMDD" .CSV, or
// .TXT with one more CR LF (an empty line after every record).
void Make_Whole_One_File(const QString& strLine, const QDate& dtDate, const QTime& dtTime, int16_t intCSVFlag);
// Saves the export picture of page 1 (flag 0) or of the pedometer page (-1) as
// a JPEG of quality 90.
void Save_Measure_Result_JPG_For_Interface(const QString& strMemberID, const QDate& dtDate, const QTime& dtTime,
                                           int16_t intLifeCorderFlag);

// The files of one export run written together: between Interface_Files_Begin
// and Interface_Files_Write the writers above keep their files (a later writer
// of the same file sees what an earlier one kept) and Interface_Files_Write
// writes them all at once: the picture encoded while the lines are written,
// every file synced once, the write folder once. Failures are logged and kept
// as above. Outside such a run every writer writes its file at once.
void Interface_Files_Begin();
void Interface_Files_Write();

// A run's files made ahead of their moment (the wait after a save): what a
// run kept, the pictures already being encoded on threads of their own, and
// what the run saw of the files it read or looked for.
struct Interface_Kept_Files {
    struct Seen {
        QString path;
        bool exists = false;
        qint64 size = 0, modifiedNs = 0;
        quint64 inode = 0;
        bool operator==(const Seen&) const = default;
    };
    std::vector<platform::Checked_File_Job> jobs;
    std::vector<const char*> procedures;
    std::vector<Seen> seen;
};
// Ends the collecting as Interface_Files_Write does, but keeps the files.
Interface_Kept_Files Interface_Files_Keep();
// Whether every file the run read or looked for is still as it saw it (the
// outside program took none away, no other run wrote one).
bool Interface_Files_Still_Hold(const Interface_Kept_Files& kept);
// Writes kept files as Interface_Files_Write writes a run's.
void Interface_Files_Write_Kept(Interface_Kept_Files& kept);
