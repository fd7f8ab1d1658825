// The member record for the analyser: the height and age fields, and the
// record of each family as the analyser parses it.
#include "transfer_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/link_state.h"
#include "devicelink/transfer/member_record.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"

namespace {

class MemberRecord : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        if (HasFatalFailure()) return;
        saved = {tfCurrentIsKgLb, tfTL520WeightInputFlag, tfOmreRunoDisplay};
        intUsedIDNumberLength = 6;
        grid.setRows(2);
        grid.setCols(24);
    }
    void TearDown() override {
        tfCurrentIsKgLb = saved[0], tfTL520WeightInputFlag = saved[1], tfOmreRunoDisplay = saved[2];
        MainWindowTest::TearDown();
    }
    void addMember(const QString& id, const QString& name, const char* sex, const QDate& birthday, float height) {
        objTodayMeasureDB.Execute(
            "INSERT INTO member_info (id_num, pname, sungbyul, birthday, height, weight, target_pbf, Wrestler_Mode, "
            "calory, IsKgLb) VALUES (?, ?, ?, ?, ?, 70.2, 15, 1, 2, 0)",
            {id, name, sex, birthday, height});
    }
    QString recordOf(const QString& gridID, bool* found = nullptr) {
        grid.setTextMatrix(1, 1, gridID);
        return Get_Member_Info_For_Trans(&grid, 1, found);
    }
    platform::FlexGrid grid;
    std::array<bool, 3> saved{};
};

TEST_F(MemberRecord, HeightAndWeightAreFourDigitsInTenths) {
    struct Case {
        const char* value;
        bool comma, pounds;
        const char* model;
        const char* expected;
    } cases[] = {
        {"171.5", false, false, "QALM 810", "1715"}, {"170", false, false, "QALM 810", "1700"},
        {"99.5", false, false, "QALM 810", "0995"},  {"85", false, false, "QALM 810", "0850"},
        {"171,5", true, false, "QALM 810", "1715"},  {"67.5", false, true, "DELKAR DORE II", "5075"},
        {"", false, false, "QALM 810", ""},
    };
    for (const Case& c : cases) {
        tfDecimalComma = c.comma;
        tfCurrentIsKgLb = c.pounds;
        strSelectMachine = c.model;
        EXPECT_EQ(Transfer_Measure_Field(c.value, true), c.expected) << c.value;
    }
}

