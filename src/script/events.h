// Events as the checker knows them: the display names (the context names of event
// checks and of error lines) and the parameters some events hand to their command text,
// which an event check declares as local variables before the text is checked.
#pragma once

#include "script/check_request.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hanu::script {

constexpr int kEventIdMask = 0x7F;       // checks use the event id's low 7 bits
constexpr int kEventInitCommands = 1;    // "초기화 명령어": the project's initialisation commands
constexpr int kEventUserFunction = 2;    // "사용자 함수"
constexpr int kEventClick = 6;           // "클릭했을때"

// The display name of an event id (CP949; the object identifiers' name), reduced to its
// low 7 bits first; empty for an id without a name.
const std::string& EventDisplayName(int eventId);

// The context names of the two texts that are not object events (CP949).
const std::string& InitCommandsContext(); // 초기화 명령어
const std::string& ProjectOpenContext();  // 작업열기
// The word that begins the command part of a project file (CP949).
const std::string& ProjectNameWord();     // _프로젝트명

// The parameters of an event (low 7 bits of the id), in declaration order, with the
// values they are declared with while the event's text is checked.
const std::vector<DeclaredLocal>& EventParameters(int eventId);

// The declaration lines the command editor shows above the event's text (CP949).
std::vector<std::string> EventDeclarationLines(int eventId);

} // namespace hanu::script
