// Names that no other object of a window uses: script names (`QVName`, shown to the user)
// and component names (used by the component streaming only).
#pragma once

#include "objects/component.h"

#include <string>
#include <string_view>

namespace hanu::objects {

// Whether a script name may start with this byte: A–Z, a–z, "_" or a CP949 lead byte
// (0xA0 or more).
bool isScriptNameStart(unsigned char byte);

// A script name not used by the window of `anyObject` nor by any component it owns
// (exact comparison). The proposal itself when free; otherwise its base (the proposal
// without one final digit) followed by 1, 2, … A proposal that does not start like a
// script name is prefixed with "QV".
std::string UniqueScriptName(const Component& anyObject, std::string_view proposal);
// The same search over component names, without the prefix rule.
std::string UniqueComponentName(const Component& anyObject, std::string_view proposal);

} // namespace hanu::objects
