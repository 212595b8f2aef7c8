/*
 * Builds the process-wide table of global built-ins in two passes. First, each catalogue entry
 * with no owner becomes an entry keyed by its upper-cased name, with its kind, result type and
 * argument types copied. Then each family's handler rows are attached by converting their UTF-8
 * names to CP949 and upper-casing them. A row naming no entry throws logic_error, which escapes
 * the first call to Builtins(). The argument readers give 0, false or empty text for an argument
 * past the end.
 */
#include "runtime/core/lib/builtin.h"

#include "library/catalogue.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"

namespace hanu::runtime::core {

namespace {

// Property leaves the switch for the shared return, as does any value outside the three cases.
script::TTokenKind tokenKindOf(library::EntryKind kind) {
    switch (kind) {
    case library::EntryKind::Function:
        return script::tkFunction;
    case library::EntryKind::Procedure:
        return script::tkProcedure;
    case library::EntryKind::Property:
        break;
    }
    return script::tkProperty;
}

} // namespace

BuiltinTable::BuiltinTable() {
    const library::Catalogue catalogue = library::readBuiltInCatalogue();
    for (const library::CatalogueEntry& row : catalogue.entries) {
        // Entries with an owner are class members, not globals, so they are skipped.
        if (!row.owner.empty())
            continue;
        BuiltinEntry entry;
        entry.key = platform::upperName(row.name);
        entry.kind = tokenKindOf(row.kind);
        entry.resultType = row.resultType;
        entry.argTypes = row.argTypes;
        // order_ keeps the catalogue's own spelling, which missing() reports.
        order_.push_back(row.name);
        // If two names upper-case to the same key, emplace keeps the first entry, but order_ still
        // holds both names.
        entries_.emplace(entry.key, std::move(entry));
    }
    for (auto family : {MathBuiltins(), TextBuiltins(), DateBuiltins(), BitBuiltins(), ProgramBuiltins(),
                        FileHandleBuiltins(), FileBuiltins(), SettingsBuiltins(), RegistryBuiltins(), DesktopBuiltins(),
                        SystemBuiltins(), FactBuiltins(), ListBuiltins(), StartingBuiltins()}) {
        for (const BuiltinRow& row : family) {
            // Row names are UTF-8 and keys are CP949, so the name is converted before it is
            // upper-cased.
            const auto found = entries_.find(platform::upperName(platform::codepage::utf8ToCp949(row.name)));
            if (found == entries_.end())
                throw std::logic_error("a built-in handler for a name the catalogue does not have: " +
                                       std::string(row.name));
            // A later row for the same name overwrites an earlier row's handler.
            found->second.handler = row.handler;
        }
    }
}

const BuiltinEntry* BuiltinTable::find(const std::string& upperKey) const {
    const auto found = entries_.find(upperKey);
    return found == entries_.end() ? nullptr : &found->second;
}

std::vector<std::string> BuiltinTable::missing() const {
    std::vector<std::string> keys;
    for (const std::string& name : order_)
        if (find(platform::upperName(name))->handler == nullptr)
            keys.push_back(name);
    return keys;
}

double NumberArgument(const BuiltinCall& call, std::size_t index) {
    return index < call.args.size() ? call.args[index].asNumber() : 0.0;
}

bool TruthArgument(const BuiltinCall& call, std::size_t index) {
    return index < call.args.size() && call.args[index].asTruth();
}

const std::string& TextArgument(const BuiltinCall& call, std::size_t index) {
    // A static empty string keeps the returned reference valid after the call.
    static const std::string kEmpty;
    return index < call.args.size() ? call.args[index].asText() : kEmpty;
}

const BuiltinTable& Builtins() {
    // A function-local static is built once, on the first call, and that initialisation is
    // thread-safe.
    static const BuiltinTable table;
    return table;
}

} // namespace hanu::runtime::core
