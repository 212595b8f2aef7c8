// The data a built program carries behind its runtime template, written by the executable
// builder and read back by the program itself:
//
//   template image (T bytes) | init block | one window block per window | offset-table block
//   | T (4 bytes) | L (4 bytes)
//
// Every block is a 4-byte length and a stream container with the project signature. The
// init text is the normalised init commands followed by one _QVLoad_Wnd("name"); line per
// window loaded at start; the offset table has one "name,offset,visible" line per window.
// Integers are 32-bit little-endian; lines end in CR LF; texts are CP949.
#pragma once

#include "storage/file_qv.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::executable::format {

inline constexpr std::size_t kBlockLengthSize = 4;
inline constexpr std::size_t kTrailerSize = 8;

// A built program whose appended data cannot be read.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowBlock {
    std::string name;          // the window's name
    std::uint32_t offset = 0;  // of the block's 4-byte length
    bool visible = false;      // shown when it is loaded
};

// The init text: `initCommands` (already normalised) as one item, then a load line for
// each of `autoLoadedWindows`, each item followed by CR LF.
std::string ComposeInitText(std::string_view initCommands, const std::vector<std::string>& autoLoadedWindows);
// The line that loads a window at start: _QVLoad_Wnd("name");
std::string LoadWindowLine(std::string_view windowName);
// The names of the windows the init text loads, in order: every line that is exactly a
// load line.
std::vector<std::string> WindowsLoadedBy(std::string_view initText);

std::string ComposeOffsetTable(const std::vector<WindowBlock>& windows);
// Throws LayoutError for a line that is not "name,offset,0|1".
std::vector<WindowBlock> ParseOffsetTable(std::string_view table);

// Assembles a built program in memory.
class ExecutableImage {
public:
    // `templateImage` is the expanded runtime template; the container writes the blocks.
    ExecutableImage(std::string templateImage, const storage::TFileQV& container);

    std::uint32_t TemplateSize() const { return templateSize_; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(image_.size()); }
    // Appends a block holding `payload`; returns the block's offset.
    std::uint32_t AppendBlock(std::string_view payload);
    // Appends the offset-table block and the trailer; the image is complete.
    void Finish(const std::vector<WindowBlock>& windows);
    const std::string& Bytes() const { return image_; }

private:
    std::string image_;
    const storage::TFileQV& container_;
    std::uint32_t templateSize_;
};

// What a built program reads of its own file.
struct ExecutableContents {
    std::uint32_t templateSize = 0;      // T
    std::uint32_t offsetTableStart = 0;  // L
    std::string initText;
    std::vector<WindowBlock> windows;
};

// Where the appended data of a program file of `fileSize` bytes starts (T), read from its
// last kTrailerSize bytes: a program reads only what lies behind its runtime. Throws
// LayoutError when the file is too short or T lies outside it.
std::uint32_t AppendedDataStart(std::string_view trailer, std::uint64_t fileSize);

// `image` is the program file from byte `imageStart` (at most T) to its end; offsets stay
// those of the whole file. Reads the trailer, the offset table and the init block. The
// container must carry the project signature. Throws LayoutError when the data is missing
// or damaged.
ExecutableContents ReadExecutableContents(std::string_view image, const storage::TFileQV& container,
                                          std::uint32_t imageStart = 0);
// The payload of the block at file offset `offset` (at least `imageStart`). Throws LayoutError.
std::string ReadBlock(std::string_view image, std::uint32_t offset, const storage::TFileQV& container,
                      std::uint32_t imageStart = 0);

} // namespace hanu::executable::format
