#include "platform/flexgrid.h"

#include "platform/twips.h"

#include <QDateTime>
#include <QEvent>
#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <memory>
#include <numeric>

namespace platform {

namespace {

// Draws fixed columns in the fixed colours and leaves the focus frame out when
// the grid has FocusRect 0.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_grid->FocusRect() == 0) option->state &= ~QStyle::State_HasFocus;
        if (index.column() < m_grid->FixedCols()) {
            option->backgroundBrush = m_grid->BackColorFixed();
            option->palette.setColor(QPalette::Text, m_grid->ForeColorFixed());
            option->state &= ~QStyle::State_Selected;
        }
    }

private:
    FlexGrid* m_grid;
};

QString cssColor(const QColor& c) { return c.name(QColor::HexRgb); }

// Runtime date and time tokens as a Qt format (literals quoted).
QString qtDateTimeFormat(const QString& vb) {
    const QString f = vb.toLower();
    QString out;
    bool afterHour = false;
    qsizetype i = 0;
    while (i < f.size()) {
        const QChar c = f[i];
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run] == c) ++run;
        switch (c.unicode()) {
        case 'y': out += run >= 3 ? "yyyy" : "yy"; afterHour = false; break;
        case 'm':
            if (afterHour && run <= 2) out += run == 2 ? "mm" : "m";
            else if (run >= 4) out += "MMMM";
            else if (run == 3) out += "MMM";
            else out += run == 2 ? "MM" : "M";
            afterHour = false;
            break;
        case 'd': out += run >= 2 ? "dd" : "d"; afterHour = false; break;
        case 'h': out += run >= 2 ? "HH" : "H"; afterHour = true; break;
        case 'n': out += run >= 2 ? "mm" : "m"; afterHour = false; break;
        case 's': out += run >= 2 ? "ss" : "s"; afterHour = false; break;
        default: {
            QString literal = vb.mid(i, run);
            literal.replace("'", "''");
            out += "'" + literal + "'";
            break;
        }
        }
        i += run;
    }
    return out;
}

// The width of a header text in the header's font, worked out once for each
// font and text: a grid set up again measures the same texts.
int headerTextWidth(const QString& fontKey, const QFontMetrics& metrics, const QString& text) {
    static QHash<QString, int> widths;
    const QString key = fontKey + QChar(0) + text;
    const auto it = widths.constFind(key);
    if (it != widths.constEnd()) return *it;
    if (widths.size() > 4096) widths.clear();
    return *widths.insert(key, metrics.horizontalAdvance(text));
}

// Runtime alignment numbers (see ColAlignment) as Qt's; 9 puts numbers right.
Qt::Alignment qtAlignment(int alignment, const QString& text) {
    switch (alignment) {
    case 0: return Qt::AlignLeft | Qt::AlignTop;
    case 1: return Qt::AlignLeft | Qt::AlignVCenter;
    case 2: return Qt::AlignLeft | Qt::AlignBottom;
    case 3: return Qt::AlignHCenter | Qt::AlignTop;
    case 4: return Qt::AlignCenter;
    case 5: return Qt::AlignHCenter | Qt::AlignBottom;
    case 6: return Qt::AlignRight | Qt::AlignTop;
    case 7: return Qt::AlignRight | Qt::AlignVCenter;
    case 8: return Qt::AlignRight | Qt::AlignBottom;
    default: {
        bool number = false;
        const QString t = text.trimmed();
        if (!t.isEmpty()) t.toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
    }
}

}  // namespace

