// The imperial-unit sheet on millimetre recording canvases: the value record in
// pounds, the entry's order and the TRELLIMAR 520 mode flags, the feet-inch
// header, the control target and the body-type marks. Places, texts and fields
// are written out by hand from the sheet's description, not from its tables.
#include "sheet_fixture.h"

#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/link_state.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "devicelink/control/device_commands.h"
#include "platform/vbformat.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/imperial/imperial_entries.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

#include <QDate>
#include <QLabel>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;
using namespace ModResultPrintUSA;

namespace {

using Row = std::map<QString, QVariant>;

class ImperialSheet : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        strSelectMachine = "TRELLIMAR 520";
        strMultiCountry = "ENGLISH";
        tfCurrentIsKgLb = true;
        savedDetail = strTL520DetailModel;
        std::copy(std::begin(tfTL520FeatureFlags), std::end(tfTL520FeatureFlags), savedFlags);
        member = addMember("000520");
        TL520_Measure_Data_For_Interface_INIT();
        MeasureInfo_Sheet_Limits_Init();
    }
    void TearDown() override {
        strTL520DetailModel = savedDetail;
        std::copy(std::begin(savedFlags), std::end(savedFlags), tfTL520FeatureFlags);
        TL520_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    // A valid male measurement of 35 in pounds with these columns changed.
    platform::Recordset newMeasure(const Row& change) {
        Row row{{"sex", "1"},           {"age", 35},           {"weight", 154.3},      {"std_weight", 145.0},
                {"height", 69.5},       {"pbf_rate", 20.0},    {"bmi", 23.1},          {"lbm_quantity", 123.5},
                {"tbw_quantity", 90.0}, {"mbf_quantity", 30.8}, {"impedance", 480},    {"bmr", 1650},
                {"fat_xy", "55"},       {"bujong_judge", 1},   {"edema", 0.381}};
        row["IsKgLb"] = tfCurrentIsKgLb ? 1 : 0;  // TRELLIMAR 520 reads the rows of the member's unit
        for (const auto& [k, v] : change) row[k] = v;
        page1.Clear();
        printer.Clear();
        exportPage.Clear();
        addMeasure(member, "000520", QDate(2024, 9, 1).addDays(day++).toString("yyyy-MM-dd"), "08:15:00", row);
        platform::Recordset rs = measures(member);
        rs.MoveLast();
        return rs;
    }
    static QString field(int number) { return TL520_Measure_Data_For_Interface.number(number).trimmed(); }
    static bool ran(const RecordingCanvas& c, const QString& name) { return c.Notes().contains(name); }

    RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
    QString savedDetail;
    bool savedFlags[5] = {};
};

TEST_F(ImperialSheet, ValueRecordTurnsKilogramsIntoPoundsCuttingEachProductFirst) {
    // QALM 410 sends kilograms: 70 kg and 14 kg become 154.3 and 30.8 lb, so the lean mass is 123.5.
    strSelectMachine = "QALM 410";
    platform::Recordset rs = newMeasure({{"weight", 70.0}, {"mbf_quantity", 14.0}, {"muscle_standard", QVariant()}});
    Get_Data(rs);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.lbm, 123.5f);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.lbm_standard, 0.0f);  // muscle_standard Null
    // A kilogram member of TRELLIMAR 520 keeps the values as sent.
    tfCurrentIsKgLb = false;
    strSelectMachine = "TRELLIMAR 520";
    rs = newMeasure({{"weight", 70.0}, {"mbf_quantity", 14.0}, {"lbm_low_limit", 50.0}, {"lbm_top_limit", 60.0}});
    Get_Data(rs);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.lbm, 56.0f);
    // EZA 461 takes the middle of its lean limits whether or not muscle_standard is sent.
    strSelectMachine = "EZA 461";
    Get_Data(rs);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.lbm_standard, 55.0f);
}

