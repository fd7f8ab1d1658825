// The sections of the children's sheet on recording canvases, with expectations
// written from the sheet's description: limits and values of the body
// composition, the three columns, the body-type matrix, the member line, the two
// judgement tables and the segments.
#include "kids_fixture.h"

#include "foundation/measure_records.h"
#include "platform/dao.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/kids/kids_sections.h"

#include <QFile>
#include <QImage>

using namespace ModResultPrintRuno;
using namespace ModResultPrintRunoReal;
using F = RUNO_Field;

namespace {

// An empty subclass gives this suite its own name in GoogleTest while the recording canvases, the
// member and the SUVO RUNO / KOREA settings come from KidsFixture. Each TEST_F gets a fresh
// object, so the day counter and the canvases start anew, whereas globals such as
// MeasureInfo_Weight live outside it and keep whatever an earlier test left.
class KidsSections : public KidsFixture {};

// The analyser's limits of a child of 32.4 kg.
std::map<QString, QVariant> withLimits(const std::map<QString, QVariant>& more = {}) {
    // Starts from the default child, a boy of 10 with 32.4 kg and a fat rate of 18.5, so the
    // measurement counts as valid unless a caller overrides that. Some numbers carry a second
    // decimal, 20.04 and 18.46 among them, which makes rounding to one decimal visible in the
    // expectations.
    std::map<QString, QVariant> row = KidsFixture::child({
        {"weight_min_limit", 20.04}, {"weight_low_limit", 26.5}, {"std_weight", 30}, {"weight_top_limit", 34.5},
        {"weight_max_limit", 45},    {"muscle_min_limit", 8},    {"muscle_low_limit", 12},
        {"muscle_top_limit", 16},    {"muscle_max_limit", 22},   {"mbf_min_limit", 5},
        {"mbf_low_limit", 12},       {"mbf_standard", 17.5},     {"mbf_top_limit", 22},
        {"mbf_max_limit", 40},       {"bmi_low_limit", 14.2},    {"bmi_top_limit", 18.9},
        {"bmi_max_limit", 22},       {"bmi_min_limit", 10},      {"pbf_low_limit", 12},
        {"pbf_top_limit", 22},       {"mbf_standard_under", 4},  {"mbf_standard_over", 8},
        {"tbw_quantity", 18.46},     {"protein_quantity", 5.04}, {"mineral_quantity", 1.8},
        {"mbf_quantity", 6.0},       {"muscle_quantity", 14.1},  {"protein_grade", 1},
        {"mineral_grade", 1},
    });
    // Merged last, so a caller's column replaces the one above. A null QVariant blanks a column in
    // this way, as the invalid-measurement test does with pbf_rate.
    for (const auto& [k, v] : more) row[k] = v;
    return row;
}

}  // namespace

// Covers the three outputs of one drawing call: the MeasureInfo globals, the texts on the page and
// the export fields. Most limits are copied from the row, while the standards of SLM and PBFRATE
// are compared with Get_Measure_Data_Limit_Value because the row has no column for them.
TEST_F(KidsSections, BodyCompositionTakesTheAnalysersLimitsAndComputesTwoStandards) {
    platform::Recordset rs = newMeasure(withLimits());
    Picture_Print_Measure_Body_Composition_Runo_Series(rs);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.min_limit, 20.0f);  // one decimal
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.standard, 30);
    EXPECT_FLOAT_EQ(MeasureInfo_Weight.max_limit, 45);
    // The two fat records take different columns: BODYFAT gets its lower end from
    // mbf_standard_under (4), not from mbf_low_limit (12), yet both share the standard 17.5.
    EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.low_limit, 4);
    EXPECT_FLOAT_EQ(MeasureInfo_BODYFAT.standard, 17.5f);
    EXPECT_FLOAT_EQ(MeasureInfo_MBF.standard, 17.5f);
    EXPECT_FLOAT_EQ(MeasureInfo_MBF.max_limit, 40);
    // The row has no BMI standard, so the middle of the normal range is expected: (14.2 + 18.9) /
    // 2 = 16.55.
    EXPECT_FLOAT_EQ(MeasureInfo_BMI.standard, 16.55f);
    EXPECT_FLOAT_EQ(MeasureInfo_BMI.max_limit, 22);
    // Computed on the standard weight 30 for a boy of 10: (0.766 + 0.055) x 30 and 17.5 - 5.5.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM.standard, Get_Measure_Data_Limit_Value("1", 10, 30, 2, "SLM", false));
    EXPECT_FLOAT_EQ(MeasureInfo_PBFRATE.standard, Get_Measure_Data_Limit_Value("1", 10, 30, 2, "PBFRATE", false));
    EXPECT_FLOAT_EQ(MeasureInfo_PBFRATE.top_limit, 22);
    // Quantities are printed with one decimal: 18.46 becomes "18.5" and 5.04 becomes "5.0".
    expectTexts(page1, {{"18.5", 43, 64}, {"kg", 55, 64}, {"5.0", 43, 72.5}, {"1.8", 43, 81}, {"6.0", 43, 89}});
    // KOREA, SUVO RUNO: protein grade 1 lacking, mineral grade 1 lacking, fat 6 within 4..8 good.
    expectTexts(page1, {{"v", 113.7, 67.5}, {"v", 113.7, 76.5}, {"v", 113.7, 81.9}});
    // Export fields have a fixed width, so the stored text is compared with its trailing blanks;
    // the number in it is the rounded one, as on the page.
    EXPECT_EQ(field(F::tbw_quantity), padded("18.5"));
    EXPECT_EQ(field(F::protein_judge), padded(QString::fromUtf8("부족해요")));
    EXPECT_EQ(field(F::mbf_judge), padded(QString::fromUtf8("양호해요")));
}

