// The OBRU and MIRDA page-1 lower sections on recording canvases: the control
// target (signs, the weight equal to its standard, bar ends at the scale's ends,
// Null readings), the practical panel of a measurement without parts, the study
// items (halves, overflow, the cut list), the OBRU segmental bars and their
// export percentages, and the panel switch rows of both models.
#include "layout_check.h"
#include "obru_mirda_fixture.h"

#include "sheets/engine/panel_switch.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

using platform::CanvasOp;
using OF = OBRU66_Field;
using MF = MIRDA44_Field;

namespace {

class ObruMirdaLower : public ObruMirdaFixture {
protected:
    // The limit records the body-composition section would leave: weight 60 / 65 / 70 / 75 / 90,
    // muscle 20 / 25 / 27 / 29 / 40, fat percent 5 / 10 / 15 / 20 / 40.
    static void setLimits() {
        MeasureInfo_Weight.min_limit = 60, MeasureInfo_Weight.low_limit = 65, MeasureInfo_Weight.standard = 70;
        MeasureInfo_Weight.top_limit = 75, MeasureInfo_Weight.max_limit = 90;
        MeasureInfo_SLM = {20, 25, 27, 29, 40};
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
    }
    // The right end of the filled box whose top is at y.
    static std::optional<double> barEnd(const platform::RecordingCanvas& c, double y) {
        for (const CanvasOp& b : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(b.y1 - y) < 1e-4) return std::round(b.x2 * 100) / 100;
        return std::nullopt;
    }
};

}  // namespace

TEST_F(ObruMirdaLower, ControlTargetAmountsBarsAndNullReadings) {
    struct Case {
        const char* model;
        std::map<QString, QVariant> row;
        QString fatControl, muscleControl, weightControl;
        double fatBar;
        std::optional<double> muscleBar;  // not looked at where nullopt
        double weightBar;
        QString step;
    } cases[] = {
        // Weight equal to its standard: "0.0" with no sign; muscle at its standard; fat 10.5 kg = 15 %.
        {"OBRU 6.6 DORE", {{"weight", 70}, {"muscle_quantity", 27}, {"mbf_quantity", 10.5}, {"mbf_control_value", -35},
                           {"mbf_control_step", 3}},
         "(-3.5)", "(+0.0)", "0.0", 169.7, 169.7, 169.7, "3"},
        // At the maximum and the minimum of each scale: OBRU's bars end half a millimetre past the mapper.
        {"OBRU 6.6 DORE", {{"weight", 95}, {"muscle_quantity", 18}, {"mbf_quantity", 35}, {"mbf_control_value", 12}},
         "(+1.2)", "(-7.0)", "(+25.0)", 190, 150.7, 190, "0"},
        // MIRDA pads the numbers to four places, not the "0.0".
        {"MIRDA 4.4 DORE", {{"weight", 70}, {"muscle_quantity", 40}, {"mbf_quantity", 2}, {"mbf_control_value", 25}},
         "(+ 2.5)", "(+11.0)", "0.0", 150.2, 189.5, 169.2, "0"},
        // A Null weight and step read 0, not a previous value; a Null control reads (+0.0).
        {"MIRDA 4.4 DORE", {{"weight", QVariant()}, {"muscle_quantity", 23}, {"mbf_quantity", 50}},
         "(+ 0.0)", "(- 2.0)", "(-70.0)", 189.5, std::nullopt, 150.2, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.fatControl.toStdString());
        useModel(c.model);
        setLimits();
        OBRU66_Measure_Data_For_Interface_INIT();
        MIRDA44_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure(c.row);
        const bool obruSheet = QString(c.model).startsWith("OBRU");
        if (obruSheet) ModResultPrintOBRU::Picture_Print_Measure_Control_target_OBRU(rs);
        else ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Control_target(rs);
        const double controlX = obruSheet ? 191.5 : 191.9, top = obruSheet ? 192 : 178;
        EXPECT_EQ(placesOf(page1, c.fatControl), (Places{{controlX, top}}));
        // (A Null fat range prints "0.0" too, after the controls.)
        ASSERT_FALSE(placesOf(page1, c.weightControl).empty());
        EXPECT_EQ(placesOf(page1, c.weightControl).front(), (std::pair<double, double>{controlX, top + 22}));
        EXPECT_TRUE(page1.Texts().contains(c.muscleControl));
        if (c.muscleBar) { EXPECT_EQ(barEnd(page1, top + 12), *c.muscleBar); }
        EXPECT_EQ(barEnd(page1, top), c.fatBar);
        EXPECT_EQ(barEnd(page1, top + 22), c.weightBar);
        EXPECT_EQ(placesOf(page1, c.step).size(), 1u);
        if (obruSheet) {
            EXPECT_EQ(obru(OF::mbf_control), padded(c.fatControl));
            EXPECT_EQ(obru(OF::weight_control), padded(c.weightControl));
            EXPECT_EQ(obru(OF::control_std_weight), padded("70.0 (STD)"));
            EXPECT_EQ(obru(OF::mbf_control_step), padded(c.step));
        } else {
            EXPECT_EQ(mirda(MF::mbf_control), padded(c.fatControl));
            EXPECT_EQ(mirda(MF::control_std_weight), padded("70.0"));
            EXPECT_EQ(mirda(MF::control_mbf_low_limit), padded("0.0"));  // Null range: no padding in the field
            EXPECT_EQ(placesOf(page1, " 0.0").size(), 3u);               // ...but on the page
        }
    }
    // The printer twin draws the same texts and writes no field.
    useModel("OBRU 6.6 DORE");
    setLimits();
    OBRU66_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure({{"weight", 70.1}});
    ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Control_target_OBRU(rs);
    EXPECT_EQ(placesOf(printer, "(+0.1)"), (Places{{191.5, 214}}));
    EXPECT_EQ(obru(OF::weight_control).trimmed(), "");
}

