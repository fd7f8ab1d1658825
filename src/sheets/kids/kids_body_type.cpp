// The body-type matrix of the children's sheet: the analyser's code (`fat_xy`)
// picks one of nine cells (columns little to much muscle, rows little to much
// fat); the star mark goes into the cell, the cell's comment from Language.ini
// beside the matrix, and the cell's Korean name and comment into export fields
// 27 and 28 (on every target, as the section has always done).
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/kept_picture.h"
#include "platform/picture.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"
#include "sheets/kids/kids_sections.h"

namespace {

// Upper-left corner of the mark by column (head 0-2, 3-7, 8-10) and by row of
// the kit's cell (0: tail 4-9, 1: 2-3, 2: 0-1).
constexpr float kMarkX[3] = {125, 141, 156};
constexpr float kMarkY[3] = {113.5f, 126, 139};

struct Cell_Text {
    const char* name;
    const char* key;
};
// By kit row and column; the top row's middle cell has a key of its own for tails 5 to 9.
constexpr Cell_Text kCells[3][3] = {
    {{"지방이 너무 많아요", "strRunoBodyType7"}, {"지방이 너무 많아요", "strRunoBodyType8"}, {"비만 이예요", "strRunoBodyType9"}},
    {{"근육을 키우세요", "strRunoBodyType4"}, {"표준이에요", "strRunoBodyType5"}, {"근육이 많아요", "strRunoBodyType6"}},
    {{"너무 약해요", "strRunoBodyType1"}, {"튼튼해요", "strRunoBodyType2"}, {"운동 선수 같아요", "strRunoBodyType3"}},
};
constexpr const char* kMiddleHighTailKey = "strRunoBodyType8-1";

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    kit::Body_Type_Codes codes{};
    run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); });
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    const Cell_Text& text = kCells[cell.row][cell.column];
    const char* key = cell.row == 0 && cell.column == 1 && codes.tail >= 5 ? kMiddleHighTailKey : text.key;
    QString comment;
    run.step([&] { comment = GetString_ofINI("INI_RUNO_COMMENT", key, ""); });
    run.step([&] {
        // Read once while the file stays the same.
        const platform::Picture mark = platform::Kept_Picture(Kids_Star_Mark_Path());
        if (!mark.IsNull()) target.PaintPicture(mark, kMarkX[cell.column], kMarkY[cell.row], 2, 2);
    });
    run.step([&] {
        RUNO_Measure_Data_For_Interface.set(RUNO_Field::body_type_name, QString::fromUtf8(text.name));
        RUNO_Measure_Data_For_Interface.set(RUNO_Field::body_type_comment, comment);
    });
    run.step([&] {
        target.SetFontSize(7);
        target.SetFontBold(false);
        if (!comment.isEmpty()) Print_Align_Text(target, comment, 171.5f, 114, 23, 1, 1, 7, target.FontName(), false);
    });
}

}  // namespace

QString Kids_Star_Mark_Path() { return Install_Folder("IMAGE") + "KIDS STAR MARK.JPG"; }

namespace ModResultPrintRuno {
void Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series", Sheet_Page1_Target(), rs);
}
}  // namespace ModResultPrintRuno

namespace ModResultPrintRunoReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_Runo_Series", Sheet_Printer(), rs);
}
}  // namespace ModResultPrintRunoReal
