// Whole-file reading for the storage components, whether a file is there, and paths inside
// their messages.
#pragma once

#include <cstdint>
#include <string>

namespace hanu::storage {

// Reads the whole file into bytes; returns 0 or the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& bytes);
// The size of a file; returns 0 or the errno of the failure.
int FileSize(const std::string& path, std::uint64_t& size);
// Reads `count` bytes from `offset` (fewer at the file's end); returns 0 or the errno.
int ReadFileRange(const std::string& path, std::uint64_t offset, std::size_t count, std::string& bytes);

// Whether the path names an existing regular file (an empty path names none).
bool FileExists(const std::string& path);

// The path in CP949, for messages of the core (a name CP949 cannot hold is kept as spelled).
std::string PathForMessage(const std::string& path);

// "Cannot open file "PATH": reason", the message of the platform's file error.
std::string OpenErrorMessage(const std::string& path, int error);
std::string CreateErrorMessage(const std::string& path, const std::string& reason);

} // namespace hanu::storage
