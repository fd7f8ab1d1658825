// The lower sections of the SUVO 582 sheet on recording canvases: the control
// target panel in its three layouts, the practical panel, the segmental grade
// marks and the abdominal blocks, with places, numbers and export fields written
// out by hand from the sheet's description.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_abdominal.h"
#include "sheets/suvo582/suvo582_sections.h"

#include <QDate>
#include <QVariant>

#include <cmath>
#include <map>

using platform::CanvasOp;
using platform::RecordingCanvas;
using namespace ModResultPrintSUVO582;
using namespace ModResultPrintSUVO582Real;

namespace {

using Row = std::map<QString, QVariant>;

// Fixture for the tests below. A test sets limits, country and model in shared globals, makes a
// measurement with row(), hands it to one drawing procedure and then reads two results: the marks
// on a recording canvas, and the numbered export fields through field(). The screen procedures
// draw on page1, the REAL_ ones on printer.
class Suvo582Lower : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "SUVO 582 DORE";
        strMultiCountry = "KOREA";
        member = addMember("000582");
        // The export record is global, so it is blanked here and again in TearDown. Without that a
        // field filled by one test could satisfy or break a blank check in the next.
        SUVO_Measure_Data_For_Interface_INIT();
    }
    void TearDown() override {
        // The pedometer flag and its average replace the measured energy figure and caption on the
        // abdominal block. They are put back so that later tests see the measured values.
        tfResultDrawForInterface = false;
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        SUVO_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // A man's valid measurement with these columns over the defaults, the canvases cleared.
    platform::Recordset row(const Row& columns = {}) {
        // Defaults of a complete valid measurement. Tests name only the columns they care about,
        // and several expected numbers rest on these values, such as weight 70.0 for the shares of
        // the practical bar and muscle 28.0 for a control of (+0.0).
        Row r{{"sex", "1"},
              {"age", 30},
              {"pbf_rate", 20.0},
              {"weight", 70.0},
              {"muscle_quantity", 28.0},
              {"mbf_quantity", 14.0},
              {"tbw_quantity", 36.0},
              {"protein_quantity", 9.7},
              {"mineral_quantity", 3.4},
              {"bmr", 1500},
              {"calory", 2100},
              {"body_age", 30},
              {"impedance", 480}};
        // Assignment replaces a default of the same name, where an insert would keep it. An empty
        // QVariant passed here therefore blanks a default column.
        for (const auto& [k, v] : columns) r[k] = v;
        // Clears the drawings only. The export fields keep their values, so a test that draws more
        // than once calls the INIT procedure itself before it checks for blanks.
        for (RecordingCanvas* c : {&page1, &printer, &exportPage}) c->Clear();
        // Each call takes the next date, 2024-09-01, then 2024-09-02 and so on. The member's
        // earlier measurements stay in the database.
        addMeasure(member, "000582", QDate(2024, 9, 1).addDays(day++).toString("yyyy-MM-dd"), "10:00:00", r);
        platform::Recordset rs = measures(member);
        // The set holds every measurement made so far in the test, so the cursor goes to the
        // newest, the one just added.
        rs.MoveLast();
        return rs;
    }
    // Trimmed, so a field of blanks and an empty one both compare equal to "", and padding around
    // a number does not matter.
    static QString field(int number) { return SUVO_Measure_Data_For_Interface.number(number).trimmed(); }
    // The filled boxes but the panels' title bars (the section bars' colour or its grey).
    static std::vector<CanvasOp> boxes(const RecordingCanvas& c) {
        // Works on a copy, so the title bars stay in the canvas for tests that look at them. The
        // first colour left out, RGB 24, 64, 96, is the fg=604018 of the Describe texts: hex 60,
        // 40, 18 are 96, 64, 24, blue first.
        std::vector<CanvasOp> ops = c.OpsOf(CanvasOp::FilledBox);
        std::erase_if(ops, [](const CanvasOp& op) {
            return op.color == platform::vbRGB(24, 64, 96) || op.color == platform::vbRGB(55, 55, 55);
        });
        return ops;
    }
    // The filled box starting at (x1, y1), to a thousandth of a mm.
    static const CanvasOp* boxAt(const std::vector<CanvasOp>& ops, double x1, double y1) {
        // Returns a pointer into the caller's vector. Keep the result of boxes() in a variable
        // while the pointer is used, since a temporary would be gone by the next statement.
        for (const CanvasOp& op : ops)
            if (std::fabs(op.x1 - x1) < 1e-3 && std::fabs(op.y1 - y1) < 1e-3) return &op;
        // No box at that place is an ordinary answer: some tests expect it, the others assert
        // against it before they read the box.
        return nullptr;
    }

    RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};

}  // namespace

// ---- Control target ----

