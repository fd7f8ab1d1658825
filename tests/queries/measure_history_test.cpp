// The history grid of the measurement list window: one member's measurements of
// a period, with the columns by model, country and unit, children's rows, and
// the fill's own rules (period, ID or name, labels, no-data message, a second
// start while filling).
#include "database/measure_history.h"
#include "foundation/machine_state.h"
#include "platform/delay.h"
#include "platform/msgbox.h"
#include "queries_fixture.h"

#include <QLabel>
#include <QTimer>

#include <functional>

#include <utility>
#include <vector>

namespace {

using Columns = std::vector<std::pair<QString, QVariant>>;
using Cells = std::vector<std::pair<int, QString>>;

// Short marker words, so that an expected cell tells which judgement was picked. The first letter
// tells the three groups apart (P, B, F) and the second the grade, so "PO[25.0%]" can only come
// from strPBFOver and "BU[17.9kg/m2]" from strBMIUnder.
const char* const kWords =
    "[INI_RUNO_COMMENT]\r\n"
    "strPBFUnder=PU\r\nstrPBFStandard=PS\r\nstrPBFLowOver=PL\r\nstrPBFOver=PO\r\n"
    "strBMIUnder=BU\r\nstrBMIStandard=BS\r\nstrBMILowOver=BL\r\nstrBMIOver=BO\r\n"
    "strFATUnder=FU\r\nstrFATStandard=FS\r\nstrFATLowOver=FL\r\nstrFATOver=FO\r\n"
    "strHeigthWeightRunoUnder=Under\r\nstrHeigthWeightRunoOver=Over\r\n"
    "[INI_EDEMA_JUDGE]\r\nstrEDEMA=Edema\r\nstrEDEMALow=Slight\r\nstrEDEMAOptimal=Optimal\r\n";

// Each test sets the model, country and unit through globals, inserts rows with measure(), lays
// out a table with grid(), runs fill() and compares cell texts. Since the fill reads those
// globals, they must be set before fill() is called.
class MeasureHistory : public QueriesTest {
protected:
    void SetUp() override {
        QueriesTest::SetUp();
        writeLanguageIni(kWords);
        // The dates and times expected in the cells and in the no-data message are written in
        // these two formats.
        strShortDateFormat = "yyyy-mm-dd";
        strTimeFormat = "hh:mm:ss";
        keptLevelStep = strMVFLevelStep;
        // This word ends up in the cells: a whr_level of 7 is expected as "7 Level".
        strMVFLevelStep = "Level";
        keptRunoRatio = tfRunoWHRVSRDisplay;
        tfRunoWHRVSRDisplay = false;
        // Messages from an earlier test must not be counted by a test that expects exactly one.
        platform::msgboxClearShown();
    }
    void TearDown() override {
        strMVFLevelStep = keptLevelStep;
        tfRunoWHRVSRDisplay = keptRunoRatio;
        // Reset to a fixed value rather than a kept one. It stands here because TearDown also runs
        // when an ASSERT has left a test halfway, with another country still set.
        strMultiCountry = "ENGLISH";
        QueriesTest::TearDown();
    }

    // A measurement of member A001 ("Member") on the day, with the columns.
    void measure(const QString& date, const Columns& columns, const QString& time = "10:00:00",
                 const QString& id = "A001", const QString& name = "Member") {
        // The pinfo_index is 1 for every row, whatever ID and name are passed, so rows of "B002"
        // differ from those of "A001" only in the ID and name.
        QString names = "pinfo_index, id_number, mname, received_date, received_time";
        QString marks = "1, ?, ?, ?, ?";
        platform::DbParams params{id, name, date, time};
        // Column list, placeholders and parameters grow together, one entry each per turn; their
        // order must stay the same or values land in the wrong columns. The column name goes into
        // the SQL as it stands, while the value is bound.
        for (const auto& [column, value] : columns) {
            names += ", " + column;
            marks += ", ?";
            params.push_back(value.isValid() ? platform::DbParam(value) : platform::DbParam());
        }
        objTodayMeasureDB.Execute("INSERT INTO member_data (" + names + ") VALUES (" + marks + ")", params);
    }

