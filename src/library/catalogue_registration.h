// The start-up pass that makes the catalogue known to the checker: every entry into the
// method registry and every named constant into the constant table.
#pragma once

#include "library/catalogue.h"
#include "library/registry.h"
#include "script/const_list.h"

namespace hanu::library {

// Registers every entry of the catalogue (with its type-reporting callback) and every
// constant. Throws DuplicateRegistration when an entry is already registered.
void RegisterCatalogue(const Catalogue& catalogue, TMethodList& methods, script::TConstList& constants);

// The same for the language's own catalogue, compiled into the program.
void RegisterBuiltInCatalogue(TMethodList& methods, script::TConstList& constants);

} // namespace hanu::library
