// The kit's shared drawers keep their texts off the strokes they draw: the
// control-target panel's rules and bars, the study panel's rules, the practical
// panel's colour bar, the edema words off each other. Drawn on a canvas that measures the screen's fonts, in each
// country's face, and checked against the inked boxes of the glyphs.
#include "layout_check.h"
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/practical_panel.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/study_panel.h"
#include "sheets/engine/text_placement.h"
#include "sheets/omre414/omre_suvo_control_target.h"

#include <QRectF>

using platform::CanvasOp;

namespace {

const char* const kCountries[] = {"KOREA", "JAPAN", "CHINA", "GERMAN", "ENGLISH"};

// The texts of the control target as shipped in English (the longest words).
const QByteArray kTexts = "[INI_CONTROL_TARGET]\nstrControlTargetTitle=Control target\nstrControlTargetItem=Item\n"
                          "strControlTargetMBF=Fat\nstrControlTargetMuscle=Muscle\nstrControlTargetWeight =Weight\n"
                          "strControlTargetLow=Low\nstrControlTargetOptimal=Optimal\nstrControlTargetUpper=Over\n"
                          "strControlTargetControl=Control\nstrControlTargetFirst=Limit\nstrControlTargetSecond=Std.\n"
                          "[INI_STUDY_ITEM]\nstrStudyItemTitle =Study item\n"
                          "[INI_PRACTICAL]\nstrPracticalTitle=Practical: body composition\nstrTBW=Water\n";

class KitClearance : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        writeLanguageIni(kTexts);
        member = addMember("000089");
        addMeasure(member, "000089", "2024-09-01", "10:00:00",
                   {{"weight", 68.3}, {"mbf_quantity", 14.6}, {"muscle_quantity", 50.5}, {"pbf_rate", 21.4},
                    {"mbf_control_value", -4}, {"weight_control_value", -2}, {"mbf_standard_under", 8.7},
                    {"mbf_standard", 10.6}, {"mbf_standard_over", 13.1}, {"tbw_quantity", 39.2},
                    {"protein_quantity", 10.6}, {"mineral_quantity", 3.9}, {"right_impedance_5k", 512}});
        MeasureInfo_SLM = {40, 49.1f, 50.7f, 52.2f, 60};
        MeasureInfo_MBF = {5, 10, 15, 20, 40};
        MeasureInfo_Weight = {};
        MeasureInfo_Weight.min_limit = 40, MeasureInfo_Weight.low_limit = 56.3f, MeasureInfo_Weight.standard = 66.2f;
        MeasureInfo_Weight.top_limit = 76.1f, MeasureInfo_Weight.max_limit = 100;
    }
    void TearDown() override {
        MeasureInfo_SLM = MeasureInfo_MBF = {};
        MeasureInfo_Weight = {};
        SheetFixture::TearDown();
    }

    // The page's texts whose ink reaches a line or a filled box of the page, or a text
    // before them; a text wholly on a filled box (a title on its bar) stands on it.
    static QStringList struck(const layout_check::Font_Canvas& page) {
        std::vector<QRectF> strokes;
        for (const CanvasOp& op : page.Ops()) {
            if (op.kind == CanvasOp::Line)
                strokes.push_back(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized().adjusted(-0.05, -0.05, 0.05, 0.05));
            if (op.kind == CanvasOp::FilledBox) strokes.push_back(QRectF(QPointF(op.x1, op.y1), QPointF(op.x2, op.y2)).normalized());
        }
        QStringList found;
        std::vector<QRectF> inks;
        for (const CanvasOp& op : page.OpsOf(CanvasOp::Text)) {
            const QRectF ink = layout_check::Ink_Box(op, page).adjusted(0.12, 0.12, -0.12, -0.12);
            bool hit = false;
            for (const QRectF& s : strokes) hit = hit || (ink.intersects(s) && !s.contains(ink));
            for (const QRectF& other : inks) hit = hit || ink.intersects(other);
            if (hit) found << op.text;
            inks.push_back(ink);
        }
        return found;
    }

    platform::Recordset row() { return measures(member); }
    // The panel drawn on `page` in `country` with the member's measurement.
    void drawIn(const char* country, layout_check::Font_Canvas& page, const kit::Control_Target_Panel& panel) {
        strMultiCountry = country;
        platform::Recordset rs = row();
        kit::Draw_Control_Target("Control_Target_Test", page, rs, panel);
    }
    qint64 member = 0;
};

