// The VESTRA 730 body-composition table on the screen and the printer: each
// value and word at its place (mineral in two cells, body fat in three, four-
// character values a millimetre further left), the words without "/" and, in
// ENGLISH, right-aligned in seven characters 3.5 mm further left; only weight and
// standard weight for an invalid measurement; the limit records and export
// fields. The places are written out by hand from the sheet's layout.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/vestra730/vestra730_sections.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

using platform::CanvasOp;
using platform::RecordingCanvas;
using F = VESTRA730_Field;

namespace {

// A male member of 30 on a standard weight of 70.0 kg: weight 63-77, lean mass
// 56-59.5, muscle 51.9-55.3, water 40.3-42.8, protein 11.2-12.6, mineral 4.0-4.2.
const std::map<QString, QVariant> kMeasurement{
    {"sex", "1"},
    {"age", 30},
    {"pbf_rate", 15.0},
    {"weight", 72.34},
    {"std_weight", 70.04},
    {"lbm_quantity", 58.0},
    {"muscle_quantity", 30.04},
    {"tbw_quantity", 42.6},
    {"protein_quantity", 9.8},
    {"mineral_quantity", 4.2},
    {"mbf_quantity", 14.3},
    {"mbf_standard_under", 10.04},
    {"mbf_standard", 14.0},
    {"mbf_standard_over", 18.06},
};

// Draws the body-composition table from stored measurements and compares the texts on recording
// canvases with a table of expected texts, places and sizes. A drawing is reduced to a list of
// this struct and sorted, and the expected list is sorted the same way, so the order in which the
// section draws does not matter. Besides the canvases, a screen drawing fills the global export
// record and the MeasureInfo limit records. Both outlive a drawing, so tests blank them where an
// old value could pass for a new one.
struct Drawn {
    QString text;
    double x, y, size;
    // Orders by place first, column before row, and uses text and size to separate entries at the
    // same place, which gives both lists one definite order.
    bool operator<(const Drawn& o) const { return std::tie(x, y, text, size) < std::tie(o.x, o.y, o.text, o.size); }
};

std::vector<Drawn> sorted(std::vector<Drawn> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Rounding to a thousandth comes before sorting. Cells of one column share an x, and a trace of
// floating-point noise in it would otherwise decide their order before y was looked at, pairing
// the wrong cells in expectSame.
std::vector<Drawn> drawn(const RecordingCanvas& canvas) {
    std::vector<Drawn> out;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text))
        out.push_back({op.text, std::round(op.x1 * 1000) / 1000, std::round(op.y1 * 1000) / 1000, op.font.size});
    return sorted(out);
}

// Pairs the lists by index, so both must already be sorted. The size check is fatal because the
// loop indexes got by the length of want; it leaves this helper only, and the calling test goes
// on.
void expectSame(const std::vector<Drawn>& want, const std::vector<Drawn>& got) {
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_NEAR(got[i].x, want[i].x, 0.001);
        EXPECT_NEAR(got[i].y, want[i].y, 0.001);
        EXPECT_EQ(got[i].size, want[i].size);
    }
}

// The measurement above outside ENGLISH: 11-point values, 10-point words.
const std::vector<Drawn> kFullTable{
    {"72.3", 25.5, 160, 11},   {"Optimal", 26, 165, 10},    {"70.0", 25.5, 176.5, 11},
    {"58.0", 51.5, 160, 11},   {"Optimal", 52, 165, 10},    {"30.0", 76.5, 160, 11},
    {"Low", 77, 165, 10},      {"42.6", 103, 144, 11},      {"Optimal", 103.5, 149, 10},
    {"9.8", 104.5, 160, 11},   {"Low", 104, 165, 10},       {"4.2", 77.5, 176.5, 11},
    {"4.2", 104, 176.5, 11},   {"Optimal", 77, 181.5, 10},  {"Optimal", 103.5, 181.5, 10},
    {"14.3", 51.5, 194, 11},   {"14.3", 76.5, 194, 11},     {"14.3", 103, 194, 11},
    {"Optimal", 52, 199, 10},  {"Optimal", 77, 199, 10},    {"Optimal", 103.5, 199, 10},
};

