// The OBRU and MIRDA graph helpers and graph sections on recording canvases: the
// bar mappers at their knots, floors and full ends, the visceral-fat level
// mapper's clamp, the fat word, the nine-label scales (places, ticks, formats,
// cut labels, the OBRU paper shift) and the graph's bars, texts, export fields
// and scales by age.
#include "obru_mirda_fixture.h"

#include "sheets/engine/graph_scale.h"
#include "sheets/engine/level_curve.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

using platform::CanvasOp;
using OF = OBRU66_Field;
using MF = MIRDA44_Field;

namespace {

class ObruMirdaGraph : public ObruMirdaFixture {};

using Mapper = float (*)(float, float, float, float, float, float);

// The filled boxes of a canvas that are not scale ticks (wider than 0.2 mm).
std::vector<CanvasOp> bars(const platform::RecordingCanvas& c) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
        if (std::abs(op.x2 - op.x1) > 0.2) out.push_back(op);
    return out;
}
size_t ticks(const platform::RecordingCanvas& c) { return c.OpsOf(CanvasOp::FilledBox).size() - bars(c).size(); }

}  // namespace

TEST_F(ObruMirdaGraph, MappersPutEachLimitOnItsKnot) {
    struct Case {
        const char* name;
        Mapper mapper;
        float value, expected;
    } cases[] = {
        // Limits max 100, top 80, standard 70, low 60, min 40.
        {"OBRU max", Get_Geaph_Width_OBRU, 100, 122},
        {"OBRU above max", Get_Geaph_Width_OBRU, 150, 122},
        {"OBRU top", Get_Geaph_Width_OBRU, 80, 85.8f},
        {"OBRU standard", Get_Geaph_Width_OBRU, 70, 72.4f},
        {"OBRU low", Get_Geaph_Width_OBRU, 60, 59},
        {"OBRU min is the floor", Get_Geaph_Width_OBRU, 40, 34},
        {"OBRU below min", Get_Geaph_Width_OBRU, 10, 34},
        {"OBRU just above min", Get_Geaph_Width_OBRU, 40.1f, 34.2f},
        {"MIRDA max", Get_Geaph_Width_MIRDA, 100, 120},
        {"MIRDA standard", Get_Geaph_Width_MIRDA, 70, 71.8f},
        {"MIRDA floor 0.8 past its minimum", Get_Geaph_Width_MIRDA, 40, 34},
        {"MIRDA just above min", Get_Geaph_Width_MIRDA, 40.1f, 34.2f},
        {"WHR-VFA top", Get_WHR_VFA_Geaph_Width_OBRU, 80, 46},
        {"WHR-VFA floor", Get_WHR_VFA_Geaph_Width_OBRU, 40, 21.4f},
        {"control target standard", Get_Xposition_Measure_Control_Target_OBRU, 70, 169.2f},
        {"control target floor", Get_Xposition_Measure_Control_Target_MIRDA, 30, 150.2f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.mapper(100, 80, 70, 60, 40, c.value), c.expected) << c.name;
    // Limits still at zero: every value of 0 or more is a full bar.
    EXPECT_FLOAT_EQ(Get_Geaph_Width_OBRU(0, 0, 0, 0, 0, 0), 122);
    // Equal standard and top: the top's knot, no division.
    EXPECT_FLOAT_EQ(Get_Geaph_Width_OBRU(100, 70, 70, 60, 40, 70), 85.8f);
}

TEST_F(ObruMirdaGraph, LevelMapperClampsInPlaceAndFatWords) {
    struct Case {
        int16_t level, clamped;
        float x;
    } cases[] = {{0, 1, 23.0f}, {-3, 1, 23.0f}, {4, 4, 30.8f}, {10, 10, 46}, {20, 20, 68}, {25, 20, 68}};
    for (const Case& c : cases) {
        int16_t level = c.level;
        EXPECT_NEAR(VFA_Level_Graph_OBRU(level), c.x, 1e-4) << c.level;
        EXPECT_EQ(level, c.clamped);
    }
    using ModResultPrintOBRU::Get_MBF_Judge_String_OBRU;
    EXPECT_EQ(Get_MBF_Judge_String_OBRU(0), "/Low");
    EXPECT_EQ(Get_MBF_Judge_String_OBRU(1), "/Optimal");
    EXPECT_EQ(Get_MBF_Judge_String_OBRU(2), "/Upper");
    EXPECT_EQ(Get_MBF_Judge_String_OBRU(3), "");
}

TEST_F(ObruMirdaGraph, RowScalesPlacesTicksAndThePaperShift) {
    using namespace ModResultPrintOBRU;
    using namespace ModResultPrintOBRUReal;
    using namespace ModResultPrintMIRDA;
    struct Case {
        const char* name;
        std::function<void()> draw;
        bool paper;
        QString label;  // the third label
        double x, y;
        size_t tickCount;
    } cases[] = {
        {"OBRU weight row", [] { Graph_Graduation_Mark_OBRU(40.5f, 123.5f, 70, 1, 1, 0); }, false, " 90", 57.2, 124.8, 9},
        {"OBRU fat row, man", [] { Graph_Graduation_Mark_OBRU(40, 140.6f, 10, 3, 1, 0); }, false, " 15", 58.2, 140.9,
         9},
        {"OBRU fat row, woman", [] { Graph_Graduation_Mark_OBRU(40, 140.6f, 10, 4, 0, 0); }, false, " 20", 58.2,
         140.9, 9},
        {"OBRU segmental row", [] { Graph_Graduation_Mark_OBRU(30.5f, 182.5f, 70, 1, 1, 1); }, false, " 90", 77,
         182.8, 0},
        {"OBRU weight row on paper", [] { REAL_Graph_Graduation_Mark_OBRU(40.5f, 123.7f, 70, 1, 1, 0); }, true, " 90",
         57.4, 125, 9},
        {"OBRU segmental row on paper", [] { REAL_Graph_Graduation_Mark_OBRU(30.5f, 182.5f, 70, 1, 1, 1); }, true,
         " 90", 77.2, 182.8, 0},
        {"MIRDA weight row", [] { MIRDA_Graph_Graduation_Mark_Adult(40, 140.5f, 70, 1, 1); }, false, " 90", 57.5, 140.5,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page1.Clear();
        printer.Clear();
        c.draw();
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        EXPECT_EQ(placesOf(on, c.label), (Places{{c.x, c.y}}));
        EXPECT_EQ(on.OpsOf(CanvasOp::Text).size(), 9u);
        EXPECT_EQ(ticks(on), c.tickCount);
    }
    // In JAPAN the paper takes the screen's places.
    strMultiCountry = "JAPAN";
    printer.Clear();
    REAL_Graph_Graduation_Mark_OBRU(40.5f, 123.5f, 70, 1, 1, 0);
    EXPECT_EQ(placesOf(printer, " 90"), (Places{{57.2, 124.8}}));
}

TEST_F(ObruMirdaGraph, LimitAndBmiLabelsAreCutAndFormattedBySheet) {
    using namespace ModResultPrintOBRU;
    using namespace ModResultPrintOBRUReal;
    using namespace ModResultPrintMIRDA;
    // Thirds below 15 from 7.5, quarters of 9.96 above 20: 22.49 prints 22.4.
    MeasureInfo_PBFRATE = {7.5f, 15, 17.5f, 20, 29.96f};
    Graph_Graduation_Mark_Kids_OBRU(140.6f, 3);
    EXPECT_EQ(page1.Texts(), (QStringList{"10", "12.5", "15", "17.5", "20", "22.4", "24.9", "27.4", "29.96"}));
    EXPECT_EQ(placesOf(page1, "22.4"), (Places{{93.85, 141.9}}));
    EXPECT_EQ(ticks(page1), 9u);
    page1.Clear();
    MIRDA_Graph_Graduation_Mark_Kids(163, 3);
    EXPECT_EQ(page1.Texts(), (QStringList{"10.0", "12.5", "15.0", "17.5", "20.0", "22.4", "24.9", "27.4", "30.0"}));
    EXPECT_EQ(placesOf(page1, "22.4"), (Places{{93.5, 163}}));
    EXPECT_EQ(ticks(page1), 0u);
    // On paper outside JAPAN only the third tick moves.
    REAL_Graph_Graduation_Mark_Kids_OBRU(140.8f, 3);
    EXPECT_EQ(placesOf(printer, "15"), (Places{{58, 142.1}}));
    const std::vector<CanvasOp> paperTicks = printer.OpsOf(CanvasOp::FilledBox);
    ASSERT_EQ(paperTicks.size(), 9u);
    EXPECT_NEAR((paperTicks[2].x1 + paperTicks[2].x2) / 2, 59.4, 1e-4);

    // The BMI tables hold 0 for the youngest: -4.00 ... 10.00 on OBRU, -4.0 ... 10.0 on MIRDA.
    page1.Clear();
    Graph_Graduation_Mark_BMI_OBRU(132.2f, 3);
    EXPECT_EQ(page1.Texts(), (QStringList{"-4.00", "-2.00", "0.00", "0.00", "0.00", "2.50", "5.00", "7.50", "10.00"}));
    EXPECT_EQ(placesOf(page1, "-4.00"), (Places{{39.6, 133.5}}));
    page1.Clear();
    MIRDA_Graph_Graduation_Mark_BMI(151.8f, 3);
    EXPECT_EQ(page1.Texts(), (QStringList{"-4.0", "-2.0", "0.0", "0.0", "0.0", "2.5", "5.0", "7.5", "10.0"}));
    // Above 18 the age-18 column (of the default set), the caller's age untouched.
    page1.Clear();
    const QString set = strApplyBMI;
    strApplyBMI = "EXTERNAL";
    Graph_Graduation_Mark_BMI_OBRU(132.2f, 35);
    strApplyBMI = set;
    EXPECT_EQ(page1.Texts().front(), "14.50");
    EXPECT_EQ(page1.Texts()[3], "21.75");
}

TEST_F(ObruMirdaGraph, BarsTextsAndExportFields) {
    // Limits at zero: full bars. A weight of 8.04 prints "08.0"; an empty column "0".
    platform::Recordset rs = newMeasure({{"weight", 8.04}, {"bmi", ""}, {"pbf_rate", 20.0}, {"mbf_quantity", 14.0},
                                         {"muscle_quantity", 30.0}, {"sex", "1"}, {"age", 35}});
    MeasureInfo_Weight.standard = 60;
    MeasureInfo_MBF = {10, 15, 20, 25, 40};  // 14.0 kg of 60 kg is 23.3 %
    ModResultPrintOBRU::Picture_Print_Measure_Graph_OBRU(rs);
    const std::vector<CanvasOp> b = bars(page1);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_FLOAT_EQ(b[0].x1, 33);
    EXPECT_FLOAT_EQ(b[0].x2, 122);
    EXPECT_NEAR(b[3].x2, 72.4 + 13.4 * 3.3 / 5, 1e-3);
    EXPECT_EQ(placesOf(page1, "08.0"), (Places{{123, 127.9}}));
    EXPECT_EQ(placesOf(page1, "0"), (Places{{123, 136.2}}));
    EXPECT_EQ(obru(OF::graph_weight), padded("08.0"));
    EXPECT_EQ(obru(OF::graph_weight_bar), padded("100"));
    EXPECT_EQ(obru(OF::graph_bmi), padded("0"));
    EXPECT_EQ(obru(OF::graph_mbf), padded("14.0"));
    // Aged 35: the BMI scale and the adult fat scales with their units.
    EXPECT_EQ(placesOf(page1, "(kg/m"), (Places{{126, 133.6}}));
    EXPECT_EQ(placesOf(page1, " 12.5"), (Places{{49.4, 140.9}, {49.4, 149.3}}));
    EXPECT_EQ(placesOf(page1, "(%)").size(), 4u);

    // No age: no BMI scale and no fat scales; on paper outside JAPAN the scales 0.2 mm lower.
    rs = newMeasure({{"weight", 60.0}, {"sex", "0"}});
    ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Graph_OBRU(rs);
    EXPECT_TRUE(placesOf(printer, "(kg/m").empty());
    EXPECT_EQ(placesOf(printer, " 70").front(), std::make_pair(39.8, 125.0));
    EXPECT_EQ(placesOf(printer, "(%)"), (Places{{125, 124.9}, {125, 158.7}}));

    // MIRDA: bars from 33.2 (a Null value draws none), the value in 9 points, a value at
    // its minimum on the floor.
    useModel("MIRDA 4.4 DORE");
    MeasureInfo_Weight = {};
    MeasureInfo_Weight.max_limit = 100, MeasureInfo_Weight.top_limit = 80, MeasureInfo_Weight.standard = 70,
    MeasureInfo_Weight.low_limit = 60, MeasureInfo_Weight.min_limit = 40;
    rs = newMeasure({{"weight", 40.0}, {"lbm_quantity", 50.0}, {"age", 12}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Graph(rs);
    const std::vector<CanvasOp> mb = bars(page1);
    ASSERT_EQ(mb.size(), 2u);
    EXPECT_FLOAT_EQ(mb[0].x1, 33.2f);
    EXPECT_FLOAT_EQ(mb[0].x2, 34);
    EXPECT_EQ(mirda(MF::graph_weight_bar), padded("0"));
    EXPECT_EQ(mirda(MF::graph_lbm), padded("50.0"));
    const CanvasOp* value = page1.FindText("40.0");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font.size, 9);
    EXPECT_EQ(value->font.name, QString::fromUtf8("굴림"));
    // Aged 12: the fat scales from the member's limits, labels in 7 points on screen.
    EXPECT_EQ(placesOf(page1, "(%)").size(), 5u);
    const CanvasOp* unit = page1.FindText("(kg/m");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->font.size, 7);
}
