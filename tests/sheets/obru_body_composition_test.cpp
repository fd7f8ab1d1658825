// The OBRU and MIRDA body-composition tables on recording canvases: a value is
// judged as printed, mineral is printed twice and body fat mass three times, the
// places and fonts by layout and target, the limit records (the bone-mineral one
// only in JAPAN, the segment ends cut), the OBRU JAPAN and MIRDA export fields
// and a Null standard weight.
#include "obru_mirda_fixture.h"

#include "foundation/units.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

using platform::CanvasOp;
using OF = OBRU66_Field;
using MF = MIRDA44_Field;

namespace {

class ObruMirdaBodyComposition : public ObruMirdaFixture {};

// A man of 35 on a standard weight of 61.0 kg; body fat judged against 50.0 to 60.0.
std::map<QString, QVariant> row(QVariant fat) {
    return {{"sex", "1"},           {"age", 35},
            {"std_weight", 61.0},   {"weight", 62.3},
            {"lbm_quantity", 5.3},  {"muscle_quantity", 48.3},
            {"tbw_quantity", 38.2}, {"protein_quantity", 9.5},
            {"mineral_quantity", 3.71}, {"mbf_quantity", fat},
            {"mbf_standard_under", 50.0}, {"mbf_standard", 55.0},
            {"mbf_standard_over", 60.0}, {"bcm_in_water", 25.04},
            {"icw_low", 25.0},      {"icw_top", 25.03},
            {"bcm_out_water", 14.1}, {"ecw_low", 13.0},
            {"ecw_top", 15.0},      {"beauty_weight", 55.5},
            {"pbf_rate", 20.2},     {"bcm", 34.0}};
}

using Draw = void (*)(platform::Recordset&);

}  // namespace

TEST_F(ObruMirdaBodyComposition, AValueIsJudgedAsPrintedInEveryCellOfItsStaircase) {
    struct Case {
        const char* model;
        Draw draw;
        bool paper;
        double fatWordX, fatWordY, size;
    } cases[] = {
        {"OBRU 6.6 DORE", ModResultPrintOBRU::Picture_Print_Measure_Body_Composition_KOR_OBRU, false, 115, 270.9, 9},
        {"OBRU 6.6 DORE", ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Body_Composition_KOR_OBRU, true, 115,
         270.9, 8},
        {"MIRDA 4.4 DORE", ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Body_Composition, false, 115, 270.7, 9},
        {"MIRDA 4.4 DORE", ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Body_Composition, true, 115, 270.7,
         9},
    };
    // 60.04 prints 60.0, which is the top limit: optimal; 60.06 prints 60.1: above it.
    const std::pair<double, const char*> fats[] = {{60.04, "Optimal"}, {60.06, "Upper"}};
    for (const Case& c : cases)
        for (const auto& [fat, word] : fats) {
            SCOPED_TRACE(std::string(c.model) + (c.paper ? " paper " : " screen ") + std::to_string(fat));
            useModel(c.model);
            platform::Recordset rs = newMeasure(row(fat));
            c.draw(rs);
            const platform::RecordingCanvas& on = c.paper ? printer : page1;
            const QString text = fat < 60.05 ? "60.0" : "60.1";
            EXPECT_EQ(placesOf(on, text), (Places{{103.2, 246.4}, {103.2, 260.4}, {103.2, 274.4}}));
            EXPECT_EQ(placesOf(on, "[50.0~60.0]"), (Places{{102.6, 278.4}}));
            EXPECT_EQ(placesOf(on, word).back(), std::make_pair(c.fatWordX, c.fatWordY));
            // Mineral in two cells, its range and word once.
            EXPECT_EQ(placesOf(on, "3.7"), (Places{{72.2, 260.4}, {72.2, 274.4}}));
            EXPECT_EQ(placesOf(on, "60.0").size() + placesOf(on, "60.1").size(), 3u);
            const CanvasOp* value = on.FindText(text);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->font.name, QString::fromUtf8("굴림"));
            EXPECT_EQ(value->font.size, c.size);
            EXPECT_FALSE(value->font.bold);
            // The weight under 10 kg reads "#00.0"; lean mass 5.3 prints "5.3" on MIRDA
            // (printed through "##0.0") and "05.3" on OBRU.
            const bool mirdaSheet = QString(c.model).startsWith("MIRDA");
            EXPECT_EQ(placesOf(on, mirdaSheet ? "5.3" : "05.3"), (Places{{12.2, 246.4}}));
            EXPECT_EQ(placesOf(on, "9.5"), (Places{{41.2, 274.4}}));
        }
}

