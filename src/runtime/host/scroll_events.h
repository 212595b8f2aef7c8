// 스크롤될때 of the scroll bar object: each action of the user on the bar (a step, a page, the
// thumb dragged or released, an end) with its scroll code and the position it leads to; the
// text may give another position, which the bar then takes. The end of each action follows.
#pragma once

#include "runtime/core/value/value.h"

#include <QObject>
#include <QScrollBar>
#include <functional>
#include <optional>

namespace hanu::runtime::host {

// Fires the event with the scroll code and the position; the position the text left, or
// nothing when the text did not run to its end.
using ScrollFire = std::function<std::optional<double>(int code, double position)>;

void ConnectScrollEvents(QObject& context, QScrollBar& bar, const ScrollFire& fire);

} // namespace hanu::runtime::host
