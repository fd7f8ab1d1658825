// The lower sections of DELKAR DORE II page 1: abdominal analysis, prediction of
// abdominal fat, the three switchable panels and the blood pressure, on the
// screen and on the printer, with their export fields. Places and values are
// worked out by hand from the page's layout.
#include "sheet_fixture.h"

#include "database/database_files.h"
#include "database/error_log.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "platform/vbformat.h"
#include "sheets/dk2/dk2_entry.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

#include <cmath>
#include <optional>

using platform::CanvasOp;
using platform::RecordingCanvas;
using F = DELKARPLUSII_Field;
using namespace ModResultPrintDK2;
using namespace ModResultPrintDK2Real;

namespace {

using Section = void (*)(platform::Recordset&);
using Row = std::map<QString, QVariant>;

int errorRows(const QString& function) {
    return Logged_Errors(function);
}

// Runs one section at a time without the page entry, so the limit records and option flags hold
// just what the test or the section itself puts there. draw stores a measurement and calls the
// section; the helpers then look up boxes and texts by place, and field reads what was written to
// the export record.
class Dk2Lower : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.Printer = &printer;
        member = addMember("000123");
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        // The colour and waist options are globals that some tests switch, so their values are
        // kept here and put back in TearDown.
        saved = {tfResultPrintColor, tfWaistDisplayState};
    }
    void TearDown() override {
        // The export record and the limit records are globals as well. Blanking them here keeps
        // one test's values from deciding where the bars of the next one end.
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        tfResultPrintColor = saved.color;
        tfWaistDisplayState = saved.waist;
        MeasureInfo_Weight = {};
        MeasureInfo_SLM = MeasureInfo_MBF = MeasureInfo_VFA = MeasureInfo_WHR = {};
        SheetFixture::TearDown();
    }

    // Draws the section for a new measurement with the columns given; the canvas it drew on.
    RecordingCanvas& draw(Section section, const Row& row) {
        // Both canvases are emptied, because the return below tells from what page1 holds which
        // target the section used.
        page1.Clear();
        printer.Clear();
        // The counter is padded to two digits, so the first draw is dated 2024-05-01 and the tenth
        // 2024-05-10. Each draw of a test thus has its own, later measurement, and a test has room
        // for 31 draws before the string stops being a calendar date.
        addMeasure(member, "000123", QString("2024-05-%1").arg(++day, 2, 10, QChar('0')), "09:30:00", row);
        platform::Recordset rs = measures(member);
        section(rs);
        // A section that left nothing on the page returns the printer canvas, even if that one is
        // empty too. Tests that expect an empty page therefore look at page1 directly.
        return page1.Ops().empty() ? printer : page1;
    }
    // The record has fixed-width fields padded with blanks, so the value is trimmed before it is
    // compared.
    static QString field(F f) { return DELKARPLUSII_Measure_Data_For_Interface.get(f).trimmed(); }

    static bool hasText(const RecordingCanvas& canvas, const QString& text) { return canvas.FindText(text); }
    // The filled boxes but the panels' title bar (the page's bar colour or its grey).
    static std::vector<CanvasOp> boxes(const RecordingCanvas& canvas) {
        // Leaving out the title bar makes the indexes start at the first real bar: boxes(...)[0]
        // is the water part in the practical panel and today's dot in the prediction.
        std::vector<CanvasOp> ops = canvas.OpsOf(CanvasOp::FilledBox);
        std::erase_if(ops, [](const CanvasOp& op) {
            return op.color == platform::vbRGB(30, 53, 87) || op.color == platform::vbRGB(55, 55, 55);
        });
        return ops;
    }
    // The places are sums of decimal fractions such as 20.4 - 0.5, which binary numbers do not
    // hold exactly, hence the tolerance.
    static void expectBox(const CanvasOp& op, double x1, double y1, double x2, double y2) {
        EXPECT_NEAR(op.x1, x1, 0.001);
        EXPECT_NEAR(op.y1, y1, 0.001);
        EXPECT_NEAR(op.x2, x2, 0.001);
        EXPECT_NEAR(op.y2, y2, 0.001);
    }
    // The filled box whose top is at y.
    static std::optional<CanvasOp> boxAtY(const RecordingCanvas& canvas, double y) {
        // The first match in drawing order wins. On the control target a bar and its white notches
        // share the same top, so this finds the bar only because the bar is drawn before them.
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.001) return op;
        return std::nullopt;
    }

    RecordingCanvas page1, printer;
    qint64 member = 0;
    int day = 0;
    struct {
        bool color = false, waist = false;
    } saved;
};

// ---- Abdominal analysis ----

TEST_F(Dk2Lower, AbdominalShiftByCountryAndTarget) {
    // The shift depends on both country and target: KOREA has -1 on the screen but -0.8 on the
    // printer, while CHINA has -0.8 on both. The other countries tested use -0.5, except ETC
    // COUNTRY, which follows KOREA on the screen.
    const struct {
        const char* country;
        bool printer;
        double dx;
    } cases[] = {
        {"KOREA", false, -1},       {"KOREA", true, -0.8},  {"ETC COUNTRY", false, -1}, {"CHINA", false, -0.8},
        {"CHINA", true, -0.8},      {"JAPAN", false, -0.5}, {"ENGLISH", true, -0.5},    {"GERMAN", false, -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.printer ? " printer" : " screen"));
        strMultiCountry = c.country;
        RecordingCanvas& canvas = draw(c.printer ? REAL_Picture_Print_Measure_Abdominal_Analysis
                                                 : Picture_Print_Measure_Abdominal_Analysis,
                                       {{"whr_rate", 0.85}});
        // The bar starts at 20.4 plus the shift, so at 19.4 for KOREA on the screen and 19.9 for
        // JAPAN. The scale numbers checked below must move by the same amount, or the bar would be
        // read against the wrong marks.
        const std::optional<CanvasOp> level = boxAtY(canvas, 188.5);
        ASSERT_TRUE(level);
        EXPECT_NEAR(level->x1, 20.4 + c.dx, 0.001);
        expectTexts(canvas, {{"5", 31.3 + c.dx, 185.5}, {"16", 59.4 + c.dx, 185.5}});
    }
}

