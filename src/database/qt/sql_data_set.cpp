#include "database/qt/sql_data_set.h"

#include "database/qt/sql_text.h"

#include <QDate>
#include <QDateTime>
#include <QSqlField>
#include <QSqlRecord>
#include <QTime>
#include <utility>

namespace hanu::database::qt {
namespace {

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
    info.size = info.type == FieldType::Text && field.length() > 0 ? field.length() : 0;
    info.required = field.requiredStatus() == QSqlField::Required;
    info.autoValue = field.isAutoValue();
    return info;
}

std::vector<FieldInfo> FieldsOfRecord(const QSqlRecord& record) {
    std::vector<FieldInfo> fields;
    fields.reserve(static_cast<std::size_t>(record.count()));
    for (int i = 0; i < record.count(); ++i)
        fields.push_back(FieldInfoOf(record.field(i)));
    return fields;
}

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
    if (value.isNull())
        return {};
    switch (TypeOf(value.metaType().id())) {
    case FieldType::Integer:
    case FieldType::Boolean:
        return static_cast<std::int64_t>(value.toLongLong());
    case FieldType::Float:
        return value.toDouble();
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
    return ToCp949(value.toString());
}

SqlDataSet::SqlDataSet(QSqlQuery query, std::vector<FieldInfo> fields, bool readOnly)
    : query_(std::move(query)), fields_(std::move(fields)), readOnly_(readOnly) {
    Start();
}

int SqlDataSet::RecordCount() {
    if (count_ < 0) {
        count_ = query_.size();
        if (count_ < 0)
            count_ = query_.last() ? query_.at() + 1 : 0;
    }
    return count_;
}

FieldValue SqlDataSet::ValueAt(int row, std::size_t field) {
    if (query_.at() != row && !query_.seek(row))
        return {};
    return FromVariant(query_.value(static_cast<int>(field)));
}

} // namespace hanu::database::qt
