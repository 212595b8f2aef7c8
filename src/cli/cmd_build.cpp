// hanuc check PROJECT.qvp and hanuc build PROJECT.qvp [--out DIR] [--debug]: the whole-project
// check, and the check with the build of the project's program (--debug: its command texts as
// typed, so that run-time reports give exact lines).
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/project_environment.h"

#include "executable/executable_builder.h"
#include "executable/make_executable.h"
#include "executable/project_check.h"
#include "platform/codepage.h"
#include "project/project_session.h"
#include "script/errors.h"

#include <filesystem>
#include <iostream>

namespace hanu::cli {
namespace {

// Boxes shown while the command ran, as lines on the error stream.
void ReportBoxes(const project::ScriptedPrompts& prompts) {
    for (const auto& shown : prompts.shown()) {
        if (!shown.dialog)
            std::cerr << "hanuc: " << Shown(shown.text) << "\n";
    }
}

// An open project in a session whose prompts answer without asking.
class OpenedProject {
public:
    explicit OpenedProject(const std::string& path) : session_(CommandLineEnvironment(), prompts_) {
        if (!std::filesystem::is_regular_file(path))
            throw Failure(path + ": no such file");
        const bool opened = session_.project.OpenProjectFile(std::filesystem::absolute(path).string());
        session_.bus.Pump();
        if (!opened) {
            ReportBoxes(prompts_);
            throw Failure(path + ": the project could not be opened");
        }
    }
    project::ProjectSession& session() { return session_; }
    project::TInOutObject& model() { return session_.project; }
    project::ScriptedPrompts& prompts() { return prompts_; }

private:
    project::ScriptedPrompts prompts_{project::PromptAnswer::No};
    project::ProjectSession session_;
};

void PrintErrorList(project::ProjectSession& session) {
    for (const std::string& line : session.script.errors.lines())
        std::cout << Shown(line) << "\n";
}

// A project without command texts leaves the list empty: it passed all the same.
void PrintCheckResult(project::ProjectSession& session, bool passed) {
    if (passed && session.script.errors.empty())
        std::cout << Shown(script::Diagnostic::Passed().render()) << "\n";
    else
        PrintErrorList(session);
}

int Check(const Words& words) {
    const Arguments arguments(words, {});
    arguments.expectPositional(1);
    OpenedProject opened(arguments.at(0, "PROJECT.qvp"));
    const bool passed = executable::CheckProject(opened.model());
    opened.session().bus.Pump();
    PrintCheckResult(opened.session(), passed);
    ReportBoxes(opened.prompts());
    return passed ? kExitSuccess : kExitFound;
}

int Build(const Words& words) {
    const Arguments arguments(words, {"out"}, {"debug"});
    arguments.expectPositional(1);
    OpenedProject opened(arguments.at(0, "PROJECT.qvp"));
    project::TInOutObject& model = opened.model();
    const auto texts = arguments.flag("debug") ? executable::CommandTexts::AsTyped : executable::CommandTexts::Normalised;
    if (const auto out = arguments.option("out"))
        model.ExePath = std::filesystem::absolute(*out).lexically_normal().string();
    const bool built = executable::MakeExecutable(model, {}, texts);
    opened.session().bus.Pump();
    if (!built) {
        // A failed check leaves its faults in the error list.
        const bool checkFailed = !opened.session().script.errors.passed();
        PrintErrorList(opened.session());
        ReportBoxes(opened.prompts());
        if (checkFailed)
            return kExitFound;
        throw Failure("the program could not be built");
    }
    ReportBoxes(opened.prompts());
    std::cout << executable::BuiltProgramPath(model) << "\n";
    return kExitSuccess;
}

} // namespace

int runCheck(const Words& words) { return Check(words); }
int runBuild(const Words& words) { return Build(words); }

} // namespace hanu::cli