TEST_F(Dk2Lower, AbdominalLevelAndVfaBars) {
    strMultiCountry = "ENGLISH";  // dx -0.5
    // The level is held between 1 and 20: Null and 0 become 1, and 25 becomes 20. The ends are
    // given without the shift. The field is the bar's share of the full 53.6 mm, so level 9 gives
    // 43.5 - 20.4 = 23.1 mm, or 43 percent.
    const struct {
        QVariant level;
        double end;
        const char *text, *bar;
    } levels[] = {{QVariant(), 22.8, "1", "4"}, {0, 22.8, "1", "4"}, {25, 74, "20", "100"}, {9, 43.5, "9", "43"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.text);
        draw(Picture_Print_Measure_Abdominal_Analysis, {{"whr_level", l.level}, {"whr_rate", 0.85}});
        // Taking off 0.5 applies the ENGLISH shift to the unshifted end from the table. The number
        // is printed right at the end of the bar, so it moves with the level.
        expectBox(*boxAtY(page1, 188.5), 19.9, 188.5, l.end - 0.5, 189.5);
        expectTexts(page1, {{QString(" ") + l.text, l.end - 0.5, 188}});
        EXPECT_EQ(field(F::vfa_level), l.text);
        EXPECT_EQ(field(F::vfa_level_bar), l.bar);
    }
    // A Null VFA prints 0 with a 1 mm bar; the female scale without "sex".
    draw(Picture_Print_Measure_Abdominal_Analysis, {{"whr_rate", 0.85}});
    // The 1 mm minimum keeps the bar visible at zero. Its number stands 1 mm past the end, at 20.9
    // + 1 = 21.9.
    expectBox(*boxAtY(page1, 195.5), 19.9, 195.5, 20.9, 196.5);
    expectTexts(page1, {{" 0", 21.9, 195}, {"40", 29.3, 192}, {"80", 45.8, 192}});
    EXPECT_EQ(field(F::vfa), "0");
    EXPECT_EQ(field(F::vfa_bar), "2");
    EXPECT_EQ(MeasureInfo_VFA.top_limit, 80);
    // A male VFA of 75 sits on the standard.
    draw(Picture_Print_Measure_Abdominal_Analysis, {{"sex", "1"}, {"vfa", 75.0}, {"whr_rate", 0.85}});
    // The male scale runs from 50 to 100, so 75 is its middle. The bar ends at 38.6, the same
    // place as a ratio on its standard in the next test.
    expectBox(*boxAtY(page1, 195.5), 19.9, 195.5, 38.6, 196.5);
    expectTexts(page1, {{" 75", 39.6, 195}, {"50", 29.3, 192}, {"100", 45.3, 192}});
    EXPECT_EQ(field(F::vfa), "75");
    EXPECT_EQ(field(F::vfa_bar), "38");
    EXPECT_EQ(MeasureInfo_VFA.max_limit, 295);
}

TEST_F(Dk2Lower, AbdominalRatioIsWhrElseVsr) {
    strMultiCountry = "JAPAN";  // dx -0.5
    // Each value is the middle of its own range, such as 0.825 between 0.75 and 0.90, or 0.361
    // between 0.323 and 0.399. One bar end therefore serves all the cases. A WHR of 0 counts as
    // missing in the same way as Null.
    const struct {
        const char* name;
        Row row;
        const char *text, *caption, *low, *top;
        float whrTop;
    } cases[] = {
        {"WHR and VSR", {{"sex", "1"}, {"whr_rate", 0.825}, {"vsr", 0.4}}, "0.83", "(W.H.R.)", "0.75", "0.90", 0.9f},
        {"female WHR", {{"whr_rate", 0.775}}, "0.78", "(W.H.R.)", "0.70", "0.85", 0.85f},
        {"VSR only", {{"sex", "1"}, {"whr_rate", 0}, {"vsr", 0.361}}, "0.361", "(V.S.R.)", " 0.323", " 0.399", 0},
        {"Null WHR", {{"vsr", 0.361}}, "0.361", "(V.S.R.)", " 0.323", " 0.399", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is blanked for each case, so that the 0 expected with a VSR is not hidden by
        // the top limit of an earlier WHR case.
        MeasureInfo_WHR = {};
        draw(Picture_Print_Measure_Abdominal_Analysis, c.row);
        // Each value sits on the standard of its scale.
        expectBox(*boxAtY(page1, 205), 19.9, 205, 38.6, 206);
        expectTexts(page1, {{c.text, 39.6, 204.5}, {c.caption, 8.5, 205.5}, {c.low, 28.8, 202}, {c.top, 45.3, 202}});
        EXPECT_EQ(field(F::whr_rate), c.text);
        EXPECT_EQ(field(F::whr_bar), "38");
        EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, c.whrTop);
    }
    // The printer puts the caption lower; ENGLISH prints none.
    draw(REAL_Picture_Print_Measure_Abdominal_Analysis, {{"whr_rate", 0.8}});
    expectTexts(printer, {{"(W.H.R.)", 8.5, 205.8}});
    strMultiCountry = "ENGLISH";
    draw(Picture_Print_Measure_Abdominal_Analysis, {{"whr_rate", 0.8}});
    EXPECT_FALSE(hasText(page1, "(W.H.R.)"));
}

