// The body-type table of SUVO 582 page 1: a small red box in the cell of the
// background's 3 x 3 grid that the analyser's code (`fat_xy`) selects, moved
// within the cell by the code's digits, the total-judgement title, the cell's
// comment from the comment table by country (KOREA slices of 43, JAPAN of 38,
// CHINA a wrapped paragraph, ENGLISH and GERMAN one "|" piece a line, none
// elsewhere) and the fixed line under the lower panels. On screen the
// body-type word and the comment go into SUVO export fields 48 and 63.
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
#include "sheets/suvo582/suvo582_sections.h"

#include <QPointF>

namespace {

// The grid's column edges and its row edges above the bottom one.
constexpr double kSuvoColumnEdge[4] = {130.5, 152.33, 174.16, 196};
constexpr double kSuvoRowTop = 45.6, kSuvoRowUpper = 64.4, kSuvoRowLower = 83.2;
// Per column: the first head of the column minus one and the number of steps across it.
constexpr int kSuvoHeadBase[3] = {-1, 2, 7};
constexpr double kSuvoHeadSteps[3] = {4, 6, 4};

bool suvoModelIs(const char* model) { return strSelectMachine.trimmed().toUpper() == QLatin1String(model); }

// The mark's top left corner for the code, the cell it falls in and the x shift.
QPointF suvoMarkAt(const kit::Body_Type_Codes& c, const kit::Body_Type_Cell& cell, double bottom, double shift) {
    const double left = kSuvoColumnEdge[cell.column], right = kSuvoColumnEdge[cell.column + 1];
    const double x = left + (right - left) / kSuvoHeadSteps[cell.column] * (c.head - kSuvoHeadBase[cell.column]) - 2 +
                     shift;
    double y = 0;
    if (cell.row == 0)
        y = kSuvoRowUpper - (kSuvoRowUpper - kSuvoRowTop) / 7 * (c.tail - 3);
    else if (cell.row == 1)
        y = kSuvoRowLower - (kSuvoRowLower - kSuvoRowUpper) / 3 * (c.tail - 1);
    else
        y = bottom - (bottom - kSuvoRowLower) / 3 * (c.tail + 1);
    return {x, y + 1};
}

QString suvoTotalJudge(const char* key) { return GetString_ofINI("INI_TOTAL_JUDGE", key, QString()); }

void drawSuvoBodyType(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const bool runo = suvoModelIs("SUVO RUNO");
    const bool japan = Country_Is("JAPAN");
    const double bottom = runo ? 101.7 : 102;
    const double shift = !printer && japan && !runo ? 1.2 : 0;
    int16_t age = 0;
    QString sex = "1";
    kit::Body_Type_Codes codes{};
    bool valid = false;
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = kit::Field_Text(rs, "sex");
    });
    run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); });
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    run.step([&] {
        const QPointF at = suvoMarkAt(codes, cell, bottom, shift);
        // 2 mm on both targets: a 1 mm square was hardly seen in its 22 mm cell on screen.
        const double size = 2;
        const platform::VbColor red = platform::vbRGB(255, 0, 0);
        target.SetFillStyle(1);  // transparent: the box fills itself
        target.SetDrawWidth(3);
        target.LineFilledBox(at.x(), at.y(), at.x() + size, at.y() - size,
                             !printer || tfResultPrintColor ? red : platform::vbBlack);
        target.SetDrawWidth(1);
    });
    run.step([&] { valid = kit::Body_Fat_Valid(rs); });
    const int16_t number = valid ? kit::Body_Type_Comment_Number(cell, age, sex) : int16_t(0);
    QString word;
    if (!printer) run.step([&] { word = kit::Body_Type_Word(cell); });
    run.step([&] {
        target.SetForeColor(platform::vbBlack);
        target.SetFontBold(true);
        target.SetFontSize(12);
        Print_Text_At(target, 10, japan ? 235 : 227, suvoTotalJudge("strTotalJudgeCommnetTitle"));
        target.SetFontBold(false);
    });
    QString comment;
    run.step([&] { comment = Load_Comment_String(number, 0); });
    if (!printer) {
        SUVO_Measure_Data_For_Interface.set(SUVO_Field::body_type_name, word);
        SUVO_Measure_Data_For_Interface.set(SUVO_Field::body_type_comment, comment);
    }
    run.step([&] {
        target.SetFontSize(printer && japan ? 8 : 9);
        if (comment.isEmpty()) return;
        if (Country_Is("KOREA"))
            kit::Print_Slices(target, comment, 10, 232, 43, 4);
        else if (japan)
            // (lines of 38 wide characters at 9 points would reach the frame's right side, x 131.2)
            kit::Print_Slices_Within(target, comment, 10, 242, 38, 4, 130.2);
        else if (Country_Is("CHINA"))
            Print_Align_Text(target, comment, 10, 234, 115, 1, 1, 9, QStringLiteral("Simsun"), false);
        else if (Country_Is("ENGLISH") || Country_Is("GERMAN"))
            kit::Print_Pieces(target, comment, 10, 234, 4);
    });
    run.step([&] {
        target.SetFontSize(9);
        Print_Text_At(target, 10, 285, suvoTotalJudge("strJudgeFixedComment"));
    });
}

}  // namespace

namespace ModResultPrintSUVO582 {
void Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(platform::Recordset& rs) {
    drawSuvoBodyType("Picture_Print_Measure_Body_Type_Judge_Table_SUVO582", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintSUVO582

namespace ModResultPrintSUVO582Real {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_SUVO582(platform::Recordset& rs) {
    drawSuvoBodyType("REAL_Picture_Print_Measure_Body_Type_Judge_Table_SUVO582", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintSUVO582Real
