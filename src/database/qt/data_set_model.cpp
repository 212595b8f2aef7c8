/*
 * Adapts a DataSet to Qt's item model. Cell texts are read from the data set by row and field, and
 * the captions and row count are cached at setDataSet. An edit from a view moves the data set to
 * the edited row before setting the value. Because the row count is cached, reload can compare it
 * with the data set to choose between a full reset and a repaint of every cell.
 */
#include "database/qt/data_set_model.h"

#include "database/database_error.h"
#include "database/qt/sql_text.h"

namespace hanu::database::qt {
namespace {

const QString kBlobText = QStringLiteral("(BLOB)");
const QString kMemoText = QStringLiteral("(MEMO)");

} // namespace

// Whole numbers print exactly, while doubles use at most 15 significant digits, so 0.1 shows as
// "0.1" rather than "0.10000000000000001". Null and any other alternative give an empty string.
QString TextOfValue(const FieldValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return QString::number(*whole);
    if (const auto* number = std::get_if<double>(&value))
        return QString::number(*number, 'g', 15);
    if (const auto* text = std::get_if<std::string>(&value))
        return ToUnicode(*text);
    return {};
}

DataSetModel::DataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSetModel::setDataSet(DataSet* rows) {
    beginResetModel();
    rows_ = rows;
    captions_.clear();
    if (rows_)
        for (const FieldInfo& field : rows_->Fields())
            captions_ << ToUnicode(field.name);
    // The row count is cached so that views only see it change between the begin and end calls of
    // a reset.
    rowCount_ = rows_ ? rows_->RecordCount() : 0;
    endResetModel();
}

void DataSetModel::reload() {
    const int count = rows_ ? rows_->RecordCount() : 0;
    // A different count means rows were added or removed, which needs a reset. With the same
    // count, only the cells are repainted, for example after an edit or a move.
    if (count != rowCount_) {
        beginResetModel();
        rowCount_ = count;
        endResetModel();
        return;
    }
    if (rowCount_ > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount_ - 1, columnCount() - 1));
}

void DataSetModel::setShowContent(bool pictures, bool memos) {
    showPictures_ = pictures;
    showMemos_ = memos;
    reload();
}

void DataSetModel::setCaption(int column, const QString& caption) {
    if (column < 0 || column >= captions_.size())
        return;
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->Fields().size());
}

QString DataSetModel::cellText(int row, int column) const {
    if (!rows_ || column < 0 || column >= columnCount())
        return {};
    const FieldInfo& field = rows_->Fields()[static_cast<std::size_t>(column)];
    // A blob column shows the placeholder without reading its value, unless pictures are shown.
    if (field.type == FieldType::Blob && !showPictures_)
        return kBlobText;
    // A text column of unlimited size shows the memo placeholder only when memos are hidden, the
    // set has more than one field, and the value holds a line break. A single-field set therefore
    // always shows its text.
    const FieldValue value = rows_->ValueOfRow(row, static_cast<std::size_t>(column));
    // A text field without a size limit is a memo.
    if (field.type == FieldType::Text && field.size == 0 && !showMemos_ && rows_->Fields().size() > 1 &&
        std::holds_alternative<std::string>(value) && std::get<std::string>(value).find('\n') != std::string::npos)
        return kMemoText;
    return TextOfValue(value);
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cellText(index.row(), index.column());
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!rows_ || !index.isValid() || role != Qt::EditRole || readOnly_)
        return false;
    try {
        // The data set edits only its current record, so the view's 0-based row becomes a 1-based
        // record number to move to. The move posts any pending edit of the record being left.
        if (rows_->RecordNumber() != index.row() + 1)
            rows_->MoveTo(index.row() + 1);
        // The value is stored as CP949 text whatever the field's type. A DatabaseError from the
        // move or the change rejects the edit, and the view keeps its old text.
        rows_->SetValue(static_cast<std::size_t>(index.column()), ToCp949(value.toString()));
    } catch (const DatabaseError&) {
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < captions_.size() ? QVariant(captions_[section]) : QVariant();
    return QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Cells are editable only when neither the model nor the data set is read-only.
    if (rows_ && !readOnly_ && !rows_->ReadOnly())
        flags |= Qt::ItemIsEditable;
    return flags;
}

} // namespace hanu::database::qt
