// What the window system says about the environment's windows: their stacking order and
// whether a window manager runs that can give a minimised window back. On X11 both are read
// from the X server; elsewhere the answers are the platform's usual ones.
#pragma once

#include <vector>

class QWidget;

namespace hanu::shell {

// The windows (shown top-level widgets) ordered from the bottom of the screen's stacking
// order to its top. Windows the window system does not report keep their given order after
// the others; without a stacking order to read, the given order stands.
std::vector<QWidget*> InStackingOrder(const std::vector<QWidget*>& windows);

// Stacks the shown windows in this order (bottom to top) and gives the keyboard focus to
// `active` (none: the focus stays where it is). Under an X11 window manager the manager is
// asked to restack and activate them as a pager would, since it may refuse a program raising
// its own windows; elsewhere the windows are raised one after the other.
void RestoreStacking(const std::vector<QWidget*>& bottomToTop, QWidget* active);

// Whether a window manager runs, so that a minimised window has somewhere to go back from
// (a task bar, a window list). False on X11 without a window manager and on the offscreen
// platform.
bool WindowManagerRunning();

} // namespace hanu::shell
