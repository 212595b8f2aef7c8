// Access files (.mdb, .accdb) read through Debian's MDB tools: every table copied into a new
// SQLite file. Paths are CP949.
#pragma once

#include <string>

namespace hanu::database::qt {

// The programs of the MDB tools the import runs.
inline constexpr const char* kMdbTablesProgram = "mdb-tables";
inline constexpr const char* kMdbSchemaProgram = "mdb-schema";
inline constexpr const char* kMdbExportProgram = "mdb-export";
inline constexpr const char* kMdbToolsPackage = "mdbtools";

// Creates `sqlitePath` (which must not exist) with every table of `accessPath` and its rows.
// Throws DatabaseError: texts::UnsupportedFormat() naming the package when the tools are
// missing, the tool's own message when it cannot read the file.
void ImportAccessFile(const std::string& accessPath, const std::string& sqlitePath);

} // namespace hanu::database::qt
