// The QALM 610 body-composition table on recording canvases: the limit records
// of a man of 30 on a standard weight of 70 (and the KOREA segment records), the
// places by country and target, the repeated cells, the JAPAN beauty weight, the
// judgement at the range ends and the export fields.
#include "qalm610_fixture.h"

#include "foundation/measure_records.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <cmath>

using platform::CanvasOp;
using F = CORVANIL610_Field;

namespace {

// Each test starts from an ENGLISH sheet and, where it needs another country, only reassigns
// strMultiCountry. The captions and judgement words expected therefore stay English in the JAPAN
// and CHINA rows as well.
class Qalm610BodyComposition : public Qalm610Fixture {
protected:
    void SetUp() override { setUpSheet("ENGLISH"); }
};

// A man of 30 on a standard weight of 70.0 kg.
std::map<QString, QVariant> man30(QVariant weight = 75.0) {
    // The weight is a QVariant so that a test can pass QVariant() for a Null weight. The other
    // figures are chosen against the limits: lean body mass 55.9 lies 0.1 under its low limit of
    // 56.0, while protein 11.9 lies inside 11.2 to 12.6.
    return {{"sex", "1"},           {"age", 30},               {"std_weight", 70.0},      {"weight", weight},
            {"lbm_quantity", 55.9}, {"muscle_quantity", 53.6}, {"tbw_quantity", 42.8},    {"protein_quantity", 11.9},
            {"mineral_quantity", 4.13}, {"mbf_quantity", 12.4}, {"mbf_standard_under", 7.0},
            {"mbf_standard", 10.5}, {"mbf_standard_over", 14.0}, {"pbf_rate", 16.5}};
}

// Matches the whole text, so "63.0" does not also find "[63.0~77.0]". Coordinates are rounded to
// hundredths because callers compare the lists with exact equality. Such a comparison also fixes
// how often the text is drawn and in which order.
std::vector<std::pair<double, double>> placesOf(const platform::RecordingCanvas& c, const QString& text) {
    std::vector<std::pair<double, double>> at;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::Text))
        if (op.text == text) at.emplace_back(std::round(op.x1 * 100) / 100, std::round(op.y1 * 100) / 100);
    return at;
}
using Places = std::vector<std::pair<double, double>>;

// Puts the five limits in ascending order for one comparison. Vector equality is exact, unlike
// EXPECT_FLOAT_EQ, so expected values need the f suffix: 68.9 as a double would not equal the
// stored float.
template <typename Record>
std::vector<float> five(const Record& r) {
    return {r.min_limit, r.low_limit, r.standard, r.top_limit, r.max_limit};
}

// field() is asked by position, which is the enumerator's value plus one.
int n(F field) { return static_cast<int>(field) + 1; }

}  // namespace

