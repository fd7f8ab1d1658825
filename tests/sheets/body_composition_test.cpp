// The DELKAR DORE II body-composition block in its three layouts on the screen
// and on the printer: what it prints where and in which size, the limit records
// it fills for the later sections, and the export fields it writes. The places
// below are written out by hand, independently of the program's tables, with
// the country offsets added here.
#include "sheet_fixture.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/locale.h"
#include "foundation/measure_records.h"
#include "platform/recording_canvas.h"
#include "sheets/dk2/dk2_sections.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using platform::CanvasOp;
using platform::RecordingCanvas;
using F = DELKARPLUSII_Field;

namespace {

// A male member of 30 whose measurement lies partly outside its ranges; the
// percent body fat under 3 changes nothing in this block.
const std::map<QString, QVariant> kMeasurement{
    {"sex", "1"},
    {"age", 30},
    {"weight", 72.34},
    {"std_weight", 70.04},
    {"beauty_weight", 64.0},
    {"lbm_quantity", 58.0},
    {"muscle_quantity", 30.04},
    {"tbw_quantity", 42.6},
    {"protein_quantity", 7.5},
    {"bone_slim", 3.21},
    {"mineral_quantity", 4.2},
    {"mbf_quantity", 14.3},
    {"mbf_min_limit", 5.0},
    {"mbf_low_limit", 10.04},
    {"mbf_standard", 14.0},
    {"mbf_top_limit", 18.06},
    {"mbf_max_limit", 30.0},
    {"bcm_in_water", 26.14},
    {"icw_low", 25.0},
    {"icw_top", 27.0},
    {"bcm_out_water", 16.5},
    {"ecw_low", QVariant()},
    {"ecw_top", QVariant()},
    {"pbf_rate", 2.5},
};

// One text the block prints: the text, its place on the screen and on paper,
// its size, and whether its y ignores the country offset.
struct Item {
    QString text;
    // The base place before the country offsets. GERMAN adds -1 and -0.5, so the weight listed at
    // 10.2 / 63.5 is looked for at 9.2 / 63.0.
    double x, y;
    double size;
    // Set for texts whose y stays put when the country moves the block; their x still takes the
    // offset.
    bool yFixed = false;
    // Left empty, the printer uses the screen's place. A place given here is still a base place,
    // so the offsets are added to it as well.
    std::optional<QPointF> paper{};  // the printer's place where it differs
    // An empty text means the printer prints what the screen prints, so an item cannot ask for an
    // empty text on paper.
    QString paperText{};             // the printer's text where it differs
};

// The common form of an expected and a recorded text. Both sides are reduced to it and sorted, so
// the comparison does not depend on the order in which the section draws.
struct Drawn {
    QString text;
    double x, y, size;
    // Orders by x, then y, with text and size as tie breakers, so that two texts at one place
    // still sort the same way on both sides.
    bool operator<(const Drawn& o) const {
        return std::tie(x, y, text, size) < std::tie(o.x, o.y, o.text, o.size);
    }
};

// Turns a layout table into the sorted list for one target and country. For body fat in layout E
// on paper under GERMAN, the paper place 103.6 / 73.2 replaces 100.6 / 78.2; dx -1 gives 102.6,
// and y stays 73.2 because it is fixed.
std::vector<Drawn> expected(const std::vector<Item>& items, bool printer, double dx, double dy) {
    std::vector<Drawn> out;
    for (const Item& i : items) {
        const QPointF at = printer && i.paper ? *i.paper : QPointF(i.x, i.y);
        const QString text = printer && !i.paperText.isEmpty() ? i.paperText : i.text;
        out.push_back({text, at.x() + dx, i.yFixed ? at.y() : at.y() + dy, i.size});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Takes the text operations alone from the canvas. Rounding to a thousandth keeps arithmetic noise
// in x from deciding the sort: texts of one column, such as the ranges at x 18, must fall through
// to the comparison by y.
std::vector<Drawn> drawn(const RecordingCanvas& canvas) {
    std::vector<Drawn> out;
    for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Text))
        out.push_back({op.text, std::round(op.x1 * 1000) / 1000, std::round(op.y1 * 1000) / 1000, op.font.size});
    std::sort(out.begin(), out.end());
    return out;
}

// Compares the two sorted lists pair by pair. One misplaced text can shift the pairs after it, so
// a single fault may report several texts; the trace names the expected one.
void expectSame(const std::vector<Drawn>& want, const std::vector<Drawn>& got) {
    // The lists must be equally long before they are indexed together. A failed ASSERT leaves this
    // helper but not the calling test, which goes on with its next check.
    ASSERT_EQ(want.size(), got.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].text.toStdString());
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_NEAR(got[i].x, want[i].x, 0.001);
        EXPECT_NEAR(got[i].y, want[i].y, 0.001);
        EXPECT_EQ(got[i].size, want[i].size);
    }
}

