// The abdominal block and the prediction of the visceral fat area of QALM 810
// page 1 on millimetre recording canvases: places, texts, fonts, bar ends and
// export fields 41 to 49 by country and target. The expectations are written
// out by hand from the sheet's layout.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <QVariant>

#include <cmath>
#include <optional>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// The language texts that SetUp writes out through writeLanguageIni, grouped by ini section. The
// tests look for these exact strings on the canvases, so a changed value here must be changed in
// the expectations too. The four prediction texts differ in length (2, 3, 4 and 7 characters), and
// that length affects where a text is placed in its zone.
const QByteArray kTexts = "[INI_QALM810_BODY_TYPE_COMMENT]\nstrWaistString=Waist\nstrMaleWaistString=M85\n"
                          "strFemaleWaistString=F90\nstrWaistFixedString=Fixed\n"
                          "[INI_JPN_RESULT_PAGE]\nstrPredictionFirst=ab\nstrPredictionSixthOne=abc\n"
                          "strPredictionSixthTwo=abcd\nstrPredictionThirdOne=abcdefg\n";

// Picks the pair of section functions that draw() calls; each value has a screen function and a
// printer function.
enum class Section { English, Japan, Prediction };

// Draws one section at a time from a freshly stored measurement and keeps screen and paper on
// separate canvases, so a test can check both what was drawn and that the other canvas stayed
// empty.
class Qalm810Abdominal : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer);
        strSelectMachine = "QALM 810";
        // The default country for tests that set none. It matters for the numbers: in the English
        // layout the bars start at 29.0 for KOREA and at 29.5 for the other countries tested.
        strMultiCountry = "KOREA";
        // The waist switch is a global that the waist test changes, so its value is kept here for
        // TearDown to put back.
        savedWaist = tfWaistDisplayState;
        tfWaistDisplayState = true;
        male = addMember("000810", "1");
        female = addMember("000811", "2");
        // Resets the export fields, so that a test does not read values left by an earlier one.
        CORVA_NIL_810_Data_For_Interface_INIT();
        writeLanguageIni(kTexts);
    }
    // The fields and the measure records are globals that outlive the fixture object. They are put
    // back before the base class tears down; otherwise limits or fields from the last draw would
    // reach the next test.
    void TearDown() override {
        tfWaistDisplayState = savedWaist;
        CORVA_NIL_810_Data_For_Interface_INIT();
        MeasureInfo_VFA = MeasureInfo_WHR = {};
        SheetFixture::TearDown();
    }

    // Stores a new measurement for the male or female member, reads that member's measurements
    // back and runs the chosen section on them. Both canvases are cleared first, so the returned
    // one holds only this draw; the reference is to a fixture member, and the next call empties
    // it.
    RecordingCanvas& draw(Section section, const Row& row, bool isMale = true, bool onPaper = false) {
        page1.Clear();
        printer.Clear();
        const qint64 member = isMale ? male : female;
        Row columns = row;
        // emplace does not replace an existing key, so a "sex" given in the row would win over
        // isMale.
        columns.emplace("sex", isMale ? "1" : "2");
        // Every call takes the next day, 2024-08-01, 2024-08-02 and so on, which keeps the
        // measurements of one member apart. The counter starts again with each test, because each
        // test gets a new fixture object; beyond 31 draws in one test the text would no longer be
        // a date in August.
        addMeasure(member, isMale ? "000810" : "000811", QString("2024-08-%1").arg(++day, 2, 10, QChar('0')),
                   "09:00:00", columns);
        platform::Recordset rs = measures(member);
        using namespace ModResultPrintQALM810;
        using namespace ModResultPrintQALM810Real;
        switch (section) {
        case Section::English:
            onPaper ? REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG(rs)
                    : Picture_Print_Measure_Abdominal_Analysis_QALM810_ENG(rs);
            break;
        case Section::Japan:
            onPaper ? REAL_Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN(rs)
                    : Picture_Print_Measure_Abdominal_Analysis_QALM810_JAPAN(rs);
            break;
        case Section::Prediction:
            onPaper ? REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN(rs)
                    : Picture_Print_Measure_Prediction_Of_Abdominal_Fat_QALM810_JAPAN(rs);
            break;
        }
        return onPaper ? printer : page1;
    }
    static QString field(int number) { return CORVA_NIL_810_Data_For_Interface.number(number); }
    // The form in which an export field is compared: text at the left, filled with blanks to the
    // width. A longer text is not cut. Field 49 is compared at width 5, the others at 10.
    static QString padded(const QString& text, int width = 10) { return text.leftJustified(width, ' '); }
    // The first filled box whose top lies at y, within 0.001. Bars and prediction squares are both
    // found this way, since each has its own top. The result is a copy, or nullopt if there is
    // none.
    static std::optional<CanvasOp> boxAtY(const RecordingCanvas& canvas, double y) {
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.001) return op;
        return std::nullopt;
    }
    // The bar at y: its start and end.
    static void expectBar(const RecordingCanvas& canvas, double y, double x1, double x2) {
        const std::optional<CanvasOp> bar = boxAtY(canvas, y);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next check.
        ASSERT_TRUE(bar) << "no bar at y " << y << "\n" << canvas.Dump().toStdString();
        EXPECT_NEAR(bar->x1, x1, 0.001);
        EXPECT_NEAR(bar->x2, x2, 0.001);
        // Every bar is one millimetre high.
        EXPECT_NEAR(bar->y2, y + 1, 0.001);
    }

    RecordingCanvas page1, printer;
    qint64 male = 0, female = 0;
    int day = 0;
    bool savedWaist = false;
};

