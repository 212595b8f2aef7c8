// The rows of a data set as a table model: one column a field, one row a record, the field
// names as column captions. A grid over it shows the current record selected and moves the
// data set when a cell is chosen or written.
#pragma once

#include "database/data_set.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace hanu::database::qt {

class DataSetModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(QObject* parent = nullptr);

    // The rows shown (null: none); the model is reset.
    void setDataSet(DataSet* rows);
    DataSet* dataSet() const { return rows_; }
    // The data set changed: the whole model is read again.
    void reload();
    // Binary fields show "(BLOB)" and long texts "(MEMO)" unless shown as content.
    void setShowContent(bool pictures, bool memos);
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // A column's caption instead of its field name.
    void setCaption(int column, const QString& caption);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The text a cell shows (CP949 values converted).
    QString cellText(int row, int column) const;

private:
    DataSet* rows_ = nullptr;
    int rowCount_ = 0;
    bool showPictures_ = false;
    bool showMemos_ = false;
    bool readOnly_ = false;
    QStringList captions_;
};

// A field value as text: numbers as the program writes them, null as "".
QString TextOfValue(const FieldValue& value);

} // namespace hanu::database::qt
