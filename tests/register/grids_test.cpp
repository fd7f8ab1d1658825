// The main window's member list and measurement list: selecting a member, the
// measurement rows by model and for children, and the header-click sort.
#include "support/mainwindow_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/locale.h"
#include "platform/dao.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "shell/frm_torvanel.h"
#include "shell/member_grids.h"
#include "devicelink/store/measure_grid_display.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <utility>
#include <vector>

namespace {

// Every case runs on EZA 461 in ENGLISH.
class Grids : public MainWindowTest {
protected:
    // The base set-up runs first, so the model and language assigned here are what a case starts
    // with, whatever the base leaves in them. load() is left to the cases, so one that needs
    // another model can still set strSelectMachine before calling it.
    void SetUp() override {
        MainWindowTest::SetUp();
        strSelectMachine = "EZA 461";
        strMultiCountry = "ENGLISH";
    }
};
using Columns = std::vector<std::pair<QString, QVariant>>;

// Returns the new row's automatic key, which addMeasure stores as pinfo_index and fill passes on
// as text. IsKgLb is stored as 0, so a case that needs a member of the other unit has to update
// the row afterwards.
qint64 addMember(const QString& id, const QString& name) {
    objTodayMeasureDB.Execute("INSERT INTO member_info (id_num, pname, sungbyul, birthday, IsKgLb) "
                              "VALUES (?, ?, '1', '1980-04-05', 0)",
                              {id, name});
    return objTodayMeasureDB.LastAutoNumber();
}

// A measurement of the member on the given day, with the given columns.
void addMeasure(qint64 member, const QString& date, const Columns& columns) {
    // Names, marks and parameters must stay in step. Only the member key and the date are bound
    // among the fixed columns. The ID and name are the same literals for every member, so rows of
    // different members are told apart by pinfo_index alone.
    QString names = "pinfo_index, id_number, mname, received_date, received_time";
    QString marks = "?, 'A001', 'Member', ?, '10:11:12'";
    platform::DbParams params{member, date};
    // Each pass adds one name, one mark and one parameter: {{"pbf_rate", 20}} ends the names with
    // ", pbf_rate", the marks with ", ?" and makes three parameters. Names go into the SQL text as
    // they are, so they must be real columns of member_data.
    for (const auto& [column, value] : columns) {
        names += ", " + column;
        marks += ", ?";
        params.push_back(platform::DbParam(value));
    }
    objTodayMeasureDB.Execute("INSERT INTO member_data (" + names + ") VALUES (" + marks + ")", params);
}

// Reads the pointer again at every call, so call it only after load(), and do not keep the
// reference across a closeWindow().
platform::FlexGrid& measureList() { return *frmTorvanel.GridVerifyMeasureInfo; }

// Returns the function's own result, which the cases expect to be the number of measurements
// listed, 0 for a member without one.
int fill(qint64 member) {
    return RowCol_Change_Display_Grid_Member_Measure_Info_SQL(&measureList(), QString::number(member));
}

// Each short word names its judgement: P, B or F for the PBF, BMI or FAT key, then U, S, L or O
// for the band. A cell such as "PL[24.9%]" therefore shows which key was chosen. Both users write
// the file before load().
const char* const kWords =
    "[INI_RUNO_COMMENT]\r\n"
    "strPBFUnder=PU\r\nstrPBFStandard=PS\r\nstrPBFLowOver=PL\r\nstrPBFOver=PO\r\n"
    "strBMIUnder=BU\r\nstrBMIStandard=BS\r\nstrBMILowOver=BL\r\nstrBMIOver=BO\r\n"
    "strFATUnder=FU\r\nstrFATStandard=FS\r\nstrFATLowOver=FL\r\nstrFATOver=FO\r\n"
    "strHeigthWeightRunoUnder=Under\r\nstrHeigthWeightRunoOver=Over\r\n";

}  // namespace

TEST_F(Grids, SelectingAnEmptyRowClearsThePanel) {
    load();
    FrmTorvanel_Controls& f = frmTorvanel;
    // The panel, buttons, labels and list source all start in the opposite of the expected state,
    // so each check below fails if selecting the row does nothing.
    f.txtMemberInfo[1]->setText("Someone");
    f.cmdInsertMember->setEnabled(false);
    f.cmdUpdateMember->setEnabled(true);
    for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine})
        label->setText("old");
    byteMemberListSource = 2;
    // No member was added, so row 3 is blank. Setting the row from code is enough to run the
    // selection handling, without a click.
    f.GridMemberInfo->setRow(3);
    EXPECT_EQ(byteMemberListSource, 1);
    EXPECT_TRUE(f.txtMemberInfo[1]->text().isEmpty());
    EXPECT_TRUE(f.cmdInsertMember->isEnabled());
    EXPECT_FALSE(f.cmdUpdateMember->isEnabled());
    for (QLabel* label : {f.lblDisplayTodayMemberName, f.lblDisplayTodayMemberID, f.lblDisplayTodayMachine})
        EXPECT_TRUE(label->text().isEmpty());
}

