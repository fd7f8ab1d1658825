// Member lookup into the entry panel, the member grid writers, the suggestion
// lists, the duplicate test, the display age and the wrestler-mode codes.
#include "database/measure_queries.h"
#include "foundation/window_helpers.h"
#include "queries_fixture.h"
#include "platform/vbformat.h"

#include <tuple>

using platform::Recordset;

namespace {

// Adds nothing to the shared fixture but a suite name. GoogleTest builds a new fixture object for
// each test, so panel, rows and settings start afresh every time.
class MemberQueries : public QueriesTest {};

// Texts in display order, so that one comparison checks content, order and count together.
QStringList listTexts(const QListWidget& list) {
    QStringList out;
    for (int r = 0; r < list.count(); ++r) out << list.item(r)->text();
    return out;
}

// Gives one string for each column, so comparing a whole row also catches a cell written one
// column too far.
QStringList rowTexts(const platform::FlexGrid& grid, int row) {
    QStringList out;
    for (int c = 0; c < grid.Cols(); ++c) out << grid.TextMatrix(row, c);
    return out;
}

// The option picks the column searched: 0 compares the ID, 1 the name. That is why "ab-12" is
// found under option 0 and missed under option 1.
TEST_F(MemberQueries, LookupIgnoresCaseAlsoBeyondAscii) {
    makePanel();
    addMember({.id = "ab-12", .name = QString::fromUtf8("Müller")});
    addMember({.id = "X2", .name = QString::fromUtf8("Ørsted")});
    struct Case {
        QString text;
        int16_t option;
        bool found;
        QString id;
    };
    const Case cases[] = {
        {QString::fromUtf8("MÜLLER"), 1, true, "ab-12"},
        {QString::fromUtf8("müller"), 1, true, "ab-12"},
        {QString::fromUtf8("øRSTED"), 1, true, "X2"},
        {"AB-12", 0, true, "ab-12"},
        {"x2", 0, true, "X2"},
        {QString::fromUtf8(" Müller"), 1, false, ""},  // the callers trim
        {"Muller", 1, false, ""},
        {"ab-12", 1, false, ""},                         // an ID is not a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Put back before each lookup, so that a miss has to empty the ID box and a hit has to
        // replace it. Without this the ID left by the case before could satisfy the next one.
        MemberPanel.txtMemberInfo[0]->setText("stale");
        EXPECT_EQ(Search_Member_Data_IDNumber_Name(c.text, c.option), c.found);
        EXPECT_EQ(MemberPanel.txtMemberInfo[0]->text(), c.id);
        // Both members differ in ID and name, so even a text that is found has just one match, and
        // one match is no duplicate.
        EXPECT_EQ(Duplicate_Search_Member_Data_IDNumber_Name(c.text, c.option), false);
    }
    EXPECT_TRUE(recordedErrors().isEmpty());
}

TEST_F(MemberQueries, LookupFillsTheEntryPanel) {
    makePanel();
    // Most texts carry outer blanks, which the panel must not show. The sex " 0 " has to be read
    // as the number 0 in spite of its blanks and selects the second button, Female.
    const qint64 index = addMember({.id = "A001", .name = "  Ann Lee ", .sex = " 0 ", .birthday = "1980-04-05",
                                    .email = " ann @ example.org @ old", .tel = " 0123 ", .address = " Main St 1 ",
                                    .memo = " note ", .calory = 3, .height = 165.5});
    ASSERT_TRUE(Search_Member_Data_IDNumber_Name("A001", 0));
    const Member_Panel_Controls& p = MemberPanel;
    EXPECT_EQ(p.txtMemberIndex->text(), QString::number(index));
    EXPECT_EQ(p.txtMemberInfo[1]->text(), "Ann Lee");
    EXPECT_EQ(p.txtMemberInfo[2]->text(), "0123");
    EXPECT_EQ(p.txtMemberInfo[3]->text(), "165.5");
    EXPECT_EQ(p.txtMemberInfo[4]->text(), "Main St 1");
    EXPECT_EQ(p.txtMemberInfo[5]->text(), "ann");
    EXPECT_EQ(p.txtMemberInfo[6]->text(), "example.org");  // between the first and the second "@"
    EXPECT_EQ(p.txtMemberInfo[7]->text(), "note");
    EXPECT_TRUE(p.optGender[1]->isChecked());
    EXPECT_EQ(p.mskBirthDay->Text(), "1980/04/05");
    EXPECT_EQ(p.cobMemberInfo->currentIndex(), 3);

    // Missing values: no e-mail boxes, Male, today, the third activity entry.
    addMember({.id = "A002", .sex = QVariant(), .birthday = QVariant(), .email = "no-at-sign", .calory = QVariant()});
    // Runs on the panel the first lookup filled, so these checks also show that old values are
    // replaced: the mail boxes held "ann" and "example.org", the gender was Female and the
    // activity index 3.
    ASSERT_TRUE(Search_Member_Data_IDNumber_Name("A002", 0));
    EXPECT_EQ(p.txtMemberInfo[5]->text(), "");
    EXPECT_EQ(p.txtMemberInfo[6]->text(), "");
    EXPECT_TRUE(p.optGender[0]->isChecked());
    EXPECT_EQ(p.mskBirthDay->Text(), platform::vbFormatDate(QDate::currentDate(), "yyyy/mm/dd"));
    EXPECT_EQ(p.cobMemberInfo->currentIndex(), 2);
    EXPECT_TRUE(recordedErrors().isEmpty());

    // A sex that is not a number: the rest of the panel is filled, the failure recorded.
    addMember({.id = "A003", .name = "Bad Sex", .sex = "x"});
    // False here does not mean that there is no such member: the row was found and its name shown,
    // yet a failing field turns the result to false. A caller cannot tell the two apart by the
    // return value alone.
    EXPECT_FALSE(Search_Member_Data_IDNumber_Name("A003", 0));
    EXPECT_EQ(p.txtMemberInfo[1]->text(), "Bad Sex");
    EXPECT_EQ(recordedErrors(), QStringList({"Search_Member_Data_IDNumber_Name"}));
}

TEST_F(MemberQueries, MemberNotFoundClearsThePanel) {
    makePanel();
    const Member_Panel_Controls& p = MemberPanel;
    // Every control gets a value other than its cleared state first, since a freshly made panel
    // would pass the checks below without any clearing.
    for (auto& box : p.txtMemberInfo) box->setText("x");
    p.txtHeightFeet->setText("5");
    p.txtHeightInch->setText("7");
    p.txtMemberIndex->setText("9");
    p.GridTemporaryMemberData->setTextMatrix(0, 0, "label");
    // Row 14 is the last of the 15 rows the fixture gives this grid; with cell (0, 0) both ends
    // and both columns are covered.
    p.GridTemporaryMemberData->setTextMatrix(14, 1, "value");
    p.cobMemberInfo->setCurrentIndex(4);
    // The list is "Off" followed by 3 to 30, so index 7 shows "9" before the lookup has to bring
    // it back to "Off".
    p.comTargetPbf->setCurrentIndex(7);
    p.comWrestlerMode->setCurrentIndex(2);
    p.optGender[1]->setChecked(true);
    EXPECT_FALSE(Search_Member_Data_IDNumber_Name("nobody", 1));
    for (const auto& box : p.txtMemberInfo) EXPECT_EQ(box->text(), "");
    // The three texts joined are empty only if each of them is, so one check covers all three
    // boxes.
    EXPECT_EQ(p.txtHeightFeet->text() + p.txtHeightInch->text() + p.txtMemberIndex->text(), "");
    EXPECT_EQ(p.GridTemporaryMemberData->TextMatrix(0, 0), "");
    EXPECT_EQ(p.GridTemporaryMemberData->TextMatrix(14, 1), "");
    // The cleared state of the activity list is its third entry, not the first, unlike the
    // wrestler list below.
    EXPECT_EQ(p.cobMemberInfo->currentIndex(), 2);
    EXPECT_EQ(p.comTargetPbf->currentText(), "Off");
    EXPECT_EQ(p.comWrestlerMode->currentIndex(), 0);
    EXPECT_TRUE(p.optGender[0]->isChecked());
    EXPECT_EQ(p.mskBirthDay->Text(), platform::vbFormatDate(QDate::currentDate(), "yyyy/mm/dd"));

    // Without a main window every step is passed over.
    MemberPanel = {};
    // Emptying MemberPanel drops the references only; the widgets still belong to the form. Both
    // calls must get by without a single control, and the lookup still answers false.
    Initial_Member_Info_Data();
    EXPECT_FALSE(Search_Member_Data_IDNumber_Name("nobody", 1));
}

TEST_F(MemberQueries, LookupMakesRoomInTheMemberList) {
    makePanel();
    addMember({});
    platform::FlexGrid& grid = *MemberPanel.GridMemberInfo;
    // Row 0 is the heading, and rows 1 and 2 are taken because their first cell holds text. With
    // no free row left the lookup has to add one, so 3 rows become 4 and the new row 3 is 375
    // high.
    grid.setRows(3);
    grid.setTextMatrix(1, 0, "11");
    grid.setTextMatrix(2, 0, "12");
    ASSERT_TRUE(Search_Member_Data_IDNumber_Name("A001", 0));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.RowHeight(3), 375);

