// The QALM 810 body-composition table on recording canvases: the limits, the
// places of value, range and word by country and target, the repeated cells of
// mineral and body fat, the judgement at the range ends and the export fields.
#include "qalm810_fixture.h"

#include "foundation/measure_records.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <cmath>

using platform::CanvasOp;
using F = CORVA_NIL_810_Field;

namespace {

class Qalm810BodyComposition : public Qalm810Fixture {
protected:
    void SetUp() override { setUpSheet({}); }
};

// A man of 35 on a standard weight of 65.0 kg.
std::map<QString, QVariant> row(QVariant weight) {
    return {{"sex", "1"},          {"age", 35},        {"std_weight", 65.0},      {"weight", weight},
            {"lbm_quantity", 52.1}, {"muscle_quantity", 48.3}, {"tbw_quantity", 38.2}, {"protein_quantity", 10.4},
            {"mineral_quantity", 3.71}, {"mbf_quantity", 13.2}, {"mbf_standard_under", 7.8},
            {"mbf_standard", 9.75}, {"mbf_standard_over", 13.0}, {"pbf_rate", 20.2}, {"bcm", 34.0}};
}

// The places where the canvas printed `text`, in drawing order.
std::vector<std::pair<double, double>> placesOf(const platform::RecordingCanvas& c, const QString& text) {
    std::vector<std::pair<double, double>> at;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
        if (op.text == text) at.emplace_back(std::round(op.x1 * 100) / 100, std::round(op.y1 * 100) / 100);
    return at;
}

using Places = std::vector<std::pair<double, double>>;

}  // namespace

TEST_F(Qalm810BodyComposition, KoreaWeightRowLimitsAndExport) {
    platform::Recordset rs = newMeasure(row(65.3));
    ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.low_limit, 58.5f);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.top_limit, 71.5f);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.standard, 65.0f);
    EXPECT_EQ(placesOf(page1, "65.3"), (Places{{13.2, 63.2}}));
    EXPECT_EQ(placesOf(page1, "[58.5~71.5]"), (Places{{12.6, 67.2}}));
    const CanvasOp* value = page1.FindText("65.3");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(value->font.size, 8);
    EXPECT_TRUE(value->font.bold);
    // The first "Optimal" is the weight's, at its KOREA place.
    const Places words = placesOf(page1, "Optimal");
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front(), std::make_pair(20.0, 59.7));
    EXPECT_EQ(placesOf(page1, "65.0"), (Places{{42.2, 63.2}}));  // the standard weight
    // Mineral printed in its row and the one above, body fat in three rows; the word once.
    EXPECT_EQ(placesOf(page1, "3.7"), (Places{{71.2, 105.2}, {71.2, 91.2}}));
    EXPECT_EQ(placesOf(page1, "13.2"), (Places{{100.2, 105.2}, {100.2, 77.2}, {100.2, 91.2}}));
    EXPECT_EQ(placesOf(page1, "[7.8~13.0]"), (Places{{99.6, 109.2}}));
    EXPECT_EQ(field(static_cast<int>(F::weight) + 1), padded("65.3"));
    EXPECT_EQ(field(static_cast<int>(F::weight_low_limit) + 1), padded("58.5"));
    EXPECT_EQ(field(static_cast<int>(F::weight_top_limit) + 1), padded("71.5"));
    EXPECT_EQ(field(static_cast<int>(F::std_weight) + 1), padded("65.0"));
    EXPECT_EQ(field(static_cast<int>(F::mbf_quantity) + 1), padded("13.2"));
    // The fat-mass limits on the weight are the percentages of the percent body fat.
    for (int level = 0; level <= 4; ++level) {
        const float* mbf = &MeasureInfo_MBF.min_limit;
        const float* pbf = &MeasureInfo_PBFRATE.min_limit;
        EXPECT_EQ(mbf[level], pbf[level]) << level;
    }
    EXPECT_GT(MeasureInfo_PBFRATE.top_limit, 0);
    EXPECT_GT(MeasureInfo_BCM.top_limit, 0);
    EXPECT_TRUE(printer.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Qalm810BodyComposition, PlacesByCountryAndTarget) {
    struct Case {
        const char* country;
        bool paper;
        std::pair<double, double> value, weightWord, proteinWord;
        const char* face;
        double size;
        bool bold;
    } cases[] = {
        {"KOREA", false, {13.2, 63.2}, {20, 59.7}, {51, 101.7}, "굴림", 8, true},
        {"KOREA", true, {13.2, 63.2}, {20, 59.7}, {51, 101.7}, "굴림", 8, true},
        {"JAPAN", false, {13.2, 63.2}, {25, 59.2}, {55, 101.2}, "ＭＳ ゴシック", 9, false},
        {"ENGLISH", false, {13.2, 62.7}, {25, 58.7}, {51, 100.7}, "arial", 9, false},
        // On paper ENGLISH takes JAPAN's protein place and no vertical offset.
        {"ENGLISH", true, {13.2, 63.2}, {25, 59.2}, {55, 101.2}, "arial", 8, false},
        {"GERMAN", false, {13.2, 63.2}, {25, 59.2}, {52, 101.2}, "arial", 9, false},
        {"GERMAN", true, {13.2, 63.7}, {25, 59.7}, {52, 101.7}, "arial", 8, false},
        {"CHINA", false, {10.2, 63.7}, {17, 60.2}, {48, 102.2}, "굴림", 8, true},
        {"ETC COUNTRY", true, {10.2, 63.7}, {17, 60.2}, {48, 102.2}, "굴림", 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.paper ? " paper" : " screen"));
        strMultiCountry = c.country;
        // A weight below its range and protein above it, so each word is found by its text.
        std::map<QString, QVariant> r = row(50.0);
        r["protein_quantity"] = 30.0;
        r["mbf_quantity"] = 10.0;
        platform::Recordset rs = newMeasure(r);
        if (c.paper)
            ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Composition_QALM810(rs);
        else
            ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        EXPECT_EQ(placesOf(on, "50.0"), (Places{c.value}));
        EXPECT_EQ(placesOf(on, "Low"), (Places{c.weightWord}));
        EXPECT_EQ(placesOf(on, "Upper"), (Places{c.proteinWord}));
        const CanvasOp* value = on.FindText("50.0");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->font.name, QString::fromUtf8(c.face));
        EXPECT_EQ(value->font.size, c.size);
        EXPECT_EQ(value->font.bold, c.bold);
        // Only the screen fills the export record.
        EXPECT_EQ(field(static_cast<int>(F::weight) + 1), padded(c.paper ? "" : "50.0"));
        CORVA_NIL_810_Data_For_Interface_INIT();
    }
}

