// The measurement export window: its grid's shapes and widths by model, country
// and unit, the cells of every rule, the search with its range messages and
// growth, the sort, the file panel and the saves, and a search cancelled while
// it fills.
#include "database/measure_queries.h"
#include "foundation/locale.h"
#include "foundation/machine_state.h"
#include "history/export_grid.h"
#include "history/frm_search_member_measure_data.h"
#include "platform/decimal_comma.h"
#include "export_test_support.h"
#include "history_fixture.h"

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>

#include <set>

using ::testing::HasSubstr;
using namespace search_measure_data;
using history_test::Add_Measure;
using history_test::Columns;

namespace {

// Adds to the list-window fixture the four settings that the export grid's texts and columns
// depend on, plus the folder chooser the save panel calls. All five are globals, so they are kept
// before a test and put back after it; otherwise one case's country or chooser would reach the
// next test in the same process.
class ExportTest : public ListWindowTest {
protected:
    // The base set-up goes first because it makes the root folder, prepares the installation and
    // opens the databases. Only then are the words for the children's rows and edema written and
    // the settings pinned, so the cell texts expected below depend on nothing left by an earlier
    // test.
    void SetUp() override {
        ListWindowTest::SetUp();
        writeLanguageIni(history_test::kWords);
        // Filled by position: country, level word, ID-letters flag, ratio flag. The order must
        // match the members of `kept`, and the line must stay above the assignments that overwrite
        // these globals.
        kept = {strMultiCountry, strMVFLevelStep, tfCharIDState, tfRunoWHRVSRDisplay};
        strMultiCountry = "ENGLISH";
        strMVFLevelStep = "Level";
        tfCharIDState = false;
        tfRunoWHRVSRDisplay = false;
        intUsedIDNumberLength = 5;
        keptFolder = Choose_Export_Folder;
        // Message boxes are recorded in one shared log. Emptying it here means lastMessage() can
        // find only what the present test caused.
        platform::msgboxClearShown();
    }
    // Puts back this class's settings first and leaves the rest to the base, which closes the
    // databases and restores the model, formats and unit. Those are not in `kept`, so tests here
    // may change them freely.
    void TearDown() override {
        strMultiCountry = kept.country;
        strMVFLevelStep = kept.levelStep;
        tfCharIDState = kept.charId;
        tfRunoWHRVSRDisplay = kept.runoRatio;
        Choose_Export_Folder = keptFolder;
        ListWindowTest::TearDown();
    }

    // The grid as set up for the present model and country, filled with every
    // row of member_data in the search's order.
    std::unique_ptr<platform::FlexGrid> filled() {
        // The grid is handed over by unique_ptr because its rows are written when they are first
        // read; it has to outlive this method for the tests to read them.
        auto grid = std::make_unique<platform::FlexGrid>();
        GridMeasure_GridSetting(grid.get());
        platform::Recordset rs = objTodayMeasureDB.OpenRecordset("SELECT * FROM member_data ORDER BY simple_index");
        // The fill gets a local copy of the unit flag instead of the global. The TRELLIMAR 520
        // test checks that rows with a unit of their own leave tfCurrentIsKgLb as it was.
        bool unit = tfCurrentIsKgLb;
        Display_Grid_Member_Measure_Info_For_Convert(grid.get(), rs, 1, unit);
        return grid;
    }

    // The watcher must exist before the window is shown, because the show call returns only when
    // the window closes. Its timer fires inside that modal loop, asks for the form again at each
    // tick, runs the steps and closes the window. If the form never becomes visible, the steps do
    // not run and ran() reports it.
    static void In_Export_Window(const std::function<void()>& steps) {
        const history_test::While_Shown open([] { return frmSearchMemberMeasureData.form; }, steps);
        Show_frmSearchMemberMeasureData();
        EXPECT_TRUE(open.ran()) << "the window did not open";
    }

