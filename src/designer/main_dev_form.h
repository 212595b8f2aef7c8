// TMainDev_f: the design surface. A borderless backdrop that covers the screen, in front of
// which every other window of the environment floats. It watches all input of the
// application before the target widget does (an application-wide event filter), turns keys
// into designer commands, routes presses on designed windows to the event link, carries the
// designer's popup menu, and handles the environment messages 2038–2058, which it pumps
// from the Qt event loop.
#pragma once

#include "designer/designer_host.h"
#include "designer/event_link.h"
#include "designer/selection/surface_selection.h"
#include "project/designer_link.h"
#include "project/environment_bus.h"
#include "project/prompts.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMenu;

namespace hanu::designer {

class DesignedWindow;
class TTile;

// The hooks of the other windows of the environment that the surface calls. A hook that
// is not set does nothing (the window it belongs to does not exist yet).
struct SurfaceHooks {
    std::function<void(const QString& caption)> setMainCaption; // 2038
    std::function<void()> setNeedsBuild;                        // 2038, 2039, 2047, 2048
    std::function<void()> resetToNoProject;                     // 2041
    std::function<void(objects::Component*)> showInEditor;      // 2045 (none: the current window)
    std::function<void()> refreshEditorValues;                  // 2047, 2048
    std::function<void()> showObjectEditor;                     // double-click
    std::function<QWidget*()> paletteWindow;
    std::function<void()> nextWindow;                           // Ctrl+Tab
    std::function<void()> help;                                 // F1
    std::function<void()> run;                                  // F8
    std::function<void()> makeExecutable;                       // Ctrl+F8
    std::function<void()> terminate;                            // F9
    std::function<bool()> editInitCommands;                     // F11; false: not enabled
    std::function<bool()> showAllCommands;                      // Ctrl+F11; false: not enabled
    std::function<void()> toggleEditorAndPalette;               // F12
    std::function<void()> hideErrorWindow;                      // Alt
    // Alt: gives the command editor the focus when it is shown; false when it is not.
    std::function<bool()> focusCommandEditor;
    // Whether Ctrl may raise the current designed window (the editors' windows are not in use).
    std::function<bool()> ctrlMayRaise;
    // Whether the object editor is the active window with a drop-down list as its editor: Alt
    // then brings the palette forward on release instead of on press.
    std::function<bool()> editorHoldsList;
    // The project's execute folder (CP949): relative database paths name files in it.
    std::function<std::string()> executeFolder;
};

class TMainDev_f : public QWidget, public project::DesignerLink {
    Q_OBJECT
public:
    // The caption of the surface and the prefix of the main window's caption.
    static QString CaptionPrefix();

    TMainDev_f(project::EnvironmentBus& bus, DesignerHost& host);
    ~TMainDev_f() override;

    void setHooks(SurfaceHooks hooks) { hooks_ = std::move(hooks); }
    void setPalette(PaletteLink* palette);
    TQVEventLink& eventLink() { return eventLink_; }
    // The selection managers of the designed windows and their editing commands.
    SurfaceSelection& selection() { return *selection_; }
    QMenu& objPopup() { return *objPopup_; }
    TTile& backTile() { return *backTile_; }
    bool ctrlShortcutsEnabled() const { return ctrlShortcuts_; }
    // A right press outside the designed windows: the palette comes up at the mouse.
    void ShowPaletteAt(QPoint cursor) { movePaletteToCursor(cursor); }

    // HookAll: gives a window (loaded or new) its view with the design-time handlers.
    DesignedWindow& HookAll(objects::Component& window);
    // Drops the view of a window the project no longer holds.
    void ReleaseWindow(const objects::Component& window);
    // The view of a window, or null.
    DesignedWindow* ViewOfWindow(const objects::Component* window) const;
    // The view of the current window, or null.
    DesignedWindow* CurrentWindowView() const;

    // --- What the project model asks of the surface
    void HandOverClipboard(objects::Component& from, objects::Component& to) override;
    void ShowWindow(objects::Component& window) override;
    void BeforeSerialise(objects::Component& window) override;
    void AfterSerialise(objects::Component& window) override;
    void BeforeClose(objects::Component& window) override;
    void ForgetUndo(objects::Component& window) override;

signals:
    // The surface has closed: the environment's message loop ends.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void installHandlers();
    void buildPopup();
    void scheduledPump();
    void select(objects::Component* object);
    bool handleKeyPress(QKeyEvent& event, DesignedWindow* target);
    void handleKeyRelease(QKeyEvent& event);
    void designerKey(int key, Qt::KeyboardModifiers modifiers);
    void movePaletteToCursor(QPoint cursor);
    DesignedWindow* designedWindowOf(QObject* object) const;

    project::EnvironmentBus& bus_;
    DesignerHost& host_;
    SurfaceHooks hooks_;
    TQVEventLink eventLink_;
    std::unique_ptr<SurfaceSelection> selection_;
    TTile* backTile_ = nullptr;
    QMenu* objPopup_ = nullptr;
    std::vector<std::unique_ptr<DesignedWindow>> windows_;
    PaletteLink* palette_ = nullptr;
    bool ctrlShortcuts_ = true;
    bool pumpScheduled_ = false;
};

} // namespace hanu::designer
