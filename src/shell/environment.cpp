/*
 * Builds the whole environment in a fixed order and takes it down in an order that respects what
 * each part still reaches. Start loads the companion library for its splash, then createWindows
 * builds the surface, project session, editors, palette and error window. Each window's hooks are
 * then wired as lambdas that capture this, so every hook dereferences these members and relies on
 * them outliving the surface. The command line is handled while the splash is still up. Exec runs
 * Qt's loop until the surface's closed signal sets ended_, and bus messages are delivered only
 * where Pump is called.
 */
#include "shell/environment.h"

#include "designer/designed_window.h"
#include "designer/main_dev_form.h"
#include "components/qt_text.h"
#include "editors/command_editor/command_editor.h"
#include "editors/command_editor/qvst_memo.h"
#include "editors/object_editor/object_edit_form.h"
#include "shell/companion_library.h"
#include "shell/err_form.h"
#include "shell/pallet_form.h"
#include "designer/selection/surface_selection.h"
#include "project/environment_messages.h"
#include "project/io_object.h"
#include "project/project_session.h"
#include "script/script_system.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace hanu::shell {
namespace {

constexpr int kUiFontPoints = 9;

} // namespace

Environment::Environment(QString environmentFolder, std::string dataHome)
    : environmentFolder_(std::move(environmentFolder)), dataHome_(std::move(dataHome)) {}

Environment::~Environment() {
    // The main window goes first (it ends a running program and writes the recent list),
    // then the project model closes what is left while the surface still shows it, and
    // the released windows are carried out before the surface goes.
    delete pallet_;
    // Deleting a child widget removes it from the surface's children, so the surface's own
    // destruction does not delete it again. Each pointer is cleared because hooks still held by
    // the surface read these members.
    pallet_ = nullptr;
    delete errForm_;
    errForm_ = nullptr;
    // session_ is null when Start failed at the companion check, because createWindows never ran.
    if (session_) {
        session_->project.CloseProject();
        // Delivers the messages that closing the project queued while the surface can still show
        // their effect.
        bus_.Pump();
    }
    // The host stops pointing at the project model before the model or the surface goes.
    host_.Attach(nullptr);
    surface_.reset();
    // The surface's hooks reach the editors until the surface is gone.
    delete commandEditor_;
    commandEditor_ = nullptr;
    delete objectEditor_;
    objectEditor_ = nullptr;
    // With the wake callback cleared, the queue is drained one last time, so nothing is left
    // queued when the session is destroyed.
    bus_.SetWakeCallback({});
    bus_.Pump();
    session_.reset();
}

// project() and script() dereference session_, so they are valid only after createWindows; every
// hook that calls them is wired after the session exists.
project::TInOutObject& Environment::project() { return session_->project; }

script::ScriptSystem& Environment::script() { return session_->script; }

bool Environment::Start(const QStringList& arguments) {
    // Splash time is counted from before the library loads, so loading and window creation count
    // towards the minimum.
    QElapsedTimer clock;
    clock.start();

    CompanionLibrary companion(environmentFolder_);
    // The second lookup tests loaded() rather than loading again. If Load fails, both function
    // pointers stay null and the missing-library path below is taken.
    const auto viewLogo = companion.Load() ? reinterpret_cast<CompanionLibrary::ViewLogoFn>(companion.Find("ViewLogo")) : nullptr;
    const auto closeLogo = companion.loaded() ? reinterpret_cast<CompanionLibrary::CloseLogoFn>(companion.Find("CloseLogo")) : nullptr;
    if (!viewLogo || !closeLogo) {
        companion.Unload();
        CompanionLibrary::ShowMissing();
        return false;
    }
    // The splash is shown before any window exists.
    viewLogo(nullptr);

    // The application font is set before createWindows, so every window created there takes it as
    // its default.
    QApplication::setFont(QFont(QString::fromLatin1(components::kUiFontFamily), kUiFontPoints));
    createWindows();

    // If creating the windows took 600 ms, remaining is 2000 − 600 = 1400, and a local event loop
    // runs for 1400 ms so the windows keep painting. If it took 2500 ms, remaining is negative and
    // there is no wait.
    const qint64 remaining = kMinimumSplash.count() - clock.elapsed();
    if (remaining > 0) {
        QEventLoop wait;
        QTimer::singleShot(static_cast<int>(remaining), &wait, &QEventLoop::quit);
        wait.exec();
    }
    // The command line is handled while the splash is still on screen, so opening a project
    // happens behind it.
    handleCommandLine(arguments);

    closeLogo();
    // Events are processed after the splash closes and again after the library unloads, so both
    // take effect before the main message loop starts.
    QApplication::processEvents();
    companion.Unload();
    QApplication::processEvents();
    return true;
}

