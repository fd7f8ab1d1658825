// The practical drawer with the layout of the SUVO 582 panel: a measurement
// with a percent fat under 3 is invalid, so each part shows its label alone, the
// weight line has four blanks for the weight, the bar is an empty frame and no
// field is written. The places are written out by hand from that panel's layout.
#include "layout_check.h"
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/practical_panel.h"

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using F = SUVO_Field;

// A part with its range's pair of export fields.
constexpr kit::Pr_Part part(const char* key, float x, F low) {
    const int field = static_cast<int>(low);
    return {.key = key, .label = {x, 283}, .range = {x, 286}, .color = platform::vbRGB(0, 181, 163),
            .lowField = field, .topField = field + 1};
}

// Title (133, 275) 10 pt bold; weight (183, 275) 8 pt, "[kg]" after the number;
// the parts at x 137, 159, 174.5 and 190; the bar from x 137, y 279 to 282.
const kit::Practical_Panel kSuvo{
    .titleFont = {.size = 10, .bold = kit::Panel_Font::On},
    .title = {.key = "strPracticalTitle", .x = 133, .y = 275},
    .weight = {.font = {.size = 8, .bold = kit::Panel_Font::Off},
               .asText = true,
               .label = {.key = "strPracticalWeight", .x = 183, .y = 275},
               .open = "",
               .close = "[kg]",
               .unit = nullptr},
    .parts = {{part("strPracticalTBW", 137, F::practical_tbw_low_limit),
               part("strPracticalProtein", 159, F::practical_protein_low_limit),
               part("strPracticalMineral", 174.5f, F::practical_mineral_low_limit),
               part("strPracticalMBF", 190, F::practical_mbf_low_limit)}},
    .barX = 137,
    .barTop = 279,
    .barBottom = 282,
    .validColumn = "pbf_rate",
    .emptyBarRight = 200,
    .record = &SUVO_Measure_Data_For_Interface,
};

class PracticalPanel : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        canvas.SetScaleMode(platform::vbMillimeters);
        strMultiCountry = "KOREA";
        member = addMember("000582");
        SUVO_Measure_Data_For_Interface_INIT();
        writeLanguageIni("[INI_PRACTICAL]\nstrPracticalTitle=Practical\nstrPracticalWeight=Weight\n"
                         "strPracticalTBW=TBW\nstrPracticalProtein=Protein\nstrPracticalMineral=Mineral\n"
                         "strPracticalMBF=Fat\n");
    }
    void TearDown() override {
        SUVO_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }
    RecordingCanvas& draw(const QVariant& pbf) {
        canvas.Clear();
        addMeasure(member, "000582", QString("2024-09-%1").arg(++day, 2, 10, QChar('0')), "10:00:00",
                   {{"pbf_rate", pbf}, {"weight", 70.0}, {"tbw_quantity", 40.0}, {"protein_quantity", "10.0"},
                    {"mineral_quantity", "3.5"}, {"mbf_quantity", "20.0"}, {"sex", "1"}, {"age", 40}});
        platform::Recordset rs = measures(member);
        kit::Draw_Practical("Practical_Test", canvas, rs, kSuvo);
        return canvas;
    }
    RecordingCanvas canvas;
    qint64 member = 0;
    int day = 0;
};

TEST_F(PracticalPanel, AnInvalidMeasurementShowsTheLabelsAndAnEmptyBar) {
    for (const QVariant& pbf : {QVariant(2.9), QVariant()}) {
        SCOPED_TRACE(pbf.toString().toStdString());
        const QString before = SUVO_Measure_Data_For_Interface.text();
        draw(pbf);
        expectTexts(canvas, {{"Practical", 133, 275}, {"Weight    [kg]", 183, 275}, {"TBW", 137, 283},
                             {"Protein", 159, 283}, {"Mineral", 174.5, 283}, {"Fat", 190, 283}});
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text)) EXPECT_NE(op.y1, 286) << op.text.toStdString();
        EXPECT_TRUE(canvas.OpsOf(CanvasOp::FilledBox).empty());
        ASSERT_EQ(canvas.OpsOf(CanvasOp::Box).size(), 1u);
        const CanvasOp frame = canvas.OpsOf(CanvasOp::Box).front();
        EXPECT_EQ(QString("%1,%2-%3,%4").arg(frame.x1).arg(frame.y1).arg(frame.x2).arg(frame.y2), "137,279-200,282");
        EXPECT_EQ(SUVO_Measure_Data_For_Interface.text(), before);
    }
}

