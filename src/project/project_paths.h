// Where a project's files are. The project file and its configuration file lie in the
// project folder (PrjPath) under the project's name, and so do the window files the
// project file names; programs are built into the executable folder (ExePath), by default
// "Execute" in the project folder, under the project's name. Names in the project are
// CP949; on disk they are the system's (NativeName).
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace hanu::project {

inline constexpr std::string_view kProjectExtension = "qvp";
inline constexpr std::string_view kWindowExtension = "qvw";

class ProjectPaths {
public:
    // `folder` is the project folder without a trailing '/'; `projectName` the project's
    // name (CP949).
    ProjectPaths(std::string folder, std::string projectName)
        : folder_(std::move(folder)), projectName_(std::move(projectName)) {}

    // The project folder of a new project: "Projects/myProject" in the environment's
    // folder (EnvDir, ending in '/').
    static std::string DefaultFolder(const std::string& envDir);

    const std::string& Folder() const { return folder_; }
    std::string ProjectFile() const;
    std::string ConfigFile() const;
    // A file of the project folder named in the project's texts (CP949), such as a window
    // file of the project file's window lines.
    std::string FileInFolder(std::string_view cp949Name) const;
    // The project's own executable folder: "Execute" in the project folder. It is where
    // ExePath points after a project is opened or saved, and where the libraries of DLL
    // declarations are looked for.
    std::string ExecuteFolder() const;
    // The program built from the project into the executable folder `exePath`.
    std::string ProgramFile(const std::string& exePath) const;

private:
    std::string NamedFile(std::string_view extension) const;

    std::string folder_;
    std::string projectName_;
};

} // namespace hanu::project
