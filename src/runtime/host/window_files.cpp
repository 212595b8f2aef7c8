// Windows read from window files while the program runs (_창읽어). Their texts never passed a
// build, so each is checked by the checker before it first runs: a text the checker refuses
// is reported once, with the checker's code, and never run.
#include "runtime/host/program_runner.h"

#include "objects/object_kind.h"
#include "objects/window_stream.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/program_model.h"
#include "script/errors.h"
#include "script/events.h"
#include "storage/file_qv.h"

#include <filesystem>

namespace hanu::runtime::host {
namespace {

using core::RunError;

// The window a window file holds; null when the file holds none (a damaged container or stream).
std::unique_ptr<objects::Component> WindowOfFile(const std::string& path) {
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kWindowSignature));
    std::string stream;
    try {
        if (!container.LoadStreamFromFile(path, stream))
            return nullptr;
        std::unique_ptr<objects::Component> window = objects::WindowFromStream(stream);
        if (window->kind() != objects::kind::Form || window->QVName().empty())
            return nullptr;
        return window;
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace

ObjectHandle ProgramRunner::readWindowFile(const std::string& path) {
    const std::filesystem::path file = machine_.system().hostPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return core::kNoObject; // the program simply lacks that window
    std::unique_ptr<objects::Component> window = WindowOfFile(file.string());
    if (!window)
        throw RunError(core::rtFileAccess);
    const std::string name = window->QVName();
    if (const ObjectHandle loaded = loadedWindow(platform::upperName(name)))
        return loaded;
    if (!project_.findWindow(name)) {
        project_.addWindow(name);
        DeclareWindow(*window, name, system_, project_);
        system_.RefreshWindowNames();
    }
    const bool shown = window->HasProperty("QVVisibled") && window->GetBoolean("QVVisibled");
    return openWindow(std::move(window), name, shown, true);
}

bool ProgramRunner::textPassesCheck(const HostObject& object, int eventId, const std::string& text) {
    const LoadedWindow* window = loadedOf(object.window);
    if (!window || !window->unchecked || !object.model)
        return true;
    const ObjectHandle handle = handleOf(object.model);
    const auto known = checkedTexts_.find({handle, eventId});
    if (known != checkedTexts_.end())
        return known->second;
    const std::optional<script::Diagnostic> fault = checkerFault(object, eventId, text);
    checkedTexts_[{handle, eventId}] = !fault;
    if (!fault)
        return true;
    const HostObject& windowObject = objects_.at(object.window);
    core::RunReport report;
    report.code = fault->code;
    report.lines.push_back(core::RunErrorMessage(fault->code) +
                           script::ReportLine(0, windowObject.name, object.name, script::EventDisplayName(eventId),
                                              std::max(1, fault->line)));
    reportError(report);
    return false;
}

} // namespace hanu::runtime::host
