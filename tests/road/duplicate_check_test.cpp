// The check for a measurement already stored: a row of the member and day whose
// received time shows as the same text in the display time format.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/store/link_lookups.h"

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
