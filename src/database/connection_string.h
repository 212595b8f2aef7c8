// Reading the connection strings that table and query objects store, and writing the native
// form the connection dialog and the database wizard produce. Every text is CP949.
//
//   a bare path, "Data Source=x.db|.sqlite|.sqlite3"     SQLite file
//   "Data Source=x.mdb|.accdb" (any provider)             Access file, read through a SQLite copy
//   "Provider=PostgreSQL;Host=…;Port=…;Database=…;User ID=…"   PostgreSQL server
//   "Driver={…};…" or "DSN=…;…"                           ODBC, the string as given
//   "QSQLITE:path", "QPSQL:host=… port=… dbname=… user=…"   the native forms
#pragma once

#include <map>
#include <string>

namespace hanu::database {

enum class DatabaseKind { None, Sqlite, Access, PostgreSql, Odbc, Unsupported };

struct ConnectionTarget {
    DatabaseKind kind = DatabaseKind::None;
    std::string path;       // Sqlite and Access: the file, resolved against the base folder
    std::string host;       // PostgreSql
    int port = 0;           // PostgreSql; 0: the client library's default
    std::string database;   // PostgreSql
    std::string user;       // PostgreSql
    std::string password;   // only ever kept in memory; never written by WriteNative
    std::map<std::string, std::string> options; // PostgreSql: further client options
    std::string odbc;       // Odbc: the connection string as given
};

// Reads `text`; a relative file path is resolved against `baseFolder` (the program's own
// folder, the project's execute folder at design time) when that is not empty. Blank text
// gives DatabaseKind::None; a form no driver here reads gives DatabaseKind::Unsupported.
ConnectionTarget ReadConnectionString(const std::string& text, const std::string& baseFolder = {});

// The native form: "QSQLITE:path" or "QPSQL:host=… port=… dbname=… user=…" (no password,
// ever); ODBC strings come back as given, with any password removed.
std::string WriteNative(const ConnectionTarget& target);

// A file path as written into a connection string next to the project: relative to
// `baseFolder` when the file lies inside it, otherwise unchanged.
std::string RelativeToFolder(const std::string& path, const std::string& baseFolder);

} // namespace hanu::database
