// The nutritional assessment, blood-pressure values, study-item and practical
// panels of QALM 810 page 1 on millimetre recording canvases: marks, numbers and
// texts at their places by country and target, fonts, the composition bar and
// the export fields. The places, texts and numbers are written out by hand from
// the sections' layouts.
#include "qalm810_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <QVariant>

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;
using Section = void (*)(platform::Recordset&);

// Of the three judgement words only SHORTAGE has an entry, so OPTIMAL and DEVELOP in the
// expectations are the built-in ones. The blanks around First note must be gone when it is
// printed, since the tests expect it without them.
const QByteArray kTexts = "[INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE]\nstrSHORTAGEJudge=Short\n"
                          "[INI_LIFECORDER_CALORY_DISPLAY]\nstrBCACalory=Measured\nstrLifeCorderCalory=Walked\n"
                          "[INI_STUDY_ITEM]\nstrStudyItemTitle =Study\nstrStudyItmeQ_M_TImpeComment1= First note \n"
                          "strStudyItmeQ_M_TImpeComment2=Second note\n"
                          "[INI_PRACTICAL]\nstrPracticalTitle=Practical\nstrPracticalWeight=Weight\n"
                          "strPracticalTBW=TBW\nstrPracticalProtein=Protein\nstrPracticalMineral=Mineral\n"
                          "strPracticalMBF=Fat\n";

// The tests for the four panels share one draw helper, which stores a row as a new measurement,
// runs the section on it and hands back the screen or printer canvas. Judgement limits come from
// the global MeasureInfo_ records filled in SetUp, and the export record is read back by field
// number.
class Qalm810Panels : public Qalm810Fixture {
protected:
    void SetUp() override {
        setUpSheet(kTexts);
        // The second and fourth numbers act as low and top limit: protein is optimal from 10 to
        // 12.35, mineral from 3 to 4 and bcm from 25 to 31.
        MeasureInfo_PROTEIN = {0, 10, 11, 12.35f, 20};
        MeasureInfo_MINERAL = {0, 3, 3.5f, 4, 6};
        MeasureInfo_BCM = {0, 25, 28, 31, 40};
        MeasureInfo_Weight = {};
        // 65 differs from the weight of 72.5 in kComposition. The practical panel takes the
        // analyser's fat range only when the two agree, so by default it is not used.
        MeasureInfo_Weight.standard = 65;
    }
    // These globals outlive the test object. Pedometer values left behind would change the energy
    // figure and its caption in a later nutrition test.
    void TearDown() override {
        MeasureInfo_PROTEIN = MeasureInfo_MINERAL = MeasureInfo_BCM = {};
        MeasureInfo_Weight = {};
        strLifeCorderSelect.clear();
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        tfResultPrintColor = true;
        Qalm810Fixture::TearDown();
    }

    // Draws `section` for a new measurement with these columns on the canvas it draws on.
    RecordingCanvas& draw(Section section, const Row& row, bool onPaper = false) {
        // onPaper only picks the canvas to return; it does not choose the section. The caller has
        // to pass it together with a REAL_ section, or the wrong canvas is inspected.
        platform::Recordset rs = newMeasure(row);
        section(rs);
        return onPaper ? printer : page1;
    }
    // Turns the operations of one kind into texts such as (134,237)-(168.182,240) a3b500, in
    // drawing order, so that tests can filter them by part of a corner or by colour. Coordinates
    // carry at most six significant digits, the default of QString::arg, and the colour is the
    // stored number in hex.
    static QStringList boxes(const RecordingCanvas& canvas, CanvasOp::Kind kind) {
        QStringList list;
        for (const CanvasOp& op : canvas.OpsOf(kind))
            list << QString("(%1,%2)-(%3,%4) %5")
                        .arg(op.x1)
                        .arg(op.y1)
                        .arg(op.x2)
                        .arg(op.y2)
                        .arg(op.color, 6, 16, QChar('0'));
        return list;
    }

};

using namespace ModResultPrintQALM810;
using namespace ModResultPrintQALM810Real;

