// The DELKAR DORE page-1 lower sections on recording canvases, with places and
// values worked out by hand from the sheet's layout: the blood pressure, the
// abdominal analysis and the prediction of the visceral fat area.
#include "delkar_fixture.h"

#include "layout_check.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"

#include <optional>

using namespace ModResultPrintDELKAR;
using namespace ModResultPrintDELKARReal;
using platform::CanvasOp;
using F = DELKARPLUS_Field;

namespace {

using Row = std::map<QString, QVariant>;

// Each draw stores a new measurement, runs one section against it and then reads three things: the
// recorded canvas operations, the export record and the limits the section leaves in globals.
// Picture_Print_ sections draw on page1 and fill the export fields; their REAL_ counterparts draw
// on the printer and leave the fields alone. The country and the export record carry over from one
// draw to the next inside a test, so the order of the blocks matters.
class DelkarLower : public DelkarFixture {
protected:
    void TearDown() override {
        // The abdominal section leaves its limits in these two globals, which outlive the fixture
        // object; they are reset so that one test's limits don't reach the next.
        MeasureInfo_VFA = MeasureInfo_WHR = {};
        DelkarFixture::TearDown();
    }
    // A new measurement of these columns drawn by `section`.
    void draw(void (*section)(platform::Recordset&), const Row& row, bool bold = false) {
        // The section takes its recordset by non-const reference, so it needs a named object.
        // newMeasure also clears all three canvases, so the checks after a draw see only that
        // draw.
        platform::Recordset rs = newMeasure(row);
        // Set on both canvases at every draw, true or false, so a bold state from an earlier draw
        // can't carry over.
        page1.SetFontBold(bold);
        printer.SetFontBold(bold);
        section(rs);
    }
    // For checks of content alone; where the blank padding matters, field() is compared with
    // padded().
    static QString value(F f) { return field(f).trimmed(); }
    // Serves for lines as well as boxes: corners are compared in the order they were drawn, so a
    // line running upwards has y1 greater than y2.
    static void expectBox(const CanvasOp& op, double x1, double y1, double x2, double y2) {
        EXPECT_NEAR(op.x1, x1, 0.001);
        EXPECT_NEAR(op.y1, y1, 0.001);
        EXPECT_NEAR(op.x2, x2, 0.001);
        EXPECT_NEAR(op.y2, y2, 0.001);
    }
    // The filled box whose top is at y.
    static std::optional<CanvasOp> boxAtY(const platform::RecordingCanvas& c, double y) {
        // Only the top edge is compared, so a bar is identified by its row: in the abdominal block
        // 198.5 is the level, 205.5 the VFA and 215 the W.H.R. The first match in drawing order
        // wins.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.001) return op;
        return std::nullopt;
    }
    // Kept in drawing order, which the prediction tests use to tell the row of now from the later
    // years.
    static std::vector<CanvasOp> boxes(const platform::RecordingCanvas& c) { return c.OpsOf(CanvasOp::FilledBox); }
};

}  // namespace

// ---- Blood pressure ----

