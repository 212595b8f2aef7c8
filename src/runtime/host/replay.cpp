/*
 * Drives a loaded script against the running program. load keeps each non-blank, non-# line with
 * its file line number, begin schedules step, and step runs one line whenever the program waits
 * for input, rescheduling itself until the lines run out or a failure ends the program. run splits
 * off the command word, resolves window and object names through the runner, and either queues a
 * dialog answer, reads a member for comparison, or builds mouse, key and input-method events
 * delivered with QApplication::sendEvent. fail and the script's end each end the program at most
 * once, guarded by done_.
 */
#include "runtime/host/replay.h"

#include "components/qt_text.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/program_runner.h"
#include "runtime/host/text_grid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>
#include <iostream>

namespace hanu::runtime::host {
namespace {

using components::ToCp949;

// Number of move events between a drag's press and release, each a quarter of the way: from (0,0)
// to (40,20) the moves land at (10,5), (20,10), (30,15), (40,20).
constexpr int kDragSteps = 4;
// How soon the replay looks again while a text still runs.
constexpr int kBusyRetryMs = 1;

// The word at the start of `rest` (split at one blank), and what follows it.
QString TakeWord(QString& rest) {
    // With "click 창0.버튼 x" the word is "click" and rest becomes "창0.버튼 x"; with no blank the whole
    // of rest is the word and rest becomes empty.
    const qsizetype blank = rest.indexOf(' ');
    QString word = blank < 0 ? rest : rest.left(blank);
    rest = blank < 0 ? QString() : rest.mid(blank + 1);
    return word;
}

bool ToInt(const QString& text, int& value) {
    bool ok = false;
    // Blanks around the number are allowed; on failure value is 0, as QString::toInt gives.
    value = text.trimmed().toInt(&ok);
    return ok;
}

// A value as the language shows it: numbers in their canonical text, truth values 참/거짓.
QString Shown(const core::Value& value) {
    const core::Value& v = value.unwrapped();
    switch (v.kind()) {
    case core::Value::Kind::Number: return QString::fromStdString(core::FormatNumber(v.asNumber()));
    case core::Value::Kind::Truth: return v.asTruth() ? QStringLiteral("참") : QStringLiteral("거짓");
    case core::Value::Kind::Text: return components::FromCp949(v.asText());
    // An object shows as its handle number.
    case core::Value::Kind::Object: return QString::number(v.asObject());
    // Other kinds show as empty text, which matches an expect line with nothing after its path.
    default: return {};
    }
}

// The deepest visible widget at a point of `widget`, and the point in its coordinates.
QWidget* Receiver(QWidget& widget, QPoint& at) {
    // When no child lies under the point, the widget itself receives the event and the point keeps
    // its coordinates.
    QWidget* child = widget.childAt(at);
    if (!child)
        return &widget;
    at = child->mapFrom(&widget, at);
    return child;
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
    // Local, window and global positions all come from the same point, so the receiver sees one
    // consistent position.
    QMouseEvent event(type, QPointF(at), QPointF(widget.window()->mapFromGlobal(widget.mapToGlobal(at))),
                      QPointF(widget.mapToGlobal(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void SendKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QPointer<QWidget> alive(&widget);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    // The press may close or destroy the widget (an Enter that closes a window), so the release is
    // sent only while it still exists.
    if (!alive)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &release);
}

// A user's click or key goes to the active window: the window under the pointer becomes it.
void Activate(QWidget& widget) {
    QWidget* window = widget.window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        // setActiveWindow updates Qt's own idea of the active window at once, so the focus changes
        // and events that follow find this window active.
        QApplication::setActiveWindow(window);
    }
}

// A press gives the focus to the first widget from the one pressed up to its window that
// takes the focus by clicks, as the platform's own presses do.
void FocusByClick(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus)) {
            widget->setFocus(Qt::MouseFocusReason);
            return;
        }
        // The walk stops at the window, so focus never moves to a parent window; a press with no
        // click-focus widget on the way leaves the focus where it was.
        if (widget->isWindow())
            return;
    }
}

