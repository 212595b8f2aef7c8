// TPallet_f: the environment's command centre. A narrow window on top of all others with the
// main menu, the file and project tool bars and the object palette, the recent-projects
// list and the window menu. Its commands (shell/commands) act on the project model, the
// designer's selection and the builder; ProgramRunner makes and runs the built program.
#pragma once

#include "designer/designer_host.h"
#include "editors/project_manager/prg_mng_form.h"
#include "project/environment_bus.h"
#include "shell/commands/command_actions.h"
#include "shell/recent_projects.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>

class QToolBar;
class QToolButton;
class QUrl;

namespace hanu::designer {
class SurfaceSelection;
}
namespace hanu::editors {
class CommandEditorLink;
}
namespace hanu::project {
class TInOutObject;
}

namespace hanu::shell {

class PaletteBar;
class ProgramRunner;
class TErrForm;

class TPallet_f : public QMainWindow, public designer::PaletteLink {
    Q_OBJECT
public:
    static constexpr int kWidth = 449;
    static constexpr int kBottomGap = 50;

    // `environmentFolder` is EnvDir (rerez.ini, the companion library and the help live there).
    TPallet_f(project::EnvironmentBus& bus, QString environmentFolder, QWidget* surface);
    ~TPallet_f() override;

    // What the commands act on: the project model, the selection of the designed windows and
    // the error window. Until they are attached only the commands that need none of them are
    // available.
    void Attach(project::TInOutObject& project, designer::SurfaceSelection& selection, TErrForm& errorWindow);
    // The command editor: the whole-project listing goes to it, F11 opens the init commands in
    // it and its open text is stored before a run; none (null) leaves those commands unavailable.
    void AttachCommandEditor(editors::CommandEditorLink* editor);

    // --- PaletteLink
    objects::ObjectKind SelectedKind() const override;
    void ReleasePaletteButtons() override;

    // --- What other parts call
    // The window-menu item of the window named `oldName` (CP949) takes `newName`.
    void RenameWindowItem(const std::string& oldName, const std::string& newName);
    // After a window was opened (`name` in CP949, empty when none was).
    void AddOpenedWindow(const std::string& name);
    // The window-menu items of the window named `name` (CP949) go.
    void RemoveWindowItem(const std::string& name);
    void ResetToNoProject();
    // After a project was opened: the window menu from the loaded windows, the project
    // commands, the object editor, the recent list.
    void ShowOpenedProject();
    void EnableProjectCommands();
    void DisableProjectCommands();
    void SetProjectCaption(const QString& caption);
    void SetNeedsBuild();
    bool needsBuild() const;
    void NextWindow();

    // --- The commands (the action column of the command table). Those that act on the
    // project or the selection expect them attached; the items and buttons run a command
    // only while it is available.
    void NewProject();
    void OpenProject();
    void OpenRecent(const QString& path);
    void SaveProject();
    void SaveProjectAs();
    void NewWindow();
    void OpenWindow();
    void SaveWindow();
    void SaveWindowAs();
    void CloseWindow();
    void Exit();
    void Undo();
    void Copy();
    void Cut();
    void Paste();
    void Delete();
    void BringToFront();
    void SendToBack();
    void ProjectManager();
    void AllCommands();
    void Run();
    // "초기화 명령어 편집(&I)..." (F11, Inital_B): the init commands in the command editor.
    void EditInitCommands();
    void Terminate();
    void MakeExecutable();
    void MakeDebugExecutable();
    void Options();
    // "DB파일 생성(&M)": the database file wizard, modal.
    void DatabaseWizard();
    void About();
    void Help();
    // What Help opens: the help address from the settings with its topic, else the bundled
    // help beside the program.
    QUrl HelpUrl() const;
    // How Help opens an address (the desktop's browser unless set).
    void setUrlOpener(std::function<void(const QUrl&)> opener) { openUrl_ = std::move(opener); }

    // --- State
    int page() const;
    void SetPage(int page);
    QAction* action(CommandId id) const { return commands_->action(id); }
    // Null when the command has no tool button.
    QToolButton* button(CommandId id) const { return commands_->button(id); }
    QToolButton* paletteButton(int tag) const;
    QToolBar* objToolbar() const { return objToolbar_; }
    QMenu* windowMenu() const { return commands_->menu(MenuId::Window); }
    QMenu* recentMenu() const { return commands_->submenu(CommandId::RecentProjects); }
    const RecentProjects& recent() const { return recent_; }
    ProgramRunner& runner() { return *runner_; }
    // The project manager while it is shown, else null.
    editors::TPrgMngFrm* projectManager() const { return projectManager_; }
    // Closes the project manager when it is shown (its creation lists take effect).
    void CloseProjectManager();
    // Adds a project file to the recent list and shows it.
    void AddToRecent(const std::string& path);
    bool programRunning();
    void WriteRecentList();

signals:
    // A project or a window was opened: the object editor is to be shown.
    void objectEditorWanted();
    // The command editor is to be hidden (another project, or its window closed).
    void commandEditorDismissed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    editors::CommandEditorLink* commandEditor_ = nullptr;
    CommandState commandState() const;
    // Carries out an available command.
    void runCommand(CommandId id);
    // Every item and button enabled as the command table says for the present state.
    void refreshCommands();
    void rebuildRecentMenu();
    void rebuildWindowMenu();
    void addWindowMenuItem(const std::string& name);
    // The window-menu items of the window named `name` (CP949).
    QList<QAction*> windowItems(const std::string& name) const;
    std::string currentWindowName() const;
    void selectWindow(const std::string& name);

    project::EnvironmentBus& bus_;
    QString environmentFolder_;
    QWidget* surface_;
    project::TInOutObject* project_ = nullptr;
    designer::SurfaceSelection* selection_ = nullptr;
    std::unique_ptr<CommandActions> commands_;
    QPointer<editors::TPrgMngFrm> projectManager_;
    ProgramRunner* runner_ = nullptr;
    std::function<void(const QUrl&)> openUrl_;
    QToolBar* objToolbar_ = nullptr;
    PaletteBar* palette_ = nullptr;
    RecentProjects recent_;
    bool projectOpen_ = false;
};

} // namespace hanu::shell
