/*
 * Implements Connection over Qt SQL. Open checks the kind, the file and the driver, then registers
 * a uniquely named QSqlDatabase and connects it; the other methods reach that database through its
 * name. SQLite files are used directly, Access files are first imported into a read-only SQLite
 * copy inside a temporary directory owned by the connection, and PostgreSQL and ODBC go through
 * their drivers. OpenTable builds a SELECT from the filter, the master links and the sort order,
 * adding a row key where one exists so that SqlDataSet can write rows back.
 */
#include "database/qt/sql_connection.h"

#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/access_import.h"
#include "database/qt/sql_data_set.h"
#include "database/qt/sql_text.h"
#include "database/sql_identifier.h"
#include "platform/latin_case.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <utility>

namespace hanu::database::qt {
namespace {

// Prefers the database's own message and falls back to Qt's combined text when that is empty;
// either one is trimmed and converted to CP949.
[[noreturn]] void Fail(const QSqlError& error) {
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    throw DatabaseError(ToCp949(text));
}

// The type of a column by SQLite's rules for declared types.
FieldType SqliteType(const QString& declared) {
    // The checks run in a fixed order. Anything containing INT is Integer, so "BIGINT" is Integer,
    // while "VARCHAR(20)" is Text. DATETIME and TIMESTAMP are tested before DATE and TIME so they
    // are not read as Date. An empty declared type gives Other.
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return FieldType::Text;
    if (type.contains(QLatin1String("BLOB")))
        return FieldType::Blob;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) ||
        type.contains(QLatin1String("DOUB")))
        return FieldType::Float;
    if (type.contains(QLatin1String("BOOL")))
        return FieldType::Boolean;
    if (type.contains(QLatin1String("DATETIME")) || type.contains(QLatin1String("TIMESTAMP")))
        return FieldType::DateTime;
    if (type.contains(QLatin1String("DATE")))
        return FieldType::Date;
    if (type.contains(QLatin1String("TIME")))
        return FieldType::Time;
    return FieldType::Other;
}

// The first number in "varchar(20)" or "text CHECK(length("col") <= 20)".
int SqliteSize(const QString& declaredType, const QString& tableSql, const QString& column) {
    // The declared type is tried first, so "varchar(20)" gives 20.
    static const QRegularExpression declared(QStringLiteral("\\(\\s*(\\d+)\\s*\\)"));
    if (const auto match = declared.match(declaredType); match.hasMatch())
        return match.captured(1).toInt();
    // Otherwise the table's CREATE text is searched for a length check on the column, with the
    // name double-quoted and inner quotes doubled; for example, length("name") <= 30 gives 30. A
    // text with no match gives 0, meaning unlimited.
    QString quoted = column;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    // The quoted name is regex-escaped so that dots, brackets or other special characters in it
    // match literally.
    const QRegularExpression check(QStringLiteral("length\\(\\s*\"%1\"\\s*\\)\\s*<=\\s*(\\d+)")
                                       .arg(QRegularExpression::escape(quoted)),
                                   QRegularExpression::CaseInsensitiveOption);
    if (const auto match = check.match(tableSql); match.hasMatch())
        return match.captured(1).toInt();
    return 0;
}

} // namespace

// Access uses the SQLite driver because it is opened as an imported SQLite copy. None and
// Unsupported give an empty name, which DriverAvailable treats as unavailable.
QString DriverOf(DatabaseKind kind) {
    switch (kind) {
    case DatabaseKind::Sqlite:
    case DatabaseKind::Access:
        return QStringLiteral("QSQLITE");
    case DatabaseKind::PostgreSql:
        return QStringLiteral("QPSQL");
    case DatabaseKind::Odbc:
        return QStringLiteral("QODBC");
    case DatabaseKind::None:
    case DatabaseKind::Unsupported:
        break;
    }
    return {};
}

bool DriverAvailable(DatabaseKind kind) {
    const QString driver = DriverOf(kind);
    return !driver.isEmpty() && QSqlDatabase::isDriverAvailable(driver);
}

// Gives the package named in the missing-driver message; every kind not listed, SQLite included,
// gets the SQLite driver's package.
std::string DriverPackage(DatabaseKind kind) {
    switch (kind) {
    case DatabaseKind::PostgreSql:
        return "libqt6sql6-psql";
    case DatabaseKind::Odbc:
        return "libqt6sql6-odbc";
    case DatabaseKind::Access:
        return "mdbtools";
    default:
        return "libqt6sql6-sqlite";
    }
}

