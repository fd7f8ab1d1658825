// The body-fat change lines at the foot of the EZA sheet: the member's previous
// measurement above and the shown one below, each with its date, weight, fat
// mass and muscle mass. The previous one is the member's measurement just before
// the shown one (never a later one), found by a query of the member's rows; on a
// member's first measurement its line carries the kit's grey note that there is none.
#include "database/measure_queries.h"
#include "database/settings.h"
#include "foundation/export_records.h"
#include "foundation/locale.h"
#include "platform/canvas.h"
#include "platform/dao.h"
#include "platform/vbformat.h"
#include "sheets/engine/composition_change.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/eza/eza_sections.h"

namespace {

using F = EZA_Field;

// Date, weight, fat mass, muscle mass of one line; "0" until read.
struct Change_Line {
    QString items[4] = {"0", "0", "0", "0"};
    bool read = false;
};

constexpr const char* kColumns[4] = {"received_date", "weight", "mbf_quantity", "muscle_quantity"};
constexpr float kItemX[4] = {140, 161, 176, 191};
constexpr F kCurrentFields[4] = {F::change_date_1, F::change_weight_1, F::change_mbf_1, F::change_muscle_1};
constexpr F kPreviousFields[4] = {F::change_date_2, F::change_weight_2, F::change_mbf_2, F::change_muscle_2};

void readLine(kit::SectionRun& run, const platform::Recordset& rows, Change_Line& line) {
    line.read = true;
    run.step([&] {
        if (kit::Field_Is_Null(rows, kColumns[0])) return;
        line.items[0] = platform::vbFormatDate(rows.Fields(kColumns[0]).toDate(), strShortDateFormat);
    });
    for (int i = 1; i < 4; ++i)
        run.step([&] {
            if (kit::Field_Is_Null(rows, kColumns[i])) return;
            line.items[i] = platform::vbCStr(static_cast<float>(kit::Field_Val(rows, kColumns[i])));
        });
}

struct Change_Kind {
    const char* name;
    bool printer;  // the standard sheet's printer: 7 point
    bool japanSheet, storeExport;
};

void drawChange(const Change_Kind& kind, platform::Canvas& target, platform::Recordset& rs) {
    kit::SectionRun run(kind.name, &target);
    Change_Line current, previous;
    const bool german = !kind.japanSheet && strMultiCountry == QLatin1String("GERMAN");
    const float dx = german ? 2.5f : 0, dy = german ? -30.5f : 0;
    run.step([&] {
        target.SetFontSize(kind.printer ? 7 : 8);
        target.SetFontBold(false);
    });
    platform::Recordset rows;
    run.step([&] { rows = EZA_Last_Two_Measures(rs, "received_date, weight, mbf_quantity, muscle_quantity"); });
    if (!rows.IsOpen() || rows.IsEOF()) return;
    run.step([&] { target.SetFontName(EZA_Font_Name(strMultiCountry, kind.japanSheet)); });
    rows.MoveFirst();
    readLine(run, rows, current);
    rows.MoveNext();
    if (!rows.IsEOF()) readLine(run, rows, previous);
    rows.Close();

    const auto print = [&](const Change_Line& line, float y, const F (&fields)[4], bool previousLine) {
        for (int i = 0; i < 4; ++i)
            run.step([&] {
                const QString& item = line.items[i];
                const bool shown = i == 0 ? (!previousLine || platform::vbVal(item) != 0) : platform::vbVal(item) != 0;
                if (!shown) return;
                target.SetCurrentX(kItemX[i] + dx);
                target.SetCurrentY(y);
                target.Print(i == 0 ? item : platform::vbFormat(static_cast<float>(platform::vbVal(item)), "#0.0"));
            });
        if (!kind.storeExport) return;
        for (int i = 0; i < 4; ++i) {
            QString item = line.items[i];
            // The JAPAN sheet leaves empty what was not measured or not read.
            if (kind.japanSheet && (i == 0 ? !line.read : platform::vbVal(item) == 0)) item.clear();
            EZA_Data_For_Interface.set(fields[i], item);
        }
    };
    print(current, kind.japanSheet ? 278.6f : 278 + dy, kCurrentFields, false);
    const float previousY = kind.japanSheet ? 273.6f : german ? 241 : 273;
    print(previous, previousY, kPreviousFields, true);
    if (!previous.read)
        run.step([&] {
            kit::Draw_No_History_Note(target, kItemX[0] + dx, previousY, "strChangeNoHistory", "No earlier measurements");
        });
}

}  // namespace

namespace ModResultPrintEZACommon {
void Picture_Print_Body_Fat_Change_EZA(platform::Recordset& rs) {
    drawChange({"Picture_Print_Body_Fat_Change_EZA", false, false, true}, Sheet_Page1_Target(), rs);
}
}  // namespace ModResultPrintEZACommon

namespace ModResultPrintEZACommonReal {
void Real_Picture_Print_Body_Fat_Change_EZA(platform::Recordset& rs) {
    drawChange({"Real_Picture_Print_Body_Fat_Change_EZA", true, false, false}, Sheet_Printer(), rs);
}
}  // namespace ModResultPrintEZACommonReal

namespace ModResultPrintEZA461JPN {
void Picture_Print_Body_Fat_Change_EZA461_JPN(platform::Recordset& rs, int16_t target) {
    drawChange({"Picture_Print_Body_Fat_Change_EZA461_JPN", false, true, true}, EZA461_JPN_Target(target), rs);
}
}  // namespace ModResultPrintEZA461JPN