TEST_F(Suvo582Lower, TheControlTargetsMuscleControlAndBarsInEachLayout) {
    // The middle value of each set is the standard: 28 for muscle, 65 for weight, 25 for the fat
    // percentage. The values beside it bound the normal range, 25 to 31 for muscle.
    MeasureInfo_SLM = {20, 25, 28, 31, 40};
    MeasureInfo_Weight = {50, 60, 65, 70, 90};
    MeasureInfo_MBF = {10, 20, 25, 30, 40};
    struct Layout {
        const char* country;
        void (*screen)(platform::Recordset&);
        double controlX, controlY;  // the muscle control text on screen
        double barStart, barY, standardX;  // the muscle bar's start, y and end at the standard
    } layouts[] = {
        {"KOREA", Picture_Print_Measure_Control_target_SUVO582, 185.9, 251, 153, 251.5, 168},
        {"JAPAN", Picture_Print_Measure_Control_target_SUVO582JP, 188, 254, 152, 254.5, 167},
        {"CHINA", Picture_Print_Measure_Control_target_SUVO582_CHN, 185.9, 250.5, 153, 251.5, 168},
    };
    // Within 25 to 31 the control is the distance from the standard, 26.5 - 28 = -1.5 and 29.0 -
    // 28 = +1.0. Outside it is the distance from the nearer bound only: 23.4 - 25 = -1.6 and 32.2
    // - 31 = +1.2. At the standard itself the sign is a plus.
    struct Case {
        double muscle;
        const char* control;
    } cases[] = {{23.4, "(-1.6)"}, {26.5, "(-1.5)"}, {28.0, "(+0.0)"}, {29.0, "(+1.0)"}, {32.2, "(+1.2)"}};
    for (const Layout& l : layouts) {
        strMultiCountry = l.country;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(l.country) + " " + c.control);
            SUVO_Measure_Data_For_Interface_INIT();
            // The weight control is stored in tenths of a kilogram: -35 is shown and exported as
            // (-3.5), 7 mm below the muscle control in each layout.
            platform::Recordset rs = row({{"muscle_quantity", c.muscle}, {"weight_control_value", -35}});
            l.screen(rs);
            expectTexts(page1, {{c.control, l.controlX, l.controlY}, {"(-3.5)", l.controlX, l.controlY + 7}});
            EXPECT_EQ(field(69), c.control);
            EXPECT_EQ(field(74), "(-3.5)");
            EXPECT_EQ(field(75), "65.0");
            EXPECT_EQ(field(71), "28.0");
        }
        // A muscle mass at the standard ends its bar there: half the scale in every layout.
        platform::Recordset rs = row({{"muscle_quantity", 28.0}});
        l.screen(rs);
        const auto ops = boxes(page1);
        const CanvasOp* bar = boxAt(ops, l.barStart, l.barY);
        ASSERT_NE(bar, nullptr) << page1.Dump().toStdString();
        // The bar is 15 mm long in each layout, 153 to 168 or 152 to 167. That is exported as 50
        // percent, which makes the full scale 30 mm.
        EXPECT_NEAR(bar->x2, l.standardX, 1e-3);
        EXPECT_EQ(field(73), "50");
    }
}

TEST_F(Suvo582Lower, TheFatBarCutsItsPercentageAndNeedsAStandardWeight) {
    MeasureInfo_SLM = {20, 25, 28, 31, 40};
    MeasureInfo_MBF = {10, 20, 25, 30, 40};
    // 15.0 of 60.07 kg is 24.97 %: cut to 24.9, short of the standard's 168 mm.
    MeasureInfo_Weight = {50, 55, 60.07f, 70, 90};
    platform::Recordset rs = row({{"mbf_quantity", 15.0}});
    Picture_Print_Measure_Control_target_SUVO582(rs);
    const auto fatOps = boxes(page1);
    const CanvasOp* fat = boxAt(fatOps, 153, 244.5);
    ASSERT_NE(fat, nullptr) << page1.Dump().toStdString();
    // The tolerance tells cut from rounded: the uncut 24.97 would end the bar nearer to 168 than a
    // thousandth of a millimetre allows, and a rounded 25.0 exactly on it.
    EXPECT_NEAR(fat->x2, 167.9, 1e-3);
    // The bar is 14.9 mm of the 30 mm scale, 49.67 percent, and the export cuts it to 49.
    EXPECT_EQ(field(68), "49");
    // Without a standard weight: no fat bar and a blank field; the other rows stand.
    MeasureInfo_Weight = {};
    SUVO_Measure_Data_For_Interface_INIT();
    rs = row({{"mbf_quantity", 15.0}});
    Picture_Print_Measure_Control_target_SUVO582(rs);
    const auto ops = boxes(page1);
    EXPECT_EQ(boxAt(ops, 153, 244.5), nullptr);
    EXPECT_NE(boxAt(ops, 153, 251.5), nullptr);
    EXPECT_NE(boxAt(ops, 153, 258.5), nullptr);
    EXPECT_EQ(field(68), "");
    // Still computed without a standard weight: the default muscle mass of 28.0 equals its own
    // standard.
    EXPECT_EQ(field(69), "(+0.0)");
}

