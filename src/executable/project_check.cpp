#include "executable/project_check.h"

#include "objects/event_text.h"
#include "objects/kind_lists.h"
#include "objects/object_kind.h"
#include "project/io_object.h"
#include "project/user_functions.h"
#include "script/events.h"
#include "script/script_system.h"

#include <optional>
#include <stdexcept>

namespace hanu::executable {
namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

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
        record_.Form = project_.LoadWindowFile(record_.FileName);
        project_.RebuildMembers(record_);
    }
    ~WindowLoadedForCheck() {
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
    explicit ProjectChecker(project::TInOutObject& project) : project_(project), script_(Script(project)) {}

    bool Run() {
        CheckingFlag checking(project_);
        script_.errorFlag = false;
        script_.errors.ClearErrors();
        project_.CheckWindowName.clear();
        project_.CheckObjectName.clear();
        if (!script_.CheckInitCommands(project_.InitCommands))
            return false;
        for (const auto& [name, record] : project_.WindowList()) {
            if (!record->loaded())
                continue;
            // Objects kept for undoing a delete go for good before the windows are checked.
            project_.Designer().ForgetUndo(*record->Form);
            if (record->Modified)
                project_.RebuildMembers(*record);
        }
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

    // A failed text: the checker's flag, or a report line left in the list by a part that
    // checks before the statement loop clears the flag (a function's head). The list's
    // own lines (success, missing head, library) begin with "<<".
    bool Failed() const {
        if (script_.errorFlag)
            return true;
        for (const std::string& line : script_.errors.lines()) {
            if (!line.starts_with("<<"))
                return true;
        }
        return false;
    }

    bool CheckWindow(const std::string& name, project::TIOForm& record) {
        std::optional<WindowLoadedForCheck> loadedForCheck;
        if (!record.loaded()) {
            try {
                loadedForCheck.emplace(project_, record);
            } catch (const project::WindowFileError& error) {
                project_.Ask().ErrorBox(error.what());
                return false;
            }
        }
        project_.CheckWindowName = name;
        objects::Component& window = *record.Form;
        project_.CheckObjectName = window.QVName();
        if (!CheckEvents(window, objects::kind::Form))
            return false;
        for (const auto& owned : window.components()) {
            objects::Component& object = *owned;
            project_.CheckObjectName = object.QVName();
            const objects::ObjectKind kind = objects::KindOfClassName(object.className());
            const bool passed = kind == objects::kind::Function ? CheckFunctions(object) : CheckEvents(object, kind);
            if (!passed)
                return false;
        }
        return true;
    }

    bool CheckEvents(objects::Component& object, objects::ObjectKind kind) {
        for (const objects::EventId event : objects::KindEvents(kind)) {
            const std::string text = objects::GetEventText(object, event);
            if (IsBlank(text))
                continue;
            script_.CheckEventText(&project_.ScriptObjectOf(object), event, text);
            if (Failed())
                return false;
        }
        return true;
    }

    bool CheckFunctions(objects::Component& function) {
        script_.RefreshWindowNames();
        for (int slot = 0; slot < project::kFunctionSlots; ++slot) {
            if (project::FunctionName(script_, function, slot).empty()) {
                if (script_.errorFlag)
                    return false;
                continue;
            }
            project::CheckFunction(project_, function, slot);
            if (Failed())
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
