// The DELKAR DORE II third page: the balance, body-type and abdominal rules as
// numbers, then the sections and the page entry on recording canvases in the
// KOREA, ENGLISH/GERMAN and CHINA layouts.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "platform/printer_canvas.h"
#include "platform/recording_canvas.h"
#include "sheets/dk2/dk2_guidance_entries.h"
#include "sheets/dk2/dk2_third_sections.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Checks the third page from three sides: the judging rules as plain numbers, the section
// functions called one by one, and the page entry that picks a country's sections. The fixture
// points the global sheet targets at two recording canvases, page3 for the screen and printer for
// paper, and stores rows for one member. Assertions then read ticks, squares, texts and notes back
// from the canvases. Country, units, colour and part limits are global state, so they must be set
// before a section is drawn; the colour flag and the part limits are put back after each test.
class ThirdPage : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        keptColour = tfResultPrintColor;
        Sheet_Targets.picMemberResultThird = &page3;
        Sheet_Targets.Printer = &printer;
        strMultiCountry = "KOREA";
        member = addMember("000123");
        setPartLimits();
    }
    // Undoes the set-up with the base fixture last. The colour flag and the part limits are
    // globals, so a value left behind would change how a later test judges or colours its marks.
    void TearDown() override {
        tfResultPrintColor = keptColour;
        clearPartLimits();
        SheetFixture::TearDown();
    }
    // Stores the columns as a new measurement and returns the member's record set, earlier rows
    // included. The day is raised before use, so the first row is dated 2024-03-01 and the second
    // 2024-03-02, which makes the row just added the newest.
    platform::Recordset measure(const std::map<QString, QVariant>& columns) {
        addMeasure(member, "000123", QString("2024-03-%1").arg(++day, 2, 10, QChar('0')), "10:00:00", columns);
        return measures(member);
    }
    // The places of every "v" on the canvas, in order.
    static QStringList ticks(const RecordingCanvas& c) {
        // A text counts only if it is exactly "v", so sentences containing the letter are left
        // out. Places become strings such as 23.4,78.5, which lets a whole drawing be compared as
        // one list.
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
            if (op.text == "v") out << QString("%1,%2").arg(op.x1).arg(op.y1);
        return out;
    }
    // Works like ticks() for filled boxes and adds the colour. Whatever is not vbRed is reported
    // as black, so black here means "not red" rather than one exact colour.
    static QStringList squares(const RecordingCanvas& c) {
        QStringList out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            out << QString("%1,%2 %3").arg(op.x1).arg(op.y1).arg(op.color == platform::vbRed ? "red" : "black");
        return out;
    }

    // Sheet_Targets holds the addresses of these canvases, so they are members that last for the
    // whole test and not locals of SetUp.
    RecordingCanvas page3, printer;
    qint64 member = 0;
    int day = 0;
    bool keptColour = false;
};

// Every segment inside its ranges: lean 2.5 / 8 / 22 kg, fat giving 17 to 19 %,
// ECW ratios within 0.36..0.39.
const std::map<QString, QVariant> kNormalRow{
    {"left_hand_muscle", 2.5},   {"right_hand_muscle", 2.5},   {"trunk_muscle", 22},
    {"left_foot_muscle", 8},     {"right_foot_muscle", 8},     {"left_hand_bmf", 0.55},
    {"right_hand_mbf", 0.55},    {"trunk_mbf", 4.8},           {"left_foot_mbf", 1.75},
    {"right_foot_mbf", 1.75},    {"muscle_quantity", 50},      {"lbm_quantity", 53},
    {"left_hand_edema_ecw", 0.37}, {"right_hand_edema_ecw", 0.37}, {"trunk_ecw", 0.38},
    {"left_foot_edema_ecw", 0.38}, {"right_foot_edema_ecw", 0.3856}, {"bujong_judge_low", 0.36},
    {"bujong_judge_top", 0.39},  {"whr_rate", 0.88},          {"vsr", 0.35},
    {"whr_level", 9},            {"vfa", 105},                {"fat_xy", "37"}};

