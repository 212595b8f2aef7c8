// Window files: saving a window (alone or under a new name), reading one, opening one into
// the project, and closing a window.
#include "project/io_object.h"

#include "objects/data_source.h"
#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "project/project_texts.h"
#include "project/project_paths.h"
#include "storage/file_bytes.h"
#include "storage/storage_error.h"

#include <filesystem>

namespace hanu::project {
namespace {

// Description and pattern separated by '|', as FileDialogRequest expects.
constexpr std::string_view kWindowFilter = "QVWindow files (*.qvw)|*.QVW";

} // namespace

// Window file dialogs always start in the project folder PrjPath, with the .qvw filter and default
// extension.
FileDialogRequest TInOutObject::WindowDialog(bool save, std::string title, const std::string& initial) const {
    FileDialogRequest request;
    request.save = save;
    request.title = std::move(title);
    request.filter = std::string(kWindowFilter);
    request.defaultExtension = std::string(kWindowExtension);
    request.initialFolder = PrjPath;
    request.initialName = initial;
    return request;
}

std::string TInOutObject::NameOf(const TIOForm& record) const {
    // A loaded record takes its name from its form, an inactive one from the window list.
    return record.Form ? WindowName(*record.Form) : windows_.NameOf(record);
}

std::string TInOutObject::WindowFileBytes(TIOForm& record) {
    objects::Component& form = *record.Form;
    designer_.BeforeSerialise(form);
    // StartVisible is refreshed from the form's QVVisibled property on every save.
    record.StartVisible = form.GetBoolean("QVVisibled");
    std::string stream;
    try {
        stream = objects::WindowToStream(form);
    } catch (...) {
        // AfterSerialise runs on both paths, so a throwing WindowToStream still undoes
        // BeforeSerialise before the exception goes on.
        designer_.AfterSerialise(form);
        throw;
    }
    designer_.AfterSerialise(form);
    return files_.WindowFileBytes(stream);
}

bool TInOutObject::SaveWindowToFile(TIOForm& record, const std::string& path) {
    // The busy cursor stays on for the whole save, including any error box.
    BusyCursor busy(prompts_);
    try {
        FileTransaction transaction = files_.Transaction();
        // Three cases. A loaded window is serialised. An inactive window saved to another path has
        // its current file copied. An inactive window saved to its own file adds nothing, but the
        // transaction is still committed.
        if (record.loaded()) {
            transaction.Add(path, WindowFileBytes(record));
        } else if (path != record.FileName) {
            // An inactive window has no form to write: its file is copied, so the record
            // never names a file that does not hold the window.
            if (!storage::FileExists(record.FileName))
                return false;
            std::string bytes;
            // A read failure becomes a FileError carrying the open-error message; it is caught
            // below and shown in the error box.
            if (const int error = storage::ReadWholeFile(record.FileName, bytes); error != 0)
                throw storage::FileError(storage::OpenErrorMessage(record.FileName, error));
            transaction.Add(path, std::move(bytes));
        }
        transaction.Commit();
    } catch (const std::exception& e) {
        prompts_.ErrorBox(e.what());
        return false;
    }
    // The record changes only after Commit returns; on any exception its file name and modified
    // flag stay as they were.
    record.FileName = path;
    record.Modified = false;
    return true;
}

bool TInOutObject::SaveWindowThroughDialog(TIOForm& record, bool saveAs) {
    const std::string name = NameOf(record);
    // The title is "'" + the window name + the save or save-as text, and the dialog proposes the
    // record's current file name.
    const auto chosen = prompts_.ChooseFile(WindowDialog(
        true, "'" + name + text(saveAs ? Text::SaveWindowAsTitle : Text::SaveWindowTitle), record.FileName));
    // Cancelling returns false and leaves the record untouched.
    if (!chosen)
        return false;
    if (!SaveWindowToFile(record, *chosen))
        return false;
    // The project file must now name the new file.
    Modified = true;
    return true;
}

bool TInOutObject::SaveCurrentWindow() {
    if (!currentWindow_)
        return false;
    // An existing file is overwritten in place; a window without one goes through the save dialog.
    if (storage::FileExists(currentWindow_->FileName))
        return SaveWindowToFile(*currentWindow_, currentWindow_->FileName);
    return SaveWindowThroughDialog(*currentWindow_, false);
}

bool TInOutObject::SaveWindowAs(TIOForm& record) { return SaveWindowThroughDialog(record, true); }

bool TInOutObject::SaveCurrentWindowAs() { return currentWindow_ ? SaveWindowAs(*currentWindow_) : false; }

std::unique_ptr<objects::Component> TInOutObject::LoadWindowFile(const std::string& path) {
    // Errors from ReadWindowStream pass to the caller unchanged; only parse errors are wrapped as
    // WindowFileError.
    const std::string stream = files_.ReadWindowStream(path);
    std::unique_ptr<objects::Component> form;
    try {
        form = objects::WindowFromStream(stream);
    } catch (const std::exception& e) {
        throw WindowFileError(e.what());
    }
    // A stream that parses but holds no form, or an unnamed form, is rejected as not a window.
    if (form->kind() != objects::kind::Form || form->QVName().empty())
        throw WindowFileError(text(Text::NotAWindow));
    // The objects' after-load step: data-aware objects find their table or query.
    for (const auto& object : form->components())
        objects::ResolveDataSource(*object);
    // The loaded notice is posted only when not checking.
    if (!Checking)
        bus_.Post(UM_WINDOW_LOADED, form.get());
    return form;
}

std::string TInOutObject::OpenWindowFile(const std::string& path) {
    BusyCursor busy(prompts_);
    std::unique_ptr<objects::Component> form;
    try {
        form = LoadWindowFile(path);
    } catch (const std::exception&) {
        // Every load failure shows the same not-a-window text, whatever its cause, and returns an
        // empty name.
        prompts_.ErrorBox(text(Text::NotAWindow));
        return {};
    }
    const std::string name = WindowName(*form);
    // For a duplicate name, the new form is reported and handed to PostRelease instead of being
    // added.
    if (FindWindow(name)) {
        prompts_.Ask(name + text(Text::NameExists), text(Text::InformationCaption), PromptButtons::Ok,
                     PromptIcon::Information);
        PostRelease(std::move(form));
        return {};
    }
    // An inactive record of the same name is dropped before the form is added under the file's
    // absolute path.
    ForgetInactive(name);
    AddWindow(std::move(form), std::filesystem::absolute(path).string());
    return name;
}

std::string TInOutObject::OpenWindow() {
    const auto chosen = prompts_.ChooseFile(WindowDialog(false, text(Text::OpenWindowTitle), {}));
    if (!chosen)
        return {};
    return OpenWindowFile(*chosen);
}

bool TInOutObject::CloseWindow(TIOForm& record, bool remove) {
    // An inactive window cannot be closed; false tells the caller that nothing happened.
    if (!record.loaded())
        return false;
    const std::string name = WindowName(*record.Form);
    if (record.Modified) {
        const PromptAnswer answer = prompts_.Ask("'" + name + "'" + text(Text::AskSaveWindow),
                                                 text(Text::AskSaveWindowCaption), PromptButtons::YesNo,
                                                 PromptIcon::Question);
        // No closes without saving; a failed or cancelled save keeps the window open and returns
        // false.
        if (answer == PromptAnswer::Yes) {
            const bool saved = storage::FileExists(record.FileName) ? SaveWindowToFile(record, record.FileName)
                                                           : SaveWindowThroughDialog(record, false);
            if (!saved)
                return false;
        }
    }
    // The form is released only when the list holds this very record under the name; a current
    // window is still chosen and true returned either way.
    if (windows_.Find(name) == &record) {
        designer_.ForgetUndo(*record.Form);
        designer_.BeforeClose(*record.Form);
        if (currentWindow_ == &record)
            currentWindow_ = nullptr;
        // The current window and current object are cleared before the form leaves the record.
        record.CurrentObject = nullptr;
        PostRelease(std::move(record.Form));
        Modified = true;
        // The record stays as an inactive window when its file exists and remove is false;
        // otherwise it is dropped from the list.
        if (remove || !storage::FileExists(record.FileName))
            windows_.Remove(record);
    }
    ChooseCurrentAfterClose();
    return true;
}

bool TInOutObject::RemoveInactiveWindow(const std::string& name) {
    TIOForm* record = windows_.Find(name);
    if (!record || record->loaded())
        return false;
    // When the removed record was current, the last loaded window becomes current, or none.
    if (currentWindow_ == record)
        currentWindow_ = windows_.LastLoaded();
    windows_.Remove(*record);
    // The project's window list changed, so the project file must be saved again.
    Modified = true;
    return true;
}

void TInOutObject::ChooseCurrentAfterClose() {
    // The last loaded window becomes current; with none, a null form is posted so the editor shows
    // nothing.
    currentWindow_ = windows_.LastLoaded();
    if (currentWindow_) {
        bus_.Post(UM_SHOW_IN_EDITOR, currentWindow_->Form.get());
    } else {
        bus_.Post(UM_SHOW_IN_EDITOR, static_cast<objects::Component*>(nullptr));
    }
}

} // namespace hanu::project
