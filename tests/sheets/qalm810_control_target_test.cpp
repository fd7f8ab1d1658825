// The control-target panel of QALM 810 page 1 on millimetre recording canvases:
// texts at their places by country and target, the control amounts, the bar
// ends, the white marks, the impedance line and export fields 76 to 89. The
// places, texts and numbers are written out by hand from the panel's layout.
#include "qalm810_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <QVariant>

#include <cmath>
#include <optional>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// Panel texts handed to setUpSheet, kept short and mostly distinct so that a printed heading can
// be found by its exact text. The Weight key has a space before its equals sign, and
// HeadingsByCountry still expects its text on the page. GERMAN does not print the Opt text but
// Normal.
const QByteArray kTexts = "[INI_CONTROL_TARGET]\nstrControlTargetTitle=Target\nstrControlTargetItem=Item\n"
                          "strControlTargetMBF=Fat\nstrControlTargetMuscle=Muscle\nstrControlTargetWeight =Weight\n"
                          "strControlTargetLow=Low\nstrControlTargetOptimal=Opt\nstrControlTargetUpper=High\n"
                          "strControlTargetControl=Ctl\nstrControlTargetFirst=1st\nstrControlTargetSecond=2nd\n";

// Gives the panel round, hand-made ranges so that the places and percentages in the tests can be
// worked out on paper. The ranges are globals read while drawing, so a test may change one after
// SetUp, as long as it does so before it calls draw.
class Qalm810ControlTarget : public Qalm810Fixture {
protected:
    void SetUp() override {
        // The sheet is set up first and the ranges are written after it, so these values are the
        // ones in force when a test starts.
        setUpSheet(kTexts);
        // Muscle range 28.0 / 31.5 / 35.0 in 20 to 45; fat 10 to 20 % in 5 to 40;
        // weight 50 / 60 / 70 in 40 to 100.
        MeasureInfo_SLM = {20, 28, 31.5f, 35, 45};
        // The five numbers run minimum, low limit, standard, top limit, maximum. They are
        // percentages of the standard weight, not kilograms, so a fat quantity has to be converted
        // before it can be placed on this scale.
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
        // Cleared as a whole and then filled by member name, so members not named here start from
        // zero. The standard set here, 60, is also the divisor that turns fat kilograms into a
        // percentage.
        MeasureInfo_Weight = {};
        MeasureInfo_Weight.min_limit = 40, MeasureInfo_Weight.low_limit = 50, MeasureInfo_Weight.standard = 60;
        MeasureInfo_Weight.top_limit = 70, MeasureInfo_Weight.max_limit = 100;
    }
    // The ranges outlive the test object, so they are cleared here; otherwise tests of other
    // sheets in the same program would start with this panel's numbers.
    void TearDown() override {
        MeasureInfo_SLM = MeasureInfo_MBF = {};
        MeasureInfo_Weight = {};
        Qalm810Fixture::TearDown();
    }

    // Draws the screen panel (or its printer twin) for a new measurement with these columns.
    RecordingCanvas& draw(const Row& row, bool onPaper = false) {
        // Columns left out of the row count as Null. Tests call draw repeatedly and then take the
        // first matching box or text, so they depend on each call starting from an emptied canvas.
        // The font name is different: one set before the call is still in force while drawing.
        platform::Recordset rs = newMeasure(row);
        if (onPaper)
            ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Control_target_QALM810(rs);
        else
            ModResultPrintQALM810::Picture_Print_Measure_Control_target_QALM810(rs);
        // The returned canvas follows the target argument alone. In an export run the drawing goes
        // to exportPage, so the page1 returned here stays empty and the test must look at
        // exportPage itself.
        return onPaper ? printer : page1;
    }