// Layout E: ENGLISH, GERMAN and every other country.
const std::vector<Item> kLayoutE{
    {"72.3", 10.2, 63.5, 9}, {"[63.0~77.0]", 18, 63.5, 9}, {"Optimal", 23, 58.5, 8, false, QPointF(19, 58.5)},
    {"70.0", 39.7, 63.5, 9},
    {"58.0", 10.2, 73.2, 9}, {"[56.0~59.5]", 18, 73.2, 9}, {"Optimal", 19, 68.7, 8},
    {"30.0", 10.2, 83.2, 9}, {"[51.9~55.3]", 18, 83.2, 9}, {"Low", 19, 78.2, 8},
    {"42.6", 10.2, 93.2, 9}, {"[40.3~42.8]", 18, 93.2, 9}, {"Optimal", 19, 88.4, 8},
    {"7.5", 56.7, 93.2, 9}, {"[11.2~12.6]", 55.2, 96.7, 9}, {"Low", 65, 88.4, 8},
    {"3.2", 39.2, 83.2, 9}, {"[13.5~16.5]", 47.2, 83.2, 9}, {"Low", 49, 78.2, 8},
    {"4.2", 79.6, 83.2, 9}, {"[4.0~4.2]", 78.1, 86.7, 9}, {"Optimal", 86, 83.2, 8, false, QPointF(88, 78.2)},
    {"14.3", 100.6, 78.2, 9, true, QPointF(103.6, 73.2)}, {"[10.0~18.1]", 102.1, 81.7, 9, true, QPointF(102.1, 76.7)},
    {"Optimal", 109, 78.2, 8, true, QPointF(114, 69)},
    {"26.1", 10.2, 102.2, 9, true}, {"[25.0~27.0]", 8.7, 105.7, 9, true}, {"Balan.", 19, 98.9, 8, true},
    {"16.5", 33, 102.2, 9, true}, {"[0.0~0.0]", 31.5, 105.7, 9, true}, {"Unbalan.", 42.5, 98.9, 8, true},
};

// Layout K: KOREA and JAPAN. The paper places of the lean mass, body fat and
// water judgements depend on the country: KOREA first, then JAPAN.
std::vector<Item> layoutK(bool korea) {
    // The lean mass word takes the paper's y offset and the other two do not. KOREA prints it at
    // 69.9 - 1 = 68.9 and JAPAN at 69.4 - 0.5 = 68.9, the same height; body fat stays at 69.2 or
    // 68.9 and water at 99.4 or 99.
    const double lbmWordY = korea ? 69.9 : 69.4, fatWordY = korea ? 69.2 : 68.9, waterWordY = korea ? 99.4 : 99;
    // Two values differ in text on paper, at the screen's place: bone 3.21 prints as "03.2"
    // instead of "3.2", and the inner water as "26.14" instead of "26.1".
    return {
        {"72.3", 10.2, 63.5, 9}, {"[63.0~77.0]", 18, 63.5, 9}, {"Optimal", 22, 59.5, 8},
        {"70.0", 39.7, 63.5, 9},
        {"58.0", 10.2, 73.2, 9, false, QPointF(10.2, 73.9)}, {"[56.0~59.5]", 18, 73.2, 9, false, QPointF(18, 73.9)},
        {"Optimal", 22, 69.2, 8, false, QPointF(22, lbmWordY)},
        {"30.0", 10.2, 83.2, 9}, {"[51.9~55.3]", 18, 83.2, 9}, {"Low", 22, 79.4, 8},
        {"42.6", 10.2, 93.2, 9}, {"[40.3~42.8]", 18, 93.2, 9}, {"Optimal", 22, 89.4, 8},
        {"7.5", 56.7, 93.2, 9}, {"[11.2~12.6]", 55.2, 96.7, 9}, {"Low", 66.5, 89.4, 8},
        {"3.2", 39.2, 83.2, 9, false, {}, "03.2"}, {"[13.5~16.5]", 47.2, 83.2, 9}, {"Low", 50, 79.4, 8},
        {"4.2", 79.6, 83.2, 9}, {"[4.0~4.2]", 78.1, 86.7, 9}, {"Optimal", 89, 79.4, 8},
        {"14.3", 103.6, 73.2, 9, true}, {"[10.0~18.1]", 102.1, 76.7, 9, true},
        {"Optimal", 113, 69.2, 8, true, QPointF(113, fatWordY)},
        {"26.1", 10.2, 102.2, 9, true, {}, "26.14"}, {"[25.0~27.0]", 8.7, 105.7, 9, true},
        {"Optimal", 23, 99.4, 8, true, QPointF(23, waterWordY)},
        {"16.5", 33, 102.2, 9, true}, {"[0.0~0.0]", 31.5, 105.7, 9, true},
        {"Upper", 46.5, 99.4, 8, true, QPointF(46.5, waterWordY)},
    };
}
// Appended to layout K for JAPAN alone. The label and its value have no paper place of their own,
// so on the printer they move by JAPAN's y offset of -0.5 only.
const std::vector<Item> kBeautyWeight{{"Beauty Weight", 58.2, 59.2, 8}, {"64.0", 58.2, 63.5, 9}};

