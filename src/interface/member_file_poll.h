#pragma once
// The main window's one-second timer and the poll of the interface read folder
// for member files of the outside program.
#include <QString>

#include <cstdint>

// One tick: the clock of the status bar, the blood-monitor indicator, the
// read-folder poll (skipped while a dialog, transfer, sheet or the warning
// window is open) and the USB-memory step.
void trmCurrencyTime_Timer();

// Lists the member files ("*.TXT", any case) of the read folder and converts
// each one that is complete: a file is taken once its size and time of change
// have stayed the same from one poll to the next, so that a file the outside
// program is still writing is left for a later poll. A file that stays after its
// handling failed waits lngInterfaceFailedFileRetryMs before it is tried again.
void Checked_Interface_File_Exist_State();

// Handles one member file from reading to moving it away (BACKUP when handled,
// ERROR with the warning window when rejected); registers a valid member, sends
// it when the settings ask for it, and ends the program for "KILL".
void Interface_DataFile_Conversion(const QString& strFilePath, const QString& strFileName, int64_t lngFileSize);

// A file whose handling failed (it could not be moved away) is tried again only
// after this long, and a failure again writes no second error entry.
extern int64_t lngInterfaceFailedFileRetryMs;

// The largest member file read; a larger one is rejected unread.
constexpr int64_t kMemberFileSizeLimit = 64 * 1024;