    // With no message shown it gives an empty text, so a comparison fails with a readable
    // difference instead of calling back() on an empty list.
    static QString lastMessage() {
        const auto& shown = platform::msgboxShown();
        return shown.empty() ? QString() : shown.back().text;
    }

private:
    // The members stand in the order in which SetUp lists the globals. Two neighbours have the
    // same type, so a swap would still compile and would put back the wrong values.
    struct {
        QString country, levelStep;
        bool charId, runoRatio;
    } kept;
    decltype(Choose_Export_Folder) keptFolder;
};

// Counts the rows that have a text in column 0, the date, and skips the titles in row 0. Rows()
// cannot be used for this, as the grid keeps 41 rows even when little or nothing was found.
int Filled_Rows(const platform::FlexGrid& grid) {
    int n = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (!grid.TextMatrix(r, 0).isEmpty()) ++n;
    return n;
}

}  // namespace

// Builds an empty grid for each combination of model, country and unit and compares only the
// columns named in the case. No records are needed, since GridMeasure_GridSetting works from the
// global settings alone in this test.
TEST_F(ExportTest, GridShapesAndVisibleColumnsByModelCountryAndUnit) {
    struct Case {
        const char* model;
        const char* country;
        bool pounds;
        int cols;
        std::vector<std::pair<int, int>> widths;  // column, width (-1: wider than 100)
        std::set<int> visibleBeyond34;            // empty: check none beyond 34
    };
    // The same model appears with different settings so that one influence shows at a time. QALM
    // 610 has column 20 at 2850 in ENGLISH, 4500 in GERMAN and 0 in pounds, while column 5 stays
    // at 1500 in pounds.
    const Case cases[] = {
        {"QALM 610", "ENGLISH", false, 35,
         {{0, 1875}, {2, 1500}, {3, 3000}, {17, 0}, {18, 2850}, {20, 2850}, {22, 0}, {24, 0}, {25, 1650}, {32, 0}, {33, 0}},
         {}},
        {"QALM 610", "GERMAN", false, 35,
         {{9, 2700}, {12, 1800}, {16, 2250}, {18, 2250}, {19, 3750}, {20, 4500}, {21, 2250}, {27, 3150}, {30, 1500}},
         {}},
        {"QALM 610", "ENGLISH", true, 35, {{6, 0}, {13, 0}, {15, 0}, {20, 0}, {25, 0}, {26, 0}, {28, 0}, {31, 0}, {5, 1500}},
         {}},
        {"DELKAR DORE II", "KOREA", false, 35, {{22, 1560}, {23, 1560}, {24, 2100}}, {}},
        {"QALM 810", "KOREA", false, 35, {{22, 0}, {24, 2100}}, {}},
        {"SUVO RUNO", "ENGLISH", false, 35, {{9, 2250}, {14, 3000}, {15, 1950}, {24, 0}, {33, 2250}}, {}},
        {"EZA 461", "ENGLISH", false, 35, {{2, 975}, {31, 0}}, {}},
        {"TRELLIMAR 520", "ENGLISH", false, 57,
         {{27, 0}, {31, 0}, {35, 0}, {49, 0}, {50, 2550}, {51, 3000}, {52, 3150}, {53, 2550}, {54, 0}, {56, 0}},
         {50, 51, 52, 53}},
        {"DELKAR DORE", "JAPAN", false, 50, {{35, -1}, {36, -1}, {44, -1}, {49, -1}, {24, 2100}},
         {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49}},
        {"DELKAR DORE II", "CHINA", false, 50, {{22, 1560}}, {38, 39, 45, 46, 47, 48, 49}},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        tfCurrentIsKgLb = c.pounds;
        // A new grid for each case, so that a width left by the case before cannot pass for one
        // set now.
        platform::FlexGrid grid;
        GridMeasure_GridSetting(&grid);
        const std::string label = std::string(c.model) + " " + c.country + (c.pounds ? " lb" : "");
        EXPECT_EQ(grid.Cols(), c.cols) << label;
        EXPECT_EQ(grid.Rows(), 41) << label;
        EXPECT_EQ(grid.TextMatrix(0, 3), "Member Name") << label;
        for (const auto& [col, width] : c.widths) {
            if (width < 0)
                EXPECT_GT(grid.ColWidth(col), 100) << label << " column " << col;
            else
                EXPECT_EQ(grid.ColWidth(col), width) << label << " column " << col;
        }
        // Collects the columns from 35 up that have a width. A grid of 35 columns ends at 34, so
        // the loop does not run and the set stays empty. With 57 columns it looks at 35 to 56, and
        // for TRELLIMAR 520 only 50 to 53 may remain.
        std::set<int> visible;
        for (int col = 35; col < grid.Cols(); ++col)
            if (grid.ColWidth(col) > 0) visible.insert(col);
        EXPECT_EQ(visible, c.visibleBeyond34) << label;
    }
}

