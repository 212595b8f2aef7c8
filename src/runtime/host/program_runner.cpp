/*
 * Runs a built program. The constructor registers the built-in catalogue, declares every window
 * through ProgramModel and hooks the machine's error and watchdog callbacks; start then runs the
 * init commands and the load lines. Each opened window gets a handle, and so does each named
 * object in it, all recorded in objects_ and found by upper-cased name through the window's design
 * and live maps. Events pass through fire, which builds a text run, consults the event guard and
 * tracks nesting in running_; quits and abandons raised in nested runs are parked in pending_
 * until rethrowPending carries them on. The program ends when the main window closes, when an
 * error box asks for it, or when no window is visible once nothing runs.
 */
#include "runtime/host/program_runner.h"

#include "components/qt_text.h"
#include "library/catalogue_registration.h"
#include "objects/event_text.h"
#include "objects/object_kind.h"
#include "objects/unique_names.h"
#include "platform/codepage.h"
#include "platform/latin_case.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/data_bindings.h"
#include "runtime/host/event_router.h"
#include "runtime/host/program_model.h"
#include "runtime/runtime_texts.h"
#include "script/errors.h"
#include "script/events.h"
#include "script/type_codes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMdiArea>
#include <iostream>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using core::RunError;

// An invocation may run this long before the watchdog asks whether to go on, and the clock
// restarts after each answer.
constexpr qint64 kWatchdogMs = 5000;
// The buttons of the error box after "확인".
constexpr int kStopEvent = 1;
constexpr int kEndProgram = 2;
// Event ids passed to fire and to the event guard.
constexpr int kEventUnload = 13;
constexpr int kEventCreate = 10;
constexpr int kEventCloseQuery = 8;
constexpr int kEventClose = 7;
// Close actions carried in the close event's _결과 argument. closeWindow starts from free for the
// main window and from hide for every other window.
constexpr double kCloseCancel = 0;
constexpr double kCloseHide = 1;
constexpr double kCloseFree = 2;
constexpr double kCloseMinimise = 3;

// Used only for text written to stderr, where a lossy conversion is enough.
std::string Utf8(std::string_view cp949) { return platform::codepage::cp949ToUtf8Lossy(cp949); }

// Bytes up to and including the space count as blank. The comparison is unsigned, so CP949 bytes
// above 0x7F count as text.
bool Blank(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    }
    return true;
}

} // namespace

ProgramRunner::ProgramRunner(const ProgramData& data, QIcon icon, RunSettings settings)
    : data_(data), icon_(std::move(icon)), settings_(std::move(settings)) {
    // The catalogue goes into system_ before ProgramModel declares the windows into that same
    // system.
    library::RegisterBuiltInCatalogue(system_.methods, system_.constants);
    model_ = std::make_unique<ProgramModel>(data_, system_, project_);
    router_ = std::make_unique<EventRouter>(*this);
    hints_ = std::make_unique<HintManager>();
    keys_ = std::make_unique<KeyState>();
    // Both callbacks capture this, so they must not be called after the runner is gone.
    machine_.onError = [this](const core::RunReport& report) { reportError(report); };
    machine_.watchdog = [this] { return watchdogAllows(); };
    buildHostBuiltins();
    // builtins_ is handed over by address, so it must stay where it is for the machine's lifetime.
    machine_.setHostBuiltins(&builtins_);
    // Settings files named without a folder live in a folder of the program's own.
    machine_.state().programName = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toStdString();
    // Declared libraries are looked for beside the program first.
    machine_.setProgramFolder(QCoreApplication::applicationDirPath().toStdString());
}

ProgramRunner::~ProgramRunner() {
    // The views go before the router that watches them; MDI children first leave the areas
    // of their parents, which would otherwise delete them.
    for (auto& window : windows_) {
        if (window->view)
            leaveMdiArea(*window->view);
    }
    // The views are reset in a second pass, so every view has left its MDI area before any view is
    // destroyed.
    for (auto& window : windows_)
        window->view.reset();
}

