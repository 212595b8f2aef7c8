/*
 * Implements the main palette window: a stays-on-top main window placed at the bottom of the
 * primary screen, holding the palette toolbar, the command actions, the recent-projects menu and
 * the window menu. Commands arrive by id at runCommand, which runs a handler only when the present
 * CommandState allows it, and refreshCommands pushes that state to the actions whenever something
 * it reads changes. Project and window work goes to the attached TInOutObject, edits to the
 * SurfaceSelection, and building and running to ProgramRunner. The window menu mirrors the
 * project's loaded windows by their CP949 names. Attach supplies project_ and selection_, which
 * most handlers dereference directly.
 */
#include "shell/pallet_form.h"

#include "components/qt_text.h"
#include "designer/selection/surface_selection.h"
#include "editors/database_wizard/db_magic_dlg.h"
#include "components/dialogs/login_dialog.h"
#include "editors/object_editor/command_editor_link.h"
#include "platform/codepage.h"
#include "editors/project_manager/prg_mng_form.h"
#include "project/command_listing.h"
#include "project/environment_messages.h"
#include "project/io_object.h"
#include "project/save_answers.h"
#include "project/settings_file.h"
#include "shell/companion_library.h"
#include "shell/option_form.h"
#include "shell/palette_bar.h"
#include "shell/pallet_tables.h"
#include "shell/program_runner.h"
#include "storage/file_bytes.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

namespace hanu::shell {
namespace {

// The bundled help, beside the environment.
const char* const kBundledHelp = "help/index.html";
// Appended directly to the project's help address, with no separator added between them.
const char* const kHelpTopic = "Intro";

// A window-menu item keeps its window's name (CP949) in its data.
std::string windowNameOf(const QAction& item) { return item.data().toByteArray().toStdString(); }

} // namespace

TPallet_f::TPallet_f(project::EnvironmentBus& bus, QString environmentFolder, QWidget* surface)
    : QMainWindow(surface, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      bus_(bus), environmentFolder_(std::move(environmentFolder)), surface_(surface),
      openUrl_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setObjectName(QStringLiteral("Pallet_f"));
    setWindowTitle(QStringLiteral("하누"));
    QFont font(QString::fromLatin1(components::kUiFontFamily));
    font.setPixelSize(12);
    setFont(font);
    // The actions report the chosen CommandId back through runCommand, where availability is
    // checked once more before anything runs.
    commands_ = std::make_unique<CommandActions>(*this, [this](CommandId id) { runCommand(id); });
    // The break starts a new toolbar row, so the palette toolbar sits below any toolbar added
    // before it.
    addToolBarBreak();
    objToolbar_ = addToolBar(QString::fromUtf8(PaletteName(kPaletteStandard)));
    objToolbar_->setObjectName(QStringLiteral("ObjToolbar"));
    objToolbar_->setMovable(false);
    palette_ = new PaletteBar(objToolbar_);
    objToolbar_->addWidget(palette_);
    // The toolbar's caption and hint are the name of the page shown.
    connect(palette_, &PaletteBar::pageChanged, this, [this](const QString& name) {
        objToolbar_->setWindowTitle(name);
        objToolbar_->setToolTip(name);
        objToolbar_->update();
    });
    // The window menu stays hidden until ShowOpenedProject shows a project.
    windowMenu()->menuAction()->setVisible(false);
    runner_ = new ProgramRunner(surface_, *this);
    runner_->setHideProjectManager([this] { CloseProjectManager(); });

    // The recent list is read from the settings file in the environment folder; WriteRecentList,
    // called by the destructor, writes it back.
    recent_.Load(project::SettingsFile(environmentFolder_.toStdString()));
    rebuildRecentMenu();

    // The page and the command state are set before sizing, so the final contents decide the
    // height.
    SetPage(kPaletteStandard);
    DisableProjectCommands();

    // The width is fixed first and the height then frozen at the size hint; the window goes to the
    // screen's left edge with its bottom kBottomGap above the screen's bottom, e.g. a 1080-high
    // screen and a 120-high window give y = 960 − kBottomGap.
    setFixedWidth(kWidth);
    adjustSize();
    setFixedHeight(sizeHint().height());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.left(), screen.top() + screen.height() - height() - kBottomGap);
}

