#include "project/project_session.h"

#include "library/catalogue_registration.h"
#include "project/acting_builtins.h"

namespace hanu::project {

ProjectSession::ProjectSession(EnvironmentInfo environment, Prompts& prompts, FileOperations& files)
    : project(std::move(environment), bus, prompts, designer, files), script(project) {
    library::RegisterBuiltInCatalogue(script.methods, script.constants);
    InstallActingBuiltIns(script.methods, project);
    project.AttachScript(script);
    // The environment's effects of the messages the model itself relies on.
    bus.SetHandler(UM_PROJECT_CHANGED, [this](const std::any&) { project.MarkModified(); });
    bus.SetHandler(UM_OPEN_FAILED, [this](const std::any&) {
        project.CloseProject();
        project.SetProjectName("");
        bus.Post(UM_SHOW_IN_EDITOR, static_cast<objects::Component*>(nullptr));
    });
}

} // namespace hanu::project