    // The grid as the measurement list window lays it out: a header row and 40 rows.
    platform::FlexGrid& grid(int cols) {
        // The new grid replaces and destroys the previous one, so a reference from an earlier
        // grid() call must not be used after the next call.
        table = std::make_unique<platform::FlexGrid>();
        table->setCols(cols);
        table->setRows(41);
        return *table;
    }

    // The period is always the whole of 2024, so a test places a row outside it by choosing
    // another year. The result is the number of rows listed, and both labels are passed along to
    // be filled.
    int16_t fill(platform::FlexGrid& g, const QString& text = "A001", bool byID = true) {
        return Display_Grid_Member_Measure_Info_SQL(&g, text, byID, QDate(2024, 1, 1), QDate(2024, 12, 31), &memberID,
                                                    &memberName);
    }

    static void expectCells(const platform::FlexGrid& g, int row, const Cells& cells) {
        // Only the listed columns are compared. EXPECT lets the loop go on, so one run reports
        // each wrong column.
        for (const auto& [col, text] : cells) EXPECT_EQ(g.TextMatrix(row, col), text) << "column " << col;
    }

    std::unique_ptr<platform::FlexGrid> table;
    QLabel memberID, memberName;
    QString keptLevelStep;
    bool keptRunoRatio = false;
};

}  // namespace

TEST_F(MeasureHistory, DelkarDoreIIShowsTheEdemaValueWithItsJudgement) {
    strSelectMachine = "DELKAR DORE II";
    addMember({.id = "A001"});
    // The stored values differ from their texts in several places: sex "0" becomes "Female", fat
    // "4.5" gains a plus sign, whr_rate 0.9 becomes "0.90 (W.H.R.)", and edema 0.382 is joined
    // with the word for bujong_judge 2, giving "0.382Slight".
    measure("2024-03-01", {{"sex", "0"},         {"age", 40},           {"height", 172.5},      {"weight", 70.4},
                           {"pbf_rate", 25.3},   {"mbf_quantity", 17.8}, {"bmi", 23.6},          {"fat", "4.5"},
                           {"whr_rate", 0.9},    {"edema", 0.382},      {"bujong_judge", 2},    {"bcm_in_water", 22.3},
                           {"bcm_out_water", 14.1}, {"impedance", 480}, {"mvf_quantity", 1.2}});
    platform::FlexGrid& g = grid(32);
    ASSERT_EQ(fill(g), 1);
    expectCells(g, 1, {{0, "2024-03-01"}, {1, "10:00:00"}, {2, "A001"},      {3, "Female"},
                       {4, "40"},         {6, "172.5"},    {7, "70.4"},      {8, "25.3"},
                       {9, "17.8"},       {13, "23.6"},    {14, "+4.5"},     {17, "0.90 (W.H.R.)"},
                       {20, "480"},       {21, "22.3"},    {22, "14.1"},     {23, "0.382Slight"}});
    EXPECT_FALSE(g.TextMatrix(1, 29).isEmpty());  // the key the deletion reads
    EXPECT_EQ(memberID.text(), "A001");
    EXPECT_EQ(memberName.text(), "Member");
}

