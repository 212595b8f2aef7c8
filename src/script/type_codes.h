// Type codes of the command language: every value, variable, parameter, property and
// result carries one. Token kinds share the numbering (see token.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hanu::script {

using TTypeCode = std::int32_t;

// Basic types.
constexpr TTypeCode kTypeNone = 1102;       // no value; the no-arguments marker of registrations
constexpr TTypeCode kTypeNumber = 1103;     // 실수
constexpr TTypeCode kTypeTruth = 1104;      // 진리
constexpr TTypeCode kTypeText = 1105;       // 문자
constexpr TTypeCode kTypeAny = 1106;        // 다형
constexpr TTypeCode kTypeWholeArray = 1107; // an array variable used without index

// Enumeration types: one code per family of named constants.
constexpr TTypeCode kFirstEnumType = 1200;
constexpr TTypeCode kLastEnumType = 1999;
constexpr TTypeCode kEnumCloseAction = 1201;  // ㅊㄷ…
constexpr TTypeCode kEnumMouseButton = 1232;  // ㅁㅂ…
constexpr TTypeCode kEnumScrollCode = 1233;   // ㅅㅂ… (scroll code)
constexpr TTypeCode kEnumErrorAction = 1246;  // ㅇㄹ…

// Object types.
constexpr TTypeCode kTypeNoObject = 2000;  // ㅎ무
constexpr TTypeCode kTypeTypeName = 2010;  // the type of ㅎ… names; their value is an object type code
constexpr TTypeCode kTypeAnyObject = 2011; // ㅎ객체
constexpr TTypeCode kTypeOneObject = 2012; // one object of any kind (results of some built-ins)
constexpr TTypeCode kTypeWindow = 2100;    // ㅎ창
constexpr TTypeCode kFirstDesignerType = 2100;
constexpr TTypeCode kLastDesignerType = 2128;
constexpr TTypeCode kFirstAuxiliaryType = 2301;
constexpr TTypeCode kLastAuxiliaryType = 2314;
constexpr TTypeCode kTypeBitmap = 2306;      // ㅎ비트맵
constexpr TTypeCode kTypeMenu = 2307;        // a menu item (TQVMenu)
constexpr TTypeCode kTypeGridOptions = 2311;

// Ranges in which codes count as object types.
constexpr bool isEnumType(TTypeCode code) { return code >= kFirstEnumType && code <= kLastEnumType; }
// Where a member chain may continue.
constexpr bool isChainObjectType(TTypeCode code) { return code >= 2001 && code <= 3999; }
// For assignment and arithmetic.
constexpr bool isObjectType(TTypeCode code) { return code >= 2010 && code <= 2999; }
// Number-like in arithmetic and comparison.
constexpr bool isNumericType(TTypeCode code) { return code == kTypeNumber || isEnumType(code); }
// Arguments: every designer object code counts as "any object".
constexpr TTypeCode argumentClass(TTypeCode code) { return code >= 2011 && code <= 2299 ? kTypeAnyObject : code; }

// One row of the object type table: the ㅎ… type name usable in declarations (UTF-8,
// empty when the type has none), the class name under which members of a declared
// variable of the type are registered, and the class name used when a property in a
// member chain yields the type.
struct ObjectTypeRow {
    TTypeCode code;
    std::string_view typeName;         // UTF-8
    std::string_view declaredClass;    // UTF-8 (one entry is Korean)
    std::string_view propertyClass;    // UTF-8
};

// The designer kinds 2100–2128, the auxiliary objects 2301–2314, ㅎ무 and ㅎ객체.
const ObjectTypeRow* objectTypeRows(std::size_t& count);

// CP949 class name for a type code ("" when the type has no members of its own).
const std::string& declaredClassName(TTypeCode code);
const std::string& propertyClassName(TTypeCode code);
// Object type code of a class name (upper-cased comparison); kTypeAnyObject when unknown.
TTypeCode typeCodeOfClassName(std::string_view className);

} // namespace hanu::script
