/*
 * Lays a text grid out on a QTableWidget. The fixed cells live in GridState, with their texts in a
 * map and their sizes in vectors, and the table shows them only as header labels. Every other cell
 * is a table item placed at its grid position minus the fixed counts. Each structural change
 * (counts, fixed counts, deleting or moving) takes a full snapshot of texts and sizes in grid
 * coordinates, edits the snapshot, and hands it to rebuild, which refills table and state and then
 * refreshes the headers. Pixel queries add sizes summed from the fixed vectors to the table's own
 * viewport positions, shifted by the viewport's offset.
 */
#include "runtime/host/text_grid.h"

#include "runtime/host/surface.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <numeric>

namespace hanu::runtime::host {
namespace {

// A header section shows its fixed cells' texts one under the other (column header) or side
// by side (row header).
const QString kColumnHeaderJoin = QStringLiteral("\n");
const QString kRowHeaderJoin = QStringLiteral("  ");

// Moves the element at `from` so it ends up at index `to`, shifting the ones between; e.g. [a,b,c]
// with from 0, to 2 gives [b,c,a]; both indexes must lie inside the vector.
template <typename T>
void MoveElement(std::vector<T>& items, int from, int to) {
    T item = std::move(items[static_cast<std::size_t>(from)]);
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, std::move(item));
}

// Sums the first `count` sizes, capped at the vector's length: {20,30} with count 1 gives 20 (the
// left edge of section 1), with count 5 gives 50.
int SumOf(const std::vector<int>& sizes, int count) {
    return std::accumulate(sizes.begin(), sizes.begin() + std::min<int>(count, static_cast<int>(sizes.size())), 0);
}

// The fixed section under a position within the fixed sizes; the last one beyond them.
int FixedIndexAt(const std::vector<int>& sizes, int position) {
    // For sizes {20,30}, position 25 passes edge 20 and falls under edge 50, giving 1; position 60
    // also gives 1; an empty vector gives -1.
    int edge = 0;
    for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
        edge += sizes[static_cast<std::size_t>(i)];
        if (position < edge)
            return i;
    }
    return static_cast<int>(sizes.size()) - 1;
}

} // namespace

QString TextGrid::cell(int x, int y) const {
    // A cell is fixed when either its column or its row is fixed, so corner cells also live in the
    // map; a cell with no entry reads as empty.
    if (x < state_.fixedCols || y < state_.fixedRows) {
        const auto found = state_.fixedTexts.find({x, y});
        return found == state_.fixedTexts.end() ? QString() : found->second;
    }
    // A table cell that was never written has no item and reads as empty.
    const QTableWidgetItem* item = table_.item(y - state_.fixedRows, x - state_.fixedCols);
    return item ? item->text() : QString();
}

void TextGrid::setCell(int x, int y, const QString& text) {
    if (x < state_.fixedCols || y < state_.fixedRows) {
        // Empty texts are erased rather than stored, so the map only ever holds non-empty texts.
        if (text.isEmpty())
            state_.fixedTexts.erase({x, y});
        else
            state_.fixedTexts[{x, y}] = text;
        // Rebuilds every header label, not just the one this cell shows in.
        refreshHeaders();
        return;
    }
    const int row = y - state_.fixedRows;
    const int column = x - state_.fixedCols;
    // A new item is handed to the table, which owns it from then on.
    if (QTableWidgetItem* item = table_.item(row, column))
        item->setText(text);
    else
        table_.setItem(row, column, new QTableWidgetItem(text));
}