    grid.setTextMatrix(2, 0, "");  // a free row inside the grid
    // Read before the lookup, because a free row already in the grid has to keep its own height
    // and the row count has to stay at 4.
    const int height = grid.RowHeight(2);
    ASSERT_TRUE(Search_Member_Data_IDNumber_Name("A001", 0));
    EXPECT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.RowHeight(2), height);
}

// A text is a duplicate when more than one row matches it without regard to case. The two
// spellings of Anna count as one name, and D3 is stored twice as an ID; a single match (Bert, D1)
// and no match (Nobody, D9) both give false.
TEST_F(MemberQueries, DuplicateSearch) {
    addMember({.id = "D1", .name = "Anna"});
    addMember({.id = "D2", .name = "ANNA"});
    addMember({.id = "D3", .name = QString::fromUtf8("Jörg")});
    addMember({.id = "D3", .name = QString::fromUtf8("JÖRG")});
    addMember({.id = "D4", .name = "Bert"});
    struct Case {
        QString text;
        int16_t option;
        bool duplicate;
    };
    const Case cases[] = {
        {"anna", 1, true}, {QString::fromUtf8("jörg"), 1, true}, {"Bert", 1, false}, {"Nobody", 1, false},
        {"d3", 0, true},   {"D1", 0, false},                     {"D9", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Duplicate_Search_Member_Data_IDNumber_Name(c.text, c.option), c.duplicate) << c.text.toStdString();
}

TEST_F(MemberQueries, DisplayAgeFollowsTheOptionAndTheCountry) {
    struct Case {
        bool option;
        QString country;
        QDate birthday;
        int age;
    };
    const QDate newYear(2025, 1, 1);
    const QDate lastDay(2024, 12, 31);
    const QDate midYear(1990, 6, 15);
    // Born on 2024-12-31 and seen on 2025-01-01, a member has 0 completed years, a year difference
    // of 1, and 2 with the option on, which adds one to the difference. KOREA and ETC COUNTRY show
    // the year difference and the other countries listed the completed years; the option overrides
    // the country. For 1990-06-15 the three results are 34, 35 and 36.
    const Case cases[] = {
        {true, "ENGLISH", lastDay, 2},  {false, "ENGLISH", lastDay, 0},  {false, "KOREA", lastDay, 1},
        {false, "ETC COUNTRY", lastDay, 1}, {false, "JAPAN", lastDay, 0}, {false, "GERMAN", lastDay, 0},
        {false, "CHINA", lastDay, 0},   {true, "KOREA", lastDay, 2},
        {false, "ENGLISH", midYear, 34}, {false, "KOREA", midYear, 35}, {true, "JAPAN", midYear, 36},
    };
    for (const Case& c : cases) {
        // The function takes the option and the country from these globals, not from its
        // arguments, so they must be set before each call. The fixture's SetUp resets them for the
        // next test.
        tfAgeApplyOption = c.option;
        strMultiCountry = c.country;
        EXPECT_EQ(Member_Display_Age(c.birthday, newYear), c.age)
            << c.country.toStdString() << " option " << c.option << " " << c.birthday.year();
    }
    // Born on 29 February: completed years count the birthday on 28 February of
    // other years, never earlier; the year difference ignores the day.
    tfAgeApplyOption = false;
    const QDate leapDay(2000, 2, 29);
    // 2024 has a 29 February of its own, so on the 28th the member is still 23 and turns 24 a day
    // later. In 2023 the step from 22 to 23 falls on the 28th. KOREA gives 2023 - 2000 = 23 as
    // early as January.
    const std::tuple<const char*, QDate, int> leapCases[] = {
        {"ENGLISH", QDate(2023, 2, 27), 22}, {"ENGLISH", QDate(2023, 2, 28), 23}, {"JAPAN", QDate(2023, 1, 15), 22},
        {"ENGLISH", QDate(2024, 2, 28), 23}, {"ENGLISH", QDate(2024, 2, 29), 24}, {"KOREA", QDate(2023, 1, 15), 23}};
    for (const auto& [country, today, age] : leapCases) {
        strMultiCountry = country;
        EXPECT_EQ(Member_Display_Age(leapDay, today), age) << country << " " << today.toString().toStdString();
    }
    // A two-digit year display format reads the years back as the runtime does.
    tfAgeApplyOption = false;
    strMultiCountry = "KOREA";
    strDateFormat = "yy/mm/dd";
    // 1925 is written as "25" and read back as 2025, so the year difference is 2025 - 2025 = 0
    // instead of 100.
    EXPECT_EQ(Member_Display_Age(QDate(1925, 3, 1), newYear), 0);
    // The completed years too are those of the birthday written in the display format.
    for (const char* country : {"JAPAN", "ENGLISH", "GERMAN", "CHINA"}) {
        strMultiCountry = country;
        // Read back, the birthday is 2025-03-01, two months after the day asked for. The result
        // has to be 0 all the same, not a negative age.
        EXPECT_EQ(Member_Display_Age(QDate(1925, 3, 1), newYear), 0) << country;
    }
    strDateFormat = "yyyy/mm/dd";
    for (const char* country : {"JAPAN", "ENGLISH", "GERMAN", "CHINA"}) {
        strMultiCountry = country;
        // With four digits the year survives the round trip: from 1925-03-01 to 2025-01-01 the
        // hundredth birthday is still to come, hence 99.
        EXPECT_EQ(Member_Display_Age(QDate(1925, 3, 1), newYear), 99) << country;
    }
}

TEST_F(MemberQueries, GridWriterTrimsValuesAndEmptiesNulls) {
    makePanel();
    const qint64 index = addMember({.id = " A001 ", .name = " Jo ", .sex = "1", .birthday = "1980-04-05",
                                    .email = " jo@x.org ", .tel = QVariant(), .address = QVariant(), .calory = 3,
                                    .height = 172.5});
    // Sets columns that addMember does not fill. There is no WHERE clause, which is fine only
    // while A001 is the single member in the table.
    objTodayMeasureDB.Execute("UPDATE member_info SET member_num = ' 77 ', hiragana = NULL, japen_date = ' H1 '");
    auto grid = memberGrid(2);
    // The ID was stored with its blanks and has to be asked for with them; the trimming happens in
    // the cell, not in the table.
    Display_Grid_Member_Info(grid.get(), 1, memberById(" A001 "));
    // The age is computed by the function itself, since it changes with the day the test runs. The
    // birth and measure dates follow strShortDateFormat, so 1980-04-05 reads 05.04.1980. Columns
    // 19 and 20 keep the "old" of memberGrid, which shows that this model does not write them.
    const QStringList expected = {
        QString::number(index), "A001", "77", "Jo", "Male",
        QString::number(Member_Display_Age(QDate(1980, 4, 5))), "", "", "jo@x.org", "05.04.1980",
        "", "3", "172.5", "", "H1", "02.01.2024", "10:11:12", "", "True", "old", "old"};
    EXPECT_EQ(rowTexts(*grid, 1), expected);
    // The one-row writer has a side effect outside the grid: it also puts the member's index into
    // the entry panel.
    EXPECT_EQ(MemberPanel.txtMemberIndex->text(), QString::number(index));

    // Without sex and birthday those cells keep what they held; the birth cell empties.
    addMember({.id = "A002", .name = "Nul", .sex = QVariant(), .birthday = QVariant(), .height = QVariant()});
    // Writes into the same row on purpose. Only over the cells of an earlier member can one see
    // which are emptied by a null and which are left standing.
    Display_Grid_Member_Info(grid.get(), 1, memberById("A002"));
    const QStringList row = rowTexts(*grid, 1);
    EXPECT_EQ(row[3], "Nul");
    EXPECT_EQ(row[4], "Male");  // from the earlier member
    EXPECT_EQ(row[5], expected[5]);
    EXPECT_EQ(row[9], "");
    EXPECT_EQ(row[12], "");
}

TEST_F(MemberQueries, WritersDifferInTheirTrellimar520Columns) {
    addMember({.id = "T1", .weight = 80.5, .targetPbf = 12, .wrestler = 5, .isKgLb = QVariant()});
    strSelectMachine = "TRELLIMAR 520";
    struct Case {
        const char* writer;
        bool weightFlag;
        QStringList cols20to23;
    };
    // Columns 20 to 23 in order. The one-row writer puts the target 12 and the wrestler code 5
    // into 21 and 22. The list writer puts the weight into 20, and only while the weight flag is
    // set. Both write "0" into 23 although the member's IsKgLb is null. The SQL writer touches
    // none of the four.
    const Case cases[] = {
        {"Display_Grid_Member_Info", true, {"old", "12", "5", "0"}},
        {"MemberInfo_Record_Display_To_Grid", true, {"80.5", "old", "old", "0"}},
        {"MemberInfo_Record_Display_To_Grid", false, {"old", "old", "old", "0"}},
        {"MemberInfo_Record_Display_To_Grid_SQL", true, {"old", "old", "old", "old"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.writer) + (c.weightFlag ? " weight typed" : ""));
        tfTL520WeightInputFlag = c.weightFlag;
        // Needs 24 columns instead of the usual 21 so that column 23 exists, and a new grid for
        // each case so that "old" again marks what was not written.
        auto grid = memberGrid(2, 24);
        Recordset rs = memberById("T1");
        const QString w = c.writer;
        if (w == "Display_Grid_Member_Info") Display_Grid_Member_Info(grid.get(), 1, rs);
        else if (w == "MemberInfo_Record_Display_To_Grid") MemberInfo_Record_Display_To_Grid(rs, grid.get());
        else MemberInfo_Record_Display_To_Grid_SQL(rs, grid.get());
        EXPECT_EQ(rowTexts(*grid, 1).mid(20), c.cols20to23);
        EXPECT_EQ(grid->TextMatrix(1, 1), "T1");
    }
    // Other models write none of them.
    strSelectMachine = "EZA 461";
    auto grid = memberGrid(2, 24);
    Display_Grid_Member_Info(grid.get(), 1, memberById("T1"));
    // Starts one column earlier than the check above, so five cells, 19 to 23, have to be
    // untouched.
    EXPECT_EQ(rowTexts(*grid, 1).mid(19), QStringList({"old", "old", "old", "old", "old"}));
}

TEST_F(MemberQueries, ListWritersGrowTheGridOneRowAtATime) {
    for (const char* id : {"L1", "L2", "L3"}) addMember({.id = id, .name = QString("Name ") + id});
    auto grid = memberGrid(2);
    Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info ORDER BY pindex");
    rs.MoveLast();  // the writers start from the first record
    MemberInfo_Record_Display_To_Grid(rs, grid.get());
    EXPECT_TRUE(rs.IsEOF());
    // Three records and the heading need 4 rows. Row 1 was there already; rows 2 and 3 are added
    // and get the height 383.
    EXPECT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->RowHeight(2), 383);
    EXPECT_EQ(grid->RowHeight(3), 383);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid->TextMatrix(r, 1), "L" + QString::number(r));
    // Painting has to be on after a fill, or the grid would stay frozen on the screen.
    EXPECT_TRUE(grid->updatesEnabled());

    auto bigger = memberGrid(6);
    rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info ORDER BY pindex DESC");
    MemberInfo_Record_Display_To_Grid_SQL(rs, bigger.get());
    // A grid that is longer than the result is neither shortened nor cleared: with three records
    // in six rows, row 4 keeps its old text. The descending order puts L3 first.
    EXPECT_EQ(bigger->Rows(), 6);
    EXPECT_EQ(bigger->TextMatrix(1, 3), "Name L3");
    EXPECT_EQ(bigger->TextMatrix(4, 3), "old");
}

