// The QALM 610 body type: the keys of each cell, the mark's centre, the sentence,
// comment lines and fixed line by target, the edema case and the export fields.
#include "qalm610_fixture.h"

#include "foundation/settings_values.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <cmath>

using platform::CanvasOp;
using F = CORVANIL610_Field;

namespace {

// The texts the tests look for. A type name is found by its number and a comment by a word, as in
// FatType8 and FatTypeCommentEight, and "|" separates the comment's printed lines. Type3 has no
// comment here because the KOREA test that uses it checks only the name. The spaces before "=" in
// the edema key must not prevent it from being found.
const QByteArray kIni = "[QALM610_TORVANELTYPE_COMMENT]\n"
                        "strQALM610FatType8=Type8\n"
                        "strQALM610FatTypeCommentEight=Line one|Line two\n"
                        "strQALM610FatType3=Type3\n"
                        "[INI_TOTAL_JUDGE]\n"
                        "strJudgeFixedComment=Fixed\n"
                        "strEdemaJudgeFixComment=Edema comment\n"
                        "[INI_BODY_TYPE_EDEMA]\n"
                        "strBodyTypeEdema  =Edema note\n";

class Qalm610BodyType : public Qalm610Fixture {
protected:
    void SetUp() override { setUpSheet("ENGLISH", kIni); }

    // The grid mark is the filled box these procedures draw, so an empty list means that no mark
    // was printed.
    static std::vector<CanvasOp> marks(const platform::RecordingCanvas& c) { return c.OpsOf(CanvasOp::FilledBox); }
    // Like n() in the composition tests, this turns the enumerator into the position field()
    // expects, and it trims padding.
    static QString stored(F f) { return field(static_cast<int>(f) + 1).trimmed(); }
};

}  // namespace

// The keys depend on the three arguments alone, so this test needs neither the fixture nor a
// sheet.
TEST(Qalm610BodyTypeKeys, ByColumnGroupRowAndAge) {
    const struct {
        // head and tail correspond to the two characters of fat_xy, counted from '0'. Since ':'
        // follows '9' in ASCII, the code ":9" used below is head 10 and tail 9, the first row
        // here, which gives Type8 and the comment "Eight".
        int head, tail, age, word;
        // The comment key cannot be derived from the word number: word 4 goes with "Nine", 5 with
        // "Four" and 9 with "Five". One word can also have two comments, as cell 3, 0 has
        // "ThreeFirst" at 19 and "ThreeSecond" at 18.
        const char* comment;
    } cases[] = {
        {10, 9, 30, 8, "Eight"}, {8, 4, 30, 6, "Six"},    {9, 4, 30, 7, "Seven"},   {8, 7, 30, 7, "Seven"},
        {8, 8, 30, 8, "Eight"},  {8, 1, 30, 5, "Four"},   {10, 3, 30, 9, "Five"},   {0, 0, 30, 0, "ZeroFirst"},
        {0, 3, 30, 0, "ZeroSecond"}, {0, 9, 30, 4, "Nine"}, {2, 1, 30, 1, "OneFirst"}, {1, 2, 30, 1, "OneSecond"},
        {3, 0, 19, 3, "ThreeFirst"}, {3, 0, 18, 3, "ThreeSecond"}, {7, 1, 0, 3, "ThreeSecond"},
        {5, 2, 40, 2, "Two"},    {7, 4, 40, 4, "Nine"},
    };
    for (const auto& c : cases) {
        const qalm610::Body_Type_Keys k = qalm610::Body_Type_Keys_Of(c.head, c.tail, c.age);
        EXPECT_EQ(k.word, c.word) << c.head << " " << c.tail;
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(k.comment, c.comment) << c.head << " " << c.tail;
    }
}

