/*
 * Reads and writes an object's command text for one event through its class property list.
 * eventPropertyIndex checks the id, the kind's stored events and the property's type, and both
 * accessors do nothing or return empty when it gives -1.
 */
#include "objects/event_text.h"

#include "objects/kind_lists.h"

namespace hanu::objects {
namespace {

// The index of the event-text property, or -1 when the object has none for the event.
int eventPropertyIndex(const Component& object, EventId event) {
    if (!isValidEventId(event) || !object.classInfo())
        return -1;
    // Example: a kind whose event lists lack event 45 gets -1 here, so GetEventText returns an
    // empty string and SetEventText leaves the object unchanged.
    if (!KindStoresEvent(object.kind(), event))
        return -1;
    const int index = object.classInfo()->indexOf(EventPropertyName(event));
    // The type check keeps a property of another type with the same name from being treated as
    // event text.
    if (index < 0 || object.classInfo()->properties[static_cast<std::size_t>(index)].type != PropertyType::EventText)
        return -1;
    return index;
}

} // namespace

std::string GetEventText(const Component& object, EventId event) {
    const int index = eventPropertyIndex(object, event);
    if (index < 0)
        return {};
    return std::get<std::string>(object.ValueAt(static_cast<std::size_t>(index)));
}

void SetEventText(Component& object, EventId event, std::string_view text) {
    const int index = eventPropertyIndex(object, event);
    if (index >= 0)
        object.SetValueAt(static_cast<std::size_t>(index), std::string(text));
}

} // namespace hanu::objects
