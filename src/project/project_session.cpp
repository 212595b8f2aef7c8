/*
 * Wires a project model to its script system. The headless constructor delegates to the full one
 * with the session's own bus and designer, then installs handlers that stand in for the design
 * surface.
 */
#include "project/project_session.h"

#include "library/catalogue_registration.h"
#include "project/acting_builtins.h"

namespace hanu::project {

ProjectSession::ProjectSession(EnvironmentInfo environment, Prompts& prompts, FileOperations& files)
    : ProjectSession(std::move(environment), ownBus_, prompts, headless_, files) {
    bus.SetHandler(UM_PROJECT_CHANGED, [this](const std::any&) { project.MarkModified(); });
    bus.SetHandler(UM_OPEN_FAILED, [this](const std::any&) {
        project.CloseProject();
        // Clearing the name after closing leaves no project name from the failed open.
        project.SetProjectName("");
        bus.Post(UM_SHOW_IN_EDITOR, static_cast<objects::Component*>(nullptr));
    });
}

ProjectSession::ProjectSession(EnvironmentInfo environment, EnvironmentBus& environmentBus, Prompts& prompts,
                               DesignerLink& designer, FileOperations& files)
    : bus(environmentBus), project(std::move(environment), environmentBus, prompts, designer, files), script(project) {
    // The catalogue and acting built-ins are registered before AttachScript hands the script to
    // the project.
    library::RegisterBuiltInCatalogue(script.methods, script.constants);
    InstallActingBuiltIns(script.methods, project);
    project.AttachScript(script);
}

} // namespace hanu::project