// Takes the base row by value, so kNormalRow stays unchanged for the next test. A change replaces
// a column or adds one the base lacks, such as bujong_judge; an empty QVariant makes the value
// Null and keeps the column.
std::map<QString, QVariant> with(std::map<QString, QVariant> row, const std::map<QString, QVariant>& changes) {
    for (const auto& [k, v] : changes) row[k] = v;
    return row;
}

}  // namespace

// The ratio is 200 times right over left with the decimals cut off, so equal limbs give 200 and
// 2.109 / 2.0 = 210.9 counts as 210. Arms pass at 210 and fail at 211; legs have the narrower
// band, passing at 195 and 205 and failing at 194 and 206.
TEST(ThirdPageRules, BalanceRatiosAndBands) {
    struct Case {
        float right, left;
        float ratio;
        bool arms, legs;
    } cases[] = {
        {2.0f, 2.0f, 200, true, true},   {2.10f, 2.00f, 210, true, false}, {2.109f, 2.0f, 210, true, false},
        {2.11f, 2.0f, 211, false, false}, {1.8999f, 2.0f, 189, false, false}, {1.95f, 2.0f, 195, true, true},
        {2.05f, 2.0f, 205, true, true},  {1.94f, 2.0f, 194, true, false},  {2.06f, 2.0f, 206, true, false},
        {2.058f, 2.0f, 205, true, true},
    };
    for (const Case& c : cases) {
        const float ratio = third_page::Balance_Ratio(c.right, c.left);
        EXPECT_EQ(ratio, c.ratio) << c.right << "/" << c.left;
        EXPECT_EQ(third_page::Arms_Balanced(ratio), c.arms) << c.right;
        EXPECT_EQ(third_page::Legs_Balanced(ratio), c.legs) << c.right;
    }
    // A left limb of 0 gives no ratio, so the rule throws; a section that wants to go on drawing
    // has to catch it.
    EXPECT_THROW(third_page::Balance_Ratio(3.1f, 0), kit::SheetError);
}

// The first character gives x and the second y, each as its distance from '0'. The colon follows
// '9' in the character table, so ":5" has x 10; the semicolon would give 11 and is held at 10.
// Outer blanks are ignored and an empty code gives 0, 0.
TEST(ThirdPageRules, BodyTypeCellOfTheFatCode) {
    const std::tuple<const char*, int, int> cases[] = {
        {":5", 10, 5}, {";2", 10, 2}, {"37", 3, 7}, {"", 0, 0}, {"  91 ", 9, 1}};
    for (const auto& [code, x, y] : cases) {
        const third_page::Body_Type_Cell cell = third_page::Body_Type_Cell_Of(code);
        EXPECT_EQ(cell.x, x) << code;
        EXPECT_EQ(cell.y, y) << code;
    }
}

TEST(ThirdPageRules, AbdominalClassAndCommentNumber) {
    const std::tuple<float, float, bool, int> classes[] = {
        {0.74f, 0, true, 1},     {0.75f, 0, true, 2},     {0.90f, 0, true, 2},     {0.91f, 0, true, 3},
        {0.69f, 0, false, 1},    {0.70f, 0, false, 2},    {0.85f, 0, false, 2},    {0.86f, 0, false, 3},
        {0, 0.322f, true, 1},    {0, 0.323f, false, 2},   {0, 0.399f, true, 2},    {0, 0.4f, false, 3},
    };
    for (const auto& [whr, vsr, male, expected] : classes)
        EXPECT_EQ(third_page::Abdominal_Class(whr, vsr, male), expected) << whr << " " << vsr << " " << male;
    // The numbers fit three comments to a band of levels: level 4 counts from 1, level 5 from 4,
    // level 10 from 7, levels 11 and 20 from 10. Level 10 with class 2 is therefore 7 + 1 = 8, and
    // level 20 with class 3 is 10 + 2 = 12.
    const std::tuple<int16_t, int16_t, int> numbers[] = {{4, 3, 3}, {5, 1, 4}, {10, 2, 8}, {11, 1, 10}, {20, 3, 12}};
    for (const auto& [level, abdominalClass, number] : numbers)
        EXPECT_EQ(third_page::Abdominal_Comment_Number(level, abdominalClass), number) << level;
}

