// A built program reading its own data: the trailer, the offset table, the init block and
// each window's block, and the window at the start of each block, as the runtime reads them
// from its file. Any damage ends in a LayoutError or a StreamError, never in a crash or an
// allocation beyond the file's size. Data the builder wrote reads back exactly.
//
// Input: one mode byte, then the parts separated by "\n==\n". Mode bit 0: the rest is the
// program file as it is. Else the parts are the runtime, the init text and the window
// payloads (창0, 창1, …; the even ones shown), which the target assembles as the builder
// does; the other bits are the container's seed.
#include "fuzz_support.h"

#include "executable/format/layout.h"
#include "executable/format/payload_reader.h"
#include "platform/codepage.h"
#include "platform/stream/component_stream.h"
#include "storage/file_qv.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace hanu;

namespace {

constexpr std::size_t kMaxWindows = 16;

// What the runtime reads of a program file: the trailer, then only the bytes from the
// appended data's start; throws what the readers throw.
void ReadAsTheRuntimeDoes(std::string_view file, const storage::TFileQV& container) {
    using executable::format::kTrailerSize;
    const std::string_view trailer = file.size() < kTrailerSize ? file : file.substr(file.size() - kTrailerSize);
    const std::uint32_t start = executable::format::AppendedDataStart(trailer, file.size());
    const std::string_view image = file.substr(start);
    const executable::format::ExecutableContents contents =
        executable::format::ReadExecutableContents(image, container, start);
    (void)executable::format::WindowsLoadedBy(contents.initText);
    const std::string_view data = image.substr(0, image.size() - kTrailerSize);
    for (const executable::format::WindowBlock& window : contents.windows) {
        const std::string payload = executable::format::ReadBlock(data, window.offset, container, start);
        fuzz::Expect(payload.size() <= file.size(), "a block is never larger than the file");
        try {
            (void)executable::format::ReadLeadingWindow(payload);
        } catch (const platform::stream::StreamError&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const unsigned mode = data[0];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kProjectSignature));
    container.FixSeed(static_cast<std::uint16_t>(mode >> 1));

    if (mode & 1) {
        try {
            ReadAsTheRuntimeDoes(rest, container);
        } catch (const executable::format::LayoutError&) {
        }
        return 0;
    }

    const std::vector<std::string_view> parts = fuzz::SplitParts(rest, 2 + kMaxWindows);
    executable::format::ExecutableImage image(std::string(parts[0]), container);
    const std::string_view initText = parts.size() > 1 ? parts[1] : std::string_view();
    image.AppendBlock(initText);
    std::vector<executable::format::WindowBlock> windows;
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string name = platform::codepage::utf8ToCp949("창") + std::to_string(i - 2);
        windows.push_back({name, image.AppendBlock(parts[i]), i % 2 == 0});
    }
    image.Finish(windows);

    const executable::format::ExecutableContents contents = executable::format::ReadExecutableContents(image.Bytes(), container);
    fuzz::Expect(contents.templateSize == parts[0].size(), "the runtime's size reads back");
    fuzz::Expect(contents.initText == initText, "the init text reads back");
    fuzz::Expect(contents.windows.size() == windows.size(), "every window reads back");
    const std::string_view bytes = image.Bytes();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const executable::format::WindowBlock& window = contents.windows[i];
        fuzz::Expect(window.name == windows[i].name && window.offset == windows[i].offset &&
                         window.visible == windows[i].visible,
                     "a window's line reads back");
        fuzz::Expect(executable::format::ReadBlock(bytes.substr(0, bytes.size() - executable::format::kTrailerSize), window.offset, container) ==
                         parts[i + 2],
                     "a window's block reads back");
    }
    ReadAsTheRuntimeDoes(bytes, container);
    return 0;
}
