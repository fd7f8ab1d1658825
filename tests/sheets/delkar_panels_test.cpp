// The three switchable bottom panels of DELKAR DORE page 1 on recording
// canvases: the control target (plain-text amounts, ranges, bars with their
// white band borders, the impedance line), the practical panel (its places and
// the fat range of a weight on the standard, on screen and on paper) and the
// study table, with their export fields.
#include "delkar_fixture.h"

#include "sheets/delkar_nuva/delkar_nuva_sections.h"

#include <optional>

using namespace ModResultPrintDELKAR;
using namespace ModResultPrintDELKARReal;
using platform::CanvasOp;
using F = DELKARPLUS_Field;

namespace {

using Row = std::map<QString, QVariant>;

class DelkarPanels : public DelkarFixture {
protected:
    void SetUp() override {
        DelkarFixture::SetUp();
        MeasureInfo_SLM = {40, 45, 50, 55, 70};
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
        MeasureInfo_Weight.min_limit = 50, MeasureInfo_Weight.low_limit = 60, MeasureInfo_Weight.standard = 68;
        MeasureInfo_Weight.top_limit = 75, MeasureInfo_Weight.max_limit = 90;
    }
    void TearDown() override {
        MeasureInfo_Weight = {};
        MeasureInfo_SLM = MeasureInfo_MBF = {};
        DelkarFixture::TearDown();
    }
    void draw(void (*section)(platform::Recordset&), const Row& row) {
        platform::Recordset rs = newMeasure(row);
        section(rs);
    }
    static QString value(F f) { return field(f).trimmed(); }
    static std::optional<CanvasOp> boxAtY(const platform::RecordingCanvas& c, double y) {
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 0.001 && op.color != platform::vbWhite) return op;
        return std::nullopt;
    }
};

}  // namespace

// ---- Control target ----

