/*
 * Holds the host implementation of SystemLayer and the path conversion shared with the sandbox.
 * SlashedPath turns a program's CP949 path into UTF-8, backslashes into slashes, and a drive
 * prefix into a home folder. HostSystem passes paths straight to the host and takes its settings
 * folder from the XDG variables. It reaches the machine through outside tools started with
 * posix_spawn: systemctl and loginctl for power, lp for printing, and xdg-open and xdg-mime for
 * the desktop. RunAndWait and RunAndRead block until the tool ends and count only exit status 0 as
 * success. SpawnDetached and startProgram return as soon as the child has started, in a session of
 * its own.
 */
#include "runtime/core/system/system_layer.h"

#include "platform/codepage.h"
#include "runtime/core/lib/day_number.h"
#include "runtime/core/system/trash.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Children get this process's environment through it.
extern char** environ;

namespace hanu::runtime::core {

namespace {

// An unset or empty HOME gives "/".
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}

constexpr std::size_t kReadChunk = 4096;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The argument vector of a program's words (which must outlive it).
std::vector<char*> ArgumentVector(const std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (const std::string& word : words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Runs a program with arguments and waits for it; true when it ran and said yes.
bool RunAndWait(const std::vector<std::string>& words) {
    std::vector<char*> argv = ArgumentVector(words);
    pid_t pid = 0;
    // posix_spawnp searches PATH for the tool; when it is not installed, spawning fails and the
    // result is false.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    // A child killed by a signal, or exiting with any status other than 0, counts as no.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs a program with arguments and waits for it; what it printed when it ran and said yes.
std::optional<std::string> RunAndRead(const std::vector<std::string>& words) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output goes into the pipe and its error output to /dev/null. The child
    // closes its copy of the read end.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = ArgumentVector(words);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string out;
    if (started) {
        char buffer[kReadChunk];
        // The loop ends at end of file, which comes only because the parent closed its write end
        // right after the spawn. A read error also ends it.
        for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    // When the spawn failed there is no child to wait for.
    if (!started || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    // Trailing newlines and spaces are trimmed, for example "text/plain\n" becomes "text/plain".
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

// Starts a program found along PATH in a session of its own; true when it started.
bool SpawnDetached(const std::vector<std::string>& words) {
    std::vector<char*> argv = ArgumentVector(words);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // With a new session the child is not tied to this program's terminal session.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const bool started = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    return started;
}

// $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path DataFolder() {
    // An empty XDG_DATA_HOME counts as unset.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data)
        return data;
    return std::filesystem::path(HomeFolder()) / ".local" / "share";
}

} // namespace

std::string SystemLayer::SlashedPath(std::string_view programPath, const std::string& home) {
    std::string path = platform::codepage::cp949ToUtf8Lossy(programPath);
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    // Any Latin letter works as a drive. With home "/home/u", "C:\docs\a.txt" gives
    // "/home/u/docs/a.txt", "C:a" gives "/home/u/a" and "C:" gives "/home/u".
    if (path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
        std::string rest = path.substr(2);
        if (!rest.empty() && rest.front() != '/')
            rest.insert(rest.begin(), '/');
        path = home + rest;
    }
    return path;
}

std::filesystem::path HostSystem::hostPath(std::string_view programPath) const {
    // A relative path stays relative to the process's working folder.
    return std::filesystem::path(SlashedPath(programPath, HomeFolder()));
}

std::string HostSystem::programPath(const std::filesystem::path& hostPath) const {
    return platform::codepage::utf8ToCp949Lossy(hostPath.string());
}

std::string HostSystem::currentFolder() const {
    std::error_code error;
    // On error current_path gives an empty path, so the result is "".
    return programPath(std::filesystem::current_path(error));
}

bool HostSystem::setCurrentFolder(std::string_view programPath) {
    std::error_code error;
    std::filesystem::current_path(hostPath(programPath), error);
    return !error;
}

std::filesystem::path HostSystem::configFolder() const {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Used only when absolute, unlike XDG_DATA_HOME in DataFolder, which any non-empty value
    // passes.
    if (config && *config == '/')
        return config;
    return std::filesystem::path(HomeFolder()) / ".config";
}

bool HostSystem::setClock(double dayNumber) {
    // The fraction of the second becomes nanoseconds; for example, utc 1000.25 gives tv_sec 1000
    // and tv_nsec 250000000. Without the right to set the clock, clock_settime fails and the
    // result is false.
    const double utc = UnixTimeOfDayNumber(dayNumber);
    timespec when{};
    when.tv_sec = static_cast<std::time_t>(utc);
    when.tv_nsec = static_cast<long>((utc - static_cast<double>(when.tv_sec)) * 1e9);
    return clock_settime(CLOCK_REALTIME, &when) == 0;
}

bool HostSystem::requestPower(PowerAction action) {
    switch (action) {
    case PowerAction::PowerOff:
        return RunAndWait({"systemctl", "poweroff"});
    case PowerAction::Reboot:
        return RunAndWait({"systemctl", "reboot"});
    case PowerAction::LogOff: {
        // Without XDG_SESSION_ID, nothing is run and the answer is false.
        const char* session = std::getenv("XDG_SESSION_ID");
        return session && RunAndWait({"loginctl", "terminate-session", session});
    }
    }
    // Reached only by a value outside the enum's cases.
    return false;
}

bool HostSystem::startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder) {
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = ArgumentVector(words);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child changes to the folder before exec; an empty folder keeps the current one. The _np
    // call is a glibc extension.
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: the started program outlives this one.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // posix_spawn takes the program as a path, with no PATH search. The child is not waited for,
    // so true means only that it started.
    const bool started = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started;
}

// Counts as printed only when lp exits with 0.
bool HostSystem::printFile(const std::filesystem::path& file) { return RunAndWait({"lp", file.string()}); }

// True once xdg-open starts, not once the target is open.
bool HostSystem::openWithDesktop(const std::string& target) { return SpawnDetached({"xdg-open", target}); }

bool HostSystem::hasDesktopHandler(const std::filesystem::path& file) {
    // Two steps: first the file's MIME type, then the default application for that type. Both must
    // print something.
    const std::optional<std::string> type = RunAndRead({"xdg-mime", "query", "filetype", file.string()});
    if (!type || type->empty())
        return false;
    const std::optional<std::string> handler = RunAndRead({"xdg-mime", "query", "default", *type});
    return handler && !handler->empty();
}

// Trashes under the host's data folder, passing the current time.
bool HostSystem::moveToTrash(const std::filesystem::path& file) { return MoveToTrashIn(file, DataFolder(), std::time(nullptr)); }

} // namespace hanu::runtime::core
