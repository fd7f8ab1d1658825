// The QALM 410 sheet on millimetre recording canvases: the entry's order and
// progress, the body composition with the analyser's own limits, the graph, the
// control target and practical panels, the body-type cell, the abdominal blocks
// and their mappers. Places, texts and fields are written out by hand from the
// sheet's description, not from the sections' tables.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_entries.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;
using namespace ModResultPrintQALM410;
using namespace ModResultPrintQALM410Real;

namespace {

using Row = std::map<QString, QVariant>;

class Qalm410Sheet : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "QALM 410";
        strMultiCountry = "ENGLISH";
        member = addMember("000410");
        SUVO_Measure_Data_For_Interface_INIT();
        MeasureInfo_Sheet_Limits_Init();  // as the entry leaves them for its first section
    }
    void TearDown() override {
        tfResultDrawForInterface = false;
        tfWaistDisplayState = false;
        strLifeCorderSelect.clear();
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        SUVO_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // The canvases cleared and the member's measurements with a new one: a valid
    // male measurement of 35 with these columns changed.
    platform::Recordset newMeasure(const Row& change) {
        Row row{{"sex", "1"},          {"age", 35},           {"weight", 70.0},       {"std_weight", 66.0},
                {"pbf_rate", 20.0},    {"bmi", 23.1},         {"lbm_quantity", 56.0}, {"muscle_quantity", 52.5},
                {"tbw_quantity", 40.0}, {"protein_quantity", 11.0}, {"mineral_quantity", 3.9},
                {"mbf_quantity", 14.0}, {"impedance", 480}};
        for (const auto& [k, v] : change) row[k] = v;
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        addMeasure(member, "000410", QDate(2024, 9, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        platform::Recordset rs = measures(member);
        rs.MoveLast();
        return rs;
    }
    static QString field(int number) { return SUVO_Measure_Data_For_Interface.number(number).trimmed(); }
    // The filled boxes of a canvas whose top is y (to a hundredth of a mm).
    static std::vector<CanvasOp> barsAt(const RecordingCanvas& c, double y) {
        std::vector<CanvasOp> bars;
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.01) bars.push_back(op);
        return bars;
    }

    RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};

QStringList ran(const RecordingCanvas& c) {
    QStringList names;
    for (const QString& n : c.Notes())
        if (n.startsWith("Get_Member") || n.startsWith("Picture_") || n.startsWith("REAL_Picture") ||
            n.startsWith("progress"))
            names << n;
    return names;
}

QStringList sections(const QString& prefix, bool japan) {
    QStringList s{"Picture_Print_Measure_Body_Composition_QALM410",
                  "Picture_Print_Measure_Body_Type_Judge_Table_QALM410",
                  "Picture_Print_Measure_Control_target_QALM410",
                  "Picture_Print_Measure_Practical_QALM410",
                  "Picture_Print_Measure_Graph_QALM410",
                  japan ? "Picture_Print_Measure_Abdominal_Analysis_QALM410"
                        : "Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG",
                  "Picture_Print_Measure_Part_Fat_Judge_QALM410",
                  "Picture_Print_Measure_Blood_Data_QALM410",
                  "Picture_Print_EDEMA_Judge_QALM410"};
    for (QString& name : s) name.prepend(prefix);
    return s;
}

TEST_F(Qalm410Sheet, EntryDrawsEverySectionInOrderOnScreenAndPaper) {
    // Waist data or not, the abdominal block is drawn; only JAPAN takes its own.
    for (const char* country : {"ENGLISH", "KOREA", "JAPAN"}) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        const bool japan = QString(country) == "JAPAN";
        platform::Recordset rs = newMeasure({{"whr_rate", QVariant()}, {"vsr", 0}});
        MeasureInfo_BONESLIM.top_limit = 4;
        Get_Member_Result_Print_QALM410(0, rs, 0);
        QStringList expected{"Get_Member_Result_Print_QALM410", "Picture_Print_Member_Info_QALM410"};
        EXPECT_EQ(ran(page1), expected + sections("", japan));
        EXPECT_EQ(MeasureInfo_BONESLIM.top_limit, 0);

        rs = newMeasure({});
        Get_Member_Result_Print_QALM410(0, rs, -1);
        const QStringList real = sections("REAL_", japan);
        const QStringList paper{"Get_Member_Result_Print_QALM410",
                                "progress 20",
                                "REAL_Picture_Print_Member_Info_QALM410",
                                "progress 30",
                                real[0], "progress 40", real[1], "progress 50", real[2], "progress 60",
                                real[3], "progress 70", real[4], "progress 80", real[5], "progress 90",
                                real[6], real[7], real[8], "progress 100"};
        EXPECT_EQ(ran(printer), paper);
        EXPECT_TRUE(ran(page1).isEmpty());
    }
}

