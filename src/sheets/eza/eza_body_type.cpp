// The body-type marks of the EZA sheet on the background's 3 x 3 grid: a filled
// dot in the cell of the measurement's body-fat code and an open square in the
// cell of the member's previous measurement; an edema judgement prints its text
// instead. The cell's name goes into the export record.
#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "sheets/engine/body_type_cell.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_sections.h"

namespace {

// Left edge of a cell by head code 0..10, top edge by tail code 0..9 (screen and
// JAPAN sheet; the standard printer's upper band sits 0.3 mm lower).
constexpr float kCellX[11] = {132, 138, 143.5f, 153, 156.875f, 160.75f, 164.625f, 168.5f, 178, 183.75f, 189.5f};
constexpr float kCellY[10] = {98.7f, 89.7f, 79.3f, 70.3f, 62, 59.1f, 56.2f, 53.3f, 50.4f, 47.5f};
constexpr float kCellYPrinter[10] = {98.7f, 89.7f, 79.3f, 70.3f, 62.3f, 59.4f, 56.5f, 53.6f, 50.7f, 47.8f};
constexpr float kCell = 2.5f;

// The edema text's font by country.
void edemaFont(platform::Canvas& target, bool japanSheet) {
    const bool small = strMultiCountry == QLatin1String("ENGLISH") || (!japanSheet && strMultiCountry == QLatin1String("GERMAN"));
    target.SetFontName(EZA_Font_Name(strMultiCountry, japanSheet));
    target.SetFontSize(small ? 8 : 9);
}

void drawBodyType(const char* name, platform::Canvas& target, platform::Recordset& rs, bool printer,
                  bool japanSheet, ExportRecord<EZA_Field>* record) {
    kit::SectionRun run(name, &target);
    if (!rs.IsOpen()) return;
    const float* cellY = printer ? kCellYPrinter : kCellY;
    const auto store = [&](const QString& text) {
        if (record) record->set(EZA_Field::body_type_edema, text);
    };
    kit::Body_Type_Codes codes;
    int edema = 0;
    if (!run.step([&] { codes = kit::Body_Type_Codes_Of(kit::Field_Text(rs, "fat_xy")); })) codes = {};
    run.step([&] { edema = kit::Field_Whole(rs, "bujong_judge"); });
    if (edema == 3) {
        run.step([&] {
            const QString text = GetString_ofINI("INI_BODY_TYPE_EDEMA", "strBodyTypeSecondEdema  ", QString());
            edemaFont(target, japanSheet);
            target.SetCurrentX(132);
            target.SetCurrentY(39.1);
            target.Print(text);
            store(text);
        });
        return;
    }
    QString word;
    run.step([&] { word = kit::Body_Type_Word(kit::Body_Type_Cell_Of(codes)); });
    run.step([&] {
        platform::Recordset rows = EZA_Last_Two_Measures(rs, "fat_xy");
        if (!rows.IsOpen() || rows.IsEOF()) return;
        rows.MoveFirst();
        target.SetFillStyle(platform::vbFSSolid);
        target.SetFillColor(platform::vbBlack);
        target.Circle(kCellX[codes.head] + kCell / 2, cellY[codes.tail] + kCell / 2, 1);
        target.SetFillStyle(platform::vbFSTransparent);
        rows.MoveNext();
        if (rows.IsEOF()) return;
        // A previous measurement without a code has no cell: no square.
        const QString previous = kit::Field_Text(rows, "fat_xy");
        if (previous.isEmpty()) return;
        const kit::Body_Type_Codes p = kit::Body_Type_Codes_Of(previous);
        target.LineBox(kCellX[p.head], cellY[p.tail], kCellX[p.head] + kCell, cellY[p.tail] + kCell);
    });
    store(word);
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Measure_Body_Type_Judge_Table_EZA(platform::Recordset& rs) {
    drawBodyType("Picture_Print_Measure_Body_Type_Judge_Table_EZA", Sheet_Page1_Target(), rs, false, false,
                 &EZA_Data_For_Interface);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void REAL_Picture_Print_Measure_Body_Type_Judge_Table_EZA(platform::Recordset& rs) {
    drawBodyType("REAL_Picture_Print_Measure_Body_Type_Judge_Table_EZA", Sheet_Printer(), rs, true, false, nullptr);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Measure_Body_Type_Judge_Table_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    drawBodyType("Picture_Print_Measure_Body_Type_Judge_Table_EZA461_JPN", EZA461_JPN_Target(target), rs, false, true,
                 &EZA_Data_For_Interface);
}
}  // namespace ModResultPrintEZA461JPN
