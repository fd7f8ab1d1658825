// The check for a measurement already stored: a row of the member and day whose
// received time shows as the same text in the display time format.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/store/link_lookups.h"
#include "foundation/logs.h"

#include <QFile>

namespace {

struct Duplicate_Case {
    const char* timeFormat;
    const char* stored;    // received_time as the row holds it
    const char* received;  // the time of the new measurement
    bool same;
};

const Duplicate_Case kCases[] = {
    {"hh:mm:ss", "09:35:12", "9:35:12", true},
    {"hh:mm:ss", "09:35:12", "9:35:13", false},
    {"hh:mm:ss", "1899-12-30 09:35:12", "9:35:12", true},  // a time kept after a date
    {"hh:mm:ss", "09:35:12.5", "9:35:12", true},
    {"h:mm:ss AM/PM", "21:35:12", "21:35:12", true},
    {"h:mm:ss AM/PM", "09:35:12", "21:35:12", false},
    {"hh:mm", "09:35:12", "9:35:59", true},  // the format shows no seconds
    {"hh:mm", "09:35:12", "9:36:12", false},
};

class DuplicateCheckTest : public RoadFixture {
protected:
    void TearDown() override {
        strShortDateFormat = savedDateFormat;
        strTimeFormat = savedTimeFormat;
        RoadFixture::TearDown();
    }
    const QString savedDateFormat = strShortDateFormat;
    const QString savedTimeFormat = strTimeFormat;
};

}  // namespace

TEST_F(DuplicateCheckTest, SameWhenTheTimesShowAlikeInTheDisplayFormat) {
    strShortDateFormat = "yyyy-mm-dd";
    for (const Duplicate_Case& c : kCases) {
        SCOPED_TRACE(std::string(c.timeFormat) + " " + c.stored + " " + c.received);
        strTimeFormat = c.timeFormat;
        objTodayMeasureDB.Execute("DELETE FROM member_data");
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (id_number, received_date, received_time) VALUES (?, ?, ?)",
            {QString("00000123"), QDate(2026, 3, 4), QString(c.stored)});
        EXPECT_EQ(Checked_Received_Data_Exist_State("2026-03-04", c.received, "00000123 "), c.same);
        EXPECT_FALSE(Checked_Received_Data_Exist_State("2026-03-05", c.received, "00000123"));
        EXPECT_FALSE(Checked_Received_Data_Exist_State("2026-03-04", c.received, "00000124"));
    }
}

// In a day of many measurements the check reads the rows of the time's second,
// minute or hour and those kept in another form through their indexes, and
// reads the whole day for a format that does not tell times apart that way.
TEST_F(DuplicateCheckTest, AFullDayIsReadThroughTheIndexesOfItsTimes) {
    strShortDateFormat = "yyyy-mm-dd";
    objTodayMeasureDB.Execute("DELETE FROM member_data");
    objTodayMeasureDB.Execute(
        "WITH RECURSIVE m(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM m WHERE i < 119) "
        "INSERT INTO member_data (id_number, received_date, received_time) "
        "SELECT '00000123', '2026-03-04', printf('%02d:%02d:00', 8 + i / 60, i % 60) FROM m");
    for (const char* other : {"1899-12-30 10:15:30", "11:20:00.5"})
        objTodayMeasureDB.Execute(
            "INSERT INTO member_data (id_number, received_date, received_time) VALUES ('00000123', '2026-03-04', ?)",
            {QString(other)});
    const Duplicate_Case cases[] = {
        {"hh:mm:ss", "", "9:59:0", true},     {"hh:mm:ss", "", "9:59:1", false},
        {"hh:mm:ss", "", "10:15:30", true},   {"hh:mm:ss", "", "11:20:0", true},
        {"hh:mm:ss", "", "7:59:59", false},   {"hh:mm", "", "9:59:59", true},
        {"hh:mm", "", "10:15:0", true},       {"hh:mm", "", "10:16:0", false},
        {"hh", "", "11:59:59", true},         {"hh", "", "12:0:0", false},
        {"h:mm AM/PM", "", "21:59:0", false}, {"nn:ss", "", "23:15:30", true},
        {"nn:ss", "", "23:15:31", false},
    };
    for (const Duplicate_Case& c : cases) {
        SCOPED_TRACE(std::string(c.timeFormat) + " " + c.received);
        strTimeFormat = c.timeFormat;
        EXPECT_EQ(Checked_Received_Data_Exist_State("2026-03-04", c.received, "00000123"), c.same);
    }

    // The query as traced, with its values in place, is planned on the indexes.
    traceOn("1000");
    strTimeFormat = "hh:mm:ss";
    EXPECT_TRUE(Checked_Received_Data_Exist_State("2026-03-04", "9:30:0", "00000123"));
    QFile trace(strTraceFile);
    ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(trace.readAll()).split('\n').filter("SELECT received_time");
    ASSERT_FALSE(lines.isEmpty());
    const QString sql = lines.back().mid(lines.back().indexOf("SELECT received_time")).trimmed();
    QStringList plan;
    for (platform::Recordset rs = objTodayMeasureDB.OpenRecordset("EXPLAIN QUERY PLAN " + sql); !rs.IsEOF();
         rs.MoveNext())
        plan << rs.Fields("detail").toText();
    const QString shown = plan.join(" | ");
    EXPECT_TRUE(shown.contains("COVERING INDEX idxmemdata_received_time")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("COVERING INDEX idxmemdata_received_other_time")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("SCAN member_data")) << shown.toStdString();
}
