#include "project/acting_builtins.h"

#include "library/catalogue_callbacks.h"
#include "script/method_list.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "project/io_object.h"
#include "project/project_texts.h"
#include "script/script_system.h"
#include "script/type_codes.h"

#include <chrono>
#include <filesystem>

namespace hanu::project {
namespace {

using script::TMethodArgs;
using script::ScriptObject;
using script::TToken;
using script::TTokenKind;

// A window whose border style is the dialog style is sized by its frame when loaded.
constexpr std::int64_t kDialogBorderStyle = 3;
// The component a loaded window must not keep.
constexpr std::string_view kCaptionComponentName = "OKCaption";
// Days from the day-number epoch (1899-12-30) to the Unix epoch.
constexpr double kUnixEpochDay = 25569.0;
constexpr double kSecondsPerDay = 86400.0;

void SetKind(TToken& result, script::TTypeCode kind) { result.kind = static_cast<TTokenKind>(kind); }

// An object of a loaded window by its script name: "window.object", a window, or an
// object of any loaded window (the first in window-list order).
objects::Component* FindObjectAnywhere(const TInOutObject& project, const std::string& name) {
    if (objects::Component* found = project.FindByQualifiedName(name))
        return found;
    for (const auto& [windowName, record] : project.WindowList()) {
        if (!record->Form)
            continue;
        for (const auto& object : record->Form->components()) {
            if (object->QVName() == name)
                return object.get();
        }
    }
    return nullptr;
}

// _창읽어(file name): loads a window file of the project into it.
void LoadProjectWindow(TInOutObject& project, TMethodArgs& args, TToken& result) {
    SetKind(result, script::kTypeNone);
    const std::string path = project.Paths().FileInFolder(args[0].toText());
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return; // the project simply lacks that window
    std::unique_ptr<objects::Component> form;
    try {
        form = project.LoadWindowFile(path);
    } catch (const std::exception&) {
        project.NoteWindowLoadFailure();
        return;
    }
    for (const auto& owned : form->components()) {
        if (owned->Name() == kCaptionComponentName) {
            form->Release(*owned);
            break;
        }
    }
    if (form->GetInteger("BorderStyle") == kDialogBorderStyle) {
        form->Set("Width", 2 * form->GetInteger("Width") - form->GetInteger("ClientWidth"));
        form->Set("Height", 2 * form->GetInteger("Height") - form->GetInteger("ClientHeight"));
    }
    const std::string name = TInOutObject::WindowName(*form);
    objects::Component* window = project.FindWindow(name);
    if (window) {
        project.PostRelease(std::move(form));
    } else {
        TIOForm& record = project.AddWindow(std::move(form), path);
        window = record.Form.get();
    }
    if (!window)
        return; // registered as an inactive window
    ComponentObject& object = project.ScriptObjectOf(*window);
    SetKind(result, script::kTypeWindow);
    result.item = static_cast<ScriptObject*>(&object);
    result.value = script::Value(object.handle());
}

// _QVLoad_Wnd(window name): in the environment the window-name list holds no program
// offsets, so a known name is only reported as a window.
void LoadBuiltWindow(TInOutObject& project, TMethodArgs& args, TToken& result) {
    const std::string name = args[0].toText();
    if (!project.FindRecord(name)) {
        project.Ask().Ask("\"" + name + text(Text::NoSuchWindow), std::string(kErrorBoxCaption), PromptButtons::Ok,
                          PromptIcon::Error);
        return;
    }
    SetKind(result, script::kTypeWindow);
    if (objects::Component* window = project.FindWindow(name)) {
        ComponentObject& object = project.ScriptObjectOf(*window);
        result.item = static_cast<ScriptObject*>(&object);
        result.value = script::Value(object.handle());
    }
}

// 생성해(kind, window, name): warns when the name is already an object's.
void CreateObject(TInOutObject& project, TMethodArgs& args, TToken& result) {
    const std::string windowName = args[1].toText();
    const std::string name = args[2].toText();
    objects::Component* found = windowName.empty() ? nullptr : project.FindByQualifiedName(windowName + "." + name);
    if (!found)
        found = FindObjectAnywhere(project, name);
    if (found) {
        project.Ask().Ask("\"" + name + "\" " + text(Text::ObjectNameExists), std::string(kErrorBoxCaption),
                          PromptButtons::Ok, PromptIcon::Error);
        return;
    }
    SetKind(result, script::kTypeTypeName);
    result.item = std::monostate{};
    result.value = script::Value(std::int32_t{0});
}

// 객체형(object): the type code of the object named by the argument.
void ObjectType(TInOutObject& project, TMethodArgs& args, TToken& result) {
    SetKind(result, script::kTypeTypeName);
    result.item = std::monostate{};
    script::TTypeCode code = script::kTypeNoObject;
    if (const objects::Component* object = FindObjectAnywhere(project, args[0].toText())) {
        code = object->kind() == objects::kind::MenuItem ? script::kTypeMenu
                                                          : script::typeCodeOfClassName(object->className());
    }
    result.value = script::Value(static_cast<std::int32_t>(code));
}

void CurrentTime(TToken& result) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double seconds = std::chrono::duration<double>(now).count();
    SetKind(result, script::kTypeNumber);
    result.value = script::Value(kUnixEpochDay + seconds / kSecondsPerDay);
}

// A property callback reporting the owner's value of a model property.
template <typename Read>
script::TMethodCallback ReportOwnerValue(script::TTypeCode type, Read read) {
    return [type, read](ScriptObject* owner, TMethodArgs& args, TToken& result) {
        if (!script::IsCallMode(args[1], script::cmReportType))
            return;
        SetKind(result, type);
        const objects::Component* component = ScriptObjects::componentOf(owner);
        result.value = component ? read(*component) : library::representativeValue(type);
    };
}

} // namespace

