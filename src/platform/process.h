// Starting programs as separate processes without a shell: the built program that Run
// starts, and the desktop's helper tools. Arguments go to the program as they are.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace hanu::platform {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess(); // a still-running child is left running; its state is reaped later by no one
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` (a path, or a name searched along PATH) with `arguments`, in
    // `workingFolder` when it is not empty. Throws std::system_error when it cannot start.
    static ChildProcess Start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder = {});

    bool started() const { return pid_ > 0; }
    // Nothing while the process runs; its exit code once it has ended (128 + the signal
    // number when a signal ended it).
    std::optional<int> PollExitCode();
    // Waits for the end; returns the exit code.
    int Wait();
    // Ends the process (SIGKILL) and collects it.
    void Terminate();

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    static int DecodeStatus(int status);

    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

// The full path of a program found along PATH, or nothing.
std::optional<std::string> FindProgram(const std::string& name);

} // namespace hanu::platform
