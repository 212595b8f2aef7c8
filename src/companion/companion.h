// The exports of the companion library. The environment finds them by name.
#pragma once

#include "companion/grid_option_access.h"

#define HANU_SUB_EXPORT extern "C" __attribute__((visibility("default")))

// Shows the splash and returns at once. The argument is reserved; the environment passes null.
HANU_SUB_EXPORT void ViewLogo(void* reserved);
// Closes the splash.
HANU_SUB_EXPORT void CloseLogo();
// Shows the about box over the application's windows; returns when it is closed.
// The argument is the application object (QApplication*).
HANU_SUB_EXPORT void ViewAbout(void* application);
// The option dialog of a text grid over the application's windows; returns when it is
// closed. Accepting it gives the grid its new options at once (the options the dialog does
// not show are kept); cancelling changes nothing. The arguments are the application object
// (QApplication*) and the grid; a null grid or one without both functions shows nothing.
HANU_SUB_EXPORT void ViewGridOption(void* application, const HanuGridOptionAccess* grid);
