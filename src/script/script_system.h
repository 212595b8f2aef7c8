// The script language's process-wide part, created once at start-up and handed to
// whoever checks: the reserved words, the named constants, the built-in registry, the
// global variables, the window names, the error list with the global error flag, and
// the shared checker that checks the initialisation commands and runs project files.
// The catalogue fills `methods` and `constants` at start-up.
#pragma once

#include "script/method_list.h"
#include "script/analysis.h"
#include "script/const_list.h"
#include "script/errors.h"
#include "script/label_list.h"
#include "script/project_view.h"
#include "script/reserved_words.h"
#include "script/var_list.h"

#include <memory>
#include <string>
#include <string_view>

namespace hanu::script {

class ScriptSystem {
public:
    explicit ScriptSystem(ProjectView& project);
    ScriptSystem(const ScriptSystem&) = delete;
    ScriptSystem& operator=(const ScriptSystem&) = delete;

    TReservList reserved;
    TConstList constants;
    script::TMethodList methods;
    TVarList globals;
    TWindowNames windowNames;
    TErrorList errors;
    bool errorFlag = false; // an error has been reported since the current text started

    ProjectView& project() { return project_; }
    TAnalysisCls& shared() { return *shared_; }

    // Refills the window-name list from the project.
    void RefreshWindowNames();

    // The event check of the command editor and the project check: clears the error
    // list, refreshes the window names, checks the text with a fresh checker whose
    // locals are the event's parameters and whose context is the event's display name,
    // and adds the success line when nothing was reported.
    void CheckEventText(ScriptObject* object, int eventId, std::string_view text);

    // Clears the global variables and checks the initialisation commands with the
    // shared checker (context "초기화 명령어"), which declares the globals. Returns
    // false when an error was reported.
    bool CheckInitCommands(std::string_view text);

    // Opening a project: the part of the project file before the first _프로젝트명 is
    // the initialisation commands (returned); the rest, the command part, runs in the
    // shared checker with the context "작업열기".
    std::string ExecuteProjectFile(std::string_view fileText);

private:
    ProjectView& project_;
    std::unique_ptr<TAnalysisCls> shared_;
};

} // namespace hanu::script