TEST_F(Suvo582Lower, TheControlTargetLayoutsPlaceTheirWordsAndCommentsAndPaperWritesNothing) {
    // The bar character splits the comment into lines. Each line is placed by itself, 3.5 mm apart
    // in the KOREA layouts and 2.3 mm on the JAPAN screen.
    SetString_ofINI("INI_TOTAL_JUDGE", "strControlTargetFixedComment", "One|Two");
    SetString_ofINI("INI_CONTROL_TARGET", "strControlTargetMBF", "Fat");
    // Only the standard is set, since it alone feeds the "65.0 (STD)" text checked here.
    MeasureInfo_Weight.standard = 65;
    struct Case {
        const char* country;
        void (*draw)(platform::Recordset&);
        bool onPaper;
        std::vector<SheetFixture::Mark> marks;
        double fatSize, commentSize;
    } cases[] = {
        {"KOREA", Picture_Print_Measure_Control_target_SUVO582, false,
         {{"Fat", 140, 240.0}, {"(kg)", 143.14, 243.3}, {"14.0", 186.5, 241}, {"65.0 (STD)", 163, 255},
          {"One", 130, 263}, {"Two", 130, 266.5}},
         8, 7},
        {"KOREA", REAL_Picture_Print_Measure_Control_target_SUVO582, true, {{"One", 137, 263}, {"Two", 137, 266.5}}, 8, 5},
        {"JAPAN", Picture_Print_Measure_Control_target_SUVO582JP, false,
         {{"Fat", 140.4, 245.7}, {"14.0", 189.5, 244}, {"65.0 (STD)", 162, 258},
          {"One", 137, 265}, {"Two", 137, 267.3}, {"[kg]", 197, 227.4}},
         9, 6},
        {"JAPAN", REAL_Picture_Print_Measure_Control_target_SUVO582JP, true, {{"Fat", 140.4, 245.7}}, 8, 6},
        {"CHINA", Picture_Print_Measure_Control_target_SUVO582_CHN, false,
         {{"Fat", 139, 240.0}, {"14.0", 186.5, 240.5}, {"65.0 (STD)", 158, 255}, {"One", 130, 263}}, 7.5, 7},
        {"CHINA", REAL_Picture_Print_Measure_Control_target_SUVO582_CHN, true,
         {{"Fat", 138, 240.0}, {"14.0", 186.5, 241}, {"65.0 (STD)", 158, 255}, {"One", 137, 263}}, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.onPaper ? " paper" : " screen"));
        strMultiCountry = c.country;
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row();
        c.draw(rs);
        const RecordingCanvas& canvas = c.onPaper ? printer : page1;
        expectTexts(canvas, c.marks);
        EXPECT_EQ(canvas.FindText("Fat")->font.size, c.fatSize);
        // Also proves that the comment is drawn in the case whose marks do not list it, JAPAN on
        // paper, because the size is read from the text that was found.
        EXPECT_EQ(canvas.FindText("One")->font.size, c.commentSize);
        // Only the screen procedures fill the export record. The paper ones draw the same panel
        // and must leave field 74 blank.
        EXPECT_EQ(field(74).isEmpty(), c.onPaper);
        // The title bar across the frame's top, first (KOREA and CHINA from y 222.6, JAPAN 226.9).
        const std::vector<CanvasOp> filled = canvas.OpsOf(CanvasOp::FilledBox);
        // Stops the test here when nothing was filled, because front() of an empty vector is
        // undefined.
        ASSERT_FALSE(filled.empty());
        EXPECT_EQ(RecordingCanvas::Describe(filled.front()),
                  QString(c.country) == "JAPAN" ? "FB (131.8,226.9)-(204.8,231.7) fg=604018"
                                                : "FB (131.7,222.6)-(204.8,227.4) fg=604018");
    }
}

// ---- Practical panel ----

