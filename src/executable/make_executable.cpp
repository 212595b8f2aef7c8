/*
 * Decides whether a build may start and then runs it. It refuses a target folder on an optical
 * file system found through the mount table, and asks before replacing a program the environment
 * still sees running. It then checks and builds the project. The Finish guard ties the information
 * window and application activation to every return of MakeExecutable, and the mount-table helpers
 * parse lines of device, mount point, type and options.
 */
#include "executable/make_executable.h"

#include "executable/build_texts.h"
#include "executable/executable_builder.h"
#include "executable/project_check.h"
#include "project/io_object.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace hanu::executable {
namespace {

struct Mount {
    std::string point;
    std::string type;
    std::string options;
};

// Mount table fields escape blanks and backslashes as three octal digits (\040).
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() &&
            field.substr(i + 1, 3).find_first_not_of("01234567") == std::string_view::npos) {
            // Three octal digits make one byte: \040 gives (0 << 6) | (4 << 3) | 0 = 32, a blank,
            // so /media/My\040Disc becomes /media/My Disc. A backslash not followed by three octal
            // digits is kept as it is.
            out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::vector<Mount> ParseMounts(std::string_view table) {
    std::vector<Mount> mounts;
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string device, point, type, options;
        // Lines with fewer than four fields are skipped. Only the mount point is unescaped; type
        // and options are compared as written.
        if (fields >> device >> point >> type >> options)
            mounts.push_back({Unescape(point), type, options});
    }
    return mounts;
}

bool HasOption(const std::string& options, std::string_view option) {
    std::istringstream list(options);
    std::string item;
    // Items are matched whole, so ro is found in ro,nosuid but not in errors=remount-ro.
    while (std::getline(list, item, ','))
        if (item == option)
            return true;
    return false;
}

// Whether `path` is `point` or lies below it.
bool Contains(const std::string& point, const std::string& path) {
    if (point == "/")
        return true;
    // The character after the prefix must be a slash, so /media/cd contains /media/cd/out but not
    // /media/cdrom.
    return path == point || (path.starts_with(point) && path[point.size()] == '/');
}

// A mount table that cannot be opened reads as empty, and then no folder counts as being on a
// disc.
std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs the closing steps on every exit path.
class Finish {
public:
    Finish(const MakeExecutableHooks& hooks, const std::string& projectName)
        : hooks_(hooks), projectName_(projectName) {}
    // Runs after the early returns as well as after the build, and releases the window only if
    // Show reached the hook.
    ~Finish() {
        if (shown_ && hooks_.informationWindow)
            hooks_.informationWindow(false, projectName_);
        if (hooks_.activateApplication)
            hooks_.activateApplication();
    }
    void Show() {
        if (hooks_.informationWindow) {
            hooks_.informationWindow(true, projectName_);
            shown_ = true;
        }
    }
    Finish(const Finish&) = delete;
    Finish& operator=(const Finish&) = delete;

private:
    const MakeExecutableHooks& hooks_;
    const std::string& projectName_;
    bool shown_ = false;
};

} // namespace

bool IsOnOpticalDisc(std::string_view mountTable, const std::string& folder) {
    // Symbolic links in the existing part of the folder are followed; a part that does not
    // exist yet is taken as written.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(folder, error).lexically_normal();
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    std::string where = (error ? path : resolved).string();
    // Trailing slashes are cut so /media/cd/ matches the mount point /media/cd; the root / keeps
    // its one slash.
    while (where.size() > 1 && where.back() == '/')
        where.pop_back();
    const std::vector<Mount> mounts = ParseMounts(mountTable);
    const Mount* deepest = nullptr;
    for (const Mount& mount : mounts) {
        // The last of equal mount points is the one on top.
        if (Contains(mount.point, where) && (!deepest || mount.point.size() >= deepest->point.size()))
            deepest = &mount;
    }
    if (!deepest)
        return false;
    return deepest->type == "iso9660" || (deepest->type == "udf" && HasOption(deepest->options, "ro"));
}

bool MakeExecutable(project::TInOutObject& project, const MakeExecutableHooks& hooks, CommandTexts texts) {
    project::BusyCursor busy(project.Ask());
    if (hooks.hideProjectManager)
        hooks.hideProjectManager();
    // Made before the disc check, so even that refusal reactivates the application.
    Finish finish(hooks, project.ProjectName());
    if (IsOnOpticalDisc(ReadWhole(hooks.mountsPath), project.ExePath)) {
        project.Ask().ErrorBox(text(BuildText::NoOpticalDrive));
        return false;
    }
    const int exitCode = hooks.lastProgramExitCode ? hooks.lastProgramExitCode() : 0;
    // The window appears only after the disc check and stays up through the prompt, the check and
    // the build.
    finish.Show();
    if (exitCode != 0) {
        const project::PromptAnswer answer =
            project.Ask().Ask(text(BuildText::ProgramRunning), text(BuildText::NoticeCaption),
                              project::PromptButtons::YesNo, project::PromptIcon::Information);
        if (answer != project::PromptAnswer::Yes)
            return false;
        if (hooks.terminateLastProgram)
            hooks.terminateLastProgram(exitCode);
    }
    // The build runs only when the check passes.
    return CheckProject(project) && BuildExecutable(project, texts);
}

} // namespace hanu::executable