// Layout C: CHINA, without offsets.
const std::vector<Item> kLayoutC{
    {"72.3", 9.2, 62.5, 9}, {"[63.0~77.0]", 17, 62.5, 9}, {"Optimal", 21, 58.5, 8},
    {"70.0", 39.7, 62.5, 9},
    {"58.0", 9.2, 72.2, 9}, {"[56.0~59.5]", 17, 72.2, 9}, {"Optimal", 21, 68.2, 8},
    {"30.0", 9.2, 82.2, 9}, {"[51.9~55.3]", 17, 82.2, 9}, {"Low", 21, 78.4, 8},
    {"42.6", 9.2, 92.2, 9}, {"[40.3~42.8]", 17, 92.2, 9}, {"Optimal", 21, 88.4, 8},
    {"7.5", 55.7, 92.2, 9}, {"[11.2~12.6]", 55.2, 95.7, 9}, {"Low", 65.5, 88.4, 8},
    {"3.2", 39.5, 82.2, 9}, {"[13.5~16.5]", 46.2, 82.2, 9}, {"Low", 49, 78.4, 8},
    {"4.2", 78.6, 82.2, 9}, {"[4.0~4.2]", 78.1, 85.7, 9}, {"Optimal", 88, 78.4, 8},
    {"14.3", 102.6, 73.2, 9}, {"[10.0~18.1]", 102.1, 76.7, 9}, {"Optimal", 114, 68.5, 8},
    {"26.1", 10.2, 102.2, 9}, {"[25.0~27.0]", 9.7, 105.7, 9}, {"Balan", 22, 99, 8},
    {"16.5", 33, 102.2, 9}, {"[0.0~0.0]", 32.5, 105.7, 9}, {"UnBalan", 44.5, 99, 8, false, QPointF(45.5, 99)},
};

// The export fields 8 to 38 of the measurement above.
const std::vector<std::pair<F, QString>> kExportFields{
    {F::weight, "72.3"}, {F::weight_low_limit, "63.0"}, {F::weight_top_limit, "77.0"}, {F::std_weight, "70.0"},
    {F::lbm_quantity, "58.0"}, {F::lbm_low_limit, "56.0"}, {F::lbm_top_limit, "59.5"},
    {F::muscle_quantity, "30.0"}, {F::muscle_low_limit, "51.9"}, {F::muscle_top_limit, "55.3"},
    {F::bone_slim, "3.21"}, {F::bone_slim_low_limit, "13.5"}, {F::bone_slim_top_limit, "16.5"},
    {F::tbw_quantity, "42.6"}, {F::tbw_low_limit, "40.3"}, {F::tbw_top_limit, "42.8"},
    {F::protein_quantity, "7.5"}, {F::protein_low_limit, "11.2"}, {F::protein_top_limit, "12.6"},
    {F::mineral_quantity, "4.2"}, {F::mineral_low_limit, "4.0"}, {F::mineral_top_limit, "4.2"},
    {F::mbf_quantity, "14.3"}, {F::mbf_low_limit, "10.0"}, {F::mbf_top_limit, "18.1"},
    {F::bcm_in_water, "26.14"}, {F::icw_low, "25.0"}, {F::icw_top, "27.0"},
    {F::bcm_out_water, "16.5"}, {F::ecw_low, "0.0"}, {F::ecw_top, "0.0"},
};