TEST_F(ThirdPage, KoreaSegmentTicksValuesAndSquaresOnScreenAndPaper) {
    // 1.99 and 3.01 lie one hundredth outside the arm limits of 2.00 and 3.00, the smallest step
    // the table prints.
    platform::Recordset rs = measure(with(kNormalRow, {{"left_hand_muscle", 1.99}, {"right_hand_muscle", 3.01},
                                                       {"right_foot_edema_ecw", 0.3951}}));
    ModResultPrintDK2::Picture_Print_Measure_Part_Fat_Judge_KOR(rs);
    // Switched off between the two drawings, so it is the paper squares that are expected in
    // black. TearDown restores the flag.
    tfResultPrintColor = false;
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Part_Fat_Judge_KOR(rs);
    // Lean ticks (left arm low, right arm high, legs and trunk normal), then fat ticks.
    EXPECT_EQ(ticks(page3).mid(0, 5),
              (QStringList{"23.4,78.5", "62.3,68.7", "23.4,100.9", "62.3,100.9", "42.9,82.5"}));
    EXPECT_EQ(ticks(printer).mid(0, 5),
              (QStringList{"23.9,78.5", "62.8,68.7", "23.9,100.9", "62.8,100.9", "43.4,82.5"}));
    // The table keeps its place on paper; right-aligned in five characters.
    for (RecordingCanvas* c : {&page3, &printer}) {
        const CanvasOp* lean = c->FindText(" 1.99");
        ASSERT_NE(lean, nullptr);
        EXPECT_DOUBLE_EQ(lean->x1, 22.0);
        EXPECT_DOUBLE_EQ(lean->y1, 133.0);
        EXPECT_EQ(lean->font.size, 9);
        EXPECT_TRUE(lean->font.bold);
        EXPECT_NE(c->FindText(" 0.55"), nullptr);
        EXPECT_NE(c->FindText("22.00"), nullptr);
    }
    // Right leg 0.395 is above 0.39: the bottom square (0.3904 would print and count as 0.390); squares red on screen, black on paper.
    EXPECT_EQ(squares(page3), (QStringList{"20.3,77 red", "59.3,76.8 red", "39.9,85.8 red", "20.3,104.2 red",
                                           "59.3,109.8 red"}));
    EXPECT_EQ(squares(printer).first(), "20.8,77 black");
}

TEST_F(ThirdPage, SegmentPercentFatBandsAndLimits) {
    // 1.20 kg fat on 3.00 kg lean, 50 kg muscle, 55 kg LBM: 26.6 %, high band.
    platform::Recordset rs = measure(with(kNormalRow, {{"left_hand_bmf", 1.2}, {"left_hand_muscle", 3.0},
                                                       {"lbm_quantity", 55}, {"right_hand_muscle", 2.0}}));
    // The lean mass is first scaled by LBM over muscle, 3.00 x 55 / 50 = 3.30 kg; then 1.20 /
    // (3.30 + 1.20) is 26.67 %, cut to 26.6. Without the scaling the result would be 28.5 %.
    ModResultPrintDK2::Picture_Print_Measure_Part_Fat_Judge_ENG(rs);
    const QStringList t = ticks(page3);
    // Five lean ticks come first and five fat ticks follow, both in the order left arm, right arm,
    // left leg, right leg, trunk, so index 5 is the left arm's fat. The size is asserted before an
    // index is used.
    ASSERT_EQ(t.size(), 10);
    EXPECT_EQ(t[0], "25.3,77.3");  // 3.00 kg equals the arm top limit: normal
    EXPECT_EQ(t[1], "65.8,77.3");  // 2.00 kg equals the low limit: normal
    EXPECT_EQ(t[5], "11,73.8");    // 26.6 % against 15..20: high
}

