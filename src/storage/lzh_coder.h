// The LZHUF coder in memory. A compressed image is a 4-byte little-endian (signed) length
// followed by the LZHUF bit stream, exactly what a compressed file holds.
#pragma once

#include <string>
#include <string_view>

namespace hanu::storage::lzh {

// Throws StorageError for data longer than the header can state (2^31 - 1 bytes).
std::string Compress(std::string_view data);

// Throws DamagedDataError for an image that cannot be what it claims: shorter than the
// header, a negative length, a length more than its bits can produce, or bits that run out
// before the length is reached.
std::string Expand(std::string_view image);

} // namespace hanu::storage::lzh
