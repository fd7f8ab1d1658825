// The body-composition section of the children's sheet: it fills the limit
// records from the limits the analyser sent (only the standards of muscle and
// percent body fat computed, the BMI standard the midpoint), and for a valid
// measurement prints water, protein, mineral and fat mass with their unit and
// ticks the judgement of protein, mineral and fat mass; the screen fills export
// fields 8 to 14 with the values and the Korean words.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/kids/kids_sections.h"

namespace {

using kit::Levels;
using kit::Limit_Op;
using kit::Limit_Record;
using F = RUNO_Field;

constexpr uint8_t kEnds = Levels({0, 1, 3, 4});
constexpr uint8_t kRange = Levels({1, 3});

// In the order the records are filled (the drawer takes the weight's standard from `std_weight` first).
constexpr Limit_Op kLimits[] = {
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::Weight, .item = "weight", .levels = kEnds},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::LBM, .item = "lbm", .levels = kRange},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::SLM, .item = "muscle", .levels = kEnds},
    {.kind = Limit_Op::Computed, .record = Limit_Record::SLM, .item = "SLM", .levels = Levels({2})},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::TBW, .item = "tbw", .levels = kEnds},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::PROTEIN, .item = "protein", .levels = kRange},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MINERAL, .item = "mineral", .levels = kRange},
    {.kind = Limit_Op::StandardColumns, .record = Limit_Record::BODYFAT, .item = "mbf"},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::BMI, .item = "bmi", .levels = kEnds},
    {.kind = Limit_Op::Midpoint, .record = Limit_Record::BMI, .decimals = 2},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::PBFRATE, .item = "pbf", .levels = kEnds},
    {.kind = Limit_Op::Computed, .record = Limit_Record::PBFRATE, .item = "PBFRATE", .levels = Levels({2})},
    {.kind = Limit_Op::FromColumns, .record = Limit_Record::MBF, .item = "mbf", .levels = kEnds},
    {.kind = Limit_Op::Column, .record = Limit_Record::MBF, .item = "mbf_standard", .levels = Levels({2})},
};
constexpr kit::Body_Row kLimitRows[] = {{.limits = kLimits}};

// The quantities: value at x 43, its unit at x 55.
struct Quantity {
    const char* column;
    float y;
    F field;
};
constexpr Quantity kQuantities[] = {
    {"tbw_quantity", 64, F::tbw_quantity},
    {"protein_quantity", 72.5f, F::protein_quantity},
    {"mineral_quantity", 81, F::mineral_quantity},
    {"mbf_quantity", 89, F::mbf_quantity},
};

const QString kGood = QString::fromUtf8("양호해요");
const QString kLacking = QString::fromUtf8("부족해요");
const QString kTooMuch = QString::fromUtf8("너무 많아요");

struct Judged {
    QString word;
    float y;
};

// Protein: SUVO RUNO outside KOREA and RUNO 627 read grade 0 as lacking; SUVO RUNO
// in KOREA reads grade 1 as lacking. RUNO 627 in KOREA marks half a millimetre lower.
Judged protein(int grade) {
    const bool runo627 = strSelectMachine == QLatin1String("RUNO 627");
    const bool korea = Country_Is("KOREA");
    if (!runo627 && korea) return grade == 1 ? Judged{kLacking, 67.5f} : Judged{kGood, 62.5f};
    if (runo627 && korea) return grade != 0 ? Judged{kGood, 63} : Judged{kLacking, 67.5f};
    return grade != 0 ? Judged{kGood, 62.5f} : Judged{kLacking, 67};
}

Judged mineral(int grade) {
    const bool lacking = strSelectMachine == QLatin1String("RUNO 627") ? grade == 0 : grade == 1;
    return lacking ? Judged{kLacking, 76.5f} : Judged{kGood, 72.3f};
}

Judged fatMass(const platform::Recordset& rs) {
    const float q = kit::Field_Single(rs, "mbf_quantity");
    const float under = kit::Field_Single(rs, "mbf_standard_under");
    const float over = kit::Field_Single(rs, "mbf_standard_over");
    const bool korea = Country_Is("KOREA");
    if (under > q) return {kLacking, korea ? 86.5f : 86};
    if (q > over) return {kTooMuch, korea ? 90.6f : 90.1f};
    return {kGood, korea ? 81.9f : 81.5f};
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const kit::Body_Composition_Block block{
        .rows = kLimitRows, .valueSize = Country_Is("ENGLISH") ? 12.0 : 10.0, .bold = true};
    kit::Draw_Body_Composition(run, target, rs, block, 0, 0, nullptr);
    if (!kit::Body_Fat_Valid(rs)) return;
    const auto store = [&](F field, const QString& text) {
        if (record) record->setAt(static_cast<int>(field), text);
    };
    for (const Quantity& q : kQuantities)
        run.step([&] {
            const QString text = kit::Field_Is_Null(rs, q.column)
                                     ? QString()
                                     : platform::vbFormat(kit::Field_Single(rs, q.column), "##0.0");
            target.SetFontBold(true);
            target.SetFontSize(10);
            Print_Text_At(target, 43, q.y, text);
            Print_Text_At(target, 55, q.y, "kg");
            store(q.field, text);
        });
    const auto mark = [&](const Judged& j, F field) {
        Print_Text_At(target, 113.7, j.y, "v");
        store(field, j.word);
    };
    run.step([&] { mark(protein(kit::Field_Whole(rs, "protein_grade")), F::protein_judge); });
    run.step([&] { mark(mineral(kit::Field_Whole(rs, "mineral_grade")), F::mineral_judge); });
    run.step([&] { mark(fatMass(rs), F::mbf_judge); });
}

}  // namespace

namespace ModResultPrintRuno {
void Picture_Print_Measure_Body_Composition_Runo_Series(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Composition_Runo_Series", Sheet_Page1_Target(), rs,
         &RUNO_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Measure_Body_Composition_Runo_Series(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Composition_Runo_Series", Sheet_Printer(), rs, nullptr);
}
}  // namespace ModResultPrintRunoReal
