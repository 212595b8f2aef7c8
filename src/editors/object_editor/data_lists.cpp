/*
 * Fills an object's table-name, data-field and index-field rows with entries read from the
 * database. Entries sends the table-name row to Tables and both field rows to Fields, and turns a
 * DatabaseError into an empty list plus its text. Tables caches its result per object pointer
 * together with the connection string it was read with. A changed string reads again, and Forget
 * drops an object's entry. Fields reads afresh every time: either a table object's columns, or the
 * columns a stored query returns, after following a bound object to its source.
 */
#include "editors/object_editor/data_lists.h"

#include "database/database_error.h"
#include "database/qt/sql_connection.h"
#include "database/table_object.h"
#include "database/qt/window_data.h"
#include "editors/object_editor/rows/apply_edit.h"
#include "objects/object_kind.h"

namespace hanu::editors {
namespace {

namespace kind = objects::kind;

// The ids of the three rows this class fills. Any other id makes Entries return nullopt.
constexpr objects::PropertyId kRowDataField = 165, kRowIndexFields = 170, kRowTableName = 173;

// A missing property reads as empty, which the HasText checks below treat like an unset string.
std::string TextOf(const objects::Component& object, std::string_view name) {
    return object.HasProperty(name) ? object.GetText(name) : std::string();
}

// A fresh connection for the lists: no login prompt, no file created.
std::unique_ptr<database::qt::SqlConnection> Open(const std::string& connection, const std::string& baseFolder) {
    // Relative paths in the stored string resolve against baseFolder before the connection opens.
    return database::qt::SqlConnection::Open(database::ReadConnectionString(connection, baseFolder));
}

std::vector<std::string> NamesOf(const std::vector<database::FieldInfo>& fields) {
    std::vector<std::string> names;
    for (const database::FieldInfo& field : fields)
        names.push_back(field.name);
    return names;
}

} // namespace

std::optional<std::vector<std::string>> DataLists::Entries(const objects::Component& object, objects::PropertyId id,
                                                           const std::string& baseFolder, std::string& error) {
    // nullopt rather than an empty list tells the caller this row is not a database row at all.
    if (id != kRowTableName && id != kRowDataField && id != kRowIndexFields)
        return std::nullopt;
    try {
        return id == kRowTableName ? Tables(object, baseFolder) : Fields(object, baseFolder);
    } catch (const database::DatabaseError& failure) {
        // An error still returns a list, an empty one, so the row shows no entries while the
        // caller reports `error`.
        error = failure.what();
        return std::vector<std::string>{};
    }
}

std::vector<std::string> DataLists::Tables(const objects::Component& object, const std::string& baseFolder) {
    const std::string connection = TextOf(object, "QVConnectPath");
    if (!database::HasText(connection))
        return {};
    // The cache is used only while the object's connection string is the same text the tables were
    // read with.
    if (const auto cached = tables_.find(&object); cached != tables_.end() && cached->second.connection == connection)
        return cached->second.tables;
    std::vector<std::string> tables = Open(connection, baseFolder)->TableNames();
    // This is stored only after a successful read; a throw from TableNames leaves the cache as it
    // was.
    tables_[&object] = {connection, tables};
    return tables;
}

std::vector<std::string> DataLists::Fields(const objects::Component& object, const std::string& baseFolder) {
    const objects::Component* source = &object;
    // Table and SQL objects are their own source. Any other kind goes through the name in its
    // QVDataSource, and a null source gives an empty list.
    if (object.kind() != kind::Table && object.kind() != kind::SQL)
        source = FindDataSource(object, TextOf(object, "QVDataSource"));
    if (!source)
        return {};
    const std::string connection = TextOf(*source, "QVConnectPath");
    if (!database::HasText(connection))
        return {};
    // A table object lists its table's columns without running any query.
    if (source->kind() == kind::Table) {
        const std::string table = TextOf(*source, "QVTableName");
        if (!database::HasText(table))
            return {};
        return NamesOf(Open(connection, baseFolder)->FieldsOf(table));
    }
    // Any other source is a query: its stored SQL is run and the result's columns are listed. A
    // failing query throws DatabaseError up to Entries.
    const std::string sql = database::qt::StoredSql(*source);
    if (!database::HasText(sql))
        return {};
    return NamesOf(Open(connection, baseFolder)->OpenQuery(sql)->Fields());
}

} // namespace hanu::editors
