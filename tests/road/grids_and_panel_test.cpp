// The result grids written from the received values, the member list, and the
// entry panel following a saved height and weight.
#include "road_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "devicelink/decode/received_measure.h"
#include "devicelink/dispatch/record_dispatch.h"
#include "devicelink/link_state.h"
#include "devicelink/store/measure_grid_display.h"
#include "devicelink/store/measure_save.h"
#include "foundation/machine_state.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

// Checks what one received measurement puts on screen and into the database. The grid tests fill
// the global Received_Measure_Values, call Grid_Display_Measure_Data directly and read the cells
// back. The save tests build a record with the simulator, pass it through
// Receivec_Data_Analyze_And_Save_SQL, then read member_info, member_data and the panel's boxes.
// Both groups steer the code through globals such as strSelectMachine and tfKidsModelSelected,
// which have to be set before the call and outlive a test unless put back.
class GridDisplayTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // These words come back in the expected cells: Normal, High and Obese for the fat
        // percentage, Fit and Fat for the fat value, Optimal for edema.
        writeLanguageIni("[INI_RUNO_COMMENT]\r\nstrPBFUnder=Low\r\nstrPBFStandard=Normal\r\nstrPBFLowOver=High\r\n"
                         "strPBFOver=Obese\r\nstrFATUnder=Thin\r\nstrFATStandard=Fit\r\nstrFATLowOver=Heavy\r\n"
                         "strFATOver=Fat\r\nstrHeigthWeightRunoUnder=Below\r\nstrHeigthWeightRunoOver=Above\r\n"
                         "[INI_EDEMA_JUDGE]\r\nstrEDEMA=Edema\r\nstrEDEMALow=Slight\r\nstrEDEMAOptimal=Optimal\r\n");
        Measure_Variable_Init();
        strSelectMachine = "DELKAR DORE II";
        strReceivedMemberID = "00000123";
        // A reference to the global itself, so the assignments below are the measurement every
        // grid test starts from; a test then changes only the field it is about.
        Received_Measure_Values_Structure& v = Received_Measure_Values;
        v.sngReceivedHeight = 171.5f, v.sngReceivedWeight = 65.3f, v.strReceivedSex = "1", v.intReceivedAge = 35;
        v.pbf_rate = 25.4f, v.pbf_low_limit = 15, v.pbf_top_limit = 20, v.bmi = 22.2f, v.std_weight = 64.0f;
        v.impedance = 512, v.bcm_in_water = 22.1f, v.bujong_judge = 1, v.edema = 0.38f, v.body_age = 33;
        v.fat = "-3.5", v.bmr = 1450, v.calory = "2233", v.whr_rate = 0.88f;
    }
    QString first(int c) const { return gridFirst->TextMatrix(1, c); }
    QString second(int c) const { return gridSecond->TextMatrix(1, c); }
    QString third(int c) const { return gridThird->TextMatrix(1, c); }
};

// The numbers are those of SetUp, so this pins column and format together: 64.0 keeps its decimal,
// 0.88 gets its label, and edema 0.38 is written with three decimals.
TEST_F(GridDisplayTest, AdultMeasurementFillsTheThreeGrids) {
    Grid_Display_Measure_Data();
    EXPECT_EQ(first(3), "Male");
    EXPECT_EQ(first(4), "35");
    EXPECT_EQ(first(5), "33");
    EXPECT_EQ(second(0), "25.4");
    EXPECT_EQ(second(4), "22.2");
    EXPECT_EQ(second(5), "-3.5");
    EXPECT_EQ(second(6), "64.0");
    EXPECT_EQ(second(7), "0.88(W.H.R.)");
    EXPECT_EQ(third(0), "1450");
    EXPECT_EQ(third(1), "2233");
    EXPECT_EQ(third(4), "22.1");
    EXPECT_EQ(third(6), "0.380 Optimal");  // the edema value stands before the word on this model
}

// The EZA and NUVA family in kilograms show the visceral fat level with the
// shipped level word of the country, not a bare number.
TEST_F(GridDisplayTest, EzaFamilyShowsTheVisceralLevelWithItsWord) {
    const struct {
        const char* country;
        const char* cell;
    } cases[] = {
        {"ENGLISH", "2 (V.F.L.)"},   {"KOREA", "2 (내장지방)"},      {"JAPAN", "2 (内臓脂肪)"},
        {"CHINA", "2 (内脏脂肪)"}, {"GERMAN", "2 (VF-Stufe)"},
    };
    // The shipped files carry the level words. QFile::copy does not overwrite, so a file already
    // in the program folder has to be removed first.
    for (const QString& f : QDir(TORVANEL_SOURCE_DATA_DIR).entryList({"Language*.ini"}, QDir::Files)) {
        QFile::remove(program + f);
        ASSERT_TRUE(QFile::copy(QString(TORVANEL_SOURCE_DATA_DIR) + "/" + f, program + f));
    }
    // Loading the machine state for a country changes this global word, so it is kept and put back
    // after the loop; the checks in between are EXPECTs, which do not leave the test early.
    const QString kept = strMVFLevelStep;
    strSelectMachine = "EZA 461";
    Received_Measure_Values.whr_level = "2";
    for (const auto& c : cases) {
        strMultiCountry = c.country;
        // The order matters: the country has to be set before this loads its word, and the grid
        // has to be written after it.
        NUVA_Nuvek_EZA_Machine_State();  // as the start loads it
        Grid_Display_Measure_Data();
        EXPECT_EQ(second(7), QString::fromUtf8(c.cell)) << c.country;
    }
    strMVFLevelStep = kept;
}

