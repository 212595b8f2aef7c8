/*
 * Reads a user-function object's slot texts. Slot n's head lives in property "Fun<n>Head" and its
 * body in "Fun<n>", and a missing property gives empty text.
 */
#include "editors/object_editor/rows/function_slots.h"

namespace hanu::editors {
namespace {

std::string slotProperty(int slot, std::string_view suffix) {
    return "Fun" + std::to_string(slot) + std::string(suffix);
}

} // namespace

std::string FunctionHeadText(const objects::Component& function, int slot) {
    const std::string name = slotProperty(slot, "Head");
    return function.HasProperty(name) ? function.GetText(name) : std::string();
}

std::string FunctionBodyText(const objects::Component& function, int slot) {
    const std::string name = slotProperty(slot, "");
    return function.HasProperty(name) ? function.GetText(name) : std::string();
}

} // namespace hanu::editors
