// Finding a named section's bytes in an ELF image (32/64-bit, either byte order).
#pragma once

#include "executable/exe_image_bytes.h"

#include <optional>
#include <span>
#include <string_view>

namespace hanu::executable {

inline constexpr std::string_view kElfMagic = "\x7f" "ELF";

// The file bytes of the first section called `name`; nothing when there is none or it has
// no bytes in the file. EExeError "Not an ELF executable file" when the header or the section
// table cannot be read, "The resources of this file are damaged." when the section's bytes
// reach outside the file.
std::optional<std::span<unsigned char>> FindElfSection(const ImageBytes& image, std::string_view name);

} // namespace hanu::executable