TEST_F(GridDisplayTest, BelowThreePercentBodyFatNoCompositionIsShown) {
    Received_Measure_Values.pbf_rate = 2.9f;
    Grid_Display_Measure_Data();
    // Several of these cells are filled in the adult test (body age 33, fat 25.4 and -3.5, ratio
    // 0.88, 1450, 2233), so an empty text here comes from the 2.9 alone.
    for (const QString& cell : {first(5), second(0), second(1), second(3), second(5), second(7), third(0), third(1)})
        EXPECT_EQ(cell, "");
    // The member's ID, BMI, standard weight, impedance and water value do not hang on the fat
    // percentage and stay visible.
    EXPECT_EQ(first(2), "00000123");
    EXPECT_EQ(second(4), "22.2");
    EXPECT_EQ(second(6), "64.0");
    EXPECT_EQ(third(3), "512");
    EXPECT_EQ(third(4), "22.1");
}

TEST_F(GridDisplayTest, KidsJudgementsAtTheirBounds) {
    tfKidsModelSelected = true;
    struct Case {
        float pbf;
        const char* fat;
        const char* pbfCell;
        const char* fatCell;
    };
    for (const Case& c : {Case{20.0f, "10", "Normal[20.0%]", "Fit[+10.0%]"}, Case{24.9f, "20", "High[24.9%]", "Fat[+20.0%]"},
                          Case{25.0f, "", "Obese[25.0%]", "Fit[+0.0%]"}}) {
        Received_Measure_Values.pbf_rate = c.pbf;
        Received_Measure_Values.fat = c.fat;
        Grid_Display_Measure_Data();
        EXPECT_EQ(second(0), c.pbfCell);
        EXPECT_EQ(second(5), c.fatCell);
    }
    tfKidsModelSelected = false;
}

// The value arrives in tenths of a percent and loses its fraction: 505 gives 50, and 29.9 gives 2,
// not 3. A value above zero never falls below 1, so 5 is kept as 1, while 0 means no percentile
// and leaves the cell empty.
TEST_F(GridDisplayTest, KidsPercentilesAreWholeAndBounded) {
    strSelectMachine = "RUNO 627";
    struct Case {
        float sent;
        const char* cell;
        float kept;
    };
    for (const Case& c : {Case{5, "Below 3%", 1}, Case{29.9f, "Below 3%", 2}, Case{970, "Above 97%", 97}, Case{0, "", 0},
                          Case{505, "50%", 50}}) {
        Received_Measure_Values.height_for_runo = c.sent;
        Grid_Display_Measure_Data();
        EXPECT_EQ(third(7), QString(c.cell)) << c.sent;
        // The display writes the whole percentile back into the received values, which is why each
        // case sets the field again before the call.
        EXPECT_EQ(Received_Measure_Values.height_for_runo, c.kept);
    }
}

// Three outcomes in turn: the ID is in the list, it is only in the database, or it is in neither.
TEST_F(GridDisplayTest, MeasuredMemberIsSelectedInTheListOrAppendedOrThePanelCleared) {
    gridMembers->setTextMatrix(1, 0, "7");
    gridMembers->setTextMatrix(1, 1, "00000777");
    gridMembers->setTextMatrix(2, 0, "9");
    gridMembers->setTextMatrix(2, 1, "ab123");
    QPushButton insert;
    Measure_View.cmdInsertMember = &insert;
    int appendedRow = -1;
    bool cleared = false;
    // Stands for the database search and finds only Kim, so the other IDs are known through the
    // list or not at all.
    Measure_View.Search_Member_Data_IDNumber_Name = [](const QString& id, int) { return id == "00000123"; };
    Measure_View.Display_Grid_Member_Info = [&](platform::FlexGrid*, int32_t row, platform::Recordset& rs) {
        appendedRow = row;
        EXPECT_EQ(rs.Fields("pname").toText(), "Kim");
    };
    Measure_View.Initial_Member_Info_Data = [&] { cleared = true; };
    registerMember("00000123", "Kim", 170.0f, 60.0f);

    strReceivedMemberID = "AB123";  // the list's ID in other letter case
    Grid_Display_Measure_Data();
    EXPECT_EQ(gridMembers->Row(), 2);

    strReceivedMemberID = "00000123";
    Grid_Display_Measure_Data();
    // Rows 1 and 2 are taken, so the member found by the search goes into a new row 3 and the grid
    // grows to four rows.
    EXPECT_EQ(appendedRow, 3);
    EXPECT_EQ(gridMembers->Rows(), 4);
    EXPECT_FALSE(insert.isEnabled());

    strReceivedMemberID = "00000999";
    Grid_Display_Measure_Data();
    // An unknown ID empties the panel and enables the insert button, so that the member can be
    // entered.
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(insert.isEnabled());
}

