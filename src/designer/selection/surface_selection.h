// The selection managers of the design surface: one TQVMovSizs per designed window, and the
// designer's commands that act on the current window's manager: the selection rule of
// message 2040, the editing keys, the popup menu's editing items and the messages that
// re-select (2043), paste (2052) and cut (2053).
#pragma once

#include "designer/designer_host.h"
#include "designer/selection/selection_manager.h"
#include "project/environment_bus.h"

#include <QMenu>

#include <memory>
#include <vector>

namespace hanu::designer {

class DesignedWindow;

class SurfaceSelection {
public:
    SurfaceSelection(project::EnvironmentBus& bus, DesignerHost& host);
    ~SurfaceSelection();
    SurfaceSelection(const SurfaceSelection&) = delete;
    SurfaceSelection& operator=(const SurfaceSelection&) = delete;

    // Gives a designed window its selection manager (once).
    void Attach(DesignedWindow& view);
    // Drops the manager of a window before its view goes (forgetting its undo step).
    void Detach(const objects::Component& window);
    TQVMovSizs* ManagerOf(const objects::Component* window) const;
    // The manager of the current window, or null.
    TQVMovSizs* Current() const;
    bool IsFrame(const QWidget* widget) const;
    // Whether the frames of every window may start a drag (not while an object is created).
    void SetDraggingAllowed(bool allowed);

    // The selection rule for an object clicked on the current window (null: none). False
    // when Shift was held and nothing could be added.
    bool Select(objects::Component* object, bool shift);
    // The alignment submenus of the popup are shown for a multiple selection only.
    void SetPopup(QMenu* popup);
    // The designer keys of the selection: Ctrl+arrows, Ctrl+C/V/X/Z, Ctrl+U/D (layering),
    // Shift+arrows, Delete.
    // True when the key was taken.
    bool Key(int key, Qt::KeyboardModifiers modifiers, bool ctrlShortcuts);
    // SetCurrentWindow: the new current window takes the designer clipboard of the old one.
    void HandOverClipboard(const objects::Component& from, const objects::Component& to);

    // The commands of the popup menu and the Edit menu.
    void Undo();
    void Copy();
    void Cut();
    void Paste(); // posts 2052 to the current window
    void Delete();
    void Arrange(objects::editing::Arrangement arrangement);
    // Bring to front / send to back of the current object; false when nothing moved.
    bool Reorder(objects::editing::Layer layer);
    // Whether the current window has a current object that can change its layer.
    bool CanReorder() const;

private:
    struct Entry;
    void installHandlers();
    void showAlignment(bool shown);

    project::EnvironmentBus& bus_;
    DesignerHost& host_;
    QMenu* popup_ = nullptr;
    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace hanu::designer