// Each case stores one measurement, fills a grid for its model and country, and compares chosen
// cells of row 1. The cases start from an adult's or a child's row and change only the columns
// their rule looks at.
TEST_F(ExportTest, CellsFollowTheirRules) {
    struct Case {
        const char* what;
        const char* model;
        const char* country;
        Columns columns;
        std::vector<std::pair<int, QString>> cells;
    };
    // Holds no pbf_rate on purpose: each adult case adds its own, because that value decides
    // whether many of the other cells are shown at all.
    const Columns adult = {{"sex", "1"}, {"age", 40}, {"height", 172.5}, {"weight", 60.2}, {"bmi", 22.1},
                           {"std_weight", 55}, {"whr_rate", 0.85}, {"impedance", 500}, {"body_age", 38},
                           {"mbf_quantity", 12.1}, {"lbm_quantity", 48.1}, {"tbw_quantity", 35.2},
                           {"muscle_quantity", 44.3}, {"fat", 9.5}, {"waist_measurement", 80}, {"bmr", 1500},
                           {"calory", 2300}};
    // A base row with some columns replaced or added.
    const auto merged = [](Columns base, const Columns& more) {
        // A column already in the base is replaced, not added again, so it is named only once in
        // the INSERT. The base came in by value and the shared rows stay unchanged. Names are
        // compared as QLatin1String because == on two const char* compares addresses, not letters.
        for (const auto& [column, value] : more) {
            auto it = std::find_if(base.begin(), base.end(),
                                   [name = column](const auto& c) { return QLatin1String(c.first) == QLatin1String(name); });
            if (it != base.end()) it->second = value;
            else base.emplace_back(column, value);
        }
        return base;
    };
    const auto with = [&](const Columns& more) { return merged(adult, more); };
    // The limits make the words predictable. P.B.F. 12.3 is below 15 and gives PU, 27 is above 25
    // and gives PL, 30 gives PO. BMI 16 lies between 14 and 18 and gives BS. The words themselves
    // come from kWords in Language.ini.
    const Columns kid = {{"age", 9}, {"runo_kids_state", 1}, {"pbf_rate", 12.3}, {"pbf_low_limit", 15},
                         {"pbf_top_limit", 25}, {"bmi", 16}, {"bmi_low_limit", 14}, {"bmi_top_limit", 18},
                         {"bmi_max_limit", 20}, {"fat", 0}};
    const auto kidWith = [&](const Columns& more) { return merged(kid, more); };
    // At P.B.F. 2.5 the composition cells are blank while height, weight, BMI and impedance stay;
    // at 3 they are all shown. Percentiles are held in tenths: 455 shows 45%, 25 falls under 3%
    // and 975 goes over 97%, with the number before the word for KOREA and CHINA and after it for
    // ENGLISH. A whr_level of 9 replaces the ratio, while 0 leaves 0.85 in place. A zero protein,
    // systolic or goal_control value gives an empty cell.
    const Case cases[] = {
        {"P.B.F. 2.5 blanks", "QALM 610", "JAPAN", with({{"pbf_rate", 2.5}}),
         {{6, ""}, {9, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}, {15, ""}, {17, ""}, {19, ""}, {20, ""},
          {7, "172.5"}, {8, "60.2"}, {14, "22.1"}, {16, "55.0"}, {18, "0.85 (W.H.R.)"}, {21, "500"}, {3, "Member 1"}}},
        {"P.B.F. 3 keeps", "QALM 610", "JAPAN", with({{"pbf_rate", 3}}),
         {{6, "38"}, {9, "3.0"}, {13, "44.3"}, {15, "+9.5"}, {17, "80.0"}, {19, "1500"}, {20, "2300"}}},
        {"fatness +5.2", "QALM 610", "ENGLISH", with({{"pbf_rate", 20}, {"fat", 5.2}}), {{15, "+5.2"}}},
        {"fatness -3.4", "QALM 610", "ENGLISH", with({{"pbf_rate", 20}, {"fat", -3.4}}), {{15, "-3.4"}}},
        {"fatness 0", "QALM 610", "ENGLISH", with({{"pbf_rate", 20}, {"fat", 0}}), {{15, "0.0"}}},
        {"waist at 17", "QALM 610", "JAPAN", with({{"pbf_rate", 20}, {"age", 17}}), {{17, ""}}},
        {"kids fatness 0", "RUNO 627", "ENGLISH", kid, {{15, "FS[+0.0%]"}, {9, "PU[12.3%]"}, {14, "BS[16.0kg/m2]"}}},
        {"kids P.B.F. 27", "RUNO 627", "ENGLISH", kidWith({{"pbf_rate", 27}}), {{9, "PL[27.0%]"}}},
        {"kids P.B.F. 30", "RUNO 627", "ENGLISH", kidWith({{"pbf_rate", 30}}), {{9, "PO[30.0%]"}}},
        {"percentile 25 KOREA", "RUNO 627", "KOREA", kidWith({{"height_for_runo", 25}, {"weight_for_runo", 455}}),
         {{33, "3% Under"}, {34, "45%"}}},
        {"percentile 25 ENGLISH", "RUNO 627", "ENGLISH", kidWith({{"height_for_runo", 25}, {"weight_for_runo", 975}}),
         {{33, "Under 3%"}, {34, "Over 97%"}}},
        {"percentile 975 CHINA", "RUNO 627", "CHINA", kidWith({{"height_for_runo", 975}}), {{33, "97% Over"}}},
        {"DK2 KOREA edema", "DELKAR DORE II", "KOREA",
         with({{"pbf_rate", 20}, {"edema", 0.123}, {"bujong_judge", 2}, {"bcm_in_water", 20.5},
               {"bcm_out_water", 12.2}}),
         {{22, "20.5"}, {23, "12.2"}, {24, "0.123Slight"}}},
        {"QALM 610 edema word alone", "QALM 610", "KOREA", with({{"pbf_rate", 20}, {"edema", 0.123}, {"bujong_judge", 3}}),
         {{24, "Edema"}}},
        {"NUVA level 9", "NUVA", "ENGLISH", with({{"pbf_rate", 20}, {"whr_level", 9}}), {{18, "9 Level"}}},
        {"NUVA level 0", "NUVA", "ENGLISH", with({{"pbf_rate", 20}, {"whr_level", 0}}), {{18, "0.85 (W.H.R.)"}}},
        {"protein and blood pressure", "QALM 610", "ENGLISH",
         with({{"pbf_rate", 20}, {"protein_quantity", 0}, {"mineral_quantity", 3.4}, {"sys", 0}, {"dias", 80}}),
         {{25, ""}, {26, "3.4"}, {27, ""}, {29, "80"}}},
        {"DK2 CHINA extras", "DELKAR DORE II", "CHINA",
         with({{"pbf_rate", 20}, {"mvf_quantity", 1.2}, {"vfa", 90}, {"trunk_muscle", 0}, {"left_hand_muscle", 2.34}}),
         {{38, "1.2"}, {37, ""}, {49, ""}, {45, "2.34"}}},
        {"TL520 goal", "TRELLIMAR 520", "ENGLISH", with({{"pbf_rate", 20}, {"goal_target_pbf", 18}, {"goal_control", 0}}),
         {{50, "18"}, {53, ""}}},
    };
    for (const Case& c : cases) {
        // The table is emptied for each case, so the one row added next is the one found in grid
        // row 1.
        objTodayMeasureDB.Execute("DELETE FROM member_data");
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        // The ID "1" also makes the name "Member 1", which the first case expects in column 3.
        Add_Measure("1", "2024-03-05", "10:00:00", c.columns);
        const auto grid = filled();
        for (const auto& [col, text] : c.cells) EXPECT_EQ(grid->TextMatrix(1, col), text) << c.what << ", column " << col;
    }
}