// Gives the sections three recording canvases as their targets and a member to measure. The export
// record, the limit records and the country are globals, so a test sets or clears what it depends
// on before it draws.
class Dk2BodyComposition : public SheetFixture {
protected:
    void SetUp() override {
        SheetFixture::SetUp();
        // The targets are plain pointers to canvases this fixture owns. They have to be set before
        // a section is called, as the sections receive only the recordset.
        Sheet_Targets.picMemberResult = &page1;
        Sheet_Targets.picMemberResultForInterface = &exportPage;
        Sheet_Targets.Printer = &printer;
        member = addMember("000123");
        // Blanks the export fields, so that a field found filled later was written by the section
        // under test.
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
    }
    void TearDown() override {
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        SheetFixture::TearDown();
    }

    // Draws the measurement with the section on a fresh canvas.
    void draw(void (*section)(platform::Recordset&), const std::map<QString, QVariant>& row = kMeasurement) {
        // The screen and printer canvases start empty for each call, since the comparison counts
        // the texts. The export picture is not cleared here; the one test that reads it draws
        // once.
        page1.Clear();
        printer.Clear();
        // The day rises with each call, from 2024-05-01 on, so repeated draws in one test add
        // measurements on different dates instead of two at the same moment.
        addMeasure(member, "000123", QString("2024-05-%1").arg(++day, 2, 10, QChar('0')), "09:30:00", row);
        platform::Recordset rs = measures(member);
        section(rs);
    }
    // Checks the whole field table at once. A written field holds its text left-aligned and padded
    // to 10 characters; with false, the fields must still be 10 blanks.
    void expectExportFields(bool written) {
        for (const auto& [field, text] : kExportFields)
            EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(field),
                      written ? LSet_Text(text, 10) : QString(10, QChar(' ')))
                << DELKARPLUSII_Measure_Data_For_Interface.layout().fields[static_cast<int>(field)].name;
    }

    RecordingCanvas page1, exportPage, printer;
    qint64 member = 0;
    int day = 0;
};

TEST_F(Dk2BodyComposition, LayoutEByCountryOnScreenAndPaper) {
    // ETC COUNTRY stands for the countries without a case of their own and shares GERMAN's
    // offsets.
    const struct {
        const char* country;
        double dx, dy;
    } cases[] = {{"ENGLISH", 0, 0}, {"GERMAN", -1, -0.5}, {"ETC COUNTRY", -1, -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // The country is passed through this global, so it must be set before the section draws.
        strMultiCountry = c.country;
        draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG);
        expectSame(expected(kLayoutE, false, c.dx, c.dy), drawn(page1));
        expectExportFields(true);
        // Blanks the fields the screen section has just filled; otherwise the check after the
        // printer run would pass on the old values.
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Composition_ENG);
        expectSame(expected(kLayoutE, true, c.dx, c.dy), drawn(printer));
        // The printer twin of this layout writes the same export fields.
        expectExportFields(true);
    }
}

TEST_F(Dk2BodyComposition, LayoutKByCountryOnScreenAndPaper) {
    // Screen and paper offsets are kept apart because they differ in y: KOREA moves by -0.5 on the
    // screen and -1 on paper, JAPAN by 0 and -0.5.
    const struct {
        const char* country;
        double screenDx, screenDy, paperDx, paperDy;
    } cases[] = {{"KOREA", -1, -0.5, -1, -1}, {"JAPAN", 0, 0, 0, -0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        strMultiCountry = c.country;
        const bool japan = strMultiCountry == "JAPAN";
        std::vector<Item> items = layoutK(!japan);
        if (japan) items.insert(items.end(), kBeautyWeight.begin(), kBeautyWeight.end());
        draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition);
        expectSame(expected(items, false, c.screenDx, c.screenDy), drawn(page1));
        expectExportFields(true);
        // The beauty weight is checked apart from the common fields because it depends on the
        // country: JAPAN writes it, KOREA leaves it blank.
        EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::beauty_weight).trimmed(), japan ? "64.0" : "");
        // Needed for the check after the printer run, which expects blanks and would fail on what
        // the screen section left.
        DELKARPLUSII_Measure_Data_For_Interface_INIT();
        draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Composition);
        expectSame(expected(items, true, c.paperDx, c.paperDy), drawn(printer));
        // This printer twin writes no export field.
        expectExportFields(false);
    }
}