    // Finds the first filled box whose top edge is at y. The bars start at 244.5 for fat, 251.5
    // for muscle and 258.5 for weight, and the white marks share those tops, so the colour is
    // needed to tell a bar from its marks. An empty result means that no such box was drawn.
    static std::optional<CanvasOp> boxAtY(const RecordingCanvas& canvas, double y, platform::VbColor colour) {
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.001 && op.color == colour) return op;
        return std::nullopt;
    }
    // Counts the error rows logged under a routine's name, so a test can show that a failure was
    // recorded while the drawing went on.
    static int errorRows(const QString& function) {
        return Logged_Errors(function);
    }

};

// The muscle control is worked out from the range: below the low limit or above the top limit it
// is the distance to that limit, in between it is the distance to the standard. So 26.0 gives 26 -
// 28 = -2.0 and 32.5 gives 32.5 - 31.5 = +1.0. Fat and weight controls are read from columns
// holding tenths, so -35 prints as -3.5.
TEST_F(Qalm810ControlTarget, ControlTextsFromTheMuscleRangeAndTheAnalysersTenths) {
    const struct {
        double muscle;
        QVariant fat, weight;
        const char *muscleText, *fatText, *weightText;
    } cases[] = {
        {26.0, 0, 125, "(-2.0)", "(+0.0)", "(+12.5)"},          // 2.0 under the low limit
        {31.5, -35, QVariant(), "(+0.0)", "(-3.5)", "(+0.0)"},  // on the standard
        {32.5, QVariant(), -35, "(+1.0)", "(+0.0)", "(-3.5)"},  // 1.0 over the standard, inside the top
        {38.0, "12", "-1", "(+3.0)", "(+1.2)", "(-0.1)"},       // 3.0 over the top limit
        {30.0, -200, 0, "(-1.5)", "(-20.0)", "(+0.0)"},          // between low and standard: to the standard
    };
    // The cases mix numbers, numeric strings and Null on purpose: "12" must read as 1.2, and Null
    // must give the same signed zero as 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muscle);
        draw({{"muscle_quantity", c.muscle}, {"mbf_control_value", c.fat}, {"weight_control_value", c.weight}});
        // The rows lie 7 mm apart in the order fat, muscle, weight, and the export fields below
        // must hold the same bracketed, signed text as the page.
        expectTexts(page1, {{c.fatText, 183.9, 244}, {c.muscleText, 183.9, 251}, {c.weightText, 183.9, 258}});
        EXPECT_EQ(field(76), padded(c.fatText));
        EXPECT_EQ(field(81), padded(c.muscleText));
        EXPECT_EQ(field(86), padded(c.weightText));
    }
}

