/*
 * Keeps windows and their objects in owning vectors, with maps from upper-cased names to them for
 * lookup. One counter, starting at 1, hands out handles to windows and objects alike, so no two
 * objects of one project share a handle. addObject also enters the object's class in its window's
 * member index, so findObject and memberIndex describe the same objects. The finders all go
 * through the private window(), which upper-cases into the shared key_ buffer, so lookups must not
 * overlap.
 */
#include "script/memory_project.h"

#include "script/names.h"

#include <stdexcept>

namespace hanu::script {
namespace {
constexpr const char* kWindowClass = "TQVForm";
}

MemoryObject& MemoryProject::addWindow(const std::string& name) {
    auto entry = std::make_unique<Window>();
    entry->window = std::make_unique<MemoryObject>(name, kWindowClass, nextHandle_++);
    // try_emplace keeps the first entry: a second window whose name differs only in Latin case is
    // still stored and listed by windowNames, but lookups keep finding the first.
    windowsByName_.try_emplace(upperName(name), entry.get());
    // The Window is held through unique_ptr, so the pointer in windowsByName_ stays valid when
    // windows_ reallocates.
    windows_.push_back(std::move(entry));
    return *windows_.back()->window;
}

MemoryObject& MemoryProject::addObject(const std::string& windowName, const std::string& objectName,
                                       const std::string& className) {
    Window* owner = window(windowName);
    // The throw comes before nextHandle_ is incremented, so a failed call uses up no handle.
    if (owner == nullptr)
        throw std::invalid_argument("no window of that name in the project");
    owner->objects.push_back(std::make_unique<MemoryObject>(objectName, className, nextHandle_++));
    // As with windows, a repeated object name keeps the first object in byName.
    owner->byName.try_emplace(upperName(objectName), owner->objects.back().get());
    owner->members.addObject(objectName, className);
    return *owner->objects.back();
}

TMemberIndex* MemoryProject::editMemberIndex(std::string_view windowName) {
    Window* found = window(windowName);
    return found ? &found->members : nullptr;
}

MemoryProject::Window* MemoryProject::window(std::string_view name) {
    upperNameInto(name, key_);
    const auto found = windowsByName_.find(key_);
    return found == windowsByName_.end() ? nullptr : found->second;
}

std::vector<std::string> MemoryProject::windowNames() const {
    std::vector<std::string> names;
    names.reserve(windows_.size());
    for (const auto& entry : windows_)
        names.push_back(entry->window->scriptName());
    return names;
}

ScriptObject* MemoryProject::findWindow(std::string_view name) {
    Window* found = window(name);
    return found ? found->window.get() : nullptr;
}

ScriptObject* MemoryProject::findObject(std::string_view windowName, std::string_view objectName) {
    Window* owner = window(windowName);
    if (owner == nullptr)
        return nullptr;
    // Reusing key_ is safe here because the window lookup has finished with it.
    upperNameInto(objectName, key_);
    const auto found = owner->byName.find(key_);
    return found == owner->byName.end() ? nullptr : found->second;
}

// Compares addresses, so only objects created by this project match; the scan visits every window
// and object.
ScriptObject* MemoryProject::windowOf(const ScriptObject& object) {
    for (const auto& entry : windows_) {
        if (entry->window.get() == &object)
            return entry->window.get();
        for (const auto& member : entry->objects)
            if (member.get() == &object)
                return entry->window.get();
    }
    return nullptr;
}

const TMemberIndex* MemoryProject::memberIndex(std::string_view windowName) {
    Window* found = window(windowName);
    return found ? &found->members : nullptr;
}

} // namespace hanu::script