TEST_F(MeasureHistory, TheWideLayoutsFillTheirExtraColumnsByCountry) {
    const Columns values = {{"pbf_rate", 20},       {"edema", 0.38},          {"bujong_judge", 1},
                            {"mvf_quantity", 1.2},  {"msf_quantity", 3.4},    {"left_hand_muscle", 2.5},
                            {"trunk_muscle", 20.12}, {"left_hand_bmf", 1.25}, {"whr_level", 8},
                            {"vfa", 95},            {"right_foot_muscle", 0}};
    addMember({.id = "A001"});
    measure("2024-03-01", values);
    struct Case {
        const char* model;
        const char* country;
        Cells cells;
    } cases[] = {
        // CHINA with DELKAR DORE II: the fat and muscle masses, no Japanese columns.
        {"DELKAR DORE II", "CHINA",
         {{23, "0.380Optimal"}, {33, ""}, {34, ""}, {35, "1.2"}, {36, "3.4"}, {37, ""}, {42, "2.50"}, {44, ""},
          {46, "20.12"}}},
        // JAPAN with DELKAR DORE: also the levels and the segmental fat.
        {"DELKAR DORE", "JAPAN",
         {{23, "0.380Optimal"}, {33, "8"}, {34, "95"}, {35, "1.2"}, {36, "3.4"}, {37, "1.25"}, {42, "2.50"}, {46, "20.12"}}},
        // Any other case writes none of them, whatever the grid's width.
        {"DELKAR DORE II", "ENGLISH", {{33, ""}, {35, ""}, {42, ""}}},
    };
    // The same stored measurement serves all cases; only the model and country change. A new grid
    // for each turn keeps texts of the previous case from being taken for those of the current
    // one.
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        // 47 columns are needed because the highest column checked is 46.
        platform::FlexGrid& g = grid(47);
        ASSERT_EQ(fill(g), 1) << c.model << " " << c.country;
        for (const auto& [col, text] : c.cells)
            EXPECT_EQ(g.TextMatrix(1, col), text) << c.model << " " << c.country << " column " << col;
    }
}

TEST_F(MeasureHistory, Eza461ShowsTheVisceralLevelInKilogramsAndTheCellWatersInPounds) {
    strSelectMachine = "EZA 461";
    addMember({.id = "A001"});
    // The row holds both pairs of water values, bcm_in_water with bcm_out_water and icf with ecf,
    // with different numbers, so the cells show which pair was read.
    measure("2024-03-01", {{"height", 67.0}, {"weight", 150.2}, {"pbf_rate", 20}, {"whr_rate", 0.85},
                           {"whr_level", 7}, {"bcm_in_water", 22.3}, {"bcm_out_water", 14.1}, {"icf", 30.0},
                           {"ecf", 12.5}, {"IsKgLb", 1}});
    platform::FlexGrid& g = grid(32);
    ASSERT_EQ(fill(g), 1);
    expectCells(g, 1, {{17, "7 Level"}, {21, "22.3"}, {22, "14.1"}});

    // The stored row stays the same and only the unit changes. The weight is still 150.2, so
    // nothing is converted; the height 67.0 is split as 5 x 12 + 7 inches.
    tfCurrentIsKgLb = true;
    platform::FlexGrid& pounds = grid(32);
    ASSERT_EQ(fill(pounds), 1);
    expectCells(pounds, 1, {{6, "5 ft 7.0 in"}, {7, "150.2"}, {17, "0.85 (W.H.R.)"}, {21, "30.0"}, {22, "12.5"}});
}

TEST_F(MeasureHistory, Trellimar520InPoundsListsOnlyThePoundMeasurementsWithTheGoalColumns) {
    strSelectMachine = "TRELLIMAR 520";
    tfCurrentIsKgLb = true;
    addMember({.id = "A001", .isKgLb = 1});
    // Within the period and of the same member, yet left out because its IsKgLb is 0. Were it
    // listed, it would come first and the count would be 2.
    measure("2024-03-01", {{"IsKgLb", 0}, {"weight", 70}}, "08:00:00");
    measure("2024-03-02", {{"IsKgLb", 1}, {"height", 70.5}, {"weight", 154.3}, {"pbf_rate", 22}, {"icf", 40.1},
                           {"ecf", 20.2}, {"goal_target_pbf", "15"}, {"goal_predicted_weight", "0"},
                           {"wrestler_min_weight", "140.5"}});
    platform::FlexGrid& g = grid(54);
    ASSERT_EQ(fill(g), 1);
    expectCells(g, 1, {{0, "2024-03-02"}, {6, "5 ft 10.5 in"}, {7, "154.3"}, {21, "40.1"}, {22, "20.2"},
                       {47, "15"}, {48, ""}, {49, ""}, {52, "140.5"}, {53, ""}});
    EXPECT_TRUE(g.TextMatrix(2, 0).isEmpty());
}

