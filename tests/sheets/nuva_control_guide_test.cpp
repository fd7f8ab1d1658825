// The control guide panel of the NUVA sheet in JAPAN on millimetre recording
// canvases: the figures with their differences, the fat, muscle and general
// guides, the energy figure from the analyser or the pedometer, the printer's
// differences and export fields 69 to 83. The expectations are written out by
// hand from the sheet's layout.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/control_guide.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// The seven guide texts are short distinct markers, so an expectation can tell from the drawn
// string alone which key the panel read; the two captions tell the analyser's energy figure from
// the pedometer's in the same way.
const QByteArray kTexts = "[INI_CONTROL_GUIDE_DISPLAY]\nstrControlGuide1=G1\nstrControlGuide2=G2\n"
                          "strControlGuide3=G3\nstrControlGuide4=G4\nstrControlGuide5=G5\n"
                          "strControlGuide6=G6\nstrControlGuide7=G7\n"
                          "[INI_LIFECORDER_CALORY_DISPLAY]\nstrBCACalory=Measured\nstrLifeCorderCalory=Pedometer\n";

// Draws the panel for one member again and again: each draw stores a new measurement, reads the
// member's measurements back and runs the screen or the printer section on them. The sections take
// the standards, the pedometer state and the model from globals, so the fixture sets these before
// each test and clears up after it.
class NuvaControlGuide : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer);
        strSelectMachine = "NUVA";
        strMultiCountry = "JAPAN";
        savedPedometer = strLifeCorderSelect;
        strLifeCorderSelect = "LIFECORDER";  // a pedometer, but no days of this member
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        // The differences on the sheet are value less standard, so these three figures fix them:
        // the default weight of 66.2 gives +6.2, the fat of 20.3 gives +3.2 and the muscle of 43.0
        // gives -2.0.
        MeasureInfo_Weight.standard = 60;
        MeasureInfo_BODYFAT.standard = 17.1f;
        MeasureInfo_SLM.standard = 45;
        member = addMember("000555");
        NUVA_Data_For_Interface_INIT();
        writeLanguageIni(kTexts);
    }
    // The globals outlive the test object, so what a test changed here would reach the next one.
    // The pedometer choice goes back to its saved value; the average, the standards and the export
    // record go back to empty.
    void TearDown() override {
        strLifeCorderSelect = savedPedometer;
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        MeasureInfo_Weight = {};
        MeasureInfo_BODYFAT = MeasureInfo_SLM = {};
        NUVA_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // A valid measurement: weight 66.2, fat 20.3 (+3.2), muscle 43.0 (-2.0), these columns over it.
    RecordingCanvas& draw(const Row& changes, bool onPaper = false) {
        // Both canvases are emptied first, so a text found after a draw comes from that draw and a
        // test may check that something is absent.
        page1.Clear();
        printer.Clear();
        Row row{{"pbf_rate", 25.0},   {"weight", 66.2}, {"mbf_quantity", 20.3}, {"muscle_quantity", 43.0},
                {"bmr", "980"},       {"calory", "2000"}, {"body_age", "41"},    {"impedance", "512"},
                {"control_guide_for_nuva", "1"}};
        // A change replaces the default of its column or adds a column the defaults lack; a Null
        // QVariant stores a Null.
        for (const auto& [column, value] : changes) row[column] = value;
        // Each draw takes the next day of October, padded to two digits (the first is 2024-10-01),
        // so no two measurements of a test share a date. One test can therefore draw at most 31
        // times.
        addMeasure(member, "000555", QString("2024-10-%1").arg(++day, 2, 10, QChar('0')), "10:00:00", row);
        platform::Recordset rs = measures(member);
        if (onPaper) ModResultPrintNUVAReal::REAL_Picture_Print_Measure_Control_Guide_NUVA(rs);
        else ModResultPrintNUVA::Picture_Print_Measure_Control_Guide_NUVA(rs);
        return onPaper ? printer : page1;
    }
    // Takes the padding off the export field. A test that must prove a field untouched compares
    // the raw number() instead, since there the blanks count too.
    static QString field(int number) { return NUVA_Data_For_Interface.number(number).trimmed(); }
    static void expectFields(const std::vector<std::pair<int, QString>>& expected) {
        for (const auto& [number, text] : expected) EXPECT_EQ(field(number), text) << "field " << number;
    }

    RecordingCanvas page1, printer;
    QString savedPedometer;
    qint64 member = 0;
    int day = 0;
};