SqlConnection::SqlConnection(DatabaseKind kind, QString name) : kind_(kind), name_(std::move(name)) {}

// The local handle is destroyed in its own scope before removeDatabase, because Qt warns while a
// handle to the named connection is alive. Members such as the Access copy's directory are
// destroyed only after this body, so the copy outlives the closed connection.
SqlConnection::~SqlConnection() {
    {
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

// Cheap failures are checked first, in this order: an unusable kind, a missing SQLite file when
// creation is not allowed, then a missing driver. Only after these checks is a connection
// registered, under "hanu-" plus a UUID.
std::unique_ptr<SqlConnection> SqlConnection::Open(const ConnectionTarget& target, const OpenOptions& options) {
    if (target.kind == DatabaseKind::None || target.kind == DatabaseKind::Unsupported)
        throw DatabaseError(texts::UnsupportedFormat());
    // A missing file is what is wrong, whatever the drivers.
    if (target.kind == DatabaseKind::Sqlite && !options.createFile && !QFileInfo(ToUnicode(target.path)).isFile())
        throw DatabaseError(target.path + ": no such database file");
    if (!DriverAvailable(target.kind))
        throw DatabaseError(texts::UnsupportedFormat() + " (" + DriverOf(target.kind).toStdString() + ": " +
                            DriverPackage(target.kind) + ")");
    std::unique_ptr<SqlConnection> connection(
        new SqlConnection(target.kind, QStringLiteral("hanu-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    // If Connect throws, the unique_ptr destroys the connection, which closes and unregisters it
    // and removes any Access copy.
    connection->Connect(target, options);
    return connection;
}

void SqlConnection::Connect(const ConnectionTarget& target, const OpenOptions& options) {
    // The name is registered before any setting is made, so every later throw is undone by the
    // destructor.
    QSqlDatabase database = QSqlDatabase::addDatabase(DriverOf(kind_), name_);
    switch (kind_) {
    case DatabaseKind::Access: {
        // The temporary directory lives as long as the connection and keeps the copy on disk. The
        // copy is imported anew on each open and opened read-only.
        accessCopy_ = std::make_unique<QTemporaryDir>();
        if (!accessCopy_->isValid())
            throw DatabaseError(ToCp949(accessCopy_->errorString()));
        const QString copy = accessCopy_->filePath(QStringLiteral("copy.db"));
        // ImportAccessFile takes CP949 paths, so the Qt path is converted back.
        ImportAccessFile(target.path, ToCp949(copy));
        database.setDatabaseName(copy);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        break;
    }
    case DatabaseKind::Sqlite: {
        const QString path = ToUnicode(target.path);
        if (!options.createFile && !QFileInfo(path).isFile())
            throw DatabaseError(target.path + ": no such database file");
        database.setDatabaseName(path);
        break;
    }
    case DatabaseKind::PostgreSql: {
        database.setHostName(ToUnicode(target.host));
        if (target.port > 0)
            database.setPort(target.port);
        database.setDatabaseName(ToUnicode(target.database));
        database.setUserName(ToUnicode(target.user));
        QStringList clientOptions;
        // Each option becomes key=value, and the pairs are joined with semicolons in the
        // container's order, for example "sslmode=require;connect_timeout=5".
        for (const auto& [key, value] : target.options)
            clientOptions << ToUnicode(key + "=" + value);
        database.setConnectOptions(clientOptions.join(QLatin1Char(';')));
        break;
    }
    case DatabaseKind::Odbc:
        database.setDatabaseName(ToUnicode(target.odbc));
        break;
    case DatabaseKind::None:
    case DatabaseKind::Unsupported:
        break;
    }

    // The password stays in memory: the one the string carried, else the client library's own
    // password file or environment (PostgreSQL), else what the login prompt gives.
    bool opened = target.password.empty() ? database.open() : database.open(database.userName(), ToUnicode(target.password));
    // The prompt is offered once, only when no password was given, and only for PostgreSQL and
    // ODBC. A cancelled prompt reports the first failure, and an empty user from the prompt keeps
    // the user already set.
    if (!opened && target.password.empty() && options.loginPrompt &&
        (kind_ == DatabaseKind::PostgreSql || kind_ == DatabaseKind::Odbc)) {
        const std::optional<Login> login = options.loginPrompt(target);
        if (!login)
            Fail(database.lastError());
        if (!login->user.empty())
            database.setUserName(ToUnicode(login->user));
        opened = database.open(database.userName(), ToUnicode(login->password));
    }
    // Any failure, including a second failed open after the prompt, throws the database's message.
    if (!opened)
        Fail(database.lastError());
    // SQLite leaves foreign key checks off on each new connection unless asked, so every
    // connection here turns them on.
    if (kind_ == DatabaseKind::Sqlite || kind_ == DatabaseKind::Access) {
        QSqlQuery pragma(database);
        if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON")))
            Fail(pragma.lastError());
    }
}

QSqlDatabase SqlConnection::Database() const { return QSqlDatabase::database(name_, false); }

// Shows the driver, the database name and, for a server, "@" and the host, for example "QPSQL
// shop@server"; a file database shows only its path after the driver.
std::string SqlConnection::Description() const {
    const QSqlDatabase database = Database();
    QString text = database.driverName() + QLatin1Char(' ') + database.databaseName();
    if (!database.hostName().isEmpty())
        text += QLatin1Char('@') + database.hostName();
    return ToCp949(text);
}

std::vector<std::string> SqlConnection::TableNames() {
    std::vector<std::string> names;
    // The Access copy is SQLite too, so both kinds skip SQLite's internal tables.
    const bool sqlite = kind_ == DatabaseKind::Sqlite || kind_ == DatabaseKind::Access;
    for (const QString& name : Database().tables(QSql::Tables)) {
        // SQLite's own bookkeeping tables (the counters of AUTOINCREMENT columns) are not the user's.
        if (sqlite && name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        names.push_back(ToCp949(name));
    }
    return names;
}

std::vector<FieldInfo> SqlConnection::FieldsOf(const std::string& table) {
    const QSqlDatabase database = Database();
    const QString name = ToUnicode(table);
    // Table and view names are matched ignoring case, and a missing name throws before any column
    // lookup.
    if (!database.tables(QSql::Tables).contains(name, Qt::CaseInsensitive) &&
        !database.tables(QSql::Views).contains(name, Qt::CaseInsensitive))
        throw DatabaseError(table + ": no such table");
    if (kind_ == DatabaseKind::Sqlite || kind_ == DatabaseKind::Access)
        return SqliteFields(table);
    // For other drivers, the columns are described from Qt's record of the table.
    return FieldsOfRecord(database.record(name));
}

std::vector<FieldInfo> SqlConnection::SqliteFields(const std::string& table) {
    QSqlQuery query(Database());
    // The stored CREATE text is only read for the length checks that SqliteSize looks for. It is
    // empty when not found, which leaves only declared sizes.
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type IN ('table','view') AND name = ?"));
    query.addBindValue(ToUnicode(table));
    const QString tableSql = query.exec() && query.next() ? query.value(0).toString() : QString();
    QSqlQuery info(Database());
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(ToUnicode(QuoteIdentifier(table)))))
        Fail(info.lastError());
    std::vector<FieldInfo> fields;
    while (info.next()) {
        const QString column = info.value(1).toString();
        const QString declared = info.value(2).toString();
        FieldInfo field;
        field.name = ToCp949(column);
        field.type = SqliteType(declared);
        field.required = info.value(3).toInt() != 0;
        // pk is a column's 1-based position in the primary key and 0 otherwise; a key column
        // counts as automatic only when its type reads as Integer.
        field.autoValue = info.value(5).toInt() != 0 && field.type == FieldType::Integer;
        // A null default leaves the expression empty. A present one is kept as SQLite stores it,
        // for example 'abc' with its quotes, or CURRENT_TIMESTAMP.
        if (!info.value(4).isNull())
            field.defaultExpression = ToCp949(info.value(4).toString());
        // Sizes are looked up only for text columns; all others keep 0.
        if (field.type == FieldType::Text)
            field.size = SqliteSize(declared, tableSql, column);
        fields.push_back(std::move(field));
    }
    return fields;
}

std::unique_ptr<DataSet> SqlConnection::OpenTable(const TableRequest& request) {
    // The fields are loaded first, both to check the names the request uses and to hand them to
    // the data set.
    std::vector<FieldInfo> fields = FieldsOf(request.table);
    const auto has = [&fields](const std::string& name) {
        for (const FieldInfo& field : fields)
            if (platform::SameName(field.name, name))
                return true;
        return false;
    };
    // The rows are written back by their rowid (SQLite tables), else by the primary key.
    WritableTable writable;
    writable.connectionName = name_;
    writable.table = ToUnicode(request.table);
    // A rowid is used only for real SQLite tables: views and the Access copy are excluded by the
    // kind and table checks.
    const bool sqliteTable = (kind_ == DatabaseKind::Sqlite) &&
                             Database().tables(QSql::Tables).contains(writable.table, Qt::CaseInsensitive);
    writable.rowidKey = sqliteTable;
    writable.nullSafeEquals = kind_ == DatabaseKind::PostgreSql;
    if (sqliteTable) {
        writable.rowKey = QStringLiteral("rowid");
    } else {
        // Key columns are stored as field positions in the primary index's order, matched ignoring
        // Latin case. An index column that is not among the fields adds nothing.
        const QSqlIndex key = Database().primaryIndex(writable.table);
        for (int i = 0; i < key.count(); ++i)
            for (std::size_t field = 0; field < fields.size(); ++field)
                if (platform::SameName(fields[field].name, ToCp949(key.fieldName(i))))
                    writable.keyFields.push_back(field);
        // A PostgreSQL table without a key: each row by its own address.
        if (writable.keyFields.empty() && kind_ == DatabaseKind::PostgreSql &&
            Database().tables(QSql::Tables).contains(writable.table, Qt::CaseInsensitive))
            writable.rowKey = QStringLiteral("ctid");
    }
    // When there is a row key, it is selected ahead of all columns, so it becomes the first result
    // column, as in SELECT rowid, * FROM t.
    std::string sql = (writable.rowKey.isEmpty() ? std::string("SELECT * FROM ")
                                                 : "SELECT " + ToCp949(writable.rowKey) + ", * FROM ") +
                      QuoteIdentifier(request.table);
    std::string where;
    const auto addCondition = [&where](const std::string& condition) {
        where += where.empty() ? " WHERE " : " AND ";
        where += "(" + condition + ")";
    };
    std::string filter = request.filter;
    // A filter of blanks only adds no condition. A real one is wrapped in parentheses so that an
    // OR inside it cannot bind to the master conditions.
    if (filter.find_first_not_of(" \t\r\n") != std::string::npos)
        addCondition(filter);
    // Each master link adds a placeholder, and the values are bound later in the same order, so
    // both loops must walk request.master alike. For example, filter "a > 1" with a link on id
    // gives WHERE (a > 1) AND (id = ?), with the names quoted.
    for (const MasterLink& link : request.master) {
        if (!has(link.detailField))
            throw DatabaseError(texts::FieldNotFound(request.ownerName, link.detailField));
        addCondition(QuoteIdentifier(link.detailField) + " = ?");
    }
    std::string order;
    // Every sort field must exist before the query runs; a wrong one names the owner, for example
    // "Grid1: Field 'x' not found".
    for (const std::string& name : SplitFieldNames(request.indexFieldNames)) {
        if (!has(name))
            throw DatabaseError(texts::FieldNotFound(request.ownerName, name));
        order += order.empty() ? " ORDER BY " : ", ";
        order += QuoteIdentifier(name);
    }
    // For example, table t sorted by "name;id" on SQLite gives SELECT rowid, * FROM t ORDER BY
    // name, id, with each identifier quoted.
    sql += where + order;

    QSqlQuery query(Database());
    // The query is scrollable so that the data set can move back and jump to any row.
    query.setForwardOnly(false);
    if (!query.prepare(ToUnicode(sql)))
        Fail(query.lastError());
    for (const MasterLink& link : request.master)
        query.addBindValue(ToVariant(link.value));
    if (!query.exec())
        Fail(query.lastError());
    // Access tables come from a read-only copy, so they get no write-back description.
    const bool writableTable = kind_ != DatabaseKind::Access;
    return std::make_unique<SqlDataSet>(std::move(query), std::move(fields), request.readOnly,
                                        writableTable ? std::optional<WritableTable>(writable) : std::nullopt);
}

std::unique_ptr<DataSet> SqlConnection::OpenQuery(const std::string& sql) {
    QSqlQuery query(Database());
    query.setForwardOnly(false);
    // The statement runs before its kind is known, so a statement that is not a SELECT has already
    // taken effect when the error is thrown.
    if (!query.exec(ToUnicode(sql)))
        Fail(query.lastError());
    if (!query.isSelect())
        throw DatabaseError("the statement gives no rows");
    std::vector<FieldInfo> fields = FieldsOfRecord(query.record());
    // Query results are opened read-only and with no write-back description.
    return std::make_unique<SqlDataSet>(std::move(query), std::move(fields), true);
}

long long SqlConnection::Execute(const std::string& sql) {
    QSqlQuery query(Database());
    if (!query.exec(ToUnicode(sql)))
        Fail(query.lastError());
    // numRowsAffected returns -1 when the driver cannot tell the count.
    return query.numRowsAffected();
}

} // namespace hanu::database::qt
