/*
 * Keeps open descriptors in a table indexed by handle minus one, each with bytes read ahead and a
 * count of those the program has taken. read and readLine draw on that buffer and refill it
 * through readAhead. write and seek first call settle, which seeks back over the untaken bytes. A
 * closed slot holds fd -1, and the next open reuses it.
 */
#include "runtime/core/lib/file_handles.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace hanu::runtime::core {

namespace {

constexpr int kFileMode = 0644;
constexpr std::size_t kBlock = 16384;
constexpr double kFailed = -1.0;
constexpr std::string_view kLineBreaks = "\r\n";

} // namespace

FileHandles::~FileHandles() {
    for (const OpenFile& file : files_) {
        if (file.fd >= 0)
            ::close(file.fd);
    }
}

int FileHandles::open(const std::filesystem::path& path, int flags) {
    // O_CLOEXEC keeps the descriptor out of child processes; the mode matters only when the flags
    // create the file.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC, kFileMode);
    if (fd < 0)
        return -1;
    // The lowest free slot is reused: with handles 1 to 3 open and 2 closed, the next open returns
    // 2.
    const auto free = std::find_if(files_.begin(), files_.end(), [](const OpenFile& file) { return file.fd < 0; });
    if (free != files_.end()) {
        *free = OpenFile{fd, {}, 0};
        return static_cast<int>(free - files_.begin()) + 1;
    }
    files_.push_back(OpenFile{fd, {}, 0});
    return static_cast<int>(files_.size());
}

const FileHandles::OpenFile* FileHandles::find(double handle) const {
    // The negated test also rejects NaN; fractions, values below 1 and values past the table name
    // no handle.
    if (!(handle >= 1.0) || handle != std::floor(handle) || handle > static_cast<double>(files_.size()))
        return nullptr;
    const OpenFile& file = files_[static_cast<std::size_t>(handle) - 1];
    return file.fd >= 0 ? &file : nullptr;
}

FileHandles::OpenFile* FileHandles::find(double handle) {
    return const_cast<OpenFile*>(std::as_const(*this).find(handle));
}

bool FileHandles::isOpen(double handle) const { return find(handle) != nullptr; }

void FileHandles::close(double handle) {
    if (OpenFile* file = find(handle)) {
        ::close(file->fd);
        *file = OpenFile{};
    }
}

bool FileHandles::readAhead(OpenFile& file) {
    // Taken bytes are dropped before the buffer grows, so it holds at most the untaken rest plus
    // one block; a failed read counts as zero bytes.
    if (file.used > 0) {
        file.ahead.erase(0, file.used);
        file.used = 0;
    }
    const std::size_t kept = file.ahead.size();
    file.ahead.resize(kept + kBlock);
    const ssize_t got = ::read(file.fd, file.ahead.data() + kept, kBlock);
    file.ahead.resize(kept + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
    return got > 0;
}

void FileHandles::settle(OpenFile& file) {
    // After a 16384-byte block of which 10 were taken, this moves the descriptor back 16374, to
    // where the program stopped.
    if (file.unread() > 0)
        ::lseek(file.fd, -static_cast<off_t>(file.unread()), SEEK_CUR);
    file.ahead.clear();
    file.used = 0;
}

std::string FileHandles::read(double handle, std::size_t count) {
    std::string bytes;
    OpenFile* file = find(handle);
    if (!file)
        return bytes;
    while (bytes.size() < count) {
        if (file->unread() == 0 && !readAhead(*file))
            break;
        const std::size_t take = std::min(count - bytes.size(), file->unread());
        bytes.append(file->ahead, file->used, take);
        file->used += take;
    }
    return bytes;
}

std::string FileHandles::readLine(double handle) {
    std::string line;
    OpenFile* file = find(handle);
    if (!file)
        return line;
    for (;;) {
        if (file->unread() == 0 && !readAhead(*file))
            return line;
        const std::size_t end = file->ahead.find_first_of(kLineBreaks, file->used);
        if (end == std::string::npos) {
            line.append(file->ahead, file->used);
            file->used = file->ahead.size();
            continue;
        }
        line.append(file->ahead, file->used, end - file->used);
        // If the CR was the block's last byte, readAhead drops the taken bytes and sets used to 0,
        // so the peek sees the new block's first byte.
        file->used = end + 1;
        // A CR may be followed by the LF of a CR LF, also in the next block.
        if (file->ahead[end] == '\r' && (file->unread() > 0 || readAhead(*file)) && file->ahead[file->used] == '\n')
            ++file->used;
        return line;
    }
}

double FileHandles::write(double handle, std::string_view bytes) {
    OpenFile* target = find(handle);
    if (!target)
        return kFailed;
    // Another handle of the same file must not read what it read ahead before this write.
    for (OpenFile& file : files_) {
        if (file.fd >= 0)
            settle(file);
    }
    std::size_t done = 0;
    // write(2) may take fewer bytes than asked, so it repeats for the rest; an error gives -1 even
    // after some bytes went out.
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(target->fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0)
            return kFailed;
        done += static_cast<std::size_t>(wrote);
    }
    return static_cast<double>(done);
}

double FileHandles::seek(double handle, double offset, Origin origin) {
    // Indexed by the Origin's value, so the enum order must stay Start, Current, End.
    static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
    OpenFile* file = find(handle);
    if (!file)
        return kFailed;
    // Settling first makes Current count from the program's position, not from the end of what was
    // read ahead.
    settle(*file);
    const off_t at = ::lseek(file->fd, static_cast<off_t>(offset), kWhence[static_cast<int>(origin)]);
    return at < 0 ? kFailed : static_cast<double>(at);
}

} // namespace hanu::runtime::core
