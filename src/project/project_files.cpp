// Project files: saving a project (its window files, the project file and the
// configuration file as one transaction) and opening one.
#include "project/io_object.h"

#include "project/project_file_format.h"
#include "project/project_paths.h"
#include "project/project_texts.h"
#include "project/window_names.h"
#include "storage/file_bytes.h"

#include <filesystem>
#include <map>

namespace hanu::project {
namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kProjectFilter = "Project files (*.qvp)|*.QVP";

std::string FolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? std::string(".") : folder;
}

std::vector<std::string> SplitLines(std::string_view text) {
    // As a string list takes a text: CR LF, CR or LF end a line; a final break adds none.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

} // namespace

std::string ProjectLineOfName(const std::string& name) { return text(Text::ProjectNameWord) + ": \"" + name + "\";"; }

std::string WindowLineOfFile(const std::string& fileName) {
    const std::string bare =
        fileName.empty() ? std::string() : ScriptNameOfFile(std::filesystem::path(fileName).filename().string());
    return text(Text::LoadWindowWord) + "(\"" + bare + "\");";
}

bool SplitProjectFile(const std::vector<std::string>& lines, std::string& initCommands,
                      std::vector<std::string>& commandLines) {
    const std::string& word = text(Text::ProjectNameWord);
    // Files written by the environment hold the init commands as their first record and
    // the project-name line as their second: taken by records, init commands that
    // mention the word themselves come back unchanged.
    if (lines.size() >= 2 && lines[1].starts_with(word)) {
        initCommands = lines[0];
        std::string rest;
        for (std::size_t i = 1; i < lines.size(); ++i)
            rest.append(lines[i]).append(kCrLf);
        commandLines = SplitLines(rest);
        return true;
    }
    std::string joined;
    for (const std::string& line : lines)
        joined.append(line).append(kCrLf);
    const std::size_t at = joined.find(word);
    if (at == std::string::npos)
        return false;
    initCommands = joined.substr(0, at);
    if (initCommands.ends_with(kCrLf))
        initCommands.resize(initCommands.size() - kCrLf.size());
    commandLines = SplitLines(std::string_view(joined).substr(at));
    return true;
}

FileDialogRequest TInOutObject::ProjectDialog(bool save, std::string title) const {
    FileDialogRequest request;
    request.save = save;
    request.title = std::move(title);
    request.filter = std::string(kProjectFilter);
    request.defaultExtension = std::string(kProjectExtension);
    request.initialFolder = PrjPath;
    if (save)
        request.initialName = projectName_;
    return request;
}

std::vector<std::string> TInOutObject::BuildProjectLines() const {
    std::vector<std::string> lines{InitCommands, ProjectLineOfName(projectName_)};
    for (const auto& [name, record] : windows_.List())
        lines.push_back(WindowLineOfFile(record->FileName));
    return lines;
}

bool TInOutObject::SaveProject() {
    if (!ProjectOpen())
        return false;
    if (projectName_.empty()) {
        const auto chosen = prompts_.ChooseFile(ProjectDialog(true, "'" + projectName_ + text(Text::SaveProjectTitle)));
        if (!chosen)
            return false;
        projectName_ = ScriptNameOfFile(std::filesystem::path(*chosen).stem().string());
        PrjPath = FolderOf(*chosen);
    }
    try {
        std::filesystem::create_directories(PrjPath);
    } catch (const std::exception& e) {
        prompts_.ErrorBox(e.what());
        return false;
    }

    bool result = true;
    FileTransaction transaction = files_.Transaction();
    // The records written by this save, with their files.
    std::map<TIOForm*, std::string> written;
    std::map<TIOForm*, std::string> previousNames;
    try {
        for (const auto& [name, record] : windows_.List()) {
            if (!record->Modified)
                continue;
            if (storage::FileExists(record->FileName)) {
                if (record->loaded())
                    transaction.Add(record->FileName, WindowFileBytes(*record));
                written[record.get()] = record->FileName;
            } else if (record->loaded()) {
                const auto chosen = prompts_.ChooseFile(WindowDialog(
                    true, "'" + name + text(Text::SaveWindowAsTitle), record->FileName));
                if (!chosen) {
                    result = false;
                    continue;
                }
                transaction.Add(*chosen, WindowFileBytes(*record));
                written[record.get()] = *chosen;
            }
            // An inactive window whose file is gone has nothing to write: its record and
            // its line stay as they are, so a file that comes back is found again.
        }

        BusyCursor busy(prompts_);
        for (auto& [record, path] : written) {
            previousNames[record] = record->FileName;
            record->FileName = path;
        }
        const std::vector<std::string> lines = BuildProjectLines();
        transaction.Add(Paths().ProjectFile(), files_.ProjectFileBytes(lines));
        WriteConfigInto(transaction);
        transaction.Commit();

        for (auto& [record, path] : written)
            record->Modified = false;
        projectLines_ = lines;
        Untitled = false;
        ExePath = Paths().ExecuteFolder();
        if (result)
            Modified = false;
        return result;
    } catch (const std::exception& e) {
        // Nothing was written: every record keeps its file and its changes.
        for (auto& [record, name] : previousNames)
            record->FileName = name;
        prompts_.ErrorBox(e.what());
        return false;
    }
}

bool TInOutObject::SaveProjectAs() {
    const auto chosen =
        prompts_.ChooseFile(ProjectDialog(true, "'" + projectName_ + text(Text::SaveProjectAsTitle)));
    if (!chosen)
        return false;
    projectName_ = ScriptNameOfFile(std::filesystem::path(*chosen).stem().string());
    PrjPath = FolderOf(*chosen);
    for (const auto& [name, record] : windows_.List()) {
        if (!storage::FileExists(record->FileName))
            record->Modified = true;
    }
    Untitled = false;
    const bool result = SaveProject();
    bus_.Post(UM_PROJECT_TITLE);
    return result;
}

bool TInOutObject::OpenProject() {
    FileDialogRequest request = ProjectDialog(false, text(Text::OpenProjectTitle));
    const auto chosen = prompts_.ChooseFile(request);
    if (!chosen)
        return false;
    return OpenProjectFile(*chosen);
}

bool TInOutObject::OpenProjectFile(const std::string& path) {
    // The file is read and checked before anything is asked or closed: a file that is not
    // a project leaves the open project as it was.
    std::vector<std::string> lines;
    std::string initCommands;
    std::vector<std::string> commandLines;
    if (!files_.ReadProjectLines(path, lines) || !SplitProjectFile(lines, initCommands, commandLines)) {
        prompts_.ErrorBox(text(Text::NotAProject));
        return false;
    }
    if (AskSaveProject() == kAnswerCancelled)
        return false;

    BusyCursor busy(prompts_);
    if (ProjectOpen())
        CloseProject();
    InitCommands = std::move(initCommands);
    projectLines_ = commandLines;
    projectName_.clear();
    PrjPath = FolderOf(std::filesystem::absolute(path).string());
    ExePath = Paths().ExecuteFolder();

    std::string commandPart;
    for (const std::string& line : commandLines)
        commandPart.append(line).append(kCrLf);
    if (!RunCommandPart(commandPart)) {
        // A window file of the project is damaged: the open fails and the environment
        // returns to its no-project state.
        prompts_.ErrorBox(text(Text::NotAProject));
        bus_.Post(UM_OPEN_FAILED);
        return false;
    }
    ReadManualWindows();
    Untitled = false;
    Modified = false;
    bus_.Post(UM_SELECT_OBJECT, CurrentWindowForm());
    bus_.Post(UM_PROJECT_TITLE);
    return true;
}

} // namespace hanu::project