TEST_F(ImperialSheet, MiddleValueIsCutNotRounded) {
    struct Case {
        float low, top;
        int16_t decimals;
        float expected;
    } cases[] = {{0.75f, 0.9f, 2, 0.82f}, {40.0f, 50.0f, 1, 45.0f}, {10.0f, 11.0f, 1, 10.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Get_Middle_Value(c.low, c.top, c.decimals), c.expected) << c.low;
}

TEST_F(ImperialSheet, HeightInInchesPrintsAsFeetAndInches) {
    struct Case {
        float inches;
        const char* text;
        const char* feet;
        const char* rest;
    } cases[] = {{71.6f, "5 ft 11.6 in", "5", "11.6"}, {72.0f, "6 ft 0.0 in", "6", "0.0"}, {59.9f, "4 ft 11.9 in", "4", "11.9"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Inch_Height_Text(c.inches), c.text);
        // A TRELLIMAR 520 member in pounds: feet at x 32, "ft" at 38, inches at 46 and "in" at 56.
        platform::Recordset rs = newMeasure({{"height", c.inches}});
        Picture_Print_Member_Info_inch(rs, kPicture, 0);
        expectTexts(page1, {{c.feet, 32, 39}, {"ft", 38, 40}, {c.rest, 46, 39}, {"in", 56, 40}, {"lb", 56, 45}});
        EXPECT_EQ(field(5), QString(c.feet) + "ft " + c.rest + "in");
    }
    // A kilogram member of TRELLIMAR 520 gets the stored height with "cm" and "kg".
    tfCurrentIsKgLb = false;
    platform::Recordset rs = newMeasure({{"height", 175.5}, {"weight", 70.0}});
    Picture_Print_Member_Info_inch(rs, kPicture, 0);
    expectTexts(page1, {{"175.5", 36.2, 39}, {"cm", 56, 40}, {"kg", 56, 45}, {"70.0", 36.2, 44}});
}

TEST_F(ImperialSheet, ModeStandsAfterTheNameOrUnderItsLongID) {
    strSelectMachine = "TRELLIMAR 520";
    struct Case {
        const char* id;
        double y;
    } cases[] = {{"L1", 33}, {"00000000000000000123", 49.5}};
    for (const Case& c : cases) {
        platform::Recordset rs = newMeasure({{"mname", "Dana Example"}, {"id_number", c.id}, {"sub_machine_name", "X4"}});
        Picture_Print_Member_Info_inch(rs, kPicture, 0);
        expectTexts(page1, {{"F (Whole Body)", 92, c.y}});
    }
}

TEST_F(ImperialSheet, UpperAndLowerBodyModesLeaveOutTheSegmentsAndTheFlagsComeBack) {
    strTL520DetailModel = "X4";
    struct Case {
        QVariant mode;
        bool segments;
    } cases[] = {{"X4", true}, {"X5", false}, {"X6", false}, {QVariant(), true}, {"", true}};
    for (const Case& c : cases) {
        platform::Recordset rs = newMeasure({{"sub_machine_name", c.mode}});
        Get_Member_Result_Print_inch(0, rs, 0);
        EXPECT_EQ(ran(page1, "Picture_Print_Measure_Segmental_Analysis_inch"), c.segments) << c.mode.toString().toStdString();
        EXPECT_TRUE(ran(page1, "Picture_Print_Measure_Control_target_inch"));
        EXPECT_TRUE(ran(page1, "Picture_Print_Unit_Label_inch"));
        // The flags follow the connected analyser's X4 again.
        EXPECT_TRUE(tfTL520FeatureFlags[0]);
        EXPECT_FALSE(tfTL520FeatureFlags[1]);
        EXPECT_TRUE(tfTL520FeatureFlags[2] && tfTL520FeatureFlags[3] && tfTL520FeatureFlags[4]);
    }
}

TEST_F(ImperialSheet, EntryDrawsTheSectionsOfTheModelInOrderWithThePrinterProgress) {
    const auto order = [](const RecordingCanvas& c) {
        QStringList names;
        for (const QString& n : c.Notes())
            if (n.startsWith("Picture_") || n.startsWith("progress")) names << n;
        return names;
    };
    strSelectMachine = "EZA 868";
    platform::Recordset rs = newMeasure({});
    Get_Member_Result_Print_inch(0, rs, -1);
    const QStringList printed = order(printer);
    EXPECT_TRUE(printed.indexOf("Picture_Print_Measure_Body_Composition_inch") <
                printed.indexOf("Picture_Print_Measure_Graph_inch"));
    EXPECT_FALSE(printed.join(",").contains("Body_Type"));
    EXPECT_FALSE(printed.contains("Picture_Print_Unit_Label_inch"));
    strSelectMachine = "DELKAR DORE II";
    rs = newMeasure({});
    Get_Member_Result_Print_inch(0, rs, 0);
    const QStringList drawn = order(page1);
    EXPECT_TRUE(drawn.contains("Picture_Print_Measure_Body_Composition_DK2_inch"));
    EXPECT_LT(drawn.indexOf("Picture_Print_Measure_Body_Type_Judge_Table_DELKARPLUSII_inch"),
              drawn.indexOf("Picture_Print_Measure_Study_Item_inch"));
}

TEST_F(ImperialSheet, ControlTargetTakesTheAnalysersWeightControl) {
    platform::Recordset rs = newMeasure({{"weight_control_value", 52}, {"weight", 120.0}});
    Get_Data(rs);
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    Picture_Print_Measure_Control_target_inch(rs, kPicture);
    const CanvasOp* control = page1.FindText("(+5.2)");
    ASSERT_NE(control, nullptr);
    EXPECT_NEAR(control->y1, 248.7, 0.001);
    // Without the column: the weight less the standard (154.3 - 145.0).
    rs = newMeasure({});
    Get_Data(rs);
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    Picture_Print_Measure_Control_target_inch(rs, kPicture);
    EXPECT_NE(page1.FindText("(+9.3)"), nullptr);
    EXPECT_NE(page1.FindText("145.0 (STD)"), nullptr);
}

TEST_F(ImperialSheet, BodyTypeMarksTheCellOfTheCode) {
    struct Case {
        const char* model;
        const char* code;
        double x, y;
        const char* name;  // field 53 of the 3 x 3 chart
    } cases[] = {{"TRELLIMAR 520", ":5", 112, 225, "Obese"},
                 {"TRELLIMAR 520", "80", 112, 248, "Athletic"},
                 {"QALM 810", "07", 82.5, 232.5, nullptr},
                 {"QALM 810", ":1", 115.5, 253.5, nullptr}};
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        platform::Recordset rs = newMeasure({{"fat_xy", c.code}});
        const bool chart = c.name != nullptr;
        if (chart) Picture_Print_Measure_Body_Type_Judge_Table_inch(rs, kPicture);
        else Picture_Print_Measure_Body_Type_Judge_Table_QALM810_inch(rs, kPicture);
        const auto ops = page1.OpsOf(chart ? CanvasOp::Image : CanvasOp::FilledBox);
        ASSERT_EQ(ops.size(), 1u) << c.code;
        EXPECT_NEAR(ops[0].x1, c.x, 0.001) << c.code;
        EXPECT_NEAR(ops[0].y1, c.y, 0.001) << c.code;
        if (chart) { EXPECT_EQ(field(53), c.name); }
    }
    // An index outside the DELKAR DORE II grid marks no cell, where the frame
    // would stand in the page's margin beside the chart.
    strSelectMachine = "DELKAR DORE II";
    Inch_Measure_Data.edema = Inch_Measure_Data.edema_top = 0;  // no edema to leave the chart blank
    for (const char* code : {"20", "37", "-1", "19"}) {
        SCOPED_TRACE(code);
        page1.Clear();
        platform::Recordset rs = newMeasure({{"fat_xy", code}});
        Picture_Print_Measure_Body_Type_Judge_Table_DELKARPLUSII_inch(rs, kPicture);
        EXPECT_EQ(page1.OpsOf(CanvasOp::Box).size(), QLatin1String(code) == "19" ? 1u : 0u);
    }
    // An edema judged by the analyser marks nothing and leaves the name.
    strSelectMachine = "TRELLIMAR 520";
    TL520_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure({{"bujong_judge", 3}});
    Picture_Print_Measure_Body_Type_Judge_Table_inch(rs, kPicture);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Image).empty());
    EXPECT_EQ(field(53), "");
}

