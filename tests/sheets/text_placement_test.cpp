// Text placed into a box: the cases of the sheet text placement procedures on
// the recording canvas (a character half its point size wide).
#include "platform/recording_canvas.h"
#include "sheets/engine/text_placement.h"

#include <gtest/gtest.h>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// A page of one pixel a millimetre at 36 dpi: 8-point text is 4 pixels to the
// em, so a character is 2 mm wide and a line 4.8 mm high.
struct Page : RecordingCanvas {
    // The size and name set here are the baseline: the widths expected below count on 8 points,
    // and the font test checks that both come back.
    Page() : RecordingCanvas(210, 297, 36) {
        Scale(0, 0, 210, 297);
        SetFontSize(8);
        SetFontName("arial");
    }
};

// Filters the recording down to its text operations, so indexes and counts in the tests are not
// upset by anything else the canvas recorded.
std::vector<CanvasOp> texts(const RecordingCanvas& c) { return c.OpsOf(CanvasOp::Text); }

}  // namespace

// Six characters of 2 mm make 12 mm, so centring starts the text at 50 - 6 = 44 and right
// alignment at 50 - 12 = 38. The code 9, which is none of the three alignments, has to print as 1
// does.
TEST(PrintAlignText, AlignsEachLineOnTheAnchor) {
    struct Case {
        int16_t align;
        double firstX;
    } cases[] = {{1, 50}, {2, 50 - 6}, {3, 50 - 12}, {9, 50}};  // "Weight" is 12 mm wide
    for (const Case& c : cases) {
        Page page;
        // The 100 mm width leaves the 12 mm word on one line, so only the alignment can move x.
        // The size argument of 0 leaves the page's 8 points in force.
        Print_Align_Text(page, "Weight", 50, 20, 100, c.align, 1, 0, "", false);
        // The count is asserted, not just expected, because the lines below index element 0 and
        // must not run on an empty vector.
        ASSERT_EQ(texts(page).size(), 1u);
        EXPECT_DOUBLE_EQ(texts(page)[0].x1, c.firstX) << c.align;
        EXPECT_DOUBLE_EQ(texts(page)[0].y1, 20);
    }
}

TEST(PrintAlignText, BreaksBetweenWordsAndCentresEachLineByItself) {
    Page page;
    // Two words in a width that holds four letters: one a line, each centred.
    Print_Align_Text(page, "Fat mass", 100, 30, 8, 2, 1, 0, "", false);
    const auto lines = texts(page);
    // "Fat mass" is 16 mm against a width of 8, so it needs two lines; "mass" fills its line
    // exactly and must still fit.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Fat");
    // Half of each line's own width is taken off the anchor: "Fat" is 6 mm and starts at 97,
    // "mass" is 8 mm and starts at 96. Centring the text as one block would give both the same x.
    EXPECT_DOUBLE_EQ(lines[0].x1, 100 - 3);
    EXPECT_EQ(lines[1].text, "mass");
    EXPECT_DOUBLE_EQ(lines[1].x1, 100 - 4);
    EXPECT_DOUBLE_EQ(lines[1].y1, 30 + 4.8);
}

