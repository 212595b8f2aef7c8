/*
 * Turns mouse presses, moves and releases on designed windows into selections and new objects. A
 * press records the target object, its view and its window; with no palette tool it posts a select
 * message, otherwise it opens a rubber band clamped to the window's client area and blocks frame
 * dragging until the band ends. Moves stretch the band's free corner, and the release hides the
 * band, converts its rectangle into the target view's coordinates and creates an object of the
 * chosen kind under the target. A start_.x() of -1 means no band is running.
 */
#include "designer/event_link.h"

#include "designer/designed_window.h"
#include "designer/pointer_confinement.h"
#include "objects/creation.h"
#include "project/environment_messages.h"

#include <QRubberBand>

#include <algorithm>
#include <cstdlib>

namespace hanu::designer {

using objects::Component;
namespace kind = objects::kind;

TQVEventLink::TQVEventLink(project::EnvironmentBus& bus, DesignerHost& host)
    : bus_(bus), host_(host), band_(new QRubberBand(QRubberBand::Rectangle)) {}

TQVEventLink::~TQVEventLink() { delete band_; }

void TQVEventLink::LeftButtonDown(DesignedWindow& window, Component& control, QWidget& controlView, QPoint global) {
    // With the designer switched off or no current window, the press is ignored and the previous
    // target, view and window are kept.
    if (designerDisabled_ || !host_.CurrentWindowForm())
        return;
    target_ = &control;
    targetView_ = &controlView;
    window_ = &window;
    allowFrameDragging(true);

    const objects::ObjectKind tool = palette_ ? palette_->SelectedKind() : kind::NoObject;
    if (tool == kind::NoObject) {
        dragging_ = false;
        bus_.Post(project::UM_SELECT_OBJECT, &control);
        return;
    }
    // The rubber band runs: no frame moves until it ends.
    allowFrameDragging(false);
    dragging_ = true;
    // Only a press with no band running sets the anchor, and both corners start there, so the band
    // begins empty. Example: a press at (200,150) inside the client area gives start_ = corner_ =
    // (200,150).
    if (start_.x() == -1) {
        start_ = clampToClient(global);
        corner_ = start_;
    }
    band_->setGeometry(bandRect());
    band_->show();
    // A tool dropped on a dock creates its object at once.
    if (control.kind() == kind::Dock)
        LeftButtonUp(global);
}

QPoint TQVEventLink::clampToClient(QPoint global) const {
    return window_ ? ConfinePointer(global, *window_->clientArea()) : global;
}

void TQVEventLink::allowFrameDragging(bool allowed) {
    if (allowFrameDragging_)
        allowFrameDragging_(allowed);
}

QRect TQVEventLink::bandRect() const { return QRect(start_, corner_).normalized(); }

void TQVEventLink::MouseMove(QPoint global) {
    // Ignored unless a press started the band; the anchor stays and only the corner follows the
    // pointer.
    if (!dragging_ || designerDisabled_)
        return;
    corner_ = clampToClient(global);
    band_->setGeometry(bandRect());
}

void TQVEventLink::LeftButtonUp(QPoint global) {
    // The drag ends whatever follows, but frame dragging is allowed again only when this release
    // closes a running band.
    const bool wasDragging = dragging_;
    dragging_ = false;
    if (wasDragging)
        allowFrameDragging(true);
    if (designerDisabled_ || !target_ || !wasDragging || start_.x() == -1)
        return;
    corner_ = clampToClient(global);
    band_->hide();
    // Example: start (300,200) and corner (250,260) give the top-left (250,200), width 50 and
    // height 60.
    const QPoint topLeft(std::min(start_.x(), corner_.x()), std::min(start_.y(), corner_.y()));
    const int width = std::abs(corner_.x() - start_.x());
    const int height = std::abs(corner_.y() - start_.y());
    // Resetting the anchor lets the next press start a new band.
    start_ = QPoint(-1, -1);

    const objects::ObjectKind tool = palette_ ? palette_->SelectedKind() : kind::NoObject;
    if (tool == kind::NoObject || !targetView_ || !window_)
        return;
    // The band is in screen coordinates, but the new object's rectangle is relative to the target
    // view, under whose object it is created.
    const QPoint origin = targetView_->mapFromGlobal(topLeft);
    Component& created = objects::CreateObject(tool, *target_, objects::Rect{origin.x(), origin.y(), width, height});
    window_->AddObjectView(created);
    lastCreated_ = &created;
    if (palette_)
        palette_->ReleasePaletteButtons();
    bus_.Post(project::UM_PROJECT_CHANGED);
    bus_.Post(project::UM_SELECT_OBJECT, &created);
}

} // namespace hanu::designer
