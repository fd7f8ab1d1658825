// The lower part of the imperial-unit sheet: the body-type charts (the chart is on
// the background; these mark the member's cell), the study items' impedance table
// and the water, metabolism and impedance box.
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/link_state.h"
#include "foundation/units.h"
#include "platform/vbformat.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/scale_marks.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_words.h"
#include "sheets/engine/text_placement.h"
#include "sheets/imperial/imperial_record.h"
#include "sheets/imperial/imperial_sections.h"

namespace ModResultPrintUSA {

namespace {

// The comparison is exact and case-sensitive, so a name that differs in one letter matches none
// and the caller takes its branch for other models.
bool modelIs(std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (strSelectMachine == QLatin1String(m)) return true;
    return false;
}

// Head and tail of the code; a character that is no digit (":" and ";" as the
// head are 10) makes both 0.
kit::Body_Type_Codes codesOf(const QString& code) {
    // An empty code is not an error: it gives the default codes. Callers that do not test for an
    // empty code themselves go on to map those defaults to a cell.
    if (code.isEmpty()) return {};
    const QChar head = code.front(), tail = code.back();
    const bool headOk = head.isDigit() || head == ':' || head == ';';
    // A code such as "A5" or "5:" ends here. Each call stands inside run.step, and the callers put
    // default codes in place when that step reports failure.
    if (!headOk || !tail.isDigit()) throw kit::SheetError(13, "Type mismatch");
    return kit::Body_Type_Codes_Of(code);
}

// 3 is the level that the ratio box in Picture_Print_Measure_ECWTBW_BMR_Impedance treats as over;
// the charts that call this then mark no cell.
bool edemaJudged(platform::Recordset& rs) { return kit::Field_Whole(rs, "bujong_judge") == 3; }

// The cell names of the 3 x 3 chart by column and row (row 0 the top).
const char* const kNames[3][3][2] = {
    {{"Thin fat", "마른비만"}, {"Low weight", "저체중"}, {"Low fat low weight", "저지방저체중"}},
    {{"Over fat%", "과지방"}, {"Standard", "표준체중"}, {"Low fat musclar", "저지방근육형"}},
    {{"Obese", "비만"}, {"Over weight muscular", "근육형과체중"}, {"Athletic", "운동선수형"}},
};
// These are indexed directly with the result of Body_Type_Cell_Of, so column and row must both be
// 0 to 2.
constexpr float kColumnX[3] = {83, 97, 112};
constexpr float kRowY[3] = {225, 236, 248};

// The QALM 810 and DELKAR DORE II 4 x 5 charts: column and row places.
constexpr float kWideColumnX[4] = {82.5f, 93.5f, 104.5f, 115.5f};
// Index 0 is the bottom row at 253.5 and index 4 the top one at 225.5, the reverse of kRowY, which
// starts at the top.
constexpr float kWideRowY[5] = {253.5f, 246.5f, 239.5f, 232.5f, 225.5f};  // by tail pair / index modulo 5

}  // namespace

// Marks one cell of the 3 x 3 chart with a picture and exports the cell's name. The models differ
// in how an over ratio suppresses the mark: two compare the figures in Inch_Measure_Data, so
// Get_Data must have run for this row, and one reads the judgement column.
void Picture_Print_Measure_Body_Type_Judge_Table_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table_inch", &target);
    if (!rs.IsOpen()) return;
    // The test is strict: a ratio equal to edema_top still gets its mark, in step with the ratio
    // box, which shows 3 only above the limit.
    if (modelIs({"QALM 410", "SUVO 582 DORE"}) && Inch_Measure_Data.edema > Inch_Measure_Data.edema_top) return;
    if (modelIs({"TRELLIMAR 520"}) && edemaJudged(rs)) return;
    kit::Body_Type_Codes codes;
    // An unreadable code falls back to the default codes, so a cell is still marked and named,
    // just as for an empty code.
    if (!run.step([&] { codes = codesOf(kit::Field_Text(rs, "fat_xy")); })) codes = {};
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    run.step([&] {
        target.PaintPicture(kit::Edema_Mark_Picture(), kColumnX[cell.column], kRowY[cell.row], 6, 8);
    });
    // The outer index of kNames is the column, not the row: column 0, row 2 is "Low fat low
    // weight". This stands after both early returns, so field 53 is not set when the mark is
    // suppressed.
    TL520_Measure_Data_For_Interface.setNumber(53, kNames[cell.column][cell.row][Country_Is("KOREA") ? 1 : 0]);
}

