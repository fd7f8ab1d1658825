/*
 * Paints the logo and the member line at the head of a result sheet, on the page picture, the
 * printer or the export picture. For a logo, the page flags become a Logo_Page, which together
 * with the globally selected model gives a place in millimetres; the file is then loaded and
 * painted there. The member line has one drawing routine for all targets, and it also fills the
 * export records unless it draws for the printer. The functions in kit wrap both jobs as steps of
 * a caller's section and choose between the screen and printer versions. Model, country, paper and
 * export mode are globals that must be set before any call.
 */
#include "sheets/engine/sheet_header.h"

#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/main_window.h"
#include "platform/canvas.h"
#include "platform/captions.h"
#include "platform/dao.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "platform/vbformat.h"
#include "sheets/engine/frm_member_result_page.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

#include <QLabel>
#include <QPixmap>
#include <QRadioButton>

#include <optional>

namespace {

// ---- Logo places ----

// A logo's place in millimetres; with a frame, a black box over the outer
// rectangle and a white one over the inner rectangle go under the logo.
struct Rect {
    float x1, y1, x2, y2;
};
// The two rectangles go together: paintLogo tests only outer and then reads inner as well, so a
// place must give both or neither.
struct Logo_Place {
    float x, y, width, height;
    std::optional<Rect> outer{}, inner{};
};

constexpr Logo_Place kDelkar{135.7f, 24.7f, 66, 17};
constexpr Logo_Place kCommon{137, 7, 63, 22};
constexpr Logo_Place kKids{133, 10, 63, 22};
constexpr Logo_Place kRuno627{135, 10, 61, 22};
// The adult sheet of RUNO 627 (VESTRA 730).
constexpr Logo_Place kRuno627Adult{140, 7, 65, 22};
constexpr Logo_Place kPyrano{134.3f, 7.5f, 66, 17};
constexpr Logo_Place kPyranoHigh{134.3f, 5.5f, 66, 17};
constexpr Logo_Place kObru{138.5f, 9.2f, 64, 23.2f};
// MIRDA's page 1 on paper; the page picture and the export picture take the same place.
constexpr Logo_Place kMirda{138, 30.5f, 64.5f, 23.2f};
// The white box is slightly smaller than the black one, which leaves a thin black frame: 127 to
// 127.3 is 0.3 mm at the left side, and 23 to 23.2 is 0.2 mm at the top.
constexpr Logo_Place kQalm810Screen{131, 23.7f, 68, 22.6f, Rect{127, 23, 204, 47}, Rect{127.3f, 23.2f, 203.7f, 46.9f}};
constexpr Logo_Place kQalm810Second{130, 23.7f, 68, 22.6f, Rect{126, 23, 203, 47}, Rect{126.3f, 23.2f, 202.7f, 46.9f}};
constexpr Logo_Place kQalm810Paper{130, 23.7f, 68, 22.6f, Rect{126, 23, 203, 47}, Rect{126.3f, 23.2f, 202.7f, 46.8f}};
// The places for pre-printed paper carry no rectangles, so only the logo itself is painted and no
// frame is laid over the sheet.
constexpr Logo_Place kQalm810PrePrinted{138.6f, 24.7f, 54, 18};
constexpr Logo_Place kQalm810SecondPrePrinted{130, 23.7f, 68, 22.6f};
constexpr Logo_Place kObruPedometer{136.5f, 21.2f, 64, 23.2f, Rect{134.9f, 19, 203, 47}, Rect{135.3f, 19.2f, 202.7f, 46.9f}};

enum class Logo_Page { First, Second, Third, LifeCorder, Export };

// The comparison is exact and case-sensitive. logoPlace passes the model trimmed and in capitals,
// so the names listed by its callers must be in capitals too.
bool modelIs(const QString& model, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (model == QLatin1String(n)) return true;
    return false;
}

// The model's place on a page; none where the model has no logo there.
std::optional<Logo_Place> logoPlace(Logo_Page page, bool printer) {
    const QString model = strSelectMachine.trimmed().toUpper();
    const bool delkar = modelIs(model, {"DELKAR DORE", "DELKAR DORE II"});
    switch (page) {
    case Logo_Page::Third:
        if (delkar) return kDelkar;
        return {};
    case Logo_Page::LifeCorder:
        // This page has a place for any model, so unlike the other pages it never comes back
        // empty.
        return model == QLatin1String("OBRU 6.6 DORE") ? kObruPedometer : kDelkar;
    case Logo_Page::Second:
        if (delkar) return kDelkar;
        // On paper the second page keeps the logo at x 130, y 23.7 in both cases;
        // tfResultPaperNormal only decides whether the frame is drawn under it.
        if (model == QLatin1String("QALM 810"))
            return !printer ? kQalm810Second : tfResultPaperNormal ? kQalm810Paper : kQalm810SecondPrePrinted;
        if (model == QLatin1String("QALM 610")) return kCommon;
        if (model == QLatin1String("PYRANO DORE")) return printer ? kPyranoHigh : kPyrano;
        if (model == QLatin1String("OBRU 6.6 DORE")) return kObru;
        return {};
    case Logo_Page::Export:
        if (delkar) return kDelkar;
        if (model == QLatin1String("PYRANO DORE")) return kPyrano;
        // The same model has two places here, chosen by the global children's page flag at the
        // moment of painting.
        if (modelIs(model, {"SUVO 582 DORE", "SUVO RUNO"})) return tfKidsResultPageState ? kKids : kCommon;
        // The exported children's page of RUNO 627 carries its logo where the page on screen and paper has it.
        if (model == QLatin1String("RUNO 627")) return tfKidsResultPageState ? kRuno627 : kRuno627Adult;
        if (model == QLatin1String("OBRU 6.6 DORE")) return kObru;
        if (model == QLatin1String("MIRDA 4.4 DORE")) return kMirda;
        if (model == QLatin1String("QALM 810")) return kQalm810Screen;
        if (modelIs(model, {"NUVA", "NUVEK", "TRELLIMAR 527", "BREV 240", "EZA 461", "EZA 868", "PLUSOMRE 414",
                            "QALM 410", "TRELLIMAR 520", "QALM 610"}))
            return kCommon;
        return {};
    // The first page leaves the switch and is settled by the tests that follow it.
    case Logo_Page::First: break;
    }
    if (delkar) return kDelkar;
    // On the first page, pre-printed paper also changes the logo itself: it shrinks from 68 by
    // 22.6 mm to 54 by 18 mm and moves to x 138.6.
    if (model == QLatin1String("QALM 810"))
        return !printer ? kQalm810Screen : tfResultPaperNormal ? kQalm810Paper : kQalm810PrePrinted;
    // Paper outside Japan takes the higher place, y 5.5 instead of 7.5; the page picture and
    // Japanese paper keep the lower one.
    if (model == QLatin1String("PYRANO DORE"))
        return printer && strMultiCountry != QLatin1String("JAPAN") ? kPyranoHigh : kPyrano;
    if (model == QLatin1String("OBRU 6.6 DORE")) return kObru;
    if (model == QLatin1String("MIRDA 4.4 DORE")) return kMirda;
    if (model == QLatin1String("TRELLIMAR 520")) return Logo_Place{137, 8, 64, 20};
    if (model == QLatin1String("SUVO RUNO")) return tfKidsResultPageState ? kKids : kCommon;
    if (model == QLatin1String("RUNO 627")) return tfKidsResultPageState ? kRuno627 : kRuno627Adult;
    if (modelIs(model, {"QALM 610", "SUVO 582 DORE", "QALM 410", "PLUSOMRE 414", "NUVA", "NUVEK", "TRELLIMAR 527",
                        "BREV 240", "EZA 461", "EZA 868"}))
        return kCommon;
    return {};
}

// The order matters: the black box goes first, the white one covers all but its edge, and the logo
// is painted on top. An empty place paints nothing.
void paintLogo(platform::Canvas& target, const platform::Picture& logo, const std::optional<Logo_Place>& place) {
    if (!place) return;
    if (place->outer) {
        target.LineFilledBox(place->outer->x1, place->outer->y1, place->outer->x2, place->outer->y2, platform::vbBlack);
        target.LineFilledBox(place->inner->x1, place->inner->y1, place->inner->x2, place->inner->y2, platform::vbWhite);
    }
    target.PaintPicture(logo, place->x, place->y, place->width, place->height);
}

// Loads the logo file into the page's holder (when the window has it) and
// gives the picture; a file that is no picture is a run-time error.
platform::Picture loadLogo(const QString& path, platform::PictureBox* holder) {
    platform::Picture logo = platform::Picture::Load(path);
    // Thrown before the holder is touched, so a bad file leaves the picture already in the holder
    // as it was.
    if (logo.IsNull()) throw kit::SheetError(481, "Invalid picture");
    if (holder) holder->LoadPicture(path);
    return logo;
}

platform::PictureBox* holderOf(Logo_Page page) {
    switch (page) {
    case Logo_Page::Second: return frmMemberResultPage.picTorvanelLogoSecond;
    case Logo_Page::Third: return frmMemberResultPage.picTorvanelLogoThird;
    case Logo_Page::LifeCorder: return frmMemberResultPage.picLifeCorderLogo;
    default: return frmMemberResultPage.picTorvanelLogo;
    }
}

// The first flag that matches wins, in the order LifeCorder, second, third. With no flag set it is
// the first page. Export never comes from here; Picture_Print_Logo names it itself.
Logo_Page pageOf(bool second, bool lifeCorder, bool third) {
    if (lifeCorder) return Logo_Page::LifeCorder;
    if (second) return Logo_Page::Second;
    if (third) return Logo_Page::Third;
    return Logo_Page::First;
}

platform::Canvas& pageCanvas(Logo_Page page) {
    switch (page) {
    case Logo_Page::Second: return Sheet_Page_Canvas(Sheet_Page::Second);
    case Logo_Page::Third: return Sheet_Page_Canvas(Sheet_Page::Third);
    case Logo_Page::LifeCorder: return Sheet_Page_Canvas(Sheet_Page::LifeCorder);
    default: return Sheet_Page_Canvas(Sheet_Page::First);
    }
}

// ---- Member header line ----

struct Header_Offset {
    float o, m;
};

// o is added to every x, m to every y; the model is compared as stored.
Header_Offset headerOffset(bool secondPage, bool printer) {
    const bool japan = strMultiCountry == QLatin1String("JAPAN");
    if (strSelectMachine == QLatin1String("DELKAR DORE")) return {0, japan && printer ? 1.0f : 0.0f};
    if (strSelectMachine == QLatin1String("QALM 810")) {
        if (japan || strMultiCountry == QLatin1String("ENGLISH") || strMultiCountry == QLatin1String("GERMAN"))
            return {4, 1};
        if (strMultiCountry == QLatin1String("KOREA")) return {secondPage ? 1.0f : 4.0f, 1};
        return {0, 1};
    }
    if (strMultiCountry == QLatin1String("CHINA")) return {0, -0.5f};
    return {0, 0};
}

// The export records the screen procedure fills: QALM 810's own, else both
// DELKAR DORE records.
std::vector<FixedFieldRecord*> headerRecords() {
    if (strSelectMachine.trimmed().toUpper() == QLatin1String("QALM 810")) return {&CORVA_NIL_810_Data_For_Interface};
    return {&DELKARPLUSII_Measure_Data_For_Interface, &DELKARPLUS_Measure_Data_For_Interface};
}

// The fields every header record begins with.
enum Header_Field { kDate, kTime, kId, kName, kHeight, kAge, kSex };

// The main window's button may be absent, in which case the fixed word is used.
QString genderCaption(int option, const char* fallback) {
    const QRadioButton* gender = frmTorvanel.optGender[static_cast<size_t>(option)];
    return gender ? platform::Caption(gender) : QString(fallback);
}

// A stored number in "##0.0", with the locale's decimal symbol.
QString oneDecimal(const platform::Recordset& rs, const char* column) {
    return platform::vbFormat(static_cast<float>(kit::Field_Val(rs, column)), "##0.0");
}

void drawMemberInfo(kit::SectionRun& run, platform::Canvas& target, const platform::Recordset& rs, bool secondPage,
                    bool printer) {
    const Header_Offset off = headerOffset(secondPage, printer);
    const bool german = strMultiCountry == QLatin1String("GERMAN");
    const bool qalm810 = strSelectMachine.trimmed().toUpper() == QLatin1String("QALM 810");
    // An empty list on the printer turns each store call below into a no-op, so printing leaves
    // the export records alone.
    const std::vector<FixedFieldRecord*> records = printer ? std::vector<FixedFieldRecord*>{} : headerRecords();
    const auto store = [&](Header_Field field, const QString& text) {
        for (FixedFieldRecord* r : records) r->setAt(field, text);
    };
    if (!rs.IsOpen()) return;
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
    });
    // Declared outside the steps because the name is put in by one step and the ID is added and
    // printed by the next.
    QString line;
    run.step([&] {
        line = kit::Field_Text(rs, "mname");
        // Each line feed or carriage return is swapped for one NUL character, so the name keeps
        // its length but holds no line break. The export field gets this altered text.
        line.replace(QLatin1Char('\n'), QChar(0)).replace(QLatin1Char('\r'), QChar(0));
        store(kName, line);
    });
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "id_number")) {
            // Printed as one line, "name  /  ID", but stored as two separate fields. Without an ID
            // the line is the name alone.
            const QString id = kit::Field_Text(rs, "id_number");
            line += "  /  " + id;
            store(kId, id);
        }
        // A long name with a long ID is printed smaller (down to 6 pt) to end 1 mm
        // inside the member frame (x 130; QALM 810's x 125.5).
        const double right = qalm810 ? 124.5 : 129, x = 48 + off.o, size = target.FontSize();
        while (target.FontSize() > 6 && x + target.TextWidth(line) > right) target.SetFontSize(target.FontSize() - 0.5);
        Print_Text_At(target, x, 25.5 + off.m, line);
        // Back to the full size, since the steps after this one print without setting it again.
        target.SetFontSize(size);
    });
    run.step([&] {
        // German sheets print the short date. The export field follows that only for QALM 810; the
        // other records keep strDateFormat.
        const QString printFormat = german ? strShortDateFormat : strDateFormat;
        const QString fieldFormat = german && qalm810 ? strShortDateFormat : strDateFormat;
        QString when;
        if (!kit::Field_Is_Null(rs, "received_date")) {
            const QDate date = rs.Fields("received_date").toDate();
            when = platform::vbFormatDate(date, printFormat);
            store(kDate, platform::vbFormatDate(date, fieldFormat));
        }
        if (!kit::Field_Is_Null(rs, "received_time")) {
            const QString time = platform::vbFormatTime(rs.Fields("received_time").toTime(), strTimeFormat);
            // The space is added even when there is no date, so a time alone is printed one space
            // further right.
            when += " " + time;
            store(kTime, time);
        }
        // Paper starts 1 mm further left than the picture: 6.1 instead of 7.1, or 8.1 instead of
        // 9.1 on German sheets.
        const double x = (german ? 9.1 : 7.1) - (printer ? 1 : 0);
        Print_Text_At(target, x + off.o, 38.3 + off.m, when);
    });
    run.step([&] {
        const QString height = kit::Field_Text(rs, "height");
        Print_Text_At(target, 48 + off.o, 38.3 + off.m, height.isEmpty() ? QString() : oneDecimal(rs, "height"));
        // The field takes the stored text, not the one-decimal form that is printed. A Null height
        // leaves the field unchanged.
        if (!kit::Field_Is_Null(rs, "height")) store(kHeight, height);
    });
    run.step([&] {
        const QString weight = kit::Field_Text(rs, "weight");
        Print_Text_At(target, 70 + off.o, 38.3 + off.m, weight.isEmpty() ? QString() : oneDecimal(rs, "weight"));
    });
    run.step([&] {
        const QString age = kit::Field_Text(rs, "age");
        Print_Text_At(target, (german ? 89 : 91) + off.o, 38.3 + off.m, age);
        if (!kit::Field_Is_Null(rs, "age")) store(kAge, age);
    });
    // Filled here but printed by the last step, so it has to outlive this one. It stays empty when
    // the column is Null.
    QString sex;
    run.step([&] {
        if (kit::Field_Is_Null(rs, "sex")) return;
        // Only the text "1" counts as male; whatever else the column holds, a blank included,
        // takes the female word.
        sex = kit::Field_Text(rs, "sex") == QLatin1String("1")
                  ? GetString_ofINI("RESULT_PAPER_COMMENT", "strGenderMan1", genderCaption(0, "Male"))
                  : GetString_ofINI("RESULT_PAPER_COMMENT", "strGenderWoman1", genderCaption(1, "Female"));
        store(kSex, sex);
    });
    if (qalm810 && strMultiCountry == QLatin1String("JAPAN"))
        run.step([&] {
            // These two marks stand at fixed places and ignore the offset of the header line.
            target.SetFontSize(11);
            target.SetFontBold(true);
            Print_Text_At(target, 84, 32.5, QString::fromUtf8("※"));
            // The footnote tells whether the weight was entered or is a reference value. A Null
            // mode prints the mark alone.
            if (!kit::Field_Is_Null(rs, "Weight_Mode")) {
                target.SetFontSize(8);
                target.SetFontBold(false);
                Print_Text_At(target, 10, 285,
                        QString::fromUtf8(kit::Field_Bool(rs, "Weight_Mode") ? "※ 体重は入力値です。 "
                                                                              : "※ 体重は参考値です。 "));
            }
            // The sex is printed next and relies on the plain 9 pt set here.
            target.SetFontSize(9);
            target.SetFontBold(false);
        });
    run.step([&] {
        // These smaller x values partly make up for the offset added below: English and German
        // sheets land at 106 + 4 = 110, a Korean first page at 108 + 4 = 112 and its second page
        // at 108 + 1 = 109.
        float x = 110;
        if (qalm810 && (strMultiCountry == QLatin1String("ENGLISH") || german)) x = 106;
        if (qalm810 && strMultiCountry == QLatin1String("KOREA")) x = 108;
        Print_Text_At(target, x + off.o, 38.3 + off.m, sex);
    });
}

}  // namespace

