#include "script/script_system.h"

#include "script/analysis.h"

#include <algorithm>

namespace hanu::script {

ScriptSystem::ScriptSystem(ProjectView& project)
    : project_(project), shared_(std::make_unique<TAnalysisCls>(*this)) {}

ScriptSystem::~ScriptSystem() = default;

void ScriptSystem::RefreshWindowNames() { windowNames.assign(project_.windowNames()); }

bool ScriptSystem::Check(const CheckRequest& request) {
    RefreshWindowNames();
    switch (request.scope) {
    case CheckScope::InitCommands:
        globals.clear();
        return shared_->CheckText(request);
    case CheckScope::ProjectFile:
        return shared_->CheckText(request);
    case CheckScope::Text:
        break;
    }
    errors.ClearErrors();
    for (const Diagnostic& found : request.foundBefore)
        errors.Report(found);
    bool passed = std::none_of(request.foundBefore.begin(), request.foundBefore.end(),
                               [](const Diagnostic& found) { return found.isFault(); });
    if (request.checksText) {
        TAnalysisCls analyser(*this);
        for (const DeclaredLocal& local : request.locals)
            analyser.DeclareLocal(local.name, local.type, {}, local.value);
        passed = analyser.CheckText(request) && passed;
    }
    errors.ConcludeCheck();
    return passed;
}

} // namespace hanu::script