// ---- Nutritional assessment ----

TEST_F(Qalm810Panels, NutritionJudgesEachMassRoundedToOneDecimalIntoItsColumn) {
    // KOREA: columns at 31.8, 43.5, 55.4 (3 mm right), rows at 243.6, 250.1, 256.6.
    const struct {
        QVariant protein;
        double x;
        const char* word;
    } cases[] = {
        {12.34, 43.5, "OPTIMAL"},  // judged as 12.3, inside 10 to 12.35
        {12.36, 55.4, "DEVELOP"},  // judged as 12.4, above the top
        {10.0, 43.5, "OPTIMAL"},   // equal to the low limit
        {9.94, 31.8, "Short"},     // 9.9, below; the word from Language.ini
        {QVariant(), 31.8, "Short"},
        {"", 31.8, "Short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.protein.toString().toStdString());
        // Mineral at 4.0 sits on its top limit and stays optimal. bcm at 31.04 is what shows the
        // rounding: compared as it stands it would be over 31, but rounded to 31.0 it is optimal.
        draw(Picture_Print_Measure_Nutritional_Assessment_QALM810,
             {{"protein_quantity", c.protein}, {"mineral_quantity", 4.0}, {"bcm", 31.04}});
        expectTexts(page1, {{"V", c.x, 243.6}, {"V", 43.5, 250.1}, {"V", 43.5, 256.6}});
        EXPECT_EQ(field(51), padded(c.word));
        EXPECT_EQ(field(52), padded("OPTIMAL"));
        EXPECT_EQ(field(53), padded("OPTIMAL"));
    }
    // Blank limit records: a positive mass is judged develop, a mass of 0 optimal.
    MeasureInfo_PROTEIN = MeasureInfo_MINERAL = MeasureInfo_BCM = {};
    // bcm is left out of this row and counts as 0. With both limits at 0 it lies inside the band,
    // while a protein of 8.0 is above the top.
    draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, {{"protein_quantity", 8.0}, {"mineral_quantity", 0}});
    expectTexts(page1, {{"V", 55.4, 243.6}, {"V", 43.5, 250.1}, {"V", 43.5, 256.6}});
}

