// The hook through which the project file's command part loads the project's windows:
// the built-in _창읽어 hands its argument to a WindowFileLoader, which the project model
// implements (reading the window file and registering the window with the project).
#pragma once

#include "library/registry.h"

#include <string>

namespace hanu::script {
class ScriptObject;
}

namespace hanu::library {

class WindowFileLoader {
public:
    virtual ~WindowFileLoader() = default;
    // Loads the project's window file of that name; returns the window (already known
    // to the project), or nullptr when there is no such file.
    virtual script::ScriptObject* LoadWindowFile(const std::string& fileName) = 0;
};

// The callback of _창읽어: the result's kind is set to 1102 first; a loaded window gives
// kind 2100, the window as item and its handle as value. While the checker only reads
// types (a check of a text that mentions _창읽어) the same callback loads, as it should.
TMethodCallback WindowLoadCallback(WindowFileLoader& loader);

// Puts the callback on the registered entry _창읽어; false when it is not registered.
bool InstallWindowLoader(TMethodList& methods, WindowFileLoader& loader);

} // namespace hanu::library