void ProgramRunner::start() {
    const InitParts parts = SplitInitText(data_.contents().initText);
    // Blank commands are not run at all. Each load line then runs on its own, and the loop stops
    // once a quit or an end is requested, so later windows do not load.
    if (!Blank(parts.commands))
        machine_.runInitCommands(parts.commands);
    for (const std::string& line : parts.loadLines) {
        if (machine_.quitRequested() || ending_)
            break;
        machine_.runInitCommands(line);
    }
    // started_ is set only after every window has loaded, so checkProgramEnd does nothing while
    // windows are still loading hidden.
    started_ = true;
    finishDrawing();
    // A quit raised during init ends the program with the exit code already set.
    if (machine_.quitRequested() || ending_) {
        endProgram(exitCode_);
        return;
    }
    // If no load line left a visible window, the program ends here with code 0.
    checkProgramEnd();
}

ObjectHandle ProgramRunner::loadWindow(const std::string& name) {
    // The stored name doubles as the registered name, and the block's visible flag decides whether
    // the window is shown.
    return createWindow(name, name, model_->shownWhenLoaded(name));
}

ObjectHandle ProgramRunner::makeWindow(const std::string& storedName, const std::string& newName) {
    // Made windows are never shown on creation. An empty new name falls back to the stored name.
    return createWindow(storedName, newName.empty() ? storedName : newName, false);
}

ObjectHandle ProgramRunner::createWindow(const std::string& storedName, const std::string& registeredName, bool show) {
    // A window already loaded under the registered name, in any Latin case, is returned instead of
    // opening a second copy.
    if (const ObjectHandle loaded = loadedWindow(platform::upperName(registeredName)))
        return loaded;
    std::unique_ptr<objects::Component> model = model_->readWindow(storedName);
    // An unknown stored name shows a message and yields kNoObject.
    if (!model) {
        showRuntimeMessage("\"" + components::FromCp949(storedName) + "\"" +
                           QString::fromUtf8(text(RuntimeText::NoSuchWindow)));
        return core::kNoObject;
    }
    return openWindow(std::move(model), registeredName, show, false);
}

ObjectHandle ProgramRunner::openWindow(std::unique_ptr<objects::Component> model, const std::string& registeredName,
                                       bool show, bool unchecked) {
    auto window = std::make_unique<LoadedWindow>();
    window->name = registeredName;
    window->unchecked = unchecked;
    window->view = std::make_unique<WindowView>(std::move(model));
    window->view->setWindowIcon(icon_);
    LoadedWindow& loaded = *window;
    // While loading_ is above zero, fire ignores every event, so nothing runs while objects are
    // being set up. The create event fires only after the window is in windows_.
    ++loading_;
    registerWindow(loaded);
    windows_.push_back(std::move(window));
    --loading_;
    // The first window whose model has MainFormed set becomes the main window, and later ones
    // never replace it.
    if (mainWindow_ == core::kNoObject && loaded.view->model().HasProperty("MainFormed") &&
        loaded.view->model().GetBoolean("MainFormed"))
        mainWindow_ = loaded.handle;
    const ObjectHandle handle = loaded.handle;
    // A window hosting MDI children takes in those loaded before it.
    if (loaded.view->mdiArea(false)) {
        for (const auto& other : windows_)
            applyWindowStyle(other->handle);
    }
    applyWindowStyle(handle);
    // The data objects fire their opening events before the window's create event.
    if (loaded.data)
        loaded.data->fireOpeningEvents();
    fire(handle, kEventCreate);
    // The create handler may free the window or end the program, so the window is shown only if it
    // is still live and the program has not ended.
    if (isLive(handle) && show && !ended_)
        showWindow(handle);
    return handle;
}

ProgramRunner::LoadedWindow* ProgramRunner::loadedOf(ObjectHandle window) {
    // A linear search: the window count is expected to stay small.
    for (auto& loaded : windows_) {
        if (loaded->handle == window)
            return loaded.get();
    }
    return nullptr;
}

