// The PYRANO DORE page-1 sections of the lower part on recording canvases: the
// nutritional assessment, the study-item and the practical panels, in the main,
// KOREA and ENGLISH layouts, with the places, texts and export fields written
// out from the sheet's layout.
#include "pyrano_fixture.h"

#include "foundation/language_ini.h"
#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/pedometer_day.h"
#include "sheets/pyrano/pyrano_sections.h"

using namespace ModResultPrintPYRANO;
using namespace ModResultPrintPYRANOReal;
using namespace ModResultPrintPYRANOENG;
using platform::CanvasOp;

namespace {

// Gives the lower sections the limit records they read from globals, so each test starts with the
// same protein, mineral and body cell mass ranges. What a test switches on, such as the pedometer
// flag or grey paper, is undone in TearDown; a test that changes a further global needs its reset
// added there.
class PyranoLower : public PyranoFixture {
protected:
    void SetUp() override {
        PyranoFixture::SetUp();
        MeasureInfo_PROTEIN.low_limit = 8, MeasureInfo_PROTEIN.top_limit = 10;
        MeasureInfo_MINERAL.low_limit = 3, MeasureInfo_MINERAL.top_limit = 3.4f;
        MeasureInfo_BCM.low_limit = 20, MeasureInfo_BCM.top_limit = 25;
    }
    // The records and flags outlive the test object. A tfResultPrintColor left false would turn
    // the paper of the next test grey, and a standard weight of 70 would carry over into tests
    // that never set one.
    void TearDown() override {
        tfLifeCorderDataExistState = false;
        lngLifeCorderAverageCalory = 0;
        MeasureInfo_PROTEIN_Structure_Init();
        MeasureInfo_MINERAL_Structure_Init();
        MeasureInfo_BCM_Structure_Init();
        MeasureInfo_Weight_Structure_Init();
        tfResultPrintColor = true;
        PyranoFixture::TearDown();
    }
    // The visible segments of the bar at `top` (a share of 0 draws a box of no width).
    static QStringList segments(const platform::RecordingCanvas& c, double top) {
        QStringList out;
        // The top is compared exactly. That works for the tops passed here, 200 and 174, because
        // whole numbers are the same in float and double; a top with a fraction that was drawn
        // from a float would not equal its double literal.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (op.y1 == top && op.x2 > op.x1) out << QString("%1-%2").arg(op.x1, 0, 'f', 3).arg(op.x2, 0, 'f', 3);
        return out;
    }
};

// Protein on its low limit and mineral 3.44 (3.4, its top) are optimal; body
// cell mass 0.1 under its low limit is under.
const std::map<QString, QVariant> kNutrition{{"protein_quantity", "8.0"}, {"mineral_quantity", "3.44"},
                                              {"bcm", "19.9"}, {"bujong_judge", "3"}, {"bmr", "1450"},
                                              {"calory", "2000"}, {"body_age", "35"}};

}  // namespace

// ---- Nutritional assessment ----