// The grid's texts: the data rows (every row under the header) column by
// column, the header texts apart, and the alignment of each column. A column
// holds the texts of its rows down to the last one written with a text; the
// rows under it are empty (most grids leave many columns empty, and a grid made
// long at once is filled from the top). A cell's alignment follows from its
// column and text when shown. Rows handed over to a writer (Defer_Rows) are
// written when a cell of theirs is first read or written.
class FlexGridModel final : public QAbstractTableModel {
public:
    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_cols; }
    Qt::ItemFlags flags(const QModelIndex&) const override { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const QString& t = text(index.row(), index.column());
        if (role == Qt::DisplayRole || role == Qt::EditRole) return t;
        if (role == Qt::TextAlignmentRole) return int(qtAlignment(m_align[index.column()], t));
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_cols) return {};
        if (role == Qt::DisplayRole) return m_headers[section];
        if (role == Qt::TextAlignmentRole && m_headerAlign[section] != 0) return m_headerAlign[section];
        return {};
    }

    const QString& text(int row, int col) const {
        static const QString blank;
        // Reading a cell of a deferred row writes the row first.
        if (isDeferred(row)) const_cast<FlexGridModel*>(this)->writeDeferred(row);
        const std::vector<QString>& column = m_columns[col];
        return static_cast<size_t>(row) < column.size() ? column[row] : blank;
    }

    // Takes the text by value: a fill hands over the text it made, no copy.
    void setText(int row, int col, QString text) {
        if (isDeferred(row)) writeDeferred(row);  // the row's own texts first, this one over them
        std::vector<QString>& column = m_columns[col];
        if (static_cast<size_t>(row) >= column.size()) {
            if (text.isEmpty()) return;
            // Room for every row at once: a fill goes on down the rows. A grid
            // that grows a row at a time (a member appended to a list) grows
            // the room by half again, so that each row is not a copy of the column.
            if (column.capacity() < static_cast<size_t>(m_rows))
                column.reserve(std::max(static_cast<size_t>(m_rows), column.capacity() * 3 / 2));
            if (static_cast<size_t>(row) > column.size()) column.resize(row);
            column.emplace_back();
        }
        QString& cell = column[row];
        if (cell == text) return;
        for (Column_Index& x : m_indexes)
            if (x.col == col) x.move(row, cell, text);
        for (Row_Hint& h : m_hints)
            if (h.col == col) h.from = std::min(h.from, row);
        cell = std::move(text);
        if (m_held > 0 || m_writing > 0) return;
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }

    // ---- deferred rows ----

    void deferRows(int first, int count, std::shared_ptr<const std::function<void(int row, int k)>> write) {
        if (count <= 0) return;
        // Rows already deferred are written first: their writer keeps them.
        for (int r = first; r < first + count; ++r)
            if (isDeferred(r)) writeDeferred(r);
        if (m_deferred.size() < static_cast<size_t>(first + count)) m_deferred.resize(m_rows, Deferred{});
        const int source = static_cast<int>(m_writers.size());
        m_writers.push_back({std::move(write), count});
        for (int k = 0; k < count; ++k) m_deferred[static_cast<size_t>(first + k)] = {source, k};
        m_deferredRows += count;
        if (m_held > 0 || m_cols == 0) return;
        emit dataChanged(index(first, 0), index(first + count - 1, m_cols - 1),
                         {Qt::DisplayRole, Qt::TextAlignmentRole});
    }

    bool isDeferred(int row) const {
        return m_deferredRows > 0 && static_cast<size_t>(row) < m_deferred.size() &&
               m_deferred[static_cast<size_t>(row)].source >= 0;
    }

    // Writes one deferred row through its writer. The row is no longer deferred
    // while it is written (its own writes land), and the view is not told: the
    // row is being read (shown, looked up) when this runs.
    void writeDeferred(int row) {
        const Deferred d = m_deferred[static_cast<size_t>(row)];
        // Held here: forgetting the row may let its writer go.
        const auto write = m_writers[static_cast<size_t>(d.source)].write;
        forget(row);
        ++m_writing;
        (*write)(row, d.k);
        --m_writing;
    }

    // Every deferred row written (before lookups that read whole columns).
    void writeAllDeferred() {
        for (size_t r = 0; m_deferredRows > 0 && r < m_deferred.size(); ++r)
            if (m_deferred[r].source >= 0) writeDeferred(static_cast<int>(r));
    }

    void holdWrites() { ++m_held; }
    void releaseWrites() {
        if (--m_held > 0 || m_rows == 0 || m_cols == 0) return;
        emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1), {Qt::DisplayRole, Qt::TextAlignmentRole});
    }

    // ---- lookups over the data rows ----

    // The rows whose cell of `col` has `key`, ascending.
    std::vector<int> rowsWithKey(int col, FlexGrid::Row_Key keyOf, const QString& key) {
        writeAllDeferred();
        Column_Index* x = nullptr;
        for (Column_Index& i : m_indexes)
            if (i.col == col && i.keyOf == keyOf) x = &i;
        if (!x) {
            m_indexes.push_back({col, keyOf, {}});
            x = &m_indexes.back();
            x->build(*this);
        }
        const auto it = x->rows.constFind(key);
        if (it == x->rows.constEnd()) return {};
        std::vector<int> rows{it->first};
        rows.insert(rows.end(), it->more.begin(), it->more.end());
        return rows;
    }

    int firstRowWhere(int col, FlexGrid::Row_Test test, int firstRow) {
        writeAllDeferred();
        Row_Hint* h = nullptr;
        for (Row_Hint& i : m_hints)
            if (i.col == col && i.test == test) h = &i;
        if (!h) {
            m_hints.push_back({col, test, 0});
            h = &m_hints.back();
        }
        // No row before h->from has passed the test since it was last asked.
        int row = std::max(firstRow, 0);
        const bool fromHint = row <= h->from;
        if (fromHint) row = h->from;
        while (row < m_rows && !test(text(row, col))) ++row;
        if (fromHint) h->from = row;
        return row;
    }

    const QString& headerText(int col) const { return m_headers[col]; }

    void setHeaderText(int col, const QString& text) {
        m_headers[col] = text;
        emit headerDataChanged(Qt::Horizontal, col, col);
    }

    void setHeaderAlignment(int col, Qt::Alignment alignment) {
        m_headerAlign[col] = int(alignment);
        emit headerDataChanged(Qt::Horizontal, col, col);
    }

    int alignment(int col) const { return m_align[col]; }

    void setAlignment(int col, int alignment) {
        m_align[col] = alignment;
        if (m_rows > 0) emit dataChanged(index(0, col), index(m_rows - 1, col), {Qt::TextAlignmentRole});
    }

    void setRowCount(int rows) {
        if (rows > m_rows) beginInsertRows({}, m_rows, rows - 1);
        else if (rows < m_rows) beginRemoveRows({}, rows, m_rows - 1);
        else return;
        const bool growing = rows > m_rows;
        for (size_t r = rows; r < m_deferred.size(); ++r) forget(static_cast<int>(r));
        if (m_deferred.size() > static_cast<size_t>(rows)) m_deferred.resize(rows);
        // A fill makes each row's texts one after the other: freeing them row by
        // row walks that memory once, not once a column.
        for (size_t r = rows; r < static_cast<size_t>(m_rows); ++r)
            for (std::vector<QString>& column : m_columns)
                if (r < column.size()) column[r] = QString();
        for (std::vector<QString>& column : m_columns)
            if (column.size() > static_cast<size_t>(rows)) column.resize(rows);
        if (growing) {
            // Room for a key a row: a fill of many rows does not grow an index step by step.
            for (Column_Index& x : m_indexes)
                if (x.rows.capacity() < rows) x.rows.reserve(rows);
            for (Column_Index& x : m_indexes)
                if (!x.keyOf(QString()).isEmpty())
                    for (int r = m_rows; r < rows; ++r) x.add(r, QString());
        } else {
            for (Column_Index& x : m_indexes) {
                // Most rows gone (a list cleared): the index is made again from the rows kept.
                if (rows < m_rows - rows) {
                    x.build(*this, rows);
                    continue;
                }
                for (auto it = x.rows.begin(); it != x.rows.end();) {
                    std::vector<int>& v = it->more;
                    v.erase(std::lower_bound(v.begin(), v.end(), rows), v.end());
                    it = it->first >= rows ? x.rows.erase(it) : std::next(it);
                }
            }
            for (Row_Hint& h : m_hints) h.from = std::min(h.from, rows);
        }
        m_rows = rows;
        growing ? endInsertRows() : endRemoveRows();
    }

    void setColumnCount(int cols) {
        if (cols > m_cols) beginInsertColumns({}, m_cols, cols - 1);
        else if (cols < m_cols) beginRemoveColumns({}, cols, m_cols - 1);
        else return;
        const bool growing = cols > m_cols;
        m_columns.resize(cols);
        m_cols = cols;
        std::erase_if(m_indexes, [cols](const Column_Index& x) { return x.col >= cols; });
        std::erase_if(m_hints, [cols](const Row_Hint& h) { return h.col >= cols; });
        rebuildLookups();
        m_headers.resize(cols);
        m_headerAlign.resize(cols, 0);
        m_align.resize(cols, 9);
        growing ? endInsertColumns() : endRemoveColumns();
    }

    // The header texts become a new first data row, and back.
    void headerToFirstRow() {
        beginInsertRows({}, 0, 0);
        if (!m_deferred.empty()) m_deferred.insert(m_deferred.begin(), Deferred{});
        for (int c = 0; c < m_cols; ++c) {
            std::vector<QString>& column = m_columns[c];
            if (column.empty() && m_headers[c].isEmpty()) continue;
            column.resize(m_rows);
            column.insert(column.begin(), m_headers[c]);
        }
        ++m_rows;
        rebuildLookups();
        std::fill(m_headers.begin(), m_headers.end(), QString());
        endInsertRows();
        if (m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }

    void firstRowToHeader() {
        if (isDeferred(0)) writeDeferred(0);  // its texts become the headers
        beginRemoveRows({}, 0, 0);
        if (!m_deferred.empty()) m_deferred.erase(m_deferred.begin());
        for (int c = 0; c < m_cols; ++c) {
            std::vector<QString>& column = m_columns[c];
            m_headers[c] = column.empty() ? QString() : std::move(column.front());
            if (!column.empty()) column.erase(column.begin());
        }
        --m_rows;
        rebuildLookups();
        endRemoveRows();
        if (m_cols > 0) emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }

    void clearTexts() {
        m_deferred.clear();
        m_writers.clear();
        m_deferredRows = 0;
        for (std::vector<QString>& column : m_columns) column.clear();
        rebuildLookups();
        std::fill(m_headers.begin(), m_headers.end(), QString());
        if (m_cols == 0) return;
        if (m_rows > 0) emit dataChanged(index(0, 0), index(m_rows - 1, m_cols - 1));
        emit headerDataChanged(Qt::Horizontal, 0, m_cols - 1);
    }

    // Data rows first, first + 1, ... take the rows order[0], order[1], ...
    void reorderRows(int first, const std::vector<int>& order) {
        if (m_deferredRows > 0) {
            m_deferred.resize(m_rows, Deferred{});
            std::vector<Deferred> moved;
            moved.reserve(order.size());
            for (int source : order) moved.push_back(m_deferred[static_cast<size_t>(source)]);
            std::copy(moved.begin(), moved.end(), m_deferred.begin() + first);
        }
        std::vector<QString> moved;
        moved.reserve(order.size());
        for (std::vector<QString>& column : m_columns) {
            if (column.empty()) continue;
            column.resize(m_rows);
            moved.clear();
            for (int source : order) moved.push_back(std::move(column[source]));
            std::move(moved.begin(), moved.end(), column.begin() + first);
        }
        rebuildLookups();
        const int last = first + static_cast<int>(order.size()) - 1;
        emit dataChanged(index(first, 0), index(last, m_cols - 1));
    }

private:

    // The rows of one key, ascending: the first apart, so that a key of one row
    // (most of them) holds no list of its own.
    struct Key_Rows {
        int first = -1;
        std::vector<int> more;
    };
    // The rows of one column by the key of their text.
    struct Column_Index {
        int col;
        FlexGrid::Row_Key keyOf;
        QHash<QString, Key_Rows> rows;

        // From the first `count` rows (every row when -1).
        void build(const FlexGridModel& m, int count = -1) {
            if (count < 0) count = m.m_rows;
            rows.clear();
            rows.reserve(count);
            for (int r = 0; r < count; ++r) add(r, m.text(r, col));
        }
        // Cells whose key is empty (blank rows, mostly) are not indexed.
        void add(int row, const QString& text) {
            const QString key = keyOf(text);
            if (key.isEmpty()) return;
            Key_Rows& k = rows[key];
            if (k.first < 0) {
                k.first = row;
            } else if (row < k.first) {
                k.more.insert(k.more.begin(), k.first);
                k.first = row;
            } else {
                k.more.insert(std::lower_bound(k.more.begin(), k.more.end(), row), row);
            }
        }
        void remove(int row, const QString& text) {
            const QString key = keyOf(text);
            if (key.isEmpty()) return;
            const auto it = rows.find(key);
            if (it == rows.end()) return;
            Key_Rows& k = it.value();
            if (k.first == row) {
                if (k.more.empty()) {
                    rows.erase(it);
                    return;
                }
                k.first = k.more.front();
                k.more.erase(k.more.begin());
                return;
            }
            const auto at = std::lower_bound(k.more.begin(), k.more.end(), row);
            if (at != k.more.end() && *at == row) k.more.erase(at);
        }
        void move(int row, const QString& from, const QString& to) {
            remove(row, from);
            add(row, to);
        }
    };
    // Where the search for the first row passing a test starts.
    struct Row_Hint {
        int col;
        FlexGrid::Row_Test test;
        int from;
    };
    // Rows moved or every text changed: the indexes are made again (a column once
    // looked up stays indexed, so a refill keeps it in step as it goes).
    void rebuildLookups() {
        for (Column_Index& x : m_indexes) x.build(*this);
        for (Row_Hint& h : m_hints) h.from = 0;
    }

    // A deferred row: its writer and its place among that writer's rows.
    struct Deferred {
        int source = -1;  // index in m_writers, -1 for a row with its texts
        int k = 0;
    };
    // A writer and how many of its rows are still to write; it is let go after its last.
    struct Row_Source {
        std::shared_ptr<const std::function<void(int row, int k)>> write;
        int rows = 0;
    };
    void forget(int row) {
        Deferred& d = m_deferred[static_cast<size_t>(row)];
        if (d.source < 0) return;
        Row_Source& source = m_writers[static_cast<size_t>(d.source)];
        if (--source.rows == 0) source.write.reset();
        d = Deferred{};
        if (--m_deferredRows == 0) {
            m_deferred.clear();
            m_writers.clear();
        }
    }

    int m_rows = 0, m_cols = 0;
    std::vector<std::vector<QString>> m_columns;  // each down to its last row written with a text
    std::vector<Deferred> m_deferred;             // by data row, down to the last deferred one at most
    std::vector<Row_Source> m_writers;
    int m_deferredRows = 0;
    int m_writing = 0;  // a deferred row being written
    std::vector<QString> m_headers;
    std::vector<int> m_headerAlign;  // a Qt alignment, 0 for the header's own
    std::vector<int> m_align;        // runtime alignment numbers
    std::vector<Column_Index> m_indexes;
    std::vector<Row_Hint> m_hints;
    int m_held = 0;  // Held_Writes alive
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), m_model(new FlexGridModel(this)) {
    setModel(m_model);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollMode(ScrollPerItem);
    setItemDelegate(new FlexGridDelegate(this));
    verticalHeader()->hide();
    for (QHeaderView* header : {verticalHeader(), horizontalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
    }
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    viewport()->setMouseTracking(true);
    horizontalHeader()->viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
    horizontalHeader()->viewport()->installEventFilter(this);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { takeUserCurrent(current.row(), current.column()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_syncing) takeUserSelection();
    });
    setRows(2);
    setCols(2);
    setSelectionMode(0);
    applyLook();
}

