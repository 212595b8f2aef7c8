/*
 * Starts a program as a child process through posix_spawn without a shell, then tracks that one
 * child by its process id until it ends. Start resolves a bare name along PATH, builds the
 * argument vector and optionally switches the child's folder. PollExitCode, Wait and Terminate
 * collect the child with waitpid and share one cached exit code. The cache matters because an
 * ended child can be collected only once. FindProgram is the PATH search that Start uses and that
 * other code can call directly.
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string_view>
#include <system_error>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn, so the child inherits this process's environment unchanged.
extern char** environ;

namespace hanu::platform {

ChildProcess::~ChildProcess() = default;

// The moved-from object gets pid -1, so it reports not started and its poll and wait calls return
// at once without touching the child.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept : pid_(other.pid_), exitCode_(other.exitCode_) {
    other.pid_ = -1;
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
    pid_ = other.pid_;
    exitCode_ = other.exitCode_;
    other.pid_ = -1;
    return *this;
}

ChildProcess ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                                 const std::string& workingFolder) {
    // Only a name with no '/' is searched along PATH; any name with a slash is used as given,
    // relative to our current folder.
    std::string path = program;
    if (program.find('/') == std::string::npos) {
        const auto found = FindProgram(program);
        if (!found)
            throw std::system_error(ENOENT, std::generic_category(), program);
        path = *found;
    }
    if (!workingFolder.empty()) {
        // The child changes folder before it runs the program; a relative program path is
        // taken from our folder, as people expect.
        path = std::filesystem::absolute(path).string();
    }
    // The vector points into `path` and `arguments`, which outlive the posix_spawn call. argv[0]
    // is the resolved path, and the list ends in a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn reports failure through its return value, not errno, so `rc` becomes the error
    // code.
    if (rc != 0)
        throw std::system_error(rc, std::generic_category(), program);
    return ChildProcess(pid);
}

// For example, a child ended by SIGKILL (signal 9) decodes to 137. Any status that is neither an
// exit nor a signal gives -1.
int ChildProcess::DecodeStatus(int status) {
    constexpr int kSignalBase = 128;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return kSignalBase + WTERMSIG(status);
    return -1;
}

std::optional<int> ChildProcess::PollExitCode() {
    // A cached code is returned unchanged; an object that never started returns nothing.
    if (exitCode_ || pid_ <= 0)
        return exitCode_;
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs. Once it returns the pid, the child is
    // gone and cannot be waited for again, hence the cache.
    const pid_t rc = waitpid(pid_, &status, WNOHANG);
    if (rc == pid_)
        exitCode_ = DecodeStatus(status);
    return exitCode_;
}

int ChildProcess::Wait() {
    if (exitCode_ || pid_ <= 0)
        return exitCode_.value_or(-1);
    int status = 0;
    pid_t rc;
    // A wait interrupted by a signal is retried. Any other failure records -1 as the exit code.
    do {
        rc = waitpid(pid_, &status, 0);
    } while (rc < 0 && errno == EINTR);
    exitCode_ = rc == pid_ ? DecodeStatus(status) : -1;
    return *exitCode_;
}

void ChildProcess::Terminate() {
    // A child that has already ended is not signalled; the PollExitCode call collects it if
    // needed.
    if (pid_ <= 0 || PollExitCode())
        return;
    kill(pid_, SIGKILL);
    Wait();
}

std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    // When PATH is unset, a fixed list of standard folders is searched.
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto colon = rest.find(':');
        std::string folder(rest.substr(0, colon));
        // An empty PATH entry means the current folder. For example, "/bin::/usr/bin" tries
        // "./name" second.
        if (folder.empty())
            folder = ".";
        const std::string candidate = folder + "/" + name;
        // Folders are skipped because access() reports X_OK for any searchable folder.
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate;
        if (colon == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(colon + 1);
    }
}

} // namespace hanu::platform
