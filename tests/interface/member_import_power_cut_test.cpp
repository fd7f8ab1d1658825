// The power cut at every step of a member import: the members are registered
// all or none, the copy of the chosen file is whole or absent, and a start
// after the cut finds every file whole.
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

TEST_F(MemberImportPowerCut, MembersAreRegisteredAllOrNoneAndTheCopyIsWhole) {
    const QByteArray text = "5871|KIM|1|1980-05-30|172.5\r\n5873|PARK|0|1982-03-04|165.5\r\n5874|LEE|1|1983-05-06|180";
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
        EXPECT_EQ(Checked_Member_Information_File_Exist_State(source).registered, 3);
        All_Database_Closing();
    };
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
            if (last) {
                EXPECT_EQ(memberCount(), 3);
                EXPECT_EQ(datedFiles(false).size(), 1);
            } else {
                EXPECT_TRUE(memberCount() == 0 || memberCount() == 3) << memberCount();
            }
            const QString folder =
                Install_Folder("INTERFACE/INTERFACE BACKUP") + QDate::currentDate().toString("yyyyMMdd") + "/";
            for (const QString& copy : datedFiles(false)) {
                QFile kept(folder + copy);
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << copy.toStdString();
                EXPECT_EQ(kept.readAll(), text) << copy.toStdString();
            }
        },
        8);
}

}  // namespace
