/*
 * Turns the project into a program that can be run. The compressed runtime template is expanded,
 * then the init text and each window's serialisation are appended as scrambled blocks through
 * ExecutableImage, and the result is written out with the program icon put into it.
 * AssembleExecutable only builds the bytes and lets its errors propagate. BuildExecutable shows
 * each failure through the project's prompts and returns false. Loaded windows are serialised from
 * the live designer object inside a SerialisingWindow scope; the others come from their window
 * files.
 */
#include "executable/executable_builder.h"

#include "executable/build_texts.h"
#include "executable/exe_error.h"
#include "executable/exe_image.h"
#include "executable/format/layout.h"
#include "executable/icon.h"
#include "executable/window_payload.h"
#include "objects/window_stream.h"
#include "platform/atomic_file.h"
#include "project/io_object.h"
#include "script/normaliser.h"
#include "storage/file_bytes.h"
#include "storage/lzhn.h"
#include "storage/storage_error.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace hanu::executable {
namespace {

// TemplatePath joins EnvDir directly with this folder and adds no separator of its own.
constexpr std::string_view kLibraryFolder = "Lib/";
// rwxr-xr-x: a program anybody may start, only its owner change.
constexpr auto kProgramPermissions = std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                     std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec;

// Takes a loaded window out of the designer's hands while it is serialised (no selection
// manager, hidden, database objects disconnected) and gives it back on every exit path.
class SerialisingWindow {
public:
    // The constructor and destructor pair BeforeSerialise with AfterSerialise, so an exception
    // during serialisation still hands the window back.
    SerialisingWindow(project::DesignerLink& designer, objects::Component& window)
        : designer_(designer), window_(window) {
        designer_.BeforeSerialise(window_);
    }
    ~SerialisingWindow() { designer_.AfterSerialise(window_); }
    SerialisingWindow(const SerialisingWindow&) = delete;
    SerialisingWindow& operator=(const SerialisingWindow&) = delete;

private:
    project::DesignerLink& designer_;
    objects::Component& window_;
};

// The serialisation of a window as its record knows it: the loaded window, or the payload
// of its window file.
std::string WindowSerialisation(project::TInOutObject& project, const project::TIOForm& record) {
    if (record.loaded()) {
        // The guard lives until WindowToStream has returned, so the window is given back only
        // after the stream is complete.
        SerialisingWindow serialising(project.Designer(), *record.Form);
        return objects::WindowToStream(*record.Form);
    }
    return project.Files().ReadWindowStream(record.FileName);
}

std::string ExpandTemplate(const std::string& path) {
    std::string image;
    storage::TLzhn().ExpandFileToStream(path, image);
    return image;
}

} // namespace

std::string TemplatePath(const project::TInOutObject& project) {
    return project.EnvDir + std::string(kLibraryFolder) + project.TemplateName();
}

std::string BuiltProgramPath(const project::TInOutObject& project) {
    return project.Paths().ProgramFile(project.ExePath);
}

std::string AssembleExecutable(project::TInOutObject& project, CommandTexts texts) {
    const bool normalise = texts == CommandTexts::Normalised;
    std::vector<std::string> autoLoaded;
    // Windows that are not in ManualWindows are loaded by the init text, in WindowList order.
    for (const auto& [name, record] : project.WindowList()) {
        if (!project.ManualWindows().contains(name))
            autoLoaded.push_back(name);
    }
    // Only the typed init commands are normalised; the generated load lines are added afterwards
    // as they are.
    const std::string initText = format::ComposeInitText(
        normalise ? script::NormaliseText(project.InitCommands) : project.InitCommands, autoLoaded);

    format::ExecutableImage image(ExpandTemplate(TemplatePath(project)), project.FileQV());
    // The init block is appended first, right after the template, so its offset equals the
    // template size, and the reader finds it by that value in the trailer.
    image.AppendBlock(initText);
    std::vector<format::WindowBlock> table;
    for (const auto& [name, record] : project.WindowList()) {
        format::WindowBlock entry;
        entry.name = name;
        // For a loaded window, its current QVVisibled property takes precedence over the stored
        // StartVisible.
        entry.visible = record->loaded() ? record->Form->GetBoolean("QVVisibled") : record->StartVisible;
        std::string payload = WindowSerialisation(project, *record);
        if (normalise)
            NormaliseWindowPayload(payload);
        // Each block's offset is kept for the table that Finish appends after all the blocks.
        entry.offset = image.AppendBlock(payload);
        table.push_back(std::move(entry));
    }
    image.Finish(table);
    return image.Bytes();
}

bool BuildExecutable(project::TInOutObject& project, CommandTexts texts) {
    project::BusyCursor busy(project.Ask());
    struct SelectNothing {
        project::TInOutObject& project;
        // SelectNothing posts a select-nothing message from its destructor, so this happens on
        // every return, the early error returns included.
        ~SelectNothing() { project.Bus().Post(project::UM_SELECT_OBJECT, static_cast<objects::Component*>(nullptr)); }
    } selectNothing{project};

    const std::string templatePath = TemplatePath(project);
    // The template is checked first so that a missing template gets its own message rather than a
    // read error.
    if (!storage::FileExists(templatePath)) {
        project.Ask().ErrorBox(storage::PathForMessage(templatePath) + text(BuildText::TemplateMissing));
        return false;
    }
    std::string bytes;
    try {
        bytes = AssembleExecutable(project, texts);
    } catch (const format::LayoutError&) {
        project.Ask().ErrorBox(text(BuildText::BuildFailed));
        return false;
    } catch (const std::exception& error) {
        project.Ask().ErrorBox(error.what());
        return false;
    }

    const std::string target = BuiltProgramPath(project);
    std::string iconError;
    try {
        std::filesystem::create_directories(project.ExePath);
        // The bytes go to a pending file first. The icon is written into its temporary path, and
        // only Commit puts the result at the target.
        platform::PendingFile file(target, bytes, kProgramPermissions);
        try {
            const Icon icon = storage::FileExists(project.IconFile) ? Icon::LoadFromFile(project.IconFile) : DefaultProgramIcon();
            TQVExeImg(file.TemporaryPath()).ReplaceIcon(icon);
        } catch (const EExeError& error) {
            iconError = error.what();
        } catch (const IconFileError& error) {
            iconError = error.what();
        }
        try {
            file.Commit();
        } catch (const std::system_error&) {
            project.Ask().ErrorBox(storage::PathForMessage(target) + text(BuildText::CannotCreateTarget));
            return false;
        }
    } catch (const std::exception& error) {
        project.Ask().ErrorBox(error.what());
        return false;
    }
    if (!iconError.empty()) {
        project.Ask().ErrorBox(iconError);
        return false;
    }
    return true;
}

} // namespace hanu::executable