TEST_F(Qalm610BodyType, MarkSentenceCommentAndFixedLineOnScreenAndPaper) {
    // The colour setting is global, so its value is kept here and put back at the end of the test.
    const bool colour = tfResultPrintColor;
    tfResultPrintColor = false;
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper);
        // Clears what the screen pass exported, since the paper pass must leave both fields empty.
        CORVANIL610_Measure_Data_For_Interface_INIT();
        // The judgement 2.5 sits on the rounding edge and must still count as no edema, whereas
        // 2.6 does count in the edema test. If halves were rounded up, the mark would vanish here.
        platform::Recordset rs = newMeasure({{"fat_xy", ":9"}, {"age", 30}, {"bujong_judge", 2.5}});
        if (paper)
            ModResultPrintQALM610Real::REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM610(rs);
        else
            ModResultPrintQALM610::Picture_Print_Measure_Body_Type_Judge_Table_QALM610(rs);
        const platform::RecordingCanvas& on = paper ? printer : page1;
        const std::vector<CanvasOp> m = marks(on);
        ASSERT_EQ(m.size(), 1u);
        // The centre is checked through the average of the corners, and the width through an
        // absolute value, so the order in which the corners are given does not matter.
        EXPECT_NEAR((m[0].x1 + m[0].x2) / 2, 194, 1e-4);
        EXPECT_NEAR((m[0].y1 + m[0].y2) / 2, 44.2, 1e-4);
        EXPECT_NEAR(std::abs(m[0].x2 - m[0].x1), 2, 1e-4);
        // Red on screen; on paper only with colour printing (off here).
        EXPECT_EQ(m[0].color, paper ? platform::vbBlack : platform::vbRGB(255, 0, 0));
        const CanvasOp* sentence = on.FindText("Your body type is Type8.");
        ASSERT_NE(sentence, nullptr);
        EXPECT_NEAR(sentence->x1, 90, 1e-4);
        EXPECT_NEAR(sentence->y1, 236, 1e-4);
        EXPECT_EQ(sentence->font.name, "arial");
        EXPECT_EQ(sentence->font.size, paper ? 7.5 : 8);
        // Finding "Line two" as a text of its own shows that the comment was split at "|".
        const CanvasOp* second = on.FindText("Line two");
        ASSERT_NE(second, nullptr);
        EXPECT_NEAR(second->y1, 243.5, 1e-4);
        const CanvasOp* fixed = on.FindText("Fixed");
        ASSERT_NE(fixed, nullptr);
        EXPECT_NEAR(fixed->y1, 277, 1e-4);
        EXPECT_EQ(fixed->font.size, paper ? 8 : 9);
        EXPECT_EQ(stored(F::body_type_name), paper ? "" : "Type8");
        // The export joins the sentence and the comment lines without a separator, and the fixed
        // line is not part of it.
        EXPECT_EQ(stored(F::body_type_comment), paper ? "" : "Your body type is Type8.Line oneLine two");
    }
    tfResultPrintColor = colour;
}

