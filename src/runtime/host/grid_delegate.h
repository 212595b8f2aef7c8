// How the cells of a text grid are painted and edited: the row colours or tiles (even and odd
// rows of the grid), the default painting when the grid asks for it, then the program's own
// drawing into the cell (칸을 그릴때); the editor opens with the text the program gives it
// (편집하려고 할때) and a committed edit is reported once (편집했을때).
#pragma once

#include "runtime/host/text_grid.h"

#include <QImage>
#include <QStyledItemDelegate>

#include <functional>
#include <memory>
#include <optional>

namespace hanu::runtime::host {

class GridDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    struct Hooks {
        // Whether the program draws cells itself; then each cell is painted into an image
        // the program draws on (the cell's rectangle in the grid's client area) before it shows.
        std::function<bool()> drawsCells;
        std::function<void(QImage& cell, const QRect& inGrid, int x, int y)> drawCell;
        // The text the editor of a cell opens with; nothing keeps the cell's.
        std::function<std::optional<QString>(int x, int y, const QString& text)> editing;
        std::function<void(int x, int y, const QString& text)> edited;
    };

    GridDelegate(QTableWidget& table, std::shared_ptr<GridState> state, Hooks hooks);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    void paintCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QTableWidget& table_;
    std::shared_ptr<GridState> state_;
    Hooks hooks_;
    mutable std::optional<QString> opening_; // the text the editor being made opens with
};

} // namespace hanu::runtime::host