// The sign is followed by a blank and the amount right-aligned in four places, so 5.2 gets two
// blanks and 12.3 one. Zero is not above the standard and takes the minus sign.
TEST_F(NuvaControlGuide, DifferenceTextIsTheSignAndTheAmountInFourPlaces) {
    EXPECT_EQ(kit::Control_Guide_Difference(5.2f), "+  5.2");
    EXPECT_EQ(kit::Control_Guide_Difference(-12.3f), "- 12.3");
    EXPECT_EQ(kit::Control_Guide_Difference(0), "-  0.0");
}

// The differences follow from the fixture's standards: 100.5 - 60 = 40.5, 9.5 - 17.1 = -7.6 and
// 43.0 - 45 = -2.0. The impedance, the bmr and the body age are padded to four places on the
// screen, while the helper compares their fields trimmed.
TEST_F(NuvaControlGuide, FiguresAtTheirPlacesWithTheirDifferences) {
    draw({{"weight", 100.5}, {"mbf_quantity", 9.5}});
    // x by the text's length: 5 characters at 40, 4 at 42, others at 44.
    expectTexts(page1, {{"100.5", 40, 242.5}, {"+ 40.5", 67, 242.5}, {"9.5", 44, 251}, {"-  7.6", 67, 251},
                        {"43.0", 42, 259}, {"-  2.0", 67, 259}, {" 512", 72, 276.2}, {" 980", 47, 267.5},
                        {"2000", 107, 267.5}, {"  41", 36, 276.2}, {"Measured", 11, 285.5}});
    const CanvasOp* weight = page1.FindText("100.5");
    ASSERT_NE(weight, nullptr);
    EXPECT_EQ(weight->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(weight->font.size, 9);
    EXPECT_TRUE(weight->font.bold);
    EXPECT_EQ(page1.FindText("Measured")->font.size, 7);
    EXPECT_FALSE(page1.FindText("Measured")->font.bold);
    expectFields({{69, "+ 40.5"}, {70, "-  7.6"}, {71, "-  2.0"}, {75, "980"}, {76, "2000"}, {77, "41"},
                  {78, "512"}});
    // A Null weight counts as 0 against the standard.
    draw({{"weight", QVariant()}});
    expectTexts(page1, {{"- 60.0", 67, 242.5}});
}

// A Null percentage counts as below 3, like 2.9. The weight and its difference, together with the
// impedance, are the three texts left.
TEST_F(NuvaControlGuide, BelowThreePercentFatOnlyTheWeightAndTheImpedance) {
    for (const QVariant& pbf : {QVariant(2.9), QVariant()}) {
        SCOPED_TRACE(pbf.toString().toStdString());
        NUVA_Data_For_Interface_INIT();
        // Taken right after the reset and untrimmed, so the comparison below shows that the
        // skipped rows did not write even blanks of another length.
        const QString blank70 = NUVA_Data_For_Interface.number(70), blank72 = NUVA_Data_For_Interface.number(72);
        draw({{"pbf_rate", pbf}});
        expectTexts(page1, {{"66.2", 42, 242.5}, {"+  6.2", 67, 242.5}, {" 512", 72, 276.2}});
        // The count closes the gap the place checks leave: any further text, wherever it stood,
        // would make it more than three.
        EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), 3u) << page1.Dump().toStdString();
        expectFields({{69, "+  6.2"}, {78, "512"}});
        EXPECT_EQ(NUVA_Data_For_Interface.number(70), blank70);
        EXPECT_EQ(NUVA_Data_For_Interface.number(72), blank72);
    }
}

