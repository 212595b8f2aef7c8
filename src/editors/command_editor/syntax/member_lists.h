// The completion lists as entries: a label (what the list shows and the user chooses), a
// description shown beside it, and the text the choice inserts. Built once from the
// rows of member_list_table.h. Texts are UTF-8.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::editors::syntax {

struct CompletionEntry {
    std::string label;
    std::string description;
    std::string insert;
    friend bool operator==(const CompletionEntry&, const CompletionEntry&) = default;
};

using EntryList = std::vector<CompletionEntry>;

// A list by its key (member_list_table.h) with no shared lists added; null for an
// unknown key.
const EntryList* ListOf(std::string_view key);
// The members of a kind by its script type name ("ㅎ버튼"): the shared lists it takes,
// then its own entries; null for a kind without a list.
const EntryList* KindMembers(std::string_view typeName);
// The window's members (after a window's objects).
const EntryList& WindowMembers();
// The list for a sub-object word before a dot (배경, 글꼴, 아이콘3, 수평스크롤 …); null
// for any other word.
const EntryList* SubObjectMembers(std::string_view word);

// The entry of a user function's slot: name, the whole declaration line.
CompletionEntry FunctionSlotEntry(std::string_view name, std::string_view declaration);
// What the user-function kind lists after its slots.
const EntryList& FunctionObjectMembers();

struct StatementTemplate {
    std::string_view label;
    std::string_view description;
    std::string_view text; // lines joined by '\n', ending in '\n'; '|' marks the caret
};
std::span<const StatementTemplate> StatementTemplates();
// A template's text without the caret mark, and where the caret goes (bytes).
struct PlacedText {
    std::string text;
    std::size_t caret = 0;
};
PlacedText PlaceCaret(std::string_view marked);

} // namespace hanu::editors::syntax
