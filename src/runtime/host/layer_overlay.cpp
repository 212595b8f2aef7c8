/*
 * Paints a canvas layer over a control that draws itself. A transparent child keeps the control's
 * full size by watching the control's resize events, and on each paint it draws the layer's image
 * at the origin. The layer is held weakly, so once it is gone, or while its image is null, nothing
 * is drawn.
 */
#include "runtime/host/layer_overlay.h"

#include <QEvent>
#include <QPainter>

namespace hanu::runtime::host {

LayerOverlay::LayerOverlay(QWidget& control, std::weak_ptr<Surface> layer) : QWidget(&control), layer_(std::move(layer)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Sizes the overlay to the control once here; the filter installed next keeps it matched after
    // each resize.
    setGeometry(control.rect());
    control.installEventFilter(this);
    raise();
    show();
}

void LayerOverlay::paintEvent(QPaintEvent*) {
    const std::shared_ptr<Surface> layer = layer_.lock();
    if (!layer || layer->image.isNull())
        return;
    // The layer is finished before its image is read, as the media members also do before reading
    // a surface's image.
    layer->finish();
    QPainter painter(this);
    painter.drawImage(0, 0, layer->image);
}

bool LayerOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(static_cast<QWidget*>(watched)->rect());
    return false;
}

} // namespace hanu::runtime::host