TEST_F(ImperialSheet, PrinterProgressStepsWithAndWithoutTheLogo) {
    const auto progress = [](const RecordingCanvas& c) {
        QStringList values;
        for (const QString& n : c.Notes())
            if (n.startsWith("progress ")) values << n.mid(9);
        return values;
    };
    // EZA 868 has no body-type chart and no unit labels; the values step all the same.
    strSelectMachine = "EZA 868";
    platform::Recordset rs = newMeasure({});
    Get_Member_Result_Print_inch(0, rs, -1);
    EXPECT_EQ(progress(printer), QStringList({"20", "30", "40", "60", "70", "80", "100"}));
    addLogo();
    platform::Recordset again = newMeasure({});
    Get_Member_Result_Print_inch(0, again, -1);
    EXPECT_EQ(progress(printer), QStringList({"10", "20", "30", "40", "60", "70", "80", "100"}));
    EXPECT_EQ(printer.OpsOf(CanvasOp::Image).size(), 1u);  // the logo
}

TEST_F(ImperialSheet, BarMappersPlaceTheLimitsOnTheirKnots) {
    // (max, top, standard, low, min) = (150, 110, 100, 90, 50).
    struct Case {
        float (*mapper)(float, float, float, float, float, float);
        float value, x;
    } cases[] = {
        {Get_Geaph_Width_inch, 105, 75.7f},  {Get_Geaph_Width_inch, 100, 70.4f}, {Get_Geaph_Width_inch, 110, 81},
        {Get_Geaph_Width_inch, 90, 59.8f},   {Get_Geaph_Width_inch, 150, 118},   {Get_Geaph_Width_inch, 40, 29},
        {Get_Xposition_Measure_Control_Target_inch, 150, 60.5f}, {Get_Xposition_Measure_Control_Target_inch, 40, 22.2f},
        {Get_Xposition_Measure_Control_Target_inch, 90, 33.8f},  {Get_Xposition_Measure_Control_Target_inch, 110, 47.7f},
        {Get_Segmental_Analysis_Geaph_Width_inch, 100, 74.75f},  {Get_Segmental_Analysis_Geaph_Width_inch, 10, 38.9f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.mapper(150, 110, 100, 90, 50, c.value), c.x, 0.001) << c.value;
    // A limit record never filled maps every value to the right end.
    EXPECT_FLOAT_EQ(Get_Geaph_Width_inch(0, 0, 0, 0, 0, 12), 118);
}

TEST_F(ImperialSheet, ScaleRowsOfTheGraph) {
    const auto labelsAt = [&](double y) {
        QStringList texts;
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - y) < 0.01) texts << op.text.trimmed();
        return texts.join(" ");
    };
    // A boy of 10: the children's fat row, labels 5.5 below the adult ones.
    platform::Recordset rs = newMeasure({{"age", 10}});
    Picture_Print_Measure_Graph_inch(rs, kPicture);
    EXPECT_EQ(labelsAt(143.5), "4.5 7.0 9.5 12.0 14.5 19.5 24.5 29.5 34.5 (%)");
    // Age 30 takes the age-18 cells of the default B.M.I. table; the fat row is the adult's.
    rs = newMeasure({{"age", 30}});
    Picture_Print_Measure_Graph_inch(rs, kPicture);
    EXPECT_EQ(labelsAt(137.4), "14.50 16.50 18.50 21.75 25.00 27.50 30.00 32.50 35.00 (kg/m 2 )");
    EXPECT_EQ(labelsAt(143.5), "10 12.5 15 17.5 20 25 30 35 40 (%)");
    EXPECT_EQ(labelsAt(132.3), "70 80 90 100 110 120 130 140 150 (%)");
    // Below 3 % body fat: no fat or waist-hip bar, no fat scale, fields 32 to 35 untouched.
    TL520_Measure_Data_For_Interface_INIT();
    rs = newMeasure({{"pbf_rate", 2.9}, {"whr_rate", 0.9}});
    Picture_Print_Measure_Graph_inch(rs, kPicture);
    EXPECT_EQ(labelsAt(143.5), "");
    EXPECT_EQ(field(32), "");
    EXPECT_EQ(field(34), "");
    EXPECT_EQ(field(30), "23.1");
}