TEST_F(Qalm810Panels, NutritionBlockShiftsByCountryAndTakesTheCountryFace) {
    const struct {
        const char* country;
        double dx, dy;
        const char* face;
    } cases[] = {{"KOREA", 3, 0, "굴림"},           {"JAPAN", 3, 0, "ＭＳ ゴシック"}, {"ENGLISH", 3, 0, "arial"},
                 {"GERMAN", 3, 0, "arial"},         {"CHINA", 0, 1.3, "굴림"},        {"ETC COUNTRY", 0, 1.3, "굴림"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // The block sets a typeface but no size, so the target gets a known size here and the mark
        // is expected to have it.
        page1.SetFontSize(9);
        // One value for each band spreads the marks over the three columns: 5.0 is under 10, 3.5
        // lies within 3 to 4 and 40.0 is over 31. A bmr of 1432.5 is expected as 1432, not 1433.
        draw(Picture_Print_Measure_Nutritional_Assessment_QALM810,
             {{"protein_quantity", 5.0}, {"mineral_quantity", 3.5}, {"bcm", 40.0}, {"bmr", 1432.5}, {"calory", 2100}});
        // Before the shift the columns stand at 28.8, 40.5 and 52.4, so KOREA's first one lands at
        // 28.8 + 3 = 31.8. CHINA and ETC COUNTRY move down by 1.3 instead.
        expectTexts(page1, {{"V", 28.8 + c.dx, 243.6 + c.dy},
                            {"V", 40.5 + c.dx, 250.1 + c.dy},
                            {"V", 52.4 + c.dx, 256.6 + c.dy},
                            {" 1432", 38 + c.dx, 269.8 + c.dy},
                            {" 2100", 38 + c.dx, 276.4 + c.dy}});
        const std::optional<CanvasOp> mark = textAt(page1, "V", 28.8 + c.dx, 243.6 + c.dy);
        EXPECT_EQ(mark->font.name, QString::fromUtf8(c.face));
        EXPECT_EQ(mark->font.size, 9);  // the size the target had
        EXPECT_EQ(field(54), padded("1432"));
        EXPECT_EQ(field(55), padded("2100"));
    }
}

// KOREA alone marks the edema state in the nutrition block: elsewhere the edema
// judgement's line names it in words in that row.
TEST_F(Qalm810Panels, NutritionEdemaRowInKoreaOnly) {
    const Row consult{{"bujong_judge", 3}};
    draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, consult);
    // States 1, 2 and 3 mark the first, second and third column. State 3 also writes its phrase,
    // at the place where state 1 would put the mark.
    expectTexts(page1, {{"의사상담 요망", 31.8, 264.6}, {"V", 55.4, 264.6}});
    draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, {{"bujong_judge", 1}});
    expectTexts(page1, {{"V", 31.8, 264.6}});
    draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, {{"bujong_judge", 2}});
    expectTexts(page1, {{"V", 43.5, 264.6}});
    for (const QVariant& state : {QVariant(0), QVariant(5), QVariant()}) {
        draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, {{"bujong_judge", state}});
        EXPECT_FALSE(textAt(page1, "V", 31.8, 264.6) || textAt(page1, "V", 43.5, 264.6) ||
                     textAt(page1, "V", 55.4, 264.6));
    }
    for (const char* country : {"JAPAN", "ENGLISH", "GERMAN", "CHINA", "ETC COUNTRY"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        for (int state : {1, 2, 3}) {
            draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, {{"bujong_judge", state}});
            EXPECT_FALSE(page1.FindText("의사상담 요망"));
            int marks = 0;
            // The comparison adds 1 or 0. The lowest mass row stands at 256.6 + 1.3 = 257.9 at
            // most, so the bound of 262 leaves those marks out and still catches one in the edema
            // row at 264.6, shifted or not.
            for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) marks += op.text == "V" && op.y1 > 262;
            EXPECT_EQ(marks, 0) << state;
        }
    }
}

TEST_F(Qalm810Panels, NutritionEnergyIsTheMeasuredOrThePedometerFigureWithItsCaption) {
    const Row row{{"calory", 1850}};
    const struct {
        const char *country, *kind;
        bool pedometer;
        const char *figure, *caption;
        double captionX, captionY;
    } cases[] = {
        {"KOREA", "", false, " 1850", "Measured", 25, 283.5},
        {"ENGLISH", "", false, " 1850", "Measured", 53, 286.3},
        {"GERMAN", "", false, " 1850", "Measured", 10, 286.3},
        {"KOREA", "", true, " 2345", "Walked", 5, 283.5},
        {"ENGLISH", "", true, " 2345", "Walked", 53, 286.3},
        {"GERMAN", "", true, " 2345", "Walked", 53, 286.3},
        {"KOREA", "VUVI", true, " 1850", nullptr, 0, 0},  // VUVI: the stored figure, no caption
    };
    // Set for the measured cases too, so the figure is chosen by the switch and not by whether an
    // average exists.
    lngLifeCorderAverageCalory = 2345;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.pedometer ? " pedometer " : " measured ") + c.kind);
        strMultiCountry = c.country;
        strLifeCorderSelect = c.kind;
        // The switch swaps both the figure, 2345 for 1850, and the caption. VUVI outranks it: with
        // pedometer data present the stored 1850 is still printed.
        tfLifeCorderDataExistState = c.pedometer;
        draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, row);
        expectTexts(page1, {{c.figure, 41, 276.4}});
        EXPECT_EQ(field(55), padded(QString(c.figure).trimmed()));
        if (c.caption) {
            expectTexts(page1, {{c.caption, c.captionX, c.captionY}});
            EXPECT_EQ(textAt(page1, c.caption, c.captionX, c.captionY)->font.size, 7);
            EXPECT_FALSE(textAt(page1, c.caption, c.captionX, c.captionY)->font.bold);
        } else {
            EXPECT_FALSE(page1.FindText("Measured") || page1.FindText("Walked"));
        }
    }
}

