// The member line of the children's sheet: ID, name, height, age, weight, sex and
// the date and time on the header boxes of the background, one layout each for
// every country but ENGLISH (the generic one) and for the two ENGLISH pages; on
// the screen it fills fields 1 to 7 of the export record.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/kids/kids_sections.h"

namespace {

using kit::Member_Line_Layout;

using R = ExportRecord<RUNO_Field>;
constexpr kit::Member_Info_Fields kFields{
    .date = R::numberOf(RUNO_Field::received_date), .time = R::numberOf(RUNO_Field::received_time),
    .id = R::numberOf(RUNO_Field::id_number), .name = R::numberOf(RUNO_Field::mname),
    .height = R::numberOf(RUNO_Field::height), .age = R::numberOf(RUNO_Field::age),
    .sex = R::numberOf(RUNO_Field::sex)};

QString genericFont() {
    if (Country_Is("KOREA")) return QString::fromUtf8("굴림");
    if (Country_Is("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (Country_Is("CHINA")) return QStringLiteral("Simsun");
    return QStringLiteral("arial");
}

// The generic layout: height and age by country. The ID keeps its row whole (a
// number broken over two lines reads as two) and shrinks only where it would reach
// the age's column. The name follows it on its row after a slash, as the caption
// "ID / Name" over them reads: under the ID, before the height, the register's
// longest name had to shrink to letters too small to read.
Member_Line_Layout generic() {
    Member_Line_Layout l{.nameY = 39, .namePrefix = " / ", .nameAfterLongId = true, .nameGap = 1, .nameEnd = 200};
    if (Country_Is("KOREA")) l.heightX = 49;
    if (Country_Is("ENGLISH") || Country_Is("GERMAN")) l.ageX = 67.5f;
    if (Country_Is("CHINA")) l.ageX = 69;
    l.idEnd = l.ageX - 1.5f;
    return l;
}

// The name beside the ID on its row, as on the other pages.
constexpr Member_Line_Layout kSuvoRunoEnglish{.y = 44.7f, .idX = 22.5f, .idY = 39.2f, .nameX = 22.5f, .nameY = 39.2f,
                                              .namePrefix = " / ", .nameAfterLongId = true, .nameGap = 1, .nameEnd = 200,
                                              .heightX = 44.5f, .ageX = 68, .weightX = 96.5f, .sexX = 115.5f,
                                              .dateX = 137, .age = kit::Age_Text::Yrs, .fontSize = 9};

// An ID reaching the name's place (one of more than about eight characters)
// pushes the name after it, so the two never print over each other.
Member_Line_Layout runo627English(bool printer) {
    return {.idX = 35, .idY = 38.5f, .nameX = printer ? 55.0f : 52.0f, .nameY = 38.5f, .namePrefix = " / ",
            .nameAfterLongId = true, .heightX = 27, .ageX = 55, .weightX = 86, .sexX = 120, .dateX = 151.5f, .age = kit::Age_Text::Yrs};
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, Member_Line_Layout l, bool printer,
          const QString& font) {
    if (!printer) {
        l.record = &RUNO_Measure_Data_For_Interface;
        l.fields = kFields;
    }
    kit::Draw_Member_Line(name, target, rs, l, font);
}

}  // namespace

namespace ModResultPrintRuno {
void Picture_Print_Member_Info_Runo_Series(platform::Recordset& rs, int16_t) {
    draw("Picture_Print_Member_Info_Runo_Series", Sheet_Page1_Target(), rs, generic(), false, genericFont());
}
void Picture_Print_Member_Info_SUVORUNO_ENG(platform::Recordset& rs, int16_t) {
    draw("Picture_Print_Member_Info_SUVORUNO_ENG", Sheet_Page1_Target(), rs, kSuvoRunoEnglish, false, "arial");
}
void Picture_Print_Member_Info_RUNO627_ENG(platform::Recordset& rs, int16_t) {
    draw("Picture_Print_Member_Info_RUNO627_ENG", Sheet_Page1_Target(), rs, runo627English(false), false, "arial");
}
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Member_Info_Runo_Series(platform::Recordset& rs, int16_t) {
    draw("REAL_Picture_Print_Member_Info_Runo_Series", Sheet_Printer(), rs, generic(), true, genericFont());
}
void REAL_Picture_Print_Member_Info_RUNO627_ENG(platform::Recordset& rs, int16_t) {
    draw("REAL_Picture_Print_Member_Info_RUNO627_ENG", Sheet_Printer(), rs, runo627English(true), true, "arial");
}
}  // namespace ModResultPrintRunoReal