// The row of a mark depends on model and country as well as on the grade. Protein grade 1 stands
// at 62.5 for SUVO RUNO in ENGLISH but at 63 for RUNO 627 in KOREA, and the previous test has it
// at 67.5 for SUVO RUNO in KOREA. The fat amounts probe both ends of the range 4 to 8, which
// belong to it: 3.9 is lacking, 4 and 8 are good, 8.1 is too much.
TEST_F(KidsSections, BodyCompositionMarksByModelCountryAndGrade) {
    struct Case {
        const char* model;
        const char* country;
        int protein, mineral;
        double fat;
        double proteinY, mineralY, fatY;
        const char* fatWord;
    } cases[] = {
        {"SUVO RUNO", "ENGLISH", 1, 1, 6, 62.5, 76.5, 81.5, "양호해요"},
        {"SUVO RUNO", "ENGLISH", 0, 2, 3.9, 67, 72.3, 86, "부족해요"},
        {"RUNO 627", "KOREA", 1, 1, 8.1, 63, 72.3, 90.6, "너무 많아요"},
        {"RUNO 627", "KOREA", 0, 0, 4, 67.5, 76.5, 81.9, "양호해요"},  // on the lower end: good
        {"RUNO 627", "CHINA", 0, 0, 8, 67, 76.5, 81.5, "양호해요"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.country);
        // Model and country must be set before the section draws, since it reads them from these
        // globals; the measurement row holds neither.
        strSelectMachine = c.model;
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(
            withLimits({{"protein_grade", c.protein}, {"mineral_grade", c.mineral}, {"mbf_quantity", c.fat}}));
        Picture_Print_Measure_Body_Composition_Runo_Series(rs);
        expectTexts(page1, {{"v", 113.7, c.proteinY}, {"v", 113.7, c.mineralY}, {"v", 113.7, c.fatY}});
        // The exported judgement is the Korean word for ENGLISH and CHINA too, so the language of
        // the page does not reach this field.
        EXPECT_EQ(field(F::mbf_judge), padded(QString::fromUtf8(c.fatWord)));
    }
}

// A missing fat rate makes the measurement invalid. The limits must still be filled, because the
// column section reads them from the globals even when it draws the weight alone.
TEST_F(KidsSections, BodyCompositionOfAnInvalidMeasurementFillsTheLimitsAndPrintsNothing) {
    strMultiCountry = "ENGLISH";
    platform::Recordset rs = newMeasure(withLimits({{"pbf_rate", QVariant()}}));
    Picture_Print_Measure_Body_Composition_Runo_Series(rs);
    EXPECT_TRUE(page1.OpsOf(platform::CanvasOp::Text).empty());
    EXPECT_FLOAT_EQ(MeasureInfo_BMI.standard, 16.55f);
    EXPECT_EQ(field(F::tbw_quantity), padded(""));
    // Size 12 and bold are left set on the canvas although no text was printed, so a section drawn
    // afterwards cannot count on the default font.
    EXPECT_EQ(page1.FontSize(), 12);
    EXPECT_TRUE(page1.FontBold());
}