// While the environment ends: a running built program is ended and the recent list written.
TPallet_f::~TPallet_f() {
    // Terminate also closes the project manager; the open project's file joins the recent list
    // before the list is written.
    Terminate();
    if (project_)
        AddToRecent(project_->Paths().ProjectFile());
    WriteRecentList();
}

void TPallet_f::Attach(project::TInOutObject& project, designer::SurfaceSelection& selection, TErrForm& errorWindow) {
    project_ = &project;
    selection_ = &selection;
    runner_->Attach(project, errorWindow);
    // Attaching changes the workbench and currentObject parts of the command state, so the actions
    // are refreshed.
    refreshCommands();
}

void TPallet_f::AttachCommandEditor(editors::CommandEditorLink* editor) {
    commandEditor_ = editor;
    refreshCommands();
}

// ---- Commands and their state

CommandState TPallet_f::commandState() const {
    // The state is read from live values on every call, so it always reflects the present project,
    // editor and recent list.
    CommandState state;
    state.workbench = project_ != nullptr;
    state.commandEditor = commandEditor_ != nullptr;
    state.projectOpen = projectOpen_;
    state.recentProjects = !recent_.empty();
    state.currentObject = project_ && project_->CurrentObject() != nullptr;
    return state;
}

void TPallet_f::runCommand(CommandId id) {
    const CommandRow& row = CommandRowOf(id);
    // A row without a handler, or one the present state does not allow, does nothing even if its
    // action was triggered.
    if (row.action && Available(row, commandState()))
        (this->*row.action)();
}

void TPallet_f::refreshCommands() { commands_->Apply(commandState()); }

void TPallet_f::EnableProjectCommands() {
    projectOpen_ = true;
    refreshCommands();
}

void TPallet_f::DisableProjectCommands() {
    projectOpen_ = false;
    refreshCommands();
}

void TPallet_f::SetProjectCaption(const QString& caption) { setWindowTitle(caption); }

void TPallet_f::SetNeedsBuild() { runner_->SetNeedsBuild(); }
bool TPallet_f::needsBuild() const { return runner_->needsBuild(); }

// ---- Palette

objects::ObjectKind TPallet_f::SelectedKind() const { return palette_->SelectedKind(); }
void TPallet_f::ReleasePaletteButtons() { palette_->Release(); }
int TPallet_f::page() const { return palette_->page(); }
void TPallet_f::SetPage(int page) { palette_->SetPage(page); }
QToolButton* TPallet_f::paletteButton(int tag) const { return palette_->button(tag); }

// ---- Recent projects and the window menu