namespace ModResultPrintDK2 {

// During an export run the page flags have no effect on where the logo goes; otherwise they choose
// the canvas, the holder and the place together.
void Picture_Print_Logo(const QString& strLogoPath, bool tfSecondPage, bool tfLifeCorderPage, bool tfThirdPage) {
    const Logo_Page page = pageOf(tfSecondPage, tfLifeCorderPage, tfThirdPage);
    kit::SectionRun run("Picture_Print_Logo", tfResultDrawForInterface ? &Sheet_Page1_Target() : &pageCanvas(page));
    if (!File_Exist_Check(strLogoPath)) return;
    run.step([&] {
        if (tfResultDrawForInterface) {
            // No holder is passed, because the export keeps its copy in a label of the main window
            // instead of a picture box of the result page.
            const platform::Picture logo = loadLogo(strLogoPath, nullptr);
            if (QLabel* holder = frmTorvanel.picTorvanelLogoForInterface)
                holder->setPixmap(QPixmap::fromImage(logo.Image()));
            paintLogo(Sheet_Page1_Target(), logo, logoPlace(Logo_Page::Export, false));
            // One export call paints two pictures. The LifeCorder one uses this fixed place
            // without asking logoPlace, so it gets a logo even when the model has no export place.
            paintLogo(Sheet_Export_LifeCorder_Target(), logo, kDelkar);
            return;
        }
        paintLogo(pageCanvas(page), loadLogo(strLogoPath, holderOf(page)), logoPlace(page, false));
    });
}

// An export run outranks both page flags, and the third page outranks the second. The flag for the
// second page is still handed on, since it also affects the offset.
void Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage, bool tfThirdPage) {
    platform::Canvas& target = tfResultDrawForInterface ? Sheet_Page1_Target()
                               : tfThirdPage            ? Sheet_Page_Canvas(Sheet_Page::Third)
                               : tfSecondPage           ? Sheet_Page_Canvas(Sheet_Page::Second)
                                                        : Sheet_Page_Canvas(Sheet_Page::First);
    kit::SectionRun run("Picture_Print_Member_Info", &target);
    drawMemberInfo(run, target, rs, tfSecondPage, false);
}

}  // namespace ModResultPrintDK2