TEST_F(Dk2Lower, AbdominalFatMassesAndWaist) {
    strMultiCountry = "JAPAN";
    // The waist texts come from the language file, with a separate range for each sex. The row
    // below has sex "1", so the male text is the one expected.
    writeLanguageIni("[INI_QALM810_BODY_TYPE_COMMENT]\nstrWaistString=Waist\nstrMaleWaistString=(<85cm)\n"
                     "strFemaleWaistString=(<90cm)\nstrWaistFixedString=note\n");
    const Row adult{{"sex", "1"},  {"age", 30},     {"whr_rate", 0.85}, {"mvf_quantity", 2.345},
                    {"msf_quantity", 10.0}, {"waist_measurement", 82.46}};
    // The waist texts need three things together: this option, an age of at least 18 and a waist
    // other than zero. The steps below take them away one at a time.
    tfWaistDisplayState = true;
    draw(Picture_Print_Measure_Abdominal_Analysis, adult);
    expectTexts(page1, {{"2.4", 27.3, 210.3},
                        {"10.0", 60.3, 210.3},
                        {"Waist", 33.5, 176.5},
                        {" 82.5cm", 42, 176.5},
                        {"(<85cm)", 53.5, 176.5},
                        {"note", 7.5, 218.5}});
    EXPECT_EQ(textAt(page1, "Waist", 33.5, 176.5)->font.size, 9);
    EXPECT_EQ(textAt(page1, "2.4", 27.3, 210.3)->font.bold, true);
    EXPECT_EQ(field(F::mvf_quantity), "2.4");  // 2.345 read as 2.35, printed as 2.4
    EXPECT_EQ(field(F::msf_quantity), "10.0");
    EXPECT_EQ(field(F::waist_measurement), "82.5");
    draw(REAL_Picture_Print_Measure_Abdominal_Analysis, adult);
    EXPECT_EQ(textAt(printer, "Waist", 33.5, 176.5)->font.size, 8);

    // Under 18 or without a waist: no waist texts, the field holds "0".
    Row young = adult;
    young["age"] = 17;
    Row noWaist = adult;
    noWaist["waist_measurement"] = 0;
    for (const Row& row : {young, noWaist}) {
        draw(Picture_Print_Measure_Abdominal_Analysis, row);
        EXPECT_FALSE(hasText(page1, "Waist"));
        EXPECT_EQ(field(F::waist_measurement), "0");
    }
    // With the option off the field is left as it was.
    tfWaistDisplayState = false;
    // A marker is planted because the draw before it left "0" in the field. It tells a section
    // that skips the field from one that writes "0" again.
    DELKARPLUSII_Measure_Data_For_Interface.set(F::waist_measurement, "kept");
    draw(Picture_Print_Measure_Abdominal_Analysis, adult);
    EXPECT_FALSE(hasText(page1, "Waist"));
    EXPECT_EQ(field(F::waist_measurement), "kept");
}

TEST_F(Dk2Lower, AbdominalPrinterWritesNoExportField) {
    draw(REAL_Picture_Print_Measure_Abdominal_Analysis, {{"whr_rate", 0.85}, {"vfa", 50.0}, {"whr_level", 5}});
    // If nothing had been drawn, the empty export record below would prove nothing, so the test
    // stops here in that case.
    ASSERT_FALSE(printer.Ops().empty());
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.text().trimmed(), "");
    EXPECT_EQ(MeasureInfo_VFA.low_limit, 40);  // the limit records are set on paper too
}

// ---- Prediction of abdominal fat ----

TEST_F(Dk2Lower, PredictionBandScaleNumbers) {
    // A band includes its upper bound. For a woman 19.8 still belongs to the band from 5 to 19.8,
    // and 19.9 moves to the one from 19.8 to 39.8.
    const struct {
        const char* sex;
        QVariant vfa;
        std::vector<Mark> numbers;
    } cases[] = {
        {"2", 19.8, {{" 5", 89.5, 212.7}, {" 19.8", 107.7, 212.7}}},  // on a bound: the lower band
        {"2", 19.9, {{" 19.8", 89.5, 212.7}, {" 39.8", 107.7, 212.7}}},
        {"1", 90.0, {{" 75.6", 89.5, 212.7}, {" 100", 107.7, 212.7}}},
        {"1", 250.0, {{" 202.4", 89.5, 212.7}}},  // band 6: no top number
        {"1", QVariant(), {}},                   // no band: no numbers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vfa.toString().toStdString());
        // At age 90 only today's row is drawn, which leaves the predicted years out of the
        // picture.
        draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat, {{"sex", c.sex}, {"vfa", c.vfa}, {"age", 90}});
        // The numbers are also collected by their height on the page and counted, because
        // expectTexts looks for the texts it is given and does not object to others.
        std::vector<Mark> found;
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - 212.7) < 0.001) found.push_back({op.text, op.x1, op.y1});
        ASSERT_EQ(found.size(), c.numbers.size()) << page1.Dump().toStdString();
        expectTexts(page1, c.numbers);
    }
}