TEST_F(ObruMirdaBodyComposition, LimitRecordsByLayout) {
    struct Case {
        const char* country;
        Draw draw;
        bool boneMineral, lbmStandard, exports;
    } cases[] = {
        {"KOREA", ModResultPrintOBRU::Picture_Print_Measure_Body_Composition_KOR_OBRU, false, true, false},
        {"ETC COUNTRY", ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Body_Composition_KOR_OBRU, false, true,
         false},
        {"JAPAN", ModResultPrintOBRU::Picture_Print_Measure_Body_Composition_OBRU, true, false, true},
        {"JAPAN", ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Body_Composition_OBRU, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        MeasureInfo_BONESLIM_Structure_Init();
        MeasureInfo_LBM_Structure_Init();
        platform::Recordset rs = newMeasure(row(55.0));
        c.draw(rs);
        // The bone-mineral range on the measured soft lean mass 48.3, cut: 21.7 to 26.5.
        EXPECT_FLOAT_EQ(MeasureInfo_BONESLIM.low_limit, c.boneMineral ? 21.7f : 0);
        EXPECT_FLOAT_EQ(MeasureInfo_BONESLIM.top_limit, c.boneMineral ? 26.5f : 0);
        EXPECT_EQ(MeasureInfo_LBM.standard > 0, c.lbmStandard);
        EXPECT_EQ(MeasureInfo_LBM.max_limit, 0);
        EXPECT_FLOAT_EQ(MeasureInfo_Weight.standard, 61);
        EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.low_limit, 50);
        EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.top_limit, 60);
        EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.standard, c.boneMineral ? 55 : 0);
        // The segment ends are cut to two decimals from the segment's own limits.
        const MeasureInfo_Part_Structure& arm = MeasureInfo_SLM_PART_Arm;
        EXPECT_GT(arm.top_limit, arm.standard);
        EXPECT_FLOAT_EQ(arm.max_limit, Set_Decimal_Point_Cut_Off(arm.top_limit + (arm.top_limit - arm.standard) * 8.2f, 2));
        EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.max_limit,
                        Set_Decimal_Point_Cut_Off(MeasureInfo_SLM_PART_Foot.top_limit +
                                                      (MeasureInfo_SLM_PART_Foot.top_limit -
                                                       MeasureInfo_SLM_PART_Foot.standard) * 5.6f,
                                                  2));
        EXPECT_GT(arm.weight_standard, 0);
        EXPECT_GT(MeasureInfo_BCM.top_limit, 0);
        for (int level = 0; level <= 4; ++level)
            EXPECT_EQ((&MeasureInfo_MBF.min_limit)[level], (&MeasureInfo_PBFRATE.min_limit)[level]) << level;
        EXPECT_GT(MeasureInfo_BMI.top_limit, 0);
        // Only the JAPAN screen procedure fills fields (73 to 101).
        EXPECT_EQ(obru(OF::weight).trimmed().isEmpty(), !c.exports);
        OBRU66_Measure_Data_For_Interface_INIT();
    }
}

