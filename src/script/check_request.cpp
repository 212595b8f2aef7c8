/*
 * Builds the CheckRequest for an event's commands, for the initialisation commands and for a
 * project file's command part, each with its own scope and context name. An event's request also
 * carries its object and its parameters as locals.
 */
#include "script/check_request.h"

#include "script/events.h"

namespace hanu::script {

CheckRequest EventCheck(ScriptObject* object, CheckPlace place, int eventId, std::string_view text) {
    CheckRequest request;
    request.object = object;
    request.place = std::move(place);
    request.context = EventDisplayName(eventId);
    request.locals = EventParameters(eventId);
    // The request holds only a view, so the caller's text must outlive it.
    request.text = text;
    return request;
}

CheckRequest InitCommandsCheck(std::string_view text, CheckPlace place) {
    CheckRequest request;
    request.scope = CheckScope::InitCommands;
    request.place = std::move(place);
    request.context = InitCommandsContext();
    request.text = text;
    return request;
}

CheckRequest ProjectFileCheck(std::string_view commandPart) {
    CheckRequest request;
    request.scope = CheckScope::ProjectFile;
    request.context = ProjectOpenContext();
    request.text = commandPart;
    return request;
}

} // namespace hanu::script
