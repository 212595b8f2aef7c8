// The ten slots of a user-function object as the event page shows them: each slot's head
// keyword and function name, and the head and body texts behind it.
#pragma once

#include "objects/component.h"

#include <string>
#include <string_view>

namespace hanu::editors {

inline constexpr int kFunctionSlotCount = 10;

struct SlotHead {
    std::string keyword; // "함수", "문자함수", "실수함수" or "진리함수" (CP949); empty when none
    std::string name;    // the function's name; empty when the head names none
};

// Splits a head "keyword : name (…);" into its keyword and name; a head that does not
// start with one of the four keywords and a colon yields neither.
SlotHead SplitFunctionHead(std::string_view head);

std::string FunctionHeadText(const objects::Component& function, int slot);
std::string FunctionBodyText(const objects::Component& function, int slot);

} // namespace hanu::editors
