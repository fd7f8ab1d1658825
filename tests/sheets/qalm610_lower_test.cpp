// The lower sections of QALM 610 page 1 on millimetre recording canvases: the
// nutritional assessment, blood pressure and edema (with the QALM 410 pair), the
// control target with the previous measurement, the practical and study panels,
// the segmental lean words, the abdominal block and its mappers, and the sheet's
// rows of the bottom-panel switch. Places, texts and numbers are written out by
// hand from the sections' layouts.
#include "qalm610_fixture.h"

#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/panel_switch.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;
using F = CORVANIL610_Field;
using Row = std::map<QString, QVariant>;

using namespace ModResultPrintQALM610;
using namespace ModResultPrintQALM610Real;
using namespace ModResultPrintQALM610KOR;

namespace {

// The words the tests look for come from here, not from the program: "Measured" and "Walked" are
// the energy captions, and "Edema" becomes the start of "Edema : OPTIMAL". Changing a value here
// means changing the expected texts.
const QByteArray kTexts = "[INI_LIFECORDER_CALORY_DISPLAY]\nstrBCACalory=Measured\nstrLifeCorderCalory=Walked\n"
                          "[INI_STUDY_ITEM]\nstrStudyItemTitle =Study\nstrStudyItmeQ_M_TImpeComment1=First note\n"
                          "strStudyItmeQ_M_TImpeComment2=Second note\n"
                          "[INI_PRACTICAL]\nstrPracticalTitle=Practical\nstrPracticalWeight=Weight\n"
                          "strPracticalTBW=TBW\nstrPracticalProtein=Protein\nstrPracticalMineral=Mineral\n"
                          "strPracticalMBF=Fat\n"
                          "[INI_QALM810_BODY_TYPE_COMMENT]\nstrWaistString=Waist\nstrFemaleWaistString=Female\n"
                          "strMaleWaistString=Male\nstrWaistFixedString=Fixed\n"
                          "[INI_EDEMA_JUDGE_FOR_INTERFACE]\nstrEdemaJudgeTitle=Edema\n";

// Export fields have a fixed width, so a comparison needs the trailing blanks: "1432" is followed
// by six spaces. The last argument also cuts longer text to the width. The two impedance lists use
// a width of 30.
QString padded(const QString& text, int width = 10) { return text.leftJustified(width, ' ', true); }

// The sections read their limits from global records, not from parameters. SetUp therefore plants
// known limits for each test, and TearDown clears them together with the switches the tests
// change.
class Qalm610Lower : public Qalm610Fixture {
protected:
    void SetUp() override {
        setUpSheet("ENGLISH", kTexts);
        // The order is minimum, low, standard, top, maximum. Protein thus counts as normal from 10
        // to 12, mineral from 3 to 4 and the cell mass from 25 to 31, which decides the columns in
        // the nutrition tests.
        MeasureInfo_PROTEIN = {0, 10, 11, 12, 20};
        MeasureInfo_MINERAL = {0, 3, 3.5f, 4, 6};
        MeasureInfo_BCM = {0, 25, 28, 31, 40};
        // Emptied first, so that any member not named below holds its default and not a value from
        // an earlier test.
        MeasureInfo_Weight = {};
        MeasureInfo_Weight.min_limit = 42;
        MeasureInfo_Weight.low_limit = 63;
        MeasureInfo_Weight.standard = 70;
        MeasureInfo_Weight.top_limit = 77;
        MeasureInfo_Weight.max_limit = 105;
        MeasureInfo_SLM = {10, 20, 22, 24, 40};
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
    }
    void TearDown() override {
        MeasureInfo_PROTEIN = MeasureInfo_MINERAL = MeasureInfo_BCM = {};
        MeasureInfo_Weight = {};
        MeasureInfo_SLM = MeasureInfo_MBF = MeasureInfo_WHR = {};
        MeasureInfo_SLM_PART_Arm = MeasureInfo_SLM_PART_Foot = MeasureInfo_SLM_PART_Trunk = {};
        strLifeCorderSelect.clear();
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        tfWaistDisplayState = false;
        tfResultPrintColor = true;
        // The base TearDown resets only the QALM 610 export record, so the QALM 410 one, which
        // some tests here fill, must be reset here.
        SUVO_Measure_Data_For_Interface_INIT();
        Qalm610Fixture::TearDown();
    }
    // Each call adds a measurement one day after the last, so from the second call on the section
    // finds a previous measurement. onPaper only picks the canvas handed back; it does not direct
    // the drawing, so it must be true for the REAL_ sections.
    template <typename Section>
    RecordingCanvas& draw(Section section, const Row& row, bool onPaper = false) {
        platform::Recordset rs = newMeasure(row);
        section(rs);
        return onPaper ? printer : page1;
    }
    // Here the target code goes to the section itself and decides where it draws, 2 being the
    // printer. The returned canvas is right only outside an export run, when code 2 would draw on
    // the export picture.
    RecordingCanvas& drawKorea(void (*section)(platform::Recordset&, int16_t), const Row& row, int16_t target) {
        platform::Recordset rs = newMeasure(row);
        section(rs, target);
        return target == 2 ? printer : page1;
    }
    // Finds filled boxes by their top edge, to a thousandth of a millimetre, in drawing order.
    // Callers index the result, so element 0 is the box drawn first at that height.
    static std::vector<CanvasOp> boxesAt(const RecordingCanvas& c, double y1) {
        std::vector<CanvasOp> out;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y1) < 1e-3) out.push_back(op);
        return out;
    }
};

}  // namespace

