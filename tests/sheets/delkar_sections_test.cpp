// The DELKAR DORE page-1 upper sections on recording canvases, with places and
// texts written out from the sheet's layout: the body composition (a Null
// standard weight, the staircase cells, the printer's word places, the export
// fields and the body-fat record), the segmental judgement (the masses' places
// by length, the ENGLISH marks), the graph and its scales, the body-type square,
// the nutritional assessment and the body-composition change.
#include "delkar_fixture.h"

#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/pedometer_day.h"

#include <QRegularExpression>

using namespace ModResultPrintDELKAR;
using namespace ModResultPrintDELKARReal;
using platform::CanvasOp;
using F = DELKARPLUS_Field;

namespace {

class DelkarSections : public DelkarFixture {
protected:
    // The filled boxes of a canvas, rounded to a thousandth of a mm.
    static std::vector<std::array<double, 4>> boxes(const platform::RecordingCanvas& c) {
        std::vector<std::array<double, 4>> at;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            at.push_back({std::round(op.x1 * 1000) / 1000, std::round(op.y1 * 1000) / 1000,
                          std::round(op.x2 * 1000) / 1000, std::round(op.y2 * 1000) / 1000});
        return at;
    }
};

}  // namespace

TEST_F(DelkarSections, BodyCompositionOnANullStandardWeight) {
    std::map<QString, QVariant> row = fullRow();
    row["std_weight"] = QVariant();
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Body_Composition_DELKAR(rs);
    expectTexts(page1, {{"00.0", 39.2, 63.2},
                        {"[00.0~00.0]", 9.6, 67.2},
                        {"[0.0~0.0]", 9.6, 81.2},
                        {"[0.0~0.0]", 9.6, 95.2},
                        {"[0.0~0.0]", 38.6, 109.2},
                        {"Upper", 22, 59.7},
                        {"Upper", 22, 73.7},
                        {"Upper", 22, 87.7},
                        {"Upper", 22, 101.7},
                        {"Upper", 48, 101.7},
                        {"Upper", 77, 101.7},
                        // Body fat keeps the analyser's limits: 15.0 above 13.0.
                        {"[8.0~13.0]", 96.6, 109.2},
                        {"Upper", 109, 101.7}});
    EXPECT_EQ(MeasureInfo_Weight.standard, 0);
    EXPECT_EQ(MeasureInfo_SLM.top_limit, 0);
    // The percentage records do not depend on the standard weight.
    EXPECT_GT(MeasureInfo_PBFRATE.top_limit, 0);
    EXPECT_EQ(MeasureInfo_MBF.top_limit, MeasureInfo_PBFRATE.top_limit);
    EXPECT_GT(MeasureInfo_BMI.top_limit, 0);
    EXPECT_EQ(field(F::std_weight), padded("00.0"));
    EXPECT_EQ(field(F::weight_low_limit), padded("00.0"));
    EXPECT_EQ(field(F::lbm_top_limit), padded("0.0"));
    const CanvasOp* value = page1.FindText("70.0");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(value->font.size, 9);
    EXPECT_FALSE(value->font.bold);
}