// CHINA's places are used as listed, with offsets of 0. Screen and paper differ in one text:
// "UnBalan" moves from x 44.5 to 45.5.
TEST_F(Dk2BodyComposition, LayoutCOnScreenAndPaper) {
    strMultiCountry = "CHINA";
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_CHN);
    expectSame(expected(kLayoutC, false, 0, 0), drawn(page1));
    expectExportFields(true);
    DELKARPLUSII_Measure_Data_For_Interface_INIT();
    draw(ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Composition_CHN);
    expectSame(expected(kLayoutC, true, 0, 0), drawn(printer));
    expectExportFields(true);
}

// With the export flag on, the same section draws the same texts at the same places on the export
// picture, and the screen gets none. The export fields are written as in a normal run.
TEST_F(Dk2BodyComposition, ExportRunDrawsOnTheExportPicture) {
    strMultiCountry = "ENGLISH";
    tfResultDrawForInterface = true;
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    expectSame(expected(kLayoutE, false, 0, 0), drawn(exportPage));
    expectExportFields(true);
}

TEST_F(Dk2BodyComposition, FillsTheLimitRecordsTheLaterSectionsRead) {
    strMultiCountry = "ENGLISH";
    // A global setting that outlives the test, so it is saved here and put back at the end. The
    // BMI limits expected below belong to the value set next.
    const QString savedBmi = strApplyBMI;
    strApplyBMI = "EXTERNAL";
    // Every layout fills the same records.
    for (auto section : {ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG,
                         ModResultPrintDK2Real::REAL_Picture_Print_Measure_Body_Composition,
                         ModResultPrintDK2::Picture_Print_Measure_Body_Composition_CHN}) {
        MeasureInfo_Weight_Structure_Init();
        draw(section);
        // Reads the limits in the order min, low, standard, top, max. It is generic because it
        // serves records of different types that share these member names. The vectors are then
        // compared exactly, without a tolerance.
        const auto five = [](const auto& r) {
            return std::vector<float>{r.min_limit, r.low_limit, r.standard, r.top_limit, r.max_limit};
        };
        // The segment records carry a sixth number, the weight standard, which is put last.
        const auto part = [&](const MeasureInfo_Part_Structure& r) {
            std::vector<float> v = five(r);
            v.push_back(r.weight_standard);
            return v;
        };
        // The limits follow the standard weight as printed, 70.0, not the stored 70.04: 0.9 x 70 =
        // 63 and 1.1 x 70 = 77, where 70.04 would give 63.036. In the records below, a 0 is a
        // limit this block gives no value for.
        EXPECT_EQ(five(MeasureInfo_Weight), (std::vector<float>{42, 63, 70, 77, 105}));
        EXPECT_EQ(five(MeasureInfo_LBM), (std::vector<float>{0, 56, 0, 59.5f, 0}));
        EXPECT_EQ(five(MeasureInfo_SLM), (std::vector<float>{34, 51.9f, 53.6f, 55.3f, 68.9f}));
        EXPECT_EQ(five(MeasureInfo_TBW), (std::vector<float>{0, 40.3f, 41.5f, 42.8f, 0}));
        EXPECT_EQ(five(MeasureInfo_PROTEIN), (std::vector<float>{0, 11.2f, 0, 12.6f, 0}));
        // Bone mineral on the soft lean mass 30.04 read as 30.0.
        EXPECT_EQ(five(MeasureInfo_BONESLIM), (std::vector<float>{0, 13.5f, 0, 16.5f, 0}));
        EXPECT_EQ(five(MeasureInfo_MINERAL), (std::vector<float>{0, 4.0f, 0, 4.2f, 0}));
        // Taken from the measurement's own mbf columns, rounded to one decimal: 10.04 becomes 10
        // and 18.06 becomes 18.1.
        EXPECT_EQ(five(MeasureInfo_BODYFAT), (std::vector<float>{5, 10, 14, 18.1f, 30}));
        EXPECT_EQ(five(MeasureInfo_BCM), (std::vector<float>{0, 36.8f, 39.9f, 42.9f, 0}));
        // The standard is the middle of the range and keeps its second decimal: (18.5 + 25) / 2 =
        // 21.75.
        EXPECT_EQ(five(MeasureInfo_BMI), (std::vector<float>{12.5f, 18.5f, 21.75f, 25, 35}));
        EXPECT_EQ(five(MeasureInfo_PBFRATE), (std::vector<float>{7.5f, 15, 17.5f, 20, 40}));
        // Despite its name this record holds the same limits as the percent body fat record; those
        // from the mbf columns are in MeasureInfo_BODYFAT.
        EXPECT_EQ(five(MeasureInfo_MBF), (std::vector<float>{7.5f, 15, 17.5f, 20, 40}));
        // Segments: 2.295 and 4.572 cut, never rounded; the weight standard on 72.3 kg.
        EXPECT_EQ(part(MeasureInfo_SLM_PART_Arm), (std::vector<float>{2.29f, 3.45f, 3.56f, 3.67f, 4.57f, 3.68f}));
        // The trunk's steps are 0.84 wide. The low end is 25.97 - 10.5 x 0.84 = 17.15, and the top
        // end 27.65 + 5.6 x 0.84 = 32.354, cut to 32.35.
        EXPECT_EQ(part(MeasureInfo_SLM_PART_Trunk),
                  (std::vector<float>{17.15f, 25.97f, 26.81f, 27.65f, 32.35f, 27.69f}));
        EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.max_limit, 11.87f);
    }
    strApplyBMI = savedBmi;
}