TEST_F(Qalm410Sheet, AnInvalidMeasurementDrawsOnlyTheWeightRows) {
    // pbf_rate 2.9: the weight lines, the weight and BMI bars, the impedance;
    // fields 13 to 30, 35 to 45 keep what they held; the limits are filled all the same.
    struct Case {
        QVariant pbf;
        bool valid;
    } cases[] = {{2.9, false}, {QVariant(), false}, {3.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pbf.toString().toStdString());
        SUVO_Measure_Data_For_Interface_INIT();
        for (int n : {13, 30, 35, 38, 39, 43, 44, 45}) SUVO_Measure_Data_For_Interface.setAt(n - 1, "kept");
        platform::Recordset rs = newMeasure({{"pbf_rate", c.pbf}, {"whr_rate", 0.86}, {"bmr", 1500},
                                             {"body_age", 33}, {"calory", 2200}});
        Get_Member_Result_Print_QALM410(0, rs, 0);
        EXPECT_EQ(field(8), "70.0");
        EXPECT_EQ(field(11), "66.0");
        EXPECT_EQ(field(31), "70.0");
        EXPECT_EQ(field(46), "480");
        EXPECT_GT(MeasureInfo_SLM.standard, 0);
        EXPECT_GT(MeasureInfo_PBFRATE.top_limit, 0);
        EXPECT_GT(MeasureInfo_TBW.top_limit, 0);
        for (int n : {13, 30, 35, 38, 39, 43, 44, 45})
            EXPECT_EQ(field(n) == "kept", !c.valid) << "field " << n;
        EXPECT_EQ(textAt(page1, "56.0", 13, 89.2).has_value(), c.valid);  // lean body mass
        EXPECT_EQ(barsAt(page1, 173.5).size(), c.valid ? 1u : 0u);       // the PBF bar
        EXPECT_EQ(barsAt(page1, 156.5).size(), 1u);                      // the weight bar
        EXPECT_EQ(barsAt(page1, 207).size(), c.valid ? 1u : 0u);         // the W.H.R. bar
        EXPECT_TRUE(textAt(page1, " 480", 112, 212.8));
        if (c.valid) {
            EXPECT_EQ(field(39), "0.86");
            EXPECT_EQ(field(43), "33");
            EXPECT_EQ(field(44), "1500");
            EXPECT_EQ(field(45), "2200");
        }
    }
}

TEST_F(Qalm410Sheet, BodyCompositionTakesTheAnalysersLimitsWhereItSentThem) {
    // ENGLISH: 2 mm right and 0.8 mm higher than the table's places.
    platform::Recordset rs = newMeasure({{"weight", 8.5}, {"weight_low_limit", 60.0}, {"weight_top_limit", QVariant()},
                                         {"muscle_low_limit", 40.0}, {"tbw_min_limit", QVariant()}});
    Picture_Print_Measure_Body_Composition_QALM410(rs);
    // The computed top is 1.1 x 66 = 72.6; the weight is under the measured low.
    expectTexts(page1, {{"08.5", 13, 75.7}, {"[60.0~72.6]", 13, 79.7}});
    const auto word = page1.FindText("Low");  // printed without its "/"
    ASSERT_TRUE(word);
    EXPECT_NEAR(word->x1, 24, 1e-3);
    EXPECT_EQ(field(8), "08.5");
    EXPECT_EQ(field(9), "60.0");
    EXPECT_EQ(field(10), "72.6");
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.low_limit, 60);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.top_limit, 72.6f);
    // The muscle low is the analyser's, the standard and the ends stay computed.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM.low_limit, 40);
    EXPECT_NEAR(MeasureInfo_SLM.standard, 50.5, 0.05);
    EXPECT_EQ(MeasureInfo_TBW.min_limit, 0);
    EXPECT_EQ(MeasureInfo_BCM.standard, 0);

    // JAPAN on paper: the table's x, 0.5 mm higher; a beauty weight of 0 prints nothing.
    strMultiCountry = "JAPAN";
    rs = newMeasure({{"beauty_weight", 0}});
    REAL_Picture_Print_Measure_Body_Composition_QALM410(rs);
    expectTexts(printer, {{"70.0", 11, 76}, {"66.0", 42.2, 76}});
    EXPECT_EQ(printer.FindText("Beauty Weight"), nullptr);
}

