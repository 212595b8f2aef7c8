// Files and folders (entries 52, 56-61, 81-102, 105 and 106 without their dialogs): facts about
// files, copies, removals, path parts and the current folder. Every path goes through the
// system layer, which maps the program's paths onto the file system.
#include "runtime/core/lib/builtin.h"
#include "runtime/core/lib/day_number.h"
#include "runtime/core/lib/library_state.h"
#include "runtime/core/system/system_layer.h"
#include "runtime/core/vm/run_error.h"
#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "storage/file_bytes.h"
#include "storage/lzhn.h"

#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hanu::runtime::core {

namespace {

// Returned as a number by the facts below (date, attributes, size, folder size, free and total
// space) when the path cannot be read, so a program can tell a failure from a real zero.
constexpr double kMissing = -1.0;
// The bits fileAttributes adds up; setFileAttributes reads back only this one.
constexpr int kReadOnlyBit = 1;
constexpr int kHiddenBit = 2;
constexpr int kFolderBit = 16;
constexpr int kArchiveBit = 32;
// searchFile splits its folder list at either character, so "a;b:c" names three folders.
constexpr std::string_view kSearchSeparators = ";:";
// Added by makeShortcut when the link path does not already end in it.
constexpr char kDesktopExtension[] = ".desktop";

// Turns text argument i into a host path through the system layer; every file operation below
// reads its paths this way, while the path-part functions further down work on the raw text
// instead.
fs::path pathArg(BuiltinCall& c, std::size_t i) { return c.services.system().hostPath(TextArgument(c, i)); }
Value truth(bool b) { return Value::truth(b); }

// True only for a regular file the running process may execute; a folder with its search bit set
// still gives false because it is not a regular file.
Value isExecutable(BuiltinCall& c) {
    std::error_code error;
    const fs::path path = pathArg(c, 0);
    return truth(fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0);
}

// Reads the whole source into memory, then writes it compressed to the second path; a nonzero read
// status or any exception from reading or compressing gives false instead of a run error.
Value compressFile(BuiltinCall& c) {
    try {
        std::string stream;
        if (storage::ReadWholeFile(pathArg(c, 0).string(), stream) != 0)
            return truth(false);
        return truth(storage::TLzhn().CompressStreamToFile(stream, pathArg(c, 1).string()));
    } catch (const std::exception&) {
        return truth(false);
    }
}

// The whole expansion happens in memory before anything is written to the second path, so an
// expansion that throws leaves the target untouched; any exception gives false.
Value expandFile(BuiltinCall& c) {
    try {
        std::string stream;
        storage::TLzhn().ExpandFileToStream(pathArg(c, 0).string(), stream);
        platform::WriteFileAtomically(pathArg(c, 1).string(), stream);
        return truth(true);
    } catch (const std::exception&) {
        return truth(false);
    }
}

// An existing target is overwritten; the result is true only when copy_file reports a copy and
// sets no error code, so a missing source gives false rather than throwing.
Value copyFile(BuiltinCall& c) {
    std::error_code error;
    return truth(fs::copy_file(pathArg(c, 0), pathArg(c, 1), fs::copy_options::overwrite_existing, error) && !error);
}

// Deletes the folder with everything in it, but only when the path is a folder, so a file path is
// left alone; errors are swallowed and nothing is returned, so the program cannot tell success
// from failure.
Value removeFolder(BuiltinCall& c) {
    std::error_code error;
    const fs::path folder = pathArg(c, 0);
    if (fs::is_directory(folder, error))
        fs::remove_all(folder, error);
    return {};
}

// Copies the tree recursively into the second path, replacing files that already exist there; a
// source that is not a folder gives false.
Value copyFolder(BuiltinCall& c) {
    std::error_code error;
    const fs::path from = pathArg(c, 0);
    if (!fs::is_directory(from, error))
        return truth(false);
    fs::copy(from, pathArg(c, 1), fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return truth(!error);
}

// Sums the sizes of the regular files anywhere below the folder; folders that deny access are
// skipped, and an iteration error ends the walk with the total counted so far. Example: files of
// 100 and 250 bytes in nested folders give 350.
Value folderSize(BuiltinCall& c) {
    std::error_code error;
    const fs::path folder = pathArg(c, 0);
    if (!fs::is_directory(folder, error))
        return Value::number(kMissing);
    double total = 0;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end; it.increment(error)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError))
            total += static_cast<double>(it->file_size(sizeError));
    }
    return Value::number(total);
}

