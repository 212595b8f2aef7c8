// The checker's token and value record, and the token kinds. A one-byte symbol yields
// a token whose kind is the byte's own code ('(' is 40, ';' is 59); values carry their
// type code (type_codes.h) as kind.
#pragma once

#include "script/type_codes.h"
#include "script/value.h"

#include <cstdint>
#include <string>
#include <variant>

namespace hanu::script {

class ScriptObject;
struct TMethodItem;
struct TVarItem;

using TTokenKind = std::uint32_t;

constexpr TTokenKind tkError = 999;       // the scan failed (an error has been reported)
constexpr TTokenKind tkRedefined = 1000;  // a known variable met while a declaration expects a new name
constexpr TTokenKind tkUndeclared = 1001; // a name found in no table
constexpr TTokenKind tkAssign = 1002;     // :=
constexpr TTokenKind tkFunction = 1021;   // built-in function (has a result)
constexpr TTokenKind tkProcedure = 1022;  // built-in procedure
constexpr TTokenKind tkProperty = 1023;   // built-in property
constexpr TTokenKind tkLabel = 1024;      // a label defined earlier in the same text
constexpr TTokenKind tkEnd = 1025;        // end of the text
constexpr TTokenKind tkProjectName = 1026; // _프로젝트명
constexpr TTokenKind tkNumber = 1103;     // number literal: the value is its text
constexpr TTokenKind tkString = 1105;     // string literal
constexpr TTokenKind tkTypeName = 2010;   // one of the ㅎ… type names
constexpr TTokenKind tkObject = 2011;     // a designed object of the current window
constexpr TTokenKind tkWindow = 2100;     // the name of a window of the project

// Keyword ids of the reserved words.
constexpr TTokenKind kwGoto = 1003;         // 가라
constexpr TTokenKind kwAnd = 1004;          // 그리고
constexpr TTokenKind kwOr = 1005;           // 또는
constexpr TTokenKind kwTrue = 1006;         // 참
constexpr TTokenKind kwFalse = 1007;        // 거짓
constexpr TTokenKind kwIf = 1008;           // 만일
constexpr TTokenKind kwElse = 1009;         // 아니면
constexpr TTokenKind kwWhile = 1010;        // 되풀이
constexpr TTokenKind kwRepeat = 1011;       // 반복
constexpr TTokenKind kwUntil = 1012;        // 까지
constexpr TTokenKind kwText = 1013;         // 문자
constexpr TTokenKind kwNumber = 1014;       // 실수
constexpr TTokenKind kwAny = 1015;          // 다형
constexpr TTokenKind kwTruth = 1016;        // 진리
constexpr TTokenKind kwProjectName = 1026;  // _프로젝트명 (same as tkProjectName)
constexpr TTokenKind kwNot = 1029;          // 부정
constexpr TTokenKind kwFunctionHead = 1030; // 함수
constexpr TTokenKind kwTextFunction = 1031; // 문자함수
constexpr TTokenKind kwNumberFunction = 1032; // 실수함수
constexpr TTokenKind kwTruthFunction = 1033;  // 진리함수
constexpr TTokenKind kwLeave = 1034;        // 나가
constexpr TTokenKind kwStop = 1035;         // 그쳐
constexpr TTokenKind kwAgain = 1036;        // 다시
// Not words: the declaration uses these for variables that become global.
constexpr TTokenKind kwGlobalText = 1017;
constexpr TTokenKind kwGlobalNumber = 1018;
constexpr TTokenKind kwGlobalAny = 1019;
constexpr TTokenKind kwGlobalTruth = 1020;

constexpr bool isKeyword(TTokenKind kind) {
    return (kind >= kwGoto && kind <= kwTruth) || kind == kwProjectName || (kind >= kwNot && kind <= kwAgain);
}
constexpr bool isMethodKind(TTokenKind kind) { return kind >= tkFunction && kind <= tkProperty; }

// What a name denotes: a variable, a built-in (or user-function) entry, a designed
// object or window, or nothing (literals, keywords).
using TItem = std::variant<std::monostate, TVarItem*, script::TMethodItem*, ScriptObject*>;

struct TToken {
    TTokenKind kind = tkEnd;
    Value value;
    TItem item;
    std::int32_t index = 0;    // flattened element index of an array element
    std::int32_t position = 0; // offset of the first byte after the token
    std::string name;          // the identifier as written

    TVarItem* variable() const { return item.index() == 1 ? std::get<1>(item) : nullptr; }
    script::TMethodItem* method() const { return item.index() == 2 ? std::get<2>(item) : nullptr; }
    ScriptObject* object() const { return item.index() == 3 ? std::get<3>(item) : nullptr; }
};

} // namespace hanu::script
