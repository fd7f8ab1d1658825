// The body-type grid and the segmental lean and fat block of QALM 810 page 1 on
// millimetre recording canvases: the square's place by code and country, the
// edema note, the ticks judged from the limits the block computes, the mass
// table, fonts and export fields. Places, limits and words are written out by
// hand from the sections' layouts.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm810/qalm810_sections.h"

#include <QVariant>

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;
using F = CORVA_NIL_810_Field;

// Each test draws one section and inspects what it recorded. draw stores a measurement, runs the
// section and returns the canvas that section should have used; field reads what it left in the
// global export record. Country, colour and export switches are globals, so a test sets them
// before it calls draw.
class Qalm810Marks : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer, &exportPage);
        tfResultPrintColor = true;
        strSelectMachine = "QALM 810";
        strMultiCountry = "KOREA";
        member = addMember("000810");
        CORVA_NIL_810_Data_For_Interface_INIT();
    }
    // Puts back the globals that the tests and the derived fixture change, since these outlive the
    // fixture object. The weight and fat limits come from Qalm810PartFat, and left in place they
    // would reach a later test.
    void TearDown() override {
        tfResultDrawForInterface = false;
        tfResultPrintColor = true;
        CORVA_NIL_810_Data_For_Interface_INIT();
        MeasureInfo_Weight = {};
        MeasureInfo_MBF = {};
        clearPartLimits();
        SheetFixture::TearDown();
    }

    using Section = void (*)(platform::Recordset&);
    // Draws one section for a new measurement with these columns; the canvas it drew on.
    RecordingCanvas& draw(Section section, const Row& row) {
        // All three canvases are emptied, not just the one returned, so expectations see the
        // operations of this call alone. A reference kept from an earlier draw loses its content
        // here too.
        for (RecordingCanvas* c : {&page1, &printer, &exportPage}) c->Clear();
        // Counting day up first gives each measurement of the member its own date: 2024-07-01 for
        // the first draw of a test, 2024-07-02 for the second. The scheme holds for 31 draws in
        // one test.
        addMeasure(member, "000810", QString("2024-07-%1").arg(++day, 2, 10, QChar('0')), "08:15:00", row);
        platform::Recordset rs = measures(member);
        section(rs);
        // The section's address decides the canvas: these two REAL_ sections return the printer
        // whatever the export switch says. Another paper section passed to draw needs its own
        // comparison here, otherwise the screen or export canvas is returned for it.
        if (section == ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM810 ||
            section == ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Part_Fat_Judge_QALM810)
            return printer;
        return tfResultDrawForInterface ? exportPage : page1;
    }
    static QString field(F f) { return CORVA_NIL_810_Data_For_Interface.get(f); }

    // Expects exactly one filled box, 2 mm on a side, centred on x and y. The first corner has the
    // larger y, so a middle of 84.95 is checked as 85.95 for y1 and 83.95 for y2. The count is
    // asserted first because boxes[0] must exist; a failure there leaves this helper, not the
    // calling test.
    static void expectSquareAround(const RecordingCanvas& canvas, double x, double y, platform::VbColor colour) {
        const auto boxes = canvas.OpsOf(CanvasOp::FilledBox);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NEAR(boxes[0].x1, x - 1, 0.001);
        EXPECT_NEAR(boxes[0].y1, y + 1, 0.001);
        EXPECT_NEAR(boxes[0].x2, x + 1, 0.001);
        EXPECT_NEAR(boxes[0].y2, y - 1, 0.001);
        EXPECT_EQ(boxes[0].color, colour);
    }

    RecordingCanvas page1, printer, exportPage;
    qint64 member = 0;
    int day = 0;
};

constexpr auto kGrid = ModResultPrintQALM810::Picture_Print_Measure_Body_Type_Judge_Table_QALM810;
constexpr auto kGridPaper = ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM810;
constexpr auto kPartFat = ModResultPrintQALM810::Picture_Print_Measure_Part_Fat_Judge_QALM810;
constexpr auto kPartFatPaper = ModResultPrintQALM810Real::REAL_Picture_Print_Measure_Part_Fat_Judge_QALM810;

