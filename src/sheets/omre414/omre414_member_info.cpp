// The member block of the OMRE 414 sheet: the kit's member-information drawer
// with the screen table and the printer's, whose rows stand half a millimetre
// lower on plain paper (where the screen shows them) and on pre-printed paper.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

using R = ExportRecord<OMRE414_Field>;
using F = OMRE414_Field;

constexpr kit::Member_Info_Layout kScreen{
    .rows = {35.5f, 41.5f, 47.5f, 53.5f},
    .separator = "  /  ",
    .weightShift = kit::Weight_Shift::AboveValue,
    .weightShiftAbove = 99,
    .sexWord = kit::Sex_Word::GenderCaption,
    .exports = true,
    .record = ExportRecordId::OMRE414,
    .fields = {.date = R::numberOf(F::received_date), .time = R::numberOf(F::received_time),
               .id = R::numberOf(F::id_number), .name = R::numberOf(F::mname), .height = R::numberOf(F::height),
               .age = R::numberOf(F::age), .sex = R::numberOf(F::sex), .weight = R::numberOf(F::member_weight)},
    .blankNullDateAndSex = true,
    .exportStoredNumbers = true,
    .nameRight = 127,  // the member frame's right edge, 1 mm inside
};

kit::Member_Info_Layout printer() {
    kit::Member_Info_Layout l = kScreen;
    const float dy = tfResultPaperNormal ? -0.5f : -1.0f;
    l.rows = {36 + dy, 42 + dy, 48 + dy, 54 + dy};
    l.exports = false;
    return l;
}

}  // namespace

QString OMRE414_Font_Name() {
    return Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림");
}

namespace ModResultPrintOMRE414 {
void Picture_Print_Member_Info_OMRE414(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_OMRE414", Sheet_Page1_Target(), rs, kScreen, OMRE414_Font_Name());
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Member_Info_OMRE414(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_OMRE414", Sheet_Printer(), rs, printer(), OMRE414_Font_Name());
}
}  // namespace ModResultPrintOMRE414Real