ObjectHandle ProgramRunner::registerObject(LoadedWindow& window, objects::Component& object) {
    const std::string name = object.QVName();
    // Windows and objects draw handles from the same counter, so no two records share a handle.
    const ObjectHandle handle = nextHandle_++;
    HostObject& item = objects_[handle];
    item.model = &object;
    item.widget = window.view->controlOf(object);
    item.action = window.view->actionOf(object);
    item.window = window.handle;
    item.name = name;
    item.cls = object.className();
    item.kind = object.kind();
    // Menu items get the menu type whatever their class name is.
    item.type = object.kind() == kind::MenuItem ? script::kTypeMenu : script::typeCodeOfClassName(item.cls);
    if (object.kind() == kind::BitBtn && object.HasProperty("ModalResult"))
        item.modalResult = static_cast<double>(object.GetInteger("ModalResult"));
    initDialog(item);
    // The timer is parented to the view, so it is destroyed with the view. The interval defaults
    // to 1000 ms, and the timer starts unless TmEnabled is false or the interval is zero or below.
    if (object.kind() == kind::Timer) {
        auto* timer = new QTimer(window.view.get());
        timer->setInterval(static_cast<int>(object.HasProperty("TmInterval") ? object.GetInteger("TmInterval") : 1000));
        item.timer = timer;
        if ((!object.HasProperty("TmEnabled") || object.GetBoolean("TmEnabled")) && timer->interval() > 0)
            timer->start();
    }
    // All ten slots of a function object are kept with their heads and bodies, and functionSlots
    // hands them to the machine.
    if (object.kind() == kind::Function) {
        std::vector<core::FunctionSlot> bodies;
        for (int slot = 0; slot < kFunctionSlots; ++slot)
            bodies.push_back({FunctionHead(object, slot), FunctionBody(object, slot)});
        slots_[handle] = std::move(bodies);
    }
    // live is keyed by the upper-cased name, so lookups ignore Latin case.
    window.live[platform::upperName(name)] = handle;
    router_->attach(handle, item);
    return handle;
}

void ProgramRunner::registerWindow(LoadedWindow& window) {
    // The window takes its handle before any of its objects do, so its handle is lower than
    // theirs.
    const ObjectHandle windowHandle = nextHandle_++;
    window.handle = windowHandle;
    HostObject& record = objects_[windowHandle];
    record.model = &window.view->model();
    record.widget = window.view.get();
    record.window = windowHandle;
    record.name = window.name;
    record.cls = "TQVForm";
    record.type = script::kTypeWindow;
    record.kind = kind::Form;
    // The callbacks capture the handle, not the LoadedWindow, so a window that is already freed is
    // caught by closeWindow's isLive check.
    window.view->onCloseRequest = [this, windowHandle] { closeWindow(windowHandle); };
    window.view->onLayoutChanged = [this, windowHandle] { updateScrolling(windowHandle); };
    router_->attachWindow(windowHandle, *window.view);
    std::vector<ObjectHandle> created;
    for (const auto& owned : window.view->model().components()) {
        objects::Component& object = *owned;
        const std::string name = object.QVName();
        // Same rule as DeclareWindow: only objects with a valid script name get handles.
        if (name.empty() || !objects::isScriptNameStart(static_cast<unsigned char>(name.front())))
            continue;
        const ObjectHandle handle = registerObject(window, object);
        window.design[platform::upperName(name)] = handle;
        created.push_back(handle);
    }
    // The common settings once every object exists (a popup menu names an item of the window;
    // aligned objects are laid out in creation order).
    initCommon(windowHandle, record);
    for (const auto& [name, handle] : window.design) {
        HostObject& object = objects_.at(handle);
        initCommon(handle, object);
        initControl(object);
        if (object.kind == kind::StringGrid)
            initGrid(handle, object);
        const std::string popup = object.model->QVPopMenu();
        // A popup menu is matched by upper-cased name among this window's own objects. An empty or
        // unknown name leaves the popup unset.
        if (const auto item = window.design.find(platform::upperName(popup)); !popup.empty() && item != window.design.end())
            object.common.popup = item->second;
    }
    const std::string windowPopup = record.model->QVPopMenu();
    if (const auto item = window.design.find(platform::upperName(windowPopup));
        !windowPopup.empty() && item != window.design.end())
        record.common.popup = item->second;
    // The table and query objects in stream order, then the objects bound to them. Relative
    // connection paths name files beside the program.
    window.data = std::make_shared<DataBindings>(*this, window.view->model(),
                                                 components::ToCp949(QCoreApplication::applicationDirPath()));
    // The objects are bound in the order they were created.
    window.data->bind(created);
}

