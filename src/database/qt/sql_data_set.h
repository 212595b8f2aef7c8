// The rows of a table or a query on Qt SQL, walked as a current-record data set.
#pragma once

#include "database/data_set.h"

#include <QSqlQuery>
#include <QVariant>

class QSqlField;
class QSqlRecord;

namespace hanu::database::qt {

class SqlDataSet : public DataSet {
public:
    SqlDataSet(QSqlQuery query, std::vector<FieldInfo> fields, bool readOnly);

    const std::vector<FieldInfo>& Fields() const override { return fields_; }
    int RecordCount() override;
    bool ReadOnly() const override { return readOnly_; }

protected:
    FieldValue ValueAt(int row, std::size_t field) override;

private:
    QSqlQuery query_;
    std::vector<FieldInfo> fields_;
    bool readOnly_;
    int count_ = -1; // counted on first use: not every driver tells the size of a result
};

FieldInfo FieldInfoOf(const QSqlField& field);
std::vector<FieldInfo> FieldsOfRecord(const QSqlRecord& record);
QVariant ToVariant(const FieldValue& value);
FieldValue FromVariant(const QVariant& value);

} // namespace hanu::database::qt
