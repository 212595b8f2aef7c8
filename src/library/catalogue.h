// The built-in catalogue read from its table: the entries (global ones and the members of
// the object classes) and the named constants, with names and texts in CP949.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hanu::library {

enum class EntryKind { Function, Procedure, Property };

struct CatalogueEntry {
    std::string owner;                // class name as registered; empty for a global entry
    std::string name;                 // the entry's own name (CP949)
    EntryKind kind = EntryKind::Procedure;
    std::vector<std::int32_t> argTypes; // argument types of a function or procedure
    // Function: the type its callback reports (when resultReported). Property: the type a
    // read reports.
    std::int32_t resultType = 0;
    bool resultReported = true;       // false: the callback leaves the result untouched
    // Property: the type that assignments must match (1102 for a read-only property).
    std::int32_t assignType = 0;

    // The registry name: "class.member" for a member, the bare name for a global entry.
    std::string key() const { return owner.empty() ? name : owner + "." + name; }
    bool readOnly() const;
};

using ConstantValue = std::variant<std::int32_t, std::string>; // a number or a CP949 text

struct CatalogueConstant {
    std::string name; // CP949
    ConstantValue value;
    std::int32_t type = 0;
};

struct CatalogueClass {
    std::string name;      // the class name members are registered under (CP949)
    std::int32_t type = 0; // the type code of its objects; 0 when the language names none
};

struct Catalogue {
    std::vector<CatalogueEntry> entries;     // global entries first, then class by class
    std::vector<CatalogueClass> classes;     // in the order of the table
    std::vector<CatalogueConstant> constants; // grouped by type, in the order of the table
};

// A malformed table; the message names the line.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a catalogue table given as sections of UTF-8 text (see catalogue_table.cpp).
Catalogue readCatalogue(std::span<const std::string_view> sections);

// The language's own catalogue, read from the table compiled into the program.
Catalogue readBuiltInCatalogue();

} // namespace hanu::library