// On this model the row's own IsKgLb chooses the unit, not the setting of the program. The rows
// alternate so that a unit carried over from the row before would show.
TEST_F(ExportTest, TL520RowsTakeTheirOwnUnitWithoutLeakingIt) {
    strSelectMachine = "TRELLIMAR 520";
    tfCurrentIsKgLb = false;
    Add_Measure("1", "2024-03-05", "10:00:00", {{"IsKgLb", 1}, {"height", 65.5}, {"weight", 150.2}});
    Add_Measure("1", "2024-03-06", "10:00:00", {{"IsKgLb", 0}, {"height", 172.5}, {"weight", 60.2}});
    // An invalid QVariant becomes an empty parameter in Add_Measure, so this row is stored without
    // a unit.
    Add_Measure("1", "2024-03-07", "10:00:00", {{"IsKgLb", QVariant()}, {"height", 170}, {"weight", 61}});
    const auto grid = filled();
    // 65.5 inches are 5 times 12 plus 5.5, hence 5 ft 5.5 in.
    EXPECT_EQ(grid->TextMatrix(1, 7), "5 ft 5.5 in");
    EXPECT_EQ(grid->TextMatrix(1, 8), "150.2 lb");
    EXPECT_EQ(grid->TextMatrix(2, 7), "172.5 cm");
    EXPECT_EQ(grid->TextMatrix(2, 8), "60.2 kg");
    EXPECT_EQ(grid->TextMatrix(3, 8), "61.0 kg") << "a row without a unit keeps the one before";
    // The first row was in pounds, yet the program's own unit must still be kilograms once all
    // rows are written.
    EXPECT_FALSE(tfCurrentIsKgLb);
}

