// hanuc project new DIR NAME | show FILE.qvp: an empty project, and the parts of a project.
#include "cli/cli.h"
#include "cli/commands.h"
#include "cli/project_environment.h"
#include "platform/codepage.h"
#include "project/project_session.h"
#include "project/window_names.h"

#include <filesystem>
#include <iostream>

namespace hanu::cli {
namespace {

int New(const Arguments& arguments) {
    arguments.expectPositional(3);
    const std::string folder = std::filesystem::absolute(arguments.at(1, "DIR")).lexically_normal().string();
    std::string name = arguments.at(2, "NAME");
    if (!codepage::isValidUtf8(name))
        throw Failure("NAME must be UTF-8 text");
    const std::string cp949Name = codepage::textFileToCp949(name);
    if (cp949Name.empty() || name.find_first_of("/\\\"\r\n") != std::string::npos)
        throw Failure("NAME must be a file name without folders or quotation marks: " + name);
    if (std::filesystem::exists(folder + "/" + name + ".qvp"))
        throw Failure(folder + "/" + name + ".qvp already exists");

    project::ScriptedPrompts prompts;
    project::ProjectSession session(CommandLineEnvironment(), prompts);
    project::TInOutObject& model = session.project;
    model.NewProject();
    const std::string window = model.WindowList().begin()->first;
    // The save dialogs: the project file, then the file of its one window.
    prompts.QueueFile(folder + "/" + name + ".qvp");
    prompts.QueueFile(folder + "/" + project::NativeName(window) + ".qvw");
    const bool saved = model.SaveProjectAs();
    session.bus.Pump();
    for (const auto& shown : prompts.shown()) {
        if (shown.icon == project::PromptIcon::Error)
            throw Failure(Shown(shown.text));
    }
    if (!saved)
        throw Failure("the project could not be saved in " + folder);
    std::cout << folder << "/" << name << ".qvp\n";
    return kExitSuccess;
}

int Show(const Arguments& arguments) {
    arguments.expectPositional(2);
    const std::string path = arguments.at(1, "FILE");
    if (!std::filesystem::is_regular_file(path))
        throw Failure(path + ": no such file");
    project::ScriptedPrompts prompts;
    project::ProjectSession session(CommandLineEnvironment(), prompts);
    project::TInOutObject& model = session.project;
    const bool opened = model.OpenProjectFile(path);
    session.bus.Pump();
    if (!opened) {
        for (const auto& shown : prompts.shown()) {
            if (shown.icon == project::PromptIcon::Error)
                throw Failure(path + ": " + Shown(shown.text));
        }
        throw Failure(path + ": the project could not be opened");
    }
    std::cout << "name: " << Shown(model.ProjectName()) << "\n";
    std::cout << "folder: " << model.PrjPath << "\n";
    std::cout << "init commands:\n";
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
    const Arguments arguments(words, {});
    const std::string& action = arguments.at(0, "new|show");
    if (action == "new")
        return New(arguments);
    if (action == "show")
        return Show(arguments);
    throw Failure("project takes new or show, not " + action);
}

} // namespace hanu::cli