TEST_F(DelkarSections, BodyCompositionCellsWordsAndRecordsOnScreenAndPaper) {
    std::map<QString, QVariant> row = fullRow();
    row["mbf_quantity"] = 12.4;
    row["mbf_low_limit"] = 10.2;
    row["mbf_top_limit"] = 16.3;
    row["lbm_quantity"] = QVariant();
    const struct {
        void (*draw)(platform::Recordset&);
        bool paper;
        double weightWordX, slmWordX;
        float bodyFatMax;
    } cases[] = {
        {Picture_Print_Measure_Body_Composition_DELKAR, false, 22, 22, 30},
        {REAL_Picture_Print_Measure_Body_Composition_DELKAR, true, 17, 19, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        MeasureInfo_Sheet_Limits_Init();
        DELKARPLUS_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(row);
        c.draw(rs);
        const platform::RecordingCanvas& on = c.paper ? printer : page1;
        EXPECT_EQ(placesOf(on, "12.4"), (Places{{97.2, 77.2}, {97.2, 91.2}, {97.2, 105.2}}));
        EXPECT_EQ(placesOf(on, "[10.2~16.3]"), (Places{{96.6, 109.2}}));
        EXPECT_EQ(placesOf(on, "Optimal").back(), std::make_pair(109.0, 101.7));
        EXPECT_EQ(placesOf(on, "3.9"), (Places{{68.2, 91.2}, {68.2, 105.2}}));
        EXPECT_EQ(placesOf(on, "70.0"), (Places{{10.2, 63.2}}));
        // The weight and soft-lean-mass words: x 17 and 19 on paper, 22 on screen.
        const auto wordAt = [&](double y) {
            for (const CanvasOp& op : on.OpsOf(CanvasOp::Text))
                if (std::abs(op.y1 - y) < 0.001 && (op.text == "Optimal" || op.text == "Upper" || op.text == "Low"))
                    return op.x1;
            return -1.0;
        };
        EXPECT_NEAR(wordAt(59.7), c.weightWordX, 0.001);
        EXPECT_NEAR(wordAt(87.7), c.slmWordX, 0.001);
        // A Null lean body mass: no value, no word, its range still printed.
        EXPECT_LT(wordAt(73.7), 0);
        EXPECT_FALSE(placesOf(on, "[" + QString::number(MeasureInfo_LBM.low_limit, 'f', 1) + "~" +
                                      QString::number(MeasureInfo_LBM.top_limit, 'f', 1) + "]")
                         .empty());
        EXPECT_EQ(MeasureInfo_LBM.standard, 0);
        EXPECT_EQ(MeasureInfo_BODYFAT.low_limit, 10.2f);
        EXPECT_EQ(MeasureInfo_BODYFAT.max_limit, c.bodyFatMax);  // all five on screen, the range on paper
        EXPECT_GT(MeasureInfo_SLM.min_limit, 0);
        EXPECT_GT(MeasureInfo_BCM.standard, 0);
        // Only the screen writes the export record.
        EXPECT_EQ(field(F::mbf_quantity), c.paper ? padded("") : padded("12.4"));
        if (!c.paper) {
            EXPECT_EQ(field(F::weight), padded("70.0"));
            EXPECT_EQ(field(F::lbm_quantity), padded(""));
            EXPECT_EQ(field(F::mbf_low_limit), padded("10.2"));
            EXPECT_EQ(field(F::mbf_top_limit), padded("16.3"));
            EXPECT_EQ(field(F::mineral_quantity), padded("3.9"));
        }
    }
}

TEST_F(DelkarSections, SegmentalMarksAndMasses) {
    // Every limit is 0 on a Null standard weight: a positive lean mass is over
    // its range (top row), a missing one (0) within it.
    std::map<QString, QVariant> row = fullRow();
    row["std_weight"] = QVariant();
    row["left_hand_muscle"] = 3.25;
    row["right_hand_muscle"] = QVariant();
    row["trunk_muscle"] = 25.3;
    row["left_foot_muscle"] = 10.25;
    row["right_foot_muscle"] = 10.25;
    row["left_hand_bmf"] = 1.1;
    row["right_hand_mbf"] = 1.2;
    row["trunk_mbf"] = 8.0;
    row["left_foot_mbf"] = 2.5;
    row["right_foot_mbf"] = 2.6;
    MeasureInfo_MBF.low_limit = 10;
    MeasureInfo_MBF.top_limit = 20;
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Part_Fat_Judge_DELKAR(rs);
    expectTexts(page1, {{"3.25", 145.6, 202},
                        {"25.30", 168, 202},
                        {"10.25", 178, 202},
                        {"10.25", 189.1, 202},
                        {"1.10", 145.6, 193.8},
                        {"8.00", 168, 193.8},
                        {"2.60", 190.1, 193.8},
                        // lean: left arm over, right arm (missing) optimal, legs and trunk over
                        {"v", 145.1, 136.2},
                        {"v", 184.2, 141},
                        {"v", 144.8, 164.3},
                        {"v", 184, 164.3},
                        {"v", 164.8, 145}});
    EXPECT_EQ(field(F::left_hand_muscle), padded("3.25"));
    EXPECT_EQ(field(F::right_hand_muscle), padded(""));
    EXPECT_EQ(field(F::left_hand_muscle_judge), padded("DEVELOP"));
    EXPECT_EQ(field(F::right_hand_muscle_judge), padded("OPTIMAL"));
    // The right arm has no lean mass: no percent fat, no fat mark, no word.
    EXPECT_EQ(field(F::right_hand_mbf_judge), padded(""));
    EXPECT_FALSE(field(F::left_hand_mbf_judge).trimmed().isEmpty());
    const CanvasOp* tick = page1.FindText("v");
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(tick->font.size, 8);
    EXPECT_TRUE(tick->font.bold);
    const CanvasOp* mass = page1.FindText("3.25");
    EXPECT_EQ(mass->font.size, 9);
    EXPECT_FALSE(mass->font.bold);

    // ENGLISH: the screen's marks on its own figure, the paper's where they stand
    // everywhere, in arial; the masses do not move.
    strMultiCountry = "ENGLISH";
    rs = newMeasure(row);
    Picture_Print_Measure_Part_Fat_Judge_DELKAR(rs);
    REAL_Picture_Print_Measure_Part_Fat_Judge_DELKAR(rs);
    expectTexts(page1, {{"v", 143.6, 138.2}, {"v", 187.7, 143}, {"v", 165.3, 148.7}, {"10.25", 178, 202}});
    expectTexts(printer, {{"v", 145.1, 136.2}, {"v", 184.2, 141}, {"v", 164.8, 145}, {"10.25", 189.1, 202}});
    EXPECT_EQ(printer.FindText("v")->font.name, "arial");
    EXPECT_EQ(page1.FindText("v")->font.name, QString::fromUtf8("굴림"));
}

TEST_F(DelkarSections, GraphBarsValuesAndScales) {
    std::map<QString, QVariant> row = fullRow();
    row["weight"] = 250.0;  // above the weight's maximum
    row["bmi"] = QVariant();
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Body_Composition_DELKAR(rs);
    page1.Clear();
    Picture_Print_Measure_Graph_DELKAR(rs);
    const auto bars = boxes(page1);
    ASSERT_GE(bars.size(), 5u);
    // Weight to the bar's end at the maximum; a Null BMI draws the bar of 0 without text.
    EXPECT_EQ(bars[0], (std::array<double, 4>{31, 139.6, 114.4, 140.8}));
    EXPECT_EQ(bars[1][1], 148.1);
    EXPECT_EQ(field(F::graph_weight), padded("250.0"));
    EXPECT_EQ(field(F::graph_weight_bar), padded("100"));
    EXPECT_EQ(field(F::graph_bmi), padded(""));
    expectTexts(page1, {{"250.0", 115.4, 138.9},
                        // the adult weight scale: labels 1.7 mm left of ticks 9.3 mm apart
                        {" 70", 38.3, 136.1},
                        {" 150", 112.7, 136.1},
                        // a man of 35: the age-18 BMI cells of the default set, "#0.0#"
                        {"14.5", 38, 144.5},
                        {"21.75", 65.9, 144.5},
                        {"35.0", 112.4, 144.5},
                        // his fat scales count 10, 12.5 ... 40
                        {" 12.5", 47.6, 152.9},
                        {" 40", 112.7, 161.3},
                        {" 70", 38.3, 169.8},
                        {"(%)", 117.1, 136.1},
                        {"(kg/m", 119.1, 144.4},
                        {"(%)", 117.1, 169.8}});
    // Zero-width ticks 0.075 mm right of their place, 0.7 mm high.
    bool tick = false;
    for (const auto& b : bars)
        if (b[0] == 40.075 && b[2] == 40.075 && b[1] == 134.8 && b[3] == 135.5) tick = true;
    EXPECT_TRUE(tick);
    EXPECT_EQ(page1.FindText(" 70")->font.size, 6);

    // A child of 12 gets the children's fat scales from the records; no age, no BMI or fat scale.
    row["age"] = 12;
    rs = newMeasure(row);
    MeasureInfo_PBFRATE = {};
    MeasureInfo_PBFRATE.min_limit = 5, MeasureInfo_PBFRATE.low_limit = 11, MeasureInfo_PBFRATE.standard = 15;
    MeasureInfo_PBFRATE.top_limit = 20, MeasureInfo_PBFRATE.max_limit = 40;
    Picture_Print_Measure_Graph_DELKAR(rs);
    expectTexts(page1, {{"7", 38.3, 152.9}, {"9", 47.6, 152.9}, {"11", 56.9, 152.9}, {"25", 84.8, 152.9},
                        {"40", 112.7, 152.9}});
    row["age"] = QVariant();
    rs = newMeasure(row);
    Picture_Print_Measure_Graph_DELKAR(rs);
    EXPECT_TRUE(placesOf(page1, "(kg/m").empty());
    EXPECT_EQ(placesOf(page1, "(%)"), (Places{{117.1, 136.1}, {117.1, 169.8}}));
}

TEST_F(DelkarSections, BodyTypeSquareAndItsExportName) {
    const struct {
        const char* code;
        std::array<double, 4> square;
        const char* name;
    } cases[] = {
        {":5", {189.8, 89.5, 191.8, 87.5}, "Obese I"},
        {"27", {145.1, 74.4, 147.1, 72.4}, "Thin Fat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        std::map<QString, QVariant> row = fullRow();
        row["fat_xy"] = c.code;
        DELKARPLUS_Measure_Data_For_Interface_INIT();
        tfResultDrawForInterface = false;
        platform::Recordset rs = newMeasure(row);
        Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(rs);
        ASSERT_EQ(boxes(page1).size(), 1u);
        EXPECT_EQ(boxes(page1)[0], c.square);
        EXPECT_EQ(page1.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbRed);
        EXPECT_EQ(field(F::body_type_name), padded("", 50));  // the preview stores no name
        tfResultDrawForInterface = true;
        Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(rs);
        EXPECT_EQ(field(F::body_type_name), padded(c.name, 50));
    }
    // Black-and-white paper: a black square.
    tfResultDrawForInterface = false;
    tfResultPrintColor = false;
    platform::Recordset rs = newMeasure(fullRow());
    REAL_Picture_Print_Measure_Body_Type_Judge_Table_DELKAR(rs);
    ASSERT_EQ(printer.OpsOf(CanvasOp::FilledBox).size(), 1u);
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbBlack);
}

TEST_F(DelkarSections, NutritionMarksFiguresAndTheKoreanNote) {
    MeasureInfo_PROTEIN.low_limit = 11, MeasureInfo_PROTEIN.top_limit = 13;  // 11.0 at the low limit: optimal
    MeasureInfo_MINERAL.low_limit = 3, MeasureInfo_MINERAL.top_limit = 3.5f;  // 3.9 above: over
    MeasureInfo_BCM.low_limit = 37, MeasureInfo_BCM.top_limit = 40;           // 36.0 below: under
    std::map<QString, QVariant> row = fullRow();
    row["bujong_judge"] = "2";
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Nutritional_Assessment_DELKAR(rs);
    expectTexts(page1, {{"V", 40.5, 243.6},
                        {"V", 52.4, 250.1},
                        {"V", 28.8, 256.6},
                        {"V", 40.5, 264.6},
                        {" 1620", 38, 270.1},
                        {" 2300", 38, 276.4},
                        {QString::fromUtf8("*1일필요열량은 계산치입니다."), 6, 284}});
    EXPECT_EQ(field(F::protein_judge), padded("(Optimal)"));
    EXPECT_EQ(field(F::mineral_judge), padded("(Well)"));
    EXPECT_EQ(field(F::bcm_judge), padded("(Under)"));
    EXPECT_EQ(field(F::edema_judge), padded("LOW EDEMA"));
    EXPECT_EQ(field(F::bmr), padded("1620"));
    EXPECT_EQ(page1.FindText(QString::fromUtf8("*1일필요열량은 계산치입니다."))->font.size, 6);

    // With pedometer data the average and its note; an unknown edema code blanks its field.
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2510;
    row["bujong_judge"] = QVariant();
    rs = newMeasure(row);
    Picture_Print_Measure_Nutritional_Assessment_DELKAR(rs);
    expectTexts(page1, {{" 2510", 38, 276.4},
                        {QString::fromUtf8("*1일필요열량은 라이프코더를 이용한 실제 측정치입니다."), 6, 284}});
    EXPECT_EQ(field(F::calory), padded("2510"));
    EXPECT_EQ(field(F::edema_judge), padded(""));
    // ENGLISH: no note; the printer writes no field.
    strMultiCountry = "ENGLISH";
    DELKARPLUS_Measure_Data_For_Interface_INIT();
    rs = newMeasure(row);
    REAL_Picture_Print_Measure_Nutritional_Assessment_DELKAR(rs);
    expectTexts(printer, {{" 2510", 38, 276.4}});
    EXPECT_EQ(printer.OpsOf(CanvasOp::Text).size(), 5u);  // three marks and two figures
    EXPECT_EQ(field(F::calory), padded(""));
}

TEST_F(DelkarSections, ChangeShowsTheNewestFiveAndTheBodyAge) {
    for (int i = 0; i < 6; ++i) newMeasure({{"weight", 60.0 + i}, {"mbf_quantity", 10.0 + i}});
    std::map<QString, QVariant> row = fullRow();
    row["body_age"] = QVariant();
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Body_Composition_Change_DELKAR(rs);
    // The shown measurement at the bottom, the four before it 7, then 6 mm higher each.
    expectTexts(page1, {{" 0", 98, 276.6},
                        {"24.07.07", 64, 269.9},
                        {"70.0", 82, 269.9},
                        {"15.0", 97, 269.9},
                        {"51.0", 113, 269.9},
                        {"65.0", 82, 262.9},
                        {"64.0", 82, 256.9},
                        {"63.0", 82, 250.9},
                        {"24.07.03", 64, 244.9},
                        {"62.0", 82, 244.9}});
    EXPECT_TRUE(placesOf(page1, "61.0").empty());
    EXPECT_EQ(field(F::body_age), padded("0"));
    EXPECT_EQ(page1.FindText(" 0")->font.size, 9);
    EXPECT_EQ(page1.FindText("70.0")->font.size, 8);
    // On paper in ENGLISH the face is arial, on screen 굴림.
    strMultiCountry = "ENGLISH";
    rs = newMeasure(row);
    Picture_Print_Measure_Body_Composition_Change_DELKAR(rs);
    rs.MoveLast();
    REAL_Picture_Print_Measure_Body_Composition_Change_DELKAR(rs);
    EXPECT_EQ(page1.FindText(" 0")->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(printer.FindText(" 0")->font.name, "arial");
}

TEST_F(DelkarSections, NuvaGraphOnItsScaleByCountryAndValidity) {
    strSelectMachine = "NUVA";
    NUVA_Data_For_Interface_INIT();
    const auto limits = [] {
        for (MeasureInfo_Limit_Structure* r : {&MeasureInfo_BMI, &MeasureInfo_PBFRATE, &MeasureInfo_SLM}) {
            r->min_limit = 5, r->low_limit = 18, r->standard = 22, r->top_limit = 25, r->max_limit = 60;
        }
        MeasureInfo_Weight.min_limit = 40, MeasureInfo_Weight.low_limit = 55, MeasureInfo_Weight.standard = 65;
        MeasureInfo_Weight.top_limit = 75, MeasureInfo_Weight.max_limit = 100;
    };
    // The bars of 1.2 mm (the ticks are 0.7 mm high).
    const auto bars = [&](const platform::RecordingCanvas& c) {
        std::vector<std::array<double, 4>> out;
        for (const auto& b : boxes(c))
            if (std::abs(b[3] - b[1] - 1.2) < 0.01) out.push_back(b);
        return out;
    };
    const struct {
        const char* country;
        double weight, pbf;
        double origin, top, end;
        size_t rows;
    } cases[] = {
        {"JAPAN", 65, 20, 29.3, 162.5, 71.75, 4},   // at the standard
        {"JAPAN", 75, 2.9, 29.3, 162.5, 82, 2},     // at the top; an invalid measurement: weight and BMI
        {"JAPAN", 100, 3.0, 29.3, 162.5, 118, 4},   // at the maximum
        {"KOREA", 65, 20, 29.1, 153, 71.75, 4},     // 9.5 mm higher, from 29.1
        {"CHINA", 65, 20, 29.6, 152.7, 72.25, 4},   // 9.8 mm higher and 0.5 mm right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + std::to_string(c.weight));
        strMultiCountry = c.country;
        std::map<QString, QVariant> row = fullRow();
        row["weight"] = c.weight;
        row["pbf_rate"] = c.pbf;
        platform::Recordset rs = newMeasure(row);
        limits();
        ModResultPrintNUVA::Picture_Print_Measure_Graph_NUVA(rs);
        const auto drawn = bars(page1);
        ASSERT_EQ(drawn.size(), c.rows);
        EXPECT_NEAR(drawn[0][0], c.origin, 0.001);
        EXPECT_NEAR(drawn[0][1], c.top, 0.001);
        EXPECT_NEAR(drawn[0][2], c.end, 0.001);
        EXPECT_EQ(placesOf(page1, "(%)").size(), c.rows == 4 ? 3u : 1u);
    }
    EXPECT_EQ(NUVA_Data_For_Interface.number(static_cast<int>(NUVA_Field::graph_weight) + 1), padded("65.0"));
    EXPECT_EQ(NUVA_Data_For_Interface.number(static_cast<int>(NUVA_Field::graph_weight_bar) + 1), padded("47"));
    // The NUVA adult fat labels in "#0.0" at the NUVA steps; the BMI scale 0.3 mm right outside JAPAN.
    expectTexts(page1, {{"10.0", 39.7 + 0.5 - 1.7, 175 - 9.8 + 1.3},
                        {"40.0", 39.7 + 0.5 + 78.3 - 1.7, 175 - 9.8 + 1.3},
                        {"35.00", 116.9 + 0.3, 166.5 - 9.8 + 1.3}});
    NUVA_Data_For_Interface_INIT();
}

TEST_F(DelkarSections, NuvaBodyTypeMarkAndCommentByAgeAndSex) {
    strSelectMachine = "NUVA";
    strMultiCountry = "KOREA";
    NUVA_Data_For_Interface_INIT();
    writeLanguageIni("[INI_QALM410_BODY_TYPE_COMMENT]\nQALM410_55=Woman of thirty|standard\nQALM410_54=Man of thirty\n"
                     "QALM410_0=No judgement, too little fat\n");
    const struct {
        const char* sex;
        double pbf;
        QStringList lines;
    } cases[] = {
        {"0", 20, {"Woman of thirty", "standard"}},
        {"1", 20, {"Man of thirty"}},
        {"1", 2.5, {"No judgement, too little fat"}},  // invalid: comment 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex + std::to_string(c.pbf));
        std::map<QString, QVariant> row = fullRow();
        row["sex"] = c.sex;
        row["age"] = 30;
        row["fat_xy"] = "52";  // column 5, row 2: Standard
        row["pbf_rate"] = c.pbf;
        platform::Recordset rs = newMeasure(row);
        ModResultPrintNUVA::Picture_Print_Measure_Body_Type_Judge_Table_NUVA(rs);
        const auto pictures = page1.OpsOf(CanvasOp::Image);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_NEAR(pictures[0].x1, 152.5, 0.001);
        EXPECT_NEAR(pictures[0].y1, 69.5, 0.001);
        for (int i = 0; i < c.lines.size(); ++i) EXPECT_TRUE(textAt(page1, c.lines[i], 10, 234 + 4 * i));
        EXPECT_EQ(NUVA_Data_For_Interface.number(static_cast<int>(NUVA_Field::body_type_name) + 1), padded("Standard"));
        EXPECT_EQ(NUVA_Data_For_Interface.number(static_cast<int>(NUVA_Field::body_type_comment) + 1).trimmed(),
                  c.lines.join(' ').replace(',', ' '));
    }
    // Edema: the note alone.
    std::map<QString, QVariant> row = fullRow();
    row["bujong_judge"] = 3;
    platform::Recordset rs = newMeasure(row);
    ModResultPrintNUVA::Picture_Print_Measure_Body_Type_Judge_Table_NUVA(rs);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Image).empty());
    EXPECT_FALSE(textAt(page1, "Man of thirty", 10, 234));
    NUVA_Data_For_Interface_INIT();
}