TEST_F(ExportTest, RowsReadLaterKeepTheSettingsOfTheirSearch) {
    // A row's texts are made when it is first read: settings changed after the
    // search (a member in pounds chosen meanwhile, another format) do not reach them.
    strSelectMachine = "QALM 410";
    // 60.25 is exact in binary and lies halfway between two tenths. The expected 60.3 therefore
    // shows that halves are rounded up; rounding to the even digit would give 60.2.
    Add_Measure("1", "2024-03-05", "10:00:00", {{"weight", 60.25}, {"height", 172.5}, {"whr_rate", 0.85}});
    const auto grid = filled();
    // Each change would be visible if it reached the row: the date would read 05/03/2024 and the
    // height 172,5. The grid is filled but row 1 has not been read yet, which is the state this
    // test needs.
    tfCurrentIsKgLb = true;
    strShortDateFormat = "dd/mm/yyyy";
    tfDecimalComma = true;
    strMultiCountry = "GERMAN";
    EXPECT_EQ(grid->TextMatrix(1, 0), "2024-03-05");
    EXPECT_EQ(grid->TextMatrix(1, 7), "172.5");
    EXPECT_EQ(grid->TextMatrix(1, 8), "60.3");
    EXPECT_EQ(grid->TextMatrix(1, 18), "0.85 (W.H.R.)");
    EXPECT_TRUE(tfCurrentIsKgLb && tfDecimalComma) << "the settings of now are back after the row is written";
    EXPECT_EQ(strShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(strMultiCountry, "GERMAN");
    // The decimal comma is not among the settings that ExportTest, ListWindowTest or WritersTest
    // put back, so the test resets it itself. The other three changed above are restored by
    // TearDown.
    tfDecimalComma = false;
}

// Walks through the range checks in the order the window makes them: dates the wrong way round, no
// starting ID, no last ID, start above end, and at last a valid range that finds nothing.
TEST_F(ExportTest, WindowOpensOnAllDataAndChecksItsRanges) {
    // Set before the window opens, because the test expects the ID option to be disabled already
    // when the window appears.
    tfCharIDState = true;
    In_Export_Window([] {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        EXPECT_TRUE(w.optSearchOption[2]->isChecked());
        EXPECT_FALSE(w.optSearchOption[0]->isEnabled()) << "letters in IDs: no ID range";
        EXPECT_FALSE(w.dtpSearchStartDate->isVisible());
        EXPECT_FALSE(w.txtSearchIDStart->isVisible());
        EXPECT_EQ(w.dtpSearchStartDate->date(), QDate::currentDate().addDays(-30));
        EXPECT_EQ(w.GridNormalMeasure->Rows(), 41);
        EXPECT_EQ(w.GridNormalMeasure->Cols(), 35);

        tfCharIDState = false;
        w.optSearchOption[1]->setChecked(true);
        EXPECT_TRUE(w.dtpSearchStartDate->isVisible());
        w.dtpSearchStartDate->setDate(QDate(2024, 3, 5));
        // The end is one day before the start, the smallest reversal there is.
        w.dtpSearchEndDate->setDate(QDate(2024, 3, 4));
        cmdSearchData_Click();
        EXPECT_THAT(lastMessage().toStdString(), HasSubstr("Starting date of search period should be ahead of the last date."));

        // setChecked works on a disabled button too, so the ID range can be chosen here although
        // the option was disabled when the window opened.
        w.optSearchOption[0]->setChecked(true);
        EXPECT_FALSE(w.dtpSearchStartDate->isVisible());
        EXPECT_TRUE(w.txtSearchIDStart->isVisible());
        // The ID box takes the place of the start date, so only one of the two may be visible at a
        // time.
        EXPECT_EQ(w.txtSearchIDStart->geometry().topLeft(), w.dtpSearchStartDate->geometry().topLeft());
        cmdSearchData_Click();
        EXPECT_EQ(lastMessage(), "Starting ID number is not inputted.\r\n\r\nInput starting ID number again.");
        w.txtSearchIDStart->setText("7");
        cmdSearchData_Click();
        EXPECT_EQ(lastMessage(), "The last ID number is not inputted.\r\n\r\nInput the last ID number again.");
        // The range is now 7 to 5, which is refused.
        w.txtSearchIDEnd->setText("5");
        cmdSearchData_Click();
        EXPECT_THAT(lastMessage().toStdString(), HasSubstr("Starting ID number of search range should be smaller"));
        // Equal ends are a valid range of one ID. The search is carried out and finds no
        // measurements, so the message is about missing data and no longer about the input.
        w.txtSearchIDStart->setText("00005");
        w.txtSearchIDEnd->setText("00005");
        cmdSearchData_Click();
        EXPECT_EQ(lastMessage(), "Search ID : 00005 ~ 00005\r\n\r\nThere are no measured data. \r\n\r\n"
                                 "Search again after checking ID number.");
        EXPECT_EQ(Filled_Rows(*w.GridNormalMeasure), 0);
    });
}

// Three searches' worth of state in one window: the grid grows for 120 rows, shrinks again for 4,
// and those 4 are then sorted by two headings.
TEST_F(ExportTest, SearchesGrowTheGridAndSortByHeading) {
    // One row a day from January 1, so February 9 and 10 are the 40th and 41st rows, with weights
    // 63.9 and 64.0. Both fall in the date range searched later.
    history_test::Add_Measures("00005", "2024-01-01", 120);
    Add_Measure("00004", "2024-02-10", "09:00:00", {{"weight", 70}});
    Add_Measure("00006", "2024-02-09", "23:00:00", {{"weight", 9.8}});
    In_Export_Window([] {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        platform::FlexGrid* grid = w.GridNormalMeasure;
        w.optSearchOption[0]->setChecked(true);
        w.txtSearchIDStart->setText("00005");
        w.txtSearchIDEnd->setText("00005");
        cmdSearchData_Click();
        // 120 measurements and the title row. The last row must also have the height of the
        // others, as it did not exist when the grid was set up.
        EXPECT_EQ(grid->Rows(), 121);
        EXPECT_EQ(Filled_Rows(*grid), 120);
        EXPECT_EQ(grid->RowHeight(120), 385);
        EXPECT_FALSE(w.ProgressBarSearch->isVisible());

        w.optSearchOption[1]->setChecked(true);
        w.dtpSearchStartDate->setDate(QDate(2024, 2, 9));
        w.dtpSearchEndDate->setDate(QDate(2024, 2, 10));
        cmdSearchData_Click();
        // ASSERT leaves only the steps lambda; While_Shown still closes the window afterwards. The
        // same holds for the other ASSERTs inside window steps.
        ASSERT_EQ(Filled_Rows(*grid), 4);  // two of member 5 and one each of members 4 and 6
        EXPECT_EQ(grid->Rows(), 41);
        // Before sorting, the rows come by ID and then by date: 00004, two of 00005, 00006.
        EXPECT_EQ(grid->TextMatrix(1, 2), "00004");
        EXPECT_EQ(grid->TextMatrix(4, 2), "00006");

        // The times decide within a day: February 9 at 10:00 and 23:00, then February 10 at 09:00
        // and 10:00. That gives 00005, 00006, 00004, 00005.
        Sort_Export_Grid_By_Column(0);  // date and time together
        EXPECT_EQ(grid->TextMatrix(1, 2), "00005");
        EXPECT_EQ(grid->TextMatrix(2, 2), "00006");
        EXPECT_EQ(grid->TextMatrix(3, 2), "00004");
        EXPECT_EQ(grid->TextMatrix(4, 2), "00005");
        // Compared as text, 63.9 and 64.0 come first, then 70.0, and 9.8 is last because the
        // character 9 sorts after 7.
        Sort_Export_Grid_By_Column(8);  // weights as texts: 60.x, 60.x, 70.0, 9.8
        EXPECT_EQ(grid->TextMatrix(3, 8), "70.0");
        EXPECT_EQ(grid->TextMatrix(4, 8), "9.8");
        EXPECT_TRUE(grid->TextMatrix(5, 8).isEmpty()) << "empty rows stay at the bottom";
    });
}

TEST_F(ExportTest, SearchReadsEveryRowOnceAcrossItsParts) {
    // The first part holds 500 rows and later ones at most 2,000: member 4's days
    // run across the first boundary, and member 6 has more rows on one day than
    // any part holds.
    history_test::Add_Measures("00004", "2024-01-01", 260, 0);
    // Together with the line before this makes 520 rows for member 4, so row 500, the end of the
    // first part, falls inside the second day. A step of 0 days puts all 260 rows on the same date
    // and time, where only the key can tell them apart.
    history_test::Add_Measures("00004", "2024-01-02", 260, 0);
    history_test::Add_Measures("00005", "2024-01-01", 30);
    history_test::Add_Measures("00006", "2024-01-01", 2100, 0);
    // No extra columns: a measurement with just its ID, name and time still has to be read and
    // counted.
    Add_Measure("00007", "2024-01-01", "08:00:00", {});
    In_Export_Window([] {
        const platform::FlexGrid* grid = frmSearchMemberMeasureData.GridNormalMeasure;
        // The window opens on all data, so no option has to be chosen. The total is 520 + 30 +
        // 2100 + 1 = 2651 rows.
        cmdSearchData_Click();
        ASSERT_EQ(Filled_Rows(*grid), 2651);
        std::set<QString> keys;
        // Column 32 is hidden and holds the key of the measurement. A row read twice at a boundary
        // would make the set smaller than the number of rows.
        for (int r = 1; r <= 2651; ++r) keys.insert(grid->TextMatrix(r, 32));
        EXPECT_EQ(keys.size(), 2651u) << "every measurement once";
        // The borders follow from the counts: member 4 ends at 520, member 5 takes 521 to 550,
        // member 6 takes 551 to 2650, and member 7 has the last row.
        EXPECT_EQ(grid->TextMatrix(520, 2), "00004");
        EXPECT_EQ(grid->TextMatrix(520, 0), "2024-01-02");
        EXPECT_EQ(grid->TextMatrix(521, 2), "00005");
        EXPECT_EQ(grid->TextMatrix(551, 2), "00006");
        EXPECT_EQ(grid->TextMatrix(2650, 2), "00006");
        EXPECT_EQ(grid->TextMatrix(2651, 2), "00007");
        // IDs of five digits and dates written year first can be joined and compared as text.
        // Equal neighbours are allowed, since many rows share a day; ASSERT stops at the first
        // wrong pair instead of reporting thousands.
        for (int r = 2; r <= 2651; ++r)
            ASSERT_LE(grid->TextMatrix(r - 1, 2) + grid->TextMatrix(r - 1, 0), grid->TextMatrix(r, 2) + grid->TextMatrix(r, 0))
                << "row " << r;
    });
}

// Presses Cancel from a timer while cmdSearchData_Click is still running. This can work only
// because the search handles events as it fills the grid.
TEST_F(ExportTest, CancelStopsAFillAndClosingWaitsForIt) {
    history_test::Add_Measures("00005", "2020-01-01", 3000);
    In_Export_Window([] {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        bool progressSeen = false;
        QTimer press;
        // An interval of 0 fires whenever events are handled. Ticks before the search has begun
        // return early and leave the timer running.
        press.setInterval(0);
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (!Search_Running()) return;
            // Noted before the click, because cancelling may hide the bar. The maximum of 3000
            // shows that the bar was set to the full number of rows found.
            progressSeen = w.ProgressBarSearch->isVisible() && w.ProgressBarSearch->maximum() == 3000;
            EXPECT_FALSE(w.cmdSearchData->isEnabled()) << "no second search while one fills";
            w.cmdSearchCancel->click();
            press.stop();
        });
        press.start();
        cmdSearchData_Click();  // all data
        EXPECT_TRUE(progressSeen);
        // The rows filled before the cancel stay in the grid, but not all 3000 may be there.
        const int rows = Filled_Rows(*w.GridNormalMeasure);
        EXPECT_GT(rows, 0);
        EXPECT_LT(rows, 3000);
        EXPECT_FALSE(Search_Running());
        EXPECT_TRUE(w.cmdSearchData->isEnabled());
        EXPECT_FALSE(w.cmdSearchCancel->isVisible());
    });
}

