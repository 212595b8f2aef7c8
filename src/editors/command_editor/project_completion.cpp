/*
 * Adapts the project model to the completion rules' CompletionProject interface. The project holds
 * names in CP949 while the rules work in UTF-8. So every name passed into the project goes through
 * Cp949 and every name coming out goes through Utf8; both conversions are lossy. Objects are
 * listed only for windows the project can find. Function slots are read from the object named
 * "window.object".
 */
#include "editors/command_editor/project_completion.h"

#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "project/io_object.h"
#include "project/user_functions.h"
#include "script/function_head.h"
#include "script/script_system.h"

namespace hanu::editors {
namespace {

std::string Utf8(std::string_view cp949) { return platform::codepage::cp949ToUtf8Lossy(cp949); }
std::string Cp949(std::string_view utf8) { return platform::codepage::utf8ToCp949Lossy(utf8); }

} // namespace

std::vector<std::string> ProjectCompletion::WindowNames() const {
    std::vector<std::string> names;
    project_.CopyWindowNames(names);
    for (std::string& name : names)
        name = Utf8(name);
    return names;
}

std::optional<std::vector<syntax::NamedObject>> ProjectCompletion::ObjectsOf(std::string_view window) const {
    // An empty or unknown window name gives nullopt, which tells the rules there is no such
    // window, as opposed to a window with no objects.
    const objects::Component* form = window.empty() ? nullptr : project_.FindWindow(Cp949(window));
    if (!form)
        return std::nullopt;
    std::vector<syntax::NamedObject> objects;
    for (const auto& owned : form->components()) {
        const objects::ObjectKind kind = owned->kind();
        // Objects of unknown kind are still listed, but with an empty type name; the completion
        // rules skip entries with an empty type name.
        const bool known = kind < objects::kind::NoObject;
        objects.push_back({Utf8(owned->QVName()), known ? Utf8(objects::KindTypeName(kind)) : std::string()});
    }
    return objects;
}

std::vector<syntax::CompletionEntry> ProjectCompletion::FunctionSlots(std::string_view window,
                                                                      std::string_view object) const {
    std::vector<syntax::CompletionEntry> entries;
    // The object is looked up by the qualified CP949 name "window.object".
    const objects::Component* function = project_.FindByQualifiedName(Cp949(window) + "." + Cp949(object));
    script::ScriptSystem* system = project_.Script();
    if (!function || !system)
        return entries;
    script::FunctionHeadReader reader(*system);
    for (int slot = 0; slot < project::kFunctionSlots; ++slot) {
        const std::string head = project::FunctionHead(*function, slot);
        const script::HeadName name = reader.ReadName(head);
        // Slots whose head yields no name add no entry, so unused slots stay out of the list.
        if (!name.name.empty())
            entries.push_back(syntax::FunctionSlotEntry(Utf8(name.name), Utf8(head)));
    }
    return entries;
}

} // namespace hanu::editors
