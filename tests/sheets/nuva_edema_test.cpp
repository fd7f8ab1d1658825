// The edema judgement of the NUVA sheet on millimetre recording canvases: the
// title and the class words with their places, sizes and faces, the mark under
// the analyser's class and export field 84. The expectations are written out by
// hand from the sheet's layout.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "platform/recording_canvas.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

// Each draw stores one measurement that differs only in its bujong_judge code and runs the screen
// or the printer section on the member's measurements. Field 84 is a global record, so it is reset
// before and after each test.
class NuvaEdema : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        drawOn(page1, printer);
        strSelectMachine = "NUVA";
        strMultiCountry = "JAPAN";
        member = addMember("000777");
        NUVA_Data_For_Interface_INIT();
    }
    void TearDown() override {
        NUVA_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    RecordingCanvas& draw(const QVariant& code, bool onPaper = false) {
        page1.Clear();
        printer.Clear();
        // The canvases start out bold on purpose: the not-bold expectations can then hold only if
        // the section switches bold off itself.
        for (RecordingCanvas* c : {&page1, &printer}) c->SetFontBold(true);
        // The day counter gives each draw its own date in September, so a test has room for 30
        // draws.
        addMeasure(member, "000777", QString("2024-09-%1").arg(++day, 2, 10, QChar('0')), "10:00:00",
                   {{"bujong_judge", code}});
        platform::Recordset rs = measures(member);
        if (onPaper) ModResultPrintNUVAReal::Real_Picture_Print_EDEMA_Judge_NUVA(rs);
        else ModResultPrintNUVA::Picture_Print_EDEMA_Judge_NUVA(rs);
        return onPaper ? printer : page1;
    }
    static QString field84() { return NUVA_Data_For_Interface.number(84).trimmed(); }

    RecordingCanvas page1, printer;
    qint64 member = 0;
    int day = 0;
};

// 0, Null and a text that is no number all count as no class: no words, no mark and "0" in the
// field. Any other code prints the words, but only 1 to 3 get a mark and are exported; 5 and -1
// leave "0".
TEST_F(NuvaEdema, MarkUnderTheWordOfTheClassAndTheCodeExported) {
    const struct {
        QVariant code;
        bool words;
        double markX;  // 0: no mark
        const char* exported;
    } cases[] = {
        {0, false, 0, "0"},   {QVariant(), false, 0, "0"}, {"x", false, 0, "0"}, {1, true, 98, "1"},
        {2, true, 108.2, "2"}, {3, true, 118, "3"},          {5, true, 0, "0"},   {-1, true, 0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        NUVA_Data_For_Interface_INIT();
        draw(c.code);
        EXPECT_EQ(page1.FindText("EDEMA Judge") != nullptr, c.words);
        EXPECT_EQ(page1.FindText("LOW EDEMA") != nullptr, c.words);
        const std::vector<CanvasOp> marks = page1.OpsOf(CanvasOp::Image);
        // The count must hold before marks[0] is read, so a wrong one ends the test here.
        ASSERT_EQ(marks.size(), c.markX != 0 ? 1u : 0u);
        if (c.markX != 0) {
            EXPECT_NEAR(marks[0].x1, c.markX, 0.001);
            EXPECT_NEAR(marks[0].y1, 275, 0.001);
            EXPECT_NEAR(marks[0].x2 - marks[0].x1, 6, 0.001);
            EXPECT_NEAR(marks[0].y2 - marks[0].y1, 8, 0.001);
        }
        EXPECT_EQ(field84(), c.exported);
    }
}

TEST_F(NuvaEdema, WordsAtTheirPlacesNotBoldAndTheSecondSmallerOnPaper) {
    for (const bool onPaper : {false, true}) {
        SCOPED_TRACE(onPaper);
        RecordingCanvas& canvas = draw(2, onPaper);
        const double secondX = onPaper ? 105.9 : 105.2, secondSize = onPaper ? 6 : 7.5;
        expectTexts(canvas, {{"EDEMA Judge", 86, 276.2}, {"OPTIMAL", 98, 273}, {"LOW EDEMA", secondX, 273},
                             {"EDEMA", 118, 273}});
        const struct {
            const char* text;
            double x, size;
        } sizes[] = {{"EDEMA Judge", 86, 8},
                     // "OPTIMAL" (seven letters half their size wide) brought down in half points
                     // until it ends 0.8 mm before the next word: 5 on screen, 5.5 on paper.
                     {"OPTIMAL", 98, onPaper ? 5.5 : 5},
                     {"LOW EDEMA", secondX, secondSize},
                     {"EDEMA", 118, 8}};
        for (const auto& s : sizes) {
            // The title stands 3.2 mm lower than the words. The QString makes this a comparison of
            // the text; two plain char pointers would compare addresses.
            const std::optional<CanvasOp> op = textAt(canvas, s.text, s.x, s.text == QString("EDEMA Judge") ? 276.2 : 273);
            ASSERT_TRUE(op) << s.text;
            EXPECT_EQ(op->font.size, s.size) << s.text;
            EXPECT_FALSE(op->font.bold) << s.text;
        }
    }
    // The printer writes no field.
    NUVA_Data_For_Interface_INIT();
    // Read after the reset, so the class 3 drawn next on paper would show in the field if the
    // printer section wrote it.
    const QString blank = NUVA_Data_For_Interface.number(84);
    draw(3, true);
    EXPECT_EQ(NUVA_Data_For_Interface.number(84), blank);
}

// JAPAN and ENGLISH have faces of their own, while KOREA and GERMAN share one. In the second half
// each of the four texts gets a word of its own, so a mixed-up key would show at the wrong place.
TEST_F(NuvaEdema, FaceByCountryAndTextsFromLanguageIni) {
    const struct {
        const char* country;
        const char* face;
    } faces[] = {{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}, {"KOREA", "굴림"}, {"GERMAN", "굴림"}};
    for (const auto& f : faces) {
        SCOPED_TRACE(f.country);
        strMultiCountry = f.country;
        draw(1);
        const CanvasOp* title = page1.FindText("EDEMA Judge");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->font.name, QString::fromUtf8(f.face));
    }
    writeLanguageIni("[INI_EDEMA_JUDGE_FOR_INTERFACE]\nstrEdemaJudgeTitle=Oedema\nstrOPTIMALJudge=Fine\n"
                     "strLowEDEMAJudge=Slight\nstrEDEMAJudge=Marked\n");
    strMultiCountry = "KOREA";
    draw(1);
    expectTexts(page1, {{"Oedema", 86, 276.2}, {"Fine", 98, 273}, {"Slight", 105.2, 273}, {"Marked", 118, 273}});
    // The German and English first word starts nearer the title, the others stay.
    for (const char* country : {"GERMAN", "ENGLISH"}) {
        strMultiCountry = country;
        // Only the first word moves, from 98 to 95; the other two words and the title keep the
        // places they have in KOREA.
        draw(1);
        expectTexts(page1, {{"Oedema", 86, 276.2}, {"Fine", 95, 273}, {"Slight", 105.2, 273}, {"Marked", 118, 273}});
    }
}

}  // namespace
