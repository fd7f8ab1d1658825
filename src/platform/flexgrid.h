#pragma once
// The flexible grid the windows show their lists in, driven through the
// properties of the runtime's grid control and keeping its numbering:
// row 0 is the header row when FixedRows is 1 (shown as the table's header and
// counted in Rows), sizes are in twips, a column of width 0 is hidden, and the
// header texts come from a "|"-separated format text.
//
// Setters return false, leaving the grid as it was, where the control would
// raise an error (a row or column outside the grid); callers that pass over a
// failing step ignore the result.
//
// A new grid has 2 rows, 2 columns, 1 fixed row and no fixed column. Drive it
// through these properties only: the table's own row and column calls bypass
// the header row and the twips the grid keeps. Making a row current does not
// scroll the grid; TopRow does.
#include <QColor>
#include <QString>
#include <QTableView>

#include <functional>
#include <vector>

namespace platform {

class FlexGridModel;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Shape. Rows counts the header row; FixedRows is 0 or 1.
    int Rows() const;
    bool setRows(int rows);
    int Cols() const;
    bool setCols(int cols);
    int FixedRows() const { return m_fixedRows; }
    bool setFixedRows(int fixedRows);
    int FixedCols() const { return m_fixedCols; }
    bool setFixedCols(int fixedCols);

    // Current cell and the far corner of the selection.
    int Row() const { return m_row; }
    bool setRow(int row);
    int Col() const { return m_col; }
    bool setCol(int col);
    int RowSel() const { return m_rowSel; }
    bool setRowSel(int row);
    int ColSel() const { return m_colSel; }
    bool setColSel(int col);

    // Scrolling: the first data row and the first column shown.
    int TopRow() const;
    bool setTopRow(int row);
    int LeftCol() const;
    bool setLeftCol(int col);
    bool RowIsVisible(int row) const;

    QString TextMatrix(int row, int col) const;
    bool setTextMatrix(int row, int col, const QString& text);
    bool setTextMatrix(int row, int col, QString&& text);  // the text moved in, not copied
    // While a Held_Writes lives, written cells are not shown one by one: the
    // view is told once, when the last one ends (a fill of many rows).
    class Held_Writes {
    public:
        explicit Held_Writes(FlexGrid* grid);
        ~Held_Writes();
        Held_Writes(const Held_Writes&) = delete;
        Held_Writes& operator=(const Held_Writes&) = delete;

    private:
        FlexGrid* m_grid;
    };
    // Rows written when first read. A fill of many rows may hand the grid, in
    // place of their texts, the procedure that writes them: grid rows firstRow
    // .. firstRow + count - 1 are then written by `write(row, k)`, k being the
    // row's place (0 .. count - 1) among those handed over and `row` where it
    // stands then, once, when a cell of the row is first read (shown, looked
    // up, sorted, printed or saved) or written. `write` writes the row's cells
    // with setTextMatrix, as a fill would. Sorting moves such rows like any
    // other; Clear and a row count that leaves them out forget them. The view
    // hears of the rows once (held with Held_Writes when one lives). False when
    // a row is outside the grid or among the fixed rows.
    using Row_Writer = std::function<void(int row, int k)>;
    bool Defer_Rows(int firstRow, int count, Row_Writer write);

    // Widths and heights in twips.
    int ColWidth(int col) const;
    bool setColWidth(int col, int twips);
    int RowHeight(int row) const;
    bool setRowHeight(int row, int twips);

    // 0 left-top, 1 left-centre, 2 left-bottom, 3 centre-top, 4 centre-centre,
    // 5 centre-bottom, 6 right-top, 7 right-centre, 8 right-bottom, 9 general
    // (text left, numbers right). Column -1 sets every column.
    int ColAlignment(int col) const;
    bool setColAlignment(int col, int alignment);

    // "Name|Name|..." sets the columns, their header texts and widths that fit
    // the texts; a leading "<", "^" or ">" aligns the column left, centred or
    // right; a part after ";" gives the texts of column 0 of rows 1, 2, ...
    QString FormatString() const { return m_formatString; }
    void setFormatString(const QString& format);

    // Every text, the header included; rows, columns and sizes stay.
    void Clear();

    // Sorts the rows from the smaller to the larger of Row and RowSel, moving
    // whole rows. `compare(row1, row2)` gets the rows' numbers before the sort and
    // returns < 0 when row1 goes first, 0 when equal, > 0 when it goes after; it
    // must be a strict ordering (equal rows compare 0). Equal rows keep their order.
    using CompareRows = std::function<int(int row1, int row2)>;
    void Sort(const CompareRows& compare);

