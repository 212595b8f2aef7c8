// The table and query objects of one window, made from the window's stored objects: each
// holds its TableObject or QueryObject, set in stream order as the window loads, the master
// tables linked by script name once all exist. The window's bound views learn here when a
// data set moved or changed; a detail table follows its master.
#pragma once

#include "database/data_object_host.h"
#include "database/query_object.h"
#include "database/table_object.h"
#include "objects/component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hanu::database::qt {

struct WindowDataOptions {
    // The folder relative connection paths resolve against (the program's own folder, the
    // project's execute folder at design time).
    std::string baseFolder;
    // Shows a message box: caption texts::ErrorCaption() or texts::DatabaseErrorCaption().
    std::function<void(const std::string& text, const std::string& caption)> showMessage;
    // Asks for the user name and password; unset: never asked.
    LoginPrompt loginPrompt;
};

class WindowData final : public DataObjectHost {
public:
    // Makes the data objects of `window` and sets each in stream order.
    WindowData(objects::Component& window, WindowDataOptions options);
    ~WindowData() override;
    WindowData(const WindowData&) = delete;
    WindowData& operator=(const WindowData&) = delete;

    objects::Component& window() const { return window_; }
    // The data object a component of the window holds; null for other components.
    TableObject* TableOf(const objects::Component& component);
    QueryObject* QueryOf(const objects::Component& component);
    // The open rows of a table or query component; null while closed or for other components.
    DataSet* DataOf(const objects::Component& source);
    // The table or query component a data-aware object is bound to by 데이터연결; null when none.
    objects::Component* SourceOf(const objects::Component& bound);

    // Tells the window's views that a source's rows moved or changed (and refreshes the
    // detail tables of a table first). Called by the data sets themselves; the program calls
    // it after changing an object's settings.
    void Changed(const objects::Component& source);
    // Called with each source whose rows moved, changed, opened or closed.
    std::function<void(const objects::Component& source)> onChanged;

    // DataObjectHost
    std::unique_ptr<Connection> Connect(const std::string& connectionString, bool loginPrompt) override;
    void ShowMessage(const std::string& text, const std::string& caption) override;
    std::optional<std::string> ScriptNameOf(const std::string& componentName) override;
    TableAdapter* FindTable(const std::string& scriptName) override;

private:
    struct Entry {
        objects::Component* component = nullptr;
        std::unique_ptr<TableObject> table;
        std::unique_ptr<QueryObject> query;
        DataSet* watched = nullptr; // the data set whose changes are reported
    };
    Entry* entryOf(const objects::Component& component);
    void load(Entry& entry);
    // Hooks every open data set that is not hooked yet.
    void watch();

    objects::Component& window_;
    WindowDataOptions options_;
    std::vector<Entry> entries_;
    int changing_ = 0;
};

// The stored text of a query object (its lines joined with CR LF).
std::string StoredSql(const objects::Component& query);

} // namespace hanu::database::qt
