// Shared pieces of hanuc: exit codes, errors and argument reading for the commands.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hanu::cli {

constexpr int kExitSuccess = 0;     // the work was done (a check passed)
constexpr int kExitFound = 1;       // the work found errors (a failed check)
constexpr int kExitUsageOrFile = 2; // bad usage, or a file that cannot be read or written

// Bad usage or a file error: hanuc prints the message on one line and exits with 2.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after the command name: positional words and "--name value" options.
class Arguments {
public:
    Arguments(std::vector<std::string> words, const std::vector<std::string>& valueOptions,
              const std::vector<std::string>& flagOptions = {});

    const std::vector<std::string>& positional() const { return positional_; }
    // The positional word at index, or a Failure naming what is missing.
    const std::string& at(std::size_t index, const char* what) const;
    void expectPositional(std::size_t count) const;
    std::optional<std::string> option(const std::string& name) const;
    bool flag(const std::string& name) const;

private:
    std::vector<std::string> positional_;
    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> flags_;
};

// The value of "--seed" (0 to 65535) for a container's fixed seed, if given.
std::optional<std::uint16_t> seedOption(const Arguments& arguments);

std::string readFile(const std::string& path);
// The component stream ("TPF0" …) of a text-form file, UTF-8 or CP949. Throws Failure
// naming the file when it is neither or its text is not a component.
std::string readTextFormStream(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

} // namespace hanu::cli
