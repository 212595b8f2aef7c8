/*
 * Stores and loads LZH-compressed streams as whole files. Compression builds the complete image in
 * memory first and then hands it to an atomic file write; expansion reads the file whole and
 * expands it. A failed file step becomes FileError with the path followed by a CP949 message, and
 * damage found while expanding is rethrown with the path in front.
 */
#include "storage/lzhn.h"

#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "storage/file_bytes.h"
#include "storage/lzh_coder.h"
#include "storage/storage_error.h"

#include <system_error>

namespace hanu::storage {
namespace {

// The component's messages follow the path directly.
const std::string& CannotCreateText() {
    static const std::string text = platform::codepage::utf8ToCp949("파일을 만들 수 없습니다.");
    return text;
}

const std::string& CannotOpenText() {
    static const std::string text = platform::codepage::utf8ToCp949("파일을 열 수 없습니다.");
    return text;
}

} // namespace

bool TLzhn::CompressStreamToFile(std::string_view stream, const std::string& path) const {
    // Compressing before the write means an input too long for the length header throws
    // StorageError before the file is touched.
    const std::string image = lzh::Compress(stream);
    try {
        platform::WriteFileAtomically(path, image);
    } catch (const std::system_error&) {
        throw FileError(PathForMessage(path) + CannotCreateText());
    }
    return true;
}

bool TLzhn::ExpandFileToStream(const std::string& path, std::string& stream) const {
    stream.clear();
    std::string image;
    if (ReadWholeFile(path, image) != 0)
        throw FileError(PathForMessage(path) + CannotOpenText());
    try {
        stream = lzh::Expand(image);
    } catch (const DamagedDataError& e) {
        throw DamagedDataError(PathForMessage(path) + ": " + e.what());
    }
    return true;
}

} // namespace hanu::storage