TEST_F(Grids, Trellimar520MemberOfTheOtherUnitCannotBeSelected) {
    strSelectMachine = "TRELLIMAR 520";
    load();
    tfCurrentIsKgLb = false;
    FrmTorvanel_Controls& f = frmTorvanel;
    // With this model the unit sits in column 23, the last of 24; the cells written below depend
    // on that width.
    ASSERT_EQ(f.GridMemberInfo->Cols(), 24);
    f.GridMemberInfo->setTextMatrix(2, 1, "A001");
    // "1" is the other unit here, because tfCurrentIsKgLb is false.
    f.GridMemberInfo->setTextMatrix(2, 23, "1");
    f.txtMemberInfo[1]->setText("Someone");
    f.GridMemberInfo->setRow(2);
    // Must be an ASSERT: the next lines index element 0, which does not exist if no message was
    // shown.
    ASSERT_EQ(platform::msgboxShown().size(), 1u);
    EXPECT_EQ(platform::msgboxShown()[0].text, "Units do not match!!");
    EXPECT_EQ(platform::msgboxShown()[0].title, "Information");
    EXPECT_EQ(platform::msgboxShown()[0].style, platform::vbCritical);
    EXPECT_TRUE(f.txtMemberInfo[1]->text().isEmpty());

    // The same unit passes the check.
    platform::msgboxClearShown();
    f.GridMemberInfo->setTextMatrix(3, 23, "0");
    f.GridMemberInfo->setRow(3);
    EXPECT_TRUE(platform::msgboxShown().empty());
}

// Selecting a member makes its unit the current one, in both member lists; with
// TRELLIMAR 520 the unit stays the program's (the lists refuse the other one).
TEST_F(Grids, SelectingAMemberMakesItsUnitCurrent) {
    load();
    const qint64 kg = addMember("A001", "Kilo");
    const qint64 lb = addMember("A002", "Pound");
    // addMember stores 0 for everyone, so this one member is switched to pounds by its key.
    objTodayMeasureDB.Execute("UPDATE member_info SET IsKgLb = 1 WHERE pindex = ?", {lb});
    FrmTorvanel_Controls& f = frmTorvanel;
    for (platform::FlexGrid* grid : {f.GridMemberInfo, f.GridVerifyMemberInfo}) {
        SCOPED_TRACE(grid == f.GridMemberInfo ? "member list" : "verify list");
        for (const auto& [row, member] : {std::pair{2, lb}, std::pair{3, kg}}) {
            // Column 0 holds the member's key and column 1 the ID. Both are filled by hand, so the
            // same rows can be tried in either list.
            grid->setTextMatrix(row, 0, QString::number(member));
            grid->setTextMatrix(row, 1, member == lb ? "A002" : "A001");
        }
        // Starting from false, the expected values run true, false, true, false. Each selection
        // has to change the flag, so a value left over from the step before cannot pass.
        tfCurrentIsKgLb = false;
        grid->setRow(2);
        EXPECT_TRUE(tfCurrentIsKgLb);
        grid->setRow(3);
        EXPECT_FALSE(tfCurrentIsKgLb);
        grid->setRow(2);
        EXPECT_TRUE(tfCurrentIsKgLb);
        grid->setRow(4);  // an empty row: kilograms
        EXPECT_FALSE(tfCurrentIsKgLb);
    }
    // The window is closed before the second load(). f refers to the global control set itself, so
    // the pointers read through it afterwards are the current ones.
    closeWindow();

    strSelectMachine = "TRELLIMAR 520";
    load();
    // The member chosen below is stored with kilograms, so a flag that stays true shows that the
    // unit was not taken from the member.
    tfCurrentIsKgLb = true;
    f.GridMemberInfo->setTextMatrix(3, 0, QString::number(kg));
    f.GridMemberInfo->setTextMatrix(3, 1, "A001");
    f.GridMemberInfo->setRow(3);  // no unit in the list: the program's unit holds
    EXPECT_TRUE(tfCurrentIsKgLb);
}

