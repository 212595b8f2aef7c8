// Splitting a script of SQL statements (such as the MDB tools' schema output) into single
// statements: at semicolons outside quotes, brackets and comments; comments are dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hanu::database {

std::vector<std::string> SplitStatements(std::string_view script);

} // namespace hanu::database
