/*
 * Sets up the member grid of the pedometer windows and fills it from member_info by a substring
 * search. The initial setting clears the cells and then applies the layout, and the search
 * afterwards writes its hits from row 1 down, below the fixed header row. The search itself clears
 * nothing, so run the initial setting before each new search or rows of a longer earlier result
 * can stay behind.
 */
#include "pedometer/lifecorder_member_search.h"

#include "database/grid_setup.h"
#include "database/measure_queries.h"
#include "foundation/language_ini.h"
#include "foundation/logs.h"
#include "platform/flexgrid.h"

namespace {

constexpr const char* kHeader = "INDEX|ID_NUM|NAME|SEX|CPU_NO|MEMBER_INDEX";
constexpr int kRowHeight = 383;
constexpr int kAddedRowHeight = 385;

QString header() { return GetString_ofINI("INI_LIFECORDER_SELECT_MEMBER", "strSelectLifeCorderGridMemberInfo", kHeader); }

// "%", "_" and the escape character stand for themselves inside the pattern.
QString containsPattern(const QString& text) {
    QString out = "%";
    for (const QChar c : text) {
        // The text "a_1" becomes "%a\_1%" and so matches a real underscore. The escape character
        // here must stay the one named in the ESCAPE clause of the search. Empty text gives "%%",
        // which matches any ID or name that is not NULL.
        if (c == '\\' || c == '%' || c == '_') out += '\\';
        out += c;
    }
    return out + "%";
}

}  // namespace

void Grid_Control_Setting_For_LifeCorder_Member(platform::FlexGrid* grid, const LifeCorder_Member_Grid_Layout& layout) {
    Fill_LogSave("FUNCTIOM", "Grid_Control_Setting_For_LifeCorder_Member", 4);
    if (!grid) return;
    grid->setFormatString(header());
    grid->setRows(layout.rows);
    grid->setCols(6);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    GridControl_Setting(grid);
    for (int r = 0; r < grid->Rows(); ++r) grid->setRowHeight(r, kRowHeight);
    int width = 0;
    for (int c = 0; c < 6; ++c) {
        grid->setColWidth(c, layout.widths[c]);
        width += layout.widths[c];
    }
    grid->setScrollBars(2);
    grid->setSelectionMode(1);
    grid->setHeight(layout.height);
    // For kReadAndSaveMemberGrid the columns add up to 3150 + 3150 + 1200 + 1725 = 9225, which
    // makes the grid 9570 wide.
    grid->setWidth(width + 345);
    grid->setBackColorSel(QColor(22, 141, 250));
}

void Grid_For_LifeCorder_Initial_Setting(platform::FlexGrid* grid, const LifeCorder_Member_Grid_Layout& layout) {
    Fill_LogSave("FUNCTIOM", "Grid_For_LifeCorder_Initial_Setting", 4);
    Entire_GridCell_Clear(grid, header());
    Grid_Control_Setting_For_LifeCorder_Member(grid, layout);
}

int Search_LifeCorder_Member_Into_Grid(platform::FlexGrid* grid, const QString& searchText, int option,
                                       const QString& maleText, const QString& femaleText) {
    const char* const name = "Search_LifeCorder_Member_Into_Grid";
    Fill_LogSave("FUNCTIOM", name, 4);
    // Any option other than 1 searches the ID. The column is one of two fixed names, so it can be
    // joined into the SQL text, while the typed text travels as a parameter.
    const QString column = option == 1 ? "pname" : "id_num";
    int found = 0;
    Recorded_Step(name, [&] {
        Sql_Query q{"SELECT pindex, id_num, pname, sungbyul, lifecorder_cpuno FROM member_info",
                    column + " LIKE ? ESCAPE '\\'", "ORDER BY " + column, {containsPattern(searchText.trimmed())}};
        platform::Recordset rs = Open_Filtered_Recordset(q);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // Counting before writing makes the first hit land in row 1 and leaves the header
            // alone.
            const int row = ++found;
            Grid_Make_Row_Room(grid, row, kAddedRowHeight);
            grid->setTextMatrix(row, 0, rs.Fields("pindex").toText().trimmed());
            grid->setTextMatrix(row, 1, rs.Fields("id_num").toText().trimmed());
            grid->setTextMatrix(row, 2, rs.Fields("pname").toText().trimmed());
            // Any stored value other than "1", an empty one included, shows the female word.
            grid->setTextMatrix(row, 3, rs.Fields("sungbyul").toText().trimmed() == "1" ? maleText : femaleText);
            grid->setTextMatrix(row, 4, rs.Fields("lifecorder_cpuno").toText().trimmed());
        }
    });
    return found;
}
