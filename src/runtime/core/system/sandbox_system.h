// A system layer that changes nothing outside one folder: the program's paths all lead
// below the root (an absolute path is taken from the root, "X:" is the root's home folder),
// the current folder is the sandbox's own, and every request that would change the machine
// is recorded and answered as refused.
#pragma once

#include "runtime/core/system/system_layer.h"

namespace hanu::runtime::core {

class SandboxSystem final : public SystemLayer {
public:
    // `root` must exist; the home folder ("/home" below it) and the settings folder are made.
    explicit SandboxSystem(std::filesystem::path root);

    std::filesystem::path hostPath(std::string_view programPath) const override;
    std::string programPath(const std::filesystem::path& hostPath) const override;
    std::string currentFolder() const override;
    bool setCurrentFolder(std::string_view programPath) override;
    std::filesystem::path configFolder() const override;
    bool setClock(double dayNumber) override;
    bool requestPower(PowerAction action) override;
    bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder) override;
    bool printFile(const std::filesystem::path& file) override;
    // Recorded ("open TARGET") and refused.
    bool openWithDesktop(const std::string& target) override;
    // No file has a desktop handler in the sandbox.
    bool hasDesktopHandler(const std::filesystem::path& file) override;
    // Into the sandbox's own trash (below its home folder), recorded ("trash PATH").
    bool moveToTrash(const std::filesystem::path& file) override;

    const std::filesystem::path& root() const { return root_; }
    // What the program asked of the machine, one line a request ("clock 45000.5",
    // "power 0", "start /home/a.sh x y", "print /home/a.txt", "open /home/a.txt",
    // "trash /home/a.txt"), in order.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::filesystem::path root_;
    std::string current_ = "/home"; // UTF-8
    std::vector<std::string> requests_;
};

} // namespace hanu::runtime::core
