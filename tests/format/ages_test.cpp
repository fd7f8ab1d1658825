// Member ages, the age checks with their messages, and the age ranges.
#include "format_fixture.h"

#include "database/settings.h"
#include "foundation/ages.h"
#include "foundation/locale.h"
#include "platform/msgbox.h"

using AgesTest = FormatFixture;

// Covers two ways of counting a member's age: completed years from a full birth date, and the
// plain difference of years when just the year is known. Both are checked against the range that
// the selected model and the unit allow, and an age outside it is refused, with a message unless
// the caller asks for silence. The tests set model, country and unit through member() before the
// check, since these globals decide the range and the wording. Today's date is passed in nearly
// everywhere, so the results don't depend on the day of the run.
TEST_F(AgesTest, CompletedYears) {
    struct Case {
        const char* birthday;
        QDate today;
        int age;
    };
    const Case cases[] = {
        {"1990/06/15", QDate(2024, 6, 14), 33},
        {"1990/06/15", QDate(2024, 6, 15), 34},
        {"1990/06/15", QDate(2024, 12, 31), 34},
        {"2024/01/01", QDate(2024, 1, 1), 0},
        {"2024/12/31", QDate(2024, 1, 1), 0},   // not born yet: never below 0
        {"2023/12/31", QDate(2024, 1, 1), 0},
        // 29 February: in other years the birthday falls on 28 February.
        {"2000/02/29", QDate(2023, 2, 27), 22},
        {"2000/02/29", QDate(2023, 2, 28), 23},
        {"2000/02/29", QDate(2023, 1, 15), 22},
        {"2000/02/29", QDate(2023, 3, 1), 23},
        {"2000/02/29", QDate(2024, 2, 28), 23},
        {"2000/02/29", QDate(2024, 2, 29), 24},
        {"2000-02-29", QDate(2024, 2, 29), 24},  // the stored form reads too
        {"", QDate(2024, 1, 1), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.birthday) + " on " + c.today.toString("yyyy-MM-dd").toStdString());
        EXPECT_EQ(Korean_Age_Calculation(c.birthday, c.today), c.age);
    }
    // An empty birthday and one in the future give 0 without an entry in the error file. Text that
    // is no date also gives 0 but is logged, so the file is checked before that call.
    EXPECT_EQ(errorFileText(), "");
    EXPECT_EQ(Korean_Age_Calculation("not a date", QDate(2024, 1, 1)), 0);
    EXPECT_TRUE(errorFileText().contains("Korean_Age_Calculation"));
}

TEST_F(AgesTest, BirthdayInTheDisplayFormat) {
    // The text is read by the format set here: "06/15/1990" works because the format puts the
    // month first.
    strDateFormat = "dd-mmm-yyyy";
    EXPECT_EQ(Korean_Age_Calculation("15-Jun-1990", QDate(2024, 6, 15)), 34);
    strDateFormat = "mm/dd/yyyy";
    EXPECT_EQ(Korean_Age_Calculation("06/15/1990", QDate(2024, 6, 14)), 33);
}

TEST_F(AgesTest, AgeRangesByModel) {
    struct Case {
        const char* model;
        // With pounds selected the minimum of QALM 810 rises from 5 to 7; the maximum stays 89.
        bool pounds;
        int minimum, maximum;
    };
    const Case cases[] = {
        {"QALM 810", false, 5, 89},      {" runo 627 ", false, 5, 89},   {"PLUSOMRE 414", false, 5, 89},
        {"DELKAR DORE II", false, 7, 89}, {"OBRU 6.6 DORE", false, 7, 89}, {"QALM 810", true, 7, 89},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        member(c.model, "ENGLISH", c.pounds);
        // Both results come back through these variables. They start at 0, which is no valid limit
        // here, so a value left unset would fail.
        int16_t minimum = 0, maximum = 0;
        Get_Machine_Age_Range(minimum, maximum);
        EXPECT_EQ(minimum, c.minimum);
        EXPECT_EQ(maximum, c.maximum);
    }
}

TEST_F(AgesTest, AgeChecksAgainstTheRange) {
    const QDate today(2024, 6, 15);
    member("QALM 810", "ENGLISH", false);
    // Both ends of the range belong to it: 5 and 89 pass, 4 and 90 fail. The birth dates lie on
    // today's day or one day after it, so a single day decides.
    EXPECT_TRUE(Get_Member_Age_BirthDay("2019/06/15", true, today));   // 5
    EXPECT_FALSE(Get_Member_Age_BirthDay("2019/06/16", true, today));  // 4
    EXPECT_TRUE(Get_Member_Age_BirthDay("1935/06/15", true, today));   // 89
    EXPECT_FALSE(Get_Member_Age_BirthDay("1934/06/15", true, today));  // 90
    // A text that is no date is refused like an age outside the range, and here too without a
    // message.
    EXPECT_FALSE(Get_Member_Age_BirthDay("no date", true, today));
    // With just a year the age is 2024 - 2019 = 5; the day and the month play no part.
    EXPECT_TRUE(Get_Member_Age(2019, true, today));
    EXPECT_FALSE(Get_Member_Age(2020, true, today));
    member("DELKAR DORE II", "ENGLISH", false);
    EXPECT_FALSE(Get_Member_Age(2018, true, today));  // 6 below 7
    EXPECT_TRUE(Get_Member_Age(2017, true, today));
    // The second argument was true in all the calls above, and it suppresses the message even when
    // the check fails.
    EXPECT_TRUE(platform::msgboxShown().empty());
}

