/*
 * Decides what completion offers from the line text before the caret and the project's window and
 * object names. Complete looks at the last UTF-8 character. An empty line, a blank, a bracket, a
 * semicolon or an invalid word gives the general list. A dot gives the members of the word before
 * it. Otherwise the result may ask for a dot to be typed. All project lookups go through
 * CompletionProject and all strings are UTF-8.
 */
#include "editors/command_editor/syntax/completion_rules.h"

#include <algorithm>

namespace hanu::editors::syntax {
namespace {

// Shown as the type beside window names in the general list.
constexpr std::string_view kWindowType = "ㅎ창";
// The type name that marks a user-function object, whose members start with its slots.
constexpr std::string_view kFunctionType = "ㅎ사용자함수";

bool IsWordByte(unsigned char c) {
    // Every byte from 0x80 up counts as a word byte, so whole multi-byte UTF-8 characters join
    // words.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

// The start of the UTF-8 character that ends just before `end`.
std::size_t CharacterStart(std::string_view text, std::size_t end) {
    // Requires end > 0. Steps back over continuation bytes of the form 10xxxxxx; for example, a
    // 3-byte character at bytes 4 to 6 with end 7 gives 4.
    std::size_t at = end - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// The word that ends at `end`, or empty.
std::string_view WordAround(std::string_view text, std::size_t end) {
    std::size_t start = end;
    // Walks back over word bytes; the result is empty when the byte before end is not a word byte.
    while (start > 0 && IsWordByte(static_cast<unsigned char>(text[start - 1])))
        --start;
    return text.substr(start, end - start);
}

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

void Append(EntryList& to, const EntryList& from) { to.insert(to.end(), from.begin(), from.end()); }

void AppendObjects(EntryList& list, const std::vector<NamedObject>& objects) {
    for (const NamedObject& object : objects)
        if (!object.typeName.empty() && IsValidName(object.name))
            list.push_back({object.name, object.typeName, object.name});
}

std::optional<NamedObject> FindObject(const CompletionProject& project, std::string_view window,
                                      std::string_view name) {
    const auto objects = project.ObjectsOf(window);
    if (!objects)
        return std::nullopt;
    for (const NamedObject& object : *objects)
        if (object.name == name)
            return object;
    return std::nullopt;
}

// The members of an object found by name in a window.
std::optional<EntryList> ObjectMembers(const CompletionProject& project, std::string_view window,
                                       std::string_view name) {
    const auto object = FindObject(project, window, name);
    if (!object)
        return std::nullopt;
    // A user-function object lists its named slots first, then the members common to function
    // objects.
    if (object->typeName == kFunctionType) {
        EntryList list = project.FunctionSlots(window, name);
        Append(list, FunctionObjectMembers());
        return list;
    }
    const EntryList* members = KindMembers(object->typeName);
    // An unknown type name gives an empty list, not nullopt, so the object still counts as found
    // and the later tries are not made.
    return members ? *members : EntryList();
}

// After "w.": the lists of rule 3.
EntryList AfterDot(std::string_view before, std::string_view word, const CompletionContext& context,
                   const CompletionProject& project) {
    // The tries, in order: a window name, then a sub-object, then an object of the current window,
    // then an object of the window named before.
    const std::vector<std::string> windows = project.WindowNames();
    if (Contains(windows, word)) {
        EntryList list;
        if (const auto objects = project.ObjectsOf(word))
            AppendObjects(list, *objects);
        Append(list, WindowMembers());
        return list;
    }
    if (const EntryList* sub = SubObjectMembers(word))
        return *sub;
    if (auto members = ObjectMembers(project, context.currentWindow, word))
        return std::move(*members);
    // "창2.단추." — the word inside the window named before it.
    const std::size_t wordStart = before.size() - word.size();
    if (wordStart >= 2 && before[wordStart - 1] == '.') {
        const std::string_view owner = WordAround(before, wordStart - 1);
        if (Contains(windows, owner))
            if (auto members = ObjectMembers(project, owner, word))
                return std::move(*members);
    }
    return {};
}

// Stops at the first object with a valid name in any window.
bool AnyObjectWithValidName(const CompletionProject& project) {
    for (const std::string& window : project.WindowNames())
        if (const auto objects = project.ObjectsOf(window))
            for (const NamedObject& object : *objects)
                if (IsValidName(object.name))
                    return true;
    return false;
}

} // namespace

bool IsValidName(std::string_view word) {
    if (word.empty())
        return false;
    const auto c = static_cast<unsigned char>(word.front());
    // Only the first byte is checked: it must be a letter, an underscore or a non-ASCII byte, so a
    // leading digit fails.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

EntryList GeneralList(const CompletionContext& context, const CompletionProject& project) {
    EntryList list;
    for (const StatementTemplate& entry : StatementTemplates())
        list.push_back({std::string(entry.label), std::string(entry.description), std::string(entry.text)});
    // Init commands get only the statement templates, with no windows or objects.
    if (context.initCommands)
        return list;
    for (const std::string& window : project.WindowNames())
        list.push_back({window, std::string(kWindowType), window});
    // Objects of the current window are added when their kind is known; unlike AppendObjects,
    // their names are not checked with IsValidName.
    if (!context.currentWindow.empty())
        if (const auto objects = project.ObjectsOf(context.currentWindow))
            for (const NamedObject& object : *objects)
                if (!object.typeName.empty())
                    list.push_back({object.name, object.typeName, object.name});
    return list;
}

Completion Complete(const CompletionContext& context, const CompletionProject& project) {
    const std::string_view before = context.lineBeforeCaret;
    Completion result;
    result.action = Completion::Action::ShowList;
    // An empty line offers the general list.
    if (before.empty()) {
        result.entries = GeneralList(context, project);
        return result;
    }
    const std::size_t cStart = CharacterStart(before, before.size());
    // For a multi-byte character, c is its lead byte.
    const char c = before[cStart];
    // The word of the character before c: c's own word when c belongs to one.
    const std::string_view word =
        WordAround(before, IsWordByte(static_cast<unsigned char>(c)) ? before.size() : cStart);
    // A blank, a bracket or a semicolon, or an invalid name before the caret, gives the general
    // list.
    if (!IsValidName(word) || c == ' ' || c == '\t' || c == '(' || c == ')' || c == ';') {
        result.entries = GeneralList(context, project);
        return result;
    }
    if (c == '.') {
        result.entries = AfterDot(before.substr(0, cStart), word, context, project);
        return result;
    }
    // Otherwise the caret follows a name. TypeDot results when the word is a window name, or when
    // any window has an object with a valid name; else Nothing, with no entries.
    const bool dot = Contains(project.WindowNames(), word) || AnyObjectWithValidName(project);
    result.action = dot ? Completion::Action::TypeDot : Completion::Action::Nothing;
    return result;
}

} // namespace hanu::editors::syntax