TEST_F(ImperialSheet, RatioBoxOfTheWatersByModel) {
    struct Case {
        const char* model;
        Row change;
        QVariant mode;  // the TRELLIMAR 520 mode the flags follow
        double x;       // 0: no ratio printed
    } cases[] = {
        // QALM 410 judges here: equal to the top or to the low limit is slightly over.
        {"QALM 410", {{"icf", 50.0}, {"muscle_quantity", 100.0}, {"protein_quantity", 0.0}, {"mvf_quantity", 0.5}, {"msf_quantity", 0.4}}, {}, 42},
        {"QALM 410", {{"icf", 60.0}, {"muscle_quantity", 100.0}, {"protein_quantity", 0.0}, {"mvf_quantity", 0.5}, {"msf_quantity", 0.4}}, {}, 42},
        {"QALM 410", {{"icf", 70.0}, {"muscle_quantity", 100.0}, {"protein_quantity", 0.0}, {"mvf_quantity", 0.5}, {"msf_quantity", 0.4}}, {}, 20},
        // TRELLIMAR 520 takes the analyser's code, but not in the upper-body mode.
        {"TRELLIMAR 520", {{"bujong_judge", 3}}, "X4", 64},
        {"TRELLIMAR 520", {{"bujong_judge", 3}}, "X5", 0},
    };
    for (const Case& c : cases) {
        strSelectMachine = c.model;
        tfCurrentIsKgLb = false;
        TL520_Measure_Data_For_Interface_INIT();
        Row change = c.change;
        change["sub_machine_name"] = c.mode;
        platform::Recordset rs = newMeasure(change);
        Get_Data(rs);
        fuGetTL520ModelValue(c.mode.toString(), false);
        Picture_Print_Measure_ECWTBW_BMR_Impedance(rs, kPicture);
        std::vector<CanvasOp> ratio;
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - 279) < 0.01) ratio.push_back(op);
        if (c.x == 0) {
            EXPECT_TRUE(ratio.empty()) << c.model;
        } else {
            ASSERT_EQ(ratio.size(), 1u) << c.model;
            EXPECT_NEAR(ratio[0].x1 + (ratio[0].x2 - ratio[0].x1) / 2, c.x, 3) << c.model;
        }
        // Over its range, the note that the body type is left out: two lines 3 mm
        // apart, small enough to stand clear of each other.
        const CanvasOp* note = page1.FindText("body type is not displayed.");
        EXPECT_EQ(note != nullptr, c.x == 64) << c.model;
        if (note) {
            EXPECT_NEAR(note->y1, 263, 0.001);
            EXPECT_DOUBLE_EQ(note->font.size, 7);
        }
        if (QLatin1String(c.model) == "TRELLIMAR 520") { EXPECT_EQ(field(54), "3"); }
        EXPECT_EQ(field(55), "1650");
        EXPECT_EQ(field(56), "480");
    }
}

