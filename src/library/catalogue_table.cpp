// The built-in catalogue of the language as data: every global function, procedure and
// property, the members of every object class and the named constants, from which the
// registry and the constant table are filled at start-up (catalogue_registration.cpp).
// The sections stand in four files by what they hold (catalogue_table_global.cpp,
// _windows.cpp, _controls.cpp and _constants.cpp); this one puts them in order.
// The text is UTF-8 and is converted to CP949 once, when it is read (catalogue_reader.cpp).
//
// Format, one row per line; '#' starts a comment line:
//   [global]                  global entries follow, in registration order
//   [class NAME]              members of the class NAME follow, in registration order
//   [class NAME: T]           the same for a class whose objects have the type T
//   [constants CODE]          named constants of type CODE follow
//   proc NAME                 procedure without arguments
//   proc NAME(T, ...)         procedure with argument types
//   func NAME -> R            function without arguments reporting the result type R
//   func NAME(T, ...) -> R    function with arguments; R "none": the result is left untouched
//   prop NAME: T              property of type T, read and assigned as T
//   prop NAME: T read R       property assigned as T, reported as R when read
//   prop NAME: T readonly     property reported as T that no assignment matches
//   NAME = 12 | NAME = "text" constant with a number or a text value
// Types: 실수 진리 문자 다형 배열, 종류 (a type name), 객체 (any object), an object type
// name (ㅎ창, ㅎ글꼴 …, see [constants 2010]) or a bare type code (enumerations and the
// objects without a type name).
#include "library/catalogue_table.h"

#include "library/catalogue_table_parts.h"

#include <vector>

namespace hanu::library {

std::span<const std::string_view> catalogueTableSections() {
    static const std::vector<std::string_view> sections = [] {
        std::vector<std::string_view> all;
        for (const auto part : {catalogueGlobalSections(), catalogueWindowSections(), catalogueControlSections(),
                                catalogueConstantSections()})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }();
    return sections;
}

} // namespace hanu::library
