// A project session as the targets that open projects and windows start from: no display,
// no settings file, its environment folder inside the scratch folder, and every question
// answered by script.
#pragma once

#include "fuzz_support.h"
#include "project/project_session.h"

namespace hanu::fuzz {

struct HeadlessSession {
    explicit HeadlessSession(const ScratchFolder& folder) : session(Environment(folder), prompts) {}

    project::ScriptedPrompts prompts;
    project::ProjectSession session;

private:
    static project::EnvironmentInfo Environment(const ScratchFolder& folder) {
        project::EnvironmentInfo environment;
        environment.envDir = folder.file("env/");
        environment.useSettings = false;
        return environment;
    }
};

} // namespace hanu::fuzz
