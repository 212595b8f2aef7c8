// Reading a window payload of a built program: the component stream of a window file,
// possibly followed by bytes of a longer earlier form (the normalised stream is written over
// the payload from its start and never shrinks it).
#pragma once

#include "objects/component.h"

#include <memory>
#include <string_view>

namespace hanu::executable::format {

// The window at the start of a payload; bytes after the end of the component are ignored.
// Throws platform::stream::StreamError when no whole component stands at the start.
std::unique_ptr<objects::Component> ReadLeadingWindow(std::string_view payload);

} // namespace hanu::executable::format
