// A program icon: one icon image with the format its icon-file entry gives it. Read from an
// icon file (.ico), written back in icon-file form, and the default icon of new programs.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace hanu::executable {

// An icon file that cannot be read or does not hold an icon.
class IconFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Icon-file form: a 6-byte header, one 16-byte entry per image, then the images.
inline constexpr std::size_t kIconFileHeaderSize = 6;
inline constexpr std::size_t kIconFileEntrySize = 16;
inline constexpr std::size_t kIconFileImageOffset = kIconFileHeaderSize + kIconFileEntrySize; // 22
inline constexpr std::uint16_t kIconFileTypeIcon = 1;

// What an icon-file entry says about its image.
struct IconFormat {
    std::uint8_t width = 32;      // 0 stands for 256
    std::uint8_t height = 32;     // 0 stands for 256
    std::uint8_t colourCount = 0; // 0 for 256 colours and more
    std::uint8_t reserved = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 8;
};

class Icon {
public:
    Icon(IconFormat format, std::string image) : format_(format), image_(std::move(image)) {}

    // The icon held by an icon file's bytes. Of several images, the one in the program icon's
    // format (32 x 32, 256 colours) is taken when there is one, else the first.
    static Icon FromIconFile(std::string_view bytes);
    // The same, reading the file at `path`.
    static Icon LoadFromFile(const std::string& path);

    const IconFormat& format() const { return format_; }
    const std::string& image() const { return image_; }

    // The icon in icon-file form: header, one entry, the image from offset 22.
    std::string SaveToIconFileForm() const;

private:
    IconFormat format_;
    std::string image_;
};

// The icon that built programs get when the project names no icon file.
Icon DefaultProgramIcon();

} // namespace hanu::executable
