// The canvas layer of a control that paints itself completely (a list or combo box, a grid,
// a file view, an effect label): a see-through child covering the control that shows the
// layer over it, passing every mouse event on to the control underneath.
#pragma once

#include "runtime/host/surface.h"

#include <QWidget>
#include <memory>

namespace hanu::runtime::host {

class LayerOverlay final : public QWidget {
    Q_OBJECT
public:
    LayerOverlay(QWidget& control, std::weak_ptr<Surface> layer);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::weak_ptr<Surface> layer_;
};

} // namespace hanu::runtime::host
