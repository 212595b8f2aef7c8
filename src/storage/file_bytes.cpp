/*
 * Reads whole files or byte ranges with POSIX open, read and pread, and reports failures as the
 * errno value instead of throwing. Each reader closes its descriptor before returning and leaves
 * the output empty on failure. The message helpers put a path into English error text after
 * converting it to CP949 when it can.
 */
#include "storage/file_bytes.h"

#include "platform/codepage.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace hanu::storage {

bool FileExists(const std::string& path) {
    std::error_code error;
    // The empty path is refused before the filesystem call, and the error_code overload turns an
    // unreadable path into false rather than an exception.
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

int ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    // The size from fstat only reserves memory; a file reporting size 0, such as a pipe, is still
    // read to its end in chunks.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    constexpr std::size_t kChunk = 1 << 16;
    int error = 0;
    for (;;) {
        const std::size_t used = bytes.size();
        // Grow by 64 KiB, read into the tail, then shrink to what arrived; a 100000-byte file
        // reads 65536, then 34464, then 0, which ends the loop.
        bytes.resize(used + kChunk);
        const ssize_t n = read(fd, bytes.data() + used, kChunk);
        if (n < 0 && errno == EINTR) {
            // An interrupted read is retried with the size restored, so no zero bytes are left in
            // the buffer.
            bytes.resize(used);
            continue;
        }
        bytes.resize(used + (n > 0 ? static_cast<std::size_t>(n) : 0));
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
    }
    close(fd);
    // On failure the partial content is dropped, so callers never see half a file.
    if (error != 0)
        bytes.clear();
    return error;
}

int FileSize(const std::string& path, std::uint64_t& size) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return errno;
    size = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int ReadFileRange(const std::string& path, std::uint64_t offset, std::size_t count, std::string& bytes) {
    // The buffer is zero-filled to count first; a short read at the file's end is trimmed below,
    // so offset 90 and count 20 in a 100-byte file gives 10 bytes.
    bytes.assign(count, '\0');
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        bytes.clear();
        return errno;
    }
    std::size_t done = 0;
    int error = 0;
    while (done < count) {
        const ssize_t n = pread(fd, bytes.data() + done, count - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    bytes.resize(error != 0 ? 0 : done);
    return error;
}

std::string PathForMessage(const std::string& path) {
    // Text that is not valid UTF-8 is returned unchanged, as is a name the conversion rejects.
    if (!platform::codepage::isValidUtf8(path))
        return path;
    try {
        return platform::codepage::utf8ToCp949(path);
    } catch (const platform::codepage::ConversionError&) {
        return path;
    }
}

std::string OpenErrorMessage(const std::string& path, int error) {
    return "Cannot open file \"" + PathForMessage(path) + "\": " + std::strerror(error);
}

std::string CreateErrorMessage(const std::string& path, const std::string& reason) {
    return "Cannot create file \"" + PathForMessage(path) + "\": " + reason;
}

} // namespace hanu::storage