TEST_F(Qalm810Panels, NutritionOnPaperDrawsTheSameAndLeavesTheRecord) {
    // The screen draw fills the record first, with 11.0 and 1500. The paper draw then uses other
    // values, 5.0 and 1200, so a write to the record could not go unnoticed.
    draw(Picture_Print_Measure_Nutritional_Assessment_QALM810, {{"protein_quantity", 11.0}, {"bmr", 1500}});
    const QString before = CORVA_NIL_810_Data_For_Interface.text();
    draw(REAL_Picture_Print_Measure_Nutritional_Assessment_QALM810,
         {{"protein_quantity", 5.0}, {"bmr", 1200}, {"bujong_judge", 3}}, true);
    expectTexts(printer, {{"V", 31.8, 243.6}, {" 1200", 41, 269.8}, {"의사상담 요망", 31.8, 264.6}, {"Measured", 25, 283.5}});
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.text(), before);
}

// ---- Blood pressure ----

TEST_F(Qalm810Panels, BloodValuesByCountryFaceAndSize) {
    // 128 x 71 would be 9088, so the expected 8400 also shows that prp is printed as stored and
    // not worked out from sys and pulse.
    const Row row{{"sys", 128}, {"dias", 84}, {"pulse", 71}, {"prp", 8400}};
    const struct {
        const char* country;
        // Two columns and two rows give the four places. The second column is 33.5 to the right in
        // each case; the rows are 6 apart, except in JAPAN, where they are 7 apart.
        double sysX, sysY, diasX, pulseY;
        const char* face;
        double size;
    } cases[] = {
        {"KOREA", 154, 271, 187.5, 277, "굴림", 8},       {"JAPAN", 154, 270, 187.5, 277, "ＭＳ ゴシック", 9},
        {"GERMAN", 154, 269.8, 187.5, 275.8, "arial", 9}, {"ENGLISH", 150, 272, 183.5, 278, "arial", 9},
        {"CHINA", 150, 272, 183.5, 278, "굴림", 8},       {"ETC COUNTRY", 150, 272, 183.5, 278, "굴림", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        draw(Picture_Print_Measure_Blood_Data_QALM810, row);
        expectTexts(page1, {{"128", c.sysX, c.sysY}, {"84", c.diasX, c.sysY}, {"71", c.sysX, c.pulseY},
                            {"8400", c.diasX, c.pulseY}});
        EXPECT_EQ(textAt(page1, "128", c.sysX, c.sysY)->font.name, QString::fromUtf8(c.face));
        EXPECT_EQ(textAt(page1, "128", c.sysX, c.sysY)->font.size, c.size);
        EXPECT_EQ(field(109), padded("128"));
        EXPECT_EQ(field(110), padded("84"));
        EXPECT_EQ(field(111), padded("71"));
        EXPECT_EQ(field(112), padded("8400"));
    }
}

TEST_F(Qalm810Panels, BloodWithoutAReadingOrZeroPrintsNothing) {
    draw(Picture_Print_Measure_Blood_Data_QALM810, {});
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    for (int number = 109; number <= 112; ++number) EXPECT_EQ(field(number), padded(""));
    // A stored 0 (or 0.4) is kept in the record but not printed; a Null PRP beside a reading stays empty.
    draw(Picture_Print_Measure_Blood_Data_QALM810, {{"sys", 0}, {"dias", "0.4"}, {"pulse", 66}});
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), 1u);
    expectTexts(page1, {{"66", 154, 277}});
    // The record keeps the stored text, 0.4 included, so an export can hold a value that the sheet
    // does not show.
    EXPECT_EQ(field(109), padded("0"));
    EXPECT_EQ(field(110), padded("0.4"));
    EXPECT_EQ(field(112), padded(""));
    // On paper the same places, and the record is left alone.
    const QString before = CORVA_NIL_810_Data_For_Interface.text();
    draw(REAL_Picture_Print_Measure_Blood_Data_QALM810, {{"sys", 140}}, true);
    expectTexts(printer, {{"140", 154, 271}});
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.text(), before);
}