void Picture_Print_Measure_Body_Type_Judge_Table_QALM810_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table_QALM810_inch", &target);
    if (!rs.IsOpen() || edemaJudged(rs)) return;
    const QString code = kit::Field_Text(rs, "fat_xy");
    // Tested here because codesOf accepts an empty code, which would otherwise put a box at the
    // place of the default codes.
    if (code.isEmpty()) return;
    kit::Body_Type_Codes codes;
    if (!run.step([&] { codes = codesOf(code); })) codes = {};
    float x = 0, y = 0;
    // The heads are split unevenly over the four columns: 0 to 2, 3 to 7, 8 to 9, and 10 alone.
    // Head 10 with tail 7 gives x 115.5 and, as 7 / 2 is 3, y 232.5, so the box runs from (115.5,
    // 232.5) to (117.5, 234.5).
    if (codes.head >= 0 && codes.head <= 2) x = kWideColumnX[0];
    else if (codes.head <= 7) x = kWideColumnX[1];
    else if (codes.head <= 9) x = kWideColumnX[2];
    else if (codes.head == 10) x = kWideColumnX[3];
    // Whole-number division puts two tails in each row: 0 and 1 at the bottom, 8 and 9 at the top.
    if (codes.tail >= 0 && codes.tail <= 9) y = kWideRowY[codes.tail / 2];
    run.step([&] { target.LineFilledBox(x, y, x + 2, y + 2, platform::vbRGB(255, 0, 0)); });
}

// Here fat_xy is one cell number from 0 to 19, not a head and a tail, so codesOf is not used. The
// over test relies on the ratio and limit that Get_Data put in Inch_Measure_Data.
void Picture_Print_Measure_Body_Type_Judge_Table_DELKARPLUSII_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table_DELKARPLUSII_inch", &target);
    if (!rs.IsOpen() || Inch_Measure_Data.edema > Inch_Measure_Data.edema_top) return;
    const QString code = kit::Field_Text(rs, "fat_xy");
    if (code.isEmpty()) return;
    int n = 0;
    // Text that is no whole number counts as 0, which marks the bottom cell of the first column;
    // only an empty code leaves the chart unmarked at this stage.
    if (!run.step([&] {
            bool ok = false;
            n = code.toInt(&ok);
            if (!ok) throw kit::SheetError(13, "Type mismatch");
        }))
        n = 0;
    // An index outside the grid marks no cell (the frame would stand in the
    // page's margin, away from the chart).
    if (n < 0 || n > 19) return;
    // Cells are numbered up each column in turn. For n = 13, 13 / 5 = 2 gives x 104.5 and 13 % 5 =
    // 3 gives y 232.5, so the frame runs from (101, 230.8) to (109.5, 236).
    const float x = kWideColumnX[n / 5];
    const float y = kWideRowY[n % 5];
    run.step([&] { target.LineBox(x - 3.5, y - 1.7, x + 5, y + 3.5, platform::vbRGB(255, 0, 0)); });
}

// Finds the cell as the 3 x 3 picture chart does, but draws a frame round it and exports no name.
void Picture_Print_Measure_Body_Type_Judge_Table_EZA_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Body_Type_Judge_Table_EZA_inch", &target);
    if (!rs.IsOpen() || edemaJudged(rs)) return;
    kit::Body_Type_Codes codes;
    if (!run.step([&] { codes = codesOf(kit::Field_Text(rs, "fat_xy")); })) codes = {};
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    const float x = kColumnX[cell.column], y = kRowY[cell.row];
    // The offsets stretch the frame round the cell's place: the middle cell at (97, 236) is framed
    // from (94, 237) to (105.5, 243).
    run.step([&] {
        target.SetDrawWidth(2);
        target.LineBox(x - 3, y + 1, x + 8.5, y + 7);
    });
}