TEST_F(ThirdPage, NullValuesLeaveCellsEmptyAndSkipTheirMarks) {
    // Null does not act the same everywhere. A lean mass of Null is still judged and ticked,
    // whereas the fat percentage cannot be formed without it and loses its tick. A Null ECW ratio
    // loses its square, but Null limits do not suppress the squares of the other segments.
    platform::Recordset rs = measure(with(kNormalRow, {{"left_hand_muscle", QVariant()}, {"trunk_muscle", QVariant()},
                                                       {"left_hand_edema_ecw", QVariant()},
                                                       {"bujong_judge_low", QVariant()},
                                                       {"bujong_judge_top", QVariant()}}));
    ModResultPrintDK2::Picture_Print_Measure_Part_Fat_Judge_KOR(rs);
    const QStringList t = ticks(page3);
    EXPECT_EQ(t[0], "23.4,78.5");       // Null lean counts 0: low band
    EXPECT_EQ(t.size(), 5 + 3);          // no fat tick for the left arm and the trunk
    EXPECT_NE(page3.FindText(" 0.00"), nullptr);  // the trunk prints 0.00
    // No ECW limits: every ratio above, the left arm without a square.
    EXPECT_EQ(squares(page3),
              (QStringList{"59.3,82.1 red", "39.9,91.3 red", "20.3,109.8 red", "59.3,109.8 red"}));
}

// A member kept in pounds (ENGLISH, after the imperial sheet): the record keeps the
// segments' lean masses in pounds in the fat columns, judged against the lean-part
// ranges that sheet reads, and no fat mass or ECW ratio (those columns carry its limits).
TEST_F(ThirdPage, PoundRecordShowsTheLeanMassesItCarriesAndNothingElse) {
    const bool kept = tfCurrentIsKgLb;
    tfCurrentIsKgLb = true;
    // Set by hand because this test calls the sections directly; loading the limits from the
    // record is the page entry's work, as the next test shows.
    MeasureInfo_LBM_PART_Arm.low_limit = 5.0f;
    MeasureInfo_LBM_PART_Arm.top_limit = 6.0f;
    MeasureInfo_LBM_PART_Foot.low_limit = 16.0f;
    MeasureInfo_LBM_PART_Foot.top_limit = 19.0f;
    MeasureInfo_LBM_PART_Trunk.low_limit = 45.0f;
    MeasureInfo_LBM_PART_Trunk.top_limit = 50.0f;
    // 39.68 and 121.3 sit in columns that carry limits in a pound record, so finding either of
    // them as printed text below would mean the wrong column was read.
    platform::Recordset rs = measure(with(kNormalRow, {{"left_hand_bmf", 5.5}, {"right_hand_mbf", 6.6}, {"trunk_mbf", 48.5},
                                                       {"left_foot_mbf", 17.6}, {"right_foot_mbf", 17.6},
                                                       {"left_hand_muscle", 39.68}, {"right_hand_muscle", 50.26},
                                                       {"left_hand_edema_ecw", 121.3}}));
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Part_Fat_Judge_ENG(rs);
    // Lean ticks only: left arm normal, right arm high, legs and trunk normal.
    EXPECT_EQ(ticks(printer), (QStringList{"25.3,77.3", "65.8,73.8", "25.3,105.6", "65.8,105.6", "45,90.7"}));
    EXPECT_NE(printer.FindText(" 5.50"), nullptr);
    EXPECT_NE(printer.FindText("48.50"), nullptr);
    EXPECT_EQ(printer.FindText("39.68"), nullptr);
    EXPECT_EQ(printer.FindText("121.300"), nullptr);
    EXPECT_TRUE(squares(printer).isEmpty());
    // The limbs' balance from the same masses: arms 5.5 / 6.6 apart, legs even.
    printer.Clear();
    // Right over left gives 6.6 / 5.5 x 200 = 240 for the arms, outside their band and ticked at
    // the lower place; the legs give 200 and take the upper one. The canvas had to be cleared
    // because ticks() collects whatever it still holds.
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Balance_Judge_ENG(rs);
    EXPECT_EQ(ticks(printer), (QStringList{"9.3,173.7", "48.3,169.6"}));
    tfCurrentIsKgLb = kept;
    MeasureInfo_LBM_PART_Arm = MeasureInfo_LBM_PART_Foot = MeasureInfo_LBM_PART_Trunk = {};
}

