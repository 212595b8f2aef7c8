// Objects made and renamed while the program runs: 생성해 makes a designed object (with the
// settings and default size a new object gets, at the top left of its window or container,
// visible and without event texts), a new empty window, or a free auxiliary object; 이름 :=
// renames an object in its window's live table. Texts compiled before keep reaching a renamed
// object, since they name it through the design table; `#` names and 생성해 see the live one.
#include "runtime/host/program_runner.h"

#include "objects/creation.h"
#include "objects/object_kind.h"
#include "objects/property_descriptor.h"
#include "objects/unique_names.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/machine.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/program_model.h"
#include "script/type_codes.h"

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using core::RunError;

constexpr char kPathSeparator = '.';
constexpr std::string_view kWindowComponentName = "QVForm";

// The kind of designed object a type code stands for; NoObject for the others.
objects::ObjectKind KindOfType(core::TTypeCode type) {
    for (objects::ObjectKind k = kind::Function; k <= objects::kLastObjectKind; ++k) {
        const objects::ClassInfo* cls = objects::ClassOfKind(k);
        if (cls && k != kind::MenuItem && script::typeCodeOfClassName(cls->className) == type)
            return k;
    }
    return kind::NoObject;
}

// Whether a name can name an object in texts: a script-name start, then no blank or point.
bool UsableName(std::string_view name) {
    if (name.empty() || !objects::isScriptNameStart(static_cast<unsigned char>(name.front())))
        return false;
    return name.find_first_of(" \t.\r\n") == std::string_view::npos;
}

} // namespace

void ProgramRunner::renameObject(HostObject& object, ObjectHandle handle, const std::string& name) {
    if (!UsableName(name))
        throw RunError(core::rtBadArgument);
    const std::string upper = platform::upperName(name);
    if (object.kind == kind::Form) {
        for (const auto& loaded : windows_) {
            if (loaded->handle != handle && isLive(loaded->handle) &&
                platform::upperName(objects_.at(loaded->handle).name) == upper)
                throw RunError(core::rtDuplicateName, name);
        }
        object.name = name;
        return;
    }
    LoadedWindow* window = loadedOf(object.window);
    if (!window)
        throw RunError(core::rtNoObject);
    if (const auto found = window->live.find(upper);
        found != window->live.end() && found->second != handle && isLive(found->second))
        throw RunError(core::rtDuplicateName, name);
    std::erase_if(window->live, [handle](const auto& entry) { return entry.second == handle; });
    window->live[upper] = handle;
    object.name = name;
}

ObjectHandle ProgramRunner::createObject(core::TTypeCode type, const std::string& parent, const std::string& name) {
    if (core::StartsAsFreshObject(type))
        return newAuxiliary(type);
    if (type == script::kTypeWindow) {
        if (!UsableName(name))
            throw RunError(core::rtBadArgument);
        if (loadedWindow(platform::upperName(name)))
            throw RunError(core::rtDuplicateName, name);
        return openWindow(objects::NewWindow(kWindowComponentName, name), name, true, false);
    }
    const objects::ObjectKind objectKind = KindOfType(type);
    if (objectKind == kind::NoObject || !UsableName(name))
        throw RunError(core::rtBadArgument);
    // "창" or "창.밑판": the window, and the container inside it.
    const std::size_t point = parent.find(kPathSeparator);
    const ObjectHandle windowHandle = loadedWindow(platform::upperName(parent.substr(0, point)));
    LoadedWindow* window = loadedOf(windowHandle);
    if (!window)
        throw RunError(core::rtNoObject);
    objects::Component* container = &window->view->model();
    if (point != std::string::npos) {
        const ObjectHandle inner = liveObject(windowHandle, platform::upperName(parent.substr(point + 1)));
        HostObject* holder = record(inner);
        if (!holder || !holder->model)
            throw RunError(core::rtNoObject);
        if (!objects::isContainerKind(holder->model->kind()) || objects::isNonVisualKind(holder->model->kind()))
            throw RunError(core::rtBadArgument);
        container = holder->model;
    }
    if (liveObject(windowHandle, platform::upperName(name)) != core::kNoObject)
        throw RunError(core::rtDuplicateName, name);
    objects::Component& object = objects::CreateObject(objectKind, *container, {});
    // A caption starts as the object's name, as the palette's proposal would.
    if (object.HasProperty("Caption") && object.GetText("Caption") == object.QVName())
        object.Set("Caption", name);
    object.SetQVName(name);
    if (!objects::isNonVisualKind(objectKind)) {
        QWidget* control =
            window->view->addControl(object, container == &window->view->model() ? nullptr : container);
        if (control)
            control->show();
    }
    const ObjectHandle handle = registerObject(*window, object);
    HostObject& created = objects_.at(handle);
    initCommon(handle, created);
    initControl(created);
    return handle;
}

void ProgramRunner::addCreationBuiltins() {
    const auto add = [this](const char* name, core::HostBuiltin handler) {
        builtins_.emplace(platform::upperName(platform::codepage::utf8ToCp949(name)), std::move(handler));
    };
    add("생성해", [this](core::BuiltinCall& call) {
        const auto type = static_cast<core::TTypeCode>(WholeArgument(ArgumentAt(call.args, 0)));
        Value result = Value::object(createObject(type, core::TextArgument(call, 1), core::TextArgument(call, 2)));
        rethrowPending();
        return result;
    });
    add("_창읽어", [this](core::BuiltinCall& call) {
        Value result = Value::object(readWindowFile(core::TextArgument(call, 0)));
        rethrowPending();
        return result;
    });
}

} // namespace hanu::runtime::host
