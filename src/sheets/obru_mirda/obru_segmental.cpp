// OBRU page 1, the segmental analysis (left, y 182 to 215): per segment a bar of
// its lean mass on the segment's limit record, three percent scales between the
// bars, and a table of each segment's fat mass, fat judgement and lean mass.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/measure_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/bar_graph.h"
#include "sheets/engine/graph_scale.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

using OF = OBRU66_Field;
constexpr int f(OF field) { return static_cast<int>(field); }

// A segment: its columns, its bar and its table row; its four export fields
// (fat mass, judgement, lean mass, bar percent) follow each other from `fat`.
struct Segment {
    const char *lean, *fat, *judge;
    const MeasureInfo_Part_Structure* limits;
    float barTop, rowY, fatX, leanX;
    OF firstField;
};
const Segment kSegments[] = {
    {"left_hand_muscle", "left_hand_bmf", "left_hand_bmf_judge", &MeasureInfo_SLM_PART_Arm, 186, 185, 24, 45,
     OF::left_hand_mbf},
    {"right_hand_muscle", "right_hand_mbf", "right_hand_mbf_judge", &MeasureInfo_SLM_PART_Arm, 193, 191, 24, 45,
     OF::right_hand_mbf},
    {"left_foot_muscle", "left_foot_mbf", "left_foot_mbf_judge", &MeasureInfo_SLM_PART_Foot, 200, 197.5, 24, 45,
     OF::left_foot_mbf},
    {"right_foot_muscle", "right_foot_mbf", "right_foot_mbf_judge", &MeasureInfo_SLM_PART_Foot, 207, 204.5, 24, 45,
     OF::right_foot_mbf},
    {"trunk_muscle", "trunk_mbf", "trunk_mbf_judge", &MeasureInfo_SLM_PART_Trunk, 213, 211.5, 23.5, 44.5,
     OF::trunk_mbf},
};
constexpr float kJudgeX = 34.5f;
constexpr float kScaleY[3] = {182.5f, 196, 208.8f};

// The lean bars from x 55 to the segment mapper's end (56 to 129), no text.
constexpr kit::Segment_Scale kBars{.origin = 55, .zero = 55, .full = 129,
                                   .mapper = Get_Segmental_Analysis_Geaph_Width_OBRU,
                                   .text = kit::Segment_Text::None};

// A mass column as "#0.00"; Null gives an empty text.
QString massText(const platform::Recordset& rs, const char* column) {
    if (kit::Field_Is_Null(rs, column)) return QString();
    return platform::vbFormat(kit::Field_Text(rs, column), "#0.00");
}

void segmental(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* const record = printer ? nullptr : &OBRU66_Measure_Data_For_Interface;
    const auto setField = [&](int field, const QString& text) {
        if (record) record->setAt(field, text);
    };
    run.step([&] { target.SetFontSize(8); });
    std::vector<kit::Segment_Row> rows;
    for (const Segment& s : kSegments)
        rows.push_back({.column = s.lean, .limits = s.limits, .top = s.barTop, .bottom = s.barTop + 1,
                        .labelY = s.rowY, .barField = f(s.firstField) + 3});
    kit::Draw_Segment_Rows(run, target, rs, rows, kBars, record);

    int16_t sex = 0;
    run.step([&] { sex = kit::Field_Text(rs, "sex") == "1" ? 1 : 0; });
    run.step([&] {
        target.SetFontSize(6);
        target.SetFontBold(false);
    });
    const auto scaleRow = printer ? ModResultPrintOBRUReal::REAL_Graph_Graduation_Mark_OBRU
                                  : ModResultPrintOBRU::Graph_Graduation_Mark_OBRU;
    const double unitX = Country_Is("JAPAN") ? 131 : 131.5;
    for (const float y : kScaleY) {
        run.step([&] { scaleRow(63, y, 70, 1, sex, 1); });
        run.step([&] { Print_Text_At(target, unitX, y + 0.3, "(%)"); });
    }

    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    // Fat masses, then judgements, then lean masses, each text into its field as
    // printed. A judgement word keeps a space's width clear of the masses beside it
    // (made smaller where the word is longer than the room between them), so that
    // it does not read as one with the number.
    constexpr double kWordGap = 0.5;
    Clear_Boxes masses;
    const auto inkAt = [&](double x, double y, const QString& text) {
        if (const std::optional<QRectF> ink = target.TextInk(text))
            masses.push_back(ink->translated(x, y).adjusted(-kWordGap, 0, kWordGap, 0));
    };
    for (const Segment& s : kSegments)
        run.step([&] {
            const QString text = massText(rs, s.fat);
            Print_Text_At(target, s.fatX, s.rowY, text);
            inkAt(s.fatX, s.rowY, text);
            setField(f(s.firstField), text);
        });
    for (const Segment& s : kSegments) inkAt(s.leanX, s.rowY, massText(rs, s.lean));
    for (const Segment& s : kSegments)
        run.step([&] {
            QString word;
            const QString code = kit::Field_Is_Null(rs, s.judge) ? QString() : kit::Field_Text(rs, s.judge);
            if (!code.isEmpty()) {
                const std::optional<int16_t> value = platform::vbCInt(kit::Field_Val(rs, s.judge));
                if (!value) throw kit::SheetError(6, "Overflow");
                word = ModResultPrintOBRU::Get_MBF_Judge_String_OBRU(*value);
            }
            Print_Clear(target, kJudgeX, s.rowY, word, masses, kJudgeX);
            setField(f(s.firstField) + 1, word);
        });
    for (const Segment& s : kSegments)
        run.step([&] {
            const QString text = massText(rs, s.lean);
            Print_Text_At(target, s.leanX, s.rowY, text);
            setField(f(s.firstField) + 2, text);
        });
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Measure_Segmental_Analysis_OBRU(platform::Recordset& rs) {
    segmental("Picture_Print_Measure_Segmental_Analysis_OBRU", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Measure_Segmental_Analysis_OBRU(platform::Recordset& rs) {
    segmental("REAL_Picture_Print_Measure_Segmental_Analysis_OBRU", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOBRUReal
