// The BREV 240 sheet on millimetre recording canvases: the entry's targets and
// bottom panel, the body-composition table with the analyser's limits (or
// none), the bar and history-height mappers, the history dots, the segmental
// cells and the nutrition marks. Places and numbers are written out by hand
// from the sheet's layout.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/brev240/brev240_entries.h"
#include "sheets/brev240/brev240_sections.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/sheet_state.h"

#include <QDate>
#include <QVariant>

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

class Brev240Sheet : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer);
        strSelectMachine = "BREV 240";
        strMultiCountry = "KOREA";
        member = addMember("000240");
    }
    // The member's measurements after a new one with these columns, the canvases cleared.
    platform::Recordset newMeasure(const Row& row) {
        page1.Clear();
        printer.Clear();
        addMeasure(member, "000240", QDate(2024, 7, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        return measures(member);
    }
    RecordingCanvas& drawSheet(const Row& row, int16_t flag = 0) {
        platform::Recordset rs = newMeasure(row);
        Get_Member_Result_Print_Brev240(0, rs, flag);
        return flag == -1 ? printer : page1;
    }
    // The texts drawn at y (to a thousandth of a mm) whose x lies in [x1, x2].
    static QStringList textsIn(const RecordingCanvas& canvas, double y, double x1, double x2) {
        QStringList texts;
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - y) < 0.001 && op.x1 >= x1 && op.x1 <= x2) texts << op.text;
        return texts;
    }

    RecordingCanvas page1, printer;
    qint64 member = 0;
    int day = 0;
};

// A measurement the analyser sends with its limits.
Row measured() {
    return {{"weight", 62.4},         {"std_weight", 60.0},         {"weight_min_limit", 40.0},
            {"weight_low_limit", 51}, {"weight_top_limit", 69},     {"weight_max_limit", 100},
            {"pbf_rate", 22.5},       {"pbf_low_limit", 15.0},      {"pbf_top_limit", 25.0},
            {"mbf_quantity", 14.0},   {"muscle_quantity", 30.0},    {"muscle_low_limit", 28.0},
            {"muscle_top_limit", 34}, {"tbw_quantity", 33.1},       {"tbw_low_limit", 30},
            {"tbw_top_limit", 36},    {"tbw_min_limit", 20},        {"tbw_max_limit", 50},    {"protein_quantity", 9.8},    {"mineral_quantity", 3.2},
            {"age", 35},              {"sex", "1"}};
}

TEST_F(Brev240Sheet, TheBottomPanelIsTheControlTargetOnEitherTargetWhateverThePanelOption) {
    writeLanguageIni("[INI_CONTROL_TARGET]\nstrControlTargetTitle=Target\n");
    for (const int16_t flag : {int16_t{0}, int16_t{-1}, int16_t{1}})
        for (const char* option : {"1", "2", "3"}) {
            SCOPED_TRACE(std::to_string(flag) + " " + option);
            Row row = measured();
            row["print_option_ctrl"] = option;
            const RecordingCanvas& drawn = drawSheet(row, flag);
            expectTexts(drawn, {{"Target", 136, 224}, {"Impedance : 0", 136.4, 262.5}});
            const RecordingCanvas& other = flag == -1 ? page1 : printer;
            EXPECT_TRUE(other.OpsOf(CanvasOp::Text).empty()) << other.Dump().toStdString();
        }
}

TEST_F(Brev240Sheet, NoRowDrawsNothing) {
    platform::Recordset rs = measures(member);
    Get_Member_Result_Print_Brev240(0, rs, 0);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Brev240Sheet, WithoutLimitColumnsEveryRangeIsZeroAndEveryPresentValueUpper) {
    drawSheet({{"weight", 62.4}, {"lbm_quantity", 48.1}, {"muscle_quantity", 30.0}, {"tbw_quantity", 33.1},
               {"protein_quantity", 9.8}, {"mineral_quantity", 3.2}, {"mbf_quantity", 14.3},
               {"icf", 20.5}, {"ecf", 12.6}, {"age", 35}});
    expectTexts(page1, {
                           {"62.4", 12.2, 71.5},       {"[00.0~00.0]", 21.2, 71.5},   {"Upper", 21, 66.5},
                           {"48.1", 12.2, 80.7},       {"[0.0~0.0]", 21.2, 80.7},     {"Upper", 21, 76.2},
                           {"30.0", 12.2, 90},         {"[0.0~0.0]", 21.2, 90},       {"Upper", 21, 85.5},
                           {"33.1", 12.2, 99.2},       {"[0.0~0.0]", 21.2, 99.2},     {"Upper", 19, 94.6},
                           {"9.8", 58.7, 98.2},        {"[0.0~0.0]", 57.2, 101.7},  {"Upper", 67, 94.7},
                           {"3.2", 81.6, 90},          {"[0.0~0.0]", 81.1, 93.7},   {"Upper", 90, 85.7},
                           {"14.3", 104.1, 80.2},      {"[0.0~0.0]", 104.1, 83.7},  {"Upper", 114, 76},
                           {"20.5", 10.2, 106.5},      {"[0.0~0.0]", 10.7, 109.6},    {"Unbalan.", 21, 103.9},
                           {"12.6", 34, 106.5},        {"[0.0~0.0]", 34, 109.6},      {"Unbalan.", 42.5, 103.9},
                           {"00.0", 43.7, 71.5},
                       });
    EXPECT_EQ(MeasureInfo_TBW.standard, 0.f);
}

TEST_F(Brev240Sheet, TheRecordsTakeTheAnalysersLimitsAndThePercentFatStandardIsCut) {
    struct Case {
        double low, top;
        float standard;
    };
    for (const Case c : {Case{15.0, 25.0, 20.0f}, Case{10.1, 10.4, 10.2f}}) {
        Row row = measured();
        row["pbf_low_limit"] = c.low;
        row["pbf_top_limit"] = c.top;
        drawSheet(row);
        EXPECT_FLOAT_EQ(MeasureInfo_PBFRATE.standard, c.standard) << c.low << "/" << c.top;
    }
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.standard, 60.f);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.max_limit, 100.f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM.low_limit, 28.f);
    EXPECT_FLOAT_EQ(MeasureInfo_TBW.top_limit, 36.f);
    EXPECT_EQ(MeasureInfo_TBW.standard, 0.f);
    expectTexts(page1, {{"60.0", 43.7, 71.5}, {"[51.0~69.0]", 21.2, 71.5}, {"Optimal", 21, 66.5},
                        {"[28.0~34.0]", 21.2, 90}});
}

TEST_F(Brev240Sheet, TheMappersPlaceTheKnotsAndClampBetweenThem) {
    // Limits max 100, top 80, standard 60, low 40, min 20.
    struct Case {
        float value, x, height;
    };
    const Case cases[] = {
        {60, 70.4f, 10}, {80, 81, 15}, {100, 118, 20}, {120, 118, 20}, {20, 29, 0},
        {10, 29, 0},     {30, 43.9f, 2.5f}, {40, 59.8f, 5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Get_Geaph_Width_Brev240(100, 80, 60, 40, 20, c.value), c.x, 1e-4) << c.value;
        EXPECT_NEAR(Get_Geaph_Height_Brev240(100, 80, 60, 40, 20, c.value), c.height, 1e-4) << c.value;
    }
}

TEST_F(Brev240Sheet, TheHistoryShowsTheLast24MeasurementsNewestAtTheRight) {
    struct Case {
        int rows;
        float newestX, oldestX;
        int dots;
    };
    for (const Case c : {Case{1, 154, 154, 1}, Case{30, 200, 154, 24}, Case{5, 162, 154, 5}}) {
        SCOPED_TRACE(c.rows);
        member = addMember(QString("H%1").arg(c.rows));
        for (int i = 1; i < c.rows; ++i) addMeasure(member, "H", QDate(2024, 1, 1).addDays(i).toString("yyyy-MM-dd"),
                                                   "08:00:00", measured());
        drawSheet(measured());
        const std::vector<CanvasOp> dots = page1.OpsOf(CanvasOp::Ellipse);
        ASSERT_EQ(dots.size(), static_cast<size_t>(2 * c.dots));
        EXPECT_FLOAT_EQ(dots.front().x1, c.newestX);
        EXPECT_FLOAT_EQ(dots[static_cast<size_t>(c.dots - 1)].x1, c.oldestX);
        EXPECT_NEAR(dots.front().x2, 0.4, 1e-6);
        EXPECT_EQ(page1.OpsOf(CanvasOp::Line).size() >= static_cast<size_t>(2 * (c.dots - 1)), true);
        // Water 33.1 under a top of 36 with the standard of 0: 10 + 5 x 33.1 / 36 above the base 167;
        // weight 62.4 between the standard 60 and the top 69: 10 + 5 x 2.4 / 9 above 207.
        EXPECT_NEAR(dots.front().y1, 167 - (10 + 5 * 33.1 / 36), 0.01);
        EXPECT_NEAR(dots[static_cast<size_t>(c.dots)].y1, 207 - (10 + 5 * 2.4 / 9), 0.01);
        EXPECT_FLOAT_EQ(dots[static_cast<size_t>(c.dots)].x1, c.newestX);
    }
}