TEST_F(Qalm610BodyComposition, LimitRecordsOfAManOfThirty) {
    // The entry blanks the records first; the section fills only its own fields.
    MeasureInfo_BODYFAT_Structure_Init();
    // The records are globals that the KOREA test also fills. Blanking the arm here is what lets
    // the final check for 0 show that this section did not write it.
    MeasureInfo_SLM_PART_Arm_Structure_Init();
    platform::Recordset rs = newMeasure(man30());
    ModResultPrintQALM610::Picture_Print_Measure_Body_Composition_QALM610(rs);
    EXPECT_EQ(five(MeasureInfo_Weight), (std::vector<float>{42.0f, 63.0f, 70.0f, 77.0f, 105.0f}));
    // The measured 55.9 misses this limit by 0.1, which is what yields the word "Low" in the
    // placement test.
    EXPECT_FLOAT_EQ(MeasureInfo_LBM.low_limit, 56.0f);
    EXPECT_FLOAT_EQ(MeasureInfo_LBM.top_limit, 59.5f);
    // The minimum 51.9 - 10.5 x 1.7 = 34.05 is cut, never rounded.
    EXPECT_EQ(five(MeasureInfo_SLM), (std::vector<float>{34.0f, 51.9f, 53.6f, 55.3f, 68.9f}));
    EXPECT_FLOAT_EQ(MeasureInfo_TBW.low_limit, 40.3f);
    // Expected standards cannot be recomputed from the rounded limits: 40.3 and 42.8 average 41.55
    // but 41.5 is expected, while the BCM limits 36.8 and 42.9 average 39.85 and 39.9 is expected.
    EXPECT_FLOAT_EQ(MeasureInfo_TBW.standard, 41.5f);
    EXPECT_FLOAT_EQ(MeasureInfo_TBW.top_limit, 42.8f);
    EXPECT_FLOAT_EQ(MeasureInfo_PROTEIN.low_limit, 11.2f);
    EXPECT_FLOAT_EQ(MeasureInfo_PROTEIN.top_limit, 12.6f);
    EXPECT_FLOAT_EQ(MeasureInfo_MINERAL.low_limit, 4.0f);
    EXPECT_FLOAT_EQ(MeasureInfo_MINERAL.top_limit, 4.2f);
    EXPECT_FLOAT_EQ(MeasureInfo_BCM.low_limit, 36.8f);
    EXPECT_FLOAT_EQ(MeasureInfo_BCM.standard, 39.9f);
    EXPECT_FLOAT_EQ(MeasureInfo_BCM.top_limit, 42.9f);
    // The middle three are the record's own mbf_standard_under, mbf_standard and
    // mbf_standard_over. The outer two are 0 only because the record was blanked before the call.
    EXPECT_EQ(five(MeasureInfo_BODYFAT), (std::vector<float>{0, 7.0f, 10.5f, 14.0f, 0}));
    const std::vector<float> percent{7.5f, 15.0f, 17.5f, 20.0f, 40.0f};
    // MBF must carry the same limits as PBFRATE. The fat limits taken from the measure, 7.0 to
    // 14.0, are found in BODYFAT instead.
    EXPECT_EQ(five(MeasureInfo_PBFRATE), percent);
    EXPECT_EQ(five(MeasureInfo_MBF), percent);
    EXPECT_EQ(five(MeasureInfo_BMI), (std::vector<float>{12.5f, 18.5f, 21.75f, 25.0f, 35.0f}));
    // Outside KOREA the segment records are left to the segmental section.
    EXPECT_EQ(MeasureInfo_SLM_PART_Arm.standard, 0);
}

TEST_F(Qalm610BodyComposition, KoreaAlsoFillsTheSegmentRecords) {
    strMultiCountry = "KOREA";
    platform::Recordset rs = newMeasure(man30());
    ModResultPrintQALM610KOR::Picture_Print_Measure_Body_Composition_QALM610_KOR(rs, 1);
    const MeasureInfo_Part_Structure& arm = MeasureInfo_SLM_PART_Arm;
    EXPECT_FLOAT_EQ(arm.min_limit, 2.29f);  // 3.45 - 10.5 x 0.11 = 2.295, cut
    // The step of 0.11 used for the outer limits is the distance from here to the standard, 3.56 -
    // 3.45, and again from the standard to the top limit, 3.67 - 3.56.
    EXPECT_FLOAT_EQ(arm.low_limit, 3.45f);
    EXPECT_FLOAT_EQ(arm.standard, 3.56f);
    EXPECT_FLOAT_EQ(arm.top_limit, 3.67f);
    EXPECT_FLOAT_EQ(arm.max_limit, 4.57f);  // 3.67 + 8.2 x 0.11 = 4.572, cut
    EXPECT_FLOAT_EQ(arm.weight_standard, 3.82f);
    // Exact figures are pinned for the arm alone; for foot and trunk only the order of the limits
    // is checked.
    for (const MeasureInfo_Part_Structure* p : {&MeasureInfo_SLM_PART_Foot, &MeasureInfo_SLM_PART_Trunk}) {
        EXPECT_GT(p->standard, p->low_limit);
        EXPECT_LT(p->min_limit, p->low_limit);
        EXPECT_GT(p->max_limit, p->top_limit);
        EXPECT_GT(p->weight_standard, p->standard);  // on 75 kg, above the standard's 70
    }
    // A Null weight leaves every weight standard 0, the rest filled.
    rs = newMeasure(man30(QVariant()));
    // The records still hold the results of the 75 kg run, where the arm's weight standard was
    // 3.82. The procedure must therefore write 0 for a Null weight; merely skipping the assignment
    // would leave the old figure.
    ModResultPrintQALM610KOR::Picture_Print_Measure_Body_Composition_QALM610_KOR(rs, 1);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.standard, 3.56f);
    EXPECT_EQ(MeasureInfo_SLM_PART_Arm.weight_standard, 0);
    EXPECT_EQ(MeasureInfo_SLM_PART_Trunk.weight_standard, 0);
}

