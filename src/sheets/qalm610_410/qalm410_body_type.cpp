// The body-type table of QALM 410 page 1: the mark picture in the cell of the
// background's 3 x 3 grid that the analyser's code (`fat_xy`) selects (the
// edema text in its place for an edema judgement of 3), the total-judgement
// title, the cell's comment by country (JAPAN: the comment table in slices of
// 38; ENGLISH: the comment table one "|" piece a line; elsewhere Language.ini's
// "QALM410_<number>") and the fixed line under the lower panels. On screen the
// body-type word and the comment go into SUVO export fields 48 and 63.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/qalm610_410/qalm610_410_sections.h"

namespace {

using F = SUVO_Field;

// The mark's top left corner by the kit's column (left, middle, right) and row (top, middle, bottom).
constexpr float kMarkX[3] = {130.2f, 152.5f, 175};
constexpr float kMarkY[3] = {51, 69.5f, 88};
constexpr double kMarkWidth = 6, kMarkHeight = 8;

QString totalJudge(const char* key) { return GetString_ofINI("INI_TOTAL_JUDGE", key, QString()); }

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    int16_t age = 0, edema = 0;
    QString sex = "1";
    kit::Body_Type_Codes codes{};
    bool valid = false;
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = kit::Field_Text(rs, "sex");
    });
    run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); });
    run.step([&] { edema = static_cast<int16_t>(kit::Field_Whole(rs, "bujong_judge")); });
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    const int16_t number = valid ? kit::Body_Type_Comment_Number(cell, age, sex) : int16_t(0);
    const bool edemaCase = edema == 3;
    const bool japan = Country_Is("JAPAN"), english = Country_Is("ENGLISH");

    QString word;
    if (!printer) run.step([&] { word = kit::Body_Type_Word(cell); });
    run.step([&] {
        if (edemaCase) {
            word = GetString_ofINI("INI_BODY_TYPE_EDEMA", "strBodyTypeThirdEdema", QString());
            Print_Text_At(target, 155, 41.5, word);
        } else {
            target.PaintPicture(kit::Edema_Mark_Picture(), kMarkX[cell.column], kMarkY[cell.row], kMarkWidth,
                                kMarkHeight);
        }
    });
    run.step([&] {
        target.SetForeColor(platform::vbBlack);
        target.SetFontBold(true);
        target.SetFontSize(10);
        Print_Text_At(target, 10, japan ? 233 : 228, totalJudge("strTotalJudgeCommnetTitle"));
        target.SetFontBold(false);
    });

    QString comment;
    run.step([&] {
        if (japan) {
            comment = edemaCase ? totalJudge("strEdemaJudgeFixComment") : Load_Comment_String(number, 0);
        } else if (english) {
            comment = Load_Comment_String(number, 0);
        } else {
            const QString key = "QALM410_" + QString::number(number);
            comment = GetString_ofINI("INI_QALM410_BODY_TYPE_COMMENT", key,
                                      printer ? Load_Comment_String(number, 0) : QString());
        }
    });
    if (!printer) {
        SUVO_Measure_Data_For_Interface.set(F::body_type_name, word);
        SUVO_Measure_Data_For_Interface.set(F::body_type_comment, comment);
    }
    run.step([&] {
        target.SetFontSize(printer && (japan || english) ? 8 : 9);
        if (comment.isEmpty()) return;
        if (japan && edemaCase)
            Print_Text_At(target, 10, 239, comment);
        else if (japan)
            // (lines of 38 wide characters at 9 points would reach the frame's right side, x 131.2)
            kit::Print_Slices_Within(target, comment, 10, 239, 38, 4, 130.2);
        else
            kit::Print_Pieces(target, comment, 10, 234, 4);
    });
    run.step([&] {
        target.SetFontSize(9);
        Print_Text_At(target, 10, 285, totalJudge("strJudgeFixedComment"));
    });
}

}  // namespace

namespace ModResultPrintQALM410 {
void Picture_Print_Measure_Body_Type_Judge_Table_QALM410(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_QALM410", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintQALM410

namespace ModResultPrintQALM410Real {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM410(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_QALM410", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintQALM410Real