// The half millimetre belongs to the screen routine alone, so the same row is drawn on both
// targets; a shift copied into the printer twin would fail the second check.
TEST_F(Qalm810ControlTarget, ControlsSitHalfAMillimetreHigherInEnglishAndGermanOnScreenOnly) {
    const Row row{{"muscle_quantity", 26.0}, {"mbf_control_value", -35}, {"weight_control_value", 125}};
    for (const char* country : {"ENGLISH", "GERMAN"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        draw(row);
        expectTexts(page1, {{"(-3.5)", 183.9, 243.5}, {"(-2.0)", 183.9, 250.5}, {"(+12.5)", 183.9, 257.5}});
        draw(row, true);
        expectTexts(printer, {{"(-3.5)", 183.9, 244}, {"(-2.0)", 183.9, 251}, {"(+12.5)", 183.9, 258}});
    }
}

// The scale has three parts of 10 mm: minimum to low limit, low to top limit with the standard in
// the middle, and top limit to maximum. The export percentage is the bar length over 30 mm, cut to
// a whole number: a weight of 70 ends at 171, and 20 / 30 gives 66, not 67.
TEST_F(Qalm810ControlTarget, BarEndsOnTheScaleFrom151To181) {
    // A weight at the maximum or beyond fills the scale, one at the minimum or
    // under it is a 1 mm bar; the limits fall on the rules and the middle.
    const struct {
        double weight, end;
        const char* percent;
    } cases[] = {{100, 181, "100"}, {130, 181, "100"}, {40, 152, "3"},  {35, 152, "3"},
                 {50, 161, "33"},   {60, 166, "50"},   {70, 171, "66"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        // Fat and muscle stay the same in each case, so the checks after the loop can read their
        // bars from the last drawing.
        draw({{"weight", c.weight}, {"mbf_quantity", 12.0}, {"muscle_quantity", 28.0}});
        const std::optional<CanvasOp> bar = boxAtY(page1, 258.5, platform::vbBlack);
        ASSERT_TRUE(bar);
        EXPECT_NEAR(bar->x1, 151, 0.001);
        // The end shows clamping on both sides: 130 stops at 181 like 100, and 35 keeps the same 1
        // mm as 40, which is exported as 3 because 1 / 30 is 3.33 percent.
        EXPECT_NEAR(bar->x2, c.end, 0.001);
        EXPECT_NEAR(bar->y2, 259.5, 0.001);
        EXPECT_EQ(field(88), padded(c.percent));
    }
    // Fat 12.0 kg of a standard weight of 60.0 is 20 %, the top of its range; muscle on its low limit.
    EXPECT_NEAR(boxAtY(page1, 244.5, platform::vbBlack)->x2, 171, 0.001);
    // The fat bar is 20 of 30 mm long, 66.67 percent, and the fraction is dropped.
    EXPECT_EQ(field(80), padded("66"));
    EXPECT_NEAR(boxAtY(page1, 251.5, platform::vbBlack)->x2, 161, 0.001);
    EXPECT_EQ(field(85), padded("33"));
}

// The positions in the worked numbers below run from 97 to 127 and are moved 54 mm right onto the
// page, so 119.5 becomes 173.5.
TEST_F(Qalm810ControlTarget, FatBarPlacesTheFatAsAPercentageOfTheStandardWeightCutToOneDecimal) {
    // 15.0 kg of 60.0 kg is 25.0 %: 117 + (25 - 20) / (40 - 20) x 10 = 119.5, the bar ends at 173.5.
    draw({{"mbf_quantity", 15.0}});
    EXPECT_NEAR(boxAtY(page1, 244.5, platform::vbBlack)->x2, 173.5, 0.001);
    // 173.5 - 151 is 22.5 mm, and 22.5 of 30 is exactly 75.
    EXPECT_EQ(field(80), padded("75"));
    // 12.4 kg of 57.0 kg is 21.754 %, placed as 21.7 (117.85, end 171.85), not as 21.8 (171.9).
    MeasureInfo_Weight.standard = 57;
    // The new standard takes effect because draw reads the global each time; the fat range itself
    // is unchanged.
    draw({{"mbf_quantity", 12.4}});
    EXPECT_NEAR(boxAtY(page1, 244.5, platform::vbBlack)->x2, 171.85, 0.001);
    // 20.85 of 30 mm is 69.5, cut to 69. A percentage rounded to 21.8 would also export 69, so the
    // bar end above is the check that tells cutting from rounding.
    EXPECT_EQ(field(80), padded("69"));
}

// The marks stand at 161 and 171, the low and top limits, and have the same 1 mm height as the
// bars. The whole list is compared, so an extra white box or a changed row order fails too.
TEST_F(Qalm810ControlTarget, WhiteMarksCrossEveryBarAtTheRulesThenBlackAgain) {
    draw({{"weight", 72.0}, {"mbf_quantity", 15.0}, {"muscle_quantity", 30.0}});
    QStringList marks;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        if (op.color == platform::vbWhite) marks << RecordingCanvas::Describe(op);
    EXPECT_EQ(marks, (QStringList{"FB (161,244.5)-(161.15,245.5) fg=FFFFFF", "FB (171,244.5)-(171,245.5) fg=FFFFFF",
                                  "FB (161,251.5)-(161.15,252.5) fg=FFFFFF", "FB (171,251.5)-(171,252.5) fg=FFFFFF",
                                  "FB (161,258.5)-(161.15,259.5) fg=FFFFFF", "FB (171,258.5)-(171,259.5) fg=FFFFFF"}));
    // The fore colour is canvas state that outlasts the panel; left white, later drawing that
    // relies on it would not show on the paper.
    EXPECT_EQ(page1.ForeColor(), platform::vbBlack);
    // The title bar first; the marks come after the bars, so they cut them.
    const std::vector<CanvasOp> boxes = page1.OpsOf(CanvasOp::FilledBox);
    // Guards the index below, which would otherwise read past the end if the title bar were the
    // sole box.
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes.front().color, platform::vbRGB(24, 64, 96));
    EXPECT_EQ(boxes[1].color, platform::vbBlack);
    EXPECT_EQ(boxes.back().color, platform::vbWhite);
}

// The fields come in groups: 76 to 80 for fat, 81 to 85 for muscle, 86 to 88 for weight and 89 for
// the impedance. Fat and muscle each give control, low, standard, top and bar percentage; weight
// gives control, standard and percentage.
TEST_F(Qalm810ControlTarget, ExportFields76To89) {
    // 12.04 and 14.96 show that the fat limits are rounded to one decimal, to 12.0 and 15.0. The
    // two limit columns hold quite different numbers, so reading them by mistake would show at
    // once.
    draw({{"weight", 72.0}, {"mbf_quantity", 15.0}, {"muscle_quantity", 30.0}, {"mbf_control_value", -35},
          {"weight_control_value", 125}, {"mbf_standard_under", 9.0}, {"mbf_standard", 12.04},
          {"mbf_standard_over", 14.96}, {"impedance", 487}, {"mbf_low_limit", 1.0}, {"mbf_top_limit", 2.0}});
    // The fat bar: 25 % -> 173.5 -> 75; the muscle bar: 30 in 28..31.5 -> 107 + 2 / 3.5 x 5 = 109.857,
    // end 163.857 -> 42; the weight bar: 72 over 70 -> 117 + 2 / 30 x 10 = 117.667, end 171.667 -> 68.
    const std::pair<int, const char*> expected[] = {
        {76, "(-3.5)"}, {77, "9.0"},  {78, "12.0"},    {79, "15.0"}, {80, "75"}, {81, "(-1.5)"}, {82, "28.0"},
        {83, "31.5"},   {84, "35.0"}, {85, "42"},      {86, "(+12.5)"}, {87, "60.0"}, {88, "68"}, {89, "487"},
    };
    for (const auto& [number, text] : expected) {
        SCOPED_TRACE(number);
        EXPECT_EQ(field(number), padded(text));
    }
    // The fat range comes from the analyser's standard columns, not from its limit columns.
    expectTexts(page1, {{"9.0", 156, 241}, {"12.0", 164, 241}, {"15.0", 172, 241}});
    EXPECT_FALSE(page1.FindText("1.0"));
    // The printer twin draws the same numbers and leaves the record as it was.
    const QString before = CORVA_NIL_810_Data_For_Interface.text();
    // The values differ from the screen run's, so a write by the printer twin would change the
    // record. The text (+1.1) proves that the twin really drew this new row.
    draw({{"weight", 80.0}, {"mbf_control_value", 11}, {"impedance", 300}}, true);
    EXPECT_TRUE(printer.FindText("(+1.1)"));
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.text(), before);
}