TEST_F(ObruMirdaBodyComposition, JapanLayoutPrintsOnceWithItsExportFields) {
    strMultiCountry = "JAPAN";
    platform::Recordset rs = newMeasure(row(55.04));
    ModResultPrintOBRU::Picture_Print_Measure_Body_Composition_OBRU(rs);
    EXPECT_EQ(placesOf(page1, "62.3"), (Places{{10.2, 236.5}}));
    EXPECT_EQ(placesOf(page1, "55.0"), (Places{{107.6, 246.2}}));  // once
    EXPECT_EQ(placesOf(page1, "[50.0~60.0]"), (Places{{106.1, 249.7}}));
    EXPECT_EQ(placesOf(page1, "61.0"), (Places{{41, 236.5}}));    // the standard weight
    EXPECT_EQ(placesOf(page1, "Beauty Weight"), (Places{{58.2, 231.7}}));
    EXPECT_EQ(placesOf(page1, "55.5"), (Places{{58.5, 236.5}}));
    // The water is judged on its stored 25.04 against 25.0 to 25.03: above, though it prints 25.0.
    EXPECT_EQ(placesOf(page1, "25.0"), (Places{{10.2, 276.7}}));
    EXPECT_EQ(placesOf(page1, "Upper").back(), std::make_pair(23.5, 273.8));
    const CanvasOp* word = page1.FindText("Upper");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->font.name, QString::fromUtf8("ＭＳ ゴシック"));
    EXPECT_EQ(word->font.size, 8);
    EXPECT_EQ(obru(OF::weight), padded("62.3"));
    EXPECT_EQ(obru(OF::std_weight), padded("61.0"));
    EXPECT_EQ(obru(OF::beauty_weight), padded("55.5"));
    EXPECT_EQ(obru(OF::mbf_quantity), padded("55.0"));
    EXPECT_EQ(obru(OF::mbf_low_limit), padded("50.0"));
    EXPECT_EQ(obru(OF::icw_top), padded("25.0"));
    EXPECT_EQ(obru(OF::bcm_in_water), padded("25.0"));
    // On paper: the words a little higher, the caption in 7 points, no export field.
    OBRU66_Measure_Data_For_Interface_INIT();
    std::map<QString, QVariant> r = row(55.04);
    r["beauty_weight"] = 0;
    rs = newMeasure(r);
    ModResultPrintOBRUReal::REAL_Picture_Print_Measure_Body_Composition_OBRU(rs);
    EXPECT_EQ(placesOf(printer, "Upper").back(), std::make_pair(23.5, 273.3));
    EXPECT_TRUE(placesOf(printer, "Beauty Weight").empty());  // a beauty weight of 0 is not shown
    EXPECT_EQ(obru(OF::weight).trimmed(), "");
}

TEST_F(ObruMirdaBodyComposition, MirdaNullStandardWeightAndItsExportFields) {
    useModel("MIRDA 4.4 DORE");
    std::map<QString, QVariant> r = row(12.0);
    r["std_weight"] = QVariant();
    r["mbf_standard_under"] = 7.8;
    r["mbf_standard_over"] = 13.0;
    platform::Recordset rs = newMeasure(r);
    ModResultPrintMIRDA::MIRDA_Picture_Print_Measure_Body_Composition(rs);
    EXPECT_EQ(placesOf(page1, "[00.0~00.0]"), (Places{{11.6, 236.4}}));
    EXPECT_EQ(placesOf(page1, "[0.0~0.0]").front(), std::make_pair(11.6, 250.4));
    EXPECT_EQ(placesOf(page1, "Upper").front(), std::make_pair(24.0, 228.8));  // the weight's word
    EXPECT_EQ(placesOf(page1, "00.0"), (Places{{42.2, 232.4}}));                // the standard weight
    EXPECT_EQ(placesOf(page1, "[7.8~13.0]"), (Places{{102.6, 278.4}}));
    EXPECT_EQ(mirda(MF::weight), padded("62.3"));
    EXPECT_EQ(mirda(MF::weight_low_limit), padded("0.0"));
    EXPECT_EQ(mirda(MF::std_weight), padded("0"));
    EXPECT_EQ(mirda(MF::fixed_zero), padded("0"));
    EXPECT_EQ(mirda(MF::lbm_quantity), padded("05.3"));  // the reading mask, though 5.3 is printed
    EXPECT_EQ(mirda(MF::mbf_low_limit), padded("7.8"));
    EXPECT_EQ(mirda(MF::mbf_top_limit), padded("13"));
    // The printer twin fills the limits and no field.
    MIRDA44_Measure_Data_For_Interface_INIT();
    rs = newMeasure(r);
    ModResultPrintMIRDAReal::REAL_MIRDA_Picture_Print_Measure_Body_Composition(rs);
    EXPECT_EQ(mirda(MF::fixed_zero).trimmed(), "");
    EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.top_limit, 13);
    EXPECT_GT(MeasureInfo_PBFRATE.top_limit, 0);  // does not depend on the standard weight
}