TEST_F(Grids, MemberWithoutMeasurementsLeavesListAndCount) {
    load();
    const qint64 none = addMember("A001", "Nobody");
    const qint64 two = addMember("A002", "Twice");
    // The later day is inserted first, so the ascending dates expected below come from the fill's
    // ordering and not from insertion order.
    addMeasure(two, "2024-01-02", {{"pbf_rate", 20}});
    addMeasure(two, "2024-01-01", {{"pbf_rate", 21}});
    // 7 is an arbitrary marker: a member without measurements must leave the count as it was, not
    // set it to 0.
    lngMeasureRowCount = 7;
    EXPECT_EQ(fill(none), 0);
    EXPECT_EQ(lngMeasureRowCount, 7);
    EXPECT_TRUE(measureList().TextMatrix(1, 0).isEmpty());

    strShortDateFormat = "yyyy/mm/dd";
    EXPECT_EQ(fill(two), 2);
    EXPECT_EQ(lngMeasureRowCount, 2);
    EXPECT_EQ(measureList().TextMatrix(1, 0), "2024/01/01");
    EXPECT_EQ(measureList().TextMatrix(2, 0), "2024/01/02");
}

TEST_F(Grids, BodyCompositionBlankUnderThreePercent) {
    load();
    strSelectMachine = "EZA 461";
    const qint64 m = addMember("A001", "Member");
    // Every column checked as blank below that is set here has a nonzero value, so its blank cell
    // comes from the 2.9 in pbf_rate and not from missing data.
    addMeasure(m, "2024-01-01",
               {{"age", 40},           {"body_age", 38},    {"weight", 70.5},    {"pbf_rate", 2.9},
                {"mbf_quantity", 2},   {"lbm_quantity", 68}, {"tbw_quantity", 50}, {"muscle_quantity", 30},
                {"bmi", 22.4},         {"fat", "5.2"},      {"std_weight", 68.2}, {"waist_measurement", 80},
                {"bmr", 1600},         {"calory", 2400},    {"impedance", 480},  {"sys", 120}});
    ASSERT_EQ(fill(m), 1);
    for (int col : {5, 8, 9, 10, 11, 12, 14, 16, 18, 19}) EXPECT_TRUE(measureList().TextMatrix(1, col).isEmpty()) << col;
    // Weight, BMI, standard weight, impedance and systolic pressure stay visible; the low fat rate
    // blanks only the columns in the loop above.
    EXPECT_EQ(measureList().TextMatrix(1, 7), "70.5");
    EXPECT_EQ(measureList().TextMatrix(1, 13), "22.4");
    EXPECT_EQ(measureList().TextMatrix(1, 15), "68.2");
    EXPECT_EQ(measureList().TextMatrix(1, 20), "480");
    EXPECT_EQ(measureList().TextMatrix(1, 24), "120");
    EXPECT_TRUE(measureList().TextMatrix(1, 25).isEmpty());  // blood values of 0 stay blank
}

TEST_F(Grids, WaistShownFromEighteen) {
    load();
    const qint64 m = addMember("A001", "Member");
    // A fat rate of 20 keeps both rows clear of the under-three rule, which blanks column 16 as
    // well, so age alone decides here.
    addMeasure(m, "2024-01-01", {{"age", 17}, {"pbf_rate", 20}, {"waist_measurement", 80.5}});
    addMeasure(m, "2024-01-02", {{"age", 18}, {"pbf_rate", 20}, {"waist_measurement", 80.5}});
    ASSERT_EQ(fill(m), 2);
    EXPECT_TRUE(measureList().TextMatrix(1, 16).isEmpty());
    EXPECT_EQ(measureList().TextMatrix(2, 16), "80.5");
}

