#include "editors/object_editor/rows/function_slots.h"

#include "editors/object_editor/rows/blank_text.h"
#include "platform/codepage.h"

#include <array>

namespace hanu::editors {
namespace {

std::string slotProperty(int slot, std::string_view suffix) {
    return "Fun" + std::to_string(slot) + std::string(suffix);
}

} // namespace

SlotHead SplitFunctionHead(std::string_view head) {
    static const std::array<std::string, 4> keywords = {
        platform::codepage::utf8ToCp949("함수"), platform::codepage::utf8ToCp949("문자함수"),
        platform::codepage::utf8ToCp949("실수함수"), platform::codepage::utf8ToCp949("진리함수")};
    head = TrimBlanks(head);
    const std::size_t colon = head.find(':');
    if (colon == std::string_view::npos)
        return {};
    const std::string_view keyword = TrimBlanks(head.substr(0, colon));
    bool known = false;
    for (const std::string& k : keywords)
        known = known || keyword == k;
    if (!known)
        return {};
    std::string_view rest = head.substr(colon + 1);
    rest = rest.substr(0, rest.find_first_of("(;"));
    return {std::string(keyword), std::string(TrimBlanks(rest))};
}

std::string FunctionHeadText(const objects::Component& function, int slot) {
    const std::string name = slotProperty(slot, "Head");
    return function.HasProperty(name) ? function.GetText(name) : std::string();
}

std::string FunctionBodyText(const objects::Component& function, int slot) {
    const std::string name = slotProperty(slot, "");
    return function.HasProperty(name) ? function.GetText(name) : std::string();
}

} // namespace hanu::editors