TEST_F(Qalm410Sheet, GraphRowsScaleLabelsAndTheirFields) {
    strMultiCountry = "KOREA";
    platform::Recordset rs = newMeasure({{"age", 10}, {"sex", "2"}});
    MeasureInfo_Weight = {50, 60, 66, 0, 72, 99};
    MeasureInfo_PBFRATE = {5, 15, 20, 25, 40};
    Picture_Print_Measure_Graph_QALM410(rs);
    // The weight row's labels, the children's fat labels (age 10, not sex 1) and the units.
    expectTexts(page1, {{" 70", 38.2, 152.7},
                        {" 100", 69.45, 152.7},
                        {" 150", 116.3, 152.7},
                        {"4.5", 37.9, 169.3},
                        {"44.5", 116, 169.3},
                        {"(%)", 121.1, 152.7}});
    // The BMI unit after the last BMI label (two decimals), with room between.
    page1.SetFontSize(6);
    const CanvasOp* last = page1.FindText("29.40");
    const CanvasOp* unit = page1.FindText("(kg/m");
    ASSERT_TRUE(last && unit);
    EXPECT_NEAR(unit->x1, std::max(121.1, last->x1 + page1.TextWidth("29.40") + 0.6), 1e-3);
    // Weight 70 between standard 66 and top 72: 71.15 + 4 / 6 x 10.65.
    const auto weight = barsAt(page1, 156.5);
    ASSERT_EQ(weight.size(), 1u);
    EXPECT_NEAR(weight[0].x1, 29.2, 1e-3);
    EXPECT_NEAR(weight[0].x2, 78.25, 1e-2);
    EXPECT_EQ(field(32), "55");

    // Mapper ends: on the maximum 118, on the minimum 30.2, limits of 0 put 0 and more at 118.
    EXPECT_FLOAT_EQ(Get_Geaph_Width_QALM410(100, 80, 70, 60, 50, 100), 118);
    EXPECT_FLOAT_EQ(Get_Geaph_Width_QALM410(100, 80, 70, 60, 50, 50), 30.2f);
    EXPECT_FLOAT_EQ(Get_Geaph_Width_QALM410(0, 0, 0, 0, 0, 0), 118);
}

