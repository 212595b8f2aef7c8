// The numbered notifications between the parts of the environment.
#pragma once

namespace hanu::project {

enum EnvironmentMessage : int {
    UM_PROJECT_TITLE = 2038,     // main window caption and needs-build flag
    UM_PROJECT_CHANGED = 2039,   // MarkModified and needs-build flag
    UM_SELECT_OBJECT = 2040,     // argument: a component or none
    UM_OPEN_FAILED = 2041,       // a project file could not be opened
    UM_SELECTION_REFRESH = 2043, // re-select the current object
    UM_EXIT = 2044,              // close the design surface: the environment ends
    UM_SHOW_IN_EDITOR = 2045,    // argument: a component or none
    UM_DESELECT = 2046,          // clear the selection of the current window
    UM_OBJECT_RESIZED = 2047,    // selection frames after a resize
    UM_OBJECT_MOVED = 2048,      // selection frames after a move
    UM_SELECT_FROM_FRAME = 2049, // re-posted as UM_SELECT_OBJECT
    UM_PASTE = 2052,             // posted to a designed window: paste
    UM_CUT = 2053,               // posted to a designed window: cut
    UM_DESIGNER_SHORTCUTS = 2056, // switches the designer's Ctrl shortcuts on or off
    UM_WINDOW_LOADED = 2057,     // argument: a window
    UM_BARRIER = 2058,           // every release posted before it has been carried out
};

} // namespace hanu::project