// ---- Nutritional assessment ----

TEST_F(Qalm610Lower, NutritionColumnsRowsAndFiguresByCountryAndTarget) {
    // One value for each column: protein 12.0 lies on its top limit of 12, mineral 2.0 is below
    // its low limit of 3, and the cell mass 35.0 is above its top limit of 31.
    const Row row{{"protein_quantity", 12.0}, {"mineral_quantity", 2.0}, {"bcm", 35.0},
                  {"bmr", 1432.4}, {"calory", 2100}, {"body_age", 31}};
    // A mass equal to its top limit takes the middle column.
    const struct {
        const char* country;
        bool paper;
        // Only these two heights change between the cases. JAPAN on the screen has the energy at
        // 148.2 and the age at 140.5, while its paper twin uses 147.5 and 139.5.
        double bmrY, ageY;
    } cases[] = {{"ENGLISH", false, 147.7, 139.5}, {"JAPAN", false, 148.2, 140.5}, {"JAPAN", true, 147.5, 139.5},
                 {"CHINA", true, 147.5, 139.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.paper ? " paper" : " screen"));
        strMultiCountry = c.country;
        // Blanked for each case, so field 42 tells whether this very call wrote it. Without this
        // the text left by a screen case would hide that the printer twin writes nothing.
        CORVANIL610_Measure_Data_For_Interface_INIT();
        RecordingCanvas& canvas = c.paper ? draw(REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610, row, true)
                                          : draw(Picture_Print_Measure_Nutritional_Assessment_QALM610, row);
        // The marks land at x 175 for the middle, 158 for under and 192 for over, one row for each
        // substance. The energy 1432.4 loses its decimals, and both figures are printed with a
        // leading blank.
        expectTexts(canvas, {{"V", 175, 121}, {"V", 158, 127.5}, {"V", 192, 134}, {" 1432", 150.5, c.bmrY},
                             {" 31", 170, c.ageY}});
        EXPECT_EQ(textAt(canvas, " 31", 170, c.ageY)->font.size, 9);
        EXPECT_EQ(field(42), c.paper ? padded("") : padded("Optimal"));
    }
    EXPECT_EQ(field(43), padded(""));  // the printer twin writes nothing
    // Drawn on the screen once more, because the last case of the loop was a paper one and left
    // the record blank.
    draw(Picture_Print_Measure_Nutritional_Assessment_QALM610, row);
    EXPECT_EQ(field(42) + field(43) + field(44), padded("Optimal") + padded("Under") + padded("Well"));
    EXPECT_EQ(field(45) + field(46) + field(47), padded("31") + padded("1432") + padded("2100"));

    // KOREA on paper (target 2) still fills the fields.
    strMultiCountry = "KOREA";
    CORVANIL610_Measure_Data_For_Interface_INIT();
    RecordingCanvas& korea = drawKorea(Picture_Print_Measure_Nutritional_Assessment_QALM610_KOR, row, 2);
    // KOREA has its own columns, 158, 174.5 and 191.5, with the rows still 6.5 mm apart. The same
    // three masses must pick the same columns as above.
    expectTexts(korea, {{"V", 174.5, 124.5}, {"V", 158, 131}, {"V", 191.5, 137.5}, {" 1432", 149.5, 157.7},
                        {" 2100", 185, 157.7}, {"Measured", 130, 163}, {" 31", 173, 150.5}});
    EXPECT_TRUE(page1.Texts().isEmpty());
    EXPECT_EQ(field(44) + field(47), padded("Well") + padded("2100"));
}

TEST_F(Qalm610Lower, NutritionEnergyAndCaptionByKindPedometerAndTarget) {
    const Row row{{"calory", 1850}};
    strLifeCorderSelect = "VUVI";  // the stored energy, no caption
    expectTexts(draw(Picture_Print_Measure_Nutritional_Assessment_QALM610, row), {{" 1850", 187, 148.2}});
    // The caption is in the language file, so its absence here is the section's decision for this
    // kind and not a missing text.
    EXPECT_FALSE(page1.FindText("Measured"));
    expectTexts(draw(REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610, row, true), {{" 1850", 185, 147.5}});
    strLifeCorderSelect = "LIFECORDER";
    tfLifeCorderDataExistState = true;
    // With the pedometer chosen and its data present, the average 2345 replaces the stored 1850 in
    // both the printed figure and field 47, and the caption changes from "Measured" to "Walked".
    lngLifeCorderAverageCalory = 2345;
    expectTexts(draw(Picture_Print_Measure_Nutritional_Assessment_QALM610, row),
                {{" 2345", 187, 147.7}, {"Walked", 129, 157}});
    EXPECT_EQ(textAt(page1, "Walked", 129, 157)->font.size, 7);
    EXPECT_EQ(field(47), padded("2345"));
    expectTexts(draw(REAL_Picture_Print_Measure_Nutritional_Assessment_QALM610, row, true),
                {{" 2345", 187, 147.5}, {"Walked", 129, 157}});
    EXPECT_EQ(textAt(printer, "Walked", 129, 157)->font.size, 6);
    strMultiCountry = "CHINA";
    // The pedometer is still the chosen kind, but without data the caption falls back to
    // "Measured". CHINA puts it at its own place, x 170 and y 152.
    tfLifeCorderDataExistState = false;
    expectTexts(draw(Picture_Print_Measure_Nutritional_Assessment_QALM610, row), {{"Measured", 170, 152}});
}

