// The rows of a table or a query on Qt SQL, walked as a current-record data set.
#pragma once

#include "database/data_set.h"

#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <optional>

class QSqlField;
class QSqlRecord;

namespace hanu::database::qt {

// Where the rows of a table come from, so that an edited record can be written back: the
// table, and how a row is found again — by the row's own address (SQLite's rowid, a
// PostgreSQL table's ctid: the query reads it as a hidden first column), by the table's
// primary key, or else by the values of all its fields.
struct WritableTable {
    QString connectionName;
    QString table;
    QString rowKey; // "rowid" or "ctid"; empty when the rows are found by their fields
    bool rowidKey = false; // SQLite's rowid: a new row's is the last inserted id
    std::vector<std::size_t> keyFields; // the primary key's fields, by number
    bool nullSafeEquals = false;        // PostgreSQL compares with IS NOT DISTINCT FROM
};

class SqlDataSet : public DataSet {
public:
    // `table` is null for the rows of a query, which are not written back.
    SqlDataSet(QSqlQuery query, std::vector<FieldInfo> fields, bool readOnly,
               std::optional<WritableTable> table = std::nullopt);

    const std::vector<FieldInfo>& Fields() const override { return fields_; }
    int RecordCount() override;
    bool ReadOnly() const override { return readOnly_ || !table_; }

protected:
    FieldValue ValueAt(int row, std::size_t field) override;
    int WriteRow(int row, const std::map<std::size_t, FieldValue>& values, bool insert) override;
    void DeleteRow(int row) override;
    void Requery() override;

private:
    QVariant RawValue(int row, int column);
    // The condition that finds a row again, with its values in `bound`.
    QString RowCondition(int row, QVariantList& bound);
    int FindRow(const std::function<bool(int)>& matches);

    QSqlQuery query_;
    std::vector<FieldInfo> fields_;
    bool readOnly_;
    std::optional<WritableTable> table_;
    int hidden_ = 0; // leading columns the query reads that are not fields (the row's address)
    int count_ = -1; // counted on first use: not every driver tells the size of a result
};

FieldInfo FieldInfoOf(const QSqlField& field);
std::vector<FieldInfo> FieldsOfRecord(const QSqlRecord& record);
QVariant ToVariant(const FieldValue& value);
FieldValue FromVariant(const QVariant& value);

} // namespace hanu::database::qt
