// The text grid (문자표) of a built program on the table the designer shows for it: the fixed
// rows are the table's column header and the fixed columns its row header, the other cells are
// the table's items. The grid's own coordinates count every cell, fixed ones included, from 0
// (column X, row Y), as the program's texts name them. Each fixed cell keeps its own text and
// size; a header section shows the texts of its fixed cells one under (or beside) the other.
// Rows and columns that change places, go or come keep their texts and sizes.
#pragma once

#include <QColor>
#include <QString>
#include <QTableWidget>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace hanu::runtime::host {

class Surface;

// The options of a grid (표양식), one bit each, in the order the window file stores them.
enum GridOption : std::uint32_t {
    kGridFixedVertLine = 1u << 0,
    kGridFixedHorzLine = 1u << 1,
    kGridVertLine = 1u << 2,
    kGridHorzLine = 1u << 3,
    kGridRangeSelect = 1u << 4,
    kGridDrawFocusSelected = 1u << 5,
    kGridRowSizing = 1u << 6,
    kGridColSizing = 1u << 7,
    kGridRowMoving = 1u << 8,
    kGridColMoving = 1u << 9,
    kGridEditing = 1u << 10,
    kGridTabs = 1u << 11,
    kGridRowSelect = 1u << 12,
    kGridAlwaysShowEditor = 1u << 13,
    kGridThumbTracking = 1u << 14,
};
inline constexpr std::uint32_t kGridDefaultOptions =
    kGridFixedVertLine | kGridFixedHorzLine | kGridVertLine | kGridHorzLine | kGridRangeSelect;

// What a text grid keeps beside its table.
struct GridState {
    int fixedCols = 0;
    int fixedRows = 0;
    std::map<std::pair<int, int>, QString> fixedTexts; // (column, row) of fixed cells
    std::vector<int> fixedColWidths;                  // one per fixed column
    std::vector<int> fixedRowHeights;                 // one per fixed row
    QColor fixedColor;
    QColor evenColor;
    QColor oddColor;
    // The tile pictures (bitmap surfaces the program may load into); empty images draw none.
    std::shared_ptr<Surface> fixedTile, evenTile, oddTile;
    bool defaultDrawing = true;
    int lineWidth = 1;
    std::uint32_t options = kGridDefaultOptions;
    // Changes the program makes are under way: the user's events do not fire for them.
    int quiet = 0;
    // The first column and row shown when the scroll bars last moved.
    int shownLeft = 0;
    int shownTop = 0;
};

// Keeps a grid's user events quiet while the program changes it.
class QuietGrid {
public:
    explicit QuietGrid(GridState& state) : state_(state) { ++state_.quiet; }
    ~QuietGrid() { --state_.quiet; }
    QuietGrid(const QuietGrid&) = delete;
    QuietGrid& operator=(const QuietGrid&) = delete;

private:
    GridState& state_;
};

class TextGrid {
public:
    TextGrid(QTableWidget& table, GridState& state) : table_(table), state_(state) {}

    int columnCount() const { return state_.fixedCols + table_.columnCount(); }
    int rowCount() const { return state_.fixedRows + table_.rowCount(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < columnCount() && y < rowCount(); }

    // Cell texts; the caller checks the cell is inside.
    QString cell(int x, int y) const;
    void setCell(int x, int y, const QString& text);

    // Sizes of the whole grid; counts below 1 are refused by the caller. Fixed counts stay
    // below the counts (a count at or under them takes them down with it).
    void setColumnCount(int count);
    void setRowCount(int count);
    void setFixedCols(int count);
    void setFixedRows(int count);
    void deleteColumn(int x);
    void deleteRow(int y);
    void moveColumn(int from, int to);
    void moveRow(int from, int to);

    int columnWidth(int x) const;
    void setColumnWidth(int x, int width);
    int rowHeight(int y) const;
    void setRowHeight(int y, int height);
    // The default sizes: every column or row takes the new one.
    void setDefaultColumnWidth(int width);
    void setDefaultRowHeight(int height);

    // Positions in the grid's client area: the left edge of a column, the top of a row; the
    // cell under a point (-1 outside every column or row).
    int columnLeft(int x) const;
    int rowTop(int y) const;
    int columnAt(int px) const;
    int rowAt(int py) const;
    // The rectangle of a cell in the client area.
    QRect cellRect(int x, int y) const;
    // Where the table's viewport sits in the client area.
    QPoint viewportOffset() const;

    // The current cell (the first cell outside the fixed ones when the table has none).
    int currentColumn() const;
    int currentRow() const;
    void setCurrent(int x, int y);
    // The first column and row shown after the fixed ones, and how many are shown whole.
    int leftColumn() const;
    int topRow() const;
    void setLeftColumn(int x);
    void setTopRow(int y);
    int visibleColumnCount() const;
    int visibleRowCount() const;
    // The extent of all columns and rows.
    int totalWidth() const;
    int totalHeight() const;

    // Shows the fixed cells' texts, sizes and colours in the headers.
    void refreshHeaders();
    // Applies the options, the line width and the fixed colour to the table.
    void applyLook();

    // Grid coordinates of a table item's row and column.
    int gridColumn(int tableColumn) const { return tableColumn + state_.fixedCols; }
    int gridRow(int tableRow) const { return tableRow + state_.fixedRows; }

private:
    using Matrix = std::vector<std::vector<QString>>; // [row][column]
    Matrix cells() const;
    std::vector<int> columnWidths() const;
    std::vector<int> rowHeights() const;
    // Lays the grid out again from every cell and size, with new fixed counts.
    void rebuild(const Matrix& cells, const std::vector<int>& widths, const std::vector<int>& heights, int fixedCols,
                 int fixedRows);

    QTableWidget& table_;
    GridState& state_;
};

} // namespace hanu::runtime::host
