// The effect label drawn into an image: the edge colours, which effects win, the glyph fills
// and what a transparent label keeps.
#include "components/effect_label.h"
#include "support/qt_application.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using components::EffectLabelLook;
using components::TQVMulLabel;

const QColor kBack(0x40, 0x80, 0xC0);
const QColor kInk(0x00, 0x00, 0xFF);

// A 120 by 40 label with a bold 24-pixel font showing WM in kInk on an opaque kBack, with no
// effects. Each test switches on only the effects it checks. The application member is declared
// first, so it exists before the widget is built.
struct Label {
    QApplication& application = test::EnsureApplication();
    TQVMulLabel label;
    EffectLabelLook look;

    Label() {
        label.resize(120, 40);
        QFont font = label.font();
        font.setPixelSize(24);
        font.setBold(true);
        label.setFont(font);
        look.items = QStringList{QStringLiteral("WM")};
        look.color = kBack;
        look.fontColor = kInk;
        look.transparent = false;
        look.artStyle = 0;
    }
    // Copies the whole look into the label each time, so changes made to look before this call
    // take effect.
    QImage Render(unsigned style) {
        look.artStyle = style;
        label.setLook(look);
        return label.render();
    }
    // The pixels of the text drawn at (0, 0) as the label draws it.
    QImage Glyphs() const {
        QImage mask(label.size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        QFont font = label.font();
        // Without antialiasing, each pixel lies fully inside or fully outside a glyph, so a
        // nonzero alpha is an exact glyph mask.
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, 0, label.width(), label.height()), Qt::AlignLeft | Qt::AlignTop, look.items.join('\n'));
        return mask;
    }
};

// QColor comparison includes alpha, so a transparent pixel never matches an opaque colour.
int countColor(const QImage& image, const QColor& color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color;
    return count;
}

TEST(EffectLabel, EdgeColoursAreTheBackgroundLessAndMoreSixtyFour) {
    // Each channel moves by 64 and is clamped: 20−64 gives 0, 200−64 gives 136, 250−64 gives 186;
    // upwards 20+64 gives 84, while 264 and 314 clamp to 255.
    EXPECT_EQ(components::DarkEdgeColor(QColor(20, 200, 250)), QColor(0, 136, 186));
    EXPECT_EQ(components::LightEdgeColor(QColor(20, 200, 250)), QColor(84, 255, 255));
}

TEST(EffectLabel, NewLabelShowsBlackGlyphsOnATransparentBackground) {
    QApplication& application = test::EnsureApplication();
    (void)application;
    TQVMulLabel label;
    // A new label is 80 by 25, so (79, 24), checked below, is its bottom-right pixel.
    EXPECT_EQ(label.size(), QSize(80, 25));
    EffectLabelLook look = label.look();
    EXPECT_EQ(look.artStyle, components::as3DRaise | components::asShadow | components::asBitmap);
    EXPECT_TRUE(look.transparent);
    look.items = QStringList{QStringLiteral("가")};
    label.setLook(look);
    const QImage image = label.render();
    int black = 0, clear = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            black += image.pixelColor(x, y) == QColor(Qt::black);
            clear += image.pixelColor(x, y).alpha() == 0;
        }
    EXPECT_GT(black, 0);
    // More than half of the pixels must be fully transparent, leaving the single glyph and its
    // effects a minority.
    EXPECT_GT(clear, image.width() * image.height() / 2);
    EXPECT_EQ(image.pixelColor(79, 24).alpha(), 0);
}

TEST(EffectLabel, EmptyBitmapRemovesTheBitmapEffect) {
    Label l;
    l.label.setLook(l.look);
    QImage tile(4, 4, QImage::Format_RGB32);
    tile.fill(Qt::green);
    l.label.setBitmap(tile);
    EXPECT_TRUE(l.label.look().artStyle & components::asBitmap);
    // A null image clears the asBitmap bit in the label's own look, not just in the picture it
    // draws.
    l.label.setBitmap(QImage());
    EXPECT_FALSE(l.label.look().artStyle & components::asBitmap);
}