// A forward-only record set with the caller's row count: the grid is made that
// long at once and ends with one row for each record whatever the count said.
TEST_F(MemberQueries, ListWriterTakesTheExpectedRowsOfAForwardRecordSet) {
    for (const char* id : {"F1", "F2", "F3"}) addMember({.id = id});
    struct Case {
        // The expected count is only a hint. With 2 rows and a hint of 10 the grid has to end at
        // 4, the heading and three records; hints of 1 and 0 must not lose records. A grid that
        // came with 7 rows stays at 7, so surplus rows are taken back no further than the size the
        // grid had.
        int gridRows, expected, rowsAfter;
    } cases[] = {{2, 3, 4}, {2, 10, 4}, {2, 1, 4}, {2, 0, 4}, {7, 10, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.gridRows << ", expected " << c.expected);
        auto grid = memberGrid(c.gridRows);
        Recordset rs = objTodayMeasureDB.OpenForwardRecordset("SELECT * FROM member_info ORDER BY pindex");
        MemberInfo_Record_Display_To_Grid(rs, grid.get(), c.expected);
        EXPECT_EQ(grid->Rows(), c.rowsAfter);
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(grid->TextMatrix(r, 1), "F" + QString::number(r));
            // Rows the grid came with keep their height; only those at or beyond the old row count
            // were added by the fill.
            if (r >= c.gridRows) { EXPECT_EQ(grid->RowHeight(r), 383); }
        }
    }
}