// Gives the section three targets to choose from: the screen page, the export picture and the
// printer. The global export record is blanked before and after each test, so fields filled by one
// test cannot satisfy the next.
class Vestra730BodyComposition : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultForInterface = &exportPage;
        Sheet_Targets.Printer = &printer;
        member = addMember("000730");
        VESTRA730_Measure_Data_For_Interface_INIT();
    }
    void TearDown() override {
        VESTRA730_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }

    // Adds the row as a measurement one day later than the previous one and passes the member's
    // record set to the section, earlier rows included. The page and the printer are cleared
    // first, so they hold this drawing alone; exportPage is not cleared and keeps what was drawn
    // on it.
    void draw(void (*section)(platform::Recordset&), const std::map<QString, QVariant>& row = kMeasurement) {
        page1.Clear();
        printer.Clear();
        addMeasure(member, "000730", QString("2024-07-%1").arg(++day, 2, 10, QChar('0')), "10:00:00", row);
        platform::Recordset rs = measures(member);
        section(rs);
    }
    // Called before a drawing whose limits are checked, so the figures found afterwards come from
    // that drawing and not from an earlier case.
    static void blankLimits() {
        MeasureInfo_Weight_Structure_Init();
        for (auto init : {MeasureInfo_LBM_Structure_Init, MeasureInfo_SLM_Structure_Init,
                          MeasureInfo_TBW_Structure_Init, MeasureInfo_PROTEIN_Structure_Init,
                          MeasureInfo_MINERAL_Structure_Init, MeasureInfo_BODYFAT_Structure_Init,
                          MeasureInfo_BMI_Structure_Init, MeasureInfo_PBFRATE_Structure_Init,
                          MeasureInfo_MBF_Structure_Init})
            init();
    }

    RecordingCanvas page1, exportPage, printer;
    qint64 member = 0;
    int day = 0;
};

TEST_F(Vestra730BodyComposition, ValuesAndWordsInTheirCellsOnScreenAndPaper) {
    strMultiCountry = "KOREA";
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730);
    expectSame(sorted(kFullTable), drawn(page1));
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).front().font.name, QString::fromUtf8("굴림"));
    EXPECT_FALSE(page1.OpsOf(CanvasOp::Text).front().font.bold);
    draw(ModResultPrintVESTRAReal::REAL_Picture_Print_Measure_Body_Composition_VESTRA730);
    expectSame(sorted(kFullTable), drawn(printer));
    // draw() cleared the page before the paper run, so an empty page shows that the printer
    // section draws nothing on the screen.
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
}

TEST_F(Vestra730BodyComposition, FourCharacterValuesStandFurtherLeft) {
    strMultiCountry = "CHINA";
    std::map<QString, QVariant> row = kMeasurement;
    row["protein_quantity"] = 12.3;  // four characters: 103.5
    row["mineral_quantity"] = 10.4;  // four characters: 76.5 and 103
    row["mbf_quantity"] = 100.5;     // five characters: where three are
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730, row);
    // The shift depends on the length of the text. In the protein cell "9.8" stands at 104.5 and
    // "12.3" at 103.5, but the five characters of "100.5" go back to the unshifted 52.5, where the
    // four of "14.3" stand at 51.5.
    const struct {
        const char* text;
        double x, y;
    } cells[] = {{"12.3", 103.5, 160},  {"10.4", 76.5, 176.5}, {"10.4", 103, 176.5},
                 {"100.5", 52.5, 194},  {"100.5", 77.5, 194},  {"100.5", 104, 194}};
    for (const auto& c : cells) EXPECT_TRUE(textAt(page1, c.text, c.x, c.y)) << c.text << " at " << c.x;
    EXPECT_TRUE(textAt(page1, "Optimal", 104, 165));  // 12.3 within 11.2-12.6
    // 10.4 lies above the mineral limit of 4.2 and is judged in two cells; 100.5 lies above the
    // fat limit of 18.1 and is judged in three.
    EXPECT_EQ(page1.Texts().count("Upper"), 5);        // mineral twice, body fat three times
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).front().font.name, QString("Simsun"));
}