// Ten characters of the first text end inside "replace", so the line goes back to "do not". The
// next ten are "replace a" with its blank, which is dropped at the break.
TEST(PrintAlignText, LinesEndAtTheirLastBlank) {
    // 2 mm a character: a width of 20 mm holds ten.
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"do not replace a medical diagnosis", {"do not", "replace a", "medical", "diagnosis"}},
        {"replace   medical", {"replace", "medical"}},          // the blanks of a break go
        {"bioelectrical impedance", {"bioelectrical", "impedance"}},  // a word wider than a line runs on
    };
    for (const Case& c : cases) {
        Page page;
        Print_Align_Text(page, c.text, 10, 30, 20, 1, 1, 0, "", false);
        QStringList got;
        for (const CanvasOp& op : texts(page)) got << op.text;
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

TEST(PrintAlignText, TakesItsFontForTheOneTextAndPutsTheCanvasFontBack) {
    Page page;
    // Bold is set off explicitly so that the check after printing has a known state to compare
    // with the bold text.
    page.SetFontBold(false);
    Print_Align_Text(page, "ab", 10, 10, 100, 1, 1, 12, QString::fromUtf8("굴림"), true);
    // The operation holds the font in force when the text was drawn, while the page's getters tell
    // what is in force after the call. Both are needed to show the change and its undoing.
    const CanvasOp op = texts(page)[0];
    EXPECT_EQ(op.font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(op.font.size, 12);
    EXPECT_TRUE(op.font.bold);
    EXPECT_EQ(page.FontName(), "arial");
    EXPECT_EQ(page.FontSize(), 8);
    EXPECT_FALSE(page.FontBold());
    // An empty text prints nothing and leaves the font as it was.
    Print_Align_Text(page, "", 10, 10, 100, 1, 1, 20, "Simsun", true);
    // The page still holds "ab" from the first call, so a count of 1 means the empty text added
    // nothing.
    EXPECT_EQ(texts(page).size(), 1u);
    EXPECT_EQ(page.FontName(), "arial");
    EXPECT_FALSE(page.FontBold());
}

TEST(PrintAlignText, AWidthUnderOneCharacterStillEnds) {
    Page page;
    // At 2 mm a character, not even one fits into 0.5 mm. The line breaking must still take
    // something on each pass, or it would never finish.
    Print_Align_Text(page, "abc", 10, 10, 0.5, 1, 1, 0, "", false);
    EXPECT_EQ(page.Texts(), (QStringList{"abc"}));  // a word is not cut, however narrow the box
    // Without clearing, "abc" would still be in the recording and the count below would be 5.
    page.Clear();
    Print_Align_Text(page, QString::fromUtf8("体脂肪率"), 10, 10, 0.5, 1, 1, 0, "", false);
    EXPECT_EQ(page.Texts().size(), 4);  // Chinese characters may stand one a line
}

// Breaking is tested here without a canvas, as the width comes from a callback. A cut that would
// start a line with a small kana moves back: "続けましょう" at 4 would cut before "ょ", so "し" goes down
// too. Closing signs stay on the line above instead, even past the width: "続けましょう。" at 6 remains
// one line of seven characters.
TEST(CommentLines, BreakBetweenWordsAndAtTheBar) {
    struct Case {
        const char* name;
        QString text;
        int width;  // characters a line
        // Several rules can meet in one row. "体脂肪率が高めです" at 4 would leave "す" alone on the last
        // line, so "で" joins it. "体重チェック" at 4 steps back over both "ッ" and "ェ" to "チ". In "しょう"
        // at 1 there is nothing to move down, so "ょ" stays behind "し".
        QStringList lines;
    } cases[] = {
        {"a cut inside a word moves back to the blank", "Keep your good habits.", 10,
         {"Keep your", "good", "habits."}},
        {"a word longer than the line runs on to its end", "Ernährungsberatung hilft", 6,
         {"Ernährungsberatung", "hilft"}},
        {"a bar ends the line and is not printed", "Eat well.|Walk daily.", 40, {"Eat well.", "Walk daily."}},
        {"blanks round the bar and an empty piece go", " one | |two ", 40, {"one", "two"}},
        {"Korean words are kept whole as well", QString::fromUtf8("균형 잡힌 생활을 유지하세요."), 8,
         {QString::fromUtf8("균형 잡힌"), QString::fromUtf8("생활을"), QString::fromUtf8("유지하세요.")}},
        {"Japanese text is cut between any two characters", QString::fromUtf8("体脂肪率が高めです"), 4,
         {QString::fromUtf8("体脂肪率"), QString::fromUtf8("が高め"), QString::fromUtf8("です")}},
        {"a text that fits keeps its blanks", " 150", 10, {" 150"}},
        {"a full stop hangs at the end of the line", QString::fromUtf8("続けましょう。"), 6,
         {QString::fromUtf8("続けましょう。")}},
        {"a comma hangs and the next line starts after it", QString::fromUtf8("多吃蔬菜，少吃糖。"), 4,
         {QString::fromUtf8("多吃蔬菜，"), QString::fromUtf8("少吃糖。")}},
        {"a closing bracket and the stop after it both hang", QString::fromUtf8("「標準」です。体型"), 3,
         {QString::fromUtf8("「標準」"), QString::fromUtf8("です。"), QString::fromUtf8("体型")}},
        {"a closing round bracket hangs", QString::fromUtf8("体脂肪（％）を見る"), 5,
         {QString::fromUtf8("体脂肪（％）"), QString::fromUtf8("を見る")}},
        {"a small kana takes the character before it down", QString::fromUtf8("続けましょう"), 4,
         {QString::fromUtf8("続けま"), QString::fromUtf8("しょう")}},
        {"a small katakana and the long-vowel mark go down together", QString::fromUtf8("体重チェック"), 4,
         {QString::fromUtf8("体重"), QString::fromUtf8("チェック")}},
        {"the long-vowel mark does not start a line", QString::fromUtf8("適度なカーブ"), 4,
         {QString::fromUtf8("適度な"), QString::fromUtf8("カーブ")}},
        {"a line of one character and a small kana hangs the kana", QString::fromUtf8("しょう"), 1,
         {QString::fromUtf8("しょ"), QString::fromUtf8("う")}},
        {"a last line of one kana takes the small kana and the character before it",
         QString::fromUtf8("運動を続けましょう。"), 8,
         {QString::fromUtf8("運動を続けま"), QString::fromUtf8("しょう。")}},
        {"a last line of one Chinese character takes the one before it", QString::fromUtf8("多吃蔬菜少吃糖。"), 6,
         {QString::fromUtf8("多吃蔬菜少"), QString::fromUtf8("吃糖。")}},
        {"an opening bracket goes down with what it opens", QString::fromUtf8("体型は「標準」です"), 4,
         {QString::fromUtf8("体型は"), QString::fromUtf8("「標準」"), QString::fromUtf8("です")}},
        {"an opening round bracket goes down as well", QString::fromUtf8("脂肪量（kg）"), 4,
         {QString::fromUtf8("脂肪量"), QString::fromUtf8("（kg）")}},
        {"a half-width bracket after a blank goes down and the blank goes",
         QString::fromUtf8("脚：筋肉が標準以下 (左右のバランス良好)"), 11,
         {QString::fromUtf8("脚：筋肉が標準以下"), QString::fromUtf8("(左右のバランス良好)")}},
    };
    for (const Case& c : cases) {
        // The callback ignores its arguments and gives the same width for every line, which keeps
        // the expected breaks countable by hand.
        const QStringList lines = Comment_Lines(c.text, [&](const QString&, int) { return c.width; });
        EXPECT_EQ(lines, c.lines) << c.name;
        // These checks hold for the lines of every row whatever its expected list says, so a new
        // row with a wrongly written expectation is still caught.
        for (const QString& line : lines) {
            EXPECT_FALSE(line.contains('|')) << c.name;
            for (const char* sign : {"。", "、", "，", "）", "」", "ょ", "ッ", "ー"})
                EXPECT_FALSE(line.startsWith(QString::fromUtf8(sign))) << c.name;
            for (const char* sign : {"（", "「", "("}) EXPECT_FALSE(line.endsWith(QString::fromUtf8(sign))) << c.name;
        }
    }
}

// A word cut by the limit is finished on the same line here, not moved down as in the procedures
// above. With a limit of 62, the line of 60 letters, a blank and "bcdefgh" runs to 68 characters,
// and "ijk" starts the next.
TEST(CallAutoStringToPrint, LinesFinishTheCutWordAndHonourLineBreaks) {
    struct Case {
        const char* name;
        QString text;
        // The blank after a finished word is dropped, but one that is itself the 62nd character
        // stays at the end of its line.
        QStringList lines;
    } cases[] = {
        {"exactly the line length", QString(62, 'a'), {QString(62, 'a')}},
        {"a 70-character text cut inside a word",
         QString(60, 'a') + " bcdefgh ijk",  // the 62nd character is inside "bcdefgh"
         {QString(60, 'a') + " bcdefgh", "ijk"}},
        {"a cut right after a blank keeps the line as it is",
         QString(61, 'a') + " " + QString(8, 'b'),
         {QString(61, 'a') + " ", QString(8, 'b')}},
        {"a line break within the first line, then a word longer than a line",
         "first line\r\n" + QString(70, 'c'),
         {"first line", QString(70, 'c')}},
        {"a bar ends a line as a line break does", "first line|" + QString(70, 'c'),
         {"first line", QString(70, 'c')}},
    };
    for (const Case& c : cases) {
        Page page;
        // The call empties the string it is given, so it gets a copy and the table row stays
        // intact.
        QString text = c.text;
        Call_AutoStringToPrint(12, 40, 62, 0.3, text, page);
        EXPECT_EQ(page.Texts(), c.lines) << c.name;
        EXPECT_TRUE(text.isEmpty()) << c.name;  // the caller's text is used up
        const auto lines = texts(page);
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_DOUBLE_EQ(lines[i].x1, 12) << c.name;
            // Each line: one text line of printing plus the step.
            EXPECT_NEAR(lines[i].y1, 40 + i * (4.8 + 0.3), 1e-9) << c.name;
        }
    }
}

TEST(LineClear, BreaksOffRoundTheBoxesItCrossesAndDrawsTheRest) {
    // A line from (10, 10) to (30, 20): x runs twice as fast as y. Each piece
    // drawn stops 0.1 mm (the clearance) off the boxes.
    struct Piece {
        double x1, y1, x2, y2;
    };
    struct Case {
        const char* what;
        std::vector<QRectF> boxes;
        // The pieces are listed in the order they are drawn, from the start of the line to its
        // end. An empty list means that nothing may be drawn.
        std::vector<Piece> pieces;
    } cases[] = {
        {"no box: the whole line", {}, {{10, 10, 30, 20}}},
        {"a box off the line", {QRectF(10, 25, 5, 5)}, {{10, 10, 30, 20}}},
        {"a box across the middle (x 18 to 22)",
         {QRectF(18, 0, 4, 40)},
         {{10, 10, 17.9, 13.95}, {22.1, 16.05, 30, 20}}},
        {"two boxes that overlap: one gap",
         {QRectF(18, 0, 4, 40), QRectF(21, 0, 3, 40)},
         {{10, 10, 17.9, 13.95}, {24.1, 17.05, 30, 20}}},
        {"a box over the start", {QRectF(5, 5, 7, 7)}, {{12.1, 11.05, 30, 20}}},
        {"a box over the whole line", {QRectF(0, 0, 50, 50)}, {}},
    };
    for (const Case& c : cases) {
        // Adds the row's description to any failure in this pass, so the checks below need no
        // message of their own.
        SCOPED_TRACE(c.what);
        Page page;
        Line_Clear(page, 10, 10, 30, 20, 0x123456, c.boxes);
        const std::vector<CanvasOp> lines = page.OpsOf(CanvasOp::Line);
        // A wrong count ends the whole test, including the upright line below; the dump shows what
        // was drawn instead.
        ASSERT_EQ(lines.size(), c.pieces.size()) << page.Dump().toStdString();
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NEAR(lines[i].x1, c.pieces[i].x1, 1e-9);
            EXPECT_NEAR(lines[i].y1, c.pieces[i].y1, 1e-9);
            EXPECT_NEAR(lines[i].x2, c.pieces[i].x2, 1e-9);
            EXPECT_NEAR(lines[i].y2, c.pieces[i].y2, 1e-9);
            EXPECT_EQ(lines[i].color, 0x123456u);
        }
    }
    // Upright and level lines break the same way.
    Page page;
    // On an upright line x does not change, so the gap has to come from y: the box from 15 to 20
    // leaves pieces ending at 14.9 and starting again at 20.1.
    Line_Clear(page, 50, 10, 50, 30, 0, std::vector<QRectF>{QRectF(45, 15, 10, 5)});
    const std::vector<CanvasOp> lines = page.OpsOf(CanvasOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].y2, 14.9, 1e-9);
    EXPECT_NEAR(lines[1].y1, 20.1, 1e-9);
}