// ---- Blood pressure and edema ----

TEST_F(Qalm610Lower, BloodPressureOfBothSheetsByCountry) {
    // The readings are given as text, and the pulse is "0" to separate the two outputs: nothing is
    // printed for it, yet its export field still receives "0".
    const Row row{{"sys", "120"}, {"dias", "80"}, {"pulse", "0"}, {"prp", "10500"}};
    strMultiCountry = "GERMAN";
    draw(Picture_Print_Measure_Blood_Data_QALM610, row);
    expectTexts(page1, {{"120", 152, 215}, {"80", 186.5, 215}, {"10500", 186.5, 222}});
    EXPECT_FALSE(page1.FindText("0"));  // a reading of 0 prints nothing
    EXPECT_EQ(page1.FindText("120")->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(page1.FindText("120")->font.size, 10);
    EXPECT_EQ(field(90) + field(91) + field(92) + field(93), padded("120") + padded("80") + padded("0") + padded("10500"));
    strMultiCountry = "KOREA";
    // Only the first reading is given. The missing second one leaves field 91 blank rather than
    // "0", and the fields are filled although the target is the printer.
    drawKorea(Picture_Print_Measure_Blood_Data_QALM610_KOR, {{"sys", "131"}}, 2);
    expectTexts(printer, {{"131", 152, 272.5}});
    EXPECT_EQ(field(90) + field(91), padded("131") + padded(""));

    SUVO_Measure_Data_For_Interface_INIT();
    // Both lines move together: the first reading is at y 205 in ENGLISH and 213 in JAPAN, with
    // the last one 8.5 mm lower. This sheet pads the readings to five places, hence the blanks
    // before 120 and 80.
    for (const auto& [country, y] : {std::pair{"ENGLISH", 205.0}, std::pair{"JAPAN", 213.0}}) {
        strMultiCountry = country;
        draw(ModResultPrintQALM410::Picture_Print_Measure_Blood_Data_QALM410, row);
        expectTexts(page1, {{"  120", 152, y}, {"   80", 186.5, y}, {"10500", 186.5, y + 8.5}});
        EXPECT_EQ(page1.FindText("  120")->font.size, 9);
        EXPECT_EQ(SUVO_Measure_Data_For_Interface.number(59), padded("120"));
        EXPECT_EQ(SUVO_Measure_Data_For_Interface.number(62), padded("10500"));
    }
    // Reset first, since the screen loop has filled field 59; only then does its blank value show
    // that the printer twin leaves the record alone.
    SUVO_Measure_Data_For_Interface_INIT();
    draw(ModResultPrintQALM410Real::REAL_Picture_Print_Measure_Blood_Data_QALM410, row, true);
    expectTexts(printer, {{"  120", 152, 213}});
    EXPECT_EQ(SUVO_Measure_Data_For_Interface.number(59), padded(""));
}

TEST_F(Qalm610Lower, EdemaLineOrKoreaMarkAndItsCode) {
    const struct {
        const char* country;
        bool paper;
        double x;
    } cases[] = {{"ENGLISH", false, 165}, {"JAPAN", false, 165}, {"ENGLISH", true, 165}, {"JAPAN", true, 165}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.paper ? " paper" : " screen"));
        strMultiCountry = c.country;
        RecordingCanvas& canvas = c.paper ? draw(REAL_Picture_Print_EDEMA_Judge_QALM610, {{"bujong_judge", 1}}, true)
                                          : draw(Picture_Print_EDEMA_Judge_QALM610, {{"bujong_judge", 1}});
        expectTexts(canvas, {{"Edema : OPTIMAL", c.x, 110}});
        EXPECT_EQ(canvas.FindText("Edema : OPTIMAL")->font.size, 10);
    }
    // The export field takes the stored code, not the word printed for it, so OPTIMAL is kept as
    // 1.
    EXPECT_EQ(field(101), padded("1"));
    strMultiCountry = "KOREA";
    for (int16_t target : {1, 2}) {
        drawKorea(Picture_Print_EDEMA_Judge_QALM610_KOR, {{"bujong_judge", 3}}, target);
        expectTexts(target == 2 ? printer : page1, {{"V", 191.5, 145}});
        // The whole list of texts is compared, so in KOREA the mark is all the section may draw;
        // neither the title nor the word of the other countries appears.
        EXPECT_EQ((target == 2 ? printer : page1).Texts(), QStringList{"V"});
        EXPECT_EQ(field(101), padded("3"));
    }
    // A Null judgement draws no mark but still stores a code, 0, so the field differs from one
    // that was never written.
    drawKorea(Picture_Print_EDEMA_Judge_QALM610_KOR, {{"bujong_judge", QVariant()}}, 1);
    EXPECT_TRUE(page1.Texts().isEmpty());
    EXPECT_EQ(field(101), padded("0"));

    SUVO_Measure_Data_For_Interface_INIT();
    draw(ModResultPrintQALM410::Picture_Print_EDEMA_Judge_QALM410, {{"bujong_judge", 2}});
    expectTexts(page1, {{"Edema : LOW EDEMA", 131, 193}});
    EXPECT_EQ(SUVO_Measure_Data_For_Interface.number(89), padded("2"));
    draw(ModResultPrintQALM410Real::REAL_Picture_Print_EDEMA_Judge_QALM410, {{"bujong_judge", 2}}, true);
    // The printer twin of this sheet sets the line one millimetre higher, at y 192 instead of 193.
    expectTexts(printer, {{"Edema : LOW EDEMA", 131, 192}});
}