TEST_F(Qalm610BodyComposition, PlacesFontsByCountryAndTarget) {
    struct Case {
        const char* country;
        int target;  // 0 screen, 1 printer twin, 2 / 3 KOREA procedure with code 1 / 2
        // Shift added to the base places used in the checks below. On the ENGLISH screen the
        // weight's base of 17.2, 72.8 becomes 13.7, 71.8.
        double dx, dy;
        const char* font;
        double size;
    } cases[] = {
        {"ENGLISH", 0, -3.5, -1.0, "arial", 8},
        {"ENGLISH", 1, -3.5, -0.5, "arial", 8},
        {"GERMAN", 0, -3.5, -0.5, "굴림", 8},
        {"CHINA", 1, -3.5, -0.5, "굴림", 8},
        {"JAPAN", 0, -1.5, -0.5, "ＭＳ ゴシック", 9},
        {"JAPAN", 1, -1.5, -0.5, "ＭＳ ゴシック", 8},
        {"KOREA", 2, -3.5, -0.5, "굴림", 8},
        {"KOREA", 3, -3.5, -0.5, "굴림", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.target));
        strMultiCountry = c.country;
        // The export fields outlive a row. Without this reset the printer twin, which must leave
        // them blank, would be checked against values stored by the screen row before it.
        CORVANIL610_Measure_Data_For_Interface_INIT();
        // 63.0 is exactly the low limit, 70.0 x 0.9, so the row also tests that the limit itself
        // still counts as optimal.
        platform::Recordset rs = newMeasure(man30(63.0));
        switch (c.target) {
        case 0: ModResultPrintQALM610::Picture_Print_Measure_Body_Composition_QALM610(rs); break;
        case 1: ModResultPrintQALM610Real::REAL_Picture_Print_Measure_Body_Composition_QALM610(rs); break;
        default:
            ModResultPrintQALM610KOR::Picture_Print_Measure_Body_Composition_QALM610_KOR(rs, c.target == 3 ? 2 : 1);
        }
        // The printer twin and KOREA code 2 draw on the printer, the other two targets on the
        // first page.
        const platform::RecordingCanvas& on = c.target == 1 || c.target == 3 ? printer : page1;
        // Applies the row's shift and then the same rounding as placesOf, so that both sides reach
        // the identical double. For JAPAN 17.2, 72.8 gives 15.7, 72.3.
        auto at = [&](double x, double y) { return std::make_pair(std::round((x + c.dx) * 100) / 100,
                                                                  std::round((y + c.dy) * 100) / 100); };
        EXPECT_EQ(placesOf(on, "63.0"), (Places{at(17.2, 72.8)}));  // the weight, at its low limit
        EXPECT_EQ(placesOf(on, "[63.0~77.0]"), (Places{at(16.6, 76.3)}));
        EXPECT_EQ(placesOf(on, "70.0"), (Places{at(46.2, 72.8)}));  // the standard weight
        EXPECT_EQ(placesOf(on, "[56.0~59.5]"), (Places{at(16.6, 90.1)}));
        // The mineral quantity 4.13 is printed with one decimal in two cells, and the fat mass
        // below in three. The lists are in drawing order, so reordering the cells in the section
        // fails here even if the places are right.
        EXPECT_EQ(placesOf(on, "4.1"), (Places{at(75.2, 114.7), at(75.2, 101.2)}));
        EXPECT_EQ(placesOf(on, "12.4"), (Places{at(103.7, 114.7), at(103.7, 86.7), at(103.7, 101.2)}));
        // The words: weight at its low limit optimal, lean body mass below low, protein inside.
        const bool japan = QString(c.country) == "JAPAN";
        // One place only: no other row may be judged low. JAPAN's base is half a unit higher, so
        // its word lands at 82.5 - 0.5 = 82.0, against 82.5 for KOREA.
        EXPECT_EQ(placesOf(on, "Low"), (Places{at(28, japan ? 82.5 : 83)}));  // printed without its "/"
        const Places optimal = placesOf(on, "Optimal");
        // front() on an empty vector is undefined, so the test has to stop here if the word was
        // not printed.
        ASSERT_FALSE(optimal.empty());
        EXPECT_EQ(optimal.front(), at(28, 68.8));
        const CanvasOp* value = on.FindText("63.0");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->font.name, QString::fromUtf8(c.font));
        EXPECT_EQ(value->font.size, c.size);
        EXPECT_FALSE(value->font.bold);
        // The export fields: the screen procedure and the KOREA one on both codes.
        const bool exports = c.target != 1;
        // Values are trimmed before comparing, so padding in a field does not matter and a field
        // of blanks counts as empty.
        EXPECT_EQ(field(n(F::weight)).trimmed(), exports ? "63.0" : "");
        EXPECT_EQ(field(n(F::weight_low_limit)).trimmed(), exports ? "63.0" : "");
        EXPECT_EQ(field(n(F::std_weight)).trimmed(), exports ? "70.0" : "");
        EXPECT_EQ(field(n(F::mineral_quantity)).trimmed(), exports ? "4.1" : "");
        EXPECT_EQ(field(n(F::mbf_top_limit)).trimmed(), exports ? "14.0" : "");
        // Picks the canvas this row should not have used, by address, to show that nothing was
        // printed on both.
        const platform::RecordingCanvas& other = &on == &printer ? page1 : printer;
        EXPECT_TRUE(other.OpsOf(CanvasOp::Text).empty());
    }
}

