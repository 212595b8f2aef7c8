// How an error raised while opening a table is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hanu::database {

// The script name of the window's component with the given component name, or nothing.
using ScriptNameOf = std::function<std::optional<std::string>(const std::string& componentName)>;

struct OpenErrorText {
    std::string text;
    bool namesField = false; // the table is closed after showing it
};

// An error text containing "Field" names a component before its first ":": it is shown as that
// component's script name, ": " and the text from "Field" on. A text whose part before the
// colon names no component of the window, and every other text, is shown unchanged.
OpenErrorText DescribeOpenError(const std::string& error, const ScriptNameOf& scriptNameOf);

} // namespace hanu::database
