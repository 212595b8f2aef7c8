// The rows of the object editor's grid: caption and value text of every property row and
// every event row of an object, as the editor shows them.
#pragma once

#include "objects/component.h"
#include "objects/identifiers.h"
#include "objects/value_names.h"

#include <string>
#include <vector>

namespace hanu::editors {

struct GridRow {
    std::string caption; // column 0 (CP949)
    std::string value;   // column 1 (CP949)
    objects::PropertyId property = objects::kNoRow;
    objects::EventId event = objects::event::NoEvent;
    // The drawing board's icon index of an icon row, or a user function's slot; -1 otherwise.
    int slot = -1;
};

// "명령하달" (CP949): the marker of an event that has commands.
const std::string& CommandMarker();

// The value text of one property row of the object (`slot`: the drawing board's icon).
std::string PropertyText(const objects::Component& object, objects::PropertyId id, int slot,
                         const objects::TQVGetType& names);

// The property page: one row per property of the kind; one empty row without an object.
std::vector<GridRow> PropertyRows(const objects::Component* object, const objects::TQVGetType& names);
// The event page: the kind's events with the command marker, the user function's ten
// slots, or one empty row for no object and the kinds without events.
std::vector<GridRow> EventRows(const objects::Component* object);
// Whether a kind has an event page of its own.
bool KindHasEvents(objects::ObjectKind kind);

} // namespace hanu::editors
