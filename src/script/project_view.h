// What the checker needs from the project: the window names, a window's objects and
// their class names, the per-window member index and setting the project name. The
// project model implements this interface; MemoryProject (memory_project.h) is a small
// implementation of its own for the command line and the tests.
#pragma once

#include "script/method_list.h"
#include "script/script_object.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace hanu::script {

// Per window: object script name → class name of every object, and
// "function object name.FUNCTION NAME" → the entry describing a user function.
class TMemberIndex {
public:
    void clear();
    void addObject(std::string_view objectName, std::string_view className);
    // The key is the function object's name, a point and the function's name; the
    // function name is stored upper-cased, the comparison ignores Latin case throughout.
    void addFunction(std::string_view functionObjectName, std::string_view functionName, script::TMethodItem entry);
    // Class name of an object of the window, nullptr when there is none.
    const std::string* classOfObject(std::string_view objectName) const;
    script::TMethodItem* findFunction(std::string_view functionObjectName, std::string_view functionName) const;

private:
    std::unordered_map<std::string, std::string> objects_;
    std::unordered_map<std::string, std::unique_ptr<script::TMethodItem>> functions_;
};

class ProjectView {
public:
    virtual ~ProjectView() = default;

    // The script names of the project's windows.
    virtual std::vector<std::string> windowNames() const = 0;
    // A window of the project by script name (Latin case ignored); nullptr when none.
    virtual ScriptObject* findWindow(std::string_view name) = 0;
    // An object of the named window by script name (Latin case ignored).
    virtual ScriptObject* findObject(std::string_view windowName, std::string_view objectName) = 0;
    // The designed window that contains an object (the object itself for a window;
    // a menu item's owner window), nullptr when the object belongs to no window.
    virtual ScriptObject* windowOf(const ScriptObject& object) = 0;
    // The member index of the named window, nullptr when there is no such window.
    virtual const TMemberIndex* memberIndex(std::string_view windowName) = 0;
    // The _프로젝트명 statement names the project.
    virtual void setProjectName(const std::string& name) = 0;
};

} // namespace hanu::script
