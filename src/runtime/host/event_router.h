// Where events come from: the widgets of the loaded windows, watched through an event filter
// (mouse, keys, focus, show, hide, resize, activation) and their signals (clicks, changed
// texts, timer ticks, menu items). Each becomes a firing of the running program with the
// event's parameters; the write-back of _키 swallows or replaces the key or character.
#pragma once

#include "runtime/core/value/value.h"

#include <QObject>
#include <QPointer>
#include <unordered_map>
#include <unordered_set>

class QKeyEvent;
class QInputMethodEvent;
class QMouseEvent;

namespace hanu::runtime {
class WindowView;
}

namespace hanu::runtime::host {

class ProgramRunner;
struct HostObject;

class EventRouter final : public QObject {
    Q_OBJECT
public:
    explicit EventRouter(ProgramRunner& runner);
    ~EventRouter() override;

    void attachWindow(core::ObjectHandle window, WindowView& view);
    void attach(core::ObjectHandle handle, HostObject& object);
    // Forgets a window's widgets before they go.
    void detach(WindowView& view);
    // The user moved a grid's current cell: 클릭했을때 fires at once from the keyboard, after
    // the mouse button's release (마우스버튼을 뗄때) from the mouse.
    void cellMoved(core::ObjectHandle grid);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Watched {
        core::ObjectHandle handle = core::kNoObject;
        bool genericClick = false; // a left press and release inside fires 클릭했을때
        bool swallowMouse = false; // the object takes its mouse events (labels, panels)
        bool isWindow = false;     // the window's frame (show, hide, activation)
    };

    bool mouse(const Watched& watched, QWidget& widget, QMouseEvent& event);
    bool keyPress(const Watched& watched, QWidget& widget, QKeyEvent& event);
    // Fires 자판을 눌렀을때 for each printable character; what is left of the text after the
    // write-back (_키 0 drops a character, another value replaces it); `changed` when any did.
    QString characters(core::ObjectHandle handle, const QString& text, bool& changed);
    bool inputMethod(const Watched& watched, QWidget& widget, QInputMethodEvent& event);
    bool windowEvent(const Watched& watched, QWidget& widget, QEvent& event);
    void clicked(core::ObjectHandle handle);
    // Plays an object's sound file (named as the program names files).
    void playSound(QObject& owner, const QString& file);

    ProgramRunner& runner_;
    std::unordered_map<QObject*, Watched> watched_;
    std::unordered_map<core::ObjectHandle, bool> shownOnce_;
    std::unordered_map<QObject*, core::ObjectHandle> popups_; // combo boxes' list popups
    QPointer<QObject> pressed_;        // where the left button went down
    QPointer<QObject> noClickRelease_; // the release after a double click fires no click
    std::unordered_set<core::ObjectHandle> pendingCellClicks_; // grids whose cell the press moved
    bool forwarding_ = false;          // a replaced key or text on its way to the widget
};

} // namespace hanu::runtime::host
