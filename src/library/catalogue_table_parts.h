// The parts of the catalogue table, each a run of sections in registration order; the
// table is their concatenation in the order declared here (catalogue_table.cpp).
#pragma once

#include <span>
#include <string_view>

namespace hanu::library {

// One literal per section keeps every literal well below the length compilers must accept.
std::span<const std::string_view> catalogueGlobalSections();
std::span<const std::string_view> catalogueWindowSections();
std::span<const std::string_view> catalogueControlSections();
std::span<const std::string_view> catalogueConstantSections();

} // namespace hanu::library