DataBindings* ProgramRunner::dataOf(ObjectHandle window) {
    for (auto& loaded : windows_)
        if (loaded->handle == window)
            return loaded->data.get();
    return nullptr;
}

std::string ProgramRunner::eventTextOf(const HostObject& object, int eventId) const {
    // A record without a model, such as an auxiliary object, has no event texts.
    if (!object.model)
        return {};
    return objects::GetEventText(*object.model, static_cast<objects::EventId>(eventId));
}

std::optional<std::vector<Value>> ProgramRunner::fire(ObjectHandle handle, int eventId, const EventArgs& args,
                                                      bool requestedByProgram) {
    // No event runs after the end or while a window is registering. While ending, only unload
    // runs, which endProgram and freeWindow rely on.
    if (ended_ || loading_ > 0 || (ending_ && eventId != kEventUnload))
        return std::nullopt;
    const auto found = objects_.find(handle);
    if (found == objects_.end() || !found->second.live)
        return std::nullopt;
    const std::string text = eventTextOf(found->second, eventId);
    // Blank event text runs nothing and returns nullopt, just like an event that was refused.
    if (Blank(text))
        return std::nullopt;
    const HostObject& object = found->second;
    const HostObject& window = objects_.at(object.window);
    if (!textPassesCheck(object, eventId, text))
        return std::nullopt;
    core::TextRun run;
    run.text = text;
    run.place = {window.name, object.name, script::EventDisplayName(eventId)};
    run.object = handle;
    run.window = object.window;
    run.scope.windowName = window.model ? window.model->QVName() : window.name;
    run.scope.predeclared = script::EventParameters(eventId);
    // Each predeclared parameter starts at its type's initial value and takes the named argument
    // that matches it. Names are compared in UTF-8, so callers pass names such as _닫기, and if a
    // name appears twice the last value wins.
    for (const script::DeclaredLocal& parameter : run.scope.predeclared) {
        Value value = core::InitialValue(parameter.type);
        const std::string name = Utf8(parameter.name);
        for (const auto& [argName, argValue] : args) {
            if (argName == name)
                value = argValue;
        }
        run.arguments.push_back(std::move(value));
    }

    // entry stays in scope until fire returns, so the guard counts this invocation for as long as
    // it runs.
    core::EventGuard::Entry entry(guard_, handle, eventId, requestedByProgram);
    if (entry.admission() == core::EventGuard::Admission::TooDeep) {
        core::RunReport report;
        report.code = core::rtTooDeep;
        report.lines.push_back(core::RunErrorMessage(core::rtTooDeep) +
                               script::ReportLine(0, run.place.window, run.place.object, run.place.context, 1));
        reportError(report);
        return std::nullopt;
    }
    if (!entry.admitted())
        return std::nullopt;
    if (settings_.trace) {
        // A window's own events are traced by its name alone; an object's events as window.object.
        std::string line = window.name == object.name || handle == object.window ? Utf8(object.name)
                                                                                   : Utf8(window.name) + "." + Utf8(object.name);
        std::cerr << line << "(" << Utf8(run.place.context) << ")\n" << std::flush;
    }
    // Only the outermost invocation starts the clock, so nested events share the outermost
    // invocation's watchdog time.
    const bool outermost = running_.empty();
    if (outermost)
        invocationClock_.start();
    running_.emplace_back(handle, eventId);
    core::RunResult result;
    try {
        result = machine_.run(run);
    } catch (const core::QuitRequest&) {
        // A quit or an abandon passing through a nested invocation: carried on by the member
        // call that led here, once the widgets have returned.
        pending_ = std::current_exception();
        running_.pop_back();
        return std::nullopt;
    } catch (const core::AbandonRequest&) {
        pending_ = std::current_exception();
        running_.pop_back();
        return std::nullopt;
    } catch (const std::exception&) {
        // Nothing but the language's own errors may leave a text: anything else is a fault
        // in an operation, reported as one, and the program goes on.
        core::RunReport report;
        report.code = core::rtOperation;
        report.lines.push_back(core::RunErrorMessage(core::rtOperation) +
                               script::ReportLine(0, run.place.window, run.place.object, run.place.context, 1));
        reportError(report);
        running_.pop_back();
        return std::nullopt;
    }
    running_.pop_back();
    // Only the outermost invocation finishes drawing, drops any pending request, and then either
    // ends the program or checks whether it should end. Nested invocations leave all of this to
    // it.
    if (outermost) {
        finishDrawing();
        pending_ = nullptr;
        if (machine_.quitRequested() || endRequested_)
            endProgram(exitCode_);
        else
            checkProgramEnd();
    }
    // The parameters come back only from a run that finished. closeWindow reads the first of them
    // as the handler's answer.
    if (result.outcome != core::RunOutcome::Finished)
        return std::nullopt;
    return result.parameters;
}

