// User functions: the ten function slots of a user-function object (TQVFunction), each
// with a head (its declaration line) and a body (a command text), or a declaration of a
// function that a shared library exports.
//
//   head = keyword ":" name [ "(" group { ";" group } ")" ] [ ";" ]
//   keyword = 함수 | 문자함수 | 실수함수 | 진리함수;  group = type ":" name { "," name }
//
// Heads are read by a scratch checker, whose errors go to the error list.
#pragma once

#include "script/method_list.h"
#include "objects/component.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::script {
class ScriptSystem;
}

namespace hanu::project {

class TInOutObject;

inline constexpr int kFunctionSlots = 10;
// The class under which user functions are looked up: "TQVFunction." + name.
inline constexpr std::string_view kFunctionClassName = "TQVFunction";

std::string FunctionHead(const objects::Component& function, int slot);
std::string FunctionBody(const objects::Component& function, int slot);

// The function's name (empty for an empty head). Reports 43 (no function keyword, or a
// name that does not start like one), 10 (no ':') and 8 (neither '(' nor ';' after it).
std::string FunctionName(script::ScriptSystem& system, const objects::Component& function, int slot);
// The keyword text of the head, or empty when it does not start with a function keyword.
std::string HeadKeyword(script::ScriptSystem& system, const objects::Component& function, int slot);
// The keyword's token kind (1030 함수 … 1033 진리함수), 0 when there is none.
int HeadKeywordCode(script::ScriptSystem& system, const objects::Component& function, int slot);
// The result type a keyword reports: 1102 for 함수, 1105, 1103, 1104 for the others.
script::TTypeCode ResultTypeOf(int keywordCode);

// The entry of the function named by `key` ("TQVFunction.NAME" or "object name.NAME"):
// the first slot whose name equals NAME (Latin case ignored) parsed into an entry whose
// callback reports the result type. Nothing when no slot has that name. The parameter
// names of the slot are put into parameterNames when given.
std::optional<script::TMethodItem> BuildEntry(script::ScriptSystem& system, const objects::Component& function,
                                               std::string_view key,
                                               std::vector<std::string>* parameterNames = nullptr);

// The design-time result of a user function in the member table: 문자함수 " ",
// 실수함수 1, 진리함수 거짓, 함수 nothing (kind 1102).
script::TMethodCallback DesignTimeResult(int keywordCode);

// Checks one function: its head, its library (when DLLName is set: found in the project's
// Execute folder or on the library search path, its export read from the file without
// loading it) and its body. Fills the error list, ending with the success line when
// nothing was found.
void CheckFunction(TInOutObject& project, objects::Component& function, int slot);

} // namespace hanu::project
