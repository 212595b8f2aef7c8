// Helpers shared by the catalogue tests: entry lookup and a short text form of an entry.
#pragma once

#include "library/catalogue.h"

#include <string>

namespace hanu::test {

// "func (1105,1103) -> 1105", "proc (1103)", "prop 1103 read 1105", "func () -> none".
std::string describe(const library::CatalogueEntry& entry);

// The entry whose key is the given UTF-8 key, or nullptr.
const library::CatalogueEntry* findEntry(const library::Catalogue& catalogue, const std::string& utf8Key);
const library::CatalogueConstant* findConstant(const library::Catalogue& catalogue, const std::string& utf8Name);

// Latin letters upper-cased; the trail bytes of CP949 characters are left alone.
std::string upperLatin(const std::string& cp949);

} // namespace hanu::test