// Runs the engine directly on a hand-made table, to check the bar ends apart from the sheet's own
// limits. In a segment operation, a scales the distance below the low limit and b the distance
// above the top limit.
TEST_F(Dk2BodyComposition, SegmentBarEndsAreCutNotRounded) {
    // A row without a column only fills its records.
    static constexpr kit::Limit_Op ends[] = {
        {.kind = kit::Limit_Op::SegmentEnds, .record = kit::Limit_Record::Arm, .a = 10.5f, .b = 8.2f},
        {.kind = kit::Limit_Op::SegmentEnds, .record = kit::Limit_Record::Foot, .a = 10.5f, .b = 5.6f},
    };
    static constexpr kit::Body_Row rows[] = {{.limits = ends}};
    for (MeasureInfo_Part_Structure* part : {&MeasureInfo_SLM_PART_Arm, &MeasureInfo_SLM_PART_Foot}) {
        // The bar ends are worked out from the limits already in the record, so these must be in
        // place before the table runs.
        part->low_limit = 2.5f;
        part->standard = 3.0f;
        part->top_limit = 3.5f;
    }
    addMeasure(member, "000123", "2024-06-01", "09:30:00", kMeasurement);
    platform::Recordset rs = measures(member);
    kit::SectionRun run("test");
    kit::Draw_Body_Composition(run, page1, rs, {.rows = rows}, 0, 0, nullptr);
    // The limits lie 0.5 apart, so the low end is 2.5 - 10.5 x 0.5 = -2.75. A negative end is kept
    // and not raised to 0.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.min_limit, -2.75f);
    // 3.5 + 8.2 x 0.5 = 7.6 for the arm; the foot has the factor 5.6 and ends at 3.5 + 2.8 = 6.3.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Arm.max_limit, 7.6f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.min_limit, -2.75f);
    EXPECT_FLOAT_EQ(MeasureInfo_SLM_PART_Foot.max_limit, 6.3f);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    // The segment records are global, so the made-up limits are cleared for the tests that follow.
    MeasureInfo_SLM_PART_Arm_Structure_Init();
    MeasureInfo_SLM_PART_Foot_Structure_Init();
}

// A null measured value drops its number and its judgement word but keeps its range. A null
// standard weight is different: it counts as 0 and is printed and exported as such.
TEST_F(Dk2BodyComposition, NullValuesPrintTheirRangeOnly) {
    strMultiCountry = "ENGLISH";
    std::map<QString, QVariant> row = kMeasurement;
    for (const char* column : {"protein_quantity", "bcm_in_water", "std_weight", "muscle_quantity"})
        row[column] = QVariant();
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG, row);
    const QStringList texts = page1.Texts();
    // No standard weight: every computed limit is taken on 0 and the standard prints "00.0".
    const CanvasOp* standard = page1.FindText("00.0");
    ASSERT_NE(standard, nullptr);
    // The weight range also contains zeros, so the place is checked to show that this text stands
    // where the standard weight belongs.
    EXPECT_NEAR(standard->x1, 39.7, 0.001);
    EXPECT_TRUE(texts.contains("[0.0~0.0]"));   // protein on base 0, printed without value or word
    EXPECT_FALSE(texts.contains("7.5"));
    EXPECT_TRUE(texts.contains("[00.0~00.0]"));  // weight range
    // The count compares whole texts, so the "Unbalan." of the outer water, which still has its
    // value, is not counted.
    EXPECT_EQ(texts.count("Balan."), 0);        // no water value, no fixed word
    EXPECT_TRUE(texts.contains("[25.0~27.0]"));
    // A null value leaves its export field blank, while the limits next to it are written as
    // "0.0".
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::protein_quantity), QString(10, ' '));
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::protein_low_limit), LSet_Text("0.0", 10));
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::bcm_in_water), QString(10, ' '));
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::std_weight), LSet_Text("00.0", 10));
    // The bone limits are taken from the soft lean mass, which is null in this row, so they come
    // out as 0.
    EXPECT_EQ(MeasureInfo_BONESLIM.low_limit, 0);
}