// On screen in KOREA and CHINA page 1 of a pound member is the ordinary sheet, which
// leaves the lean-part limits alone: the page takes them from the pound record itself
// (arms in hundredths, legs in tenths, the trunk as sent), stale ones replaced.
TEST_F(ThirdPage, PoundMemberIsJudgedAgainstTheLimitsOfItsOwnRecordWhateverPageOneRead) {
    const bool kept = tfCurrentIsKgLb;
    tfCurrentIsKgLb = true;
    // The limits travel in columns named for other values: 500 and 700 are the arm limits 5.00 and
    // 7.00, 160 and 190 the leg limits 16.0 and 19.0, 45 and 50 the trunk's. The left leg's 15.9
    // is one tenth below its low limit.
    const std::map<QString, QVariant> poundRow = with(
        kNormalRow, {{"left_hand_bmf", 5.5}, {"right_hand_mbf", 7.2}, {"trunk_mbf", 48.5}, {"left_foot_mbf", 15.9},
                     {"right_foot_mbf", 17.6}, {"bmr_05_year", 300}, {"bmr_10_year", 500}, {"bmr_15_year", 700},
                     {"bmr_20_year", 900}, {"protein_quantity", 120}, {"muscle_quantity", 160},
                     {"mineral_quantity", 190}, {"icf", 230}, {"right_hand_muscle", 40}, {"left_hand_muscle", 45},
                     {"right_foot_muscle", 50}, {"left_foot_muscle", 55}});
    struct Case {
        const char* country;
        QStringList lean;  // left arm, right arm, left leg, right leg, trunk
    } cases[] = {
        // Arms 5.5 normal, 7.2 high (top 7.00); legs 15.9 low (low 16.0), 17.6 normal; trunk normal.
        {"KOREA", {"23.4,73.5", "62.3,68.7", "23.4,106", "62.3,100.9", "42.9,82.5"}},
        {"CHINA", {"23.9,73", "62.8,68.2", "23.9,105.5", "62.8,100.4", "43.4,82"}},
    };
    platform::Recordset rs = measure(poundRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        MeasureInfo_LBM_PART_Arm = MeasureInfo_LBM_PART_Foot = MeasureInfo_LBM_PART_Trunk = {};
        // If this limit stayed in force, the left arm's 5.5 would be ticked high, so the expected
        // normal tick proves that it was replaced.
        MeasureInfo_LBM_PART_Arm.top_limit = 1.0f;  // a previous member's
        page3.Clear();
        // The last argument chooses the target: 0 draws on the screen picture, -1 on the printer.
        Get_Member_Result_Print_Third_DELKARII(0, rs, 0);
        EXPECT_EQ(ticks(page3).mid(0, 5), c.lean);
        // One limit from each group covers the three scales: 500 / 100, 190 / 10 and the unscaled
        // trunk, whose standard 47.5 lies halfway between 45 and 50.
        EXPECT_FLOAT_EQ(MeasureInfo_LBM_PART_Arm.low_limit, 5.0f);
        EXPECT_FLOAT_EQ(MeasureInfo_LBM_PART_Foot.top_limit, 19.0f);
        EXPECT_FLOAT_EQ(MeasureInfo_LBM_PART_Trunk.standard, 47.5f);
    }
    tfCurrentIsKgLb = kept;
    MeasureInfo_LBM_PART_Arm = MeasureInfo_LBM_PART_Foot = MeasureInfo_LBM_PART_Trunk = {};
}

