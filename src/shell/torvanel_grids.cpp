/*
 * Gives the main window's grids their headings, row and column counts, widths and alignments.
 * All_Grid_Setting runs one setting function for each grid, and those here size the grid first and
 * then call a separate column-width function, which can also run alone. The widths depend on
 * shared settings such as strSelectMachine, strMultiCountry, tfCurrentIsKgLb and
 * intUsedIDNumberLength, so a changed setting reaches a grid only when its functions run again. An
 * unwanted column gets width 0 instead of being removed, so the column numbers stay the same for
 * code that addresses cells by number.
 */
#include "shell/torvanel_grids.h"

#include "database/grid_setup.h"
#include "database/settings.h"
#include "foundation/language_ini.h"
#include "foundation/locale.h"
#include "foundation/logs.h"
#include "foundation/main_form.h"
#include "foundation/window_helpers.h"
#include "platform/flexgrid.h"
#include "platform/twips.h"
#include "shell/frm_torvanel.h"

#include <cmath>
#include <initializer_list>
#include <vector>

using platform::FlexGrid;

namespace {

constexpr const char* kGridSection = "INI_GRID_TORVANELFRM";
// A bar separates the headings, so the place in the text is the column number: ID_NUM is column 1,
// NAME 3 and HEIGHT 12. The width tables below use these numbers.
constexpr const char* kMemberHeader =
    "INDEX|ID_NUM|MEMBER_NO|NAME|SEX|AGE|CITIZEN_NO|ADDRESS|E-MAIL ADD|BIRTH|TELEPHONE|CALORY COMMENT|HEIGHT|"
    "HIRAGANA|JAPEN DATE|REGISTRATION DATE|REGISTRATION TIME|MEMO|Y/N|LIFE CORDER CPU No.|WEIGHT|TARGET PBF|"
    "WRESTLER MODE|Is KgLb";
constexpr const char* kMeasureHeader =
    "Date|Time|ID Number|Sex|Real Age|A.M.B.|Height|Weight|"
    "P.B.F.|M.B.F.|L.B.M.|T.B.W.|S.L.M.|B.M.I.|Fatness|Std. WT|Waist|W.H.R.|B.M.R.|T.E.E.|Impedance|"
    "BCM In Water|BCM Out Water|EDEMA JUDGE|Systolic|Mean Press|Diastolic|Pulse|P.R.P.|Index|Runo Height|Runo Weight";
constexpr const char* kBloodHeader = "Systolic|Mean Press|Diastolic|Pulse|P.R.P.";

constexpr int kLeft = 1;    // left-centre
constexpr int kCentre = 4;  // centre-centre

bool modelIs(std::initializer_list<const char*> models) {
    // The setting is trimmed and put in capitals, then compared whole, so the names passed in must
    // be in capitals. " Nuva " matches "NUVA", but "TRELLIMAR" does not match "TRELLIMAR 520".
    const QString model = strSelectMachine.trimmed().toUpper();
    for (const char* m : models)
        if (model == QLatin1String(m)) return true;
    return false;
}

bool isTL520() { return modelIs({"TRELLIMAR 520"}); }
bool kidsModel() { return modelIs({"SUVO RUNO", "RUNO 627"}); }
// Compared as it stands, without the trimming and capitals that modelIs applies.
bool country(const char* c) { return strMultiCountry == QLatin1String(c); }

// Rounds to the nearest twip instead of cutting off: 2325 at a ratio of 1.1 is 2557.5 before
// rounding and becomes 2558.
int scaled(int twips, float ratio) { return static_cast<int>(std::lrint(twips * static_cast<double>(ratio))); }

// Hides the grid while its columns change, so that it repaints once; its
// visibility is given back at the end.
class HiddenWhileWorking {
public:
    // isHidden reads the grid's own flag, not that of its parents, so a grid inside a hidden panel
    // is still given back as visible. The destructor restores the state on every way out; the grid
    // must outlive this object.
    explicit HiddenWhileWorking(FlexGrid* grid) : m_grid(grid), m_wasHidden(grid->isHidden()) { grid->hide(); }
    ~HiddenWhileWorking() { m_grid->setVisible(!m_wasHidden); }

private:
    FlexGrid* m_grid;
    bool m_wasHidden;
};

void setAllRowHeights(FlexGrid* grid, int twips) {
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, twips);
}

// Member list widths before scaling, for the columns that are shown.
struct Member_List_Widths {
    int id, name, sex, age, email, height, registrationDate;
};

