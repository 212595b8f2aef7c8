// The script language's process-wide part, created once at start-up and handed to
// whoever checks: the reserved words, the named constants, the built-in registry, the
// global variables, the window names, the error list, and the shared checker that checks
// the initialisation commands and runs project files.
// The catalogue fills `methods` and `constants` at start-up.
#pragma once

#include "script/check_request.h"
#include "script/method_list.h"
#include "script/const_list.h"
#include "script/errors.h"
#include "script/label_list.h"
#include "script/name_facts.h"
#include "script/project_view.h"
#include "script/reserved_words.h"
#include "script/var_list.h"

#include <memory>
#include <string>
#include <string_view>

namespace hanu::script {

class TAnalysisCls;

class ScriptSystem {
public:
    explicit ScriptSystem(ProjectView& project);
    ~ScriptSystem();
    ScriptSystem(const ScriptSystem&) = delete;
    ScriptSystem& operator=(const ScriptSystem&) = delete;

    TReservList reserved;
    TConstList constants;
    script::TMethodList methods;
    TVarList globals;
    TWindowNames windowNames;
    TErrorList errors;

    ProjectView& project() { return project_; }

    // Refills the window-name list from the project.
    void RefreshWindowNames();

    // The one way to check a text: events, user functions, the initialisation commands
    // and the command part of a project file (check_request.h). Refreshes the window
    // names, then checks as the request's scope says; what is found goes to the error
    // list as diagnostics naming the request's place and context. True when nothing was
    // found: no fault before the text and none in it (the list's active flag aside).
    bool Check(const CheckRequest& request);

    // The reserved word, named constant and built-in of an upper-cased name, gathered in
    // one table for the checker (window names are not among them); nullptr when the name
    // is none of these. The table is rebuilt when one of the lists has grown.
    const NameFacts* BuiltInFacts(std::string_view key);

private:
    ProjectView& project_;
    NameFactsTable builtIns_;
    std::size_t builtInsFrom_[3] = {0, 0, 0}; // the sizes of the lists it was built from
    std::unique_ptr<TAnalysisCls> shared_;
};

} // namespace hanu::script