// The level is held between 1 and 20 before it is drawn, printed and exported: 0, -3 and a null
// all give 1, and 25 gives 20. Between the knots the scale is linear, for example level 8 at 45 +
// 4 x 4.75 = 64, and the bar ends 3 further right at 67.
TEST_F(Qalm810Abdominal, EnglishLevelBarClampsTheLevelAndStartsAtTheCountrysPlace) {
    const struct {
        const char* country;
        QVariant level;
        double start, end;
        const char *printed, *percent;
    } cases[] = {
        {"ENGLISH", 0, 29.5, 33.975, " 1", "4"},     // 26.3 + 4.675, plus 3
        {"ENGLISH", -3, 29.5, 33.975, " 1", "4"},
        {"ENGLISH", QVariant(), 29.5, 33.975, " 1", "4"},
        {"GERMAN", 25, 29.5, 120, " 20", "100"},     // 117 + 3
        {"CHINA", 8, 29.5, 67, " 8", "41"},          // 64 + 3: 37.5 of 90.5
        {"KOREA", 8, 29.0, 67, " 8", "41"},          // 38 of 91
        {"ETC COUNTRY", 12, 29.5, 86.1, " 12", "62"}, // 73.5 + 2 x 4.8 + 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.level.toString().toStdString());
        strMultiCountry = c.country;
        draw(Section::English, {{"whr_level", c.level}, {"vfa", 60}, {"whr_rate", 0.8}});
        expectBar(page1, 199, c.start, c.end);
        expectTexts(page1, {{c.printed, c.end, 198.5}});
        // The exported level is the clamped one, without the leading blank of the printed text.
        EXPECT_EQ(field(41), padded(QString(c.printed).trimmed()));
        // The percentage is the bar's length over the full length up to 120, with the fraction
        // dropped: level 1 gives 4.475 of 90.5, which is 4.94 and exports 4.
        EXPECT_EQ(field(42), padded(c.percent));
    }
}

