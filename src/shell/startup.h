#pragma once
// Start-up and shut-down of the program, and the shipped-file copy of start-up.
#include "devicelink/store/after_save.h"

#include <QString>

// Runs start-up up to the first window. False when the program is to end at once
// (a second copy, a folder tree or database file that could not be made).
bool Main();
// Fills the ports through which the lower layers reach the main window, the
// shut-down, the pedometer and the other windows; the first step of Main() (and
// of the tests' set-up).
void Connect_Ports();
void Torvanel_Software_Terminate();

void Public_Variable_Initialize();
void UserLogin_Query_Date_Time_Variable_Init();
void Delete_CSV_File_For_LifeCorder();
void Sound_File_Copy_To_Each_Directory();
// The same in two halves: the copies begun on a thread of their own, then ended
// (waited for, their failures logged); start-up checks the databases between.
void Shipped_Files_Copy_Begin();
void Shipped_Files_Copy_End();
void Copy_All_JPG_File_For_ResultSecondPage(const QString& strFindFileName,
                                            const QString& strTempTorvanelProgramInstallPath);
void JPGDataFile_Copy(const QString& strCopyFullDestinationFileName, const QString& strCopyFullFileName);
int CreateFile_Handle(const QString& sFileName);

// The start banner of the trace log.
void Write_Start_Banner();
