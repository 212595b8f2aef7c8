/*
 * Turns the Linux mount table into drive information. ParseMounts splits each line of
 * /proc/self/mounts into device, mount point and file-system type. KindOfMount and HoldsFiles
 * classify a mount by fixed lists of type names and folder prefixes, and MountOfPath picks the
 * mount a path lies on. ReadMounts supplies the live table; the other functions work on any parsed
 * list.
 */
#include "platform/drive_kinds.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace hanu::platform {
namespace {

using namespace std::string_view_literals;

constexpr std::array kOptical = {"iso9660"sv, "udf"sv};
constexpr std::array kNetwork = {"nfs"sv,   "nfs4"sv,       "cifs"sv,         "smb3"sv,       "smbfs"sv,
                                 "ncpfs"sv, "afs"sv,        "sshfs"sv,        "fuse.sshfs"sv, "davfs"sv,
                                 "9p"sv,    "fuse.davfs2"sv, "fuse.rclone"sv, "glusterfs"sv,  "ceph"sv};
constexpr std::array kMemory = {"tmpfs"sv, "ramfs"sv};
// Kernel interfaces and other mounts without files of their own.
constexpr std::array kInterfaces = {"proc"sv,       "sysfs"sv,     "devtmpfs"sv,    "devpts"sv,    "cgroup"sv,
                                    "cgroup2"sv,    "securityfs"sv, "debugfs"sv,    "tracefs"sv,   "pstore"sv,
                                    "bpf"sv,        "mqueue"sv,    "hugetlbfs"sv,   "configfs"sv,  "fusectl"sv,
                                    "binfmt_misc"sv, "autofs"sv,   "efivarfs"sv,    "rpc_pipefs"sv, "nsfs"sv,
                                    "fuse.gvfsd-fuse"sv, "fuse.portal"sv, "selinuxfs"sv};
// Where the desktop mounts removable media.
constexpr std::array kRemovableFolders = {"/media/"sv, "/run/media/"sv};
constexpr std::string_view kMountsFile = "/proc/self/mounts";
constexpr int kOctalDigits = 3;
constexpr int kOctalBase = 8;

template <std::size_t N>
bool Listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Unescaped(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // An escape needs a backslash and three octal digits, all inside the field, so a backslash
        // near the end is copied as it stands.
        const bool octal = field[i] == '\\' && i + kOctalDigits < field.size() &&
                           std::all_of(field.begin() + static_cast<long>(i) + 1,
                                       field.begin() + static_cast<long>(i) + 1 + kOctalDigits,
                                       [](char c) { return c >= '0' && c <= '7'; });
        if (octal) {
            int value = 0;
            for (int d = 1; d <= kOctalDigits; ++d)
                value = value * kOctalBase + (field[i + static_cast<std::size_t>(d)] - '0');
            out += static_cast<char>(value);
            i += kOctalDigits;
        } else {
            out += field[i];
        }
    }
    return out;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

DriveKind KindOfMount(const Mount& mount) {
    // Type lists are checked before the folder, so an iso9660 disc mounted under /media/ is still
    // a CD-ROM.
    if (Listed(kOptical, mount.fileSystem))
        return DriveKind::CdRom;
    if (Listed(kNetwork, mount.fileSystem))
        return DriveKind::Remote;
    if (Listed(kMemory, mount.fileSystem))
        return DriveKind::RamDisk;
    // The appended slash and the longer-than-prefix test make /media/usb and /run/media/user/usb
    // removable, while /media itself stays fixed.
    const std::string folder = mount.mountPoint + "/";
    if (std::any_of(kRemovableFolders.begin(), kRemovableFolders.end(),
                    [&folder](std::string_view prefix) { return StartsWith(folder, prefix) && folder.size() > prefix.size(); }))
        return DriveKind::Removable;
    return DriveKind::Fixed;
}

bool HoldsFiles(const Mount& mount) { return !Listed(kInterfaces, mount.fileSystem); }

std::vector<Mount> ParseMounts(std::string_view text) {
    std::vector<Mount> mounts;
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        Mount mount;
        // Fields are split on whitespace, which is why the table escapes spaces. Lines with fewer
        // than three fields are skipped, and the type field is not unescaped.
        if (fields >> mount.device >> mount.mountPoint >> mount.fileSystem) {
            mount.device = Unescaped(mount.device);
            mount.mountPoint = Unescaped(mount.mountPoint);
            mounts.push_back(std::move(mount));
        }
    }
    return mounts;
}

std::vector<Mount> ReadMounts() {
    std::ifstream file{std::string(kMountsFile)};
    if (!file)
        return {};
    std::ostringstream text;
    // The whole table is read into one string before parsing.
    text << file.rdbuf();
    return ParseMounts(text.str());
}

const Mount* MountOfPath(const std::vector<Mount>& mounts, std::string_view path) {
    const Mount* best = nullptr;
    for (const Mount& mount : mounts) {
        const std::string_view point = mount.mountPoint;
        // The slash test stops /home from counting as above /home2/file; the root mount is above
        // every path.
        const bool above = point == "/" || path == point ||
                           (StartsWith(path, point) && path.size() > point.size() && path[point.size()] == '/');
        // A later mount over the same folder hides the earlier one.
        if (above && (!best || point.size() >= best->mountPoint.size()))
            best = &mount;
    }
    return best;
}

} // namespace hanu::platform
