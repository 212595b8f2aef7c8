// TPallet_f: the environment's command centre. A narrow window on top of all others with the
// main menu, the file and project tool bars and the object palette, the recent-projects
// list and the window menu. It turns commands into operations of the project model and the
// builder (through PalletBackend), starts the built program and waits for its end.
#pragma once

#include "designer/designer_host.h"
#include "platform/process.h"
#include "project/environment_bus.h"
#include "shell/recent_projects.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QUrl;

namespace hanu::shell {

class EnvironmentWindows;

// The operations of the project model and the builder that the commands call. A command
// whose operation is not set stays disabled and says that it is not available yet.
struct PalletBackend {
    std::function<int()> newProject;                               // the answer of NewProject
    std::function<bool()> openProject;                             // asks for a file
    std::function<bool(const std::string&)> openProjectFile;       // a recent item
    std::function<bool()> untitled;
    std::function<void()> saveProject;
    std::function<void()> saveProjectAs;
    std::function<std::string()> newWindow;                        // the new window's name
    std::function<std::string()> openWindow;                       // the opened window's name ("" none)
    std::function<std::string()> currentWindowName;
    std::function<void()> saveCurrentWindow;
    std::function<void()> saveCurrentWindowAs;
    std::function<bool()> closeCurrentWindow;                      // keeps the window's file
    std::function<std::vector<std::string>()> loadedWindowNames;
    std::function<void(const std::string&)> activateWindow;        // window menu item
    std::function<std::string()> lastProjectFile;
    std::function<void()> clearIconFile;
    std::function<bool()> makeExecutable;                          // check + build
    std::function<std::string()> executablePath;                   // the built program
    std::function<std::string()> executableFolder;                 // ExePath: its working folder
    std::function<std::string()> projectFilePath;                  // PrjPath/ProjectName.qvp
    std::function<std::string()> helpUrl;
    std::function<void(const QUrl&)> openUrl;                      // the help in the browser
    std::function<void()> showObjectEditor;
    std::function<void()> hideCommandEditor;
    std::function<bool()> errorWindowShowsOnlySuccess;
    std::function<void()> hideErrorWindow;
    std::function<void()> options;                                 // shows the options window modally
    // The Edit commands on the current window's selection.
    std::function<void()> undo;
    std::function<void()> copy;
    std::function<void()> cut;
    std::function<void()> paste;
    std::function<void()> deleteSelection;
    // Bring to front / send to back of the current object; whether there is one.
    std::function<void()> bringToFront;
    std::function<void()> sendToBack;
    std::function<bool()> hasCurrentObject;
};

class TPallet_f : public QMainWindow, public designer::PaletteLink {
    Q_OBJECT
public:
    static constexpr int kWidth = 449;
    static constexpr int kBottomGap = 50;
    static constexpr int kPollMilliseconds = 1000;

    // `environmentFolder` is EnvDir (rerez.ini, the companion library and the help live there).
    TPallet_f(project::EnvironmentBus& bus, QString environmentFolder, QWidget* surface);
    ~TPallet_f() override;

    void setBackend(PalletBackend backend);

    // --- PaletteLink
    objects::ObjectKind SelectedKind() const override { return selectedKind_; }
    void ReleasePaletteButtons() override;

    // --- What other parts call
    void RenameWindowItem(const QString& oldName, const QString& newName);
    void AddOpenedWindow(const QString& name);
    void ResetToNoProject();
    // After a project was opened: the window menu from the loaded windows, the project
    // commands, the object editor, the recent list.
    void ShowOpenedProject();
    void EnableProjectCommands();
    void DisableProjectCommands();
    void SetProjectCaption(const QString& caption);
    void SetNeedsBuild() { needsBuild_ = true; }
    bool needsBuild() const { return needsBuild_; }

    // --- Commands (each is also a menu item; see MenuEntries)
    void NewProject();
    void OpenProject();
    void OpenRecent(const QString& path);
    void SaveProject();
    void SaveProjectAs();
    void NewWindow();
    void OpenWindow();
    void SaveWindow(bool asNew);
    void CloseWindow();
    void Exit();
    void Run();
    void Terminate();
    bool MakeExecutable();
    void Options();
    void About();
    void Help();
    // What Help opens: the help address from the settings with its topic, else the bundled
    // help beside the program.
    QUrl HelpUrl() const;
    void NextWindow();

    // --- State
    int page() const { return page_; }
    void SetPage(int page);
    QAction* action(const char* name) const { return actions_.value(QString::fromLatin1(name)); }
    QToolButton* button(const char* name) const { return buttons_.value(QString::fromLatin1(name)); }
    QToolButton* paletteButton(int tag) const { return paletteButtons_.value(tag); }
    QToolBar* objToolbar() const { return objToolbar_; }
    QMenu* windowMenu() const { return windowMenu_; }
    QMenu* recentMenu() const { return recentMenu_; }
    const RecentProjects& recent() const { return recent_; }
    // Adds LastProjectFile to the recent list and shows it.
    void AddToRecent(const std::string& path);
    bool programRunning();
    void WriteRecentList();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenu();
    void buildToolBars();
    QWidget* buildPalette();
    void connectCommands();
    void applyAvailability();
    // Bring to front and send to back are enabled exactly when there is a current object.
    void updateLayering();
    bool commandAvailable(const QString& name) const;
    void setProjectCommandsEnabled(bool enabled);
    void rebuildRecentMenu();
    void rebuildWindowMenu();
    void addWindowMenuItem(const QString& name);
    void paletteClicked(int tag, bool checked);
    void pollProgram();
    void minimiseEnvironment();
    void restoreEnvironment();
    void runCommand(const QString& name);

    project::EnvironmentBus& bus_;
    QString environmentFolder_;
    QWidget* surface_;
    PalletBackend backend_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QToolButton*> buttons_;
    QHash<int, QToolButton*> paletteButtons_;
    QToolBar* objToolbar_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QLabel* logo_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    RecentProjects recent_;
    int page_ = 0;
    objects::ObjectKind selectedKind_ = objects::kind::NoObject;
    bool needsBuild_ = true;
    bool projectOpen_ = false;
    platform::ChildProcess builtProgram_;
    QTimer* processTimer_ = nullptr;
    // The environment's windows out of the way while the built program runs.
    EnvironmentWindows* environmentWindows_ = nullptr;
};

} // namespace hanu::shell
