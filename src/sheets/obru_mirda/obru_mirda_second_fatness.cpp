// The fatness judgement of the OBRU and MIRDA page 2: a "v" in the under,
// standard or over row of weight, fat mass, muscle mass and B.M.I. (four rows),
// the differences of the three masses from their standards, and the sentence of
// the member's fatness type with its comment and the two fixed comments
// (Language.ini). The marks are the kit's fatness judgement with a table per
// model; the models differ in the muscle rows, the order of the two blocks, the
// marks' font and whether a comment of one line is printed.
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "sheets/engine/fatness_judge.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/obru_mirda/obru_mirda_second_sections.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace {

// The marks on the kit's fatness judgement: weight and fat side by side, muscle
// under weight, B.M.I. under fat; MIRDA's muscle rows stand 0.3 mm higher and its
// marks keep the header's font.
constexpr std::array<double, 3> kUpperRows{73, 77.3, 81.8};
constexpr kit::Fatness_Judge kObruMarks{
    .font = {.size = 9, .bold = kit::Panel_Font::On},
    .weight = {.markX = 12, .markY = kUpperRows, .differenceX = 28.5, .differenceDy = 0.3},
    .fat = {.markX = 52.5, .markY = kUpperRows, .differenceX = 65, .differenceDy = 0.5},
    .muscle = {.markX = 12, .markY = {102.5, 106.8, 111.4}, .differenceX = 28.5, .differenceDy = 0.5},
    .bmiX = 52.5,
    .bmiY = {100.2, 104.7, 109, 113.3},
};
constexpr kit::Fatness_Judge mirdaMarks() {
    kit::Fatness_Judge f = kObruMarks;
    f.font = {};
    f.muscle.markY = {102.2, 106.5, 111.1};
    return f;
}
constexpr kit::Fatness_Judge kMirdaMarks = mirdaMarks();

// Whether a comment without "|" is printed as one line (MIRDA) or left out (OBRU).
struct Comment_Layout {
    bool singleLines;
};
constexpr Comment_Layout kObru{false};
constexpr Comment_Layout kMirda{true};

const char* const kSection = "MIRDA_SECOND_PAGE_COMMENT";

// The comment key of a fatness type (nullptr: none), by the tail digit of the
// body-type code and the age.
const char* commentKey(int type, int tail, int age) {
    switch (type) {
    case 0: return tail <= 1 ? "strMIRDAFatTypeCommentZeroFirst" : tail <= 3 ? "strMIRDAFatTypeCommentZeroSecond" : nullptr;
    case 1: return tail <= 1 ? "strMIRDAFatTypeCommentOneFirst" : tail <= 3 ? "strMIRDAFatTypeCommentOneSecond" : nullptr;
    case 2: return "strMIRDAFatTypeCommentTwo";
    case 3: return age >= 18 ? "strMIRDAFatTypeCommentThreeFirst" : "strMIRDAFatTypeCommentThreeSecond";
    case 4: return "strMIRDAFatTypeCommentFour";
    case 5: return "strMIRDAFatTypeCommentFive";
    case 6: return "strMIRDAFatTypeCommentSix";
    case 7: return "strMIRDAFatTypeCommentSeven";
    case 8: return "strMIRDAFatTypeCommentEight";
    case 9: return "strMIRDAFatTypeCommentNine";
    default: return nullptr;
    }
}

