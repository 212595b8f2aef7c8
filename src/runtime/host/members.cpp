// The members of the objects of stages 1 and 2 on their widgets: the common set of visual
// objects (caption, geometry, visibility, enabled, colour, focus, name, handle, spare
// number), windows (show, hide, close, modal show and result), buttons (click), edits and
// memos (text, selection, clipboard), check and radio buttons and menu items (checked),
// timers (interval, running), list and combo boxes (items, current index) and text lists,
// bound to the widget that owns them or free. The member table names the classes each of
// these serves; the checks of the widget's kind below guard what the table promises.
#include "runtime/host/program_runner.h"

#include "components/captioned_area.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "platform/codepage.h"
#include "runtime/core/value/number_text.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/widget_lines.h"
#include "script/type_codes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>
#include <unordered_map>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FromCp949;
using components::ToCp949;
using core::RunError;

using Member = core::MemberId;

// Casts the object's widget to the asked class. It yields null when the widget is absent or of
// another class, so callers can try one kind after another.
template <typename T> T* As(const HostObject& object) { return qobject_cast<T*>(object.widget.data()); }

// Every mismatch between a member and the widget's kind ends here as rtBadCast. Because it never
// returns, a switch case that ends in it cannot fall into the next case.
[[noreturn]] void WrongKind() { throw RunError(core::rtBadCast); }

// An object with no widget counts as the wrong kind, so members that need a widget fail with
// rtBadCast instead of dereferencing null.
QWidget& Widget(const HostObject& object) {
    if (!object.widget)
        WrongKind();
    return *object.widget;
}

// Get and set of Color both use this role, so a colour written is read back from the same palette
// entry.
QPalette::ColorRole BackgroundRole(const HostObject& object) { return BackgroundRoleOf(object.kind); }

// The order matters. An action's text comes first, then a form by its kind, because a form's
// caption is its window title and not a widget text; only after that come the widget classes.
QString CaptionOf(const HostObject& object) {
    if (object.action)
        return object.action->text();
    if (object.kind == kind::Form)
        return Widget(object).windowTitle();
    if (auto* button = As<QAbstractButton>(object))
        return button->text();
    if (auto* label = As<QLabel>(object))
        return label->text();
    if (auto* group = As<QGroupBox>(object))
        return group->title();
    if (auto* area = As<components::CaptionedArea>(object))
        return area->caption();
    WrongKind();
}

// Mirrors the order of CaptionOf, so the caption a script writes is the same property it reads
// back.
void SetCaption(HostObject& object, const QString& caption) {
    if (object.action)
        object.action->setText(caption);
    else if (object.kind == kind::Form)
        Widget(object).setWindowTitle(caption);
    else if (auto* button = As<QAbstractButton>(object))
        button->setText(caption);
    else if (auto* label = As<QLabel>(object))
        label->setText(caption);
    else if (auto* group = As<QGroupBox>(object))
        group->setTitle(caption);
    else if (auto* area = As<components::CaptionedArea>(object))
        area->setCaption(caption);
    else
        WrongKind();
}

// WholeArgument truncates first (1.7 becomes 1) and rejects non-finite or oversized values with
// rtBadArgument. With count 3, indexes 0 to 2 pass; 3 passes only when endAllowed; -1 and 4 give
// rtArrayRange.
int LineIndex(const Value& value, int count, bool endAllowed = false) {
    const int index = WholeArgument(value);
    if (index < 0 || index > count || (index == count && !endAllowed))
        throw RunError(core::rtArrayRange);
    return index;
}

} // namespace

