// The power cut at every step of a pedometer reading's save: each file holds
// the reading whole or not at all, and a start after the cut finds every file whole.
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "pedometer/lifecorder_records.h"
#include "pedometer/lifecorder_store.h"
#include "platform/dao.h"
#include "support/power_cut.h"
#include "support/whole_start.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Adds nothing to the fixture and just gives the power cut test its own suite name.
class PedometerPowerCut : public PedometerTest {};

// Decodes one reading into the globals once, then stores it again and again from the same starting
// files, each time judged against dumps taken before and after a full store.
TEST_F(PedometerPowerCut, AReadingIsStoredWholeOrNotAtAll) {
    addMember("000123", "Ann");
    device.Plug(makerImage("123", 5));
    structLifeCorderFix = LifeCorder_Data_Info{};
    ASSERT_EQ(Convert_Flash_Manage_ByteArray(device.Info_Block()), 0);
    intLifeCorderDayCount = static_cast<int16_t>(std::max(structLifeCorderFix.memory_days, structLifeCorderFix.page_now));
    // SetUp leaves the array with one element, so it has to be made ready for indices 1 to the day
    // count, after that count is known and before the loop writes to it.
    LifeCorder_Record_Data_Structure_Init();
    for (int d = 1; d <= intLifeCorderDayCount; ++d) {
        QByteArray block(744, '\0');
        const int32_t h = device.Open();
        ASSERT_NE(device.BRead(h, 0, 0, static_cast<int16_t>(3 * d + 7), reinterpret_cast<uint8_t*>(block.data()), 744), 0);
        ASSERT_EQ(FlashData_ConvertByteArray2Struct(block, arrayLifeCorderRecordData[static_cast<size_t>(d)]), 0);
    }
    const QString paths[] = {LifeCorder_DataBase_Path(), Today_Measure_DataBase_Path()};
    std::map<QString, std::map<QString, QString>> before, after;
    for (const QString& p : paths) before[p] = Table_Dump(p);
    // Closed and released before the copy, so that the starting tree is taken from files that no
    // connection is still using.
    All_Database_Closing();
    platform::Database_Release_Idle();
    QTemporaryDir start;
    power_cut::Copy_Tree(root, start.path());
    const auto operation = [&] {
        ASSERT_TRUE(All_Database_Openning());
        EXPECT_TRUE(Store_LifeCorder_Reading(" 000123 "));
        // Filled by the first store that completes and then kept, so the later cuts are compared
        // with one and the same result.
        if (after.empty())
            for (const QString& p : paths) after[p] = Table_Dump(p);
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
            for (const QString& p : paths) {
                const std::map<QString, QString> now = Table_Dump(p);
                if (last) {
                    EXPECT_EQ(now, after[p]) << p.toStdString();
                } else {
                    // Each database is judged by itself: one may already hold the reading while
                    // the other does not, but neither may hold a part of it.
                    EXPECT_TRUE(now == before[p] || now == after[p]) << p.toStdString();
                }
            }
        },
        8);
}

}  // namespace