// Weight is padded to two digits before the point, so 8.5 prints as 08.5, while fat and muscle are
// rounded without padding, 29.96 to 30.0. The impedance is printed as it comes, with its own
// decimals.
TEST_F(Qalm810ControlTarget, ValuesRangesStandardWeightUnitsAndImpedanceLine) {
    draw({{"weight", 8.5}, {"mbf_quantity", 15.04}, {"muscle_quantity", 29.96}, {"impedance", 512.5}});
    expectTexts(page1, {{"15.0", 184.5, 241},        {"30.0", 184.5, 248},     {"08.5", 184.5, 255},
                        {"28.0", 156, 248},          {"31.5", 164, 248},       {"35.0", 172, 248},
                        {"60.0 (STD)", 161, 255},    {"(kg)", 141.14, 244},    {"(kg)", 141.14, 251},
                        {"(kg)", 141.14, 258},       {"Impedance : 512.5", 136.4, 262.5}});
    // The unit is printed three times with the same text, so it has to be picked by its place.
    EXPECT_EQ(textAt(page1, "(kg)", 141.14, 251)->font.size, 7);
    EXPECT_EQ(textAt(page1, "Impedance : 512.5", 136.4, 262.5)->font.size, 8);
    EXPECT_EQ(field(87), padded("60.0"));
    EXPECT_EQ(field(89), padded("512.5"));
}