TEST_F(Grids, KidsJudgementsAtTheirBoundaries) {
    writeLanguageIni(kWords);
    strSelectMachine = "SUVO RUNO";
    tfRunoWHRVSRDisplay = true;
    load();
    const qint64 m = addMember("A001", "Child");
    // The edges differ by measure. With the limits set below, BMI 25 equals the maximum and is
    // still BL, with BO from 25.1, whereas PBF 25 is already PO and FAT 20 already FO. PBF 20, BMI
    // 18 and FAT -10 or +10 still count as standard.
    struct Case {
        int col;
        Columns values;
        const char* cell;
    } cases[] = {
        {14, {{"fat", "-10"}}, "FS[-10.0%]"},
        {14, {{"fat", "10"}}, "FS[+10.0%]"},
        {14, {{"fat", "19.9"}}, "FL[+19.9%]"},
        {14, {{"fat", "20"}}, "FO[+20.0%]"},
        {14, {{"fat", "-10.1"}}, "FU[-10.1%]"},
        {8, {{"pbf_rate", 25}}, "PO[25.0%]"},
        {8, {{"pbf_rate", 24.9}}, "PL[24.9%]"},
        {8, {{"pbf_rate", 20}}, "PS[20.0%]"},
        {8, {{"pbf_rate", 9.9}}, "PU[9.9%]"},
        {13, {{"bmi", 25}}, "BL[25.0kg/m2]"},
        {13, {{"bmi", 25.1}}, "BO[25.1kg/m2]"},
        {13, {{"bmi", 18}}, "BS[18.0kg/m2]"},
        {13, {{"bmi", 17.9}}, "BU[17.9kg/m2]"},
    };
    int day = 1;
    for (const Case& c : cases) {
        // pbf_rate must stay at index 1, because a case's own rate overwrites that element instead
        // of naming the column twice.
        Columns values{{"runo_kids_state", true}, {"pbf_rate", 20},      {"pbf_low_limit", 10}, {"pbf_top_limit", 20},
                       {"bmi_low_limit", 18},     {"bmi_top_limit", 23}, {"bmi_max_limit", 25}, {"bmr", 1200}};
        for (const auto& v : c.values) {
            if (v.first == "pbf_rate") values[1] = v;
            else values.push_back(v);
        }
        // The day is padded to two digits, so 1 gives "2024-01-01". Rising dates keep case k in
        // grid row k + 1, which the checks rely on.
        addMeasure(m, QString("2024-01-%1").arg(day++, 2, 10, QChar('0')), values);
    }
    ASSERT_EQ(fill(m), static_cast<int>(std::size(cases)));
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        EXPECT_EQ(measureList().TextMatrix(k + 1, cases[k].col), cases[k].cell) << k;
        EXPECT_TRUE(measureList().TextMatrix(k + 1, 18).isEmpty()) << "B.M.R. is not shown for children";
    }
}

TEST_F(Grids, ChildrensPercentiles) {
    writeLanguageIni(kWords);
    strSelectMachine = "RUNO 627";
    load();
    const qint64 m = addMember("A001", "Child");
    // Percentiles are stored in tenths: 25 is 2.5%, below 3, and 970 is 97.0%, already "Over". 969
    // is cut to 96%, not rounded, and 0 gives an empty cell.
    const std::pair<double, const char*> cases[] = {
        {5, "Under 3%"}, {25, "Under 3%"}, {970, "Over 97%"}, {969, "96%"}, {500, "50%"}, {0, ""},
    };
    int day = 1;
    for (const auto& [stored, cell] : cases)
        addMeasure(m, QString("2024-01-%1").arg(day++, 2, 10, QChar('0')),
                   {{"runo_kids_state", true}, {"height_for_runo", stored}, {"weight_for_runo", stored}});
    ASSERT_EQ(fill(m), static_cast<int>(std::size(cases)));
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        EXPECT_EQ(measureList().TextMatrix(k + 1, 30), cases[k].second) << cases[k].first;
        EXPECT_EQ(measureList().TextMatrix(k + 1, 31), cases[k].second) << cases[k].first;
    }
    // The Korean order puts the percent first.
    strMultiCountry = "KOREA";
    // The words are put together during the fill, so the list is cleared and filled again for the
    // new country. Rows 1 and 3 hold the stored values 5 and 970.
    Clear_Measure_Info_Grid(&measureList(), 6);
    fill(m);
    EXPECT_EQ(measureList().TextMatrix(1, 30), "3% Under");
    EXPECT_EQ(measureList().TextMatrix(3, 30), "97% Over");
}

