#include "platform/flexgrid.h"

#include "platform/twips.h"

#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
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

}  // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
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
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int, int) { takeUserCurrent(row, col); });
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!m_syncing) takeUserSelection();
    });
    setRows(2);
    setCols(2);
    setSelectionMode(0);
    applyLook();
}

int FlexGrid::Rows() const { return rowCount() + m_fixedRows; }

bool FlexGrid::setRows(int rows) {
    if (rows < m_fixedRows) return false;
    const int defaultTwips = pixelsToTwips(verticalHeader()->defaultSectionSize());
    const int old = static_cast<int>(m_rowHeights.size());
    setRowCount(rows - m_fixedRows);
    m_rowHeights.resize(rows, defaultTwips);
    for (int r = std::min(old, rows); r < rows; ++r) applyRowHeight(r);
    const int last = rows - 1;
    m_row = std::min(m_row, last);
    m_rowSel = std::min(m_rowSel, last);
    return true;
}

int FlexGrid::Cols() const { return columnCount(); }

bool FlexGrid::setCols(int cols) {
    if (cols < m_fixedCols || cols < 0) return false;
    const int defaultTwips = pixelsToTwips(horizontalHeader()->defaultSectionSize());
    const int old = columnCount();
    setColumnCount(cols);
    m_colWidths.resize(cols, defaultTwips);
    m_colAlign.resize(cols, 9);
    for (int c = std::min(old, cols); c < cols; ++c) {
        if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
        applyColWidth(c);
    }
    m_col = std::clamp(m_col, 0, std::max(cols - 1, 0));
    m_colSel = std::clamp(m_colSel, 0, std::max(cols - 1, 0));
    return true;
}

bool FlexGrid::setFixedRows(int fixedRows) {
    if (fixedRows < 0 || fixedRows > 1 || fixedRows > Rows()) return false;
    if (fixedRows == m_fixedRows) return true;
    const int cols = Cols();
    m_syncing = true;
    if (fixedRows == 0) {
        // The header row becomes the first data row.
        insertRow(0);
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* header = horizontalHeaderItem(c);
            auto* item = new QTableWidgetItem(header ? header->text() : QString());
            item->setTextAlignment(qtAlignment(c, item->text()));
            setItem(0, c, item);
            if (header) header->setText(QString());
        }
        m_fixedRows = 0;
        horizontalHeader()->hide();
    } else {
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* first = item(0, c);
            if (!horizontalHeaderItem(c)) setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
            horizontalHeaderItem(c)->setText(first ? first->text() : QString());
        }
        removeRow(0);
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
    // Scrolling goes by shown rows: the value counts the rows above that are not hidden.
    int shownBefore = 0;
    for (int r = 0; r < row - m_fixedRows; ++r)
        if (!isRowHidden(r)) ++shownBefore;
    verticalScrollBar()->setValue(shownBefore);
    return true;
}

int FlexGrid::LeftCol() const {
    const int col = columnAt(0);
    return col < 0 ? 0 : col;
}

