/*
 * Turns Qt input on a program's windows and objects into firings of the running program through
 * ProgramRunner. attachWindow and attach record each widget in watched_ with per-widget flags and
 * connect widget signals to fire or clicked. eventFilter looks each filtered object up and hands
 * the event to mouse, keyPress, inputMethod or windowEvent. Values the program writes back in
 * fire's result can swallow or replace keys, characters and scroll positions. A replaced event is
 * resent with forwarding_ set, so the filter lets it through without firing again. watched_ and
 * popups_ key on raw object pointers, so detach must clear a window's entries while its widgets
 * still exist.
 */
#include "runtime/host/event_router.h"

#include "components/multi_button.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "runtime/host/browser_events.h"
#include "runtime/host/key_codes.h"
#include "runtime/host/media_events.h"
#include "runtime/host/program_runner.h"
#include "runtime/host/scroll_events.h"
#include "runtime/host/sound_file.h"
#include "runtime/window_view.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;

// Event numbers handed to runner_.fire to choose which of the program's handlers runs.
constexpr int kMouseDown = 30;
constexpr int kMouseMove = 31;
constexpr int kMouseUp = 32;
constexpr int kClick = 6;
constexpr int kDoubleClick = 14;
constexpr int kChange = 5;
constexpr int kScroll = 38; // 스크롤될때: 방식, 위치 (written back)
constexpr int kFocusIn = 21;
constexpr int kFocusOut = 22;
constexpr int kKeyDown = 26;
constexpr int kKeyChar = 27;
constexpr int kKeyUp = 28;
constexpr int kActivate = 4;
constexpr int kDeactivate = 11;
constexpr int kHide = 24;
constexpr int kShow = 42;
constexpr int kResize = 36;
constexpr int kVisibilityChanged = 50;
constexpr int kTimer = 45;
constexpr int kDropDown = 19;
constexpr int kEnterKey = 13; // the virtual key of Enter

// ㅁㅂ좌 0, ㅁㅂ우 1, ㅁㅂ중앙 2.
double ButtonCode(Qt::MouseButton button) {
    // Any button other than right or middle, including the left and extra buttons, maps to 0.
    switch (button) {
    case Qt::RightButton: return 1;
    case Qt::MiddleButton: return 2;
    default: return 0;
    }
}

// Appends the three modifier flags after the event's other parameters, so every key and mouse
// firing ends with Shift, Alt, Ctrl in that order.
void AddModifiers(EventArgs& args, Qt::KeyboardModifiers modifiers) {
    args.emplace_back("Shift", Value::truth(modifiers & Qt::ShiftModifier));
    args.emplace_back("Alt", Value::truth(modifiers & Qt::AltModifier));
    args.emplace_back("Ctrl", Value::truth(modifiers & Qt::ControlModifier));
}

// Focus changes caused by window activation or by a popup opening are dropped. Switching to
// another application and back, or opening a combo list, therefore fires neither focus-in nor
// focus-out.
bool FocusReasonCounts(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

} // namespace

EventRouter::EventRouter(ProgramRunner& runner) : runner_(runner) {}

EventRouter::~EventRouter() = default;

// Each window gets two entries. The frame view has isWindow set and is routed to windowEvent. The
// client gets ordinary mouse and key handling with generic clicks. Mouse tracking on the client
// delivers move events even with no button held.
void EventRouter::attachWindow(core::ObjectHandle window, WindowView& view) {
    view.installEventFilter(this);
    watched_[&view] = {window, false, false, true};
    QWidget* client = view.client();
    client->installEventFilter(this);
    client->setMouseTracking(true);
    watched_[client] = {window, true, false, false};
}

