// The study-item drawer with the layouts of other families: a title printed only
// in JAPAN, a fixed title text in place of a Language.ini key, and rules drawn
// as lines. The places are written out by hand from those panels' layouts.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/study_panel.h"

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

class StudyPanel : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        canvas.SetScaleMode(platform::vbMillimeters);
        strMultiCountry = "KOREA";
        member = addMember("000610");
        addMeasure(member, "000610", "2024-09-01", "10:00:00", {{"right_impedance_5k", 512}});
        writeLanguageIni("[INI_STUDY_ITEM]\nstrStudyItemTitle =Study\n");
    }
    RecordingCanvas& draw(const kit::Study_Panel& panel) {
        canvas.Clear();
        platform::Recordset rs = measures(member);
        kit::Draw_Study("Study_Test", canvas, rs, panel);
        return canvas;
    }
    RecordingCanvas canvas;
    qint64 member = 0;
};

TEST_F(StudyPanel, TitleOnlyInJapanBoldOnItsBar) {
    // A title only in JAPAN, 11 pt bold at (135, 185.5), on a bar of its own: the bar
    // goes with the title, none where the title is not printed.
    const kit::Study_Panel panel{.titleFont = {.size = 11, .bold = kit::Panel_Font::On},
                                 .title = {.text = "strStudyItemTitle ", .x = 135, .y = 185.5, .onlyIn = "JAPAN"},
                                 .titleBar = {132, 184, 204, 189}};
    EXPECT_FALSE(draw(panel).FindText("Study"));
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
    strMultiCountry = "JAPAN";
    expectTexts(draw(panel), {{"Study", 135, 185.5}});
    EXPECT_TRUE(textAt(canvas, "Study", 135, 185.5)->font.bold);
    EXPECT_EQ(textAt(canvas, "Study", 135, 185.5)->font.size, 11);
    EXPECT_EQ(textAt(canvas, "Study", 135, 185.5)->color, platform::vbWhite);
    ASSERT_EQ(canvas.OpsOf(CanvasOp::FilledBox).size(), 1u);
    EXPECT_EQ(platform::RecordingCanvas::Describe(canvas.OpsOf(CanvasOp::FilledBox)[0]), "FB (132,184)-(204,189) fg=604018");
    EXPECT_EQ(canvas.ForeColor(), platform::vbBlack);  // black again after the title
}

TEST_F(StudyPanel, FixedTitleTextAndRulesAsLines) {
    // The MIRDA title "[Multi Frequency]" at (140, 238); the DELKAR DORE rules as black
    // lines: x 134.5 to 196.5 at y 230, 244 and 257, x 144.5 from 227 to 238, 241 to 252, 254 to 261.
    const kit::Study_Panel panel{
        .titleFont = {.size = 11},
        .title = {.text = "[Multi Frequency]", .x = 140, .y = 238, .literal = true},
        .rules = {{{134.5, 230, 196.5, 230}, {134.5, 244, 196.5, 244}, {134.5, 257, 196.5, 257},
                   {144.5, 227, 144.5, 238}, {144.5, 241, 144.5, 252}, {144.5, 254, 144.5, 261}}},
        .ruleKind = kit::Sd_Rule_Kind::Line,
        .cells = {{{{"right_impedance_5k"}, {155.5f}, 249}}},
    };
    draw(panel);
    expectTexts(canvas, {{"[Multi Frequency]", 140, 238}, {" 512", 155.5, 249}});
    QStringList lines;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Line))
        lines << QString("%1,%2-%3,%4").arg(op.x1).arg(op.y1).arg(op.x2).arg(op.y2);
    EXPECT_EQ(lines, (QStringList{"134.5,230-196.5,230", "134.5,244-196.5,244", "134.5,257-196.5,257",
                                  "144.5,227-144.5,238", "144.5,241-144.5,252", "144.5,254-144.5,261"}));
    EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
}

}  // namespace