TEST(EffectLabel, OutlineWinsOverTheRaisedEdge) {
    Label l;
    l.look.outlineColor = QColor(0xFF, 0xFF, 0x00);
    const QImage both = l.Render(components::asOutlined | components::as3DRaise);
    EXPECT_GT(countColor(both, l.look.outlineColor), 0);
    // With outline and raised edge both requested, the dark edge colour appears nowhere, so the
    // outline alone is drawn.
    EXPECT_EQ(countColor(both, components::DarkEdgeColor(kBack)), 0);
    const QImage raised = l.Render(components::as3DRaise);
    EXPECT_GT(countColor(raised, components::DarkEdgeColor(kBack)), 0);
    EXPECT_GT(countColor(raised, components::LightEdgeColor(kBack)), 0);
    const QImage sunk = l.Render(components::as3DSunk);
    // The copy below right is dark when raised and light when sunk: look where only it reaches.
    const QImage glyphs = l.Glyphs();
    // valid() treats neighbours outside the image as not glyph, so the loops below need no edge
    // checks.
    const auto glyph = [&glyphs](int x, int y) { return glyphs.valid(x, y) && glyphs.pixelColor(x, y).alpha(); };
    int onlyLow = 0, darkRaised = 0, lightSunk = 0;
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x)
            if (glyph(x - 1, y - 1) && !glyph(x - 1, y + 1) && !glyph(x, y)) {
                ++onlyLow;
                darkRaised += raised.pixelColor(x, y) == components::DarkEdgeColor(kBack);
                lightSunk += sunk.pixelColor(x, y) == components::LightEdgeColor(kBack);
            }
    EXPECT_GT(onlyLow, 0);
    EXPECT_EQ(darkRaised, onlyLow);
    EXPECT_EQ(lightSunk, onlyLow);
}

TEST(EffectLabel, GlyphFillsTakeTheirPriority) {
    Label l;
    // The picture is larger than the label, so it covers every glyph pixel.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(QColor(0x00, 0xFF, 0x00));
    l.look.bitmap = picture;
    const QImage glyphs = l.Glyphs();
    const QImage bitmap = l.Render(components::asBitmap);
    const QImage gradient = l.Render(components::asGradient | components::asBitmap);
    int inside = 0, green = 0, greenInGradient = 0;
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) {
            if (!glyphs.pixelColor(x, y).alpha()) {
                // Outside the glyphs, a bitmap fill leaves the plain background.
                EXPECT_EQ(bitmap.pixelColor(x, y), kBack);
                continue;
            }
            ++inside;
            green += bitmap.pixelColor(x, y) == QColor(0x00, 0xFF, 0x00);
            greenInGradient += gradient.pixelColor(x, y) == QColor(0x00, 0xFF, 0x00);
        }
    EXPECT_GT(inside, 0);
    EXPECT_EQ(green, inside);
    // With gradient and bitmap together, no glyph pixel is green, so the gradient takes priority
    // over the bitmap.
    EXPECT_EQ(greenInGradient, 0);
    // A bitmap that does not reach the glyphs leaves them black.
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(Qt::green);
    l.look.bitmap = small;
    const QImage unreached = l.Render(components::asBitmap);
    // A 2 by 2 bitmap covers at most 4 glyph pixels, so all but those 4 must fall back to black.
    EXPECT_GE(countColor(unreached, QColor(Qt::black)), inside - 4);
}

TEST(EffectLabel, TransparentLabelKeepsOnlyItsTextAndDecorations) {
    Label l;
    l.look.transparent = true;
    const QImage bitmapOnly = l.Render(components::asBitmap);
    // With asBitmap set but no bitmap in the look, a transparent label draws nothing at all: every
    // pixel is transparent black.
    EXPECT_EQ(countColor(bitmapOnly, QColor(0, 0, 0, 0)), bitmapOnly.width() * bitmapOnly.height());
    const QImage shadowed = l.Render(components::asShadow);
    const QImage glyphs = l.Glyphs();
    int shown = 0;
    for (int y = 0; y < glyphs.height(); ++y)
        for (int x = 0; x < glyphs.width(); ++x) {
            shown += shadowed.pixelColor(x, y).alpha() != 0;
            if (glyphs.pixelColor(x, y).alpha()) {
                // Glyph pixels keep the ink colour, so the shadow is drawn beneath the text, not
                // over it.
                EXPECT_EQ(shadowed.pixelColor(x, y), kInk);
            }
        }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(shadowed.pixelColor(119, 39).alpha(), 0);
    // A transparent label never paints its background colour, even around the shadow.
    EXPECT_EQ(countColor(shadowed, kBack), 0);
}

} // namespace
} // namespace hanu
