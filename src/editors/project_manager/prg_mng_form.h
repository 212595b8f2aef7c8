// TPrgMngFrm: the project manager. A small tool window on top of the others with two pages:
// the project's windows as a tree (add a window file, take a window out of the project,
// open an inactive window with a double click), and the two creation lists — the windows
// the built program loads at start and the ones it leaves to its own commands. The window
// is released when it is hidden or closed; the creation lists take effect at that moment.
#pragma once

#include "project/window_names.h"

#include <QWidget>

#include <functional>
#include <set>
#include <string>

class QLabel;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace hanu::project {
class TInOutObject;
}

namespace hanu::editors {

class CreationList;

// What the project manager asks of the main window. A hook that is not set does nothing.
struct ProjectManagerHooks {
    // After a window was opened (its name in CP949, empty when none was).
    std::function<void(const std::string& name)> addOpenedWindow;
    // The window menu's item of that window goes.
    std::function<void(const std::string& name)> removeWindowItem;
    std::function<void()> hideCommandEditor;
};

class TPrgMngFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 360;

    TPrgMngFrm(project::TInOutObject& project, ProjectManagerHooks hooks, QWidget* owner);
    // Applies the creation lists when the window goes without having been hidden.
    ~TPrgMngFrm() override;

    // The tree and both lists from the project.
    void Fill();

    // The commands of the buttons.
    void AddWindow();
    void DeleteWindow();

    QTabWidget* pages() const { return pages_; }
    QTreeWidget* tree() const { return tree_; }
    QLabel* statusPanel() const { return status_; }
    QToolButton* addButton() const { return addButton_; }
    QToolButton* deleteButton() const { return deleteButton_; }
    CreationList* automaticList() const { return automatic_; }
    CreationList* manualList() const { return manual_; }

signals:
    // The window has been hidden and will be released: the main window forgets it.
    void released();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildWindowsPage();
    QWidget* buildCreationPage();
    QPushButton* moveButton(const char* objectName, const char* caption);
    void showStatusOf(QTreeWidgetItem* node);
    void openWindowOf(QTreeWidgetItem* node);
    void applyCreationLists();

    project::TInOutObject& project_;
    ProjectManagerHooks hooks_;
    // The names the manual list holds: the project's at creation, the list's own after
    // the user moved names (kept when the lists are filled again).
    std::set<std::string, project::NameLess> manualNames_;
    bool applied_ = false;
    QTabWidget* pages_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    QLabel* status_ = nullptr;
    QToolButton* addButton_ = nullptr;
    QToolButton* deleteButton_ = nullptr;
    CreationList* automatic_ = nullptr;
    CreationList* manual_ = nullptr;
};

} // namespace hanu::editors
