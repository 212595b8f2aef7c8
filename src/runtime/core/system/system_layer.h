// The one door from the built-ins to the machine a program runs on. Everything a built-in
// does to the world outside the program — files and folders, the settings root, the clock,
// the power state, starting other programs, printing — goes through a SystemLayer. A built
// program gets the host's own (HostSystem); tests and fuzz targets install a SandboxSystem,
// which keeps every path under a temporary root and records what would change the machine.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::runtime::core {

// What 시스템종료해 asks of the machine.
enum class PowerAction : int { PowerOff, Reboot, LogOff };

class SystemLayer {
public:
    virtual ~SystemLayer() = default;

    // A path as a program writes it (CP949), as the file system reads it (UTF-8): '\' becomes
    // '/', a leading drive "X:" stands for the home folder; a relative path is taken from the
    // current folder.
    virtual std::filesystem::path hostPath(std::string_view programPath) const = 0;
    // A path of the file system as the program sees it, in CP949 (characters CP949 cannot
    // hold become "?"; the sandbox hides its root).
    virtual std::string programPath(const std::filesystem::path& hostPath) const = 0;
    // The folder relative paths start from, as the program sees it.
    virtual std::string currentFolder() const = 0;
    virtual bool setCurrentFolder(std::string_view programPath) = 0;
    // Where the user's settings live ($XDG_CONFIG_HOME, else ~/.config).
    virtual std::filesystem::path configFolder() const = 0;

    // Sets the clock to a day number; false without the privilege (the usual case).
    virtual bool setClock(double dayNumber) = 0;
    // Asks the machine to power off, restart or end the session; true when the request
    // started.
    virtual bool requestPower(PowerAction action) = 0;
    // Starts a program detached from this one; true when it started.
    virtual bool startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                              const std::filesystem::path& folder) = 0;
    // Sends a file to the printer; true when the print request was accepted.
    virtual bool printFile(const std::filesystem::path& file) = 0;
    // Opens a file or an address with the desktop's handler for it; true when a handler
    // was started.
    virtual bool openWithDesktop(const std::string& target) = 0;
    // Whether the desktop has a default application for the file's type.
    virtual bool hasDesktopHandler(const std::filesystem::path& file) = 0;
    // Moves a file or folder to the user's trash (the desktop's trash folder, from where it
    // can be restored); true when it went.
    virtual bool moveToTrash(const std::filesystem::path& file) = 0;

protected:
    // The shared part of hostPath: the text in UTF-8, separators and the drive, no folder
    // resolution.
    static std::string SlashedPath(std::string_view programPath, const std::string& home);
};

// The machine itself.
class HostSystem final : public SystemLayer {
public:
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
    bool openWithDesktop(const std::string& target) override;
    bool hasDesktopHandler(const std::filesystem::path& file) override;
    bool moveToTrash(const std::filesystem::path& file) override;
};

} // namespace hanu::runtime::core
