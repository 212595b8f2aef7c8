// The built-in method registry: the language's functions, procedures and properties,
// global ones ("대화창보여") and the members of every object class ("TQVBitBtn.글꼴").
// One TMethodList lives for the whole run; the catalogue fills it at start-up through
// RegisterFunction / RegisterProcedure / RegisterProperty, and the constant table
// through RegisterConstant. The checker looks names up here, checks arguments against
// the registered types and calls the entry's callback to learn result types.
#pragma once

#include "script/const_list.h"
#include "script/token.h"
#include "script/type_codes.h"
#include "script/value.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace hanu::script {

class ScriptObject;

// An entry's kind is the token kind its name scans as: tkFunction (has a result),
// tkProcedure (no result) or tkProperty.

// Call modes, put into args[1] before a property's callback is called.
constexpr std::int32_t cmSetValue = 1027;   // args[0] holds the value to assign
constexpr std::int32_t cmReportType = 1028; // set the result's kind to the property's type

constexpr int kMaxArguments = 21;     // argument buffer: indexes 0..20
constexpr int kArgTypeSlots = 22;

using TMethodArgs = std::array<Value, kMaxArguments>;

// The entry's routine: owner object (the object the call is made on; for a global entry
// the designed object whose text is checked; may be null), the argument buffer, and the
// result token. A function reports its result type by setting result.kind (and a
// representative value, and result.item for an object result); a callback may leave the
// result untouched, which then stays the call token itself. A property callback tests
// args[1] for cmReportType or cmSetValue and acts only on the mode it serves.
using TMethodCallback = std::function<void(ScriptObject* owner, TMethodArgs& args, TToken& result)>;

struct TMethodItem {
    TTokenKind kind = tkFunction;
    std::int32_t argCount = 0; // 0..21
    TMethodCallback callback;
    std::array<std::int32_t, kArgTypeSlots> argTypes{}; // for a property argTypes[0] is its type
    TMethodArgs args;                                    // reused by every call of the entry

    // The property's type (argTypes[0]).
    TTypeCode propertyType() const { return argTypes[0]; }
};

// Thrown when a name is registered twice (a programming error of the catalogue).
class DuplicateRegistration : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class TMethodList {
public:
    TMethodList() = default;
    TMethodList(const TMethodList&) = delete;
    TMethodList& operator=(const TMethodList&) = delete;

    // Register an entry of kind tkFunction / tkProcedure / tkProperty under the upper-cased name. If the
    // first type code is 1102 the entry has no arguments; otherwise argCount =
    // min(highestIndex, 20) + 1 and the codes are copied. For a function the codes are
    // the argument types only (the callback reports the result type); for a property the
    // single code is its type. Throws DuplicateRegistration for a name already present.
    TMethodItem& RegisterFunction(std::string_view name, TMethodCallback callback, std::span<const TTypeCode> types,
                                  int highestIndex);
    TMethodItem& RegisterProcedure(std::string_view name, TMethodCallback callback, std::span<const TTypeCode> types,
                                   int highestIndex);
    TMethodItem& RegisterProperty(std::string_view name, TMethodCallback callback, std::span<const TTypeCode> types,
                                  int highestIndex);
    // Convenience: the highest index is the last index of the list.
    TMethodItem& RegisterFunction(std::string_view name, TMethodCallback callback, std::initializer_list<TTypeCode> types);
    TMethodItem& RegisterProcedure(std::string_view name, TMethodCallback callback,
                                   std::initializer_list<TTypeCode> types);
    TMethodItem& RegisterProperty(std::string_view name, TMethodCallback callback, TTypeCode type);

    // Finds an entry by name (Latin case ignored); nullptr when it is not registered.
    TMethodItem* Find(std::string_view name) const;
    // The same for a name already upper-cased (upperName).
    TMethodItem* FindUpper(const std::string& key) const;
    // Replaces the callback of a registered entry (for the few built-ins that act in the
    // environment, installed by the part that provides the action). False when absent.
    bool SetCallback(std::string_view name, TMethodCallback callback);

    std::size_t size() const { return items_.size(); }
    // Calls visit(upper-cased name, entry) for every entry, in no particular order.
    template <typename Visit> void ForEach(Visit visit) const {
        for (const auto& [key, item] : items_)
            visit(key, *item);
    }

private:
    TMethodItem& add(TTokenKind kind, std::string_view name, TMethodCallback callback,
                     std::span<const TTypeCode> types, int highestIndex);

    std::unordered_map<std::string, std::unique_ptr<TMethodItem>> items_;
    mutable std::string key_; // lookup buffer (the registry is used from one thread)
};

// A constant of the language (the constant table of the checker): name, value, type code.
// A second registration of the same name is ignored.
void RegisterConstant(TConstList& constants, std::string_view name, Value value, TTypeCode type);

// True when a callback's args[1] carries the given call mode.
bool IsCallMode(const Value& arg, std::int32_t mode);

// Argument typing of calls: the argument's kind matches the registered type when both
// are equal after mapping every code 2011–2299 to 2011 (any designer object matches any
// designer object type); auxiliary, enumeration and basic codes must be equal exactly.
bool ArgumentMatches(TTypeCode registered, TTypeCode actual);

// Callbacks for the common case of reporting a fixed result, used by the catalogue:
// a function reporting a type with a representative value, and a property reporting its
// type in cmReportType mode and ignoring cmSetValue.
TMethodCallback ReportResult(TTypeCode type, Value value);
TMethodCallback ReportProperty(TTypeCode type, Value value);

} // namespace hanu::script