TEST_F(Suvo582Lower, ThePracticalBarSplitsTheBodyAndTheRestTakesWhatTheCutLoses) {
    SetString_ofINI("INI_PRACTICAL", "strPracticalWeight", "Weight");
    SetString_ofINI("INI_PRACTICAL", "strPracticalTBW", "Water");
    MeasureInfo_Weight.standard = 65;
    // The bar runs from 137 to 200.3, so one percent is 0.633 mm. Of 70.0 kg, water 36.0 is 51.4,
    // protein 9.7 is 13.9 and mineral 3.4 is 4.9 percent. Cut to 51, 13 and 4 they end at 51, 64
    // and 68.
    const double ends[4] = {137 + 0.633 * 51, 137 + 0.633 * 64, 137 + 0.633 * 68, 200.3};
    struct Case {
        const char* country;
        void (*draw)(platform::Recordset&);
        RecordingCanvas* canvas;
        std::vector<SheetFixture::Mark> marks;
        platform::VbColor water;  // the first segment's colour
        bool squares, fields;
    } cases[] = {
        {"KOREA", Picture_Print_Measure_Practical_SUVO582, &page1,
         {{"Weight70.0[kg]", 178, 271.7}, {"Water:36.0", 137, 283}, {"[40.3-42.8]", 137, 286}, {"[11.2-12.6]", 159, 286},
          {"[4.0-4.2]", 174.5, 286}, {"[10.5-14.0]", 190, 286}},
         platform::vbRGB(0, 181, 163), false, true},
        {"KOREA", REAL_Picture_Print_Measure_Practical_SUVO582, &printer, {{"Water:36.0", 137, 283}},
         platform::vbRGB(0, 181, 163), false, false},
        {"JAPAN", Picture_Print_Measure_Practical_SUVO582JP, &page1,
         {{"Weight 70.0[kg]", 179, 272.8}, {"Water:36.0", 134, 283}, {"[10.5-14.0]", 188, 286}},
         platform::vbRGB(114, 113, 114), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"mbf_quantity", 20.9}});
        c.draw(rs);
        expectTexts(*c.canvas, c.marks);
        auto ops = boxes(*c.canvas);
        // The JAPAN layout fills four squares before the four bar segments. They are checked by
        // the first one and then removed, so that the segment checks below use the same indexes
        // for every layout.
        if (c.squares) {
            ASSERT_EQ(ops.size(), 8u) << c.canvas->Dump().toStdString();
            EXPECT_NEAR(ops[0].x1, 132.5, 1e-3);
            EXPECT_NEAR(ops[0].y2, 285, 1e-3);
            ops.erase(ops.begin(), ops.begin() + 4);
        }
        ASSERT_EQ(ops.size(), 4u) << c.canvas->Dump().toStdString();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(ops[i].x2, ends[i], 1e-3);
        EXPECT_EQ(ops[0].color, c.water);
        const QStringList shares{field(85), field(86), field(87), field(88)};
        // The last share is 100 - 51 - 13 - 4 = 32. The fat itself, 20.9 of 70.0 kg, is 29.86
        // percent, so the three percent lost by cutting end up in the last segment and the shares
        // still add up to 100.
        EXPECT_EQ(shares, c.fields ? QStringList({"51", "13", "4", "32"}) : QStringList({"", "", "", ""}));
        // This is the upper end of the printed range [10.5-14.0] and not the 20.9 kg measured.
        EXPECT_EQ(field(84), c.fields ? "14.0" : "");
    }
}

TEST_F(Suvo582Lower, AnInvalidOrPartlyEmptyPracticalPanel) {
    SetString_ofINI("INI_PRACTICAL", "strPracticalWeight", "Weight");
    // A missing fat rate and one of 2.9 are both treated as an invalid measurement. The caption
    // then keeps blanks in place of the weight, and the bar is an empty frame without segments.
    for (const QVariant& pbf : {QVariant(), QVariant(2.9)}) {
        SCOPED_TRACE(pbf.toString().toStdString());
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"pbf_rate", pbf}});
        Picture_Print_Measure_Practical_SUVO582(rs);
        expectTexts(page1, {{"Weight    [kg]", 178, 271.7}});
        EXPECT_TRUE(boxes(page1).empty());
        const auto frame = page1.OpsOf(CanvasOp::Box);
        ASSERT_EQ(frame.size(), 1u);
        // The empty frame ends at 200, while the filled bar of a valid measurement ends at 200.3.
        EXPECT_NEAR(frame[0].x2, 200, 1e-3);
        EXPECT_EQ(field(85), "");
    }
    // A part without a value: the rest takes the whole bar.
    SUVO_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = row({{"protein_quantity", QVariant()}});
    Picture_Print_Measure_Practical_SUVO582(rs);
    // One missing part sets all three cut shares to 0, water and mineral included, although those
    // have values. The last share becomes 100 - 0 = 100.
    EXPECT_EQ(QStringList({field(85), field(86), field(87), field(88)}), QStringList({"0", "0", "0", "100"}));
}

// ---- Segmental grade marks ----

