// The platform the environment asks Qt for: X11 first in a Wayland session that offers an X
// server, and what it says about it on standard error.
#include "shell/desktop_platform.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hanu {
namespace {

using shell::PlatformChoice;

// Wraps a map as the VariableReader ChoosePlatform reads. An absent name gives nullopt, so an
// unset variable stays apart from an empty one.
shell::VariableReader session(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional(found->second);
    };
}

TEST(DesktopPlatform, AWaylandSessionAsksForX11FirstWhenAnXServerIsOffered) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        PlatformChoice choice;
    };
    // A Wayland session shows by WAYLAND_DISPLAY or by XDG_SESSION_TYPE=wayland. X11First needs a
    // non-empty DISPLAY, and an empty one counts as no X server. A QT_QPA_PLATFORM set by the user
    // overrides both.
    const Case cases[] = {
        {"an X11 session", {{"DISPLAY", ":0"}, {"XDG_SESSION_TYPE", "x11"}}, PlatformChoice::QtDefault},
        {"no session at all", {}, PlatformChoice::QtDefault},
        {"Wayland with XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, PlatformChoice::X11First},
        {"a Wayland session type only", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, PlatformChoice::X11First},
        {"Wayland without an X server", {{"WAYLAND_DISPLAY", "wayland-0"}}, PlatformChoice::WaylandOnly},
        {"an empty DISPLAY", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, PlatformChoice::WaylandOnly},
        {"the user's own platform",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}, {"QT_QPA_PLATFORM", "wayland"}},
         PlatformChoice::QtDefault},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::ChoosePlatform(session(c.variables)), c.choice) << c.what;
}

TEST(DesktopPlatform, SaysOnceWhatTheChoiceLedTo) {
    // QtDefault gives no notice, whichever platform Qt ended on. X11First that reached xcb names
    // XWayland.
    EXPECT_EQ(shell::PlatformNotice(PlatformChoice::QtDefault, "xcb"), "");
    EXPECT_EQ(shell::PlatformNotice(PlatformChoice::QtDefault, "wayland"), "");
    const std::string x11 = shell::PlatformNotice(PlatformChoice::X11First, "xcb");
    EXPECT_NE(x11.find("XWayland"), std::string::npos) << x11;
    // Without X11 the environment starts anyway and points to the help about placement.
    for (const auto choice : {PlatformChoice::X11First, PlatformChoice::WaylandOnly}) {
        // When Qt ended on wayland, the notice names it and mentions 도움말, whether X11 was asked
        // for first or never offered.
        const std::string fallback = shell::PlatformNotice(choice, "wayland");
        EXPECT_NE(fallback.find("wayland"), std::string::npos) << fallback;
        EXPECT_NE(fallback.find("도움말"), std::string::npos) << fallback;
    }
}

} // namespace
} // namespace hanu
