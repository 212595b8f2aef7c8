/*
 * Paints and edits the cells of a text grid. Each cell gets the background of its grid row's
 * parity, then the default item drawing if the grid state asks for it. When the program draws
 * cells, that result is rendered into an offscreen image and handed to the drawCell hook, and only
 * then reaches the screen. Editing is a two-step hand-off: createEditor asks the editing hook for
 * an opening text and keeps it, and setEditorData uses it once. setModelData writes the edit
 * before reporting it to the edited hook.
 */
#include "runtime/host/grid_delegate.h"

#include "runtime/host/surface.h"

#include <QLineEdit>
#include <QPainter>

namespace hanu::runtime::host {

GridDelegate::GridDelegate(QTableWidget& table, std::shared_ptr<GridState> state, Hooks hooks)
    : QStyledItemDelegate(&table), table_(table), state_(std::move(state)), hooks_(std::move(hooks)) {}

void GridDelegate::paintCell(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TextGrid grid(table_, *state_);
    // Parity comes from the grid row that TextGrid maps the table row to, not from the table row
    // itself. For example, grid row 4 takes the even tile or colour. A non-null tile wins over the
    // colour, and an invalid colour leaves the background unfilled.
    const bool even = grid.gridRow(index.row()) % 2 == 0;
    const std::shared_ptr<Surface>& tile = even ? state_->evenTile : state_->oddTile;
    const QColor& colour = even ? state_->evenColor : state_->oddColor;
    if (tile && !tile->image.isNull())
        painter.fillRect(option.rect, QBrush(tile->image));
    else if (colour.isValid())
        painter.fillRect(option.rect, colour);
    // With default drawing off, a cell shows only its row background (plus whatever the program
    // draws).
    if (!state_->defaultDrawing)
        return;
    QStyleOptionViewItem shown(option);
    // Without 선택구분 the current cell shows only its focus, not the selection colour.
    if (!(state_->options & kGridDrawFocusSelected) && index == table_.currentIndex())
        shown.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(&painter, shown, index);
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!hooks_.drawsCells || !hooks_.drawsCells()) {
        paintCell(*painter, option, index);
        return;
    }
    const QRect rect = option.rect;
    // The image starts filled with the Base colour. The painter is translated so that option.rect,
    // given in table coordinates, lands at the image's origin.
    QImage cell(rect.size(), QImage::Format_ARGB32_Premultiplied);
    cell.fill(table_.palette().color(QPalette::Base));
    {
        QPainter inCell(&cell);
        inCell.translate(-rect.topLeft());
        paintCell(inCell, option, index);
    }
    const TextGrid grid(table_, *state_);
    // The rectangle given to the hook is shifted by the viewport offset, so it is in the grid's
    // client area rather than the viewport.
    hooks_.drawCell(cell, rect.translated(grid.viewportOffset()), grid.gridColumn(index.column()),
                    grid.gridRow(index.row()));
    painter->drawImage(rect.topLeft(), cell);
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Cleared first so that text from an earlier editor, or from a hook that returns nothing, is
    // not reused.
    opening_.reset();
    if (hooks_.editing) {
        const TextGrid grid(table_, *state_);
        opening_ = hooks_.editing(grid.gridColumn(index.column()), grid.gridRow(index.row()),
                                  index.data(Qt::EditRole).toString());
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    // The opening text is consumed on first use. Later calls, and editors that are not QLineEdits,
    // fall back to the model's text.
    if (line && opening_) {
        line->setText(*opening_);
        opening_.reset();
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // The model is written first, so the hook reads the committed text back from the index.
    QStyledItemDelegate::setModelData(editor, model, index);
    if (hooks_.edited) {
        const TextGrid grid(table_, *state_);
        hooks_.edited(grid.gridColumn(index.column()), grid.gridRow(index.row()), index.data(Qt::EditRole).toString());
    }
}

} // namespace hanu::runtime::host
