/*
 * Lays out the data appended to a runtime template and reads it back. ExecutableImage writes each
 * block as a four-byte little-endian length followed by the payload scrambled by the project
 * container: the init text first, then the windows. Finish then appends the offset table as one
 * more block and a trailer of two words, the template size and the table's offset.
 * ReadExecutableContents works back from the end of the file, checks every offset against the
 * appended region, and throws LayoutError on anything out of place. The init text and the table
 * are lines separated by CR LF.
 */
#include "executable/format/layout.h"

#include <charconv>
#include <limits>

namespace hanu::executable::format {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kLoadPrefix = "_QVLoad_Wnd(\"";
constexpr std::string_view kLoadSuffix = "\");";

// The word is little-endian, so 0x01020304 is written as 04 03 02 01; GetWord reads the same order
// and needs four bytes from at.
void PutWord(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetWord(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// The lines of a text, split at CR LF (a last line without a break included).
std::vector<std::string_view> Lines(std::string_view text) {
    // Empty text gives no lines, and a trailing CR LF adds no empty line; a doubled break in the
    // middle does give one, so "a\r\n\r\nb" splits into a, an empty line, and b.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find(kLineBreak);
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + kLineBreak.size());
    }
    return lines;
}

} // namespace

// For Main the line is _QVLoad_Wnd("Main");
std::string LoadWindowLine(std::string_view windowName) {
    return std::string(kLoadPrefix) + std::string(windowName) + std::string(kLoadSuffix);
}

std::string ComposeInitText(std::string_view initCommands, const std::vector<std::string>& autoLoadedWindows) {
    std::string text(initCommands);
    // The break is added even when the commands are empty, so the first load line always starts a
    // line of its own.
    text += kLineBreak;
    for (const std::string& name : autoLoadedWindows) {
        text += LoadWindowLine(name);
        text += kLineBreak;
    }
    return text;
}

std::vector<std::string> WindowsLoadedBy(std::string_view initText) {
    std::vector<std::string> names;
    for (const std::string_view line : Lines(initText)) {
        // The size check keeps the prefix and suffix from overlapping. Only whole lines of exactly
        // this form count, and a line whose quoted part holds another quote gives no name.
        if (line.size() < kLoadPrefix.size() + kLoadSuffix.size() || !line.starts_with(kLoadPrefix) ||
            !line.ends_with(kLoadSuffix))
            continue;
        const std::string_view name = line.substr(kLoadPrefix.size(), line.size() - kLoadPrefix.size() - kLoadSuffix.size());
        if (name.find('"') == std::string_view::npos)
            names.emplace_back(name);
    }
    return names;
}

// Each window gets one line of the form name,offset,flag, for example Main,1054,1; names are not
// escaped, so a name may contain commas.
std::string ComposeOffsetTable(const std::vector<WindowBlock>& windows) {
    std::string table;
    for (const WindowBlock& window : windows) {
        table += window.name;
        table += ',';
        table += std::to_string(window.offset);
        table += window.visible ? ",1" : ",0";
        table += kLineBreak;
    }
    return table;
}

std::vector<WindowBlock> ParseOffsetTable(std::string_view table) {
    std::vector<WindowBlock> windows;
    for (const std::string_view line : Lines(table)) {
        // The name may itself hold commas: offset and flag are the last two fields.
        const std::size_t flagComma = line.rfind(',');
        // For a,b,1054,0 the name is a,b, the offset is 1054 and visible is false. A line whose
        // only comma comes first has no earlier comma to find, so it is rejected, as is an empty
        // line.
        const std::size_t offsetComma = flagComma == std::string_view::npos || flagComma == 0
                                            ? std::string_view::npos
                                            : line.rfind(',', flagComma - 1);
        if (offsetComma == std::string_view::npos)
            throw LayoutError("damaged window table line: no name, offset and flag");
        const std::string_view flag = line.substr(flagComma + 1);
        const std::string_view digits = line.substr(offsetComma + 1, flagComma - offsetComma - 1);
        WindowBlock window;
        window.name = std::string(line.substr(0, offsetComma));
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), window.offset);
        // from_chars rejects signs, spaces and values too large for the offset. The end check
        // rejects any trailing characters, and the flag must be exactly 0 or 1.
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || (flag != "0" && flag != "1"))
            throw LayoutError("damaged window table line: bad offset or flag");
        window.visible = flag == "1";
        windows.push_back(std::move(window));
    }
    return windows;
}

