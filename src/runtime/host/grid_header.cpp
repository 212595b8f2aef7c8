/*
 * Stands in for a table's header. It copies the replaced header's sizes, highlighting and
 * visibility, and turns off section clicks. When the program draws cells, each section is painted
 * into an image, with the default header drawing only if the grid state asks for it. The section
 * is then split into its fixed cells: one per fixed row for the column header, or one per fixed
 * column for the row header. Each cell is given to drawCell in grid coordinates and copied back
 * before the section is shown.
 */
#include "runtime/host/grid_header.h"

#include <QPainter>

namespace hanu::runtime::host {

GridHeader::GridHeader(const QHeaderView& replaced, QTableWidget& table, std::shared_ptr<GridState> state,
                       Hooks hooks)
    : QHeaderView(replaced.orientation(), &table), table_(table), state_(std::move(state)), hooks_(std::move(hooks)) {
    setDefaultSectionSize(replaced.defaultSectionSize());
    setMinimumSectionSize(replaced.minimumSectionSize());
    // A press on a fixed cell selects nothing and leaves the current cell where it is.
    setSectionsClickable(false);
    setHighlightSections(replaced.highlightSections());
    setVisible(!replaced.isHidden());
}

// Invalid rectangles, and grids whose program does not draw, get the plain header painting.
void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!hooks_.drawsCells || !hooks_.drawsCells() || !rect.isValid()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    QImage section(rect.size(), QImage::Format_ARGB32_Premultiplied);
    // The fill gives a background to program-drawn sections when default drawing is off.
    section.fill(palette().color(QPalette::Button));
    if (state_->defaultDrawing) {
        QPainter inSection(&section);
        inSection.translate(-rect.topLeft());
        QHeaderView::paintSection(&inSection, rect, logicalIndex);
    }
    // The fixed cells of the section, one under (or beside) the other, in grid coordinates.
    const TextGrid grid(table_, *state_);
    const bool columnHeader = orientation() == Qt::Horizontal;
    // Only the offset along the header's own axis is added: horizontal for the column header,
    // vertical for the row header.
    const QPoint sectionInGrid =
        rect.topLeft() + (columnHeader ? QPoint(grid.viewportOffset().x(), 0) : QPoint(0, grid.viewportOffset().y()));
    const int fixed = columnHeader ? state_->fixedRows : state_->fixedCols;
    int along = 0;
    // For example, a column header with two fixed rows 20 and 18 pixels high gives cells at y 0–20
    // and 20–38, at grid (column, 0) and (column, 1).
    for (int i = 0; i < fixed; ++i) {
        const int x = columnHeader ? grid.gridColumn(logicalIndex) : i;
        const int y = columnHeader ? i : grid.gridRow(logicalIndex);
        const int size = columnHeader ? grid.rowHeight(i) : grid.columnWidth(i);
        const QRect inSection = columnHeader ? QRect(0, along, rect.width(), size) : QRect(along, 0, size, rect.height());
        along += size;
        // Cells are clipped to the section, and those lying wholly outside it are skipped.
        const QRect shown = inSection.intersected(section.rect());
        if (shown.isEmpty())
            continue;
        QImage cell = section.copy(shown);
        hooks_.drawCell(cell, shown.translated(sectionInGrid), x, y);
        QPainter back(&section);
        // Source composition makes the drawn pixels, transparency included, replace the section's
        // pixels instead of blending with them.
        back.setCompositionMode(QPainter::CompositionMode_Source);
        back.drawImage(shown.topLeft(), cell);
    }
    painter->drawImage(rect.topLeft(), section);
}

} // namespace hanu::runtime::host