// Each format shows its own zero: 0.0 for fat and muscle, 00.0 for weight, a signed zero for the
// two controls read from columns, and a bare 0 for the impedance. The muscle control is not
// listed, since it is worked out from the range.
TEST_F(Qalm810ControlTarget, NullColumnsPrintZeros) {
    draw({});
    expectTexts(page1, {{"0.0", 184.5, 241}, {"0.0", 184.5, 248}, {"00.0", 184.5, 255}, {"(+0.0)", 183.9, 244},
                        {"(+0.0)", 183.9, 258}, {"0.0", 156, 241}, {"Impedance : 0", 136.4, 262.5}});
    EXPECT_EQ(field(89), padded("0"));
}

// The text 1st is printed twice, under Low and under High, with 2nd between them, so the headings
// are matched by place as well as text. ENGLISH and GERMAN have places of their own; the other
// four countries share one layout.
TEST_F(Qalm810ControlTarget, HeadingsByCountry) {
    const struct {
        const char* country;
        const char* optimal;
        double item, fat, muscle, weight, low, opt, upper, control, first, second, firstUpper;
    } cases[] = {
        {"KOREA", "Opt", 139.5, 138, 139.4, 139.4, 153.3, 163.3, 173.3, 184.5, 152.64, 162.64, 172.64},
        {"JAPAN", "Opt", 139.5, 138, 139.4, 139.4, 153.3, 163.3, 173.3, 184.5, 152.64, 162.64, 172.64},
        {"CHINA", "Opt", 139.5, 138, 139.4, 139.4, 153.3, 163.3, 173.3, 184.5, 152.64, 162.64, 172.64},
        {"ETC COUNTRY", "Opt", 139.5, 138, 139.4, 139.4, 153.3, 163.3, 173.3, 184.5, 152.64, 162.64, 172.64},
        {"ENGLISH", "Opt", 139.5, 138, 139.4, 139.4, 152.3, 161.6, 172.5, 184.5, 154, 164, 174},
        {"GERMAN", "Normal", 138.5, 137, 137.1, 138.4, 152.3, 161.9, 172.5, 183.5, 152, 161.7, 171.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        draw({});
        expectTexts(page1, {{"Item", c.item, 233.23},     {"Fat", c.fat, 240.7},          {"Muscle", c.muscle, 247.8},
                            {"Weight", c.weight, 254.7},  {"Low", c.low, 230.98},         {c.optimal, c.opt, 230.98},
                            {"High", c.upper, 230.98},    {"Ctl", c.control, 233.23},     {"1st", c.first, 236.41},
                            {"2nd", c.second, 236.41},    {"1st", c.firstUpper, 236.41}});
        EXPECT_EQ(textAt(page1, "Low", c.low, 230.98)->font.size, 8);
    }
}

// GERMAN changes both texts and boxes: no title, its own words for the optimal range, the standard
// weight and the impedance. Drawing ENGLISH afterwards in the same test shows that the title and
// its bar come back with the country.
TEST_F(Qalm810ControlTarget, GermanHasNoTitleNormAndImpendanz) {
    strMultiCountry = "GERMAN";
    draw({{"impedance", 480}});
    EXPECT_FALSE(page1.FindText("Target"));
    EXPECT_FALSE(page1.FindText("Opt"));
    expectTexts(page1, {{"Normal", 161.9, 230.98}, {"60.0 (Norm)", 161, 255}, {"Impendanz : 480", 136.4, 262.5}});
    // No title, no title bar: the background's own bar names the place.
    EXPECT_NE(page1.OpsOf(CanvasOp::FilledBox).front().color, platform::vbRGB(24, 64, 96));
    strMultiCountry = "ENGLISH";
    draw({{"impedance", 480}});
    expectTexts(page1, {{"Target", 130.7, 217.3}, {"60.0 (STD)", 161, 255}, {"Impedance : 480", 136.4, 262.5}});
    // The title in white 8-point bold on the bar across the frame's top, the headings black again.
    EXPECT_EQ(textAt(page1, "Target", 130.7, 217.3)->font.size, 8);
    EXPECT_TRUE(textAt(page1, "Target", 130.7, 217.3)->font.bold);
    EXPECT_EQ(textAt(page1, "Target", 130.7, 217.3)->color, platform::vbWhite);
    EXPECT_EQ(textAt(page1, "Item", 139.5, 233.23)->color, platform::vbBlack);
    // The described colour is in blue, green, red order, so RGB(24, 64, 96), or 18 40 60 in
    // hexadecimal, reads as 604018.
    EXPECT_EQ(RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()),
              "FB (128.7,216.7)-(204.8,221.7) fg=604018");
}