TEST_F(DelkarLower, BloodPressureFieldsTakeEveryTextPrintedOrNot) {
    // A reading of "0" and a Null one both stay off the page, yet their fields differ: "0" is
    // stored as text and Null as blanks.
    draw(Picture_Print_Measure_Blood_Data_DELKAR, {{"sys", "0"}, {"dias", 80}, {"pulse", QVariant()}, {"prp", 9720}});
    // The whole list of texts is compared, which proves that the zero and the Null printed
    // nothing.
    EXPECT_EQ(page1.Texts(), (QStringList{"80", "9720"}));
    expectTexts(page1, {{"80", 188.5, 271}, {"9720", 188.5, 278.5}});
    const CanvasOp* text = page1.FindText("80");
    EXPECT_EQ(text->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(text->font.size, 8);
    EXPECT_EQ(field(F::sys), padded("0"));
    EXPECT_EQ(field(F::pulse), padded(""));
    EXPECT_EQ(value(F::dias), "80");
    EXPECT_EQ(value(F::prp), "9720");

    // The country stays JAPAN for the printer draw below, which is what shows that the printer's
    // face doesn't follow it.
    strMultiCountry = "JAPAN";
    draw(Picture_Print_Measure_Blood_Data_DELKAR, {{"sys", "135"}, {"pulse", 72}});
    expectTexts(page1, {{"135", 153.5, 271}, {"72", 153.5, 278.5}});
    EXPECT_EQ(page1.FindText("135")->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    // The printer has its own face in every country and writes no field.
    DELKARPLUS_Measure_Data_For_Interface_INIT();
    draw(REAL_Picture_Print_Measure_Blood_Data_DELKAR, {{"sys", 120}});
    expectTexts(printer, {{"120", 153.5, 271}});
    EXPECT_EQ(printer.FindText("120")->font.name, QString::fromUtf8("굴림체"));
    // The record was blanked just before the printer draw, so an empty field here means that the
    // REAL_ section didn't write it.
    EXPECT_EQ(value(F::sys), "");
}

// ---- Abdominal analysis ----

TEST_F(DelkarLower, AbdominalLevelBarClampsTheLevel) {
    // Levels are held to 1 to 20: Null, 0 and -3 all draw as 1, and 23 draws as 20. The same text
    // is expected on the page, after a space, and in the field.
    const struct {
        QVariant level;
        double end;
        const char *text, *bar;
    } levels[] = {{QVariant(), 22.8, "1", "4"}, {0, 22.8, "1", "4"}, {-3, 22.8, "1", "4"}, {23, 74, "20", "100"},
                  {9, 43.5, "9", "43"}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.text);
        draw(Picture_Print_Measure_Abdominal_Analysis_DELKAR, {{"whr_level", l.level}, {"whr_rate", 0.85}});
        expectBox(*boxAtY(page1, 198.5), 20.4, 198.5, l.end, 199.5);
        expectTexts(page1, {{QString(" ") + l.text, l.end, 198}});
        EXPECT_EQ(value(F::vfa_level), l.text);
        // The bar field agrees with the drawn length as a whole percentage of the full 53.6 mm
        // (20.4 to 74): level 9 ends at 43.5, and 23.1 / 53.6 gives 43; level 1 is 2.4 mm long and
        // gives 4.
        EXPECT_EQ(value(F::vfa_level_bar), l.bar);
    }
    // The page still holds the last case, level 9. The scale's own "9" at 41.9 and the value " 9"
    // at 43.5 are told apart by place and leading space, and by size 7 against 8.
    expectTexts(page1, {{"5", 31.3, 195}, {"9", 41.9, 195}, {"11", 47.8, 195}, {"16", 59.4, 195}});
    EXPECT_EQ(textAt(page1, "16", 59.4, 195)->font.size, 7);
    EXPECT_EQ(textAt(page1, " 9", 43.5, 198)->font.size, 8);
}

TEST_F(DelkarLower, AbdominalAreaAndRatioScalesBySex) {
    // A Null VFA is 0 at the scale's left end; a female gets 40 and 80, 0.70 and 0.85.
    draw(Picture_Print_Measure_Abdominal_Analysis_DELKAR, {{"sex", "0"}, {"whr_rate", 0.884}});
    expectBox(*boxAtY(page1, 205.5), 20.4, 205.5, 21.4, 206.5);
    expectTexts(page1, {{" 0", 22.4, 205}, {"40", 29.8, 202}, {"80", 46.3, 202}, {"0.70", 29.3, 212},
                        {"0.85", 45.8, 212}});
    EXPECT_EQ(value(F::vfa), "0");
    EXPECT_EQ(value(F::vfa_bar), "2");
    // The section also leaves the limits of the sex it has just drawn in the globals; the male
    // draw below must replace them.
    EXPECT_EQ(MeasureInfo_VFA.top_limit, 80);
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, 0.85f);
    // The W.H.R. kept to two decimals, its caption after it, three decimals in the field.
    const std::optional<CanvasOp> ratio = boxAtY(page1, 215);
    // The bar's end is not worked out by hand here: the caption is placed from the end actually
    // drawn, 1 mm to its right, so the bar must exist first.
    ASSERT_TRUE(ratio);
    EXPECT_NEAR(ratio->x1, 20.4, 0.001);
    expectTexts(page1, {{"0.88 (W.H.R.)", ratio->x2 + 1, 214.5}});
    // Rounding comes before formatting: 0.884 becomes 0.88 and is then written with three
    // decimals, so the field reads 0.880 and not 0.884.
    EXPECT_EQ(value(F::whr_rate), "0.880");

    // A male VFA of 75 and W.H.R. of 0.825 sit on their standards.
    draw(Picture_Print_Measure_Abdominal_Analysis_DELKAR, {{"sex", "1"}, {"vfa", 75.0}, {"whr_rate", 0.825}});
    // 75 is halfway between the male marks 50 and 100, as 0.825 is between 0.75 and 0.90.
    expectBox(*boxAtY(page1, 205.5), 20.4, 205.5, 39.1, 206.5);
    expectTexts(page1, {{" 75", 40.1, 205}, {"50", 29.8, 202}, {"100", 45.8, 202}, {"0.75", 29.3, 212},
                        {"0.90", 45.8, 212}});
    EXPECT_EQ(value(F::vfa_bar), "38");
    EXPECT_EQ(MeasureInfo_VFA.max_limit, 295);
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, 0.9f);
}