void EventRouter::attach(core::ObjectHandle handle, HostObject& object) {
    // Timer and action signals are connected before the widget check, so objects without a widget
    // still fire.
    if (object.timer)
        connect(object.timer.data(), &QTimer::timeout, this, [this, handle] { runner_.fire(handle, kTimer); });
    if (object.action)
        connect(object.action.data(), &QAction::triggered, this, [this, handle] { clicked(handle); });
    QWidget* widget = object.widget;
    if (!widget)
        return;
    Watched watched{handle, true, false, false};
    // Widgets whose own signal reports clicks get genericClick false, so the filtered release does
    // not fire a second click.
    if (auto* multi = qobject_cast<components::MultiButton*>(widget)) {
        // The multi-button toggles its group before its click fires; it plays its sounds.
        watched.genericClick = false;
        // Checked before each use so the lambdas never dereference a destroyed button.
        QPointer<components::MultiButton> button = multi;
        connect(multi, &components::MultiButton::clicked, this, [this, handle, button] {
            if (button)
                playSound(*button, button->clickSound);
            clicked(handle);
        });
        connect(multi, &components::MultiButton::doubleClicked, this, [this, handle] { runner_.fire(handle, kDoubleClick); });
        connect(multi, &components::MultiButton::entered, this, [this, button] {
            if (button)
                playSound(*button, button->enterSound);
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        watched.genericClick = false;
        connect(button, &QAbstractButton::clicked, this, [this, handle] { clicked(handle); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        watched.genericClick = false;
        connect(combo, &QComboBox::activated, this, [this, handle] { clicked(handle); });
        // Both signals fire kChange, so a single selection in an editable combo box may fire it
        // more than once.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, handle] { runner_.fire(handle, kChange); });
        connect(combo, &QComboBox::editTextChanged, this, [this, handle] { runner_.fire(handle, kChange); });
        // 콤보박스를 펼칠때 fires as the list's popup is about to show.
        QWidget* popup = combo->view()->window();
        popup->installEventFilter(this);
        popups_[popup] = handle;
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this, [this, handle] { runner_.fire(handle, kChange); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(memo, &QPlainTextEdit::textChanged, this, [this, handle] { runner_.fire(handle, kChange); });
    } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
        connect(bar, &QScrollBar::valueChanged, this, [this, handle] { runner_.fire(handle, kChange); });
        // The program's result must hold at least two values; the second becomes the scroll
        // position. For example, a result of {code, 40} yields 40. A shorter or missing result
        // leaves the position alone.
        ConnectScrollEvents(*this, *bar, [this, handle](int code, double position) -> std::optional<double> {
            const auto result = runner_.fire(handle, kScroll, {{"방식", Value::number(code)}, {"위치", Value::number(position)}});
            if (!result || result->size() < 2)
                return std::nullopt;
            return (*result)[1].asNumber();
        });
    }
    // A grid's click is the user moving its current cell (cellMoved).
    if (object.kind == kind::StringGrid)
        watched.genericClick = false;
    // For these kinds mouse() returns true, so Qt does not pass their mouse events on to the
    // widget or its parent.
    watched.swallowMouse = object.kind == kind::Label || object.kind == kind::Panel ||
                           object.kind == kind::GroupBox || object.kind == kind::MultiLabel;
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    watched_[widget] = watched;
    // The inner viewport of scrolling views gets the mouse.
    if (auto* memo = qobject_cast<QAbstractScrollArea*>(widget)) {
        memo->viewport()->installEventFilter(this);
        memo->viewport()->setMouseTracking(true);
        watched_[memo->viewport()] = watched;
    }
    ConnectMediaEvents(*this, *widget, [this, handle](int event) { runner_.fire(handle, event); });
    // The inner widgets returned by ConnectBrowserEvents are registered like the viewport, under
    // the same handle and flags.
    for (QWidget* inner : ConnectBrowserEvents(*this, *widget, [this, handle](int event) { runner_.fire(handle, event); })) {
        inner->installEventFilter(this);
        inner->setMouseTracking(true);
        watched_[inner] = watched;
    }
}

void EventRouter::detach(WindowView& view) {
    // Removes the view itself and every descendant. The filters stay installed on the children,
    // but with no entry eventFilter ignores them.
    for (auto it = watched_.begin(); it != watched_.end();) {
        auto* widget = qobject_cast<QWidget*>(it->first);
        if (widget && (widget == &view || view.isAncestorOf(widget)))
            it = watched_.erase(it);
        else
            ++it;
    }
    // A combo box's popup is a window of its own, owned by the combo box.
    std::erase_if(popups_, [&view](const auto& popup) {
        auto* widget = qobject_cast<QWidget*>(popup.first);
        // A popup is dropped when the combo box that owns it lies inside the view; the popup
        // itself is not a descendant because it is a separate window.
        return widget && widget->parentWidget() && view.isAncestorOf(widget->parentWidget());
    });
    view.removeEventFilter(this);
}

void EventRouter::playSound(QObject& owner, const QString& file) {
    // Blank or whitespace-only names play nothing. The trimmed name is converted to CP949 before
    // the runner maps it to a host path.
    if (file.trimmed().isEmpty())
        return;
    const std::string path = runner_.machine_.system().hostPath(components::ToCp949(file.trimmed())).string();
    PlaySoundFile(owner, QString::fromStdString(path));
}

void EventRouter::clicked(core::ObjectHandle handle) {
    // pressedByProgram_ is passed along with the click. The record is looked up again afterwards
    // because the handler may have destroyed the object.
    runner_.fire(handle, kClick, {}, runner_.pressedByProgram_);
    // A button with a modal result closes its modal window; a close button any window.
    HostObject* button = runner_.record(handle);
    // A closing button takes precedence over a modal result. A modal result of 0 closes nothing.
    if (button && button->live && runner_.closesItsWindow(*button)) {
        runner_.closeWindow(button->window);
        return;
    }
    if (!button || !button->live || button->modalResult == 0)
        return;
    HostObject* window = runner_.record(button->window);
    if (!window || !window->live)
        return;
    // The window is closed for a modal result only when it is one of runner_.windows_ and is shown
    // modally. Its modalResult is set before closeWindow runs.
    for (const auto& loaded : runner_.windows_) {
        if (loaded->handle == button->window && loaded->modal) {
            window->modalResult = button->modalResult;
            runner_.closeWindow(button->window);
            return;
        }
    }
}

bool EventRouter::eventFilter(QObject* object, QEvent* event) {
    // Popups are not in watched_, so they are checked first. Returning false still lets the list
    // show.
    if (event->type() == QEvent::Show) {
        if (const auto popup = popups_.find(object); popup != popups_.end()) {
            runner_.fire(popup->second, kDropDown);
            return false;
        }
    }
    const auto found = watched_.find(object);
    // While a replaced key or text is being resent, every watched object lets it pass without
    // firing.
    if (found == watched_.end() || forwarding_)
        return false;
    // Copied because a handler may run detach, which erases entries and invalidates found.
    const Watched watched = found->second;
    // Every key put into watched_ is a widget, so the cast holds.
    auto* widget = static_cast<QWidget*>(object);
    if (watched.isWindow)
        return windowEvent(watched, *widget, *event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return mouse(watched, *widget, static_cast<QMouseEvent&>(*event));
    case QEvent::KeyPress: return keyPress(watched, *widget, static_cast<QKeyEvent&>(*event));
    case QEvent::KeyRelease: {
        auto& key = static_cast<QKeyEvent&>(*event);
        // Auto-repeat releases are skipped: holding a key repeats key-down but fires a single
        // key-up at the end.
        if (!key.isAutoRepeat()) {
            EventArgs args{{"_키", Value::number(VirtualKeyOf(key.key()))}};
            AddModifiers(args, key.modifiers());
            runner_.fire(watched.handle, kKeyUp, args);
        }
        return false;
    }
    case QEvent::InputMethod: return inputMethod(watched, *widget, static_cast<QInputMethodEvent&>(*event));
    case QEvent::Paint:
        // A window's client and a label show their canvas layer (a window fires 그려질때 first).
        runner_.paintSurface(watched.handle, *widget);
        // Returning false lets the widget's own painting go on after the canvas layer.
        return false;
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // 보이기가 변할때 of a toolbar.
        if (HostObject* owner = runner_.record(watched.handle);
            owner && owner->widget == widget && owner->kind == kind::Toolbar)
            runner_.fire(watched.handle, kVisibilityChanged);
        return false;
    case QEvent::Show:
    case QEvent::Resize:
        // 크기조절 될때 of the objects that have it (panels …): once right after the first show,
        // then on every resize while shown.
        if (HostObject* owner = runner_.record(watched.handle); owner && owner->widget == widget) {
            // Only the first program-made show counts. A panel created hidden and resized fires
            // nothing until shown. It then fires once on the show and again on each resize while
            // visible.
            const bool first = event->type() == QEvent::Show && !event->spontaneous() && !shownOnce_[watched.handle];
            if (first)
                shownOnce_[watched.handle] = true;
            if (first || (event->type() == QEvent::Resize && shownOnce_[watched.handle] && widget->isVisible()))
                runner_.fire(watched.handle, kResize);
        }
        return false;
    case QEvent::FocusIn:
        if (FocusReasonCounts(static_cast<QFocusEvent*>(event)->reason()))
            runner_.fire(watched.handle, kFocusIn);
        return false;
    case QEvent::FocusOut:
        if (FocusReasonCounts(static_cast<QFocusEvent*>(event)->reason()))
            runner_.fire(watched.handle, kFocusOut);
        return false;
    default: return false;
    }
}

void EventRouter::cellMoved(core::ObjectHandle grid) {
    // pressed_ is set while the left button is held. The click then waits for the release in
    // mouse().
    if (pressed_)
        pendingCellClicks_.insert(grid);
    else
        clicked(grid);
}

bool EventRouter::mouse(const Watched& watched, QWidget& widget, QMouseEvent& event) {
    QPoint at = event.position().toPoint();
    // A text grid counts positions in its client area, fixed cells included.
    if (HostObject* owner = runner_.record(watched.handle);
        owner && owner->kind == kind::StringGrid && owner->widget && owner->widget != &widget &&
        owner->widget->isAncestorOf(&widget))
        at = widget.mapTo(owner->widget.data(), at) - owner->widget->contentsRect().topLeft();
    EventArgs args;
    // Moves carry no button, so their parameters start with X.
    if (event.type() != QEvent::MouseMove)
        args.emplace_back("버튼", Value::number(ButtonCode(event.button())));
    args.emplace_back("X", Value::number(at.x()));
    args.emplace_back("Y", Value::number(at.y()));
    AddModifiers(args, event.modifiers());
    // Tracks whether a handler destroyed the widget, so later steps skip it.
    QPointer<QWidget> alive(&widget);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        // Only the left button counts toward a click; other presses leave pressed_ alone.
        if (event.button() == Qt::LeftButton)
            pressed_ = &widget;
        runner_.fire(watched.handle, kMouseDown, args);
        break;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click arrives as this event, so it fires mouse-down again.
        // The release after it must not also fire a click.
        runner_.fire(watched.handle, kMouseDown, args);
        if (event.button() == Qt::LeftButton && watched.genericClick) {
            runner_.fire(watched.handle, kDoubleClick);
            noClickRelease_ = &widget;
        }
        break;
    case QEvent::MouseButtonRelease: {
        runner_.fire(watched.handle, kMouseUp, args);
        // A right release then opens the object's popup menu.
        if (event.button() == Qt::RightButton && alive)
            runner_.popUpMenu(watched.handle, event.globalPosition().toPoint());
        // A click needs a left press and release on the same live widget, not right after a double
        // click, released inside its rect. Pressing on a label, dragging out and releasing fires
        // no click.
        const bool click = event.button() == Qt::LeftButton && watched.genericClick && pressed_ == &widget &&
                           noClickRelease_ != &widget && alive && widget.rect().contains(at);
        // Both are cleared on every left release, click or not, so a stale press never carries
        // over.
        if (event.button() == Qt::LeftButton) {
            pressed_ = nullptr;
            noClickRelease_ = nullptr;
        }
        if (click)
            clicked(watched.handle);
        else if (event.button() == Qt::LeftButton && pendingCellClicks_.erase(watched.handle) > 0 && alive)
            clicked(watched.handle);
        break;
    }
    default: runner_.fire(watched.handle, kMouseMove, args); break;
    }
    return watched.swallowMouse;
}

bool EventRouter::keyPress(const Watched& watched, QWidget& widget, QKeyEvent& event) {
    // Tab used for moving the focus fires nothing; a memo with 탭키쓰기 takes it as a key.
    auto* memo = qobject_cast<QPlainTextEdit*>(&widget);
    // A memo whose tabChangesFocus is off treats Tab as an ordinary key.
    if ((event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) && (!memo || memo->tabChangesFocus()))
        return false;
    const int code = VirtualKeyOf(event.key());
    EventArgs args{{"_키", Value::number(code)}};
    AddModifiers(args, event.modifiers());
    // A key without a code cannot be swallowed or replaced: its handlers only see it.
    int key = code;
    // Only a nonzero code can be rewritten; the first value of the result becomes the new key.
    const auto written = [&key, code](const std::optional<std::vector<Value>>& back) {
        if (back && code != 0)
            key = static_cast<int>(back->front().asNumber());
    };
    // With the window's key preview, the window sees the key first.
    HostObject* object = runner_.record(watched.handle);
    HostObject* window = object ? runner_.record(object->window) : nullptr;
    // The window sees the key first unless the object is the window itself. A 0 written back
    // swallows it; any other value is what the object's handler receives. If the window writes 65
    // for 66, the object sees 65.
    if (window && window->model && window->model->HasProperty("KeyPreview") && window->model->GetBoolean("KeyPreview") &&
        watched.handle != object->window) {
        written(runner_.fire(object->window, kKeyDown, args));
        if (code != 0 && key == 0)
            return true;
        args.front().second = Value::number(key);
    }
    written(runner_.fire(watched.handle, kKeyDown, args));
    if (code != 0 && key == 0)
        return true;
    // A memo without 줄바꾸기 gives Enter to the window's default button.
    if (key == kEnterKey && object && runner_.memoPassesEnter(*object)) {
        // Clicks the first enabled, visible default button among the window's descendants. The key
        // is consumed even when none is found.
        for (QPushButton* button : widget.window()->findChildren<QPushButton*>()) {
            if (button->isDefault() && button->isEnabled() && button->isVisible()) {
                button->click();
                break;
            }
        }
        return true;
    }
    const QString text = event.text();
    // changed starts true if the key code was replaced, and characters sets it when any character
    // was altered. If nothing changed, the event goes on untouched.
    bool changed = key != code;
    const QString typed = characters(watched.handle, text, changed);
    if (!changed)
        return false;
    // A key without text whose code was replaced is resent as the mapped Qt key with no text.
    if (text.isEmpty() && key != code) {
        QKeyEvent replaced(QEvent::KeyPress, QtKeyOf(key), event.modifiers());
        forwarding_ = true;
        QApplication::sendEvent(&widget, &replaced);
        forwarding_ = false;
        return true;
    }
    // Otherwise the kept text is resent. If every character was dropped, nothing is sent and the
    // key is swallowed. For example, typing a while the handler writes 0 sends nothing.
    if (!typed.isEmpty()) {
        QKeyEvent replaced(QEvent::KeyPress, key != code ? QtKeyOf(key) : event.key(), event.modifiers(), typed);
        forwarding_ = true;
        QApplication::sendEvent(&widget, &replaced);
        forwarding_ = false;
    }
    return true;
}

QString EventRouter::characters(core::ObjectHandle handle, const QString& text, bool& changed) {
    QString kept;
    for (const QChar c : text) {
        // Non-printable characters are kept as they are without firing.
        if (!c.isPrint()) {
            kept += c;
            continue;
        }
        const int character = CharacterCode(QString(c));
        int back = character;
        if (const auto result = runner_.fire(handle, kKeyChar, {{"_키", Value::number(character)}}))
            back = static_cast<int>(result->front().asNumber());
        if (back != character)
            changed = true;
        if (back != 0)
            kept += back == character ? QString(c) : CharacterOf(back);
    }
    return kept;
}

bool EventRouter::inputMethod(const Watched& watched, QWidget& widget, QInputMethodEvent& event) {
    const QString commit = event.commitString();
    // Preedit-only updates pass through untouched; only committed text fires.
    if (commit.isEmpty())
        return false;
    bool changed = false;
    const QString kept = characters(watched.handle, commit, changed);
    if (!changed)
        return false;
    // The replacement keeps the preedit, its attributes and the original replacement range; only
    // the commit text changes.
    QInputMethodEvent replaced(event.preeditString(), event.attributes());
    replaced.setCommitString(kept, event.replacementStart(), event.replacementLength());
    forwarding_ = true;
    QApplication::sendEvent(&widget, &replaced);
    forwarding_ = false;
    return true;
}

bool EventRouter::windowEvent(const Watched& watched, QWidget& widget, QEvent& event) {
    switch (event.type()) {
    case QEvent::Show:
        // Shows coming from the window system are ignored. The first program-made show also fires
        // one resize, matching the objects' first-show rule.
        if (!event.spontaneous()) {
            runner_.fire(watched.handle, kShow);
            if (!shownOnce_[watched.handle]) {
                shownOnce_[watched.handle] = true;
                runner_.fire(watched.handle, kResize);
            }
        }
        return false;
    case QEvent::Hide:
        if (!event.spontaneous()) {
            // Activation is read before kHide fires, so a window hidden while active also fires
            // deactivate after the hide.
            const bool wasActive = widget.isActiveWindow();
            runner_.fire(watched.handle, kHide);
            if (wasActive)
                runner_.fire(watched.handle, kDeactivate);
            runner_.leaveModalIfClosed(watched.handle);
        }
        return false;
    case QEvent::Resize:
        if (shownOnce_[watched.handle] && widget.isVisible())
            runner_.fire(watched.handle, kResize);
        return false;
    case QEvent::WindowActivate: runner_.fire(watched.handle, kActivate); return false;
    case QEvent::WindowDeactivate:
        // Deactivation of a hidden window is skipped here because the Hide case already fired it.
        if (widget.isVisible())
            runner_.fire(watched.handle, kDeactivate);
        return false;
    default: return false;
    }
}

} // namespace hanu::runtime::host