TEST_F(Vestra730BodyComposition, EnglishWordsAreRightAlignedInSevenCharacters) {
    strMultiCountry = "ENGLISH";
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730);
    std::vector<Drawn> want;
    for (Drawn d : kFullTable) {
        // The size of 10 tells the words from the 11-point values, which do not move. "Optimal"
        // already fills the seven characters, so "Low" alone needs padding, with four blanks.
        if (d.size == 10) {
            d.x -= 3.5;
            if (d.text == "Low") d.text = "    Low";
        }
        want.push_back(d);
    }
    expectSame(sorted(want), drawn(page1));
    EXPECT_TRUE(textAt(page1, "Optimal", 22.5, 165));
    EXPECT_EQ(page1.OpsOf(CanvasOp::Text).front().font.name, QString("arial"));
    // The export field has the plain word.
    EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.get(F::muscle_judge), LSet_Text("Low", 10));
}

TEST_F(Vestra730BodyComposition, ExportFieldsOfTheScreenOnly) {
    strMultiCountry = "GERMAN";
    const std::vector<std::pair<F, QString>> fields{
        {F::weight, "72.3"},          {F::weight_judge, "Optimal"},   {F::std_weight, "70.0"},
        {F::lbm_quantity, "58.0"},    {F::lbm_judge, "Optimal"},      {F::muscle_quantity, "30.0"},
        {F::muscle_judge, "Low"},     {F::tbw_quantity, "42.6"},      {F::tbw_judge, "Optimal"},
        {F::protein_quantity, "9.8"}, {F::protein_judge, "Low"},      {F::mineral_quantity, "4.2"},
        {F::mineral_judge, "Optimal"}, {F::mbf_quantity, "14.3"},     {F::mbf_judge, "Optimal"},
    };
    // The paper run comes first, while the record is still blank: fields of ten blanks afterwards
    // show that printing does not fill it. In the other order the screen values would hide a
    // difference.
    draw(ModResultPrintVESTRAReal::REAL_Picture_Print_Measure_Body_Composition_VESTRA730);
    for (const auto& [field, text] : fields) EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.get(field), QString(10, ' '));
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730);
    for (const auto& [field, text] : fields)
        EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.get(field), LSet_Text(text, 10))
            << VESTRA730_Measure_Data_For_Interface.layout().fields[static_cast<int>(field)].name;
    // The export run draws on the export picture.
    tfResultDrawForInterface = true;
    // With the flag set, the same screen function draws on exportPage and leaves the page empty.
    // The body fat value is counted three times because it is printed in three cells.
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730);
    tfResultDrawForInterface = false;
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    EXPECT_EQ(exportPage.Texts().count("14.3"), 3);
}

