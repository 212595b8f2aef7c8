/*
 * Keeps the loaded libraries by declared name. Find calls load, which loads a library on first
 * use, and then looks up the symbol with dlsym. Release and the destructor unload with dlclose.
 * The names from LibraryFileCandidates are tried first as files in the program's folder, then as
 * plain names for the system loader.
 */
#include "runtime/core/native/native_library.h"

#include "platform/library_exports.h"

#include <dlfcn.h>

#include <filesystem>

namespace hanu::runtime::native {
NativeLibraries::NativeLibraries(std::string programFolder) : programFolder_(std::move(programFolder)) {}

NativeLibraries::~NativeLibraries() {
    for (const auto& [name, handle] : loaded_)
        dlclose(handle);
}

void* NativeLibraries::load(const std::string& library) {
    // The same declared name reuses the cached handle; a different spelling of the name is loaded
    // again.
    if (const auto it = loaded_.find(library); it != loaded_.end())
        return it->second;
    const std::vector<std::string> candidates = platform::LibraryFileCandidates(library);
    void* handle = nullptr;
    // The program's own folder first, then what the system's loader finds.
    if (!programFolder_.empty()) {
        for (const std::string& candidate : candidates) {
            const std::filesystem::path path = std::filesystem::path(programFolder_) / candidate;
            std::error_code error;
            // RTLD_NOW resolves all symbols at load, so a library with unresolved symbols fails
            // here rather than at a call. RTLD_LOCAL keeps its symbols out of later loads.
            if (std::filesystem::is_regular_file(path, error) && (handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)))
                break;
        }
    }
    // Runs only when nothing in the program folder loaded.
    for (std::size_t i = 0; !handle && i < candidates.size(); ++i)
        handle = dlopen(candidates[i].c_str(), RTLD_NOW | RTLD_LOCAL);
    // A failed load is not cached, so the next Find tries again.
    if (handle)
        loaded_.emplace(library, handle);
    return handle;
}

Lookup NativeLibraries::Find(const std::string& library, const std::string& function) {
    void* handle = load(library);
    if (!handle)
        return LibraryMissing{};
    // Clears any earlier error; a null dlsym result is reported as FunctionMissing.
    dlerror();
    void* address = dlsym(handle, function.c_str());
    if (!address)
        return FunctionMissing{};
    return address;
}

void NativeLibraries::Release(const std::string& library) {
    if (const auto it = loaded_.find(library); it != loaded_.end()) {
        dlclose(it->second);
        // Erased right after closing, so the map never holds a closed handle.
        loaded_.erase(it);
    }
}

} // namespace hanu::runtime::native
