/*
 * Builds the data objects of one window and serves as their host. Each Table component gets a
 * TableObject and each SQL component a QueryObject, both filled from the component's stored
 * properties. The host connects to databases, shows messages and resolves script names for them.
 * Every open data set is hooked so that its changes reach Changed, which refreshes the detail
 * tables of a changed master recursively, re-hooks sets that were replaced and then calls
 * onChanged. changing_ counts how deep these calls are nested, and kMaxDetailDepth bounds it.
 */
#include "database/qt/window_data.h"

#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/sql_connection.h"
#include "objects/data_source.h"
#include "objects/object_kind.h"
#include "platform/latin_case.h"

#include <utility>

namespace hanu::database::qt {
namespace {

namespace kind = objects::kind;

// How long a chain of detail tables a change is passed along (a master cycle stops here).
constexpr int kMaxDetailDepth = 16;

// A missing property reads as an empty text; in FlagOf it reads as false.
std::string TextOf(const objects::Component& object, std::string_view name) {
    return object.HasProperty(name) ? object.GetText(name) : std::string();
}

bool FlagOf(const objects::Component& object, std::string_view name) {
    return object.HasProperty(name) && object.GetBoolean(name);
}

} // namespace

// Without the property the text is empty; lines are joined with CR LF and no line break is added
// at the end.
std::string StoredSql(const objects::Component& query) {
    std::string text;
    if (!query.HasProperty("QVSQL.Strings"))
        return text;
    for (const std::string& line : query.GetLines("QVSQL.Strings")) {
        if (!text.empty())
            text += "\r\n";
        text += line;
    }
    return text;
}

WindowData::WindowData(objects::Component& window, WindowDataOptions options)
    : window_(window), options_(std::move(options)) {
    // Entries follow the window's component order, and only Table and SQL components get one.
    for (const auto& owned : window_.components()) {
        const objects::ObjectKind k = owned->kind();
        if (k != kind::Table && k != kind::SQL)
            continue;
        Entry entry;
        entry.component = owned.get();
        if (k == kind::Table)
            entry.table = std::make_unique<TableObject>(*this, owned->Name());
        else
            entry.query = std::make_unique<QueryObject>(*this);
        entries_.push_back(std::move(entry));
    }
    // Loading counts as one level of nesting, so a Changed call that loading triggers starts one
    // level deep.
    ++changing_;
    for (Entry& entry : entries_)
        load(entry);
    // A master may come after its detail in the window: linked once all exist.
    for (Entry& entry : entries_)
        if (entry.table)
            entry.table->ResolveMaster();
    --changing_;
    // A detail loaded before its master read its rows without the master's record: each
    // chain of details reads again from its first master down.
    for (Entry& entry : entries_)
        if (entry.table && !entry.table->adapter().Master())
            Changed(*entry.component);
    // This also hooks query data sets, and the sets of any source that no Changed call above
    // reached.
    watch();
}

WindowData::~WindowData() {
    // The details go first: they read their master's rows.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (DataSet* rows = DataOf(*entry->component))
            rows->onChanged = nullptr;
    }
    onChanged = nullptr;
}

void WindowData::load(Entry& entry) {
    const objects::Component& object = *entry.component;
    if (entry.table) {
        TableObject& table = *entry.table;
        table.SetQVFilter(TextOf(object, "QVFilter"));
        table.SetQVIndexFiledNames(TextOf(object, "QVIndexFiledNames"));
        table.SetQVMasterFields(TextOf(object, "QVMasterFields"));
        table.SetQVMasterSource(TextOf(object, "QVMasterSource"));
        table.SetQVReadOnly(FlagOf(object, "QVReadOnly"));
        table.SetQVTableName(TextOf(object, "QVTableName"));
        table.SetQVConnectPath(TextOf(object, "QVConnectPath"));
        // QVActive is set after every other table setting, and the connection path before it.
        table.SetQVActive(FlagOf(object, "QVActive"));
        return;
    }
    QueryObject& query = *entry.query;
    query.SetQVLoginPrompt(FlagOf(object, "QVLoginPrompt"));
    query.SetQVConnected(FlagOf(object, "QVConnected"));
    query.SetQVConnectPath(TextOf(object, "QVConnectPath"));
    query.SetQVAccept(FlagOf(object, "QVAccept"));
    // A DatabaseError from the stored SQL is shown as a message instead of stopping the window
    // from loading; other exceptions pass through.
    try {
        query.SetQVSQL(StoredSql(object));
    } catch (const DatabaseError& error) {
        ShowMessage(error.what(), texts::ErrorCaption());
    }
}