// The pound record's body-type code is the index of its 4 x 5 chart's cell, in
// the order of the body types: index n comments body type n + 1 (not the cell of
// a two-figure code, which "12" and "8" would read as).
TEST_F(ThirdPage, PoundRecordCommentsTheBodyTypeOfItsChartIndex) {
    while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
    const QString path = Pyrano_Comment_DataBase_Path();
    QFile::remove(path);
    {
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        db.Execute(platform::Jet_Create_Table_SQL("body_type_poland",
                                                  {{"body_index", "SHORT"}, {"body_type_comment", "MEMO"}}));
        // Each comment repeats its own index, so the text found on the canvas tells which row was
        // looked up.
        for (int n = 1; n <= 20; ++n)
            db.Execute("INSERT INTO body_type_poland VALUES (?, ?)", {n, QString("Type %1").arg(n)});
        db.Close();
    }
    platform::Database_Forget(path);
    Pyrano_Comment_DataBase_Open();
    strMultiCountry = "ENGLISH";
    const bool kept = tfCurrentIsKgLb;
    // The unit decides how a code is read. In pounds 12 is a chart index and gives Type 13; in
    // kilograms it is the cell 1, 2 and gives Type 2. Likewise 8 gives Type 9 or Type 15. An empty
    // code counts as index 0, and 19 reaches the last type, 20.
    struct Case {
        bool pounds;
        const char* code;
        const char* comment;
    } cases[] = {
        {true, "8", "Type 9"}, {true, "12", "Type 13"}, {true, "0", "Type 1"}, {true, "19", "Type 20"},
        {true, "", "Type 1"},  {false, "12", "Type 2"},  {false, "8", "Type 15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.pounds).arg(c.code).toStdString());
        tfCurrentIsKgLb = c.pounds;
        platform::Recordset rs = measure(with(kNormalRow, {{"fat_xy", c.code}}));
        page3.Clear();
        ModResultPrintDK2::Picture_Print_Measure_Body_Balance_Judge_ENG(rs);
        EXPECT_NE(page3.FindText(c.comment), nullptr) << page3.Texts().join(" / ").toStdString();
    }
    tfCurrentIsKgLb = kept;
    Pyrano_Comment_DataBase_Close();
}

TEST_F(ThirdPage, BalanceTicksAndCommentTitles) {
    // The edema key is written with two blanks before the equals sign and must still be found,
    // since the CHINA drawing below expects its text.
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrSecondPageBMI=[BMI]\n[INI_BODY_TYPE_EDEMA]\nstrBodyTypeEdema  =Edema\n");
    // Arms 2.5/2.5 balanced, legs 8/9 (225) not.
    platform::Recordset rs = measure(with(kNormalRow, {{"right_foot_muscle", 9}, {"bujong_judge", 3}}));
    // The right leg's 9 over the left leg's 8, times 200, is 225 and lies beyond 205, so the legs'
    // tick moves down from y 169.6 to 173.7.
    ModResultPrintDK2::Picture_Print_Measure_Body_Balance_Judge_ENG(rs);
    EXPECT_EQ(ticks(page3), (QStringList{"9.3,169.6", "48.3,173.7"}));
    for (const auto& [title, y] : {std::pair{"[Body Type]", 63.0}, {"[BMI]", 115.0},
                                   {"[Segmental Assessment]", 145.0}, {"[Abdominal Analysis]", 182.0}}) {
        const CanvasOp* op = page3.FindText(title);
        ASSERT_NE(op, nullptr) << title;
        EXPECT_DOUBLE_EQ(op->y1, y);
        EXPECT_TRUE(op->font.bold);
        EXPECT_EQ(op->font.size, 10);
    }
    EXPECT_EQ(page3.FindText("Edema"), nullptr);  // the edema text is CHINA's only
    // CHINA has one function for both targets: a second argument of 1 draws on the printer, and 2,
    // used in the abdominal test, on the screen.
    ModResultPrintDK2::Picture_Print_Measure_Body_Balance_Judge_CHN(rs, 1);
    EXPECT_EQ(ticks(printer), (QStringList{"9.3,168.1", "48.3,172.4"}));
    const CanvasOp* edema = printer.FindText("Edema");
    ASSERT_NE(edema, nullptr);
    EXPECT_DOUBLE_EQ(edema->x1, 91);
    EXPECT_DOUBLE_EQ(edema->y1, 68);
}

TEST_F(ThirdPage, LeftLimbOfZeroIsUnbalancedAndTheRestDrawn) {
    // Balance_Ratio throws for a left limb of 0. The section has to absorb that, tick the arms as
    // unbalanced and still go on to the legs, whose equal masses give 200.
    platform::Recordset rs = measure(with(kNormalRow, {{"left_hand_muscle", QVariant()}, {"right_hand_muscle", 3.1}}));
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Balance_Judge_KOR(rs);
    EXPECT_EQ(ticks(printer), (QStringList{"8.9,173.4", "48.1,169.1"}));
}

TEST_F(ThirdPage, SlicesAndPiecesOfLongComments) {
    // Slices of 39 characters end between words.
    const QString text = QString(38, 'a') + " " + QString(38, 'b') + " cc";
    // The first 39 characters end on the blank after the a's and the next 39 on the blank after
    // the b's; those blanks are not printed, and "cc" is left for a third line at 65 + 2 x 4 = 73.
    third_page::Print_Slices(page3, text, 92, 65, 39, 4);
    EXPECT_EQ(page3.Texts(), (QStringList{QString(38, 'a'), QString(38, 'b'), "cc"}));
    EXPECT_DOUBLE_EQ(page3.OpsOf(CanvasOp::Text)[2].y1, 73);
    page3.Clear();
    third_page::Print_Pieces(page3, "one|two|three", 91, 68, 3.5);
    const std::vector<CanvasOp> lines = page3.OpsOf(CanvasOp::Text);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[1].y1, 71.5);
    EXPECT_DOUBLE_EQ(lines[2].y1, 75);
}

