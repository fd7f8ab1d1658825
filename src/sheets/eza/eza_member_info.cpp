// The member header of the EZA sheet: name and ID, date and time, height,
// weight, age and sex word over the captions of the page background. The three
// procedures (standard screen, its printer twin, the JAPAN sheet) are the kit's
// member-information drawer with a table each; the screen and JAPAN procedures
// fill the first seven export fields.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

namespace {

constexpr kit::Member_Info_Layout kScreen{
    .rows = {35.0f, 41.5f, 47.5f, 53.5f},  // the name half a millimetre up: its descenders clear the row line
    .separator = " / ",
    .printedDate = kit::Date_Format::ShortDate,
    .exportedDate = kit::Date_Format::ShortDate,
    .weightShift = kit::Weight_Shift::ThreeDigits,
    .germanDx = 4,
    .nullWeightIsError = true,
    .sexWord = kit::Sex_Word::PaperText,
    .exports = true,
    .record = ExportRecordId::EZA,
    .fields = kit::Member_Run_Fields<EZA_Field>(),
    .nameRight = 125,  // the member frame's right edge, 1 mm inside
};
constexpr kit::Member_Info_Layout printerLayout() {
    kit::Member_Info_Layout l = kScreen;
    l.separator = "  /  ";
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kPrinter = printerLayout();
constexpr kit::Member_Info_Layout japanSheetLayout() {
    kit::Member_Info_Layout l = kScreen;
    l.germanDx = 0;
    l.sexWord = kit::Sex_Word::GenderCaption;
    return l;
}
constexpr kit::Member_Info_Layout kJapanSheet = japanSheetLayout();

// The reference mark by the weight and the note whether it was entered or measured.
void japanNote(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs) {
    run.step([&] {
        target.SetFontSize(11);
        target.SetFontBold(true);
        Print_Text_At(target, 29, 53, QString::fromUtf8("※"));
    });
    run.step([&] {
        if (kit::Field_Is_Null(rs, "Weight_Mode")) return;
        target.SetFontSize(8);
        target.SetFontBold(false);
        Print_Text_At(target, 10, 286,
                QString::fromUtf8(kit::Field_Bool(rs, "Weight_Mode") ? "※ 体重は入力値です。 " : "※ 体重は参考値です。 "));
    });
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
}

// The country JAPAN gets the weight note: the printer before the sex word, the screen after it.
kit::Member_Info_Extra japanNoteOf(platform::Canvas& target, const platform::Recordset& rs, bool beforeSex) {
    if (strMultiCountry != QLatin1String("JAPAN")) return {};
    const auto note = [&target, &rs](kit::SectionRun& run) { japanNote(run, target, rs); };
    kit::Member_Info_Extra extra;
    (beforeSex ? extra.beforeSex : extra.afterSex) = note;
    return extra;
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Member_Info_EZA(platform::Recordset& rs, int16_t) {
    platform::Canvas& target = Sheet_Page1_Target();
    kit::Draw_Member_Info("Picture_Print_Member_Info_EZA", target, rs, kScreen, EZA_Font_Name(strMultiCountry),
                          japanNoteOf(target, rs, false));
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Member_Info_EZA(platform::Recordset& rs, int16_t) {
    platform::Canvas& target = Sheet_Printer();
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_EZA", target, rs, kPrinter, EZA_Font_Name(strMultiCountry),
                          japanNoteOf(target, rs, true));
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Member_Info_EZA461_JPN(platform::Recordset& rs, int16_t target, int16_t) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_EZA461_JPN", EZA461_JPN_Target(target), rs, kJapanSheet,
                          EZA_Font_Name(strMultiCountry, true));
}
}  // namespace ModResultPrintEZA461JPN
