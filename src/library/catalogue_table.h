// The text of the built-in catalogue, compiled into the program (catalogue_table.cpp).
#pragma once

#include <span>
#include <string_view>

namespace hanu::library {

// The sections of the catalogue table in order, each beginning with its "[...]" line.
std::span<const std::string_view> catalogueTableSections();

} // namespace hanu::library
