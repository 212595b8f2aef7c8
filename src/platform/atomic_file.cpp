/*
 * Writes a file by way of a temporary sibling. The constructor creates it with mkstemp, writes
 * every byte, sets its mode and fsyncs it; Commit then renames it over the target, with a symbolic
 * link resolved first. The temporary path doubles as state: it is cleared when the constructor
 * gives up, and the destructor unlinks it unless Commit succeeded.
 */
#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace hanu::platform {
namespace {

constexpr mode_t kNewFileMode = 0644;

[[noreturn]] void Fail(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

// A symbolic link is replaced by the path it resolves to, so the rename replaces the named file
// and the link is kept. On any error the given path is used as it is.
std::string ResolveLink(const std::string& linkOrPath) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(linkOrPath, ec))
        return linkOrPath;
    const std::filesystem::path named = std::filesystem::weakly_canonical(linkOrPath, ec);
    return ec ? linkOrPath : named.string();
}

mode_t ModeFor(const std::string& target, std::optional<std::filesystem::perms> permissions) {
    if (permissions)
        return static_cast<mode_t>(*permissions & std::filesystem::perms::mask);
    struct stat existing {};
    // The existing mode is kept with owner write added: a 0444 file is written back as 0644.
    return stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) | S_IWUSR : kNewFileMode;
}

} // namespace

PendingFile::PendingFile(const std::string& target, std::string_view bytes,
                         std::optional<std::filesystem::perms> permissions)
    : target_(ResolveLink(target)), temporary_(target_ + ".XXXXXX") {
    const int fd = mkstemp(temporary_.data());
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(error, target_);
    }
    // Closes the descriptor if it is still open, removes the temporary file, clears its path and
    // throws with the saved error.
    auto abandon = [&](int error, bool open) {
        if (open)
            close(fd);
        unlink(temporary_.c_str());
        temporary_.clear();
        Fail(error, target_);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked, so the loop continues from `done`; an interrupted
        // call is retried.
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno, true);
        }
        done += static_cast<std::size_t>(n);
    }
    if (fchmod(fd, ModeFor(target_, permissions)) != 0 || fsync(fd) != 0)
        abandon(errno, true);
    // close has already released the descriptor even when it fails, so it is not closed a second
    // time.
    if (close(fd) != 0)
        abandon(errno, false);
}

PendingFile::~PendingFile() {
    if (!committed_ && !temporary_.empty())
        unlink(temporary_.c_str());
}

void PendingFile::Commit() {
    if (committed_)
        return;
    // On failure committed_ stays false, so the destructor still removes the temporary file.
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        Fail(errno, target_);
    committed_ = true;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // The temporary object commits at once, and its destructor cleans up if the rename throws.
    PendingFile(path, bytes).Commit();
}

} // namespace hanu::platform