TEST_F(ThirdPage, AbdominalBoxesAndSentences) {
    platform::Recordset rs = measure(with(kNormalRow, {{"whr_level", 12}, {"whr_rate", 0.93}}));
    ModResultPrintDK2::Picture_Print_Measure_Body_Abdominal_fat_KOR(rs);
    EXPECT_EQ(ticks(page3), (QStringList{"45.1,226.8", "57.1,262.9"}));
    const QStringList texts = page3.Texts();
    // The sentence is broken over two texts in the middle of a phrase, so its lines are checked by
    // index, and the size must be known first.
    ASSERT_GE(texts.size(), 5);
    EXPECT_EQ(texts[2], QString::fromUtf8("고객님은 현재 내장지방레벨이 12 단계로 내장비만이고,  내장지방"));
    EXPECT_EQ(texts[3], QString::fromUtf8("면적은 105cm²(으)로 이상에 속하며, 복부비만율(W.H.R.)이 0.93(으)로"));

    rs = measure(with(kNormalRow, {{"whr_level", 8}, {"whr_rate", 0}, {"vsr", 0.4}, {"sex", "2"}}));
    // With whr at 0 the class comes from vsr, and 0.4 is already class 3, although the sentence
    // still prints W.H.R. as 0.00. Level 8 ticks the box at x 17; the entry test shows level 9 at
    // 46.5.
    ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG(rs);
    EXPECT_EQ(ticks(printer), (QStringList{"17,226.6", "64,246.2"}));
    const CanvasOp* sentence = printer.FindText("Your visceral fat level is 8 steps and W.H.R. is 0.00.");
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->font.size, 8);

    // Nothing measured: no ticks, no sentence.
    page3.Clear();
    // Both sources of the class are missing here, whr as Null and vsr as 0. The level tick is then
    // left out too, even though whr_level still holds 9.
    rs = measure(with(kNormalRow, {{"whr_rate", QVariant()}, {"vsr", 0}}));
    ModResultPrintDK2::Picture_Print_Measure_Body_Abdominal_fat_CHN(rs, 2);
    EXPECT_TRUE(ticks(page3).isEmpty());
    EXPECT_LE(page3.Texts().size(), 1);  // at most the not-measured comment
}