// ---- Study items ----

const Row kImpedances{{"right_impedance_1k", 380},   {"right_impedance_5k", 365},  {"right_impedance_50k", 330},
                      {"right_impedance_250k", 310}, {"right_impedance_550k", 305}, {"right_impedance_1m", 300},
                      {"left_impedance_1k", 390},    {"left_impedance_5k", 375},   {"left_impedance_50k", QVariant()},
                      {"left_impedance_250k", 320},  {"left_impedance_550k", 315}, {"left_impedance_1m", 310.5},
                      {"right_impedance_hand", 250}, {"left_impedance_hand", 255}, {"right_impedance_foot", 210},
                      {"left_impedance_foot", 215},  {"trunk_impedance", 22}};

TEST_F(Qalm810Panels, StudyCellsAtTheirPlacesJoinedIntoTheirFields) {
    // The frequency cells step by 9 from 146.5, so the sixth stands at 146.5 + 5 x 9 = 191.5; the
    // segment cells step by 10 from 148. Right impedances take the row at 234 and left ones the
    // row at 238.
    draw(Picture_Print_Measure_Study_Item_QALM810, kImpedances);
    expectTexts(page1, {{" 380", 146.5, 234}, {" 365", 155.5, 234}, {" 330", 164.5, 234}, {" 310", 173.5, 234},
                        {" 305", 182.5, 234}, {" 300", 191.5, 234}, {" 390", 146.5, 238}, {" 0", 164.5, 238},
                        {" 310", 191.5, 238}, {" 250", 148, 248},   {" 255", 158, 248},   {" 210", 168, 248},
                        {" 215", 178, 248},   {" 22", 188, 248}});
    // The six cells of a side are joined by bars in rising frequency, without the leading blank
    // that the printed cells have, and padded to 30.
    EXPECT_EQ(field(106), padded("380|365|330|310|305|300", 30));
    EXPECT_EQ(field(107), padded("390|375|0|320|315|310", 30));  // Null is 0; 310.5 rounds to even
    EXPECT_EQ(field(108), padded("250|255|210|215|22", 30));
}