TEST_F(Dk2Lower, PredictionRowsByAgeAndTheirDots) {
    // The counts fit a simple rule: a row n years ahead appears while age plus n is below 90. At
    // 84 the row for 5 years ahead is drawn (89), at 85 it is not (90). At 70 the row for 20 years
    // ahead is missing, and a Null age gets all five rows.
    const struct {
        QVariant age;
        int rows;
    } cases[] = {{85, 1}, {84, 2}, {70, 4}, {69, 5}, {QVariant(), 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age.toString().toStdString());
        draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat, {{"age", c.age}, {"vfa", 30.0}});
        // Each row has one dot and each line joins two neighbouring dots, so there is one line
        // fewer than there are rows.
        EXPECT_EQ(boxes(page1).size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(page1.OpsOf(CanvasOp::Line).size(), static_cast<size_t>(c.rows - 1));
    }
    // Female band 2 (5, 19.8, 29.8, 39.8, 80): today on the middle, the Null
    // predictions at the left end; ages on the left, rates on the right.
    strMultiCountry = "ENGLISH";
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat,
         {{"vfa", 29.8}, {"bmr", 1500}, {"bmr_05_year", 1480}, {"vfa_05_year", 39.8}});
    const std::vector<CanvasOp> dots = boxes(page1);
    ASSERT_EQ(dots.size(), 5u);
    // A dot is a 1 mm square around its value's place, so the middle of the band at x = 102.4
    // gives 101.9 to 102.9. Each row lies 5 mm above the one before, and the value's text starts 6
    // mm left of the dot.
    expectBox(dots[0], 101.9, 211.5, 102.9, 212.5);
    expectBox(dots[1], 112, 206.5, 113, 207.5);
    expectBox(dots[2], 84.5, 201.5, 85.5, 202.5);
    expectTexts(page1, {{" 29.8", 95.9, 210.5},
                        {" 0", 76.5, 209.8},
                        {" 1500", 123.7, 209.8},
                        {" 40", 106, 205.5},
                        {" 5", 76.5, 204.8},
                        {" 1480", 123.7, 204.8},
                        {" 0", 78.5, 200.5},
                        {" 0", 123.7, 199.8},
                        {" 20", 76.5, 189.8}});
    const std::vector<CanvasOp> lines = page1.OpsOf(CanvasOp::Line);
    // The line runs from centre to centre: today's (102.4, 212) to (112.5, 207) for five years
    // ahead.
    expectBox(lines[0], 102.4, 212, 112.5, 207);
    // Without a band every value is at or above the all-zero maximum.
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat, {{"age", 85}});
    // The largest value is placed at x = 118, the right end, so even a Null VFA, which has no
    // band, lands there and not on the left.
    expectBox(boxes(page1)[0], 117.5, 211.5, 118.5, 212.5);
}

TEST_F(Dk2Lower, PredictionFrameHeadersAndPrinterSizes) {
    // The headings have different lengths so that their font sizes can be compared: the one of six
    // characters is printed in 6 points, the one of three in 7.5.
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrPredictionFirst=ab\nstrPredictionThirdOne=abcdef\n"
                     "strPredictionThirdTwo=abc\nstrPredictionThirdThree=abcd\n");
    strMultiCountry = "KOREA";
    // A VFA of 10 lies in the lowest female band, which has a single heading at the right. The 50
    // drawn next has three headings side by side.
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat, {{"vfa", 10.0}, {"age", 90}});
    expectTexts(page1, {{"ab", 115.5, 182.5}});
    EXPECT_EQ(textAt(page1, "ab", 115.5, 182.5)->font.size, 7.5);
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat, {{"vfa", 50.0}, {"age", 90}, {"bmr", 1400}});
    expectTexts(page1, {{"abcdef", 80, 182.5}, {"abc", 95.8, 182.5}, {"abcd", 112.5, 182.5}, {" 1400", 122.2, 209.8}});
    EXPECT_EQ(textAt(page1, "abcdef", 80, 182.5)->font.size, 6);
    EXPECT_EQ(textAt(page1, "abc", 95.8, 182.5)->font.size, 7.5);
    EXPECT_EQ(textAt(page1, " 1400", 122.2, 209.8)->font.size, 7.5);
    // These are outlined boxes, a kind of their own on the canvas, so the filled dots do not count
    // among the three. The first one is only 0.1 mm high and draws the top rule.
    const std::vector<CanvasOp> frame = page1.OpsOf(CanvasOp::Box);
    ASSERT_EQ(frame.size(), 3u);
    expectBox(frame[0], 81.8, 180.9, 122.2, 181);
    EXPECT_EQ(frame[0].color, platform::vbRGB(20, 20, 20));
    EXPECT_EQ(frame[2].color, platform::vbRGB(70, 70, 70));

    tfResultPrintColor = false;  // the greys stay on a black-and-white print
    draw(REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat, {{"vfa", 50.0}, {"age", 90}, {"bmr", 1400}});
    EXPECT_EQ(textAt(printer, "abc", 95.8, 182.5)->font.size, 6);
    EXPECT_EQ(textAt(printer, " 1400", 122.7, 209.8)->font.size, 6);
    EXPECT_EQ(printer.OpsOf(CanvasOp::Box)[1].color, platform::vbRGB(70, 70, 70));
}

// ---- Study items ----

