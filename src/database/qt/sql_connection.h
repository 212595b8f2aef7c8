// A connection of the data layer on Qt SQL. Each object owns one uniquely named Qt
// connection, removed again when it is destroyed.
#pragma once

#include "database/data_set.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace hanu::database::qt {

struct OpenOptions {
    bool createFile = false;  // an SQLite file that does not exist is created (else an error)
    LoginPrompt loginPrompt;  // asked for the user name and password when connecting without fails
};

class SqlConnection : public Connection {
public:
    // Opens the database the target names. Throws DatabaseError with the database's own text, or
    // texts::UnsupportedFormat() for a kind no installed driver reads.
    static std::unique_ptr<SqlConnection> Open(const ConnectionTarget& target, const OpenOptions& options = {});
    ~SqlConnection() override;
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    DatabaseKind Kind() const override { return kind_; }
    std::vector<std::string> TableNames() override;
    std::vector<FieldInfo> FieldsOf(const std::string& table) override;
    std::unique_ptr<DataSet> OpenTable(const TableRequest& request) override;
    std::unique_ptr<DataSet> OpenQuery(const std::string& sql) override;
    long long Execute(const std::string& sql) override;

    // The Qt connection, for a view that shows the rows (the data grid).
    QSqlDatabase Database() const;
    // "QSQLITE file.db", "QPSQL dbname@host".
    std::string Description() const;

private:
    SqlConnection(DatabaseKind kind, QString name);
    void Connect(const ConnectionTarget& target, const OpenOptions& options);
    // SQLite's fields from the table's own description; a text field's size from its declared
    // type "(n)" or its check "length(col) <= n", which the driver does not report.
    std::vector<FieldInfo> SqliteFields(const std::string& table);

    DatabaseKind kind_;
    QString name_;
    std::unique_ptr<QTemporaryDir> accessCopy_; // the SQLite copy of an Access file
};

// The Qt driver each kind uses ("QSQLITE", "QPSQL", "QODBC").
QString DriverOf(DatabaseKind kind);
// Whether the driver's plugin is installed; the Debian package that brings it otherwise.
bool DriverAvailable(DatabaseKind kind);
std::string DriverPackage(DatabaseKind kind);

} // namespace hanu::database::qt
