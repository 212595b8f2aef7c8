// The whole-project check that comes before every build: the init commands first (they
// declare the program's global variables), then every command text of every window,
// stopping at the first text that reports an error. The error list shows the result, with
// the window and object under check named in its lines.
#pragma once

namespace hanu::project {
class TInOutObject;
}

namespace hanu::executable {

// True when no error was found. The project model must have its checker attached.
// Inactive windows are read from their files for the check and released behind the
// barrier afterwards; `Checking` is set while it runs.
bool CheckProject(project::TInOutObject& project);

} // namespace hanu::executable
