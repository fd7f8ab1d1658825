/*
 * Shapes and fills the grid from which measurements are exported. The model and country fix the
 * column count of 35, 50 or 57, and with it the heading text and the widths; the unit hides
 * further columns. GridMeasure_GridSetting has to run first: it sets headings, rows and widths.
 * Display_Grid_Member_Measure_Info_For_Convert can then add sets of rows one after another,
 * starting each time at the row it last returned. A column number stands for a heading's place in
 * the lists, so headings, widths and count have to change together.
 */
#include "history/export_grid.h"

#include "database/grid_setup.h"
#include "database/measure_history_rows.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_window.h"
#include "foundation/model_lists.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"

#include <QFontMetrics>

#include <vector>

using platform::FlexGrid;

namespace search_measure_data {

namespace {

constexpr const char* kBaseHeading =
    "Date|Time|ID Number|Member Name|Sex|Age|A.M.B.|Height|Weight|P.B.F.|M.B.F.|L.B.M.|T.B.W.|S.L.M.|B.M.I.|"
    "Fatness|Std. WT|Waist|W.H.R.|B.M.R.|T.E.E.|Impedance|BCM In Water|BCM Out Water| EDEMA JUDGE|PROTEIN|MINERAL|"
    "Systolic|Mean Press|Diastolic|Pulse|P.R.P.|Index|Runo Height|Runo Weight";
// Headings that name the extra columns' values (the keys' own default names none).
constexpr const char* kExtraHeading =
    "Body Type|W.H.R. Level|V.F.A.|Visceral Fat|Subcutaneous Fat|Fat Left Arm|Fat Right Arm|Fat Left Leg|"
    "Fat Right Leg|Fat Trunk|Muscle Left Arm|Muscle Right Arm|Muscle Left Leg|Muscle Right Leg|Muscle Trunk";
constexpr const char* kGoalHeading =
    "G.Target PBF|G.Predicted Weight|G.Predicted Fat Mass|G.Control|W.Target PBF|W.Min Weight|W.Fat Mass";

QString model() { return strSelectMachine.trimmed().toUpper(); }
bool isTL520() { return model() == QLatin1String("TRELLIMAR 520"); }
bool japanDelkar() { return strMultiCountry == "JAPAN" && model() == QLatin1String("DELKAR DORE"); }
bool chinaDelkar2() { return strMultiCountry == "CHINA" && model() == QLatin1String("DELKAR DORE II"); }
bool isRuno() { return Is_One_Of(model(), {"SUVO RUNO", "RUNO 627"}); }

bool inFourModels() { return Is_One_Of(model(), {"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"}); }
bool inSixModels() { return Is_One_Of(model(), {"NUVA", "NUVEK", "EZA 461", "EZA 868", "TRELLIMAR 527", "BREV 240"}); }
bool inElevenModels() {
    return Is_One_Of(model(), {"NUVA", "NUVEK", "QALM 810", "QALM 610", "QALM 410", "SUVO 582 DORE", "BREV 240",
                               "TRELLIMAR 520", "TRELLIMAR 527", "EZA 461", "EZA 868"});
}
bool inWaistGroup() {
    return Is_One_Of(model(), {"QALM 810", "QALM 610", "QALM 410", "NUVA", "DELKAR DORE II", "DELKAR DORE",
                               "PYRANO DORE", "OBRU 6.6 DORE", "SUVO 582 DORE", "TRELLIMAR 520", "TRELLIMAR 527",
                               "BREV 240", "EZA 461", "EZA 868"});
}

// The width of column 0 to 34 before the unit and TRELLIMAR 520 overrides.
int Base_Width(int col) {
    const bool japan = strMultiCountry == "JAPAN";
    const bool german = strMultiCountry == "GERMAN";
    switch (col) {
    case 0:
    case 1: return 1875;
    // An ID number gets 195 twips a character from 18 characters up, and at any length for the
    // four models: 10 characters give 1950 there and 1500 elsewhere.
    case 2: return inFourModels() || intUsedIDNumberLength >= 18 ? intUsedIDNumberLength * 195 : 1500;
    case 3: return 3000;
    // The model is asked before the country: a RUNO 627 in GERMAN gets 2250, not 2700.
    case 9: return isRuno() ? 2250 : german ? 2700 : 1500;
    case 12: return german ? 1800 : 1500;
    case 14: return isRuno() ? 3000 : 1500;
    case 15: return isRuno() ? 1950 : 1500;
    case 16: return german ? 2250 : 1500;
    case 17: return japan && inWaistGroup() && tfWaistDisplayState ? 1650 : 0;
    case 18: return german ? 2250 : 2850;
    case 19: return german ? 3750 : 1500;
    case 20: return german ? 4500 : 2850;
    case 21: return german ? 2250 : 1800;
    case 22:
    case 23:
        if (!japan) return model() == QLatin1String("DELKAR DORE II") ? 1560 : 0;
        // JAPAN turns the rule round: elsewhere only DELKAR DORE II shows these two columns, here
        // all but the eleven models do.
        return inElevenModels() ? 0 : 1560;
    case 24:
        if (Is_One_Of(model(), {"SUVO 582 DORE", "PLUSOMRE 414", "SUVO RUNO", "RUNO 627"})) return 0;
        if (!japan)
            return Is_One_Of(model(), {"DELKAR DORE II", "DELKAR DORE"}) ||
                           (strMultiCountry == "KOREA" && model() == QLatin1String("QALM 810"))
                       ? 2100
                       : 0;
        return inElevenModels() ? 0 : 2100;
    case 25:
    case 26: return 1650;
    case 27:
    case 28:
    case 29: return german ? 3150 : 1650;
    case 30: return german ? 1500 : 1650;
    case 31:
        // ENGLISH hides this column for six models and the other countries for four, so NUVA has 0
        // in ENGLISH and 1650 in KOREA.
        if (strMultiCountry != "ENGLISH" && inFourModels()) return 0;
        if (strMultiCountry == "ENGLISH" && inSixModels()) return 0;
        return 1650;
    case 32: return 0;
    case 33:
    case 34:
        if (isRuno()) return strMultiCountry == "ENGLISH" ? 2250 : 1950;
        return model() == QLatin1String("PLUSOMRE 414") && tfOmreRunoDisplay ? 1950 : 0;
    default: return 1500;  // 4 to 8, 10, 11, 13
    }
}

// Hidden for a member kept in pounds.
constexpr int kPoundHidden[] = {6, 13, 15, 20, 25, 26, 28, 31};
// Shows four goal columns; the wrestler columns 54 to 56 have no entry and stay at 0.
constexpr std::pair<int, int> kTL520Goal[] = {{50, 2550}, {51, 3000}, {52, 3150}, {53, 2550}};

// Measures the heading in row 0 with 8 pixels of room, so the headings must be set before.
int Heading_Width(FlexGrid* grid, int col) {
    const QFontMetrics fm(grid->font());
    return platform::pixelsToTwips(fm.horizontalAdvance(grid->TextMatrix(0, col)) + 8);
}

// 35 base columns, 15 extra ones for 50, and 7 goal and wrestler ones for 57.
int Column_Count() { return japanDelkar() || chinaDelkar2() ? 50 : isTL520() ? 57 : 35; }

}  // namespace

QString Export_Grid_Heading_Text() {
    const QString base = GetString_ofINI("INI_CONVERT_TO_FILE", "strGridMemberMeasureInfo", kBaseHeading);
    if (japanDelkar() || chinaDelkar2())
        return base + "|" + GetString_ofINI("INI_GRID_TORVANELFRM", "strGridAddMemberMeasureInfo", kExtraHeading);
    if (isTL520())
        return GetString_ofINI("INI_CONVERT_TO_FILE", "strGridMemberMeasureInfo_GoalWrestler",
                               QString(kBaseHeading) + "|" + kExtraHeading + "|" + kGoalHeading);
    return base;
}

void GridMeasure_GridSetting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasure_GridSetting", 4);
    if (!grid) return;
    grid->setCols(Column_Count());
    grid->setFormatString(Export_Grid_Heading_Text());
    // Set once more after the headings, so the model's count stands whatever number of headings
    // the language text holds.
    grid->setCols(Column_Count());
    grid->setRows(41);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, 385);
    MeasureInfo_Simple_ColWidth_Setting(grid);
    if (QWidget* frame = grid->parentWidget()) Set_Twips_Width(grid, Twips_Width(frame) - 350);
}

