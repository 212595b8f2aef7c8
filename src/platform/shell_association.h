// Associating a file type with a program on the desktop, the freedesktop way: a
// shared-mime-info package for the extension, a desktop entry that opens such files with
// the program, the default-application choice, and the type's icon, all under the user's
// XDG data folder.
#pragma once

#include <string>

namespace hanu::platform {

// One association. Texts are CP949 (they are written as UTF-8 into the desktop's files).
class TRegisterApp {
public:
    // Values of Warning: the last warning met.
    static constexpr int kNoWarning = 0;
    static constexpr int kWarnPointsInExtension = 1;
    static constexpr int kWarnNoDescription = 2;
    static constexpr int kWarnNoRegistryKeyName = 3;
    static constexpr int kWarnNoIconPath = 4;
    // Values of LastError.
    static constexpr int kNoError = 0;
    static constexpr int kErrorNoExtension = 1;
    static constexpr int kErrorNoShellCommand = 2;

    // `dataHome`: the XDG data folder to write under (see XdgDataHome).
    explicit TRegisterApp(std::string dataHome) : dataHome_(std::move(dataHome)) {}

    std::string Extension;       // with or without leading points
    std::string RegistryKeyName; // the file type's identifier (the desktop entry's name)
    std::string Description;     // shown by the desktop for the file type
    std::string IconPath;        // "file,index": an image file, or a program whose icons lie in icons/ beside it
    std::string ShellCommand;    // the program that opens such files; the file is its one argument
    int Warning = kNoWarning;
    int LastError = kNoError;
    bool ExitOnWarning = false;

    // Writes the association. False on an error (LastError) or, with ExitOnWarning, on the
    // first warning. Throws std::system_error when a file cannot be written.
    bool Register();

    // The MIME type used for an extension without its point: "application/x-" + extension.
    static std::string MimeTypeOf(const std::string& extension);

private:
    std::string dataHome_;
};

// $XDG_DATA_HOME, or ~/.local/share when it is not set.
std::string XdgDataHome();

// Asks the desktop's databases to take the new files in, where their tools exist
// (update-mime-database, update-desktop-database). Waits for them.
void RefreshDesktopDatabases(const std::string& dataHome);

} // namespace hanu::platform