// The numbers and the impedance line set the country's font themselves, while the headings use
// whatever font the canvas already has.
TEST_F(Qalm810ControlTarget, NumbersTakeTheCountryFontHeadingsKeepTheTargets) {
    const struct {
        const char* country;
        const char* font;
    } cases[] = {{"KOREA", "굴림"}, {"CHINA", "굴림"}, {"ETC COUNTRY", "굴림"},
                 {"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}, {"GERMAN", "arial"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // A made-up face name is set before each drawing, so a heading that still carries it
        // proves that the routine had not yet changed the font, or had put it back.
        page1.SetFontName("Target Face");
        draw({{"weight", 72.0}, {"impedance", 480}});
        EXPECT_EQ(textAt(page1, "72.0", 184.5, 255)->font.name, QString::fromUtf8(c.font));
        EXPECT_EQ(page1.FindText(strMultiCountry == "GERMAN" ? "Impendanz : 480" : "Impedance : 480")->font.name,
                  QString::fromUtf8(c.font));
        EXPECT_EQ(textAt(page1, "1st", strMultiCountry == "GERMAN" ? 152 : strMultiCountry == "ENGLISH" ? 154 : 152.64,
                         236.41)
                      ->font.name,
                  "Target Face");
    }
}

// On paper the title keeps 8 points, but the item heading and the numbers drop to 7. Two countries
// are enough to show that Low still moves with the country while High stays put.
TEST_F(Qalm810ControlTarget, PrinterTwinSizesRulesAndUpperHeading) {
    for (const char* country : {"KOREA", "ENGLISH"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        draw({{"weight", 72.0}}, true);
        ASSERT_TRUE(textAt(printer, "Target", 130.7, 217.3));
        EXPECT_EQ(textAt(printer, "Target", 130.7, 217.3)->font.size, 8);
        EXPECT_EQ(textAt(printer, "Item", 139.5, 233.23)->font.size, 7);
        EXPECT_EQ(textAt(printer, "72.0", 184.5, 255)->font.size, 7);
        EXPECT_EQ(textAt(printer, "(kg)", 141.14, 244)->font.size, 7);
        // The Upper heading at 173.3 in every country; the others keep the country's places.
        EXPECT_TRUE(textAt(printer, "High", 173.3, 230.98));
        EXPECT_TRUE(textAt(printer, "Low", strMultiCountry == "ENGLISH" ? 152.3 : 153.3, 230.98));
        // The printer twin must not use line operations at all; its rules are checked below as
        // thin boxes.
        EXPECT_TRUE(printer.OpsOf(CanvasOp::Line).empty());
        // After the title bar the rules, as filled boxes 0.1 mm thick from the same starts.
        const std::vector<CanvasOp> boxes = printer.OpsOf(CanvasOp::FilledBox);
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(RecordingCanvas::Describe(boxes.front()), "FB (128.7,216.7)-(204.8,221.7) fg=604018");
        QStringList rules;
        // Starts at 1 to pass over the title bar and stops after twelve, because the bars and
        // marks are filled boxes too and follow the rules. Only the black suffix is removed, so a
        // rule in another colour keeps its suffix and fails the comparison.
        for (size_t i = 1; i < boxes.size() && rules.size() < 12; ++i)
            rules << RecordingCanvas::Describe(boxes[i]).replace(" fg=000000", "");
        EXPECT_EQ(rules, (QStringList{"FB (136,229.5)-(196,229.6)", "FB (136,261)-(196,261.1)",
                                      "FB (136,229.5)-(136.1,261)", "FB (196,229.5)-(196.1,261)",
                                      "FB (151,229.5)-(151.1,261)", "FB (181,229.5)-(181.1,261)",
                                      "FB (151,235.5)-(181,235.6)", "FB (136,240)-(196,240.1)",
                                      "FB (161,229.5)-(161.1,240)", "FB (171,229.5)-(171.1,240)",
                                      "FB (136,247)-(196,247.1)",   "FB (136,254)-(196,254.1)"}));
    }
    // On screen the same rules are plain lines.
    draw({});
    // The country is still ENGLISH from the last pass of the loop. The twelve lines are expected
    // in the same order as the paper boxes, with the 0.1 mm thickness gone.
    QStringList lines;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Line))
        lines << QString("%1,%2-%3,%4").arg(op.x1).arg(op.y1).arg(op.x2).arg(op.y2);
    EXPECT_EQ(lines, (QStringList{"136,229.5-196,229.5", "136,261-196,261", "136,229.5-136,261", "196,229.5-196,261",
                                  "151,229.5-151,261", "181,229.5-181,261", "151,235.5-181,235.5", "136,240-196,240",
                                  "161,229.5-161,240", "171,229.5-171,240", "136,247-196,247", "136,254-196,254"}));
}