TEST_F(KitClearance, ControlTargetTextsStandClearOfItsRulesAndBarsInEveryCountry) {
    // The framed panel of x 138 to 198: headings 10 mm apart over 7 mm rows whose
    // value, control and unit lines leave 3 mm to the next rule.
    const kit::Control_Target_Panel panel = Omre_Suvo_Control_Target<SUVO_Field>(nullptr);
    for (const char* country : kCountries) {
        SCOPED_TRACE(country);
        layout_check::Font_Canvas page;
        drawIn(country, page, panel);
        EXPECT_EQ(struck(page), QStringList());
        // "Optimal" stays in its cell from x 163 to 173, not into "Over".
        const CanvasOp* optimal = page.FindText("Optimal");
        ASSERT_NE(optimal, nullptr);
        const QRectF ink = layout_check::Ink_Box(*optimal, page);
        EXPECT_GT(ink.left(), 163);
        EXPECT_LT(ink.right(), 173);
        EXPECT_GE(optimal->font.size, kSmallestClearSize);
        // A text that is clear keeps the table's place and size.
        const CanvasOp* item = page.FindText("Item");
        ASSERT_NE(item, nullptr);
        EXPECT_DOUBLE_EQ(item->x1, 141.5);
        EXPECT_EQ(item->font.size, 8);
    }
}

TEST_F(KitClearance, ControlTargetHeadingsKeepTheTablesMarginOffItsRules) {
    // With a margin in its table a heading's ink stays that far off every rule,
    // where it would otherwise stand against one and read as struck through.
    kit::Control_Target_Panel panel = Omre_Suvo_Control_Target<SUVO_Field>(nullptr);
    panel.headings.ruleMargin = 0.3;
    const QStringList headings = {"Item", "Low", "Optimal", "Over", "Control", "Limit", "Std."};
    for (const char* country : kCountries) {
        SCOPED_TRACE(country);
        layout_check::Font_Canvas page;
        drawIn(country, page, panel);
        int seen = 0;
        for (const CanvasOp& op : page.OpsOf(CanvasOp::Text)) {
            if (!headings.contains(op.text)) continue;
            ++seen;
            const QRectF around = layout_check::Ink_Box(op, page).adjusted(-0.3, -0.3, 0.3, 0.3);
            for (const kit::Ct_Rule& l : panel.rules) {
                if (l.x1 == l.x2 && l.y1 == l.y2) continue;
                const QRectF rule = QRectF(QPointF(l.x1, l.y1), QPointF(l.x2, l.y2)).normalized();
                const bool crosses = rule.left() <= around.right() && around.left() <= rule.right() &&
                                     rule.top() <= around.bottom() && around.top() <= rule.bottom();
                EXPECT_FALSE(crosses) << qPrintable(op.text) << " near the rule " << l.x1 << "," << l.y1 << " - "
                                      << l.x2 << "," << l.y2;
            }
        }
        EXPECT_EQ(seen, 8);  // the seven headings, "Limit" under both outer zones
    }
}

TEST_F(KitClearance, RecordingCanvasKeepsTheTablesPlacesAndSizes) {
    // Without glyph outlines nothing is measured: the table's own sizes stand.
    const kit::Control_Target_Panel panel = Omre_Suvo_Control_Target<SUVO_Field>(nullptr);
    strMultiCountry = "KOREA";
    platform::RecordingCanvas page;
    page.SetScaleMode(platform::vbMillimeters);
    platform::Recordset rs = row();
    kit::Draw_Control_Target("Control_Target_Test", page, rs, panel);
    const CanvasOp* optimal = page.FindText("Optimal");
    ASSERT_NE(optimal, nullptr);
    EXPECT_DOUBLE_EQ(optimal->x1, 165.3);
    EXPECT_EQ(optimal->font.size, 8);
}