TEST_F(ImperialSheet, UnderThreePercentFatShowsOnlyTheWeightAndTheMessage) {
    platform::Recordset rs = newMeasure({{"pbf_rate", 2.9}});
    Get_Data(rs);
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    EXPECT_NE(page1.FindText("Your percent body fat is less than 3%. "), nullptr);
    EXPECT_EQ(page1.FindText(platform::vbFormat(Inch_Measure_Data.lbm, "##0.0") + " [0.0~0.0]"), nullptr);
    EXPECT_NE(page1.FindText("154.3 [" + platform::vbFormat(MeasureInfo_Weight.low_limit, "#00.0") + "~" +
                             platform::vbFormat(MeasureInfo_Weight.top_limit, "#00.0") + "]"),
              nullptr);
    // The limit records are filled all the same; the waist-hip limits follow the sex.
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, 0.90f);
    EXPECT_GT(MeasureInfo_BMI.top_limit, 0);
    rs = newMeasure({{"sex", "0"}});
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.low_limit, 0.70f);
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.standard, 0.775f);
    EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, 0.85f);
}

TEST_F(ImperialSheet, ControlTargetAmountsAgainstTheRowsOwnRange) {
    // EZA 461 sends pounds and its fat range in mbf_low_limit / mbf_standard / mbf_top_limit.
    strSelectMachine = "EZA 461";
    struct Case {
        double fat;
        const char* control;
    } cases[] = {{20.0, "(+5.0)"}, {24.5, "(+4.5)"}, {8.0, "(-2.0)"}, {15.0, "(+0.0)"}, {10.0, "(-5.0)"}};
    for (const Case& c : cases) {
        platform::Recordset rs = newMeasure(
            {{"mbf_quantity", c.fat}, {"mbf_low_limit", 10.0}, {"mbf_standard", 15.0}, {"mbf_top_limit", 20.0}});
        Get_Data(rs);
        Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
        page1.Clear();
        Picture_Print_Measure_Control_target_inch(rs, kPicture);
        const CanvasOp* control = page1.FindText(c.control);
        ASSERT_NE(control, nullptr) << c.fat;
        EXPECT_NEAR(control->y1, 234.5, 0.001) << c.fat;
        // The range: low, middle and top from their left edges.
        QStringList range;
        for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text))
            if (std::abs(op.y1 - 231) < 0.001) range << op.text + "@" + QString::number(op.x1);
        EXPECT_EQ(range, QStringList({"10.0@25", "15.0@38", "20.0@51"})) << c.fat;
    }
    // Under 3 % body fat only the weight row: its bar, white hairlines, no white boxes.
    platform::Recordset rs = newMeasure({{"pbf_rate", 2.5}});
    Get_Data(rs);
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    page1.Clear();
    Picture_Print_Measure_Control_target_inch(rs, kPicture);
    const auto boxes = page1.OpsOf(CanvasOp::FilledBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].x1, 21.2, 0.001);
    EXPECT_NEAR(boxes[0].y1, 249, 0.001);
    const auto lines = page1.OpsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    for (const CanvasOp& line : lines) {
        EXPECT_EQ(line.color, platform::vbRGB(255, 255, 255));
        EXPECT_NEAR(line.y1, 249, 0.001);
        EXPECT_NEAR(line.y2, 250, 0.001);
    }
    EXPECT_NEAR(lines[0].x1, 33.8, 0.001);
    EXPECT_NEAR(lines[1].x1, 47.7, 0.001);
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) EXPECT_GT(op.y1, 245) << op.text.toStdString();
}