// Unlike the level, an area beyond the scale is clamped only in the bar: 300 ends at 120 like the
// maximum 236, yet 300 itself is printed and exported. Percentages drop the fraction here as well,
// so 33.25 of 91 (36.5) exports 36.
TEST_F(Qalm810Abdominal, EnglishAreaBarOnTheModelsScaleWithLabelsBySex) {
    const struct {
        bool male;
        double vfa, end;
        const char *low, *top, *percent;
    } cases[] = {
        {false, 80, 76.5, "40", "80", "52"},   // the top knot 73.5: 47.5 of 91
        {false, 236, 120, "40", "80", "100"},  // the maximum
        {false, 300, 120, "40", "80", "100"},
        {false, 4, 30.3, "40", "80", "1"},     // the minimum: 27.3
        {false, 60, 62.25, "40", "80", "36"},  // the standard knot 59.25
        {true, 100, 76.5, "50", "100", "52"},
        {true, 50, 48, "50", "100", "20"},     // the low knot 45
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vfa);
        draw(Section::English, {{"whr_level", 5}, {"vfa", c.vfa}, {"whr_rate", 0.8}}, c.male);
        expectBar(page1, 206, 29.0, c.end);
        expectTexts(page1, {{c.low, 47.5, 202}, {c.top, 76, 202}, {" " + QString::number(c.vfa), c.end + 1, 205.5}});
        EXPECT_EQ(field(43), padded(QString::number(c.vfa)));
        EXPECT_EQ(field(44), padded(c.percent));
    }
    // These limits were left by the last case drawn, a male one, so the order of the table
    // matters: a female case at the end would leave her limits.
    EXPECT_EQ(MeasureInfo_VFA.min_limit, 5);
    EXPECT_EQ(MeasureInfo_VFA.max_limit, 295);
}

