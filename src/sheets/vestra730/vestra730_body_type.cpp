// The body type of the VESTRA 730 sheet: a bold "v" in the cell of the
// background's 3 x 3 table that the analyser's code (`fat_xy`) selects, placed
// along the cell's band by head and tail, then the total-judgement title, the
// cell's comment from the comment table by country (KOREA and CHINA wrapped to
// 115 mm, JAPAN in slices of 38 characters, ENGLISH and ETC COUNTRY one "|"
// piece a line, elsewhere none) and the fixed line at the foot. An invalid measurement keeps
// the mark but takes the word "comment0.bmp" and comment 0. On screen the
// word and the comment go into fields 47 and 52.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_composition.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/vestra730/vestra730_sections.h"

namespace {

using F = VESTRA730_Field;

// The exported words by the kit's row (top, middle, bottom) and column (left, middle, right).
const char* const kWords[3][3] = {
    {"마른비만", "과지방", "비만"},
    {"저체중", "적정", "근육형과체중"},
    {"저지방 저체중", "저지방근육형", "운동선수형"},
};

// The mark's top left: x along the head's column band, y along the tail's row band.
float markX(int16_t head) {
    if (head <= 2) return 129.5f + 5.4575f * static_cast<float>(head + 1);
    if (head <= 7) return 151.33f + 3.638333f * static_cast<float>(head - 2);
    return 173.16f + 5.46f * static_cast<float>(head - 7);
}
float markY(int16_t tail) {
    if (tail >= 4) return 78.9f - 2.685714f * static_cast<float>(tail - 3);
    if (tail >= 2) return 97.7f - 6.266667f * static_cast<float>(tail - 1);
    return 116.5f - 6.266667f * static_cast<float>(tail + 1);
}

QString totalJudge(const char* key, const QString& fallback = QString()) {
    return GetString_ofINI("INI_TOTAL_JUDGE", key, fallback);
}

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    int16_t age = 0;
    QString sex = "1";
    kit::Body_Type_Codes codes{};
    bool valid = false;
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = kit::Field_Text(rs, "sex");
    });
    run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); });
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    QString word = QString::fromUtf8(kWords[cell.row][cell.column]);
    int16_t number = kit::Body_Type_Comment_Number(cell, age, sex);
    run.step([&] {
        target.SetFontBold(true);
        target.SetFontSize(12);
        Print_Text_At(target, markX(codes.head), markY(codes.tail), "v");
    });
    if (!valid) {
        word = QStringLiteral("comment0.bmp");
        number = 0;
    }
    QString title;
    run.step([&] {
        target.SetForeColor(platform::vbBlack);
        target.SetFontBold(true);
        target.SetFontSize(12);
        title = totalJudge("strTotalJudgeCommnetTitle");
        Print_Text_At(target, 10, 225, title);
    });
    QString comment;
    run.step([&] { comment = Load_Comment_String(number, 0); });
    if (!printer) {
        VESTRA730_Measure_Data_For_Interface.set(F::body_type_name, word);
        VESTRA730_Measure_Data_For_Interface.set(F::body_type_comment, comment);
    }
    run.step([&] {
        target.SetFontBold(false);
        if (printer) target.SetFontSize(9);
        if (comment.isEmpty()) return;
        if (Country_Is("KOREA") || Country_Is("CHINA")) {
            Print_Align_Text(target, comment, 10, 231, 115, 1, 1, 10, QString(), false);
        } else if (Country_Is("JAPAN")) {
            target.SetFontSize(9);
            kit::Print_Slices(target, comment, 10, 239, 38, 4);
        } else if (Country_Is("ENGLISH") || Country_Is("ETC COUNTRY")) {  // ETC COUNTRY reads ENGLISH's comments
            target.SetFontSize(9);
            kit::Print_Pieces(target, comment, 10, 234, 4);
        }
    });
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
        Print_Text_At(target, 10, 285, totalJudge("strJudgeFixedComment", title));
    });
}

}  // namespace

namespace ModResultPrintVESTRA {
void Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintVESTRA

namespace ModResultPrintVESTRAReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_VESTRA730", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintVESTRAReal
