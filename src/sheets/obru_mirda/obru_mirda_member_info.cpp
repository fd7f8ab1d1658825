// The member header of the OBRU and MIRDA sheets (one line under the name: date
// and time, height, weight, age and the sex mark in its box) on the kit's
// member-information drawer, and the MIRDA logo routines, which place the user
// logo at x 138, y 30.5 mm.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/member_info.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/obru_mirda/obru_mirda_sections.h"

namespace {

constexpr kit::Member_Info_Places kObruPlaces{.nameX = 52, .nameY = 27.5f, .dateX = 10.5f, .heightX = 52,
                                              .weightX = 74, .ageX = 95, .rowY = 40.3f, .maleX = 114,
                                              .femaleX = 124};

constexpr kit::Member_Info_Layout kObru{
    .separator = "  /  ",
    .nameLineBreaksToNul = true,
    .numberMask = "##0.0",
    .sexWord = kit::Sex_Word::GenderCaption,
    .fontSize = 9,
    .bold = true,
    .japanBold = true,
    .exports = true,
    .record = ExportRecordId::OBRU66,
    .fields = kit::Member_Run_Fields<OBRU66_Field>(),
    .places = kObruPlaces,
    .timeSeparator = "  ",
    .timeFormat = "HH:MM",
    .nullKeepsField = true,
    .nameRight = 135,  // the member frame's right edge, 1 mm inside
};

constexpr kit::Member_Info_Layout mirda() {
    kit::Member_Info_Layout l = kObru;
    l.separator = "     /     ";
    l.nameLineBreaksToNul = false;
    l.numberMask = "#00.0";
    l.bold = l.japanBold = false;
    l.record = ExportRecordId::MIRDA44;
    l.fields = kit::Member_Run_Fields<MIRDA44_Field>(true);
    l.places->dateX = 11.5f;
    l.timeSeparator = "   ";
    l.blankNullDateAndSex = true;
    return l;
}
constexpr kit::Member_Info_Layout kMirda = mirda();

constexpr kit::Member_Info_Layout printer(kit::Member_Info_Layout l) {
    l.exports = false;
    return l;
}
constexpr kit::Member_Info_Layout kObruPrinter = printer(kObru);
constexpr kit::Member_Info_Layout kMirdaPrinter = printer(kMirda);

QString font() {
    return Country_Is("JAPAN") ? QString::fromUtf8("ＭＳ ゴシック") : QString::fromUtf8("굴림");
}

// Page 2 when asked, except in an export run, which draws on its picture.
platform::Canvas& screenTarget(bool secondPage) {
    return secondPage && !tfResultDrawForInterface ? Sheet_Page_Canvas(Sheet_Page::Second) : Sheet_Page1_Target();
}

// The MIRDA logo at its place on `target`; a missing file draws nothing.
void mirdaLogo(const char* name, platform::Canvas& target, const QString& path, platform::PictureBox* holder) {
    kit::SectionRun run(name, &target);
    if (!File_Exist_Check(path)) return;
    run.step([&] {
        const platform::Picture logo = platform::Picture::Load(path);
        if (logo.IsNull()) throw kit::SheetError(481, "Invalid picture");
        if (holder) holder->LoadPicture(path);
        target.PaintPicture(logo, 138, 30.5, 64.5, 23.2);
    });
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Member_Info_OBRU(platform::Recordset& rs, bool tfSecondPage) {
    kit::Draw_Member_Info("Picture_Print_Member_Info_OBRU", screenTarget(tfSecondPage), rs, kObru, font());
}
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Member_Info_OBRU(platform::Recordset& rs, bool) {
    kit::Draw_Member_Info("REAL_Picture_Print_Member_Info_OBRU", Sheet_Printer(), rs, kObruPrinter, font());
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Logo(const QString& strLogoPath, int16_t) {
    mirdaLogo("MIRDA_Picture_Print_Logo", Sheet_Page_Canvas(Sheet_Page::Second), strLogoPath,
              frmMemberResultPage.picTorvanelLogoSecond);
}
void MIRDA_Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage) {
    kit::Draw_Member_Info("MIRDA_Picture_Print_Member_Info", screenTarget(tfSecondPage), rs, kMirda, font());
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
void REAL_MIRDA_Picture_Print_Logo(const QString& strLogoPath, int16_t intPage) {
    // Black-and-white paper takes the one-bit logo, or none.
    const QString path = tfResultPrintColor ? strLogoPath : Install_Folder("IMAGE") + "Logo.BMP";
    mirdaLogo("REAL_MIRDA_Picture_Print_Logo", Sheet_Printer(), path,
              intPage == 0 ? frmMemberResultPage.picTorvanelLogo : frmMemberResultPage.picTorvanelLogoSecond);
}
void REAL_MIRDA_Picture_Print_Member_Info(platform::Recordset& rs, bool) {
    kit::Draw_Member_Info("REAL_MIRDA_Picture_Print_Member_Info", Sheet_Printer(), rs, kMirdaPrinter, font());
}
}  // namespace ModResultPrintMIRDAReal