// ---- Control target ----

TEST_F(Qalm610Lower, ControlTargetFirstMeasurementShowsOnlyTheCurrentColumn) {
    draw(Picture_Print_Measure_Control_target_QALM610,
         {{"mbf_quantity", 14.0}, {"muscle_quantity", 21.0}, {"weight", 70.0}, {"mbf_control_value", -35},
          {"mbf_standard_under", 10.0}, {"mbf_standard", 14.0}, {"mbf_standard_over", 17.5}});
    // The muscle control is worked out: 21.0 against the standard 22 gives (-1.0). The weight
    // control is Null in this row and prints as (+0.0).
    expectTexts(page1, {{"14.0", 49, 200}, {"21.0", 49, 209}, {"70.0", 49, 218}, {"(-3.5)", 109, 200},
                        {"(-1.0)", 109, 209}, {"(+0.0)", 109, 218}, {"10.0", 69, 199}, {"14.0", 80, 199},
                        {"17.5", 91, 199}, {"20.0", 69, 207.5}, {"22.0", 80, 207.5}, {"24.0", 91, 207.5},
                        {"70.0 (STD)", 76, 215.3}});
    // The previous column stands at about x 34, left of this bound, so no text there means no
    // previous measurement was shown.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) EXPECT_GT(op.x1, 40) << op.text.toStdString();
    const QString date = platform::vbFormatDate(QDate(2024, 7, 1), strDateFormat);
    expectTexts(page1, {{date, 48, 195.7}});
    EXPECT_EQ(textAt(page1, date, 48, 195.7)->font.size, 5);
    EXPECT_EQ(textAt(page1, "14.0", 49, 200)->font.size, 10);
    EXPECT_FALSE(textAt(page1, "14.0", 49, 200)->font.bold);
    EXPECT_EQ(field(58) + field(59) + field(60) + field(61), padded("(-3.5)") + padded("10.0") + padded("14.0") + padded("17.5"));
    EXPECT_EQ(field(63) + field(68) + field(69), padded("(-1.0)") + padded("(+0.0)") + padded("70.0"));
    // The weight equals its standard: the bar ends at 82.4 and stores 49.
    ASSERT_EQ(boxesAt(page1, 220).size(), 1u);
    // The mapper has fixed knots: a value on its standard ends at 82.4 and one on its top limit at
    // 89.7. The weight 70 is on the first knot; the fat share checked below, 20 %, is on the
    // second.
    EXPECT_NEAR(boxesAt(page1, 220)[0].x2, 82.4, 1e-3);
    EXPECT_EQ(field(70), padded("49"));
    // The fat bar: 14 kg of 70 is 20 % on the fat limits, the top limit.
    EXPECT_NEAR(boxesAt(page1, 203)[0].x2, 89.7, 1e-3);
}