TEST_F(ImperialSheet, BodyCompositionTakesTheAnalysersLimitsWhereSent) {
    strSelectMachine = "EZA 461";
    platform::Recordset rs = newMeasure({});
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    const float computedTop = MeasureInfo_Weight.top_limit;
    const float computedTrunkLow = MeasureInfo_LBM_PART_Trunk.low_limit;
    // A weight top of 0 keeps the computed limit; 180.4 replaces it.
    rs = newMeasure({{"weight_top_limit", 0.0}});
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.top_limit, computedTop);
    rs = newMeasure({{"weight_top_limit", 180.4}, {"lbm_trunk_top", 30.0}});
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.top_limit, 180.4f);
    EXPECT_EQ(field(10), "180.4");
    // A trunk top sent alone: the standard is the middle of the computed low and that top.
    EXPECT_FLOAT_EQ(MeasureInfo_LBM_PART_Trunk.top_limit, 30.0f);
    EXPECT_NEAR(MeasureInfo_LBM_PART_Trunk.standard, (computedTrunkLow + 30.0f) / 2, 0.1);
    // QALM 810 takes the standard range of the fat mass, converted to pounds.
    strSelectMachine = "QALM 810";
    rs = newMeasure({{"mbf_standard_under", 9.5}, {"mbf_standard_over", 17.5}, {"mbf_low_limit", 5.0},
                     {"mbf_top_limit", 25.0}, {"mbf_quantity", 14.0}});
    Get_Data(rs);
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    EXPECT_FLOAT_EQ(MeasureInfo_MBF.low_limit, 20.9f);
    EXPECT_FLOAT_EQ(MeasureInfo_MBF.top_limit, 38.5f);
    const CanvasOp* fat = page1.FindText("30.8 [20.9~38.5]");
    ASSERT_NE(fat, nullptr);
    EXPECT_NEAR(fat->x1, 98.1, 0.001);
    EXPECT_EQ(field(25), "30.8");
    EXPECT_EQ(field(26), "20.9");
    EXPECT_EQ(field(27), "38.5");
}

