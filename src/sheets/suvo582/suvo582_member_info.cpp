// The member block of the SUVO 582 sheet: the kit's member-information drawer
// with this sheet's rows, the weight of more than 99 further left, and the
// gender captions of the main window as the sex word.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/suvo582/suvo582_sections.h"

namespace {

constexpr kit::Member_Info_Layout kSuvo582Member{
    .rows = {35.5f, 41.5f, 47.5f, 53.5f},
    .separator = "  /  ",
    .weightShift = kit::Weight_Shift::AboveValue,
    .weightShiftAbove = 99,
    .sexWord = kit::Sex_Word::GenderCaption,
    .exports = true,
    .record = ExportRecordId::SUVO,
    .fields = kit::Member_Run_Fields<SUVO_Field>(true),
    .nameRight = 127,  // the member frame's right edge, 1 mm inside
};
constexpr kit::Member_Info_Layout suvo582MemberPrinter() {
    kit::Member_Info_Layout l = kSuvo582Member;
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kSuvo582MemberPrinter = suvo582MemberPrinter();

// JAPAN "ＭＳ ゴシック", ENGLISH "arial", every other country "굴림".
QString suvo582MemberFont() {
    if (strMultiCountry == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (strMultiCountry == QLatin1String("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Member_Info_SUVO582(platform::Recordset& rs) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_SUVO582", Sheet_Page1_Target(), rs, kSuvo582Member,
                          suvo582MemberFont());
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Member_Info_SUVO582(platform::Recordset& rs) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_SUVO582", Sheet_Printer(), rs, kSuvo582MemberPrinter,
                          suvo582MemberFont());
}
}  // namespace ModResultPrintSUVO582Real