// Uses the modification time, converted from Unix seconds to the library's day number; a path stat
// cannot read gives -1.
Value fileDate(BuiltinCall& c) {
    struct stat facts {};
    if (::stat(pathArg(c, 0).c_str(), &facts) != 0)
        return Value::number(kMissing);
    return Value::number(DayNumberOfUnixTime(static_cast<double>(facts.st_mtime)));
}

// Sets only the modification time: the first timespec carries UTIME_OMIT, so the access time is
// kept, and the day number becomes whole Unix seconds with no nanoseconds. With flags 0 a link is
// followed to what it points to.
Value setFileDate(BuiltinCall& c) {
    const auto when = static_cast<std::time_t>(UnixTimeOfDayNumber(NumberArgument(c, 1)));
    const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
    return truth(::utimensat(AT_FDCWD, pathArg(c, 0).c_str(), times, 0) == 0);
}

// True only for a regular file, following links; a folder of that name gives false.
Value fileExists(BuiltinCall& c) {
    std::error_code error;
    return truth(fs::is_regular_file(pathArg(c, 0), error));
}

// Bits: 1 when the owner lacks write permission, 2 for a name starting with '.', 16 for a folder,
// 32 for a regular file. Example: a writable regular file named ".profile" gives 2 + 32 = 34, a
// folder without owner write gives 1 + 16 = 17. fs::status follows links, so a link reports its
// target.
Value fileAttributes(BuiltinCall& c) {
    const fs::path path = pathArg(c, 0);
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status))
        return Value::number(kMissing);
    int bits = 0;
    if ((status.permissions() & fs::perms::owner_write) == fs::perms::none)
        bits |= kReadOnlyBit;
    if (path.filename().string().starts_with('.'))
        bits |= kHiddenBit;
    if (fs::is_directory(status))
        bits |= kFolderBit;
    if (fs::is_regular_file(status))
        bits |= kArchiveBit;
    return Value::number(bits);
}