TEST_F(ObruMirdaLower, PracticalWithoutPartsIsOneFatBox) {
    for (const char* model : {"OBRU 6.6 DORE", "MIRDA 4.4 DORE"}) {
        SCOPED_TRACE(model);
        useModel(model);
        OBRU66_Measure_Data_For_Interface_INIT();
        MIRDA44_Measure_Data_For_Interface_INIT();
        MeasureInfo_Weight.standard = 65;
        platform::Recordset rs = newMeasure({{"weight", 70}, {"sex", "1"}, {"age", 40}, {"tbw_quantity", QVariant()},
                                             {"protein_quantity", QVariant()}, {"mineral_quantity", QVariant()},
                                             {"mbf_quantity", QVariant()}, {"impedance", "512"}});
        const bool obruSheet = QString(model).startsWith("OBRU");
        if (obruSheet) ModResultPrintOBRU::Picture_Print_Measure_Practical_OBRU(rs);
        else ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Practical(rs);
        std::vector<double> widths;
        for (const CanvasOp& b : page1.OpsOf(CanvasOp::FilledBox))
            if (b.y1 == 248) widths.push_back(std::round((b.x2 - b.x1) * 100) / 100);
        EXPECT_EQ(widths, (std::vector<double>{0, 0, 0, 63.3}));
        EXPECT_EQ(placesOf(page1, "Impedance : 512"), (Places{{138, 261}}));
        EXPECT_EQ(placesOf(page1, "[ 70.0 ]"), (Places{{140, 244}}));
        const QStringList shares = obruSheet ? QStringList{obru(OF::tbw_share), obru(OF::protein_share),
                                                           obru(OF::mineral_share), obru(OF::mbf_share)}
                                             : QStringList{mirda(MF::tbw_share), mirda(MF::protein_share),
                                                           mirda(MF::mineral_share), mirda(MF::mbf_share)};
        EXPECT_EQ(shares, (QStringList{padded("0"), padded("0"), padded("0"), padded("100")}));
    }
    // A TBW of 5.3 is drawn as 5.3 and exported through "#00.0".
    useModel("OBRU 6.6 DORE");
    platform::Recordset rs = newMeasure({{"weight", 70}, {"tbw_quantity", 5.3}, {"protein_quantity", 2},
                                         {"mineral_quantity", 1}, {"mbf_quantity", 2}});
    ModResultPrintOBRU::Picture_Print_Measure_Practical_OBRU(rs);
    EXPECT_EQ(placesOf(page1, ":5.3"), (Places{{139, 253}}));
    EXPECT_EQ(obru(OF::practical_tbw), padded("05.3"));
    EXPECT_EQ(obru(OF::tbw_share), padded("51"));
}

