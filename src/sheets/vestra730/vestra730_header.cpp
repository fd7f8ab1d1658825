// The logo and the member header of the VESTRA 730 sheet: the logo at x 140,
// y 7 (65 x 22 mm) through the kit's logo procedures, and the header in the
// country font, 10 pt bold: name and "/  " ID on one row, date and time,
// height and age, weight and sex word below; on screen fields 1 to 7.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_header.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/vestra730/vestra730_entries.h"
#include "sheets/vestra730/vestra730_sections.h"

namespace {

constexpr kit::Member_Info_Layout kScreen{
    .leftX = 34,
    .rightX = 98,
    .rows = {47, 53, 59, 65},
    .separator = "/  ",
    // "100.0" and more stand at 34, "99.9" and less at 36.2.
    .weightShift = kit::Weight_Shift::ThreeDigits,
    .weightNarrowX = 36.2f,
    .sexWord = kit::Sex_Word::GenderCaption,
    .fontSize = 10,
    .exports = true,
    .record = ExportRecordId::VESTRA730,
    .fields = kit::Member_Run_Fields<VESTRA730_Field>(),
    .blankNullDateAndSex = true,
    .idX = 95,
    .idRight = 127.5f,  // the member box's right edge, where the body-type section begins
    .ageX = 103,
    .ageTwoCharsX = 101,
};
constexpr kit::Member_Info_Layout kPrinter = [] {
    kit::Member_Info_Layout l = kScreen;
    l.exports = false;
    return l;
}();

}  // namespace

namespace ModResultPrintVESTRA {
void Picture_Print_Logo_VESTRA730(const QString& strLogoPath) {
    ModResultPrintDK2::Picture_Print_Logo(strLogoPath, false, false, false);
}
void Picture_Print_Member_Info_VESTRA730(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_VESTRA730", Sheet_Page1_Target(), rs, kScreen,
                          VESTRA730_Font_Name(strMultiCountry));
}
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Logo_VESTRA730(const QString& strLogoPath) {
    ModResultPrintDK2Real::REAL_Picture_Print_Logo(strLogoPath, false, false, false);
}
void REAL_Picture_Print_Member_Info_VESTRA730(platform::Recordset& rs, int16_t) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_VESTRA730", Sheet_Printer(), rs, kPrinter,
                          VESTRA730_Font_Name(strMultiCountry));
}
}  // namespace ModResultPrintVESTRAReal
