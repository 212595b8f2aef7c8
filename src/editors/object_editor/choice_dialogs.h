// The colour and font choices of the "…" button: Qt's own colour dialog with the editor's
// sixteen custom colours, and Qt's font dialog with a colour choice beside it.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>
#include <optional>

class QWidget;

namespace hanu::editors {

// A stored colour (0x00BBGGRR) ↔ a Qt colour.
std::int64_t StoredColourOf(const QColor& colour);
QColor QColourOfStored(std::int64_t stored);

// The sixteen custom colours ColorA…ColorP, stored form.
inline constexpr std::int64_t kCustomColours[16] = {0xff0000, 0xff00ff, 0x0000ff, 0x00ffff, 0x00ff00, 0xffff00,
                                                   0xff9600, 0x838383, 0xff0078, 0x7800ff, 0x0096ff, 0x00ff96,
                                                   0xaaff00, 0x468381, 0x7b8540, 0x7c4185};

// The colour dialog opened on `initial`; the chosen colour on OK.
std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial);

struct FontChoice {
    QFont font;
    QColor colour;
};
// The font dialog with a colour button beside it ("글꼴"); the choice on OK.
std::optional<FontChoice> ChooseFontAndColour(QWidget* parent, const FontChoice& initial);

} // namespace hanu::editors
