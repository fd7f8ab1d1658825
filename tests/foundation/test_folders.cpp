/*
 * Runs the check of the install folders against the test's own directory, then looks at the
 * folders on disk, the returned result and the recorded messages. The location is held twice: the
 * program reads INSTALL_ROOT, while the fixture's own helpers use root, so a test that moves one
 * and still lists folders has to move the other. Several tests first let the check build the tree
 * and then work inside it, trying the file search and the first configuration file. The registry
 * test needs no tree and compares a value of the running system with itself.
 */
#include "foundation/app_config.h"
#include "foundation/folders.h"
#include "platform/msgbox.h"
#include "platform/profile.h"
#include "support/install_fixture.h"

#include <QFile>
#include <sys/stat.h>

#include <QDirIterator>

namespace {

// Lists the whole tree rather than asking for single folders, so a comparison fails for a folder
// too many as well as for one missing.
class Folders : public InstallFixture {
protected:
    // Every folder under the install root, relative, sorted.
    QStringList foldersUnderRoot() const {
        QStringList out;
        // Cutting off root leaves names such as "IMAGE/CURSORS", which relies on root ending in a
        // slash.
        QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next().mid(root.size());
        // The iterator promises no order, so the list is sorted before it is compared.
        out.sort();
        return out;
    }
};

// Has to stay in the order QStringList::sort gives, which is case-sensitive, because the lists are
// compared item by item. A new folder belongs at its sorted place, after its parent.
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

TEST_F(Folders, RootUnderFoldersNotMadeYetGetsTheWholeTree) {
    // A brand-new home has no ~/.local/share yet.
    INSTALL_ROOT = dir.path() + "/new home/.local/share/Torvanel/";
    // Moved along with INSTALL_ROOT, or the listing would still look at the fixture's first
    // folder.
    root = INSTALL_ROOT;
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    EXPECT_EQ(foldersUnderRoot(), kExpectedTree);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(Folders, OnlyTheMissingFolderIsMade) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    QDir(root + "INTERFACE/INTERFACE ERROR").removeRecursively();
    // The marker lies in a sibling of the removed folder. If the check made existing folders anew,
    // the file would be gone.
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
    // A file in the place of a folder is passed over without a message, and the folders beside it
    // are still made. The next test covers the other case, where the path itself cannot exist.
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    EXPECT_TRUE(QFileInfo(root + "INTERFACE/INTERFACE ERROR").isDir());
    EXPECT_TRUE(QFileInfo(root + "INTERFACE/USB MODE").isDir());
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(Folders, FolderThatCannotBeMadeIsReportedAndStopsTheCheck) {
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A regular file stands in the middle of this path, so no folder can be made below it.
    INSTALL_ROOT = dir.path() + "/blocker/install/";
    EXPECT_FALSE(Checking_The_Torvanel_Directory());
    // A single message shows that the check stops at the first failure instead of reporting every
    // folder of the tree.
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    const platform::ShownMessage& m = platform::msgboxShown()[0];
    EXPECT_TRUE(m.text.startsWith("Error Code = 76\r\n\r\nError Description : Path not found\r\n\r\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith("Directory Delete And then TORVANEL PROGRAM RESTART AGAIN"));
    EXPECT_TRUE(m.text.contains(INSTALL_ROOT));
    // The style can carry further flags, so only the bits of vbCritical are compared.
    EXPECT_EQ(m.style & platform::vbCritical, platform::vbCritical);
}

TEST_F(Folders, FileExistCheckMatchesWildcardsWithoutRegardToCase) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    const QString image = Install_Folder("IMAGE");
    // The folder exists but holds no picture yet, so a wildcard needs a matching file and not just
    // its folder.
    EXPECT_FALSE(File_Exist_Check(image + "*.JPG"));
    QFile f(image + "Result_Back.jpg");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(File_Exist_Check(image + "*.JPG"));
    EXPECT_TRUE(File_Exist_Check(image + "Result_Back.jpg"));
    // A path ending in a slash asks for the folder itself. The next check shows that backslashes
    // work as separators too.
    EXPECT_TRUE(File_Exist_Check(image));
    EXPECT_TRUE(File_Exist_Check(QString(image).replace('/', '\\') + "*.jpg"));
    EXPECT_FALSE(File_Exist_Check(image + "*.WMF"));
    EXPECT_FALSE(File_Exist_Check(""));
}

TEST_F(Folders, RegistryValueIsComparedExactly) {
    QString product;
    // The product name differs from machine to machine, so it is read first and then serves as the
    // expected value.
    if (!GetRegValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "ProductName", product))
        GTEST_SKIP() << "no /etc/os-release";
    EXPECT_TRUE(Read_Registry_Value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                    "ProductName", product));
    // The same name in another case has to be refused. A name already in capitals is lowered
    // instead, since raising it would change nothing.
    EXPECT_FALSE(Read_Registry_Value("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion",
                                     "ProductName", product.toUpper() == product ? product.toLower() : product.toUpper()));
    QString none;
    EXPECT_FALSE(GetRegValue("HKEY_CURRENT_USER", "Software\\Nothing", "Value", none));
}

}  // namespace