TEST_F(Qalm610Lower, ControlTargetPreviousColumnMasksAndMuscleControl) {
    // Stored but not drawn, so that even the first case below has a measurement before it.
    newMeasure({{"mbf_quantity", 12.0}, {"muscle_quantity", 20.5}, {"weight", 9.5}});
    // The goal depends on the band. Below the low limit 20 it is that limit, so 19.9 gives -0.1;
    // from 20 on it is the standard 22, so 20.0 gives -2.0. Above the top limit 24 the excess over
    // it counts, so 24.5 gives +0.5.
    const struct {
        double muscle;
        const char* control;
    } cases[] = {{19.9, "(-0.1)"}, {20.0, "(-2.0)"}, {22.0, "(+0.0)"}, {24.5, "(+0.5)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muscle);
        draw(Picture_Print_Measure_Control_target_QALM610, {{"muscle_quantity", c.muscle}, {"weight", 9.5}});
        expectTexts(page1, {{c.control, 109, 209}, {" 9.5", 49, 218}});
        EXPECT_EQ(field(63), padded(c.control));
    }
    // The previous row (the muscle case before the last) stands at x 34, its weight in "#00.0".
    expectTexts(page1, {{"22.0", 34, 209}, {"09.5", 34, 218}, {" 0.0", 49, 200}, {" 0.0", 34, 200}});
    // The fixture adds a day for each measurement: the undrawn one is 1 July and the four cases
    // are 2 to 5 July. The last draw is 5 July, so the one before it, with muscle 22.0, is 4 July.
    const QString previous = platform::vbFormatDate(QDate(2024, 7, 4), strDateFormat);
    expectTexts(page1, {{previous, 33.5, 195.7}});
    // Null controls print a plus; the weight at or beyond its ends.
    draw(Picture_Print_Measure_Control_target_QALM610, {{"weight", 120.0}});
    expectTexts(page1, {{"(+0.0)", 109, 200}, {"(+0.0)", 109, 218}});
    // A weight of 120 is beyond the maximum 105 and stores 100. At the other end 30 is below the
    // minimum 42: the bar stops at 61.8 and 2 is stored, so the bar never vanishes.
    EXPECT_EQ(field(70), padded("100"));
    draw(Picture_Print_Measure_Control_target_QALM610, {{"weight", 30.0}});
    EXPECT_NEAR(boxesAt(page1, 220)[0].x2, 61.8, 1e-3);
    EXPECT_EQ(field(70), padded("2"));
}

TEST_F(Qalm610Lower, ControlTargetOnPaperAndInKorea) {
    const Row row{{"mbf_quantity", 14.0}, {"mbf_standard", 14.0}};
    // On paper the country decides the weight of the type for both the values and the limits: bold
    // in ENGLISH, plain in JAPAN. The sizes stay the same.
    for (const auto& [country, bold] : {std::pair{"ENGLISH", true}, std::pair{"JAPAN", false}}) {
        strMultiCountry = country;
        draw(REAL_Picture_Print_Measure_Control_target_QALM610, row, true);
        EXPECT_EQ(textAt(printer, "14.0", 49, 200)->font.bold, bold);
        EXPECT_EQ(textAt(printer, "14.0", 80, 199)->font.bold, bold);
        EXPECT_EQ(textAt(printer, "14.0", 80, 199)->font.size, 8);
    }
    // Field 58 is still blank after two printer draws, so the REAL_ section writes no export
    // fields. The KOREA section below fills them even on paper.
    EXPECT_EQ(field(58), padded(""));
    strMultiCountry = "KOREA";
    drawKorea(Picture_Print_Measure_Control_target_QALM610_KOR, row, 2);
    EXPECT_FALSE(textAt(printer, "14.0", 49, 200)->font.bold);
    EXPECT_TRUE(textAt(printer, "14.0", 34, 200));  // the measurement before
    EXPECT_EQ(field(60), padded("14.0"));
}

// ---- Practical ----

TEST_F(Qalm610Lower, PracticalSharesBarAndJapanFields) {
    // The four parts add up to the weight, 36.2 + 9.8 + 3.4 + 15.6 = 65.0, so each share can be
    // checked against 65.
    const Row row{{"tbw_quantity", 36.2}, {"protein_quantity", 9.8}, {"mineral_quantity", 3.4},
                  {"mbf_quantity", 15.6}, {"weight", 65.0}, {"impedance", "512.3"}, {"sex", "1"}, {"age", 30}};
    draw(Picture_Print_Measure_Practical_QALM610, row);
    const std::vector<CanvasOp> segments = boxesAt(page1, 200);
    ASSERT_EQ(segments.size(), 4u);
    // The bar is 63.3 mm long from x 135 and is cut by whole percents. 36.2 of 65 is 55.7 %, taken
    // as 55, then 15 and 5; fat gets the remaining 25 although its own share is 24. So 135 + 0.55
    // x 63.3 = 169.815, and the last end is always 198.3 here.
    const double ends[] = {169.815, 179.31, 182.475, 198.3};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(segments[i].x2, ends[i], 1e-3) << i;
    EXPECT_NEAR(segments[0].x1, 135, 1e-3);
    expectTexts(page1, {{"Impedance : 512.3", 175, 192}, {"Practical", 134.2, 184.5}, {"Weight[ 65.0 ]", 136, 196},
                        {"[kg]", 191, 196}, {"TBW:36.2", 135, 206}, {"Fat:15.6", 183, 206}});
    // The title in white 8-point bold on the bar across the frame's top (from x 132, y 183.7).
    EXPECT_EQ(textAt(page1, "Practical", 134.2, 184.5)->color, platform::vbWhite);
    EXPECT_EQ(textAt(page1, "Practical", 134.2, 184.5)->font.size, 8);
    // The first filled box on the page must be the title bar. Drawn later, it would cover the
    // white title and whatever else lies beneath it.
    EXPECT_EQ(platform::RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()),
              "FB (132.2,183.9)-(204.8,188.9) fg=604018");
    EXPECT_EQ(boxesAt(page1, 207)[0].x1, 133);  // ENGLISH: the squares half a millimetre left
    EXPECT_EQ(field(83), padded(""));  // outside JAPAN no field

    strMultiCountry = "JAPAN";
    draw(Picture_Print_Measure_Practical_QALM610_JPN, row);
    // The fields hold the whole percents behind the segment lengths, in the same order, so they
    // always add up to 100.
    EXPECT_EQ(field(83) + field(84) + field(85) + field(86), padded("55") + padded("15") + padded("5") + padded("25"));
    EXPECT_EQ(field(71) + field(74), padded("36.2") + padded("9.8"));
    EXPECT_EQ(field(87), padded("512.3"));
    // In JAPAN the line starts at x 162, where its longer Japanese word ends inside the frame.
    expectTexts(page1, {{"Impedance : 512.3", 162, 192}, {"TBW:36.2", 134.5, 206}});
    EXPECT_EQ(textAt(page1, "Practical", 134.2, 184.5)->font.bold, true);
    EXPECT_EQ(boxesAt(page1, 207)[3].x1, 185);

    // A Null part: the shares 0, 0, 0 and 100.
    Row missing = row;
    missing["protein_quantity"] = QVariant();
    draw(Picture_Print_Measure_Practical_QALM610_JPN, missing);
    // Fat takes what the other three leave, so with those at 0 it gets the full 100 and the bar is
    // not left empty.
    EXPECT_EQ(field(83) + field(84) + field(85) + field(86), padded("0") + padded("0") + padded("0") + padded("100"));
}