void ProgramRunner::reportError(const core::RunReport& report) {
    // In stderr mode no box appears, so the event is neither stopped nor is the program ended.
    if (settings_.errorsToStderr) {
        std::cerr << Utf8(report.joined()) << "\n" << std::flush;
        return;
    }
    std::optional<std::pair<ObjectHandle, int>> at;
    // The innermost running event is the one blamed and the one that can be stopped.
    if (!running_.empty())
        at = running_.back();
    if (painting_ > 0) {
        // No box inside a paint: it shows once the paint is over, the event disabled till then.
        const std::pair<ObjectHandle, int> stopped = at.value_or(std::pair<ObjectHandle, int>{core::kNoObject, 0});
        guard_.disable(stopped.first, stopped.second);
        paintErrors_.emplace_back(report, stopped);
        // std::exchange makes sure only one single-shot timer is queued for each batch of paint
        // errors.
        if (!std::exchange(paintErrorsDue_, true))
            QTimer::singleShot(0, this, &ProgramRunner::showPaintErrors);
        return;
    }
    askAboutError(report, at);
}

int ProgramRunner::askAboutError(const core::RunReport& report, std::optional<std::pair<ObjectHandle, int>> at) {
    QString shown;
    for (const std::string& line : report.lines) {
        if (!shown.isEmpty())
            shown += '\n';
        shown += components::FromCp949(line);
    }
    const QStringList buttons = {QStringLiteral("확인"), QStringLiteral("이 사건 멈춤"), QStringLiteral("프로그램 끝내기")};
    const int pressed =
        prompter_.ask(QMessageBox::Critical, QString::fromUtf8(text(RuntimeText::ErrorBoxCaption)), shown, buttons, 0, 0);
    // Stopping the event disables it only when an event was running. Ending sets endRequested_,
    // which the outermost fire or showPaintErrors acts on.
    if (pressed == kStopEvent && at)
        guard_.disable(at->first, at->second);
    else if (pressed == kEndProgram)
        endRequested_ = true;
    return pressed;
}

void ProgramRunner::showPaintErrors() {
    paintErrorsDue_ = false;
    // The queue is taken whole, so errors reported while a box is open wait for the next batch.
    const auto queued = std::exchange(paintErrors_, {});
    for (const auto& [report, at] : queued) {
        if (ended_ || ending_)
            return;
        // A paint error disabled its event at once, so the event is enabled again unless the user
        // chose to stop it.
        if (askAboutError(report, at) != kStopEvent)
            guard_.enable(at.first, at.second);
    }
    // The program ends here only when no invocation runs; otherwise the outermost fire ends it.
    if (endRequested_ && running_.empty())
        endProgram(exitCode_);
}

bool ProgramRunner::watchdogAllows() {
    if (invocationClock_.elapsed() < kWatchdogMs)
        return true;
    const QString question = QString::fromUtf8(text(RuntimeText::LongRunning));
    // In stderr mode, or when a scripted prompter has no answer left, the question is printed and
    // the run is stopped without asking.
    if (settings_.errorsToStderr || (prompter_.scripted() && !prompter_.hasAnswer())) {
        std::cerr << question.toStdString() << "\n" << std::flush;
        return false;
    }
    const int pressed = prompter_.ask(QMessageBox::Question, programTitle(), question,
                                      {QStringLiteral("예"), QStringLiteral("아니오")}, 0, 1);
    // Restarting the clock means the next question comes after another full watchdog period.
    invocationClock_.start();
    // Only the first button, 예, lets the run go on.
    return pressed == 0;
}

