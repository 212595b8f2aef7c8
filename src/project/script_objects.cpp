/*
 * Keeps one checker object per model component, keyed by the component's address, and drops them
 * window by window.
 */
#include "project/script_objects.h"

namespace hanu::project {

ComponentObject& ScriptObjects::of(objects::Component& component) {
    auto& slot = objects_[&component];
    if (!slot)
        slot = std::make_unique<ComponentObject>(component, nextHandle_++);
    return *slot;
}

objects::Component* ScriptObjects::componentOf(const script::ScriptObject* object) {
    const auto* own = dynamic_cast<const ComponentObject*>(object);
    return own ? &own->component() : nullptr;
}

void ScriptObjects::forget(const objects::Component& window) {
    for (const auto& owned : window.components())
        forget(*owned);
    // Owned objects are dropped first, then the window's own entry.
    objects_.erase(&window);
}

} // namespace hanu::project
