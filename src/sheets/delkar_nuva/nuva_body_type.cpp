// The body type of the NUVA and NUVEK sheet: the mark picture in the cell of the
// 3 x 3 chart that the body-fat code names (or, for an edema judgement, a note
// instead), and outside JAPAN the body-type comment of the cell by age and sex
// at the foot of the page (comment 0 for a measurement below 3 % body fat). On
// screen the name (or the note) goes into export field 44 and the Language.ini
// comment into field 43.
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/delkar_nuva/delkar_nuva_sections.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/comment_db.h"
#include "sheets/engine/edema_mark.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace {

using F = NUVA_Field;
constexpr int f(F field) { return static_cast<int>(field); }

// The mark's top-left corner by column (left, middle, right) and row (top, middle, bottom).
constexpr float kMarkX[3] = {130.2f, 152.5f, 175};
constexpr float kMarkY[3] = {51, 69.5f, 88};

void drawBodyType(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer) {
    kit::SectionRun run(name, &target);
    if (!kit::Has_Row(rs)) return;
    FixedFieldRecord* record = printer ? nullptr : &NUVA_Data_For_Interface;
    const auto store = [&](F field, const QString& text) {
        if (record) record->setAt(f(field), text);
    };
    int16_t age = 0;
    QString sex = QStringLiteral("1");
    kit::Body_Type_Codes codes;
    int edema = 0;
    run.step([&] { age = static_cast<int16_t>(kit::Field_Whole(rs, "age")); });
    run.step([&] {
        if (!kit::Field_Is_Null(rs, "sex")) sex = kit::Field_Text(rs, "sex");
    });
    run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); });
    run.step([&] { edema = kit::Field_Whole(rs, "bujong_judge"); });
    if (edema == 3) {
        run.step([&] {
            if (Country_Is("JAPAN")) {
                target.SetFontName(QString::fromUtf8("ＭＳ ゴシック"));
                target.SetFontSize(9);
            } else if (Country_Is("ENGLISH")) {
                target.SetFontName(QStringLiteral("arial"));
                target.SetFontSize(8);
            } else {
                target.SetFontName(QString::fromUtf8("굴림"));
                target.SetFontSize(9);
            }
            const QString note = GetString_ofINI("INI_BODY_TYPE_EDEMA", "strBodyTypeSecondEdema  ", "");
            Print_Text_At(target, 130, 40.5, note);
            store(F::body_type_name, note);
        });
        return;
    }
    const kit::Body_Type_Cell cell = kit::Body_Type_Cell_Of(codes);
    int16_t comment = 0;
    run.step([&] { comment = kit::Body_Type_Comment_Number(cell, age, sex); });
    run.step([&] {
        target.PaintPicture(kit::Edema_Mark_Picture(), kMarkX[cell.column], kMarkY[cell.row], 6, 8);
    });
    run.step([&] { store(F::body_type_name, kit::Body_Type_Word(cell)); });
    run.step([&] {
        target.SetForeColor(platform::vbBlack);
        target.SetFontBold(true);
        target.SetFontSize(10);
    });
    if (Country_Is("JAPAN")) return;
    run.step([&] {
        if (kit::Field_Val(rs, "pbf_rate") < 3) comment = 0;
    });
    QString title;
    run.step([&] {
        title = GetString_ofINI("INI_TOTAL_JUDGE", "strTotalJudgeCommnetTitle", "");
        Print_Text_At(target, 10, 228, title);
    });
    QString text;
    const bool english = Country_Is("ENGLISH");
    run.step([&] {
        if (english) {
            text = Load_Comment_String(comment, 0);
        } else {
            text = GetString_ofINI("INI_QALM410_BODY_TYPE_COMMENT", "QALM410_" + QString::number(comment), "");
            store(F::body_type_comment, QString(text).replace(',', ' ').replace('|', ' '));
        }
    });
    run.step([&] {
        target.SetFontBold(false);
        target.SetFontSize(printer && english ? 8 : 9);
        if (text.isEmpty()) return;
        float y = 234;
        for (const QString& line : text.split('|')) {
            Print_Text_At(target, 10, y, line);
            y += 4;
        }
    });
    run.step([&] {
        target.SetFontBold(false);
        target.SetFontSize(9);
        Print_Text_At(target, 10, 285, GetString_ofINI("INI_TOTAL_JUDGE", "strJudgeFixedComment", title));
    });
}

}  // namespace

namespace ModResultPrintNUVA {
void Picture_Print_Measure_Body_Type_Judge_Table_NUVA(platform::Recordset& rs) {
    drawBodyType("Picture_Print_Measure_Body_Type_Judge_Table_NUVA", Sheet_Page1_Target(), rs, false);
}
}  // namespace ModResultPrintNUVA

namespace ModResultPrintNUVAReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_NUVA(platform::Recordset& rs) {
    drawBodyType("REAL_Picture_Print_Measure_Body_Type_Judge_Table_NUVA", Sheet_Printer(), rs, true);
}
}  // namespace ModResultPrintNUVAReal
