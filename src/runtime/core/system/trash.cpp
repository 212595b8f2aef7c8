/*
 * Moves a file or folder into a freedesktop-style trash below a data folder. It checks that the
 * source exists, creates Trash/files and Trash/info, and picks a name free in both. It then writes
 * the .trashinfo record atomically and moves the file, removing the record again when the move
 * fails.
 */
#include "runtime/core/system/trash.h"

#include "platform/atomic_file.h"

#include <cstdio>
#include <string>

namespace hanu::runtime::core {
namespace {

namespace fs = std::filesystem;

constexpr char kInfoSuffix[] = ".trashinfo";
constexpr int kMostNames = 10000;

// A path written into the record: bytes outside the unreserved set as %XX.
std::string PercentEncoded(const std::string& path) {
    std::string out;
    for (const unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string LocalTime(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    return text;
}

} // namespace

bool MoveToTrashIn(const fs::path& file, const fs::path& dataFolder, std::time_t when) {
    std::error_code error;
    // Uses symlink_status, so a dangling symbolic link still counts as present.
    if (!fs::exists(fs::symlink_status(file, error)))
        return false;
    const fs::path trash = dataFolder / "Trash";
    fs::create_directories(trash / "files", error);
    fs::create_directories(trash / "info", error);
    if (error)
        return false;
    const fs::path absolute = fs::absolute(file, error).lexically_normal();
    // The first free name: the file's own, then "name.2.ext", "name.3.ext" …
    std::string name = absolute.filename().string();
    // A name is taken when either a file or a record by that name exists; "report.txt" then tries
    // "report.2.txt", then "report.3.txt".
    for (int n = 2; n <= kMostNames && (fs::exists(trash / "files" / name, error) ||
                                        fs::exists(trash / "info" / (name + kInfoSuffix), error));
         ++n)
        name = absolute.stem().string() + "." + std::to_string(n) + absolute.extension().string();
    const fs::path info = trash / "info" / (name + kInfoSuffix);
    try {
        platform::WriteFileAtomically(info.string(), "[Trash Info]\nPath=" + PercentEncoded(absolute.string()) +
                                                         "\nDeletionDate=" + LocalTime(when) + "\n");
    } catch (const std::exception&) {
        return false;
    }
    const fs::path target = trash / "files" / name;
    fs::rename(absolute, target, error);
    // rename fails across file systems; the source is removed only after the recursive copy has
    // succeeded.
    if (error) {
        // Another file system: copied, then removed.
        error.clear();
        fs::copy(absolute, target, fs::copy_options::recursive, error);
        if (!error)
            fs::remove_all(absolute, error);
    }
    // Drops the record so that none is left for a file that never arrived.
    if (error) {
        fs::remove(info, error);
        return false;
    }
    return true;
}

} // namespace hanu::runtime::core