// Saves under several typed names and looks at the folder only after the window has closed. It
// covers the ending added to a name, appending to an existing file, and the refusal when the
// spreadsheet program is missing.
TEST_F(ExportTest, SavesTextAppendedAndNamesTheFile) {
    history_test::Add_Measures("00005", "2024-01-01", 3);
    const QString folder = root + "out/";
    QDir().mkpath(folder);
    // Stands in for the folder dialog, which would otherwise wait for a user. TearDown puts the
    // real one back.
    Choose_Export_Folder = [folder](const QString&, QWidget*) { return folder; };
    In_Export_Window([&] {
        FrmSearchMemberMeasureData_Controls& w = frmSearchMemberMeasureData;
        cmdSearchData_Click();
        cmdSaveFile_Click();
        EXPECT_THAT(w.txtFileName->text().toStdString(), ::testing::MatchesRegex("[0-9]{8}_[0-9]{6}"));
        EXPECT_EQ(w.lblSaveFilePath->text(), INSTALL_ROOT);
        // While the file panel is open, the grid and the search frame are disabled, so the data
        // cannot change under a save.
        EXPECT_FALSE(w.GridNormalMeasure->isEnabled());
        EXPECT_FALSE(w.fraSearchMeasurerInfo->isEnabled());
        cmdSaveFilePath_Click();
        w.optSaveFile[1]->setChecked(true);
        // The first two names lead to the same report.txt, the second save adding to the first.
        // The ending is compared with its case, so report.TXT is not taken as having one and
        // becomes report.TXT.txt.
        for (const char* name : {"report", "report.txt", "report.TXT"}) {
            w.txtFileName->setText(name);
            // Each save asks a question first. The answer has to be queued before the click.
            platform::msgboxQueueAnswer(platform::vbOK);
            cmdFileSaveToConvert_Click();
        }
        EXPECT_THAT(lastMessage().toStdString(), HasSubstr("report.TXT.txt File is created."));
        w.txtFileName->setText("../escape");
        platform::msgboxQueueAnswer(platform::vbOK);
        cmdFileSaveToConvert_Click();

        w.optSaveFile[0]->setChecked(true);
        // The spreadsheet route is chosen but the program is not there, so the save ends with a
        // message and no .xls or .xlsx appears. The base fixtures restore both flags.
        tfUseMsExcel = true;
        tfExcelAvailable = false;
        cmdFileSaveToConvert_Click();
        EXPECT_EQ(lastMessage(), "Excel is not installed in your computer!");
        cmdFileSaveHidden_Click();
        EXPECT_TRUE(w.GridNormalMeasure->isEnabled());
        EXPECT_FALSE(w.picFileSave->isVisible());
    });
    const QString report = QString::fromLatin1(readFile(folder + "report.txt"));
    EXPECT_EQ(report.count("Measure data"), 2) << "the second save is appended";
    // Three measurements in each of two saves, with the ID once in each row.
    EXPECT_EQ(report.count("00005"), 6);
    EXPECT_FALSE(report.contains("Index")) << "hidden columns stay out";
    EXPECT_TRUE(QFile::exists(folder + "report.TXT.txt"));
    EXPECT_TRUE(QFile::exists(folder + "escape.txt")) << "a typed name stays inside the chosen folder";
    EXPECT_FALSE(QFile::exists(root + "escape.txt"));
    EXPECT_FALSE(QFile::exists(folder + "report.xls"));
    EXPECT_FALSE(QFile::exists(folder + "report.xlsx"));
}
