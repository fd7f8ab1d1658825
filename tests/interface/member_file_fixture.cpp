/*
 * Keeps the interface settings steady around a main-window test. SetUp copies the globals into
 * saved after the base set-up and then turns polling of the install's read folder on; TearDown
 * writes the copies back before the base tears down. The helpers act on both ends of the poll:
 * drop puts a file where it looks, and the others read what it left in the dated folders and in
 * member_info.
 */
#include "member_file_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "platform/dao.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace {
// Pointers to the globals, so loops can copy them; the order and the sizes 5 and 4 match
// Saved::parts and Saved::seps.
int* const kParts[] = {&intTextFileNameFirstIndex, &intTextFileNameSecondIndex, &intTextFileNameThirdIndex,
                       &intTextFileNameFourthIndex, &intTextFileNameFifthIndex};
int* const kSeps[] = {&intTextFileNameFirstSep, &intTextFileNameSecondSep, &intTextFileNameThirdSep,
                      &intTextFileNameFourthSep};
}  // namespace

void InterfaceTest::SetUp() {
    MainWindowTest::SetUp();
    // Filled by position: the order has to follow the members of Saved, since two swapped flags
    // would still compile. The two arrays start zeroed and are filled by the loops.
    saved = {tfCheckMemberInfoFile, tfOptionSaveAndTrans, tfCheckMakeMeasureText, tfCheckMakeMeasureJPG,
             tfCheckMakeMeasureCSV, tfMakeWholeOneFile, tfMakeTextFileNameDefault, strInterfaceReadFilePath,
             strInterfaceWriteFilePath, strUserDefineChar, strResultTextFileManualSep, intIDFormat,
             intResultTextFileSep, {}, {}};
    for (int i = 0; i < 5; ++i) saved.parts[i] = *kParts[i];
    for (int i = 0; i < 4; ++i) saved.seps[i] = *kSeps[i];
    tfCheckMemberInfoFile = true;
    tfOptionSaveAndTrans = true;
    strInterfaceReadFilePath = readFolder();
    strMultiCountry = "ENGLISH";
    // IDs are six digits long: 5871 in a file becomes 005871 in the database.
    intUsedIDNumberLength = 6;
    tfInterfaceKillState = false;
    strImportErrorText.clear();
}

void InterfaceTest::TearDown() {
    tfCheckMemberInfoFile = saved.memberFile;
    tfOptionSaveAndTrans = saved.saveOnly;
    tfCheckMakeMeasureText = saved.text;
    tfCheckMakeMeasureJPG = saved.jpg;
    tfCheckMakeMeasureCSV = saved.csv;
    tfMakeWholeOneFile = saved.whole;
    tfMakeTextFileNameDefault = saved.nameDefault;
    strInterfaceReadFilePath = saved.readPath;
    strInterfaceWriteFilePath = saved.writePath;
    strUserDefineChar = saved.userChar;
    strResultTextFileManualSep = saved.manualSep;
    intIDFormat = saved.idFormat;
    intResultTextFileSep = saved.lineSep;
    for (int i = 0; i < 5; ++i) *kParts[i] = saved.parts[i];
    for (int i = 0; i < 4; ++i) *kSeps[i] = saved.seps[i];
    tfInterfaceKillState = false;
    tfInterfaceFileCheckBusy = false;
    MainWindowTest::TearDown();
}

QString InterfaceTest::readFolder() const { return Install_Folder("INTERFACE/INTERFACE READ"); }

void InterfaceTest::drop(const QString& name, const QByteArray& bytes) const {
    // Opening for writing empties an existing file, so a second drop replaces the first; the
    // destructor closes the file on return.
    QFile file(readFolder() + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList InterfaceTest::datedFiles(bool error) const {
    const QString folder = Install_Folder(error ? "INTERFACE/INTERFACE ERROR" : "INTERFACE/INTERFACE BACKUP") +
                           QDate::currentDate().toString("yyyyMMdd");
    // A folder that does not exist lists as empty.
    return QDir(folder).entryList(QDir::Files);
}

QString InterfaceTest::memberColumn(const QString& id, const QString& column) {
    platform::Recordset rs =
        objTodayMeasureDB.OpenRecordset("SELECT " + column + " AS v FROM member_info WHERE id_num = ?", {id});
    return rs.IsEOF() ? QString() : rs.Fields("v").toText();
}

int InterfaceTest::memberCount() {
    return objTodayMeasureDB.OpenRecordset("SELECT pindex FROM member_info").RecordCount();
}
