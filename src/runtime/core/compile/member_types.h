// What the catalogue says about every entry, for the compiler's static types: by registry
// key (upper-cased "CLASS.MEMBER" or a global name), the kind and the result or property type.
#pragma once

#include "script/token.h"
#include "script/type_codes.h"

#include <string>

namespace hanu::runtime::core {

struct MemberType {
    script::TTokenKind kind = script::tkFunction;
    script::TTypeCode type = script::kTypeNone;
    bool readOnly = false;
};

// Null when no class has the key.
const MemberType* FindMemberType(const std::string& upperKey);
// The first class's entry for a member name (upper-cased), for objects whose class is
// known only at run time.
const MemberType* FindMemberTypeByName(const std::string& upperMember);

} // namespace hanu::runtime::core