TEST_F(MemberRecord, AgeFieldByModelAndCountry) {
    const QDate today(2026, 6, 15);
    const QDate born(1990, 8, 20);  // completed age c 35, calendar difference d 36
    addMember("K12", "Kid", "1", QDate(2013, 12, 1), 140);  // c 12, d 13
    addMember("K8", "Kid", "1", QDate(2017, 12, 1), 120);   // c 8, d 9
    struct Case {
        const char* model;
        const char* country;
        QDate birthday;
        const char* id;
        const char* expected;
    } cases[] = {
        {"DELKAR DORE II", "KOREA", born, "", "1990"},   {"DELKAR DORE II", "JAPAN", born, "", "0035"},
        {"DELKAR DORE II", "ENGLISH", born, "", "1991"}, {"DELKAR DORE II", "GERMAN", born, "", "1991"},
        {"DELKAR DORE II", "ETC COUNTRY", born, "", "1990"},
        {"QALM 810", "KOREA", born, "", "0037"},         {"QALM 810", "ENGLISH", born, "", "0035"},
        {"QALM 610", "CHINA", born, "", "0036"},         {"QALM 410", "ENGLISH", born, "", "1990"},
        {"TRELLIMAR 520", "JAPAN", born, "", "0035"},    {"OBRU 6.6 DORE", "JAPAN", born, "", "1991"},
        {"OBRU 6.6 DORE", "ENGLISH", born, "", "0035"},  {"MIRDA 4.4 DORE", "JAPAN", born, "", "1990"},
        {"NUVA", "KOREA", born, "", "0037"},             {"NUVA", "ENGLISH", QDate(2013, 12, 1), "K12", "0012"},
        {"SUVO 582 DORE", "JAPAN", QDate(2013, 12, 1), "K12", "0012"},
        {"RUNO 627", "KOREA", QDate(2013, 12, 1), "K12", "1412"},
        {"SUVO RUNO", "ENGLISH", QDate(2017, 12, 1), "K8", "0808"},
        {"PLUSOMRE 414", "ENGLISH", born, "", "1991"},
        {"VESTRA 730 DORE", "ENGLISH", born, "", ""},
        {"DELKAR DORE II", "ENGLISH", QDate(), "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Transfer_Age_Field(c.model, c.country, c.birthday, c.id, today), c.expected)
            << c.model << " " << c.country;
    // Born on 31 December, sent on 1 January: d 1 and c 0; KOREA counts d + 1.
    EXPECT_EQ(Transfer_Age_Field("QALM 810", "KOREA", QDate(2025, 12, 31), "", QDate(2026, 1, 1)), "0002");
    EXPECT_EQ(Transfer_Age_Field("QALM 810", "JAPAN", QDate(2025, 12, 31), "", QDate(2026, 1, 1)), "0000");
}

TEST_F(MemberRecord, RecordOfEachFamily) {
    const QDate born(1990, 1, 1);  // before any day of the year: c = Y - 1990, Y - c = 1990
    const QString c = QString::number(QDate::currentDate().year() - 1990).rightJustified(4, '0');
    addMember("000123", "Kim", "1", born, 171.5f);
    addMember("000124", "Lee", "0", born, 160);
    addMember("ab12", "Park", "1", born, 171.5f);
    addMember("123", "Old", "1", born, 171.5f);
    const QString stx = "\x02", etx = "\x03";
    struct Case {
        const char* model;
        const char* country;
        const char* id;
        bool weightFlag;
        QString expected;
    } cases[] = {
        {"DELKAR DORE II", "ENGLISH", "000123", false, stx + "B000123" "1" "1990" "1715" "03" "Kim" + etx},
        {"DELKAR DORE II", "ENGLISH", "000124", false, stx + "B000124" "0" "1990" "1600" "03" "Lee" + etx},
        {"DELKAR DORE II", "KOREA", "123", false, stx + "B00000000000000000123" "1" "1990" "1715" "03" "Old" + etx},
        {"OBRU 6.6 DORE", "ENGLISH", "000124", false, stx + "MD000124" "2" + c + "1600" + etx},
        {"QALM 810", "ENGLISH", "000123", false, stx + "B000123" "1" + c + "1715" "224"},
        {"NUVA", "ENGLISH", "000123", false, stx + "B000123" "1" + c + "1715" "0224" "024"},
        {"EZA 461", "ENGLISH", "ab12", false, stx + "BAB12                " "1" + c + "1715" + QString(20, '0') + "0224024"},
        {"TRELLIMAR 520", "ENGLISH", "000123", true, stx + "FI000123" "1" "1990" "1715" "0702" "0" "15" "1" + etx},
        {"TRELLIMAR 520", "ENGLISH", "000123", false, stx + "FI000123" "1" "1990" "1715" "0000" "0" "15" "1" + etx},
        {"SUVO RUNO", "ENGLISH", "000123", false, stx + "b000123" "1" + c.right(2) + c.right(2) + "1715" "224"},
        {"VESTRA 730 DORE", "ENGLISH", "000123", false, ""},
    };
    for (const Case& k : cases) {
        strSelectMachine = k.model;
        strMultiCountry = k.country;
        tfTL520WeightInputFlag = k.weightFlag;
        bool found = false;
        EXPECT_EQ(recordOf(k.id, &found), k.expected) << k.model << " " << k.country << " " << k.id;
        EXPECT_TRUE(found);
    }
}

TEST_F(MemberRecord, NameLengthCountsCharactersInJapanAndBytesElsewhereAndAMissingMemberIsTold) {
    addMember("000125", QString::fromUtf8("김철수"), "1", QDate(1990, 1, 1), 171.5f);
    strSelectMachine = "DELKAR DORE II";
    strMultiCountry = "JAPAN";
    EXPECT_TRUE(recordOf("000125").contains(QString::fromUtf8("03김철수")));
    strMultiCountry = "KOREA";
    EXPECT_TRUE(recordOf("000125").contains(QString::fromUtf8("06김철수")));
    bool found = true;
    EXPECT_EQ(recordOf(" 000999 ", &found), "\x02" "B000999\x03");
    EXPECT_FALSE(found);
}

}  // namespace
