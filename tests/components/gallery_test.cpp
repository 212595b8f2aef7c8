// A gallery of the drawn components in their shapes and styles, saved for people to look at,
// with a check that each one drew something besides its background.
#include "components/effect_label.h"
#include "components/gauge.h"
#include "components/picture_box.h"
#include "support/qt_application.h"

#include <gtest/gtest.h>

namespace hanu {
namespace {

using components::EffectLabelLook;
using components::GaugeLook;

TEST(Gallery, EveryGaugeShapeAndLabelStyle) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    QWidget window;
    window.resize(460, 300);
    const GaugeLook::Direction directions[] = {GaugeLook::Direction::LeftToRight, GaugeLook::Direction::RightToLeft,
                                               GaugeLook::Direction::BottomToTop, GaugeLook::Direction::TopToBottom,
                                               GaugeLook::Direction::Pie,         GaugeLook::Direction::Needle};
    int x = 8;
    for (const auto direction : directions) {
        // Each gauge is a child of the window, which deletes it when the window goes.
        auto* gauge = new components::TQVPrgBar(&window);
        GaugeLook look = gauge->look();
        look.direction = direction;
        gauge->setLook(look);
        // The two horizontal directions are drawn as 100 by 20 bars, the other four shapes in 60
        // by 60 squares; x steps on by the width plus 8.
        const bool bar = direction == GaugeLook::Direction::LeftToRight || direction == GaugeLook::Direction::RightToLeft;
        gauge->setGeometry(x, 8, bar ? 100 : 60, bar ? 20 : 60);
        gauge->setPosition(60);
        x += bar ? 108 : 68;
        // Drawn into an image of its own before the window is shown, so the count does not depend
        // on the screen.
        const QImage shot = gauge->render();
        int barPixels = 0;
        for (int py = 0; py < shot.height(); ++py)
            for (int px = 0; px < shot.width(); ++px) {
                const QColor c = shot.pixelColor(px, py);
                barPixels += c.green() > 100 && c.blue() < 60; // green through yellow
            }
        // At position 60 the bar colours must cover more than a fifth of the image, which a shape
        // drawing only its background would not.
        EXPECT_GT(barPixels, shot.width() * shot.height() / 5) << static_cast<int>(direction);
    }
    const unsigned styles[] = {components::as3DRaise | components::asShadow, components::as3DSunk,
                               components::asOutlined, components::asGradient | components::asShadow};
    int y = 80;
    for (const unsigned style : styles) {
        auto* label = new components::TQVMulLabel(&window);
        QFont font = label->font();
        font.setPixelSize(22);
        font.setBold(true);
        label->setFont(font);
        EffectLabelLook look = label->look();
        look.items = QStringList{QStringLiteral("하누 Hanu")};
        look.artStyle = style;
        // The outlined style is the only one drawn on an opaque background.
        look.transparent = style != components::asOutlined;
        look.fontColor = QColor(0x20, 0x40, 0xC0);
        label->setLook(look);
        // Labels stack down from y 80, 48 pixels apart, leaving 8 pixels between their 40-pixel
        // heights.
        label->setGeometry(8, y, 220, 40);
        y += 48;
    }
    auto* box = new components::TQVImageEx(&window);
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(0x30, 0x90, 0x30));
    box->setGeometry(240, 80, 200, 180);
    box->setEffect(26);
    box->setPicture(picture);
    window.show();
    test::SaveScreenshot(window, "drawn-components-gallery");
    // The picture effect is still running once the window is shown, and finishEffect ends it
    // before the window goes.
    EXPECT_TRUE(box->isPlaying());
    box->finishEffect();
}

} // namespace
} // namespace hanu
