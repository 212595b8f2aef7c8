// An executable file opened for putting the program icon into it: the whole file is mapped
// with write access, so every change lands in the file, whose size never changes.
//
// PE images (32- and 64-bit) carry the icon as the first image of their first icon group in
// the resource directory. ELF programs carry it in their icon section (icon_section.h).
#pragma once

#include "executable/exe_image_bytes.h"
#include "executable/exe_resources.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace hanu::executable {

class Icon;

class TQVExeImg {
public:
    // Opens and maps `path`; EExeError when it cannot be opened or mapped, or is neither a PE
    // nor an ELF image.
    explicit TQVExeImg(const std::string& path);
    // Unmaps and closes the file; the changes are in the file from then on.
    ~TQVExeImg();
    TQVExeImg(const TQVExeImg&) = delete;
    TQVExeImg& operator=(const TQVExeImg&) = delete;

    // The top level of the resource directory, built on first call. EExeError "No resources in
    // this file." when the image has no resource section (an ELF image never has one).
    TResourceList& ResourceRoot();

    // Overwrites the program icon's image with `icon`'s image, as the icon-file form holds it
    // from offset 22: as many bytes as the image being replaced has (fewer if the icon's image
    // is shorter; the rest of the old image stays). Without an icon image nothing changes.
    void ReplaceIcon(const Icon& icon);

    // The bytes of the image that ReplaceIcon overwrites; nothing when there is none.
    std::optional<std::span<unsigned char>> IconImage();

private:
    enum class Format { Pe, Elf };

    void CheckPeHeader();
    void FindResourceSection();

    std::string path_;
    int file_ = -1;
    void* mapping_ = nullptr;
    ImageBytes bytes_;
    Format format_ = Format::Pe;
    std::uint64_t peHeader_ = 0;
    std::unique_ptr<ResourceSection> section_;
    std::unique_ptr<TResourceList> root_;
};

} // namespace hanu::executable
