/*
 * Holds the project model's core state: settings read at creation, the window records, the current
 * window and object, and the start and close of a project. Windows enter through AddWindow or
 * NewWindow, which fill their record in the registry and show them through DesignerLink. Forms are
 * never destroyed directly; they go to PostRelease, whose work runs later on the EnvironmentBus.
 * CloseProject waits for that work before it returns.
 */
#include "project/io_object.h"

#include "objects/creation.h"
#include "objects/object_kind.h"
#include "platform/shell_association.h"
#include "project/file_types.h"
#include "project/project_file_format.h"
#include "project/project_texts.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace hanu::project {
namespace {

// A new window: left, top; width and height are half the screen's.
constexpr int kNewWindowLeft = 5;
constexpr int kNewWindowTop = 30;
// 10 points at the windows' 96 pixels per inch, as the stream stores a font size.
constexpr std::int64_t kNewWindowFontHeight = -13;

std::string WithTrailingSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

// For "/opt/hanu/hanu" the folder is "/opt/hanu", which gives "/opt/hanu/".
std::string EnvDirOf(const std::string& executablePath) {
    return WithTrailingSlash(std::filesystem::path(executablePath).parent_path().string());
}

// EnvDir is declared before environment_, so it is built from the parameter before the parameter
// is moved away. settings_ is then built from the finished EnvDir.
TInOutObject::TInOutObject(EnvironmentInfo environment, EnvironmentBus& bus, Prompts& prompts,
                           DesignerLink& designer, FileOperations& files)
    : EnvDir(WithTrailingSlash(environment.envDir)), environment_(std::move(environment)), bus_(bus),
      prompts_(prompts), designer_(designer), settings_(EnvDir), files_(files) {
    ReadSettings();
    templateName_ = std::string(kDefaultTemplateName);
}

TInOutObject::~TInOutObject() {
    // Windows still waiting for their release on the bus are released by it; the
    // records' windows go with the records.
    currentWindow_ = nullptr;
}

std::string TInOutObject::DefaultExecuteFolder() const {
    return ProjectPaths(ProjectPaths::DefaultFolder(EnvDir), {}).ExecuteFolder();
}

// Starts from defaults: the default project folder and its execute folder. With useSettings off
// these are kept. Otherwise the settings file may replace them, and it is given a callback that
// registers the file types.
void TInOutObject::ReadSettings() {
    ProjectSettings settings;
    settings.prjPath = ProjectPaths::DefaultFolder(EnvDir);
    settings.exePath = DefaultExecuteFolder();
    if (environment_.useSettings) {
        settings = settings_.ReadProjectSettings(std::move(settings), [this] {
            const std::string dataHome =
                environment_.dataHome.empty() ? platform::XdgDataHome() : environment_.dataHome;
            RegisterFileTypes(environment_.executablePath, dataHome);
        });
    }
    PrjPath = std::move(settings.prjPath);
    ExePath = std::move(settings.exePath);
    IconFile = std::move(settings.iconFile);
    HelpURL = std::move(settings.helpUrl);
}

void TInOutObject::SetProjectName(const std::string& name) {
    if (!name.empty())
        projectName_ = name;
    bus_.Post(UM_PROJECT_TITLE);
}

// ---- Windows ---------------------------------------------------------------------

TIOForm& TInOutObject::AddWindow(std::unique_ptr<objects::Component> form, const std::string& fileName) {
    const std::string name = WindowName(*form);
    TIOForm* record = &windows_.RecordFor(name);
    // A record that already holds a window makes this throw; otherwise the new form goes into it.
    if (record->Form && record->Form != form) {
        // Never drop a loaded window silently: the callers refuse a loaded name first.
        throw std::logic_error("AddWindow: a loaded window of that name is in the project");
    }
    record->Form = std::move(form);
    record->CurrentObject = nullptr;
    // The member table is built while the form is still present, so a window left inactive below
    // still has one.
    RebuildMembers(*record);
    record->FileName = fileName;
    record->StartVisible = record->Form->GetBoolean("QVVisibled");
    // If the configuration keeps the window inactive, its form is released at once. The record
    // stays with a null Form but keeps its file name and member table.
    if (ReadWindowConfig(*record->Form)) {
        designer_.ShowWindow(*record->Form);
        SetCurrentWindow(name);
        ShowCurrentWindow();
    } else {
        PostRelease(std::move(record->Form));
    }
    return *record;
}

objects::Component* TInOutObject::CurrentWindowForm() const {
    return currentWindow_ ? currentWindow_->Form.get() : nullptr;
}

void TInOutObject::SetCurrentWindow(std::string_view name) {
    // Unknown names are ignored. While a loaded window is current, its own name changes nothing
    // and an inactive target is refused. With no current window, or an inactive one, any known
    // record becomes current.
    TIOForm* next = FindRecord(name);
    if (!next)
        return;
    TIOForm* previous = currentWindow_;
    if (previous && previous->loaded()) {
        if (WindowName(*previous->Form) == name)
            return;
        if (!next->loaded())
            return;
    }
    currentWindow_ = next;
    if (previous && previous != next && previous->loaded() && next->loaded())
        designer_.HandOverClipboard(*previous->Form, *next->Form);
}

void TInOutObject::ShowCurrentWindow() {
    if (objects::Component* form = CurrentWindowForm())
        designer_.ShowWindow(*form);
}

void TInOutObject::SetCurrentObject(objects::Component* object) {
    if (!currentWindow_)
        return;
    // Null clears the current object. An object is accepted only if it belongs to the current
    // window's form and is not the form itself; otherwise nothing changes.
    if (!object) {
        currentWindow_->CurrentObject = nullptr;
        return;
    }
    const objects::Component* form = currentWindow_->Form.get();
    if (form && object != form && &object->window() == form)
        currentWindow_->CurrentObject = object;
}

objects::Component* TInOutObject::CurrentObject() const {
    // The model holds no designer aids (frames and selection managers are views).
    return currentWindow_ ? currentWindow_->CurrentObject : nullptr;
}

// ---- Projects --------------------------------------------------------------------

int TInOutObject::NewProject() {
    const int answer = AskSaveProject();
    // Cancel at the save question leaves the open project as it is and is returned unchanged.
    if (answer == kAnswerCancelled)
        return answer;
    BusyCursor busy(prompts_);
    NewHostProject();
    NewWindow();
    Untitled = true;
    ExePath = DefaultExecuteFolder();
    return answer;
}

void TInOutObject::NewHostProject() {
    BusyCursor busy(prompts_);
    if (ProjectOpen())
        CloseProject();
    InitCommands.clear();
    // A single line holding the new project's name makes ProjectOpen true from here on.
    projectLines_.emplace(std::vector<std::string>{ProjectLineOfName(std::string(kNewProjectName))});
    SetProjectName(std::string(kNewProjectName));
}

std::string TInOutObject::UniqueWindowName() const { return windows_.UniqueName(text(Text::WindowPrefix)); }

void TInOutObject::InitNewWindow(objects::Component& form) const {
    const std::string name = UniqueWindowName();
    form.SetName(name);
    form.Set("AutoScroll", false);
    form.Set("Caption", name);
    const std::string& font = text(Text::DefaultFont);
    // The default font is set only if the environment can check fonts and has this one; otherwise
    // the form keeps its font name.
    if (environment_.fontExists && environment_.fontExists(font))
        form.Set("Font.Name", font);
    form.Set("Font.Height", kNewWindowFontHeight);
    form.Set("KeyPreview", true);
    form.Set("ParentFont", false);
    form.Set("Left", std::int64_t{kNewWindowLeft});
    form.Set("Top", std::int64_t{kNewWindowTop});
    // Half the screen: the headless 1024 by 768 gives 512 by 384.
    form.Set("Width", std::int64_t{environment_.screenWidth / 2});
    form.Set("Height", std::int64_t{environment_.screenHeight / 2});
    form.SetQVName(name);
}

std::string TInOutObject::NewWindow() {
    // Dressed before it is listed: its name is the first one no listed window has.
    const std::string name = UniqueWindowName();
    std::unique_ptr<objects::Component> window = objects::NewWindow(name, name);
    InitNewWindow(*window);
    TIOForm& record = windows_.RecordFor(name);
    record.Form = std::move(window);
    record.Modified = true;
    record.StartVisible = record.Form->GetBoolean("QVVisibled");
    objects::Component& form = *record.Form;
    SetCurrentWindow(name);
    bus_.Post(UM_SHOW_IN_EDITOR, &form);
    designer_.ShowWindow(form);
    return name;
}

void TInOutObject::PostRelease(std::unique_ptr<objects::Component> form) {
    if (!form)
        return;
    // Shared ownership lets the posted work be copied while the window is still destroyed only
    // once. The weak pointer means work that runs after the script objects are gone only destroys
    // the window.
    std::shared_ptr<objects::Component> released(std::move(form));
    std::weak_ptr<ScriptObjects> scriptObjects = scriptObjects_;
    bus_.PostWork([released, scriptObjects]() mutable {
        if (const auto objects = scriptObjects.lock())
            objects->forget(*released);
        released.reset();
    });
}

void TInOutObject::CloseProject() {
    if (ProjectOpen()) {
        LastProjectFile = Paths().ProjectFile();
        projectLines_.reset();
    }
    ClearGlobalVariables();
    Modified = false;
    // For every loaded window, the designer drops its undo history and is told of the close before
    // any window is released.
    for (const auto& [name, record] : windows_.List()) {
        if (record->Form) {
            designer_.ForgetUndo(*record->Form);
            designer_.BeforeClose(*record->Form);
        }
    }
    // This points into the registry, so it is cleared before the records go.
    currentWindow_ = nullptr;
    for (const auto& [name, record] : windows_.List()) {
        record->CurrentObject = nullptr;
        PostRelease(std::move(record->Form));
    }
    windows_.Clear();
    manualWindows_.clear();
    // Waits on the bus barrier, which comes after the releases posted above, so the old project's
    // windows are gone when this returns.
    bus_.WaitForBarrier();
}

void TInOutObject::MarkModified() {
    if (currentWindow_)
        currentWindow_->Modified = true;
    Modified = true;
}

int TInOutObject::AskSaveProject() {
    if (!ProjectOpen() || !Modified)
        return kAnswerNothingToSave;
    const PromptAnswer answer = prompts_.Ask(projectName_ + text(Text::AskSaveProject),
                                             text(Text::AskSaveProjectCaption), PromptButtons::YesNoCancel,
                                             PromptIcon::Question);
    if (answer == PromptAnswer::Yes) {
        // A project without a name, or one marked Untitled, is saved through the save-as dialog. A
        // failed or cancelled save counts as Cancel.
        const bool saved = (projectName_.empty() || Untitled) ? SaveProjectAs() : SaveProject();
        if (!saved)
            return kAnswerCancelled;
    } else if (answer != PromptAnswer::No) {
        return kAnswerCancelled;
    }
    Modified = false;
    return answer == PromptAnswer::Yes ? kAnswerSaved : kAnswerNotSaved;
}

void TInOutObject::RemoveManualWindow(const std::string& name) { manualWindows_.erase(name); }

} // namespace hanu::project