ExecutableImage::ExecutableImage(std::string templateImage, const storage::TFileQV& container)
    : image_(std::move(templateImage)), container_(container) {
    // Offsets and trailer fields are 32-bit words, so the template has to fit in that range before
    // anything is appended.
    if (image_.size() > std::numeric_limits<std::uint32_t>::max())
        throw LayoutError("runtime template too large");
    templateSize_ = static_cast<std::uint32_t>(image_.size());
}

std::uint32_t ExecutableImage::AppendBlock(std::string_view payload) {
    std::string block;
    container_.Scramble(payload, block);
    // The size is checked before anything is written, so a block that fails leaves the image
    // unchanged.
    if (image_.size() + kBlockLengthSize + block.size() > std::numeric_limits<std::uint32_t>::max())
        throw LayoutError("built program too large");
    // The returned offset is that of the length word. A 1000-byte template with a 50-byte
    // scrambled init block returns 1000, and the next block starts at 1054.
    const auto offset = static_cast<std::uint32_t>(image_.size());
    PutWord(image_, static_cast<std::uint32_t>(block.size()));
    image_ += block;
    return offset;
}

void ExecutableImage::Finish(const std::vector<WindowBlock>& windows) {
    // The trailer follows the table block directly; it is not a block itself and is not scrambled.
    const std::uint32_t tableStart = AppendBlock(ComposeOffsetTable(windows));
    PutWord(image_, templateSize_);
    PutWord(image_, tableStart);
}

std::string ReadBlock(std::string_view image, std::uint32_t offset, const storage::TFileQV& container,
                      std::uint32_t imageStart) {
    // imageStart is the file offset of image's first byte, so all offsets are file offsets. The
    // comparisons are ordered so that no unsigned subtraction can wrap.
    if (offset < imageStart || offset - imageStart > image.size() ||
        image.size() - (offset - imageStart) < kBlockLengthSize)
        throw LayoutError("block outside the program file");
    const std::size_t at = offset - imageStart;
    const std::uint32_t length = GetWord(image, at);
    if (length > image.size() - at - kBlockLengthSize)
        throw LayoutError("block longer than the program file");
    std::string payload;
    // Unscramble fails when the bytes were not written with this project's container.
    if (!container.Unscramble(image.substr(at + kBlockLengthSize, length), payload))
        throw LayoutError("block without the project signature");
    return payload;
}

// Only the trailer's first word, the template size, is used here; a start at or beyond the trailer
// could hold no block.
std::uint32_t AppendedDataStart(std::string_view trailer, std::uint64_t fileSize) {
    if (fileSize < kTrailerSize || trailer.size() != kTrailerSize)
        throw LayoutError("no appended data: file too short");
    const std::uint32_t start = GetWord(trailer, 0);
    if (start >= fileSize - kTrailerSize)
        throw LayoutError("no appended data: bad trailer");
    return start;
}

ExecutableContents ReadExecutableContents(std::string_view image, const storage::TFileQV& container,
                                          std::uint32_t imageStart) {
    if (image.size() < kTrailerSize)
        throw LayoutError("no appended data: file too short");
    ExecutableContents contents;
    contents.templateSize = GetWord(image, image.size() - kTrailerSize);
    contents.offsetTableStart = GetWord(image, image.size() - kTrailerSize + 4);
    const std::uint64_t dataEnd = std::uint64_t{imageStart} + image.size() - kTrailerSize;
    // The template size must lie inside the image and no later than the table, and the table must
    // start before the trailer.
    if (contents.templateSize < imageStart || contents.templateSize > contents.offsetTableStart ||
        contents.offsetTableStart >= dataEnd)
        throw LayoutError("no appended data: bad trailer");
    const std::string_view data = image.substr(0, image.size() - kTrailerSize);
    contents.windows = ParseOffsetTable(ReadBlock(data, contents.offsetTableStart, container, imageStart));
    // The init text is read at the template size because it is always the first block appended.
    contents.initText = ReadBlock(data, contents.templateSize, container, imageStart);
    // Every window block must start between the init text and the table; only its start is checked
    // here, and its length is checked when ReadBlock reads it.
    for (const WindowBlock& window : contents.windows)
        if (window.offset < contents.templateSize || window.offset >= contents.offsetTableStart)
            throw LayoutError("window block outside the appended data");
    return contents;
}

} // namespace hanu::executable::format
