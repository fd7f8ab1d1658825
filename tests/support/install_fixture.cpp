#include "support/install_fixture.h"

#include "database/settings.h"
#include "foundation/folders.h"
#include "foundation/logs.h"
#include "platform/msgbox.h"

#include <QDir>
#include <QFile>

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
}

void InstallFixture::TearDown() {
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

void InstallFixture::traceOn(const QString& categories) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    for (int i = 0; i < 4; ++i) byteUseLogCategory[i] = categories[i] == '1' ? 1 : 0;
    tfUsedMenuLog = -1;
    tfStartUpFinished = true;
}