void Environment::createWindows() {
    // The design surface first: it is the application's main window.
    surface_ = std::make_unique<designer::TMainDev_f>(bus_, host_);
    // Prompts need an owner window, which exists only once the surface does.
    prompts_.setOwner(surface_.get());
    // ended_ is set even when no loop runs yet. A surface that closes during start-up makes Exec
    // return 0 without entering the loop.
    QObject::connect(surface_.get(), &designer::TMainDev_f::closed, [this] {
        ended_ = true;
        // exit, not quit: quit asks every window to close first, and the main window answers
        // a close by closing the surface (the exit flow that has just run).
        if (looping_)
            QApplication::exit(0);
    });
    surface_->show();

    // The project model, with the checker and the whole catalogue.
    project::EnvironmentInfo info;
    // The environment folder is joined with "hanu" before EnvDirOf; for example, folder "/opt/x"
    // gives "/opt/x/hanu".
    info.envDir = project::EnvDirOf(QDir(environmentFolder_).filePath(QStringLiteral("hanu")).toStdString());
    info.executablePath = QCoreApplication::applicationFilePath().toStdString();
    info.dataHome = dataHome_;
    // The screen size is taken once, from the primary screen at creation; later changes are not
    // followed.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    info.screenWidth = screen.width();
    info.screenHeight = screen.height();
    // The checker passes family names in CP949, so they are converted before Qt's font database is
    // asked.
    info.fontExists = [](std::string_view family) { return QFontDatabase::hasFamily(components::FromCp949(family)); };
    // The session takes the surface, so the surface must exist first. The host is attached to the
    // session's project only after that.
    session_ = std::make_unique<project::ProjectSession>(std::move(info), bus_, prompts_, *surface_);
    host_.Attach(&session_->project);

    // A window of its own (not transient for the surface, which stays at the bottom), so that
    // window managers keep it above the other windows as it asks.
    objectEditor_ = new editors::TObjectEdit_f(bus_, prompts_);
    // The palette and the error window are children of the surface; the two editors have no parent
    // and are deleted by the destructor.
    pallet_ = new TPallet_f(bus_, environmentFolder_, surface_.get());
    surface_->setPalette(pallet_);
    errForm_ = new TErrForm(surface_.get());
    // The error window attaches to the checker's list before the palette is given the window in
    // the next step.
    errForm_->Attach(session_->script.errors);
    pallet_->Attach(session_->project, surface_->selection(), *errForm_);
    // The object editor is the context object, so the connection ends when that editor is deleted.
    QObject::connect(pallet_, &TPallet_f::objectEditorWanted, objectEditor_, [this] {
        objectEditor_->show();
        objectEditor_->raise();
    });
    // The command editor after the object editor, which opens it from its event page.
    commandEditor_ = new editors::TCommand_Editor(session_->project, bus_, prompts_);
    // Needs both the object editor and the palette, which are created above.
    AttachCommandEditor(commandEditor_);
    // Wiring comes last because the hooks reach all five windows.
    wireSurface();
    wireObjectEditor();
    wireCommandEditor();
}

void Environment::wireCommandEditor() {
    editors::CommandEditorHooks hooks;
    hooks.hideErrorWindow = [this] {
        if (errForm_->isVisible())
            errForm_->hide();
    };
    // The changed component is ignored: whatever object the editor already shows is shown again
    // with fresh values.
    hooks.refreshObjectEditor = [this](objects::Component*) {
        objectEditor_->ShowObject(objectEditor_->ShownObject(), false);
    };
    hooks.mousePress = [this](Qt::MouseButton button, QPoint position) {
        // The designer's right press: the palette comes to the mouse unless the editor is
        // the active window.
        if (button == Qt::RightButton && !commandEditor_->isActiveWindow())
            surface_->ShowPaletteAt(position);
    };
    commandEditor_->setHooks(std::move(hooks));
    // Double-clicking a fault in the error window opens the editor on its text and line.
    QObject::connect(errForm_, &TErrForm::faultChosen, commandEditor_, [this](int row) {
        // Rows outside the diagnostics are ignored; for example, row 3 with 3 diagnostics opens
        // nothing.
        const auto& diagnostics = script().errors.diagnostics();
        if (row >= 0 && static_cast<std::size_t>(row) < diagnostics.size())
            commandEditor_->OpenAtFault(diagnostics[static_cast<std::size_t>(row)]);
    });
    QObject::connect(pallet_, &TPallet_f::commandEditorDismissed, commandEditor_, [this] {
        commandEditor_->hide();
    });
}

