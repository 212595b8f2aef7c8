// The callbacks of the catalogue's entries, which only report types: a function reports
// its result type with a representative value, a property reports its type when asked
// (cmReportType) and ignores assignments (cmSetValue), and a procedure does nothing.
// Entries of one shape and type share one callback.
#pragma once

#include "library/registry.h"

#include <map>
#include <utility>

namespace hanu::library {

// The value a callback reports with a type: 1 for numbers, 0 for enumerations, true for
// truth values, one space for texts and any-values, nothing for objects and type names.
Value representativeValue(TTypeCode type);

class CatalogueCallbacks {
public:
    // A function reporting the given result type.
    const TMethodCallback& function(TTypeCode resultType);
    // A property reporting the given type when read.
    const TMethodCallback& property(TTypeCode readType);
    // A procedure, or a function whose callback leaves the result untouched.
    const TMethodCallback& nothing();

private:
    enum class Shape { Function, Property };
    std::map<std::pair<Shape, TTypeCode>, TMethodCallback> made_;
    TMethodCallback nothing_;
};

} // namespace hanu::library
