// The member header of the EZA sheet: name and ID, date and time, height,
// weight, age and sex word over the captions of the page background. The three
// procedures (standard screen, its printer twin, the JAPAN sheet) are one drawer
// with a table of their differences; the screen and JAPAN procedures fill the
// first seven export fields.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "platform/canvas.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/eza/eza_sections.h"

#include <QRadioButton>

namespace {

using F = EZA_Field;

enum class Sex_Word : uint8_t { PaperText, GenderCaption };
enum class Note : uint8_t { None, AfterSex, BeforeSex };

// What the three procedures do differently.
struct Header_Kind {
    const char* separator;
    bool germanShift;  // height and weight 4 mm to the right in GERMAN
    Sex_Word sexWord;
    Note japanNote;    // the weight note of the country JAPAN
    bool stores;       // fills the export fields
};
constexpr Header_Kind kScreen{" / ", true, Sex_Word::PaperText, Note::AfterSex, true};
constexpr Header_Kind kPrinter{"  /  ", true, Sex_Word::PaperText, Note::BeforeSex, false};
constexpr Header_Kind kJapanSheet{" / ", false, Sex_Word::GenderCaption, Note::None, true};

QString sexWord(const Header_Kind& kind, const QString& sex) {
    const bool male = sex == QLatin1String("1");
    if (kind.sexWord == Sex_Word::PaperText)
        return GetString_ofINI("RESULT_PAPER_POLAND_SEX", male ? "strPaperMale" : "strPaperFemale", sex);
    const QRadioButton* gender = frmTorvanel.optGender[male ? 0 : 1];
    return gender ? platform::Caption(gender) : QString(male ? "Male" : "Female");
}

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

void drawHeader(const char* name, platform::Canvas& target, platform::Recordset& rs, const Header_Kind& kind,
                const QString& font) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    FixedFieldRecord* record = kind.stores ? &EZA_Data_For_Interface : nullptr;
    const auto store = [&](F field, const QString& text) {
        if (record) record->setAt(static_cast<int>(field), text);
    };
    const float dx = kind.germanShift && strMultiCountry == QLatin1String("GERMAN") ? 4 : 0;
    run.step([&] {
        target.SetFontName(font);
        target.SetFontSize(10);
        target.SetFontBold(true);
    });
    run.step([&] {
        QString line = kit::Field_Text(rs, "mname");
        store(F::mname, line);
        if (!kit::Field_Is_Null(rs, "id_number")) {
            const QString id = kit::Field_Text(rs, "id_number");
            line += kind.separator + id;
            store(F::id_number, id);
        }
        Print_Text_At(target, 34, 35.5, line);
    });
    run.step([&] {
        QString when;
        if (!kit::Field_Is_Null(rs, "received_date")) {
            when = platform::vbFormatDate(rs.Fields("received_date").toDate(), strShortDateFormat);
            store(F::received_date, when);
        }
        if (!kit::Field_Is_Null(rs, "received_time")) {
            const QString time = platform::vbFormatTime(rs.Fields("received_time").toTime(), strTimeFormat);
            when += " " + time;
            store(F::received_time, time);
        }
        Print_Text_At(target, 34, 41.5, when);
    });
    run.step([&] {
        const QString height = kit::Field_Is_Null(rs, "height")
                                   ? QString()
                                   : platform::vbFormat(static_cast<float>(kit::Field_Val(rs, "height")), "##0.0");
        Print_Text_At(target, 34 + dx, 47.5, height);
        store(F::height, height);
    });
    run.step([&] {
        if (kit::Field_Is_Null(rs, "weight")) throw kit::SheetError(94, "Invalid use of Null");
        // A weight of three whole digits starts 2.2 mm further left (99.9 does not).
        const QString weight = platform::vbFormat(static_cast<float>(kit::Field_Val(rs, "weight")), "##0.0");
        Print_Text_At(target, (weight.size() > 4 ? 34 : 36.2) + dx, 53.5, weight);
    });
    run.step([&] {
        const QString age = kit::Field_Text(rs, "age");
        Print_Text_At(target, 98, 47.5, age);
        store(F::age, age);
    });
    QString sex;
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = sexWord(kind, kit::Field_Text(rs, "sex"));
        store(F::sex, sex);
    });
    const bool japan = strMultiCountry == QLatin1String("JAPAN");
    if (japan && kind.japanNote == Note::BeforeSex) japanNote(run, target, rs);
    run.step([&] { Print_Text_At(target, 98, 53.5, sex); });
    if (japan && kind.japanNote == Note::AfterSex) japanNote(run, target, rs);
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Member_Info_EZA(platform::Recordset& rs, int16_t) {
    drawHeader("Picture_Print_Member_Info_EZA", Sheet_Page1_Target(), rs, kScreen, EZA_Font_Name(strMultiCountry));
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Member_Info_EZA(platform::Recordset& rs, int16_t) {
    drawHeader("REAL_Picture_Print_Member_Info_EZA", Sheet_Printer(), rs, kPrinter, EZA_Font_Name(strMultiCountry));
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Member_Info_EZA461_JPN(platform::Recordset& rs, int16_t target, int16_t) {
    drawHeader("Picture_Print_Member_Info_EZA461_JPN", EZA461_JPN_Target(target), rs, kJapanSheet,
               EZA_Font_Name(strMultiCountry, true));
}
}  // namespace ModResultPrintEZA461JPN