TEST_F(Grids, HeaderSortOrders) {
    load();
    FrmTorvanel_Controls& f = frmTorvanel;
    // Grid cells hold text, so dates and times in this case are written in the formats set here.
    strShortDateFormat = "dd.mm.yyyy";
    strTimeFormat = "hh:mm:ss";
    // Row 0 is the header, so both helpers start at row 1: cells[0] goes to row 1 and is read back
    // from there.
    const auto column = [](platform::FlexGrid* grid, int col, int rows) {
        QStringList out;
        for (int r = 1; r <= rows; ++r) out << grid->TextMatrix(r, col);
        return out;
    };
    const auto put = [](platform::FlexGrid* grid, int col, const QStringList& cells) {
        for (int r = 0; r < cells.size(); ++r) grid->setTextMatrix(r + 1, col, cells[r]);
    };

    platform::FlexGrid* members = f.GridMemberInfo;
    members->setRows(5);
    put(members, 3, {"", "9", "10", "Anna"});
    Sort_Grid_By_Column(members, members->Rows() - 1, 3);
    // Names compare as text, so "10" comes before "9", and the blank cell goes last although an
    // empty string would normally sort first.
    EXPECT_EQ(column(members, 3, 4), QStringList({"10", "9", "Anna", ""}));
    EXPECT_EQ(intGridSortColumn, 3);

    platform::FlexGrid* verify = f.GridVerifyMemberInfo;
    verify->setRows(4);
    put(verify, 15, {"02.01.2024", "", "01.02.2023"});
    Sort_Grid_By_Column(verify, 3, 15);
    EXPECT_EQ(column(verify, 15, 3), QStringList({"01.02.2023", "02.01.2024", ""}));

    platform::FlexGrid* measures = f.GridVerifyMeasureInfo;
    measures->setRows(4);
    put(measures, 0, {"01.01.2024", "01.01.2024", "31.12.2023"});
    put(measures, 1, {"10:00:00", "09:30:00", "23:00:00"});
    // Sorting by time takes the date first: 23:00:00 leads because it belongs to 31.12.2023, and
    // the two times of 01.01.2024 follow in order. As plain text, 31.12.2023 would come after
    // 01.01.2024.
    Sort_Grid_By_Column(measures, 3, 1);
    EXPECT_EQ(column(measures, 1, 3), QStringList({"23:00:00", "09:30:00", "10:00:00"}));
    // The dates moved along with their times, so whole rows are sorted and not just the clicked
    // column.
    EXPECT_EQ(column(measures, 0, 3), QStringList({"31.12.2023", "01.01.2024", "01.01.2024"}));
}

TEST_F(Grids, PanelFollowsTheMemberSortedIntoTheCurrentRow) {
    load();
    addMember("A002", "Bert");
    addMember("A001", "Carl");
    mnuViewAllMemberList_Click();  // by ID: Carl, Bert
    FrmTorvanel_Controls& f = frmTorvanel;
    f.GridMemberInfo->setRow(1);
    ASSERT_EQ(f.txtMemberInfo[1]->text(), "Carl");
    // Sorting by name puts Bert before Carl, so the current row gets another member and the panel
    // has to be loaded again. The check reads Row() instead of assuming its number.
    Sort_Grid_By_Column(f.GridMemberInfo, f.GridMemberInfo->Rows() - 1, 3);
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(f.GridMemberInfo->Row(), 3), "Bert");
    EXPECT_EQ(f.txtMemberInfo[1]->text(), "Bert");
}

TEST_F(Grids, MeasuredMemberNotInTheListIsAddedAndShown) {
    load();
    addMember("A007", "Kim");
    // The member was stored after load() and the list was not refilled, so the search has to fetch
    // it and put it in row 1, the first free one.
    Search_Member_From_Measure_Data("A007");
    FrmTorvanel_Controls& f = frmTorvanel;
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(1, 1), "A007");
    EXPECT_EQ(f.GridMemberInfo->TextMatrix(1, 3), "Kim");
    EXPECT_EQ(f.txtMemberInfo[1]->text(), "Kim");
    EXPECT_FALSE(f.cmdInsertMember->isEnabled());
}

TEST_F(Grids, ViewAllMemberListByName) {
    load();
    addMember("A002", "bert");
    addMember("A001", "Carl");
    addMember("A003", "Anna");
    // Option 1 orders by name and 0 by ID. The lower-case "bert" between Anna and Carl shows that
    // case is ignored; by character code it would come last.
    byteSearchMemberOption = 1;
    mnuViewAllMemberList_Click();
    platform::FlexGrid* grid = frmTorvanel.GridMemberInfo;
    EXPECT_EQ(grid->TextMatrix(1, 3), "Anna");
    EXPECT_EQ(grid->TextMatrix(2, 3), "bert");
    EXPECT_EQ(grid->TextMatrix(3, 3), "Carl");
    byteSearchMemberOption = 0;
    mnuViewAllMemberList_Click();
    EXPECT_EQ(grid->TextMatrix(1, 1), "A001");
    mnuClearAllMemberList_Click();
    EXPECT_TRUE(grid->TextMatrix(1, 1).isEmpty());
    // Clearing empties the member rows but must leave the header in row 0.
    EXPECT_EQ(grid->TextMatrix(0, 1), "ID_NUM");
}
