// The member header of PYRANO DORE pages 1 and 2: name and ID, date and time,
// height, weight, age and sex word beside the captions of the background, on the
// screen (with export fields 1 to 7) and on the printer. A weight above 100 kg
// starts 2 mm further left, so the decimal points of two- and three-digit weights
// line up.
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pyrano/pyrano_sections.h"

namespace {

constexpr kit::Member_Info_Layout kScreen{
    .leftX = 34,
    .rightX = 98,
    .rows = {36, 42, 48, 54},
    .separator = "  /  ",
    .numberMask = "##0.0",
    .weightShift = kit::Weight_Shift::AboveValue,
    .weightShiftAbove = 100,
    .weightNarrowX = 36,
    .sexWord = kit::Sex_Word::GenderCaption,
    .fontSize = 10,
    .bold = false,  // on the screen only JAPAN prints in bold
    .japanBold = true,
    .exports = true,
    .record = ExportRecordId::PYRANOPLUS,
    .fields = kit::Member_Run_Fields<PYRANOPLUS_Field>(),
    .nameRight = 129,  // the member frame's right edge, 1 mm inside
};
constexpr kit::Member_Info_Layout printerLayout() {
    kit::Member_Info_Layout l = kScreen;
    l.bold = true;
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kPrinter = printerLayout();

QString pyranoFont() {
    return Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림");
}

}  // namespace

namespace ModResultPrintPYRANO {
void Picture_Print_Member_Info_PYRANO(platform::Recordset& rs, int16_t intPageFlag) {
    platform::Canvas& target = intPageFlag != 0 && !tfResultDrawForInterface ? Sheet_Page_Canvas(Sheet_Page::Second)
                                                                             : Sheet_Page1_Target();
    kit::Draw_Member_Info("Picture_Print_Member_Info_PYRANO", target, rs, kScreen, pyranoFont());
}
}  // namespace ModResultPrintPYRANO

namespace ModResultPrintPYRANOReal {
void REAL_Picture_Print_Member_Info_PYRANO(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_PYRANO", Sheet_Printer(), rs, kPrinter, pyranoFont());
}
}  // namespace ModResultPrintPYRANOReal
