// Global built-ins: one handler per catalogue key, kept as a table of data. The table is
// made from the catalogue's global entries (name, kind, argument and result types); a key
// whose handler is not written yet has none and raises error 38 when called.
#pragma once

#include "runtime/core/value/value.h"
#include "script/token.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace hanu::runtime::core {

class IObjectHost;
class SystemLayer;
struct LibraryState;

// What built-ins may ask of the running program.
class BuiltinServices {
public:
    virtual std::uint32_t& randomSeed() = 0;
    // The door to the machine (files, settings root, clock, power, other programs).
    virtual SystemLayer& system() = 0;
    // Open file and settings handles.
    virtual LibraryState& state() = 0;
    // Ends the program: unwinds every invocation.
    [[noreturn]] virtual void quit() = 0;
    // Local date and time as a day number.
    virtual double now() = 0;
    // Replaces the lines of a text list given as an argument (CP949); no object → error 21.
    virtual void fillList(const Value& list, std::vector<std::string> lines) = 0;

protected:
    ~BuiltinServices() = default;
};

struct BuiltinCall {
    BuiltinServices& services;
    std::span<const Value> args;
    const Value* assigned = nullptr; // a property write: the value to store
};

using BuiltinHandler = Value (*)(BuiltinCall& call);

struct BuiltinEntry {
    std::string key; // upper-cased CP949 name
    script::TTokenKind kind = script::tkFunction;
    TTypeCode resultType = script::kTypeNone; // functions: the result; properties: the type
    std::vector<TTypeCode> argTypes;
    BuiltinHandler handler = nullptr;
};

struct BuiltinRow {
    std::string_view name; // UTF-8, as the catalogue spells it
    BuiltinHandler handler;
};

// The handler rows of each family (lib/builtins_*.cpp).
std::span<const BuiltinRow> MathBuiltins();
std::span<const BuiltinRow> TextBuiltins();
std::span<const BuiltinRow> DateBuiltins();
std::span<const BuiltinRow> BitBuiltins();
std::span<const BuiltinRow> ProgramBuiltins();
std::span<const BuiltinRow> FileHandleBuiltins();
std::span<const BuiltinRow> FileBuiltins();
std::span<const BuiltinRow> SettingsBuiltins();
std::span<const BuiltinRow> RegistryBuiltins();
std::span<const BuiltinRow> DesktopBuiltins();
std::span<const BuiltinRow> SystemBuiltins();
std::span<const BuiltinRow> FactBuiltins();
std::span<const BuiltinRow> ListBuiltins();
std::span<const BuiltinRow> StartingBuiltins();
// The arguments of a command line: split at blanks, a part in double quotes kept whole.
std::vector<std::string> SplitArguments(std::string_view text);
// "scheme:…" with a scheme of two or more letters (a drive letter is not one).
bool IsAddress(std::string_view target);

// The arguments of a call by position; a missing one reads as its type's initial value.
double NumberArgument(const BuiltinCall& call, std::size_t index);
bool TruthArgument(const BuiltinCall& call, std::size_t index);
const std::string& TextArgument(const BuiltinCall& call, std::size_t index);

class BuiltinTable {
public:
    // Every global entry of the language's catalogue, with the handlers of the families.
    BuiltinTable();
    const BuiltinEntry* find(const std::string& upperKey) const;
    // Keys (CP949) of the global entries that have no handler, in catalogue order.
    std::vector<std::string> missing() const;
    std::size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, BuiltinEntry> entries_;
    std::vector<std::string> order_;
};

// The shared table of the process (made on first use; read-only afterwards).
const BuiltinTable& Builtins();

} // namespace hanu::runtime::core
