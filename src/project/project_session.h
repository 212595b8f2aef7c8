// A project model together with what it works with: the message queue, the checker with
// the whole catalogue and the built-ins that act, and the design surface. The environment
// gives it its queue and its design surface, which handles the environment messages. The
// command line and the tests use a queue of the session's own, pumped by the caller, and
// no design surface: the session then stands in for the surface with the effects of the
// messages the model relies on (UM_PROJECT_CHANGED marks the project changed,
// UM_OPEN_FAILED closes what a failed open left and clears the object editor).
#pragma once

#include "project/designer_link.h"
#include "project/environment_bus.h"
#include "project/io_object.h"
#include "project/prompts.h"
#include "script/script_system.h"

namespace hanu::project {

class ProjectSession {
public:
    // Without a design surface, on a queue of its own.
    explicit ProjectSession(EnvironmentInfo environment, Prompts& prompts, FileOperations& files = DiskFiles());
    // On the environment's queue, with its design surface (which handles the messages).
    ProjectSession(EnvironmentInfo environment, EnvironmentBus& environmentBus, Prompts& prompts,
                   DesignerLink& designer, FileOperations& files = DiskFiles());
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

private:
    EnvironmentBus ownBus_;
    HeadlessDesigner headless_;

public:
    EnvironmentBus& bus;
    TInOutObject project;
    script::ScriptSystem script;
};

} // namespace hanu::project
