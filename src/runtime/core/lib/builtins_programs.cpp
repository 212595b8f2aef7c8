// Starting other programs and documents (entries 51 and 55): an executable file starts
// detached with its arguments, any other file or an address opens with the desktop's
// handler, printing sends the file to the printer — all through the system layer.
#include "runtime/core/lib/builtin.h"
#include "platform/codepage.h"
#include "runtime/core/system/system_layer.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hanu::runtime::core {

namespace {

// ㅅㅎ열기, ㅅㅎ인쇄.
constexpr int kActionPrint = 1;
// What 실행해 returns: above 32 means it started, as callers of the classic call expect.
constexpr double kStarted = 42;
// Each path through run returns one of these four numbers, and only kStarted is above 32.
constexpr double kNotFound = 2;
constexpr double kNoPermission = 5;
constexpr double kNoHandler = 31;

// A bare program name found along PATH; empty when none.
fs::path OnSearchPath(std::string_view name) {
    // Only a bare name is searched: an unset PATH, or any slash or backslash in the name, gives an
    // empty path, which run reads as not found.
    const char* path = std::getenv("PATH");
    if (!path || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return {};
    std::string_view rest = path;
    // Entries are tried in PATH order and the first regular file the process may execute wins; an
    // empty entry yields the bare name, checked against the process's working folder.
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const fs::path candidate = fs::path(rest.substr(0, colon)) / std::string(name);
        std::error_code error;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        // After the last entry find gives npos, which empties rest and ends the loop.
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return {};
}

} // namespace

bool IsAddress(std::string_view target) {
    // An address needs a scheme of at least two characters before the first colon, so a drive
    // letter such as C: is not one; the scheme starts with a letter and then allows letters,
    // digits, plus, minus and dot, so mailto:x passes and 1a:x fails.
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos || colon < 2)
        return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = target[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return false;
    }
    return true;
}

// Splits on spaces and tabs outside double quotes and drops the quotes: a "b c" "" gives a, b c
// and an empty word, and ab"c d" gives the single word abc d.
std::vector<std::string> SplitArguments(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    // any records that a word has begun, so a quoted empty pair still yields a word while runs of
    // blanks yield none.
    bool any = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (any)
                words.push_back(std::move(word));
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any)
        words.push_back(std::move(word));
    return words;
}

namespace {

// Arguments are the action (0), the target (1) and the program's argument text (2).
Value run(BuiltinCall& c) {
    SystemLayer& system = c.services.system();
    const std::string target = TextArgument(c, 1);
    // Addresses are tested first, so a scheme-like text is never looked up as a file; the desktop
    // gets the address converted from CP949 to UTF-8.
    if (IsAddress(target))
        return Value::number(system.openWithDesktop(platform::codepage::cp949ToUtf8Lossy(target)) ? kStarted
                                                                                             : kNoHandler);
    fs::path file = system.hostPath(target);
    std::error_code error;
    // A target that is not an existing host path is retried as a bare name along PATH.
    if (!fs::exists(file, error)) {
        file = OnSearchPath(target);
        if (file.empty())
            return Value::number(kNotFound);
    }
    // Printing is decided before the executable test, so printing a program file sends that file
    // to the printer instead of starting it.
    if (static_cast<int>(NumberArgument(c, 0)) == kActionPrint)
        return Value::number(system.printFile(file) ? kStarted : kNoHandler);
    // An executable regular file starts with its split arguments in the program's current folder;
    // a failed start is reported as no permission.
    if (fs::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0) {
        const fs::path folder = system.hostPath(system.currentFolder());
        return Value::number(system.startProgram(file, SplitArguments(TextArgument(c, 2)), folder) ? kStarted
                                                                                                 : kNoPermission);
    }
    // Anything else must at least be readable before the desktop handler is asked to open it.
    if (::access(file.c_str(), R_OK) != 0)
        return Value::number(kNoPermission);
    return Value::number(system.openWithDesktop(file.string()) ? kStarted : kNoHandler);
}

// True only for an existing file that the desktop has a handler for.
Value isDocument(BuiltinCall& c) {
    const fs::path file = c.services.system().hostPath(TextArgument(c, 0));
    std::error_code error;
    return Value::truth(fs::exists(file, error) && c.services.system().hasDesktopHandler(file));
}

// Rows pair each language name with its function; StartingBuiltins hands out a view of this static
// table.
constexpr BuiltinRow kPrograms[] = {{"실행해", run}, {"문서파일이냐", isDocument}};

} // namespace

std::span<const BuiltinRow> StartingBuiltins() { return kPrograms; }

} // namespace hanu::runtime::core
