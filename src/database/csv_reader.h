// Reading comma-separated rows as the MDB tools write them: fields in double quotes may hold
// commas, line breaks and doubled quotes; an empty field without quotes is null.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::database {

using CsvRow = std::vector<std::optional<std::string>>;

std::vector<CsvRow> ReadCsv(std::string_view text);

} // namespace hanu::database
