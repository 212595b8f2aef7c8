// TInOutObject: the project model. It knows what the user is working on: the project's
// name and folders, its init commands, its windows with one TIOForm each, the current
// window and object, and whether anything changed since the last save. It reads the
// settings file and the project's configuration file, and creates, saves and opens
// projects, windows and function files.
//
// The model keeps the state and the operations; the jobs below them are small classes of
// their own: the settings file (SettingsFile), where the project's files are
// (ProjectPaths), the list of windows (WindowRegistry) and the container files
// (ContainerFiles). Notifications go out through the EnvironmentBus (releases of windows
// are posted work); everything shown to a person goes through Prompts; the design surface
// is reached through DesignerLink.
#pragma once

#include "objects/component.h"
#include "project/container_files.h"
#include "project/designer_link.h"
#include "project/environment_bus.h"
#include "project/environment_info.h"
#include "project/file_transaction.h"
#include "project/io_form.h"
#include "project/project_paths.h"
#include "project/prompts.h"
#include "project/save_answers.h"
#include "project/script_objects.h"
#include "project/settings_file.h"
#include "project/window_names.h"
#include "project/window_registry.h"
#include "script/project_view.h"
#include "storage/file_qv.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace hanu::script {
class ScriptSystem;
}

namespace hanu::project {

// The name of a new project.
inline constexpr std::string_view kNewProjectName = "Projectn";
// The runtime template's file name inside EnvDir + "Lib/".
inline constexpr std::string_view kDefaultTemplateName = "main.lib";

using NameSet = std::set<std::string, NameLess>;

class TInOutObject : public script::ProjectView {
public:
    // Creation: reads the settings (registering the file types on a first start); no
    // project is open yet.
    TInOutObject(EnvironmentInfo environment, EnvironmentBus& bus, Prompts& prompts, DesignerLink& designer,
                 FileOperations& files = DiskFiles());
    ~TInOutObject() override;
    TInOutObject(const TInOutObject&) = delete;
    TInOutObject& operator=(const TInOutObject&) = delete;

    // ---- Fields -------------------------------------------------------------------
    std::string EnvDir;         // ends in '/'
    bool Modified = false;      // the project changed since last saved
    bool Checking = false;      // the whole-project check runs
    std::string LastProjectFile;
    bool Untitled = false;
    std::string HelpURL;
    std::string PrjPath;        // without a trailing '/'
    std::string ExePath;
    std::string IconFile;
    std::string InitCommands;   // CP949, may contain CR LF

    // The checker that runs project files and checks user functions. The project model
    // is its project; attach it once both exist.
    void AttachScript(script::ScriptSystem& system) { script_ = &system; }
    script::ScriptSystem* Script() const { return script_; }

    // ---- Settings -----------------------------------------------------------------
    // Reads rerez.ini into PrjPath, ExePath, IconFile and HelpURL; on a first start
    // registers the file types and records it. Never fails.
    void ReadSettings();
    const SettingsFile& Settings() const { return settings_; }

    const std::string& TemplateName() const { return templateName_; }

    const std::string& ProjectName() const { return projectName_; }
    // A non-empty name becomes the project's name; posts UM_PROJECT_TITLE in any case.
    void SetProjectName(const std::string& name);

    // A project is open exactly while its lines exist.
    bool ProjectOpen() const { return projectLines_.has_value(); }
    const std::vector<std::string>* ProjectLines() const { return projectLines_ ? &*projectLines_ : nullptr; }

    // Where the open project's files are (the project folder and name as they stand).
    ProjectPaths Paths() const { return ProjectPaths(PrjPath, projectName_); }

    // ---- Windows ------------------------------------------------------------------
    const WindowMap& WindowList() const { return windows_.List(); }
    TIOForm* FindRecord(std::string_view name) const { return windows_.Find(name); }
    // The loaded window of that name; null for an unknown or inactive window.
    objects::Component* FindWindow(std::string_view name) const { return windows_.FindWindow(name); }
    // "window" or "window.object": the object whose QVName is exactly the rest, searched
    // in creation order among everything the window owns.
    objects::Component* FindByQualifiedName(std::string_view name) const { return windows_.FindByQualifiedName(name); }
    void CopyWindowNames(std::vector<std::string>& names) const { names = windows_.Names(); }
    void LoadedWindowNames(std::vector<std::string>& names) const { names = windows_.LoadedNames(); }
    // The name a window is known by in the project.
    static std::string WindowName(const objects::Component& form) { return form.QVName(); }

    // Registers a window loaded from a file or a project; keeps it inactive when the
    // configuration says so. Returns the record.
    TIOForm& AddWindow(std::unique_ptr<objects::Component> form, const std::string& fileName);
    // Renames a window and re-keys its record. False when there is no such window or the
    // new name belongs to another window.
    bool RenameWindow(const std::string& oldName, const std::string& newName) {
        return windows_.Rename(oldName, newName);
    }

