#pragma once
// Start-up and shut-down of the program, and the shipped-file copy of start-up.
#include <QDate>
#include <QString>
#include <QTime>

// The last saved measurement whose export still waits for its blood-pressure reading.
struct Blood_Export_Pending_Record {
    double memberIndex = 0;
    QString memberId;
    QDate measureDate;
    QTime measureTime;
};
extern Blood_Export_Pending_Record Blood_Export_Pending;

// Runs start-up up to the first window. False when the program is to end at once
// (a second copy, a folder tree or database file that could not be made).
bool Main();
void Torvanel_Software_Terminate();

void Public_Variable_Initialize();
void UserLogin_Query_Date_Time_Variable_Init();
void Delete_CSV_File_For_LifeCorder();
void Sound_File_Copy_To_Each_Directory();
void Copy_All_JPG_File_For_ResultSecondPage(const QString& strFindFileName,
                                            const QString& strTempTorvanelProgramInstallPath);
void JPGDataFile_Copy(const QString& strCopyFullDestinationFileName, const QString& strCopyFullFileName);
int CreateFile_Handle(const QString& sFileName);
void ELKBloodData_And_Interface_System_Variable_Init();
void ELKBloodData_And_Interface_Init();

// The start banner of the trace log.
void Write_Start_Banner();
