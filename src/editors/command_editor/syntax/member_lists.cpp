/*
 * Builds the completion lists once from MemberListRows and hands them out by key. Each row becomes
 * an EntryList of its member groups, then its entries with parameters, then its bare entries.
 * AllLists keeps these lists under their keys in `own`, and for each key beginning with "ㅎ" it
 * keeps in `kinds` a combined list: shared-a, then shared-b if the row asks for it, then the row's
 * own entries. The lookups return pointers into these static maps, which last for the program. The
 * sub-object word table, the statement templates and the caret-mark handling for templates also
 * live here.
 */
#include "editors/command_editor/syntax/member_lists.h"

#include "editors/command_editor/syntax/member_list_table.h"

#include <array>
#include <map>

namespace hanu::editors::syntax {
namespace {

// Members of this group type are commands, so by default their insert text ends in ';'.
constexpr std::string_view kCommandType = "함수";

// Trims only spaces, not tabs.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Splits "a, b=c(" at commas and trims each piece; "name=text" gives the label name and the insert
// text. With type 함수 and owner ㅎ객체, "a" inserts "a;" with the description "함수: ㅎ객체.a", and "b"
// inserts "c(".
void AddGroup(EntryList& list, const MemberGroup& group) {
    std::string_view rest = group.members;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view member = Trim(rest.substr(0, comma));
        // Once the last piece is taken, `rest` becomes empty and ends the loop; a trailing comma
        // also leaves it empty.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        std::string_view insert;
        if (const std::size_t equals = member.find('='); equals != std::string_view::npos) {
            insert = member.substr(equals + 1);
            member = member.substr(0, equals);
        }
        CompletionEntry entry;
        entry.label = std::string(member);
        entry.description = std::string(group.type) + ": " + std::string(group.owner) + "." + entry.label;
        // An empty text after '=' falls back to the default insert.
        if (!insert.empty())
            entry.insert = std::string(insert);
        else
            entry.insert = group.type == kCommandType ? entry.label + ";" : entry.label;
        list.push_back(std::move(entry));
    }
}

// "함수: ㅎ객체.크기조절해(실수: X, Y)": the label is the member between the owner's dot
// and the parenthesis.
void AddWithParameters(EntryList& list, const ParameterEntry& row) {
    const std::string_view description = row.description;
    const std::size_t open = description.find('(');
    // rfind starting from the '(' finds the owner's dot before the parameter list, so dots inside
    // the parentheses are never seen. The header's example gives the label 크기조절해 and the insert
    // 크기조절해(.
    const std::size_t dot = description.rfind('.', open);
    CompletionEntry entry;
    entry.label = std::string(description.substr(dot + 1, open - dot - 1));
    entry.description = std::string(description);
    entry.insert = row.insert.empty() ? entry.label + "(" : std::string(row.insert);
    list.push_back(std::move(entry));
}

EntryList BuildList(const MemberListRow& row) {
    EntryList list;
    for (const MemberGroup& group : row.groups)
        AddGroup(list, group);
    for (const ParameterEntry& entry : row.withParameters)
        AddWithParameters(list, entry);
    for (const BareEntry& bare : row.bare)
        list.push_back({std::string(bare.label), std::string(bare.description), std::string(bare.label)});
    return list;
}

struct Lists {
    std::map<std::string, EntryList, std::less<>> own;   // each row's own entries
    std::map<std::string, EntryList, std::less<>> kinds; // shared lists + own entries
};

const Lists& AllLists() {
    // The static local is built on the first call only; C++ makes that initialisation run once.
    static const Lists lists = [] {
        Lists built;
        for (const MemberListRow& row : MemberListRows())
            built.own.emplace(std::string(row.key), BuildList(row));
        // at() throws std::out_of_range if the table lacks either row, so the table must contain
        // both.
        const EntryList& sharedA = built.own.at("shared-a");
        const EntryList& sharedB = built.own.at("shared-b");
        for (const MemberListRow& row : MemberListRows()) {
            // Only keys beginning with ㅎ are object kinds; the shared and sub-object lists stay in
            // `own` alone.
            if (!row.key.starts_with("ㅎ"))
                continue;
            EntryList list;
            // Shared::A adds shared-a, Shared::AB adds shared-a then shared-b, and Shared::None
            // adds neither.
            if (row.shared != Shared::None)
                list.insert(list.end(), sharedA.begin(), sharedA.end());
            if (row.shared == Shared::AB)
                list.insert(list.end(), sharedB.begin(), sharedB.end());
            const EntryList& own = built.own.at(std::string(row.key));
            list.insert(list.end(), own.begin(), own.end());
            built.kinds.emplace(std::string(row.key), std::move(list));
        }
        return built;
    }();
    return lists;
}

struct SubObjectWord {
    std::string_view word;
    std::string_view list;
};
// Maps a word typed before a dot to a sub-object list key; several words share one list.
constexpr std::array<SubObjectWord, 15> kSubObjectWords = {{
    {"배경", "surface"}, {"앞면", "surface"}, {"뒷면", "surface"}, {"글꼴", "font"}, {"펜", "pen"},
    {"붓", "brush"}, {"아이콘", "icon"}, {"트래이", "icon"}, {"그림", "picture"}, {"내용", "text-list"},
    {"질의어", "text-list"}, {"메뉴", "menu"}, {"표양식", "grid-option"}, {"수평스크롤", "scroll-bar"},
    {"수직스크롤", "scroll-bar"},
}};
constexpr std::string_view kIconWord = "아이콘";

constexpr std::array<StatementTemplate, 9> kTemplates = {{
    {"만일( ) { .. }", "조건문", "만일( | )\n{\n\n}\n"},
    {"만일( ) { .. } 아니면  { .. }", "조건문", "만일( | )\n{\n\n}\n아니면\n{\n\n}\n"},
    {"만일( ) { .. } 아니면 만일( ) { .. }", "조건문", "만일( | )\n{\n\n}\n아니면 만일(  )\n{\n\n}\n"},
    {"되풀이( ) { .. }", "반복문", "되풀이( | )\n{\n\n}\n"},
    {"반복{ .. }까지( )", "반복문", "반복\n{\n\n}까지( | )\n"},
    {"나가", "함수를 빠져나가는 명령", "나가;\n"},
    {"그쳐", "반복문을 그치는 명령", "그쳐;\n"},
    {"다시", "반복문 처음으로 복귀 명령", "다시;\n"},
    {"끝내", "프로그램을 종료하는 명령", "끝내;\n"},
}};

} // namespace