int FlexGrid::Rows() const { return m_model->rowCount() + m_fixedRows; }

bool FlexGrid::setRows(int rows) {
    if (rows < m_fixedRows) return false;
    const int defaultTwips = pixelsToTwips(verticalHeader()->defaultSectionSize());
    const int old = static_cast<int>(m_rowHeights.size());
    m_model->setRowCount(rows - m_fixedRows);
    m_rowHeights.resize(rows, defaultTwips);
    for (int r = std::min(old, rows); r < rows; ++r) applyRowHeight(r);
    const int last = rows - 1;
    m_row = std::min(m_row, last);
    m_rowSel = std::min(m_rowSel, last);
    return true;
}

int FlexGrid::Cols() const { return m_model->columnCount(); }

bool FlexGrid::setCols(int cols) {
    if (cols < m_fixedCols || cols < 0) return false;
    const int defaultTwips = pixelsToTwips(horizontalHeader()->defaultSectionSize());
    const int old = Cols();
    m_model->setColumnCount(cols);
    m_colWidths.resize(cols, defaultTwips);
    for (int c = std::min(old, cols); c < cols; ++c) applyColWidth(c);
    m_col = std::clamp(m_col, 0, std::max(cols - 1, 0));
    m_colSel = std::clamp(m_colSel, 0, std::max(cols - 1, 0));
    return true;
}