TEST_F(Qalm610BodyComposition, KoreaCodeTwoDuringAnExportDrawsOnTheExportPicture) {
    strMultiCountry = "KOREA";
    // While this flag is set, code 2 must go to the export picture instead of the printer it used
    // in the placement test.
    tfResultDrawForInterface = true;
    platform::Recordset rs = newMeasure(man30());
    ModResultPrintQALM610KOR::Picture_Print_Measure_Body_Composition_QALM610_KOR(rs, 2);
    // The same KOREA shift as on the other canvases: 17.2 - 3.5 and 72.8 - 0.5.
    EXPECT_EQ(placesOf(exportPage, "75.0"), (Places{{13.7, 72.3}}));
    EXPECT_TRUE(printer.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Qalm610BodyComposition, JapanBeautyWeightOnlyWhenMeasured) {
    strMultiCountry = "JAPAN";
    for (QVariant beauty : {QVariant(), QVariant(0)}) {
        // A marker value: it shows that an unmeasured beauty weight leaves the field untouched,
        // which a blank field could not tell apart from being overwritten with nothing.
        CORVANIL610_Measure_Data_For_Interface.set(F::beauty_weight, "kept");
        auto r = man30();
        r["beauty_weight"] = beauty;
        platform::Recordset rs = newMeasure(r);
        ModResultPrintQALM610::Picture_Print_Measure_Body_Composition_QALM610(rs);
        EXPECT_TRUE(placesOf(page1, "Beauty Weight").empty());
        EXPECT_EQ(field(n(F::beauty_weight)).trimmed(), "kept");
    }
    auto r = man30();
    // 61.25 is exact in binary, so it is a true tie. The expected "61.3" requires halves to round
    // up; rounding to the even digit would print 61.2.
    r["beauty_weight"] = 61.25;
    for (bool paper : {false, true}) {
        platform::Recordset rs = newMeasure(r);
        if (paper)
            ModResultPrintQALM610Real::REAL_Picture_Print_Measure_Body_Composition_QALM610(rs);
        else
            ModResultPrintQALM610::Picture_Print_Measure_Body_Composition_QALM610(rs);
        const platform::RecordingCanvas& on = paper ? printer : page1;
        const CanvasOp* caption = on.FindText("Beauty Weight");
        const CanvasOp* value = on.FindText("61.3");
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        // Caption and value places are the same on screen and paper; only the font sizes differ,
        // each one smaller on paper.
        EXPECT_NEAR(caption->x1, 71.1, 1e-4);
        EXPECT_NEAR(caption->y1, 68.3, 1e-4);
        EXPECT_NEAR(value->x1, 73.1, 1e-4);
        EXPECT_NEAR(value->y1, 72.3, 1e-4);
        EXPECT_EQ(caption->font.size, paper ? 7 : 8);
        EXPECT_EQ(value->font.size, paper ? 8 : 9);
    }
    // Read after both passes, so the value must survive the printer pass, and "kept" from the loop
    // above must have been replaced.
    EXPECT_EQ(field(n(F::beauty_weight)).trimmed(), "61.3");
}