TEST_F(Qalm610Lower, PracticalOnPaperAndInKorea) {
    const Row row{{"tbw_quantity", 36.2}, {"protein_quantity", 9.8}, {"mineral_quantity", 3.4},
                  {"mbf_quantity", 15.6}, {"weight", 65.0}};
    strMultiCountry = "CHINA";
    // Set once for the whole test: the CHINA printout turns grey, while the KOREA one below must
    // keep its colours although the switch is still off.
    tfResultPrintColor = false;
    draw(REAL_Picture_Print_Measure_Practical_QALM610, row, true);
    // The title on its bar, grey without colour printing.
    EXPECT_EQ(textAt(printer, "Practical", 134.2, 184.5)->font.size, 8);
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox).front().color, platform::vbRGB(55, 55, 55));
    EXPECT_EQ(textAt(printer, "TBW:36.2", 135, 206)->font.size, 6);
    // The squares start at 133.5 here, against 133 in ENGLISH.
    EXPECT_EQ(boxesAt(printer, 207)[0].x1, 133.5);
    EXPECT_EQ(boxesAt(printer, 200)[0].color, platform::vbRGB(114, 113, 114));
    strMultiCountry = "KOREA";
    // KOREA writes the weight without brackets and in the title bar, so both texts are white,
    // while the part labels below stay black.
    drawKorea(Picture_Print_Measure_Practical_QALM610_KOR, row, 2);
    // KOREA: the title and the weight in white on the bar of the panel's column (from y 241.2).
    expectTexts(printer, {{"Practical", 138, 241.8}, {"Weight 65.0 ", 174, 241.5}, {"TBW:36.2", 136.8, 260}});
    EXPECT_EQ(textAt(printer, "Weight 65.0 ", 174, 241.5)->color, platform::vbWhite);
    EXPECT_EQ(textAt(printer, "TBW:36.2", 136.8, 260)->color, platform::vbBlack);
    EXPECT_EQ(boxesAt(printer, 254)[0].color, platform::vbRGB(0, 181, 163));  // colour on paper too
    const CanvasOp square = boxesAt(printer, 260)[0];
    EXPECT_NEAR(square.x1, 134.6, 1e-3);  // clear of a leg mass at the end of its bar
    EXPECT_NEAR(square.x2 - square.x1, 2, 1e-3);
}

// ---- Study items ----

