// What one check reads: the text, whose it is (the object and the place the report lines
// name), its context name, the local variables declared before it, and how it stands
// among other checks. ScriptSystem::Check takes it; the builders below make the requests
// of events, initialisation commands and project files, function_head.h those of user
// functions.
#pragma once

#include "script/errors.h"
#include "script/type_codes.h"
#include "script/value.h"

#include <string>
#include <string_view>
#include <vector>

namespace hanu::script {

class ScriptObject;

// A local variable declared before the text is checked: an event's parameters, a user
// function's result and parameters.
struct DeclaredLocal {
    std::string name; // CP949
    TTypeCode type;
    Value value;
};

enum class CheckScope {
    // A text on its own, an event's commands or a user function's body: a fresh checker
    // with the request's locals. The error list is cleared first and shows the success
    // line when the check listed nothing.
    Text,
    // The project's initialisation commands: the global variables are emptied and the
    // shared checker declares them anew. The list is not cleared.
    InitCommands,
    // The command part of a project file, run by the shared checker while the project
    // opens. The list is not cleared.
    ProjectFile,
};

struct CheckRequest {
    CheckScope scope = CheckScope::Text;
    ScriptObject* object = nullptr; // the designed object whose text it is, if any
    CheckPlace place;               // the window and object the report lines name
    std::string context;            // the event, function or action name (CP949)
    std::vector<DeclaredLocal> locals;
    std::string_view text;
    // Listed before the text's own faults: a user function's head faults and the notes
    // on its library.
    std::vector<Diagnostic> foundBefore;
    // False when there is nothing to check beyond foundBefore (a function slot whose head
    // declares no function).
    bool checksText = true;
};

// An event's commands: the context is the event's display name (by the id's low 7 bits),
// the locals are its parameters.
CheckRequest EventCheck(ScriptObject* object, CheckPlace place, int eventId, std::string_view text);
// The initialisation commands, context "초기화 명령어"; the place is that of the check
// they precede, when there is one.
CheckRequest InitCommandsCheck(std::string_view text, CheckPlace place = {});
// The command part of a project file, context "작업열기".
CheckRequest ProjectFileCheck(std::string_view commandPart);

} // namespace hanu::script