TEST_F(DelkarLower, AbdominalFatMassesKeepTheBoldStateAndThePrinterWritesNoField) {
    draw(Picture_Print_Measure_Abdominal_Analysis_DELKAR, {{"whr_rate", 0.8}, {"msf_quantity", 12.34}}, true);
    // The missing visceral mass prints as 0.0 and is stored so too, while 12.34 is cut to one
    // decimal.
    expectTexts(page1, {{"0.0", 27.8, 220.5}, {"12.3", 60.8, 220.5}});
    const std::optional<CanvasOp> mass = textAt(page1, "12.3", 60.8, 220.5);
    EXPECT_EQ(mass->font.size, 9);
    EXPECT_TRUE(mass->font.bold);
    EXPECT_EQ(mass->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(value(F::mvf_quantity), "0.0");
    EXPECT_EQ(value(F::msf_quantity), "12.3");
    // No waist line in this block.
    EXPECT_FALSE(page1.FindText("cm"));

    DELKARPLUS_Measure_Data_For_Interface_INIT();
    draw(REAL_Picture_Print_Measure_Abdominal_Analysis_DELKAR, {{"whr_rate", 0.8}, {"msf_quantity", 12.34}});
    expectTexts(printer, {{"12.3", 60.8, 220.5}, {" 1", 22.8, 198}});
    // This draw left bold off, so together with the bold page above it shows that the section
    // keeps the canvas's state in both directions.
    EXPECT_FALSE(textAt(printer, "12.3", 60.8, 220.5)->font.bold);
    EXPECT_EQ(value(F::msf_quantity), "");
    EXPECT_EQ(value(F::vfa_level), "");
}

// ---- Prediction of abdominal fat ----

TEST_F(DelkarLower, PredictionScaleLabelsByBand) {
    // A band has five limits, and the scale prints the second and fourth of them at 86 and 105.2.
    // A value equal to a limit stays in the lower band: for a female 19.8 still shows 5 and 19.8,
    // while 19.9 moves on to 19.8 and 39.8.
    const struct {
        const char* sex;
        QVariant vfa;
        std::vector<Mark> labels;
    } cases[] = {
        {"2", 19.8, {{" 5", 86, 222.5}, {" 19.8", 105.2, 222.5}}},  // on a limit: the lower band
        {"2", 19.9, {{" 19.8", 86, 222.5}, {" 39.8", 105.2, 222.5}}},
        {"1", 20.0, {{" 5", 86, 222.5}, {" 20", 105.2, 222.5}}},
        {"1", 250.0, {{" 202.4", 86, 222.5}}},  // band 6: no top label
        {"1", 0.0, {}},
        {"1", QVariant(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vfa.toString().toStdString());
        draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"sex", c.sex}, {"vfa", c.vfa}, {"age", 90}});
        std::vector<Mark> found;
        // The labels are collected by their row at 222.5 so that their number can be checked too;
        // a surplus label would fail the count.
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - 222.5) < 0.001) found.push_back({op.text, op.x1, op.y1});
        ASSERT_EQ(found.size(), c.labels.size()) << page1.Dump().toStdString();
        expectTexts(page1, c.labels);
    }
}

