// The options of the kit's abdominal drawer that the families not built yet
// need, each on a recording canvas with the geometry of one of those sheets:
// label and value sizes with a ratio exported through its own mask and a caption
// after a blank (DELKAR DORE), the clamped level exported x 5 with a shift of
// every y by country and the fat-type bracket (QALM 610), and the ratio as a
// prefixed range text (NUVA).
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/abdominal_bars.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/level_curve.h"
#include "sheets/engine/section_run.h"

#include <QVariant>

#include <cmath>

using platform::CanvasOp;
using platform::RecordingCanvas;

namespace {

using Row = std::map<QString, QVariant>;

// Fields of a record the test owns: level, level bar, area, area bar, ratio, ratio bar.
enum { kLevel = 40, kLevelBar, kArea, kAreaBar, kRatio, kRatioBar };

// The DELKAR DORE block: level scale and labels at 7 point, values at 8, the
// W.H.R. always, read to two decimals, printed "#0.00" with " (W.H.R.)" after it
// and exported "#0.000"; the masses in the bold state as it stands.
constexpr kit::Abdominal_Bars kDelkar{
    .fontName = "굴림",
    .fontSize = 7,
    .boldOff = false,
    .levelLabels = {{{31.3f, "5"}, {41.9f, "9"}, {47.8f, "11"}, {59.4f, "16"}}},
    .levelLabelY = 195,
    .start = 20.4f,
    .levelMapper = VFA_Level_Graph,
    .mapper = Get_WHR_VFA_Geaph_Width,
    .level = {.barY = 198.5f, .rateEnd = 74, .textY = 198, .valueField = kLevel, .barField = kLevelBar},
    .vfa = {.barY = 205.5f, .textShift = 1, .rateEnd = 68.8f, .textY = 205,
            .labels = {.lowX = {29.8, 29.8}, .topX = {46.3, 45.8}, .y = 202}, .valueField = kArea,
            .barField = kAreaBar},
    .ratio = {.barY = 215, .textShift = 1, .rateEnd = 68.8f, .textY = 214.5,
              .labels = {.lowX = {29.3, 29.3}, .topX = {45.8, 45.8}, .y = 212}, .valueField = kRatio,
              .barField = kRatioBar},
    .ratioChoice = kit::Ab_Ratio_Choice::WhrOnly,
    .caption = {.afterValue = true, .separator = " "},
    .masses = {.readMask = "#0.0", .size = 9, .visceralX = 27.8, .subcutaneousX = 60.8, .y = 220.5, .bold = false},
    .waistShown = false,
    .labelSize = 7,
    .valueSize = 8,
    .ratioReadMask = "#0.00",
    .whrFieldMask = "#0.000",
};

// The QALM 610 level bar: 0.5 mm lower in JAPAN, the clamped level and five
// times it in the fields.
constexpr kit::Abdominal_Bars kQalm610Level = [] {
    kit::Abdominal_Bars l{};
    l.fontSize = 0;
    l.start = 25.4f;
    l.levelMapper = VFA_Level_Graph_QALM610;
    l.mapper = Get_WHR_VFA_Geaph_Width;
    l.level = {.barY = 243.5f, .textY = 243, .valueField = kLevel, .barField = kLevelBar};
    l.levelFields = kit::Ab_Level_Fields::ClampedTimesFive;
    l.area = kit::Ab_Area::None;
    l.ratioChoice = kit::Ab_Ratio_Choice::WhrIfNotZero;
    l.massesShown = false;
    l.waistShown = false;
    l.dyIn = {"JAPAN", 0.5};
    return l;
}();

// The QALM 610 fat-type bracket by country, then 7 point.
constexpr kit::Abdominal_Bars kQalm610Bracket = [] {
    kit::Abdominal_Bars l = kQalm610Level;
    l.bracket = {.form = {.text = "(           )", .visceralX = 44, .subcutaneousX = 17, .y = 279, .size = 8},
                 .in = {{{"JAPAN", "(        )", 45, 17, 279, 8, "内臓脂肪型", "皮下脂肪型"},
                         {"ENGLISH", "(                              )", 40.4f, 13, 278.7, 7}}},
                 .afterSize = 7,
                 .field = kLevel + 10};
    return l;
}();

// The NUVA ratio line: "W.H.R. = " or "V.S.R. = " before the value and its range.
constexpr kit::Abdominal_Bars kNuvaRatio = [] {
    kit::Abdominal_Bars l = kQalm610Level;
    l.levelFields = kit::Ab_Level_Fields::AsReadTimesFive;
    l.dyIn = {};
    l.ratioChoice = kit::Ab_Ratio_Choice::OneOfTwo;
    l.ratioReadMask = nullptr;
    l.ratioSize = 10;
    l.ratioText = {.shown = true, .whrX = 40, .vsrX = 40, .y = 202.5, .whrPrefix = "W.H.R. = ",
                   .vsrPrefix = "V.S.R. = "};
    l.ratio.valueField = kRatio;
    l.ratioField = kit::Ab_Ratio_Field::PlainAlways;
    return l;
}();

class AbdominalBars : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        page.SetScaleMode(platform::vbMillimeters);
        strMultiCountry = "KOREA";
        EZA_Data_For_Interface_INIT();
    }
    void TearDown() override {
        EZA_Data_For_Interface_INIT();
        MeasureInfo_VFA = MeasureInfo_WHR = {};
        SheetFixture::TearDown();
    }
    void draw(kit::Abdominal_Bars layout, const Row& row) {
        page.Clear();
        const qint64 member = addMember(QString("AB%1").arg(++members), row.at("sex").toString());
        addMeasure(member, QString("AB%1").arg(members), "2024-05-01", "10:00:00", row);
        platform::Recordset rs = measures(member);
        layout.record = &EZA_Data_For_Interface;
        kit::SectionRun run("AbdominalBars", &page);
        kit::Draw_Abdominal_Bars(run, page, rs, layout);
    }
    const CanvasOp* text(const QString& t) const { return page.FindText(t); }
    static QString field(int index) { return EZA_Data_For_Interface.at(index).trimmed(); }
    void expectText(const QString& t, double x, double y, double size) const {
        const CanvasOp* op = text(t);
        ASSERT_NE(op, nullptr) << qPrintable(t);
        EXPECT_NEAR(op->x1, x, 1e-4) << qPrintable(t);
        EXPECT_NEAR(op->y1, y, 1e-4) << qPrintable(t);
        EXPECT_DOUBLE_EQ(op->font.size, size) << qPrintable(t);
    }
    std::vector<CanvasOp> barsAt(double y) const {
        std::vector<CanvasOp> bars;
        for (const CanvasOp& op : page.OpsOf(CanvasOp::FilledBox))
            if (std::abs(op.y1 - y) < 1e-4) bars.push_back(op);
        return bars;
    }

    RecordingCanvas page;
    int members = 0;
};

}  // namespace

