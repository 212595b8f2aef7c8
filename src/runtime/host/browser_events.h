// The events of the file list view and the folder tree, from their signals: a new folder
// (내용이 변했을때), the current file (파일을 선택할때), an item gone (삭제될때), drops,
// drags over them, and drags started and ended in the file view.
#pragma once

#include <QList>
#include <QObject>
#include <QWidget>

#include <functional>

namespace hanu::runtime::host {

// Connects the signals of `widget` when it is a file view or a folder tree, through `context`,
// to `fire` with the event's number. The inner widgets that take the mouse in its place (to be
// watched like the widget itself); empty for other widgets.
QList<QWidget*> ConnectBrowserEvents(QObject& context, QWidget& widget, const std::function<void(int)>& fire);

} // namespace hanu::runtime::host