bool FlexGrid::setFixedRows(int fixedRows) {
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > Rows()) return false;
    if (fixedRows == m_fixedRows) return true;
    m_syncing = true;
    if (fixedRows == 0) {
        m_model->headerToFirstRow();
        m_fixedRows = 0;
        horizontalHeader()->hide();
    } else {
        m_model->firstRowToHeader();
        m_fixedRows = 1;
        horizontalHeader()->show();
    }
    m_syncing = false;
    for (int r = 0; r < Rows(); ++r) applyRowHeight(r);
    return true;
}

bool FlexGrid::setFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols > Cols()) return false;
    m_fixedCols = fixedCols;
    viewport()->update();
    return true;
}

bool FlexGrid::setRow(int row) {
    if (!validRow(row)) return false;
    const bool changed = row != m_row;
    m_row = row;
    m_rowSel = row;
    m_colSel = m_col;
    showSelection();
    if (changed) {
        emit RowColChange();
        emit EnterCell();
    }
    return true;
}

bool FlexGrid::setCol(int col) {
    if (!validCol(col)) return false;
    const bool changed = col != m_col;
    m_col = col;
    m_colSel = col;
    m_rowSel = m_row;
    showSelection();
    if (changed) {
        emit RowColChange();
        emit EnterCell();
    }
    return true;
}

