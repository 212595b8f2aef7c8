// What the options window edits and what its buttons do: the project folder, the folder for
// built executables, a background picture and the icon of built programs, chosen through
// the dialogs and written to rerez.ini on accept, after which the project model reads its
// settings again so that they apply to the open project at once.
#pragma once

#include "project/prompts.h"

#include <string>
#include <string_view>

namespace hanu::project {

class TInOutObject;

// Under EnvDir: the folders taken when the folder dialog cannot be shown.
inline constexpr std::string_view kFallbackProjectFolder = "project";
inline constexpr std::string_view kFallbackExecuteFolder = "project/execute";
// The picture dialog's filters.
inline constexpr std::string_view kBackgroundFilter = "*.BMP|*.BMP";
inline constexpr std::string_view kIconFilter = "*.ICO|*.ICO";

class TOptionValues {
public:
    // Takes the current settings (the background picture starts empty). When no icon file
    // exists the built program will get the default icon, and the project counts as
    // changed (UM_PROJECT_CHANGED is posted).
    // `dialogs` shows the folder and picture dialogs and the error box (over the options
    // window, which stays on top of the others).
    TOptionValues(TInOutObject& project, Prompts& dialogs);

    const std::string& PrjPath() const { return prjPath_; }
    const std::string& ExePath() const { return exePath_; }
    const std::string& BackFile() const { return backFile_; }
    const std::string& IconFile() const { return iconFile_; }
    // Whether the icon file names an existing file (else the default icon applies).
    bool IconFileExists() const;

    // The folder dialog starting at the current value. A chosen folder replaces the value;
    // a dialog that cannot be shown gives EnvDir + the fallback folder.
    void ChooseProjectFolder();
    void ChooseExecutableFolder();
    // The picture dialog; true when a file was chosen. Choosing an icon posts
    // UM_PROJECT_CHANGED.
    bool ChooseBackground();
    bool ChooseIcon();

    // Writes PrjPath, ExePath, BackFile and IconFile to section Path of rerez.ini, then has
    // the project model read its settings again. False (after the error box with the
    // system's message) when the file cannot be written; nothing has changed then.
    bool Accept();

private:
    void ChooseFolder(std::string& value, std::string_view fallback);
    std::optional<std::string> ChoosePicture(const std::string& current, std::string_view filter);

    TInOutObject& project_;
    Prompts& dialogs_;
    std::string prjPath_;
    std::string exePath_;
    std::string backFile_;
    std::string iconFile_;
};

} // namespace hanu::project
