// The drawing board (화판) of a built program: an icon in the desktop's tray with its tooltip
// and popup menu, ten spare icons, and two canvases — the front one on a see-through window
// over the whole primary screen that lets the pointer through (drawing shows over the desktop),
// the back one off the screen at the screen's size. The tray icon reports its activations as
// the board's mouse events; without a tray on the desktop it shows nothing and "the windows
// only in the tray" leaves every window as it is. Nothing of the board keeps the program
// running: the front window does not count among the program's windows.
#pragma once

#include "runtime/host/surface.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <array>
#include <functional>
#include <memory>

namespace hanu::runtime::host {

class TrayBoard final : public QObject {
    Q_OBJECT
public:
    static constexpr int kSpareIcons = 10;

    // What the tray icon saw: a left click (and whether the popup menu belongs to it), a
    // double click or a right click, at a point of the screen.
    enum class Activation { Click, DoubleClick, Context, Middle };
    using Handler = std::function<void(Activation, const QPoint& at)>;

    // The tray icon starts as `programIcon`; the spare icons as stored.
    TrayBoard(const QIcon& programIcon, const std::array<QImage, kSpareIcons>& spares, Handler handler);
    ~TrayBoard() override;

    // The tray icon and the spare icons as pictures: drawing on one or loading into it changes
    // it (the tray icon shows the change at once).
    const std::shared_ptr<Surface>& trayIcon() const { return trayIcon_; }
    const std::shared_ptr<Surface>& spareIcon(int index) const { return spares_.at(static_cast<std::size_t>(index)); }

    bool shown() const { return shown_; }
    void setShown(bool shown);
    bool leftPopup() const { return leftPopup_; }
    void setLeftPopup(bool left) { leftPopup_ = left; }
    // The program's windows leave the task bar while the icon shows in a tray.
    bool trayOnly() const { return trayOnly_; }
    void setTrayOnly(bool only);
    QString tip() const { return tray_.toolTip(); }
    void setTip(const QString& tip) { tray_.setToolTip(tip); }
    // Whether the icon is in a tray now (false on a desktop without one).
    bool inTray() const;

    // The board's object is gone: the icon and the front window hide, the windows come back.
    void retire();

    // The canvases, made on first use.
    std::shared_ptr<Surface> front();
    std::shared_ptr<Surface> back();
    // The front canvas when it has been made; emptying it.
    const std::shared_ptr<Surface>& frontIfMade() const { return front_; }
    void clearFront();

private:
    void applyTrayOnly();
    void activated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon tray_;
    std::shared_ptr<Surface> trayIcon_;
    std::array<std::shared_ptr<Surface>, kSpareIcons> spares_;
    std::shared_ptr<Surface> front_;
    std::shared_ptr<Surface> back_;
    std::unique_ptr<QWidget> frontWindow_;
    Handler handler_;
    bool shown_ = false;
    bool leftPopup_ = false;
    bool trayOnly_ = false;
    bool toolWindows_ = false; // the windows were made tool windows by trayOnly_
};

} // namespace hanu::runtime::host