TEST_F(PyranoLower, MainNutritionMarksFiguresAndFields) {
    tfLifeCorderDataExistState = true;  // the main page always shows the stored energy
    // Differs from the row's calory of 2000 on purpose of the check: a page that took the
    // pedometer average would print 2500 and miss the text expected at (182.5, 148).
    lngLifeCorderAverageCalory = 2500;
    platform::Recordset rs = newMeasure(kNutrition);
    Picture_Print_Measure_Nutritional_Assessment_PYRANO(rs);
    // The x of a V is its verdict, 175 for optimal and 160 for under, while the y picks the row.
    // The V at (190, 135) belongs to bujong_judge 3, which also puts EDEMA in field 51.
    const std::vector<Mark> marks{{"V", 175, 115}, {"V", 175, 121}, {"V", 160, 127}, {"V", 190, 135},
                                  {" 1450", 150.5, 148}, {" 2000", 182.5, 148}, {" 35", 170, 140}};
    expectTexts(page1, marks);
    // expectTexts tolerates further texts on the canvas, as the shortened printer list in the
    // study-item test shows. Only this count proves that nothing beyond the seven marks was drawn.
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).size(), marks.size()) << "no caption";
    EXPECT_TRUE(textAt(page1, " 35", 170, 140)->font.bold);
    EXPECT_EQ(textAt(page1, " 35", 170, 140)->font.size, 9);
    const std::pair<int, const char*> fields[] = {{48, "Optimal"}, {49, "Optimal"}, {50, "Under"}, {51, "EDEMA"},
                                                  {52, "35"},      {53, "1450"},    {54, "2000"}};
    for (const auto& [number, text] : fields) EXPECT_EQ(field(number), padded(text)) << number;

    // The screen pass has already filled fields 48 to 54. Without wiping them here, the check
    // after the paper pass would read those old texts and say nothing about paper.
    PYRANOPLUS_Measure_Data_For_Interface_INIT();
    REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO(rs);
    expectTexts(printer, marks);
    EXPECT_EQ(field(48), padded("")) << "paper stores nothing";
}

TEST_F(PyranoLower, KoreanEnergyAndItsNoteFollowThePedometer) {
    strMultiCountry = "KOREA";
    struct Case {
        bool pedometer;
        const char* energy;
        const char* note;
        double noteX;
    } cases[] = {{false, " 2000", "1일필요열량은 계산치입니다.", 167},
                 {true, " 2380", "1일필요열량은 라이프코더를 이용한 실제 측정치입니다.", 137}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pedometer);
        tfLifeCorderDataExistState = c.pedometer;
        // The average is set in both cases, so the flag alone decides: while it is false, the
        // row's 2000 has to appear and 2380 must not.
        lngLifeCorderAverageCalory = 2380;
        platform::Recordset rs = newMeasure(kNutrition);
        Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR(rs);
        REAL_Picture_Print_Measure_Nutritional_Assessment_PYRANO_KOR(rs);
        const QString note = QString::fromUtf8(c.note);
        // The three verdict rows start at y 121 and stand 6.5 apart, against 115 and 6 on the main
        // page. A V at y 121 is therefore the first row here but the second row there.
        expectTexts(page1, {{"V", 175, 121}, {"V", 175, 127.5}, {"V", 160, 134}, {" 1450", 150.5, 148},
                            {c.energy, 184, 148}, {note, c.noteX, 153}, {" 35", 170, 140}});
        EXPECT_FALSE(textAt(page1, "V", 190, 135)) << "no edema row";
        EXPECT_EQ(textAt(page1, note, c.noteX, 153)->font.size, 7);
        EXPECT_EQ(textAt(printer, note, c.noteX, 153)->font.size, 6);
        EXPECT_EQ(textAt(page1, " 35", 170, 140)->font.size, 9);
        EXPECT_EQ(field(48), padded("적정"));
        EXPECT_EQ(field(50), padded("부족"));
        // The drawn energy carries a leading blank, the stored one does not, hence the trim before
        // padding.
        EXPECT_EQ(field(54), padded(QString(c.energy).trimmed()));
    }
}

TEST_F(PyranoLower, EnglishNutritionHasNoNote) {
    strMultiCountry = "ENGLISH";
    tfLifeCorderDataExistState = true;
    lngLifeCorderAverageCalory = 2380;
    platform::Recordset rs = newMeasure(kNutrition);
    Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG(rs, 1);
    // The last argument picks the canvas: 1 draws on page1 and 2 on the printer. Both drawings
    // come from the same function, so the loop below can hold them to identical places and fonts.
    Picture_Print_Measure_Nutritional_Assessment_PYRANO_ENG(rs, 2);
    for (const platform::RecordingCanvas* c : {&page1, &printer}) {
        expectTexts(*c, {{"V", 161.5, 189.6}, {"V", 161.5, 194}, {"V", 145.5, 198.5}, {" 1450", 161, 208},
                         {" 2380", 183, 208}, {" 35", 140, 208}});
        // Three verdicts, the two energies and the body age make six, which leaves no room for a
        // note or an edema mark.
        EXPECT_EQ(c->OpsOf(CanvasOp::Text).size(), 6u);
        EXPECT_TRUE(textAt(*c, "V", 161.5, 189.6)->font.bold);
        EXPECT_FALSE(textAt(*c, " 1450", 161, 208)->font.bold);
    }
    EXPECT_EQ(field(48), padded("")) << "the ENGLISH page stores nothing";
}

