/*
 * Implements the multi-button's behaviour on top of the captioned area: the style number selects
 * an outline, and that outline sinks while the button is down or pressed. Mouse presses set
 * pressed_ and may start the repeat timer; a release inside the button calls click(), which
 * toggles the group and emits clicked(). Group membership is found each time by scanning the
 * parent's direct children for the same group number, so no list of members is stored.
 * paintCaption() places the current glyph and the caption along the layout's axis and picks the
 * glyph from the state and from the number of glyphs in the picture.
 */
#include "components/multi_button.h"

#include <QBitmap>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace hanu::components {
namespace {

using Outline = CaptionedArea::Outline;

// The outline of each style, in the order of the stored style numbers: plain, picture only,
// ellipse, top tab, bottom tab, glass, low, polygon, shaded, internet.
constexpr Outline kStyleOutlines[] = {
    Outline::Raised, Outline::None, Outline::Ellipse, Outline::TopTab, Outline::BottomTab,
    Outline::Raised, Outline::Flat, Outline::Polygon, Outline::Raised, Outline::Flat,
};
// The glyphs of a split picture, in their order.
constexpr int kGlyphUp = 0;
constexpr int kGlyphDisabled = 1;
constexpr int kGlyphPressed = 2;
constexpr int kGlyphDown = 3;
// A down or pressed button shows its content this far right and down, on a darker fill.
constexpr int kPressedShift = 1;
// QColor::darker with 115 divides the brightness by 1.15, giving about 87% of the fill's
// brightness.
constexpr int kDownDarkness = 115;
constexpr int kCaptionMargin = 2;
// Above this lightness a button takes a black caption when the caption's colour is automatic.
constexpr int kLightButton = 128;

// A style number outside the table falls back to the raised outline; for example, style 12 is
// drawn as plain.
Outline OutlineOfStyle(int style) {
    return style >= 0 && style < static_cast<int>(std::size(kStyleOutlines)) ? kStyleOutlines[style] : Outline::Raised;
}

} // namespace

MultiButton::MultiButton(QWidget* parent) : CaptionedArea(OutlineOfStyle(0), parent) {
    setForegroundRole(QPalette::ButtonText);
    // A repeating timer: mousePress starts it with the first-click delay, and repeat() shortens
    // the interval to the period.
    repeatTimer_.setSingleShot(false);
    connect(&repeatTimer_, &QTimer::timeout, this, &MultiButton::repeat);
}

void MultiButton::setStyle(int style) {
    style_ = style;
    updateLook();
}

// Group 0 or a button without a parent has no group. The result includes this button, and only
// direct siblings are considered.
QList<MultiButton*> MultiButton::group() const {
    QList<MultiButton*> members;
    if (groupIndex_ == 0 || !parentWidget())
        return members;
    for (MultiButton* button : parentWidget()->findChildren<MultiButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->groupIndex_ == groupIndex_)
            members.push_back(button);
    }
    return members;
}

// Putting a button down puts every other down member of its group up first; putting it up affects
// only this button.
void MultiButton::putDown(bool down) {
    if (down) {
        for (MultiButton* other : group()) {
            if (other != this && other->down_) {
                other->down_ = false;
                other->updateLook();
            }
        }
    }
    down_ = down;
    updateLook();
}

void MultiButton::setDown(bool down) {
    if (groupIndex_ == 0 || down == down_)
        return;
    // Putting a button up through the program is refused when the group does not allow all buttons
    // to be up.
    if (!down && !allowAllUp_)
        return;
    putDown(down);
}

void MultiButton::setGroupIndex(int group) {
    groupIndex_ = group;
    // A down button that leaves for group 0 goes up; one that moves into a group puts that group's
    // down members up.
    if (group == 0 && down_)
        putDown(false);
    else if (down_)
        putDown(true); // the others of the new group go up
}

void MultiButton::setAllowAllUp(bool allow) {
    allowAllUp_ = allow;
    // The flag is copied to the current members only; a button that joins later keeps its own
    // value.
    for (MultiButton* other : group())
        other->allowAllUp_ = allow;
}

void MultiButton::setRepeating(bool repeating) {
    repeating_ = repeating;
    if (!repeating)
        repeatTimer_.stop();
}

void MultiButton::setGlyphs(const QImage& glyphs) {
    glyphs_ = glyphs;
    update();
}

void MultiButton::setNumGlyphs(int count) {
    // The count is held to 1 … kMaxGlyphs: 0 becomes 1 and 7 becomes 4.
    numGlyphs_ = std::clamp(count, 1, kMaxGlyphs);
    update();
}

void MultiButton::setLayout(Layout layout) {
    layout_ = layout;
    update();
}

void MultiButton::setMargin(int margin) {
    margin_ = margin;
    update();
}

void MultiButton::setSpacing(int spacing) {
    spacing_ = spacing;
    update();
}

void MultiButton::setAutoTextColor(bool automatic) {
    autoTextColor_ = automatic;
    update();
}

// Group 0 buttons only emit clicked(). A down group button goes up only when all up is allowed;
// otherwise the click leaves it down but still emits.
void MultiButton::click() {
    if (groupIndex_ != 0) {
        if (!down_)
            putDown(true);
        else if (allowAllUp_)
            putDown(false);
    }
    emit clicked();
}

