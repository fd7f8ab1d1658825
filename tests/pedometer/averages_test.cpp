// The typical pedometer day and its energy, the graph positions of the
// pedometer sheet and the two activity level maps.
#include "pedometer/pedometer_fixture.h"

#include "database/database_files.h"
#include "foundation/interface_state.h"
#include "sheets/pedometer/lifecorder_averages.h"
#include "platform/flexgrid.h"
#include "shell/frm_torvanel.h"

#include <gtest/gtest.h>

namespace {

class Averages : public PedometerTest {
protected:
    void SetUp() override {
        PedometerTest::SetUp();
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        db.Execute("INSERT INTO life_corder_Info (lc_torvanel_id, lc_cpu_no) VALUES ('000123', 'A12345')");
    }
    // One stored day of member 000123 with pedometer A12345; its DEE is 1000 + AEE.
    void day(const QDate& date, int aee, int steps = 5000, const QString& cpu = "A12345") {
        platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
        db.Execute("INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no, "
                   "lc_data_date, lc_data_aee, lc_data_dee, lc_data_step_count) VALUES (1, '000123', ?, ?, ?, ?, ?)",
                   {cpu, date, aee, 1000 + aee, steps});
    }
    // The average of the 14 days up to 2013-04-19, days recorded from 04-01 to 04-30.
    static int32_t average() {
        return Get_DATA_DEE_LifeCorder_Average_Graph(" 000123 ", "A12345", "2013-04-19", true, "2013-04-01",
                                                     "2013-04-30");
    }
    static QDate april(int d) { return QDate(2013, 4, d); }
};

TEST_F(Averages, TypicalDayIsTheOneNearestTheRoundedAverage) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> days;  // April day, AEE
        int32_t dee;
    };
    const Case cases[] = {
        {"200.33 rounds to 200: the day of 200", {{10, 100}, {11, 200}, {12, 301}}, 1200},
        {"150.5 rounds to 150: 100 is nearer than 201", {{10, 100}, {11, 201}}, 1100},
        {"exactly 150: both 50 away, the later row", {{11, 200}, {10, 100}}, 1100},
        {"two days on the average: the later date", {{12, 150}, {10, 150}, {11, 150}}, 1150},
        {"an average of 0", {{10, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open_Database_File(LifeCorder_DataBase_Path()).Execute("DELETE FROM life_corder_record_data");
        for (const auto& [d, aee] : c.days) day(april(d), aee);
        EXPECT_EQ(average(), c.dee);
    }
}

TEST_F(Averages, CandidatesAreTheStepDaysOfThePeriodButNotTheFirstAndLastRecorded) {
    day(april(1), 500);            // the first recorded day
    day(april(5), 900);            // before the 14 days (04-06 to 04-19)
    day(april(6), 100);
    day(april(7), 700, 49);        // too few steps
    day(april(8), 300, 50);
    day(april(19), 200);
    day(april(20), 800);           // after the sheet's day
    day(april(10), 600, 5000, "B99999");  // another pedometer
    // 100, 300 and 200 count: 200 exactly.
    EXPECT_EQ(average(), 1200);
    // The sheet's day as the last recorded day is left out: 100 and 300, 200 → both 100 away.
    EXPECT_EQ(Get_DATA_DEE_LifeCorder_Average_Graph("000123", "A12345", "2013-04-19", true, "2013-04-01", "2013-04-19"),
              1300);
    // The 30-day period reaches back to 03-21; 04-01 counts once the first recorded day is earlier.
    day(QDate(2013, 3, 21), 2000);
    EXPECT_EQ(Get_DATA_DEE_LifeCorder_Average_Graph("000123", "A12345", "2013-04-19", false, "2013-03-01", "2013-04-30"),
              1500);  // 2000, 500, 900, 100, 300, 200 average 667: 500 is nearest
    EXPECT_EQ(Get_DATA_DEE_LifeCorder_Average_Graph("000123", "A12345", "2013-04-19", true, "", "2013-04-30"), 0);
}

TEST_F(Averages, RankingIsLeftInTheMainWindowsWorkTableDuringTheExport) {
    loadWindowWith();
    day(april(10), 100);
    day(april(11), 201);
    tfResultDrawForInterface = true;
    EXPECT_EQ(average(), 1100);
    tfResultDrawForInterface = false;
    const platform::FlexGrid* table = frmTorvanel.GridApproximationForLifeCorder;
    ASSERT_EQ(table->Rows(), 2);
    EXPECT_EQ(table->FixedRows(), 0);
    const QStringList first = {table->TextMatrix(0, 0), table->TextMatrix(0, 2), table->TextMatrix(0, 3),
                               table->TextMatrix(0, 4)};
    EXPECT_EQ(first, (QStringList{"50", "2013-04-10", "100", "150"}));
}

TEST_F(Averages, StoredNumbersOutsideTheirColumnsRangeCountAsNone) {
    // Two AEE values near the top of 64 bits would overflow their sum; a DEE past
    // 32 bits is no DEE.
    day(april(10), 100);
    day(april(11), 300);
    platform::Database db = Open_Database_File(LifeCorder_DataBase_Path());
    for (const int d : {12, 13})
        db.Execute("INSERT INTO life_corder_record_data (linfo_index, lc_data_torvanel_id, lc_data_cpu_no, "
                   "lc_data_date, lc_data_aee, lc_data_dee, lc_data_step_count) VALUES (1, '000123', 'A12345', ?, "
                   "9.1e18, 5000, 5000)",
                   {april(d)});
    EXPECT_EQ(average(), 1300);  // 100 and 300 count: 200, both 100 away, the higher row key
    db.Execute("UPDATE life_corder_record_data SET lc_data_dee = 1e12 WHERE lc_data_aee = 300");
    db.Execute("UPDATE life_corder_record_data SET lc_data_aee = 300 WHERE lc_data_aee = 100");
    EXPECT_EQ(average(), 0);
}

TEST(PedometerGraphs, PositionsFollowTheScaleBands) {
    struct Aee {
        int32_t value;
        float mm;
    };
    // Scale 500, 400, 300, 200, 100.
    for (const Aee& c : {Aee{0, 238.25f}, Aee{50, 234.25f}, Aee{100, 230.25f}, Aee{125, 228.34f}, Aee{450, 203.15f},
                         Aee{500, 199.3f}, Aee{900, 199.3f}})
        EXPECT_FLOAT_EQ(Get_AEE_Graph_Y_Position(c.value, 500, 400, 300, 200, 100), c.mm) << c.value;
    // Steps 25,000 down to 5,000 in gaps of 5,000.
    for (const Aee& c : {Aee{0, 288}, Aee{2500, 284.15f}, Aee{5000, 280.3f}, Aee{25000, 249.2f}, Aee{25001, 249.2f}})
        EXPECT_FLOAT_EQ(Get_StepCount_Graph_Y_Position_Step_Count(c.value, 25000, 20000, 15000, 10000, 5000, 5000), c.mm)
            << c.value;
    EXPECT_FLOAT_EQ(Get_StepCount_Graph_Y_Position_Step_Count(100001, 125000, 100000, 75000, 50000, 25000, 25000), 249.2f);
    // Band limits as far apart as 32 bits go: the band's width does not overflow.
    EXPECT_FLOAT_EQ(Get_AEE_Graph_Y_Position(0, INT32_MAX, 0, 0, 0, INT32_MIN), 222.6f);
    EXPECT_FLOAT_EQ(Get_AEE_Graph_Y_Position(0, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN), 203.15f);
    EXPECT_FLOAT_EQ(Get_WEIGHT_Graph_Y_Position(70, 70, 70, 70), 207);
    EXPECT_FLOAT_EQ(Get_WEIGHT_Graph_Y_Position(65, 70, 60, 67), 214.6f);  // 15.6 x 5 / 10 = 7.8, rounded 8
    EXPECT_FLOAT_EQ(Get_WEIGHT_Graph_Y_Position(67, 70, 60, 67), 214.75f);
    EXPECT_FLOAT_EQ(Get_WEIGHT_Graph_Y_Position(60, 70, 60, 67), 222.6f);
    EXPECT_FLOAT_EQ(Get_WEIGHT_Graph_Y_Position(80, 70, 60, 65), 191.6f);  // above the scale: not clipped
}

TEST(PedometerGraphs, LevelCodesIntensitiesAndTheirPlaces) {
    const float intensities[] = {0, 0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const float places[] = {139, 137.1f, 135.3f, 131.2f, 127.3f, 123.7f, 119.7f, 116, 111.8f, 107.9f, 104.3f};
    const char* const texts[] = {"0", "0.5", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int16_t code = 0; code <= 10; ++code) {
        EXPECT_FLOAT_EQ(Get_LifeCorder_Activity_Intensity(code), intensities[code]);
        EXPECT_FLOAT_EQ(Get_LifeCorder_Activity_YPosition(intensities[code]), places[code]);
        EXPECT_EQ(Get_LifeCorder_ReActivity_Intensity(texts[code]), code);
    }
    EXPECT_FLOAT_EQ(Get_LifeCorder_Activity_Intensity(15), 0);
    EXPECT_FLOAT_EQ(Get_LifeCorder_Activity_YPosition(2.5f), 139);
    for (const char* other : {" 1", "1.0", "10", ""}) EXPECT_EQ(Get_LifeCorder_ReActivity_Intensity(other), 15) << other;
}

}  // namespace