void Focus(QWidget& widget) {
    Activate(widget);
    // The named widget gets the focus directly, without looking at its focus policy.
    widget.setFocus(Qt::MouseFocusReason);
}

// The text a key sends: printable keys without Ctrl or Alt, and Enter.
QString KeyText(int key, Qt::KeyboardModifiers modifiers) {
    // Ctrl and Alt combinations send no text, so Ctrl+C arrives as a key code only.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Tab)
        return QStringLiteral("\t");
    // Qt's key codes in this range equal the ASCII codes of upper-case letters and symbols, so the
    // key is its own character: Key_A gives "a", Shift+A gives "A", and Shift+1 still gives "1".
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QString text{QChar(key)};
        return (modifiers & Qt::ShiftModifier) ? text : text.toLower();
    }
    return {};
}

} // namespace

ReplayDriver::ReplayDriver(ProgramRunner& runner) : QObject(&runner), runner_(runner) {
    runner_.prompter().setScripted(true);
    runner_.prompter().onUnanswered = [this](const QString& dialog) {
        // next_ already points past the line now running, so a dialog opened during that line
        // blames it; before any line has run, the first line is named.
        const Line& line = lines_[next_ == 0 ? 0 : next_ - 1];
        fail(line, {kReplayCannotRun, QStringLiteral("a dialog with no queued answer: ") + dialog});
    };
}

bool ReplayDriver::load(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "replay: cannot read " << path << "\n";
        return false;
    }
    // Line numbers count every line of the file, skipped ones included, so a command on the file's
    // second line after a comment keeps number 2 in error messages.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        // Lines are stored trimmed, so blanks before a command or after its last word don't
        // matter.
        lines_.push_back({static_cast<int>(i + 1), line.trimmed()});
    }
    return true;
}

// The zero timer runs step only once the event loop is running, after start-up's posted events.
void ReplayDriver::begin() { QTimer::singleShot(0, this, &ReplayDriver::step); }

void ReplayDriver::step() {
    if (done_ || runner_.ended())
        return;
    // Posted events, then the rest of the queue, are handled first so the previous line's effects
    // have settled.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (runner_.ended())
        return;
    // A text that lets events run (같이실행해, a progress window) is not done yet: the next
    // line waits for it, as a user's next action would.
    if (!runner_.awaitingInput()) {
        QTimer::singleShot(kBusyRetryMs, this, &ReplayDriver::step);
        return;
    }
    // The end is checked only once the program waits for input, so the last line's effects finish
    // before it ends with 0.
    if (next_ >= lines_.size()) {
        done_ = true;
        runner_.endProgram(0);
        return;
    }
    const Line line = lines_[next_++];
    // A wait line schedules the next step after its delay instead of at once, letting the program
    // run meanwhile; a bad delay fails the line.
    if (line.text.startsWith(QLatin1String("wait "))) {
        int waitMs = 0;
        const Failure failure = run(line.text, waitMs);
        if (failure.code != 0)
            fail(line, failure);
        else
            QTimer::singleShot(waitMs, this, &ReplayDriver::step);
        return;
    }
    // The next line is due once this one has run, or while it waits in a modal window's loop.
    QPointer<QTimer> due = new QTimer(this);
    due->setSingleShot(true);
    connect(due, &QTimer::timeout, this, [this, due] {
        due->deleteLater();
        step();
    });
    due->start(0);
    int waitMs = 0;
    const Failure failure = run(line.text, waitMs);
    if (failure.code != 0) {
        // The pending timer is deleted so no later line runs after this failure ends the program.
        delete due.data();
        fail(line, failure);
    }
}

void ReplayDriver::fail(const Line& line, const Failure& failure) {
    // Only the first failure is printed and ends the program; later ones, such as a line failing
    // after a dialog inside it already failed, are ignored.
    if (done_)
        return;
    done_ = true;
    std::cerr << "replay line " << line.number << ": " << line.text.toStdString() << ": " << failure.why.toStdString()
              << "\n"
              << std::flush;
    runner_.endProgram(failure.code);
}

