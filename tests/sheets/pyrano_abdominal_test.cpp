// The PYRANO DORE abdominal analysis on recording canvases: the level and ratio
// bars, the fat-type bracket, the waist line and the comment columns of the
// main, KOREA and ENGLISH pages, from a comment database of the test's rows.
#include "pyrano_fixture.h"

#include "foundation/measure_records.h"
#include "foundation/settings_values.h"
#include "sheets/pyrano/pyrano_sections.h"

#include <cmath>

using namespace ModResultPrintPYRANO;
using namespace ModResultPrintPYRANOReal;
using namespace ModResultPrintPYRANOENG;
using platform::CanvasOp;

namespace {

using Rows = std::vector<std::pair<int, QString>>;

// Each test fills its own comment database, prints a measurement and reads back the texts, the bar
// ends and the export fields. The waist flag and the W.H.R. structure are globals that outlive a
// test, so TearDown resets them.
class PyranoAbdominal : public PyranoFixture {
protected:
    void TearDown() override {
        tfWaistDisplayState = false;
        MeasureInfo_WHR_Structure_Init();
        PyranoFixture::TearDown();
    }
    // The comment database with these rows (number, text) in the fixed-comment
    // tables, pyrano_comment, pyrano_whr_comment and dp_abdominal_fat_comment; open.
    static void comments(const Rows& fixed, const Rows& level, const Rows& whr = {}, const Rows& advice = {}) {
        while (dbPyranoComment.IsOpen()) Pyrano_Comment_DataBase_Close();
        const QString path = Pyrano_Comment_DataBase_Path();
        QFile::remove(path);
        platform::Database db = platform::CreateDatabase(path, Database_Password());
        // The three fixed-comment tables get the same rows, so a test need not care which of them
        // a page reads. The rows member refers to the caller's vectors and is good for this call
        // alone.
        const struct {
            const char *table, *key, *text;
            const Rows& rows;
        } tables[] = {{"fixed_comment", "fixed_index_num", "fixed_comment_dp", fixed},
                      {"dp_fixed_comment", "fixed_index_num", "fixed_comment_dp", fixed},
                      {"dp_fixed_comment_poland", "fixed_index_num", "fixed_comment_dp", fixed},
                      {"pyrano_comment", "mvf_level_count", "mvf_level_comment", level},
                      {"pyrano_whr_comment", "whr_level_count", "whr_level_comment", whr},
                      {"dp_abdominal_fat_comment", "whr_level_count", "whr_level_comment", advice}};
        for (const auto& t : tables) {
            db.Execute(platform::Jet_Create_Table_SQL(t.table, {{t.key, "SHORT"}, {t.text, "MEMO"}}));
            for (const auto& [number, text] : t.rows)
                db.Execute(QString("INSERT INTO %1 VALUES (?, ?)").arg(t.table), {number, text});
        }
        // The writing connection is closed and its path forgotten before the file is opened again
        // through the program's own function, so the pages read the new rows through their usual
        // connection.
        db.Close();
        platform::Database_Forget(path);
        Pyrano_Comment_DataBase_Open();
    }
    // The end of the filled box whose top is at `y` (-1 when there is none).
    static double barEnd(const platform::RecordingCanvas& c, double y) {
        // Tops are floating point, so they are matched within 1e-4. The -1 lies left of the scale
        // and fails the check of any expected end.
        for (const CanvasOp& op : c.OpsOf(CanvasOp::FilledBox))
            if (std::fabs(op.y1 - y) < 1e-4) return op.x2;
        return -1;
    }
};

}  // namespace

