// The project model as the checker's project: window names, windows and objects by name,
// the member tables, and running a project file's command part.
#include "project/io_object.h"

#include "objects/object_kind.h"
#include "objects/unique_names.h"
#include "project/user_functions.h"
#include "script/function_head.h"
#include "script/script_system.h"

namespace hanu::project {

std::vector<std::string> TInOutObject::windowNames() const {
    std::vector<std::string> names;
    CopyWindowNames(names);
    return names;
}

// Null when no window has that name; otherwise the window's checker object, created on first
// lookup through ScriptObjectOf.
script::ScriptObject* TInOutObject::findWindow(std::string_view name) {
    objects::Component* form = FindWindow(name);
    return form ? &ScriptObjectOf(*form) : nullptr;
}

script::ScriptObject* TInOutObject::findObject(std::string_view windowName, std::string_view objectName) {
    objects::Component* form = FindWindow(windowName);
    if (!form)
        return nullptr;
    // Only the window's directly owned components are searched, and names are compared with
    // SameName rather than ==.
    for (const auto& object : form->components()) {
        if (SameName(object->QVName(), objectName))
            return &ScriptObjectOf(*object);
    }
    return nullptr;
}

script::ScriptObject* TInOutObject::windowOf(const script::ScriptObject& object) {
    objects::Component* component = ScriptObjects::componentOf(&object);
    if (!component)
        return nullptr;
    objects::Component& window = component->window();
    // A component whose window() is not of kind Form yields null rather than some other owner.
    return window.kind() == objects::kind::Form ? &ScriptObjectOf(window) : nullptr;
}

const script::TMemberIndex* TInOutObject::memberIndex(std::string_view windowName) {
    const TIOForm* record = FindRecord(windowName);
    return record ? &record->Members : nullptr;
}

void TInOutObject::RebuildMembers(TIOForm& record) {
    // Cleared first, so a rebuild never keeps entries of renamed or deleted objects; a record
    // without a loaded form ends with an empty table.
    record.Members.clear();
    if (!record.Form)
        return;
    for (const auto& owned : record.Form->components()) {
        objects::Component& object = *owned;
        const std::string name = object.QVName();
        // Objects with an empty name, or whose first byte cannot start a script name, are left out
        // of the member table.
        if (name.empty() || !objects::isScriptNameStart(static_cast<unsigned char>(name.front())))
            continue;
        record.Members.addObject(name, object.className());
        // Only function objects add functions, and only while a checker is attached; each function
        // found in the object's slots is added under the object's name.
        if (object.kind() != objects::kind::Function || !script_)
            continue;
        for (script::UserFunction& function : script::UserFunctions(*script_, HeadsOf(object)))
            record.Members.addFunction(name, function.name, std::move(function.entry));
    }
}

bool TInOutObject::RunCommandPart(const std::string& commandPart) {
    // Requires an attached checker, since the command part is run by it.
    if (!script_)
        throw std::logic_error("a project file is opened through the checker");
    // Reset before the check, so the result reports only window loads that failed during this run;
    // true means none failed.
    windowLoadFailed_ = false;
    script_->Check(script::ProjectFileCheck(commandPart));
    return !windowLoadFailed_;
}

void TInOutObject::ClearGlobalVariables() {
    // Without a checker there are no globals to clear, so the call does nothing.
    if (script_)
        script_->globals.clear();
}

} // namespace hanu::project
