/*
 * Hides and restores the environment's windows as one group, either on direct calls or on the main
 * window's own minimise and restore events, which the event filter sees. PutAway records the
 * visible top-level windows from bottom to top, along with the active one. BringBack shows the
 * windows that still exist in that order and restores stacking and activation. changing_ keeps the
 * filter from reacting to the show and minimise events these methods cause themselves.
 */
#include "shell/environment_windows.h"

#include "shell/window_stacking.h"

#include <QApplication>
#include <QEvent>

namespace hanu::shell {

EnvironmentWindows::EnvironmentWindows(QWidget& surface, QWidget& mainWindow)
    : QObject(&mainWindow), surface_(surface), mainWindow_(mainWindow) {
    mainWindow_.installEventFilter(this);
}

std::vector<QWidget*> EnvironmentWindows::shownWindows() const {
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Menus and tool tips close by themselves; only the windows of the environment count.
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip)
            shown.push_back(window);
    }
    return shown;
}

void EnvironmentWindows::PutAway() {
    if (away_)
        return;
    away_ = true;
    changing_ = true;
    active_ = QApplication::activeWindow();
    stack_.clear();
    for (QWidget* window : InStackingOrder(shownWindows()))
        stack_.emplace_back(window);
    // Without a window manager nothing could give a minimised main window back, so it is hidden
    // like the others.
    const bool minimiseMain = WindowManagerRunning();
    for (const QPointer<QWidget>& window : stack_)
        if (window != &mainWindow_ || !minimiseMain)
            window->hide();
    if (minimiseMain)
        mainWindow_.showMinimized();
    changing_ = false;
}

bool EnvironmentWindows::BringBack() {
    if (!away_)
        return false;
    changing_ = true;
    std::vector<QWidget*> order;
    // QPointer turns null for windows destroyed while away, and those are skipped.
    for (const QPointer<QWidget>& window : stack_) {
        if (!window)
            continue;
        if (window == &mainWindow_)
            window->showNormal();
        else
            window->show();
        order.push_back(window);
    }
    // A surface that was not among the windows put away is shown anyway and placed at the bottom
    // of the order.
    if (!surface_.isVisible()) {
        surface_.show();
        order.insert(order.begin(), &surface_);
    }
    // The former active window is made active again only if it is still visible.
    RestoreStacking(order, active_ && active_->isVisible() ? active_.data() : nullptr);
    stack_.clear();
    active_ = nullptr;
    away_ = false;
    changing_ = false;
    return true;
}

bool EnvironmentWindows::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &mainWindow_ && !changing_ && (type == QEvent::WindowStateChange || type == QEvent::Show)) {
        if (!away_ && mainWindow_.isMinimized())
            PutAway();
        else if (away_ && mainWindow_.isVisible() && !mainWindow_.isMinimized())
            BringBack();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace hanu::shell
