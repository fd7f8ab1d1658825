// The member blocks of the QALM 610 and QALM 410 sheets: the kit's
// member-information drawer with one table per procedure.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "platform/canvas.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

// Used as it stands by the screen procedure and by the KOREA one on every target, so the latter
// fills the export fields on paper too. The rows are 6 mm apart, from 36 to 54.
constexpr kit::Member_Info_Layout kQalm610{
    .rows = {36, 42, 48, 54},
    .separator = "  /  ",
    .nameLineBreaksToNul = true,
    .padNumbers = true,
    .sexWord = kit::Sex_Word::GenderCaption,
    .japanBold = false,
    .exports = true,
    .record = ExportRecordId::CORVANIL610,
    .fields = kit::Member_Run_Fields<CORVANIL610_Field>(),
    .nameRight = 124,  // the member frame's right edge, 1 mm inside
};
// Copies the screen table and switches two things: bold in JAPAN and no export. The record and
// field list stay in the copy, but exports = false keeps them from being filled.
constexpr kit::Member_Info_Layout qalm610Printer() {
    kit::Member_Info_Layout l = kQalm610;
    l.japanBold = true;
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kQalm610Printer = qalm610Printer();

// In JAPAN each row sits 0.5 mm lower (35 becomes 35.5). The printed and the exported date have
// different formats, so the exported text cannot be taken for the one on the sheet.
constexpr kit::Member_Info_Layout kQalm410{
    .rows = {35, 41, 47, 53},
    .japanRows = kit::Member_Info_Rows{35.5f, 41.5f, 47.5f, 53.5f},
    .separator = "  /  ",
    .nameLineBreaksToNul = true,
    .exportNameAsPrinted = true,
    .printedDate = kit::Date_Format::ShortDate,
    .exportedDate = kit::Date_Format::Display,
    .weightShift = kit::Weight_Shift::AboveValue,
    .weightShiftAbove = 99,
    .sexWord = kit::Sex_Word::GenderCaption,
    .exports = true,
    .record = ExportRecordId::SUVO,
    .fields = kit::Member_Run_Fields<SUVO_Field>(true),
    .nameRight = 127,  // the member frame's right edge, 1 mm inside
};
constexpr kit::Member_Info_Layout qalm410Printer() {
    kit::Member_Info_Layout l = kQalm410;
    // Both row sets move up 0.5 mm on paper: 35 to 34.5 here, and 35.5 to 35 for JAPAN below.
    // Change them together, or JAPAN loses its 0.5 mm offset from the rest.
    l.rows = {34.5f, 40.5f, 46.5f, 52.5f};
    l.japanRows = kit::Member_Info_Rows{35, 41, 47, 53};
    l.exports = false;
    return l;
}
const kit::Member_Info_Layout kQalm410Printer = qalm410Printer();

// JAPAN "ＭＳ ゴシック", ENGLISH "arial", every other country "굴림".
QString qalmFont() {
    // The country is read at each call, so a changed setting takes effect at the next drawing. The
    // comparison is exact and case-sensitive; an empty or unknown value falls through to the last
    // return.
    if (strMultiCountry == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (strMultiCountry == QLatin1String("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

// Page 2 when asked, except in an export run, which draws every section on its picture.
platform::Canvas& screenTarget(bool secondPage) {
    // The export flag wins over the page: a second-page request during an export run still yields
    // the page-1 target.
    return secondPage && !tfResultDrawForInterface ? Sheet_Page_Canvas(Sheet_Page::Second) : Sheet_Page1_Target();
}

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Member_Info_QALM610(platform::Recordset& rs, bool tfSecondPage) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_QALM610", screenTarget(tfSecondPage), rs, kQalm610, qalmFont());
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
// The page flag is ignored because both pages go to the same printer canvas.
void REAL_Picture_Print_Member_Info_QALM610(platform::Recordset& rs, bool) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_QALM610", Sheet_Printer(), rs, kQalm610Printer, qalmFont());
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
void Picture_Print_Member_Info_QALM610_KOR(platform::Recordset& rs, bool tfSecondPage, int16_t intTarget) {
    // The order of the tests decides. An export run overrides everything, then the second-page
    // flag is looked at before intTarget, so the code 2 reaches the printer only for a page-1
    // header.
    platform::Canvas& target = tfResultDrawForInterface ? Sheet_Page1_Target()
                               : tfSecondPage           ? Sheet_Page_Canvas(Sheet_Page::Second)
                               : intTarget == 2         ? Sheet_Printer()
                                                        : Sheet_Page_Canvas(Sheet_Page::First);
    kit::Draw_Member_Info("Picture_Print_Member_Info_QALM610_KOR", target, rs, kQalm610, qalmFont());
}
}  // namespace ModResultPrintQALM610KOR

namespace ModResultPrintQALM410 {
// The flag is kept for the common signature only; the block goes to the page-1 target whatever its
// value.
void Picture_Print_Member_Info_QALM410(platform::Recordset& rs, bool) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_QALM410", Sheet_Page1_Target(), rs, kQalm410, qalmFont());
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Member_Info_QALM410(platform::Recordset& rs, bool) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_QALM410", Sheet_Printer(), rs, kQalm410Printer, qalmFont());
}
}  // namespace ModResultPrintQALM410Real
