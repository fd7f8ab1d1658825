// The PYRANO DORE page-1 sections of the upper part on recording canvases: the
// member header, the three body-composition tables, the measure graph with its
// scales, the body-type grid and the blood-pressure box, with the places, texts
// and export fields written out from the sheet's layout.
#include "pyrano_fixture.h"

#include "foundation/measure_records.h"
#include "foundation/units.h"
#include "sheets/pyrano/pyrano_sections.h"

#include <cmath>

using namespace ModResultPrintPYRANO;
using namespace ModResultPrintPYRANOReal;
using namespace ModResultPrintPYRANOENG;

namespace {

class PyranoSections : public PyranoFixture {};

// The filled boxes drawn, as (x1, y1, x2, y2).
std::vector<platform::CanvasOp> boxes(const platform::RecordingCanvas& c) {
    // The boxes come back in drawing order, and the graph tests rely on it when they address a bar
    // by its index.
    return c.OpsOf(platform::CanvasOp::FilledBox);
}

// A row with a full body composition: standard weight 60 for a man of 35.
std::map<QString, QVariant> compositionRow() {
    // The values sit where the verdicts and number forms can be told apart. Weight 64.5 lies
    // inside 54.0 to 66.0, the standard of 60 less and plus a tenth; fat 13.2 equals its top limit
    // and is still optimal; lean mass and protein are both 9.5, yet one prints as 09.5 and the
    // other as 9.5.
    return {{"sex", "1"},           {"age", 35},
            {"weight", 64.5},       {"std_weight", 60},
            {"beauty_weight", 58},  {"lbm_quantity", 9.5},
            {"muscle_quantity", 48.2}, {"tbw_quantity", 36.1},
            {"protein_quantity", 9.5}, {"mineral_quantity", 3.4},
            {"mbf_quantity", 13.2}, {"mbf_min_limit", 4},
            {"mbf_low_limit", 8},   {"mbf_standard", 10.6},
            {"mbf_top_limit", 13.2}, {"mbf_max_limit", 30},
            {"bcm_in_water", 22.4}, {"icw_low", 20},
            {"icw_top", 24.5},      {"bcm_out_water", 13.7},
            {"ecw_low", 12.5},      {"ecw_top", 15.3}};
}

}  // namespace

TEST_F(PyranoSections, MemberHeaderPlacesTheWeightByItsValue) {
    // The boundary is 100: 100.0 stands at x 36 with the two-digit weights.
    struct Case {
        // The left shift to 34 begins only above 100, so the five characters of 100.0 still start
        // at 36 and those of 100.1 start at 34.
        double weight;
        double x;
    } cases[] = {{68.3, 36}, {100.0, 36}, {100.1, 34}, {123.4, 34}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        platform::Recordset rs = newMeasure({{"mname", "Kim"}, {"weight", c.weight}, {"height", 170}, {"age", 41},
                                             {"sex", "0"}});
        // While this flag is set, the header goes to the export page. It is cleared again before
        // the paper drawing, and the fields read at the end of the loop are still filled after
        // that drawing.
        tfResultDrawForInterface = true;
        Picture_Print_Member_Info_PYRANO(rs, 0);
        tfResultDrawForInterface = false;
        REAL_Picture_Print_Member_Info_PYRANO(rs, 0);
        const QString weight = QString::number(c.weight, 'f', 1);
        expectTexts(exportPage, {{"Kim  /  000777", 34, 36}, {weight, c.x, 54}, {"170.0", 34, 48}, {"41", 98, 48},
                                 {"Female", 98, 54}});
        expectTexts(printer, {{weight, c.x, 54}});
        // Bold only on paper (and in JAPAN); "굴림" 10 outside JAPAN.
        EXPECT_FALSE(exportPage.FindText(weight)->font.bold);
        EXPECT_TRUE(printer.FindText(weight)->font.bold);
        EXPECT_EQ(exportPage.FindText(weight)->font.name, QString::fromUtf8("굴림"));
        EXPECT_EQ(field(3), padded("000777", 20));
        EXPECT_EQ(field(4), padded("Kim", 30));
        EXPECT_EQ(field(5), padded("170.0"));
        EXPECT_EQ(field(7), padded("Female"));
    }
}

