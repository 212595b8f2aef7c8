// What the project model needs to know about the environment it runs in: its folder and
// executable, where file associations go, and the screen and fonts that a new window is
// sized and dressed by. The environment fills it from the desktop; the command line and
// the tests use the headless defaults.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hanu::project {

// A screen size for environments without a display.
inline constexpr int kHeadlessScreenWidth = 1024;
inline constexpr int kHeadlessScreenHeight = 768;

struct EnvironmentInfo {
    // The folder of the environment's executable, ending in a '/' (EnvDir).
    std::string envDir;
    // The environment's executable: the program that file associations start.
    std::string executablePath;
    // The XDG data folder under which associations are written; empty: $XDG_DATA_HOME.
    std::string dataHome;
    int screenWidth = kHeadlessScreenWidth;
    int screenHeight = kHeadlessScreenHeight;
    // Whether the system has a font of exactly this family name (CP949); unset: none.
    std::function<bool(std::string_view family)> fontExists;
    // Whether the settings file rerez.ini is read (and, on a first start, the file types
    // registered and the file written). The command line works without it.
    bool useSettings = true;
    // The number of arguments the environment was started with (without the program).
    int argumentCount = 0;
};

// EnvDir from an executable's path: its folder with a trailing '/'.
std::string EnvDirOf(const std::string& executablePath);

} // namespace hanu::project