// Entries are found by the component's address; a component without an entry gives null.
WindowData::Entry* WindowData::entryOf(const objects::Component& component) {
    for (Entry& entry : entries_)
        if (entry.component == &component)
            return &entry;
    return nullptr;
}

TableObject* WindowData::TableOf(const objects::Component& component) {
    Entry* entry = entryOf(component);
    return entry ? entry->table.get() : nullptr;
}

QueryObject* WindowData::QueryOf(const objects::Component& component) {
    Entry* entry = entryOf(component);
    return entry ? entry->query.get() : nullptr;
}

DataSet* WindowData::DataOf(const objects::Component& source) {
    Entry* entry = entryOf(source);
    if (!entry)
        return nullptr;
    return entry->table ? entry->table->adapter().Data() : entry->query->adapter().Data();
}

objects::Component* WindowData::SourceOf(const objects::Component& bound) {
    if (!bound.HasProperty("QVDataSource"))
        return nullptr;
    const std::string& wanted = bound.GetText("QVDataSource");
    if (wanted.empty())
        return nullptr;
    // The first entry whose QVName matches by platform::SameName wins.
    for (Entry& entry : entries_)
        if (platform::SameName(entry.component->QVName(), wanted))
            return entry.component;
    return nullptr;
}

void WindowData::watch() {
    for (Entry& entry : entries_) {
        DataSet* rows = DataOf(*entry.component);
        // An entry is hooked again only when its data set changed, for example after reopening; a
        // closed source just forgets its old set.
        if (rows == entry.watched)
            continue;
        entry.watched = rows;
        if (rows) {
            objects::Component* source = entry.component;
            rows->onChanged = [this, source] { Changed(*source); };
        }
    }
}

void WindowData::Changed(const objects::Component& source) {
    // With a master cycle, such as two tables each the master of the other, the recursion stops
    // past kMaxDetailDepth levels, and those calls return without reaching onChanged.
    if (changing_ > kMaxDetailDepth)
        return;
    ++changing_;
    // The detail tables of a table re-read their rows for the master's current record.
    if (Entry* master = entryOf(source); master && master->table) {
        for (Entry& entry : entries_) {
            // A detail is any table whose adapter's master is this table's adapter.
            if (entry.table && entry.table->adapter().Master() == &master->table->adapter()) {
                entry.table->adapter().Refresh();
                // A refresh can open a new data set, so it is hooked before the detail's own
                // details are refreshed.
                watch();
                Changed(*entry.component);
            }
        }
    }
    --changing_;
    // Sets opened anywhere along the chain are hooked before the views are told.
    watch();
    if (onChanged)
        onChanged(source);
}

std::unique_ptr<Connection> WindowData::Connect(const std::string& connectionString, bool loginPrompt) {
    OpenOptions open;
    // The prompt is passed on only when the object asks for it; otherwise the options leave it
    // unset.
    if (loginPrompt)
        open.loginPrompt = options_.loginPrompt;
    return SqlConnection::Open(ReadConnectionString(connectionString, options_.baseFolder), open);
}

void WindowData::ShowMessage(const std::string& text, const std::string& caption) {
    if (options_.showMessage)
        options_.showMessage(text, caption);
}

std::optional<std::string> WindowData::ScriptNameOf(const std::string& componentName) {
    // All of the window's components are searched, not only data objects; nullopt when no name
    // matches.
    for (const auto& owned : window_.components())
        if (owned->Name() == componentName)
            return owned->QVName();
    return std::nullopt;
}

TableAdapter* WindowData::FindTable(const std::string& scriptName) {
    // Only tables are found, not queries.
    for (Entry& entry : entries_)
        if (entry.table && platform::SameName(entry.component->QVName(), scriptName))
            return &entry.table->adapter();
    return nullptr;
}

} // namespace hanu::database::qt