TEST_F(Suvo582Lower, EachGradeCharacterTicksItsRowAndWord) {
    // A 1 means SHORTAGE and a 2 OPTIMAL; the 0, 3 and A tried here all give DEVELOP. A grade code
    // thus need not be a digit.
    struct Case {
        const char* code;  // the right arm's character
        double y;
        const char* word;
    } cases[] = {
        {"1", 135.5, "SHORTAGE"}, {"2", 130.2, "OPTIMAL"}, {"0", 124, "DEVELOP"}, {"3", 124, "DEVELOP"},
        {"A", 124, "DEVELOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SUVO_Measure_Data_For_Interface_INIT();
        // The first character of muscle_grade_i is the right arm, the second the left arm. The
        // first text gives three marks and the second two, so a drawing has five marks although
        // the texts hold six characters.
        platform::Recordset rs = row({{"muscle_grade_i", QString(c.code) + "21"}, {"muscle_grade_ii", "1x3"}});
        Picture_Print_Measure_Part_Fat_Judge_SUVO582(rs);
        expectTexts(page1, {{"v", 178.5, c.y}, {"v", 139.4, 130.2}, {"v", 178.5, 163}, {"v", 139.4, 163},
                            {"v", 159, 132.8}});
        EXPECT_EQ(field(50), c.word);
        EXPECT_EQ(QStringList({field(49), field(51), field(52), field(53)}),
                  QStringList({"OPTIMAL", "SHORTAGE", "SHORTAGE", "DEVELOP"}));
    }
    // Texts of two characters give no marks and no words; an invalid measurement draws nothing.
    const struct {
        Row columns;
        int marks;
    } short_[] = {{{{"muscle_grade_i", "12"}, {"muscle_grade_ii", "123"}}, 2},
                  {{{"muscle_grade_i", "123"}, {"muscle_grade_ii", "12"}}, 3},
                  {{{"muscle_grade_i", "123"}, {"muscle_grade_ii", "123"}, {"pbf_rate", 2.99}}, 0}};
    for (const auto& s : short_) {
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row(s.columns);
        Picture_Print_Measure_Part_Fat_Judge_SUVO582(rs);
        int marks = 0;
        // Counts exact matches only, since the page also carries other texts.
        for (const QString& t : page1.Texts()) marks += t == "v";
        EXPECT_EQ(marks, s.marks);
        if (s.marks == 0) { EXPECT_TRUE(page1.Texts().isEmpty()); }
    }
    // Reads the record as the last case left it, the invalid measurement.
    EXPECT_EQ(field(50), "");
}

TEST_F(Suvo582Lower, TheGradeMarksAndMassesMoveByCountryAndTarget) {
    // A trunk mass above 10 is printed 1.2 mm further left, at 167.3 instead of 168.5. Exactly
    // 10.00 does not move yet, 10.01 does. The JAPAN rows pad with a blank where the other screens
    // print a leading zero.
    struct Case {
        const char* country;
        bool onPaper;
        double trunkMass;
        double markX, markY;  // the right arm's shortage mark
        SheetFixture::Mark trunk, leftArm;
        const char* face;
    } cases[] = {
        {"KOREA", false, 9.5, 178.5, 135.5, {"09.50", 168.5, 180.5}, {"2.10", 145.2, 180.5}, "굴림"},
        {"KOREA", false, 10.0, 178.5, 135.5, {"10.00", 168.5, 180.5}, {"2.10", 145.2, 180.5}, "굴림"},
        {"GERMAN", false, 10.01, 178.5, 135.5, {"10.01", 167.3, 180.5}, {"2.10", 145.2, 180.5}, "arial"},
        {"KOREA", true, 9.5, 178.7, 135.3, {"9.50", 168.7, 180.5}, {"2.10", 145.2, 180.5}, "Arial"},
        {"CHINA", false, 9.5, 179, 134.5, {"09.50", 168.5, 180.5}, {"2.10", 145.2, 180.5}, "Simsun"},
        {"CHINA", true, 12.0, 178.5, 134.5, {"12.00", 167.3, 180.5}, {"2.10", 145.2, 180.5}, "Arial"},
        {"JAPAN", false, 9.5, 179, 135, {" 9.50", 167.8, 180}, {" 2.10", 144.7, 180}, "ＭＳ ゴシック"},
        {"JAPAN", true, 9.5, 179.2, 134.8, {" 9.50", 168, 179.8}, {" 2.10", 144.9, 179.8}, "Arial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.onPaper ? " paper " : " screen ") + std::to_string(c.trunkMass));
        strMultiCountry = c.country;
        SUVO_Measure_Data_For_Interface_INIT();
        // The first character, 1, puts the right arm's mark in the shortage row, whose place the
        // cases give. The other grades are all 2.
        platform::Recordset rs = row({{"muscle_grade_i", "122"}, {"muscle_grade_ii", "222"},
                                      {"left_hand_muscle", 2.1}, {"trunk_muscle", c.trunkMass}});
        (c.onPaper ? REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582 : Picture_Print_Measure_Part_Fat_Judge_SUVO582)(rs);
        const RecordingCanvas& canvas = c.onPaper ? printer : page1;
        expectTexts(canvas, {{"v", c.markX, c.markY}, c.trunk, c.leftArm});
        EXPECT_EQ(canvas.FindText(c.trunk.text)->font.name, QString::fromUtf8(c.face));
        // The screen exports the prepared texts (the trunk with two integer digits).
        EXPECT_EQ(field(58), c.onPaper ? "" : platform::vbFormat(c.trunkMass, "#00.00"));
        EXPECT_EQ(field(54), c.onPaper ? "" : "2.10");
    }
}

TEST_F(Suvo582Lower, EnglishMarksFatAndLeanAndExportsNothing) {
    strMultiCountry = "ENGLISH";
    // The right arm is 3 for fat and 1 for lean, so its two marks fall in different rows and
    // columns and a mix-up of the two sets would show.
    platform::Recordset rs = row({{"muscle_grade_i", "122"}, {"muscle_grade_ii", "222"}, {"mbf_grade_i", "322"},
                                  {"mbf_grade_ii", "211"}, {"left_hand_bmf", 1.2}, {"left_hand_muscle", 2.1}});
    // One measurement serves both passes, because screen and paper go to different canvases. The
    // places are the same on both.
    for (bool onPaper : {false, true}) {
        SCOPED_TRACE(onPaper);
        (onPaper ? REAL_Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG : Picture_Print_Measure_Part_Fat_Judge_SUVO582_ENG)(rs);
        const RecordingCanvas& canvas = onPaper ? printer : page1;
        expectTexts(canvas, {{"v", 189, 134.5},      // right arm lean, shortage
                             {"v", 180, 124.5},      // right arm fat, develop
                             {"v", 156.7, 145},      // trunk fat, shortage
                             {" 1.20", 145.2, 176},  // left arm fat
                             {" 2.10", 145.2, 181}}); // left arm lean
        EXPECT_EQ(canvas.FindText(" 2.10")->font.name, "Arial");
    }
    // Fields 49 to 53 hold the grade words and 54 to 58 the masses in the other layouts. They stay
    // blank here even after the screen pass.
    for (int n = 49; n <= 58; ++n) EXPECT_EQ(field(n), "") << n;
}

// ---- Abdominal ----

TEST_F(Suvo582Lower, TheWhrBarStandsAtItsCountrysOffsets) {
    // For a woman's ratio of 0.85, exactly her upper limit, the bar is 30.5 mm long everywhere,
    // and only its offset changes. The value stands 1 mm right of the bar's end, 62.3 and 63.3 on
    // the KOREA screen.
    struct Case {
        const char* country;
        const char* model;
        bool onPaper;
        double barStart, barY, barEnd;
        SheetFixture::Mark value, caption, bmr, age;
    } cases[] = {
        {"KOREA", "SUVO 582 DORE", false, 31.8, 208, 62.3, {"0.85", 63.3, 208}, {"(W.H.R.)", 15, 208},
         {" 1500", 36, 214.5}, {" 30", 110, 206.5}},
        {"KOREA", "SUVO 582 DORE", true, 32.5, 207.5, 63, {"0.85", 64, 207}, {"(W.H.R.)", 15.7, 207.5},
         {" 1500", 36, 214}, {" 30", 110, 206.5}},
        {"GERMAN", "SUVO RUNO", false, 32.5, 207.8, 63, {"0.85", 64, 207.8}, {"(W.H.R.)", 15.7, 207.8},
         {" 1500", 36, 214.5}, {" 30", 110, 206.5}},
        {"ENGLISH", "SUVO 582 DORE", false, 32.4, 207.5, 62.9, {"0.85", 63.9, 206.5}, {"W.H.R.", 16.6, 205.5},
         {" 1500", 36, 213.5}, {" 30", 110, 205.5}},
        // on paper the value as low as on screen, clear of the top limit's label over it
        {"ENGLISH", "SUVO 582 DORE", true, 32.5, 207.5, 63, {"0.85", 64, 206.5}, {"W.H.R.", 16.7, 206.5},
         {" 1500", 36, 213.5}, {" 30", 110, 205}},
        {"CHINA", "SUVO 582 DORE", false, 32.3, 207.5, 62.8, {"0.85", 63.8, 206.5}, {"(W.H.R.)", 15.5, 206.5},
         {" 1500", 36, 213.5}, {" 30", 110, 205.5}},
        {"CHINA", "SUVO RUNO", true, 32.6, 207.5, 63.1, {"0.85", 64.1, 206.5}, {"(W.H.R.)", 15.8, 206.5},
         {" 1500", 36, 213.5}, {" 30", 110, 205.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.model + (c.onPaper ? " paper" : " screen"));
        strMultiCountry = c.country;
        strSelectMachine = c.model;
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row({{"sex", "0"}, {"whr_rate", 0.85}});
        const bool china = QString(c.country) == "CHINA";
        if (c.onPaper)
            (china ? REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN
                   : REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582)(rs);
        else
            (china ? Picture_Print_Measure_Abdominal_Analysis_SUVO582_CHN : Picture_Print_Measure_Abdominal_Analysis_SUVO582)(rs);
        const RecordingCanvas& canvas = c.onPaper ? printer : page1;
        const auto ops = boxes(canvas);
        const CanvasOp* bar = boxAt(ops, c.barStart, c.barY);
        ASSERT_NE(bar, nullptr) << canvas.Dump().toStdString();
        EXPECT_NEAR(bar->x2, c.barEnd, 1e-3);
        // Offsets against the KOREA screen, whose bar starts at (31.8, 208). The two limit labels
        // must move with the bar: on KOREA paper dx is 0.7 and dy -0.5, so the 0.70 label goes
        // from (43, 203.5) to (43.7, 203).
        const double dx = c.barStart - 31.8, dy = c.barY - 208;
        expectTexts(canvas, {{"0.70", 43 + dx, 203.5 + dy}, {"0.85", 60 + dx, 203.5 + dy}, c.value, c.caption, c.bmr,
                             c.age});
        // The screen's percentage is of the bar without its offset, cut.
        EXPECT_EQ(field(40), c.onPaper ? "" : "59");
        EXPECT_EQ(field(39), c.onPaper ? "" : "0.85");
        EXPECT_EQ(field(44), c.onPaper ? "" : "1500");
    }
    EXPECT_EQ(MeasureInfo_WHR.top_limit, 0.85f);
}

TEST_F(Suvo582Lower, TheAbdominalFiguresEnergyCaptionsAndInvalidMeasurements) {
    SetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY", "strLifeCorderCalory", "Pedometer");
    SetString_ofINI("INI_LIFECORDER_CALORY_DISPLAY", "strBCACalory", "Measured");
    platform::Recordset rs = row({{"whr_rate", 0.9}});
    Picture_Print_Measure_Abdominal_Analysis_SUVO582(rs);
    expectTexts(page1, {{" 2100", 73, 214.5}, {"Measured", 91.4, 220.5}, {" 480", 110, 214.5}});
    EXPECT_EQ(field(45), "2100");
    // With pedometer data the average takes the place of the measurement's 2100 kcal in the
    // drawing, the caption and field 45 alike.
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2345;
    strMultiCountry = "ENGLISH";
    rs = row({{"whr_rate", 0.9}});
    Picture_Print_Measure_Abdominal_Analysis_SUVO582(rs);
    expectTexts(page1, {{"2345", 73, 213.5}, {"Pedometer", 10.4, 225}});
    EXPECT_EQ(field(45), "2345");
    // ENGLISH on PLUSOMRE 414: no caption of the ratio; on paper its value at 207.5 + dy.
    strSelectMachine = "PLUSOMRE 414";
    REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582(rs);
    EXPECT_EQ(printer.FindText("W.H.R."), nullptr);
    // For a man 0.9 is the upper limit, where the bar ends at 62.3. The value follows 1 mm after
    // it, moved by the paper offset of 0.7.
    expectTexts(printer, {{"0.90", 62.3 + 1 + 0.7, 207}});
    // An invalid measurement: the impedance alone, and only its field.
    strSelectMachine = "SUVO 582 DORE";
    strMultiCountry = "KOREA";
    // The drawings above filled these fields, so they are blanked before the check that an invalid
    // measurement writes only field 46.
    SUVO_Measure_Data_For_Interface_INIT();
    rs = row({{"pbf_rate", 2.9}, {"whr_rate", 0.9}});
    Picture_Print_Measure_Abdominal_Analysis_SUVO582(rs);
    EXPECT_EQ(page1.Texts(), QStringList{" 480"});
    expectTexts(page1, {{" 480", 110, 214.5}});
    EXPECT_EQ(field(46), "480");
    EXPECT_EQ(QStringList({field(39), field(40), field(43), field(44), field(45)}), QStringList({"", "", "", "", ""}));
}

TEST_F(Suvo582Lower, JapanDrawsTheLevelAndTheRatioOnItsOwnScales) {
    strMultiCountry = "JAPAN";
    // A vsr value switches the row to that ratio, printed with three decimals at 8 pt but exported
    // with two. Otherwise whr_rate is used, with two decimals at 9 pt. A level of 0 gives no bar
    // and two blank fields.
    struct Case {
        Row columns;
        double levelEnd;  // 0: no level bar
        double ratioEnd;
        SheetFixture::Mark value, caption;
        // The ratio's percentage is its bar's share of the 53 mm from 32 to 85, cut: 18 mm gives
        // 33 and 26.2 mm gives 49. The level's percentage is its share of 20, so 9 gives 45,
        // although its bar ends at 55.5.
        QStringList fields;  // 39, 40, 41, 42
    } cases[] = {
        {{{"vsr", 0.361}, {"whr_level", 9}}, 55.5, 50, {"0.361", 51, 205.5}, {"(V.S.R.)", 15.5, 206},
         {"0.36", "33", "9", "45"}},
        {{{"sex", "0"}, {"whr_rate", 0.85}, {"whr_level", 20}}, 85, 58.2, {"0.85", 59.2, 205.5},
         {"(W.H.R.)", 15.5, 206}, {"0.85", "49", "20", "100"}},
        {{{"sex", "0"}, {"whr_rate", 1.0}, {"whr_level", 0}}, 0, 58.2 + 0.15 / 0.45 * 26.8, {"1.00", 68.133, 205.5},
         {"(W.H.R.)", 15.5, 206}, {"1.00", "66", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.text.toStdString());
        SUVO_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = row(c.columns);
        Picture_Print_Measure_Abdominal_Analysis_SUVO582JP(rs);
        const auto ops = boxes(page1);
        const CanvasOp* ratio = boxAt(ops, 32, 207);
        ASSERT_NE(ratio, nullptr) << page1.Dump().toStdString();
        EXPECT_NEAR(ratio->x2, c.ratioEnd, 1e-3);
        const CanvasOp* level = boxAt(ops, 32, 221.5);
        if (c.levelEnd == 0) {
            EXPECT_EQ(level, nullptr);
        } else {
            ASSERT_NE(level, nullptr);
            EXPECT_NEAR(level->x2, c.levelEnd, 1e-3);
        }
        expectTexts(page1, {c.value, c.caption, {"20", 87.5, 216}, {"1500", 112, 212.8}, {"Impedance : 480", 93, 227}});
        EXPECT_EQ(QStringList({field(39), field(40), field(41), field(42)}), c.fields);
        EXPECT_EQ(textAt(page1, c.value.text, c.value.x, c.value.y)->font.size, c.caption.text == "(V.S.R.)" ? 8 : 9);
    }
    // An invalid measurement keeps the level scale and the impedance line.
    SUVO_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = row({{"pbf_rate", QVariant()}, {"whr_rate", 0.85}});
    REAL_Picture_Print_Measure_Abdominal_Analysis_SUVO582JP(rs);
    // The whole list is compared, so the ratio, its caption and the energy figures are proved
    // absent. The six numbers are the level scale's labels.
    EXPECT_EQ(printer.Texts(), QStringList({"1", "5", "9", "11", "16", "20", "Impedance : 480"}));
    EXPECT_EQ(printer.FindText("16")->font.size, 7);
    EXPECT_TRUE(boxes(printer).empty());
    // Blank although the impedance was drawn, because this is the paper procedure.
    EXPECT_EQ(field(46), "");
}

// Needs no fixture: both mappers turn a ratio and five limits into an x position in millimetres,
// without a canvas or a database.
TEST(Suvo582Mappers, TheWhrScalesClampBetweenTheirKnots) {
    const MeasureInfo_Limit_Structure male{0, 0.75f, 0.825f, 0.9f, 1.5f};
    // The limits are passed by name in the order the mapper takes them. All are floats, so two
    // swapped arguments would still compile.
    const auto korea = [&](float v) {
        return Get_WHR_VFA_Geaph_Width_SUVO582(male.max_limit, male.top_limit, male.standard, male.low_limit,
                                               male.min_limit, v);
    };
    const auto japan = [&](float v) {
        return Get_WHR_VFA_Geaph_WIDTH_SUVO582JP(male.max_limit, male.top_limit, male.standard, male.low_limit,
                                                 male.min_limit, v);
    };
    EXPECT_NEAR(korea(0.825f), 53.7, 1e-4);
    // Between two knots the scale is linear: 0.75 lies at 45.1 and 0.825 at 53.7, so 0.76 is 0.01
    // / 0.075 of the 8.6 mm between them, about 46.25.
    EXPECT_NEAR(korea(0.76f), 45.1 + 0.01 / 0.075 * 8.6, 1e-3);
    // Past the highest limit of 1.5 the position stays at the end of the scale.
    EXPECT_NEAR(korea(1.6f), 83, 1e-4);
    // Zero has a place of its own, 0.2 mm before that of the smallest ratio tried. The JAPAN scale
    // does the same, with 33 and 33.2.
    EXPECT_NEAR(korea(0), 32.8, 1e-4);
    EXPECT_NEAR(korea(0.01f), 33, 1e-4);
    // Above the 0.9 limit at 58.2 the JAPAN scale spreads the remaining 0.6 up to 1.5 over 26.8
    // mm, so 0.95 lands at about 60.43 and the scale ends at 85.
    EXPECT_NEAR(japan(0.95f), 58.2 + 0.05 / 0.6 * 26.8, 1e-3);
    EXPECT_NEAR(japan(0), 33, 1e-4);
    EXPECT_NEAR(japan(0.01f), 33.2, 1e-4);
}
