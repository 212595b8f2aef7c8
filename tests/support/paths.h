// Where the tests find the shared reference data, the source tree and the hanuc tool.
#pragma once

#include <string>

namespace hanu::test {

inline std::string testdataPath(const std::string& relative) { return std::string(HANU_TESTDATA_DIR) + "/" + relative; }
inline std::string sourcePath(const std::string& relative) { return std::string(HANU_SOURCE_DIR) + "/" + relative; }
inline std::string hanucPath() { return HANUC_PATH; }
// The sample projects as the build saved them: examplePath("greeting/인사.qvp").
inline std::string examplePath(const std::string& relative) { return std::string(HANU_EXAMPLES_DIR) + "/" + relative; }

// Reads a whole file as bytes; throws std::runtime_error when it cannot be read.
std::string readFileBytes(const std::string& path);
// Writes bytes as a whole file; throws std::runtime_error when it cannot be written.
void writeFileBytes(const std::string& path, const std::string& bytes);

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs a command line through the shell; returns its exit code and what it printed.
struct CommandResult {
    int exitCode = -1;
    std::string output; // standard output
};
CommandResult runCommand(const std::string& commandLine);

} // namespace hanu::test