TEST_F(PracticalPanel, AValidMeasurementShowsValuesRangesAndTheBar) {
    draw(3.0);
    expectTexts(canvas, {{"Weight70.0[kg]", 183, 275}, {"TBW:40.0", 137, 283}, {"Fat:20.0", 190, 283}});
    EXPECT_TRUE(textAt(canvas, "Practical", 133, 275)->font.bold);
    EXPECT_FALSE(textAt(canvas, "TBW:40.0", 137, 283)->font.bold);
    int ranges = 0;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text)) ranges += op.y1 == 286 && op.text.startsWith('[');
    EXPECT_EQ(ranges, 4);
    // S 73.5: 54 % of 0.633 mm from 137.
    const CanvasOp first = canvas.OpsOf(CanvasOp::FilledBox).front();
    EXPECT_NEAR(first.x1, 137, 0.001);
    EXPECT_NEAR(first.x2, 137 + 54 * 0.633, 0.001);
    // The ranges' pairs are written (the record was blanked before).
    const QString low = SUVO_Measure_Data_For_Interface.at(static_cast<int>(F::practical_tbw_low_limit));
    EXPECT_FALSE(low.trimmed().isEmpty());
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text))
        if (op.y1 == 286 && op.x1 == 137) { EXPECT_TRUE(op.text.startsWith("[" + low.trimmed() + "-")) << op.text.toStdString(); }
}

TEST_F(PracticalPanel, TitleBoldOnlyInJapan) {
    // The QALM 610 title: 10 pt, "ＭＳ ゴシック" and bold in JAPAN, "arial" in ENGLISH, "굴림" elsewhere, not bold.
    kit::Practical_Panel panel = kSuvo;
    panel.titleFont = kit::Country_Font(10, kit::Panel_Font::Off);
    panel.titleFont.boldIn = {"JAPAN"};
    const struct {
        const char* country;
        bool bold;
        const char* face;
    } cases[] = {{"JAPAN", true, "ＭＳ ゴシック"}, {"ENGLISH", false, "arial"}, {"KOREA", false, "굴림"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        canvas.Clear();
        addMeasure(member, "000582", QString("2024-10-%1").arg(++day, 2, 10, QChar('0')), "10:00:00",
                   {{"pbf_rate", 20}});
        platform::Recordset rs = measures(member);
        kit::Draw_Practical("Practical_Test", canvas, rs, panel);
        const std::optional<CanvasOp> title = textAt(canvas, "Practical", 133, 275);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->font.bold, c.bold);
        EXPECT_EQ(title->font.name, QString::fromUtf8(c.face));
    }
}

TEST_F(PracticalPanel, TheTitleLineKeepsItsFootOffTheBarsTopEdge) {
    // Measured in the sheets' fonts, the title (10 pt bold) and the weight line
    // (8 pt) at y 275 would end on the bar's top edge at y 279: with or without
    // descenders, in a Latin or a Hangul face, they end clear above it.
    const struct {
        const char* title;
        const char* weight;
    } cases[] = {{"Practical", "Weight"}, {"Praxis: Körper", "Gewicht:"}, {"실천: 체성분", "체중:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        writeLanguageIni(QString("[INI_PRACTICAL]\nstrPracticalTitle=%1\nstrPracticalWeight=%2\n")
                             .arg(QString::fromUtf8(c.title), QString::fromUtf8(c.weight))
                             .toUtf8());
        layout_check::Font_Canvas page;
        addMeasure(member, "000582", QString("2024-11-%1").arg(++day, 2, 10, QChar('0')), "10:00:00",
                   {{"pbf_rate", 20}, {"weight", 70.0}});
        platform::Recordset rs = measures(member);
        kit::Draw_Practical("Practical_Test", page, rs, kSuvo);
        int lines = 0;
        for (const CanvasOp& op : page.OpsOf(CanvasOp::Text)) {
            if (op.text != QString::fromUtf8(c.title) && !op.text.startsWith(QString::fromUtf8(c.weight))) continue;
            ++lines;
            const QRectF ink = layout_check::Ink_Box(op, page);
            EXPECT_LE(ink.bottom(), kSuvo.barTop - 0.2) << op.text.toStdString();
            EXPECT_GT(ink.bottom(), kSuvo.barTop - 1.5) << op.text.toStdString() << " is not on its line";
        }
        EXPECT_EQ(lines, 2) << page.Dump().toStdString();
    }
}

}  // namespace
