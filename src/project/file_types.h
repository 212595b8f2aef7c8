// The environment's three file types (projects, windows, function files) and their
// association with the environment on the desktop.
#pragma once

#include <string>

namespace hanu::project {

// Associates .qvp, .qvw and .cuf with the environment at `environmentPath` under the XDG
// data folder `dataHome`, then asks the desktop to refresh. Results are not checked: the
// settings record that registration was tried once.
void RegisterFileTypes(const std::string& environmentPath, const std::string& dataHome);

} // namespace hanu::project