bool FlexGrid::setRowSel(int row) {
    if (!validRow(row)) return false;
    m_rowSel = row;
    showSelection();
    return true;
}

bool FlexGrid::setColSel(int col) {
    if (!validCol(col)) return false;
    m_colSel = col;
    showSelection();
    return true;
}

int FlexGrid::TopRow() const {
    const int row = rowAt(0);
    return row < 0 ? m_fixedRows : row + m_fixedRows;
}

bool FlexGrid::setTopRow(int row) {
    if (row < m_fixedRows || row >= Rows()) return false;
    executeDelayedItemsLayout();
    updateGeometries();
    // Scrolling goes by shown rows: the value counts the rows above that are not
    // hidden (every row above when none is).
    int shownBefore = row - m_fixedRows;
    if (verticalHeader()->hiddenSectionCount() > 0) {
        shownBefore = 0;
        for (int r = 0; r < row - m_fixedRows; ++r)
            if (!isRowHidden(r)) ++shownBefore;
    }
    verticalScrollBar()->setValue(shownBefore);
    return true;
}

int FlexGrid::LeftCol() const {
    const int col = columnAt(0);
    return col < 0 ? 0 : col;
}

bool FlexGrid::setLeftCol(int col) {
    if (!validCol(col)) return false;
    int shownBefore = 0;
    for (int c = 0; c < col; ++c)
        if (!isColumnHidden(c)) ++shownBefore;
    // Scrolled there already: a layout still to come keeps that (or narrows the
    // range below it, as it would after the scroll), so none is made now.
    if (horizontalScrollBar()->value() == shownBefore) return true;
    executeDelayedItemsLayout();
    updateGeometries();
    horizontalScrollBar()->setValue(shownBefore);
    return true;
}

bool FlexGrid::RowIsVisible(int row) const {
    if (!validRow(row)) return false;
    if (row < m_fixedRows) return !horizontalHeader()->isHidden();
    const int tableRow = row - m_fixedRows;
    if (isRowHidden(tableRow)) return false;
    const int y = rowViewportPosition(tableRow);
    return y + rowHeight(tableRow) > 0 && y < viewport()->height();
}

