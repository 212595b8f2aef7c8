/*
 * Decides, from environment variables read through a reader function, whether Qt should try X11
 * before Wayland. It also writes the one-time notice about the platform Qt actually started on.
 * Only ChooseDesktopPlatform reads this process's own environment and writes to it.
 */
#include "shell/desktop_platform.h"

#include <cstdlib>

namespace hanu::shell {
namespace {

// A variable set to the empty string counts as unset.
bool isSet(const std::optional<std::string>& value) { return value && !value->empty(); }

std::optional<std::string> processVariable(const char* name) {
    if (const char* value = std::getenv(name))
        return std::string(value);
    return std::nullopt;
}

} // namespace

PlatformChoice ChoosePlatform(const VariableReader& variable) {
    // Either sign is enough: an empty WAYLAND_DISPLAY with XDG_SESSION_TYPE "wayland" still counts
    // as a Wayland session.
    const bool wayland = isSet(variable("WAYLAND_DISPLAY")) || variable("XDG_SESSION_TYPE") == "wayland";
    // A non-empty QT_QPA_PLATFORM from the user always wins over this choice.
    if (!wayland || isSet(variable("QT_QPA_PLATFORM")))
        return PlatformChoice::QtDefault;
    return isSet(variable("DISPLAY")) ? PlatformChoice::X11First : PlatformChoice::WaylandOnly;
}

std::string PlatformNotice(PlatformChoice choice, const std::string& platformName) {
    if (choice == PlatformChoice::QtDefault)
        return {};
    if (platformName == "xcb")
        return "hanu: Wayland 세션이므로 창을 정해진 자리에 놓을 수 있도록 X11(XWayland)로 시작합니다.";
    return "hanu: X11(XWayland)을 쓸 수 없어 " + platformName +
           "(으)로 시작합니다. 창의 자리는 창 관리자가 정하므로 설계한 자리와 다를 수 있습니다(도움말의 '화면 구성' 참고).";
}

PlatformChoice ChooseDesktopPlatform() {
    const PlatformChoice choice = ChoosePlatform(processVariable);
    // This must run before QApplication is constructed, because Qt reads QT_QPA_PLATFORM then.
    // X11First is chosen only when the variable is unset or empty, so overwriting it replaces no
    // value the user gave.
    if (choice == PlatformChoice::X11First)
        setenv("QT_QPA_PLATFORM", kX11FirstPlatforms, 1);
    return choice;
}

} // namespace hanu::shell
