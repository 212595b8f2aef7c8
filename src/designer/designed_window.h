// The view of a designed window (`TQVForm`): a floating window whose client area holds the
// views of its objects. It keeps the views in step with the model window, never stores what
// the files need, and behaves as a design-time window: it swallows keys, closing it only
// hides it and tells the environment, and moving or sizing it by hand counts as a change.
#pragma once

#include "designer/design_data.h"
#include "objects/component.h"
#include "project/environment_bus.h"

#include <QWidget>

#include <functional>
#include <unordered_map>

class QAction;
class QMenu;
class QMenuBar;

namespace hanu::designer {

class CaptionStrip;

class DesignedWindow : public QWidget {
    Q_OBJECT
public:
    DesignedWindow(objects::Component& window, project::EnvironmentBus& bus, QWidget* surface);

    objects::Component& model() const { return window_; }
    // The widget whose coordinates are the window's client coordinates.
    QWidget* clientArea() const { return client_; }

    // The view of an object of this window (the client area for the window), or null.
    QWidget* ViewOf(const objects::Component* object) const;
    // Gives a newly created (or pasted) object and everything parented to it a view.
    void AddObjectView(objects::Component& object);
    // Drops the views of an object (and its children) before the model frees it.
    void RemoveObjectView(const objects::Component& object);
    // Drops every view and builds them again from the model (after a load or a big change).
    void Rebuild();
    // Brings the window's own bounds, caption and menu (a menu bar built from its main menu,
    // whose items select themselves when clicked: 2040) and every view in step with the model.
    void SyncAll();
    // Brings one object's view in step with the model.
    void SyncObject(const objects::Component& object);
    // Stacks the views of the object and its siblings in the model's order (the last child
    // on top); the non-visual objects stay on top of the window.
    void SyncOrder(const objects::Component& object);

    // Called when the user sized the window by hand (the designer clears the selection).
    void setSizedByUser(std::function<void()> handler) { sizedByUser_ = std::move(handler); }
    // The folder relative database paths name files in (the project's execute folder).
    void setDataFolder(std::function<std::string()> folder) { dataFolder_ = std::move(folder); }

signals:
    void activated(hanu::designer::DesignedWindow* window);

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildViews(objects::Component& parent, QWidget* parentView);
    void raiseNonVisual();
    void syncMenu();
    void addMenuItems(objects::Component& item, QMenu& menu);
    void connectMenuItem(QAction& action, objects::Component& item);
    void syncOwnBounds();
    // Opens the window's data objects again: the grids show their rows.
    void syncData();
    // Gives the frame the border icons the window stores; a change re-creates the frame,
    // which is shown again without taking the activation.
    void syncBorderIcons();
    // The height the caption strip and the menu bar will take above the client area.
    int chromeHeight() const;
    // Writes the window's bounds back to the model when the user moved or sized it.
    bool takeBoundsFromScreen();

    objects::Component& window_;
    project::EnvironmentBus& bus_;
    CaptionStrip* captionStrip_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::unordered_map<const objects::Component*, QWidget*> views_;
    std::function<void()> sizedByUser_;
    std::function<std::string()> dataFolder_;
    DesignData data_;
    bool applyingModel_ = false;
};

} // namespace hanu::designer
