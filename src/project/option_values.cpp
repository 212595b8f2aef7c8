/*
 * Keeps copies of the project's folder, executable folder and icon settings, plus a background
 * picture, and lets the dialogs change them. Nothing reaches the project until Accept writes all
 * four at once. Picking an icon, or starting with a missing one, posts UM_PROJECT_CHANGED.
 */
#include "project/option_values.h"

#include "project/environment_messages.h"
#include "project/io_object.h"
#include "project/settings_file.h"
#include "storage/file_bytes.h"

#include <filesystem>
#include <stdexcept>

namespace hanu::project {
namespace {

std::string FolderOfFile(const std::string& path) {
    // An empty path gives an empty starting folder, and so does a bare file name; "pics/a.bmp"
    // gives "pics".
    return path.empty() ? std::string() : std::filesystem::path(path).parent_path().string();
}

} // namespace

TOptionValues::TOptionValues(TInOutObject& project, Prompts& dialogs)
    : project_(project), dialogs_(dialogs), prjPath_(project.PrjPath), exePath_(project.ExePath),
      iconFile_(project.IconFile) {
    if (!IconFileExists())
        project_.Bus().Post(UM_PROJECT_CHANGED);
}

bool TOptionValues::IconFileExists() const { return storage::FileExists(iconFile_); }

void TOptionValues::ChooseFolder(std::string& value, std::string_view fallback) {
    // The dialog starts at the current value, so a cancel leaves that value untouched.
    const FolderChoice choice = dialogs_.ChooseFolder(value);
    switch (choice.outcome) {
    case FolderChoice::Outcome::Chosen: value = choice.folder; break;
    // With EnvDir "D:/env/" the project folder becomes "D:/env/project"; no separator is added
    // because EnvDir ends in '/'.
    case FolderChoice::Outcome::Failed: value = project_.EnvDir + std::string(fallback); break;
    case FolderChoice::Outcome::Cancelled: break;
    }
}

void TOptionValues::ChooseProjectFolder() { ChooseFolder(prjPath_, kFallbackProjectFolder); }

void TOptionValues::ChooseExecutableFolder() { ChooseFolder(exePath_, kFallbackExecuteFolder); }

std::optional<std::string> TOptionValues::ChoosePicture(const std::string& current, std::string_view filter) {
    FileDialogRequest request;
    request.filter = std::string(filter);
    request.initialFolder = FolderOfFile(current);
    return dialogs_.ChooseFile(request);
}

bool TOptionValues::ChooseBackground() {
    auto chosen = ChoosePicture(backFile_, kBackgroundFilter);
    if (!chosen)
        return false;
    // Unlike the icon, a new background posts nothing.
    backFile_ = std::move(*chosen);
    return true;
}

bool TOptionValues::ChooseIcon() {
    auto chosen = ChoosePicture(iconFile_, kIconFilter);
    if (!chosen)
        return false;
    iconFile_ = std::move(*chosen);
    project_.Bus().Post(UM_PROJECT_CHANGED);
    return true;
}

bool TOptionValues::Accept() {
    try {
        // A throwing write skips ReadSettings below, so the project model keeps its old values.
        project_.Settings().WritePaths(PathSettings{prjPath_, exePath_, backFile_, iconFile_});
    } catch (const std::exception& e) {
        dialogs_.ErrorBox(e.what());
        return false;
    }
    // This runs only after a successful write, so the model reads back exactly the values just
    // written.
    project_.ReadSettings();
    return true;
}

} // namespace hanu::project