Member_List_Widths memberListWidths(uint8_t layout) {
    // Layout 1 leaves e-mail, height and registration date at 0 and so shows four columns; the
    // other layout shows seven. In layout 1 a wide ID takes its room from name, sex and age: the
    // widths add up to 6330 instead of 6600.
    const bool wide = Grid_Wide_IDs();
    const bool german = country("GERMAN");
    // Each digit gets 195 twips, so an 18-digit ID needs 3510. Layout 1 does not use this value.
    const int wideId = intUsedIDNumberLength * 195;
    // A 20-digit ID and the female sex whole in every country's font.
    if (layout == 1) return wide ? Member_List_Widths{3180, 1500, 1050, 600, 0, 0, 0}
                                 : Member_List_Widths{2250, 1950, 1200, 1200, 0, 0, 0};
    if (!wide) return {2325, 3075, 1200, 1200, german ? 2205 : 2655, 1500, german ? 3150 : 2700};
    if (german) return {wideId, 3075, 1350, 750, 2205, 1050, 3150};
    return {wideId, 3075, 945, 855, 2655, 1350, 2700};
}

// The column widths (twips) and alignments of the measurement list.
struct Measure_List_Layout {
    std::vector<int> widths;
    std::vector<int> align;
};

// Models whose BCM columns stay hidden in "JAPAN" (and whose EDEMA column does too).
bool japanHidesBodyWater() {
    return modelIs({"NUVA", "NUVEK", "QALM 810", "QALM 610", "QALM 410", "BREV 240", "SUVO 582 DORE", "TRELLIMAR 520",
                    "TRELLIMAR 527", "EZA 461", "EZA 868"});
}

bool waistShown() {
    return country("JAPAN") && tfWaistDisplayState &&
           modelIs({"QALM 810", "QALM 610", "QALM 410", "TRELLIMAR 520", "NUVA", "DELKAR DORE II", "DELKAR DORE",
                    "PYRANO DORE", "OBRU 6.6 DORE", "SUVO 582 DORE"});
}

// The kids models show these columns at all times, PLUSOMRE 414 only while tfOmreRunoDisplay is
// set.
bool runoColumnsShown() { return kidsModel() || (modelIs({"PLUSOMRE 414"}) && tfOmreRunoDisplay); }

int bodyWaterWidth() {
    // The lists work in opposite ways: outside "JAPAN" only the named model shows the columns,
    // while in "JAPAN" every model does except those in japanHidesBodyWater.
    if (!country("JAPAN")) return modelIs({"DELKAR DORE II"}) ? 1560 : 0;
    return japanHidesBodyWater() ? 0 : 1560;
}

int edemaWidth() {
    // These models have no EDEMA column in any country, so they are ruled out before the country
    // is looked at. Outside "JAPAN" the two DELKAR models always show it, but QALM 810 only in
    // "KOREA".
    if (modelIs({"SUVO 582 DORE", "PLUSOMRE 414"}) || kidsModel()) return 0;
    if (!country("JAPAN"))
        return modelIs({"DELKAR DORE II", "DELKAR DORE"}) || (modelIs({"QALM 810"}) && country("KOREA")) ? 2100 : 0;
    return japanHidesBodyWater() ? 0 : 2100;
}

