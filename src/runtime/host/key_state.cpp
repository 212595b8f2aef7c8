/*
 * Tracks which virtual keys are held, using an event filter installed on the whole application at
 * construction and removed at destruction. Presses add a code to the set and releases remove it.
 * held() answers Shift, Ctrl and Alt from the desktop's live modifier state and every other key
 * from the set. The filter only observes and never consumes events.
 */
#include "runtime/host/key_state.h"

#include "runtime/host/key_codes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>

namespace hanu::runtime::host {

namespace {

// The virtual keys of the modifiers.
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;

} // namespace

KeyState::KeyState(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

KeyState::~KeyState() { qApp->removeEventFilter(this); }

// The modifiers are queried live rather than read from the set, so they stay correct even when
// their press or release went to another program.
bool KeyState::held(int virtualKey) const {
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    switch (virtualKey) {
    case kShift: return modifiers.testFlag(Qt::ShiftModifier);
    case kControl: return modifiers.testFlag(Qt::ControlModifier);
    case kAlt: return modifiers.testFlag(Qt::AltModifier);
    default: return held_.contains(virtualKey);
    }
}

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationDeactivate) {
        held_.clear(); // a key released in another program's window is never seen
        return false;
    }
    // Only key events delivered to widgets are counted.
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeats are skipped so that the repeated press/release pairs of a held key cannot
        // remove it from the set. Keys with no code (0) are ignored.
        if (const int code = VirtualKeyOf(key->key()); code != 0 && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress)
                held_.insert(code);
            else
                held_.erase(code);
        }
    }
    return false;
}

} // namespace hanu::runtime::host