class MeasureSaveTest : public RoadFixture {
protected:
    void SetUp() override {
        RoadFixture::SetUp();
        if (HasFatalFailure()) return;
        strSelectMachine = "DELKAR DORE II";
        shownIndex = registerMember("00000123", "Kim", 170.0f, 60.0f);
        // The fixture owns the boxes and Measure_View holds plain pointers to them. Box 0 holds
        // the shown member's index, box 1 the height and box 2 the weight.
        for (auto& box : boxes) box = std::make_unique<QLineEdit>();
        Measure_View.txtMemberIndex = boxes[0].get();
        Measure_View.txtMemberInfo[3] = boxes[1].get();
        Measure_View.txtMemberInfo[9] = boxes[2].get();
    }
    // A DELKAR DORE II measurement of that member through the dispatcher.
    void receive(const std::string& id, int heightTenths) {
        analyser_sim::Measurement m;
        m.id = id;
        m.heightTenths = heightTenths;
        // Callers send a short ID such as 123, which is stored under the eight-digit 00000123. The
        // weight is left at the simulator's default, hence the 65.3 in the checks.
        Receivec_Data_Analyze_And_Save_SQL(
            QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel("DELKAR DORE II"), m)));
    }
    // The column name is joined into the text because a placeholder can only stand for a value;
    // the ID is bound.
    float stored(const char* column, const QString& id) const {
        return query(QString("SELECT ") + column + " FROM member_info WHERE id_num = ?", {id}).Fields(0).toSingle();
    }

    double shownIndex = 0;
    std::unique_ptr<QLineEdit> boxes[3];
};

TEST_F(MeasureSaveTest, ShownMembersPanelFollowsItsNewHeightAndWeight) {
    // The panel is matched to the measured member by this index, so without it the boxes would not
    // be known to show Kim.
    boxes[0]->setText(QString::number(shownIndex));
    receive("123", 1715);
    EXPECT_EQ(boxes[1]->text(), "171.5");
    EXPECT_EQ(boxes[2]->text(), "65.3");
}

TEST_F(MeasureSaveTest, AnotherMembersMeasurementChangesTheMemberButNotThePanel) {
    registerMember("00000456", "Lee", 160.0f, 50.0f);
    boxes[0]->setText(QString::number(shownIndex));
    receive("456", 1623);
    // Lee's row takes 1623 tenths as 162.3 while Kim's index is shown, so both boxes have to stay
    // empty.
    EXPECT_FLOAT_EQ(stored("height", "00000456"), 162.3f);
    EXPECT_FLOAT_EQ(stored("weight", "00000456"), 65.3f);
    EXPECT_EQ(boxes[1]->text(), "");
    EXPECT_EQ(boxes[2]->text(), "");
}

TEST_F(MeasureSaveTest, MemberWithoutAStoredHeightGetsOnlyTheWeight) {
    registerMember("00000789", "Park", 0.0f, 50.0f);
    receive("789", 1800);
    // A stored height of 0 is not replaced by the 180.0 received, yet the weight changes from 50
    // and the measurement itself is still stored.
    EXPECT_FLOAT_EQ(stored("height", "00000789"), 0.0f);
    EXPECT_FLOAT_EQ(stored("weight", "00000789"), 65.3f);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE id_number = '00000789'"), 1);
}

// A measurement without a height (0) leaves the member's stored height and the
// panel's height box alone; the weight is still taken.
TEST_F(MeasureSaveTest, AReceivedHeightOfZeroKeepsTheStoredHeight) {
    boxes[0]->setText(QString::number(shownIndex));
    boxes[1]->setText("170");
    receive("123", 0);
    EXPECT_FLOAT_EQ(stored("height", "00000123"), 170.0f);
    EXPECT_FLOAT_EQ(stored("weight", "00000123"), 65.3f);
    EXPECT_EQ(boxes[1]->text(), "170");
    EXPECT_EQ(boxes[2]->text(), "65.3");
    // The measurement's own row keeps the 0 as received; only the member's row and the panel are
    // spared.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM member_data WHERE id_number = '00000123' AND height = 0"), 1);
}