// Prints two small tables: impedance by frequency for the right and left side, and under it
// impedance by body segment. The steps depend on their order, because the font set on the canvas
// in one step stays in force for the next.
void Picture_Print_Measure_Study_Item_inch(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_Study_Item_inch", &target);
    if (!rs.IsOpen()) return;
    run.step([&] {
        target.SetFontName(Inch_Font_Name());
        target.SetFontBold(false);
        target.SetFontSize(7.7);
    });
    // The rules are filled boxes 0.2 thick. Each table gets one line across under its heads and
    // one upright line that parts the row labels from the figures.
    run.step([&] {
        target.LineFilledBox(135.5, 261.0, 197.5, 261.2);
        target.LineFilledBox(135.5, 275.0, 197.5, 275.2);
        target.LineFilledBox(145.5, 258, 145.7, 269);
        target.LineFilledBox(145.5, 272, 145.7, 279);
    });
    run.step([&] {
        // The two heading labels stand 0.8 mm above their row: the Gulim face of the
        // other countries inks lower than the rule under them.
        Print_Text_At(target, 137, 257.2, kit::Sheet_Word("Freq."));
        Print_Text_At(target, 135.5, 262, kit::Sheet_Word("Rt.Imp."));
        Print_Text_At(target, 135.5, 266, kit::Sheet_Word("Lt.Imp."));
        Print_Text_At(target, 137.8, 271.2, kit::Sheet_Word("Seg."));
        Print_Text_At(target, 137.8, 276, kit::Sheet_Word("Imp."));
    });
    run.step([&] {
        // This changes the face for the column heads and also for the figures in the last step;
        // the row labels above are already printed in Inch_Font_Name.
        if (!Country_Is("JAPAN") && !Country_Is("ENGLISH")) target.SetFontName("굴림체");
        const char* heads[] = {"1K", "5K", "50K", "250K", "550K", "1M"};
        for (int i = 0; i < 6; ++i) Print_Text_At(target, 147.5 + 9 * i, 258, heads[i]);
        const char* segments[] = {"R.arm", "L.arm", "R.leg", "L.leg", "Trunk"};
        // JAPAN's face inks its words lower: they stand higher to stay over the rule.
        const float segmentY = Country_Is("JAPAN") ? 271.4f : 272;
        for (int i = 0; i < 5; ++i) Print_Text_At(target, 147.5 + 10 * i, segmentY, kit::Sheet_Word(segments[i]));
    });
    const auto number = [&](const char* column) { return kit::Printed_Number(kit::Field_Whole(rs, column)); };
    run.step([&] {
        const char* frequencies[] = {"1k", "5k", "50k", "250k", "550k", "1m"};
        // The list supplies the end of the column name, so i = 2 reads right_impedance_50k and
        // left_impedance_50k. Its order must match the printed heads, since both are placed by i
        // at steps of 9.
        for (int i = 0; i < 6; ++i) {
            const QByteArray right = QByteArray("right_impedance_") + frequencies[i];
            const QByteArray left = QByteArray("left_impedance_") + frequencies[i];
            Print_Text_At(target, 146.5 + 9 * i, 262, number(right.constData()));
            Print_Text_At(target, 146.5 + 9 * i, 266, number(left.constData()));
        }
        // Same order as the segment heads above; swapping entries in one list alone would print
        // figures under the wrong limb.
        const char* segments[] = {"right_impedance_hand", "left_impedance_hand", "right_impedance_foot",
                                  "left_impedance_foot", "trunk_impedance"};
        for (int i = 0; i < 5; ++i) Print_Text_At(target, 148 + 10 * i, 276, number(segments[i]));
    });
}