TEST_F(Dk2Lower, StudyCellsAndTheirLists) {
    // The first value is wrapped in blanks to show that notes are trimmed before printing: it is
    // expected as "one" at the same x as "two".
    writeLanguageIni("[INI_STUDY_ITEM]\nstrStudyItemTitle =Study\nstrStudyItme_DP_DK2_ImpeComment1=  one  \n"
                     "strStudyItme_DP_DK2_ImpeComment2=two\n");
    // The values probe the conversion to a 16-bit whole number. Halves go to the even neighbour,
    // so 512.5 becomes 512 and 513.5 becomes 514, while 25.4 becomes 25. 40000 is above 32767, so
    // the cell shows 0.
    const Row row{{"right_impedance_1k", 512.5}, {"right_impedance_5k", 513.5}, {"right_impedance_50k", 40000},
                  {"left_impedance_1k", 1234},   {"left_impedance_5k", 1234},   {"left_impedance_50k", 1234},
                  {"left_impedance_250k", 1234}, {"left_impedance_550k", 1234}, {"left_impedance_1m", 1234},
                  {"trunk_impedance", 25.4}};
    strMultiCountry = "KOREA";
    draw(Picture_Print_Measure_Study_Item, row);
    expectTexts(page1, {{"Study", 137.2, 228.2},
                        {"one", 137, 264.1},
                        {"two", 137, 267},
                        {" 512", 148, 240},
                        {" 514", 157, 240},
                        {" 0", 166, 240},
                        {" 1234", 193, 243},
                        {" 0", 148, 251},
                        {" 25", 189, 261},
                        {"Trunk", 189, 258},
                        {"250K", 176, 247}});
    EXPECT_EQ(field(F::right_impedance_list), "512,514,0,0,0,0");
    EXPECT_EQ(field(F::left_impedance_list), "1234,1234,1234,1234,1234,1234");  // 29 characters fit
    // The row has no reactance columns at all, and each missing one is written as 0, so the list
    // keeps its six places.
    EXPECT_EQ(field(F::right_reactance_list), "0,0,0,0,0,0");
    EXPECT_EQ(field(F::segment_impedance_list), "0,0,0,0,25");
    // Read without trimming, the list shows its full width of 30, of which "0,0,0,0,25" takes up
    // 10.
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::segment_impedance_list).size(), 30);
    EXPECT_EQ(errorRows("Picture_Print_Measure_Study_Item"), 1);  // the value beyond 16 bits
    // The title bar across the frame's top in the page's bar colour, then the grid rules;
    // the title in white 8-point bold on it, the notes black and not bold.
    EXPECT_EQ(boxes(page1).size(), 6u);
    // The canvas describes colours as blue, green, red: 57351E is the bar colour RGB(30, 53, 87),
    // since 87 is hex 57, 53 is hex 35 and 30 is hex 1E.
    EXPECT_EQ(RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox)[0]), "FB (135.2,227.7)-(203.8,232.7) fg=57351E");
    EXPECT_EQ(textAt(page1, "Study", 137.2, 228.2)->color, platform::vbWhite);
    EXPECT_TRUE(textAt(page1, "Study", 137.2, 228.2)->font.bold);
    EXPECT_EQ(textAt(page1, "one", 137, 264.1)->color, platform::vbBlack);
    EXPECT_FALSE(textAt(page1, "one", 137, 264.1)->font.bold);

    // ENGLISH: the same title place; the notes in 6 points at the same places; the
    // printer writes no field and greys the bar without colour printing.
    strMultiCountry = "ENGLISH";
    draw(Picture_Print_Measure_Study_Item, row);
    expectTexts(page1, {{"Study", 137.2, 228.2}, {"one", 137, 264.1}, {"two", 137, 267}});
    EXPECT_EQ(textAt(page1, "one", 137, 264.1)->font.size, 6);
    // The screen draws above have filled the record, so it is blanked here. Otherwise the check
    // for an empty record after the printer draw could not hold.
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    tfResultPrintColor = false;
    draw(REAL_Picture_Print_Measure_Study_Item, row);
    tfResultPrintColor = true;
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbRGB(55, 55, 55));
    expectTexts(printer, {{"Study", 137.2, 228.2}, {"one", 140, 264.1}, {"two", 140, 267}});
    EXPECT_EQ(textAt(printer, "one", 140, 264.1)->font.size, 5);
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.text().trimmed(), "");
}

// ---- Control target ----

class Dk2ControlTarget : public Dk2Lower {
protected:
    void SetUp() override {
        Dk2Lower::SetUp();
        MeasureInfo_SLM = {20, 28, 31.5f, 35, 45};
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
        MeasureInfo_Weight.min_limit = 40, MeasureInfo_Weight.low_limit = 50, MeasureInfo_Weight.standard = 60;
        MeasureInfo_Weight.top_limit = 70, MeasureInfo_Weight.max_limit = 100;
    }
};

