/*
 * Marks a measurement's body type on a grid of 11 columns by 10 rows and stores the type's name
 * for export. The code text gives the cell, the cell gives the place of a small filled square, and
 * one of two name tables gives the text. An edema judgement of 3 replaces all of this with a note.
 * The mark is drawn before the name is stored, because the outcome of the drawing step decides
 * whether the name or an empty text goes into the record.
 */
#include "sheets/engine/body_type_grid.h"

#include "database/settings.h"
#include "foundation/interface_state.h"
#include "foundation/language_ini.h"
#include "platform/canvas.h"
#include "sheets/engine/section_run.h"
#include "sheets/engine/sheet_row.h"
#include "sheets/engine/sheet_state.h"
#include "sheets/engine/text_placement.h"

namespace kit {

namespace {

struct Type_Name {
    const char* key;
    const char* name;
};
constexpr Type_Name kLowfat{"strLowfat", "Low fat"}, kThin{"strThin", "Thin"},
    kLowMuscular{"strLowMuscular", "Low Muscular"}, kThinFat{"strThinFat", "Thin Fat"},
    kLowfatMuscular{"strLowfatMuscular", "Low fat Muscular"}, kStandard{"strStandard", "Standard"},
    kOverFat{"strOverFat", "Over-fat %"}, kBorderLine{"strBorderLine", "Border line"},
    kOverWeightMuscular{"strOverWeightMuscular", "Over Weight Muscular"}, kOverWeight{"strOverWeight", "Over Weight"},
    kObeseI{"strObeseI", "Obese I"}, kObeseII{"strObeseII", "Obese II"}, kObeseIII{"strObeseIII", "Obese III"},
    kAthletic{"strAthletic", "Athletic"};
// Columns 0-9 by column group (0-2, 3-7, 8-9) and row pair; column 10 by row.
constexpr Type_Name kTypeNames[3][5] = {
    {kLowfat, kThin, kLowMuscular, kThinFat, kThinFat},
    {kLowfatMuscular, kStandard, kOverFat, kBorderLine, kThinFat},
    {kOverWeightMuscular, kOverWeight, kBorderLine, kObeseI, kObeseII},
};
// One name a row, since the names here do not change on row pairs: "Obese I" covers rows 4 to 6
// and "Obese II" rows 7 and 8.
constexpr Type_Name kTypeNames10[10] = {kAthletic, kAthletic, kBorderLine, kBorderLine, kObeseI,
                                        kObeseI,   kObeseI,   kObeseII,    kObeseII,    kObeseIII};

int codeDigit(QChar c) { return c.isDigit() ? c.digitValue() : 0; }

}  // namespace

// An empty code returns false and leaves the cell as it was, where Body_Type_Codes_Of would give
// 0, 0. Otherwise the column is 0 to 10 and the row 0 to 9: ":7" is column 10, row 7.
bool Body_Type_Grid_Cell_Of(const QString& fatXy, Grid_Cell& cell) {
    if (fatXy.isEmpty()) return false;
    const QChar first = fatXy.front();
    cell = {first == ':' || first == ';' ? 10 : codeDigit(first), codeDigit(fatXy.back())};
    return true;
}

QString Body_Type_Grid_Name(const Grid_Cell& cell) {
    const int column = cell.column, row = cell.row;
    if (column < 0 || column > 10 || row < 0 || row > 9) return QString();
    // The table is indexed by column group first, then row pair: column 5, row 4 is group 1, pair
    // 2, "Over-fat %". The range test above has to come first, as neither index is checked here.
    const Type_Name& n = column == 10 ? kTypeNames10[row] : kTypeNames[column <= 2 ? 0 : column <= 7 ? 1 : 2][row / 2];
    return GetString_ofINI("INI_QALM810_BODY_TYPE_COMMENT", n.key, n.name);
}

QString Body_Type_Grid_Name_OBRU(const Grid_Cell& cell) {
    const int column = cell.column, row = cell.row;
    if (column < 0 || column > 10 || row < 0 || row > 9) return QString();
    static constexpr Type_Name kThinner{"strThinner", "Thinner"}, kObruThin{"strThin", "Thin"},
        kObruOverFat{"strOverFat", "Over_fat%"}, kLowFatMuscular{"strLowFatMuscular", "Low fat Muscular"},
        kObruStandard{"strStandard", "Standard"}, kMuscular{"strMuscular", "Muscular"},
        kObruOverWeight{"strOverWeight", "Over Weight"}, kObruBorderLine{"strBorderLine", "Border line"},
        kObruObeseI{"strObeseI", "Obese I"}, kObruObeseII{"strObeseII", "Obese II"};
    // Column groups 0; 1-2; 3-7; 8; 9-10 by row pair.
    static constexpr Type_Name kNames[5][5] = {
        {kThinner, kThinner, kObruOverFat, kObruOverFat, kObruOverFat},
        {kObruThin, kObruThin, kObruOverFat, kObruOverFat, kObruOverFat},
        {kLowFatMuscular, kObruStandard, kObruOverFat, kObruOverFat, kObruOverFat},
        {kMuscular, kObruOverWeight, kObruBorderLine, kObruObeseI, kObruObeseII},
        {kMuscular, kObruOverWeight, kObruObeseI, kObruObeseI, kObruObeseII},
    };
    // Column 10 has no table of its own here and shares the last group with column 9. Column 8,
    // row 7 is group 3, pair 3, "Obese I".
    const int group = column == 0 ? 0 : column <= 2 ? 1 : column <= 7 ? 2 : column == 8 ? 3 : 4;
    const Type_Name& n = kNames[group][row / 2];
    return GetString_ofINI("INI_OBRU_BODY_TYPE_COMMENT", n.key, n.name);
}

void Draw_Body_Type_Grid(SectionRun& run, platform::Canvas& target, const platform::Recordset& rs,
                         const Body_Type_Grid& grid) {
    if (!Has_Row(rs)) return;
    // A printer run has no record, so setName does nothing there and the export field is written
    // by the screen run alone.
    FixedFieldRecord* const record = grid.printer ? nullptr : grid.record;
    const auto setName = [&](const QString& text) {
        if (record && grid.nameField >= 0) record->setAt(grid.nameField, text);
    };
    // Stays 0 when the test is switched off, so the grid is then drawn whatever the judgement
    // column holds.
    int edema = 0;
    if (grid.edemaTest) run.step([&] { edema = Field_Whole(rs, "bujong_judge"); });
    if (edema == 3) {
        const Grid_Edema_Note& e = grid.edema;
        run.step([&] {
            Set_Panel_Font(target, e.font);
            const QString note =
                GetString_ofINI("INI_BODY_TYPE_EDEMA", "strBodyTypeEdema  ",
                                e.japaneseDefault && Country_Is("JAPAN")
                                    ? QString::fromUtf8("(浮腫の場合は体型判定未表示)")
                                    : QString());
            // The default is empty unless the Japanese one applies, so without a text in the
            // language file nothing is printed. An exported note is still stored, even when empty.
            if (!note.isEmpty()) Print_Text_At(target, Value_In(e.x, e.xIn), Value_In(e.y, e.yIn), note);
            if (e.exported) setName(note);
        });
        return;
    }
    Grid_Cell cell;
    // Without a code there is neither mark nor name, and the name field keeps what it had.
    if (!Body_Type_Grid_Cell_Of(Field_Text(rs, "fat_xy"), cell)) return;
    bool shifted = false;
    // One matching country in the list is enough to apply the offset.
    for (const char* country : grid.offsetIn) shifted = shifted || In_This_Country(country);
    const float dx = shifted ? grid.dx : 0, dy = shifted ? grid.dy : 0;
    const bool drawn = run.step([&] {
        if (cell.column > 10 || cell.row > 9) throw SheetError(9, "Subscript out of range");
        const auto& ys = cell.column == 10 ? grid.y10 : grid.y;
        const auto c = static_cast<size_t>(cell.column), r = static_cast<size_t>(cell.row);
        // The grid arrays hold cell edges, so the centre is midway between two neighbours: edges
        // 20 and 26 give 23. Column 10 therefore reads x[11], and row 9 reads ys[10].
        float cx = (grid.x[c] + grid.x[c + 1]) / 2 + dx, cy = (ys[r] + ys[r + 1]) / 2 + dy;
        if (grid.centres) {
            cx = grid.markX[c] + dx;
            cy = (cell.column == 10 ? grid.markY10 : grid.markY)[r] + dy;
        }
        // Unless the colour option counts everywhere, the screen mark is red regardless and only
        // the printed one follows the option.
        const bool red = grid.colourOptionEverywhere ? tfResultPrintColor : !grid.printer || tfResultPrintColor;
        const platform::VbColor color = red ? platform::vbRGB(255, 0, 0) : platform::vbBlack;
        target.LineFilledBox(cx - 1, cy + 1, cx + 1, cy - 1, color);
    });
    if (tfResultDrawForInterface)
        run.step([&] {
            // A mark that could not be drawn empties the name field, so no earlier name stays in
            // it.
            if (!drawn) return setName(QString());
            setName(grid.names == Grid_Names::Obru ? Body_Type_Grid_Name_OBRU(cell) : Body_Type_Grid_Name(cell));
        });
}

}  // namespace kit