// Reads the common members by the widget's kind. Members with no case here go to memberCall with
// readFallback false, so a call-style member read as a property still runs. Two such functions can
// never hand the member back and forth.
Value ProgramRunner::memberGet(HostObject& object, ObjectHandle handle, Member member,
                               std::span<const Value> args) {
    // A text list bound to a widget acts on the widget's lines.
    HostObject& target = object.owner != core::kNoObject && record(object.owner) ? *record(object.owner) : object;
    switch (member) {
    // Texts leave the widgets through ToCp949 and come back through FromCp949, because script
    // values hold CP949 text.
    case Member::Caption: return Value::text(ToCp949(CaptionOf(object)));
    case Member::Text:
        if (auto* edit = As<QLineEdit>(object))
            return Value::text(ToCp949(edit->text()));
        if (auto* combo = As<QComboBox>(object))
            return Value::text(ToCp949(combo->currentText()));
        WrongKind();
    case Member::Lines:
    case Member::QueryLines: {
        LinesOf(object); // the kind check
        // The auxiliary list holds no lines of its own. It is bound to this handle, and its Count,
        // Line, Add and similar members then resolve through owner to this widget's lines. Each
        // read makes a fresh auxiliary.
        const ObjectHandle list = newAuxiliary(script::typeCodeOfClassName("TStringList"));
        objects_[list].owner = handle;
        return Value::object(list);
    }
    case Member::Left: return Value::number(Widget(object).x());
    case Member::Top: return Value::number(Widget(object).y());
    case Member::Width:
        // For a form, Width counts the outer frame from frameGeometry; other widgets report their
        // own width.
        return Value::number(object.kind == kind::Form ? Widget(object).frameGeometry().width() : Widget(object).width());
    case Member::Height:
        return Value::number(object.kind == kind::Form ? Widget(object).frameGeometry().height() : Widget(object).height());
    case Member::ClientWidth: {
        // For a main window, the client area is its central widget. Any other widget reports
        // contentsRect, which leaves out its margins.
        auto* window = qobject_cast<QMainWindow*>(object.widget.data());
        return Value::number(window ? window->centralWidget()->width() : Widget(object).contentsRect().width());
    }
    case Member::ClientHeight: {
        auto* window = qobject_cast<QMainWindow*>(object.widget.data());
        return Value::number(window ? window->centralWidget()->height() : Widget(object).contentsRect().height());
    }
    // Visible reports the object's own hidden flag, which stays true while a parent is hidden.
    // Showing reports isVisible, which is false whenever any ancestor is hidden.
    case Member::Visible:
        if (object.action)
            return Value::truth(object.action->isVisible());
        return Value::truth(!Widget(object).isHidden());
    case Member::Showing: return Value::truth(Widget(object).isVisible());
    // On a timer, Enabled means running, so it reads isActive rather than a stored flag.
    case Member::Enabled:
        if (object.timer)
            return Value::truth(object.timer->isActive());
        if (object.action)
            return Value::truth(object.action->isEnabled());
        return Value::truth(Widget(object).isEnabled());
    case Member::Name: return Value::text(object.name);
    case Member::Handle: return Value::number(handle);
    case Member::ParentWindow: return Value::number(object.window);
    // The palette colour of the kind's background role goes to the script through FromColor.
    case Member::Color: return Value::number(FromColor(Widget(object).palette().color(BackgroundRole(object))));
    case Member::Checked:
        if (object.action)
            return Value::truth(object.action->isChecked());
        if (auto* button = As<QAbstractButton>(object))
            return Value::truth(button->isChecked());
        WrongKind();
    case Member::Interval:
        if (!object.timer)
            WrongKind();
        return Value::number(object.timer->interval());
    // Spare is stored as a number but read back as text formatted by FormatNumber.
    case Member::Spare: return Value::text(core::FormatNumber(object.spare));
    case Member::ModalResult: return Value::number(object.modalResult);
    // A list gives its current row and a combo its current index. A memo gives the number of the
    // line its cursor is on.
    case Member::ItemIndex:
        if (auto* list = As<QListWidget>(object))
            return Value::number(list->currentRow());
        if (auto* combo = As<QComboBox>(object))
            return Value::number(combo->currentIndex());
        if (auto* memo = As<QPlainTextEdit>(object))
            return Value::number(memo->textCursor().blockNumber());
        WrongKind();
    case Member::Modified:
        if (auto* edit = As<QLineEdit>(object))
            return Value::truth(edit->isModified());
        if (auto* memo = As<QPlainTextEdit>(object))
            return Value::truth(memo->document()->isModified());
        WrongKind();
    case Member::SelectedText:
        if (auto* edit = As<QLineEdit>(object))
            return Value::text(ToCp949(edit->selectedText()));
        if (auto* memo = As<QPlainTextEdit>(object))
            return Value::text(ToCp949(memo->textCursor().selectedText().replace(QChar(0x2029), QStringLiteral("\r\n"))));
        WrongKind();
    case Member::Focused: return Value::truth(Widget(object).hasFocus());
    case Member::Hint: return Value::text(object.common.hint);
    // Count, WholeText, Line and IndexOf act on target, so an auxiliary list reads its owner
    // widget's lines. A free list reads its own.
    case Member::Count: return Value::number(static_cast<double>(LinesOf(target).size()));
    case Member::WholeText: return Value::text(ToCp949(LinesOf(target).join(QStringLiteral("\r\n"))));
    case Member::Line: {
        const QStringList lines = LinesOf(target);
        if (args.empty())
            throw RunError(core::rtBadArgument);
        // With two lines, Line(1) gives the second; Line(2) gives rtArrayRange, since end is not
        // allowed for reads.
        return Value::text(ToCp949(lines[LineIndex(args[0], static_cast<int>(lines.size()))]));
    }
    case Member::IndexOf: {
        if (args.empty())
            throw RunError(core::rtBadArgument);
        // The match is exact on the whole line; QStringList::indexOf gives -1 when no line
        // matches.
        return Value::number(static_cast<double>(LinesOf(target).indexOf(FromCp949(args[0].asText()))));
    }
    default: return memberCall(object, handle, member, args, false);
    }
}