TEST_F(Qalm810Marks, TheCodeNamesTheCellAndItsNameWhileExporting) {
    // With the switch on, draw returns the export canvas and the section also stores the cell's
    // name; with it off the name stays as it was, as the next test shows.
    tfResultDrawForInterface = true;
    const struct {
        const char* country;
        const char* code;
        // KOREA, JAPAN, ENGLISH and GERMAN shift the cell by 3 in x and -0.5 in y; CHINA and ETC
        // COUNTRY do not. Code 35 in KOREA expects 148.7 + 3 = 151.7 and 85.45 - 0.5 = 84.95. The
        // character : follows 9 in ASCII, which is how one character can name column 10.
        double x, y;  // the cell's middle with the country's offset
        const char* name;
    } cases[] = {
        {"KOREA", "35", 148.7 + 3, 85.45 - 0.5, "Over-fat %"},
        {"KOREA", ":9", 186.4 + 3, 64.35 - 0.5, "Obese III"},
        {"CHINA", ";0", 186.4, 115.625, "Athletic"},
        {"ETC COUNTRY", ":5", 186.4, 88.5, "Obese I"},           // column 10's own rows
        {"ENGLISH", "7", 159.9 + 3, 73.4 - 0.5, "Border line"},  // one digit: column and row
        {"JAPAN", "a1", 132.95 + 3, 109.675 - 0.5, "Low fat"},   // no digit: column 0
        {"GERMAN", "82", 166.6 + 3, 103.675 - 0.5, "Over Weight"},
        {"CHINA", "29", 143.95, 61.325, "Thin Fat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.code);
        strMultiCountry = c.country;
        RecordingCanvas& canvas = draw(kGrid, {{"fat_xy", c.code}});
        expectSquareAround(canvas, c.x, c.y, platform::vbRGB(255, 0, 0));
        EXPECT_EQ(field(F::body_type_name).trimmed(), c.name);
    }
}

TEST_F(Qalm810Marks, ThePreviewAndThePrinterLeaveTheNameAlone) {
    // A marker that is no cell's name, so a write to the field by the draws below would show.
    CORVA_NIL_810_Data_For_Interface.set(F::body_type_name, "kept");
    draw(kGrid, {{"fat_xy", "35"}});
    expectSquareAround(page1, 151.7, 84.95, platform::vbRGB(255, 0, 0));
    tfResultPrintColor = false;
    draw(kGridPaper, {{"fat_xy", "35"}});
    expectSquareAround(printer, 151.7, 84.95, platform::vbBlack);
    tfResultPrintColor = true;
    draw(kGridPaper, {{"fat_xy", "35"}});
    expectSquareAround(printer, 151.7, 84.95, platform::vbRGB(255, 0, 0));
    EXPECT_EQ(field(F::body_type_name).trimmed(), "kept");
    // No code: no square, no name.
    tfResultDrawForInterface = true;
    EXPECT_TRUE(draw(kGrid, {{"fat_xy", QVariant()}}).OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_EQ(field(F::body_type_name).trimmed(), "kept");
}

TEST_F(Qalm810Marks, EdemaPrintsTheNoteInItsCountrysFontAndExportsIt) {
    CORVA_NIL_810_Data_For_Interface.set(F::body_type_name, "kept");
    // Without a Language.ini entry nothing is printed and the field gets blanks.
    EXPECT_TRUE(draw(kGrid, {{"fat_xy", "35"}, {"bujong_judge", "3"}}).OpsOf(CanvasOp::FilledBox).empty());
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    // Having no word still overwrites the marker, with blanks over the full width of 30. The
    // export switch is off here, so unlike the cell's name the edema note is stored by a plain
    // screen draw.
    EXPECT_EQ(field(F::body_type_name), QString(30, ' '));

    writeLanguageIni("[INI_BODY_TYPE_EDEMA]\nstrBodyTypeEdema  =Edema\n");
    const struct {
        const char* country;
        bool onPaper;
        double x;
        const char* face;
        double size;
    } cases[] = {
        {"KOREA", false, 158, "굴림", 7},          {"KOREA", true, 158, "굴림", 7},
        {"JAPAN", false, 152, "ＭＳ ゴシック", 7}, {"JAPAN", true, 152, "ＭＳ ゴシック", 7},
        {"ENGLISH", false, 152, "arial", 7},       {"GERMAN", true, 152, "arial", 7},
        {"CHINA", false, 152, "굴림", 7},          {"ETC COUNTRY", true, 152, "굴림", 7},
    };
    // fat_xy holds a valid code in each of these draws, so the missing square shows that edema
    // replaces the grid mark. The state is a number here and was text above; both are understood.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.onPaper ? " paper" : " screen"));
        strMultiCountry = c.country;
        // Set again for each case, because a screen case leaves Edema in the field and a paper
        // case after it must find the marker untouched.
        CORVA_NIL_810_Data_For_Interface.set(F::body_type_name, "kept");
        RecordingCanvas& canvas = draw(c.onPaper ? kGridPaper : kGrid, {{"fat_xy", "35"}, {"bujong_judge", 3}});
        EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
        expectTexts(canvas, {{"Edema", c.x, 53.7}});
        const auto texts = canvas.OpsOf(CanvasOp::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].font.name, QString::fromUtf8(c.face));
        EXPECT_EQ(texts[0].font.size, c.size);
        EXPECT_EQ(field(F::body_type_name).trimmed(), c.onPaper ? "kept" : "Edema");
    }
}

