// How an ELF program carries its icon: the 32 x 32, 256-colour icon image (the bytes an icon
// resource holds: bitmap info header with doubled height, palette, colour rows, mask) in a
// section of its own. The builder overwrites those bytes in place in a built program; the
// program reads them back at run time for its window icon.
//
//     HANU_EMBED_PROGRAM_ICON(programIcon, hanu::executable::format::kDefaultIconImage);
//     ...
//     auto image = hanu::executable::format::EmbeddedIconImage(programIcon);
#pragma once

#include <array>
#include <cstddef>
#include <span>

#define HANU_ICON_SECTION ".hanu_icon"

namespace hanu::executable::format {

inline constexpr char kIconSectionName[] = HANU_ICON_SECTION;
// 40-byte header + 256 palette entries + 32 x 32 colour bytes + 32 rows of 4 mask bytes.
inline constexpr std::size_t kIconImageSize = 2216;

using EmbeddedIcon = std::array<unsigned char, kIconImageSize>;

// The embedded bytes as the program's file holds them now. The compiler must not use the
// image it was built with in their place, so the address is hidden from it.
inline std::span<const unsigned char> EmbeddedIconImage(const EmbeddedIcon& icon) {
    const unsigned char* bytes = icon.data();
    __asm__ volatile("" : "+r"(bytes) : : "memory");
    return {bytes, icon.size()};
}

} // namespace hanu::executable::format

// Defines `name`, an EmbeddedIcon holding `image`, in the icon section. One per program.
#define HANU_EMBED_PROGRAM_ICON(name, image)                                                  \
    extern const ::hanu::executable::format::EmbeddedIcon name;                                           \
    __attribute__((section(HANU_ICON_SECTION), used)) const ::hanu::executable::format::EmbeddedIcon name = \
        image