TEST_F(Folders, FirstStartWritesAPrivateCommentedConfigurationWithoutSecrets) {
    ASSERT_TRUE(Checking_The_Torvanel_Directory());
    const QString conf = root + "Torvanel.conf";
    // Removes any configuration already there, so that the template is really written by the next
    // call.
    QFile::remove(conf);
    ASSERT_TRUE(Write_App_Config_Template());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(conf).constData(), &st), 0);
    // The mask drops the file type bits; 0600 lets only the owner read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QString text = QString::fromLatin1(readInstallFile("Torvanel.conf"));
    // The defaults read back as the program's own.
    EXPECT_EQ(App_Config_Value("Com1Device", "x"), "/dev/ttyS0");
    // Port numbers count from 1 and the devices from 0, so port 16 is ttyS15.
    EXPECT_EQ(App_Config_Value("Com16Device", "x"), "/dev/ttyS15");
    EXPECT_EQ(App_Config_Value("SupportWebAddress", "x"), kDefaultSupportWebAddress);
    // The empty result instead of "x" shows that the key is in the file with an empty value.
    EXPECT_EQ(App_Config_Value("PedometerDeviceImage", "x"), "");
    EXPECT_TRUE(text.contains("; The device of each serial port number"));
    // Passwords, keys and codes are named, never given a value.
    for (const char* secret : {"DatabasePassword", "DefaultUserPassword", "ManagerPassword", "ManagerSN",
                               "MasterManagerPassword", "ServiceCode"}) {
        EXPECT_TRUE(text.contains(secret)) << secret;
        // The name may occur in a comment, but no line may assign it, so the lookup below falls
        // back to its default.
        EXPECT_FALSE(text.contains(QString(secret) + "=")) << secret;
        EXPECT_EQ(App_Config_Value(secret, "built in"), "built in") << secret;
    }
    // A file already there stays as it is.
    ASSERT_TRUE(platform::profileWriteString(conf, "Torvanel", "Com1Device", "/tmp/analyser", "CP1252"));
    const QByteArray edited = readInstallFile("Torvanel.conf");
    ASSERT_TRUE(Write_App_Config_Template());
    EXPECT_EQ(readInstallFile("Torvanel.conf"), edited);
    // Unix line ends, kept by a setting written later; a file edited with CRLF line ends reads the same.
    EXPECT_FALSE(edited.contains('\r'));
    EXPECT_TRUE(edited.contains("Com1Device=/tmp/analyser\n"));
    QByteArray crlf = edited;
    crlf.replace("\n", "\r\n");
    QFile file(conf);
    // Opening with WriteOnly alone empties the file first, so only the CRLF text remains.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(crlf);
    file.close();
    EXPECT_EQ(App_Config_Value("Com1Device", "x"), "/tmp/analyser");
    EXPECT_EQ(App_Config_Value("Com2Device", "x"), "/dev/ttyS1");
}
