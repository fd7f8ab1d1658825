// The OBRU and MIRDA abdominal blocks on recording canvases: MIRDA's level and
// W.H.R. bars with the bracket (only with a W.H.R.), its figures and energy notes
// by pedometer state; OBRU's level, area and ratio bars from the block's origin,
// the ratio field that takes the V.S.R. column, the labels by sex and ratio, the
// waist by age, the JAPAN caption and fat-mass row, the printer's differences;
// and the practical panel's line for a Null weight.
#include "obru_mirda_fixture.h"

#include "foundation/settings_values.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

#include <optional>

using platform::CanvasOp;
using OF = OBRU66_Field;
using MF = MIRDA44_Field;

namespace {

class ObruMirdaAbdominal : public ObruMirdaFixture {
protected:
    void SetUp() override {
        ObruMirdaFixture::SetUp();
        tfWaistDisplayState = true;
    }
    void TearDown() override {
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        strLifeCorderSelect = QString();
        tfWaistDisplayState = false;
        ObruMirdaFixture::TearDown();
    }
    // The right end of the filled box whose top is at y (to a hundredth of a mm).
    static std::optional<double> barEnd(const platform::RecordingCanvas& c, double y) {
        for (const CanvasOp& b : c.OpsOf(CanvasOp::FilledBox))
            if (std::abs(b.y1 - y) < 1e-4) return std::round(b.x2 * 100) / 100;
        return std::nullopt;
    }
    static std::pair<double, double> at(double x, double y) { return {x, y}; }
};

}  // namespace