TEST_F(Qalm410Sheet, ControlTargetBarsControlsAndValidity) {
    auto limits = [] {
        MeasureInfo_Weight = {40, 54, 60, 0, 66, 90};
        MeasureInfo_SLM = {10, 20, 22, 24, 40};
        MeasureInfo_MBF = {5, 15, 17.5f, 20, 40};
    };
    // The weight bar from 152 (dy 3 outside ENGLISH): on the standard 167 and 50,
    // at the maximum 182 and 100, at the minimum 153 and 3.
    struct Bar {
        double weight, end;
        const char* rate;
    } bars[] = {{60, 167, "50"}, {95, 182, "100"}, {30, 153, "3"}};
    strMultiCountry = "KOREA";
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.weight);
        platform::Recordset rs = newMeasure({{"weight", b.weight}});
        limits();
        Picture_Print_Measure_Control_target_QALM410(rs);
        const auto bar = barsAt(page1, 261.5);
        ASSERT_GE(bar.size(), 1u);
        EXPECT_NEAR(bar[0].x1, 152, 1e-3);
        EXPECT_NEAR(bar[0].x2, b.end, 1e-3);
        EXPECT_EQ(field(76), b.rate);
    }
    // Muscle controls against L 20, S 22, T 24; fat control in tenths; Null as 0.
    struct Control {
        double muscle;
        QVariant fat;
        const char* muscleText;
        const char* fatText;
    } controls[] = {{19.9, -35, "(-0.1)", "(-3.5)"},
                    {20.0, 12, "(-2.0)", "(+1.2)"},
                    {22.0, QVariant(), "(+0.0)", "(+0.0)"},
                    {24.0, 0, "(+2.0)", "(+0.0)"},
                    {24.5, 0, "(+0.5)", "(+0.0)"}};
    for (const Control& c : controls) {
        SCOPED_TRACE(c.muscle);
        platform::Recordset rs = newMeasure({{"muscle_quantity", c.muscle}, {"mbf_control_value", c.fat}});
        limits();
        Picture_Print_Measure_Control_target_QALM410(rs);
        expectTexts(page1, {{c.muscleText, 188, 253.5}, {c.fatText, 188, 246.5}, {"(+0.0)", 188, 260.5}});
        EXPECT_EQ(field(69), c.muscleText);
        EXPECT_EQ(field(64), c.fatText);
    }
    // Invalid: the weight row only; the paper writes the numbers but not the two controls.
    SUVO_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure({{"pbf_rate", 2.9}});
    limits();
    Picture_Print_Measure_Control_target_QALM410(rs);
    EXPECT_EQ(page1.FindText("(+0.0)") != nullptr, true);
    EXPECT_EQ(barsAt(page1, 247.5).size(), 0u);
    EXPECT_EQ(barsAt(page1, 254.5).size(), 0u);
    EXPECT_EQ(field(64), "");
    EXPECT_EQ(field(73), "");
    EXPECT_EQ(field(75), "60.0");
    SUVO_Measure_Data_For_Interface_INIT();
    rs = newMeasure({});
    limits();
    REAL_Picture_Print_Measure_Control_target_QALM410(rs);
    EXPECT_EQ(field(64), "");
    EXPECT_EQ(field(69), "");
    EXPECT_EQ(field(71), "22.0");
    EXPECT_EQ(field(74), "(+0.0)");
    expectTexts(printer, {{"70.0", 190.5, 257.5}, {"60.0 (STD)", 163, 258}});
}

TEST_F(Qalm410Sheet, PracticalSharesAndTheEmptyBar) {
    platform::Recordset rs = newMeasure({{"tbw_quantity", 36.2}, {"protein_quantity", 9.8},
                                         {"mineral_quantity", 3.4}, {"mbf_quantity", 15.6}});
    Picture_Print_Measure_Practical_QALM410(rs);
    EXPECT_EQ(field(85), "55");
    EXPECT_EQ(field(86), "15");
    EXPECT_EQ(field(87), "5");
    EXPECT_EQ(field(88), "25");
    // ENGLISH: the bar 1 mm higher (278), the segments 0.633 mm a percent.
    const auto bar = barsAt(page1, 278);
    ASSERT_EQ(bar.size(), 4u);
    EXPECT_NEAR(bar[0].x2 - bar[0].x1, 34.815, 1e-3);
    EXPECT_NEAR(bar[3].x2 - bar[3].x1, 15.825, 1e-3);
    EXPECT_EQ(barsAt(page1, 283.8).size(), 4u);  // the legend squares stay

    SUVO_Measure_Data_For_Interface_INIT();
    strMultiCountry = "JAPAN";
    rs = newMeasure({{"pbf_rate", 2.9}});
    Picture_Print_Measure_Practical_QALM410(rs);
    // Only the title bar across the frame's top (JAPAN's frame from x 131.6, y 272.3).
    const auto filled = page1.OpsOf(CanvasOp::FilledBox);
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(platform::RecordingCanvas::Describe(filled[0]), "FB (131.8,272.5)-(204.8,277.3) fg=604018");
    const auto frame = page1.OpsOf(CanvasOp::Box);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_NEAR(frame[0].x2, 200, 1e-3);
    EXPECT_EQ(field(77), "");
    EXPECT_EQ(field(85), "");
}