// ---- Study items ----

TEST_F(PyranoLower, StudyItemsTableInEachLayout) {
    // The blank before the equals sign does not stop the title from being found, since JAPAN
    // prints it. CHINA has the same text at hand and still shows no title, so the layout decides,
    // not the file.
    writeLanguageIni("[INI_STUDY_ITEM]\nstrStudyItemTitle =Study\nstrStudyItmeQ_M_TImpeComment1=One\n"
                     "strStudyItmeQ_M_TImpeComment2=Two\n");
    struct Case {
        const char* country;
        bool title;
        double commentSize;
    } cases[] = {{"CHINA", false, 7.7}, {"JAPAN", true, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // Only the first and last of six right-hand readings are given. Null readings count as 0
        // in the table and in the export, so field 96 becomes 523,0,0,0,0,390 and field 97 six
        // zeros. The 1m reading stands in the column headed 600K.
        platform::Recordset rs = newMeasure({{"right_impedance_1k", "523"}, {"right_impedance_1m", "390"}});
        Picture_Print_Measure_Study_Item_PYRANO(rs);
        REAL_Picture_Print_Measure_Study_Item_PYRANO(rs);
        expectTexts(page1, {{"One", 133, 206}, {"Two", 133, 209}, {"Freq.", 135, 192}, {"Rt.Imp.", 135, 197},
                            {"Lt.Imp.", 135, 202}, {"1K", 149, 192}, {"600K", 194, 192}, {" 523", 148, 197},
                            {" 390", 193, 197}, {" 0", 148, 202}, {" 0", 193, 202}});
        expectTexts(printer, {{"One", 135, 206}, {"Two", 135, 209}, {"600K", 194, 192}});
        EXPECT_EQ(bool(textAt(page1, "Study", 135, 184.5)), c.title);
        EXPECT_EQ(textAt(page1, "One", 133, 206)->font.size, c.commentSize);
        // On paper the comment size is 6 for both countries and the comments start at x 135; only
        // the screen varies the size by country.
        EXPECT_EQ(textAt(printer, "One", 135, 206)->font.size, 6);
        EXPECT_EQ(field(96), padded("523,0,0,0,0,390", 30));
        EXPECT_EQ(field(97), padded("0,0,0,0,0,0", 30));
    }
}

TEST_F(PyranoLower, EnglishStudyItemsStandHigherWithFixedTexts) {
    strMultiCountry = "ENGLISH";
    // The value columns run from x 148 to 193 in steps of 9, so the 550k reading, fifth of six,
    // lands at 148 + 4 x 9 = 184. It belongs to the left side and so stands on the lower row, y
    // 180.
    platform::Recordset rs = newMeasure({{"left_impedance_550k", "398"}});
    Picture_Print_Measure_Study_Item_PYRANO_ENG(rs, 2);
    expectTexts(printer, {{"[Multi Frequency]", 133, 166}, {"Numeric values of impedance are encrypted to", 144, 159},
                          {"be used by R&D division", 144, 162}, {"Freq.", 135, 170}, {"600K", 194, 170},
                          {" 0", 148, 175}, {" 398", 184, 180}});
    EXPECT_EQ(printer.OpsOf(CanvasOp::Line).size(), 2u);
    EXPECT_EQ(field(97), padded("", 30));
}

// ---- Practical ----

TEST_F(PyranoLower, PracticalSharesSplitTheBar) {
    // Shares of the weight are cut to whole percents and fat takes the remainder: 35.5 / 70 is
    // 50.7, cut to 50, then 13 and 4, leaving 33 although 21.6 / 70 is only 30.9. The bar is 63.3
    // wide, so 50 % ends at 135 + 31.65 = 166.65, and the remainder makes the last segment end
    // exactly at 198.3.
    struct Case {
        std::map<QString, QVariant> row;
        QStringList segments;
        const char* shares[4];
    } cases[] = {
        {{{"tbw_quantity", "35.5"}, {"protein_quantity", "9.6"}, {"mineral_quantity", "3.3"},
          {"mbf_quantity", "21.6"}, {"weight", "70"}},
         {"135.000-166.650", "166.650-174.879", "174.879-177.411", "177.411-198.300"},
         {"50", "13", "4", "33"}},
        // All parts Null: one fat segment over the whole bar.
        {{{"weight", "70"}}, {"135.000-198.300"}, {"0", "0", "0", "100"}},
    };
    for (const Case& c : cases) {
        platform::Recordset rs = newMeasure(c.row);
        Picture_Print_Measure_Practical_PYRANO(rs);
        EXPECT_EQ(segments(page1, 200), c.segments);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(field(91 + i), padded(c.shares[i])) << 91 + i;
    }
}

TEST_F(PyranoLower, PracticalTextsFatRangeAndPaperColours) {
    writeLanguageIni("[INI_PRACTICAL]\nstrPracticalTitle=Practical\nstrPracticalWeight=Weight\n"
                     "strPracticalTBW=TBW\nstrPracticalProtein=Protein\nstrPracticalMineral=Mineral\n"
                     "strPracticalMBF=Fat\n");
    MeasureInfo_Weight.standard = 70;
    tfResultPrintColor = false;
    const std::map<QString, QVariant> row{{"tbw_quantity", "35.5"}, {"protein_quantity", "9.6"},
                                          {"mineral_quantity", "3.3"}, {"mbf_quantity", "21.6"},
                                          {"weight", "70.0"}, {"impedance", "487"}, {"mbf_low_limit", "9.04"},
                                          {"mbf_top_limit", "14.96"}, {"sex", "1"}, {"age", 40}};
    platform::Recordset rs = newMeasure(row);
    Picture_Print_Measure_Practical_PYRANO(rs);
    REAL_Picture_Print_Measure_Practical_PYRANO(rs);
    // The fat range is the row's own pair of limits taken to one decimal: 9.04 gives 9.0 and 14.96
    // gives 15.0. Fields 89 and 90 hold the same rounded texts.
    expectTexts(page1, {{"Impedance : 487", 175, 191}, {"Practical", 133, 184.6}, {"Weight[ 70.0 ]", 136, 195.7},
                        {"[kg]", 191, 195.7}, {"TBW:35.5", 135, 206}, {"Protein:9.6", 152, 206},
                        {"Mineral:3.3", 168, 206}, {"Fat:21.6", 183, 206}, {"[9.0-15.0]", 183, 209}});
    // The title in white bold on its bar across the frame's top, grey on paper without colour printing.
    EXPECT_TRUE(textAt(page1, "Practical", 133, 184.6)->font.bold);
    EXPECT_EQ(textAt(page1, "Practical", 133, 184.6)->color, platform::vbWhite);
    EXPECT_TRUE(textAt(printer, "Practical", 133, 184.6)->font.bold);
    // Boxes are checked by drawing order: the first is the title bar and the second the first
    // segment of the share bar. Another box drawn ahead of either would shift the colour checks
    // below.
    EXPECT_EQ(platform::RecordingCanvas::Describe(page1.OpsOf(CanvasOp::FilledBox).front()),
              "FB (131.2,183.8)-(204.8,188.8) fg=604018");
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox).front().color, platform::vbRGB(55, 55, 55));
    EXPECT_EQ(textAt(printer, "TBW:35.5", 135, 206)->font.size, 6);
    EXPECT_EQ(field(88), padded("21.6"));
    EXPECT_EQ(field(89), padded("9.0"));
    EXPECT_EQ(field(90), padded("15.0"));
    EXPECT_EQ(field(95), padded("487"));
    // The picture keeps the colours; paper without colour printing is grey.
    EXPECT_EQ(page1.OpsOf(CanvasOp::FilledBox)[1].color, platform::vbRGB(0, 181, 163));
    EXPECT_EQ(printer.OpsOf(CanvasOp::FilledBox)[1].color, platform::vbRGB(114, 113, 114));

    // The ENGLISH page higher up, storing nothing.
    PYRANOPLUS_Measure_Data_For_Interface_INIT();
    strMultiCountry = "ENGLISH";
    rs = newMeasure(row);
    Picture_Print_Measure_Practical_PYRANO_ENG(rs, 1);
    expectTexts(page1, {{"Impedance : 487", 179, 166}, {"Practical", 134.4, 158.5}, {"Weight[ 70.0 ]", 136, 169.7},
                        {"[kg]", 191, 169.7}, {"TBW:35.5", 135, 177.5}, {"[9.0-15.0]", 183, 180.5}});
    // The bar's top moves from 200 on the main page to 174 here, so a bar left at the main place
    // would give an empty list.
    EXPECT_EQ(segments(page1, 174).size(), 4);
    EXPECT_EQ(field(95), padded(""));

    // The Japanese caption, in full-width letters, starts 13 mm further left.
    strMultiCountry = "JAPAN";
    // The Language.ini written above has no such entry, and the caption read "Impedance :" until
    // now. The text set here replaces it for the JAPAN drawing that follows.
    SetString_ofINI("INI_STUDY_ITEM", "strImpedanceCaption", "インピーダンス :");
    rs = newMeasure(row);
    Picture_Print_Measure_Practical_PYRANO(rs);
    expectTexts(page1, {{"インピーダンス : 487", 162, 191}});
}

