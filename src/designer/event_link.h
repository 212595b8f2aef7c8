// TQVEventLink: the one object through which mouse input on designed windows reaches the
// designer. A left press selects (no palette tool) or starts the rubber band (a tool is
// chosen); releasing the button creates the object for the band's rectangle.
#pragma once

#include "designer/designer_host.h"
#include "objects/component.h"
#include "project/environment_bus.h"

#include <QPoint>
#include <QPointer>

#include <functional>

class QRubberBand;
class QWidget;

namespace hanu::designer {

class DesignedWindow;

class TQVEventLink {
public:
    TQVEventLink(project::EnvironmentBus& bus, DesignerHost& host);
    ~TQVEventLink();
    TQVEventLink(const TQVEventLink&) = delete;
    TQVEventLink& operator=(const TQVEventLink&) = delete;

    void setPalette(PaletteLink* palette) { palette_ = palette; }
    // When set, every handler does nothing and objects behave as in the finished program.
    void setDesignerDisabled(bool disabled) { designerDisabled_ = disabled; }
    // Tells the selection frames whether they may start a drag: not while the rubber band
    // runs, again after it and with every left press that starts none.
    void setFrameDragging(std::function<void(bool allowed)> allow) { allowFrameDragging_ = std::move(allow); }

    // A left press on `control` (the view `controlView` of a designed window `window`), at a
    // point in screen coordinates.
    void LeftButtonDown(DesignedWindow& window, objects::Component& control, QWidget& controlView, QPoint global);
    void MouseMove(QPoint global);
    void LeftButtonUp(QPoint global);

    // Whether a press has started the rubber band and the button is still down.
    bool dragging() const { return dragging_; }
    // The object created by the last release (null when none).
    objects::Component* lastCreated() const { return lastCreated_; }

private:
    QRect bandRect() const;
    QPoint clampToClient(QPoint global) const;
    void allowFrameDragging(bool allowed);

    project::EnvironmentBus& bus_;
    DesignerHost& host_;
    PaletteLink* palette_ = nullptr;
    bool designerDisabled_ = false;

    QPoint start_{-1, -1}; // screen; x = -1: no rubber band running
    QPoint corner_;
    bool dragging_ = false;
    objects::Component* target_ = nullptr;
    QPointer<QWidget> targetView_;
    QPointer<DesignedWindow> window_;
    QRubberBand* band_ = nullptr;
    objects::Component* lastCreated_ = nullptr;
    std::function<void(bool)> allowFrameDragging_;
};

} // namespace hanu::designer
