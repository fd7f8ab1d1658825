// The power cut at a sample of the steps of a member import: a start after the
// cut finds every file whole, the members batch by batch, and the copy of the
// chosen file whole or absent.
#include "member_file_fixture.h"

#include "database/database_files.h"
#include "foundation/folders.h"
#include "interface/member_import.h"
#include "platform/dao.h"
#include "support/power_cut.h"
#include "support/whole_start.h"

#include <QDate>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace modImportMemberInformation;

class MemberImportPowerCut : public InterfaceTest {};

// An import of three batches: a cut leaves the members of the batches stored
// before it (each batch all or none), a copy of the chosen file only once every
// member is stored, whole, in a folder whose name is on the disk, and a second
// import of the file completes what a cut left.
TEST_F(MemberImportPowerCut, BatchesAreStoredAllOrNoneAndTheCopyIsWholeOnceAllAre) {
    constexpr int kLines = 120;  // batches of 50, 50 and 20
    QByteArray text;
    for (int i = 0; i < kLines; ++i) text += QByteArray::number(1000 + i) + "|KIM|1|1980-05-30|172.5\r\n";
    const QString source = root + "members.txt";
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    All_Database_Closing();
    platform::Database_Release_Idle();
    QTemporaryDir start;
    power_cut::Copy_Tree(root, start.path());
    const auto operation = [&] {
        ASSERT_TRUE(All_Database_Openning());
        EXPECT_EQ(Checked_Member_Information_File_Exist_State(source).registered, kLines);
        All_Database_Closing();
    };
    bool completed = false;
    power_cut::Every_Cut(
        {root},
        [&] {
            All_Database_Closing();
            platform::Database_Release_Idle();
            power_cut::Copy_Tree(start.path(), root);
        },
        operation,
        [&](int, bool last) {
            Expect_Whole_Start();
            const int members = memberCount();
            EXPECT_TRUE(members == 0 || members == 50 || members == 100 || members == kLines) << members;
            const QStringList copies = datedFiles(false);
            if (last) {
                EXPECT_EQ(members, kLines);
                EXPECT_EQ(copies.size(), 1);
            }
            if (members < kLines) {
                EXPECT_TRUE(copies.isEmpty());
            }
            const QString folder =
                Install_Folder("INTERFACE/INTERFACE BACKUP") + QDate::currentDate().toString("yyyyMMdd") + "/";
            for (const QString& copy : copies) {
                QFile kept(folder + copy);
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << copy.toStdString();
                EXPECT_EQ(kept.readAll(), text) << copy.toStdString();
            }
            // Once, after a cut between batches: the file imported again is complete.
            if (!completed && members > 0 && members < kLines) {
                completed = true;
                EXPECT_EQ(Checked_Member_Information_File_Exist_State(source).registered, kLines);
                EXPECT_EQ(memberCount(), kLines);
            }
        },
        8);
    EXPECT_TRUE(completed) << "no cut fell between two batches";
}

}  // namespace
