/*
 * Judges the lean and fat mass of five body segments and prints the results for the current row of
 * a recordset, steered by one layout table. Lean masses are read and judged first, because the fat
 * pass needs them for its percentage and the table under the figure prints the same cells again.
 * The squares come last and rest on the ratios read for the table's ECW row. Limits are read from,
 * and on request written to, global measurement records, so a call can change what later code
 * finds there.
 */
#include "sheets/engine/segment_judgements.h"

#include "database/settings.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/judgements.h"
#include "sheets/engine/normal_limits.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <algorithm>

namespace kit {

namespace {

struct Segment_Columns {
    const char* lean;
    const char* fat;
    const char* ecw;
};
// Indexed by Judged_Segment, so the rows must keep the enum's order: both arms, trunk, both legs.
constexpr std::array<Segment_Columns, Seg_Count> kColumns{{
    {"left_hand_muscle", "left_hand_bmf", "left_hand_edema_ecw"},
    {"right_hand_muscle", "right_hand_mbf", "right_hand_edema_ecw"},
    {"trunk_muscle", "trunk_mbf", "trunk_ecw"},
    {"left_foot_muscle", "left_foot_mbf", "left_foot_edema_ecw"},
    {"right_foot_muscle", "right_foot_mbf", "right_foot_edema_ecw"},
}};
// The order the bands are judged and shown in.
constexpr Judged_Segment kOrder[] = {Seg_Left_Arm, Seg_Right_Arm, Seg_Left_Leg, Seg_Right_Leg, Seg_Trunk};

// Hands back a reference to a global record, one for both arms and one for both legs, so limits
// written through it for a left limb also serve the right one.
MeasureInfo_Part_Structure& leanRecord(Judged_Segment s, bool poundRecord) {
    const bool arm = s == Seg_Left_Arm || s == Seg_Right_Arm;
    if (poundRecord) {
        if (s == Seg_Trunk) return MeasureInfo_LBM_PART_Trunk;
        return arm ? MeasureInfo_LBM_PART_Arm : MeasureInfo_LBM_PART_Foot;
    }
    if (s == Seg_Trunk) return MeasureInfo_SLM_PART_Trunk;
    return arm ? MeasureInfo_SLM_PART_Arm : MeasureInfo_SLM_PART_Foot;
}
const char* limitItem(Judged_Segment s) {
    if (s == Seg_Trunk) return "SLMPARTTRUNK";
    return s == Seg_Left_Arm || s == Seg_Right_Arm ? "SLMPARTARM" : "SLMPARTFOOT";
}

// A segment value read for its cell: the masked text ("" for Null or blank) and
// the number that text reads back as (0 then).
struct Cell {
    QString text;
    float value = 0;
    bool present = false;
};
// The number is read back from the masked text, so a segment is judged on the digits that are
// printed: 2.347 becomes "2.35" and is compared as 2.35. Text that does not parse gives 0, with
// the cell still marked present.
Cell readCell(const platform::Recordset& rs, const char* column, const char* mask) {
    Cell c;
    if (Field_Is_Null(rs, column) || Field_Text(rs, column).isEmpty()) return c;
    c.text = platform::vbFormat(static_cast<float>(Field_Val(rs, column)), mask);
    c.value = static_cast<float>(platform::vbCDbl(c.text).value_or(0));
    c.present = true;
    return c;
}
// A whole-body mass in its mask read back; 0 for Null.
float wholeBody(const platform::Recordset& rs, const char* column, const char* mask) {
    if (Field_Is_Null(rs, column)) return 0;
    const QString text = platform::vbFormat(static_cast<float>(Field_Val(rs, column)), mask);
    return static_cast<float>(platform::vbCDbl(text).value_or(0));
}

// Bands low, normal, high; rows run top (high), middle, bottom (low).
int bandOf(float value, float low, float top) { return value < low ? 0 : value <= top ? 1 : 2; }
// bandOf counts both limits as normal: with limits 2.0 and 3.0, a value of 1.99 is band 0, 2.0 and
// 3.0 are band 1, and 3.01 is band 2, which lands here in row 0.
int rowOf(int band) { return 2 - band; }

// A shown word; one whose ink is wider than `room` (0: any width) is printed in
// half points smaller, down to 4.5 pt, so it ends before the next segment's word.
void printWord(platform::Canvas& target, double x, double y, const QString& text, double room) {
    const double size = target.FontSize();
    // Measured anew after each half-point step, so the shrinking below stops at the first size
    // that fits. Text without ink never counts as wide.
    const auto wide = [&] {
        const std::optional<QRectF> ink = target.TextInk(text);
        return room > 0 && ink && ink->right() > room;
    };
    while (wide() && target.FontSize() > 4.5 + 1e-9) target.SetFontSize(target.FontSize() - 0.5);
    Print_Text_At(target, x, y, text);
    if (target.FontSize() != size) target.SetFontSize(size);
}

}  // namespace

void Draw_Segment_Judgements(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                             const Segment_Judge_Layout& layout, bool printer) {
    FixedFieldRecord* const record = layout.record;
    const auto store = [&](int field, const QString& text) {
        if (record && field >= 0) record->setAt(field, text);
    };
    const auto show = [&](const Judge_Marks& marks, Judged_Segment s, int band) {
        const int row = rowOf(band);
        const double x = row == 0 && marks.topX[s] != 0 ? marks.topX[s] : marks.x[s], y = marks.y[s][row];
        // The word is looked up only when it is shown or stored; a tick without an export field
        // leaves it empty.
        const bool wanted = layout.show == Judge_Show::Word || (record && marks.wordFields[s] >= 0);
        const QString word = wanted ? Grade_Word_Text(marks.words[band]) : QString();
        if (layout.show == Judge_Show::Tick)
            Print_Text_At(target, x, y, QStringLiteral("v"));
        else
            printWord(target, x, y, layout.wordPad ? platform::vbFormat(word, layout.wordPad) : word, layout.wordRoom);
        // The field gets the bare word; the padding of wordPad is for the canvas only.
        store(marks.wordFields[s], word);
    };
    run.step([&] { Set_Panel_Font(target, layout.markFont); });
    QString sex;
    int16_t age = 0;
    if (layout.fillLimits) {
        run.step([&] { sex = Field_Text(rs, "sex"); });
        run.step([&] { age = static_cast<int16_t>(Field_Whole(rs, "age")); });
    }
    std::array<Cell, Seg_Count> lean, fat, ecw;
    for (Judged_Segment s : kOrder) {
        MeasureInfo_Part_Structure& r = leanRecord(s, layout.poundRecord);
        // kOrder puts each left limb before its right one, so the shared record is filled once
        // here and is ready when the right limb is judged.
        if (layout.fillLimits && (s == Seg_Left_Arm || s == Seg_Left_Leg || s == Seg_Trunk)) {
            const float base = MeasureInfo_Weight.standard;
            // The fourth argument picks the limit: 1 is low, 2 standard and 3 top.
            run.step([&] { r.low_limit = Get_Measure_Data_Limit_Value(sex, age, base, 1, limitItem(s), 0); });
            run.step([&] { r.standard = Get_Measure_Data_Limit_Value(sex, age, base, 2, limitItem(s), 0); });
            run.step([&] { r.top_limit = Get_Measure_Data_Limit_Value(sex, age, base, 3, limitItem(s), 0); });
        }
        run.step([&] {
            lean[s] = readCell(rs, layout.poundRecord ? kColumns[s].fat : kColumns[s].lean, "#0.00");
            // A missing lean cell is judged too, as 0, which falls in the low band whenever the
            // low limit is above 0.
            show(layout.lean, s, bandOf(lean[s].value, r.low_limit, r.top_limit));
        });
    }
    if (layout.withFat && !layout.poundRecord) {
        float lbm = 0, muscle = 0;
        run.step([&] { lbm = wholeBody(rs, "lbm_quantity", layout.wholeBodyMask); });
        run.step([&] { muscle = wholeBody(rs, "muscle_quantity", layout.wholeBodyMask); });
        for (Judged_Segment s : kOrder) {
            run.step([&] {
                fat[s] = readCell(rs, kColumns[s].fat, "#0.00");
                // Leaves only this segment's step. Its fat cell has been read by now, so the mass
                // still appears in the table without a band.
                if (layout.fatNeedsMasses && (!fat[s].present || !lean[s].present || muscle == 0)) return;
                const float pbf = Calculation_Body_Part_PBF(fat[s].value, lean[s].value, muscle,
                                                            platform::DbValue::fromReal(lbm));
                show(layout.fat, s, bandOf(pbf, MeasureInfo_MBF.low_limit, MeasureInfo_MBF.top_limit));
            });
        }
    }
    run.step([&] { Set_Panel_Font(target, layout.tableFont); });
    const auto row = [&](double y, const Per_Segment& xs, const auto& textOf, const std::array<int, Seg_Count>& fields,
                         const auto& padOf, const auto& dxOf) {
        // A row without a y is dropped whole, so its export fields are not written either.
        if (y == 0) return;
        for (int s = 0; s < Seg_Count; ++s)
            run.step([&] {
                const QString text = textOf(s);
                const char* pad = padOf(s);
                Print_Text_At(target, xs[s] - dxOf(s), y, pad ? platform::vbFormat(text, pad) : text);
                store(fields[s], text);
            });
    };
    const auto cellPad = [&](int) { return layout.cellPad; };
    const auto fatPad = [&](int s) { return layout.fatPads[s] ? layout.fatPads[s] : layout.cellPad; };
    const auto noShift = [](int) { return 0.0; };
    // One non-zero x switches the whole row to fatX, so a layout that sets any of them has to give
    // all five.
    const bool fatXGiven = std::any_of(layout.fatX.begin(), layout.fatX.end(), [](double x) { return x != 0; });
    row(layout.fatRowY, fatXGiven ? layout.fatX : layout.valueX, [&](int s) { return fat[s].text; },
        layout.fatFields, fatPad, noShift);
    // The trunk is held as a number: a missing trunk prints as 0.00 (plain: 0).
    const auto trunkText = [&] {
        switch (layout.trunkLean) {
        case Trunk_Cell::Number: return platform::vbCStr(lean[Seg_Trunk].value);
        case Trunk_Cell::AsOthers: return lean[Seg_Trunk].text;
        case Trunk_Cell::Masked: break;
        }
        return platform::vbFormat(lean[Seg_Trunk].value, "#0.00");
    };
    // With a leanLeftFromTen of 1.5, a cell of 10.25 at x 40 is printed at 38.5, while one of 9.99
    // stays at 40.
    row(layout.leanRowY, layout.valueX, [&](int s) { return s == Seg_Trunk ? trunkText() : lean[s].text; },
        layout.leanFields, cellPad, [&](int s) { return lean[s].value >= 10 ? layout.leanLeftFromTen[s] : 0.0; });
    if (layout.ecwRowY != 0 && !layout.poundRecord) {
        // Read only when the table has an ECW row; without that row the cells stay not present and
        // the squares below are skipped.
        for (int s = 0; s < Seg_Count; ++s) run.step([&] { ecw[s] = readCell(rs, kColumns[s].ecw, "#0.000"); });
        row(layout.ecwRowY, layout.ecwX, [&](int s) { return ecw[s].text; }, kNoFields, cellPad, noShift);
    }
    if (!layout.squares) return;
    float low = 0, top = 0;
    run.step([&] { low = static_cast<float>(Field_Val(rs, "bujong_judge_low")); });
    run.step([&] { top = static_cast<float>(Field_Val(rs, "bujong_judge_top")); });
    const platform::VbColor colour =
        layout.squareColour == Square_Colour::PrintColour && printer && !tfResultPrintColor ? platform::vbBlack
                                                                                            : platform::vbRed;
    for (int s = 0; s < Seg_Count; ++s) {
        run.step([&] {
            if (!ecw[s].present) return;  // no ratio, no square
            const float e = ecw[s].value;
            // Counts upward from low, the reverse of rowOf, so squareY holds the low place first.
            // A ratio equal to either limit is within the range.
            const int position = e < low ? 0 : e > top ? 2 : 1;
            const double x = layout.squareX[s], y = layout.squareY[s][position];
            target.LineFilledBox(x, y, x + 1.5, y + 1.5, colour);
        });
    }
}

}  // namespace kit
