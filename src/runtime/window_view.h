// A designed window as the running program shows it: a Qt window whose objects appear as the
// controls the designer shows for them (components/), at their positions, with their stored
// look, in the state the program starts with. Non-visual objects (timers, dialogs, function
// and database objects) have no control.
#pragma once

#include "objects/component.h"

#include <QAction>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <unordered_map>

namespace hanu::runtime {

class WindowView : public QMainWindow {
    Q_OBJECT
public:
    // Takes the model window; the view lives as long as the program keeps the window.
    explicit WindowView(std::unique_ptr<objects::Component> window, QWidget* parent = nullptr);
    ~WindowView() override;

    const objects::Component& model() const { return *window_; }
    objects::Component& model() { return *window_; }
    // The number of controls made for the window's objects.
    int controlCount() const { return controls_; }
    // The control made for an object of the window; null for objects without one.
    QWidget* controlOf(const objects::Component& object) const;
    // The menu entry made for a menu item of the window (hidden items too); null for separators.
    QAction* actionOf(const objects::Component& object) const;

    // Asked when the user closes the window by its frame: the running program carries out
    // the close sequence itself. Without it the window closes as usual.
    std::function<void()> onCloseRequest;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void addMenuItems(const objects::Component& item, QMenu& menu);
    void buildControls(const objects::Component& parent, QWidget& parentWidget);

    std::unique_ptr<objects::Component> window_;
    int controls_ = 0;
    std::unordered_map<const objects::Component*, QWidget*> views_;
    std::unordered_map<const objects::Component*, QAction*> actions_;
};

} // namespace hanu::runtime