TEST_F(ObruMirdaAbdominal, MirdaBarsBracketAndFields) {
    useModel("MIRDA 4.4 DORE");
    struct Case {
        const char* country;
        std::map<QString, QVariant> row;
        double levelEnd;
        QString levelText, levelField, levelBar;
        double whrEnd;
        QString whrText, whrField, whrBar;
        double bracketX;
        const char* word;
    } cases[] = {
        // Male 0.92 at level 12: the level 76 + 2 x 4.8, the W.H.R. 76 + 44 x 0.02 / 0.6.
        {"KOREA", {{"sex", "1"}, {"whr_rate", 0.92}, {"mvf_level", 12}}, 85.6, " 12", "12", "60", 77.47, "0.92",
         "0.92", "54", 102, "내장형"},
        {"ENGLISH", {{"sex", "1"}, {"whr_rate", 0.92}, {"mvf_level", 12}}, 85.6, " 12", "12", "60", 77.47,
         "0.92(W.H.R.)", "0.92", "54", 102, "내장형"},
        // Female at her low limit; a level above 20 is drawn and exported as 20.
        {"KOREA", {{"sex", "0"}, {"whr_rate", 0.7}, {"mvf_level", 25}}, 125, " 20", "20", "100", 46.5, "0.70", "0.7",
         "20", 102, "내장형"},
        // No level: an empty bar at the start, the subcutaneous bracket; the W.H.R. rounded to three places.
        {"KOREA", {{"sex", "0"}, {"whr_rate", "0.8567"}, {"mvf_level", QVariant()}}, 27.5, " 0", "0", "0", 76.68,
         "0.86", "0.857", "53", 71, "피하형"},
        // At the maximum the bar ends at 120.
        {"KOREA", {{"sex", "1"}, {"whr_rate", 1.5}, {"mvf_level", 8}}, 66.5, " 8", "8", "40", 120, "1.50", "1.5",
         "100", 71, "피하형"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.whrText.toStdString());
        strMultiCountry = c.country;
        MIRDA44_Measure_Data_For_Interface_INIT();
        blankLimits();
        platform::Recordset rs = newMeasure(c.row);
        ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Abdominal_Analysis(rs);
        EXPECT_EQ(barEnd(page1, 74), c.levelEnd);
        EXPECT_EQ(placesOf(page1, c.levelText), (Places{at(c.levelEnd, 73)}));
        EXPECT_EQ(barEnd(page1, 90), c.whrEnd);
        // (A value at a limit reads as its label too: the value is printed last.)
        EXPECT_EQ(placesOf(page1, c.whrText).back(), at(std::round((c.whrEnd + 1) * 100) / 100, 89));
        EXPECT_EQ(placesOf(page1, "((             ))"), (Places{at(c.bracketX, 113)}));
        EXPECT_EQ(page1.FindText("((             ))")->font.size, 10);
        EXPECT_TRUE(page1.FindText("((             ))")->font.bold);
        EXPECT_EQ(mirda(MF::vfa_level), padded(c.levelField));
        EXPECT_EQ(mirda(MF::vfa_level_bar), padded(c.levelBar));
        EXPECT_EQ(mirda(MF::whr_rate), padded(c.whrField));
        EXPECT_EQ(mirda(MF::whr_bar), padded(c.whrBar));
        EXPECT_EQ(mirda(MF::abdominal_type), padded(QString::fromUtf8(c.word)));
        const bool male = c.row.at("sex") == "1";
        EXPECT_EQ(placesOf(page1, male ? "0.75" : "0.70").front(), at(45, 84));
        EXPECT_EQ(placesOf(page1, male ? "0.90" : "0.85"), (Places{at(74, 84)}));
        EXPECT_EQ(page1.FindText(male ? "0.75" : "0.85")->font.size, 8);
        EXPECT_EQ(MeasureInfo_WHR.max_limit, male ? 1.5f : 1.3f);
    }

    // Without a W.H.R.: no bar, label or bracket, the fields kept, MeasureInfo_WHR blank; the figures drawn.
    strMultiCountry = "KOREA";
    MIRDA44_Measure_Data_For_Interface_INIT();
    blankLimits();
    MIRDA44_Measure_Data_For_Interface.setAt(static_cast<int>(MF::vfa_level), "kept");
    platform::Recordset rs = newMeasure({{"sex", "1"}, {"whr_rate", QVariant()}, {"mvf_level", 12}, {"body_age", 35}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Abdominal_Analysis(rs);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_EQ(page1.FindText("((             ))"), nullptr);
    EXPECT_EQ(mirda(MF::vfa_level), padded("kept"));
    EXPECT_EQ(mirda(MF::abdominal_type).trimmed(), "");
    EXPECT_EQ(MeasureInfo_WHR.max_limit, 0);
    EXPECT_EQ(placesOf(page1, "  35"), (Places{at(50, 96.5)}));

    // The printer: labels in 6 point, the caption in KOREA too, no field.
    MIRDA44_Measure_Data_For_Interface_INIT();
    rs = newMeasure({{"sex", "1"}, {"whr_rate", 0.92}, {"mvf_level", 12}});
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis(rs);
    EXPECT_EQ(placesOf(printer, "0.92(W.H.R.)"), (Places{at(78.47, 89)}));
    EXPECT_EQ(printer.FindText("0.75")->font.size, 6);
    EXPECT_EQ(mirda(MF::vfa_level).trimmed(), "");
}

TEST_F(ObruMirdaAbdominal, MirdaFiguresAndEnergyNotes) {
    useModel("MIRDA 4.4 DORE");
    const QString measured = QString::fromUtf8("* 1일필요열량은 계산치입니다.");
    const QString average = QString::fromUtf8("* 1일필요열량은 라이프코더를 이용한 실제 측정치입니다.");
    struct Case {
        const char* country;
        const char* pedometer;
        bool pedometerDays;
        QString energy, note;
    } cases[] = {
        {"KOREA", "VANTU", false, "2200", measured},
        {"KOREA", "VANTU", true, "1800", average},
        {"KOREA", "VUVI", true, "2200", QString()},   // VUVI: the stored energy, no note
        {"ENGLISH", "VANTU", true, "1800", QString()}, // the notes are Korean only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.pedometer + (c.pedometerDays ? " days" : ""));
        strMultiCountry = c.country;
        strLifeCorderSelect = c.pedometer;
        tfLifeCorderDataExistState = c.pedometerDays;
        lngLifeCorderAverageCalory = 1800;
        MIRDA44_Measure_Data_For_Interface_INIT();
        platform::Recordset rs =
            newMeasure({{"whr_rate", 0.8}, {"body_age", "35.4"}, {"bmr", 1500}, {"calory", 2200}});
        ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Abdominal_Analysis(rs);
        EXPECT_EQ(placesOf(page1, "  35"), (Places{at(50, 96.5)}));
        EXPECT_EQ(placesOf(page1, "1500"), (Places{at(50, 104.5)}));
        EXPECT_EQ(placesOf(page1, c.energy), (Places{at(50, 112.5)}));
        EXPECT_EQ(page1.FindText("1500")->font.name, QString::fromUtf8("굴림체"));
        EXPECT_EQ(page1.FindText("1500")->font.size, 10);
        EXPECT_EQ(mirda(MF::body_age), padded("35"));
        EXPECT_EQ(mirda(MF::bmr), padded("1500"));
        EXPECT_EQ(mirda(MF::calory), padded(c.energy));
        EXPECT_EQ(page1.FindText(measured) != nullptr, c.note == measured);
        EXPECT_EQ(page1.FindText(average) != nullptr, c.note == average);
        if (!c.note.isEmpty()) {
            EXPECT_EQ(placesOf(page1, c.note), (Places{at(8, 119)}));
            EXPECT_EQ(page1.FindText(c.note)->font.size, 8);
            EXPECT_FALSE(page1.FindText(c.note)->font.bold);
        }
    }
    // The printer's note is 7 point; JAPAN's figures are in "ＭＳ ゴシック".
    strMultiCountry = "KOREA";
    tfLifeCorderDataExistState = false;
    platform::Recordset rs = newMeasure({{"bmr", 1500}});
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Abdominal_Analysis(rs);
    EXPECT_EQ(printer.FindText(measured)->font.size, 7);
    strMultiCountry = "JAPAN";
    rs = newMeasure({{"bmr", 1500}});
    ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Abdominal_Analysis(rs);
    EXPECT_EQ(page1.FindText("1500")->font.name, QString::fromUtf8("ＭＳ ゴシック"));
}

TEST_F(ObruMirdaAbdominal, ObruBarsRatiosAndFields) {
    useModel("OBRU 6.6 DORE");
    // The block stands at (129, -60): a level bar's top at 136.5, the area's at 148.5, the ratio's at 162.
    struct Case {
        std::map<QString, QVariant> row;
        double levelEnd;
        QString levelText, levelField, levelBar;
        QString lowLabel, topLabel;  // of the ratio row; empty: no ratio row
        std::pair<double, double> lowAt, topAt;
        QString ratioText, ratioField;
    } cases[] = {
        // No level reads as level 1; a female's labels; only a V.S.R.: its bar and its field.
        {{{"sex", "0"}, {"mvf_level", QVariant()}, {"vfa", 80}, {"whr_rate", QVariant()}, {"vsr", 0.35}},
         152, " 1", "1", "5", " .323", " .399", at(156, 155), at(171, 155), "0.350", "0.350"},
        // Level 27 is drawn as 20; both ratios: the W.H.R. bar, the field with the V.S.R.
        {{{"sex", "1"}, {"mvf_level", 27}, {"vfa", 100}, {"whr_rate", 0.88}, {"vsr", 0.35}},
         197, " 20", "20", "100", "0.75", "0.90", at(157.5, 155), at(173.3, 155), "0.88", "0.350"},
        // The W.H.R. alone, kept to three places in its field.
        {{{"sex", "0"}, {"mvf_level", 8}, {"vfa", 60}, {"whr_rate", "0.8567"}, {"vsr", QVariant()}},
         169.8, " 8", "8", "40", "0.70", "0.85", at(157.5, 155), at(173.3, 155), "0.86", "0.857"},
        // Neither ratio: no third bar, the field untouched.
        {{{"sex", "1"}, {"mvf_level", 4}, {"vfa", 50}, {"whr_rate", 0}, {"vsr", QVariant()}},
         159.8, " 4", "4", "20", "", "", {}, {}, "", "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText.toStdString() + " " + c.ratioText.toStdString());
        OBRU66_Measure_Data_For_Interface_INIT();
        blankLimits();
        platform::Recordset rs = newMeasure(c.row);
        ModResultPrintOBRU::Picture_Print_Measure_Abdominal_Analysis_OBRU(rs);
        EXPECT_EQ(barEnd(page1, 136.5), c.levelEnd);
        EXPECT_EQ(placesOf(page1, c.levelText).front(), at(c.levelEnd, 136));
        EXPECT_EQ(obru(OF::vfa_level), padded(c.levelField));
        EXPECT_EQ(obru(OF::vfa_level_bar), padded(c.levelBar));
        const bool male = c.row.at("sex") == "1";
        EXPECT_EQ(placesOf(page1, male ? "50" : "40"), (Places{at(158.3, 142)}));
        EXPECT_EQ(placesOf(page1, male ? "100" : "80").front(), at(173.3, 142));
        EXPECT_EQ(MeasureInfo_VFA.standard, male ? 75 : 60);
        EXPECT_EQ(obru(OF::whr_rate), padded(c.ratioField));
        if (c.lowLabel.isEmpty()) {
            EXPECT_EQ(barEnd(page1, 162), std::nullopt);
            EXPECT_EQ(obru(OF::whr_bar).trimmed(), "");
            continue;
        }
        EXPECT_EQ(placesOf(page1, c.lowLabel), (Places{c.lowAt}));
        EXPECT_EQ(placesOf(page1, c.topLabel), (Places{c.topAt}));
        const std::optional<double> end = barEnd(page1, 162);
        ASSERT_TRUE(end);
        EXPECT_EQ(placesOf(page1, c.ratioText), (Places{at(std::round((*end + 1) * 100) / 100, 161.5)}));
        EXPECT_EQ(page1.FindText("(W.H.R.)"), nullptr);  // the caption is JAPAN's
    }
    // The V.S.R. 0.35 between 0.323 and 0.361: 30.8 + 7.6 x 0.027 / 0.038 from the origin.
    OBRU66_Measure_Data_For_Interface_INIT();
    platform::Recordset rs = newMeasure({{"sex", "0"}, {"vfa", 80}, {"vsr", 0.35}});
    ModResultPrintOBRU::Picture_Print_Measure_Abdominal_Analysis_OBRU(rs);
    EXPECT_EQ(barEnd(page1, 162), 165.2);
    EXPECT_EQ(obru(OF::whr_bar), padded("33"));
    EXPECT_EQ(obru(OF::vfa), padded("80"));
    EXPECT_EQ(obru(OF::vfa_bar), padded("53"));  // the female top limit: 46 on the 20.4 to 68 bar
}

TEST_F(ObruMirdaAbdominal, ObruMassesWaistCaptionAndPrinter) {
    useModel("OBRU 6.6 DORE");
    // Age 17: no waist line, field 38 untouched; age 18: the waist right-aligned in five places.
    for (int age : {17, 18}) {
        SCOPED_TRACE(age);
        OBRU66_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"sex", "1"}, {"age", age}, {"waist_measurement", 82},
                                             {"whr_rate", 0.9}, {"mvf_quantity", 2.34}, {"msf_quantity", 10}});
        ModResultPrintOBRU::Picture_Print_Measure_Abdominal_Analysis_OBRU(rs);
        EXPECT_EQ(placesOf(page1, " 82.0cm"), age == 18 ? (Places{at(171.5, 114)}) : Places{});
        EXPECT_EQ(obru(OF::waist_measurement), padded(age == 18 ? "82.0" : ""));
        EXPECT_EQ(placesOf(page1, "2.3"), (Places{at(156.8, 120)}));
        EXPECT_EQ(placesOf(page1, "10.0"), (Places{at(189.8, 120)}));
        EXPECT_EQ(obru(OF::mvf_quantity), padded("2.3"));
        EXPECT_TRUE(page1.FindText("10.0")->font.bold);
    }
    // JAPAN: the ratio's caption (7 point, 1 mm in from the frame's edge), the fat
    // masses 0.7 mm higher.
    strMultiCountry = "JAPAN";
    platform::Recordset rs = newMeasure({{"sex", "1"}, {"whr_rate", 0.9}, {"mvf_quantity", 2}, {"vsr", QVariant()}});
    ModResultPrintOBRU::Picture_Print_Measure_Abdominal_Analysis_OBRU(rs);
    EXPECT_EQ(placesOf(page1, "(W.H.R.)"), (Places{at(138.5, 162)}));
    EXPECT_EQ(page1.FindText("(W.H.R.)")->font.size, 7);
    EXPECT_EQ(placesOf(page1, "2.0"), (Places{at(156.8, 119.3)}));
    // The printer in JAPAN: 7 point, the origin at 129.4, the ratio labels at 155.3, the caption at 9, no field.
    OBRU66_Measure_Data_For_Interface_INIT();
    ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Abdominal_Analysis_OBRU(rs);
    EXPECT_EQ(placesOf(printer, "0.75"), (Places{at(157.9, 155.3)}));
    EXPECT_EQ(placesOf(printer, "(W.H.R.)"), (Places{at(138.4, 162)}));
    EXPECT_EQ(printer.FindText("0.75")->font.size, 7);
    EXPECT_EQ(obru(OF::vfa_level).trimmed(), "");
    EXPECT_EQ(obru(OF::whr_rate).trimmed(), "");
}

TEST_F(ObruMirdaAbdominal, PracticalNullWeightShowsZeroRanges) {
    for (const char* model : {"OBRU 6.6 DORE", "MIRDA 4.4 DORE"}) {
        SCOPED_TRACE(model);
        useModel(model);
        MeasureInfo_Weight.standard = 65;
        platform::Recordset rs = newMeasure({{"weight", QVariant()}, {"sex", "1"}, {"age", 40},
                                             {"tbw_quantity", 40}, {"protein_quantity", 11},
                                             {"mineral_quantity", 4}, {"mbf_quantity", 15}});
        if (QString(model).startsWith("OBRU")) ModResultPrintOBRU::Picture_Print_Measure_Practical_OBRU(rs);
        else ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Practical(rs);
        EXPECT_EQ(placesOf(page1, "[  ]"), (Places{at(140, 244)}));
        EXPECT_GE(placesOf(page1, "[0.0-0.0]").size(), 3u);
        EXPECT_EQ(placesOf(page1, "[0.0-0.0]").front(), at(139, 256));
    }
}
