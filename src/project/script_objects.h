// The designed windows and objects of the project as the checker sees them: each model
// component gets one ScriptObject with a handle of its own, created when the checker
// first meets it and dropped when its window is released.
#pragma once

#include "objects/component.h"
#include "script/script_object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace hanu::project {

class ComponentObject final : public script::ScriptObject {
public:
    ComponentObject(objects::Component& component, std::int32_t handle)
        : component_(component), handle_(handle) {}
    std::string scriptName() const override { return component_.QVName(); }
    std::string className() const override { return component_.className(); }
    std::int32_t handle() const override { return handle_; }
    objects::Component& component() const { return component_; }

private:
    objects::Component& component_;
    std::int32_t handle_;
};

class ScriptObjects {
public:
    ComponentObject& of(objects::Component& component);
    // The model component behind a checker's object; null for objects of other origin.
    static objects::Component* componentOf(const script::ScriptObject* object);
    // Drops a window's object and those of everything it owns.
    void forget(const objects::Component& window);

private:
    std::unordered_map<const objects::Component*, std::unique_ptr<ComponentObject>> objects_;
    std::int32_t nextHandle_ = 1;
};

} // namespace hanu::project