TEST_F(Qalm410Sheet, BodyTypeMarkByCellAndCommentByCountry) {
    writeLanguageIni("[INI_QALM410_BODY_TYPE_COMMENT]\r\nQALM410_44=First line|second line\r\n"
                     "QALM410_9=Athletic comment\r\n[INI_BODY_TYPE_EDEMA]\r\nstrBodyTypeThirdEdema=Edema!\r\n");
    strMultiCountry = "KOREA";
    struct Case {
        const char* code;
        double x, y;
        const char* word;
        QStringList lines;
    } cases[] = {{"55", 152.5, 51, "Over fat%", {"First line", "second line"}},
                 {":0", 175, 88, "Athletic", {"Athletic comment"}},
                 {"", 130.2, 88, "Low fat Low weight", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        platform::Recordset rs = newMeasure({{"fat_xy", c.code}});
        Picture_Print_Measure_Body_Type_Judge_Table_QALM410(rs);
        const auto marks = page1.OpsOf(CanvasOp::Image);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_NEAR(marks[0].x1, c.x, 1e-3);
        EXPECT_NEAR(marks[0].y1, c.y, 1e-3);
        EXPECT_NEAR(marks[0].x2 - marks[0].x1, 6, 1e-3);
        EXPECT_NEAR(marks[0].y2 - marks[0].y1, 8, 1e-3);
        EXPECT_EQ(field(48), c.word);
        for (int i = 0; i < c.lines.size(); ++i) EXPECT_TRUE(textAt(page1, c.lines[i], 10, 234 + 4 * i));
        EXPECT_EQ(field(63), c.lines.join("|"));
    }
    // Edema: no mark, the edema text in its place and in the word's field.
    platform::Recordset rs = newMeasure({{"fat_xy", "55"}, {"bujong_judge", 3}});
    Picture_Print_Measure_Body_Type_Judge_Table_QALM410(rs);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Image).empty());
    EXPECT_TRUE(textAt(page1, "Edema!", 155, 41.5));
    EXPECT_EQ(field(48), "Edema!");
    // An invalid measurement takes comment 0.
    rs = newMeasure({{"fat_xy", "55"}, {"pbf_rate", 2.9}});
    Picture_Print_Measure_Body_Type_Judge_Table_QALM410(rs);
    EXPECT_EQ(field(63), "");
}

TEST_F(Qalm410Sheet, AbdominalBlocksByCountry) {
    // Outside JAPAN: the female W.H.R. of 0.85 ends at 60.7; no caption; the
    // pedometer's average and its caption key where the member has one.
    strMultiCountry = "ENGLISH";
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2345;
    platform::Recordset rs = newMeasure({{"sex", "2"}, {"whr_rate", 0.85}, {"bmr", 1234}, {"calory", 2000},
                                         {"body_age", 40}});
    Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG(rs);
    const auto bar = barsAt(page1, 207);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NEAR(bar[0].x2, 60.7, 1e-3);
    expectTexts(page1, {{"0.70", 39.3, 202}, {"0.85", 57.8, 202}, {"0.85", 61.7, 205.5}, {"1234", 33, 212.8},
                        {"2345", 72, 212.8}, {"  40", 112, 204.5}});
    EXPECT_EQ(page1.FindText("(W.H.R.)"), nullptr);
    EXPECT_EQ(field(40), "62");
    EXPECT_EQ(field(45), "2345");
    EXPECT_EQ(page1.FindText("2345")->font.name, "arial");

    // A VUVI pedometer: no energy and its field untouched.
    SUVO_Measure_Data_For_Interface_INIT();
    strLifeCorderSelect = "VUVI";
    rs = newMeasure({{"whr_rate", 0}, {"calory", 2000}});
    Picture_Print_Measure_Abdominal_Analysis_QALM410_ENG(rs);
    EXPECT_EQ(page1.FindText("2000"), nullptr);
    EXPECT_EQ(field(45), "");
    EXPECT_TRUE(barsAt(page1, 207).empty());

    // JAPAN: level 25 prints 20 and ends at 88; the V.S.R. without a W.H.R.;
    // with VUVI the impedance line moves up to 226.5.
    strMultiCountry = "JAPAN";
    rs = newMeasure({{"whr_level", 25}, {"whr_rate", 0}, {"vsr", 0.361}, {"calory", 2000}});
    Picture_Print_Measure_Abdominal_Analysis_QALM410(rs);
    expectTexts(page1, {{" 20", 88, 220}, {"(V.S.R.)", 15.5, 206}, {" 0.323", 39.3, 202}, {"2000", 112, 221.3},
                        {"Impedance : 480", 93, 226.5}});
    EXPECT_EQ(field(41), "20");
    EXPECT_EQ(field(42), "100");
    EXPECT_EQ(field(39), "0.361");
    // A level of 0 draws no level bar; an invalid measurement shows the impedance and the waist's field only.
    strLifeCorderSelect.clear();
    tfWaistDisplayState = true;
    SUVO_Measure_Data_For_Interface_INIT();
    rs = newMeasure({{"pbf_rate", 2}, {"whr_level", 0}, {"whr_rate", 0.9}, {"waist_measurement", 85.5}});
    Picture_Print_Measure_Abdominal_Analysis_QALM410(rs);
    EXPECT_EQ(page1.Texts(), QStringList{"Impedance : 480"});
    EXPECT_TRUE(textAt(page1, "Impedance : 480", 93, 229));
    EXPECT_EQ(field(47), "85.5");
    EXPECT_EQ(field(46), "480");
    EXPECT_EQ(field(41), "");
}