TEST_F(ThirdPage, EntryDrawsTheCountrySectionsInOrder) {
    // The notes are the names a canvas recorded, in call order. GERMAN shares the ENGLISH
    // sections, CHINA's sections carry no REAL prefix even on paper, and JAPAN and ETC COUNTRY get
    // the member info without judging sections. Progress steps are expected with flag -1 and not
    // on the screen.
    struct Case {
        const char* country;
        int16_t flag;
        QStringList notes;
    } cases[] = {
        {"KOREA", 0,
         {"Get_Member_Result_Print_Third_DELKARII", "Picture_Print_Member_Info",
          "Picture_Print_Measure_Part_Fat_Judge_KOR", "Picture_Print_Measure_Body_Balance_Judge_KOR",
          "Picture_Print_Measure_Body_Abdominal_fat_KOR"}},
        {"GERMAN", -1,
         {"Get_Member_Result_Print_Third_DELKARII", "progress 30", "REAL_Picture_Print_Member_Info", "progress 50",
          "REAL_Picture_Print_Measure_Part_Fat_Judge_ENG", "progress 70",
          "REAL_Picture_Print_Measure_Body_Balance_Judge_ENG", "progress 90",
          "REAL_Picture_Print_Measure_Body_Abdominal_fat_ENG", "progress 100"}},
        {"CHINA", -1,
         {"Get_Member_Result_Print_Third_DELKARII", "progress 30", "REAL_Picture_Print_Member_Info", "progress 50",
          "Picture_Print_Measure_Part_Fat_Judge_CHN", "progress 70", "Picture_Print_Measure_Body_Balance_Judge_CHN",
          "progress 90", "Picture_Print_Measure_Body_Abdominal_fat_CHN", "progress 100"}},
        {"JAPAN", -1,
         {"Get_Member_Result_Print_Third_DELKARII", "progress 30", "REAL_Picture_Print_Member_Info", "progress 50",
          "progress 100"}},
        {"ETC COUNTRY", 0, {"Get_Member_Result_Print_Third_DELKARII", "Picture_Print_Member_Info"}},
    };
    // The older row has level 3 and the newer one level 9, so the tick checked at the end tells
    // which row was drawn.
    measure(with(kNormalRow, {{"whr_level", 3}}));
    platform::Recordset rs = measure(kNormalRow);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        page3.Clear();
        printer.Clear();
        // Leaves the cursor on the older row on purpose; the entry has to move to the last one
        // itself.
        rs.MoveFirst();
        Get_Member_Result_Print_Third_DELKARII(0, rs, c.flag);
        RecordingCanvas& target = c.flag == -1 ? printer : page3;
        QStringList notes = target.Notes();
        notes.removeAll("Get_Compare_Measure_Data_Judge");
        EXPECT_EQ(notes, c.notes);
        // Catches a section that records the right note but draws on the other target.
        EXPECT_TRUE((c.flag == -1 ? page3 : printer).Ops().empty());
    }
    // The last row is drawn whatever row was current: level 9 ticks the right box.
    strMultiCountry = "ENGLISH";
    page3.Clear();
    rs.MoveFirst();
    Get_Member_Result_Print_Third_DELKARII(0, rs, 0);
    EXPECT_TRUE(ticks(page3).contains("46.5,226.6"));
}

TEST_F(ThirdPage, EmptyRecordSetDrawsNothing) {
    platform::Recordset none = measures(member);
    // Without a row the entry leaves its own note and stops before the member info and the first
    // progress step.
    Get_Member_Result_Print_Third_DELKARII(0, none, -1);
    EXPECT_EQ(printer.Notes(), QStringList{"Get_Member_Result_Print_Third_DELKARII"});
}

TEST_F(ThirdPage, PrintsIntoAPdfFile) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    strMultiCountry = "ENGLISH";
    const QString pdfPath = root + "page3.pdf";
    {
        // The inner block ends the life of the canvas and then of the writer, so the file is
        // finished before pdftotext opens it.
        QPdfWriter pdf(pdfPath);
        platform::PrinterCanvas paper(&pdf);
        paper.SetPaperSize(platform::vbPRPSA4);
        paper.SetScaleMode(platform::vbMillimeters);
        Sheet_Targets.Printer = &paper;
        platform::Recordset rs = measure(kNormalRow);
        Get_Member_Result_Print_Third_DELKARII(0, rs, -1);
        paper.EndDoc();
        // Points the global back at the recording canvas before paper goes out of scope and its
        // address becomes invalid.
        Sheet_Targets.Printer = &printer;
    }
    QProcess p;
    p.start("pdftotext", {pdfPath, "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // 0.386 is the right leg's ratio of 0.3856 rounded to three decimals, so the check covers
    // formatting as well as text output.
    for (const char* expected : {"[Segmental Assessment]", "0.386", "Your visceral fat level is 9 steps"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}