// target resolves exactly as in memberGet, so writes through an auxiliary list reach its owner
// widget.
void ProgramRunner::memberSet(HostObject& object, ObjectHandle handle, Member member, const Value& value) {
    HostObject& target = object.owner != core::kNoObject && record(object.owner) ? *record(object.owner) : object;
    switch (member) {
    case Member::Caption:
        SetCaption(object, FromCp949(value.asText()));
        // A label whose size follows its text takes the new caption's size.
        if (object.kind == kind::Label && keptValue(object, Member::AutoSize).asTruth())
            Widget(object).adjustSize();
        return;
    case Member::Text:
        if (auto* edit = As<QLineEdit>(object)) {
            edit->setText(FromCp949(value.asText()));
            return;
        }
        if (auto* combo = As<QComboBox>(object)) {
            // On a combo, this sets the edit text instead of choosing an item from the list.
            combo->setEditText(FromCp949(value.asText()));
            return;
        }
        WrongKind();
    case Member::Lines:
    case Member::QueryLines: {
        // The source may be any live object with lines. An auxiliary source is first resolved to
        // its owner; a missing or dead one is rtNoObject.
        const ObjectHandle source = value.asObject();
        HostObject* from = record(source);
        if (!from || !from->live)
            throw RunError(core::rtNoObject);
        HostObject& fromTarget = from->owner != core::kNoObject && record(from->owner) ? *record(from->owner) : *from;
        SetLines(object, LinesOf(fromTarget));
        return;
    }
    // Each geometry write keeps the other coordinate or side. A value of 10.9 sets 10.
    case Member::Left: Widget(object).move(WholeArgument(value), Widget(object).y()); return;
    case Member::Top: Widget(object).move(Widget(object).x(), WholeArgument(value)); return;
    case Member::Width: Widget(object).resize(WholeArgument(value), Widget(object).height()); return;
    case Member::Height: Widget(object).resize(Widget(object).width(), WholeArgument(value)); return;
    case Member::ClientWidth:
    case Member::ClientHeight: {
        QWidget& widget = Widget(object);
        auto* window = qobject_cast<QMainWindow*>(&widget);
        QWidget& client = window ? *window->centralWidget() : widget;
        // extra is the outer size minus the client size. Example: a 400x300 window with a 380x260
        // client has extra 20x40, so ClientWidth 500 resizes it to 520x300.
        const QSize extra = widget.size() - client.size();
        const bool width = member == Member::ClientWidth;
        widget.resize(width ? WholeArgument(value) + extra.width() : widget.width(),
                      width ? widget.height() : WholeArgument(value) + extra.height());
        return;
    }
    // On write, Visible and Showing do the same thing. Forms go through showWindow and hideWindow
    // instead of setVisible.
    case Member::Visible:
    case Member::Showing:
        if (object.action) {
            object.action->setVisible(value.asTruth());
        } else if (object.kind == kind::Form) {
            if (value.asTruth())
                showWindow(handle);
            else
                hideWindow(handle);
        } else {
            Widget(object).setVisible(value.asTruth());
        }
        return;
    case Member::Enabled:
        // True starts the timer only when its interval is above 0. With interval 0, Enabled :=
        // true leaves it stopped, and Enabled then reads false.
        if (object.timer) {
            if (value.asTruth() && object.timer->interval() > 0)
                object.timer->start();
            else if (!value.asTruth())
                object.timer->stop();
        } else if (object.action) {
            object.action->setEnabled(value.asTruth());
        } else {
            Widget(object).setEnabled(value.asTruth());
        }
        return;
    case Member::Color: {
        QWidget& widget = Widget(object);
        QPalette palette = widget.palette();
        palette.setColor(BackgroundRole(object), ToColor(value.asNumber()));
        widget.setPalette(palette);
        // Without autofill the palette's background colour is not painted. A WindowView's client
        // gets the same palette, so its inner area matches.
        widget.setAutoFillBackground(true);
        if (auto* window = qobject_cast<WindowView*>(&widget))
            window->client()->setPalette(palette);
        // The colour becomes the object's own (parentColor false) before propagateToChildren runs
        // for this handle.
        object.common.parentColor = false;
        propagateToChildren(handle);
        return;
    }
    case Member::Checked:
        if (object.action) {
            // A QAction ignores setChecked unless it is checkable, so a menu item is made
            // checkable first.
            object.action->setCheckable(true);
            object.action->setChecked(value.asTruth());
        } else if (auto* button = As<QAbstractButton>(object)) {
            button->setChecked(value.asTruth());
        } else {
            WrongKind();
        }
        return;
    case Member::Interval:
        if (!object.timer)
            WrongKind();
        // Negative values are clamped to 0, and 0 stops the timer. For example, -5 stores 0 and
        // stops it.
        object.timer->setInterval(std::max(0, WholeArgument(value)));
        if (object.timer->interval() == 0)
            object.timer->stop();
        return;
    case Member::Spare: object.spare = value.asNumber(); return;
    case Member::ModalResult:
        object.modalResult = value.asNumber();
        // Only a nonzero result on a form calls leaveModalIfClosed. Writing 0 just stores the
        // value.
        if (object.kind == kind::Form && object.modalResult != 0)
            leaveModalIfClosed(handle);
        return;
    // A memo has a readable ItemIndex but no writable one, so here it falls to WrongKind.
    case Member::ItemIndex:
        if (auto* list = As<QListWidget>(object)) {
            list->setCurrentRow(WholeArgument(value));
            return;
        }
        if (auto* combo = As<QComboBox>(object)) {
            combo->setCurrentIndex(WholeArgument(value));
            return;
        }
        WrongKind();
    case Member::Modified:
        if (auto* edit = As<QLineEdit>(object)) {
            edit->setModified(value.asTruth());
            return;
        }
        if (auto* memo = As<QPlainTextEdit>(object)) {
            memo->document()->setModified(value.asTruth());
            return;
        }
        WrongKind();
    case Member::SelectedText:
        // insert and insertPlainText both replace the current selection with the text, or insert
        // it at the cursor when nothing is selected.
        if (auto* edit = As<QLineEdit>(object)) {
            edit->insert(FromCp949(value.asText()));
            return;
        }
        if (auto* memo = As<QPlainTextEdit>(object)) {
            memo->insertPlainText(FromCp949(value.asText()));
            return;
        }
        WrongKind();
    case Member::Hint:
        object.common.hint = value.asText();
        // The hint is always stored. The tooltip shows only the part before the first '|', and
        // only when showHint is set. Example: "Save|Writes the file" shows "Save".
        Widget(object).setToolTip(object.common.showHint ? FromCp949(object.common.hint).section('|', 0, 0) : QString());
        return;
    case Member::WholeText: {
        QString text = FromCp949(value.asText());
        // CR LF must be replaced before lone CR, or each CR LF would become two breaks.
        // "a\r\nb\rc" gives a, b, c. Empty text gives no lines rather than one empty line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        SetLines(target, text.isEmpty() ? QStringList() : text.split('\n'));
        return;
    }
    case Member::Name:
        // Only objects with a model can be renamed; all others give rtReadOnly.
        if (!object.model)
            throw RunError(core::rtReadOnly);
        renameObject(object, handle, value.asText());
        return;
    case Member::Handle:
    case Member::ParentWindow:
    case Member::Focused:
    case Member::Count: throw RunError(core::rtReadOnly);
    // Any member without a setter case is read-only, like the named ones above.
    default: throw RunError(core::rtReadOnly);
    }
}