TEST_F(DelkarPanels, ControlAmountsArePlainNumberText) {
    const struct {
        QVariant muscle, fatControl;
        const char *muscleText, *fatText;
    } cases[] = {
        {50.0, -35, "(+0)", "(-3.5)"},      // on the standard
        {43.0, 30, "(-2)", "(+3)"},         // below the low limit
        {56.5, QVariant(), "(+1.5)", "(+0)"},  // above the top limit
        {52.25, "12", "(+2.3)", "(+1.2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.muscle.toString().toStdString());
        draw(Picture_Print_Measure_Control_target_DELKAR,
             {{"muscle_quantity", c.muscle}, {"mbf_control_value", c.fatControl}, {"weight_control_value", c.fatControl}});
        expectTexts(page1, {{c.fatText, 183.9, 244}, {c.muscleText, 183.9, 251}, {c.fatText, 183.9, 258}});
        EXPECT_EQ(value(F::muscle_control), c.muscleText);
        EXPECT_EQ(value(F::mbf_control), c.fatText);
        EXPECT_EQ(value(F::weight_control), c.fatText);
    }
}

TEST_F(DelkarPanels, ControlValuesRangesBarsBordersAndImpedance) {
    writeLanguageIni("[INI_CONTROL_TARGET]\nstrControlTargetTitle=Target\nstrControlTargetMBF=Fat\n");
    page1.SetFontName("arial");
    draw(Picture_Print_Measure_Control_target_DELKAR,
         {{"mbf_quantity", 1.0}, {"muscle_quantity", 50.0}, {"weight", 90.0}, {"mbf_low_limit", 8.04},
          {"mbf_top_limit", 13.0}, {"impedance", 480}});
    expectTexts(page1, {{"Target", 129, 218.6}, {"Fat", 138, 240.7}, {"(kg)", 141.14, 244}, {"(kg)", 141.14, 258},
                        {"1.0", 184.5, 241}, {"50.0", 184.5, 248}, {"90.0", 184.5, 255},
                        {"8.0", 156, 241}, {"0.0", 164, 241}, {"13.0", 172, 241},
                        {"45.0", 156, 248}, {"50.0", 164, 248}, {"55.0", 172, 248},
                        {"68.0 (STD)", 161, 255}, {"Impedance : 480", 136.4, 262.5}});
    // The title and headings keep the page's face; the numbers take the sheet's. The
    // title stands white on the bar of the panel's head row, which the switch clears.
    const std::optional<CanvasOp> title = textAt(page1, "Target", 129, 218.6);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->font.name, "arial");
    EXPECT_EQ(title->font.size, 9);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->color, platform::vbWhite);
    ASSERT_FALSE(page1.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_EQ(platform::RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()),
              "FB (127,216.7)-(204.8,225) fg=604018");
    EXPECT_EQ(textAt(page1, "90.0", 184.5, 255)->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(value(F::control_mbf_low_limit), "8.0");
    EXPECT_EQ(value(F::control_mbf_standard), "0.0");  // a Null limit
    EXPECT_EQ(value(F::control_muscle_top_limit), "55.0");
    EXPECT_EQ(value(F::control_std_weight), "68.0");
    EXPECT_EQ(value(F::impedance), "480");
    // Fat 1 kg is 1.4 % of 68 kg, under its minimum; muscle on the standard; weight on the maximum.
    EXPECT_NEAR(boxAtY(page1, 244.5)->x2, 152, 0.001);
    EXPECT_NEAR(boxAtY(page1, 251.5)->x2, 166, 0.001);
    EXPECT_NEAR(boxAtY(page1, 258.5)->x2, 181, 0.001);
    EXPECT_EQ(value(F::control_muscle_bar), "50");
    EXPECT_EQ(value(F::control_weight_bar), "100");
    QStringList borders;
    for (const CanvasOp& op : page1.OpsOf(CanvasOp::FilledBox))
        if (op.color == platform::vbWhite) borders << platform::RecordingCanvas::Describe(op);
    EXPECT_EQ(borders, (QStringList{"FB (161,244.5)-(161.15,245.5) fg=FFFFFF", "FB (171,244.5)-(171,245.5) fg=FFFFFF",
                                    "FB (161,251.5)-(161.15,252.5) fg=FFFFFF", "FB (171,251.5)-(171,252.5) fg=FFFFFF",
                                    "FB (161,258.5)-(161.15,259.5) fg=FFFFFF", "FB (171,258.5)-(171,259.5) fg=FFFFFF"}));
    EXPECT_EQ(page1.ForeColor(), platform::vbBlack);
    EXPECT_EQ(page1.OpsOf(CanvasOp::Line).size(), 12u);

    // JAPAN numbers; a standard weight of 100 kg or more still fits its field.
    strMultiCountry = "JAPAN";
    MeasureInfo_Weight.standard = 104.5f;
    draw(Picture_Print_Measure_Control_target_DELKAR, {{"weight", 90.0}});
    EXPECT_EQ(textAt(page1, "104.5 (STD)", 161, 255)->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(field(F::control_std_weight), padded("104.5"));
    EXPECT_TRUE(textAt(page1, "Impedance : 0", 136.4, 262.5));

    // The printer puts the title on the same bar and writes no field.
    DELKARPLUS_Measure_Data_For_Interface_INIT();
    draw(REAL_Picture_Print_Measure_Control_target_DELKAR, {{"weight", 90.0}, {"impedance", 480}});
    expectTexts(printer, {{"Target", 129, 218.6}, {"Impedance : 480", 136.4, 262.5}});
    EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.text().trimmed(), "");
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbRGB(24, 64, 96));
    // Without colour printing the bar is grey on paper, as the background's bars are; the screen keeps its colour.
    tfResultPrintColor = false;
    printer.Clear();
    draw(REAL_Picture_Print_Measure_Control_target_DELKAR, {{"weight", 90.0}, {"impedance", 480}});
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbRGB(55, 55, 55));
    page1.Clear();
    draw(Picture_Print_Measure_Control_target_DELKAR, {{"weight", 90.0}, {"impedance", 480}});
    EXPECT_EQ(page1.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbRGB(24, 64, 96));
}

// ---- Practical ----

TEST_F(DelkarPanels, PracticalPlacesAndTheFatRangeOfAWeightOnTheStandard) {
    MeasureInfo_Weight.standard = 70;
    const Row row{{"weight", "70"},           {"tbw_quantity", 40.0},       {"protein_quantity", "11.0"},
                  {"mineral_quantity", "3.9"}, {"mbf_quantity", "12.34"},    {"mbf_low_limit", 8.0},
                  {"mbf_top_limit", 13.0},     {"mbf_standard_under", 9.5}, {"mbf_standard_over", 14.5},
                  {"impedance", "480"}};
    draw(Picture_Print_Measure_Practical_DELKAR, row);
    expectTexts(page1, {{"Impedance : 480", 136.4, 255}, {"[ 70.0 ]", 135, 230}, {"[kg]", 190, 230},
                        {":40.0", 132, 243}, {":11.0", 150, 243}, {":3.9", 167.5, 243}, {":12.3", 185, 243},
                        {"[8.0-13.0]", 185, 246}});
    EXPECT_EQ(textAt(page1, ":12.3", 185, 243)->font.size, 8);
    EXPECT_EQ(textAt(page1, "[ 70.0 ]", 135, 230)->font.size, 9);
    EXPECT_EQ(value(F::practical_mbf), "12.3");
    EXPECT_EQ(value(F::practical_mbf_low_limit), "8.0");
    EXPECT_EQ(value(F::practical_mbf_top_limit), "13.0");
    EXPECT_EQ(value(F::impedance), "");  // the impedance goes into no field here
    // The title bar of the panel's head row, then the bar from x 134, 63.3 mm long,
    // in the colour set.
    std::vector<CanvasOp> bar = page1.OpsOf(CanvasOp::FilledBox);
    ASSERT_EQ(bar.size(), 5u);
    EXPECT_EQ(platform::RecordingCanvas::Describe(bar[0]), "FB (127,216.7)-(204.8,225) fg=604018");
    bar.erase(bar.begin());
    EXPECT_NEAR(bar[0].x1, 134, 0.001);
    EXPECT_NEAR(bar[0].y1, 237, 0.001);
    EXPECT_NEAR(bar[0].y2, 240, 0.001);
    EXPECT_NEAR(bar[3].x2, 134 + 63.3, 0.001);
    EXPECT_EQ(bar[0].color, platform::vbRGB(0, 181, 163));
    const int shares = value(F::tbw_share).toInt() + value(F::protein_share).toInt() +
                       value(F::mineral_share).toInt() + value(F::mbf_share).toInt();
    EXPECT_EQ(shares, 100);

    // On paper the stored standard range, grey without colour printing, no field.
    tfResultPrintColor = false;
    DELKARPLUS_Measure_Data_For_Interface_INIT();
    draw(REAL_Picture_Print_Measure_Practical_DELKAR, row);
    expectTexts(printer, {{"[9.5-14.5]", 185, 246}, {"Impedance : 480", 136.4, 255}});
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[0].color, platform::vbRGB(55, 55, 55));  // the title bar
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[1].color, platform::vbRGB(114, 113, 114));
    EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.text().trimmed(), "");
}