// Needs at least 32 columns, because places 0 to 31 are written without a test. Widths start at 0,
// so a column that no later line names stays hidden.
Measure_List_Layout measureListLayout(int cols) {
    Measure_List_Layout l;
    l.widths.assign(cols, 0);
    std::vector<int>& w = l.widths;
    const bool kids = kidsModel();
    // Base table.
    w[0] = w[1] = 1875;
    w[2] = Grid_Wide_IDs() ? intUsedIDNumberLength * 195 : 1500;
    for (int c = 3; c <= 7; ++c) w[c] = 1500;
    w[8] = kids ? 2250 : 1500;
    w[9] = w[10] = w[11] = w[12] = 1500;
    w[13] = kids ? 3000 : 1500;
    w[14] = kids ? 1950 : 1500;
    w[15] = 1500;
    w[16] = waistShown() ? 1650 : 0;
    w[17] = 2850;
    w[18] = 1500;
    w[19] = 2850;
    w[20] = 1800;
    w[21] = w[22] = bodyWaterWidth();
    w[23] = edemaWidth();
    w[24] = w[25] = w[26] = 1650;
    w[27] = 3300;
    w[28] = Grid_PRP_Model() ? 1650 : 0;
    w[29] = 0;
    // Kids models get 2250 in "ENGLISH" and 1950 elsewhere; another model gets 1950 if it shows
    // these columns and 0 if not.
    w[30] = w[31] = kids ? (country("ENGLISH") ? 2250 : 1950) : runoColumnsShown() ? 1950 : 0;
    // Overwrites the base table, so it has to come after it. It leaves out the columns the base
    // table may hide, such as 16, 21 to 23 and 28, so none of them reappears.
    if (country("GERMAN")) {
        w[8] = 2700, w[11] = 1800, w[15] = 2250, w[17] = 2250, w[18] = 3750, w[19] = 4500, w[20] = 2250;
        w[24] = w[25] = w[26] = 3150;
        w[27] = 1500;
    }
    static constexpr int kPoundHidden[] = {5, 12, 14, 19, 25, 28};
    // Has to follow the German widths, which would otherwise bring columns 19 and 25 back. The
    // columns are A.M.B., S.L.M., Fatness, T.E.E., Mean Press and P.R.P.
    if (tfCurrentIsKgLb)
        for (int c : kPoundHidden) w[c] = 0;
    // The block below writes up to column 53, hence the test for 54 columns. It hides the
    // blood-pressure columns 24 to 28 and shows 47 to 50 of the extra ones.
    const bool tl520 = isTL520() && cols >= 54;
    if (tl520) {
        for (int c = 24; c <= 28; ++c) w[c] = 0;
        for (int c = 32; c <= 46; ++c) w[c] = 0;
        w[47] = 2550, w[48] = 3000, w[49] = 3150, w[50] = 2550;
        w[51] = w[52] = w[53] = 0;
    }

    // Alignment: centred, then the exceptions.
    std::vector<int>& a = l.align;
    a.assign(cols, kCentre);
    a[2] = isTL520() ? kCentre : kLeft;
    const bool bodyWaterCentred = modelIs({"DELKAR DORE II", "DELKAR DORE", "OBRU 6.6 DORE"});
    if (!bodyWaterCentred) {
        a[21] = a[22] = kLeft;
        a[23] = modelIs({"QALM 810"}) && country("KOREA") ? kCentre : kLeft;
    }
    // For columns 30, 31 and 16 the alignment follows the same test as the width: centred when
    // shown, left when hidden.
    a[30] = a[31] = runoColumnsShown() ? kCentre : kLeft;
    a[16] = waistShown() ? kCentre : kLeft;
    if (!Grid_PRP_Model()) a[28] = kLeft;
    a[29] = kLeft;
    if (tfCurrentIsKgLb)
        for (int c : kPoundHidden) a[c] = kLeft;
    if (tl520)
        for (int c = 47; c <= 50; ++c) a[c] = kCentre;
    return l;
}

}  // namespace

bool Grid_Wide_IDs() {
    // The named models count as wide whatever the ID length; for the others 17 digits are still
    // narrow and 18 are wide.
    return modelIs({"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"}) || intUsedIDNumberLength >= 18;
}

bool Grid_PRP_Model() {
    if (modelIs({"EZA 461", "EZA 868", "BREV 240", "TRELLIMAR 527"})) return false;
    // NUVA and NUVEK lose the P.R.P. column only in "ENGLISH".
    return !(country("ENGLISH") && modelIs({"NUVA", "NUVEK"}));
}

void All_Grid_Setting() {
    Fill_LogSave("FUNCTIOM", "All_Grid_Setting", 4);
    GridMemberInfo_Setting(frmTorvanel.GridMemberInfo, 1);
    GridMemberInfo_Setting(frmTorvanel.GridVerifyMemberInfo, 2);
    GridMeasureInfo_Setting(frmTorvanel.GridVerifyMeasureInfo);
    GridMeasureFirstInfo_Setting(frmTorvanel.GridMeasureFirstInfo);
    GridMeasureSecondInfo_Setting(frmTorvanel.GridMeasureSecondInfo);
    GridMeasureThirdInfo_Setting(frmTorvanel.GridMeasureThirdInfo);
    GridMeasureBloodInfo_Setting(frmTorvanel.GridMeasureBloodInfo);
    GridTemporaryMemberData_Setting(frmTorvanel.GridTemporaryMemberData);
}

void GridMemberInfo_Setting(FlexGrid* grid, uint8_t layout) {
    Fill_LogSave("FUNCTIOM", "GridMemberInfo_Setting", 4);
    if (!grid) return;
    grid->setFormatString(GetString_ofINI(kGridSection, "strGridMemberInfo", kMemberHeader));
    // Going down to the heading row first drops the old members, so the list starts with 20 empty
    // rows under the heading.
    grid->setRows(1);
    grid->setRows(21);
    // With 21 columns the last three built-in headings, TARGET PBF, WRESTLER MODE and Is KgLb,
    // fall away; TRELLIMAR 520 keeps all 24.
    grid->setCols(isTL520() ? 24 : 21);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    setAllRowHeights(grid, 383);
    MemberInfo_Simple_ColWidth_Setting(grid, layout);
    // The outer width is the sum of the column widths plus 345 twips, so it can only be worked out
    // after the column widths are set. Hidden columns add nothing.
    int sum = 0;
    for (int c = 0; c < grid->Cols(); ++c) sum += grid->ColWidth(c);
    grid->setWidth(sum + 345);
}