TEST_F(AgesTest, BornThisYearFailsBothChecks) {
    // Uses the real date because the calls below leave out the date argument and so test its
    // default. The first of January has been reached on any day of the year, so the age is 0 and
    // not that of an unborn member.
    const QDate today = QDate::currentDate();
    const QString firstOfJanuary = QDate(today.year(), 1, 1).toString("yyyy/MM/dd");
    EXPECT_EQ(Korean_Age_Calculation(firstOfJanuary), 0);
    EXPECT_FALSE(Get_Member_Age_BirthDay(firstOfJanuary, true));
    EXPECT_FALSE(Get_Member_Age(today.year(), true));
}

TEST_F(AgesTest, AgeOptionCountsOneHigher) {
    const QDate today(2024, 6, 15);
    member("QALM 810", "KOREA", false);
    EXPECT_FALSE(Get_Member_Age(2020, true, today));  // 4
    // From here one year is added to the difference: 2020 gives 4 + 1 = 5 and passes, 1935 gives
    // 89 + 1 = 90 and no longer does. The lower end opens by a year and the upper end closes by
    // one.
    tfAgeApplyOption = true;
    EXPECT_TRUE(Get_Member_Age(2020, true, today));   // 5
    EXPECT_TRUE(Get_Member_Age(1936, true, today));   // 89
    EXPECT_FALSE(Get_Member_Age(1935, true, today));  // 90
    // A member born this year is 1 with the option: inside a range from 1, not from 5.
    EXPECT_FALSE(Get_Member_Age(2024, true, today));
    // The option does not change completed years.
    EXPECT_FALSE(Get_Member_Age_BirthDay("2020/01/01", true, today));
}

TEST_F(AgesTest, RangeMessagePerCountry) {
    const QDate today(2024, 6, 15);
    struct Case {
        const char* country;
        const char* first;
        const char* second;
        const char* third;
        int style;
    };
    const Case cases[] = {
        {"ENGLISH", "Current BCA Model  ==> QALM 810", "Age For Trans Member ==> 5 ~ 89",
         "Current Member Age  ==> 4", platform::vbCritical},
        {"ETC COUNTRY", "Current BCA Model  ==> QALM 810", "Age For Trans Member ==> 5 ~ 89",
         "Current Member Age  ==> 4", platform::vbCritical},
        {"GERMAN", "aktuelles Körperanalyse-Modell  ==> QALM 810", "Alterseingabe ==> 5 ~ 89",
         "aktuelles Kundenalter  ==> 4", platform::vbCritical},
        {"KOREA", "현재 선택된 장비는 ==> QALM 810", "체지방 측정기에 멤버 전송 가능한 연령 ==> 5 ~ 89 입니다.",
         "현재 입력하신 생년월일을 환산한 연령 ==> 4", platform::vbCritical},
        {"CHINA", "当前选择的设备 ==> QALM 810", "可传送会员的年龄 ==> 5 ~ 89", "当前会员的年龄 ==> 4",
         platform::vbCritical},
        {"JAPAN", "現在選択されている機種 ==> QALM 810", "会員を転送できる年齢 ==> 5 ~ 89",
         "現在の会員の年齢 ==> 4", platform::vbOKOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // The leading blank and the small letters must not reach the message, which shows the
        // model as "QALM 810".
        member(" qalm 810", c.country, false);
        // Shown messages add up, so they are cleared to make the count of two below belong to this
        // country.
        platform::msgboxClearShown();
        // Both calls arrive at 4, the first because the fifth birthday is tomorrow, the second
        // from 2024 - 2020, so one expected text serves for both messages.
        EXPECT_FALSE(Get_Member_Age_BirthDay("2019/06/16", false, today));
        EXPECT_FALSE(Get_Member_Age(2020, false, today));
        ASSERT_EQ(platform::msgboxShown().size(), 2u);
        for (const platform::ShownMessage& shown : platform::msgboxShown()) {
            const QString expected = QString::fromUtf8(c.first) + "\r\n\r\n" + QString::fromUtf8(c.second) +
                                     "\r\n\r\n" + QString::fromUtf8(c.third);
            // Then what to change: the birth date, for an age of 5 to 89.
            EXPECT_TRUE(shown.text.startsWith(expected + "\r\n\r\n")) << shown.text.toStdString();
            // Skips the expected text and the four characters of the blank line after it. The
            // wording of the hint is left open; it just has to name both limits.
            const QString hint = shown.text.mid(expected.size() + 4);
            EXPECT_FALSE(hint.isEmpty());
            EXPECT_TRUE(hint.contains("5") && hint.contains("89")) << hint.toStdString();
            EXPECT_EQ(shown.style, c.style);
            EXPECT_FALSE(shown.title.isEmpty());
        }
    }
}