namespace ModResultPrintDK2Real {

// The path is settled before the step begins: colour printing uses the caller's file, and if the
// chosen file does not exist nothing is painted and the holder is not changed.
void REAL_Picture_Print_Logo(const QString& strLogoPath, bool tfSecondPage, bool tfLifeCorderPage, bool tfThirdPage) {
    kit::SectionRun run("REAL_Picture_Print_Logo", &Sheet_Printer());
    // Black-and-white paper takes the one-bit logo; without one, the colour logo
    // rather than an empty logo place.
    QString path = tfResultPrintColor ? strLogoPath : Install_Folder("IMAGE") + "Logo.BMP";
    if (!tfResultPrintColor && !File_Exist_Check(path)) path = strLogoPath;
    if (!File_Exist_Check(path)) return;
    const Logo_Page page = pageOf(tfSecondPage, tfLifeCorderPage, tfThirdPage);
    // The page decides only the place and the holder here; whichever page it is, the target is the
    // one printer canvas.
    run.step([&] { paintLogo(Sheet_Printer(), loadLogo(path, holderOf(page)), logoPlace(page, true)); });
}

// There is no flag for a third page: the printer is the only target, and the offset asks only
// whether this is the second page.
void REAL_Picture_Print_Member_Info(platform::Recordset& rs, bool tfSecondPage) {
    kit::SectionRun run("REAL_Picture_Print_Member_Info", &Sheet_Printer());
    drawMemberInfo(run, Sheet_Printer(), rs, tfSecondPage, true);
}

}  // namespace ModResultPrintDK2Real