// The count of a query is that of its rows: an order alone is left out of it, a
// limit is not.
TEST_F(MemberQueries, RowCountOfAFilteredQuery) {
    for (const char* id : {"C1", "C2", "C3"}) addMember({.id = id});
    const struct {
        const char* where;
        const char* tail;
        // Values for the ? marks, which may stand in the condition ("C2") or in the tail (the
        // limit of 1). The count has to bind them in both places.
        platform::DbParams params;
        int count;
    } cases[] = {
        {"", "ORDER BY pname", {}, 3},
        {"", "order by id_num DESC", {}, 3},
        {"", "ORDER BY pindex LIMIT 2", {}, 2},
        {"id_num <> ?", "ORDER BY pname", {"C2"}, 2},
        {"", "ORDER BY pindex LIMIT ?", {1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        EXPECT_EQ(Filtered_Row_Count({"SELECT * FROM member_info", c.where, c.tail, c.params}), c.count);
    }
}

// A fill works out each birthday's age and date text once; birthdays far apart
// and met out of order get the same texts as a member shown alone.
TEST_F(MemberQueries, ListWriterGivesEachBirthdayItsOwnAgeAndDate) {
    // The first and the tenth birthday are the same day with eight others between them, so a text
    // remembered for one day must not be handed to another. Direct neighbours and years as far
    // apart as 1200 and 9000 are mixed for the same reason.
    const char* const birthdays[] = {"1980-04-05", "1980-04-04", "1980-04-03", "1980-04-02", "1980-04-06",
                                     "1980-04-07", "1850-01-01", "2020-02-29", "1200-06-15", "1980-04-05",
                                     "9000-01-01", "1700-03-03", "1700-03-02"};
    // Numbers the IDs B1 to B13 and afterwards serves as the expected row count, so the grid has
    // to end with 14 rows.
    int n = 0;
    for (const char* b : birthdays) addMember({.id = QString("B%1").arg(++n), .birthday = b});
    auto grid = memberGrid(2);
    Recordset rs = objTodayMeasureDB.OpenForwardRecordset("SELECT * FROM member_info ORDER BY pindex");
    MemberInfo_Record_Display_To_Grid(rs, grid.get(), n);
    ASSERT_EQ(grid->Rows(), n + 1);
    for (int r = 1; r <= n; ++r) {
        SCOPED_TRACE(birthdays[r - 1]);
        // The reference comes from the one-row writer in a grid of its own, because fixed ages
        // would go wrong as time passes.
        auto alone = memberGrid(2);
        Display_Grid_Member_Info(alone.get(), 1, memberById(QString("B%1").arg(r)));
        EXPECT_EQ(grid->TextMatrix(r, 5), alone->TextMatrix(1, 5));
        EXPECT_EQ(grid->TextMatrix(r, 9), alone->TextMatrix(1, 9));
        // Two empty cells would also compare equal, so the date has to be there as well.
        EXPECT_FALSE(grid->TextMatrix(r, 9).isEmpty());
    }
}

// A birthday that reads as no date fails both of its cells (age and date),
// each recorded; the rows around it keep their own birthdays.
TEST_F(MemberQueries, ListWriterFailsBothCellsOfABirthdayThatIsNoDate) {
    addMember({.id = "D1", .birthday = "1980-04-05"});
    addMember({.id = "D2", .birthday = "someday"});
    addMember({.id = "D3", .birthday = QVariant()});
    addMember({.id = "D4", .birthday = "1980-04-05"});
    auto grid = memberGrid(5);
    Recordset rs = objTodayMeasureDB.OpenForwardRecordset("SELECT * FROM member_info ORDER BY pindex");
    MemberInfo_Record_Display_To_Grid(rs, grid.get(), 4);
    EXPECT_EQ(grid->TextMatrix(2, 5), "old");
    EXPECT_EQ(grid->TextMatrix(2, 9), "old");
    EXPECT_EQ(grid->TextMatrix(2, 1), "D2");
    EXPECT_EQ(grid->TextMatrix(3, 5), "old");  // no birthday: the age cell keeps its text
    EXPECT_EQ(grid->TextMatrix(3, 9), "");     // and the birth date empties
    // D4 has the birthday of D1 and comes after both the unreadable and the missing one, so
    // neither may leave anything behind that spoils a later row.
    EXPECT_EQ(grid->TextMatrix(4, 5), grid->TextMatrix(1, 5));
    EXPECT_EQ(grid->TextMatrix(4, 9), grid->TextMatrix(1, 9));
    // Makes the comparison above mean something: had nothing been written, both cells would hold
    // "old" and match.
    EXPECT_NE(grid->TextMatrix(1, 5), "old");
    // Both entries come from D2, one for the age and one for the date. The missing birthday of D3
    // is no error and adds none.
    EXPECT_EQ(recordedErrors(), QStringList(2, "MemberInfo_Record_Display_To_Grid"));
}

TEST_F(MemberQueries, ListWriterRecordsAFailingCellAndGoesOn) {
    addMember({.id = "E1", .sex = "x"});
    addMember({.id = "E2", .sex = "0"});
    auto grid = memberGrid(3);
    Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info ORDER BY pindex");
    MemberInfo_Record_Display_To_Grid(rs, grid.get());
    EXPECT_EQ(grid->TextMatrix(1, 4), "old");
    // Both members have the default birthday, so their ages must agree. This is the cell right
    // after the failed one, and the fill has to go on within the row, not just with the next
    // record.
    EXPECT_EQ(grid->TextMatrix(1, 5), grid->TextMatrix(2, 5));
    EXPECT_EQ(grid->TextMatrix(2, 4), "Female");
    EXPECT_EQ(grid->TextMatrix(2, 1), "E2");
    EXPECT_EQ(recordedErrors(), QStringList({"MemberInfo_Record_Display_To_Grid"}));

    // The dialog's writer hands the failure to its caller.
    rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info ORDER BY pindex");
    try {
        MemberInfo_Record_Display_To_Grid_SQL(rs, grid.get());
        // Without this line the test would pass silently if the writer raised nothing.
        ADD_FAILURE() << "no error raised";
    } catch (const platform::DbError& e) {
        EXPECT_EQ(e.number, 13);
    }
    // and a writer that failed does not block the next fill
    rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_info WHERE id_num = 'E2'");
    // The writers refuse to run inside one another, so the refusal must be lifted even when a fill
    // ends with an exception. Row 1 was last written from E1; reading "E2" there proves that this
    // call did its work.
    MemberInfo_Record_Display_To_Grid_SQL(rs, grid.get());
    EXPECT_EQ(grid->TextMatrix(1, 1), "E2");
}

TEST_F(MemberQueries, OneRowWriterHandsItsFailureToItsCallerAndOutlivesItsGrid) {
    addMember({.id = "E1", .name = "Bad", .sex = "x"});
    auto grid = memberGrid(2);
    try {
        Display_Grid_Member_Info(grid.get(), 1, memberById("E1"));
        ADD_FAILURE() << "no error raised";
    } catch (const platform::DbError& e) {
        EXPECT_EQ(e.number, 13);
    }
    // Cells are written from left to right and nothing is rolled back: the name in column 3 stays,
    // while the sex in column 4 keeps its old text.
    EXPECT_EQ(grid->TextMatrix(1, 3), "Bad");  // the cells before the failing one
    EXPECT_EQ(grid->TextMatrix(1, 4), "old");

    // A row written for a grid that is gone before the event loop comes round.
    addMember({.id = "E2", .name = "Gone"});
    auto gone = memberGrid(2);
    Display_Grid_Member_Info(gone.get(), 1, memberById("E2"));
    // The grid is destroyed before pending events are delivered. Anything the writer left for the
    // event loop must notice that, or it would reach into a deleted widget here.
    gone.reset();
    QCoreApplication::processEvents();
    // Covers the first half too: the failure of E1 went to the caller as an exception and was not
    // recorded as well.
    EXPECT_TRUE(recordedErrors().isEmpty());
}

TEST_F(MemberQueries, GridFillIsNotReenteredFromItsOwnEvents) {
    addMember({.id = "R1"});
    auto grid = memberGrid(2);
    auto other = memberGrid(2);
    int nested = 0;
    // Connected after both grids were prepared, so only changes made by the fill count. Each
    // changed cell then tries both writers on the other grid while the outer fill is still
    // running.
    QObject::connect(grid->model(), &QAbstractItemModel::dataChanged, grid.get(), [&] {
        ++nested;
        Recordset again = memberById("R1");
        MemberInfo_Record_Display_To_Grid(again, other.get());
        Display_Grid_Member_Info(other.get(), 1, again);
    });
    Recordset rs = memberById("R1");
    MemberInfo_Record_Display_To_Grid(rs, grid.get());
    // Guards the test itself: if the signal never came, the untouched second grid would prove
    // nothing.
    EXPECT_GT(nested, 0);
    EXPECT_EQ(grid->TextMatrix(1, 1), "R1");
    // All 21 cells are untouched, so both nested calls returned without writing, even though their
    // target was a different grid.
    EXPECT_EQ(rowTexts(*other, 1), QStringList(21, "old"));
}

TEST_F(MemberQueries, SuggestionListsHoldDistinctTrimmedValuesInOrder) {
    addMember({.id = "S3", .name = " Zed "});
    addMember({.id = "S1", .name = QString::fromUtf8("Müller")});
    addMember({.id = "S2", .name = QString::fromUtf8("MÜLLER")});
    addMember({.id = "S4", .name = "Bert"});
    addMember({.id = "S5", .name = ""});
    addMember({.id = "S6", .name = QVariant()});
    addMember({.id = "S7", .name = "   "});
    QListWidget list;
    Search_Option_Data_AddItem_To_ListBox_for_Member(1, &list);
    const QStringList names = listTexts(list);
    // Seven rows give three entries. The two spellings of Müller fold into one, and the empty, the
    // null and the blank name are left out.
    ASSERT_EQ(names.size(), 3) << names.join("|").toStdString();
    EXPECT_EQ(names[0], "Zed");  // stored with its leading blank
    EXPECT_EQ(names[1], "Bert");
    // Which of the two spellings stands for the pair is left open, hence the comparison without
    // regard to case.
    EXPECT_EQ(names[2].compare(QString::fromUtf8("müller"), Qt::CaseInsensitive), 0);

    Search_Option_Data_AddItem_To_ListBox_for_Member(0, &list);
    // Option 0 lists the IDs. They replace the names instead of joining them, and members without
    // a usable name appear here too.
    EXPECT_EQ(listTexts(list), QStringList({"S1", "S2", "S3", "S4", "S5", "S6", "S7"}));
    Search_Option_Data_AddItem_To_ListBox_for_Member(2, &list);  // no such option: the list stays
    EXPECT_EQ(list.count(), 7);
    EXPECT_TRUE(recordedErrors().isEmpty());

    // Only the two list columns are accepted; the list is then left empty.
    Member_Name_IDNumber_Additem_ListBox_SQL(&list, " PNAME ");
    // Blanks around the column name and its case do not matter, so this is the name list with its
    // three entries again.
    EXPECT_EQ(list.count(), 3);
    Member_Name_IDNumber_Additem_ListBox_SQL(&list, "address");
    EXPECT_EQ(list.count(), 0);
    // The whole string has to be one of the two column names; merely beginning with one is not
    // enough. Each refusal is recorded once.
    Member_Name_IDNumber_Additem_ListBox_SQL(&list, "pname FROM member_info; --");
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(recordedErrors(),
              QStringList({"Member_Name_IDNumber_Additem_ListBox_SQL", "Member_Name_IDNumber_Additem_ListBox_SQL"}));
}

// The suggestion list read on demand: every window is a slice of the whole list,
// holds the entry the type-ahead would choose there, and widened to both ends
// gives the whole list back.
TEST_F(MemberQueries, SuggestionWindowIsASliceOfTheWholeList) {
    // 450 names, every seventh also in lower case (one distinct entry), with
    // blanks, empty and leading-blank names and a name beyond ASCII.
    objTodayMeasureDB.Execute(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 450) "
        "INSERT INTO member_info (id_num, pname, measure_date, measure_time) "
        "SELECT 'N' || x, CASE WHEN x % 7 = 0 THEN 'member ' ELSE 'Member ' END || (x / 2), '2024-01-02', "
        "'10:11:12' FROM n");
    addMember({.id = "B1", .name = " Zed "});
    addMember({.id = "B2", .name = "   "});
    addMember({.id = "B3", .name = ""});
    addMember({.id = "B4", .name = QString::fromUtf8("Müller")});
    addMember({.id = "B5", .name = "_under"});
    // The whole list: every distinct name in the column's order, trimmed, none empty.
    QListWidget whole;
    // The reference is read straight from the table, not through the function under test. Trimming
    // comes after sorting, so " Zed " keeps the place its leading blank gives it.
    for (Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT DISTINCT pname FROM member_info ORDER BY pname");
         !rs.IsEOF(); rs.MoveNext())
        if (!rs.Fields(0).toText().trimmed().isEmpty()) whole.addItem(rs.Fields(0).toText().trimmed());
    const QStringList all = listTexts(whole);
    // The halving is an integer division, so x = 14 and 15 give "member 7" and "Member 7", one
    // entry. The numbers run from 0 to 225, which makes 226 names; Zed, Müller and _under bring
    // the list to 229, more than the 200 a window may show.
    ASSERT_GT(all.size(), 220);  // more than one window holds
    // Returns the entry the type-ahead selects, or an empty string if there is no current item or
    // it is not selected. Two lists therefore also agree when neither finds a match.
    const auto chosen = [](QListWidget& list, const QString& text) {
        list.setProperty("tag", "NS");
        Compare_TextBox_And_ListBox_Text(text, &list);
        QListWidgetItem* item = list.currentItem();
        return item && item->isSelected() ? item->text() : QString();
    };
    // Whole names in another case (MEMBER 13), a mere beginning (z) and texts that no name starts
    // with (0) are mixed, since the window has to be placed sensibly in each case.
    const char* const texts[] = {"", "member 1", "MEMBER 13", "Member 224", "member 99", "zed", "z", "zz",
                                 "müLLER", "a", "_", "member 2x", "0"};
    for (const char* typed : texts) {
        const QString text = QString::fromUtf8(typed);
        SCOPED_TRACE(text.toStdString());
        QListWidget window;
        Member_Name_IDNumber_Additem_ListBox_SQL(&window, "pname", text);
        const QStringList shown = listTexts(window);
        // Even a text without a match must give some entries, because a window is a place in the
        // list and not a filter.
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_LE(shown.size(), 200);
        // The first entry shown fixes the position; from there on the window has to run along the
        // whole list without a gap.
        const int at = all.indexOf(shown.first());
        ASSERT_GE(at, 0);
        EXPECT_EQ(all.mid(at, shown.size()), shown);
        if (!text.isEmpty()) { EXPECT_EQ(chosen(window, text), chosen(whole, text)); }
        // The flag chooses the end to widen, and the call returns false once that end has nothing
        // more to add. If it kept returning true, these loops would not end.
        while (Member_Suggestions_More(&window, true)) {}
        while (Member_Suggestions_More(&window, false)) {}
        EXPECT_EQ(listTexts(window), all);
    }
    // The comparisons in the loop only show that both lists agree; these two fix what the answer
    // has to be.
    EXPECT_EQ(chosen(whole, "zed"), "Zed");
    EXPECT_EQ(chosen(whole, "MEMBER 224"), "Member 224");

    // The IDs read the same way; a column other than the two list columns leaves the list empty.
    QListWidget ids;
    Member_Name_IDNumber_Additem_ListBox_SQL(&ids, "id_num", "n44");
    // N440 to N449 begin with the same text, so the exact ID has to win over the longer ones.
    EXPECT_EQ(chosen(ids, "n44"), "N44");
    Member_Name_IDNumber_Additem_ListBox_SQL(&ids, "pname FROM member_info; --", "a");
    EXPECT_EQ(ids.count(), 0);
    // A refused list has nothing to continue from. Asking for more gives false and records no
    // second error, as the single entry below shows.
    EXPECT_FALSE(Member_Suggestions_More(&ids, true));
    EXPECT_EQ(recordedErrors(), QStringList({"Member_Name_IDNumber_Additem_ListBox_SQL"}));
}

TEST_F(MemberQueries, WrestlerModeCodes) {
    // Indexes 1 and 2 stand for the codes 5 and 7. An index outside the list, such as 3 or -1,
    // falls back to 0 like the first entry.
    const std::pair<int16_t, int16_t> indexToCode[] = {{0, 0}, {1, 5}, {2, 7}, {3, 0}, {-1, 0}};
    for (const auto& [index, code] : indexToCode) EXPECT_EQ(Get_WrestlerMode_Index_To_Code(index), code) << index;
    // The way back is no plain copy: 1 and 2 are valid indexes but not codes, so they give index
    // 0, as does -1.
    const std::pair<int16_t, int16_t> codeToIndex[] = {{0, 0}, {5, 1}, {7, 2}, {1, 0}, {2, 0}, {-1, 0}};
    for (const auto& [code, index] : codeToIndex) EXPECT_EQ(Get_WrestlerMode_Code_To_Index(code), index) << code;
}

}  // namespace
