// The only way to the command texts of events: the text of one event of one object lives
// in the "QVOn…" property that the event table names, if the object's kind stores it.
#pragma once

#include "objects/component.h"
#include "objects/identifiers.h"

#include <string>
#include <string_view>

namespace hanu::objects {

// The command text of an event; empty for a pair of kind and event that stores none.
std::string GetEventText(const Component& object, EventId event);
// Replaces the command text; does nothing for a pair of kind and event that stores none.
void SetEventText(Component& object, EventId event, std::string_view text);

} // namespace hanu::objects
