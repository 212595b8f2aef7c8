/*
 * PendingProgramFile writes a program's bytes to a temporary file beside the target, makes it
 * executable and syncs it to disk, then waits for PutInPlace to rename it over the target. If any
 * step of the constructor fails, it removes the temporary file, clears its path and throws
 * std::system_error naming the target. The destructor removes a temporary file that was never put
 * in place, so an abandoned build leaves nothing behind.
 */
#include "build/program_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace hanu::build {
namespace {

// rwxr-xr-x: a program anybody may start, only its owner change.
constexpr mode_t kProgramMode = S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;

[[noreturn]] void Fail(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

} // namespace

PendingProgramFile::PendingProgramFile(std::string target, std::string_view bytes)
    : target_(std::move(target)), temporary_(target_ + ".XXXXXX") {
    // mkstemp replaces the trailing XXXXXX in the string itself, so temporary_ holds the real path
    // afterwards; on failure it is cleared, so the destructor unlinks nothing.
    const int fd = mkstemp(temporary_.data());
    if (fd < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(error, target_);
    }
    auto abandon = [&](int error) {
        close(fd);
        unlink(temporary_.c_str());
        temporary_.clear();
        Fail(error, target_);
    };
    std::size_t done = 0;
    // write may take fewer bytes than asked, so the loop resumes at the first byte not yet
    // written; a call interrupted by a signal is retried.
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (fchmod(fd, kProgramMode) != 0 || fsync(fd) != 0)
        abandon(errno);
    // A failed close can still lose data, so it is treated like a failed write: the temporary file
    // is removed and the target left untouched.
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temporary_.c_str());
        temporary_.clear();
        Fail(error, target_);
    }
}

PendingProgramFile::~PendingProgramFile() {
    if (!placed_ && !temporary_.empty())
        unlink(temporary_.c_str());
}

bool PendingProgramFile::PutInPlace() {
    // A second call returns the first result without renaming again; a file whose temporary path
    // was cleared reports false.
    if (placed_ || temporary_.empty())
        return placed_;
    placed_ = std::rename(temporary_.c_str(), target_.c_str()) == 0;
    return placed_;
}

} // namespace hanu::build