// EZA 868 sends the record of EZA 461: its waters, their ranges, the ratio and the
// fat range come from the same columns, rather than zeros judged against ranges of 0.
TEST_F(ImperialSheet, Eza868ReadsTheWatersAndRangesOfItsRecord) {
    strSelectMachine = "EZA 868";
    platform::Recordset rs = newMeasure({{"tbw_low_limit", 80.0}, {"tbw_top_limit", 96.0}, {"icf", 55.5},
                                         {"icw_low", 49.0}, {"icw_top", 59.0}, {"ecf", 34.5}, {"ecw_low", 30.0},
                                         {"ecw_top", 37.0}, {"mbf_low_limit", 17.6}, {"mbf_standard", 23.3},
                                         {"mbf_top_limit", 30.8}, {"lbm_low_limit", 116.6}, {"lbm_top_limit", 130.0},
                                         {"edema", 0.383}, {"bujong_judge", 2}});
    Get_Data(rs);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.icw, 55.5f);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.ecw, 34.5f);
    EXPECT_FLOAT_EQ(Inch_Measure_Data.tbw_low, 80.0f);
    EXPECT_NEAR(Inch_Measure_Data.edema, 0.383, 1e-6);
    Picture_Print_Measure_Body_Composition_inch(rs, kPicture);
    Picture_Print_Measure_Control_target_inch(rs, kPicture);
    Picture_Print_Measure_ECWTBW_BMR_Impedance(rs, kPicture);
    EXPECT_NE(page1.FindText("55.5 [49.0~59.0]"), nullptr);
    EXPECT_NE(page1.FindText("34.5 [30.0~37.0]"), nullptr);
    EXPECT_NE(page1.FindText("30.8 [17.6~30.8]"), nullptr);
    EXPECT_NE(page1.FindText("0.383"), nullptr);  // in the box of its code
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::Text)) {
        EXPECT_FALSE(op.text.contains("[0.0~0.0]")) << op.text.toStdString();
        EXPECT_NE(op.text.trimmed(), "0.000");
    }
    // The control target's fat row on the analyser's range, not on zeros.
    const CanvasOp* low = page1.FindText("17.6");
    ASSERT_NE(low, nullptr);
    EXPECT_NEAR(low->x1, 25, 0.001);
}

TEST_F(ImperialSheet, SegmentalRowsOnTheirRecords) {
    MeasureInfo_LBM_PART_Arm = {1.0f, 2.0f, 2.5f, 3.0f, 5.0f, 0};
    MeasureInfo_LBM_PART_Trunk = {10.0f, 20.0f, 25.0f, 30.0f, 40.0f, 0};
    Inch_Measure_Data = {};
    Inch_Measure_Data.left_hand_lbm = Inch_Measure_Data.right_hand_lbm = 2.75f;
    Inch_Measure_Data.trunk_lbm = 40.0f;
    // Under 3 % body fat nothing is drawn and nothing exported.
    platform::Recordset rs = newMeasure({{"pbf_rate", 2.9}});
    Picture_Print_Measure_Segmental_Analysis_inch(rs, kPicture);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::FilledBox).empty());
    for (int f = 36; f <= 45; ++f) EXPECT_EQ(field(f), "") << f;
    rs = newMeasure({});
    Picture_Print_Measure_Segmental_Analysis_inch(rs, kPicture);
    std::vector<CanvasOp> bars;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        if (std::abs(op.x1 - 37.9) < 0.001) bars.push_back(op);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_NEAR(bars[0].y1, 178.5, 0.001);
    EXPECT_FLOAT_EQ(bars[0].x2, bars[1].x2);  // both arms on one record
    EXPECT_NEAR(bars[4].x2, 118, 0.001);      // the trunk at its maximum
    EXPECT_EQ(field(36), "2.75");
    EXPECT_EQ(field(38), "2.75");
    EXPECT_EQ(field(44), "40.00");
    EXPECT_EQ(field(45), "100");
    const CanvasOp* trunk = page1.FindText("40.00");
    ASSERT_NE(trunk, nullptr);
    EXPECT_NEAR(trunk->y1, 201.5, 0.001);
    MeasureInfo_LBM_PART_Arm = {};
    MeasureInfo_LBM_PART_Trunk = {};
}

TEST_F(ImperialSheet, LogoGoesThroughTheExportHolder) {
    QLabel holder;
    QLabel* const saved = frmTorvanel.picTorvanelLogoForInterface;
    frmTorvanel.picTorvanelLogoForInterface = &holder;
    addLogo();
    Picture_Print_Logo_inch(Install_Folder("IMAGE") + "Torvanel Logo.BMP");
    frmTorvanel.picTorvanelLogoForInterface = saved;
    EXPECT_FALSE(holder.pixmap().isNull());
    const auto logo = page1.OpsOf(CanvasOp::Image);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_NEAR(logo[0].x1, 130, 0.001);
    EXPECT_NEAR(logo[0].y1, 30, 0.001);
    EXPECT_NEAR(logo[0].x2, 201, 0.001);
    EXPECT_NEAR(logo[0].y2, 52, 0.001);
    // A missing file draws nothing.
    page1.Clear();
    Picture_Print_Logo_inch(Install_Folder("IMAGE") + "No Logo.BMP");
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Image).empty());
}

}  // namespace