TEST_F(DelkarLower, PredictionRowsByAgeTheirMarkersAndLines) {
    const struct {
        QVariant age;
        int rows;
    } cases[] = {{85, 1}, {84, 2}, {70, 4}, {69, 5}};
    // Rows stand for now and 5, 10, 15 and 20 years on, and a later one is drawn only while its
    // age is below 90: 84 gets 89 but not 94, and 70 stops at 85. A line joins each pair of
    // neighbouring markers, hence one fewer than the rows.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age.toString().toStdString());
        draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"age", c.age}, {"vfa", 30.0}});
        EXPECT_EQ(boxes(page1).size(), static_cast<size_t>(c.rows));
        EXPECT_EQ(page1.OpsOf(CanvasOp::Line).size(), static_cast<size_t>(c.rows - 1));
    }
    // Female band 2 (5, 19.8, 29.8, 39.8, 80): now on the middle, the Null
    // predictions at the left end; a Null predicted rate prints 0.
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR,
         {{"age", 40}, {"vfa", 29.8}, {"bmr", 1500}, {"vfa_05_year", 39.8}});
    const std::vector<CanvasOp> markers = boxes(page1);
    ASSERT_EQ(markers.size(), 5u);
    expectBox(markers[0], 99.4, 220.5, 100.4, 221.5);
    expectBox(markers[1], 109.5, 215.5, 110.5, 216.5);
    expectBox(markers[2], 82, 210.5, 83, 211.5);
    // A value stands 6 mm left of its square (99.4 gives 93.4, 109.5 gives 103.5). The present
    // area keeps its decimal, while the predicted 39.8 prints as 40.
    expectTexts(page1, {{" 29.8", 93.4, 219.5},
                        {" 40", 74, 218.8},
                        {" 1500", 118.7, 218.8},
                        {" 40", 103.5, 214.5},
                        {" 45", 74, 213.8},
                        {" 0", 118.7, 213.8},
                        {" 60", 74, 198.8}});
    // The line runs between the centres of the two squares: 99.4 to 100.4 gives 99.9, and 220.5 to
    // 221.5 gives 221.
    expectBox(page1.OpsOf(CanvasOp::Line)[0], 99.9, 221, 110, 216);
    // Without a band every marker lies at 115.
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"age", 69}, {"vfa_10_year", 50}});
    // The present area is Null here, so there is no band to place anything on, and even the stored
    // ten-year value of 50 goes to 115.
    ASSERT_EQ(boxes(page1).size(), 5u);
    for (const CanvasOp& op : boxes(page1)) EXPECT_NEAR(op.x1, 115, 0.001);
}