void InstallActingBuiltIns(script::TMethodList& methods, TInOutObject& project) {
    TInOutObject* model = &project;
    methods.SetCallback(text(Text::LoadWindowWord),
                        [model](ScriptObject*, TMethodArgs& args, TToken& result) {
                            LoadProjectWindow(*model, args, result);
                        });
    methods.SetCallback("_QVLoad_Wnd", [model](ScriptObject*, TMethodArgs& args, TToken& result) {
        LoadBuiltWindow(*model, args, result);
    });
    methods.SetCallback(platform::codepage::utf8ToCp949("생성해"), [model](ScriptObject*, TMethodArgs& args, TToken& result) {
        CreateObject(*model, args, result);
    });
    methods.SetCallback(platform::codepage::utf8ToCp949("객체형"), [model](ScriptObject*, TMethodArgs& args, TToken& result) {
        ObjectType(*model, args, result);
    });
    methods.SetCallback(platform::codepage::utf8ToCp949("현재시간"),
                        [](ScriptObject*, TMethodArgs&, TToken& result) { CurrentTime(result); });
    const int argumentCount = project.Environment().argumentCount;
    methods.SetCallback(platform::codepage::utf8ToCp949("인자수"), [argumentCount](ScriptObject*, TMethodArgs&, TToken& result) {
        SetKind(result, script::kTypeNumber);
        result.value = script::Value(static_cast<std::int32_t>(argumentCount));
    });
    // Pictures exist only in built programs: an assignment has no picture to give the
    // animation at design time; reading reports a bitmap without an object.
    methods.SetCallback(platform::codepage::utf8ToCp949("TQVAniGif.그림"), [](ScriptObject*, TMethodArgs& args, TToken& result) {
        if (!script::IsCallMode(args[1], script::cmReportType))
            return;
        SetKind(result, script::kTypeBitmap);
        result.item = std::monostate{};
    });
    methods.SetCallback(platform::codepage::utf8ToCp949("TQVCheckBox.데이터필드"),
                        ReportOwnerValue(script::kTypeText, [](const objects::Component& c) {
                            return script::Value(c.HasProperty("DataField") ? c.GetText("DataField") : std::string());
                        }));
    methods.SetCallback(platform::codepage::utf8ToCp949("TQVTimer.시간간격"),
                        ReportOwnerValue(script::kTypeNumber, [](const objects::Component& c) {
                            return script::Value(static_cast<std::int32_t>(
                                c.HasProperty("TmInterval") ? c.GetInteger("TmInterval") : 0));
                        }));
}

} // namespace hanu::project
