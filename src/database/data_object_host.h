// What the table and query objects need from the window they sit on: connections to open,
// a place to show their messages, and the other objects of the window.
#pragma once

#include "database/data_set.h"

#include <memory>
#include <optional>
#include <string>

namespace hanu::database {

class TableAdapter;

class DataObjectHost {
public:
    virtual ~DataObjectHost() = default;

    // Opens the database a connection string names (relative paths against the program's
    // folder); asks for the user name and password first when `loginPrompt`. Throws
    // DatabaseError.
    virtual std::unique_ptr<Connection> Connect(const std::string& connectionString, bool loginPrompt) = 0;
    // A message box with the error icon: caption texts::ErrorCaption() for the objects' own
    // messages, texts::DatabaseErrorCaption() for the database's errors.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // The script name of the window's component with this component name.
    virtual std::optional<std::string> ScriptNameOf(const std::string& componentName) = 0;
    // The adapter of the window's first table object whose script name equals the given one
    // ignoring Latin case; null when there is none.
    virtual TableAdapter* FindTable(const std::string& scriptName) = 0;
};

} // namespace hanu::database
