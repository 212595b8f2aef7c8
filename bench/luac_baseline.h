// The checker benchmark's outside baseline: `luac5.4 -p` (Debian package lua5.4), which only
// parses, run as a child process on a Lua text of the same size and shape as the generated
// command text. A run's time is the child's processor time (user and system), taken from
// the kernel's account of the process, so that other work on the machine does not count.
#pragma once

#include "platform/codepage.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace hanu::bench {

inline constexpr const char* kLuac = "luac5.4";

// One block of Lua mirroring one block of the command text: declarations, assignments, a
// loop on a condition with arithmetic and an indexed table, a branch that leaves the loop,
// a loop tested at its end, member assignments and a call inside a condition. Each block is
// its own scope (Lua allows 200 locals in scope at once); Korean stands in strings and
// comments as CP949 bytes, as it does in the command text.
inline std::string LuaBlock(int n) {
    const std::string i = std::to_string(n);
    return "-- 블록 " + i + "\r\n"
           "do\r\n"
           "local sum" + i + ", val" + i + ", tab" + i + " = 0, {}, {{}, {}, {}}\r\n"
           "local name" + i + ", list" + i + " = \"\", {\"가\", \"나\", \"다\"}\r\n"
           "local found" + i + " = false\r\n"
           "sum" + i + " = 0\r\n"
           "name" + i + " = \"항목\" .. tostring(" + i + ")\r\n"
           "while sum" + i + " < 100 and not (found" + i + ") do\r\n"
           "  sum" + i + " = sum" + i + " + val" + i + "[2] * 3 - (tab" + i + "[1][2] + 1) / 2\r\n"
           "  if #(name" + i + ") > 10 or sum" + i + " >= 50 then\r\n"
           "    found" + i + " = true\r\n"
           "    break\r\n"
           "  else val" + i + "[1] = val" + i + "[1] + 1 end\r\n"
           "end\r\n"
           "repeat sum" + i + " = sum" + i + " - 1 until (sum" + i + " <= 0)\r\n"
           "button1.caption = name" + i + " .. \" 완료\"\r\n"
           "button1.font.size = 12\r\n"
           "label1.width = window1.width - 20\r\n"
           "if (msgbox(\"계속할까요?\", \"확인\", mbQuestion, mbYesNo) == 6) then label1.caption = list" + i + "[0] end\r\n"
           "end\r\n";
}

// Lua keeps a record of every local a function declares and allows 32767 of them: the
// blocks are grouped in functions of this many.
inline constexpr int kBlocksPerFunction = 1000;

// Whole blocks up to at least `bytes` bytes of CP949.
inline std::string LuaText(std::size_t bytes) {
    std::string text;
    for (int n = 0; text.size() < bytes; ++n) {
        if (n % kBlocksPerFunction == 0)
            text += (n == 0 ? "" : "end\r\n") + std::string("function part") + std::to_string(n / kBlocksPerFunction) + "()\r\n";
        text += platform::codepage::utf8ToCp949(LuaBlock(n));
    }
    return text + "end\r\n";
}

// A file in the temporary folder, removed with the object.
class TemporaryFile {
public:
    TemporaryFile(const std::string& name, const std::string& contents)
        : path_(std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)) {
        std::ofstream(path_, std::ios::binary).write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    ~TemporaryFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// Runs the program (looked up on PATH) with its arguments and returns the child's processor
// seconds. Throws std::runtime_error when it cannot be started or does not exit with 0.
inline double ChildProcessorSeconds(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (const int failed = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ))
        throw std::runtime_error(arguments[0] + " cannot be started: " + std::strerror(failed));
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            throw std::runtime_error(arguments[0] + " cannot be waited for: " + std::strerror(errno));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed (status " + std::to_string(status) + ")");
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace hanu::bench
