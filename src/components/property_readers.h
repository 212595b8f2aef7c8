// Reading a designed object's stored look for its Qt view: the raw values (a property the
// object's class does not publish reads as the fallback) and what they stand for in Qt —
// texts, bounds, colours, fonts and the placement of a caption.
#pragma once

#include "objects/component.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

namespace hanu::components {

int IntegerOf(const objects::Component& object, std::string_view name, int fallback = 0);
bool FlagOf(const objects::Component& object, std::string_view name, bool fallback = false);
// A text property as a widget shows it; empty when the class does not publish it.
QString TextOf(const objects::Component& object, std::string_view name);
// A lines property as a widget shows it; no lines when the class does not publish it.
QStringList LinesOf(const objects::Component& object, std::string_view name);

// Where a control stands in its parent (Left, Top, Width, Height).
QRect BoundsOf(const objects::Component& object);

// The colour a stored colour value stands for: 0x00BBGGRR, or a system colour (high bit set,
// index in the low byte) taken from the application's palette.
QColor ColorOfValue(std::int64_t value);

// The font an object's stored font stands for, starting from `base` for what it does not
// store. The classic platform's fonts, and families this system lacks, become the
// environment's own font.
QFont FontOfObject(const objects::Component& object, const QFont& base);

// Where a caption sits in its control: Alignment (left, right, centre) and Layout (top,
// centre, bottom); values outside those read as the first.
Qt::Alignment CaptionAlignmentOf(const objects::Component& object);

} // namespace hanu::components