// A value prints with one decimal and no leading zero; a cell the analyser sent nothing for stays
// empty, and so does a water of 0 (its record has no segment waters), rather
// than reading as a measured zero.
TEST_F(Brev240Sheet, SegmentCellsPrintOneDecimalAndNothingForNullOrAnUnsentWater) {
    Row row = measured();
    row["left_hand_bmf"] = QVariant();
    row["right_hand_mbf"] = 2.3;
    row["trunk_muscle"] = 24.6;
    row["left_hand_muscle"] = 2.9;
    row["left_hand_water"] = 0.0;
    row["trunk_ecw"] = 0.0;
    drawSheet(row);
    EXPECT_TRUE(textsIn(page1, 199, 39, 51).isEmpty());
    EXPECT_TRUE(textsIn(page1, 187, 39, 109).isEmpty());  // the arms' waters
    EXPECT_EQ(textsIn(page1, 239, 69, 81), QStringList{"0.0"});
    EXPECT_EQ(textsIn(page1, 193, 39, 51), QStringList{"2.9"});
    EXPECT_EQ(textsIn(page1, 199, 97, 109), QStringList{"2.3"});
    EXPECT_EQ(textsIn(page1, 227, 69, 81), QStringList{"24.6"});
    // A measurement under 3 % body fat leaves the table empty.
    row["pbf_rate"] = 2.0;
    drawSheet(row);
    EXPECT_TRUE(textsIn(page1, 199, 39, 109).isEmpty());
}

TEST_F(Brev240Sheet, NutritionMarksStandInTheColumnOfTheirJudgement) {
    Row row = measured();
    row["protein_low_limit"] = 10.0;  // 9.8 short
    row["protein_top_limit"] = 12.0;
    row["mineral_low_limit"] = 3.2;   // at the low limit: optimal
    row["mineral_top_limit"] = 4.0;
    row["icf"] = 20.5;                // above icw_top 0: develop
    row["ecf"] = QVariant();          // 0 within 0..0: optimal
    row["bcm_in_water"] = 0.0;        // not the analyser's: not judged
    drawSheet(row);
    expectTexts(page1, {{"V", 160, 73}, {"V", 176.5, 79}, {"V", 194, 111}, {"V", 176.5, 117}});
}

// The record's waters are icf and ecf; it sends no bone, whose 0 prints no
// value, range or word; a bone it sends gets the range computed from the muscle.
TEST_F(Brev240Sheet, TheWatersAreTheRecordsAndAnUnsentBoneIsNotJudged) {
    Row row = measured();
    row["icf"] = 19.5;
    row["icw_low"] = 18.8;
    row["icw_top"] = 22.9;
    row["bcm_in_water"] = 0.0;
    row["bone_slim"] = 0.0;
    drawSheet(row);
    expectTexts(page1, {{"19.5", 10.2, 106.5}, {"Balan.", 21, 103.9}});
    EXPECT_TRUE(textsIn(page1, 90, 43, 62).isEmpty());
    EXPECT_TRUE(textsIn(page1, 85.5, 53, 54).isEmpty());
    row["bone_slim"] = 2.7;
    drawSheet(row);
    expectTexts(page1, {{"2.7", 43.2, 90}, {"[13.5~16.5]", 51.2, 90}, {"Low", 53, 85.5}});
}

TEST_F(Brev240Sheet, ControlAmountsAndBloodPressure) {
    writeLanguageIni("");
    Row row = measured();
    row["mbf_control_value"] = -25;
    row["weight_control_value"] = 123;
    row["sys"] = "118";
    row["dias"] = "0";
    drawSheet(row);
    // Muscle 30.0 under the computed standard within 28..34 prints its distance to the standard.
    expectTexts(page1, {{"(-2.5)", 183.9, 244}, {"(+12.3)", 183.9, 258}, {"118", 157, 269.5}});
    EXPECT_TRUE(textsIn(page1, 269.5, 190, 192).isEmpty());
}

}  // namespace