    // Lookups that do not walk the rows. A key function turns a cell's text into
    // its key (for example the trimmed text without letter case); the first
    // lookup of a column with a key function builds an index of the column's rows
    // by key, which every later change of the grid keeps in step.
    using Row_Key = QString (*)(const QString& text);
    // The first row from `firstRow` whose cell of `col` has `key` and that
    // `accept` (when given) takes; -1 when there is none.
    int FindRowWithKey(int col, Row_Key keyOf, const QString& key, int firstRow = 0,
                       const std::function<bool(int row)>& accept = {}) const;
    // The first row from `firstRow` whose cell of `col` passes `test`, or Rows()
    // when none does. The grid remembers where the last answer stood and looks on
    // from there, so `test` must be the same function for a column every time.
    using Row_Test = bool (*)(const QString& text);
    int FirstRowWhere(int col, Row_Test test, int firstRow = 0) const;

    // Row and column under the mouse (-1 outside the cells).
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // Grid-wide sizes in twips.
    int Width() const;
    void setWidth(int twips);
    int Height() const;
    void setHeight(int twips);

    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return m_foreColor; }
    void setForeColor(const QColor& c);
    QColor BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(const QColor& c);
    QColor ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(const QColor& c);
    QColor BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(const QColor& c);
    QColor ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(const QColor& c);
    QColor GridColor() const { return m_gridColor; }
    void setGridColor(const QColor& c);

    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int ScrollBars() const { return m_scrollBars; }
    void setScrollBars(int mode);
    // 0 never, 1 always, 2 only while the grid has the focus.
    int HighLight() const { return m_highLight; }
    void setHighLight(int mode);
    // 0 none, 1 light, 2 heavy.
    int FocusRect() const { return m_focusRect; }
    void setFocusRect(int mode);
    // 0 free, 1 whole rows, 2 whole columns.
    int SelectionMode() const { return m_selectionMode; }
    void setSelectionMode(int mode);
    int MergeCells() const { return m_mergeCells; }
    void setMergeCells(int mode) { m_mergeCells = mode; }

    void Refresh();

signals:
    void Click();
    void DblClick();
    void RowColChange();
    void EnterCell();
    void MouseUp(Qt::MouseButton button);
    void MouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool validRow(int row) const { return row >= 0 && row < Rows(); }
    bool validCol(int col) const { return col >= 0 && col < Cols(); }
    void applyColWidth(int col);
    void applyRowHeight(int row);
    void applyLook();
    void showSelection();
    void takeUserCurrent(int tableRow, int tableCol);
    void takeUserSelection();
    void trackMouse(QObject* watched, const QPoint& pos);

    int m_fixedRows = 1;
    int m_fixedCols = 0;
    int m_row = 1, m_col = 0, m_rowSel = 1, m_colSel = 0;
    int m_mouseRow = -1, m_mouseCol = -1;
    std::vector<int> m_colWidths;   // twips
    std::vector<int> m_rowHeights;  // twips, indexed by grid row
    FlexGridModel* m_model;         // the texts: data rows, header texts, column alignments
    QString m_formatString;
    QColor m_backColor{255, 255, 255}, m_foreColor{0, 0, 0};
    QColor m_backColorFixed{212, 208, 200}, m_foreColorFixed{0, 0, 0};
    QColor m_backColorSel{0, 0, 128}, m_foreColorSel{255, 255, 255};
    QColor m_gridColor{192, 192, 192};
    int m_scrollBars = 3, m_highLight = 1, m_focusRect = 1, m_selectionMode = 0, m_mergeCells = 0;
    bool m_syncing = false;
    bool m_lookPending = false;  // colours changed while hidden, applied when shown
};

// The order of two cells for a sort by a column: a cell that is empty after
// trimming goes after every other; two empty cells are equal. Otherwise Text
// compares the texts by character codes and DateTime compares the moments the
// texts give in `dateTimeFormat` (runtime tokens, e.g. "yyyy/mm/dd hh:mm:ss"),
// falling back to the texts when either does not read as one.
// Returns -1, 0 or +1.
enum class SortKind { Text, DateTime };
int compareSortCells(const QString& a, const QString& b, SortKind kind, const QString& dateTimeFormat = {});

}  // namespace platform
