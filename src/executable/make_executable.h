// Make Executable: the command behind the menu, the tool button, Ctrl+F8 and Run when a
// build is due. It refuses a folder on a read-only optical disc, asks before building over
// a program that still runs, checks the whole project and builds it.
//
// What belongs to the environment's windows is reached through the hooks; the command line
// and the tests leave them empty.
#pragma once

#include "executable/executable_builder.h"

#include <functional>
#include <string>
#include <string_view>

namespace hanu::project {
class TInOutObject;
}

namespace hanu::executable {

// The exit code the environment reads while a program it started still runs.
inline constexpr int kStillRunning = 259;

struct MakeExecutableHooks {
    // Hides the project manager window when it exists.
    std::function<void()> hideProjectManager;
    // The exit code of the last built program that Run started, as read now; 0 when none
    // was started. Any other code means the program is taken to be still running.
    std::function<int()> lastProgramExitCode;
    // Ends that program (it is passed the code just read) and forgets it.
    std::function<void(int exitCode)> terminateLastProgram;
    // Shows (true) the information window with the project's name and lets it paint, or
    // releases it (false).
    std::function<void(bool shown, const std::string& projectName)> informationWindow;
    // Activates the application's window at the end.
    std::function<void()> activateApplication;
    // Where the mounted file systems are listed.
    std::string mountsPath = "/proc/self/mounts";
};

// Whether `folder` lies on a read-only optical file system according to a mount table in
// the form of /proc/self/mounts: an iso9660 file system, or a udf one mounted read-only.
// The deepest mount point that contains the folder decides.
bool IsOnOpticalDisc(std::string_view mountTable, const std::string& folder);

// True when the program was built.
bool MakeExecutable(project::TInOutObject& project, const MakeExecutableHooks& hooks = {},
                    CommandTexts texts = CommandTexts::Normalised);

} // namespace hanu::executable