TEST_F(MeasureHistory, AChildsRowShowsJudgementsAndPercentilesInsteadOfNumbers) {
    strSelectMachine = "SUVO RUNO";
    addMember({.id = "A001"});
    // Body fat 25 lies above the top limit 20, giving "PO", and bmi 17.9 lies below the low limit
    // 18, giving "BU". The body age, cell water and bujong_judge are stored so that the empty
    // cells 5, 21 and 23 prove they are held back, not merely absent.
    const Columns child = {{"height_xposition_for_runo", 12}, {"pbf_rate", 25}, {"pbf_low_limit", 10},
                           {"pbf_top_limit", 20}, {"bmi", 17.9}, {"bmi_low_limit", 18}, {"bmi_top_limit", 23},
                           {"bmi_max_limit", 25}, {"fat", "0"}, {"body_age", 9}, {"bmr", 1100},
                           {"bcm_in_water", 10.2}, {"bujong_judge", 1}};
    // The stored number is in tenths of a percent: 500 reads "50%", 25 is 2.5 and falls under 3%,
    // 975 is 97.5 and falls over 97%. "Under" and "Over" come from kWords.
    const std::pair<int, const char*> percentiles[] = {{25, "Under 3%"}, {5, "Under 3%"}, {975, "Over 97%"},
                                                       {500, "50%"}};
    int day = 1;
    for (const auto& [stored, text] : percentiles) {
        Columns values = child;
        values.push_back({"height_for_runo", stored});
        values.push_back({"weight_for_runo", stored});
        // One day per entry, padded to two digits, makes grid row n show entry n - 1, which the
        // check below relies on.
        measure(QString("2024-03-%1").arg(day++, 2, 10, QChar('0')), values);
    }
    // This row has a height_for_runo too but no height_xposition_for_runo; it is expected with
    // plain numbers and an empty column 30.
    measure("2024-03-09", {{"pbf_rate", 20}, {"body_age", 30}, {"fat", "0"}, {"height_for_runo", 500}});  // an adult
    platform::FlexGrid& g = grid(32);
    ASSERT_EQ(fill(g), 5);
    for (int row = 1; row <= 4; ++row) {
        expectCells(g, row, {{5, ""}, {8, "PO[25.0%]"}, {13, "BU[17.9kg/m2]"}, {14, "FS[+0.0%]"}, {18, ""},
                             {21, ""}, {23, ""}, {30, percentiles[row - 1].second}, {31, percentiles[row - 1].second}});
    }
    expectCells(g, 5, {{5, "30"}, {8, "20.0"}, {14, "0.0"}, {30, ""}});
}

TEST_F(MeasureHistory, TheFillKeepsToThePeriodAndTheSearchedIdOrNameInTheOrderReceived) {
    strSelectMachine = "EZA 461";
    addMember({.id = "A001"});
    // The rows go in out of order, and pbf_rate serves as their mark. Sorted by date and then time
    // they read 23, 24, 21: 18:00 on the first of May comes before 08:00 on the second.
    measure("2024-05-02", {{"pbf_rate", 21}}, "09:00:00");
    measure("2023-12-31", {{"pbf_rate", 22}});  // before the period
    measure("2024-05-01", {{"pbf_rate", 23}}, "18:00:00");
    measure("2024-05-02", {{"pbf_rate", 24}}, "08:00:00");
    measure("2024-05-03", {{"pbf_rate", 25}}, "08:00:00", "B002", "Other");
    platform::FlexGrid& g = grid(32);
    ASSERT_EQ(fill(g), 3);
    EXPECT_EQ(g.TextMatrix(1, 8), "23.0");
    EXPECT_EQ(g.TextMatrix(2, 8), "24.0");
    EXPECT_EQ(g.TextMatrix(3, 8), "21.0");
    EXPECT_TRUE(g.TextMatrix(4, 0).isEmpty());

    platform::FlexGrid& byName = grid(32);
    ASSERT_EQ(fill(byName, "  other ", false), 1);  // trimmed; the stored name compares without regard to case
    EXPECT_EQ(byName.TextMatrix(1, 2), "B002");
    // The labels take the stored ID and name, not the text typed in the search.
    EXPECT_EQ(memberID.text(), "B002");
    EXPECT_EQ(memberName.text(), "Other");
}