// Segmental block: an adult man (30) of standard weight 70 kg, fat limits 15 / 20 %.
class Qalm810PartFat : public Qalm810Marks {
protected:
    // Adds the inputs of the segment block: the standard weight gives the lean limits, and the two
    // fat limits bound the percent-fat bands. The base class clears them again in its TearDown.
    void SetUp() override {
        Qalm810Marks::SetUp();
        MeasureInfo_Weight.standard = 70;
        MeasureInfo_MBF.low_limit = 15;
        MeasureInfo_MBF.top_limit = 20;
    }
    // A measurement of every segment; `change` replaces columns.
    static Row measurement(const Row& change = {}) {
        // The arms, 3.45 and 3.44, stand on and just under the low limit of 3.45; the legs, 10.14
        // and 10.15, stand on and just over the top limit of 10.14. left_hand_bmf is spelled
        // unlike the other fat columns, and a change has to use that spelling to replace it.
        Row row{{"sex", "1"},
                {"age", 30},
                {"lbm_quantity", 60},
                {"muscle_quantity", 60},
                {"left_hand_muscle", 3.45},
                {"left_hand_bmf", 0.6},
                {"right_hand_muscle", 3.44},
                {"right_hand_mbf", 0.7},
                {"trunk_muscle", 26},
                {"trunk_mbf", 5},
                {"left_foot_muscle", 10.14},
                {"left_foot_mbf", 2},
                {"right_foot_muscle", 10.15},
                {"right_foot_mbf", 2.2}};
        for (const auto& [k, v] : change) row[k] = v;
        return row;
    }
};

TEST_F(Qalm810PartFat, LimitsAreComputedAndTheLeanBandsTicked) {
    strMultiCountry = "KOREA";
    RecordingCanvas& canvas = draw(kPartFat, measurement());
    // 70 x 0.742 x 0.0665 = 3.4540 and 70 x 0.79 x 0.0665 = 3.6774, cut.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.low_limit, 3.45f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.standard, 3.56f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.top_limit, 3.67f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.low_limit, 9.53f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.top_limit, 10.14f);
    // For the trunk the two products are halved: 70 x 0.742 / 2 = 25.97 and 70 x 0.79 / 2 = 27.65.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Trunk.low_limit, 25.97f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Trunk.top_limit, 27.65f);
    // Both limits belong to the optimal band. On the arms a smaller y means a higher judgement:
    // 148.6 is shortage, 142.4 optimal and 135.7 develop, so the step from 3.44 to 3.45 moves the
    // tick one row.
    expectTexts(canvas, {
                            {"v", 142.3, 142.4},  // left arm on the low limit: optimal
                            {"v", 189.7, 148.6},  // right arm under it: shortage
                            {"v", 142.3, 173.3},  // left leg on the top limit: optimal
                            {"v", 189.7, 166.7},  // right leg over it: develop
                            {"v", 167.2, 156.6},  // trunk inside: optimal
                        });
    EXPECT_EQ(field(F::left_hand_muscle_judge).trimmed(), "OPTIMAL");
    EXPECT_EQ(field(F::right_hand_muscle_judge).trimmed(), "SHORTAGE");
    EXPECT_EQ(field(F::left_foot_muscle_judge).trimmed(), "OPTIMAL");
    EXPECT_EQ(field(F::right_foot_muscle_judge).trimmed(), "DEVELOP");
    EXPECT_EQ(field(F::trunk_muscle_judge).trimmed(), "OPTIMAL");

    // 3.68 reaches the top row.
    draw(kPartFat, measurement({{"left_hand_muscle", 3.68}}));
    expectTexts(page1, {{"v", 142.3, 135.7}});
    EXPECT_EQ(field(F::left_hand_muscle_judge).trimmed(), "DEVELOP");
}

// The first case gives 100 x 0.7 / 4.7 = 14.89, cut to 14.8, which is under the limit of 15. The
// second gives 71 / 4.71 = 15.07, cut to 15.0, which is on the limit and so optimal. The upper
// limit is included in the same way.
TEST_F(Qalm810PartFat, TheFatBandsComeFromTheSegmentPercentFat) {
    // With lean body mass and muscle equal, p = 100 x fat / (lean + fat), cut to one decimal.
    const struct {
        double lean, fat;
        const char* word;
        double y;
    } cases[] = {
        {4, 0.7, "Low", 148.6},        // 14.8
        {4, 0.71, "OPTIMAL", 142.4},   // 15.0
        {4, 1.0, "OPTIMAL", 142.4},    // 20.0
        {4, 1.01, "Upper", 135.7},     // 20.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fat);
        draw(kPartFat, measurement({{"left_hand_muscle", c.lean}, {"left_hand_bmf", c.fat}}));
        expectTexts(page1, {{"v", 133.8, c.y}});
        EXPECT_EQ(field(F::left_hand_mbf_judge).trimmed(), c.word);
    }
}

