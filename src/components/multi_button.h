// The multi-button: a captioned area in one of the button styles that acts as a button. A
// button of group 0 is a plain push button; the buttons of one parent that share another
// group number behave as radio toggles (clicking one puts it down and the others up; with
// "all up allowed" clicking the down one puts it up). A repeating button clicks again and
// again while held. Its picture is split into up to four glyphs side by side (up, disabled,
// pressed, down), placed beside the caption by the layout, margin and spacing; the colour of
// each glyph's lower-left pixel is transparent.
#pragma once

#include "components/captioned_area.h"

#include <QImage>
#include <QString>
#include <QTimer>

namespace hanu::components {

class MultiButton : public CaptionedArea {
    Q_OBJECT
public:
    // Where the glyph stands beside the caption (ㄱㅇ…).
    enum class Layout { Left = 0, Right = 1, Top = 2, Bottom = 3 };
    static constexpr int kMaxGlyphs = 4;
    static constexpr int kDefaultSpacing = 4;
    // The repeat of a held repeating button: the first click after this wait, then one each period.
    static constexpr int kRepeatDelayMs = 400;
    static constexpr int kRepeatPeriodMs = 100;

    explicit MultiButton(QWidget* parent);

    // The style number as stored; its outline.
    int style() const { return style_; }
    void setStyle(int style);
    bool isDown() const { return down_; }
    // Puts the button down or up as the program asks: only a button of a group stays down; the
    // last down button of a group that does not allow all up stays down.
    void setDown(bool down);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int group);
    bool allowAllUp() const { return allowAllUp_; }
    // Applies to every button of the group.
    void setAllowAllUp(bool allow);
    bool repeating() const { return repeating_; }
    void setRepeating(bool repeating);
    // The picture holding the glyphs side by side.
    const QImage& glyphs() const { return glyphs_; }
    void setGlyphs(const QImage& glyphs);
    int numGlyphs() const { return numGlyphs_; }
    void setNumGlyphs(int count);
    Layout layout() const { return layout_; }
    void setLayout(Layout layout);
    int margin() const { return margin_; }
    void setMargin(int margin);
    int spacing() const { return spacing_; }
    void setSpacing(int spacing);
    // The caption in black or white, whichever stands out on the button's colour.
    bool autoTextColor() const { return autoTextColor_; }
    void setAutoTextColor(bool automatic);
    // The sound files played on a click and as the pointer enters (kept as written).
    QString clickSound;
    QString enterSound;

    // A click as the user's: the group's toggling, then clicked().
    void click();
    // The glyph shown in the current state (null for none).
    QImage currentGlyph() const;

signals:
    void clicked();
    void doubleClicked();
    void entered();

protected:
    void paintCaption(QPainter& painter, const QRect& area) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QList<MultiButton*> group() const;
    void putDown(bool down);
    void updateLook();
    void repeat();

    int style_ = 0;
    bool down_ = false;
    bool pressed_ = false; // the left button is held on it
    bool repeated_ = false; // a held repeating button has clicked already
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool repeating_ = false;
    QImage glyphs_;
    int numGlyphs_ = 1;
    Layout layout_ = Layout::Left;
    int margin_ = -1;
    int spacing_ = kDefaultSpacing;
    bool autoTextColor_ = false;
    QTimer repeatTimer_;
};

} // namespace hanu::components
