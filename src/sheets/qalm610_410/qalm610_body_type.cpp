// The body type of QALM 610 page 1: the member's cell of the background's grid
// marked with a red 2 mm square (the grid kind with this sheet's mark centres),
// and under the lower panels the body-type sentence, its comment lines and the
// judgement's fixed line; for an edema judgement of 3 the edema note and comment
// instead. The word and comment come from Language.ini by the cell's column
// group and row. The screen and KOREA procedures write export fields 41 and 100;
// the KOREA procedure prints no texts but the edema ones.
#include "foundation/export_records.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_type_grid.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

#include <iterator>

namespace {

using F = CORVANIL610_Field;

constexpr std::array<kit::In_Country_Text, 4> kFaces{{{"JAPAN", "ＭＳ ゴシック"}, {"ENGLISH", "arial"}}};

// The mark's centre by column (9 and 10 share one) and row (6.2 mm a row up from y 100).
constexpr std::array<float, 10> rowCentres() {
    std::array<float, 10> y{};
    for (size_t r = 0; r < 10; ++r) y[r] = 100 - 6.2f * static_cast<float>(r);
    return y;
}
constexpr kit::Body_Type_Grid gridOf(bool printer) {
    kit::Body_Type_Grid g{};
    g.edema = {.font = {.size = 9, .sizeIn = {{{"ENGLISH", 8}}}, .bold = kit::Panel_Font::Off, .name = "굴림",
                        .nameIn = kFaces},
               // (0.5 mm over its place: lower, the country faces' brackets reach the grid's top line)
               .x = 151,
               .y = 36};
    g.printer = printer;
    g.centres = true;
    g.markX = {141, 152, 157, 162.5f, 166.5f, 171.5f, 176.5f, 180.5f, 185.5f, 194, 194};
    g.markY = rowCentres();
    g.markY10 = rowCentres();
    return g;
}
constexpr kit::Body_Type_Grid kScreen = gridOf(false);
constexpr kit::Body_Type_Grid kPrinter = gridOf(true);

}  // namespace

namespace qalm610 {

Body_Type_Keys Body_Type_Keys_Of(int head, int tail, int age) {
    const bool low = tail <= 1, middle = tail >= 2 && tail <= 3;
    if (head == 0) return low ? Body_Type_Keys{0, "ZeroFirst"} : middle ? Body_Type_Keys{0, "ZeroSecond"}
                                                                        : Body_Type_Keys{4, "Nine"};
    if (head <= 2) return low ? Body_Type_Keys{1, "OneFirst"} : middle ? Body_Type_Keys{1, "OneSecond"}
                                                                       : Body_Type_Keys{4, "Nine"};
    if (head <= 7) {
        if (low) return age > 18 ? Body_Type_Keys{3, "ThreeFirst"} : Body_Type_Keys{3, "ThreeSecond"};
        return middle ? Body_Type_Keys{2, "Two"} : Body_Type_Keys{4, "Nine"};
    }
    if (low) return {5, "Four"};
    if (middle) return {9, "Five"};
    if (head == 8 && tail <= 5) return {6, "Six"};
    return tail <= 7 ? Body_Type_Keys{7, "Seven"} : Body_Type_Keys{8, "Eight"};
}

}  // namespace qalm610