// The column section takes its limits from the MeasureInfo globals, not from the row. They are set
// by hand here, which keeps the test independent of the body composition section that otherwise
// fills them.
TEST_F(KidsSections, ColumnsRiseToTheirLimitsAndExportTheirHeight) {
    // Limits 10 / 20 / 25 / 30 / 40 for all three columns.
    for (auto* r : {&MeasureInfo_SLM, &MeasureInfo_MBF}) *r = {10, 20, 25, 30, 40};
    MeasureInfo_Weight.min_limit = 10;
    MeasureInfo_Weight.low_limit = 20;
    MeasureInfo_Weight.standard = 25;
    MeasureInfo_Weight.top_limit = 30;
    MeasureInfo_Weight.max_limit = 40;
    // The expected tops follow the limits, with y growing downwards: the top limit 30 lies at
    // 122.8 and the low limit 20 at 135.5, so the standard 25 falls halfway, at 129.15. A value of
    // 45 exceeds the maximum of 40 and stops at 110. A value on the minimum, 10, gives 149.2,
    // which is 1 mm below the column's foot at 148.2.
    struct Case {
        double value;
        float top;
        const char* percent;
    } cases[] = {
        {30, 122.8f, "66"}, {25, 129.15f, "49"}, {20, 135.5f, "33"}, {10, 149.2f, "-2"}, {45, 110, "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform::Recordset rs =
            newMeasure(child({{"weight", c.value}, {"mbf_quantity", c.value}, {"muscle_quantity", c.value}}));
        Picture_Print_Measure_Graph_Runo_Series(rs);
        const auto boxes = page1.OpsOf(platform::CanvasOp::FilledBox);
        // One value is stored for weight, fat and muscle alike and all three have the same limits,
        // so the boxes may differ in their left edge only.
        ASSERT_EQ(boxes.size(), 3u);
        const double lefts[] = {32, 64, 95};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(boxes[i].x1, lefts[i]);
            EXPECT_FLOAT_EQ(static_cast<float>(boxes[i].y1), c.top);
            EXPECT_FLOAT_EQ(static_cast<float>(boxes[i].y2), 148.2f);
        }
        // The exported height is a percentage of the full column, 148.2 - 110 = 38.2, with its
        // decimals cut rather than rounded. For 25 that is 19.05 / 38.2 = 49.87, stored as "49";
        // for 10 it is -1 / 38.2 = -2.6, stored as "-2".
        for (F f : {F::graph_weight_bar, F::graph_mbf_bar, F::graph_muscle_bar})
            EXPECT_EQ(field(f), padded(c.percent));
    }
    // Only the last case, 45, is still on the page, because newMeasure clears the canvases on
    // every pass. The limit labels stand half a millimetre above the height of their limit: 122.3
    // for 122.8 and 135 for 135.5.
    expectTexts(page1, {{"30.0", 24, 122.3}, {"20.0", 24, 135}, {"45.0", 30, 151.4}, {"30.0", 55.5, 122.3},
                        {"45.0", 61.5, 151.4}, {"20.0", 86.5, 135}, {"45.0", 93, 151.3}});
    EXPECT_EQ(field(F::graph_weight_low_limit), padded("20.0"));
    // An invalid measurement: the weight column alone; a weight under 10 kg with its leading zero.
    platform::Recordset rs = newMeasure(child({{"weight", 5.3}, {"pbf_rate", 2}}));
    // A fat rate of 2 counts as invalid just as a missing one does, so the fat and muscle columns
    // are left out while the weight is still drawn.
    Picture_Print_Measure_Graph_Runo_Series(rs);
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::FilledBox).size(), 1u);
    expectTexts(page1, {{"05.3", 30, 151.4}});
    EXPECT_EQ(field(F::graph_weight), padded("05.3"));
    EXPECT_FALSE(page1.FontBold());
}