TEST_F(KitClearance, StudyHeadersAndPracticalTextsStandClearOfRulesAndTheColourBar) {
    // Study rows as on the DELKAR DORE II sheet, the rule under the headers 0.4 mm
    // higher (through their feet); the QALM 810 practical block, its impedance
    // line moved onto the title's line 40 mm on, the weight line at y 230 in 10
    // points over the colour bar at y 237 to 240.
    const kit::Study_Panel study{
        .rules = {{{139, 238.5f, 200.5, 238.6f}, {147.5, 236, 147.5, 245}}},
        .labelFont = {.size = 7},
        .labels = {{{"Freq.", 140, 236}, {"Rt.Imp.", 138.5, 240}}},
        .headers = {{{{"1K", "5K", "50K"}, {149, 158, 167}, 236}}},
        .cells = {{{{"right_impedance_5k"}, {157}, 240}}},
    };
    const kit::Practical_Panel practical{
        .impedance = {.shown = true, .font = {.size = 8}, .x = 172, .y = 222},
        .titleFont = {.size = 11},
        .title = {.key = "strPracticalTitle", .x = 132, .y = 221},
        .weight = {.font = {.size = 10}, .label = {.key = "strPracticalWeight", .x = 135, .y = 230},
                   .unitX = 190, .unitY = 230},
        .parts = {{{.key = "strTBW", .label = {134, 243}, .range = {134, 246}},
                   {.key = "strPROTEIN", .label = {151, 243}, .range = {151, 246}},
                   {.key = "strMINERAL", .label = {168, 243}, .range = {168, 246}},
                   {.key = "strMBF", .label = {184, 243}, .range = {184, 246}}}},
        .barX = 134,
        .barTop = 237,
        .barBottom = 240,
    };
    for (const char* country : kCountries) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        layout_check::Font_Canvas page, block;
        platform::Recordset rs = row();
        kit::Draw_Study("Study_Test", page, rs, study);
        kit::Draw_Practical("Practical_Test", block, rs, practical);
        EXPECT_EQ(struck(page), QStringList());
        EXPECT_EQ(struck(block), QStringList());
        ASSERT_NE(page.FindText("Freq."), nullptr);
        ASSERT_NE(block.FindText("Practical: body composition"), nullptr);
        ASSERT_NE(block.FindText("[kg]"), nullptr);
    }
}

TEST_F(KitClearance, EdemaWordsEachEndBeforeTheNext) {
    // The NUVA words 7.2 and 12.8 mm apart at 8 and 7.5 points, the last with 10 mm.
    kit::Edema_Mark layout{.titleX = 86, .titleY = 276.2,
                           .words = {{{"strOPTIMALJudge", "OPTIMAL", 98, 8},
                                      {"strLowEDEMAJudge", "LOW EDEMA", 105.2, 7.5},
                                      {"strEDEMAJudge", "EDEMA", 118, 8}}},
                           .wordsY = 273, .lastWordRoom = 10, .markX = {98, 108.2f, 118}, .markY = 275};
    addMeasure(member, "000089", "2024-09-02", "10:00:00", {{"bujong_judge", 2}});
    for (const char* country : kCountries) {
        SCOPED_TRACE(country);
        strMultiCountry = country;
        layout_check::Font_Canvas page;
        page.SetFontName(country == QLatin1String("ENGLISH") ? "arial" : "굴림");
        platform::Recordset rs = row();
        kit::SectionRun run("Edema_Test", &page);
        kit::Draw_Edema_Mark(run, page, rs, layout);
        const double ends[3] = {105.2, 118, 128};
        for (int i = 0; i < 3; ++i) {
            const CanvasOp* w = page.FindText(QString::fromUtf8(layout.words[static_cast<size_t>(i)].fallback));
            ASSERT_NE(w, nullptr) << i;
            EXPECT_LE(w->x2, ends[i]) << w->text.toStdString();
        }
    }
}

}  // namespace
