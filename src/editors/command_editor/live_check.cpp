/*
 * Checks a snapshot of the edited text with a private ScriptSystem and reports the first fault.
 * The constructor registers the built-in catalogue and the acting built-ins into that system, so
 * Run can check without the shared checker. Each Run clears the previous errors. It then checks
 * either the init commands alone, or the init commands followed by the event or user-function
 * text. Finally it scans the diagnostics in order for the first fault.
 */
#include "editors/command_editor/live_check.h"

#include "library/catalogue_registration.h"
#include "objects/object_kind.h"
#include "project/acting_builtins.h"
#include "project/io_object.h"
#include "project/user_functions.h"
#include "script/events.h"
#include "script/function_head.h"
#include "script/script_system.h"

namespace hanu::editors {

LiveCheck::LiveCheck(project::TInOutObject& project)
    : project_(project), system_(std::make_unique<script::ScriptSystem>(project)) {
    library::RegisterBuiltInCatalogue(system_->methods, system_->constants);
    project::InstallActingBuiltIns(system_->methods, project);
}

LiveCheck::~LiveCheck() = default;

LiveFault LiveCheck::Run(const LiveSnapshot& snapshot) {
    script::ScriptSystem& system = *system_;
    LiveFault fault;
    try {
        system.errors.ClearErrors();
        const bool initCommands = snapshot.event == objects::event::InitialCommands;
        if (initCommands) {
            system.Check(script::InitCommandsCheck(snapshot.text));
        } else {
            if (!snapshot.object || snapshot.object->kind() >= objects::kind::NoObject)
                return fault;
            // The init commands declare the global variables the text may use.
            system.Check(script::InitCommandsCheck(snapshot.initCommands));
            const script::CheckPlace place{snapshot.window ? snapshot.window->QVName() : std::string(),
                                           snapshot.object->QVName()};
            script::ScriptObject* object = &project_.ScriptObjectOf(*snapshot.object);
            if (snapshot.event == objects::event::UserFunction) {
                project::FunctionHeads heads = project::HeadsOf(*snapshot.object);
                // The local copy of the heads gets the declaration as currently typed for this
                // slot, so the check sees the edited head.
                heads[static_cast<std::size_t>(snapshot.slot)] = snapshot.head;
                system.Check(script::FunctionCheck(system, object, place, heads, snapshot.slot, snapshot.text));
            } else {
                system.Check(script::EventCheck(object, place, snapshot.event, snapshot.text));
            }
        }
    } catch (const std::exception&) {
        return fault; // a check that cannot finish marks nothing
    }
    // Diagnostics are read in order and only the first one for which isFault holds is kept;
    // diagnostics that are not faults are passed over.
    for (const script::Diagnostic& diagnostic : system.errors.diagnostics())
        if (diagnostic.isFault()) {
            fault.line = diagnostic.line;
            fault.report = diagnostic.render();
            break;
        }
    return fault;
}

} // namespace hanu::editors