TEST_F(NuvaControlGuide, FatAndMuscleGuides) {
    const struct {
        const char* mode;
        const char *amount, *change, *upper, *key, *lower, *intake;
        const char *count, *upperField, *intakeField, *lowerField;
    } cases[] = {
        {"1", "+  3.2", "550", "220kcal", "G1", "330kcal", "1780kcal", "6", "220", "1780", "330"},
        {" 2 ", "-  2.0", "440", "704kcal", "G3", "264kcal", "2704kcal", "4", "704", "2704", "264"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        NUVA_Data_For_Interface_INIT();
        draw({{"control_guide_for_nuva", c.mode}});
        // The lower figure stands twice, at 138.5 and at 182, so the texts are looked up by place
        // as well as by wording.
        expectTexts(page1, {{c.amount, 111, 242.5},
                            {"  0.5", 111, 251},
                            {QString(c.count).rightJustified(5, ' '), 111, 259},
                            {"2000", 154, 235.8},
                            {c.change, 172, 235.8},
                            {c.upper, 138.5, 254},
                            {c.key, 138.5, 257.5},
                            {c.lower, 138.5, 275.5},
                            {"G2", 138.5, 279},
                            {c.intake, 182, 255.5},
                            {c.lower, 182, 277.5}});
        EXPECT_EQ(textAt(page1, c.upper, 138.5, 254)->font.size, 8);
        EXPECT_FALSE(textAt(page1, c.upper, 138.5, 254)->font.bold);
        EXPECT_EQ(textAt(page1, c.intake, 182, 255.5)->font.size, 9);
        EXPECT_FALSE(textAt(page1, c.intake, 182, 255.5)->font.bold);
        EXPECT_TRUE(textAt(page1, "  0.5", 111, 251)->font.bold);
        // The fields carry the bare numbers without "kcal", and the lower figure goes into both 82
        // and 83.
        expectFields({{72, c.amount}, {73, "0.5"}, {74, c.count}, {79, c.change}, {80, c.upperField},
                      {81, c.intakeField}, {82, c.lowerField}, {83, c.lowerField}});
    }
    // The intake figure of the fat guide is never below 0.
    draw({{"calory", "150"}});
    // 150 - 220 would be -70, so the intake is held at 0, while the energy figure itself is still
    // printed as 150.
    expectTexts(page1, {{"0kcal", 182, 255.5}, {"150", 154, 235.8}});
}

// A calory that is no 16-bit whole number ends the panel after the body age,
// its failure logged, even with a pedometer average set but no pedometer data;
// a calory that rounds to 0 is no energy.
TEST_F(NuvaControlGuide, ACaloryOutsideSixteenBitsOrRoundingToZeroEndsThePanel) {
    // Counts the errors logged under the section's name. The log may already hold rows from an
    // earlier case, so each case compares with the count taken just before its draw.
    const auto errorRows = [] { return Logged_Errors("Picture_Print_Measure_Control_Guide_NUVA"); };
    const struct {
        const char *calory, *shown;
        int logged;
        // Left out in the first four cases and therefore 0. The last one sets 2300 while the data
        // flag stays false, which shows that an average alone does not replace the calory.
        int32_t average = 0;  // lngLifeCorderAverageCalory
    } cases[] = {{"32768", "32768", 1},    {"-32769", "-32769", 1},         {"2000kcal", "2000kcal", 1},
                 {"0.5", " 0.5", 0},       {"2000kcal", "2000kcal", 1, 2300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calory);
        NUVA_Data_For_Interface_INIT();
        const int before = errorRows();
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = c.average;
        draw({{"calory", c.calory}});
        lngLifeCorderAverageCalory = 0;
        // The text is padded to four places but never cut in these cases: "0.5" gains a blank,
        // "2000kcal" is printed whole. It is drawn before the conversion ends the panel.
        EXPECT_TRUE(textAt(page1, c.shown, 107, 267.5));
        // G2 and the step of 0.5 belong to the guide part in both modes, so their absence shows
        // that the panel stopped before it.
        EXPECT_FALSE(page1.FindText("G2"));
        EXPECT_FALSE(page1.FindText("  0.5"));
        EXPECT_EQ(field(73), "");
        EXPECT_EQ(errorRows(), before + c.logged);
    }
}

// A fat difference of +5.2 is 10 steps of 0.5 (10.4 through "#0"); the intake
// figure is the calory less 220, never below 0.
TEST_F(NuvaControlGuide, StepsAndIntakeOfTheFatGuide) {
    const struct {
        const char* calory;
        const char* intake;
    } cases[] = {{"1800", "1580kcal"}, {"150", "0kcal"},
                 // the calory as a 16-bit whole number, halves to the even neighbour
                 {"1800.5", "1580kcal"}, {"1801.5", "1582kcal"}, {"32767", "32547kcal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calory);
        // The conversion comes before the subtraction: 1800.5 goes to the even 1800 and gives
        // 1580, 1801.5 goes to the even 1802 and gives 1582. 32767 is the largest calory the
        // 16-bit range takes, giving 32547.
        draw({{"mbf_quantity", 22.3}, {"calory", c.calory}});
        expectTexts(page1, {{"+  5.2", 111, 242.5}, {"   10", 111, 259}, {c.intake, 182, 255.5}});
        expectFields({{74, "10"}});
    }
}

// Mode 3 is neither the fat nor the muscle guide. The amounts become zeros standing 2 or 3 mm
// further right than the guides' figures, G3 takes the upper key's place and G4 to G7 fill the
// right side.
TEST_F(NuvaControlGuide, WithoutAGuideZerosAndTheGeneralTexts) {
    for (const bool onPaper : {false, true}) {
        SCOPED_TRACE(onPaper);
        NUVA_Data_For_Interface_INIT();
        // Fields 81 and 83 are the two this case leaves alone. They are kept untrimmed, because a
        // written blank of another length must not pass for an untouched field.
        const QString blank81 = NUVA_Data_For_Interface.number(81), blank83 = NUVA_Data_For_Interface.number(83);
        RecordingCanvas& canvas = draw({{"control_guide_for_nuva", "3"}}, onPaper);
        expectTexts(canvas, {{"0", 113, 242.5},     {"0", 113, 251},     {"0", 113, 259},     {"0", 175, 235.8},
                             {"0 kcal", 138.5, 254}, {"G3", 138.5, 257.5}, {"0 kcal", 138.5, 275.5}, {"G2", 138.5, 279},
                             {"G4", 181, 254},       {"G5", 181, 257.5},   {"G6", 178, 275.5},   {"G7", 178, 279}});
        // G3 and "0 kcal" are one size smaller on paper and the right-hand texts two sizes
        // smaller, so the two sections cannot share one set of sizes.
        EXPECT_EQ(textAt(canvas, "G3", 138.5, 257.5)->font.size, onPaper ? 7 : 8);
        EXPECT_EQ(textAt(canvas, "0 kcal", 138.5, 275.5)->font.size, onPaper ? 7 : 8);
        EXPECT_EQ(textAt(canvas, "G6", 178, 275.5)->font.size, onPaper ? 6 : 8);
        if (!onPaper) {
            expectFields({{72, "0"}, {73, "0"}, {74, "0"}, {79, "0"}, {80, "0"}, {82, "0"}});
            EXPECT_EQ(NUVA_Data_For_Interface.number(81), blank81);
            EXPECT_EQ(NUVA_Data_For_Interface.number(83), blank83);
        }
    }
}

TEST_F(NuvaControlGuide, EnergyFigureFromThePedometerAndNoGuideWithoutEnergy) {
    // No energy at all: the panel ends after the body age.
    draw({{"calory", ""}});
    EXPECT_FALSE(page1.FindText("G2"));
    EXPECT_FALSE(textAt(page1, "  0.5", 111, 251));

    // A pedometer member: its daily average is the energy figure and the guide's base.
    strLifeCorderSelect = "LIFECORDER";
    // Both the flag and the average are needed for the pedometer to take over. The guide then
    // counts from 2300 and not from the measured 1800: 2300 - 220 = 2080.
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2300;
    draw({{"calory", "1800"}});
    expectTexts(page1, {{"2300", 107, 267.5}, {"Pedometer", 11, 285.5}, {"2300", 154, 235.8}, {"2080kcal", 182, 255.5}});
    EXPECT_EQ(field(76), "2300");
    EXPECT_FALSE(page1.FindText("Measured"));

    // With the VUVI pedometer there is no caption.
    strLifeCorderSelect = "VUVI";
    // The flag and the average of the step before still stand, so only the pedometer's name has
    // changed when the caption disappears.
    draw({});
    EXPECT_FALSE(page1.FindText("Measured"));
    EXPECT_FALSE(page1.FindText("Pedometer"));
}

// The printer section does not pad its figures: the screen's " 512" is "512" on paper at the same
// place. Field 69, which the screen section fills with the weight difference, must keep the
// content it had before the draw.
TEST_F(NuvaControlGuide, PrinterPrintsTheFiguresAsStoredAndWritesNoField) {
    const QString blank69 = NUVA_Data_For_Interface.number(69);
    RecordingCanvas& canvas = draw({{"bmr", "980"}, {"body_age", "41"}, {"calory", "950"}}, true);
    expectTexts(canvas, {{"512", 72, 276.2}, {"980", 47, 267.5}, {"950", 107, 267.5}, {"41", 36, 276.2}});
    EXPECT_EQ(canvas.FindText("Measured")->font.size, 6);
    EXPECT_EQ(NUVA_Data_For_Interface.number(69), blank69);
}

}  // namespace
