// The member header of the pedometer sheet on the kit's member-information
// drawer: name and ID on the top line, date and time, height, weight, age and
// the sex word along the row below, 9 pt in the country's face.
#include "foundation/export_records.h"
#include "foundation/settings_values.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/pedometer/pedometer_sections.h"

namespace {

constexpr kit::Member_Info_Places kPlaces{.nameX = 48, .nameY = 25.5f, .dateX = 7.1f, .heightX = 48,
                                          .weightX = 70, .ageX = 91, .rowY = 38.3f, .sexX = 110};

constexpr kit::Member_Info_Layout kScreen{
    .separator = "  /  ",
    .numberMask = "##0.0",
    .sexWord = kit::Sex_Word::GenderCaption,
    .fontSize = 9,
    .bold = false,
    .japanBold = false,
    .exports = true,
    .record = ExportRecordId::Lifecorder,
    .fields = kit::Member_Run_Fields<Lifecorder_Field>(true),
    .places = kPlaces,
    .nameRight = 129,  // the member frame's right edge, 1 mm inside
};

constexpr kit::Member_Info_Layout printer(kit::Member_Info_Layout l) {
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kPrinter = printer(kScreen);

QString headerFont() {
    if (strMultiCountry == QLatin1String("JAPAN")) return QString::fromUtf8("ＭＳ ゴシック");
    if (strMultiCountry == QLatin1String("ENGLISH")) return QStringLiteral("arial");
    return QString::fromUtf8("굴림");
}

}  // namespace

namespace ModResultPrintLifeCorder {

void Picture_Print_Member_Info_LifeCorder(platform::Recordset& rs) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_LifeCorder", LifeCorder_Target(), rs, kScreen, headerFont());
}
void REAL_Picture_Print_Member_Info_LifeCorder(platform::Recordset& rs) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_LifeCorder", Sheet_Printer(), rs, kPrinter, headerFont());
}

}  // namespace ModResultPrintLifeCorder
