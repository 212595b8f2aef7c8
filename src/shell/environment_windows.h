// The environment's windows out of the way and back, as when the whole application is
// minimised: while the built program runs, and when the user minimises the main window.
// Every shown window of the environment is hidden; the main window alone stays minimised
// where a window manager can give it back (its entry in the task bar), and giving it back
// brings the whole environment back. The windows come back in their former stacking order,
// the design surface at the bottom, and the window that was active is active again.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace hanu::shell {

class EnvironmentWindows : public QObject {
    Q_OBJECT
public:
    // `surface` is the design surface, `mainWindow` the main window with the palette.
    EnvironmentWindows(QWidget& surface, QWidget& mainWindow);

    // Puts every shown window of the environment away, remembering their order.
    void PutAway();
    // Shows the windows put away again in their former order; false (and nothing done)
    // when none is away.
    bool BringBack();
    bool away() const { return away_; }

protected:
    // The user minimising the main window puts the environment away; the main window given
    // back (from the task bar) or shown again brings the environment back.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> shownWindows() const;

    QWidget& surface_;
    QWidget& mainWindow_;
    // The windows put away, from the bottom of the stacking order to the top.
    std::vector<QPointer<QWidget>> stack_;
    QPointer<QWidget> active_;
    bool away_ = false;
    bool changing_ = false;
};

} // namespace hanu::shell
