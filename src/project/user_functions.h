// User-function objects (TQVFunction): the ten function slots of an object, each with a
// head (its declaration line) and a body (a command text), or the declaration of a
// function that a shared library exports. The heads' grammar and the check of a slot are
// the checker's (script/function_head.h); this part reads the slots of the object and
// looks for the library.
#pragma once

#include "objects/component.h"
#include "script/errors.h"

#include <array>
#include <string>
#include <string_view>

namespace hanu::project {

class TInOutObject;

inline constexpr int kFunctionSlots = 10;
// The class under which user functions are looked up: "TQVFunction." + name.
inline constexpr std::string_view kFunctionClassName = "TQVFunction";

using FunctionHeads = std::array<std::string, kFunctionSlots>;

std::string FunctionHead(const objects::Component& function, int slot);
std::string FunctionBody(const objects::Component& function, int slot);
// The heads of all slots, in slot order.
FunctionHeads HeadsOf(const objects::Component& function);

struct SlotHead {
    std::string keyword; // "함수", "문자함수", "실수함수" or "진리함수" (CP949); empty when none
    std::string name;    // the function's name; empty when the head names none
};

// Splits a head "keyword : name (…);" into its keyword and name; a head that does not
// start with one of the four keywords and a colon yields neither.
SlotHead SplitFunctionHead(std::string_view head);

// Checks one slot (script::FunctionCheck) with the object's library (when DLLName is set:
// found in the project's Execute folder or on the library search path, its export read
// from the file without loading it). The error list shows the result, its faults naming
// `place`; true when no fault was found. An exception is shown as a message box.
bool CheckFunction(TInOutObject& project, objects::Component& function, int slot, const script::CheckPlace& place);

} // namespace hanu::project
