// User functions: the head (declaration line) of each of the slots of a user-function
// object, read into the function's name and its call entry, and the check of one slot.
//
//   head = keyword ":" name [ "(" group { ";" group } ")" ] [ ";" ]
//   keyword = 함수 | 문자함수 | 실수함수 | 진리함수;  group = type ":" name { "," name }
//
// A head is read by the checker's own scanner against the names known at that moment:
// a parameter must be a new name. What a head lacks is returned as faults (code and line
// within the head); whoever lists them names the place.
#pragma once

#include "script/method_list.h"
#include "script/check_request.h"
#include "script/token.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::script {

class ScriptObject;
class ScriptSystem;
class TAnalysisCls;

struct HeadFault {
    int code;
    int line;
};

// The keyword and the name of a head.
struct HeadName {
    TTokenKind keyword = 0;  // kwFunctionHead … kwTruthFunction; 0 when the head starts otherwise
    std::string keywordText; // the keyword as written
    std::string name;        // empty when the head names no function
    std::vector<HeadFault> faults; // 43 (no keyword, a name that is none), 10 (no ':'), 8 (neither '(' nor ';')
};

// A head read in full.
struct HeadEntry {
    // Kind 1022 for 함수, 1021 otherwise; the parameter types in order; the callback
    // reports the design-time result (DesignTimeResult).
    TMethodItem entry;
    std::vector<std::string> parameterNames;
    std::vector<HeadFault> faults; // 10, 19, 39; what was read before a fault stays
};

class FunctionHeadReader {
public:
    explicit FunctionHeadReader(ScriptSystem& system);
    ~FunctionHeadReader();
    FunctionHeadReader(const FunctionHeadReader&) = delete;
    FunctionHeadReader& operator=(const FunctionHeadReader&) = delete;

    // A blank head names nothing and has no fault.
    HeadName ReadName(std::string_view head);
    HeadEntry ReadEntry(std::string_view head);
    // The first of the heads whose name equals `name` (Latin case ignored), -1 when none;
    // the faults of every head read on the way are appended to `faults`.
    int FindSlot(std::span<const std::string> heads, std::string_view name, std::vector<HeadFault>& faults);

private:
    class Collector;
    std::unique_ptr<Collector> collector_;
    std::unique_ptr<TAnalysisCls> analyser_;
};

// The result type of a keyword: 1105 문자함수, 1103 실수함수, 1104 진리함수, 1102 otherwise.
TTypeCode ResultTypeOf(TTokenKind keyword);

// The result a user function reports while texts are checked: 문자함수 " ", 실수함수 1,
// 진리함수 거짓, 함수 nothing (kind 1102).
TMethodCallback DesignTimeResult(TTokenKind keyword);

// What a user-function object offers calls: for every name its heads declare, the entry
// of the first head with that name.
struct UserFunction {
    std::string name;
    TMethodItem entry;
};
std::vector<UserFunction> UserFunctions(ScriptSystem& system, std::span<const std::string> heads);

// The check of one slot of a user-function object whose heads are `heads`: the slot's
// name; the entry of the first slot of that name (its head faults, and those of every
// head read to find it, are listed first); with no entry the line
// "<<함수의 선언부가 없습니다>>" and no text. Otherwise the body is checked with the
// function's name as context and, as locals, 결과 (a function with a result, typed by
// this slot's keyword) and the parameters, each holding 거짓, " " or 0 by its type.
CheckRequest FunctionCheck(ScriptSystem& system, ScriptObject* object, CheckPlace place,
                           std::span<const std::string> heads, int slot, std::string_view body);

// The name of a function's result variable, 결과 (CP949).
const std::string& ResultVariableName();

} // namespace hanu::script
