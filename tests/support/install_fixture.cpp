#include "support/install_fixture.h"

#include "database/settings.h"
#include "devicelink/control/device_commands.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "shell/startup.h"

#include "database/database_files.h"
#include "platform/dao.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <memory>

namespace {

// The database files of a new installation, made on first use in a folder of
// this process and kept until it ends.
const QString& preparedInstall() {
    static std::unique_ptr<QTemporaryDir> dir;
    static QString root;
    if (dir) return root;
    dir = std::make_unique<QTemporaryDir>();
    root = dir->path() + "/install/";
    const QString savedRoot = INSTALL_ROOT;
    const QByteArray savedHome = qgetenv("TORVANEL_HOME");
    INSTALL_ROOT = root;
    qputenv("TORVANEL_HOME", root.toUtf8());
    const bool made = Checking_The_Torvanel_Directory() && Checking_The_DataBase_File();
    platform::Database_Release_Idle();
    INSTALL_ROOT = savedRoot;
    qputenv("TORVANEL_HOME", savedHome);
    if (!made) ADD_FAILURE() << "the prepared database files could not be made";
    return root;
}

// Copies every database file below `from` to the same place below `to`.
void copyDatabaseFiles(const QString& from, const QString& to) {
    QDirIterator it(from, {"*.mdb"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        if (!QFile::copy(source, target)) ADD_FAILURE() << "cannot copy " << source.toStdString();
    }
}

}  // namespace

void InstallFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    root = dir.path() + "/install/";
    program = dir.path() + "/program/";
    QDir().mkpath(program);
    qputenv("TORVANEL_HOME", root.toUtf8());
    qputenv("TORVANEL_PROGRAM_DIR", program.toUtf8());
    INSTALL_ROOT = root;
    strAppPath = program;
    strMultiCountry = "ENGLISH";
    strUseLog = "0000";
    tfStartUpFinished = false;
    tfUsedMenuLog = 0;
    for (auto& c : byteUseLogCategory) c = 0;
    platform::msgboxClearShown();
    Connect_Ports();
    // The TRELLIMAR 520 model query waits on a clock of the test's own: each pause
    // runs the pending events and moves the clock on, so a query that no one
    // answers (a closed port at the main window's load) takes no real time.
    auto queryClock = std::make_shared<qint64>(0);
    TL520_Query_Time.now = [queryClock] { return *queryClock; };
    TL520_Query_Time.pause = [queryClock](int milliseconds) {
        QCoreApplication::processEvents();
        *queryClock += milliseconds;
    };
}

int Logged_Errors(const QString& function) {
    Error_Log_Repeats_End();
    const QString sum = "SELECT COALESCE(SUM(COALESCE(err_count, 1)), 0) FROM runtime_err";
    return (function.isEmpty() ? objErrorLogDB.OpenRecordset(sum)
                               : objErrorLogDB.OpenRecordset(sum + " WHERE err_function = ?", {function}))
        .Fields(0)
        .toInt();
}

void InstallFixture::TearDown() {
    // Errors counted by this test are written to its own log, not counted on in the next test's.
    Error_Log_Repeats_End();
    TL520_Query_Time = {};
    tfStartUpFinished = false;
    tfUsedMenuLog = 0;
    strMultiCountry = "ENGLISH";
}

void InstallFixture::writeLanguageIni(const QByteArray& bytes) {
    QFile f(program + "Language.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray InstallFixture::readInstallFile(const QString& relative) const {
    QFile f(root + relative);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void InstallFixture::prepareInstall() {
    const QString& prepared = preparedInstall();
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    copyDatabaseFiles(prepared, root);
    ASSERT_TRUE(Checking_The_DataBase_File());
    // The serial ports point at devices that do not exist (opening one fails
    // silently), so no test opens the machine's own ports or waits on their
    // locks held by a test running beside it. A test maps the ports it uses.
    for (int port = 1; port <= 16; ++port)
        ASSERT_TRUE(platform::profileWriteString(root + "Torvanel.conf", "Torvanel",
                                                 "Com" + QString::number(port) + "Device",
                                                 root + "no-serial-port-" + QString::number(port), "CP1252"));
}

void InstallFixture::traceOn(const QString& categories) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    for (int i = 0; i < 4; ++i) byteUseLogCategory[i] = categories[i] == '1' ? 1 : 0;
    tfUsedMenuLog = -1;
    tfStartUpFinished = true;
}