// The first character of fat_xy picks the column (x 125, 141 or 156) and the second the row (y
// 139, 126 or 113.5). The characters ':' and ';' follow '9' in ASCII and stand for heads beyond
// nine, which select the right column. "52" therefore gives the middle cell, while a null code
// falls into the lower left one.
TEST_F(KidsSections, BodyTypeMatrixCellFromTheCode) {
    // The key strRunoBodyType4 is left out on purpose of the "A3" case, whose comment must then be
    // empty. The upper middle cell has two keys: "34" takes strRunoBodyType8, while "37" and a
    // lone "5" take strRunoBodyType8-1.
    writeLanguageIni("[INI_RUNO_COMMENT]\nstrRunoBodyType1=Weak\nstrRunoBodyType2=Sturdy\nstrRunoBodyType3=Athlete\n"
                     "strRunoBodyType5=Standard\nstrRunoBodyType6=Muscular\nstrRunoBodyType7=Fat7\n"
                     "strRunoBodyType8=Fat8\nstrRunoBodyType8-1=Fat81\nstrRunoBodyType9=Obese\n");
    sheet_rows::addImage("KIDS STAR MARK.JPG");
    struct Case {
        QVariant code;
        double x, y;
        const char* name;
        const char* comment;
    } cases[] = {
        {":5", 156, 113.5, "비만 이예요", "Obese"},
        {";5", 156, 113.5, "비만 이예요", "Obese"},
        {QVariant(), 125, 139, "너무 약해요", "Weak"},
        {"37", 141, 113.5, "지방이 너무 많아요", "Fat81"},
        {"34", 141, 113.5, "지방이 너무 많아요", "Fat8"},
        {"5", 141, 113.5, "지방이 너무 많아요", "Fat81"},
        {"A3", 125, 126, "근육을 키우세요", ""},  // a letter is head 0; a missing key prints nothing
        {":2", 156, 126, "근육이 많아요", "Muscular"},
        {":1", 156, 139, "운동 선수 같아요", "Athlete"},
        {"07", 125, 113.5, "지방이 너무 많아요", "Fat7"},
        {"52", 141, 126, "표준이에요", "Standard"},
        {"51", 141, 139, "튼튼해요", "Sturdy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        platform::Recordset rs = newMeasure(child({{"fat_xy", c.code}}));
        Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series(rs);
        const auto marks = page1.OpsOf(platform::CanvasOp::Image);
        // Exactly one image is allowed, so a mark drawn in a second cell would fail here before
        // its position is compared.
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_DOUBLE_EQ(marks[0].x1, c.x);
        EXPECT_DOUBLE_EQ(marks[0].y1, c.y);
        EXPECT_DOUBLE_EQ(marks[0].x2 - marks[0].x1, 2);
        // The name field is 50 characters wide instead of the usual 10. It holds the Korean name
        // whatever the language file says, whereas the comment comes from that file.
        EXPECT_EQ(field(F::body_type_name), padded(QString::fromUtf8(c.name), 50));
        EXPECT_EQ(field(F::body_type_comment).trimmed(), c.comment);
        const auto texts = page1.OpsOf(platform::CanvasOp::Text);
        // Tests the first character of the expected comment: an empty one means that no text at
        // all may be printed, though the star is still drawn and the name still stored.
        if (*c.comment) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_DOUBLE_EQ(texts[0].x1, 171.5);
            EXPECT_DOUBLE_EQ(texts[0].y1, 114);
            EXPECT_EQ(texts[0].font.size, 7);
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

// The printer twin takes the same steps, fields 27 and 28 included: printing a
// sheet leaves the cell's name and comment in the record as the screen does.
TEST_F(KidsSections, BodyTypeMatrixPrinterTwinWritesTheNameAndComment) {
    writeLanguageIni("[INI_RUNO_COMMENT]\nstrRunoBodyType8-1=Fat81\n");
    sheet_rows::addImage("KIDS STAR MARK.JPG");
    platform::Recordset rs = newMeasure(child({{"fat_xy", "37"}}));
    // Emptied just before the printer draws, so the name and comment found below can come only
    // from the REAL_ function.
    RUNO_Measure_Data_For_Interface_INIT();
    REAL_Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series(rs);
    const auto marks = printer.OpsOf(platform::CanvasOp::Image);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].x1, 141);
    EXPECT_DOUBLE_EQ(marks[0].y1, 113.5);
    expectTexts(printer, {{"Fat81", 171.5, 114}});
    EXPECT_EQ(field(F::body_type_name), padded(QString::fromUtf8("지방이 너무 많아요"), 50));
    EXPECT_EQ(field(F::body_type_comment).trimmed(), "Fat81");
}

// Goes through the generic member line, then the ENGLISH variants of both models, on screen and on
// paper. The positions depend on the country: the height stands at x 49 for KOREA and at 46 for
// GERMAN.
TEST_F(KidsSections, MemberLineKeepsTheIdOnOneLineAndWritesTheHeaderFields) {
    struct Case {
        const char* country;
        const char* id;
        std::vector<Mark> marks;
    } cases[] = {
        {"KOREA", "123456789", {{"123456789", 20, 39}, {"138.2cm", 49, 44.5}, {"32.4kg", 97, 44.5}}},
        {"KOREA", "00000000000000000123", {{"00000000000000000123", 20, 39}}},
        {"GERMAN", "A1", {{"A1", 20, 39}, {"10Jahre", 67.5, 44.5}, {"138.2cm", 46, 44.5}}},
        {"CHINA", "A1", {{QString::fromUtf8("10岁"), 69, 44.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.id);
        strMultiCountry = c.country;
        platform::Recordset rs = newMeasure(child({{"id_number", c.id}, {"man_age", 9}}));
        Picture_Print_Member_Info_Runo_Series(rs, 0);
        expectTexts(page1, c.marks);
        // The ID field is 20 wide, so the 20-digit ID fills it exactly, without a trailing blank.
        EXPECT_EQ(field(F::id_number), padded(c.id, 20));
        EXPECT_EQ(field(F::height), padded("138.2"));
        // The exported age comes from the age column (10), not from man_age (9).
        EXPECT_EQ(field(F::age), padded("10"));
    }
    // An ID of 20 digits keeps the line's size; a wider one (of full-width letters) shrinks to end
    // before the age's column.
    strMultiCountry = "KOREA";
    for (const QString& id : {QString("00000000000000000123"), QString(20, QChar(0xFF37))}) {
        SCOPED_TRACE(id.toStdString());
        platform::Recordset rs = newMeasure(child({{"id_number", id}}));
        // Both functions share one signature, so the screen and the printer version run through
        // the same checks. Clearing both canvases first matters, because the target is found by
        // looking for the ID on page1; a leftover from the screen pass would be taken for the
        // printer's output.
        for (auto* draw : {Picture_Print_Member_Info_Runo_Series, REAL_Picture_Print_Member_Info_Runo_Series}) {
            page1.Clear();
            printer.Clear();
            draw(rs, 0);
            platform::RecordingCanvas& target = page1.FindText(id) ? page1 : printer;
            const platform::CanvasOp* printed = target.FindText(id);
            ASSERT_NE(printed, nullptr);
            EXPECT_EQ(printed->x1, 20);
            EXPECT_EQ(printed->y1, 39);
            // A single comparison covers both IDs: the digits must be printed at size 10, and the
            // full-width letters, for which isDigit is false, at another size.
            EXPECT_EQ(printed->font.size == 10, id[0].isDigit());
            EXPECT_EQ(target.FindText("138.2cm")->font.size, 10);
            // TextWidth measures with the canvas's current font, so the size the ID was printed in
            // has to be set again first. The ID must end by x 66.5, which is 1.5 mm before the age
            // at 68.
            target.SetFontSize(printed->font.size);
            EXPECT_LE(20 + target.TextWidth(id), 68 - 1.5);
        }
    }
    // KOREA: the completed years in brackets up to 17, a blank after the age from 18.
    platform::Recordset rs = newMeasure(child({{"age", 12}, {"man_age", 11}}));
    Picture_Print_Member_Info_Runo_Series(rs, 0);
    expectTexts(page1, {{QString::fromUtf8("12세 (만11세)"), 68, 44.5}});
    rs = newMeasure(child({{"age", 20}, {"man_age", 18}}));
    Picture_Print_Member_Info_Runo_Series(rs, 0);
    expectTexts(page1, {{QString::fromUtf8("20세 "), 68, 44.5}});
    // The ENGLISH pages: SUVO RUNO's own line on screen, the generic one on paper; RUNO 627's ID and name.
    strMultiCountry = "ENGLISH";
    rs = newMeasure(child({{"id_number", "0123456789"}}));
    Picture_Print_Member_Info_SUVORUNO_ENG(rs, 0);
    expectTexts(page1, {{"0123456789", 22.5, 39.2}, {"10yrs", 68, 44.7}});
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text)[0].font.size, 9);
    rs = newMeasure(child({{"id_number", "01234"}}));
    Picture_Print_Member_Info_RUNO627_ENG(rs, 0);
    REAL_Picture_Print_Member_Info_RUNO627_ENG(rs, 0);
    // A short ID leaves the name at a fixed place, x 52 on screen and 55 on paper.
    expectTexts(page1, {{"01234", 35, 38.5}, {" / Member", 52, 38.5}, {"138.2cm", 27, 44.5}});
    expectTexts(printer, {{" / Member", 55, 38.5}});
    // An ID reaching the name's place pushes the name after it on both targets.
    rs = newMeasure(child({{"id_number", "00000000000000000123"}}));
    Picture_Print_Member_Info_RUNO627_ENG(rs, 0);
    REAL_Picture_Print_Member_Info_RUNO627_ENG(rs, 0);
    // The name now starts directly at the ID's right end, 35 plus its width, without the 1 mm gap
    // of the generic line. Each target measures the width itself, as the fonts of screen and paper
    // may differ.
    for (const platform::RecordingCanvas* target : {&page1, &printer})
        expectTexts(*target, {{" / Member", 35 + target->TextWidth("00000000000000000123"), 38.5}});
    // GERMAN: the same years word on paper as on screen.
    rs = newMeasure(child({{"id_number", "0123456789"}}));
    // Switching the country after the row was stored is enough, since it is read when the line is
    // drawn.
    strMultiCountry = "GERMAN";
    REAL_Picture_Print_Member_Info_Runo_Series(rs, 0);
    expectTexts(printer, {{" / Member", 20 + printer.TextWidth("0123456789") + 1, 39}, {"10Jahre", 67.5, 44.5}});
}

// The name's place depends on the width of the ID before it, so each case uses the 20-digit ID,
// the widest that keeps the line's size. The last name has 50 characters and cannot fit at full
// size.
TEST_F(KidsSections, TheNameFollowsTheIdOnItsRowAndShrinksOnlyPastTheBox) {
    // The register's longest names keep the line's size beside a 20-digit ID; a
    // longer stored name shrinks to end inside the header box (x 200).
    const QString korean = QString::fromUtf8("황보하늘별님구름햇님보다사랑스");
    const struct {
        const char* country;
        void (*draw)(platform::Recordset&, int16_t);
        QString name;
        double idX, rowY, size;  // size 0: smaller than the line's
    } cases[] = {
        {"KOREA", Picture_Print_Member_Info_Runo_Series, korean, 20, 39, 10},
        {"KOREA", REAL_Picture_Print_Member_Info_Runo_Series, korean, 20, 39, 10},
        {"ENGLISH", Picture_Print_Member_Info_SUVORUNO_ENG, "WILHELM MOMMSEN", 22.5, 39.2, 9},
        {"GERMAN", Picture_Print_Member_Info_Runo_Series, QString(20, 'W') + korean + korean, 20, 39, 0},
    };
    const QString id = "00000000000000000123";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.name.toStdString());
        strMultiCountry = c.country;
        page1.Clear();
        printer.Clear();
        platform::Recordset rs = newMeasure(child({{"mname", c.name}, {"id_number", id}}));
        c.draw(rs, 0);
        platform::RecordingCanvas& target = page1.FindText(id) ? page1 : printer;
        const platform::CanvasOp* name = target.FindText(" / " + c.name);
        ASSERT_NE(name, nullptr);
        // The height text keeps its size when the name shrinks, so it serves as the reference for
        // the line's size.
        const double lineSize = target.FindText("138.2cm")->font.size;
        target.SetFontName(name->font.name);
        target.SetFontBold(name->font.bold);
        // The ID is measured at the line's size even if the name was shrunk, because the name's
        // start follows from the ID: for KOREA 20 + the ID's width + 1.
        target.SetFontSize(lineSize);
        EXPECT_NEAR(name->x1, c.idX + target.TextWidth(id) + 1, 0.01);
        EXPECT_NEAR(name->y1, c.rowY, 0.01);
        if (c.size > 0) { EXPECT_EQ(name->font.size, c.size); }
        else { EXPECT_LT(name->font.size, lineSize); }
        // Back to the size the name was really printed in, otherwise a shrunken name would be
        // measured too wide against the limit of 200.
        target.SetFontSize(name->font.size);
        EXPECT_LE(name->x1 + target.TextWidth(" / " + c.name), 200);
    }
}