TEST_F(Qalm810Panels, StudyFrameLabelsHeadersAndFonts) {
    // A marker face that the section does not set. Text that reports it was drawn in the target's
    // own font, which here holds for the title but not for the labels.
    page1.SetFontName("Target Face");
    draw(Picture_Print_Measure_Study_Item_QALM810, kImpedances);
    expectTexts(page1, {{"Study", 130.7, 217.3}, {"First note", 131, 253}, {"Second note", 131, 256},
                        {"Freq.", 137, 230},   {"Imp.", 137.8, 248},     {"Seg.", 137.8, 244},
                        {"Rt.Imp.", 135.5, 234}, {"Lt.Imp.", 135.5, 238}, {"1K", 147.5, 230},
                        {"5K", 156.5, 230},    {"50K", 165.5, 230},      {"250K", 174.5, 230},
                        {"550K", 183.5, 230},  {"1M", 192.5, 230},       {"R.arm", 147.5, 244},
                        {"L.arm", 157.5, 244}, {"R.leg", 167.5, 244},    {"L.leg", 177.5, 244},
                        {"Trunk", 187.5, 244}});
    // The title in 8-point bold white on the bar across the frame's top; the labels black, not bold.
    EXPECT_EQ(textAt(page1, "Study", 130.7, 217.3)->font.size, 8);
    EXPECT_TRUE(textAt(page1, "Study", 130.7, 217.3)->font.bold);
    EXPECT_EQ(textAt(page1, "Study", 130.7, 217.3)->color, platform::vbWhite);
    EXPECT_EQ(textAt(page1, "Study", 130.7, 217.3)->font.name, "Target Face");
    EXPECT_EQ(textAt(page1, "Freq.", 137, 230)->color, platform::vbBlack);
    EXPECT_FALSE(textAt(page1, "Freq.", 137, 230)->font.bold);
    EXPECT_EQ(textAt(page1, "Freq.", 137, 230)->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(textAt(page1, "Freq.", 137, 230)->font.size, 7.7);
    EXPECT_EQ(textAt(page1, "1K", 147.5, 230)->font.name, QString::fromUtf8("굴림체"));
    EXPECT_EQ(textAt(page1, " 380", 146.5, 234)->font.name, QString::fromUtf8("굴림체"));
    // The list is compared whole, so the drawing order counts: the title bar first, then the
    // table's lines, which are filled boxes 0.2 mm thick, two across and two down.
    EXPECT_EQ(boxes(page1, CanvasOp::FilledBox),
              (QStringList{"(128.7,216.7)-(204.8,221.7) 604018",
                           "(135.5,233)-(197.5,233.2) 000000", "(135.5,247)-(197.5,247.2) 000000",
                           "(145.5,230)-(145.7,241) 000000", "(145.5,244)-(145.7,251) 000000"}));
    // On paper: the comments smaller at 135.5, every text in the country face.
    const QString before = CORVA_NIL_810_Data_For_Interface.text();
    draw(REAL_Picture_Print_Measure_Study_Item_QALM810, kImpedances, true);
    expectTexts(printer, {{"First note", 135.5, 253}, {"Second note", 135.5, 256}, {" 380", 146.5, 234}});
    EXPECT_EQ(textAt(printer, "First note", 135.5, 253)->font.size, 6);
    EXPECT_EQ(textAt(printer, "Freq.", 137, 230)->font.size, 7.7);
    EXPECT_EQ(textAt(printer, " 380", 146.5, 234)->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.text(), before);
}

TEST_F(Qalm810Panels, StudyByCountry) {
    // Only the screen moves the comments by country, 131 in KOREA and 137 here; on paper they
    // stand at 135.5 in both.
    strMultiCountry = "ENGLISH";
    draw(Picture_Print_Measure_Study_Item_QALM810, kImpedances);
    expectTexts(page1, {{"First note", 137, 253}, {"Second note", 137, 256}});
    EXPECT_EQ(textAt(page1, "1K", 147.5, 230)->font.name, "arial");
    draw(REAL_Picture_Print_Measure_Study_Item_QALM810, kImpedances, true);
    expectTexts(printer, {{"First note", 135.5, 253}});
    strMultiCountry = "GERMAN";  // no title, no title bar and no comments; the table is unchanged
    draw(Picture_Print_Measure_Study_Item_QALM810, kImpedances);
    EXPECT_FALSE(page1.FindText("Study") || page1.FindText("First note") || page1.FindText("Second note"));
    // 604018 is the colour of the title bar, so an empty filter result means no bar was drawn. The
    // table's lines are black and do not match.
    EXPECT_TRUE(boxes(page1, CanvasOp::FilledBox).filter("604018").isEmpty());
    expectTexts(page1, {{"Freq.", 137, 230}, {" 380", 146.5, 234}});
    EXPECT_EQ(field(106), padded("380|365|330|310|305|300", 30));
}

// ---- Practical ----

const Row kComposition{{"weight", 72.5},       {"tbw_quantity", 40.0},    {"protein_quantity", "10.0"},
                       {"mineral_quantity", "3.5"}, {"mbf_quantity", "20.0"}, {"impedance", 487},
                       {"mbf_standard_under", 9.04}, {"mbf_standard_over", 14.96}, {"sex", "1"}, {"age", 40}};

TEST_F(Qalm810Panels, PracticalBarSharesEndsAndFields) {
    // The masses add up to 40 + 10 + 3.5 + 20 = 73.5, not to the weight of 72.5, and the shares
    // are taken of that sum. They come to 54.4, 13.6 and 4.8; cut, they make 71, which leaves 29
    // for the fat. Giving the rest to the last segment keeps the bar at its full length.
    draw(Picture_Print_Measure_Practical_QALM810, kComposition);
    // S 73.5: 54, 13 and 4 % cut, the fat takes the rest, 29 %; 0.633 mm a percent from 134.
    QStringList segments;
    // The bar starts at y 237, which sets it apart from the legend squares at 244 and the title
    // bar above it.
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        if (op.y1 == 237) segments << QString("%1-%2").arg(op.x1, 0, 'f', 3).arg(op.x2, 0, 'f', 3);
    // Each segment begins where the one before ends: 134 + 54 x 0.633 = 168.182, then 13 x 0.633
    // more is 176.411, and so on to 134 + 100 x 0.633 = 197.3.
    EXPECT_EQ(segments, (QStringList{"134.000-168.182", "168.182-176.411", "176.411-178.943", "178.943-197.300"}));
    const std::pair<int, const char*> shares[] = {{102, "54"}, {103, "13"}, {104, "4"}, {105, "29"}};
    for (const auto& [number, text] : shares) EXPECT_EQ(field(number), padded(text)) << number;
    // The quantities keep the decimals they are stored with. Their fields are three numbers apart,
    // and the fat's range follows its quantity in 100 and 101.
    EXPECT_EQ(field(90), padded("40.0"));
    EXPECT_EQ(field(93), padded("10.0"));
    EXPECT_EQ(field(96), padded("3.5"));
    EXPECT_EQ(field(99), padded("20.0"));
    // Each segment is outlined in black over the same corners.
    EXPECT_EQ(boxes(page1, CanvasOp::Box).filter("(134,237)-").size(), 1);
}

TEST_F(Qalm810Panels, PracticalTextsSquaresAndFonts) {
    // In this panel the impedance line keeps the target's face and the title takes 굴림, the reverse
    // of the title in the study panel.
    page1.SetFontName("Target Face");
    draw(Picture_Print_Measure_Practical_QALM810, kComposition);
    expectTexts(page1, {{"Impedance : 487", 135, 255}, {"Practical", 130.7, 217.3}, {"Weight[ 72.5 ]", 135, 230},
                        {"[kg]", 190, 230},          {"TBW:40.0", 134, 243},  {"Protein:10.0", 151, 243},
                        {"Mineral:3.5", 168, 243},   {"Fat:20.0", 184, 243}});
    EXPECT_EQ(textAt(page1, "Impedance : 487", 135, 255)->font.name, "Target Face");
    EXPECT_EQ(textAt(page1, "Impedance : 487", 135, 255)->font.size, 8);
    EXPECT_EQ(textAt(page1, "Practical", 130.7, 217.3)->font.size, 8);
    EXPECT_TRUE(textAt(page1, "Practical", 130.7, 217.3)->font.bold);
    EXPECT_EQ(textAt(page1, "Practical", 130.7, 217.3)->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(textAt(page1, "Weight[ 72.5 ]", 135, 230)->font.size, 10);
    EXPECT_FALSE(textAt(page1, "Weight[ 72.5 ]", 135, 230)->font.bold);
    EXPECT_EQ(textAt(page1, "TBW:40.0", 134, 243)->font.size, 7);
    // The legend squares, 1 mm, in the colours on screen, each outlined in black.
    QStringList squares = boxes(page1, CanvasOp::FilledBox).filter(",244)-");
    // Each square starts 2 to the left of its text and 1 lower: TBW at 134 and 243 has its square
    // at 132 and 244.
    EXPECT_EQ(squares, (QStringList{"(132,244)-(133,245) a3b500", "(149,244)-(150,245) bc85ad",
                                    "(166,244)-(167,245) 5a5df1", "(182,244)-(183,245) 3ebbfd"}));
    EXPECT_EQ(boxes(page1, CanvasOp::Box).filter(",244)-").size(), 4);
    // The fat range is the analyser's at the standard weight.
    MeasureInfo_Weight.standard = 72.5f;
    draw(Picture_Print_Measure_Practical_QALM810, kComposition);
    expectTexts(page1, {{"[9.0-15.0]", 184, 246}});
    EXPECT_EQ(field(100), padded("9.0"));
    EXPECT_EQ(field(101), padded("15.0"));
}

TEST_F(Qalm810Panels, PracticalRangesFollowTheMeasuredWeight) {
    QString ranges[2];
    for (int i = 0; i < 2; ++i) {
        Row row = kComposition;
        row["weight"] = i == 0 ? 60.0 : 90.0;
        draw(Picture_Print_Measure_Practical_QALM810, row);
        // Joins the texts at y 246, the row of the ranges, into one string for each weight. The
        // two strings are then compared with each other, not with numbers written out by hand.
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (op.y1 == 246) ranges[i] += op.text;
        // Neither weight is the standard weight (65), so the analyser's fat range is not taken.
        EXPECT_FALSE(page1.FindText("[9.0-15.0]"));
    }
    EXPECT_FALSE(ranges[0].isEmpty());
    EXPECT_NE(ranges[0], ranges[1]);
}

TEST_F(Qalm810Panels, PracticalInGermanStandsInTwoRows) {
    strMultiCountry = "GERMAN";
    draw(Picture_Print_Measure_Practical_QALM810, kComposition);
    EXPECT_FALSE(page1.FindText("Practical"));
    EXPECT_TRUE(boxes(page1, CanvasOp::FilledBox).filter("604018").isEmpty());  // nor its bar
    // The legend wraps: TBW and Protein share x 134, Mineral and Fat share x 168, and the second
    // row is 7 lower, at 250. The impedance line stands at 258 instead of 255 and has its own
    // German word.
    expectTexts(page1, {{"Impendanz : 487", 135, 258}, {"TBW:40.0", 134, 243}, {"Protein:10.0", 134, 250},
                        {"Mineral:3.5", 168, 243},   {"Fat:20.0", 168, 250}});
    EXPECT_EQ(boxes(page1, CanvasOp::FilledBox).filter("(132,251)-(133,252)").size(), 1);
    EXPECT_EQ(boxes(page1, CanvasOp::FilledBox).filter("(166,251)-(167,252)").size(), 1);
}

TEST_F(Qalm810Panels, PracticalOnPaperSquaresFurtherRightGreyWithoutColourPrinting) {
    const QString before = CORVA_NIL_810_Data_For_Interface.text();
    tfResultPrintColor = false;
    draw(REAL_Picture_Print_Measure_Practical_QALM810, kComposition, true);
    // The squares lie half a millimetre to the right of those on screen, 132.5 against 132, with
    // the same y.
    EXPECT_EQ(boxes(printer, CanvasOp::FilledBox).filter(",244)-"),
              (QStringList{"(132.5,244)-(133.5,245) 727172", "(149.5,244)-(150.5,245) cacac9",
                           "(166.5,244)-(167.5,245) efefef", "(182.5,244)-(183.5,245) 9f9f9f"}));
    // The bar's first segment has the same grey as the first legend square, so the two can be
    // matched by eye. front takes the first match and needs the filtered list to hold one.
    EXPECT_EQ(boxes(printer, CanvasOp::FilledBox).filter("(134,237)-").front(), "(134,237)-(168.182,240) 727172");
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.text(), before);
    // The screen keeps the colours whatever the setting.
    draw(Picture_Print_Measure_Practical_QALM810, kComposition);
    // The colour switch is still off at this point, so the coloured segment shows that the screen
    // section does not follow it.
    EXPECT_EQ(boxes(page1, CanvasOp::FilledBox).filter("(134,237)-").front(), "(134,237)-(168.182,240) a3b500");
    tfResultPrintColor = true;
    draw(REAL_Picture_Print_Measure_Practical_QALM810, kComposition, true);
    EXPECT_EQ(boxes(printer, CanvasOp::FilledBox).filter("(134,237)-").front(), "(134,237)-(168.182,240) a3b500");
}

}  // namespace