TEST_F(Qalm610Lower, StudyValuesListsAndLayoutByCountryAndTarget) {
    // The halves show the rounding: 512.5 becomes 512 and 513.5 becomes 514, each to the even
    // neighbour. Text that is no number, such as "abc", and columns not given count as 0.
    Row row{{"right_impedance_1k", "512.5"}, {"right_impedance_5k", "513.5"}, {"right_impedance_1m", "abc"}};
    draw(Picture_Print_Measure_Study_Item_QALM610, row);
    expectTexts(page1, {{" 512", 146, 197}, {" 514", 155, 197}, {" 0", 191, 197}, {" 0", 146, 202},
                        {"600K", 192, 192}, {"Freq.", 133, 192}, {"First note", 133, 206}});
    EXPECT_FALSE(page1.FindText("Study"));  // the title only in JAPAN
    EXPECT_EQ(page1.FindText("First note")->font.size, 7.7);
    // The same rounded numbers are joined by commas without blanks, right side in field 88 and
    // left side in field 89, each padded to 30 characters.
    EXPECT_EQ(field(88), padded("512,514,0,0,0,0", 30));
    EXPECT_EQ(field(89), padded("0,0,0,0,0,0", 30));
    // Six values of five digits: the list is cut to 30 characters.
    for (const char* column : {"right_impedance_1k", "right_impedance_5k", "right_impedance_50k",
                               "right_impedance_250k", "right_impedance_550k", "right_impedance_1m"})
        row[column] = 12345;
    strMultiCountry = "JAPAN";
    draw(Picture_Print_Measure_Study_Item_QALM610, row);
    // Six numbers of five digits with five commas need 35 characters. The cut at 30 falls right
    // after the fifth comma, so the sixth value is lost and the comma stays.
    EXPECT_EQ(field(88), QString("12345,12345,12345,12345,12345,"));
    expectTexts(page1, {{"Study", 134.2, 184.5}});
    EXPECT_EQ(page1.FindText("First note")->font.size, 6);

    // Clears the list from the JAPAN draw, so the blank field 88 below shows that the printer twin
    // wrote nothing. The KOREA section then fills it from paper.
    CORVANIL610_Measure_Data_For_Interface_INIT();
    strMultiCountry = "GERMAN";
    draw(REAL_Picture_Print_Measure_Study_Item_QALM610, row, true);
    EXPECT_EQ(printer.FindText("First note")->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(printer.FindText("First note")->font.size, 7.7);
    EXPECT_EQ(field(88), padded("", 30));
    strMultiCountry = "KOREA";
    drawKorea(Picture_Print_Measure_Study_Item_QALM610_KOR, row, 2);
    expectTexts(printer,
                {{" 12345", 147.8, 254}, {"Lt.Imp.", 134.8, 259}, {"1K", 148.8, 249}, {"Second note", 134.8, 266}});
    EXPECT_EQ(field(88), QString("12345,12345,12345,12345,12345,"));
}

// ---- Segmental lean words ----

TEST_F(Qalm610Lower, SegmentWordsFromComputedLimitsAndTheMassRow) {
    // The section works out the segment limits itself, and this standard weight is one of its
    // inputs, so another value here would move the limits checked below.
    MeasureInfo_Weight.standard = 60;
    // The arms lie on either side of the top limit 2.95: a mass equal to it is still Normal, and
    // 2.96 is already Top.
    const Row row{{"sex", "2"}, {"age", 30}, {"left_hand_muscle", 2.95}, {"right_hand_muscle", 2.96},
                  {"trunk_muscle", QVariant()}, {"left_foot_muscle", 2.567}, {"right_foot_muscle", QVariant()}};
    draw(Picture_Print_Measure_Part_Fat_Judge_QALM610, row);
    // The computed limits are left in the shared record, where code that runs afterwards can read
    // them. TearDown empties it for the next test.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.low_limit, 2.57f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.top_limit, 2.95f);
    // A Null mass prints as 0.00 and is judged Low like any small one. Masses have two decimals,
    // so 2.567 shows as 2.57.
    expectTexts(page1, {{"Normal", 144, 177}, {"   Top", 155, 177}, {"   Low", 167, 177}, {"   Low", 178.5, 177},
                        {" 2.95", 144, 170}, {" 2.96", 156, 170}, {" 0.00", 168, 170}, {" 2.57", 179.5, 170}});
    EXPECT_EQ(textAt(page1, "Normal", 144, 177)->font.size, 8);  // ENGLISH: words 8, masses 9 in arial
    EXPECT_EQ(textAt(page1, " 2.95", 144, 170)->font.name, "arial");
    EXPECT_EQ(textAt(page1, " 2.95", 144, 170)->font.size, 9);
    EXPECT_EQ(field(48) + field(49) + field(50) + field(51), padded("2.95") + padded("Normal") + padded("2.96") + padded("Top"));
    EXPECT_EQ(field(52) + field(56) + field(57), padded("0.00") + padded("") + padded("Low"));

    strMultiCountry = "JAPAN";
    draw(REAL_Picture_Print_Measure_Part_Fat_Judge_QALM610, row, true);
    expectTexts(printer, {{"Normal", 138, 177}, {" 2.95", 143.5, 170}});
    // JAPAN has bold words on paper but plain ones on the screen, and the first word moves from x
    // 138 to 139.
    EXPECT_TRUE(textAt(printer, "Normal", 138, 177)->font.bold);
    draw(Picture_Print_Measure_Part_Fat_Judge_QALM610, row);
    expectTexts(page1, {{"Normal", 139, 177}, {" 2.95", 144, 170}});
    EXPECT_FALSE(textAt(page1, "Normal", 139, 177)->font.bold);
}

// ---- Abdominal ----

TEST(Qalm610AbdominalMappers, LevelsAndRatiosOnEachSheetsKnots) {
    int16_t level = 0;
    // The level is passed by reference: the mapper returns the end of the bar and also pulls the
    // caller's variable into 1 to 20. 0 becomes 1 and 25 becomes 20, which is why the sheet prints
    // 20 for a stored 25.
    EXPECT_NEAR(VFA_Level_Graph_QALM410(level), 32.3, 1e-4);
    EXPECT_EQ(level, 1);
    level = -3;
    EXPECT_NEAR(VFA_Level_Graph_QALM610(level), 27.925, 1e-4);
    level = 25;
    EXPECT_NEAR(VFA_Level_Graph_QALM610_KOR(level), 197, 1e-4);
    EXPECT_EQ(level, 20);
    const struct {
        float (*mapper)(float, float, float, float, float, float);
        MeasureInfo_Limit_Structure limits;
        float value, x;
    } cases[] = {
        {Get_WHR_VFA_Geaph_Width_QALM410, {0, 0.7f, 0.775f, 0.85f, 1.3f}, 0.85f, 60.7f},
        {Get_WHR_VFA_Geaph_Width_QALM410, {0, 0.7f, 0.775f, 0.85f, 1.3f}, 0.775f, 51.15f},
        {Get_WHR_VFA_Geaph_Width_QALM410, {0, 0.7f, 0.775f, 0.85f, 1.3f}, 0.70f, 41.6f},
        {Get_WHR_VFA_Geaph_Width_QALM410, {0, 0.7f, 0.775f, 0.85f, 1.3f}, 0.74f, 46.693f},  // not clamped
        {Get_WHR_VFA_Geaph_Width_QALM410, {0, 0.7f, 0.775f, 0.85f, 1.3f}, 1.4f, 80},
        {Get_WHR_VFA_Geaph_Width_QALM410, {0, 0.7f, 0.775f, 0.85f, 1.3f}, 0, 30.2f},
        {Get_WHR_VFA_Geaph_Width_QALM610, {0, 0.75f, 0.825f, 0.9f, 1.5f}, 0.80f, 40.967f},
        {Get_WHR_VFA_Geaph_Width_QALM610, {0, 0.75f, 0.825f, 0.9f, 1.5f}, 0, 26.4f},
        {Get_WHR_VFA_Geaph_Width_QALM610_KOR, {0, 0.75f, 0.825f, 0.9f, 1.5f}, 0.9f, 171.5f},
        {Get_WHR_VFA_Geaph_Width_QALM610_KOR, {0, 0.75f, 0.825f, 0.9f, 1.5f}, 0, 145.5f},
    };
    for (const auto& c : cases) {
        const MeasureInfo_Limit_Structure& l = c.limits;
        // The mapper takes the limits from maximum down to minimum, the reverse of the order in
        // which the records are filled. All are plain floats, so a swapped pair would compile
        // without complaint.
        EXPECT_NEAR(c.mapper(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, c.value), c.x, 2e-3)
            << c.value;
    }
}

TEST_F(Qalm610Lower, AbdominalLevelBracketRatioAndWaist) {
    tfWaistDisplayState = true;
    strMultiCountry = "GERMAN";
    draw(Picture_Print_Measure_Abdominal_Analysis_QALM610,
         {{"whr_level", 25}, {"whr_rate", 0.8}, {"sex", "2"}, {"waist_measurement", 81.25}});
    // Level 25 prints 20; every bar starts 0.4 mm left of 25.4.
    expectTexts(page1, {{" 20", 76, 243}, {"(           )", 44, 279}, {"0.70", 34.3, 249.5}, {"0.85", 50.8, 249.5},
                        {"(W.H.R.)", 14.5, 253}, {"Waist", 36.5, 229}, {" 81.3cm", 45, 229}, {"Female", 56.5, 229},
                        {"Fixed", 15.5, 257}});
    // Field 95 is the level's share of the scale: 20 of 20 is 100. The Null level further down
    // counts as 1 of 20 and gives 5.
    EXPECT_EQ(field(94) + field(95), padded("20") + padded("100"));
    const std::vector<CanvasOp> level = boxesAt(page1, 243.5), ratio = boxesAt(page1, 253);
    // Exactly one box may start at each height, which also makes element 0 valid in the two checks
    // of the left edge.
    ASSERT_EQ(level.size(), 1u);
    ASSERT_EQ(ratio.size(), 1u);
    EXPECT_NEAR(level[0].x1, 25.0, 1e-4);
    EXPECT_NEAR(ratio[0].x1, 25.0, 1e-4);
    EXPECT_EQ(field(96), padded("0.80"));
    EXPECT_EQ(field(99), padded("81.3"));
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, 0.85f);

    // No W.H.R.: the V.S.R. with its own labels and caption; a Null level is 1, subcutaneous.
    strMultiCountry = "ENGLISH";
    tfWaistDisplayState = false;
    // Field 99 still holds the waist of the first draw. Blanked here, it can show that nothing is
    // stored when the waist display is off.
    CORVANIL610_Measure_Data_For_Interface_INIT();
    // A W.H.R. of 0 counts as missing and makes the section use the V.S.R. That ratio is written
    // with three decimals, 0.400, where the W.H.R. had two, 0.80.
    draw(Picture_Print_Measure_Abdominal_Analysis_QALM610, {{"whr_rate", 0}, {"vsr", 0.4}});
    expectTexts(page1, {{" 1", 27.925, 243}, {" 0.323", 32.3, 249.5}, {" 0.399", 48.8, 249.5},
                        {"(V.S.R.)", 14.5, 253}, {std::string(30, ' ').insert(0, "(").append(")").c_str(), 13, 278.7}});
    EXPECT_EQ(field(94) + field(95) + field(96), padded("1") + padded("5") + padded("0.400"));
    EXPECT_EQ(field(99), padded(""));
    EXPECT_NEAR(boxesAt(page1, 253)[0].x1, 25.4, 1e-4);

    strMultiCountry = "JAPAN";
    draw(Picture_Print_Measure_Abdominal_Analysis_QALM610, {{"whr_level", 9}, {"whr_rate", 0.8}});
    expectTexts(page1, {{"(        )", 45, 279.5}, {"(W.H.R.)", 14.5, 253.5}});
    EXPECT_EQ(field(98), padded("内臓脂肪型"));
    // The printer twin has its own offsets for the same row: the bracket lies 1.2 mm further right
    // and 0.5 mm higher, and the caption 0.5 mm further left.
    draw(REAL_Picture_Print_Measure_Abdominal_Analysis_QALM610, {{"whr_level", 9}, {"whr_rate", 0.8}}, true);
    expectTexts(printer, {{"(        )", 46.2, 279}, {"(W.H.R.)", 14, 253.5}});
}