// The limits come from the MeasureInfo globals again and are set by hand. Several values sit
// exactly on a boundary to fix which side it belongs to: fat 12 on its low limit is still
// standard, BMI 22 on the maximum is overweight and not yet obese, and a fat rate of 27, the top
// limit 22 plus 5, is already obese.
TEST_F(KidsSections, DetailTablesJudgeEachQuantity) {
    MeasureInfo_Weight.low_limit = 26.5f;
    MeasureInfo_Weight.standard = 30;
    MeasureInfo_Weight.top_limit = 34.5f;
    MeasureInfo_MBF.low_limit = 12;
    MeasureInfo_MBF.top_limit = 22;
    MeasureInfo_SLM.low_limit = 12;
    MeasureInfo_SLM.top_limit = 16;
    MeasureInfo_PBFRATE.low_limit = 12;
    MeasureInfo_PBFRATE.top_limit = 22;
    MeasureInfo_BMI.low_limit = 14.2f;
    MeasureInfo_BMI.top_limit = 18.9f;
    MeasureInfo_BMI.max_limit = 22;
    platform::Recordset rs =
        newMeasure(child({{"weight", 36}, {"mbf_quantity", 12}, {"muscle_quantity", 11}, {"pbf_rate", 27},
                          {"bmi", 22}, {"fat", "20.0"}, {"mbf_control_value", "-25"}, {"muscle_control_value", "0"}}));
    Picture_Print_Measure_Body_Composition_Detail_SUVORUNO(rs);
    // Marks: weight above, fat on its low limit (standard), muscle below; pbf at top + 5 obese, BMI on max
    // overweight, obesity degree 20 obese.
    expectTexts(page1, {{"v", 13.7, 185.5}, {"v", 45.5, 181}, {"v", 78.1, 176.5}, {"v", 13.7, 208.7},
                        {"v", 45.5, 205}, {"v", 78.1, 208.7}});
    // The control columns hold tenths of a kilogram, so "-25" is printed as "-2.5kg". A zero gets
    // a plus sign, as "+0.0kg".
    const platform::CanvasOp* fat = page1.FindText("-2.5kg");
    ASSERT_NE(fat, nullptr);
    EXPECT_NEAR(fat->y1, 181.3, 1e-4);
    ASSERT_NE(page1.FindText("+0.0kg"), nullptr);
    // The weight's figure is computed from the globals, not read from a control column: 36 minus
    // the standard 30 gives +6.0. Its export field holds the bare "6", without sign, decimal or
    // unit.
    ASSERT_NE(page1.FindText("+6.0kg"), nullptr);
    // KOREA: the BMI text stays in its mark's row with "kg/m²".
    const platform::CanvasOp* bmi = page1.FindText(QString::fromUtf8("[22.0kg/m²]"));
    ASSERT_NE(bmi, nullptr);
    // Each bracketed text stands 0.3 mm below the y of its mark: 205.3 for the mark at 205, and
    // 209.0 for the one at 208.7.
    EXPECT_NEAR(bmi->y1, 205.3, 1e-4);
    EXPECT_NEAR(page1.FindText("[+20.0%]")->y1, 209.0, 1e-4);
    EXPECT_EQ(field(F::detail_weight_judge), padded(QString::fromUtf8("과체중")));
    EXPECT_EQ(field(F::detail_weight_control), padded("6"));
    EXPECT_EQ(field(F::detail_mbf_control), padded("-2.5"));
    EXPECT_EQ(field(F::detail_pbf_judge), padded(QString::fromUtf8("비만")));
    EXPECT_EQ(field(F::detail_bmi_judge), padded(QString::fromUtf8("과체중")));
    EXPECT_EQ(field(F::detail_fat_judge), padded(QString::fromUtf8("비만")));

    // Outside KOREA the BMI text moves to the outer row; an invalid measurement judges weight and BMI alone.
    strMultiCountry = "ENGLISH";
    // Without this reset the fat fields could still hold the first drawing's values, and the
    // checks for blank fields below would prove nothing.
    RUNO_Measure_Data_For_Interface_INIT();
    rs = newMeasure(child({{"weight", QVariant()}, {"pbf_rate", QVariant()}, {"bmi", 16}}));
    Picture_Print_Measure_Body_Composition_Detail_SUVORUNO(rs);
    EXPECT_EQ(page1.FindText("v") != nullptr, true);
    // Four texts are two marks and two values, for weight and BMI. A missing weight counts as 0,
    // which gives 0 - 30 = "-30.0kg" and the judgement underweight.
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).size(), 4u);
    ASSERT_NE(page1.FindText("-30.0kg"), nullptr);
    EXPECT_NEAR(page1.FindText("[16.0kg/m2]")->y1, 197.8, 1e-4);
    EXPECT_EQ(field(F::detail_weight_judge), padded(QString::fromUtf8("저체중")));
    EXPECT_EQ(field(F::detail_mbf_judge), padded(""));
    EXPECT_EQ(field(F::detail_fat), padded(""));
}