// KOREA, CHINA and ETC COUNTRY print the caption behind the ratio, ENGLISH and GERMAN print the
// number alone. The export field holds the bare number in either case.
TEST_F(Qalm810Abdominal, EnglishRatioBarCaptionByCountryAndAlwaysTheWhr) {
    const struct {
        const char* country;
        bool male;
        Row row;
        double end;
        const char *text, *exported;
    } cases[] = {
        {"KOREA", true, {{"whr_rate", 0.9}}, 76.5, "0.90(W.H.R.)", "0.90"},
        {"KOREA", true, {{"whr_rate", 0.825}}, 62.25, nullptr, nullptr},
        {"CHINA", false, {{"whr_rate", 0.85}}, 76.5, "0.85(W.H.R.)", "0.85"},
        {"ETC COUNTRY", false, {{"whr_rate", 0.85}}, 76.5, "0.85(W.H.R.)", "0.85"},
        {"ENGLISH", false, {{"whr_rate", 0.85}}, 76.5, "0.85", "0.85"},
        {"GERMAN", false, {{"whr_rate", 0.85}}, 76.5, "0.85", "0.85"},
        // The V.S.R. is not this layout's: the ratio 0.00 with the shortest bar.
        {"KOREA", false, {{"whr_rate", QVariant()}, {"vsr", 0.35}}, 30.3, "0.00(W.H.R.)", "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        Row row = c.row;
        // The level and the area are filled in for every case, so that only the ratio varies
        // between them.
        row["whr_level"] = 5;
        row["vfa"] = 60;
        draw(Section::English, row, c.male);
        const double start = QString(c.country) == "KOREA" ? 29.0 : 29.5;
        expectBar(page1, 216, start, c.end);
        // A case without a text checks only the bar. 0.825 lies halfway between the knots 0.75 and
        // 0.90, so its bar ends halfway between 48 and 76.5, at 62.25.
        if (c.text) {
            expectTexts(page1, {{c.text, c.end + 1, 215.5}});
            EXPECT_EQ(field(45), padded(c.exported));
        }
        expectTexts(page1, {{c.male ? "0.75" : "0.70", 47, 212}, {c.male ? "0.90" : "0.85", 75.5, 212}});
        // EXPECT_EQ compares exactly, so the f suffix is needed: 0.7f and the double 0.7 are
        // different numbers.
        EXPECT_EQ(MeasureInfo_WHR.low_limit, c.male ? 0.75f : 0.7f);
        EXPECT_EQ(MeasureInfo_WHR.max_limit, c.male ? 1.5f : 1.3f);
    }
}

TEST_F(Qalm810Abdominal, EnglishFatMassesFontsAndThePrinterTwin) {
    const Row row{{"whr_level", 5}, {"vfa", 60}, {"whr_rate", 0.8}, {"mvf_quantity", 2.34}, {"msf_quantity", 8.06}};
    draw(Section::English, row);
    expectTexts(page1, {{"2.3", 48, 219.8}, {"8.1", 102, 219.8}});
    const std::optional<CanvasOp> mass = textAt(page1, "2.3", 48, 219.8);
    ASSERT_TRUE(mass);
    EXPECT_EQ(mass->font.size, 10);
    EXPECT_TRUE(mass->font.bold);
    EXPECT_EQ(mass->font.name, "Arial");
    // Level 5 is one step of 4.75 past the knot at 45, and the bar's end adds 3.
    const std::optional<CanvasOp> level = textAt(page1, " 5", 45 + 4.75 + 3, 198.5);
    ASSERT_TRUE(level);
    EXPECT_EQ(level->font.size, 7);
    EXPECT_EQ(level->font.name, "Arial");
    EXPECT_EQ(field(47), padded("2.3"));
    EXPECT_EQ(field(48), padded("8.1"));

    // The printer keeps two decimals of the masses and writes no field.
    CORVA_NIL_810_Data_For_Interface_INIT();
    // Taken right after the reset, because the screen draw above has already filled these fields.
    // Equality after the paper draw then shows that the printer wrote nothing.
    const QString blank41 = field(41), blank47 = field(47);
    draw(Section::English, row, true, true);
    expectTexts(printer, {{"2.34", 48, 219.8}, {"8.06", 102, 219.8}});
    expectBar(printer, 199, 29.0, 45 + 4.75 + 3);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    EXPECT_EQ(field(41), blank41);
    EXPECT_EQ(field(47), blank47);
}

// The level and area bars end 2.5 right of their place on the scale (70 becomes 72.5, 47.4 becomes
// 49.9), the ratio bar 2 right of it, as the V.S.R. case of the next test shows with 35.82 and
// 37.82.
TEST_F(Qalm810Abdominal, JapanBarsOnTheSharedScalesTwoMillimetresRight) {
    strMultiCountry = "JAPAN";
    // Level 20 of the QALM 810 in JAPAN ends at 70; a female area of 80 on the top knot 47.4.
    draw(Section::Japan, {{"whr_level", 20}, {"vfa", 80}, {"whr_rate", 0.85}, {"mvf_quantity", 1.5},
                          {"msf_quantity", 7.26}},
         false);
    expectBar(page1, 198.5, 22.4, 72.5);
    expectBar(page1, 205.5, 22.4, 49.9);
    expectBar(page1, 215, 22.4, 49.4);
    // The leading blank tells the measured " 80" from the scale label "80". The ratio has no
    // blank, so its value and its label are both "0.85" and differ only by place.
    expectTexts(page1, {{" 20", 72.5, 198},
                        {"40", 31.8, 202},
                        {"80", 48.3, 202},
                        {" 80", 50.4, 205},
                        {"0.70", 31.3, 212},
                        {"0.85", 47.8, 212},
                        {"0.85", 50.4, 214.5},
                        {"(W.H.R.)", 11, 215.5},
                        {"1.5", 29.8, 220.3},
                        {"7.3", 62.8, 220.3}});
    const std::optional<CanvasOp> mass = textAt(page1, "1.5", 29.8, 220.3);
    ASSERT_TRUE(mass);
    EXPECT_EQ(mass->font.size, 9);
    EXPECT_TRUE(mass->font.bold);
    const std::pair<int, const char*> expected[] = {{41, "20"},   {42, "100"}, {43, "80"},  {44, "56"},
                                                    {45, "0.85"}, {46, "55"},  {47, "1.5"}, {48, "7.3"}};
    for (const auto& [number, text] : expected) {
        SCOPED_TRACE(number);
        EXPECT_EQ(field(number), padded(text));
    }
    // A male area's top label stands half a millimetre further left.
    draw(Section::Japan, {{"whr_level", 5}, {"vfa", 60}});
    expectTexts(page1, {{"50", 31.8, 202}, {"100", 47.8, 202}});
}

// An empty text, 0 and null in whr_rate all count as not measured, and the row then falls back to
// the V.S.R. If that is missing too, the bar, the caption and fields 45 and 46 are all left out.
TEST_F(Qalm810Abdominal, JapanThirdRowIsTheWhrElseTheVsrElseNothing) {
    strMultiCountry = "JAPAN";
    // A marker value that no ratio limit has, so that any write to the record during the V.S.R.
    // draw would show.
    MeasureInfo_WHR = {9, 9, 9, 9, 9};
    // 0.3456 is read as 0.346: 30.8 + (0.346 - 0.323) / (0.361 - 0.323) x 8.3 = 35.82.
    draw(Section::Japan, {{"whr_level", 5}, {"vfa", 60}, {"whr_rate", ""}, {"vsr", 0.3456}});
    const std::optional<CanvasOp> bar = boxAtY(page1, 215);
    ASSERT_TRUE(bar);
    // The wider tolerance allows for the hand-worked 35.82, which is itself rounded.
    EXPECT_NEAR(bar->x2, 37.82, 0.01);
    const CanvasOp* value = page1.FindText("0.346");
    ASSERT_TRUE(value);
    EXPECT_NEAR(value->x1, 38.82, 0.01);
    EXPECT_NEAR(value->y1, 214.5, 0.001);
    expectTexts(page1, {{"(V.S.R.)", 11, 215.5}});
    EXPECT_EQ(field(45), padded("0.346"));
    EXPECT_EQ(MeasureInfo_WHR.low_limit, 9);  // not filled for the V.S.R.

    CORVA_NIL_810_Data_For_Interface_INIT();
    // Read after the reset; otherwise field 45 would still hold 0.346 from the draw before.
    const QString blank45 = field(45), blank46 = field(46);
    draw(Section::Japan, {{"whr_level", 5}, {"vfa", 60}, {"whr_rate", 0}, {"vsr", QVariant()}});
    EXPECT_FALSE(boxAtY(page1, 215));
    EXPECT_FALSE(page1.FindText("(W.H.R.)"));
    EXPECT_FALSE(page1.FindText("(V.S.R.)"));
    EXPECT_EQ(field(45), blank45);
    EXPECT_EQ(field(46), blank46);
}

// The same measurement is drawn for the male on screen and for the female on paper, which covers
// both norm texts and both sets of places: paper shifts the caption and the value to the right and
// uses fonts one size smaller. 82.46 is rounded to 82.5.
TEST_F(Qalm810Abdominal, JapanWaistLineOnScreenAndPaper) {
    strMultiCountry = "JAPAN";
    const Row row{{"whr_level", 5}, {"vfa", 60}, {"waist_measurement", 82.46}};
    draw(Section::Japan, row, true);
    expectTexts(page1, {{"Waist", 36, 186}, {" 82.5cm", 44.5, 186}, {"M85", 56, 186}, {"Fixed", 10, 228}});
    EXPECT_EQ(textAt(page1, " 82.5cm", 44.5, 186)->font.size, 9);
    EXPECT_FALSE(textAt(page1, " 82.5cm", 44.5, 186)->font.bold);
    EXPECT_EQ(textAt(page1, "Fixed", 10, 228)->font.size, 6);
    EXPECT_EQ(field(49), padded("82.5", 5));
    draw(Section::Japan, row, false, true);
    expectTexts(printer, {{"Waist", 37.5, 186}, {" 82.5cm", 45.5, 186}, {"F90", 56, 186}, {"Fixed", 10, 228}});
    EXPECT_EQ(textAt(printer, " 82.5cm", 45.5, 186)->font.size, 8);
    EXPECT_EQ(textAt(printer, "Fixed", 10, 228)->font.size, 5);

    // Not shown, or not measured: no line, no fixed text, the field as it was.
    const struct {
        bool shown;
        QVariant waist;
    } hidden[] = {{false, 82.5}, {true, 0}, {true, QVariant()}};
    for (const auto& c : hidden) {
        SCOPED_TRACE(c.waist.toString().toStdString());
        // The screen draw has left 82.5 in field 49, so each case starts from a blank field to
        // show that a hidden line does not write it.
        CORVA_NIL_810_Data_For_Interface_INIT();
        const QString blank49 = field(49);
        tfWaistDisplayState = c.shown;
        draw(Section::Japan, {{"whr_level", 5}, {"vfa", 60}, {"waist_measurement", c.waist}});
        EXPECT_FALSE(page1.FindText("Fixed"));
        EXPECT_FALSE(page1.FindText("Waist"));
        EXPECT_EQ(field(49), blank49);
    }
    // The English layout has no waist.
    tfWaistDisplayState = true;
    strMultiCountry = "KOREA";
    draw(Section::English, row);
    EXPECT_FALSE(page1.FindText("Waist"));
}

// A knot belongs to the band below it: 19.8 for a female is still band 0 and 19.81 is band 1.
// Bands run from 0 to 5, and 6 stands for no band, given for an area of 0 or less. The comments in
// the next test count from one, so its band 6 is 5 here.
TEST_F(Qalm810Abdominal, PredictionBandsByTheKnotsOfTheSex) {
    EXPECT_EQ(kit::Vfa_Prediction_Band(19.8f, false), 0);
    EXPECT_EQ(kit::Vfa_Prediction_Band(19.81f, false), 1);
    EXPECT_EQ(kit::Vfa_Prediction_Band(20, true), 0);
    EXPECT_EQ(kit::Vfa_Prediction_Band(20.01f, true), 1);
    EXPECT_EQ(kit::Vfa_Prediction_Band(161.9f, false), 4);
    EXPECT_EQ(kit::Vfa_Prediction_Band(250, true), 5);
    EXPECT_EQ(kit::Vfa_Prediction_Band(0, true), 6);
    EXPECT_EQ(kit::Vfa_Prediction_Band(-1, false), 6);
}

TEST_F(Qalm810Abdominal, PredictionFrameScaleValuesAndZoneTexts) {
    strMultiCountry = "JAPAN";
    // Female 19.8: band 1, scale 1, 5, 19.8, 75.6; the square on the high knot 109.5.
    draw(Section::Prediction, {{"age", 40}, {"vfa", 19.8}, {"bmr", 1200}}, false);
    QStringList frame;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Box)) frame << RecordingCanvas::Describe(op);
    // An ASSERT, because the loop below indexes three boxes and must not run with fewer.
    ASSERT_EQ(frame.size(), 3);
    const std::vector<CanvasOp> boxes = page1.OpsOf(CanvasOp::Box);
    // In drawing order: the rule along the top, then the two upright lines that part the three
    // zones. Each is a box only 0.1 thick.
    const double expected[3][4] = {{81.6, 189.9, 122, 190}, {91.65, 190, 91.75, 221}, {111.85, 190, 111.95, 221}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(boxes[i].x1, expected[i][0], 0.001);
        EXPECT_NEAR(boxes[i].y1, expected[i][1], 0.001);
        EXPECT_NEAR(boxes[i].x2, expected[i][2], 0.001);
        EXPECT_NEAR(boxes[i].y2, expected[i][3], 0.001);
    }
    EXPECT_EQ(boxes[0].color, platform::vbRGB(20, 20, 20));
    EXPECT_EQ(boxes[1].color, platform::vbRGB(70, 70, 70));
    // Only the two inner scale values are printed, one at each upright line. " 19.8" appears twice
    // in this draw, here as a scale value and below beside the square, so only the place tells
    // them apart.
    expectTexts(page1, {{" 5", 89.3, 221.7}, {" 19.8", 107.5, 221.7}, {"ab", 115.3, 191.5}});
    EXPECT_EQ(textAt(page1, "ab", 115.3, 191.5)->font.size, 8);
    EXPECT_EQ(textAt(page1, " 5", 89.3, 221.7)->font.size, 7);
    const std::optional<CanvasOp> square = boxAtY(page1, 220.5);
    ASSERT_TRUE(square);
    EXPECT_NEAR(square->x1, 109.5 + 2.3, 0.001);
    EXPECT_NEAR(square->x2, 109.5 + 3.3, 0.001);
    expectTexts(page1, {{" 19.8", 109.5 - 4.3, 219.5}, {" 40", 76.3, 218.8}, {" 1200", 120, 218.8}});

    // Male 250: band 6, the low value 202.4 and not 377; two zone texts by their lengths.
    draw(Section::Prediction, {{"age", 40}, {"vfa", 250}});
    expectTexts(page1, {{" 202.4", 89.3, 221.7}, {"abc", 83.1, 191.5}, {"abcd", 96.3, 191.5}});
    EXPECT_FALSE(page1.FindText(" 377"));

    // An area of 0: no band, no values, no texts, every square at the right end.
    draw(Section::Prediction, {{"age", 40}, {"vfa", 0}, {"vfa_05_year", 30}});
    EXPECT_FALSE(textAt(page1, " 0", 89.3, 221.7));
    for (const char* text : {"ab", "abc", "abcd", "abcdefg"}) EXPECT_FALSE(page1.FindText(text));
    // The tops of the squares for the present and for five years later; each row stands 5 higher
    // than the one before.
    for (const double top : {220.5, 215.5}) {
        const std::optional<CanvasOp> s = boxAtY(page1, top);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->x1, 117.3, 0.001);
    }
}

