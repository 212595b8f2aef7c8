// The ten slots of a user-function object as the event page shows them: each slot's head
// keyword and function name, and the head and body texts behind it.
#pragma once

#include "objects/component.h"
#include "project/user_functions.h"

#include <string>
#include <string_view>

namespace hanu::editors {

inline constexpr int kFunctionSlotCount = 10;

// The head's keyword and function name, as the project reads them.
using project::SlotHead;
using project::SplitFunctionHead;

std::string FunctionHeadText(const objects::Component& function, int slot);
std::string FunctionBodyText(const objects::Component& function, int slot);

} // namespace hanu::editors