TEST_F(KidsSections, SegmentsGradesImpedanceAndWaistHipRatio) {
    sheet_rows::addImage("OHM_Mark.jpg");
    // Lets the waist-hip lines be printed, as the fixture's SetUp switches them off. TearDown
    // restores the value saved there, so the change does not leak into other tests.
    tfRunoWHRVSRDisplay = true;
    // The digits of muscle_grade_i stand for right arm, left arm and right leg: in "212" a 2 means
    // good and the 1 deficient.
    platform::Recordset rs = newMeasure(child({{"muscle_grade_i", "212"}, {"muscle_grade_ii", "302"},
                                               {"impedance", 612}, {"whr_rate", 0.9}}));
    Picture_Print_Measure_Part_Body_SUVORUNO(rs);
    // Right arm good, left arm deficient, right leg good; left leg and trunk strong.
    expectTexts(page1, {{"v", 129.4, 183.2}, {"v", 165.5, 178}, {"v", 129.4, 200.3}, {"v", 165.5, 205.3},
                        {"v", 147, 186}, {QString::fromUtf8("612Ω"), 193, 192.5}, {"W.H.R. : 0.90", 176.5, 197},
                        {"[Optimal : 0.75~0.90]", 177, 201}});
    // In KOREA the ohm sign is part of the text "612Ω", so the picture must stay unused although
    // it has been added.
    EXPECT_TRUE(page1.OpsOf(platform::CanvasOp::Image).empty());
    EXPECT_EQ(field(F::left_arm_grade), padded(QString::fromUtf8("부족")));
    EXPECT_EQ(field(F::trunk_grade), padded(QString::fromUtf8("튼튼")));
    // The page shows the ratio with two decimals, "0.90", while the field stores the plain number
    // "0.9".
    EXPECT_EQ(field(F::whr_rate), padded("0.9"));
    EXPECT_EQ(field(F::whr_low_limit), padded("0.75"));
    EXPECT_EQ(field(F::impedance), padded("612"));

    // ENGLISH, a girl, a grade text of two characters: no marks for its segments; the ohm picture; on
    // paper the range in wider brackets.
    strMultiCountry = "ENGLISH";
    rs = newMeasure(child({{"sex", "0"}, {"muscle_grade_i", "212"}, {"muscle_grade_ii", "30"}, {"impedance", 612},
                           {"whr_rate", 0.85}}));
    REAL_Picture_Print_Measure_Part_Body_SUVORUNO(rs);
    // Three marks from "212", one impedance and two waist-hip lines. The two-character "30" adds
    // no mark, not even for the digits it has. The optimal range also changes with the sex: 0.70
    // to 0.85 here, 0.75 to 0.90 for the boy above.
    EXPECT_EQ(printer.OpsOf(platform::CanvasOp::Text).size(), 3u + 1 + 2);
    expectTexts(printer, {{"612", 193, 192.5}, {"W.H.R. : 0.85", 182, 197}, {"[ Optimal : 0.70~0.85 ]", 181, 201}});
    const auto ohm = printer.OpsOf(platform::CanvasOp::Image);
    ASSERT_EQ(ohm.size(), 1u);
    // "612" ends before x 200, so the picture keeps its regular place there.
    EXPECT_DOUBLE_EQ(ohm[0].x1, 200);
    EXPECT_DOUBLE_EQ(ohm[0].y1, 193.5);
    // An impedance text that reaches x 200 keeps its ohm picture after it, not over its end.
    printer.Clear();
    rs = newMeasure(child({{"impedance", 1512.3}}));
    REAL_Picture_Print_Measure_Part_Body_SUVORUNO(rs);
    const auto after = printer.OpsOf(platform::CanvasOp::Image);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_GT(after[0].x1, 200);
    // The text starts at x 193, so the picture may begin no earlier than 193 plus the text's width
    // in the font still set on the printer.
    EXPECT_GE(after[0].x1, 193 + printer.TextWidth("1512.3"));

    // RUNO 627, or an invalid measurement: the impedance alone.
    strSelectMachine = "RUNO 627";
    strMultiCountry = "KOREA";
    rs = newMeasure(child({{"muscle_grade_i", "212"}, {"impedance", QVariant()}, {"whr_rate", 0.9}}));
    Picture_Print_Measure_Part_Body_SUVORUNO(rs);
    // The three marks of "212" and the impedance make four texts. The waist-hip lines are absent
    // although a ratio is stored and their display is still switched on.
    EXPECT_EQ(page1.OpsOf(platform::CanvasOp::Text).size(), 3u + 1);
    // A missing impedance leaves the unit on its own instead of printing a zero or dropping the
    // line.
    expectTexts(page1, {{QString::fromUtf8("Ω"), 193, 192.5}});
}