void ProgramRunner::rethrowPending() {
    // pending_ is cleared before it is thrown, so each request is thrown once, and only while an
    // invocation is running to catch it.
    if (pending_ && !running_.empty()) {
        std::exception_ptr pending = std::exchange(pending_, nullptr);
        std::rethrow_exception(pending);
    }
}

void ProgramRunner::closeWindow(ObjectHandle handle) {
    if (ending_ || !isLive(handle) || typeOf(handle) != script::kTypeWindow)
        return;
    // The close query gets _닫기 set to true; a handler that leaves it false cancels the close and
    // clears the modal result.
    const auto query = fire(handle, kEventCloseQuery, {{"_닫기", Value::truth(true)}});
    LoadedWindow* window = nullptr;
    for (auto& loaded : windows_) {
        if (loaded->handle == handle)
            window = loaded.get();
    }
    if (!window)
        return;
    if (query && !query->front().asTruth()) {
        objects_[handle].modalResult = 0;
        return;
    }
    // A modal window closed without a result gets the result 2.
    if (window->modal && objects_[handle].modalResult == 0)
        objects_[handle].modalResult = 2;
    // The main window is mainWindow_, or the first loaded window when no window has MainFormed
    // set.
    const bool isMain = handle == mainWindow_ || (mainWindow_ == core::kNoObject && window == windows_.front().get());
    double action = isMain ? kCloseFree : kCloseHide;
    if (const auto closed = fire(handle, kEventClose, {{"_결과", Value::number(action)}}))
        action = closed->front().asNumber();
    // The close handlers may have freed the window already.
    if (!isLive(handle))
        return;
    if (action == kCloseCancel) {
        objects_[handle].modalResult = 0;
        return;
    }
    if (action == kCloseMinimise) {
        window->view->showMinimized();
    } else if (action == kCloseFree) {
        freeWindow(handle);
    } else {
        hideWindow(handle);
    }
    // Closing the main window ends the program with code 0 whatever action was chosen, minimise
    // included.
    if (isMain) {
        endProgram(0);
        return;
    }
    checkProgramEnd();
}

void ProgramRunner::hideWindow(ObjectHandle handle) {
    for (auto& window : windows_) {
        if (window->handle == handle)
            window->view->hide();
    }
}

void ProgramRunner::freeWindow(ObjectHandle handle) {
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if ((*it)->handle != handle)
            continue;
        (*it)->view->hide();
        // Unload fires after the window is hidden but before its objects are marked dead, so its
        // handlers can still reach them.
        fire(handle, kEventUnload);
        for (auto& [objectHandle, object] : objects_) {
            if (object.window != handle)
                continue;
            object.live = false;
            if (object.tray)
                object.tray->retire();
        }
        // Its MDI children leave its area, hidden, before it goes; it leaves its parent's.
        if (QMdiArea* area = (*it)->view->mdiArea(false)) {
            for (auto& other : windows_) {
                if (other->view && other->view.get() != (*it)->view.get() && area->isAncestorOf(other->view.get()))
                    leaveMdiArea(*other->view);
            }
        }
        leaveMdiArea(*(*it)->view);
        // The view is taken out before the erase and deleted through the event loop, because
        // freeWindow can be reached from the view's own onCloseRequest.
        std::unique_ptr<WindowView> view = std::move((*it)->view);
        windows_.erase(it);
        router_->detach(*view);
        view.release()->deleteLater();
        if (mainWindow_ == handle)
            mainWindow_ = core::kNoObject;
        return;
    }
}

void ProgramRunner::endProgram(int code) {
    // Guards against being entered again from the unload handlers that it fires itself.
    if (ending_ || ended_)
        return;
    ending_ = true;
    exitCode_ = code;
    // Windows unload in reverse order of loading, and the quit flag is cleared before each one, so
    // a quit left by one handler does not carry into the next.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        machine_.clearQuit();
        fire((*it)->handle, kEventUnload);
    }
    for (auto& window : windows_) {
        if (window->view)
            window->view->hide();
    }
    ended_ = true;
    // When called from inside a run, a QuitRequest is parked so that rethrowPending can unwind the
    // run.
    if (!running_.empty())
        pending_ = std::make_exception_ptr(core::QuitRequest{});
    QCoreApplication::exit(code);
}