namespace kit {

// For callers that know the place themselves: the model is not consulted, and the logo gets no
// frame because the two rectangles are left out.
void Logo_At(SectionRun& run, platform::Canvas& target, bool printer, const QString& logoPath, float x, float y,
             float width, float height) {
    run.step([&] {
        if (!File_Exist_Check(logoPath)) return;
        // Printing refreshes the result page's first-page holder, while drawing a picture
        // refreshes the main window's label, if it exists.
        const platform::Picture logo = loadLogo(logoPath, printer ? frmMemberResultPage.picTorvanelLogo : nullptr);
        if (!printer)
            if (QLabel* holder = frmTorvanel.picTorvanelLogoForInterface)
                holder->setPixmap(QPixmap::fromImage(logo.Image()));
        paintLogo(target, logo, Logo_Place{x, y, width, height});
    });
}

// The called function opens its own section inside this step. The LifeCorder flag is fixed to
// false, so that page cannot be reached from here.
void Logo_Step(SectionRun& run, bool printer, const QString& logoPath, Header_Page page) {
    const bool second = page == Header_Page::Second, third = page == Header_Page::Third;
    run.step([&] {
        if (printer)
            ModResultPrintDK2Real::REAL_Picture_Print_Logo(logoPath, second, false, third);
        else
            ModResultPrintDK2::Picture_Print_Logo(logoPath, second, false, third);
    });
}

// For the printer a third page is passed on as "not the second", which gives it the same offset as
// the first page.
void Member_Info_Step(SectionRun& run, platform::Recordset& rs, bool printer, Header_Page page) {
    const bool second = page == Header_Page::Second, third = page == Header_Page::Third;
    run.step([&] {
        if (printer)
            ModResultPrintDK2Real::REAL_Picture_Print_Member_Info(rs, second);
        else
            ModResultPrintDK2::Picture_Print_Member_Info(rs, second, third);
    });
}

}  // namespace kit
