#include "platform/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace hanu::platform {
namespace {

[[noreturn]] void Fail(int error, const std::string& path) {
    throw std::system_error(error, std::generic_category(), path);
}

} // namespace

void WriteFileAtomically(const std::string& linkOrPath, std::string_view bytes) {
    // A link keeps pointing where it did: the file it names is the one replaced.
    std::error_code ec;
    const std::string path = std::filesystem::is_symlink(linkOrPath, ec)
                                 ? std::filesystem::weakly_canonical(linkOrPath, ec).string()
                                 : linkOrPath;
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        Fail(errno, path);
    auto abandon = [&](int error) {
        close(fd);
        unlink(temp.c_str());
        Fail(error, path);
    };
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    // Keep the permissions an existing file had; a new file gets the usual ones.
    struct stat existing {};
    const mode_t mode = stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) | S_IWUSR : 0644;
    if (fchmod(fd, mode) != 0 || fsync(fd) != 0)
        abandon(errno);
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        Fail(error, path);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        Fail(error, path);
    }
}

} // namespace hanu::platform