// In JAPAN the V.S.R. is read through "#0.000#" on screen and through "#0.00#" on
// paper: 0.3617 keeps its fourth decimal on screen only, which places the bar's
// end and its text; both print "0.362".
TEST_F(Qalm410Sheet, JapanVsrReadMaskOnScreenAndOnPaper) {
    strMultiCountry = "JAPAN";
    const auto end = [](float v) {
        const MeasureInfo_Limit_Structure& l = kit::kVsrLimits;
        return Get_WHR_VFA_Geaph_Width_QALM410(l.max_limit, l.top_limit, l.standard, l.low_limit, l.min_limit, v);
    };
    ASSERT_GT(std::abs(end(0.3617f) - end(0.362f)), 0.01f);
    platform::Recordset rs = newMeasure({{"whr_rate", 0}, {"vsr", "0.3617"}});
    Picture_Print_Measure_Abdominal_Analysis_QALM410(rs);
    REAL_Picture_Print_Measure_Abdominal_Analysis_QALM410(rs);
    const struct {
        const RecordingCanvas* canvas;
        float read;
    } cases[] = {{&page1, 0.3617f}, {&printer, 0.362f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        const auto bar = barsAt(*c.canvas, 207);
        ASSERT_EQ(bar.size(), 1u);
        EXPECT_NEAR(bar[0].x2, end(c.read), 1e-4);
        const CanvasOp* value = c.canvas->FindText("0.362");
        ASSERT_TRUE(value);
        EXPECT_NEAR(value->x1, end(c.read) + 1, 1e-4);
        EXPECT_NEAR(value->y1, 205.5, 1e-4);
    }
    EXPECT_EQ(field(39), "0.362");
}

TEST(Qalm410Mappers, WhrAndLevelScales) {
    // Female W.H.R. limits on the QALM 410 scale.
    const auto w410 = [](float v) { return Get_WHR_VFA_Geaph_Width_QALM410(1.3f, 0.85f, 0.775f, 0.7f, 0, v); };
    EXPECT_FLOAT_EQ(w410(0.85f), 60.7f);
    EXPECT_FLOAT_EQ(w410(0.775f), 51.15f);
    EXPECT_FLOAT_EQ(w410(0.7f), 41.6f);
    EXPECT_NEAR(w410(0.74f), 46.69, 5e-3);
    EXPECT_FLOAT_EQ(w410(1.3f), 80);
    EXPECT_FLOAT_EQ(w410(0), 30.2f);
    // Male limits on the QALM 610 scale; the KOREA scale's ends.
    EXPECT_NEAR(Get_WHR_VFA_Geaph_Width_QALM610(1.5f, 0.9f, 0.825f, 0.75f, 0, 0.8f), 40.97, 1e-2);
    EXPECT_FLOAT_EQ(Get_WHR_VFA_Geaph_Width_QALM610_KOR(1.5f, 0.9f, 0.825f, 0.75f, 0, 2), 194);
    EXPECT_FLOAT_EQ(Get_WHR_VFA_Geaph_Width_QALM610_KOR(1.5f, 0.9f, 0.825f, 0.75f, 0, 0), 145.5f);
    int16_t level = 0;
    EXPECT_NEAR(VFA_Level_Graph_QALM410(level), 32.3, 1e-3);
    EXPECT_EQ(level, 1);
}

}  // namespace