void Environment::AttachCommandEditor(editors::CommandEditorLink* editor) {
    objectEditor_->setCommandEditor(editor);
    pallet_->AttachCommandEditor(editor);
}

void Environment::wireObjectEditor() {
    editors::ObjectEditorHooks hooks;
    hooks.currentWindow = [this] { return project().CurrentWindowForm(); };
    hooks.isWindowName = [this](std::string_view name) { return project().FindRecord(name) != nullptr; };
    hooks.renameWindowItem = [this](const std::string& oldName, const std::string& newName) {
        pallet_->RenameWindowItem(oldName, newName);
    };
    hooks.renameWindow = [this](const std::string& oldName, const std::string& newName) {
        project().RenameWindow(oldName, newName);
    };
    hooks.setStartVisible = [this](objects::Component& window, bool visible) {
        // A window with no record in the project is left unchanged.
        if (project::TIOForm* record = project().FindRecord(window.QVName()))
            record->StartVisible = visible;
    };
    hooks.syncView = [this](objects::Component& object) {
        // A window without a view on the surface needs no sync.
        designer::DesignedWindow* view = surface_->ViewOfWindow(&object.window());
        if (!view)
            return;
        // An object that is its own window resyncs the whole view; any other object resyncs only
        // itself.
        if (&object == &object.window())
            view->SyncAll();
        else
            view->SyncObject(object);
    };
    hooks.selectOnly = [this](objects::Component& object) {
        // Choosing a form clears the selection (null); any other object becomes the only
        // selection.
        surface_->selection().Select(object.kind() == objects::kind::Form ? nullptr : &object, false);
    };
    hooks.raiseWindow = [this](objects::Component& window) {
        if (designer::DesignedWindow* view = surface_->ViewOfWindow(&window))
            view->raise();
    };
    hooks.recreateFrame = [this](objects::Component& window) {
        // The view re-creates its frame, without taking the activation, when its icons changed.
        if (designer::DesignedWindow* view = surface_->ViewOfWindow(&window))
            view->SyncAll();
    };
    hooks.rightPress = [this](QPoint position) { surface_->ShowPaletteAt(position); };
    hooks.viewGridOption = [this](objects::Component& grid) {
        return CompanionLibrary::ViewGridOption(environmentFolder_, grid);
    };
    hooks.executeFolder = [this] { return project().Paths().ExecuteFolder(); };
    objectEditor_->setHooks(std::move(hooks));
}

