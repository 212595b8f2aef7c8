// The kinds of drive the classic system told apart, for the mounted file systems of Linux,
// which stand for drives here: a read-only optical file system is a CD-ROM drive, a network
// file system a remote drive, tmpfs a RAM disk, whatever is mounted under the desktop's
// removable-media folders a removable drive, and every other file system a fixed disk.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hanu::platform {

// The classic codes of the drive kinds (디스크정보 returns them).
enum class DriveKind : int { Unknown = 0, Missing = 1, Removable = 2, Fixed = 3, Remote = 4, CdRom = 5, RamDisk = 6 };

struct Mount {
    std::string device;
    std::string mountPoint;
    std::string fileSystem;
};

// The kind of a mounted file system.
DriveKind KindOfMount(const Mount& mount);
// Whether a mounted file system holds files of its own (not a kernel interface such as proc,
// sysfs or cgroup), so that it can stand for a drive.
bool HoldsFiles(const Mount& mount);

// The mounts listed in the text of /proc/self/mounts (octal escapes such as "\040" undone).
std::vector<Mount> ParseMounts(std::string_view text);
// The mounts of this process now; empty when the table cannot be read.
std::vector<Mount> ReadMounts();
// The mount that holds `path` (an absolute path): the one with the longest mount point that
// is `path` or above it. Null when none does.
const Mount* MountOfPath(const std::vector<Mount>& mounts, std::string_view path);

} // namespace hanu::platform
