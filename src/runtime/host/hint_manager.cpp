/*
 * Shows tool-tip hints on its own timing by filtering every event of the application. Entering a
 * widget that has a hint, or whose nearest ancestor within the same window has one, makes that
 * widget the target and starts a single-shot timer. The timer uses the hover time, or the shorter
 * reshow time while a hint is already visible, and its timeout calls showPending. Qt's own ToolTip
 * events for such widgets are swallowed. Leaving the target stops the timer, as does any mouse
 * press or key press.
 */
#include "runtime/host/hint_manager.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QPalette>
#include <QToolTip>

namespace hanu::runtime::host {

HintManager::HintManager(QObject* parent) : QObject(parent), color_(QToolTip::palette().color(QPalette::ToolTipBase)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &HintManager::showPending);
    qApp->installEventFilter(this);
}

HintManager::~HintManager() { qApp->removeEventFilter(this); }

void HintManager::hide() {
    timer_.stop();
    QToolTip::hideText();
}

void HintManager::setColor(const QColor& color) {
    color_ = color;
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, color);
    QToolTip::setPalette(palette);
}

// Stops at the window. For example, a label without a hint inside a panel that has one yields the
// panel.
QWidget* HintManager::hintOwner(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (!widget->toolTip().isEmpty())
            return widget;
        if (widget->isWindow())
            break;
    }
    return nullptr;
}

void HintManager::showPending() {
    timer_.stop();
    if (!target_ || !target_->isVisible() || target_->toolTip().isEmpty())
        return;
    QToolTip::showText(QCursor::pos(), target_->toolTip(), target_, target_->rect(), stay_);
}

bool HintManager::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::ToolTip:
        // The hints show on this manager's own times.
        return hintOwner(widget) != nullptr;
    case QEvent::Enter: {
        QWidget* owner = hintOwner(widget);
        if (!owner || owner == target_.data())
            break;
        target_ = owner;
        timer_.start(QToolTip::isVisible() ? reshow_ : hover_);
        break;
    }
    case QEvent::Leave:
        if (widget == target_.data()) {
            timer_.stop();
            target_ = nullptr;
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        timer_.stop();
        break;
    default:
        break;
    }
    return false;
}

} // namespace hanu::runtime::host