// Collects the widths in an array, where later steps overwrite earlier ones: base, pounds, then
// TRELLIMAR 520. For a German member in pounds column 20 starts at 4500 and ends at 0. The grid is
// hidden meanwhile and shown again only if it was visible.
void MeasureInfo_Simple_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_Simple_ColWidth_Setting", 4);
    if (!grid) return;
    const bool wasVisible = grid->isVisible();
    grid->hide();
    const int cols = grid->Cols();
    std::vector<int> width(static_cast<size_t>(cols), 0);
    const auto set = [&width, cols](int c, int value) {
        if (c < cols) width[static_cast<size_t>(c)] = value;
    };
    // Only the 50-column grids show extra headings; at 57 columns, 35 to 49 keep the starting 0.
    if (cols == 50)
        for (int c = 35; c < 50; ++c) set(c, Heading_Width(grid, c) + (c == 35 ? 700 : 100));
    if (chinaDelkar2())
        for (const int c : {35, 36, 37, 40, 41, 42, 43, 44}) set(c, 0);
    for (int c = 0; c < 35; ++c) set(c, Base_Width(c));
    if (tfCurrentIsKgLb)
        for (const int c : kPoundHidden) set(c, 0);
    if (isTL520()) {
        // Systolic to P.R.P. are hidden for this model, after the base widths have set them.
        for (int c = 27; c <= 31; ++c) set(c, 0);
        for (const auto& [c, value] : kTL520Goal) set(c, value);
    }
    const bool japan = strMultiCountry == "JAPAN";
    for (int c = 0; c < cols; ++c) {
        grid->setColWidth(c, width[static_cast<size_t>(c)]);
        grid->setColAlignment(c, japan && (c == 33 || c == 34) ? 1 : 4);
    }
    grid->setLeftCol(0);
    grid->setCol(0);
    grid->setScrollBars(3);
    if (wasVisible) grid->show();
}

