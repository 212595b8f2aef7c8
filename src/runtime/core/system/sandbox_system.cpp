/*
 * Implements SystemLayer over one folder. A program path is made UTF-8 and slashed, resolved
 * against the sandbox's current folder, normalised so ".." stops at "/", and then appended to the
 * root. Paths going back to the program are made relative to the root and converted to CP949.
 * Requests that would change the machine are added to requests_ as text lines and answered false.
 * moveToTrash is the one that also acts, and only inside the sandbox.
 */
#include "runtime/core/system/sandbox_system.h"

#include "platform/codepage.h"
#include "runtime/core/system/trash.h"
#include "runtime/core/value/number_text.h"

namespace hanu::runtime::core {

namespace {

constexpr std::string_view kHome = "/home";
constexpr std::string_view kConfig = "/config";

// A program path made absolute from `current` and freed of "." and "..": it never climbs
// above the root.
std::string Contained(const std::string& path, const std::string& current) {
    // A relative path is taken from the sandbox's current folder, not the process's working
    // folder.
    const std::filesystem::path absolute =
        path.starts_with('/') ? std::filesystem::path(path) : std::filesystem::path(current) / path;
    std::filesystem::path normal("/");
    for (const auto& part : absolute.lexically_normal()) {
        if (part == "/" || part.empty() || part == ".")
            continue;
        // parent_path of "/" is "/", so climbing stops at the root. For example, "/home/../../etc"
        // gives "/etc".
        if (part == "..") {
            normal = normal.parent_path();
            continue;
        }
        normal /= part;
    }
    return normal.string();
}

} // namespace

SandboxSystem::SandboxSystem(std::filesystem::path root) : root_(std::move(root)) {
    // The leading slash is dropped because appending an absolute path to root_ would replace root_
    // altogether.
    std::filesystem::create_directories(root_ / kHome.substr(1));
    std::filesystem::create_directories(root_ / kConfig.substr(1));
}

std::filesystem::path SandboxSystem::hostPath(std::string_view programPath) const {
    // For example, "C:\a.txt" becomes "/home/a.txt" and then root_/home/a.txt, while "..\..\x"
    // seen from "/home" becomes "/x" and then root_/x.
    const std::string contained = Contained(SlashedPath(programPath, std::string(kHome)), current_);
    return root_ / contained.substr(1);
}

std::string SandboxSystem::currentFolder() const { return platform::codepage::utf8ToCp949Lossy(current_); }

std::string SandboxSystem::programPath(const std::filesystem::path& hostPath) const {
    const std::filesystem::path relative = hostPath.lexically_relative(root_);
    // A path outside the root comes back as the host path. With root "/sb", "/sb/home/a" gives
    // "/home/a" and "/sb" itself gives "/".
    if (relative.empty() || *relative.begin() == "..")
        return platform::codepage::utf8ToCp949Lossy(hostPath.string());
    return platform::codepage::utf8ToCp949Lossy(relative == "." ? "/" : "/" + relative.string());
}

bool SandboxSystem::setCurrentFolder(std::string_view programPath) {
    const std::string slashed = SlashedPath(programPath, std::string(kHome));
    const std::string folder = Contained(slashed, current_);
    std::error_code error;
    // The current folder changes only when the target already exists as a directory below the
    // root.
    if (!std::filesystem::is_directory(root_ / folder.substr(1), error))
        return false;
    current_ = folder;
    return true;
}

std::filesystem::path SandboxSystem::configFolder() const { return root_ / kConfig.substr(1); }

bool SandboxSystem::setClock(double dayNumber) {
    // Recorded and refused, so the clock is never touched.
    requests_.push_back("clock " + FormatNumber(dayNumber));
    return false;
}

bool SandboxSystem::requestPower(PowerAction action) {
    requests_.push_back("power " + std::to_string(static_cast<int>(action)));
    return false;
}

bool SandboxSystem::startProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                 const std::filesystem::path&) {
    std::string line = "start " + programPath(program);
    for (const std::string& argument : arguments)
        line += " " + argument;
    requests_.push_back(line);
    return false;
}

bool SandboxSystem::printFile(const std::filesystem::path& file) {
    requests_.push_back("print " + programPath(file));
    return false;
}

bool SandboxSystem::openWithDesktop(const std::string& target) {
    const std::string root = root_.string();
    // Targets below the root are recorded as program paths; anything else, such as a web address,
    // is recorded as given.
    requests_.push_back("open " + (target.starts_with(root + "/") ? programPath(target) : target));
    return false;
}

bool SandboxSystem::hasDesktopHandler(const std::filesystem::path&) { return false; }

bool SandboxSystem::moveToTrash(const std::filesystem::path& file) {
    requests_.push_back("trash " + programPath(file));
    // Unlike the other requests this one acts, so its result is whether the move into the
    // sandbox's trash worked.
    return MoveToTrashIn(file, root_ / kHome.substr(1) / ".local" / "share", 0);
}

} // namespace hanu::runtime::core