TEST_F(MeasureHistory, APeriodWithoutMeasurementsShowsTheNoDataMessageAndEmptiesTheLabels) {
    strSelectMachine = "EZA 461";
    platform::FlexGrid& g = grid(32);
    // A mark in the grid, to show that a fill without data leaves the cells alone although it
    // empties the labels.
    g.setTextMatrix(1, 0, "kept");
    memberID.setText("old");
    memberName.setText("old");
    const std::pair<const char*, QString> messages[] = {
        {"ENGLISH", "Search period : 2024-01-01 ~ 2024-12-31\r\n\r\nThere are no measured data.\r\n\r\n"
                    "Inquire again after checking the date."},
        {"KOREA", QString::fromUtf8("조회 일자 : 2024-01-01 ~ 2024-12-31\r\n\r\n측정된 데이타가 없습니다. \r\n\r\n"
                                    "날짜를 확인한 후 다시 조회하여 주십시오.")},
    };
    for (const auto& [country, text] : messages) {
        strMultiCountry = country;
        // Cleared on each turn so that the count of one holds for this country alone.
        platform::msgboxClearShown();
        EXPECT_EQ(fill(g), 0);
        // ASSERT, because the lines below read the first entry and must not run on an empty list.
        ASSERT_EQ(platform::msgboxShown().size(), 1u);
        EXPECT_EQ(platform::msgboxShown()[0].text, text);
        EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbInformation);
    }
    EXPECT_EQ(g.TextMatrix(1, 0), "kept");
    EXPECT_TRUE(memberID.text().isEmpty());
    EXPECT_TRUE(memberName.text().isEmpty());
}

TEST_F(MeasureHistory, ASecondStartWhileTheGridFillsIsIgnored) {
    strSelectMachine = "EZA 461";
    addMember({.id = "A001"});
    // The fill lets window events through once 25 ms have passed on the pacers'
    // clock; here that clock moves 25 ms at every reading, so it does so at the
    // first row whatever the machine's speed.
    constexpr int kRows = 300;
    const std::function<qint64()> realClock = Event_Pacer_Clock;
    qint64 now = 0;
    Event_Pacer_Clock = [&now] { return now += 25; };
    // Puts the clock back on every way out, also when an ASSERT returns early. It is declared
    // after realClock and now, so it is destroyed before them and the clock never refers to a dead
    // variable.
    struct Restore {
        const std::function<qint64()>& clock;
        ~Restore() { Event_Pacer_Clock = clock; }
    } restore{realClock};
    // One statement makes 300 rows: row x is received x seconds after midnight, so the order
    // received is the order of x, and its pbf_rate is x + 10.
    objTodayMeasureDB.Execute(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < ?) "
        "INSERT INTO member_data (pinfo_index, id_number, mname, received_date, received_time, pbf_rate) "
        "SELECT 1, 'A001', 'Member', '2024-02-01', time(x, 'unixepoch'), x + 10 FROM n",
        {kRows});
    platform::FlexGrid& g = grid(32);
    bool outerDone = false;
    int nested = -1;
    // Runs while the fill lets window events through.
    QTimer::singleShot(0, [&] {
        // Starts a second fill on the same grid. The flag keeps a late timer from passing for a
        // nested start; nested would then stay -1.
        if (!outerDone) nested = fill(g);
    });
    // 300 rows are more than the 40 the grid was laid out with, so the fill also has to make room.
    EXPECT_EQ(fill(g), kRows);
    outerDone = true;
    // 0 means the second start ran and was turned away; -1 means it never ran during the first
    // fill.
    ASSERT_EQ(nested, 0) << "the second start did not come while the first one filled";
    // First, middle and last row must hold 11.0, 210.0 and 310.0, which shows that the second
    // start did not disturb the first.
    for (int row : {1, 200, kRows}) EXPECT_EQ(g.TextMatrix(row, 8), QString::number(row + 10) + ".0");
}
