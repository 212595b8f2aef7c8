/*
 * Makes the rows of a Qt SQL query readable and writable as the data layer's current-record data
 * set. Each value is read by seeking the query to its row and converting the QVariant to a
 * FieldValue, with text passed through CP949. When a WritableTable is given, edits and deletes go
 * back to the table as prepared INSERT, UPDATE and DELETE statements; their WHERE condition finds
 * the row by its address, its primary key or its non-blob fields. After each write the query runs
 * again, the row count is reset and the edited row is looked up in the new result. A hidden
 * leading address column shifts every field's column number by hidden_.
 */
#include "database/qt/sql_data_set.h"

#include "database/database_error.h"
#include "database/qt/sql_text.h"
#include "database/sql_identifier.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QTime>
#include <algorithm>
#include <utility>

namespace hanu::database::qt {
namespace {

// All integer widths, signed or unsigned, map to Integer; any meta type not listed maps to Other.
FieldType TypeOf(int metaTypeId) {
    switch (metaTypeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldType::Float;
    case QMetaType::Bool:
        return FieldType::Boolean;
    case QMetaType::QDate:
        return FieldType::Date;
    case QMetaType::QTime:
        return FieldType::Time;
    case QMetaType::QDateTime:
        return FieldType::DateTime;
    case QMetaType::QByteArray:
        return FieldType::Blob;
    case QMetaType::QString:
        return FieldType::Text;
    default:
        return FieldType::Other;
    }
}

} // namespace

FieldInfo FieldInfoOf(const QSqlField& field) {
    FieldInfo info;
    info.name = ToCp949(field.name());
    info.type = TypeOf(field.metaType().id());
    // The size is kept only for a Text field with a positive driver length: a text column reported
    // as -1 gets 0, as does every non-text column.
    info.size = info.type == FieldType::Text && field.length() > 0 ? field.length() : 0;
    info.required = field.requiredStatus() == QSqlField::Required;
    info.autoValue = field.isAutoValue();
    // Only a table's record carries its columns' defaults (a query's result has none).
    if (field.defaultValue().isValid())
        info.defaultExpression = ToCp949(field.defaultValue().toString());
    return info;
}

// Fields keep the record's order, so field number i is record column i.
std::vector<FieldInfo> FieldsOfRecord(const QSqlRecord& record) {
    std::vector<FieldInfo> fields;
    fields.reserve(static_cast<std::size_t>(record.count()));
    for (int i = 0; i < record.count(); ++i)
        fields.push_back(FieldInfoOf(record.field(i)));
    return fields;
}

// An int64 and a double keep their kind and a string is converted from CP949; any other
// alternative becomes an invalid QVariant, which carries no value when bound.
QVariant ToVariant(const FieldValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return QVariant(static_cast<qlonglong>(*whole));
    if (const auto* number = std::get_if<double>(&value))
        return QVariant(*number);
    if (const auto* text = std::get_if<std::string>(&value))
        return QVariant(ToUnicode(*text));
    return QVariant();
}

FieldValue FromVariant(const QVariant& value) {
    // A null value becomes the empty FieldValue, whatever its column's type.
    if (value.isNull())
        return {};
    switch (TypeOf(value.metaType().id())) {
    case FieldType::Integer:
    case FieldType::Boolean:
        // A boolean becomes the integer 0 or 1.
        return static_cast<std::int64_t>(value.toLongLong());
    case FieldType::Float:
        return value.toDouble();
    // Blob bytes are copied unconverted, and their length is passed explicitly so embedded zero
    // bytes survive.
    case FieldType::Blob: {
        const QByteArray bytes = value.toByteArray();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    case FieldType::Date:
        return ToCp949(value.toDate().toString(Qt::ISODate));
    case FieldType::Time:
        return ToCp949(value.toTime().toString(Qt::ISODate));
    case FieldType::DateTime:
        return ToCp949(value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case FieldType::Text:
    case FieldType::Other:
        break;
    }
    // Text and Other fall through to the variant's own string form, converted to CP949.
    return ToCp949(value.toString());
}

SqlDataSet::SqlDataSet(QSqlQuery query, std::vector<FieldInfo> fields, bool readOnly,
                       std::optional<WritableTable> table)
    : query_(std::move(query)), fields_(std::move(fields)), readOnly_(readOnly), table_(std::move(table)),
      hidden_(table_ && !table_->rowKey.isEmpty() ? 1 : 0) {
    Start();
}

// Runs the same prepared query again; the cached count is dropped so RecordCount counts the new
// result.
void SqlDataSet::Requery() {
    if (!query_.exec())
        throw DatabaseError(ToCp949(query_.lastError().text()));
    count_ = -1;
}

QVariant SqlDataSet::RawValue(int row, int column) {
    // The query seeks only when it is not already on the row. A failed seek (row out of range)
    // gives an invalid QVariant, which FromVariant turns into the empty value.
    if (query_.at() != row && !query_.seek(row))
        return {};
    return query_.value(column);
}

// The condition is chosen in order: the row address, else the primary key fields, else every
// non-blob field. Example: key fields 0 and 2 named id and code give the quoted id, then " IS ?
// AND ", then the quoted code, then " IS ?", with the row's two current values bound. "IS" lets a
// NULL match a NULL in SQLite.
QString SqlDataSet::RowCondition(int row, QVariantList& bound) {
    QStringList parts;
    const auto add = [&](std::size_t field) {
        parts << ToUnicode(QuoteIdentifier(fields_[field].name)) +
                     (table_->nullSafeEquals ? QStringLiteral(" IS NOT DISTINCT FROM ?") : QStringLiteral(" IS ?"));
        bound << RawValue(row, static_cast<int>(field) + hidden_);
    };
    if (!table_->rowKey.isEmpty()) {
        parts << table_->rowKey + QStringLiteral(" = ?");
        // The address is read from query column 0, which is not shifted by hidden_.
        bound << RawValue(row, 0);
    } else if (!table_->keyFields.empty()) {
        for (const std::size_t field : table_->keyFields)
            add(field);
    } else {
        for (std::size_t field = 0; field < fields_.size(); ++field)
            if (fields_[field].type != FieldType::Blob)
                add(field);
    }
    return parts.join(QStringLiteral(" AND "));
}

// Scans the rows from the first and returns the first match, or -1. RecordCount may move the query
// to its last row first.
int SqlDataSet::FindRow(const std::function<bool(int)>& matches) {
    const int count = RecordCount();
    for (int row = 0; row < count; ++row)
        if (matches(row))
            return row;
    return -1;
}

int SqlDataSet::WriteRow(int row, const std::map<std::size_t, FieldValue>& values, bool insert) {
    if (ReadOnly())
        return DataSet::WriteRow(row, values, insert);
    // false: this looks up the connection the name already refers to and does not open it.
    QSqlDatabase database = QSqlDatabase::database(table_->connectionName, false);
    const QString table = ToUnicode(QuoteIdentifier(ToCp949(table_->table)));
    QSqlQuery statement(database);
    QVariantList bound;
    // How the record is found once the rows are read again.
    QVariant oldRowid;
    std::vector<QVariant> keyValues;
    if (insert) {
        QStringList names, marks;
        for (const auto& [field, value] : values) {
            names << ToUnicode(QuoteIdentifier(fields_[field].name));
            marks << QStringLiteral("?");
            bound << ToVariant(value);
        }
        // With no edited values, the new row takes only the table's defaults.
        statement.prepare(names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table)
                                          : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    } else {
        QStringList sets;
        for (const auto& [field, value] : values) {
            sets << ToUnicode(QuoteIdentifier(fields_[field].name)) + QStringLiteral(" = ?");
            bound << ToVariant(value);
        }
        QVariantList where;
        // The condition uses the row's values as they are before the write, since the requery
        // below replaces them.
        const QString condition = RowCondition(row, where);
        // Only SQLite's rowid is kept to find the row again; a ctid changes with the update.
        if (!table_->rowKey.isEmpty() && table_->rowidKey)
            oldRowid = RawValue(row, 0);
        // The WHERE values go after the SET values, matching the order of the placeholders.
        bound << where;
        statement.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(table, sets.join(QStringLiteral(", ")), condition));
    }
    // Each key value after the write is the edited value if the field was edited, null for an
    // unedited key of a new row (the database chooses it), and otherwise the row's current value.
    for (std::size_t field : table_->keyFields) {
        const auto edited = values.find(field);
        keyValues.push_back(edited != values.end() ? ToVariant(edited->second)
                            : insert            ? QVariant()
                                                : RawValue(row, static_cast<int>(field) + hidden_));
    }
    for (const QVariant& value : bound)
        statement.addBindValue(value);
    if (!statement.exec()) {
        // The database's own message is preferred, and Qt's full error text is used when that
        // message is blank.
        QString text = statement.lastError().databaseText().trimmed();
        throw DatabaseError(ToCp949(text.isEmpty() ? statement.lastError().text() : text));
    }
    if (insert && table_->rowidKey)
        oldRowid = statement.lastInsertId();
    // The rows are read again before the search, so the returned row number belongs to the new
    // result.
    Requery();
    if (table_->rowidKey && oldRowid.isValid())
        return FindRow([&](int candidate) { return RawValue(candidate, 0).toLongLong() == oldRowid.toLongLong(); });
    // A PostgreSQL row has a new address after an update: it is found by its key, or stays
    // where it was.
    if (!table_->keyFields.empty() && std::none_of(keyValues.begin(), keyValues.end(), [](const QVariant& v) { return v.isNull(); }))
        return FindRow([&](int candidate) {
            for (std::size_t i = 0; i < keyValues.size(); ++i)
                if (RawValue(candidate, static_cast<int>(table_->keyFields[i]) + hidden_).toString() != keyValues[i].toString())
                    return false;
            return true;
        });
    // -1 tells the caller the written row could not be found in the new result.
    return -1;
}

void SqlDataSet::DeleteRow(int row) {
    if (ReadOnly()) {
        DataSet::DeleteRow(row);
        return;
    }
    QSqlDatabase database = QSqlDatabase::database(table_->connectionName, false);
    QVariantList bound;
    // The condition is built from the row's current values before the statement runs.
    const QString condition = RowCondition(row, bound);
    QSqlQuery statement(database);
    statement.prepare(QStringLiteral("DELETE FROM %1 WHERE %2")
                          .arg(ToUnicode(QuoteIdentifier(ToCp949(table_->table))), condition));
    for (const QVariant& value : bound)
        statement.addBindValue(value);
    if (!statement.exec())
        throw DatabaseError(ToCp949(statement.lastError().text()));
    Requery();
}

int SqlDataSet::RecordCount() {
    if (count_ < 0) {
        // Drivers that cannot report a result's size give -1. The query then moves to its last
        // row: with five rows, at() is 4 and the count is 5, and an empty result gives 0.
        count_ = query_.size();
        if (count_ < 0)
            count_ = query_.last() ? query_.at() + 1 : 0;
    }
    return count_;
}

FieldValue SqlDataSet::ValueAt(int row, std::size_t field) {
    // The field number is shifted past the hidden address column.
    return FromVariant(RawValue(row, static_cast<int>(field) + hidden_));
}

} // namespace hanu::database::qt