TextGrid::Matrix TextGrid::cells() const {
    // Snapshot in grid coordinates, [row][column], fixed cells included, read through cell() so
    // both stores are covered.
    Matrix all(static_cast<std::size_t>(rowCount()), std::vector<QString>(static_cast<std::size_t>(columnCount())));
    for (int y = 0; y < rowCount(); ++y)
        for (int x = 0; x < columnCount(); ++x)
            all[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = cell(x, y);
    return all;
}

std::vector<int> TextGrid::columnWidths() const {
    std::vector<int> widths;
    for (int x = 0; x < columnCount(); ++x)
        widths.push_back(columnWidth(x));
    return widths;
}

std::vector<int> TextGrid::rowHeights() const {
    std::vector<int> heights;
    for (int y = 0; y < rowCount(); ++y)
        heights.push_back(rowHeight(y));
    return heights;
}

void TextGrid::rebuild(const Matrix& all, const std::vector<int>& widths, const std::vector<int>& heights,
                       int fixedCols, int fixedRows) {
    const int columns = static_cast<int>(widths.size());
    const int rows = static_cast<int>(heights.size());
    // The current cell is read before the counts change, while table indexes still mean what they
    // did.
    const int current = currentColumn();
    const int currentY = currentRow();
    {
        // Table signals stay blocked while items are cleared and refilled, so the rebuild raises
        // no cell-change notifications.
        const QSignalBlocker quiet(table_);
        table_.clearContents();
        // At least one non-fixed column stays when there are any columns: 3 columns with fixedCols
        // 5 clamps to 2; 0 columns clamps to 0.
        state_.fixedCols = std::clamp(fixedCols, 0, std::max(0, columns - 1));
        state_.fixedRows = std::clamp(fixedRows, 0, std::max(0, rows - 1));
        table_.setColumnCount(columns - state_.fixedCols);
        table_.setRowCount(rows - state_.fixedRows);
        // The map is emptied here and refilled by setCell below, which routes each text by the new
        // fixed counts already stored in state_.
        state_.fixedTexts.clear();
        state_.fixedColWidths.assign(widths.begin(), widths.begin() + state_.fixedCols);
        state_.fixedRowHeights.assign(heights.begin(), heights.begin() + state_.fixedRows);
        for (int x = state_.fixedCols; x < columns; ++x)
            table_.setColumnWidth(x - state_.fixedCols, widths[static_cast<std::size_t>(x)]);
        for (int y = state_.fixedRows; y < rows; ++y)
            table_.setRowHeight(y - state_.fixedRows, heights[static_cast<std::size_t>(y)]);
        // `all` must hold `rows` rows of `columns` texts each, matching the sizes of heights and
        // widths.
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                if (const QString& text = all[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; !text.isEmpty())
                    setCell(x, y, text);
    }
    refreshHeaders();
    // The current cell stays where it was without scrolling the grid to it.
    if (table_.columnCount() > 0 && table_.rowCount() > 0) {
        const bool autoScroll = table_.hasAutoScroll();
        table_.setAutoScroll(false);
        // The old position is clamped into the non-fixed range; e.g. current column 4 after going
        // to 3 columns with 2 fixed becomes 2.
        setCurrent(std::clamp(current, state_.fixedCols, columnCount() - 1),
                   std::clamp(currentY, state_.fixedRows, rowCount() - 1));
        table_.setAutoScroll(autoScroll);
    }
}

void TextGrid::setColumnCount(int count) {
    Matrix all = cells();
    std::vector<int> widths = columnWidths();
    // Each row is cut or padded with empty texts; new columns take the header's default width.
    for (auto& row : all)
        row.resize(static_cast<std::size_t>(count));
    widths.resize(static_cast<std::size_t>(count), table_.horizontalHeader()->defaultSectionSize());
    // A count of 0 passes -1 here, which rebuild clamps to 0.
    rebuild(all, widths, rowHeights(), std::min(state_.fixedCols, count - 1), state_.fixedRows);
}

void TextGrid::setRowCount(int count) {
    Matrix all = cells();
    std::vector<int> heights = rowHeights();
    // New rows come as empty texts across the current column count.
    all.resize(static_cast<std::size_t>(count), std::vector<QString>(static_cast<std::size_t>(columnCount())));
    heights.resize(static_cast<std::size_t>(count), table_.verticalHeader()->defaultSectionSize());
    rebuild(all, columnWidths(), heights, state_.fixedCols, std::min(state_.fixedRows, count - 1));
}

void TextGrid::setFixedCols(int count) { rebuild(cells(), columnWidths(), rowHeights(), count, state_.fixedRows); }

void TextGrid::setFixedRows(int count) { rebuild(cells(), columnWidths(), rowHeights(), state_.fixedCols, count); }

void TextGrid::deleteColumn(int x) {
    Matrix all = cells();
    std::vector<int> widths = columnWidths();
    for (auto& row : all)
        row.erase(row.begin() + x);
    widths.erase(widths.begin() + x);
    // Deleting a fixed column lowers the fixed count, so the other fixed columns stay fixed:
    // fixedCols 2 and x 0 gives 1.
    rebuild(all, widths, rowHeights(), x < state_.fixedCols ? state_.fixedCols - 1 : state_.fixedCols,
            state_.fixedRows);
}

void TextGrid::deleteRow(int y) {
    Matrix all = cells();
    std::vector<int> heights = rowHeights();
    all.erase(all.begin() + y);
    heights.erase(heights.begin() + y);
    rebuild(all, columnWidths(), heights, state_.fixedCols,
            y < state_.fixedRows ? state_.fixedRows - 1 : state_.fixedRows);
}

// The fixed counts do not change, so a column moved across the fixed boundary changes kind: with 1
// fixed column, moving column 3 to 0 makes it fixed and turns the old fixed column into a table
// column.
void TextGrid::moveColumn(int from, int to) {
    Matrix all = cells();
    std::vector<int> widths = columnWidths();
    for (auto& row : all)
        MoveElement(row, from, to);
    MoveElement(widths, from, to);
    rebuild(all, widths, rowHeights(), state_.fixedCols, state_.fixedRows);
}

void TextGrid::moveRow(int from, int to) {
    Matrix all = cells();
    std::vector<int> heights = rowHeights();
    MoveElement(all, from, to);
    MoveElement(heights, from, to);
    rebuild(all, columnWidths(), heights, state_.fixedCols, state_.fixedRows);
}

// fixedColWidths always has exactly fixedCols entries after rebuild, so any fixed x indexes it.
int TextGrid::columnWidth(int x) const {
    if (x < state_.fixedCols)
        return state_.fixedColWidths[static_cast<std::size_t>(x)];
    return table_.columnWidth(x - state_.fixedCols);
}

void TextGrid::setColumnWidth(int x, int width) {
    if (x < state_.fixedCols) {
        state_.fixedColWidths[static_cast<std::size_t>(x)] = width;
        // Header minimum sizes come from the fixed sizes, so they are recomputed.
        refreshHeaders();
    } else {
        table_.setColumnWidth(x - state_.fixedCols, width);
    }
}

int TextGrid::rowHeight(int y) const {
    if (y < state_.fixedRows)
        return state_.fixedRowHeights[static_cast<std::size_t>(y)];
    return table_.rowHeight(y - state_.fixedRows);
}

void TextGrid::setRowHeight(int y, int height) {
    if (y < state_.fixedRows) {
        state_.fixedRowHeights[static_cast<std::size_t>(y)] = height;
        refreshHeaders();
    } else {
        table_.setRowHeight(y - state_.fixedRows, height);
    }
}

void TextGrid::setDefaultColumnWidth(int width) {
    // The header default is set first so columns added later by setColumnCount take it too; then
    // every column, fixed ones included, is resized.
    table_.horizontalHeader()->setDefaultSectionSize(width);
    for (int x = 0; x < columnCount(); ++x)
        setColumnWidth(x, width);
}

void TextGrid::setDefaultRowHeight(int height) {
    table_.verticalHeader()->setDefaultSectionSize(height);
    for (int y = 0; y < rowCount(); ++y)
        setRowHeight(y, height);
}

QPoint TextGrid::viewportOffset() const {
    // The gap between the table's contents rect and its viewport, which is where the visible
    // headers (the fixed cells) sit.
    return table_.viewport()->geometry().topLeft() - table_.contentsRect().topLeft();
}

int TextGrid::columnLeft(int x) const {
    if (x < state_.fixedCols)
        return SumOf(state_.fixedColWidths, x);
    // The table's viewport position follows scrolling, so a scrolled-off column gets a position
    // left of the viewport.
    return viewportOffset().x() + table_.columnViewportPosition(x - state_.fixedCols);
}

int TextGrid::rowTop(int y) const {
    if (y < state_.fixedRows)
        return SumOf(state_.fixedRowHeights, y);
    return viewportOffset().y() + table_.rowViewportPosition(y - state_.fixedRows);
}

int TextGrid::columnAt(int px) const {
    if (px < 0)
        return -1;
    const int offset = viewportOffset().x();
    // Points before the viewport are looked up in the fixed widths; e.g. offset 70 with fixed
    // widths {40,30}: px 50 gives column 1, and px 100 asks the table for 30.
    if (px < offset)
        return state_.fixedCols > 0 ? FixedIndexAt(state_.fixedColWidths, px) : -1;
    const int column = table_.columnAt(px - offset);
    return column < 0 ? -1 : column + state_.fixedCols;
}

int TextGrid::rowAt(int py) const {
    if (py < 0)
        return -1;
    const int offset = viewportOffset().y();
    if (py < offset)
        return state_.fixedRows > 0 ? FixedIndexAt(state_.fixedRowHeights, py) : -1;
    const int row = table_.rowAt(py - offset);
    return row < 0 ? -1 : row + state_.fixedRows;
}

QRect TextGrid::cellRect(int x, int y) const { return {columnLeft(x), rowTop(y), columnWidth(x), rowHeight(y)}; }

// The table reports -1 when it has no current cell; that becomes the first non-fixed column.
int TextGrid::currentColumn() const { return std::max(0, table_.currentColumn()) + state_.fixedCols; }

int TextGrid::currentRow() const { return std::max(0, table_.currentRow()) + state_.fixedRows; }

void TextGrid::setCurrent(int x, int y) { table_.setCurrentCell(y - state_.fixedRows, x - state_.fixedCols); }

// The table column at the viewport's left edge; -1 on an empty table becomes the first non-fixed
// column.
int TextGrid::leftColumn() const { return std::max(0, table_.columnAt(0)) + state_.fixedCols; }

int TextGrid::topRow() const { return std::max(0, table_.rowAt(0)) + state_.fixedRows; }

// The scroll bar value is taken as the table column index to show first.
void TextGrid::setLeftColumn(int x) { table_.horizontalScrollBar()->setValue(x - state_.fixedCols); }

void TextGrid::setTopRow(int y) { table_.verticalScrollBar()->setValue(y - state_.fixedRows); }

int TextGrid::visibleColumnCount() const {
    int count = 0;
    // Counts from the left shown column, stopping at the first one cut off: viewport width 200
    // with 80-wide columns counts 80 and 160, then stops at 240, giving 2; fixed columns are not
    // counted.
    for (int column = leftColumn() - state_.fixedCols; column < table_.columnCount(); ++column) {
        if (table_.columnViewportPosition(column) + table_.columnWidth(column) > table_.viewport()->width())
            break;
        ++count;
    }
    return count;
}

int TextGrid::visibleRowCount() const {
    int count = 0;
    for (int row = topRow() - state_.fixedRows; row < table_.rowCount(); ++row) {
        if (table_.rowViewportPosition(row) + table_.rowHeight(row) > table_.viewport()->height())
            break;
        ++count;
    }
    return count;
}

int TextGrid::totalWidth() const {
    // Fixed columns are included.
    const std::vector<int> widths = columnWidths();
    return std::accumulate(widths.begin(), widths.end(), 0);
}

int TextGrid::totalHeight() const {
    const std::vector<int> heights = rowHeights();
    return std::accumulate(heights.begin(), heights.end(), 0);
}

void TextGrid::refreshHeaders() {
    // A column header's label joins its fixed rows' texts from top to bottom; corner cells (fixed
    // in both directions) appear in no label.
    for (int column = 0; column < table_.columnCount(); ++column) {
        QStringList texts;
        for (int y = 0; y < state_.fixedRows; ++y)
            texts << cell(gridColumn(column), y);
        const QString label = texts.join(kColumnHeaderJoin);
        if (QTableWidgetItem* item = table_.horizontalHeaderItem(column))
            item->setText(label);
        else
            table_.setHorizontalHeaderItem(column, new QTableWidgetItem(label));
    }
    // A row header's label joins its fixed columns' texts left to right.
    for (int row = 0; row < table_.rowCount(); ++row) {
        QStringList texts;
        for (int x = 0; x < state_.fixedCols; ++x)
            texts << cell(x, gridRow(row));
        const QString label = texts.join(kRowHeaderJoin);
        if (QTableWidgetItem* item = table_.verticalHeaderItem(row))
            item->setText(label);
        else
            table_.setVerticalHeaderItem(row, new QTableWidgetItem(label));
    }
    // A header is hidden when it has no fixed cells to show.
    table_.horizontalHeader()->setVisible(state_.fixedRows > 0);
    table_.verticalHeader()->setVisible(state_.fixedCols > 0);
    // The header is kept at least as tall and as wide as the fixed sizes add up to.
    table_.horizontalHeader()->setMinimumHeight(SumOf(state_.fixedRowHeights, state_.fixedRows));
    table_.verticalHeader()->setMinimumWidth(SumOf(state_.fixedColWidths, state_.fixedCols));
}

void TextGrid::applyLook() {
    const std::uint32_t options = state_.options;
    const auto on = [options](GridOption option) { return (options & option) != 0; };
    // Each option bit maps to one table setting; a cleared bit picks the more restrictive setting.
    table_.setSelectionMode(on(kGridRangeSelect) ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    table_.setSelectionBehavior(on(kGridRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    table_.horizontalHeader()->setSectionResizeMode(on(kGridColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    table_.verticalHeader()->setSectionResizeMode(on(kGridRowSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
    table_.horizontalHeader()->setSectionsMovable(on(kGridColMoving));
    table_.verticalHeader()->setSectionsMovable(on(kGridRowMoving));
    QAbstractItemView::EditTriggers triggers = QAbstractItemView::NoEditTriggers;
    // Without kGridEditing no trigger opens an editor; kGridAlwaysShowEditor only adds to editing
    // that is already on.
    if (on(kGridEditing)) {
        triggers = QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                   QAbstractItemView::AnyKeyPressed;
        if (on(kGridAlwaysShowEditor))
            triggers |= QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked;
    }
    table_.setEditTriggers(triggers);
    table_.setTabKeyNavigation(on(kGridTabs));
    // Without tracking, the scroll bars change value only when the thumb is released.
    table_.horizontalScrollBar()->setTracking(on(kGridThumbTracking));
    table_.verticalScrollBar()->setTracking(on(kGridThumbTracking));
    // The table has a single grid-line switch, so either line option turns on lines in both
    // directions.
    table_.setShowGrid(state_.lineWidth > 0 && (on(kGridVertLine) || on(kGridHorzLine)));
    // The fixed cells take the fixed colour, or the fixed tile when it holds a picture.
    const QImage tile = state_.fixedTile ? state_.fixedTile->image : QImage();
    for (QHeaderView* header : {table_.horizontalHeader(), table_.verticalHeader()}) {
        QPalette palette = header->palette();
        // Both the Button and Window roles are set so the headers paint with the chosen brush.
        const QBrush brush = tile.isNull() ? QBrush(state_.fixedColor) : QBrush(tile);
        palette.setBrush(QPalette::Button, brush);
        palette.setBrush(QPalette::Window, brush);
        header->setPalette(palette);
    }
    table_.viewport()->update();
}

} // namespace hanu::runtime::host
