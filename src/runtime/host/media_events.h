// The events of the media player and the animation, from their signals: a command completed
// (명령을 마칠때, after the text that gave it has returned), a new picture (내용이 변했을때) and
// another frame (장면이 바뀔때).
#pragma once

#include <QObject>
#include <QWidget>

#include <functional>

namespace hanu::runtime::host {

// Connects the signals of `widget` when it is a media player or an animation, through
// `context`, to `fire` with the event's number.
void ConnectMediaEvents(QObject& context, QWidget& widget, const std::function<void(int)>& fire);

} // namespace hanu::runtime::host
