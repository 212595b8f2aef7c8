// The object editor's grid as a Qt model: two columns (caption, value) over the rows of the
// shown object. The model is read-only; the editors placed over the value cell apply edits.
#pragma once

#include "editors/object_editor/rows/grid_rows.h"

#include <QAbstractTableModel>

#include <vector>

namespace hanu::editors {

class PropertyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // New rows: the count and captions change (the view resets).
    void SetRows(std::vector<GridRow> rows);
    // The same rows with new values: only changed value cells are repainted.
    void UpdateValues(std::vector<GridRow> rows);
    // One value cell takes a text.
    void SetValue(int row, std::string value);

    const GridRow* RowAt(int row) const;
    const std::vector<GridRow>& Rows() const { return rows_; }

private:
    std::vector<GridRow> rows_;
};

} // namespace hanu::editors
