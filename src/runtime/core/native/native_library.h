// The shared libraries a program's declared library functions live in. A declared name is
// looked for in the program's own folder first and then on the system's search path; a
// Windows-style "X.dll" is also tried as "libX.so" and "X.so". Libraries stay loaded until
// the program ends or the user-function object is given another library.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace hanu::runtime::native {

// Why a function could not be found.
struct LibraryMissing {};
struct FunctionMissing {};
using Lookup = std::variant<void*, LibraryMissing, FunctionMissing>;

class NativeLibraries {
public:
    explicit NativeLibraries(std::string programFolder);
    ~NativeLibraries();
    NativeLibraries(const NativeLibraries&) = delete;
    NativeLibraries& operator=(const NativeLibraries&) = delete;

    // The address of `function` in the library declared as `library` (UTF-8 file names).
    Lookup Find(const std::string& library, const std::string& function);
    // Unloads a library (the declaration named another one).
    void Release(const std::string& library);

private:
    void* load(const std::string& library);

    std::string programFolder_;
    std::map<std::string, void*> loaded_; // declared name → handle
};

} // namespace hanu::runtime::native
