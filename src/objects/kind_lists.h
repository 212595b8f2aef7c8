// The rows the object editor shows for each kind (property ids, event ids) and the events
// whose command texts each kind stores.
#pragma once

#include "objects/identifiers.h"

#include <span>

namespace hanu::objects {

// Property rows in the editor's order (kind 36: none; the editor then shows one empty row).
std::span<const PropertyId> KindProperties(ObjectKind kind);
// Event rows in the editor's order.
std::span<const EventId> KindEvents(ObjectKind kind);
// Events stored by the kind's class but not listed by the editor.
std::span<const EventId> KindAlsoStoredEvents(ObjectKind kind);
// Whether the kind's class has the event-text property of this event (listed or also stored).
bool KindStoresEvent(ObjectKind kind, EventId id);

} // namespace hanu::objects
