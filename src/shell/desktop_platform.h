// Which Qt platform the environment starts on. The designer places every window at the
// position its file gives, which a Wayland session does not let its clients do; there the
// environment asks for the X11 platform first (XWayland) and keeps Wayland as the fallback.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace hanu::shell {

// The value the environment gives QT_QPA_PLATFORM: X11 first, Wayland when X11 fails.
inline constexpr const char* kX11FirstPlatforms = "xcb;wayland";

enum class PlatformChoice {
    QtDefault,   // not a Wayland session, or the user chose the platform: nothing to say
    X11First,    // a Wayland session with an X server (XWayland): X11 asked for first
    WaylandOnly, // a Wayland session without an X server
};

// An environment variable's value, or none when it is not set.
using VariableReader = std::function<std::optional<std::string>(const char* name)>;

// The choice for the session that `variable` describes.
PlatformChoice ChoosePlatform(const VariableReader& variable);

// What the environment says once on standard error about the platform it started on
// (`platformName` is Qt's name of it: "xcb", "wayland", …); empty when there is nothing to say.
std::string PlatformNotice(PlatformChoice choice, const std::string& platformName);

// Before the application exists: makes the choice for this process's session, asking Qt
// for X11 first when that is the choice.
PlatformChoice ChooseDesktopPlatform();

} // namespace hanu::shell