TEST_F(AbdominalBars, LabelsAndValuesAtTheirOwnSizesAndTheRatioExportedThroughItsMask) {
    draw(kDelkar, {{"sex", "1"}, {"whr_level", 23}, {"vfa", 75}, {"whr_rate", 0.884}, {"mvf_quantity", QVariant()},
                   {"msf_quantity", 10.26}});
    expectText("16", 59.4, 195, 7);
    expectText(" 20", 74, 198, 8);  // level 23 is drawn as 20, at the bar's end
    EXPECT_EQ(field(kLevel), "20");
    EXPECT_EQ(field(kLevelBar), "100");
    expectText("50", 29.8, 202, 7);
    expectText("100", 45.8, 202, 7);
    // The area at its standard ends at 55.15 mm (the middle of the 41.5 to 68.8 scale).
    const CanvasOp* area = text(" 75");
    ASSERT_NE(area, nullptr);
    EXPECT_DOUBLE_EQ(area->font.size, 8);
    expectText("0.75", 29.3, 212, 7);
    expectText("0.90", 45.8, 212, 7);
    // 0.884 is read as 0.88, printed with the caption after a blank and exported to three decimals.
    const CanvasOp* ratio = text("0.88 (W.H.R.)");
    ASSERT_NE(ratio, nullptr);
    EXPECT_DOUBLE_EQ(ratio->font.size, 8);
    EXPECT_NEAR(ratio->y1, 214.5, 1e-4);
    EXPECT_EQ(field(kRatio), "0.880");
    const std::vector<CanvasOp> ratioBar = barsAt(215);
    ASSERT_EQ(ratioBar.size(), 1u);
    EXPECT_NEAR(ratio->x1, ratioBar[0].x2 + 1, 1e-4);
    expectText("0.0", 27.8, 220.5, 9);  // a Null mass prints 0.0
    expectText("10.3", 60.8, 220.5, 9);
    for (const CanvasOp& op : page.OpsOf(CanvasOp::Text)) EXPECT_FALSE(op.font.bold) << "bold as it stood";
}