// With readFallback set, a member that is not a call is read through memberGet. memberGet passes
// false, so it cannot come back here.
Value ProgramRunner::memberCall(HostObject& object, ObjectHandle handle, Member member,
                                std::span<const Value> args, bool readFallback) {
    HostObject& target = object.owner != core::kNoObject && record(object.owner) ? *record(object.owner) : object;
    // A missing argument gives rtBadArgument, as ArgumentAt does.
    const auto arg = [&](std::size_t i) -> const Value& {
        if (i >= args.size())
            throw RunError(core::rtBadArgument);
        return args[i];
    };
    switch (member) {
    case Member::Show:
        if (object.kind == kind::Form)
            showWindow(handle);
        else
            Widget(object).show();
        return {};
    case Member::Hide:
        if (object.kind == kind::Form)
            hideWindow(handle);
        else
            Widget(object).hide();
        return {};
    case Member::Close:
        if (object.kind != kind::Form)
            WrongKind();
        closeWindow(handle);
        return {};
    case Member::ShowModal:
        if (object.kind != kind::Form)
            WrongKind();
        return Value::number(showModal(handle));
    case Member::Press:
        if (auto* button = As<QAbstractButton>(object)) {
            // The flag is set only for the duration of click(), so handlers run by it can tell a
            // press by the program from one by the user. It is reset to false afterwards.
            pressedByProgram_ = true;
            button->click();
            pressedByProgram_ = false;
            return {};
        }
        WrongKind();
    case Member::Click:
        // Click is for menu actions; pressing a button uses Press.
        if (!object.action)
            WrongKind();
        pressedByProgram_ = true;
        object.action->trigger();
        pressedByProgram_ = false;
        return {};
    case Member::Focus: Widget(object).setFocus(Qt::OtherFocusReason); return {};
    case Member::SelectAll:
        if (auto* edit = As<QLineEdit>(object))
            edit->selectAll();
        else if (auto* memo = As<QPlainTextEdit>(object))
            memo->selectAll();
        else
            WrongKind();
        return {};
    case Member::Clear:
        if (auto* edit = As<QLineEdit>(object))
            edit->clear();
        else
            SetLines(target, {});
        return {};
    // Resize takes width and height; SetBounds takes left, top, width and height. A missing
    // argument gives rtBadArgument.
    case Member::Resize: Widget(object).resize(WholeArgument(arg(0)), WholeArgument(arg(1))); return {};
    case Member::SetBounds:
        Widget(object).setGeometry(WholeArgument(arg(0)), WholeArgument(arg(1)), WholeArgument(arg(2)), WholeArgument(arg(3)));
        return {};
    case Member::Raise: Widget(object).raise(); return {};
    case Member::Lower: Widget(object).lower(); return {};
    case Member::Repaint: Widget(object).repaint(); return {};
    case Member::Update: Widget(object).update(); return {};
    case Member::Copy:
    case Member::Cut:
    case Member::Paste: {
        const Member which = member;
        if (auto* edit = As<QLineEdit>(object)) {
            which == Member::Copy ? edit->copy() : which == Member::Cut ? edit->cut() : edit->paste();
        } else if (auto* memo = As<QPlainTextEdit>(object)) {
            which == Member::Copy ? memo->copy() : which == Member::Cut ? memo->cut() : memo->paste();
        } else {
            WrongKind();
        }
        return {};
    }
    case Member::Add: {
        // Add, Insert and Delete each read the whole list, change it and write it back with
        // SetLines. With 3 lines, Insert(3,"x") appends, while Delete(3) gives rtArrayRange.
        QStringList lines = LinesOf(target);
        lines << FromCp949(arg(0).asText());
        SetLines(target, lines);
        return {};
    }
    case Member::Insert: {
        QStringList lines = LinesOf(target);
        lines.insert(LineIndex(arg(0), static_cast<int>(lines.size()), true), FromCp949(arg(1).asText()));
        SetLines(target, lines);
        return {};
    }
    case Member::Delete: {
        QStringList lines = LinesOf(target);
        lines.removeAt(LineIndex(arg(0), static_cast<int>(lines.size())));
        SetLines(target, lines);
        return {};
    }
    case Member::ListLoad:
    case Member::ListSave:
    case Member::ListMove:
    case Member::ListExchange:
    case Member::ListValue:
    case Member::ListName:
    case Member::ListIndexOfName:
    case Member::ListEquals:
    case Member::ListAssign:
    case Member::ListAppend:
    case Member::ListBeginUpdate:
    // The remaining list methods are handled by textListCall on target, so bound and free lists
    // behave alike.
    case Member::ListEndUpdate: return textListCall(target, member, args);
    default:
        if (!readFallback)
            throw std::logic_error("a widget member without a handler");
        return memberGet(object, handle, member, args);
    }
}

} // namespace hanu::runtime::host
