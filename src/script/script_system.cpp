#include "script/script_system.h"

#include "script/events.h"

namespace hanu::script {

ScriptSystem::ScriptSystem(ProjectView& project)
    : project_(project), shared_(std::make_unique<TAnalysisCls>(*this)) {}

void ScriptSystem::RefreshWindowNames() { windowNames.assign(project_.windowNames()); }

void ScriptSystem::CheckEventText(ScriptObject* object, int eventId, std::string_view text) {
    errors.ClearErrors();
    RefreshWindowNames();
    {
        TAnalysisCls analyser(*this);
        DeclareEventParameters(analyser, eventId);
        analyser.CheckText(object, EventDisplayName(eventId), text);
    }
    if (errors.empty())
        errors.AddLine(SuccessLine());
}

bool ScriptSystem::CheckInitCommands(std::string_view text) {
    globals.clear();
    RefreshWindowNames();
    shared_->CheckText(nullptr, InitCommandsContext(), text);
    return !errorFlag;
}

std::string ScriptSystem::ExecuteProjectFile(std::string_view fileText) {
    // The command part begins at the first _프로젝트명.
    const std::string& projectWord = ProjectNameWord();
    const std::size_t start = fileText.find(projectWord);
    if (start == std::string_view::npos)
        return std::string(fileText);
    RefreshWindowNames();
    shared_->CheckText(nullptr, ProjectOpenContext(), fileText.substr(start));
    return std::string(fileText.substr(0, start));
}

} // namespace hanu::script