QWidget* ReplayDriver::target(const QString& path, Failure& failure) {
    // Only W or W.O is accepted: more parts, or a first part naming no window, fail; names go to
    // the runner converted to CP949.
    const QStringList parts = path.split('.');
    const ObjectHandle window = runner_.windowByName(ToCp949(parts.front()));
    if (window == core::kNoObject || parts.size() > 2) {
        failure = {kReplayCannotRun, QStringLiteral("no such window or object")};
        return nullptr;
    }
    HostObject* object = runner_.record(parts.size() == 1 ? window : runner_.objectOf(window, ToCp949(parts[1])));
    if (!object || !object->widget) {
        failure = {kReplayCannotRun, QStringLiteral("no such window or object")};
        return nullptr;
    }
    // A window alone is targeted at its client area, so points are in client coordinates rather
    // than those of the frame and menu bar.
    if (parts.size() == 1)
        return static_cast<WindowView*>(object->widget.data())->client();
    return object->widget;
}

ReplayDriver::Failure ReplayDriver::run(const QString& line, int& waitMs) {
    QString rest = line;
    // The commands answer, wait, close, menu and expect are handled first; every other command
    // takes an object path as its second word.
    const QString command = TakeWord(rest);
    Failure failure;
    if (command == QLatin1String("answer")) {
        // Everything after the first blank is queued untouched; ask and takeChoice trim it when
        // they compare.
        runner_.prompter().queueAnswer(rest);
        return {};
    }
    if (command == QLatin1String("wait")) {
        if (!ToInt(rest, waitMs) || waitMs < 0)
            return {kReplayCannotRun, QStringLiteral("wait needs milliseconds")};
        return {};
    }
    if (command == QLatin1String("close")) {
        const ObjectHandle window = runner_.windowByName(ToCp949(rest.trimmed()));
        HostObject* record = runner_.record(window);
        if (!record || !record->widget)
            return {kReplayCannotRun, QStringLiteral("no such window")};
        // close sends a close request, which the window can refuse just as with its close button.
        record->widget->close();
        return {};
    }
    if (command == QLatin1String("menu")) {
        const QStringList parts = rest.trimmed().split('.');
        // Anything other than exactly W.ITEM is looked up under kNoObject with an empty name, and
        // the result must still carry an action to be triggered.
        const ObjectHandle window = parts.size() == 2 ? runner_.windowByName(ToCp949(parts[0])) : core::kNoObject;
        HostObject* item = runner_.record(runner_.objectOf(window, parts.size() == 2 ? ToCp949(parts[1]) : std::string()));
        if (!item || !item->action)
            return {kReplayCannotRun, QStringLiteral("no such menu item")};
        // Disabled or hidden items fail rather than trigger, since a user could not choose them.
        if (!item->action->isEnabled() || !item->action->isVisible())
            return {kReplayCannotRun, QStringLiteral("the menu item cannot be chosen")};
        item->action->trigger();
        return {};
    }
    if (command == QLatin1String("expect")) {
        const QString path = TakeWord(rest);
        // The member is the part after the last point: 창0.메모1.글꼴.크기 gives the owner parts 창0, 메모1,
        // 글꼴 and the member 크기; a path with no point, or one starting with a point, fails.
        const qsizetype point = path.lastIndexOf('.');
        if (point <= 0)
            return {kReplayCannotRun, QStringLiteral("expect needs W.O.MEMBER")};
        const QStringList owner = path.left(point).split('.');
        const ObjectHandle window = runner_.windowByName(ToCp949(owner.front()));
        ObjectHandle object = owner.size() == 1 ? window : runner_.objectOf(window, ToCp949(owner[1]));
        QString actual;
        try {
            // Members further on name objects of their own (창0.메모1.글꼴.크기).
            for (qsizetype i = 2; i < owner.size() && object != core::kNoObject; ++i)
                object = runner_.readMember(object, ToCp949(owner[i])).asObject();
            if (object == core::kNoObject)
                return {kReplayCannotRun, QStringLiteral("no such window or object")};
            actual = Shown(runner_.readMember(object, ToCp949(path.mid(point + 1))));
        } catch (const core::RunError& error) {
            // A run error while reading becomes a cannot-run failure, its message converted from
            // CP949.
            return {kReplayCannotRun, QString::fromStdString(platform::codepage::cp949ToUtf8Lossy(error.message()))};
        }
        // The comparison is exact text, so a number must be written in the canonical form Shown
        // produces.
        if (actual != rest)
            return {kReplayMismatch, QStringLiteral("expected \"") + rest + QStringLiteral("\", got \"") + actual + '"'};
        return {};
    }

    QWidget* widget = target(TakeWord(rest), failure);
    if (!widget)
        return failure;
    const QPoint centre = widget->rect().center();
    if (command == QLatin1String("click") || command == QLatin1String("dblclick")) {
        mouseClick(*widget, centre, command == QLatin1String("dblclick"));
    } else if (command == QLatin1String("clickat") || command == QLatin1String("drag")) {
        // Extra blanks between the numbers are skipped.
        const QStringList numbers = rest.split(' ', Qt::SkipEmptyParts);
        std::vector<int> values;
        for (const QString& number : numbers) {
            int value = 0;
            if (!ToInt(number, value))
                return {kReplayCannotRun, QStringLiteral("a point needs whole numbers")};
            values.push_back(value);
        }
        // clickat takes exactly two numbers and drag four: drag W.O 10 10 50 10 presses at (10,10)
        // and releases at (50,10).
        const std::size_t wanted = command == QLatin1String("clickat") ? 2 : 4;
        if (values.size() != wanted)
            return {kReplayCannotRun, QStringLiteral("wrong number of coordinates")};
        if (wanted == 2)
            mouseClick(*widget, {values[0], values[1]}, false);
        else
            drag(*widget, {values[0], values[1]}, {values[2], values[3]});
    } else if (command == QLatin1String("type")) {
        typeText(*widget, rest);
    } else if (command == QLatin1String("commit")) {
        Focus(*widget);
        QInputMethodEvent event;
        event.setCommitString(rest);
        // The whole string arrives as one input-method commit, so text such as Hangul comes in at
        // once rather than key by key.
        QApplication::sendEvent(widget, &event);
    } else if (command == QLatin1String("key")) {
        const QKeySequence sequence = QKeySequence::fromString(rest.trimmed(), QKeySequence::PortableText);
        // Only the first key of the sequence is sent: "Ctrl+C" gives Key_C with Ctrl and no text.
        if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown)
            return {kReplayCannotRun, QStringLiteral("unknown key")};
        const QKeyCombination combination = sequence[0];
        Focus(*widget);
        SendKey(*widget, combination.key(), combination.keyboardModifiers(),
                KeyText(combination.key(), combination.keyboardModifiers()));
    } else if (command == QLatin1String("choose")) {
        // Tables take two numbers, so they are recognised before the single entry number is
        // parsed.
        if (auto* table = qobject_cast<QTableView*>(widget))
            return chooseCell(*table, rest);
        int row = 0;
        if (!ToInt(rest, row) || row < 0)
            return {kReplayCannotRun, QStringLiteral("choose needs an entry number")};
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (row >= combo->count())
                return {kReplayCannotRun, QStringLiteral("no such entry")};
            combo->setCurrentIndex(row);
            // setCurrentIndex alone does not emit activated, which Qt emits only for a user's
            // choice, so it is emitted here as that choice would.
            emit combo->activated(row);
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            if (row >= list->count())
                return {kReplayCannotRun, QStringLiteral("no such entry")};
            // The item is scrolled into view first so that its rectangle lies inside the viewport,
            // and the click goes to the viewport, which handles item presses.
            list->scrollToItem(list->item(row));
            const QRect rect = list->visualItemRect(list->item(row));
            mouseClick(*list->viewport(), rect.center(), false);
        } else {
            return {kReplayCannotRun, QStringLiteral("not a list or combo box")};
        }
    } else {
        return {kReplayCannotRun, QStringLiteral("unknown command")};
    }
    return {};
}

