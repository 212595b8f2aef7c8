// A header of a text grid: its sections stand for the grid's fixed cells (a column header
// section for the fixed rows of its column, a row header section for the fixed columns of its
// row). When the program draws cells itself, each fixed cell of a section is handed to it as
// it is painted, as the other cells are (GridDelegate). Pressing a fixed cell selects nothing.
#pragma once

#include "runtime/host/text_grid.h"

#include <QHeaderView>
#include <QImage>

#include <functional>
#include <memory>

namespace hanu::runtime::host {

class GridHeader final : public QHeaderView {
    Q_OBJECT
public:
    struct Hooks {
        std::function<bool()> drawsCells;
        std::function<void(QImage& cell, const QRect& inGrid, int x, int y)> drawCell;
    };

    // Takes over the settings of the header it replaces.
    GridHeader(const QHeaderView& replaced, QTableWidget& table, std::shared_ptr<GridState> state, Hooks hooks);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QTableWidget& table_;
    std::shared_ptr<GridState> state_;
    Hooks hooks_;
};

} // namespace hanu::runtime::host
