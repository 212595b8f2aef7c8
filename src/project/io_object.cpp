#include "project/io_object.h"

#include "objects/creation.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/shell_association.h"
#include "project/file_types.h"
#include "project/project_texts.h"
#include "project/settings_keys.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace hanu::project {
namespace {

constexpr std::string_view kProjectsFolder = "Projects/myProject";
constexpr std::string_view kExecuteFolder = "Execute";

// A new window: left, top; width and height are half the screen's.
constexpr int kNewWindowLeft = 5;
constexpr int kNewWindowTop = 30;
// 10 points at the windows' 96 pixels per inch, as the stream stores a font size.
constexpr std::int64_t kNewWindowFontHeight = -13;

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string EnvDirOf(const std::string& executablePath) {
    std::string folder = std::filesystem::path(executablePath).parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

WindowSignature::WindowSignature(storage::TFileQV& container) : container_(container) {
    container_.SetDataHeader(std::string(storage::kWindowSignature));
}

WindowSignature::~WindowSignature() { container_.SetDataHeader(std::string(storage::kProjectSignature)); }

TInOutObject::TInOutObject(EnvironmentInfo environment, EnvironmentBus& bus, Prompts& prompts,
                           DesignerLink& designer, FileOperations& files)
    : environment_(std::move(environment)), bus_(bus), prompts_(prompts), designer_(designer), files_(files) {
    EnvDir = environment_.envDir;
    if (EnvDir.empty() || EnvDir.back() != '/')
        EnvDir += '/';
    fileQV_.SetDataHeader(std::string(storage::kProjectSignature));
    ReadSettings();
    templateName_ = std::string(kDefaultTemplateName);
}

TInOutObject::~TInOutObject() {
    // Windows still waiting for their release on the bus are released by it; the
    // records' windows go with the records.
    currentWindow_ = nullptr;
}

std::string TInOutObject::DefaultProjectFolder() const { return EnvDir + std::string(kProjectsFolder); }

void TInOutObject::ReadSettings() {
    const std::string defaultFolder = DefaultProjectFolder();
    PrjPath = defaultFolder;
    ExePath = defaultFolder + "/" + std::string(kExecuteFolder);
    IconFile.clear();
    HelpURL.clear();
    if (!environment_.useSettings)
        return;
    try {
        platform::IniFile settings(SettingsPath());
        PrjPath = WithoutTrailingSlash(settings.ReadString(kPathSection, kPrjPathKey, PrjPath));
        ExePath = settings.ReadString(kPathSection, kExePathKey, ExePath);
        IconFile = settings.ReadString(kPathSection, kIconFileKey, "");
        HelpURL = settings.ReadString(kHelpSection, kUrlKey, "");
        if (!settings.ReadBool(kPathSection, kRegKey, false)) {
            const std::string dataHome =
                environment_.dataHome.empty() ? platform::XdgDataHome() : environment_.dataHome;
            RegisterFileTypes(environment_.executablePath, dataHome);
            settings.WriteBool(kPathSection, kRegKey, true);
            settings.UpdateFile();
        }
    } catch (const std::exception&) {
        // The settings never fail: what cannot be read or written keeps its default, and
        // registration is tried again at the next start.
    }
}

void TInOutObject::SetProjectName(const std::string& name) {
    if (!name.empty())
        projectName_ = name;
    bus_.Post(UM_PROJECT_TITLE);
}

// ---- Windows ---------------------------------------------------------------------

TIOForm* TInOutObject::FindRecord(std::string_view name) const {
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->second.get();
}

objects::Component* TInOutObject::FindWindow(std::string_view name) const {
    const TIOForm* record = FindRecord(name);
    return record ? record->Form.get() : nullptr;
}

objects::Component* TInOutObject::FindByQualifiedName(std::string_view name) const {
    const std::size_t point = name.find('.');
    if (point == std::string_view::npos)
        return FindWindow(name);
    objects::Component* window = FindWindow(name.substr(0, point));
    if (!window)
        return nullptr;
    const std::string_view objectName = name.substr(point + 1);
    for (const auto& object : window->components()) {
        if (object->QVName() == objectName)
            return object.get();
    }
    return nullptr;
}

void TInOutObject::CopyWindowNames(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& [name, record] : windows_)
        names.push_back(name);
}

void TInOutObject::LoadedWindowNames(std::vector<std::string>& names) const {
    names.clear();
    for (const auto& [name, record] : windows_) {
        if (record->loaded())
            names.push_back(name);
    }
}

TIOForm& TInOutObject::AddWindow(std::unique_ptr<objects::Component> form, const std::string& fileName) {
    const std::string name = WindowName(*form);
    TIOForm* record = FindRecord(name);
    if (!record)
        record = windows_.emplace(name, std::make_unique<TIOForm>()).first->second.get();
    if (record->Form && record->Form != form) {
        // Never drop a loaded window silently: the callers refuse a loaded name first.
        throw std::logic_error("AddWindow: a loaded window of that name is in the project");
    }
    record->Form = std::move(form);
    record->CurrentObject = nullptr;
    RebuildMembers(*record);
    record->FileName = fileName;
    record->StartVisible = record->Form->GetBoolean("QVVisibled");
    if (ReadWindowConfig(*record->Form)) {
        designer_.ShowWindow(*record->Form);
        SetCurrentWindow(name);
        ShowCurrentWindow();
    } else {
        PostRelease(std::move(record->Form));
    }
    return *record;
}

bool TInOutObject::RenameWindow(const std::string& oldName, const std::string& newName) {
    auto node = windows_.extract(oldName);
    if (node.empty())
        return false;
    if (!SameName(oldName, newName) && windows_.contains(newName)) {
        windows_.insert(std::move(node));
        return false;
    }
    if (node.mapped()->Form)
        node.mapped()->Form->SetQVName(newName);
    node.key() = newName;
    windows_.insert(std::move(node));
    return true;
}

objects::Component* TInOutObject::CurrentWindowForm() const {
    return currentWindow_ ? currentWindow_->Form.get() : nullptr;
}

void TInOutObject::SetCurrentWindow(std::string_view name) {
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

void TInOutObject::SelectNearest(Direction direction) {
    objects::Component* current = CurrentObject();
    if (!current || !current->classInfo() || !current->classInfo()->isControl)
        return;
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;
    const bool towardsLess = direction == Direction::Left || direction == Direction::Up;
    const char* edge = horizontal ? "Left" : "Top";
    const std::int64_t from = current->GetInteger(edge);
    objects::Component* best = nullptr;
    std::int64_t bestEdge = 0;
    for (const auto& owned : current->window().components()) {
        objects::Component* object = owned.get();
        if (object == current || !object->classInfo() || !object->classInfo()->isControl)
            continue;
        const std::int64_t at = object->GetInteger(edge);
        const bool onSide = towardsLess ? at < from : at > from;
        if (!onSide)
            continue;
        // Ties go to the first in creation order: only a strictly nearer edge replaces.
        if (!best || (towardsLess ? at > bestEdge : at < bestEdge)) {
            best = object;
            bestEdge = at;
        }
    }
    bus_.Post(UM_SELECT_OBJECT, best ? best : current);
}

// ---- Projects --------------------------------------------------------------------

int TInOutObject::NewProject() {
    const int answer = AskSaveProject();
    if (answer == kAnswerCancelled)
        return answer;
    BusyCursor busy(prompts_);
    NewHostProject();
    NewWindow();
    Untitled = true;
    ExePath = DefaultProjectFolder() + "/" + std::string(kExecuteFolder);
    return answer;
}

void TInOutObject::NewHostProject() {
    BusyCursor busy(prompts_);
    if (ProjectOpen())
        CloseProject();
    InitCommands.clear();
    projectLines_.emplace(std::vector<std::string>{text(Text::ProjectNameWord) + ": \"" +
                                                   std::string(kNewProjectName) + "\";"});
    SetProjectName(std::string(kNewProjectName));
}

std::string TInOutObject::UniqueWindowName() const {
    const std::string& prefix = text(Text::WindowPrefix);
    for (int n = 0;; ++n) {
        std::string name = prefix + std::to_string(n);
        if (!windows_.contains(name))
            return name;
    }
}

void TInOutObject::InitNewWindow(objects::Component& form) const {
    const std::string name = UniqueWindowName();
    form.SetName(name);
    form.Set("AutoScroll", false);
    form.Set("Caption", name);
    const std::string& font = text(Text::DefaultFont);
    if (environment_.fontExists && environment_.fontExists(font))
        form.Set("Font.Name", font);
    form.Set("Font.Height", kNewWindowFontHeight);
    form.Set("KeyPreview", true);
    form.Set("ParentFont", false);
    form.Set("Left", std::int64_t{kNewWindowLeft});
    form.Set("Top", std::int64_t{kNewWindowTop});
    form.Set("Width", std::int64_t{environment_.screenWidth / 2});
    form.Set("Height", std::int64_t{environment_.screenHeight / 2});
    form.SetQVName(name);
}

std::string TInOutObject::NewWindow() {
    const std::string name = UniqueWindowName();
    auto record = std::make_unique<TIOForm>();
    record->Form = objects::NewWindow(name, name);
    InitNewWindow(*record->Form);
    record->Modified = true;
    record->StartVisible = record->Form->GetBoolean("QVVisibled");
    objects::Component& form = *record->Form;
    windows_.emplace(name, std::move(record));
    SetCurrentWindow(name);
    bus_.Post(UM_SHOW_IN_EDITOR, &form);
    designer_.ShowWindow(form);
    return name;
}

void TInOutObject::PostRelease(std::unique_ptr<objects::Component> form) {
    if (!form)
        return;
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
        LastProjectFile = ProjectFilePath();
        projectLines_.reset();
    }
    ClearGlobalVariables();
    Modified = false;
    for (auto& [name, record] : windows_) {
        if (record->Form) {
            designer_.ForgetUndo(*record->Form);
            designer_.BeforeClose(*record->Form);
        }
    }
    currentWindow_ = nullptr;
    for (auto& [name, record] : windows_) {
        record->CurrentObject = nullptr;
        PostRelease(std::move(record->Form));
    }
    windows_.clear();
    manualWindows_.clear();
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