void TPallet_f::rebuildRecentMenu() {
    // The menu is rebuilt whole; each item captures its path by value, so later changes to recent_
    // do not alter an existing item.
    QMenu* menu = recentMenu();
    menu->clear();
    for (std::size_t i = 0; i < recent_.paths().size(); ++i) {
        const QString path = QString::fromStdString(recent_.paths()[i]);
        QAction* item = menu->addAction(QString::fromStdString(recent_.Caption(i)));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    // The recentProjects part of the command state may have changed with the list.
    refreshCommands();
}

void TPallet_f::AddToRecent(const std::string& path) {
    if (path.empty())
        return;
    // storage::FileExists is handed to Add; the menu is rebuilt only when Add reports a change.
    const bool changed = recent_.Add(path, storage::FileExists);
    if (changed)
        rebuildRecentMenu();
}

void TPallet_f::WriteRecentList() {
    recent_.Save(project::SettingsFile(environmentFolder_.toStdString()));
}

void TPallet_f::addWindowMenuItem(const std::string& name) {
    const QString shown = components::FromCp949(name);
    QAction* item = windowMenu()->addAction(shown);
    item->setToolTip(shown);
    item->setStatusTip(shown);
    // The data keeps the CP949 bytes as given, so lookups compare raw names, not the converted
    // text shown.
    item->setData(QByteArray::fromStdString(name));
    // The name is read from the item's data when it is triggered, so a later RenameWindowItem is
    // followed.
    connect(item, &QAction::triggered, this, [this, item] { selectWindow(windowNameOf(*item)); });
}

QList<QAction*> TPallet_f::windowItems(const std::string& name) const {
    QList<QAction*> found;
    // Every item with the name is returned, so duplicates are renamed or removed together.
    for (QAction* item : windowMenu()->actions())
        if (windowNameOf(*item) == name)
            found.append(item);
    return found;
}

std::string TPallet_f::currentWindowName() const {
    const objects::Component* window = project_ ? project_->CurrentWindowForm() : nullptr;
    return window ? project::TInOutObject::WindowName(*window) : std::string();
}

void TPallet_f::selectWindow(const std::string& name) {
    if (!project_)
        return;
    // An unknown name does nothing; otherwise the window becomes current, is shown, and the bus is
    // asked to select it as the object.
    if (objects::Component* window = project_->FindWindow(name)) {
        project_->SetCurrentWindow(name);
        project_->ShowCurrentWindow();
        bus_.Post(project::UM_SELECT_OBJECT, window);
    }
}

void TPallet_f::rebuildWindowMenu() {
    windowMenu()->clear();
    if (!project_)
        return;
    std::vector<std::string> names;
    project_->LoadedWindowNames(names);
    for (const std::string& name : names)
        addWindowMenuItem(name);
}

void TPallet_f::RenameWindowItem(const std::string& oldName, const std::string& newName) {
    const QString shown = components::FromCp949(newName);
    for (QAction* item : windowItems(oldName)) {
        item->setText(shown);
        item->setToolTip(shown);
        item->setStatusTip(shown);
        item->setData(QByteArray::fromStdString(newName));
    }
}

// Deleting the actions also takes them out of the menu.
void TPallet_f::RemoveWindowItem(const std::string& name) { qDeleteAll(windowItems(name)); }

// An empty name still clears the selected object and asks for the object editor; only a real
// window gets a menu item and a title refresh.
void TPallet_f::AddOpenedWindow(const std::string& name) {
    if (!name.empty()) {
        addWindowMenuItem(name);
        bus_.Post(project::UM_PROJECT_TITLE);
    }
    bus_.Post(project::UM_SELECT_OBJECT, static_cast<objects::Component*>(nullptr));
    emit objectEditorWanted();
}

void TPallet_f::ResetToNoProject() {
    CloseProjectManager();
    windowMenu()->clear();
    windowMenu()->menuAction()->setVisible(false);
    DisableProjectCommands();
    ReleasePaletteButtons();
    runner_->Forget();
}

void TPallet_f::NextWindow() {
    const QList<QAction*> items = windowMenu()->actions();
    if (items.isEmpty() || !project_)
        return;
    const std::string current = currentWindowName();
    // Starts at the first item when the current window is not in the menu; otherwise takes the one
    // after it, wrapping: with three items and the current at index 2, index becomes 0.
    qsizetype index = 0;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (windowNameOf(*items[i]) == current)
            index = (i + 1) % items.size();
    selectWindow(windowNameOf(*items[index]));
}

// ---- Project and window commands

void TPallet_f::NewProject() {
    // The project manager shows the windows of the project that is about to go.
    CloseProjectManager();
    // A cancelled answer keeps the old project and leaves its running program alone; the program
    // is ended only once the project is replaced.
    if (project_->NewProject() == project::kAnswerCancelled)
        return;
    Terminate();
    // The new project starts with no icon file.
    project_->IconFile.clear();
    // The window menu now holds the new project's one window.
    ShowOpenedProject();
}

void TPallet_f::ShowOpenedProject() {
    rebuildWindowMenu();
    emit commandEditorDismissed();
    windowMenu()->menuAction()->setVisible(true);
    EnableProjectCommands();
    emit objectEditorWanted();
    // LastProjectFile joins the recent list; AddToRecent ignores an empty path.
    if (project_)
        AddToRecent(project_->LastProjectFile);
}

void TPallet_f::OpenProject() {
    CloseProjectManager();
    if (!project_->OpenProject())
        return;
    Terminate();
    ShowOpenedProject();
}

void TPallet_f::OpenRecent(const QString& path) {
    if (!project_)
        return;
    // Unlike OpenProject, the running program is ended before the file is tried, so a failed open
    // has still stopped it.
    Terminate();
    CloseProjectManager();
    if (!project_->OpenProjectFile(path.toStdString()))
        return;
    ShowOpenedProject();
}

void TPallet_f::SaveProject() {
    // An untitled project goes through Save As only while needsBuild() is true; otherwise
    // SaveProject is called even for an untitled one.
    if (project_->Untitled && needsBuild())
        project_->SaveProjectAs();
    else
        project_->SaveProject();
}

void TPallet_f::SaveProjectAs() { project_->SaveProjectAs(); }

void TPallet_f::NewWindow() {
    // NewWindow returns the new window's name, which becomes its window-menu item; the title is
    // then refreshed through the bus.
    addWindowMenuItem(project_->NewWindow());
    bus_.Post(project::UM_PROJECT_TITLE);
}

void TPallet_f::OpenWindow() { AddOpenedWindow(project_->OpenWindow()); }

void TPallet_f::SaveWindow() {
    if (windowMenu()->actions().isEmpty())
        return;
    // The name is taken before saving because saving may rename the window; the menu item is then
    // moved from the old name to the new one.
    const std::string remembered = currentWindowName();
    project_->SaveCurrentWindow();
    RenameWindowItem(remembered, currentWindowName());
}

void TPallet_f::SaveWindowAs() {
    if (windowMenu()->actions().isEmpty())
        return;
    const std::string remembered = currentWindowName();
    project_->SaveCurrentWindowAs();
    RenameWindowItem(remembered, currentWindowName());
}

void TPallet_f::CloseWindow() {
    const std::string name = currentWindowName();
    if (windowMenu()->actions().isEmpty() || name.empty())
        return;
    qDeleteAll(windowItems(name));
    // The title is refreshed only when CloseWindow reports that the window was closed.
    if (project_->CurrentWindow() && project_->CloseWindow(*project_->CurrentWindow(), false))
        bus_.Post(project::UM_PROJECT_TITLE);
    emit commandEditorDismissed();
}

// Exit is not done here: it is posted to the bus for the application to handle.
void TPallet_f::Exit() { bus_.Post(project::UM_EXIT); }

// ---- Edit commands: the selection of the current window

void TPallet_f::Undo() { selection_->Undo(); }
void TPallet_f::Copy() { selection_->Copy(); }
void TPallet_f::Cut() { selection_->Cut(); }
void TPallet_f::Paste() { selection_->Paste(); }
void TPallet_f::Delete() { selection_->Delete(); }
void TPallet_f::BringToFront() { selection_->Reorder(objects::editing::Layer::Front); }
void TPallet_f::SendToBack() { selection_->Reorder(objects::editing::Layer::Back); }

// ---- The built program

bool TPallet_f::programRunning() { return runner_->running(); }
void TPallet_f::MakeExecutable() { runner_->MakeExecutable(); }
// The debug build keeps command texts as typed.
void TPallet_f::MakeDebugExecutable() { runner_->MakeExecutable(executable::CommandTexts::AsTyped); }
void TPallet_f::Run() {
    // The text open in the command editor is stored before the program runs.
    if (commandEditor_ && commandEditor_->IsShown())
        commandEditor_->Command_OKClick();
    // Running is left to the runner, after the editor's open text has been stored.
    runner_->Run();
}

void TPallet_f::EditInitCommands() {
    if (!commandEditor_ || !project_)
        return;
    // Points the command editor at the project's initial commands: not whole-project mode, no
    // window or object, the InitialCommands event, and a title converted to CP949 like the other
    // names the editor takes.
    commandEditor_->SetWholeProjectMode(false);
    commandEditor_->SetTargetWindow(nullptr);
    commandEditor_->SetTargetObject(nullptr);
    commandEditor_->SetTargetEvent(objects::event::InitialCommands);
    commandEditor_->SetTitle(platform::codepage::utf8ToCp949("초기화 명령어"));
    commandEditor_->OpenEditor(project_->InitCommands);
}

void TPallet_f::Terminate() {
    CloseProjectManager();
    // Closing the project manager is part of every termination, whether or not a program is
    // running.
    runner_->Terminate();
}

// ---- The project manager and the whole-project listing

void TPallet_f::ProjectManager() {
    // The manager is made once and reused; its released signal clears the pointer, so the next
    // call makes a fresh one.
    if (!projectManager_) {
        editors::ProjectManagerHooks hooks;
        hooks.addOpenedWindow = [this](const std::string& name) { AddOpenedWindow(name); };
        hooks.removeWindowItem = [this](const std::string& name) { RemoveWindowItem(name); };
        hooks.hideCommandEditor = [this] { emit commandEditorDismissed(); };
        projectManager_ = new editors::TPrgMngFrm(*project_, std::move(hooks), this);
        connect(projectManager_, &editors::TPrgMngFrm::released, this, [this] { projectManager_ = nullptr; });
    }
    projectManager_->showNormal();
    projectManager_->raise();
    projectManager_->activateWindow();
}

void TPallet_f::CloseProjectManager() {
    // Only closes the manager; the pointer is cleared when it sends released.
    if (projectManager_)
        projectManager_->close();
}

void TPallet_f::AllCommands() {
    if (commandEditor_)
        commandEditor_->ShowAllCommands(project::WholeProjectListing(*project_));
}

// ---- Options, about and help

void TPallet_f::Options() {
    // The hourglass stays on this window while the options window is shown.
    const bool ownCursor = testAttribute(Qt::WA_SetCursor);
    // Whether this window had its own cursor is noted, so afterwards it gets that cursor back or
    // falls back to the parent's cursor again.
    const QCursor previous = cursor();
    setCursor(Qt::WaitCursor);
    {
        // The form lives in its own block, so it is destroyed before the cursor is restored.
        TOption_frm form(*project_, this);
        form.exec();
    }
    if (ownCursor)
        setCursor(previous);
    else
        unsetCursor();
}

void TPallet_f::DatabaseWizard() {
    editors::database_wizard::TDBMagicDlg dialog(project_->Ask(), components::LoginPromptOver(this), this);
    dialog.exec();
}

void TPallet_f::About() { CompanionLibrary::ViewAbout(environmentFolder_); }

QUrl TPallet_f::HelpUrl() const {
    // The project's help address comes first; with no project or an empty address, the bundled
    // help file in the environment folder is opened as a local file.
    const std::string url = project_ ? project_->HelpURL : std::string();
    if (!url.empty())
        return QUrl(components::FromCp949(url) + QString::fromLatin1(kHelpTopic));
    return QUrl::fromLocalFile(QDir(environmentFolder_).filePath(QString::fromLatin1(kBundledHelp)));
}

// openUrl_ is set in the constructor to hand the address to the desktop's URL handler.
void TPallet_f::Help() { openUrl_(HelpUrl()); }

void TPallet_f::closeEvent(QCloseEvent* event) {
    // Close in the system menu closes the application's main window (the exit flow).
    event->ignore();
    // The close is passed on to the surface, the application's main window, which runs the exit
    // flow; this window itself is never closed by the event.
    if (surface_)
        surface_->close();
}

void TPallet_f::changeEvent(QEvent* event) {
    // The base class handles the event first; a refresh follows only when this window becomes
    // active, since the current object may have changed while it was not.
    QMainWindow::changeEvent(event);
    // Bring to front and send to back follow the current object each time this window is activated.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshCommands();
}

} // namespace hanu::shell