TEST_F(Dk2ControlTarget, ControlAmounts) {
    // Outside the range the muscle amount is the distance to the nearer limit: 27.0 - 28 = -1.0
    // and 36.2 - 35 = +1.2. Inside it is the distance to the standard: 30.0 - 31.5 = -1.5. The fat
    // and weight controls are stored in tenths, so -35 prints as -3.5, as a number or as text.
    // Null and 0 print with a plus sign.
    const struct {
        QVariant muscle, fatControl;
        const char *muscleText, *fatText;
    } cases[] = {
        {27.0, -35, "(-1.0)", "(-3.5)"}, {30.0, 12, "(-1.5)", "(+1.2)"},       {33.0, QVariant(), "(+1.5)", "(+0.0)"},
        {36.2, 0, "(+1.2)", "(+0.0)"},   {31.5, "-35", "(+0.0)", "(-3.5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muscle.toString().toStdString());
        // Fat and weight get the same stored value, so a single expected text covers both.
        draw(Picture_Print_Measure_Control_target,
             {{"muscle_quantity", c.muscle}, {"mbf_control_value", c.fatControl}, {"weight_control_value", c.fatControl}});
        expectTexts(page1, {{c.muscleText, 187.9, 258}, {c.fatText, 187.9, 251}, {c.fatText, 187.9, 265}});
        EXPECT_EQ(field(F::muscle_control), c.muscleText);
        EXPECT_EQ(field(F::mbf_control), c.fatText);
        EXPECT_EQ(field(F::weight_control), c.fatText);
    }
}

TEST_F(Dk2ControlTarget, BarEndsNotchesAndPercentages) {
    // The limits 40, 50, 60, 70 and 100 lie at 155, 165, 170, 175 and 185, with a minimum bar of 1
    // mm and a stop at the right end for 120. The field is the share of the 30 mm cut to a whole
    // number: 20 / 30 = 66.7 gives 66.
    const struct {
        double weight, end;
        const char* percent;
    } cases[] = {{100, 185, "100"}, {120, 185, "100"}, {40, 156, "3"}, {50, 165, "33"}, {60, 170, "50"}, {70, 175, "66"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        draw(Picture_Print_Measure_Control_target, {{"weight", c.weight}, {"mbf_quantity", 12.0}, {"muscle_quantity", 28.0}});
        expectBox(*boxAtY(page1, 265.5), 155, 265.5, c.end, 266.5);
        EXPECT_EQ(field(F::control_weight_bar), c.percent);
    }
    // Fat 12 kg of a standard weight of 60 is 20 %, the top of its range; muscle on its low limit.
    EXPECT_NEAR(boxAtY(page1, 251.5)->x2, 175, 0.001);
    EXPECT_EQ(field(F::control_mbf_bar), "66");
    EXPECT_NEAR(boxAtY(page1, 258.5)->x2, 165, 0.001);
    EXPECT_EQ(field(F::control_muscle_bar), "33");
    // The white notches at the low and the top limit of each row, then black again.
    QStringList notches;
    for (const CanvasOp& op : boxes(page1))
        if (op.color == platform::vbWhite) notches << platform::RecordingCanvas::Describe(op);
    EXPECT_EQ(notches, (QStringList{"FB (165,251.5)-(165.15,252.5) fg=FFFFFF", "FB (175,251.5)-(175,252.5) fg=FFFFFF",
                                    "FB (165,258.5)-(165.15,259.5) fg=FFFFFF", "FB (175,258.5)-(175,259.5) fg=FFFFFF",
                                    "FB (165,265.5)-(165.15,266.5) fg=FFFFFF", "FB (175,265.5)-(175,266.5) fg=FFFFFF"}));
    // The notches switch the canvas to white, so without the change back whatever is drawn next in
    // the current colour would be invisible on the page.
    EXPECT_EQ(page1.ForeColor(), platform::vbBlack);
    EXPECT_EQ(page1.OpsOf(CanvasOp::Line).size(), 12u);
}

TEST_F(Dk2ControlTarget, ValuesRangesAndStandardWeight) {
    // The fat range comes from the row, the muscle range from MeasureInfo_SLM. The weight is below
    // 10 to show its two-digit form "08.5", and 9.96 rounds up to "10.0".
    const Row row{{"weight", 8.5}, {"mbf_quantity", QVariant()}, {"muscle_quantity", 30.04}, {"mbf_low_limit", 9.96},
                  {"mbf_standard", 12.5}, {"mbf_top_limit", 15.0}};
    MeasureInfo_Weight.standard = 8.5f;
    draw(Picture_Print_Measure_Control_target, row);
    expectTexts(page1, {{"0.0", 188.5, 248}, {"30.0", 188.5, 255}, {"08.5", 188.5, 262}, {"10.0", 160, 248},
                        {"12.5", 168, 248},  {"15.0", 176, 248},  {"28.0", 160, 255},  {"31.5", 168, 255},
                        {"35.0", 176, 255},  {"08.5 (STD)", 163, 262}, {"(kg)", 145.14, 265}});
    EXPECT_EQ(field(F::control_std_weight), "08.5");
    EXPECT_EQ(field(F::control_mbf_low_limit), "10.0");
    EXPECT_EQ(field(F::control_muscle_top_limit), "35.0");
    // In CHINA the standard weight carries a longer caption and starts at 160 instead of 163.
    strMultiCountry = "CHINA";
    MeasureInfo_Weight.standard = 62.5f;
    draw(Picture_Print_Measure_Control_target, row);
    expectTexts(page1, {{QString::fromUtf8("62.5 (标准体重)"), 160, 262}});
    EXPECT_EQ(field(F::control_std_weight), "62.5");
    // Printing leaves the record as the screen left it.
    const QString before = DELKARPLUSII_Measure_Data_For_Interface.text();
    draw(REAL_Picture_Print_Measure_Control_target, row);
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.text(), before);
}

TEST_F(Dk2ControlTarget, NoStandardWeightPutsTheFatBarOnTheFloor) {
    // Fat is judged as a percentage of the standard weight, and with 0 there is no such
    // percentage. The step logs one error and the bar falls back to 1 mm, which is 1 / 30 or 3
    // percent.
    MeasureInfo_Weight.standard = 0;
    draw(Picture_Print_Measure_Control_target, {{"weight", 70.0}, {"mbf_quantity", 15.0}, {"muscle_quantity", 30.0}});
    expectBox(*boxAtY(page1, 251.5), 155, 251.5, 156, 252.5);
    EXPECT_EQ(field(F::control_mbf_bar), "3");
    EXPECT_EQ(errorRows("Picture_Print_Measure_Control_target"), 1);
    EXPECT_TRUE(boxAtY(page1, 258.5));  // the other bars are still drawn
}

TEST_F(Dk2ControlTarget, PrinterLabelPlaces) {
    writeLanguageIni("[INI_CONTROL_TARGET]\nstrControlTargetMBF=Fat\nstrControlTargetWeight =Weight\n"
                     "strControlTargetLow=Low\nstrControlTargetUpper=High\nstrControlTargetFirst=1st\n"
                     "strControlTargetSecond=2nd\nstrControlTargetOptimal=Opt\n");
    strMultiCountry = "KOREA";
    // An empty row is enough, since the captions do not depend on any value.
    draw(Picture_Print_Measure_Control_target, {});
    expectTexts(page1, {{"Fat", 143.5, 247.7}, {"Weight", 142.4, 261.7}, {"Low", 156.3, 237.98},
                        {"High", 175.3, 237.98}, {"1st", 155.34, 243.41}, {"1st", 175.04, 243.41}, {"Opt", 167.3, 237.98}});
    draw(REAL_Picture_Print_Measure_Control_target, {});
    // The printer has no common offset: "Fat" moves 1.5 mm to the left, "Weight" 1 mm to the right
    // and "High" 2 mm to the right. Each caption is therefore checked at its own place.
    expectTexts(printer, {{"Fat", 142, 247.7}, {"Weight", 143.4, 261.7}, {"Low", 157.3, 237.98},
                          {"High", 177.3, 237.98}, {"1st", 156.64, 243.41}, {"1st", 176.64, 243.41}});
    // In CHINA the sub-headings are smaller and stay at their places: shifted left
    // they would stand across the zone rules.
    strMultiCountry = "CHINA";
    draw(REAL_Picture_Print_Measure_Control_target, {});
    expectTexts(printer, {{"1st", 156.64, 243.41}, {"2nd", 166.64, 243.41}, {"1st", 176.64, 243.41}});
    EXPECT_EQ(textAt(printer, "2nd", 166.64, 243.41)->font.size, 6);
}

// ---- Practical ----

TEST_F(Dk2Lower, PracticalSharesAndTheirColours) {
    // The four parts add up to the weight: 36.0 + 9.7 + 3.4 + 20.9 = 70.0.
    const Row row{{"weight", 70.0},         {"tbw_quantity", 36.0},     {"protein_quantity", 9.7},
                  {"mineral_quantity", 3.4}, {"mbf_quantity", 20.9}, {"sex", "1"}, {"age", 30}};
    draw(Picture_Print_Measure_Practical, row);
    const std::vector<CanvasOp> parts = boxes(page1);
    ASSERT_EQ(parts.size(), 4u);
    // One percent is 0.633 mm and the ends are running sums. The first three shares are cut to
    // whole numbers: 36.0 / 70 gives 51, 9.7 / 70 gives 13 and 3.4 / 70 gives 4.
    const double ends[] = {137.3 + 0.633 * 51, 137.3 + 0.633 * 64, 137.3 + 0.633 * 68, 137.3 + 0.633 * 100};
    const platform::VbColor colors[] = {platform::vbRGB(0, 181, 163), platform::vbRGB(173, 133, 188),
                                        platform::vbRGB(241, 93, 90), platform::vbRGB(253, 187, 62)};
    double start = 137.3;
    for (int i = 0; i < 4; ++i) {
        expectBox(parts[i], start, 244, ends[i], 247);
        EXPECT_EQ(parts[i].color, colors[i]);
        // Each part has to start exactly where the one before it ended, so a gap or an overlap
        // fails at the next step.
        start = ends[i];
    }
    EXPECT_EQ(page1.OpsOf(CanvasOp::Box).size(), 4u);  // each part outlined in black
    EXPECT_EQ(field(F::tbw_share), "51");
    EXPECT_EQ(field(F::protein_share), "13");
    EXPECT_EQ(field(F::mineral_share), "4");
    // Fat takes what is left, 100 - 51 - 13 - 4 = 32, and not its own 29.9 percent. That way the
    // bar always fills its whole length.
    EXPECT_EQ(field(F::mbf_share), "32");
    EXPECT_EQ(field(F::practical_tbw), "36.0");
    EXPECT_EQ(field(F::practical_mbf), "20.9");
    // The water range is the normal range for the measured weight.
    const QString low = platform::vbFormat(Get_Measure_Data_Limit_Value("1", 30, 70, 1, "TBW", 0), "#0.0");
    EXPECT_EQ(field(F::practical_tbw_low_limit), low);
    expectTexts(page1, {{"[ 70.0 ]", 138.3, 237}, {"[kg]", 193.3, 237}, {":36.0", 137.3, 250}, {":20.9", 185.3, 250}});

    // The option is read when the section draws, so the same row first gives greys and, once the
    // option is back on, the screen's colours.
    tfResultPrintColor = false;
    draw(REAL_Picture_Print_Measure_Practical, row);
    EXPECT_EQ(boxes(printer)[0].color, platform::vbRGB(114, 113, 114));
    EXPECT_EQ(boxes(printer)[3].color, platform::vbRGB(159, 159, 159));
    tfResultPrintColor = true;
    draw(REAL_Picture_Print_Measure_Practical, row);
    EXPECT_EQ(boxes(printer)[2].color, colors[2]);
}

TEST_F(Dk2Lower, PracticalWithoutValuesIsAllFatAndTheStandardWeightTakesTheStoredFatRange) {
    draw(Picture_Print_Measure_Practical, {{"weight", 0.5}});
    // The three empty parts are still drawn with no width, which is why fat remains at index 3 and
    // runs over the full 63.3 mm.
    expectBox(boxes(page1)[3], 137.3, 244, 137.3 + 63.3, 247);
    EXPECT_EQ(field(F::tbw_share), "0");
    EXPECT_EQ(field(F::mbf_share), "100");
    expectTexts(page1, {{"[ .5 ]", 138.3, 237}, {":", 137.3, 250}});

    // The stored fat range is used only while the measured weight equals the standard weight. With
    // 70.0 against 70 the texts come from the row; with 71.0 below, the limits are worked out from
    // sex, age and weight.
    MeasureInfo_Weight.standard = 70;
    const Row row{{"weight", 70.0}, {"mbf_low_limit", 11.24}, {"mbf_top_limit", 16.8}, {"sex", "1"}, {"age", 30}};
    draw(Picture_Print_Measure_Practical, row);
    expectTexts(page1, {{"[11.2-16.8]", 185.3, 253}});
    EXPECT_EQ(field(F::practical_mbf_top_limit), "16.8");
    Row other = row;
    other["weight"] = 71.0;
    draw(Picture_Print_Measure_Practical, other);
    EXPECT_EQ(field(F::practical_mbf_top_limit),
              platform::vbFormat(Get_Measure_Data_Limit_Value("1", 30, 71, 3, "MBF", -1), "#0.0"));
}

// ---- Blood pressure ----

TEST_F(Dk2Lower, BloodPressureZeroIsStoredButNotPrinted) {
    // The four columns cover the ways a reading can arrive: as text, as zero, as Null and as a
    // number. Zero and Null both print nothing, but the fields keep them apart as "0" and blank.
    draw(Picture_Print_Measure_Blood_Data, {{"sys", "135.5"}, {"pulse", 0}, {"dias", QVariant()}, {"prp", 9720}});
    // The complete list of texts is compared, so a printed zero would show up as an extra entry.
    EXPECT_EQ(page1.Texts(), (QStringList{"135.5", "9720"}));
    expectTexts(page1, {{"135.5", 157, 271}, {"9720", 188.5, 277}});
    EXPECT_EQ(textAt(page1, "9720", 188.5, 277)->font.size, 8);
    EXPECT_EQ(field(F::sys), "135.5");
    EXPECT_EQ(field(F::pulse), "0");
    EXPECT_EQ(field(F::dias), "");
    EXPECT_EQ(field(F::prp), "9720");
    // Without a reading nothing is printed and the fields are blank.
    draw(Picture_Print_Measure_Blood_Data, {});
    EXPECT_TRUE(page1.Texts().isEmpty());
    EXPECT_EQ(field(F::sys), "");
    // The record starts blank here, so a value found after the printer run could only have come
    // from it.
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    draw(REAL_Picture_Print_Measure_Blood_Data, {{"sys", 120}, {"dias", 80}});
    EXPECT_EQ(printer.Texts(), (QStringList{"120", "80"}));
    EXPECT_EQ(field(F::sys), "");
}

// ---- Export run ----

TEST_F(Dk2Lower, ExportRunFillsTheFieldsOfEveryPanelWhileThePictureKeepsTheChosenOne) {
    // This test goes through the page entry and not through draw, so it needs the export canvas
    // that the class does not set up.
    RecordingCanvas exportPage;
    Sheet_Targets.picMemberResultForInterface = &exportPage;
    tfResultDrawForInterface = true;
    tfCheckMakeMeasureJPG = true;
    tfWaistDisplayState = true;
    strMultiCountry = "KOREA";
    // Every value is other than zero or Null, because a missing reading would leave its field
    // blank and could not be told from a section that never wrote it.
    Row row{{"sex", "1"},           {"age", 40},          {"height", 175.0},       {"weight", 72.0},
            {"whr_level", 8},       {"vfa", 80.0},        {"whr_rate", 0.9},       {"mvf_quantity", 2.1},
            {"msf_quantity", 9.4},  {"mbf_quantity", 15.0}, {"muscle_quantity", 32.0}, {"tbw_quantity", 40.0},
            {"protein_quantity", 11.0}, {"mineral_quantity", 3.9}, {"mbf_control_value", -35},
            {"weight_control_value", -20}, {"print_option_ctrl", 1}, {"sys", 120}, {"dias", 80}, {"pulse", 70},
            {"prp", 8400},          {"waist_measurement", 84.0}};
    // The loops build the 24 column names of the study panel, from right_impedance_1k to
    // left_reactance_1m.
    for (const char* side : {"right", "left"})
        for (const char* kind : {"impedance", "reactance"})
            for (const char* f : {"1k", "5k", "50k", "250k", "550k", "1m"})
                row[QString("%1_%2_%3").arg(side, kind, f)] = 400;
    addMeasure(member, "000123", "2024-06-01", "10:00:00", row);
    platform::Recordset rs = measures(member);
    Get_Member_Result_Print(0, rs, 0);

    const FixedFieldRecord& record = DELKARPLUSII_Measure_Data_For_Interface;
    EXPECT_EQ(record.fieldCount(), 137);
    // The lower sections' fields: abdominal analysis, then every panel and the blood pressure.
    std::vector<int> lower;
    // This relies on the order of the enumeration, whose values are also the field indexes of the
    // record. A field added inside one of the two ranges is checked without further work; the
    // waist lies outside both and is added by hand.
    for (int i = static_cast<int>(F::vfa_level); i <= static_cast<int>(F::msf_quantity); ++i) lower.push_back(i);
    lower.push_back(static_cast<int>(F::waist_measurement));
    for (int i = static_cast<int>(F::mbf_control); i <= static_cast<int>(F::prp); ++i) lower.push_back(i);
    // The field's name is part of the message, since the index alone would not tell which section
    // left it blank.
    for (const int i : lower) EXPECT_NE(record.at(i).trimmed(), "") << record.layout().fields[i].name;
    EXPECT_EQ(field(F::right_reactance_list), "400,400,400,400,400,400");
    EXPECT_EQ(field(F::mbf_control), "(-3.5)");
    EXPECT_EQ(field(F::weight_control), "(-2.0)");
    EXPECT_EQ(field(F::waist_measurement), "84.0");

    // After the clear only the chosen panel is drawn over the panel's area.
    const QStringList notes = exportPage.Notes();
    ASSERT_TRUE(notes.contains("Clear_Control_Item"));
    // print_option_ctrl is 1, so the control target is the one drawn again. Comparing from the
    // clear to the end proves that no other panel follows it.
    EXPECT_EQ(notes.mid(notes.indexOf("Clear_Control_Item")),
              (QStringList{"Clear_Control_Item", "Picture_Print_Measure_Control_target", "Picture_Print_Measure_Blood_Data"}));
    bool cleared = false;
    // The operations are walked in drawing order and tested only once the clear has been seen,
    // because the study panel was rightly drawn before it.
    for (const CanvasOp& op : exportPage.Ops()) {
        if (op.kind == CanvasOp::Note && op.text == "Clear_Control_Item") cleared = true;
        if (cleared) { EXPECT_NE(op.text, "Freq."); }  // no study panel after the clear
    }
    // Without the JPEG the picture is not saved and the three panels stay drawn.
    tfCheckMakeMeasureJPG = false;
    // The notes of the first run contain a clear, so the canvas has to be emptied before its
    // absence can be checked.
    exportPage.Clear();
    platform::Recordset again = measures(member);
    Get_Member_Result_Print(0, again, 0);
    EXPECT_FALSE(exportPage.Notes().contains("Clear_Control_Item"));
}

}  // namespace