// Only bit 1 of the argument matters: when set, owner write permission is removed, otherwise it is
// added; the hidden, folder and archive bits are ignored. Example: 33 has bit 1 and makes the file
// read-only, 32 makes it writable again.
Value setFileAttributes(BuiltinCall& c) {
    const bool readOnly = (static_cast<long long>(NumberArgument(c, 1)) & kReadOnlyBit) != 0;
    std::error_code error;
    fs::permissions(pathArg(c, 0), fs::perms::owner_write,
                    readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    return truth(!error);
}

// Only regular files have a size here; folders, missing paths and a failing size query give -1.
Value fileSize(BuiltinCall& c) {
    std::error_code error;
    const fs::path path = pathArg(c, 0);
    if (!fs::is_regular_file(path, error))
        return Value::number(kMissing);
    const auto size = fs::file_size(path, error);
    return Value::number(error ? kMissing : static_cast<double>(size));
}

Value deleteFile(BuiltinCall& c) {
    std::error_code error;
    const fs::path path = pathArg(c, 0);
    // A folder is no file; a link is removed itself, not what it points to.
    const fs::file_status status = fs::symlink_status(path, error);
    return truth((fs::is_regular_file(status) || fs::is_symlink(status)) && fs::remove(path, error));
}

// True when the rename reports no error code; nothing is checked beforehand.
Value renameFile(BuiltinCall& c) {
    std::error_code error;
    fs::rename(pathArg(c, 0), pathArg(c, 1), error);
    return truth(!error);
}

// Path parts work on the text as the program wrote it, with either separator.
std::size_t lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// Position of the last '.' in the final path part, or npos. Examples: "dir/file.txt" gives 8;
// "a.b/c" gives npos because the dot lies before the separator; ".bashrc" gives 0, so the whole
// name counts as its extension.
std::size_t extensionStart(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = lastSeparator(path);
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string::npos;
    return dot;
}

// Replaces everything from the extension's dot, or appends when there is none: "a/b.txt" and "a/b"
// with ".bak" both give "a/b.bak". The new extension must bring its own dot.
Value changeExtension(BuiltinCall& c) {
    const std::string& path = TextArgument(c, 0);
    const std::size_t dot = extensionStart(path);
    return Value::text((dot == std::string::npos ? path : path.substr(0, dot)) + TextArgument(c, 1));
}

// Keeps the trailing separator: "C:\x\y.txt" gives "C:\x\"; a bare name gives empty text.
Value folderPart(BuiltinCall& c) {
    const std::string& path = TextArgument(c, 0);
    const std::size_t slash = lastSeparator(path);
    return Value::text(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

// Everything after the last separator, or the whole text when there is none.
Value namePart(BuiltinCall& c) {
    const std::string& path = TextArgument(c, 0);
    const std::size_t slash = lastSeparator(path);
    return Value::text(slash == std::string::npos ? path : path.substr(slash + 1));
}

// Includes the dot and only the last extension: "a/b.tar.gz" gives ".gz"; no extension gives empty
// text.
Value extensionPart(BuiltinCall& c) {
    const std::string& path = TextArgument(c, 0);
    const std::size_t dot = extensionStart(path);
    return Value::text(dot == std::string::npos ? std::string() : path.substr(dot));
}

// Adds '/' unless the text already ends in either separator; empty text becomes "/".
Value withSeparator(BuiltinCall& c) {
    std::string path = TextArgument(c, 0);
    if (path.empty() || (path.back() != '/' && path.back() != '\\'))
        path += '/';
    return Value::text(path);
}

// The mount point of the file system that holds the path: the highest folder on the same
// device.
Value drivePart(BuiltinCall& c) {
    std::error_code error;
    fs::path path = fs::absolute(pathArg(c, 0), error);
    struct stat facts {};
    // A path that cannot be made absolute or that stat cannot read gives empty text.
    if (error || ::stat(path.c_str(), &facts) != 0)
        return Value::text({});
    const dev_t device = facts.st_dev;
    // Climbs one parent at a time while the parent sits on the same device; it stops at the root,
    // where parent_path equals the path, or below the first parent on another device or that stat
    // cannot read. Example: /home/u/a.txt on a separate /home mount stops at /home.
    while (path.has_parent_path() && path.parent_path() != path) {
        struct stat parent {};
        if (::stat(path.parent_path().c_str(), &parent) != 0 || parent.st_dev != device)
            break;
        path = path.parent_path();
    }
    // The mount point goes back in the program's own path form.
    return Value::text(c.services.system().programPath(path));
}

// Looks first in the current folder, then in each listed folder in order, and returns the first
// hit as a program path; no hit gives empty text.
Value searchFile(BuiltinCall& c) {
    SystemLayer& system = c.services.system();
    const std::string& name = TextArgument(c, 0);
    std::vector<std::string> folders{system.currentFolder()};
    const std::string& list = TextArgument(c, 1);
    // Splits the list at ';' or ':', skipping empty pieces: "a;;b:" yields a and b. The loop runs
    // while from reaches list.size() so the last piece, with no separator after it, is still
    // taken; from then moves past the end and the loop stops.
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t to = std::min(list.find_first_of(kSearchSeparators, from), list.size());
        if (to > from)
            folders.push_back(list.substr(from, to - from));
        from = to + 1;
    }
    for (const std::string& folder : folders) {
        std::string candidate = folder;
        // A separator is added only when the folder text lacks one; an empty current folder leaves
        // the bare name.
        if (!candidate.empty() && candidate.back() != '/' && candidate.back() != '\\')
            candidate += '/';
        candidate += name;
        std::error_code error;
        if (fs::is_regular_file(system.hostPath(candidate), error))
            return Value::text(system.programPath(system.hostPath(candidate)));
    }
    return Value::text({});
}

// Space open to unprivileged users: available blocks f_bavail times the fragment size f_frsize.
// Example: 1000 blocks of 4096 bytes give 4096000. Any path inside the file system works, not only
// its mount point.
Value diskFree(BuiltinCall& c) {
    struct statvfs facts {};
    if (::statvfs(pathArg(c, 0).c_str(), &facts) != 0)
        return Value::number(kMissing);
    return Value::number(static_cast<double>(facts.f_bavail) * static_cast<double>(facts.f_frsize));
}

// Total size of the file system: f_blocks times f_frsize.
Value diskSize(BuiltinCall& c) {
    struct statvfs facts {};
    if (::statvfs(pathArg(c, 0).c_str(), &facts) != 0)
        return Value::number(kMissing);
    return Value::number(static_cast<double>(facts.f_blocks) * static_cast<double>(facts.f_frsize));
}

// Also serves 디스크현재경로 in the table below, so both names give the same text.
Value currentFolder(BuiltinCall& c) { return Value::text(c.services.system().currentFolder()); }
Value setCurrentFolder(BuiltinCall& c) { return truth(c.services.system().setCurrentFolder(TextArgument(c, 0))); }

// Creates all missing parent folders too; errors are dropped and nothing is returned.
Value makeFolder(BuiltinCall& c) {
    std::error_code error;
    fs::create_directories(pathArg(c, 0), error);
    return {};
}

Value folderExists(BuiltinCall& c) {
    std::error_code error;
    return truth(fs::is_directory(pathArg(c, 0), error));
}

// Removes the folder only when it exists and is empty; the checks short-circuit, so a folder with
// contents is never removed and gives false.
Value removeEmptyFolder(BuiltinCall& c) {
    std::error_code error;
    const fs::path folder = pathArg(c, 0);
    return truth(fs::is_directory(folder, error) && fs::is_empty(folder, error) && fs::remove(folder, error));
}

// A value of a desktop entry's Exec line: in double quotes, with '"', '`', '$' and '\\'
// escaped.
std::string ExecQuoted(const std::string& word) {
    // Example: a/b$c becomes "a/b\$c", quotes included.
    std::string out = "\"";
    for (const char ch : word) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\')
            out += '\\';
        out += ch;
    }
    return out + "\"";
}

// 바로가기만들어: a desktop entry starting the target with its arguments in its folder, with
// a comment and an icon; the ".desktop" extension added when missing; made executable, as
// desktops want of launchers they trust.
Value makeShortcut(BuiltinCall& c) {
    SystemLayer& system = c.services.system();
    // Example: a link path "menu" becomes "menu.desktop", and its stem "menu" becomes the Name
    // line.
    fs::path link = pathArg(c, 0);
    if (link.extension() != kDesktopExtension)
        link += kDesktopExtension;
    // Texts the desktop shows or passes on (arguments, comment) are converted from CP949 to UTF-8;
    // paths are written as host paths instead.
    const auto utf8 = [&c](std::size_t i) { return platform::codepage::cp949ToUtf8Lossy(TextArgument(c, i)); };
    // Only the target is quoted; argument 2 follows after a space as written, so it splits into
    // words as the desktop reads them.
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + link.stem().string() + "\nExec=" +
                        ExecQuoted(pathArg(c, 1).string());
    if (!utf8(2).empty())
        entry += " " + utf8(2);
    entry += "\n";
    // Working folder, comment and icon are optional: an empty argument leaves its line out.
    if (!TextArgument(c, 3).empty())
        entry += "Path=" + system.hostPath(TextArgument(c, 3)).string() + "\n";
    if (!TextArgument(c, 4).empty())
        entry += "Comment=" + utf8(4) + "\n";
    if (!TextArgument(c, 5).empty())
        entry += "Icon=" + system.hostPath(TextArgument(c, 5)).string() + "\n";
    // A write that throws gives false and skips the permission change.
    try {
        platform::WriteFileAtomically(link.string(), entry);
    } catch (const std::exception&) {
        return truth(false);
    }
    // Execute bits for owner, group and others are added to the existing mode; a failure here
    // gives false even though the entry was written.
    std::error_code error;
    fs::permissions(link, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, error);
    return truth(!error);
}

// Each row pairs a name the program calls with its function.
constexpr BuiltinRow kFiles[] = {
    {"실행파일여부", isExecutable},   {"파일압축해", compressFile},     {"파일압축풀어", expandFile},
    {"파일복사해", copyFile},         {"폴더지워", removeFolder},       {"폴더복사해", copyFolder},
    {"폴더크기", folderSize},         {"파일날짜", fileDate},           {"파일날짜바꿔", setFileDate},
    {"파일존재여부", fileExists},     {"파일속성", fileAttributes},     {"파일속성바꿔", setFileAttributes},
    {"파일크기", fileSize},           {"파일삭제", deleteFile},         {"파일명변환", renameFile},
    {"확장자바꿔", changeExtension},  {"경로추출", folderPart},         {"드라이브추출", drivePart},
    {"파일명추출", namePart},         {"확장자추출", extensionPart},    {"경로추가", withSeparator},
    {"파일검색", searchFile},         {"디스크여유", diskFree},         {"디스크용량", diskSize},
    {"현재경로", currentFolder},      {"현재경로바꿔", setCurrentFolder}, {"디스크현재경로", currentFolder},
    {"폴더만들어", makeFolder},       {"폴더존재여부", folderExists},   {"폴더삭제", removeEmptyFolder},
    {"바로가기만들어", makeShortcut},
};

} // namespace

// The table is static, so the span stays valid for the life of the program.
std::span<const BuiltinRow> FileBuiltins() { return kFiles; }

} // namespace hanu::runtime::core
