/*
 * ProgramData reads the data appended behind the runtime in the program's own file. The
 * constructor finds where that data starts from the trailer, loads only that tail as image_ and
 * parses the contents from it. findWindow, windowPayload and describe then work from the parsed
 * contents and image_ without reading the file again.
 */
#include "runtime/program_data.h"

#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "storage/file_bytes.h"

#include <stdexcept>

namespace hanu::runtime {

namespace {

// Any nonzero error code from the range read becomes a std::runtime_error carrying the open-error
// message for the path.
std::string ReadRange(const std::string& path, std::uint64_t offset, std::size_t count) {
    std::string bytes;
    if (const int error = storage::ReadFileRange(path, offset, count, bytes); error != 0)
        throw std::runtime_error(storage::OpenErrorMessage(path, error));
    return bytes;
}

} // namespace

// Only what lies behind the runtime is read: the runtime itself is many times the data.
ProgramData::ProgramData(const std::string& path) {
    std::uint64_t size = 0;
    if (const int error = storage::FileSize(path, size); error != 0)
        throw std::runtime_error(storage::OpenErrorMessage(path, error));
    // A file shorter than the trailer is read from offset 0; AppendedDataStart gets the real size
    // to judge the result.
    const std::uint64_t trailerAt = size < executable::format::kTrailerSize ? 0 : size - executable::format::kTrailerSize;
    start_ = executable::format::AppendedDataStart(ReadRange(path, trailerAt, executable::format::kTrailerSize), size);
    image_ = ReadRange(path, start_, static_cast<std::size_t>(size - start_));
    container_.SetDataHeader(std::string(storage::kProjectSignature));
    contents_ = executable::format::ReadExecutableContents(image_, container_, start_);
}

const executable::format::WindowBlock* ProgramData::findWindow(std::string_view name) const {
    for (const executable::format::WindowBlock& window : contents_.windows) {
        if (platform::SameName(window.name, name))
            return &window;
    }
    return nullptr;
}

std::string ProgramData::windowPayload(const executable::format::WindowBlock& window) const {
    // The trailer is cut from the image, so the block is read only from the data before it; start_
    // is passed along as the image's place in the file.
    return executable::format::ReadBlock(
        std::string_view(image_).substr(0, image_.size() - executable::format::kTrailerSize), window.offset,
        container_, start_);
}

std::string ProgramData::describe() const {
    std::string report = "init text:\n";
    std::string init = platform::codepage::cp949ToUtf8Lossy(contents_.initText);
    // Each CRLF loses its CR, so "a\r\nb" becomes "a\nb"; the next search starts at the kept LF.
    for (std::size_t at = init.find("\r\n"); at != std::string::npos; at = init.find("\r\n", at))
        init.erase(at, 1);
    report += init;
    // The newline keeps "windows:" on its own line; an empty init text adds nothing.
    if (!init.empty() && init.back() != '\n')
        report += '\n';
    report += "windows:\n";
    for (const executable::format::WindowBlock& window : contents_.windows) {
        report += platform::codepage::cp949ToUtf8Lossy(window.name) + " offset " + std::to_string(window.offset) +
                  (window.visible ? " shown\n" : " hidden\n");
    }
    return report;
}

} // namespace hanu::runtime
