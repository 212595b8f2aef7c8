// Building the project's program: the runtime template expanded, the init text
// and windows appended in blocks with their offset table and trailer (executable_layout.h),
// written as ExePath/ProjectName.exe with the program icon put into it.
#pragma once

#include <string>

namespace hanu::project {
class TInOutObject;
}

namespace hanu::executable {

// How the command texts go into the program. A normal build carries them normalised (one
// line each); a debug build carries them as typed, so that run-time reports name the exact
// line of the fault.
enum class CommandTexts : bool { Normalised, AsTyped };

// EnvDir + "Lib/" + TemplateName.
std::string TemplatePath(const project::TInOutObject& project);
// ExePath + "/" + the project's name on disk + ".exe".
std::string BuiltProgramPath(const project::TInOutObject& project);

// The built program in memory (the template with its original icon). Throws
// std::exception with the platform's message when the template or a window file cannot
// be read, LayoutError when the program would be too large.
std::string AssembleExecutable(project::TInOutObject& project, CommandTexts texts = CommandTexts::Normalised);

// Builds and writes the program; true on success. Every failure is shown through the
// project's prompts with its text and changes nothing on disk, except that a program whose
// icon could not be put into it stays written with the template's icon.
bool BuildExecutable(project::TInOutObject& project, CommandTexts texts = CommandTexts::Normalised);

} // namespace hanu::executable