// A member kept in pounds and feet-inches: the feet box takes the height in
// inches rounded to a whole number (halves to even) divided by 12, the inch box
// the rest with one decimal; TRELLIMAR 520 from the received inches (sent as
// feet and tenths of inches), QALM 410 from the centimetres converted.
TEST_F(MeasureSaveTest, FeetAndInchBoxesAfterAMeasurementInPounds) {
    QLineEdit feet, inch;
    Measure_View.txtHeightFeet = &feet;
    Measure_View.txtHeightInch = &inch;
    const bool units = tfCurrentIsKgLb;
    tfCurrentIsKgLb = true;
    const struct {
        const char* model;
        const char* id;
        int sent;
        const char *feet, *inch;
        // 5095 is 5 feet 9.5 inches, so 69.5, which rounds to 70 and gives 5 feet, rest 9.5. 171.5
        // cm is 67.5 inches, which rounds to 68 and gives 5 feet, rest 7.5.
        float stored;
    } cases[] = {{"TRELLIMAR 520", "00000321", 5095, "5", "9.5", 69.5f}, {"QALM 410", "00000654", 1715, "5", "7.5", 67.5f}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        strSelectMachine = c.model;
        // The stored height must not be 0, or the new height would not be taken.
        registerMember(c.id, "Lee", 60.0f, 150.0f);
        // Both cases expect 5 feet, so without this mark the second would pass on the text left by
        // the first.
        feet.setText("-");
        inch.setText("-");
        analyser_sim::Measurement m;
        m.id = QString(c.id).toStdString();
        m.heightTenths = c.sent;
        m.when.tm_min += ++n;
        Receivec_Data_Analyze_And_Save_SQL(
            QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel(c.model), m)));
        EXPECT_FLOAT_EQ(stored("height", c.id), c.stored);
        EXPECT_EQ(feet.text(), c.feet);
        EXPECT_EQ(inch.text(), c.inch);
    }
    tfCurrentIsKgLb = units;
    // The two boxes are locals of this test, so the global pointers must be cleared before they
    // go.
    Measure_View.txtHeightFeet = Measure_View.txtHeightInch = nullptr;
}

TEST_F(MeasureSaveTest, EveryColumnButTheCounterIsWritten) {
    receive("123", 1715);
    platform::Recordset r = query("SELECT * FROM member_data");
    ASSERT_EQ(r.RecordCount(), 1);
    int nulls = 0;
    QStringList nullColumns;
    // The names are collected so that a failure tells which columns were left null.
    for (int c = 0; c < r.FieldCount(); ++c)
        if (r.Fields(c).IsNull()) nullColumns << r.FieldName(c);
    nulls = static_cast<int>(nullColumns.size());
    EXPECT_EQ(nulls, 0) << nullColumns.join(", ").toStdString();
    // A column added to member_data fails here until the number is raised, a reminder to have the
    // save fill it as well.
    EXPECT_EQ(r.FieldCount(), 226);
}

// The stored flag and the grids' mode are separate: kind K sets both on RUNO 627, but only the
// stored one on PLUSOMRE 414, and kind G sets neither.
TEST_F(MeasureSaveTest, KidsModeOfTheRunoModels) {
    struct Case {
        const char* model;
        const char* kind;
        bool stored;
        bool gridsKids;
    };
    int n = 0;
    for (const Case& c : {Case{"RUNO 627", "K", true, true}, Case{"RUNO 627", "G", false, false},
                          Case{"PLUSOMRE 414", "K", true, false}}) {
        strSelectMachine = c.model;
        // The first case leaves the flag true, so it is cleared each time to show what the record
        // itself does.
        tfKidsModelSelected = false;
        analyser_sim::Measurement m;
        m.when.tm_min += ++n;  // a new measurement each time
        m.fields[0] = c.kind;
        Receivec_Data_Analyze_And_Save_SQL(
            QString::fromStdString(analyser_sim::measurementRecord(*analyser_sim::findModel(c.model), m)));
        // The highest index comes first, so this reads the row just stored and not that of an
        // earlier case.
        platform::Recordset r = query("SELECT runo_kids_state FROM member_data ORDER BY simple_index DESC");
        ASSERT_FALSE(r.IsEOF()) << c.model << c.kind;
        EXPECT_EQ(r.Fields(0).toBool(), c.stored) << c.model << c.kind;
        EXPECT_EQ(tfKidsModelSelected, c.gridsKids) << c.model << c.kind;
    }
    tfKidsModelSelected = false;
}

}  // namespace