// With a standard of 0 the fat percentage cannot be formed. The failure must stay within the fat
// bar: one error is logged and the muscle bar, the weight bar and the marks are still drawn.
TEST_F(Qalm810ControlTarget, NoStandardWeightLeavesOutTheFatBarAndBlanksItsField) {
    MeasureInfo_Weight.standard = 0;
    // An old value is put in field 80 first, so an empty field afterwards proves that it was
    // blanked and not just left alone.
    CORVA_NIL_810_Data_For_Interface.setNumber(80, "old");
    // A weight of 72 lies above the top limit of 70, so its bar is placed between top and maximum
    // and does not need the missing standard.
    draw({{"weight", 72.0}, {"mbf_quantity", 15.0}, {"muscle_quantity", 30.0}});
    EXPECT_FALSE(boxAtY(page1, 244.5, platform::vbBlack));
    EXPECT_EQ(field(80), padded(""));
    EXPECT_EQ(errorRows("Picture_Print_Measure_Control_target_QALM810"), 1);
    EXPECT_TRUE(boxAtY(page1, 251.5, platform::vbBlack));
    EXPECT_TRUE(boxAtY(page1, 258.5, platform::vbBlack));
    EXPECT_TRUE(boxAtY(page1, 244.5, platform::vbWhite));  // the marks are still drawn
}

TEST_F(Qalm810ControlTarget, ExportRunDrawsOnTheExportPicture) {
    // The flag must be set before draw, since it decides which canvas the screen routine draws on.
    tfResultDrawForInterface = true;
    draw({{"mbf_control_value", -35}});
    EXPECT_TRUE(page1.Ops().empty());
    // The text keeps its usual place on the export picture, and the export record is filled as in
    // a normal screen run.
    expectTexts(exportPage, {{"(-3.5)", 183.9, 244}});
    EXPECT_EQ(field(76), padded("(-3.5)"));
    // The full list is compared, so the routine must leave its name on the export picture exactly
    // once.
    EXPECT_EQ(exportPage.Notes(), QStringList{"Picture_Print_Measure_Control_target_QALM810"});
}

}  // namespace