    TIOForm* CurrentWindow() const { return currentWindow_; }
    objects::Component* CurrentWindowForm() const;
    void SetCurrentWindow(std::string_view name);
    void ShowCurrentWindow();
    void SetCurrentObject(objects::Component* object);
    objects::Component* CurrentObject() const;

    // ---- Projects -----------------------------------------------------------------
    int NewProject();
    void NewHostProject();
    std::string NewWindow();
    // Dresses a new window: a unique name 창n, caption, font, bounds.
    void InitNewWindow(objects::Component& form) const;
    std::string UniqueWindowName() const;
    void CloseProject();
    void MarkModified();
    int AskSaveProject();

    // The member table of a loaded window: its objects' script names with their class
    // names, and every user function of its user-function objects.
    void RebuildMembers(TIOForm& record);

    // ---- The checker's view of the project ------------------------------------------
    std::vector<std::string> windowNames() const override;
    script::ScriptObject* findWindow(std::string_view name) override;
    script::ScriptObject* findObject(std::string_view windowName, std::string_view objectName) override;
    script::ScriptObject* windowOf(const script::ScriptObject& object) override;
    const script::TMemberIndex* memberIndex(std::string_view windowName) override;
    void setProjectName(const std::string& name) override { SetProjectName(name); }
    // The checker's object for a component of the project.
    ComponentObject& ScriptObjectOf(objects::Component& component) { return scriptObjects_->of(component); }

    // Records that a window file named by the project file being opened could not be
    // read; the open then fails.
    void NoteWindowLoadFailure() { windowLoadFailed_ = true; }

    // ---- The project's configuration file ----------------------------------------
    bool ReadWindowConfig(const objects::Component& form);
    void ForgetInactive(const std::string& name);
    void ReadManualWindows();
    const NameSet& ManualWindows() const { return manualWindows_; }
    // The windows the built program leaves to its commands become exactly `names`. True when
    // that is a real change: another number of names, or a name that was not among them.
    bool ReplaceManualWindows(const std::vector<std::string>& names);
    void AddManualWindow(const std::string& name) { manualWindows_.insert(name); }
    void RemoveManualWindow(const std::string& name);

    // ---- Files --------------------------------------------------------------------
    bool SaveProject();
    bool SaveProjectAs();
    bool OpenProject();
    bool OpenProjectFile(const std::string& path);
    // False (after showing the platform's message) when the file cannot be written.
    bool SaveWindowToFile(TIOForm& record, const std::string& path);
    bool SaveCurrentWindow();
    bool SaveWindowAs(TIOForm& record);
    bool SaveCurrentWindowAs();
    // Reads a window file. Throws WindowFileError when it is not a readable window file.
    std::unique_ptr<objects::Component> LoadWindowFile(const std::string& path);
    std::string OpenWindowFile(const std::string& path);
    std::string OpenWindow();
    bool CloseWindow(TIOForm& record, bool remove);
    // Takes an inactive window out of the project (its file stays); the project changes.
    // False when no inactive window has that name.
    bool RemoveInactiveWindow(const std::string& name);

    // The container files; their container keeps the project signature.
    const ContainerFiles& Files() const { return files_; }
    // The container component (always the project signature); tests fix its seed.
    const storage::TFileQV& FileQV() const { return files_.Container(); }
    storage::TFileQV& FileQV() { return files_.Container(); }

    EnvironmentBus& Bus() { return bus_; }
    Prompts& Ask() { return prompts_; }
    DesignerLink& Designer() { return designer_; }
    const EnvironmentInfo& Environment() const { return environment_; }

    // Posts the release of a window: it is destroyed when its turn on the bus comes.
    void PostRelease(std::unique_ptr<objects::Component> form);

private:
    std::string DefaultExecuteFolder() const;
    void WriteConfigInto(FileTransaction& transaction) const;
    std::vector<std::string> BuildProjectLines() const;
    std::string WindowFileBytes(TIOForm& record);
    std::string NameOf(const TIOForm& record) const;
    // Runs the command part of a project file in the context "작업열기"; false when a
    // window file it names could not be read.
    bool RunCommandPart(const std::string& commandPart);
    void ClearGlobalVariables();
    bool SaveWindowThroughDialog(TIOForm& record, bool saveAs);
    void ChooseCurrentAfterClose();
    FileDialogRequest ProjectDialog(bool save, std::string title) const;
    FileDialogRequest WindowDialog(bool save, std::string title, const std::string& initial) const;

    EnvironmentInfo environment_;
    EnvironmentBus& bus_;
    Prompts& prompts_;
    DesignerLink& designer_;
    SettingsFile settings_;
    ContainerFiles files_;

    std::string templateName_;
    std::string projectName_;
    WindowRegistry windows_;
    TIOForm* currentWindow_ = nullptr;
    NameSet manualWindows_;
    std::optional<std::vector<std::string>> projectLines_;
    script::ScriptSystem* script_ = nullptr;
    std::shared_ptr<ScriptObjects> scriptObjects_ = std::make_shared<ScriptObjects>();
    bool windowLoadFailed_ = false;
};

} // namespace hanu::project
