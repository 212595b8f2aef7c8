// The rows the completion lists are built from (UTF-8): the shared lists, the window's
// list, the sub-object lists (keys "shared-a", "shared-b", "window", "surface", "font",
// "pen", "brush", "icon", "picture", "text-list", "menu", "grid-option", "scroll-bar") and
// one list per object kind, keyed by the kind's script type name.
#pragma once

#include <string_view>
#include <vector>

namespace hanu::editors::syntax {

// Which shared lists come before a kind's own entries.
enum class Shared { None, A, AB };

struct MemberGroup {
    std::string_view type;    // 함수, 실수, 문자, 진리, an ㅎ type name, 진리함수 …
    std::string_view owner;   // ㅎ객체 or the kind's type name
    std::string_view members; // "a, b, c"; "a=text" inserts text
};

struct ParameterEntry {
    std::string_view description; // "함수: ㅎ객체.크기조절해(실수: X, Y)"
    std::string_view insert;      // empty: the label and "("
};

struct BareEntry {
    std::string_view label;
    std::string_view description; // a type name
};

struct MemberListRow {
    std::string_view key;
    Shared shared = Shared::None;
    std::vector<MemberGroup> groups;
    std::vector<ParameterEntry> withParameters;
    std::vector<BareEntry> bare;
};

const std::vector<MemberListRow>& MemberListRows();

} // namespace hanu::editors::syntax
