// Finding a shared library and the names it exports by reading the file, never by loading
// it: checking a project's library declarations runs no foreign code. Reads ELF shared
// objects (32/64-bit, either byte order) and PE DLLs (32/64-bit).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hanu::platform {

// The names a library file exports; nothing when the file cannot be read or is neither an
// ELF shared object nor a PE image with an export table (a PE without one exports nothing).
std::optional<std::vector<std::string>> ReadLibraryExports(const std::string& path);
// The same for a file image already in memory.
std::optional<std::vector<std::string>> ReadLibraryExportsFromImage(std::string bytes);

// The file names a declared library name is tried as, in order: the name itself, and for a
// Windows-style "X.dll" also "libX.so" and "X.so" (in the same folder when it has one).
std::vector<std::string> LibraryFileCandidates(const std::string& declared);

// Where a library named in a declaration lives: one of its file candidates in
// `preferredFolder` when it is a file there, otherwise the first match along the system's
// library search path (LD_LIBRARY_PATH, the folders of /etc/ld.so.conf, then the standard
// folders). A name with a folder part is taken as it stands. Nothing when it is found nowhere.
std::optional<std::string> FindLibrary(const std::string& name, const std::string& preferredFolder);

// The system's library search path, in search order.
std::vector<std::string> LibrarySearchPath();

} // namespace hanu::platform
