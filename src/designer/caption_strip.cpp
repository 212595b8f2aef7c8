/*
 * Paints a thin horizontal gradient from the window's left caption colour to its right one, using
 * the active or inactive pair depending on whether the top-level window is active, and hides
 * itself while StandardColors is set.
 */
#include "designer/caption_strip.h"

#include "components/property_readers.h"

#include <QLinearGradient>
#include <QPainter>

namespace hanu::designer {

CaptionStrip::CaptionStrip(const objects::Component& window, QWidget* parent) : QWidget(parent), window_(window) {
    setFixedHeight(kHeight);
    // Mouse events pass through the strip to the window beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CaptionStrip::Sync() {
    setVisible(!components::FlagOf(window_, "StandardColors"));
    update();
}

void CaptionStrip::paintEvent(QPaintEvent*) {
    const bool active = window()->isActiveWindow();
    const auto colour = [this](std::string_view name) {
        return components::ColorOfValue(components::IntegerOf(window_, name));
    };
    QLinearGradient gradient(0, 0, width(), 0);
    gradient.setColorAt(0, colour(active ? "CaptionColorLeftActive" : "CaptionColorLeftInactive"));
    gradient.setColorAt(1, colour(active ? "CaptionColorRightActive" : "CaptionColorRightInactive"));
    QPainter(this).fillRect(rect(), gradient);
}

} // namespace hanu::designer
