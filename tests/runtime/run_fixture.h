// Built programs made from text-form windows (UTF-8) with hanuc, run on the offscreen
// platform with a replay script. What a run printed on standard error is kept line by line
// (the platform's own notices left out); trace lines (W.O(E)) and report lines are among them.
#pragma once

#include "support/paths.h"

#include <string>
#include <vector>

namespace hanu::test {

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> lines; // standard error, UTF-8
    // The trace lines only (W.O(E): an event's display name in brackets at the end).
    std::vector<std::string> trace() const;
    bool printed(const std::string& part) const; // some line holds `part`
};

class BuiltPrograms {
public:
    // Saves a project of the windows (first is the main one), with init commands and one
    // manual window when given, builds it and returns the program's path.
    std::string build(const std::vector<std::string>& windows, const std::string& init = {},
                      const std::string& manualWindow = {});
    // Runs a program with HANURUN_ERRORS=stderr, HANURUN_TRACE=1 and the replay script.
    ProgramRun run(const std::string& program, const std::string& replay);
    // The same with other HANURUN_ settings (e.g. "HANURUN_ERRORS=stderr").
    ProgramRun runWith(const std::string& program, const std::string& environment, const std::string& replay);

    TempDir dir;
    // Files copied into each project's Execute folder before the check and beside the
    // program after the build (the libraries its user functions declare).
    std::vector<std::string> besideProgram;

private:
    int built_ = 0;
};

// Lines as one text, each ending in a line break (for failure messages).
std::string Joined(const std::vector<std::string>& lines);
// The pages of a PDF file's text (what the programs print into).
int PdfPageCount(const std::string& pdf);
// A window text: `object NAME: TQVForm` with the given body lines (already indented).
std::string WindowText(const std::string& name, const std::string& body, bool shown = true);
// An object of a window text: class, script name, place, size and any further property lines.
std::string Object(const std::string& cls, const std::string& name, int left, int top, const std::string& more = {},
                   int width = 80, int height = 24);
// An event property holding a text (lines joined by CR LF), as window texts write it.
std::string EventProperty(const std::string& property, const std::vector<std::string>& lines);

} // namespace hanu::test