TEST_F(Qalm610BodyType, TheSentenceIsInTheCountrysLanguage) {
    const struct {
        // Only the wording around the type name changes with the country; the name itself still
        // comes from the INI text. A country without its own sentence, as in the last row, gets
        // the English one.
        const char* country;
        const char* sentence;
    } cases[] = {
        {"JAPAN", "お客様の体型はType8です。"},
        {"CHINA", "您的体型是Type8。"},
        {"GERMAN", "Ihr Körpertyp: Type8."},
        {"ETC COUNTRY", "Your body type is Type8."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        // Removes the previous country's sentence, so that a match can only come from this run.
        page1.Clear();
        platform::Recordset rs = newMeasure({{"fat_xy", ":9"}, {"age", 30}});
        ModResultPrintQALM610::Picture_Print_Measure_Body_Type_Judge_Table_QALM610(rs);
        EXPECT_NE(page1.FindText(QString::fromUtf8(c.sentence)), nullptr);
    }
}

TEST_F(Qalm610BodyType, EdemaFromTheRoundedJudgementAndAnEmptyCode) {
    // Both values round to 3, one from below and one from above, and must give the same edema
    // result.
    for (double judge : {2.6, 3.4}) {
        SCOPED_TRACE(judge);
        // The code "84" would normally give a mark, so its absence shows that edema takes
        // precedence over the cell.
        platform::Recordset rs = newMeasure({{"fat_xy", "84"}, {"bujong_judge", judge}});
        ModResultPrintQALM610::Picture_Print_Measure_Body_Type_Judge_Table_QALM610(rs);
        EXPECT_TRUE(marks(page1).empty());
        const CanvasOp* note = page1.FindText("Edema note");
        ASSERT_NE(note, nullptr);
        EXPECT_NEAR(note->x1, 151, 1e-4);
        EXPECT_NEAR(note->y1, 36, 1e-4);
        EXPECT_NE(page1.FindText("Edema comment"), nullptr);
        EXPECT_NE(page1.FindText("Fixed"), nullptr);
        EXPECT_EQ(stored(F::body_type_name), "Edema note");
        // As in the ordinary case, the fixed line is printed but not exported.
        EXPECT_EQ(stored(F::body_type_comment), "Edema comment");
    }
    // No code and no edema: the area stays blank and no field changes.
    CORVANIL610_Measure_Data_For_Interface.set(F::body_type_name, "kept");
    platform::Recordset rs = newMeasure({{"bujong_judge", 1}});
    ModResultPrintQALM610::Picture_Print_Measure_Body_Type_Judge_Table_QALM610(rs);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    EXPECT_TRUE(marks(page1).empty());
    EXPECT_EQ(stored(F::body_type_name), "kept");
}

TEST_F(Qalm610BodyType, KoreaPrintsOnlyTheRedMarkAndFillsTheFieldsOnBothCodes) {
    strMultiCountry = "KOREA";
    for (int16_t code : {1, 2}) {
        SCOPED_TRACE(code);
        // Without this reset, the fields stored with code 1 would satisfy the checks for code 2
        // even if that code stored nothing.
        CORVANIL610_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"fat_xy", "30"}, {"age", 19}});
        ModResultPrintQALM610KOR::Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR(rs, code);
        const platform::RecordingCanvas& on = code == 2 ? printer : page1;
        const std::vector<CanvasOp> m = marks(on);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].color, platform::vbRGB(255, 0, 0));
        // Together with the centre 194, 44.2 for ":9", this fits a grid of 4.5 across per head and
        // 6.2 upwards per tail: 162.5 + 7 x 4.5 = 194 and 100 - 9 x 6.2 = 44.2.
        EXPECT_NEAR((m[0].x1 + m[0].x2) / 2, 162.5, 1e-4);
        EXPECT_NEAR((m[0].y1 + m[0].y2) / 2, 100, 1e-4);
        EXPECT_TRUE(on.OpsOf(CanvasOp::Text).empty());
        // Code 2 draws on the printer yet still stores the name, unlike the printer twin used for
        // the other countries.
        EXPECT_EQ(stored(F::body_type_name), "Type3");
    }
}

// KOREA's own page has no comment panel (its segmental chart stands there): an
// edema judgement prints the note in the grid alone and exports the comment.
TEST_F(Qalm610BodyType, KoreaPrintsTheEdemaNoteAloneAndExportsTheComment) {
    strMultiCountry = "KOREA";
    for (int16_t code : {1, 2}) {
        SCOPED_TRACE(code);
        CORVANIL610_Measure_Data_For_Interface_INIT();
        platform::Recordset rs = newMeasure({{"fat_xy", "84"}, {"bujong_judge", 3}});
        ModResultPrintQALM610KOR::Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR(rs, code);
        const platform::RecordingCanvas& on = code == 2 ? printer : page1;
        EXPECT_TRUE(marks(on).empty());
        const std::vector<CanvasOp> texts = on.OpsOf(CanvasOp::Text);
        // Exactly one text: neither the edema comment nor the fixed line may reach the canvas,
        // although the comment is exported below.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Edema note");
        EXPECT_NEAR(texts[0].x1, 151, 1e-4);
        EXPECT_NEAR(texts[0].y1, 36, 1e-4);
        EXPECT_EQ(stored(F::body_type_name), "Edema note");
        EXPECT_EQ(stored(F::body_type_comment), "Edema comment");
    }
}