void ProgramRunner::checkProgramEnd() {
    // Nothing ends before start has finished, while an invocation runs, or while a modal loop is
    // open. Any visible view keeps the program going.
    if (!started_ || ending_ || !running_.empty() || !modalLoops_.empty())
        return;
    for (const auto& window : windows_) {
        if (window->view && window->view->isVisible())
            return;
    }
    endProgram(0);
}

ObjectHandle ProgramRunner::windowByName(std::string_view name) { return loadedWindow(platform::upperName(name)); }

ObjectHandle ProgramRunner::objectOf(ObjectHandle window, std::string_view name) {
    return designObject(window, platform::upperName(name));
}

HostObject* ProgramRunner::record(ObjectHandle handle) {
    const auto found = objects_.find(handle);
    return found == objects_.end() ? nullptr : &found->second;
}

// The handle table.

ObjectHandle ProgramRunner::designObject(ObjectHandle window, std::string_view upperName) {
    // Dead objects are not found, even though they stay in the design map.
    for (const auto& loaded : windows_) {
        if (loaded->handle != window)
            continue;
        const auto found = loaded->design.find(std::string(upperName));
        return found != loaded->design.end() && isLive(found->second) ? found->second : core::kNoObject;
    }
    return core::kNoObject;
}

ObjectHandle ProgramRunner::loadedWindow(std::string_view upperName) {
    for (const auto& loaded : windows_) {
        // The registered name is upper-cased on every comparison, and windows that are no longer
        // live are skipped.
        if (platform::upperName(loaded->name) == upperName && isLive(loaded->handle))
            return loaded->handle;
    }
    return core::kNoObject;
}

ObjectHandle ProgramRunner::liveObject(ObjectHandle window, std::string_view upperName) {
    const LoadedWindow* loaded = loadedOf(window);
    if (!loaded)
        return core::kNoObject;
    const auto found = loaded->live.find(std::string(upperName));
    return found != loaded->live.end() && isLive(found->second) ? found->second : core::kNoObject;
}

bool ProgramRunner::isLive(ObjectHandle object) {
    // Unknown handles count as not live.
    const auto found = objects_.find(object);
    return found != objects_.end() && found->second.live;
}

core::TTypeCode ProgramRunner::typeOf(ObjectHandle object) {
    const HostObject* found = record(object);
    // An unknown handle has the no-object type.
    return found ? found->type : script::kTypeNoObject;
}

std::string ProgramRunner::classOf(ObjectHandle object) {
    const HostObject* found = record(object);
    return found ? found->cls : std::string();
}

std::string ProgramRunner::nameOf(ObjectHandle object) {
    const HostObject* found = record(object);
    return found ? found->name : std::string();
}

ObjectHandle ProgramRunner::windowOf(ObjectHandle object) {
    const HostObject* found = record(object);
    return found ? found->window : core::kNoObject;
}

ObjectHandle ProgramRunner::newAuxiliary(core::TTypeCode type) {
    // An auxiliary record has no model, widget or window, so eventTextOf gives it no events.
    const ObjectHandle handle = nextHandle_++;
    HostObject& object = objects_[handle];
    object.cls = script::declaredClassName(type);
    object.type = type;
    return handle;
}

Value ProgramRunner::getProperty(ObjectHandle object, const std::string& key, std::span<const Value> args) {
    return dispatchMember(object, key, MemberMode::Get, args, nullptr);
}

void ProgramRunner::setProperty(ObjectHandle object, const std::string& key, std::span<const Value> args,
                                const Value& value) {
    dispatchMember(object, key, MemberMode::Set, args, &value);
}

Value ProgramRunner::callMember(ObjectHandle object, const std::string& key, std::span<const Value> args) {
    return dispatchMember(object, key, MemberMode::Call, args, nullptr);
}

Value ProgramRunner::readMember(ObjectHandle object, const std::string& member) {
    // The leading '.' makes dispatchMember treat the key as a member read.
    return dispatchMember(object, "." + member, MemberMode::Get, {}, nullptr);
}

const std::vector<core::FunctionSlot>* ProgramRunner::functionSlots(ObjectHandle object) {
    // Null for any object that is not a user-function object.
    const auto found = slots_.find(object);
    return found == slots_.end() ? nullptr : &found->second;
}

} // namespace hanu::runtime::host