TEST_F(AbdominalBars, ClampedLevelTimesFiveAndTheShiftOfEveryYByCountry) {
    const struct {
        const char* country;
        QVariant level;
        const char* printed;
        const char* value;
        const char* bar;
        double dy;
    } cases[] = {
        {"KOREA", 25, " 20", "20", "100", 0},
        {"JAPAN", 25, " 20", "20", "100", 0.5},
        {"JAPAN", QVariant(), " 1", "1", "5", 0.5},  // a Null level is drawn and exported as level 1
        {"GERMAN", -3, " 1", "1", "5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.printed);
        strMultiCountry = c.country;
        EZA_Data_For_Interface_INIT();
        draw(kQalm610Level, {{"sex", "2"}, {"whr_level", c.level}, {"whr_rate", 0}});
        const std::vector<CanvasOp> bars = barsAt(243.5 + c.dy);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_NEAR(bars[0].x1, 25.4, 1e-4);
        EXPECT_NEAR(bars[0].y2, 244.5 + c.dy, 1e-4);
        const CanvasOp* level = text(c.printed);
        ASSERT_NE(level, nullptr);
        EXPECT_NEAR(level->x1, bars[0].x2, 1e-4);
        EXPECT_NEAR(level->y1, 243 + c.dy, 1e-4);
        EXPECT_EQ(field(kLevel), c.value);
        EXPECT_EQ(field(kLevelBar), c.bar);
        EXPECT_TRUE(page.OpsOf(CanvasOp::FilledBox).size() == 1u) << "a W.H.R. of 0 draws no ratio";
    }
}

TEST_F(AbdominalBars, RatioAsAPrefixedRangeText) {
    const struct {
        const char* sex;
        double whr, vsr;
        const char* line;  // nullptr: no line
        const char* field;
    } cases[] = {
        {"1", 0.92, 0, "W.H.R. = 0.92 [0.75 - 0.90]", "0.92"},
        {"2", 0.92, 0, "W.H.R. = 0.92 [0.70 - 0.85]", "0.92"},
        {"2", 0, 0.35, "V.S.R. = 0.350 [0.323 - 0.399]", "0.35"},
        {"1", 0.8, 0.35, nullptr, "0.8"},  // both: neither line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line ? c.line : "none");
        EZA_Data_For_Interface_INIT();
        draw(kNuvaRatio, {{"sex", c.sex}, {"whr_level", 0}, {"whr_rate", c.whr}, {"vsr", c.vsr}});
        EXPECT_TRUE(page.OpsOf(CanvasOp::FilledBox).empty()) << "level 0 draws no bar";
        EXPECT_EQ(field(kLevel), "0");
        EXPECT_EQ(field(kLevelBar), "");
        EXPECT_EQ(field(kRatio), c.field);
        if (c.line)
            expectText(c.line, 40, 202.5, 10);
        else
            EXPECT_EQ(page.OpsOf(CanvasOp::Text).size(), 0u);
    }
}

// The NUVA sheet's block: a drawn level bar stands in place of the ratio line;
// the ratio's field takes the W.H.R. column's number, the V.S.R.'s in its place
// when the W.H.R. is Null or 0, and is left as it was when both are Null.
TEST_F(AbdominalBars, RatioOnlyWithoutALevelAndItsFieldFromTheColumns) {
    kit::Abdominal_Bars layout = kNuvaRatio;
    layout.ratioChoice = kit::Ab_Ratio_Choice::WhrElseVsr;
    layout.ratioField = kit::Ab_Ratio_Field::PlainOfColumns;
    layout.ratioOnlyWithoutLevel = true;
    const QVariant null;
    const struct {
        QVariant level, whr, vsr;
        const char* line;  // nullptr: no line
        const char* field;
    } cases[] = {
        {6, 0.92, null, nullptr, ""},
        {0, 0.8, 0.35, "W.H.R. = 0.80 [0.75 - 0.90]", "0.8"},
        {null, 0, 0.35, "V.S.R. = 0.350 [0.323 - 0.399]", "0.35"},
        {0, null, null, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("level %1 whr %2").arg(c.level.toString(), c.whr.toString()).toStdString());
        EZA_Data_For_Interface_INIT();
        draw(layout, {{"sex", "1"}, {"whr_level", c.level}, {"whr_rate", c.whr}, {"vsr", c.vsr}});
        EXPECT_EQ(page.OpsOf(CanvasOp::FilledBox).empty(), c.level.toInt() == 0);
        EXPECT_EQ(field(kRatio), c.field);
        if (c.line) expectText(c.line, 40, 202.5, 10);
        EXPECT_EQ(page.FindText("W.H.R. = 0.92 [0.75 - 0.90]"), nullptr);
    }
}

TEST_F(AbdominalBars, FatTypeBracketByTheLevelAsReadAndTheCountry) {
    const struct {
        const char* country;
        QVariant level;
        double x, y, size;
        int blanks;
        const char* word;  // the field's type word (JAPAN only)
    } cases[] = {
        {"KOREA", 9, 44, 279, 8, 11, ""},    {"KOREA", 8, 17, 279, 8, 11, ""},
        {"JAPAN", 25, 45, 279.5, 8, 8, "内臓脂肪型"},  // level 25 is drawn as 20 but the bracket reads 25
        {"JAPAN", QVariant(), 17, 279.5, 8, 8, "皮下脂肪型"},
        {"ENGLISH", 9, 40.4, 278.7, 7, 30, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.level.toString().toStdString());
        strMultiCountry = c.country;
        EZA_Data_For_Interface_INIT();
        draw(kQalm610Bracket, {{"sex", "1"}, {"whr_level", c.level}, {"whr_rate", 0}});
        const CanvasOp* bracket = text("(" + QString(c.blanks, ' ') + ")");
        ASSERT_NE(bracket, nullptr);
        EXPECT_NEAR(bracket->x1, c.x, 1e-4);
        EXPECT_NEAR(bracket->y1, c.y, 1e-4);
        EXPECT_DOUBLE_EQ(bracket->font.size, c.size);
        EXPECT_TRUE(bracket->font.bold);
        EXPECT_FALSE(page.Font().bold);
        EXPECT_DOUBLE_EQ(page.Font().size, 7);
        EXPECT_EQ(field(kLevel + 10), QString::fromUtf8(c.word));
    }
}

// The QALM 610 ratio captions at their own place: ENGLISH loses only "(W.H.R.)".
TEST_F(AbdominalBars, CaptionLeftOutForTheWhrOnly) {
    kit::Abdominal_Bars l = kQalm610Level;
    l.ratioChoice = kit::Ab_Ratio_Choice::WhrElseVsr;
    l.ratio = {.barY = 253, .textShift = 1, .textY = 252.5, .labels = {.lowX = {34.3, 34.3}, .topX = {50.8, 50.8},
                                                                     .y = 249.5}};
    l.caption = {.x = 14.5f, .y = 253, .omitIn = {"ENGLISH"}, .omitWhrOnly = true};
    const struct {
        const char* country;
        double whr, vsr;
        const char* caption;  // nullptr: none
    } cases[] = {
        {"KOREA", 0.8, 0, "(W.H.R.)"},
        {"ENGLISH", 0.8, 0, nullptr},
        {"ENGLISH", 0, 0.35, "(V.S.R.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + (c.caption ? c.caption : " none"));
        strMultiCountry = c.country;
        draw(l, {{"sex", "2"}, {"whr_level", 5}, {"whr_rate", c.whr}, {"vsr", c.vsr}});
        EXPECT_EQ(text("(W.H.R.)") != nullptr || text("(V.S.R.)") != nullptr, c.caption != nullptr);
        if (c.caption) expectText(c.caption, 14.5, 253, page.Font().size);
    }
}