TEST_F(Dk2BodyComposition, SmallValuesKeepTheirMasks) {
    strMultiCountry = "ENGLISH";
    std::map<QString, QVariant> row = kMeasurement;
    row["weight"] = 7.5;
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG, row);
    // The weight is padded to two digits before the decimal point and the protein is not, so the
    // same number 7.5 appears as two different texts.
    EXPECT_NE(page1.FindText("07.5"), nullptr);
    EXPECT_NE(page1.FindText("7.5"), nullptr);  // the protein
    // A weight equal to the low limit is within the range.
    row["weight"] = 63.0;
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG, row);
    const CanvasOp* word = page1.FindText("Optimal");
    ASSERT_NE(word, nullptr);
    // On the screen x 23 belongs to the weight's word alone; the other "Optimal" words of this
    // layout stand at 19, 86 and 109.
    EXPECT_NEAR(word->x1, 23, 0.001);
}

TEST_F(Dk2BodyComposition, DecimalCommaLocale) {
    strMultiCountry = "ENGLISH";
    const bool savedComma = tfDecimalComma;
    tfDecimalComma = true;
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG);
    // Put back right after drawing, ahead of the first ASSERT, which could leave the test early
    // and pass the comma on to later tests.
    tfDecimalComma = savedComma;
    const CanvasOp* weight = page1.FindText("72,3");
    ASSERT_NE(weight, nullptr);
    EXPECT_NEAR(weight->x1, 10.2, 0.001);
    const QStringList texts = page1.Texts();
    EXPECT_TRUE(texts.contains("[63,0~77,0]"));
    EXPECT_TRUE(texts.contains("[51,9~55,3]"));
    EXPECT_EQ(texts.count("Optimal"), 5);  // the comma text is read back as its number
    // The records hold numbers whatever the locale: the range printed as "51,9" must still arrive
    // as 51.9 and not be cut at the comma.
    EXPECT_FLOAT_EQ(MeasureInfo_SLM.low_limit, 51.9f);
    EXPECT_FLOAT_EQ(MeasureInfo_BONESLIM.low_limit, 13.5f);
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::weight), LSet_Text("72,3", 10));
}

// A beauty weight of 0 suppresses both the label and the value on the sheet, yet the export field
// is still written, as "00.0".
TEST_F(Dk2BodyComposition, JapanBeautyWeightZeroDrawsNothing) {
    strMultiCountry = "JAPAN";
    std::map<QString, QVariant> row = kMeasurement;
    row["beauty_weight"] = 0.0;
    draw(ModResultPrintDK2::Picture_Print_Measure_Body_Composition, row);
    EXPECT_EQ(page1.FindText("Beauty Weight"), nullptr);
    EXPECT_EQ(page1.FindText("00.0"), nullptr);
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::beauty_weight), LSet_Text("00.0", 10));
}

TEST_F(Dk2BodyComposition, NoRecordSetTouchesNothing) {
    strMultiCountry = "ENGLISH";
    // Cleared first because the record is global and may hold limits from an earlier test; the 0
    // checked below then shows that the section returned without filling it.
    MeasureInfo_SLM_Structure_Init();
    platform::Recordset none;
    ModResultPrintDK2::Picture_Print_Measure_Body_Composition_ENG(none);
    EXPECT_TRUE(page1.OpsOf(CanvasOp::Text).empty());
    EXPECT_EQ(MeasureInfo_SLM.low_limit, 0);
    EXPECT_EQ(DELKARPLUSII_Measure_Data_For_Interface.get(F::weight), QString(10, ' '));
}

}  // namespace