// std::less<> lets find take the string_view without building a std::string.
const EntryList* ListOf(std::string_view key) {
    const auto& own = AllLists().own;
    const auto found = own.find(key);
    return found == own.end() ? nullptr : &found->second;
}

const EntryList* KindMembers(std::string_view typeName) {
    const auto& kinds = AllLists().kinds;
    const auto found = kinds.find(typeName);
    return found == kinds.end() ? nullptr : &found->second;
}

// Requires a "window" row in the table, since the pointer is dereferenced unchecked.
const EntryList& WindowMembers() { return *ListOf("window"); }

// The numbered icon form is checked before the table: the icon word plus exactly one ASCII digit.
// The bare icon word is matched by the table.
const EntryList* SubObjectMembers(std::string_view word) {
    if (word.empty())
        return nullptr;
    // 아이콘0 … 아이콘9
    if (word.size() == kIconWord.size() + 1 && word.starts_with(kIconWord) && word.back() >= '0' && word.back() <= '9')
        return ListOf("icon");
    for (const SubObjectWord& entry : kSubObjectWords)
        if (entry.word == word)
            return ListOf(entry.list);
    return nullptr;
}

// The choice inserts only the name; the whole declaration line is shown as the description.
CompletionEntry FunctionSlotEntry(std::string_view name, std::string_view declaration) {
    return {std::string(name), std::string(declaration), std::string(name)};
}

const EntryList& FunctionObjectMembers() {
    static const EntryList list = {
        {"연결여부", "진리: ㅎ사용자함수.연결여부", "연결여부"},
        {"연결파일", "문자: ㅎ사용자함수.연결파일", "연결파일"},
    };
    return list;
}

std::span<const StatementTemplate> StatementTemplates() { return kTemplates; }

// Only the first '|' is removed, and without one the caret goes to the end. In "만일( | )…", the bar
// is at byte 8 (6 bytes of Hangul, '(' and a space), so the caret is 8 and the text keeps both
// spaces.
PlacedText PlaceCaret(std::string_view marked) {
    PlacedText placed;
    const std::size_t bar = marked.find('|');
    placed.text = std::string(marked);
    placed.caret = marked.size();
    if (bar != std::string_view::npos) {
        placed.text.erase(bar, 1);
        placed.caret = bar;
    }
    return placed;
}

} // namespace hanu::editors::syntax
