/*
 * Runs a program's tray presence: the system tray icon, an optional see-through window over the
 * primary screen that shows a front surface, a plain back surface, and surfaces for the tray icon
 * and spare icon pictures. Drawing on the tray-icon surface updates the tray icon through the
 * surface's change callback; drawing on the front surface repaints the front window. Tray-only
 * mode turns every main window into a tool window, but only while the icon is actually shown in a
 * tray. Tray activations are forwarded to the handler together with the cursor position.
 */
#include "runtime/host/tray_board.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace hanu::runtime::host {
namespace {

// The side of the tray icon's picture when the program icon gives it.
constexpr int kIconSide = 32;

// The see-through window over the primary screen that shows the front canvas.
class FrontWindow final : public QWidget {
public:
    // Tool, frameless and always on top; input passes through it, it never takes focus or
    // activation, and closing it does not quit the application.
    explicit FrontWindow(std::weak_ptr<Surface> canvas)
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
          canvas_(std::move(canvas)) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_QuitOnClose, false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The window holds only a weak reference, so it never keeps the surface alive; once the
        // surface is gone it paints nothing.
        const std::shared_ptr<Surface> canvas = canvas_.lock();
        if (!canvas || canvas->image.isNull())
            return;
        canvas->finish();
        QPainter painter(this);
        // Source mode copies alpha as it is, so transparent pixels stay see-through instead of
        // blending over what was painted before.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, canvas->image);
    }

private:
    std::weak_ptr<Surface> canvas_;
};

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the surfaces fall back to 32 by 32.
    return screen ? screen->geometry().size() : QSize(kIconSide, kIconSide);
}

// A surface for an icon picture: `apply` is told of each change.
std::shared_ptr<Surface> IconSurface(const QImage& picture, std::function<void(const QImage&)> apply) {
    auto surface = std::make_shared<Surface>();
    surface->image = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (apply) {
        Surface* raw = surface.get();
        // The callback captures a raw pointer; capturing the shared pointer would keep the surface
        // alive through its own member.
        surface->changed = [raw, apply = std::move(apply)] { apply(raw->image); };
    }
    return surface;
}

} // namespace

TrayBoard::TrayBoard(const QIcon& programIcon, const std::array<QImage, kSpareIcons>& spares, Handler handler)
    : handler_(std::move(handler)) {
    // The tray shows the program icon itself, while its surface starts from a 32-pixel rendering
    // of it; later changes that leave a null image are ignored.
    const QImage start = programIcon.isNull() ? QImage() : programIcon.pixmap(kIconSide, kIconSide).toImage();
    tray_.setIcon(programIcon);
    trayIcon_ = IconSurface(start, [this](const QImage& image) {
        if (!image.isNull())
            tray_.setIcon(QIcon(QPixmap::fromImage(image)));
    });
    // Spare icons get no callback, so drawing on them changes nothing on screen.
    for (std::size_t i = 0; i < spares_.size(); ++i)
        spares_[i] = IconSurface(spares[i], nullptr);
    connect(&tray_, &QSystemTrayIcon::activated, this, &TrayBoard::activated);
}

// Hides everything and gives the main windows back their normal flags.
TrayBoard::~TrayBoard() { retire(); }

void TrayBoard::retire() {
    shown_ = false;
    tray_.hide();
    if (frontWindow_)
        frontWindow_->hide();
    applyTrayOnly();
}

bool TrayBoard::inTray() const { return shown_ && QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayBoard::setShown(bool shown) {
    shown_ = shown;
    // Without a tray on the desktop there is nothing to show the icon in.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        tray_.setVisible(shown);
    applyTrayOnly();
}

void TrayBoard::setTrayOnly(bool only) {
    trayOnly_ = only;
    applyTrayOnly();
}

void TrayBoard::applyTrayOnly() {
    const bool wanted = trayOnly_ && inTray();
    // Acts only when the wanted mode changes, so repeated calls leave the windows alone.
    if (wanted == toolWindows_)
        return;
    toolWindows_ = wanted;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!qobject_cast<QMainWindow*>(window))
            continue;
        const bool visible = window->isVisible();
        // Changing a window's flags hides it, so windows that were visible are shown again.
        window->setWindowFlag(Qt::Tool, wanted);
        if (visible)
            window->show();
    }
}

std::shared_ptr<Surface> TrayBoard::front() {
    // Created on the first call, covering the primary screen; the QPointer guards the change
    // callback against a window that is already gone.
    if (!front_) {
        front_ = std::make_shared<Surface>();
        front_->cover(ScreenSize());
        frontWindow_ = std::make_unique<FrontWindow>(front_);
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            frontWindow_->setGeometry(screen->geometry());
        QPointer<QWidget> window = frontWindow_.get();
        front_->changed = [window] {
            if (window)
                window->update();
        };
        frontWindow_->show();
    }
    return front_;
}

void TrayBoard::clearFront() {
    // Does nothing before front() has created the surface.
    if (!front_)
        return;
    front_->finish();
    front_->image.fill(Qt::transparent);
    front_->refresh();
}

std::shared_ptr<Surface> TrayBoard::back() {
    // Created on the first call, white and screen-sized; it has no window of its own.
    if (!back_) {
        back_ = std::make_shared<Surface>();
        back_->image = QImage(ScreenSize(), QImage::Format_ARGB32_Premultiplied);
        back_->image.fill(Qt::white);
    }
    return back_;
}

void TrayBoard::activated(QSystemTrayIcon::ActivationReason reason) {
    // The cursor position when the signal arrives stands in for the click position; reasons not
    // listed are ignored.
    const QPoint at = QCursor::pos();
    switch (reason) {
    case QSystemTrayIcon::Trigger: handler_(Activation::Click, at); break;
    case QSystemTrayIcon::DoubleClick: handler_(Activation::DoubleClick, at); break;
    case QSystemTrayIcon::Context: handler_(Activation::Context, at); break;
    case QSystemTrayIcon::MiddleClick: handler_(Activation::Middle, at); break;
    default: break;
    }
}

} // namespace hanu::runtime::host