TEST_F(ObruMirdaLower, StudyItemsRoundCutAndOverflow) {
    platform::Recordset rs = newMeasure({{"right_impedance_1k", 512}, {"right_impedance_5k", 505},
                                         {"right_impedance_50k", 470}, {"right_impedance_250k", 430},
                                         {"right_impedance_550k", 410}, {"right_impedance_1m", 400},
                                         {"left_impedance_1k", "512.5"}, {"left_impedance_5k", "513.5"},
                                         {"left_impedance_50k", 40000}, {"trunk_impedance", QVariant()}});
    ModResultPrintOBRU::Picture_Print_Measure_Study_Item_OBRU(rs);
    EXPECT_EQ(obru(OF::right_impedance_list), "512,505,47");
    EXPECT_EQ(obru(OF::left_impedance_list), "512,514,0,");
    EXPECT_EQ(obru(OF::segment_impedance_list), padded("0,0,0,0,0"));
    EXPECT_EQ(placesOf(page1, " 512"), (Places{{151.5, 245}, {151.5, 248.5}}));
    EXPECT_EQ(placesOf(page1, "[Segmental Impedance]"), (Places{{140, 252}}));
    EXPECT_EQ(page1.FindText("[Segmental Impedance]")->font.size, 8);
    EXPECT_EQ(page1.FindText("Trunk")->font.size, 7);
    // The title in white 8-point bold on the bar across the panel's top, the practical panel's
    // bar; the segments' heading black, the labels not bold.
    EXPECT_EQ(placesOf(page1, "[Multi Frequency]"), (Places{{139.1, 237}}));
    EXPECT_EQ(page1.FindText("[Multi Frequency]")->color, platform::vbWhite);
    EXPECT_TRUE(page1.FindText("[Multi Frequency]")->font.bold);
    EXPECT_EQ(page1.FindText("[Segmental Impedance]")->color, platform::vbBlack);
    EXPECT_FALSE(page1.FindText("Trunk")->font.bold);
    EXPECT_EQ(platform::RecordingCanvas::Describe(page1.OpsOf(platform::CanvasOp::FilledBox).front()),
              "FB (137.3,236.2)-(204.8,241.2) fg=604018");

    // MIRDA: four frequencies, the numbers in "굴림체", the lists in 20 places.
    useModel("MIRDA 4.4 DORE");
    strMultiCountry = "JAPAN";
    rs = newMeasure({{"right_impedance_5k", "498.6"}, {"right_impedance_50k", 468}, {"left_impedance_5k", 40000}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Study_Item(rs);
    EXPECT_EQ(mirda(MF::right_impedance_list).trimmed(), "499,468,0,0");
    EXPECT_EQ(mirda(MF::left_impedance_list).trimmed(), "0,0,0,0");
    EXPECT_EQ(page1.FindText(" 499")->font.name, QString::fromUtf8("굴림체"));
    EXPECT_EQ(page1.FindText("Freq.")->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_FALSE(page1.FindText("Freq.")->font.bold);
    tfResultPrintColor = false;
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Study_Item(rs);
    EXPECT_EQ(printer.FindText(" 499")->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    // On paper without colour printing the title bar is grey.
    EXPECT_EQ(printer.OpsOf(platform::CanvasOp::FilledBox).front().color, platform::vbRGB(55, 55, 55));
}

TEST_F(ObruMirdaLower, SegmentalBarsAndTable) {
    MeasureInfo_SLM_PART_Arm = {1, 2, 3, 4, 5, 0};
    MeasureInfo_SLM_PART_Foot = {5, 7, 8, 9, 12, 0};
    MeasureInfo_SLM_PART_Trunk = {15, 20, 22, 24, 30, 0};
    OBRU66_Measure_Data_For_Interface.setAt(static_cast<int>(OF::trunk_mbf), "kept");
    platform::Recordset rs = newMeasure({{"left_hand_muscle", 4}, {"right_hand_muscle", 3}, {"left_foot_muscle", 7},
                                         {"right_foot_muscle", 13}, {"trunk_muscle", 10},
                                         {"left_hand_bmf", 1.234}, {"left_hand_bmf_judge", 2},
                                         {"trunk_mbf", QVariant()}});
    ModResultPrintOBRU::Picture_Print_Measure_Segmental_Analysis_OBRU(rs);
    struct Row {
        double barTop, end;
        OF bar;
        const char* percent;
    } rows[] = {{186, 96, OF::left_hand_muscle_bar, "55"},   {193, 87.5, OF::right_hand_muscle_bar, "43"},
                {200, 79, OF::left_foot_muscle_bar, "32"},   {207, 129, OF::right_foot_muscle_bar, "100"},
                {213, 56, OF::trunk_muscle_bar, "1"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.percent);
        EXPECT_EQ(barEnd(page1, r.barTop), r.end);
        EXPECT_EQ(obru(r.bar), padded(r.percent));
    }
    EXPECT_EQ(placesOf(page1, "/Upper"), (Places{{34.5, 185}}));
    EXPECT_EQ(placesOf(page1, "1.23"), (Places{{24, 185}}));
    EXPECT_EQ(obru(OF::left_hand_mbf), padded("1.23"));
    EXPECT_EQ(obru(OF::left_hand_mbf_judge), padded("/Upper"));
    EXPECT_EQ(obru(OF::left_hand_muscle), padded("4.00"));
    EXPECT_EQ(obru(OF::trunk_mbf), padded(""));  // a Null fat mass prints nothing
    EXPECT_EQ(placesOf(page1, "(%)"), (Places{{131.5, 182.8}, {131.5, 196.3}, {131.5, 209.1}}));
    strMultiCountry = "JAPAN";
    page1.Clear();
    ModResultPrintOBRU::Picture_Print_Measure_Segmental_Analysis_OBRU(rs);
    EXPECT_EQ(placesOf(page1, "(%)").front().first, 131);
}

// The long ENGLISH judgement word between a segment's fat and a lean mass of five
// characters keeps a gap from both on screen and on paper, so that it does not
// read as one with either number.
TEST_F(ObruMirdaLower, SegmentalWordStandsApartFromTheMasses) {
    strMultiCountry = "ENGLISH";
    writeLanguageIni("[INI_CONTROL_TARGET]\nstrControlTargetOptimal=Optimal\n");
    layout_check::Font_Canvas screen, paper(300, layout_check::Printable_Area_Mm());
    drawOn(screen, paper);
    for (layout_check::Font_Canvas* page : {&screen, &paper}) page->SetFontName(QString::fromUtf8("굴림"));
    platform::Recordset rs = newMeasure({{"trunk_muscle", 23.6}, {"trunk_mbf", 7.6}, {"trunk_mbf_judge", 1}});
    ModResultPrintOBRU::Picture_Print_Measure_Segmental_Analysis_OBRU(rs);
    ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Segmental_Analysis_OBRU(rs);
    for (const layout_check::Font_Canvas* page : {&screen, &paper}) {
        const CanvasOp *word = page->FindText("Optimal"), *fat = page->FindText("7.60"), *lean = page->FindText("23.60");
        ASSERT_TRUE(word && fat && lean);
        const QRectF w = layout_check::Ink_Box(*word, *page);
        EXPECT_GE(layout_check::Ink_Box(*lean, *page).left() - w.right(), 0.4);
        EXPECT_GE(w.left() - layout_check::Ink_Box(*fat, *page).right(), 0.4);
    }
    drawOn(page1, printer, &exportPage);
}

TEST_F(ObruMirdaLower, PanelSwitchRows) {
    for (const char* model : {"OBRU 6.6 DORE", "MIRDA 4.4 DORE"}) {
        SCOPED_TRACE(model);
        const kit::Panel_Row* row = kit::Panel_Switch_Row(model, "KOREA");
        ASSERT_NE(row, nullptr);
        EXPECT_NE(row->panels[0], nullptr);
        EXPECT_EQ(row->panels[1], nullptr);  // Control Target erases the panel and draws nothing
        EXPECT_NE(row->panels[2], nullptr);
        useModel(model);
        platform::Recordset rs = newMeasure({{"weight", 70}});
        row->clear();
        const std::vector<CanvasOp> boxes = page1.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].y2, QString(model).startsWith("OBRU") ? 266 : 265);
        row->panels[2](rs);
        EXPECT_TRUE(page1.Texts().contains("[ 70.0 ]"));
    }
}