// CHINA and ETC COUNTRY form one group, with the table 2 to the left and 2 lower, the tick column
// further left and the numbers bold. KOREA, JAPAN and GERMAN differ from each other in the
// typeface alone.
TEST_F(Qalm810PartFat, TheMassTableByCountryGroupWithItsFontAndFields) {
    const struct {
        const char* country;
        double leftArmX, rightLegX, fatY, leanY, leanTickX;
        const char* face;
        bool numbersBold;
    } cases[] = {
        {"KOREA", 144, 190.9, 197.8, 206, 142.3, "굴림", false},
        {"JAPAN", 144, 190.9, 197.8, 206, 142.3, "ＭＳ ゴシック", false},
        {"GERMAN", 144, 190.9, 197.8, 206, 142.3, "arial", false},
        {"CHINA", 142, 188.9, 199.8, 208, 139.6, "굴림", true},
        {"ETC COUNTRY", 142, 188.9, 199.8, 208, 139.6, "굴림", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        RecordingCanvas& canvas = draw(kPartFat, measurement({{"right_foot_mbf", QVariant()}}));
        expectTexts(canvas, {{" 0.60", c.leftArmX, c.fatY}, {" 3.45", c.leftArmX, c.leanY},
                             {"     ", c.rightLegX, c.fatY}, {"10.15", c.rightLegX, c.leanY},
                             {"v", c.leanTickX, Country_Is("CHINA") || Country_Is("ETC COUNTRY") ? 143.4 : 142.4}});
        const auto op = textAt(canvas, " 3.45", c.leftArmX, c.leanY);
        ASSERT_TRUE(op);
        EXPECT_EQ(op->font.name, QString::fromUtf8(c.face));
        EXPECT_EQ(op->font.size, 9);
        EXPECT_EQ(op->font.bold, c.numbersBold);
        EXPECT_EQ(field(F::left_hand_bmf).trimmed(), "0.60");
        EXPECT_EQ(field(F::trunk_muscle).trimmed(), "26.00");
        EXPECT_EQ(field(F::right_foot_mbf), QString(10, ' '));
    }
}

TEST_F(Qalm810PartFat, MissingMassesAndThePrinter) {
    // A Null arm counts as 0 (shortage); a Null trunk prints and exports 0.00.
    draw(kPartFat, measurement({{"left_hand_muscle", QVariant()}, {"trunk_muscle", QVariant()}}));
    expectTexts(page1, {{"v", 142.3, 148.6}, {"v", 167.2, 162.8}, {"     ", 144, 206}, {" 0.00", 167.7, 206}});
    EXPECT_EQ(field(F::left_hand_muscle), QString(10, ' '));
    EXPECT_EQ(field(F::trunk_muscle).trimmed(), "0.00");

    // The printer ticks the same boxes, in KOREA in bold, and writes no field.
    CORVA_NIL_810_Data_For_Interface_INIT();
    const QString before = CORVA_NIL_810_Data_For_Interface.text();
    // Emptied so that the check below passes only if the paper section computes the limits itself,
    // instead of finding those left by the screen draw.
    MeasureInfo_SLM_PART_Arm = {};
    RecordingCanvas& canvas = draw(kPartFatPaper, measurement());
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.low_limit, 3.45f);
    const auto tick = textAt(canvas, "v", 189.7, 148.6);
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->font.bold);
    const auto number = textAt(canvas, " 3.45", 144, 206);
    ASSERT_TRUE(number);
    EXPECT_FALSE(number->font.bold);
    EXPECT_EQ(CORVA_NIL_810_Data_For_Interface.text(), before);
}

TEST_F(Qalm810PartFat, WordsComeFromTheLanguageFile) {
    writeLanguageIni("[INI_DEVELOP_OPTIMAL_SHORTAGE_JUDGE]\nstrOPTIMALJudge=Fine\n"
                     "[INI_CONTROL_TARGET]\nstrControlTargetLow=Under\n");
    // A fat mass of 0.1 beside 3.45 of muscle gives 100 x 0.1 / 3.55, about 2.8 %, far under 15,
    // so the low word is used. The right arm still reads SHORTAGE because the file has no entry
    // for that word and the built-in one stands.
    draw(kPartFat, measurement({{"left_hand_bmf", 0.1}}));
    EXPECT_EQ(field(F::left_hand_muscle_judge).trimmed(), "Fine");
    EXPECT_EQ(field(F::left_hand_mbf_judge).trimmed(), "Under");
    EXPECT_EQ(field(F::right_hand_muscle_judge).trimmed(), "SHORTAGE");
}

}  // namespace
