/*
 * Runs the check before a build through the project's script system: first the init commands, then
 * every window's event texts and user-function slots, stopping at the first failure. Loaded
 * windows first lose their undo objects and, when modified, have their members rebuilt. Windows
 * that are not loaded are read from their files for their own check and released afterwards. Two
 * guards tie the Checking flag and the temporary window load to every return.
 */
#include "executable/project_check.h"

#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "objects/object_kind.h"
#include "project/io_object.h"
#include "project/user_functions.h"
#include "script/byte_classes.h"
#include "script/function_head.h"
#include "script/script_system.h"

#include <optional>
#include <stdexcept>

namespace hanu::executable {
namespace {

// Sets Checking for its lifetime.
class CheckingFlag {
public:
    explicit CheckingFlag(project::TInOutObject& project) : project_(project) { project_.Checking = true; }
    ~CheckingFlag() { project_.Checking = false; }
    CheckingFlag(const CheckingFlag&) = delete;
    CheckingFlag& operator=(const CheckingFlag&) = delete;

private:
    project::TInOutObject& project_;
};

// A window read from its file only for the check: it stands in its record while its texts
// are checked, so that the checker finds its objects by name, and is released behind the
// barrier afterwards, leaving the record inactive again.
class WindowLoadedForCheck {
public:
    WindowLoadedForCheck(project::TInOutObject& project, project::TIOForm& record)
        : project_(project), record_(record) {
        // The form is placed in the record and its members are rebuilt so that names in the texts
        // resolve to its objects.
        record_.Form = project_.LoadWindowFile(record_.FileName);
        project_.RebuildMembers(record_);
    }
    ~WindowLoadedForCheck() {
        // The current object is cleared before the form is handed off, so the record points at
        // nothing that is being released. Waiting at the barrier makes the release finish before
        // the next window is loaded.
        record_.CurrentObject = nullptr;
        project_.PostRelease(std::move(record_.Form));
        project_.Bus().WaitForBarrier();
    }
    WindowLoadedForCheck(const WindowLoadedForCheck&) = delete;
    WindowLoadedForCheck& operator=(const WindowLoadedForCheck&) = delete;

private:
    project::TInOutObject& project_;
    project::TIOForm& record_;
};

class ProjectChecker {
public:
    // Throws logic_error when the project has no script system, before the Checking flag is ever
    // set.
    explicit ProjectChecker(project::TInOutObject& project) : project_(project), script_(Script(project)) {}

    bool Run() {
        CheckingFlag checking(project_);
        // Errors of an earlier check are cleared so the list shows only this run.
        script_.errors.ClearErrors();
        if (!script_.Check(script::InitCommandsCheck(project_.InitCommands)))
            return false;
        for (const auto& [name, record] : project_.WindowList()) {
            if (!record->loaded())
                continue;
            // Objects kept for undoing a delete go for good before the windows are checked.
            project_.Designer().ForgetUndo(*record->Form);
            if (record->Modified)
                project_.RebuildMembers(*record);
        }
        // A separate pass, so every loaded window is prepared before the first window is checked.
        for (const auto& [name, record] : project_.WindowList()) {
            if (!CheckWindow(name, *record))
                return false;
        }
        return true;
    }

private:
    static script::ScriptSystem& Script(project::TInOutObject& project) {
        if (!project.Script())
            throw std::logic_error("the project is checked through its checker");
        return *project.Script();
    }

    bool CheckWindow(const std::string& name, project::TIOForm& record) {
        std::optional<WindowLoadedForCheck> loadedForCheck;
        if (!record.loaded()) {
            try {
                // On a file error the message box reports it and the check fails. When the load
                // succeeds, the guard lives until CheckWindow returns on any path.
                loadedForCheck.emplace(project_, record);
            } catch (const project::WindowFileError& error) {
                project_.Ask().ErrorBox(error.what());
                return false;
            }
        }
        objects::Component& window = *record.Form;
        if (!CheckEvents(window, objects::kind::Form, {name, window.QVName()}))
            return false;
        for (const auto& owned : window.components()) {
            objects::Component& object = *owned;
            const script::CheckPlace place{name, object.QVName()};
            const objects::ObjectKind kind = objects::KindOfClassName(object.className());
            // User-function objects are checked by their function slots instead of by their
            // events.
            const bool passed =
                kind == objects::kind::Function ? CheckFunctions(object, place) : CheckEvents(object, kind, place);
            if (!passed)
                return false;
        }
        return true;
    }

    bool CheckEvents(objects::Component& object, objects::ObjectKind kind, const script::CheckPlace& place) {
        for (const objects::EventId event : objects::KindEvents(kind)) {
            const std::string text = objects::GetEventText(object, event);
            // Texts that are blank, not only empty ones, are skipped without a check.
            if (script::bytes::isBlankText(text))
                continue;
            if (!script_.Check(script::EventCheck(&project_.ScriptObjectOf(object), place, event, text)))
                return false;
        }
        return true;
    }

    // Slots whose head names a function are checked one by one; a head that names none
    // but has faults stops the check with its faults added to the list as it stands.
    bool CheckFunctions(objects::Component& function, const script::CheckPlace& place) {
        // Window names are refreshed so the head reader sees the current ones.
        script_.RefreshWindowNames();
        const project::FunctionHeads heads = project::HeadsOf(function);
        script::FunctionHeadReader reader(script_);
        for (int slot = 0; slot < project::kFunctionSlots; ++slot) {
            const script::HeadName head = reader.ReadName(heads[static_cast<std::size_t>(slot)]);
            // An empty name with no faults is an unused slot and is passed over. With faults, all
            // of them are reported at the window and object of place before the check stops.
            if (head.name.empty()) {
                for (const script::HeadFault& fault : head.faults)
                    script_.errors.Report(script::Diagnostic::Fault(fault.code, place, {}, fault.line));
                if (!head.faults.empty())
                    return false;
                continue;
            }
            if (!project::CheckFunction(project_, function, slot, place))
                return false;
        }
        return true;
    }

    project::TInOutObject& project_;
    script::ScriptSystem& script_;
};

} // namespace

bool CheckProject(project::TInOutObject& project) { return ProjectChecker(project).Run(); }

} // namespace hanu::executable
