/*
 * Builds the type-reporting callbacks that catalogue entries are registered with, and picks the
 * value each one reports through representativeValue. Function and property callbacks are cached
 * in made_ under their shape and type, so every entry of the same shape and type gets the same
 * callback. The procedure callback is made once, on first use. References returned here point into
 * members of this object, and std::map keeps element references stable when other keys are
 * inserted, so they stay valid for as long as the CatalogueCallbacks lives.
 */
#include "library/catalogue_callbacks.h"

namespace hanu::library {
namespace {

constexpr std::int32_t kRepresentativeNumber = 1;
constexpr std::int32_t kRepresentativeEnumeration = 0;
constexpr const char* kRepresentativeText = " ";

} // namespace

// The tests run in order and the first match wins, so number is decided before the enumeration
// test. Any code that none of the tests matches gets an empty Value.
Value representativeValue(TTypeCode type) {
    if (type == script::kTypeNumber)
        return Value(kRepresentativeNumber);
    if (script::isEnumType(type))
        return Value(kRepresentativeEnumeration);
    if (type == script::kTypeTruth)
        return Value(true);
    if (type == script::kTypeText || type == script::kTypeAny)
        return Value(kRepresentativeText);
    return Value(); // objects and type names: no object
}

const TMethodCallback& CatalogueCallbacks::function(TTypeCode resultType) {
    // operator[] inserts an empty callback on the first lookup of a key, which is why an empty
    // callback means "not made yet". Shape is part of the key, so a function and a property of the
    // same type get different callbacks.
    auto& callback = made_[{Shape::Function, resultType}];
    if (!callback)
        callback = ReportResult(resultType, representativeValue(resultType));
    return callback;
}

const TMethodCallback& CatalogueCallbacks::property(TTypeCode readType) {
    // Same caching as function(); for example, every property read as a number shares one
    // ReportProperty callback.
    auto& callback = made_[{Shape::Property, readType}];
    if (!callback)
        callback = ReportProperty(readType, representativeValue(readType));
    return callback;
}

const TMethodCallback& CatalogueCallbacks::nothing() {
    // Made on the first call and then shared: the lambda ignores the object, the arguments and the
    // token, so the result stays as the caller left it.
    if (!nothing_)
        nothing_ = [](script::ScriptObject*, TMethodArgs&, TToken&) {};
    return nothing_;
}

} // namespace hanu::library