TEST_F(PyranoLower, PracticalNullWeightGivesRangesOnZero) {
    writeLanguageIni("[INI_PRACTICAL]\nstrPracticalWeight=Weight\nstrPracticalTBW=TBW\n");
    // With sex as the only value, the weight and water texts keep their captions around an empty
    // value, whereas the ranges are still printed, as 0.0-0.0, instead of being left out.
    platform::Recordset rs = newMeasure({{"sex", "1"}});
    Picture_Print_Measure_Practical_PYRANO(rs);
    expectTexts(page1, {{"Weight[  ]", 136, 195.7}, {"TBW:", 135, 206}, {"[0.0-0.0]", 135, 209},
                        {"[0.0-0.0]", 183, 209}});
}

// ---- Control-target scale ----

TEST(PyranoControlScale, ValuesOnTheFiveLimits) {
    // Limits min 5, low 15, standard 20, top 25, max 40.
    const struct {
        float value, x;
    } cases[] = {{45, 109}, {40, 109}, {25, 93.9f}, {20, 86.3f}, {15, 78.6f}, {10, 71.05f}, {5, 64.5f}, {0, 64.5f},
                 // Just over the minimum the bar keeps clear of the scale's start.
                 {5.1f, 64.7f}};
    // With all limits at 0, a value of 0 is both at the minimum and at the maximum. The expected
    // 109 means that the maximum has to win, so the order of those two tests matters.
    for (const auto& c : cases)
        EXPECT_NEAR(Get_Xposition_Measure_Control_Target_PYRANO(40, 25, 20, 15, 5, c.value), c.x, 1e-4) << c.value;
    // Limits left at 0: any value of 0 or more is a full bar.
    EXPECT_FLOAT_EQ(Get_Xposition_Measure_Control_Target_PYRANO(0, 0, 0, 0, 0, 0), 109);
    // The export percentage of a bar from 63.7 over the full 109: 86.3 stores 49 (49.9 cut), a full bar 100.
    EXPECT_EQ(Graph_Width_Rate_For_Interface(63.7f, 109, 86.3f), 49);
    EXPECT_EQ(Graph_Width_Rate_For_Interface(63.7f, 109, 109), 100);
}
