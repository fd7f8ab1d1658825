// The member header of the NUVA and NUVEK sheet: name and ID, date and time,
// height, weight, age and sex word beside the captions of the background, on the
// screen (with export fields 1 to 7) and on the printer. The screen lines stand
// half a millimetre higher than the printed ones (a millimetre in ENGLISH); a
// weight above 99 kg starts further left.
#include "foundation/settings_values.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"

namespace {

constexpr kit::Member_Info_Rows kPrinterRows{35.1f, 41.1f, 47.1f, 53.1f};

constexpr kit::Member_Info_Layout kScreen{
    .leftX = 34,
    .rightX = 98,
    .rows = {35.5f, 41.5f, 47.5f, 53.5f},
    .separator = "  /  ",
    .nameLineBreaksToNul = true,
    .exportNameAsPrinted = true,
    .printedDate = kit::Date_Format::ShortDate,
    .exportedDate = kit::Date_Format::ShortDate,
    .numberMask = "##0.0",
    .weightShift = kit::Weight_Shift::AboveValue,
    .weightShiftAbove = 99,
    .weightNarrowX = 36.2f,
    .sexWord = kit::Sex_Word::GenderCaption,
    .fontSize = 10,
    .bold = true,
    .japanBold = true,
    .exports = true,
    .record = ExportRecordId::NUVA,
    .fields = kit::Member_Run_Fields<NUVA_Field>(),
    .nameRight = 125.5f,  // the member frame's right edge, 1 mm inside
};
// ENGLISH moves the screen lines a further half millimetre up.
constexpr kit::Member_Info_Layout screenEnglish() {
    kit::Member_Info_Layout l = kScreen;
    l.rows = {35, 41, 47, 53};
    return l;
}
constexpr kit::Member_Info_Layout kScreenEnglish = screenEnglish();
constexpr kit::Member_Info_Layout printer() {
    kit::Member_Info_Layout l = kScreen;
    l.rows = kPrinterRows;
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kPrinter = printer();

QString nuvaHeaderFace() {
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Member_Info_NUVA(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_NUVA", Sheet_Page1_Target(), rs,
                          Country_Is("ENGLISH") ? kScreenEnglish : kScreen, nuvaHeaderFace());
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Member_Info_NUVA(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_NUVA", Sheet_Printer(), rs, kPrinter, nuvaHeaderFace());
}
}  // namespace ModResultPrintNUVAReal
