/*
 * Serves the object editor's rows to a Qt view as a flat two-column table: caption in column 0 and
 * value in column 1. Both are stored as CP949 and converted only when the view asks for them.
 * SetRows replaces everything with a model reset. UpdateValues and SetValue keep the rows and
 * signal only cells whose text differs, so the view keeps its scroll position.
 */
#include "editors/object_editor/property_table_model.h"

#include "components/qt_text.h"

namespace hanu::editors {
namespace {
constexpr int kColumns = 2;
}

int PropertyTableModel::rowCount(const QModelIndex& parent) const {
    // Child indexes get no rows, which keeps the model flat.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PropertyTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant PropertyTableModel::data(const QModelIndex& index, int role) const {
    // RowAt gives null for an out-of-range row, so a stale index yields an empty QVariant.
    const GridRow* row = RowAt(index.row());
    if (!row || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return {};
    return components::FromCp949(index.column() == 0 ? row->caption : row->value);
}

void PropertyTableModel::SetRows(std::vector<GridRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void PropertyTableModel::UpdateValues(std::vector<GridRow> rows) {
    // A different count means rows came or went, which per-cell signals cannot express, so the
    // model resets instead.
    if (rows.size() != rows_.size()) {
        SetRows(std::move(rows));
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].value == rows_[i].value && rows[i].caption == rows_[i].caption)
            continue;
        rows_[i] = std::move(rows[i]);
        const QModelIndex first = index(static_cast<int>(i), 0);
        // Both columns are signalled because the caption may have changed too.
        emit dataChanged(first, first.siblingAtColumn(1), {Qt::DisplayRole});
    }
}

void PropertyTableModel::SetValue(int row, std::string value) {
    // Equal text emits nothing.
    if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[static_cast<std::size_t>(row)].value == value)
        return;
    rows_[static_cast<std::size_t>(row)].value = std::move(value);
    const QModelIndex cell = index(row, 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
}

const GridRow* PropertyTableModel::RowAt(int row) const {
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

} // namespace hanu::editors