TEST_F(PyranoAbdominal, MainLevelBarBracketAndComment) {
    // The rows show which level picks the text: a stored 0 finds row zero though the bar is drawn
    // for 1, and a stored 25 finds its own row though the bar stops at 20.
    comments({}, {{0, "row zero"}, {1, "row one"}, {8, "row eight"}, {9, "row nine"}, {25, "row twenty-five"}});
    // The clamp is to 1 to 20 and times5 is five times the clamped level, so 25 gives 20 and 100,
    // while 0 and Null give 1 and 5. Null takes row one. Levels 8 and 9 lie on either side of the
    // bracket's jump from x 20 to 47.4.
    struct Case {
        QVariant level;
        double end;
        const char *shown, *times5, *comment;
        double bracketX, closingX;
    } cases[] = {
        // The bar, its number (printed with the sign's blank) and its fields take the
        // clamped level, the bracket and the comment the stored one.
        {"25", 80, "20", "100", "row twenty-five", 47.4, 60.5},
        {QVariant(), 30.175, "1", "5", "row one", 20, 32.6},
        {"0", 30.175, "1", "5", "row zero", 20, 32.6},
        {"8", 49.5, "8", "40", "row eight", 20, 32.6},
        {"9", 52.5, "9", "45", "row nine", 47.4, 60.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        platform::Recordset rs = newMeasure({{"whr_level", c.level}, {"whr_rate", "0.8"}});
        Picture_Print_Measure_Abdominal_Analysis_PYRANO(rs);
        EXPECT_NEAR(barEnd(page1, 243.5), c.end, 1e-4);
        expectTexts(page1, {{QString(" ") + c.shown, c.end, 243}, {"(", c.bracketX, 278.7}, {")", c.closingX, 278.7},
                            {c.comment, 90.5, 260}, {"5", 38.5, 240}, {"16", 68.5, 240}});
        EXPECT_TRUE(textAt(page1, "(", c.bracketX, 278.7)->font.bold);
        EXPECT_TRUE(textAt(page1, ")", c.closingX, 278.7)->font.bold);
        EXPECT_EQ(field(102), padded(c.shown));
        EXPECT_EQ(field(103), padded(c.times5));
        EXPECT_EQ(field(107), padded(c.comment, 1000));
        EXPECT_EQ(field(106), padded("")) << "the type word is JAPAN's only";
    }
    // Level 9 has the bracket on the right, and in JAPAN the same reading also stores the word for
    // the visceral fat type.
    strMultiCountry = "JAPAN";
    platform::Recordset rs = newMeasure({{"whr_level", "9"}, {"whr_rate", "0.8"}});
    Picture_Print_Measure_Abdominal_Analysis_PYRANO(rs);
    EXPECT_EQ(field(106), padded("内臓脂肪型"));
}

TEST_F(PyranoAbdominal, MainRatioBarWhrElseVsr) {
    comments({}, {});
    // The limits for sex 2 are 0.70 and 0.85. A W.H.R. of 0.85 is drawn even with a V.S.R. beside
    // it, and 1.30 runs past the scale, so its bar stops at 80 with the rate 100. A W.H.R. of 0
    // counts as none and lets the V.S.R. in.
    struct Case {
        QVariant whr, vsr;
        double end;
        const char *low, *top, *value, *caption, *rate;
        bool whrLimits;
    } cases[] = {
        {"0.60", QVariant(), 36.914, "0.70", "0.85", "0.60", "(W.H.R.)", "18", true},
        {"0.85", "0.40", 55.5, "0.70", "0.85", "0.85", "(W.H.R.)", "53", true},
        {"1.30", QVariant(), 80, "0.70", "0.85", "1.30", "(W.H.R.)", "100", true},
        // No W.H.R.: the V.S.R. above its top limit, its limits in printed form.
        {"0", "0.40", 55.686, " .323", " .399", "0.400", "(V.S.R.)", "53", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Reset for each case because the structure is shared: the 0.85 that a W.H.R. case leaves
        // in top_limit could still be there when the V.S.R. case expects 0.
        MeasureInfo_WHR_Structure_Init();
        platform::Recordset rs = newMeasure({{"sex", "2"}, {"whr_rate", c.whr}, {"vsr", c.vsr}});
        Picture_Print_Measure_Abdominal_Analysis_PYRANO(rs);
        const double end = barEnd(page1, 253);
        EXPECT_NEAR(end, c.end, 1e-3);
        expectTexts(page1, {{c.low, 36.3, 249.5}, {c.top, 52.8, 249.5}, {c.caption, 15.5, 253}});
        EXPECT_TRUE(textAt(page1, c.value, end + 1, 252.5)) << "value after the bar";
        EXPECT_EQ(field(104), padded(c.value));
        EXPECT_EQ(field(105), padded(c.rate));
        EXPECT_FLOAT_EQ(MeasureInfo_WHR.top_limit, c.whrLimits ? 0.85f : 0);
    }
}

TEST_F(PyranoAbdominal, MainWaistFixedCommentAndPaper) {
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrSecondPageMVF=Abdomen\n[INI_QALM810_BODY_TYPE_COMMENT]\n"
                     "strWaistString=Waist\nstrMaleWaistString=men 85\nstrWaistFixedString=note\n");
    // 70 characters: slices of 33, 33 and 4.
    const QString fixed = QString(32, 'a') + " " + QString(32, 'b') + " cccc";
    // 32 letters and a blank fill each slice of 33, so the lines break at the blanks and are
    // expected without them, 4 mm apart from y 242. The fixed text comes from row 2.
    comments({{2, fixed}}, {{3, "x"}});
    tfWaistDisplayState = true;
    // Field 55 is filled beforehand to prove that under 18 it is left alone, not overwritten with
    // blanks.
    PYRANOPLUS_Measure_Data_For_Interface.setNumber(55, "before");
    platform::Recordset rs = newMeasure({{"age", "17"}, {"waist_measurement", "80"}, {"whr_rate", "0.9"},
                                         {"whr_level", "3"}});
    Picture_Print_Measure_Abdominal_Analysis_PYRANO(rs);
    EXPECT_FALSE(textAt(page1, "Waist", 36.5, 229)) << "no waist under 18";
    EXPECT_EQ(field(55), padded("before"));
    expectTexts(page1, {{"Abdomen", 90, 236}, {QString(32, 'a'), 90.5, 242}, {QString(32, 'b'), 90.5, 246},
                        {"cccc", 90.5, 250}, {"x", 90.5, 260}});
    EXPECT_EQ(textAt(page1, "Abdomen", 90, 236)->font.size, 12);
    EXPECT_EQ(textAt(page1, "x", 90.5, 260)->font.size, 9);

    // Age 18 is just old enough for the waist line, and sex 1 picks the men's text. The page
    // prints the number with the sign's blank, the field keeps it without.
    rs = newMeasure({{"age", "18"}, {"waist_measurement", "80"}, {"whr_rate", "0.9"}, {"sex", "1"}});
    Picture_Print_Measure_Abdominal_Analysis_PYRANO(rs);
    expectTexts(page1, {{"Waist", 36.5, 229}, {" 80.0cm", 45, 229}, {"men 85", 56.5, 229}, {"note", 15.5, 257}});
    EXPECT_EQ(field(55), padded("80.0"));

    // Paper: the bracket further right, comments and waist 8 pt, nothing stored.
    PYRANOPLUS_Measure_Data_For_Interface_INIT();
    // The record was blanked just before, so an empty field 102 afterwards shows that the paper
    // version did not store the level.
    REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO(rs);
    expectTexts(printer, {{"(", 20.3, 278.7}, {")", 32.6, 278.7}, {"cccc", 90.5, 250}, {" 80.0cm", 45, 229}});
    EXPECT_EQ(textAt(printer, "cccc", 90.5, 250)->font.size, 8);
    EXPECT_EQ(textAt(printer, " 80.0cm", 45, 229)->font.size, 8);
    EXPECT_EQ(field(102), padded(""));
}

TEST_F(PyranoAbdominal, KoreaSentenceJudgesTheWhr) {
    strMultiCountry = "KOREA";
    comments({}, {{9, "level, nine"}}, {{0, "Your W.H.R., is"}, {1, "low"}, {2, "normal"}, {3, "high"}});
    // 0.70 is the low limit for sex 2 and already counts as normal, 0.69 is low, and 0.86 is over
    // the top limit of 0.85. Without a W.H.R. this page does not turn to the V.S.R. of 0.4: it
    // prints 0.00 and calls it low.
    struct Case {
        QVariant whr;
        const char *value, *word;
    } cases[] = {{"0.70", "0.70", "normal"}, {"0.69", "0.69", "low"}, {"0.86", "0.86", "high"},
                 // Only a V.S.R.: the W.H.R. bar at the scale's start, 0.00.
                 {QVariant(), "0.00", "low"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform::Recordset rs = newMeasure({{"sex", "2"}, {"whr_rate", c.whr}, {"vsr", "0.4"}, {"whr_level", "9"}});
        Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(rs);
        const QString sentence = QString("Your W.H.R., is %1 %2").arg(c.value, c.word);
        const double end = barEnd(page1, 253);
        expectTexts(page1, {{"level, nine", 90.5, 237}, {sentence, 90.5, 258},
                            {QString(c.value) + "(W.H.R.)", end + 1, 252.5}, {"(", 50, 278.7},
                            {")", 62.1, 278.7}});
        EXPECT_EQ(field(104), padded(c.value));
        EXPECT_EQ(field(106), padded("내장형"));
        // The field takes both with their commas made code 0; the page keeps them.
        EXPECT_EQ(field(107), padded(QString("level, nine " + sentence).replace(QChar(','), QChar(0)), 1000));
    }
    // page1 still holds the loop's last case, the one without a W.H.R., so its bar ends where the
    // scale starts.
    EXPECT_NEAR(barEnd(page1, 253), 28.4, 1e-4);

    // No level comment: the field begins with a blank; paper slices of 40 at 8 pt, the scale 5 pt.
    comments({}, {}, {{0, "Head"}, {1, "low"}, {2, "normal"}, {3, "high"}});
    platform::Recordset rs = newMeasure({{"sex", "1"}, {"whr_rate", "0.8"}, {"whr_level", "5"}});
    Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(rs);
    // The field is the level comment, a blank and the sentence; with no comment the blank stays in
    // front. Level 5 then takes the word for the subcutaneous type, where level 9 took the
    // visceral one.
    EXPECT_EQ(field(107), padded(" Head 0.80 normal", 1000));
    EXPECT_EQ(field(106), padded("피하형"));
    REAL_Picture_Print_Measure_Abdominal_Analysis_PYRANO_KOR(rs);
    expectTexts(printer, {{"Head 0.80 normal", 90.5, 258}, {"(", 20.5, 278.7}, {")", 33.5, 278.7},
                          {"5", 38.5, 240}});
    EXPECT_EQ(textAt(printer, "5", 38.5, 240)->font.size, 5);
    EXPECT_EQ(textAt(printer, "Head 0.80 normal", 90.5, 258)->font.size, 8);
}

TEST_F(PyranoAbdominal, EnglishTemplateAndAdviceRows) {
    strMultiCountry = "ENGLISH";
    writeLanguageIni("[INI_JPN_RESULT_PAGE]\nstrSecondPageMVF=Abdominal fat\n");
    // This page takes fixed row 5 and the advice table, so the level and W.H.R. comment tables can
    // stay empty. Row 0 is a template whose runs of blanks take the ratio and the level. The other
    // rows are cut at the "|", one piece to a line.
    comments({{5, "Fixed five"}}, {},  {},
             {{0, "W.H.R.      ; level    ."}, {1, "one|first"}, {9, "nine a|nine b"}, {4, "no pieces"}});
    // The three readings in this test fit row = (band - 1) * 3 + judgement, with 1 for under the
    // low limit and 3 for over the top one: band 3 with 3 gives 9, band 1 with 1 gives 1, band 2
    // with 1 gives 4.
    platform::Recordset rs = newMeasure({{"sex", "1"}, {"whr_rate", "0.95"}, {"whr_level", "9"}});
    // The last argument picks the canvas: 2 draws on the printer, 1 on page1.
    Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG(rs, 2);
    // Level 9 is band 3, 0.95 over the man's top limit judgement 3: row 9.
    expectTexts(printer, {{"Abdominal fat", 88, 236}, {"Fixed five", 88, 240}, {"W.H.R. 0.95; level 9 .", 88, 258},
                          {"nine a", 88, 261}, {"nine b", 88, 264}, {"(", 48, 278}, {")", 59.6, 278},
                          {"0.95(W.H.R.)", barEnd(printer, 253) + 1, 252.5}});
    EXPECT_EQ(field(102), padded("")) << "the ENGLISH page stores nothing";

    // Level Null: level 1, band 1; 0.70 under the man's low limit: row 1.
    rs = newMeasure({{"sex", "1"}, {"whr_rate", "0.70"}});
    Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG(rs, 1);
    expectTexts(page1, {{"one", 88, 261}, {"first", 88, 264}, {"(", 16, 278}, {")", 35, 278}, {" 1", 30.175, 243}});
    // Level 5 (band 2) under the low limit: row 4 has no "|" and prints nothing.
    rs = newMeasure({{"sex", "1"}, {"whr_rate", "0.70"}, {"whr_level", "5"}});
    Picture_Print_Measure_Abdominal_Analysis_Pyrano_ENG(rs, 1);
    EXPECT_FALSE(textAt(page1, "no pieces", 88, 261));
}
