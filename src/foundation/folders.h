#pragma once
// The install folder tree, the file probes and the ways the program reaches
// outside programs (process start, mail, spreadsheet test).
#include <QString>
#include <QStringList>

class QWidget;

// The install folder, ending in "/"; every data path is built from it. Set once
// by start-up from platform::installRoot().
extern QString INSTALL_ROOT;
// The program folder (Language.ini, DATAFILE/), ending in "/". Set by start-up.
extern QString strAppPath;
// The trace folder of the start month and the trace file of the start day.
extern QString strTraceFolder;
extern QString strTraceFile;
// True when the spreadsheet route is available (set by Call_IsExcel).
extern bool tfExcelAvailable;

// The fifteen folders of the tree in creation order, relative to INSTALL_ROOT
// ("" is the root itself).
extern const char* const kInstallFolders[15];

// A folder of the tree as a full path ending in "/", e.g. Install_Folder("DATABASE").
QString Install_Folder(const QString& relative);

bool Checking_The_Torvanel_Directory();
// The first folder of the tree the program cannot make or change files in (a
// read-only folder or file system), "" when it can in every one.
QString Install_Folder_Not_Writable();
bool File_Exist_Check(const QString& path);
// Names of the entries of `folder` matching the wildcard `pattern` without regard to
// case, in name order; `filesOnly` leaves folders out.
QStringList Matching_Files(const QString& folder, const QString& pattern, bool filesOnly = true);
// The names among `names` that match the wildcard pattern, as Matching_Files matches them.
QStringList Matching_Names(const QStringList& names, const QString& pattern);
QString GetFileName(QWidget* owner, const QString& filter, int mode);
bool Read_Registry_Value(const QString& root, const QString& key, const QString& valueName,
                         const QString& expected);
bool GetRegValue(const QString& root, const QString& key, const QString& valueName, QString& value);
void RunAndWait(const QString& program, const QStringList& arguments = {});
void Set_SendMail(QWidget* form);
void Call_IsExcel();
void Close_Form(QWidget* form);