void MemberInfo_Simple_ColWidth_Setting(FlexGrid* grid, uint8_t layout) {
    Fill_LogSave("FUNCTIOM", "MemberInfo_Simple_ColWidth_Setting", 4);
    if (!grid) return;
    HiddenWhileWorking hidden(grid);
    const float ratio = layout == 1 ? sngMemberGridWidthRatio : sngVerifyGridWidthRatio;
    const Member_List_Widths w = memberListWidths(layout);
    // All columns go to 0 before the seven below get their widths, so nothing stays visible from
    // an earlier layout.
    for (int c = 0; c < grid->Cols(); ++c) grid->setColWidth(c, 0);
    const std::pair<int, int> columns[] = {{1, w.id},     {3, w.name},    {4, w.sex},
                                           {5, w.age},    {8, w.email},   {12, w.height},
                                           {15, w.registrationDate}};
    for (const auto& [col, width] : columns) grid->setColWidth(col, scaled(width, ratio));
    SetFlexGridLastWidth(grid, true);
    grid->setScrollBars(2);
}

void GridMeasureInfo_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasureInfo_Setting", 4);
    if (!grid) return;
    const bool tl520 = isTL520();
    QString header = GetString_ofINI(kGridSection, "strGridMemberMeasureInfo", kMeasureHeader);
    if (tl520) header = GetString_ofINI(kGridSection, "strGridMemberMeasureInfo_GoalWrestler", kMeasureHeader);
    grid->setFormatString(header);
    grid->setRows(15);
    grid->setCols(tl520 ? 54 : 32);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    setAllRowHeights(grid, 383);
    MeasureInfo_ColWidth_Setting(grid);
    grid->setScrollBars(3);
    // The panel reports pixels while the grid takes twips, hence the conversion. A grid without a
    // parent keeps its width.
    if (QWidget* panel = grid->parentWidget()) grid->setWidth(platform::pixelsToTwips(panel->width()) - 10);
}

void MeasureInfo_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_ColWidth_Setting", 4);
    if (!grid) return;
    HiddenWhileWorking hidden(grid);
    // The layout is made for the present number of columns, so setCols must have run before.
    const Measure_List_Layout l = measureListLayout(grid->Cols());
    for (int c = 0; c < grid->Cols(); ++c) {
        grid->setColWidth(c, l.widths[c]);
        grid->setColAlignment(c, l.align[c]);
    }
    grid->setLeftCol(0);
    grid->setCol(0);
    grid->setColSel(grid->Cols() - 1);
    grid->setScrollBars(3);
}

void GridMeasureBloodInfo_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridMeasureBloodInfo_Setting", 4);
    if (!grid) return;
    grid->setFormatString(GetString_ofINI(kGridSection, "strBloodMeasureData", kBloodHeader));
    grid->setRows(2);
    grid->setCols(5);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Detail_Setting(grid);
    setAllRowHeights(grid, 383);
    MeasureInfo_Simple_Blood_ColWidth_Setting(grid);
}

void MeasureInfo_Simple_Blood_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "MeasureInfo_Simple_Blood_ColWidth_Setting", 4);
    if (!grid) return;
    HiddenWhileWorking hidden(grid);
    std::vector<int> w;
    // Each set adds up to 14550 twips, for example 5 x 2910 or 4845 + 4860 + 4845, so the grid
    // keeps its width whichever columns are hidden. A 0 hides Mean Press or P.R.P.
    if (tfCurrentIsKgLb) w = {4845, 0, 4860, 4845, 0};
    else if (Grid_PRP_Model()) w = {2910, 2910, 2910, 2910, 2910};
    else w = {3645, 3630, 3630, 3645, 0};
    for (int c = 0; c < 5 && c < grid->Cols(); ++c) {
        grid->setColWidth(c, scaled(w[c], sngFormWidthRatio));
        grid->setColAlignment(c, w[c] > 0 ? kCentre : kLeft);
    }
    SetFlexGridLastWidth(grid, false);
    grid->setHeight(870);
}

void GridTemporaryMemberData_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridTemporaryMemberData_Setting", 4);
    if (!grid) return;
    // This grid has no heading: with no fixed rows, all 15 rows hold data.
    grid->setRows(15);
    grid->setCols(2);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    setAllRowHeights(grid, 375);
    GridTemporaryMemberData_ColWidth_Setting(grid);
}

void GridTemporaryMemberData_ColWidth_Setting(FlexGrid* grid) {
    Fill_LogSave("FUNCTIOM", "GridTemporaryMemberData_ColWidth_Setting", 4);
    if (!grid) return;
    HiddenWhileWorking hidden(grid);
    grid->setColWidth(0, 2250);
    grid->setColWidth(1, 2250);
}
