// Which completion list the caret's context asks for (Ctrl+Q): the general list with the
// statement templates, the windows and the current window's objects; after a name and a
// dot, that window's objects and members, a sub-object's list or an object kind's
// members; right after a word, a dot to type. Texts are UTF-8.
#pragma once

#include "editors/command_editor/syntax/member_lists.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::editors::syntax {

struct NamedObject {
    std::string name;
    std::string typeName; // the kind's script type name; empty when the kind is unknown
};

// What the rules read of the project.
class CompletionProject {
public:
    virtual ~CompletionProject() = default;
    virtual std::vector<std::string> WindowNames() const = 0;
    // The objects of a loaded window, in creation order (nested ones too); nullopt when the
    // window is unknown or not loaded.
    virtual std::optional<std::vector<NamedObject>> ObjectsOf(std::string_view window) const = 0;
    // A user-function object's slot entries (name and declaration line of each named slot).
    virtual std::vector<CompletionEntry> FunctionSlots(std::string_view window, std::string_view object) const = 0;
};

struct CompletionContext {
    std::string_view lineBeforeCaret; // the caret's line up to the caret
    std::string_view currentWindow;   // empty: none
    bool initCommands = false;        // the init commands are edited
};

struct Completion {
    enum class Action { ShowList, TypeDot, Nothing };
    Action action = Action::Nothing;
    EntryList entries;
};

// A name as the language allows it: its first character a Latin letter, '_' or a
// double-byte one.
bool IsValidName(std::string_view word);

Completion Complete(const CompletionContext& context, const CompletionProject& project);

// The general list alone (templates, windows, the current window's objects).
EntryList GeneralList(const CompletionContext& context, const CompletionProject& project);

} // namespace hanu::editors::syntax
