// The body type of the OMRE 414 sheet: a small red square in the background's
// 3 x 3 matrix at the place the analyser's code gives inside its cell, then at
// the lower left the title, the comment of the cell, age and sex in lines of 43
// characters and the fixed comment. In the children's variant the lower left
// carries the child's growth line instead (on paper drawn afresh on the chart
// the print loaded for the record). The screen writes the type's name (in
// KOREA) and the comment into the export record; the square is 2 mm, on paper
// red only with colour printing.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/folders.h"
#include "foundation/language_ini.h"
#include "foundation/settings_values.h"
#include "platform/canvas.h"
#include "platform/vbformat.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/third_page_words.h"
#include "sheets/kids/kids_sections.h"
#include "sheets/omre414/omre414_sections.h"

namespace {

using F = OMRE414_Field;

// A band of the matrix: its codes [first, last], its edges in mm and how many
// equal parts its codes step over; a code c sits at part (c - lead).
struct Band {
    int first, last;
    float from, to;
    int parts, lead;
};
// Columns by head, left to right; the mark's left edge is 2 mm before the step.
constexpr Band kColumns[3] = {{0, 2, 130.5f, 152.33f, 4, -1}, {3, 7, 152.33f, 174.16f, 6, 2},
                              {8, 10, 174.16f, 196, 4, 7}};
// Rows by tail, top to bottom; the places rise from the row's lower edge and
// the mark's lower edge is 1 mm under the step.
constexpr Band kRows[3] = {{4, 9, 45.6f, 64.4f, 7, 3}, {2, 3, 64.4f, 83.2f, 3, 1}, {0, 1, 83.2f, 102, 3, -1}};

const Band& bandOf(const Band (&bands)[3], int code) {
    for (const Band& b : bands)
        if (code >= b.first && code <= b.last) return b;
    return bands[0];
}

}  // namespace

// The lower-left corner of the mark for the codes.
void OMRE414_Body_Type_Mark_At(int16_t head, int16_t tail, float& x, float& y) {
    const Band& c = bandOf(kColumns, head);
    x = c.from + (c.to - c.from) / static_cast<float>(c.parts) * static_cast<float>(head - c.lead) - 2;
    const Band& r = bandOf(kRows, tail);
    y = r.to - (r.to - r.from) / static_cast<float>(r.parts) * static_cast<float>(tail - r.lead) + 1;
}

int OMRE414_Body_Type_Of(const kit::Body_Type_Cell& cell) {
    // Types by row (top to bottom) and column (left to right).
    static constexpr int kTypes[3][3] = {{3, 4, 6}, {2, 5, 8}, {1, 7, 9}};
    return kTypes[cell.row][cell.column];
}

QString OMRE414_Body_Type_Name(int type) {
    static const char* const kNames[9] = {"저지방저체중", "저체중", "마른비만", "과지방", "표준체형",
                                          "비만", "저지방 근육형", "근육형 과체중", "운동선수형"};
    if (!Country_Is("KOREA") || type < 1 || type > 9) return QString();
    return QString::fromUtf8(kNames[type - 1]);
}

namespace {

void draw(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    int16_t age = 0;
    QString sex = QStringLiteral("1");
    kit::Body_Type_Codes codes;
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = kit::Field_Text(rs, "sex");
    });
    run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); });
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    const int type = OMRE414_Body_Type_Of(cell);
    // The right-top cell compares the sex as a number; a text that is none counts as male.
    const bool numeric = platform::vbCDbl(sex).has_value();
    int16_t number = kit::Body_Type_Comment_Number(cell, age, type == 6 && !numeric ? QStringLiteral("1") : sex);
    const QString typeName = printer ? QString() : OMRE414_Body_Type_Name(type);

    run.step([&] {
        float x = 0, y = 0;
        OMRE414_Body_Type_Mark_At(codes.head, codes.tail, x, y);
        const bool red = !printer || tfResultPrintColor;
        target.SetForeColor(red ? platform::vbRGB(255, 0, 0) : platform::vbBlack);
        target.SetFillStyle(platform::vbFSTransparent);
        target.SetDrawWidth(3);
        // 2 mm on both targets: a 1 mm square was hardly seen in its 22 mm cell on screen.
        const float side = 2;
        target.LineFilledBox(x, y, x + side, y - side);
    });
    run.step([&] {
        if (kit::Field_Val(rs, "pbf_rate") < 3) number = 0;
    });
    run.step([&] {
        target.SetForeColor(platform::vbBlack);
        target.SetFontBold(true);
        target.SetFontSize(12);
        if (!printer) {
            target.SetCurrentX(10);
            target.SetCurrentY(225);
        }
    });
    if (tfOmreKidsPageState) {
        if (printer)
            run.step([&] { ModResultPrintRunoReal::REAL_PicTure_Print_OMRE_Kids_Line(rs); });
        else
            run.step([&] { ModResultPrintRuno::PicTure_Print_Kids_Line(rs); });
        return;
    }
    QString title;
    run.step([&] {
        title = GetString_ofINI("INI_TOTAL_JUDGE", "strTotalJudgeCommnetTitle", QString());
        kit::Print_At(target, 10, 225, title);
    });
    QString comment;
    run.step([&] { comment = Load_Comment_String(number, 0); });
    if (!printer)
        run.step([&] {
            OMRE414_Measure_Data_For_Interface.set(F::body_type_name, typeName);
            OMRE414_Measure_Data_For_Interface.set(F::body_type_comment, comment);
        });
    run.step([&] {
        target.SetFontSize(9);
        target.SetFontBold(false);
        if (!comment.isEmpty()) kit::Print_Slices(target, comment, 10, 232, 43, 4);
    });
    run.step([&] { kit::Print_At(target, 10, 285, GetString_ofINI("INI_TOTAL_JUDGE", "strJudgeFixedComment", title)); });
}

}  // namespace

namespace ModResultPrintOMRE414 {
void Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(platform::Recordset& rs) {
    draw("Picture_Print_Measure_Body_Type_Judge_Table_OMRE414", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintOMRE414

namespace ModResultPrintOMRE414Real {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_OMRE414(platform::Recordset& rs) {
    draw("REAL_Picture_Print_Measure_Body_Type_Judge_Table_OMRE414", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintOMRE414Real
