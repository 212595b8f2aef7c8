// hanuc project new DIR NAME | make DIR NAME [--init FILE] WINDOW.txt… | show FILE.qvp: an
// empty project, a project made of text-form windows, and the parts of a project.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/project_environment.h"
#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "platform/codepage.h"
#include "project/project_session.h"
#include "project/window_names.h"

#include <filesystem>
#include <iostream>
#include <set>

namespace hanu::cli {
namespace {

// The folder of DIR, absolute.
std::string FolderArgument(const Arguments& arguments) {
    // DIR is positional word 1 because word 0 is the action; it is made absolute against the
    // working folder and normalised, so "a/../b" becomes "<cwd>/b".
    return std::filesystem::absolute(arguments.at(1, "DIR")).lexically_normal().string();
}

// NAME: a project name that is also a file name.
std::string NameArgument(const Arguments& arguments) {
    // NAME must be valid UTF-8, convert to non-empty CP949, and hold no slash, backslash,
    // quotation mark, CR or LF, since it becomes the file name NAME.qvp inside DIR.
    const std::string& name = arguments.at(2, "NAME");
    if (!platform::codepage::isValidUtf8(name))
        throw Failure("NAME must be UTF-8 text");
    if (platform::codepage::textFileToCp949(name).empty() || name.find_first_of("/\\\"\r\n") != std::string::npos)
        throw Failure("NAME must be a file name without folders or quotation marks: " + name);
    return name;
}

// Saves the open project as DIR/NAME.qvp, each window into DIR/<window name>.qvw, answering
// the save dialogs as the environment's user would.
void SaveInto(project::ProjectSession& session, project::ScriptedPrompts& prompts, const std::string& folder,
              const std::string& name) {
    project::TInOutObject& model = session.project;
    // The file answers are queued before saving: first the project's path, then one
    // DIR/<window>.qvw for each window in WindowList order.
    prompts.QueueFile(folder + "/" + name + ".qvp");
    for (const auto& [window, record] : model.WindowList())
        prompts.QueueFile(folder + "/" + project::NativeName(window) + ".qvw");
    const bool saved = model.SaveProjectAs();
    session.bus.Pump();
    // Any error box fails the command, even when SaveProjectAs reported success; the first such
    // box's text becomes the message.
    for (const auto& shown : prompts.shown()) {
        if (shown.icon == project::PromptIcon::Error)
            throw Failure(Shown(shown.text));
    }
    if (!saved)
        throw Failure("the project could not be saved in " + folder);
}

int New(const Arguments& arguments) {
    arguments.expectPositional(3);
    if (arguments.option("init"))
        throw Failure("--init is for make only");
    const std::string folder = FolderArgument(arguments);
    const std::string name = NameArgument(arguments);
    // Only the project file is checked; an existing window file of the same name is not refused
    // here.
    if (std::filesystem::exists(folder + "/" + name + ".qvp"))
        throw Failure(folder + "/" + name + ".qvp already exists");

    project::ScriptedPrompts prompts;
    project::ProjectSession session(CommandLineEnvironment(), prompts);
    session.project.NewProject();
    SaveInto(session, prompts, folder, name);
    std::cout << folder << "/" << name << ".qvp\n";
    return kExitSuccess;
}

// A window of the text form (UTF-8 or CP949), read as the environment reads a window file.
std::unique_ptr<objects::Component> WindowOfText(const std::string& path) {
    std::unique_ptr<objects::Component> window = objects::WindowFromStream(readTextFormStream(path));
    // The text must describe a form with a non-empty name; any other top-level object is refused.
    if (window->kind() != objects::kind::Form || window->QVName().empty())
        throw Failure(path + ": the text holds no window (\"object NAME: TQVForm\")");
    return window;
}

// Line breaks as the environment's editors write them: CR LF.
std::string WithCrLf(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR directly before LF is skipped and the LF then writes the break, so CR LF stays one
        // break: "a\nb\r\nc\r" becomes "a\r\nb\r\nc\r\n".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\r' || text[i] == '\n')
            out += "\r\n";
        else
            out += text[i];
    }
    return out;
}

int Make(const Arguments& arguments) {
    // Words needed: the action, DIR, NAME and at least one window text, so fewer than four fails.
    if (arguments.positional().size() < 4)
        throw Failure("make takes DIR NAME and at least one window text");
    const std::string folder = FolderArgument(arguments);
    const std::string name = NameArgument(arguments);
    std::string init;
    if (const auto initFile = arguments.option("init")) {
        try {
            // The init file is converted to CP949 first and its line breaks are then made CR LF.
            init = WithCrLf(platform::codepage::textFileToCp949(readFile(*initFile)));
        } catch (const platform::codepage::ConversionError&) {
            throw Failure(*initFile + " is neither UTF-8 nor CP949 text");
        }
    }

    project::ScriptedPrompts prompts;
    project::ProjectSession session(CommandLineEnvironment(), prompts);
    project::TInOutObject& model = session.project;
    model.NewHostProject();
    model.InitCommands = init;
    // Names are compared with NameLess, so two windows whose names that ordering counts as equal
    // are refused as duplicates.
    std::set<std::string, project::NameLess> names;
    // Window texts are read and added in command-line order, from positional word 3 on.
    for (std::size_t i = 3; i < arguments.positional().size(); ++i) {
        const std::string& path = arguments.positional()[i];
        std::unique_ptr<objects::Component> window = WindowOfText(path);
        if (!names.insert(window->QVName()).second)
            throw Failure(path + ": a second window named " + Shown(window->QVName()));
        model.AddWindow(std::move(window), std::string()).Modified = true;
    }
    if (const auto manual = arguments.option("manual")) {
        // The window names in the set come from the window texts, so --manual is converted to
        // CP949 before it is looked up among them.
        const std::string window = platform::codepage::utf8ToCp949(*manual);
        if (!names.contains(window))
            throw Failure("--manual names no window of the project: " + *manual);
        model.AddManualWindow(window);
    }
    // DIR and any missing parents are created before saving.
    std::filesystem::create_directories(folder);
    SaveInto(session, prompts, folder, name);
    std::cout << folder << "/" << name << ".qvp\n";
    return kExitSuccess;
}

int Show(const Arguments& arguments) {
    arguments.expectPositional(2);
    if (arguments.option("init"))
        throw Failure("--init is for make only");
    const std::string path = arguments.at(1, "FILE");
    if (!std::filesystem::is_regular_file(path))
        throw Failure(path + ": no such file");
    project::ScriptedPrompts prompts;
    project::ProjectSession session(CommandLineEnvironment(), prompts);
    project::TInOutObject& model = session.project;
    const bool opened = model.OpenProjectFile(path);
    session.bus.Pump();
    if (!opened) {
        // When opening fails, the first error box names the cause; with none shown, a general
        // message is used.
        for (const auto& shown : prompts.shown()) {
            if (shown.icon == project::PromptIcon::Error)
                throw Failure(path + ": " + Shown(shown.text));
        }
        throw Failure(path + ": the project could not be opened");
    }
    std::cout << "name: " << Shown(model.ProjectName()) << "\n";
    std::cout << "folder: " << model.PrjPath << "\n";
    std::cout << "init commands:\n";
    // Each stored line is printed indented, with a trailing CR dropped, and an empty piece after
    // the final line break is not printed: "a\r\nb\r\n" prints "  a" and "  b".
    if (!model.InitCommands.empty()) {
        std::string init = Shown(model.InitCommands);
        std::size_t start = 0;
        while (start <= init.size()) {
            const std::size_t end = init.find('\n', start);
            std::string line = init.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (end == std::string::npos && line.empty())
                break;
            std::cout << "  " << line << "\n";
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    std::cout << "windows:\n";
    for (const auto& [name, record] : model.WindowList()) {
        // One line per window: its name, its file or "(no file)", whether it is loaded, and
        // "manual" when it is a manual window.
        std::cout << "  " << Shown(name) << "  "
                  << (record->FileName.empty() ? std::string("(no file)") : record->FileName) << "  "
                  << (record->loaded() ? "loaded" : "inactive")
                  << (model.ManualWindows().contains(name) ? "  manual" : "") << "\n";
    }
    std::cout << "manual windows:";
    for (const std::string& name : model.ManualWindows())
        std::cout << " " << Shown(name);
    std::cout << "\n";
    return kExitSuccess;
}

} // namespace

int runProject(const Words& words) {
    // --init and --manual are accepted as value options for every action. New and show refuse
    // --init themselves, and only make reads --manual.
    const Arguments arguments(words, {"init", "manual"});
    const std::string& action = arguments.at(0, "new|make|show");
    if (action == "new")
        return New(arguments);
    if (action == "make")
        return Make(arguments);
    if (action == "show")
        return Show(arguments);
    throw Failure("project takes new, make or show, not " + action);
}

} // namespace hanu::cli