// The present age always gets a row, even at 90. Up to four more follow in steps of five years
// while the age stays below 90: from 70 come 75, 80 and 85, which makes 4 rows, and 69 still
// reaches 89 with all 5.
TEST_F(Qalm810Abdominal, PredictionRowsWhileTheAgeStaysBelowNinety) {
    strMultiCountry = "JAPAN";
    const Row predictions{{"vfa", 50}, {"vfa_05_year", 55}, {"vfa_10_year", 60}, {"vfa_15_year", 65},
                          {"vfa_20_year", 70}, {"bmr_05_year", 1100}};
    const struct {
        int age;
        int rows;
    } cases[] = {{40, 5}, {69, 5}, {70, 4}, {84, 2}, {85, 1}, {90, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        Row row = predictions;
        row["age"] = c.age;
        for (const bool onPaper : {false, true}) {
            RecordingCanvas& canvas = draw(Section::Prediction, row, true, onPaper);
            EXPECT_EQ(canvas.OpsOf(CanvasOp::FilledBox).size(), static_cast<size_t>(c.rows));
            // Lines join neighbouring squares, so there is one fewer than rows, and none for a
            // single row.
            EXPECT_EQ(canvas.OpsOf(CanvasOp::Line).size(), static_cast<size_t>(c.rows - 1));
            for (int n = 0; n < c.rows; ++n)
                EXPECT_TRUE(textAt(canvas, " " + QString::number(c.age + 5 * n), 76.3, 218.8 - 5 * n));
        }
    }
    // The line joins the centres of the squares; a missing rate prints 0.
    draw(Section::Prediction, predictions, true);
    const std::vector<CanvasOp> squares = page1.OpsOf(CanvasOp::FilledBox);
    const std::vector<CanvasOp> lines = page1.OpsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    // A square is one millimetre wide and high, so its centre lies 0.5 from its left edge and 0.5
    // below its top: 220.5 gives 221, and the next row 216.
    EXPECT_NEAR(lines[0].x1, squares[0].x1 + 0.5, 0.001);
    EXPECT_NEAR(lines[0].y1, 221, 0.001);
    EXPECT_NEAR(lines[0].x2, squares[1].x1 + 0.5, 0.001);
    EXPECT_NEAR(lines[0].y2, 216, 0.001);
    // The present rate is missing and prints 0 in the lowest row, while 1100 belongs to the row 5
    // above it. An area value starts 6.6 left of its square's left edge.
    expectTexts(page1, {{" 1100", 120, 213.8}, {" 0", 120, 218.8}, {" 55", squares[1].x1 - 6.6, 214.5}});
}

}  // namespace
