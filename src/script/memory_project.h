// A project held in memory: windows with their objects and class names, the member
// index of each window and the project name. The command line
// and the tests use it; the project model offers the same interface for real projects.
#pragma once

#include "script/project_view.h"

#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

namespace hanu::script {

class MemoryObject : public ScriptObject {
public:
    MemoryObject(std::string name, std::string className, std::int32_t handle)
        : name_(std::move(name)), className_(std::move(className)), handle_(handle) {}
    std::string scriptName() const override { return name_; }
    std::string className() const override { return className_; }
    std::int32_t handle() const override { return handle_; }

private:
    std::string name_;
    std::string className_;
    std::int32_t handle_;
};

class MemoryProject : public ProjectView {
public:
    // Adds a window (class TQVForm) and returns it.
    MemoryObject& addWindow(const std::string& name);
    // Adds an object to a window (which must exist) and enters it in the member index.
    MemoryObject& addObject(const std::string& windowName, const std::string& objectName,
                            const std::string& className);
    // The member index of a window for additions (user functions); nullptr when absent.
    TMemberIndex* editMemberIndex(std::string_view windowName);

    const std::string& projectName() const { return projectName_; }

    std::vector<std::string> windowNames() const override;
    ScriptObject* findWindow(std::string_view name) override;
    ScriptObject* findObject(std::string_view windowName, std::string_view objectName) override;
    ScriptObject* windowOf(const ScriptObject& object) override;
    const TMemberIndex* memberIndex(std::string_view windowName) override;
    void setProjectName(const std::string& name) override { projectName_ = name; }

private:
    struct Window {
        std::unique_ptr<MemoryObject> window;
        std::vector<std::unique_ptr<MemoryObject>> objects;
        std::unordered_map<std::string, MemoryObject*> byName; // upper-cased object name
        TMemberIndex members;
    };
    Window* window(std::string_view name);

    std::vector<std::unique_ptr<Window>> windows_;
    std::unordered_map<std::string, Window*> windowsByName_; // upper-cased window name
    mutable std::string key_;
    std::string projectName_;
    std::int32_t nextHandle_ = 1;
};

} // namespace hanu::script
