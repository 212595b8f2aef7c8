// The title-bar gradient of a designed window. The title bar belongs to the window manager,
// so the window's four caption colours are shown as a thin strip along the top of the
// window instead: left to right in the active colours while the window is active, in the
// inactive ones otherwise, and not at all while the window keeps the standard colours.
#pragma once

#include "objects/component.h"

#include <QWidget>

namespace hanu::designer {

class CaptionStrip : public QWidget {
public:
    static constexpr int kHeight = 4;

    CaptionStrip(const objects::Component& window, QWidget* parent);

    // Shows or hides the strip as the window's standard-colours flag says, and repaints it.
    void Sync();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const objects::Component& window_;
};

} // namespace hanu::designer