QString FlexGrid::TextMatrix(int row, int col) const {
    if (!validRow(row) || !validCol(col)) return {};
    return row < m_fixedRows ? m_model->headerText(col) : m_model->text(row - m_fixedRows, col);
}

bool FlexGrid::setTextMatrix(int row, int col, const QString& text) { return setTextMatrix(row, col, QString(text)); }

bool FlexGrid::setTextMatrix(int row, int col, QString&& text) {
    if (!validRow(row) || !validCol(col)) return false;
    if (row < m_fixedRows) m_model->setHeaderText(col, text);
    else m_model->setText(row - m_fixedRows, col, std::move(text));
    return true;
}

int FlexGrid::FindRowWithKey(int col, Row_Key keyOf, const QString& key, int firstRow,
                             const std::function<bool(int row)>& accept) const {
    if (!validCol(col) || !keyOf) return -1;
    if (key.isEmpty()) {  // not indexed: looked for row by row
        for (int row = std::max(firstRow, 0); row < Rows(); ++row)
            if (keyOf(TextMatrix(row, col)).isEmpty() && (!accept || accept(row))) return row;
        return -1;
    }
    // The header row is not indexed: it is looked at here.
    if (firstRow < m_fixedRows && keyOf(m_model->headerText(col)) == key && (!accept || accept(0))) return 0;
    const std::vector<int> rows = m_model->rowsWithKey(col, keyOf, key);
    const int firstData = std::max(firstRow, m_fixedRows) - m_fixedRows;
    for (auto it = std::lower_bound(rows.begin(), rows.end(), firstData); it != rows.end(); ++it) {
        const int row = *it + m_fixedRows;
        if (!accept || accept(row)) return row;
    }
    return -1;
}

int FlexGrid::FirstRowWhere(int col, Row_Test test, int firstRow) const {
    if (!validCol(col) || !test) return Rows();
    if (firstRow < m_fixedRows) {
        if (m_fixedRows > 0 && test(m_model->headerText(col))) return 0;
        firstRow = m_fixedRows;
    }
    return m_model->firstRowWhere(col, test, firstRow - m_fixedRows) + m_fixedRows;
}

bool FlexGrid::Defer_Rows(int firstRow, int count, Row_Writer write) {
    if (!write || count < 0 || firstRow < m_fixedRows || firstRow + count > Rows()) return false;
    // The writer gets grid rows: the fixed rows as they stand when it writes.
    auto writer = std::make_shared<const std::function<void(int, int)>>(
        [this, write = std::move(write)](int dataRow, int k) { write(dataRow + m_fixedRows, k); });
    m_model->deferRows(firstRow - m_fixedRows, count, std::move(writer));
    return true;
}

FlexGrid::Held_Writes::Held_Writes(FlexGrid* grid) : m_grid(grid) {
    if (m_grid) m_grid->m_model->holdWrites();
}

FlexGrid::Held_Writes::~Held_Writes() {
    if (m_grid) m_grid->m_model->releaseWrites();
}

int FlexGrid::ColWidth(int col) const { return validCol(col) ? m_colWidths[col] : 0; }

bool FlexGrid::setColWidth(int col, int twips) {
    if (!validCol(col) || twips < -1) return false;
    m_colWidths[col] = twips == -1 ? pixelsToTwips(horizontalHeader()->defaultSectionSize()) : twips;
    applyColWidth(col);
    return true;
}

void FlexGrid::applyColWidth(int col) {
    // The view is told only of a change: a grid set up again to the widths it
    // has costs no layout of its header.
    const int twips = m_colWidths[col];
    if (isColumnHidden(col) != (twips == 0)) setColumnHidden(col, twips == 0);
    const int pixels = std::max(1, twipsToPixels(twips));
    if (twips > 0 && columnWidth(col) != pixels) setColumnWidth(col, pixels);
}

int FlexGrid::RowHeight(int row) const { return validRow(row) ? m_rowHeights[row] : 0; }

bool FlexGrid::setRowHeight(int row, int twips) {
    if (!validRow(row) || twips < -1) return false;
    m_rowHeights[row] = twips == -1 ? pixelsToTwips(verticalHeader()->defaultSectionSize()) : twips;
    applyRowHeight(row);
    return true;
}

void FlexGrid::applyRowHeight(int row) {
    const int twips = m_rowHeights[row];
    if (row < m_fixedRows) {
        horizontalHeader()->setVisible(twips > 0);
        if (twips > 0) horizontalHeader()->setFixedHeight(std::max(1, twipsToPixels(twips)));
        return;
    }
    const int tableRow = row - m_fixedRows;
    setRowHidden(tableRow, twips == 0);
    if (twips > 0) QTableView::setRowHeight(tableRow, std::max(1, twipsToPixels(twips)));
}

int FlexGrid::ColAlignment(int col) const { return validCol(col) ? m_model->alignment(col) : 0; }