QImage MultiButton::currentGlyph() const {
    if (glyphs_.isNull())
        return {};
    // Each glyph is an equal slice of the picture: a 64-pixel picture of 4 glyphs has 16-pixel
    // slices, and the pressed glyph starts at x = 32.
    const int width = std::max(1, glyphs_.width() / numGlyphs_);
    int index = kGlyphUp;
    if (!isEnabled())
        index = kGlyphDisabled;
    else if (pressed_)
        index = kGlyphPressed;
    else if (down_)
        index = kGlyphDown;
    // A missing glyph falls back: with 3 glyphs, the down state uses the pressed glyph (index 2);
    // with 2 glyphs, pressed and down both use the up glyph.
    if (index >= numGlyphs_)
        index = index == kGlyphDown && numGlyphs_ > kGlyphPressed ? kGlyphPressed : kGlyphUp;
    QImage glyph = glyphs_.copy(index * width, 0, width, glyphs_.height());
    // In a picture without alpha, every pixel whose RGB matches the lower-left pixel becomes fully
    // transparent; the comparison ignores the alpha byte.
    if (!glyph.hasAlphaChannel()) {
        const QRgb clear = glyph.pixel(0, glyph.height() - 1);
        glyph = glyph.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < glyph.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
            for (int x = 0; x < glyph.width(); ++x)
                if ((line[x] & RGB_MASK) == (clear & RGB_MASK))
                    line[x] = 0;
        }
    }
    return glyph;
}

void MultiButton::updateLook() {
    const bool sunk = down_ || pressed_;
    const Outline outline = OutlineOfStyle(style_);
    // Only the raised outline turns sunken. Other outlines keep their shape, and paintCaption
    // darkens their fill instead, except for the picture-only style.
    setOutline(sunk && outline == Outline::Raised ? Outline::Sunken : outline);
    update();
}

void MultiButton::paintCaption(QPainter& painter, const QRect& area) const {
    const bool sunk = down_ || pressed_;
    if (sunk && OutlineOfStyle(style_) != Outline::Raised && OutlineOfStyle(style_) != Outline::None)
        painter.fillRect(area.adjusted(1, 1, -1, -1), fill().darker(kDownDarkness));
    QRect box = area.adjusted(kCaptionMargin, kCaptionMargin, -kCaptionMargin, -kCaptionMargin);
    if (sunk)
        box.translate(kPressedShift, kPressedShift);
    const QFont font = captionFont();
    const QFontMetrics metrics(font);
    const QImage glyph = currentGlyph();
    const QString text = caption();
    const QSize textSize(text.isEmpty() ? 0 : metrics.horizontalAdvance(text), text.isEmpty() ? 0 : metrics.height());
    const QSize glyphSize = glyph.isNull() ? QSize() : glyph.size();
    // The gap counts only when both a glyph and a caption are shown.
    const int gap = glyph.isNull() || text.isEmpty() ? 0 : std::max(0, spacing_);
    const bool across = layout_ == Layout::Left || layout_ == Layout::Right;
    const int glyphLength = across ? glyphSize.width() : glyphSize.height();
    const int textLength = across ? textSize.width() : textSize.height();
    const int boxLength = across ? box.width() : box.height();
    // The glyph stands `offset` from its own edge (the block of glyph, gap and caption centred
    // when the margin is automatic), the caption after it.
    const int offset = margin_ < 0 ? (boxLength - glyphLength - gap - textLength) / 2 : margin_;
    const bool glyphFirst = layout_ == Layout::Left || layout_ == Layout::Top;
    const int glyphAt = glyphFirst ? offset : boxLength - offset - glyphLength;
    const int textAt = glyphFirst ? glyphAt + glyphLength + gap : glyphAt - gap - textLength;
    QRect glyphRect, textRect;
    if (across) {
        glyphRect = QRect(box.left() + glyphAt, box.center().y() - glyphSize.height() / 2, glyphSize.width(), glyphSize.height());
        textRect = QRect(box.left() + textAt, box.top(), textSize.width() + 1, box.height());
    } else {
        glyphRect = QRect(box.center().x() - glyphSize.width() / 2, box.top() + glyphAt, glyphSize.width(), glyphSize.height());
        textRect = QRect(box.left(), box.top() + textAt, box.width(), textSize.height());
    }
    if (!glyph.isNull())
        painter.drawImage(glyphRect.topLeft(), glyph);
    if (text.isEmpty())
        return;
    QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
    if (autoTextColor_)
        ink = fill().lightness() >= kLightButton ? QColor(Qt::black) : QColor(Qt::white);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(textRect, static_cast<int>(Qt::AlignHCenter | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

void MultiButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        repeated_ = false;
        updateLook();
        // The first repeat fires after kRepeatDelayMs; the base class still receives the event.
        if (repeating_)
            repeatTimer_.start(kRepeatDelayMs);
    }
    CaptionedArea::mousePressEvent(event);
}

void MultiButton::repeat() {
    if (!pressed_) {
        repeatTimer_.stop();
        return;
    }
    // From the second repeat on, clicks follow every kRepeatPeriodMs; repeated_ stops the release
    // from adding one more click.
    repeatTimer_.setInterval(kRepeatPeriodMs);
    repeated_ = true;
    emit clicked();
}

void MultiButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        repeatTimer_.stop();
        updateLook();
        // A release outside the button, or after repeats have already clicked, cancels the click.
        if (rect().contains(event->position().toPoint()) && !repeated_)
            click();
    }
    CaptionedArea::mouseReleaseEvent(event);
}

void MultiButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    CaptionedArea::mouseDoubleClickEvent(event);
}

void MultiButton::enterEvent(QEnterEvent* event) {
    emit entered();
    CaptionedArea::enterEvent(event);
}

void MultiButton::changeEvent(QEvent* event) {
    // Disabling the button while it is held cancels the press and the repeat without a click.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        pressed_ = false;
        repeatTimer_.stop();
        updateLook();
    }
    CaptionedArea::changeEvent(event);
}

} // namespace hanu::components