// Prints impedance, the water ratio, the metabolism figure and the water box, and exports fields
// 54 to 56. Masses come mainly from Inch_Measure_Data, so Get_Data must have run for this row
// first.
void Picture_Print_Measure_ECWTBW_BMR_Impedance(platform::Recordset& rs, int16_t intTarget) {
    platform::Canvas& target = Target_Of(intTarget);
    kit::SectionRun run("Picture_Print_Measure_ECWTBW_BMR_Impedance", &target);
    if (!rs.IsOpen()) return;
    const Inch_Measure_Data_Structure& d = Inch_Measure_Data;
    auto& record = TL520_Measure_Data_For_Interface;
    // Read once on entry and passed to each text, so the whole section keeps the face the canvas
    // had when it was called.
    const QString face = target.FontName();
    const auto centred = [&](const QString& text, float x, float y, float width, float size) {
        Print_Align_Text(target, text, x, y, width, 2, 1, size, face, false);
    };
    run.step([&] {
        if (modelIs({"QALM 810", "DELKAR DORE II"})) return;
        const QString impedance = QString::number(kit::Field_Whole(rs, "impedance"));
        centred(impedance, 108, 280, 20, 10);
        record.setNumber(56, impedance);
    });
    // Below 3 percent fat nothing more is printed or exported. Impedance stands before this test
    // and so appears regardless.
    if (kit::Field_Val(rs, "pbf_rate") < 3) return;
    run.step([&] {
        int box = 0;  // 1 normal, 2 slightly over, 3 over
        bool shown = true;
        if (modelIs({"QALM 410", "SUVO 582 DORE", "DELKAR DORE II"})) {
            // Both limits belong to the middle box: with limits 0.360 and 0.390, 0.359 gives 1,
            // 0.360 and 0.390 give 2, and 0.391 gives 3.
            box = d.edema > d.edema_top ? 3 : d.edema >= d.edema_low ? 2 : 1;
        } else {
            // A Null judgement leaves box at 0, so the range test below ends the step. Otherwise
            // the value is exported before the feature flag is looked at, so field 54 is set even
            // when the box is not shown.
            if (!kit::Field_Is_Null(rs, "bujong_judge")) {
                box = kit::Field_Whole(rs, "bujong_judge");
                record.setNumber(54, QString::number(box));
            }
            shown = tfTL520FeatureFlags[3];
        }
        // The range test also protects kBoxX[box - 1] from an index outside its three places.
        if (!shown || box < 1 || box > 3) return;
        static constexpr float kBoxX[3] = {20, 42, 64};
        centred(platform::vbFormat(d.edema, "#0.000"), kBoxX[box - 1], 279, 20, 10);
        if (box == 3) {
            // 7 points, so that the two lines 3 mm apart stand clear of each other; JAPAN's
            // face inks lower: its lines stand higher, clear of the frame under them.
            // At x 80, inside the body-type chart's frame under the chart, right of the
            // control target's frame.
            const float up = Country_Is("JAPAN") ? 0.5f : 0;
            Print_Align_Text(target, kit::Sheet_Word("In case of ratio of ECW/TBW is over, "), 80, 260 - up, 50, 1, 1, 7,
                             face, false);
            Print_Align_Text(target, kit::Sheet_Word("body type is not displayed."), 80, 263 - up, 50, 1, 1, 7, face,
                             false);
        }
    });
    run.step([&] {
        const QString bmr = QString::number(kit::Field_Whole(rs, "bmr"));
        centred(bmr, 108, 271, 20, 10);
        record.setNumber(55, bmr);
    });
    run.step([&] {
        // The column only decides whether the text is blank; the figure comes from the second
        // argument. For lean mass that is d.lbm, worked out by Get_Data.
        const auto masked = [&](const char* column, float value) {
            return kit::Field_Is_Null(rs, column) ? QString() : platform::vbFormat(value, "#0.0");
        };
        const QString water = masked("tbw_quantity", d.tbw);
        const QString lean = masked("lbm_quantity", d.lbm);
        const QString fat = masked("mbf_quantity", Get_lb(kit::Field_Single(rs, "mbf_quantity"), 1));
        const QString weight = masked("weight", Get_lb(kit::Field_Single(rs, "weight"), 1));
        const QString icw = platform::vbFormat(d.icw, "#0.0"), ecw = platform::vbFormat(d.ecw, "#0.0");
        // The difference is taken from the printed texts, so it agrees with the figures beside it:
        // 110.3 and 80.6 give 29.7. Text that does not convert counts as 0.
        const float leanValue = platform::vbCSng(lean).value_or(0.0f), waterValue = platform::vbCSng(water).value_or(0.0f);
        const QString difference = platform::vbFormat(leanValue - waterValue, "#0.0");
        const bool upper = modelIs({"TRELLIMAR 520", "QALM 810", "EZA 461"});
        struct Place {
            const QString* text;
            float x, y, otherX, otherY;
        };
        // Water and lean stand twice because each is both a sum and a part: icw and ecw make up
        // water, water and the difference make up lean, lean and fat make up weight. Each entry
        // holds the place for the `upper` models first, then the place for the others. The
        // pointers refer to the strings above, which must outlive the loop.
        const Place places[] = {{&water, 178.8f, 67.4f, 155.5f, 70.5f},    {&icw, 162.1f, 71.4f, 157.3f, 74},
                                {&ecw, 135.4f, 75, 176.2f, 77.5f},         {&lean, 172.7f, 82.8f, 179, 81},
                                {&difference, 164.9f, 86.7f, 165.7f, 84.5f}, {&water, 136.1f, 90.5f, 142.5f, 88},
                                {&fat, 178.5f, 90.5f, 169.3f, 91.5f},      {&lean, 150.3f, 94.5f, 135.5f, 95},
                                {&weight, 177.1f, 94.5f, 168.7f, 95}};
        for (const Place& p : places) centred(*p.text, upper ? p.x : p.otherX, upper ? p.y : p.otherY, 9, 7);
    });
}

}  // namespace ModResultPrintUSA