bool FlexGrid::setColAlignment(int col, int alignment) {
    if (alignment < 0 || alignment > 9) return false;
    if (col == -1) {
        for (int c = 0; c < Cols(); ++c) setColAlignment(c, alignment);
        return true;
    }
    if (!validCol(col)) return false;
    m_model->setAlignment(col, alignment);
    return true;
}

void FlexGrid::setFormatString(const QString& format) {
    m_formatString = format;
    const qsizetype semicolon = format.indexOf(';');
    const QString colPart = semicolon < 0 ? format : format.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);
    const QFont font = horizontalHeader()->font();
    const QFontMetrics metrics(font);
    const QString fontKey = font.key();
    if (!colPart.isEmpty()) {
        const QStringList parts = colPart.split('|');
        setCols(std::max(static_cast<int>(parts.size()), m_fixedCols));
        for (int c = 0; c < parts.size(); ++c) {
            QString text = parts[c];
            const QHash<QChar, int> alignFor{{'<', 1}, {'^', 4}, {'>', 7}};
            if (!text.isEmpty() && alignFor.contains(text[0])) {
                setColAlignment(c, alignFor.value(text[0]));
                if (m_fixedRows > 0) m_model->setHeaderAlignment(c, qtAlignment(ColAlignment(c), QString()));
                text.remove(0, 1);
            }
            setTextMatrix(0, c, text);
            setColWidth(c, pixelsToTwips(headerTextWidth(fontKey, metrics, text) + 8));
        }
    }
    if (!rowPart.isEmpty()) {
        const QStringList parts = rowPart.split('|');
        if (parts.size() > Rows()) setRows(static_cast<int>(parts.size()));
        for (int r = 0; r < parts.size(); ++r)
            if (r > 0 || !parts[r].isEmpty()) setTextMatrix(r, 0, parts[r]);
    }
}

void FlexGrid::Clear() {
    m_syncing = true;
    m_model->clearTexts();
    m_syncing = false;
    showSelection();
}

void FlexGrid::Sort(const CompareRows& compare) {
    if (!compare) return;
    const int first = std::max(std::min(m_row, m_rowSel), m_fixedRows);
    const int last = std::min(std::max(m_row, m_rowSel), Rows() - 1);
    if (first >= last) return;
    std::vector<int> order(last - first + 1);
    std::iota(order.begin(), order.end(), first);
    // The callback reads the rows where they stand; they move only afterwards.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    for (int& row : order) row -= m_fixedRows;
    m_syncing = true;
    m_model->reorderRows(first - m_fixedRows, order);
    m_syncing = false;
    showSelection();
}

int FlexGrid::Width() const { return pixelsToTwips(width()); }
void FlexGrid::setWidth(int twips) { resize(twipsToPixels(twips), height()); }
int FlexGrid::Height() const { return pixelsToTwips(height()); }
void FlexGrid::setHeight(int twips) { resize(width(), twipsToPixels(twips)); }

void FlexGrid::setBackColor(const QColor& c) { m_backColor = c; applyLook(); }
void FlexGrid::setForeColor(const QColor& c) { m_foreColor = c; applyLook(); }
void FlexGrid::setBackColorFixed(const QColor& c) { m_backColorFixed = c; applyLook(); }
void FlexGrid::setForeColorFixed(const QColor& c) { m_foreColorFixed = c; applyLook(); }
void FlexGrid::setBackColorSel(const QColor& c) { m_backColorSel = c; applyLook(); }
void FlexGrid::setForeColorSel(const QColor& c) { m_foreColorSel = c; applyLook(); }
void FlexGrid::setGridColor(const QColor& c) { m_gridColor = c; applyLook(); }

