// The exports of the companion library. The environment finds them by name.
#pragma once

#define HANU_SUB_EXPORT extern "C" __attribute__((visibility("default")))

// Shows the splash and returns at once. The argument is reserved; the environment passes null.
HANU_SUB_EXPORT void ViewLogo(void* reserved);
// Closes the splash.
HANU_SUB_EXPORT void CloseLogo();
// Shows the about box over the application's windows; returns when it is closed.
// The argument is the application object (QApplication*).
HANU_SUB_EXPORT void ViewAbout(void* application);