namespace {

enum class Texts : uint8_t { Screen, Paper, ExportOnly };

// The body-type sentence round the word, in the language of the country's texts
// (a Chinese, German or other page prints its own words in its own sentence).
struct Sentence {
    const char* country;
    const char* before;
    const char* after;
};
constexpr Sentence kSentences[] = {
    {"JAPAN", "お客様の体型は", "です。"},
    {"ENGLISH", "Your body type is ", "."},
    {"ETC COUNTRY", "Your body type is ", "."},
    {"CHINA", "您的体型是", "。"},
    {"GERMAN", "Ihr Körpertyp: ", "."},
    {"KOREA", "당신의 체형은 ", "입니다."},
};

QString sentenceOf(const QString& word) {
    const Sentence* s = &kSentences[std::size(kSentences) - 1];
    for (const Sentence& c : kSentences)
        if (Country_Is(c.country)) s = &c;
    return QString::fromUtf8(s->before) + word + QString::fromUtf8(s->after);
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, const kit::Body_Type_Grid& grid,
          Texts texts, FixedFieldRecord* record) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    const auto store = [&](F field, const QString& text) {
        if (record) record->setAt(static_cast<int>(field), text);
    };
    const double textSize = texts == Texts::Paper ? 7.5 : Country_Is("ENGLISH") ? 8 : 9;
    const double fixedSize = texts == Texts::Paper ? 8 : 9;
    const auto fixedLine = [&] {
        run.step([&] {
            target.SetFontSize(fixedSize);
            target.SetFontBold(false);
            Print_Text_At(target, 90, 277, GetString_ofINI("INI_TOTAL_JUDGE", "strJudgeFixedComment", QString()));
        });
    };
    int age = 0, edema = 0;
    run.step([&] { age = static_cast<int>(kit::Field_Whole(rs, "age")); });
    run.step([&] { edema = static_cast<int>(kit::Field_Whole(rs, "bujong_judge")); });
    // The grid draws the mark, or for an edema judgement the note at (151, 36).
    kit::Draw_Body_Type_Grid(run, target, rs, grid);
    // KOREA's own page has no comment panel: the segmental chart stands where the
    // edema comment and the fixed line would go, so there they are only exported.
    const bool printed = texts != Texts::ExportOnly;
    if (edema == 3) {
        run.step([&] {
            store(F::body_type_name, GetString_ofINI("INI_BODY_TYPE_EDEMA", "strBodyTypeEdema  ", QString()));
            const QString comment = GetString_ofINI("INI_TOTAL_JUDGE", "strEdemaJudgeFixComment", QString());
            if (printed) Print_Text_At(target, 90, 236, comment);
            store(F::body_type_comment, comment);
        });
        if (printed) fixedLine();
        return;
    }
    kit::Grid_Cell cell;
    if (!kit::Body_Type_Grid_Cell_Of(kit::Field_Text(rs, "fat_xy"), cell)) return;
    const qalm610::Body_Type_Keys keys = qalm610::Body_Type_Keys_Of(cell.column, cell.row, age);
    const QString section = "QALM610_TORVANELTYPE_COMMENT";
    const QString word = GetString_ofINI(section, "strQALM610FatType" + QString::number(keys.word), QString());
    const QString comment =
        GetString_ofINI(section, "strQALM610FatTypeComment" + QString::fromUtf8(keys.comment), QString());
    QString sentence;
    run.step([&] {
        target.SetFontName(QString::fromUtf8(kit::Country_Face(strMultiCountry.toUtf8().constData(), kFaces, "굴림")));
        target.SetFontSize(textSize);
        target.SetFontBold(false);
    });
    if (!word.isEmpty())
        run.step([&] {
            sentence = sentenceOf(word);
            store(F::body_type_name, word);
            if (printed) Print_Text_At(target, 90, 236, sentence);
        });
    if (!comment.isEmpty())
        run.step([&] {
            const QStringList pieces = comment.split('|');
            if (printed)
                for (int i = 0; i < pieces.size(); ++i) Print_Text_At(target, 90, 240 + 3.5 * i, pieces[i]);
            store(F::body_type_comment, sentence + pieces.join(QString()));
        });
    if (printed) fixedLine();
}

}  // namespace

namespace ModResultPrintQALM610 {
void Picture_Print_Measure_Body_Type_Judge_Table_QALM610(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_QALM610", Sheet_Page1_Target(), rs, kScreen, Texts::Screen,
         &CORVANIL610_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM610

namespace ModResultPrintQALM610Real {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM610(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM610", Sheet_Printer(), rs, kPrinter, Texts::Paper,
         nullptr);
}
}  // namespace ModResultPrintQALM610Real

namespace ModResultPrintQALM610KOR {
// The mark is red on both targets.
void Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR(platform::Recordset& rs, int16_t intTarget) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_QALM610_KOR", Target_Of(intTarget), rs, kScreen,
         Texts::ExportOnly, &CORVANIL610_Measure_Data_For_Interface);
}
}  // namespace ModResultPrintQALM610KOR