void comments(kit::SectionRun& run, platform::Canvas& c, const platform::Recordset& rs, const Comment_Layout& l,
              bool printer) {
    int age = 0, type = 0, tail = 0;
    run.step([&] { age = static_cast<int>(std::trunc(kit::Field_Val(rs, "age"))); });
    run.step([&] { type = static_cast<int>(std::nearbyint(kit::Field_Val(rs, "fat_type"))); });
    run.step([&] {
        const QString code = QString::number(static_cast<long long>(std::nearbyint(kit::Field_Val(rs, "fat_xy"))));
        tail = code.right(1).toInt();
    });
    const auto lines = [&](const QString& text, double x, double y) {
        if (text.isEmpty() || (!l.singleLines && !text.contains(QLatin1Char('|')))) return;
        kit::Print_Pieces(c, text, x, y, 3.5);
    };
    if (type >= 0 && type <= 9)
        run.step([&] {
            const QString name = GetString_ofINI(kSection, "strMIRDAFatType" + QString::number(type), QString());
            if (name.isEmpty()) return;
            c.SetFontName(QString::fromUtf8("굴림"));
            c.SetFontBold(false);
            c.SetFontSize(printer ? 8 : 9);
            kit::Print_At(c, 90, 66.5, QString::fromUtf8("고객 님의 체형은 ") + name + QString::fromUtf8("입니다."));
        });
    if (const char* key = commentKey(type, tail, age))
        run.step([&] { lines(GetString_ofINI(kSection, key, QString()), 90, 70); });
    run.step([&] { lines(GetString_ofINI("MIRDA_FIX_COMMENT", "strMIRDAFixCommentBMI", QString()), 90, 96); });
    run.step([&] { lines(GetString_ofINI("MIRDA_FIX_COMMENT", "strMIRDAFixCommentMSF", QString()), 8, 207.5); });
}

platform::Canvas& target(bool printer) { return printer ? Sheet_Printer() : Sheet_Page_Canvas(Sheet_Page::Second); }

void obruComment(const char* name, bool printer, platform::Recordset& rs) {
    platform::Canvas& c = target(printer);
    kit::SectionRun run(name, &c);
    if (kit::Has_Row(rs)) comments(run, c, rs, kObru, printer);
}
void obruMarks(const char* name, bool printer, platform::Recordset& rs) {
    platform::Canvas& c = target(printer);
    kit::SectionRun run(name, &c);
    if (kit::Has_Row(rs)) kit::Draw_Fatness_Judge(run, c, rs, kObruMarks);
}
void mirda(const char* name, bool printer, platform::Recordset& rs) {
    platform::Canvas& c = target(printer);
    kit::SectionRun run(name, &c);
    if (!kit::Has_Row(rs)) return;
    kit::Draw_Fatness_Judge(run, c, rs, kMirdaMarks);
    comments(run, c, rs, kMirda, printer);
}

}  // namespace

namespace ModResultPrintOBRU {
void Picture_Print_Fatness_Judge_Comment_OBRU(platform::Recordset& rs) {
    obruComment("Picture_Print_Fatness_Judge_Comment_OBRU", false, rs);
}
void Picture_Print_Fatness_Judge_OBRU(platform::Recordset& rs) { obruMarks("Picture_Print_Fatness_Judge_OBRU", false, rs); }
}  // namespace ModResultPrintOBRU

namespace ModResultPrintOBRUReal {
void REAL_Picture_Print_Fatness_Judge_Comment_OBRU(platform::Recordset& rs) {
    obruComment("REAL_Picture_Print_Fatness_Judge_Comment_OBRU", true, rs);
}
void REAL_Picture_Print_Fatness_Judge_OBRU(platform::Recordset& rs) {
    obruMarks("REAL_Picture_Print_Fatness_Judge_OBRU", true, rs);
}
}  // namespace ModResultPrintOBRUReal

namespace ModResultPrintMIRDA {
void MIRDA_Picture_Print_Fatness_Judge_Comment(platform::Recordset& rs) {
    mirda("MIRDA_Picture_Print_Fatness_Judge_Comment", false, rs);
}
}  // namespace ModResultPrintMIRDA

namespace ModResultPrintMIRDAReal {
void MIRDA_REAL_Picture_Print_Fatness_Judge_Comment(platform::Recordset& rs) {
    mirda("MIRDA_REAL_Picture_Print_Fatness_Judge_Comment", true, rs);
}
}  // namespace ModResultPrintMIRDAReal