void Environment::wireSurface() {
    designer::SurfaceHooks hooks;
    hooks.setMainCaption = [this](const QString& caption) { pallet_->SetProjectCaption(caption); };
    hooks.setNeedsBuild = [this] { pallet_->SetNeedsBuild(); };
    hooks.resetToNoProject = [this] { pallet_->ResetToNoProject(); };
    hooks.paletteWindow = [this]() -> QWidget* { return pallet_; };
    hooks.executeFolder = [this] { return project().Paths().ExecuteFolder(); };
    hooks.nextWindow = [this] { pallet_->NextWindow(); };
    // Help looks first at the active command editor, then at the active object editor, and
    // otherwise falls back to the palette's help. The URL is HelpURL followed directly by the
    // keyword, with no separator added, and it is used only when the key, its keyword and HelpURL
    // are all non-empty.
    hooks.help = [this] {
        if (commandEditor_->isActiveWindow()) {
            const objects::HelpKey key = commandEditor_->HelpKeyOfEvent();
            const std::string& address = project().HelpURL;
            if (!key.empty() && !key.keyword.empty() && !address.empty()) {
                QDesktopServices::openUrl(QUrl(components::FromCp949(address) + QString::fromLatin1(key.keyword)));
                return;
            }
        }
        if (objectEditor_->isActiveWindow()) {
            const objects::HelpKey key = objectEditor_->HelpKeyOfRow();
            const std::string& address = project().HelpURL;
            if (!key.empty() && !key.keyword.empty() && !address.empty()) {
                QDesktopServices::openUrl(QUrl(components::FromCp949(address) + QString::fromLatin1(key.keyword)));
                return;
            }
        }
        pallet_->Help();
    };
    hooks.showInEditor = [this](objects::Component* object) { objectEditor_->ShowInEditor(object); };
    hooks.refreshEditorValues = [this] { objectEditor_->ShowObject(objectEditor_->ShownObject(), false); };
    hooks.showObjectEditor = [this] {
        objectEditor_->show();
        objectEditor_->raise();
    };
    // Ctrl may raise windows only while the object editor is inactive and the command editor is
    // hidden.
    hooks.ctrlMayRaise = [this] { return !objectEditor_->isActiveWindow() && !commandEditor_->isVisible(); };
    // Returns false when the editor is hidden, so the caller can do something else with the key.
    hooks.focusCommandEditor = [this] {
        if (!commandEditor_->isVisible())
            return false;
        commandEditor_->activateWindow();
        commandEditor_->Cmd_Edit().setFocus();
        return true;
    };
    hooks.editInitCommands = [this] {
        // The initial-commands menu item is found by object name; if it is missing or disabled,
        // the hook returns false and nothing is triggered.
        QAction* item = pallet_->findChild<QAction*>(QStringLiteral("InitialEdit_Mn"));
        if (!item || !item->isEnabled())
            return false;
        item->trigger();
        return true;
    };
    hooks.editorHoldsList = [this] { return objectEditor_->isActiveWindow() && objectEditor_->ActiveEditorIsList(); };
    hooks.run = [this] { pallet_->Run(); };
    hooks.makeExecutable = [this] { pallet_->MakeExecutable(); };
    hooks.terminate = [this] { pallet_->Terminate(); };
    // Returns false without acting when the all-commands action is disabled.
    hooks.showAllCommands = [this] {
        if (!pallet_->action(CommandId::AllCommands)->isEnabled())
            return false;
        pallet_->AllCommands();
        return true;
    };
    hooks.toggleEditorAndPalette = [this] {
        pallet_->show();
        pallet_->raise();
        objectEditor_->show();
        objectEditor_->raise();
    };
    hooks.hideErrorWindow = [this] {
        if (errForm_->isVisible())
            errForm_->hide();
    };
    surface_->setHooks(std::move(hooks));
}

void Environment::handleCommandLine(const QStringList& arguments) {
    // Only the first argument counts.
    const QString first = arguments.isEmpty() ? QString() : arguments.front();
    const QFileInfo file(first);
    // The suffix is compared in upper case, so "a.qvp" and "A.QVP" both open as projects.
    const QString suffix = file.suffix().toUpper();
    if (!first.isEmpty() && file.isFile() && suffix == QLatin1String("QVP")) {
        // The palette shows the project only when opening succeeds; on failure the environment
        // stays without one.
        if (project().OpenProjectFile(file.absoluteFilePath().toStdString()))
            pallet_->ShowOpenedProject();
    } else if (!first.isEmpty() && file.isFile() && suffix == QLatin1String("QVW")) {
        // A lone window file gets a fresh host project first. The window menu is shown and the
        // project commands are enabled before the window is opened into it.
        project().NewHostProject();
        pallet_->windowMenu()->menuAction()->setVisible(true);
        pallet_->EnableProjectCommands();
        const std::string name = project().OpenWindowFile(file.absoluteFilePath().toStdString());
        pallet_->AddOpenedWindow(name);
    } else if (first.isEmpty() || !file.exists()) {
        pallet_->NewProject();
    }
    // Any other existing file: the environment starts without a project.
    pallet_->show();
    // Delivers the bus messages queued during start-up before the splash closes.
    bus_.Pump();
}

int Environment::Exec() {
    // The surface already closed during start-up, so no loop is entered.
    if (ended_)
        return 0;
    // looping_ lets the closed handler call exit only while this loop is running.
    looping_ = true;
    const int code = QApplication::exec();
    looping_ = false;
    return code;
}

} // namespace hanu::shell