// Appends rows and returns the next free grid row. A missing grid, a closed set or one at its end
// adds nothing and returns firstRow, so the caller can carry on with the same row number.
int Display_Grid_Member_Measure_Info_For_Convert(FlexGrid* grid, platform::Recordset rs, int firstRow,
                                                 bool& tfRowIsKgLb, int rowLimit) {
    const QString name = "Display_Grid_Member_Measure_Info_For_Convert";
    Fill_LogSave("FUNCTIOM", name, 4);
    if (!grid || !rs.IsOpen() || rs.IsEOF()) return firstRow;
    // Room for the rows of this set at once, 385 twips each.
    int count = rs.RecordCount() - rs.AbsolutePosition();
    if (rowLimit >= 0) count = std::min(count, rowLimit);
    // With firstRow 1 and 100 rows, needed is 101: a grid of 41 rows grows and rows 41 to 100 get
    // their height. The same 101 is returned as the next free row.
    const int rows = grid->Rows(), needed = firstRow + count;
    if (rows < needed) {
        grid->setRows(needed);
        for (int r = rows; r < needed; ++r) grid->setRowHeight(r, 385);
    }
    // The rows' texts are made when they are first shown, sorted or saved.
    Defer_Measure_Export_Rows(grid, firstRow, std::move(rs), count, Load_Measure_History_Words(), tfRowIsKgLb, name);
    return needed;
}

}  // namespace search_measure_data