TEST_F(Vestra730BodyComposition, AnInvalidMeasurementShowsTheWeightAloneAndStillFillsTheLimits) {
    strMultiCountry = "KOREA";
    const QString savedBmi = strApplyBMI;
    // The choice of BMI limits is a global setting. It is fixed for the limits checked below and
    // restored at the end.
    strApplyBMI = "EXTERNAL";
    const struct {
        QVariant pbf;
        bool valid;
    } cases[] = {{2.9, false}, {QVariant(), false}, {3.0, true}};
    // A pbf_rate of 3.0 is the lowest value here that counts as valid; 2.9 and Null both reduce
    // the table to the two weights.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pbf.toString().toStdString());
        blankLimits();
        VESTRA730_Measure_Data_For_Interface_INIT();
        std::map<QString, QVariant> row = kMeasurement;
        row["pbf_rate"] = c.pbf;
        draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730, row);
        if (c.valid) {
            expectSame(sorted(kFullTable), drawn(page1));
        } else {
            expectSame(sorted({{"72.3", 25.5, 160, 11}, {"Optimal", 26, 165, 10}, {"70.0", 25.5, 176.5, 11}}),
                       drawn(page1));
            // Walks the export fields by number, so it relies on the lean, muscle, water, protein,
            // mineral and fat fields lying between these two in the enumeration.
            for (int field = static_cast<int>(F::lbm_quantity); field <= static_cast<int>(F::mbf_judge); ++field)
                EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.at(field), QString(10, ' ')) << field;
        }
        // Generic, so that one lambda reads the different limit records, in the order minimum,
        // low, standard, top, maximum. The vectors are compared exactly, so a limit must be
        // rounded to the same float as the literal.
        const auto five = [](const auto& r) {
            return std::vector<float>{r.min_limit, r.low_limit, r.standard, r.top_limit, r.max_limit};
        };
        // The standard weight of 70.04 is used as 70.0, and the limits are 60, 90, 110 and 150 %
        // of it: 42, 63, 77 and 105.
        EXPECT_EQ(five(MeasureInfo_Weight), (std::vector<float>{42, 63, 70, 77, 105}));
        // The lean range is 80 to 85 % of the standard weight, 56 to 59.5. This record leaves the
        // other three figures at 0.
        EXPECT_EQ(five(MeasureInfo_LBM), (std::vector<float>{0, 56, 0, 59.5f, 0}));
        // The standard is the middle of the range: (51.9 + 55.3) / 2 = 53.6.
        EXPECT_EQ(five(MeasureInfo_SLM), (std::vector<float>{34, 51.9f, 53.6f, 55.3f, 68.9f}));
        EXPECT_EQ(five(MeasureInfo_TBW), (std::vector<float>{0, 40.3f, 41.5f, 42.8f, 0}));
        EXPECT_EQ(five(MeasureInfo_PROTEIN), (std::vector<float>{0, 11.2f, 0, 12.6f, 0}));
        EXPECT_EQ(five(MeasureInfo_MINERAL), (std::vector<float>{0, 4.0f, 0, 4.2f, 0}));
        // The analyser's own fat range, one decimal.
        EXPECT_EQ(five(MeasureInfo_BODYFAT), (std::vector<float>{0, 10, 14, 18.1f, 0}));
        EXPECT_EQ(five(MeasureInfo_BMI), (std::vector<float>{12.5f, 18.5f, 21.75f, 25, 35}));
        EXPECT_EQ(five(MeasureInfo_PBFRATE), (std::vector<float>{7.5f, 15, 17.5f, 20, 40}));
        EXPECT_EQ(five(MeasureInfo_MBF), (std::vector<float>{7.5f, 15, 17.5f, 20, 40}));
    }
    strApplyBMI = savedBmi;
}

TEST_F(Vestra730BodyComposition, WeightWordsAtTheLimitsAndWithoutSlashes) {
    strMultiCountry = "KOREA";
    // Both limits belong to the normal range: 63.0 and 77.0 are "Optimal", and a tenth beyond
    // either one changes the word.
    const struct {
        double weight;
        const char* word;
    } cases[] = {{63.0, "Optimal"}, {77.0, "Optimal"}, {62.9, "Low"}, {77.1, "Upper"}};
    for (const auto& c : cases) {
        std::map<QString, QVariant> row = kMeasurement;
        row["weight"] = c.weight;
        draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730, row);
        EXPECT_TRUE(textAt(page1, c.word, 26, 165)) << c.weight;
    }
    // A translated word loses every slash, printed and exported.
    writeLanguageIni("[INI_LOW_OPTIMAL_TOP_JUDGE]\nstrOptimalJudge=/Nor/mal\n");
    // Drawn again after the language file was written, so the word now comes from that file; the
    // two slashes in "/Nor/mal" disappear and the letters close up.
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730);
    EXPECT_TRUE(textAt(page1, "Normal", 26, 165));
    EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.get(F::weight_judge), LSet_Text("Normal", 10));
    // A Null value prints nothing and leaves its field blank; its cells stay empty.
    std::map<QString, QVariant> row = kMeasurement;
    row["mineral_quantity"] = QVariant();
    // The drawing just before filled the mineral fields, so the record is blanked first; otherwise
    // the old value could stand where a blank is expected.
    VESTRA730_Measure_Data_For_Interface_INIT();
    draw(ModResultPrintVESTRA::Picture_Print_Measure_Body_Composition_VESTRA730, row);
    // The translated word is still in force, so "Normal" is what a judged mineral would show in
    // its two cells.
    EXPECT_FALSE(textAt(page1, "Normal", 77, 181.5));
    EXPECT_FALSE(textAt(page1, "Normal", 103.5, 181.5));
    EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.get(F::mineral_quantity), QString(10, ' '));
    EXPECT_EQ(VESTRA730_Measure_Data_For_Interface.get(F::mineral_judge), QString(10, ' '));
}

}  // namespace