TEST_F(Qalm810BodyComposition, RangeEndsAreOptimalAndNullPrintsNoValue) {
    // Limits 58.5 and 71.5: only strictly outside is low or upper.
    const std::pair<double, const char*> weights[] = {
        {58.5, "Optimal"}, {71.5, "Optimal"}, {58.4, "Low"}, {71.6, "Upper"}};
    for (const auto& [weight, word] : weights) {
        SCOPED_TRACE(weight);
        platform::Recordset rs = newMeasure(row(weight));
        ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
        const Places at = placesOf(page1, word);
        EXPECT_NE(std::find(at.begin(), at.end(), std::make_pair(20.0, 59.7)), at.end());
    }
    // A Null weight: no value and no export value, the range still printed.
    CORVA_NIL_810_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure(row(QVariant()));
    ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
    EXPECT_EQ(placesOf(page1, "[58.5~71.5]"), (Places{{12.6, 67.2}}));
    EXPECT_EQ(field(static_cast<int>(F::weight) + 1), padded(""));
    EXPECT_EQ(field(static_cast<int>(F::weight_low_limit) + 1), padded("58.5"));
}

TEST_F(Qalm810BodyComposition, JapanBeautyWeightCaptionInBold) {
    strMultiCountry = "JAPAN";
    struct Case {
        QVariant beauty;
        bool paper;
        bool caption;
        const char* value;  // printed; nullptr none
        const char* stored;
        double captionSize, valueSize;
    } cases[] = {
        {52.4, false, true, "52.4", "52.4", 8, 9},
        {52.4, true, true, "52.4", "", 7, 8},
        // Zero: neither caption nor value, the field stored; Null: the caption
        // alone, the field left as it was.
        {0.0, false, false, nullptr, "00.0", 0, 0},
        {QVariant(), false, true, nullptr, "", 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beauty.toString().toStdString() + (c.paper ? " paper" : " screen"));
        CORVA_NIL_810_Data_For_Interface_INIT();
        std::map<QString, QVariant> r = row(65.3);
        r["beauty_weight"] = c.beauty;
        platform::Recordset rs = newMeasure(r);
        if (c.paper)
            ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Composition_QALM810(rs);
        else
            ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        const CanvasOp* caption = on.FindText("Beauty Weight");
        ASSERT_EQ(caption != nullptr, c.caption);
        if (caption) {
            EXPECT_NEAR(caption->x1, 70.2, 0.001);
            EXPECT_NEAR(caption->y1, 59.4, 0.001);
            EXPECT_TRUE(caption->font.bold);
            EXPECT_EQ(caption->font.size, c.captionSize);
        }
        if (c.value) {
            EXPECT_EQ(placesOf(on, c.value), (Places{{70.6, 63.2}}));
            const CanvasOp* value = on.FindText(c.value);
            EXPECT_FALSE(value->font.bold);
            EXPECT_EQ(value->font.size, c.valueSize);
        }
        EXPECT_EQ(field(static_cast<int>(F::beauty_weight) + 1), padded(c.stored));
    }
}

TEST_F(Qalm810BodyComposition, GermanWaterValuesUnderTheTable) {
    strMultiCountry = "GERMAN";
    std::map<QString, QVariant> r = row(65.3);
    r["bcm_in_water"] = QVariant();
    r["bcm_out_water"] = 12.34;
    platform::Recordset rs = newMeasure(r);
    ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
    // A Null value leaves " Kg" alone.
    EXPECT_EQ(placesOf(page1, " Kg"), (Places{{23.8, 114.6}}));
    EXPECT_EQ(placesOf(page1, "12.3 Kg"), (Places{{53.8, 114.6}}));
    rs = newMeasure(r);
    ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Composition_QALM810(rs);
    EXPECT_EQ(placesOf(printer, "12.3 Kg"), (Places{{53.8, 115.1}}));
    // Elsewhere the water values are not printed.
    strMultiCountry = "ENGLISH";
    rs = newMeasure(r);
    ModResultPrintQALM810::Picture_Print_Measure_Body_Composition_QALM810(rs);
    EXPECT_EQ(page1.FindText("12.3 Kg"), nullptr);
}
