#include "foundation/folders.h"
#include "platform/msgbox.h"
#include "support/install_fixture.h"

#include <QDirIterator>

namespace {

class Folders : public InstallFixture {
protected:
    // Every folder under the install root, relative, sorted.
    QStringList foldersUnderRoot() const {
        QStringList out;
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next().mid(root.size());
        out.sort();
        return out;
    }
};

const QStringList kExpectedTree = {
    "DATABASE", "DATABASE BACKUP", "ERROR", "FillLog", "IMAGE", "IMAGE/CURSORS", "INTERFACE",
    "INTERFACE/INTERFACE BACKUP", "INTERFACE/INTERFACE ERROR", "INTERFACE/INTERFACE READ",
    "INTERFACE/INTERFACE WRITE", "INTERFACE/USB MODE", "SOUND", "VUVI(CSV)",
};

TEST_F(Folders, EmptyInstallFolderGetsTheWholeTree) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    EXPECT_EQ(foldersUnderRoot(), kExpectedTree);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(Folders, OnlyTheMissingFolderIsMade) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    QDir(root + "INTERFACE/INTERFACE ERROR").removeRecursively();
    QFile marker(root + "INTERFACE/INTERFACE WRITE/keep.txt");
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    EXPECT_EQ(foldersUnderRoot(), kExpectedTree);
    EXPECT_TRUE(QFileInfo::exists(marker.fileName()));
}

TEST_F(Folders, AccessErrorOnOneFolderDoesNotStopTheCheck) {
    QDir().mkpath(root + "INTERFACE");
    QFile inTheWay(root + "INTERFACE/INTERFACE READ");  // a file where a folder belongs
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    EXPECT_TRUE(QFileInfo(root + "INTERFACE/INTERFACE ERROR").isDir());
    EXPECT_TRUE(QFileInfo(root + "INTERFACE/USB MODE").isDir());
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(Folders, FolderThatCannotBeMadeIsReportedAndStopsTheCheck) {
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    INSTALL_ROOT = dir.path() + "/blocker/install/";
    EXPECT_FALSE(Checking_The_Torvanel_Directory());
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const platform::ShownMessage& m = platform::msgboxShown()[0];
    EXPECT_TRUE(m.text.startsWith("Error Code = 76\r\n\r\nError Description : Path not found\r\n\r\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith("Directory Delete And then TORVANEL PROGRAM RESTART AGAIN"));
    EXPECT_TRUE(m.text.contains(INSTALL_ROOT));
    EXPECT_EQ(m.style & platform::vbCritical, platform::vbCritical);
}

TEST_F(Folders, FileExistCheckMatchesWildcardsWithoutRegardToCase) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    const QString image = Install_Folder("IMAGE");
    EXPECT_FALSE(File_Exist_Check(image + "*.JPG"));
    QFile f(image + "Result_Back.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(File_Exist_Check(image + "*.JPG"));
    EXPECT_TRUE(File_Exist_Check(image + "Result_Back.jpg"));
    EXPECT_TRUE(File_Exist_Check(image));
    EXPECT_TRUE(File_Exist_Check(QString(image).replace('/', '\\') + "*.jpg"));
    EXPECT_FALSE(File_Exist_Check(image + "*.WMF"));
    EXPECT_FALSE(File_Exist_Check(""));
}

TEST_F(Folders, RegistryValueIsComparedExactly) {
    QString product;
    if (!GetRegValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ProductName", product))
        GTEST_SKIP() << "no /etc/os-release";
    EXPECT_TRUE(Read_Registry_Value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                    "ProductName", product));
    EXPECT_FALSE(Read_Registry_Value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                     "ProductName", product.toUpper() == product ? product.toLower() : product.toUpper()));
    QString none;
    EXPECT_FALSE(GetRegValue("HKEY_CURRENT_USER", "Software\\Nothing", "Value", none));
}

}  // namespace