TEST_F(PyranoSections, MainBodyCompositionOnPaperIsThePreviewMovedLeftAndUp) {
    platform::Recordset rs = newMeasure(compositionRow());
    Picture_Print_Measure_Body_Composition_PYRANO(rs);
    // A copy is taken because the record is wiped before the paper pass. That way the empty field
    // 8 proves that paper stores nothing, while the screen's fields can still be checked further
    // down.
    const ExportRecord<PYRANOPLUS_Field> exported = PYRANOPLUS_Measure_Data_For_Interface;
    PYRANOPLUS_Measure_Data_For_Interface_INIT();
    REAL_Picture_Print_Measure_Body_Composition_PYRANO(rs);
    EXPECT_EQ(PYRANOPLUS_Measure_Data_For_Interface.number(8), padded("")) << "paper stores nothing";

    const std::vector<platform::CanvasOp> screen = page1.OpsOf(platform::CanvasOp::Text);
    const std::vector<platform::CanvasOp> paper = printer.OpsOf(platform::CanvasOp::Text);
    // The loop below indexes both lists with one counter, so a difference in length has to end the
    // test here.
    ASSERT_EQ(screen.size(), paper.size());
    ASSERT_GE(screen.size(), 30u);
    // Screen and paper are compared text by text in drawing order. Every text moves 0.8 to the
    // left; the upward move is 0.4 except on two lines, which are recognised by their y on the
    // screen.
    for (size_t i = 0; i < screen.size(); ++i) {
        SCOPED_TRACE(screen[i].text.toStdString() + " at y " + std::to_string(screen[i].y1));
        EXPECT_EQ(paper[i].text, screen[i].text);
        EXPECT_NEAR(paper[i].x1, screen[i].x1 - 0.8, 1e-4);
        // The words of lean mass and body fat mass (y 78.8) stand 0.6 mm higher on
        // paper, those of the water rows (y 108.6) 0.2 mm.
        const double up = std::abs(screen[i].y1 - 78.8) < 1e-3 ? 0.6 : std::abs(screen[i].y1 - 108.6) < 1e-3 ? 0.2 : 0.4;
        EXPECT_NEAR(paper[i].y1, screen[i].y1 - up, 1e-4);
        EXPECT_EQ(paper[i].font.size, screen[i].font.size);
    }
    expectTexts(page1, {{"64.5", 15, 72.9},       {"[54.0~66.0]", 24, 72.9}, {"Optimal", 26.8, 68.9},
                        {"60.0", 44, 72.9},       {"Beauty Weight", 63, 68.6}, {"58.0", 63, 72.9},
                        {"09.5", 15, 82.6},       {"Low", 26.8, 78.8},        {"9.5", 61.5, 102.6},
                        {"13.2", 108.4, 82.6},    {"[8.0~13.2]", 106.9, 86.1}, {"22.4", 15, 111.3},
                        {"[20.0~24.5]", 13.5, 114.6}, {"13.7", 37.8, 111.3},  {"[12.5~15.3]", 36.3, 114.6}});
    EXPECT_EQ(page1.FindText("64.5")->font.size, 9);
    EXPECT_EQ(page1.FindText("Low")->font.size, 8);
    // Fields 8 to 36: texts as printed, the ranges in their masks.
    EXPECT_EQ(exported.number(8), padded("64.5"));
    EXPECT_EQ(exported.number(9), padded("54.0"));
    EXPECT_EQ(exported.number(11), padded("60.0"));
    EXPECT_EQ(exported.number(12), padded("58.0"));
    // Lean mass and protein are both 9.5 in the row. Field 13 keeps the leading zero and field 22
    // does not, as in the printed texts, so the two number forms must not be merged.
    EXPECT_EQ(exported.number(13), padded("09.5"));
    EXPECT_EQ(exported.number(22), padded("9.5"));
    EXPECT_EQ(exported.number(29), padded("8.0"));
    EXPECT_EQ(exported.number(31), padded("22.4"));
    EXPECT_EQ(exported.number(33), padded("24.5"));
    EXPECT_EQ(exported.number(36), padded("15.3"));
    // The records the later sections read: the segments (ends 10.5 below, 8.2 above
    // for the arm) and the bone mineral on the muscle mass.
    const auto& arm = MeasureInfo_SLM_PART_Arm;
    EXPECT_GT(arm.standard, 0);
    // The maximum lies 8.2 times the distance from standard to top above the top limit and is cut,
    // not rounded, to two decimals. Working it out from the record's own top and standard keeps
    // this check independent of the weight in the row.
    EXPECT_FLOAT_EQ(arm.max_limit, Set_Decimal_Point_Cut_Off(arm.top_limit + 8.2f * (arm.top_limit - arm.standard), 2));
    EXPECT_GT(MeasureInfo_BONESLIM.top_limit, 0);
    EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.max_limit, 30);
}