TEST_F(DelkarLower, PredictionValueStandsClearOfTheScaleLabelUnderIt) {
    // Drawn with real glyphs: a man's area of 288 (band 6, the low label 202.4 at
    // (86, 222.5)) prints its value left of its square, over the label; it keeps
    // 1 mm over the label's ink, so the two do not read as one stack. So does
    // the 84 of band 5 over its low label 75.6.
    for (const auto& [vfa, label] : {std::pair{288.0, "202.4"}, std::pair{84.0, "75.6"}}) {
        SCOPED_TRACE(label);
        layout_check::Font_Canvas page;
        drawOn(page, printer, &exportPage);
        // At age 99 no later year is drawn, so the present value is the only one near the label.
        platform::Recordset rs = newMeasure({{"sex", "1"}, {"vfa", vfa}, {"age", 99}, {"bmr", 2899}});
        Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR(rs);
        const CanvasOp *value = nullptr, *scale = nullptr;
        for (const CanvasOp& op : page.Ops())
            if (op.kind == CanvasOp::Text && op.text.trimmed() == QString::number(vfa)) value = &op;
            else if (op.kind == CanvasOp::Text && op.text.trimmed() == label) scale = &op;
        ASSERT_TRUE(value && scale) << page.Dump().toStdString();
        const QRectF valueInk = layout_check::Ink_Box(*value, page), labelInk = layout_check::Ink_Box(*scale, page);
        // The gap is required only where the two inks share some width; side by side they can't
        // read as a stack.
        if (valueInk.right() > labelInk.left() && valueInk.left() < labelInk.right())
            EXPECT_GE(labelInk.top() - valueInk.bottom(), 1.0);
    }
    // Each Font_Canvas lives for one pass of the loop, so drawing is pointed back at page1 once
    // they are gone.
    drawOn(page1, printer, &exportPage);
}

TEST_F(DelkarLower, PredictionFrameZoneTextsFontsAndPrinter) {
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrPredictionSecondOne=abcde\nstrPredictionSecondTwo=abc\n"
                     "strPredictionThirdOne=abcd\nstrPredictionThirdTwo=abc\nstrPredictionThirdThree=abcdef\n");
    // An area of 25 brings up the two "Second" texts and 50, below, the three "Third" ones; the
    // places change with the number of texts.
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"vfa", 25.0}, {"age", 90}}, true);
    expectTexts(page1, {{"abcde", 94, 191.5}, {"abc", 113, 191.5}});
    const std::optional<CanvasOp> zone = textAt(page1, "abcde", 94, 191.5);
    EXPECT_EQ(zone->font.size, 8);
    EXPECT_EQ(zone->font.name, QString::fromUtf8("굴림"));
    EXPECT_TRUE(zone->font.bold);
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"vfa", 50.0}, {"age", 90}, {"bmr", 1400}});
    expectTexts(page1,
                {{"abcd", 80.8, 191.5}, {"abc", 96.5, 191.5}, {"abcdef", 110, 191.5}, {" 1400", 118.7, 218.8}});
    const std::vector<CanvasOp> frame = page1.OpsOf(CanvasOp::Box);
    ASSERT_EQ(frame.size(), 3u);
    // The frame's lines are boxes 0.1 mm thick: one across the top and two dividers, centred on
    // 89.4 and 109.6, down to 221.
    expectBox(frame[0], 79.3, 189.9, 119.7, 190);
    expectBox(frame[1], 89.35, 190, 89.45, 221);
    expectBox(frame[2], 109.55, 190, 109.65, 221);
    EXPECT_EQ(frame[0].color, platform::vbRGB(20, 20, 20));
    EXPECT_EQ(frame[1].color, platform::vbRGB(70, 70, 70));

    strMultiCountry = "ENGLISH";
    draw(Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"vfa", 50.0}, {"age", 90}});
    EXPECT_EQ(textAt(page1, "abc", 96.5, 191.5)->font.name, "arial");
    // On paper: size 7 throughout and the age half a millimetre right.
    draw(REAL_Picture_Print_Measure_Prediction_Of_Abdominal_Fat_DELKAR, {{"vfa", 50.0}, {"age", 89}, {"bmr", 1400}});
    expectTexts(printer, {{" 89", 74.5, 218.8}, {" 1400", 118.7, 218.8}, {"abc", 96.5, 191.5}});
    EXPECT_EQ(textAt(printer, " 1400", 118.7, 218.8)->font.size, 7);
    EXPECT_EQ(textAt(printer, "abc", 96.5, 191.5)->font.size, 7);
}
