// The reference of the language's built-ins for people: the catalogue as a Markdown page in
// Korean, each entry written as it is called, with the language's own type names.
#pragma once

#include "library/catalogue.h"

#include <string>

namespace hanu::library {

// The page as CP949 text with LF line breaks.
std::string catalogueMarkdown(const Catalogue& catalogue);

} // namespace hanu::library