TEST_F(PyranoSections, BeautyWeightOfZeroOrNullPrintsNothing) {
    // Zero and Null have to behave alike: the caption disappears together with the figure, and
    // field 12 is blank instead of holding a 0.
    for (const QVariant& beauty : {QVariant(0), QVariant()}) {
        std::map<QString, QVariant> row = compositionRow();
        row["beauty_weight"] = beauty;
        platform::Recordset rs = newMeasure(row);
        Picture_Print_Measure_Body_Composition_PYRANO(rs);
        EXPECT_EQ(page1.FindText("Beauty Weight"), nullptr);
        EXPECT_EQ(field(12), padded(""));
    }
}

TEST_F(PyranoSections, StaircaseOfKoreaAndEngland) {
    struct Case {
        const char* country;
        double bottomWordY, proteinWordX, mineralWordX;
        bool exported;
    } cases[] = {{"KOREA", 110, 53, 82, true}, {"ENGLISH", 110.5, 55, 84, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // The fields would otherwise still hold KOREA's texts when ENGLISH is drawn, and the blank
        // ones expected for ENGLISH would not be found.
        PYRANOPLUS_Measure_Data_For_Interface_INIT();
        std::map<QString, QVariant> row = compositionRow();
        // A standard of 65 gives the range 58.5 to 71.5. The weight of 8.5 is far below it, which
        // yields the verdict Low, and having one digit before the point it also shows the zero
        // padding as 08.5.
        row["std_weight"] = 65.0;
        row["weight"] = 8.5;
        platform::Recordset rs = newMeasure(row);
        for (int16_t target : {1, 2}) {
            // KOREA has separate functions for screen and paper, while ENGLISH has one that takes
            // the target, 1 for the screen and 2 for paper. Both ways have to give the same table,
            // so one list of expected texts serves all four drawings.
            if (c.exported)
                target == 1 ? Picture_Print_Measure_Body_Composition_PYRANO_KOR(rs)
                            : REAL_Picture_Print_Measure_Body_Composition_PYRANO_KOR(rs);
            else
                Picture_Print_Measure_Body_Composition_Pyrano_ENG(rs, target);
            const platform::RecordingCanvas& drawn = target == 2 ? printer : page1;
            // The table repeats a mass on each step it reaches down to: fat 13.2 stands on three
            // lines, at y 86.2, 100.7 and 114.2, and mineral 3.4 on the last two. Protein 9.5 is
            // looked for on the bottom line separately.
            expectTexts(drawn, {{"08.5", 15.2, 72.3},
                                {"65.0", 44.2, 72.3},
                                {"[58.5~71.5]", 14.6, 75.8},
                                {"Low", 26, 68.3},
                                {"09.5", 15.2, 86.3},
                                {"48.2", 15.2, 100.7},
                                {"3.4", 73.2, 100.7},
                                {"3.4", 73.2, 114.2},
                                {"13.2", 101.7, 86.2},
                                {"13.2", 101.7, 100.7},
                                {"13.2", 101.7, 114.2},
                                {"[8.0~13.2]", 101.1, 118},
                                {"Optimal", 114, c.bottomWordY}});
            ASSERT_NE(drawn.FindText("9.5"), nullptr);
            EXPECT_TRUE(textAt(drawn, "9.5", 44.2, 114.2).has_value());
            EXPECT_EQ(drawn.FindText("08.5")->font.size, 8);
            EXPECT_EQ(drawn.FindText("08.5")->font.name, QString::fromUtf8("굴림"));
            // Protein and mineral words at their country's x on the bottom line.
            int bottomWords = 0;
            // Verdicts on the bottom line are found by their y, since the same words occur higher
            // up as well. Each has to stand at one of the four allowed places, and only the
            // protein and mineral ones differ between the countries.
            for (const platform::CanvasOp& op : drawn.OpsOf(platform::CanvasOp::Text))
                if (std::abs(op.y1 - c.bottomWordY) < 1e-3) {
                    ++bottomWords;
                    EXPECT_TRUE(op.x1 == 26 || op.x1 == c.proteinWordX || op.x1 == c.mineralWordX || op.x1 == 114)
                        << op.x1;
                }
            EXPECT_EQ(bottomWords, 4);
        }
        // KOREA's screen stores the standard weight and the fat range in the general
        // number form; ENGLISH stores nothing.
        EXPECT_EQ(field(8), padded(c.exported ? "08.5" : ""));
        EXPECT_EQ(field(11), padded(c.exported ? "65" : ""));
        EXPECT_EQ(field(29), padded(c.exported ? "8" : ""));
        EXPECT_EQ(field(30), padded(c.exported ? "13.2" : ""));
        // The row has a beauty weight of 58, yet neither of these two layouts stores it.
        EXPECT_EQ(field(12), padded(""));
    }
}

TEST_F(PyranoSections, GraphBarsEndWhereTheValueStandsAmongItsLimits) {
    // Limits 10 / 20 / 30 / 40 / 50 on every row; with a standard weight of 100 the
    // fat mass maps as itself. A value at a limit ends its bar at the limit's
    // place (low 62.9, standard 72.2, top 81.5; percent 33, 44, 55); at the
    // maximum or above at 118.7 (100), at the minimum or below at 36.4 (1).
    struct Case {
        // The percentages follow from the bar's end on a scale from 35.3 to 118.7, which is 83.4
        // wide, with the fraction cut: an end at 62.9 gives 27.6 / 83.4 = 33.1, stored as 33, and
        // the shortest bar to 36.4 gives 1.3, stored as 1.
        double value;
        double end;
        const char* percent;
    } cases[] = {{20, 62.9, "33"}, {30, 72.2, "44"}, {40, 81.5, "55"}, {55, 118.7, "100"}, {5, 36.4, "1"}};
    const double tops[] = {152.4, 160.5, 169.0, 178.0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (MeasureInfo_Limit_Structure* r : {&MeasureInfo_BMI, &MeasureInfo_PBFRATE, &MeasureInfo_MBF, &MeasureInfo_SLM})
            *r = {10, 20, 30, 40, 50};
        // The fat mass is turned into a percentage of the standard weight before it is placed, so
        // a standard of 100 keeps 20 kg at 20. It also puts the weight record's own limits out of
        // order, which is why the weight row is left out of the loop and drawn again below.
        MeasureInfo_Weight.min_limit = 10, MeasureInfo_Weight.low_limit = 20, MeasureInfo_Weight.standard = 100;
        MeasureInfo_Weight.top_limit = 40, MeasureInfo_Weight.max_limit = 50;
        platform::Recordset rs = newMeasure({{"weight", c.value}, {"bmi", c.value}, {"pbf_rate", c.value},
                                             {"mbf_quantity", c.value}, {"muscle_quantity", c.value}});
        tfResultDrawForInterface = true;
        Picture_Print_Measure_Graph_PYRANO(rs);
        const std::vector<platform::CanvasOp> bars = boxes(exportPage);
        // The first five boxes are the bars: weight, BMI, percent fat, fat mass and muscle mass.
        // More boxes may follow, so only a lower bound is required before indexing.
        ASSERT_GE(bars.size(), 5u);
        for (int row = 1; row < 5; ++row) {
            SCOPED_TRACE(row);
            EXPECT_NEAR(bars[row].x1, 35.3, 1e-4);
            EXPECT_NEAR(bars[row].y1, tops[row - 1], 1e-4);
            EXPECT_NEAR(bars[row].x2, c.end, 1e-4);
            // Values and percentages alternate from field 37 on, so row 1 reads its percentage
            // from field 40 and row 4 from field 46.
            EXPECT_EQ(field(38 + 2 * row).trimmed(), c.percent);
        }
        EXPECT_EQ(field(39), padded(QString::number(c.value, 'f', 1)));
        // The figure follows its bar, one unit to the right of the end, so a longer bar pushes the
        // text along.
        EXPECT_TRUE(textAt(exportPage, QString::number(c.value, 'f', 1), c.end + 1, 151.5).has_value());
        // The weight row on its own record with the standard 30 in the middle.
        MeasureInfo_Weight.standard = 30;
        // The first drawing has to go, because the checks below take box 0 and would otherwise
        // find the weight bar that was placed with the standard of 100.
        exportPage.Clear();
        Picture_Print_Measure_Graph_PYRANO(rs);
        tfResultDrawForInterface = false;
        EXPECT_NEAR(boxes(exportPage)[0].x2, c.end, 1e-4);
        EXPECT_NEAR(boxes(exportPage)[0].y1, 143.5, 1e-4);
        // The weight is padded with zeros to four characters, so 5 is stored as 05.0 while 20
        // stays 20.0.
        EXPECT_EQ(field(37), padded(QString("%1").arg(c.value, 4, 'f', 1, QChar('0'))));
        EXPECT_EQ(field(38).trimmed(), c.percent);
    }
}

TEST_F(PyranoSections, GraphOfNullValuesAndTheFatMassWithoutStandardWeight) {
    // A Null muscle mass draws no bar and blanks its fields; the fat mass without
    // a standard weight draws the bar of 0 (on limits of 0 a full bar).
    for (MeasureInfo_Limit_Structure* r : {&MeasureInfo_BMI, &MeasureInfo_PBFRATE, &MeasureInfo_MBF, &MeasureInfo_SLM})
        *r = {};
    MeasureInfo_Weight_Structure_Init();
    // A standard of 0 leaves the fat mass without a percentage. The bar then stands for 0, and
    // with limits of 0 that already counts as the maximum, giving 100. The stored figure is still
    // the mass itself, 12.0.
    MeasureInfo_Weight.standard = 0;
    platform::Recordset rs = newMeasure({{"weight", 9.46}, {"bmi", 20}, {"pbf_rate", 20}, {"mbf_quantity", 12}});
    tfResultDrawForInterface = true;
    Picture_Print_Measure_Graph_PYRANO(rs);
    tfResultDrawForInterface = false;
    EXPECT_EQ(field(37), padded("09.5"));
    EXPECT_EQ(field(43), padded("12.0"));
    EXPECT_EQ(field(44), padded("100")) << "limits of 0: every value of 0 or more is a full bar";
    EXPECT_EQ(field(45), padded(""));
    EXPECT_EQ(field(46), padded(""));
    int bars = 0;
    // Bars are counted by their common start at 35.3, because scale ticks are filled boxes too.
    // The four are weight, BMI, percent fat and fat mass; the missing one is muscle.
    for (const platform::CanvasOp& op : boxes(exportPage)) bars += std::abs(op.x1 - 35.3) < 1e-4;
    EXPECT_EQ(bars, 4);
}

TEST_F(PyranoSections, GraphScalesByAge) {
    // Age 35: the fixed scale on the fat rows (male 10, 12.5, ... 40); age 20 the
    // member's own limits; age Null: only the weight and muscle rows are scaled.
    MeasureInfo_PBFRATE = {-0.5f, 14.5f, 19.5f, 24.5f, 44.5f};
    MeasureInfo_MBF = {0, 0, 0, 0, 0};
    strApplyBMI = "EXTERNAL";
    platform::Recordset rs = newMeasure({{"sex", "1"}, {"age", 35}, {"weight", 70}});
    Picture_Print_Measure_Graph_PYRANO(rs);
    // The labels are 9.3 apart whatever their values. On the fixed fat scale four steps lead from
    // 10 to 20 and four more from 20 to 40, so a place on it cannot be worked out from one linear
    // formula over the whole range.
    expectTexts(page1, {{" 70", 42.6, 140.2},  {" 150", 117.0, 140.2}, {"14.50", 42.3, 149},
                        {"35.00", 116.7, 149}, {" 10", 42.6, 156.9},  {" 12.5", 51.9, 156.9},
                        {" 20", 79.8, 156.9},  {" 25", 89.1, 156.9},  {" 40", 117.0, 164.8},
                        {"(%)", 121.4, 140.1}, {"(kg/m", 123.4, 148.3}, {"2", 128.9, 148.3}});
    EXPECT_EQ(page1.FindText("2")->font.size, 3);
    EXPECT_EQ(page1.FindText(" 70")->font.size, 6);

    // Age 10 leaves the fixed scale: the BMI labels now start at 10.60 instead of 14.50 and the
    // percent-fat row takes its labels from the record set at the top of the test.
    rs = newMeasure({{"sex", "0"}, {"age", 10}, {"weight", 30}});
    Picture_Print_Measure_Graph_PYRANO(rs);
    // BMI of age 10, set "EXTERNAL"; the percent-fat row from its limit record.
    expectTexts(page1, {{"10.60", 42.3, 149}, {"17.00", 70.2, 149}, {"29.40", 116.7, 149},
                        {"4.5", 42.6, 157.4}, {"9.5", 51.6, 157.4}, {"29.5", 89.1, 157.4}, {"44.5", 117.0, 157.4},
                        {"0", 42.6, 165.9}});

    rs = newMeasure({{"weight", 70}});  // sex Null counts as male, age Null has no middle scales
    Picture_Print_Measure_Graph_PYRANO(rs);
    EXPECT_EQ(page1.FindText("(kg/m"), nullptr);
    int percentUnits = 0;
    for (const platform::CanvasOp& op : page1.OpsOf(platform::CanvasOp::Text)) percentUnits += op.text == "(%)";
    // The remaining percent units belong to the weight and muscle rows; either fat scale drawn by
    // mistake would raise the count.
    EXPECT_EQ(percentUnits, 2);
    int ticks = 0;
    // A tick is recognised by its width of 0.15. Each scale has nine, so two scales make 18.
    for (const platform::CanvasOp& op : boxes(page1)) ticks += std::abs(op.x2 - op.x1 - 0.15) < 1e-3;
    EXPECT_EQ(ticks, 18) << "the weight and muscle scales only";
}

TEST_F(PyranoSections, BodyTypeMarksTheCellOrPrintsTheEdemaNote) {
    struct Case {
        const char* country;
        QString fatXy;
        int edema;
        // Zero in cx is a marker for the test itself: it selects the branch that expects the edema
        // note instead of a square. The same fat_xy of 35 is marked at a slightly different place
        // for KOREA than for CHINA.
        double cx, cy;  // 0: no square
        QString name;   // field 47 of an export drawing
    } cases[] = {
        {"CHINA", "35", 0, 151.5, 67.8, "Over-fat %"},
        {"JAPAN", ":9", 0, 190.5, 45.9, "Obese III"},
        {"GERMAN", ";0", 0, 190.5, 97.3, "Athletic"},
        {"ENGLISH", "7", 0, 164, 55, "Border line"},
        {"KOREA", "35", 0, 151.85, 63.625, "Over-fat %"},
        {"JAPAN", "35", 3, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.fatXy.toStdString());
        strMultiCountry = c.country;
        PYRANOPLUS_Measure_Data_For_Interface_INIT();
        // An edema value of 3 overrides a valid fat_xy: the last case has the same 35 as the
        // first, but no square is drawn and field 47 stays blank.
        platform::Recordset rs = newMeasure({{"fat_xy", c.fatXy}, {"bujong_judge", c.edema}});
        tfResultDrawForInterface = true;
        Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(rs);
        tfResultDrawForInterface = false;
        Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(rs);
        const std::vector<platform::CanvasOp> marks = boxes(exportPage);
        if (c.cx == 0) {
            EXPECT_TRUE(marks.empty());
            // JAPAN without a Language.ini text: the Japanese note at (134, 31).
            const auto note = textAt(exportPage, QString::fromUtf8("(浮腫の場合は体型判定未表示)"), 134, 31);
            ASSERT_TRUE(note.has_value());
            EXPECT_EQ(note->font.size, 8.25);
            EXPECT_EQ(note->font.name, QString::fromUtf8("ＭＳ ゴシック"));
        } else {
            ASSERT_EQ(marks.size(), 1u);
            // The box runs from its lower left to its upper right corner, so y1 is the larger of
            // the two; y grows down the page. The sides are 2 long with the expected centre in the
            // middle.
            EXPECT_NEAR(marks[0].x1, c.cx - 1, 1e-3);
            EXPECT_NEAR(marks[0].y1, c.cy + 1, 1e-3);
            EXPECT_NEAR(marks[0].x2, c.cx + 1, 1e-3);
            EXPECT_NEAR(marks[0].y2, c.cy - 1, 1e-3);
            EXPECT_EQ(marks[0].color, platform::vbRGB(255, 0, 0));
        }
        EXPECT_EQ(field(47), padded(c.name, 50));
        // Comparing with the export's count covers both branches: one square where the cell is
        // marked, and none where the note stands.
        EXPECT_EQ(boxes(page1).size(), marks.size()) << "the preview marks the same cell";
    }
}

TEST_F(PyranoSections, EdemaNoteOfKoreaAndOnPaper) {
    // The key is written with blanks before the equals sign and its text is still found. Being
    // present, it also replaces the built-in note that the previous test sees for JAPAN.
    writeLanguageIni("[INI_BODY_TYPE_EDEMA]\nstrBodyTypeEdema  =Edema\n");
    for (const char* country : {"KOREA", "CHINA"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        platform::Recordset rs = newMeasure({{"fat_xy", "35"}, {"bujong_judge", 3}});
        Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(rs);
        REAL_Picture_Print_Measure_Body_Type_Judge_Table_PYRANO(rs);
        // KOREA has its own place for the note, 24 to the right and 4.5 lower than the other
        // layout. Within one country, screen and paper share the place.
        const bool korea = strMultiCountry == "KOREA";
        expectTexts(page1, {{"Edema", korea ? 158.0 : 134.0, korea ? 35.5 : 31.0}});
        expectTexts(printer, {{"Edema", korea ? 158.0 : 134.0, korea ? 35.5 : 31.0}});
        EXPECT_EQ(printer.FindText("Edema")->font.size, 8);
        EXPECT_TRUE(boxes(page1).empty());
    }
}

TEST_F(PyranoSections, BloodPressureRightAlignedOnScreenAsStoredOnPaper) {
    // Each reading tries a different edge: a text with blanks around it, a value below one half,
    // exactly one half, and Null. The 0.5 matters because rounding halves up would turn it into 1
    // and print a second text.
    platform::Recordset rs = newMeasure({{"sys", " 95 "}, {"dias", 0.4}, {"pulse", 0.5}, {"prp", QVariant()}});
    tfResultDrawForInterface = true;
    Picture_Print_Measure_Blood_Data_PYRANO(rs);
    tfResultDrawForInterface = false;
    REAL_Picture_Print_Measure_Blood_Data_PYRANO(rs);
    Picture_Print_Measure_Blood_Data_PYRANO_ENG(rs, 1);
    // The trimmed 95 is filled with blanks to four characters on the screen, which aligns it to
    // the right. Paper prints the bare text from a place of its own, one unit to the left and two
    // lower.
    expectTexts(exportPage, {{"  95", 153, 213}});
    expectTexts(page1, {{"  95", 153, 213}});
    expectTexts(printer, {{"95", 152, 215}});
    for (const platform::RecordingCanvas* c : {&exportPage, &page1, &printer})
        EXPECT_EQ(c->OpsOf(platform::CanvasOp::Text).size(), 1u) << "0.4 and 0.5 count as 0";
    EXPECT_EQ(exportPage.FindText("  95")->font.size, 10);
    // The fields hold the trimmed stored texts; a Null reading an empty one.
    EXPECT_EQ(field(98), padded("95"));
    // Being left out of the drawing does not empty a field: 0.4 and 0.5 are exported as stored
    // although they print nothing, and only the Null reading gives an empty text.
    EXPECT_EQ(field(99), padded("0.4"));
    EXPECT_EQ(field(100), padded("0.5"));
    EXPECT_EQ(field(101), padded(""));
}
