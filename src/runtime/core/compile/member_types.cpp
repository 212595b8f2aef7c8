/*
 * Answers the compiler's type questions about catalogue entries from two maps built once from the
 * built-in catalogue on first use. Each row's kind maps to function or procedure, and every other
 * kind maps to property; the row also gives the result type and the read-only flag. byKey holds
 * every row under its upper-cased key, while byName holds only class members, under the
 * upper-cased member name.
 */
#include "runtime/core/compile/member_types.h"

#include "library/catalogue.h"
#include "platform/latin_case.h"

#include <unordered_map>

namespace hanu::runtime::core {

namespace {

struct MemberIndex {
    std::unordered_map<std::string, MemberType> byKey;
    std::unordered_map<std::string, MemberType> byName;

    MemberIndex() {
        for (const library::CatalogueEntry& row : library::readBuiltInCatalogue().entries) {
            MemberType type;
            type.kind = row.kind == library::EntryKind::Function    ? script::tkFunction
                        : row.kind == library::EntryKind::Procedure ? script::tkProcedure
                                                                    : script::tkProperty;
            type.type = row.resultType;
            type.readOnly = row.readOnly();
            // emplace never overwrites an existing entry, so the earliest catalogue row wins. In
            // byName this means a member name shared by several classes takes the type of the
            // first class that lists it.
            byKey.emplace(platform::upperName(row.key()), type);
            if (!row.owner.empty())
                byName.emplace(platform::upperName(row.name), type);
        }
    }
};

const MemberIndex& index() {
    // This is a function-local static: it is built on the first lookup and never changed
    // afterwards. The pointers returned by the two finders therefore stay valid for the rest of
    // the run.
    static const MemberIndex members;
    return members;
}

} // namespace

const MemberType* FindMemberType(const std::string& upperKey) {
    const auto& map = index().byKey;
    const auto found = map.find(upperKey);
    return found == map.end() ? nullptr : &found->second;
}

const MemberType* FindMemberTypeByName(const std::string& upperMember) {
    const auto& map = index().byName;
    const auto found = map.find(upperMember);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace hanu::runtime::core
