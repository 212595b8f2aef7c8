// The picture that covers the options window: a black ground with the window's caption and
// the labels of its four fields, drawn at the places the window puts its controls.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QString>

namespace hanu::shell::option_layout {

inline constexpr int kWidth = 430;
inline constexpr int kHeight = 250;
inline constexpr int kFieldCount = 4;
// The rows of the four fields: project folder, executable folder, background, icon.
inline constexpr int kFirstRowTop = 56;
inline constexpr int kRowStep = 36;
inline constexpr int kRowHeight = 22;
inline constexpr int kLabelLeft = 18;
inline constexpr int kEditLeft = 124;
inline constexpr int kEditWidth = 222;
inline constexpr int kSearchGap = 4;
inline constexpr int kSearchWidth = 26;
inline constexpr int kIconSide = 32;
inline constexpr int kButtonTop = 206;
inline constexpr int kButtonWidth = 84;
inline constexpr int kButtonHeight = 28;
inline constexpr int kButtonGap = 10;
inline constexpr int kMargin = 18;

constexpr int RowTop(int row) { return kFirstRowTop + row * kRowStep; }
inline QRect EditRect(int row) { return {kEditLeft, RowTop(row), kEditWidth, kRowHeight}; }
inline QRect SearchRect(int row) {
    return {kEditLeft + kEditWidth + kSearchGap, RowTop(row), kSearchWidth, kRowHeight};
}
// The icon preview sits right of the icon row's button, centred on the row.
inline QRect IconRect() {
    const QRect search = SearchRect(kFieldCount - 1);
    return {search.right() + 1 + (kWidth - kMargin - search.right() - 1 - kIconSide) / 2,
            search.center().y() - kIconSide / 2 + 1, kIconSide, kIconSide};
}
inline QRect CancelRect() {
    return {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight};
}
inline QRect AcceptRect() { return CancelRect().translated(-(kButtonWidth + kButtonGap), 0); }

} // namespace hanu::shell::option_layout

namespace hanu::shell {

// The window's whole picture, kWidth × kHeight, with the caption and the field labels.
QPixmap OptionPicture(const QString& caption, const QString (&labels)[option_layout::kFieldCount]);
// The pictures of the accept and cancel buttons.
QPixmap AcceptGlyph(int side);
QPixmap CancelGlyph(int side);

} // namespace hanu::shell
