/*
 * Puts up an install with open databases and fixed export settings, and takes it down again after
 * the test. SetUp has keep() copy the current globals into restore closures and only then assigns
 * the test defaults; TearDown runs those closures, clears the member and failure state and closes
 * the databases. addMember writes through the open member database, and the file helpers look into
 * the install's own write folder.
 */
#include "interface_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "interface/export_files.h"
#include "interface/export_run.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "sheets/engine/comment_db.h"
#include "support/comment_tables.h"

#include <QDir>
#include <QFile>

void InterfaceFixture::SetUp() {
    InstallFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(prepareInstall());
    ASSERT_TRUE(All_Database_Openning());
    // The comment database the sheets read (shipped with the program); empty here.
    Make_Empty_Comment_Database(Pyrano_Comment_DataBase_Path());
    // The copies are taken before the assignments below; a setting changed by a test but not
    // listed here would carry over into the next one.
    keep(strMultiCountry), keep(strSelectMachine), keep(intResultTextFileSep), keep(strResultTextFileManualSep);
    keep(tfMakeTextFileNameDefault), keep(intTextFileNameFirstIndex), keep(intTextFileNameSecondIndex);
    keep(intTextFileNameThirdIndex), keep(intTextFileNameFourthIndex), keep(intTextFileNameFifthIndex);
    keep(intTextFileNameFirstSep), keep(intTextFileNameSecondSep), keep(intTextFileNameThirdSep);
    keep(intTextFileNameFourthSep), keep(intIDFormat), keep(strUserDefineChar), keep(strInterfaceWriteFilePath);
    keep(tfCheckMakeMeasureText), keep(tfCheckMakeMeasureCSV), keep(tfCheckMakeMeasureJPG);
    keep(tfMakeWholeOneFile), keep(tfWaistDisplayState), keep(tfCurrentIsKgLb), keep(intInterfaceExportWaitMs);
    keep(tfResultDrawForInterface), keep(strDateFormat), keep(strTimeFormat), keep(tfLifeCorder15Day), keep(tfInterfaceExportRunning);
    strMultiCountry = "ENGLISH";
    strSelectMachine = "EZA 461";
    intResultTextFileSep = 0;
    strResultTextFileManualSep.clear();
    tfMakeTextFileNameDefault = true;
    intTextFileNameFirstIndex = 1, intTextFileNameSecondIndex = 2, intTextFileNameThirdIndex = 3;
    intTextFileNameFourthIndex = intTextFileNameFifthIndex = 0;
    intTextFileNameFirstSep = intTextFileNameSecondSep = 2;
    intTextFileNameThirdSep = intTextFileNameFourthSep = 0;
    intIDFormat = 6;
    strUserDefineChar.clear();
    strInterfaceWriteFilePath = Install_Folder("INTERFACE/INTERFACE WRITE");
    tfCheckMakeMeasureText = tfCheckMakeMeasureCSV = tfCheckMakeMeasureJPG = tfMakeWholeOneFile = false;
    tfWaistDisplayState = true;
    tfCurrentIsKgLb = false;
    strDateFormat = "yyyy-mm-dd";
    strTimeFormat = "hh:mm:ss";
    Interface_Member_Info_Init();
    EZA_Data_For_Interface_INIT();
    Interface_Export_Failures.clear();
    platform::msgboxClearShown();
}

void InterfaceFixture::TearDown() {
    // Newest first, so a setting kept twice ends with its earliest value. The list is empty when
    // SetUp stopped early, and the loop then does nothing.
    for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
    restore_.clear();
    Interface_Member_Info_Init();
    Interface_Export_Failures.clear();
    All_Database_Closing();
    platform::Database_Release_Idle();
    InstallFixture::TearDown();
}

double InterfaceFixture::addMember(const QString& id, const QString& name, const QString& birthday) {
    // An empty birthday binds Null; otherwise the text has to be ISO, such as 1980-05-30, for
    // fromString to give a valid date.
    objTodayMeasureDB.Execute(
        "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, calory, IsKgLb) VALUES (?, ?, '1', ?, 170, 2, 0)",
        {id, name, birthday.isEmpty() ? platform::DbParam() : platform::DbParam(QDate::fromString(birthday, Qt::ISODate))});
    return static_cast<double>(objTodayMeasureDB.LastAutoNumber());
}

// The install's folder, not strInterfaceWriteFilePath: files exported to another path do not show
// up in the helpers below.
QString InterfaceFixture::writeFolder() const { return Install_Folder("INTERFACE/INTERFACE WRITE"); }

QStringList InterfaceFixture::writtenFiles() const {
    return QDir(writeFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray InterfaceFixture::readWritten(const QString& name) const {
    QFile file(writeFolder() + name);
    // A file that is missing or cannot be opened reads as empty, so writtenFiles has to tell it
    // from an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
