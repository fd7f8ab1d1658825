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
    Page() : RecordingCanvas(210, 297, 36) {
        Scale(0, 0, 210, 297);
        SetFontSize(8);
        SetFontName("arial");
    }
};

std::vector<CanvasOp> texts(const RecordingCanvas& c) { return c.OpsOf(CanvasOp::Text); }

}  // namespace

TEST(PrintAlignText, AlignsEachLineOnTheAnchor) {
    struct Case {
        int16_t align;
        double firstX;
    } cases[] = {{1, 50}, {2, 50 - 6}, {3, 50 - 12}, {9, 50}};  // "Weight" is 12 mm wide
    for (const Case& c : cases) {
        Page page;
        Print_Align_Text(page, "Weight", 50, 20, 100, c.align, 1, 0, "", false);
        ASSERT_EQ(texts(page).size(), 1u);
        EXPECT_DOUBLE_EQ(texts(page)[0].x1, c.firstX) << c.align;
        EXPECT_DOUBLE_EQ(texts(page)[0].y1, 20);
    }
}

TEST(PrintAlignText, BreaksInsideWordsAndCentresEachLineByItself) {
    Page page;
    // A six-letter word in a width that holds four of its letters.
    Print_Align_Text(page, "Muscle", 100, 30, 8, 2, 1, 0, "", false);
    const auto lines = texts(page);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Musc");
    EXPECT_DOUBLE_EQ(lines[0].x1, 100 - 4);
    EXPECT_EQ(lines[1].text, "le");
    EXPECT_DOUBLE_EQ(lines[1].x1, 100 - 2);
    EXPECT_DOUBLE_EQ(lines[1].y1, 30 + 4.8);
}

TEST(PrintAlignText, KeepingWordsEndsEachLineAtItsLastBlank) {
    // 2 mm a character: a width of 20 mm holds ten.
    struct Case {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"do not replace a medical diagnosis", {"do not", "replace a", "medical", "diagnosis"}},
        {"replace   medical", {"replace", "medical"}},          // the blanks of a break go
        {"bioelectrical impedance", {"bioelectri", "cal", "impedance"}},  // a word wider than a line
    };
    for (const Case& c : cases) {
        Page page;
        Print_Align_Text(page, c.text, 10, 30, 20, 1, 1, 0, "", false, true);
        QStringList got;
        for (const CanvasOp& op : texts(page)) got << op.text;
        EXPECT_EQ(got, c.lines) << c.text;
    }
}

TEST(PrintAlignText, TakesItsFontForTheOneTextAndPutsTheCanvasFontBack) {
    Page page;
    page.SetFontBold(false);
    Print_Align_Text(page, "ab", 10, 10, 100, 1, 1, 12, QString::fromUtf8("굴림"), true);
    const CanvasOp op = texts(page)[0];
    EXPECT_EQ(op.font.name, QString::fromUtf8("굴림"));
    EXPECT_EQ(op.font.size, 12);
    EXPECT_TRUE(op.font.bold);
    EXPECT_EQ(page.FontName(), "arial");
    EXPECT_EQ(page.FontSize(), 8);
    EXPECT_FALSE(page.FontBold());
    // An empty text prints nothing and leaves the font as it was.
    Print_Align_Text(page, "", 10, 10, 100, 1, 1, 20, "Simsun", true);
    EXPECT_EQ(texts(page).size(), 1u);
    EXPECT_EQ(page.FontName(), "arial");
    EXPECT_FALSE(page.FontBold());
}

TEST(PrintAlignText, AWidthUnderOneCharacterStillEnds) {
    Page page;
    Print_Align_Text(page, "abc", 10, 10, 0.5, 1, 1, 0, "", false);
    EXPECT_EQ(page.Texts(), (QStringList{"a", "b", "c"}));
}

TEST(CallAutoStringToPrint, LinesFinishTheCutWordAndHonourLineBreaks) {
    struct Case {
        const char* name;
        QString text;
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
    };
    for (const Case& c : cases) {
        Page page;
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
