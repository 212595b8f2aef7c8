// Writing a whole file so that a failure at any point leaves either the old file or the new
// one, never a damaged one: the bytes go to a temporary file in the same folder, which is
// flushed to disk and then renamed over the target.
#pragma once

#include <string>
#include <string_view>

namespace hanu::platform {

// Throws std::system_error naming the path when the file cannot be written. A read-only
// target is replaced like any other (the folder must be writable).
void WriteFileAtomically(const std::string& path, std::string_view bytes);

} // namespace hanu::platform
