// A designed window as the running program shows it: a Qt window whose objects appear as the
// controls the designer shows for them (components/), at their positions, with their stored
// look, in the state the program starts with. Non-visual objects (timers, dialogs, function
// and database objects) have no control.
#pragma once

#include "objects/component.h"

#include <QMainWindow>
#include <memory>

namespace hanu::runtime {

class WindowView : public QMainWindow {
    Q_OBJECT
public:
    // Takes the model window; the view lives as long as the program keeps the window.
    explicit WindowView(std::unique_ptr<objects::Component> window, QWidget* parent = nullptr);
    ~WindowView() override;

    const objects::Component& model() const { return *window_; }
    // The number of controls made for the window's objects.
    int controlCount() const { return controls_; }

private:
    void buildMenus();
    void buildControls(const objects::Component& parent, QWidget& parentWidget);

    std::unique_ptr<objects::Component> window_;
    int controls_ = 0;
};

} // namespace hanu::runtime