// ---- Study ----

TEST_F(DelkarPanels, StudyCellsListsAndFonts) {
    writeLanguageIni("[INI_STUDY_ITEM]\nstrStudyItme_DP_DK2_ImpeComment1= one \nstrStudyItme_DP_DK2_ImpeComment2=two\n");
    // Without impedance data every cell is 0.
    draw(Picture_Print_Measure_Study_Item_DELKAR, {});
    EXPECT_EQ(value(F::right_impedance_list), "0,0,0,0,0,0");
    EXPECT_EQ(value(F::left_reactance_list), "0,0,0,0,0,0");
    EXPECT_EQ(value(F::segment_impedance_list), "0,0,0,0,0");
    EXPECT_EQ(page1.OpsOf(CanvasOp::Line).size(), 6u);

    draw(Picture_Print_Measure_Study_Item_DELKAR,
         {{"right_impedance_1k", 512.5}, {"right_impedance_5k", 513.5}, {"right_impedance_1m", 40000},
          {"left_reactance_50k", 61}, {"trunk_impedance", 25}});
    // In KOREA the first note line stands 0.6 mm higher, clear of the second (JAPAN below keeps 262.8).
    expectTexts(page1, {{"one", 135, 262.2}, {"two", 135, 265.5}, {"Freq.", 136, 227}, {"Freq.", 136, 241},
                        {"Rt.Imp.", 134.5, 231}, {"Lt.Xc", 135.5, 249}, {"Imp.", 136.8, 258},
                        {"1K", 146.5, 227}, {"1M", 191.5, 241}, {"Trunk", 186.5, 254},
                        {" 512", 145.5, 231}, {" 514", 154.5, 231}, {" 0", 190.5, 231}, {" 61", 163.5, 249},
                        {" 25", 187, 258}});
    EXPECT_EQ(value(F::right_impedance_list), "512,514,0,0,0,0");
    EXPECT_EQ(value(F::left_reactance_list), "0,0,61,0,0,0");
    EXPECT_EQ(value(F::segment_impedance_list), "0,0,0,0,25");
    EXPECT_EQ(textAt(page1, "one", 135, 262.2)->font.size, 7);
    EXPECT_EQ(textAt(page1, "Freq.", 136, 227)->font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(textAt(page1, "Freq.", 136, 227)->font.size, 8);
    EXPECT_EQ(textAt(page1, " 25", 187, 258)->font.name, QString::fromUtf8("굴림체"));

    strMultiCountry = "JAPAN";
    draw(Picture_Print_Measure_Study_Item_DELKAR, {});
    EXPECT_EQ(textAt(page1, "one", 135, 262.8)->font.name, "MS UI Gothic");
    EXPECT_EQ(textAt(page1, "Freq.", 136, 227)->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    // On paper the comments are in the title's face at size 5; no field is written.
    DELKARPLUS_Measure_Data_For_Interface_INIT();
    draw(REAL_Picture_Print_Measure_Study_Item_DELKAR, {});
    EXPECT_EQ(textAt(printer, "one", 135, 262.8)->font.size, 5);
    EXPECT_EQ(textAt(printer, "one", 135, 262.8)->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(DELKARPLUS_Measure_Data_For_Interface.text().trimmed(), "");
}