bool FlexGrid::setLeftCol(int col) {
    if (!validCol(col)) return false;
    executeDelayedItemsLayout();
    updateGeometries();
    int shownBefore = 0;
    for (int c = 0; c < col; ++c)
        if (!isColumnHidden(c)) ++shownBefore;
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

const QTableWidgetItem* FlexGrid::cell(int row, int col) const {
    if (!validRow(row) || !validCol(col)) return nullptr;
    if (row < m_fixedRows) return horizontalHeaderItem(col);
    return item(row - m_fixedRows, col);
}

QTableWidgetItem* FlexGrid::cell(int row, int col, bool create) {
    if (!validRow(row) || !validCol(col)) return nullptr;
    if (row < m_fixedRows) {
        QTableWidgetItem* header = horizontalHeaderItem(col);
        if (!header && create) {
            header = new QTableWidgetItem(QString());
            setHorizontalHeaderItem(col, header);
        }
        return header;
    }
    QTableWidgetItem* it = item(row - m_fixedRows, col);
    if (!it && create) {
        it = new QTableWidgetItem(QString());
        it->setTextAlignment(qtAlignment(col, QString()));
        setItem(row - m_fixedRows, col, it);
    }
    return it;
}

QString FlexGrid::TextMatrix(int row, int col) const {
    const QTableWidgetItem* it = cell(row, col);
    return it ? it->text() : QString();
}

bool FlexGrid::setTextMatrix(int row, int col, const QString& text) {
    if (row >= m_fixedRows && validRow(row) && validCol(col) && !item(row - m_fixedRows, col)) {
        // A new cell gets its text and alignment before it goes into the table,
        // so the table hears of it once (grid fills write many new cells); an
        // empty text needs no cell.
        if (text.isEmpty()) return true;
        auto* it = new QTableWidgetItem(text);
        it->setTextAlignment(qtAlignment(col, text));
        setItem(row - m_fixedRows, col, it);
        return true;
    }
    QTableWidgetItem* it = cell(row, col, true);
    if (!it) return false;
    it->setText(text);
    if (row >= m_fixedRows) it->setTextAlignment(qtAlignment(col, text));
    return true;
}

int FlexGrid::ColWidth(int col) const { return validCol(col) ? m_colWidths[col] : 0; }

bool FlexGrid::setColWidth(int col, int twips) {
    if (!validCol(col) || twips < -1) return false;
    m_colWidths[col] = twips == -1 ? pixelsToTwips(horizontalHeader()->defaultSectionSize()) : twips;
    applyColWidth(col);
    return true;
}

void FlexGrid::applyColWidth(int col) {
    const int twips = m_colWidths[col];
    setColumnHidden(col, twips == 0);
    if (twips > 0) setColumnWidth(col, std::max(1, twipsToPixels(twips)));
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
    if (twips > 0) QTableWidget::setRowHeight(tableRow, std::max(1, twipsToPixels(twips)));
}

Qt::Alignment FlexGrid::qtAlignment(int col, const QString& text) const {
    switch (m_colAlign[col]) {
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

int FlexGrid::ColAlignment(int col) const { return validCol(col) ? m_colAlign[col] : 0; }

bool FlexGrid::setColAlignment(int col, int alignment) {
    if (alignment < 0 || alignment > 9) return false;
    if (col == -1) {
        for (int c = 0; c < Cols(); ++c) setColAlignment(c, alignment);
        return true;
    }
    if (!validCol(col)) return false;
    m_colAlign[col] = alignment;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) it->setTextAlignment(qtAlignment(col, it->text()));
    return true;
}

void FlexGrid::setFormatString(const QString& format) {
    m_formatString = format;
    const qsizetype semicolon = format.indexOf(';');
    const QString colPart = semicolon < 0 ? format : format.left(semicolon);
    const QString rowPart = semicolon < 0 ? QString() : format.mid(semicolon + 1);
    const QFontMetrics metrics(horizontalHeader()->font());
    if (!colPart.isEmpty()) {
        const QStringList parts = colPart.split('|');
        setCols(std::max(static_cast<int>(parts.size()), m_fixedCols));
        for (int c = 0; c < parts.size(); ++c) {
            QString text = parts[c];
            const QHash<QChar, int> alignFor{{'<', 1}, {'^', 4}, {'>', 7}};
            if (!text.isEmpty() && alignFor.contains(text[0])) {
                setColAlignment(c, alignFor.value(text[0]));
                if (QTableWidgetItem* header = cell(0, c, true); header && m_fixedRows > 0)
                    header->setTextAlignment(qtAlignment(c, QString()));
                text.remove(0, 1);
            }
            setTextMatrix(0, c, text);
            setColWidth(c, pixelsToTwips(metrics.horizontalAdvance(text) + 8));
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
    clearContents();
    for (int c = 0; c < Cols(); ++c)
        if (QTableWidgetItem* header = horizontalHeaderItem(c)) header->setText(QString());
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
    const int cols = Cols();
    const int count = static_cast<int>(order.size());
    std::vector<QTableWidgetItem*> taken(static_cast<size_t>(count) * cols, nullptr);
    m_syncing = true;
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < cols; ++c) taken[static_cast<size_t>(i) * cols + c] = takeItem(first + i - m_fixedRows, c);
    for (int i = 0; i < count; ++i) {
        const int source = order[i] - first;
        for (int c = 0; c < cols; ++c)
            if (QTableWidgetItem* it = taken[static_cast<size_t>(source) * cols + c])
                setItem(first + i - m_fixedRows, c, it);
    }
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
    QTableWidget::setSelectionMode(ContiguousSelection);
    setSelectionBehavior(mode == 1 ? SelectRows : mode == 2 ? SelectColumns : SelectItems);
    showSelection();
}

void FlexGrid::Refresh() {
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void FlexGrid::applyLook() {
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
    setStyleSheet(css);
}

void FlexGrid::showSelection() {
    QItemSelectionModel* model = selectionModel();
    if (!model) return;
    m_syncing = true;
    const bool autoScroll = hasAutoScroll();
    setAutoScroll(false);  // setting the current cell does not scroll, as TopRow decides that
    clearSelection();
    if (m_row >= m_fixedRows && validCol(m_col))
        model->setCurrentIndex(this->model()->index(m_row - m_fixedRows, m_col), QItemSelectionModel::NoUpdate);
    else
        model->clearCurrentIndex();
    const int top = std::max(std::min(m_row, m_rowSel), m_fixedRows) - m_fixedRows;
    const int bottom = std::max(m_row, m_rowSel) - m_fixedRows;
    int left = std::min(m_col, m_colSel), right = std::max(m_col, m_colSel);
    if (m_selectionMode == 1) left = 0, right = Cols() - 1;
    if (bottom >= top && bottom >= 0 && right >= left && right >= 0) {
        if (m_selectionMode == 2) {
            setRangeSelected(QTableWidgetSelectionRange(0, left, rowCount() - 1, right), true);
        } else {
            setRangeSelected(QTableWidgetSelectionRange(top, left, bottom, right), true);
        }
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
    for (const QTableWidgetSelectionRange& range : selectedRanges()) {
        if (current < range.topRow() || current > range.bottomRow()) continue;
        m_rowSel = (current == range.topRow() ? range.bottomRow() : range.topRow()) + m_fixedRows;
        if (m_col >= range.leftColumn() && m_col <= range.rightColumn())
            m_colSel = m_col == range.leftColumn() ? range.rightColumn() : range.leftColumn();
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
    return QTableWidget::eventFilter(watched, event);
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