ReplayDriver::Failure ReplayDriver::chooseCell(QTableView& table, const QString& rest) {
    const QStringList numbers = rest.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int row = 0;
    int column = 0;
    if (numbers.size() != 2 || !ToInt(numbers[0], row) || !ToInt(numbers[1], column))
        return {kReplayCannotRun, QStringLiteral("choose needs a row and a column")};
    // A text grid numbers its cells with the fixed ones; they are its headers, not cells to click.
    if (HostObject* grid = runner_.record(runner_.handleOfWidget(&table)); grid && grid->grid) {
        // With one fixed row and one fixed column, choose 3 2 clicks model cell (2, 1).
        row -= grid->grid->fixedRows;
        column -= grid->grid->fixedCols;
    }
    // A missing model or an out-of-range cell, including a fixed header whose index turned
    // negative, fails.
    const QModelIndex cell = table.model() ? table.model()->index(row, column) : QModelIndex();
    if (!cell.isValid())
        return {kReplayCannotRun, QStringLiteral("no such cell")};
    table.scrollTo(cell);
    mouseClick(*table.viewport(), table.visualRect(cell).center(), false);
    return {};
}

void ReplayDriver::mouseClick(QWidget& widget, QPoint at, bool doubleClick) {
    Activate(widget);
    QPoint local = at;
    QPointer<QWidget> receiver = Receiver(widget, local);
    // Each send checks the receiver again, since an earlier event may have destroyed it.
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        if (receiver)
            SendMouse(*receiver, type, local, Qt::LeftButton, buttons);
    };
    // Focus moves before the press, as with a real press, and the events go to the deepest child
    // under the point.
    FocusByClick(receiver);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!doubleClick)
        return;
    // The double click follows Qt's order: press, release, double-click, release.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void ReplayDriver::drag(QWidget& widget, QPoint from, QPoint to) {
    Activate(widget);
    QPoint local = from;
    QPointer<QWidget> receiver = Receiver(widget, local);
    // The shift from the given widget's coordinates to the receiver's, added to every later point
    // so the path stays where the press landed.
    const QPoint offset = local - from;
    if (!receiver)
        return;
    FocusByClick(receiver);
    // Checked again because focus handlers run during FocusByClick.
    if (!receiver)
        return;
    SendMouse(*receiver, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    // The pointer moves over the screen as a real one does: the points are where the object
    // was when the drag began, even when the drag moves the object (a splitter).
    const QPoint origin = receiver->mapToGlobal(QPoint());
    for (int i = 1; i <= kDragSteps && receiver; ++i) {
        // With origin (100,100), no offset, from (0,0) and to (40,0), the moves go to global
        // (110,100), (120,100), (130,100), (140,100).
        const QPoint global = origin + from + (to - from) * i / kDragSteps + offset;
        const QPoint at = receiver->mapFromGlobal(global);
        // Moves report no button change while LeftButton stays held.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(receiver->window()->mapFromGlobal(global)),
                         QPointF(global), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(receiver, &move);
    }
    // The release is mapped from the same fixed origin, so it lands at `to` as seen when the drag
    // began.
    if (receiver)
        SendMouse(*receiver, QEvent::MouseButtonRelease, receiver->mapFromGlobal(origin + to + offset), Qt::LeftButton,
                  Qt::NoButton);
}

void ReplayDriver::typeText(QWidget& widget, const QString& text) {
    Focus(widget);
    QPointer<QWidget> alive(&widget);
    // Ctrl+A without text comes first so that, in widgets where it selects all, the typed text
    // replaces the content.
    SendKey(widget, Qt::Key_A, Qt::ControlModifier, {});
    for (const QChar c : text) {
        // A key can close the widget (Enter in a dialog), so typing stops once it is gone.
        if (!alive)
            return;
        // ASCII characters get their upper-case code as key, matching Qt's codes; others get key 0
        // and travel as text only: "ab한" sends Key_A "a", Key_B "b", then 0 with "한".
        const int key = c.unicode() < 0x80 ? QChar(c).toUpper().unicode() : 0;
        SendKey(widget, key, Qt::NoModifier, QString(c));
    }
}

} // namespace hanu::runtime::host
