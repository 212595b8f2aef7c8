// A project model together with what it works with: the message queue, the checker with
// the whole catalogue and the built-ins that act, and no design surface. The command line
// and the tests open, change, check and save projects through it.
#pragma once

#include "project/designer_link.h"
#include "project/environment_bus.h"
#include "project/io_object.h"
#include "project/prompts.h"
#include "script/script_system.h"

namespace hanu::project {

class ProjectSession {
public:
    explicit ProjectSession(EnvironmentInfo environment, Prompts& prompts, FileOperations& files = DiskFiles());
    ProjectSession(const ProjectSession&) = delete;
    ProjectSession& operator=(const ProjectSession&) = delete;

    EnvironmentBus bus;
    HeadlessDesigner designer;
    TInOutObject project;
    script::ScriptSystem script;
};

} // namespace hanu::project