TEST_F(Qalm610Lower, AbdominalInKoreaOnBothTargets) {
    strMultiCountry = "KOREA";
    const Row row{{"whr_level", 9}, {"whr_rate", 0.9}, {"sex", "1"}};
    drawKorea(Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR, row, 1);
    // The ratio 0.9 is on its top limit, so its bar ends at 171.5 and the figure stands 1 mm
    // beyond, at 172.5. The limits 0.75 and 0.90 are those for sex 1.
    expectTexts(page1, {{" 9", 168.5, 187.5}, {"(           )", 163, 223}, {"0.75", 154.3, 194}, {"0.90", 170.8, 194},
                        {"0.90", 172.5, 197}});
    // In KOREA the W.H.R. goes without a caption; the V.S.R. drawn below has one.
    EXPECT_FALSE(page1.FindText("(W.H.R.)"));
    // The stored share is calculated from the ends of the ratio scale, 144.5 and 194, and the end
    // of the bar, 171.5. The expected text uses the same helper, so this checks the positions and
    // not the helper's rounding.
    EXPECT_EQ(field(97), padded(QString::number(Graph_Width_Rate_For_Interface(144.5f, 194, 171.5f))));
    CORVANIL610_Measure_Data_For_Interface_INIT();
    // Level 3 moves the bracket from x 163 to 138, around the other of the two types. With no
    // W.H.R. in the row the V.S.R. is used, and its field is filled although the target is paper.
    drawKorea(Picture_Print_Measure_Abdominal_Analysis_QALM610_KOR, {{"whr_level", 3}, {"vsr", 0.4}}, 2);
    expectTexts(printer, {{"(           )", 138, 223}, {"(V.S.R.)", 133.5, 197.5}});
    EXPECT_EQ(field(96), padded("0.400"));
}
