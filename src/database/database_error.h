// Errors of the data layer. The message is CP949 text as people see it; a database's own
// error text is passed through converted.
#pragma once

#include <stdexcept>
#include <string>

namespace hanu::database {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& cp949Message) : std::runtime_error(cp949Message) {}
};

} // namespace hanu::database