void FlexGrid::setScrollBars(int mode) {
    m_scrollBars = mode;
    setHorizontalScrollBarPolicy(mode & 1 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(mode & 2 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void FlexGrid::setHighLight(int mode) { m_highLight = mode; applyLook(); }

void FlexGrid::setFocusRect(int mode) {
    m_focusRect = mode;
    viewport()->update();
}

void FlexGrid::setSelectionMode(int mode) {
    m_selectionMode = mode;
    QTableView::setSelectionMode(ContiguousSelection);
    setSelectionBehavior(mode == 1 ? SelectRows : mode == 2 ? SelectColumns : SelectItems);
    showSelection();
}

void FlexGrid::Refresh() {
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void FlexGrid::showEvent(QShowEvent* event) {
    if (m_lookPending) applyLook();
    QTableView::showEvent(event);
}

void FlexGrid::applyLook() {
    // A style sheet re-polishes the grid and its headers. Colours do not change
    // any size, so a hidden grid takes its colours when it is shown; the first
    // look (with the header padding) is applied at once.
    if (!styleSheet().isEmpty() && !isVisible()) {
        m_lookPending = true;
        return;
    }
    m_lookPending = false;
    const QColor selBack = m_highLight == 0 ? m_backColor : m_backColorSel;
    const QColor selFore = m_highLight == 0 ? m_foreColor : m_foreColorSel;
    QString css = QString("QTableView{background-color:%1;color:%2;gridline-color:%3;"
                          "selection-background-color:%4;selection-color:%5;}"
                          "QHeaderView::section{background-color:%6;color:%7;border:0px;"
                          "border-right:1px solid %3;border-bottom:1px solid %3;padding:0px 2px;}")
                      .arg(cssColor(m_backColor), cssColor(m_foreColor), cssColor(m_gridColor), cssColor(selBack),
                           cssColor(selFore), cssColor(m_backColorFixed), cssColor(m_foreColorFixed));
    if (m_highLight == 2)
        css += QString("QTableView:!focus{selection-background-color:%1;selection-color:%2;}")
                   .arg(cssColor(m_backColor), cssColor(m_foreColor));
    // A style sheet re-polishes the grid and its headers: only a real change is applied.
    if (css != styleSheet()) setStyleSheet(css);
}

void FlexGrid::showSelection() {
    QItemSelectionModel* selection = selectionModel();
    if (!selection) return;
    m_syncing = true;
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);  // setting the current cell does not scroll, as TopRow decides that
    clearSelection();
    if (m_row >= m_fixedRows && validCol(m_col))
        selection->setCurrentIndex(m_model->index(m_row - m_fixedRows, m_col), QItemSelectionModel::NoUpdate);
    else
        selection->clearCurrentIndex();
    const int top = std::max(std::min(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int bottom = std::max(m_row, m_rowSel) - m_fixedRows;
    int left = std::min(m_col, m_colSel), right = std::max(m_col, m_colSel);
    if (m_selectionMode == 1) left = 0, right = Cols() - 1;
    if (bottom >= top && bottom >= 0 && right >= left && right >= 0) {
        const int firstRow = m_selectionMode == 2 ? 0 : top;
        const int lastRow = m_selectionMode == 2 ? m_model->rowCount() - 1 : bottom;
        selection->select(QItemSelection(m_model->index(firstRow, left), m_model->index(lastRow, right)),
                          QItemSelectionModel::Select);
    }
    setAutoScroll(autoScroll);
    m_syncing = false;
}

void FlexGrid::takeUserCurrent(int tableRow, int tableCol) {
    if (m_syncing || tableRow < 0 || tableCol < 0) return;
    const int row = tableRow + m_fixedRows;
    const bool changed = row != m_row || tableCol != m_col;
    m_row = row;
    m_col = tableCol;
    takeUserSelection();
    if (changed) {
        emit RowColChange();
        emit EnterCell();
    }
}

void FlexGrid::takeUserSelection() {
    m_rowSel = m_row;
    m_colSel = m_col;
    const int current = m_row - m_fixedRows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (current < range.top() || current > range.bottom()) continue;
        m_rowSel = (current == range.top() ? range.bottom() : range.top()) + m_fixedRows;
        if (m_col >= range.left() && m_col <= range.right())
            m_colSel = m_col == range.left() ? range.right() : range.left();
        break;
    }
}

void FlexGrid::trackMouse(QObject* watched, const QPoint& pos) {
    if (watched == horizontalHeader()->viewport()) {
        m_mouseRow = m_fixedRows > 0 ? 0 : -1;
        m_mouseCol = horizontalHeader()->logicalIndexAt(pos.x());
        return;
    }
    const int row = rowAt(pos.y());
    m_mouseRow = row < 0 ? -1 : row + m_fixedRows;
    m_mouseCol = columnAt(pos.x());
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() || watched == horizontalHeader()->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            trackMouse(watched, static_cast<QMouseEvent*>(event)->position().toPoint());
            emit MouseMove();
            break;
        case QEvent::MouseButtonPress:
            trackMouse(watched, static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            trackMouse(watched, mouse->position().toPoint());
            emit MouseUp(mouse->button());
            if (mouse->button() == Qt::LeftButton) emit Click();
            break;
        }
        case QEvent::MouseButtonDblClick:
            trackMouse(watched, static_cast<QMouseEvent*>(event)->position().toPoint());
            emit DblClick();
            break;
        default: break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

int compareSortCells(const QString& a, const QString& b, SortKind kind, const QString& dateTimeFormat) {
    const bool emptyA = a.trimmed().isEmpty();
    const bool emptyB = b.trimmed().isEmpty();
    if (emptyA || emptyB) return emptyA == emptyB ? 0 : (emptyA ? 1 : -1);
    if (kind == SortKind::DateTime) {
        const QString format = qtDateTimeFormat(dateTimeFormat);
        const QDateTime da = QLocale::c().toDateTime(a.trimmed(), format);
        const QDateTime db = QLocale::c().toDateTime(b.trimmed(), format);
        if (da.isValid() && db.isValid()) return da < db ? -1 : (db < da ? 1 : 0);
    }
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace platform
