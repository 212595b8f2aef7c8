// The members of single classes of controls: edits and memos (read-only, password echo, the
// byte limit, the selection in bytes, wrapping, scroll bars, Enter and Tab, finding text),
// list and combo boxes (selection, sorting, columns, the drop-down), check boxes' field
// values, labels (transparency, size following the text, shadow), panels (outer bevel, tile
// picture), buttons (glyph, its place and count, the button kind) and menu items' shortcuts.
// Settings Qt keeps no value for are kept on the object (HostObject::kept), starting from the
// object's stored properties.
#include "runtime/host/program_runner.h"

#include "components/captioned_area.h"
#include "components/property_readers.h"
#include "components/qt_text.h"
#include "objects/object_kind.h"
#include "objects/shortcut_text.h"
#include "platform/codepage.h"
#include "runtime/core/vm/run_error.h"
#include "runtime/host/colors.h"
#include "runtime/host/member_arguments.h"
#include "runtime/host/text_bytes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBlock>
#include <QValidator>
#include <iterator>

namespace hanu::runtime::host {
namespace {

namespace kind = objects::kind;
using components::FromCp949;
using components::ToCp949;
using core::RunError;
using Member = core::MemberId;

// Casts the object's widget to T and throws rtBadCast when it is missing or of another class.
// Every member that needs a particular control goes through it.
template <typename T> T& As(const HostObject& object) {
    auto* widget = qobject_cast<T*>(object.widget.data());
    if (!widget)
        throw RunError(core::rtBadCast);
    return *widget;
}

// The stored property a kept member starts from, and its value when the object stores none.
struct KeptStart {
    // The member whose kept value this entry starts.
    Member member;
    // The name of the stored property read from the object's model when the model has it.
    const char* property;
    // Chooses which model getter is used: GetBoolean, GetInteger or GetText.
    enum Kind { Flag, Number, Text } kind;
    // Used only when the property is not stored. A Flag is true when this is nonzero, and a Text
    // entry ignores it and starts as an empty string.
    double fallback;
};
// keptValue searches this table in order for the member. A kept member missing from it throws
// std::logic_error when first read or written.
constexpr KeptStart kKeptStarts[] = {
    {Member::CaptionLeftActive, "CaptionColorLeftActive", KeptStart::Number, 0x808000},
    {Member::CaptionLeftInactive, "CaptionColorLeftInactive", KeptStart::Number, -2147483645.0},
    {Member::CaptionRightActive, "CaptionColorRightActive", KeptStart::Number, -2147483646.0},
    {Member::CaptionRightInactive, "CaptionColorRightInactive", KeptStart::Number, 0},
    {Member::StandardColors, "StandardColors", KeptStart::Flag, 0},
    {Member::Scaled, "Scaled", KeptStart::Flag, 1},
    {Member::WindowFrame, "BorderStyle", KeptStart::Number, 2},
    {Member::WindowStyle, "FormStyle", KeptStart::Number, 0},
    {Member::MaxLength, "MaxLength", KeptStart::Number, 0},
    {Member::HideSelection, "HideSelection", KeptStart::Flag, 1},
    {Member::ScrollBars, "ScrollBars", KeptStart::Number, 0},
    {Member::WantReturns, "WantReturns", KeptStart::Flag, 1},
    {Member::WantTabs, "WantTabs", KeptStart::Flag, 0},
    {Member::Sorted, "Sorted", KeptStart::Flag, 0},
    {Member::Columns, "Columns", KeptStart::Number, 0},
    {Member::ComboStyle, "Style", KeptStart::Number, 0},
    {Member::ValueChecked, "ValueChecked", KeptStart::Text, 0},
    {Member::ValueUnchecked, "ValueUnchecked", KeptStart::Text, 0},
    {Member::Transparent, "Transparent", KeptStart::Flag, 0},
    {Member::AutoSize, "AutoSize", KeptStart::Flag, 0},
    {Member::ShadowColor, "ShadowColor", KeptStart::Number, -2147483632.0},
    {Member::BevelOuter, "BevelOuter", KeptStart::Number, 2},
    {Member::TileAligned, "Center", KeptStart::Flag, 0},
    {Member::GlyphLayout, "Layout", KeptStart::Number, 0},
    {Member::GlyphCount, "NumGlyphs", KeptStart::Number, 1},
    {Member::ButtonKind, "Kind", KeptStart::Number, 0},
    // Frames and strips (frame_members.cpp).
    {Member::PanelBevelInner, "BevelInner", KeptStart::Number, 0},
    {Member::PanelBevelWidth, "BevelWidth", KeptStart::Number, 1},
    {Member::PanelBorderWidth, "BorderWidth", KeptStart::Number, 0},
    {Member::ButtonMargin, "Margin", KeptStart::Number, -1},
    {Member::ButtonSpacing, "Spacing", KeptStart::Number, 4},
    {Member::SplitterMinSize, "MinSize", KeptStart::Number, 30},
    {Member::DockTransparent, "BackgroundTransparent", KeptStart::Flag, 0},
    {Member::DockFlatToolbars, "FlatToolbars", KeptStart::Flag, 0},
    {Member::ToolbarCloseButton, "CloseButton", KeptStart::Flag, 1},
    {Member::ToolbarDragHandle, "DragHandle", KeptStart::Flag, 1},
    {Member::ToolbarFullSize, "FullSize", KeptStart::Flag, 0},
    // Printing a window (rich_text_members.cpp): ㅇㅇ화면동일.
    {Member::WindowPrintScale, "PrintScale", KeptStart::Number, 1},
    // The OLE placeholder's settings (ole_members.cpp): ㅋㅇ삽입, ㅅㅇ더블클릭.
    {Member::OleAllowInPlace, "AllowInPlace", KeptStart::Flag, 1},
    {Member::OleIconic, "Iconic", KeptStart::Flag, 0},
    {Member::OleModified, "Modified", KeptStart::Flag, 0},
    {Member::OleSizeMode, "SizeMode", KeptStart::Number, 0},
    {Member::OleAutoActivate, "AutoActivate", KeptStart::Number, 2},
};

// ㅂㅈ… button kinds: the modal result each sets (ㅂㅈ사용자형 and ㅂㅈ닫기 set none).
constexpr int kKindOk = 1;
constexpr int kKindCancel = 2;
constexpr int kKindClose = 6;
// Indexed by button kind, with 0 meaning no modal result is set. Kind 1 gives 1, kind 2 gives 2,
// and kind 6, kKindClose, gives 0.
constexpr double kKindResults[] = {0, 1, 2, 0, 6, 7, 0, 3, 4, 5, 8};
// ㄱㅇ우: the glyph right of the caption.
constexpr int kGlyphRight = 1;
// ㄳ무효, ㄳ음각, ㄳ양각.
constexpr int kBevelLowered = 1;
constexpr int kBevelRaised = 2;
// ㅋㅇ펴읽기: a combo box the user cannot type into.
constexpr int kComboReadOnly = 2;
// ㅅㅇ수평 1, 수직 2 as bits.
constexpr int kScrollHorizontal = 1;
// The two bits combine, so 3 asks for both bars.
constexpr int kScrollVertical = 2;

// An edit keeps its text within a number of bytes (0: no limit) as the user types.
class ByteLimit final : public QValidator {
public:
    ByteLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    // Returning Invalid makes the line edit refuse the change, so typing past the limit is
    // rejected rather than cut. A limit of 0 or less accepts everything.
    State validate(QString& input, int&) const override {
        return limit_ <= 0 || ByteLength(input) <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

// A memo drops what the user typed beyond its byte limit.
void KeepMemoWithin(QPlainTextEdit& memo, int limit, int position, int added) {
    // Nothing is done without a limit or when the change added nothing. This also stops the
    // contentsChange that each removal below raises, because it reports nothing added.
    if (limit <= 0 || added <= 0)
        return;
    QTextDocument& document = *memo.document();
    // Characters are removed one at a time from the end of the inserted run, backwards, until the
    // text fits or the run is gone. Text outside the run is never touched. If each letter counts
    // one byte, pasting "abcd" into 8 bytes under a limit of 10 removes "d", then "c".
    int end = position + added;
    while (end > position && ByteLength(document.toPlainText()) > limit) {
        QTextCursor cursor(&document);
        cursor.setPosition(end - 1);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        --end;
    }
}

// The scroll bars (ㅅㅇ…) of a memo, always shown, or of a grid, shown when its cells need them.
void ApplyScrollBars(QAbstractScrollArea& area, int bars) {
    // A memo keeps its chosen bars always visible, while any other scroll area shows them only
    // when needed. A bar whose bit is clear is always off.
    const Qt::ScrollBarPolicy shown =
        qobject_cast<QPlainTextEdit*>(&area) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    area.setHorizontalScrollBarPolicy((bars & kScrollHorizontal) ? shown : Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy((bars & kScrollVertical) ? shown : Qt::ScrollBarAlwaysOff);
}

void ApplyHideSelection(QWidget& widget, bool hide) {
    // Hiding sets the inactive highlight to the inactive base and text colours, so a selection
    // disappears when the widget loses focus. Showing restores the style's standard active
    // highlight colours.
    QPalette palette = widget.palette();
    const QPalette standard = widget.style()->standardPalette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     hide ? palette.color(QPalette::Inactive, QPalette::Base) : standard.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     hide ? palette.color(QPalette::Inactive, QPalette::Text)
                          : standard.color(QPalette::Active, QPalette::HighlightedText));
    widget.setPalette(palette);
}

// A list box with columns shows its items flowing down and on into the next column.
void ApplyColumns(QListWidget& list, int columns) {
    // Items flow top to bottom and wrap only when columns > 0. The grid width is the viewport
    // width divided by the columns, and at least 1: 300 pixels and 3 columns give 100.
    list.setFlow(QListView::TopToBottom);
    list.setWrapping(columns > 0);
    list.setResizeMode(QListView::Adjust);
    // The row height comes from the first row when the list has one, otherwise from the font's
    // line height.
    const int rowHeight = list.sizeHintForRow(0) > 0 ? list.sizeHintForRow(0) : list.fontMetrics().height();
    // With 0 columns an empty QSize clears the grid. The width is computed once, at the viewport
    // width of this call.
    list.setGridSize(columns > 0 ? QSize(std::max(1, list.viewport()->width() / columns), rowHeight) : QSize());
}

void ApplyOuterBevel(components::CaptionedArea& area, int bevel) {
    using Outline = components::CaptionedArea::Outline;
    // Only 2 (raised) and 1 (lowered) change the outline; any other value gives none.
    area.setOutline(bevel == kBevelRaised ? Outline::Raised : bevel == kBevelLowered ? Outline::Sunken : Outline::None);
}

// The glyph a button shows: the first of the images its picture is split into.
QPixmap GlyphImage(const QImage& picture, int count) {
    // A null picture gives an empty pixmap, which the caller turns into no icon.
    if (picture.isNull())
        return {};
    // A count below 1 is treated as 1, and the slice is at least 1 pixel wide. A 64-pixel picture
    // with 4 glyphs gives a 16-pixel glyph.
    const int parts = std::max(1, count);
    return QPixmap::fromImage(picture.copy(0, 0, std::max(1, picture.width() / parts), picture.height()));
}

// A byte position of a text as the language counts it (lines joined by CR LF) ↔ Qt's.
int BytePosition(const QString& text, int position) { return ByteLength(text.left(position)); }

} // namespace

void ProgramRunner::initControl(HostObject& object) {
    // Menu items carry an action, and their stored ShortCut is turned into text and set on the
    // action. A stored value of 0 sets nothing.
    if (object.action && object.model && object.model->HasProperty("ShortCut")) {
        const std::string text = objects::ShortCutText(object.model->GetInteger("ShortCut"));
        if (object.model->GetInteger("ShortCut") != 0)
            object.action->setShortcut(QKeySequence(FromCp949(text), QKeySequence::PortableText));
    }
    // Everything after this needs a widget, so actions without one stop here.
    if (!object.widget)
        return;
    // The frame settings are applied before the settings of each kind of control.
    initFrame(object);
    switch (object.kind) {
    case kind::Edit:
    case kind::Memo:
        applyByteLimit(object);
        // Only a true value changes the palette; false leaves the widget's own palette as it is.
        if (keptValue(object, Member::HideSelection).asTruth())
            ApplyHideSelection(*object.widget, true);
        if (auto* memo = qobject_cast<QPlainTextEdit*>(object.widget.data())) {
            ApplyScrollBars(*memo, static_cast<int>(keptValue(object, Member::ScrollBars).asNumber()));
            memo->setTabChangesFocus(!keptValue(object, Member::WantTabs).asTruth());
        }
        break;
    case kind::StringGrid:
    case kind::DBGrid:
        if (auto* area = qobject_cast<QAbstractScrollArea*>(object.widget.data()))
            ApplyScrollBars(*area, static_cast<int>(keptValue(object, Member::ScrollBars).asNumber()));
        break;
    case kind::ListBox:
    case kind::ComboBox:
        // A list box turns sorting on. A combo box has its model sorted once, by column 0.
        if (keptValue(object, Member::Sorted).asTruth()) {
            if (auto* list = qobject_cast<QListWidget*>(object.widget.data()))
                list->setSortingEnabled(true);
            else if (auto* combo = qobject_cast<QComboBox*>(object.widget.data()))
                combo->model()->sort(0);
        }
        if (auto* combo = qobject_cast<QComboBox*>(object.widget.data())) {
            // The combo box is editable unless its style equals kComboReadOnly.
            combo->setEditable(keptValue(object, Member::ComboStyle).asNumber() != kComboReadOnly);
            if (object.model && object.model->HasProperty("DropDownCount"))
                combo->setMaxVisibleItems(std::max(1, static_cast<int>(object.model->GetInteger("DropDownCount"))));
        }
        break;
    case kind::BitBtn: applyButtonKind(object); break;
    case kind::MediaPlayer:
    case kind::AniGif: initMedia(object); break;
    default: break;
    }
}

Value ProgramRunner::keptValue(HostObject& object, Member member) {
    // The first read copies the start value into object.kept, and every later read returns that
    // copy. A stored property that changes afterwards is not seen.
    if (const auto found = object.kept.find(member); found != object.kept.end())
        return found->second;
    for (const KeptStart& start : kKeptStarts) {
        if (start.member != member)
            continue;
        Value value;
        const bool stored = object.model && object.model->HasProperty(start.property);
        switch (start.kind) {
        case KeptStart::Flag:
            // With no stored property, a Flag is true exactly when its fallback is nonzero, so
            // Scaled starts true and Sorted false.
            value = Value::truth(stored ? object.model->GetBoolean(start.property) : start.fallback != 0);
            break;
        case KeptStart::Number:
            value = Value::number(stored ? static_cast<double>(object.model->GetInteger(start.property)) : start.fallback);
            break;
        // A Text member with no stored property starts as an empty string.
        case KeptStart::Text: value = Value::text(stored ? object.model->GetText(start.property) : std::string()); break;
        }
        return object.kept.emplace(member, value).first->second;
    }
    // Reached only for a member that has no entry in kKeptStarts.
    throw std::logic_error("a kept member without a start");
}

Value ProgramRunner::keptMember(HostObject& object, Member member, const Value* assigned,
                                const std::function<void(const Value&)>& apply) {
    if (!assigned)
        return keptValue(object, member);
    keptValue(object, member); // a member without a start is a fault, found on the first write too
    // The written value replaces the kept one whatever its type; conversion is left to apply and
    // to readers.
    object.kept[member] = *assigned;
    // Members that are only remembered, such as WantReturns, pass an empty apply, and their value
    // is read elsewhere.
    if (apply)
        apply(*assigned);
    return {};
}

void ProgramRunner::applyByteLimit(HostObject& object) {
    // The limit always comes from the kept MaxLength, so a change only takes effect when this
    // function runs again.
    const int limit = static_cast<int>(keptValue(object, Member::MaxLength).asNumber());
    if (auto* edit = qobject_cast<QLineEdit*>(object.widget.data())) {
        // The old validator is deleted before the new one is installed, so repeated calls do not
        // pile validators up.
        delete edit->validator();
        edit->setValidator(limit > 0 ? new ByteLimit(limit, edit) : nullptr);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object.widget.data())) {
        // Every contentsChange connection from this document to the runner is cut first, so a
        // changed limit does not leave an old lambda in place.
        QObject::disconnect(memo->document(), &QTextDocument::contentsChange, this, nullptr);
        if (limit > 0) {
            // The QPointer lets the lambda skip a memo that has already been destroyed.
            QPointer<QPlainTextEdit> target = memo;
            connect(memo->document(), &QTextDocument::contentsChange, this, [target, limit](int at, int, int added) {
                if (target)
                    KeepMemoWithin(*target, limit, at, added);
            });
        }
    }
}

void ProgramRunner::applyButtonKind(HostObject& object) {
    // As throws rtBadCast for any widget that is not a QPushButton.
    auto& button = As<QPushButton>(object);
    const int buttonKind = static_cast<int>(keptValue(object, Member::ButtonKind).asNumber());
    // Only kinds inside the table with a nonzero entry set modalResult. Other kinds leave the
    // previous modalResult as it was.
    if (buttonKind > 0 && buttonKind < static_cast<int>(std::size(kKindResults)) && kKindResults[buttonKind] != 0)
        object.modalResult = kKindResults[buttonKind];
    // Only the OK kind makes the button the default, so changing the kind away from OK clears it.
    button.setDefault(buttonKind == kKindOk);
    // Every QShortcut child of the button is deleted, so leaving the cancel kind removes Esc and
    // reapplying cancel does not add a second one.
    for (QShortcut* old : button.findChildren<QShortcut*>())
        delete old;
    if (buttonKind == kKindCancel) {
        // Esc anywhere in the window presses the cancel button.
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &button);
        escape->setContext(Qt::WindowShortcut);
        QPointer<QPushButton> target = &button;
        connect(escape, &QShortcut::activated, this, [target] {
            // Esc clicks the button only while it is enabled and visible.
            if (target && target->isEnabled() && target->isVisible())
                target->click();
        });
    }
}

bool ProgramRunner::closesItsWindow(const HostObject& object) {
    // Reads the kept value or the stored Kind directly, without keptValue, so this const check
    // never adds a kept entry.
    const auto found = object.kept.find(Member::ButtonKind);
    const bool stored = object.model && object.model->HasProperty("Kind");
    const double buttonKind = found != object.kept.end() ? found->second.asNumber()
                              : stored                   ? static_cast<double>(object.model->GetInteger("Kind"))
                                                         : 0;
    // True only for a BitBtn whose kind is kKindClose, 6.
    return object.kind == kind::BitBtn && buttonKind == kKindClose;
}

bool ProgramRunner::memoPassesEnter(HostObject& object) {
    // WantReturns starts true from kKeptStarts, so a memo passes Enter on only after it is written
    // false or stored false.
    return object.kind == kind::Memo && !keptValue(object, Member::WantReturns).asTruth();
}

Value ProgramRunner::controlMember(HostObject& object, ObjectHandle handle, Member member, MemberMode mode,
                                   std::span<const Value> args, const Value* assigned) {
    // Forms are handled entirely by windowMember.
    if (object.kind == kind::Form)
        return windowMember(object, handle, member, mode, args, assigned);
    const bool set = mode == MemberMode::Set;
    // A member Qt keeps no value for: read it, or keep what was written and apply it.
    const auto kept = [&](const std::function<void(const Value&)>& apply) {
        // The assigned value reaches keptMember only in Set mode; every other mode reads.
        return keptMember(object, member, set ? assigned : nullptr, apply);
    };
    switch (member) {
    // Edits and memos.
    case Member::ReadOnly:
        // A memo is tried first. Any other widget must be a QLineEdit, or As throws rtBadCast.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(object.widget.data())) {
            if (set)
                memo->setReadOnly(assigned->asTruth());
            return set ? Value() : Value::truth(memo->isReadOnly());
        }
        if (set)
            As<QLineEdit>(object).setReadOnly(assigned->asTruth());
        return set ? Value() : Value::truth(As<QLineEdit>(object).isReadOnly());
    case Member::Password: {
        auto& edit = As<QLineEdit>(object);
        if (set)
            edit.setEchoMode(assigned->asTruth() ? QLineEdit::Password : QLineEdit::Normal);
        return set ? Value() : Value::truth(edit.echoMode() == QLineEdit::Password);
    }
    case Member::MaxLength:
    case Member::MaxTextLength: {
        // Both names are one value.
        if (!set)
            return keptValue(object, Member::MaxLength);
        keptValue(object, Member::MaxLength);
        // A negative write is stored as 0, meaning no limit, and the limit is installed again at
        // once.
        object.kept[Member::MaxLength] = Value::number(std::max(0, WholeArgument(*assigned)));
        applyByteLimit(object);
        return {};
    }
    // Selection positions and lengths are counted in bytes of the text. BytePosition and
    // CharacterPosition convert them to and from Qt character positions.
    case Member::SelStart:
    case Member::SelLength:
    case Member::ClearSelection: {
        if (auto* edit = qobject_cast<QLineEdit*>(object.widget.data())) {
            const QString text = edit->text();
            // Without a selection the start is the cursor and the length is 0.
            const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
            if (member == Member::ClearSelection) {
                edit->del();
                return {};
            }
            if (!set)
                return Value::number(member == Member::SelStart ? BytePosition(text, start)
                                                                : ByteLength(text.mid(start, length)));
            // Writing SelStart moves the cursor and drops the selection. Writing SelLength keeps
            // the start: with text "abc", start 1 and length 2, it selects up to
            // CharacterPosition(text, 3), if each letter counts one byte.
            const int bytes = std::max(0, WholeArgument(*assigned));
            if (member == Member::SelStart)
                edit->setCursorPosition(CharacterPosition(text, bytes));
            else
                edit->setSelection(start, CharacterPosition(text, BytePosition(text, start) + bytes) - start);
            return {};
        }
        // A widget that is neither a line edit nor a memo throws rtBadCast.
        auto& memo = As<QPlainTextEdit>(object);
        const QString text = memo.toPlainText();
        QTextCursor cursor = memo.textCursor();
        if (member == Member::ClearSelection) {
            cursor.removeSelectedText();
            memo.setTextCursor(cursor);
            return {};
        }
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        if (!set)
            return Value::number(member == Member::SelStart ? BytePosition(text, start)
                                                            : BytePosition(text, end) - BytePosition(text, start));
        const int bytes = std::max(0, WholeArgument(*assigned));
        if (member == Member::SelStart) {
            cursor.setPosition(CharacterPosition(text, bytes));
        } else {
            // The anchor goes to the start and the cursor extends by the given bytes, measured
            // from the start's byte position.
            cursor.setPosition(start);
            cursor.setPosition(CharacterPosition(text, BytePosition(text, start) + bytes), QTextCursor::KeepAnchor);
        }
        memo.setTextCursor(cursor);
        return {};
    }
    case Member::HideSelection:
        // Applying false restores the style's standard highlight colours, not any earlier custom
        // ones.
        return kept([&](const Value& value) { ApplyHideSelection(*object.widget, value.asTruth()); });
    case Member::WordWrap: {
        auto& memo = As<QPlainTextEdit>(object);
        if (set)
            memo.setLineWrapMode(assigned->asTruth() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        return set ? Value() : Value::truth(memo.lineWrapMode() != QPlainTextEdit::NoWrap);
    }
    case Member::ScrollBars:
        // Written values go through WholeArgument and are read as the bits 1 and 2.
        return kept([&](const Value& value) { ApplyScrollBars(As<QAbstractScrollArea>(object), WholeArgument(value)); });
    // This value is only remembered; memoPassesEnter reads it.
    case Member::WantReturns: return kept({});
    case Member::WantTabs:
        // True lets Tab be typed into the memo; false makes Tab move the focus.
        return kept([&](const Value& value) { As<QPlainTextEdit>(object).setTabChangesFocus(!value.asTruth()); });
    case Member::MemoFind: {
        // The search runs over the CP949 text with CR LF line ends, so its result counts bytes the
        // same way SelStart does. Arguments 0 to 4 are passed straight to FindBytes.
        const std::string text = ToCp949(As<QPlainTextEdit>(object).toPlainText());
        return Value::number(FindBytes(WithCrLf(text), ArgumentAt(args, 0).asText(), WholeArgument(ArgumentAt(args, 1)),
                                       WholeArgument(ArgumentAt(args, 2)), ArgumentAt(args, 3).asTruth(),
                                       ArgumentAt(args, 4).asTruth()));
    }

    // List and combo boxes.
    case Member::MultiSelect: {
        auto& list = As<QListWidget>(object);
        if (set)
            list.setSelectionMode(assigned->asTruth() ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
        // Reads true only for ExtendedSelection, the mode a true write sets.
        return set ? Value() : Value::truth(list.selectionMode() == QAbstractItemView::ExtendedSelection);
    }
    case Member::SelCount:
        // A write throws rtReadOnly.
        if (set)
            throw RunError(core::rtReadOnly);
        return Value::number(static_cast<double>(As<QListWidget>(object).selectedItems().size()));
    case Member::Selected: {
        auto& list = As<QListWidget>(object);
        if (!set)
            return Value::truth(!list.selectedItems().isEmpty());
        // A write gives a row number: that row alone becomes selected. A row outside 0..count-1
        // throws rtArrayRange.
        const int row = WholeArgument(*assigned);
        if (row < 0 || row >= list.count())
            throw RunError(core::rtArrayRange);
        list.clearSelection();
        list.item(row)->setSelected(true);
        return {};
    }
    case Member::Sorted:
        return kept([&](const Value& value) {
            // A list box turns sorting on or off and sorts at once when it is on. A combo box is
            // sorted once when true, and false leaves its current order.
            if (auto* list = qobject_cast<QListWidget*>(object.widget.data())) {
                list->setSortingEnabled(value.asTruth());
                if (value.asTruth())
                    list->sortItems();
            } else if (value.asTruth()) {
                As<QComboBox>(object).model()->sort(0);
            }
        });
    case Member::Columns:
        // Negative column counts are stored as written but applied as 0.
        return kept([&](const Value& value) { ApplyColumns(As<QListWidget>(object), std::max(0, WholeArgument(value))); });
    case Member::DropDownCount: {
        auto& combo = As<QComboBox>(object);
        if (set)
            combo.setMaxVisibleItems(std::max(1, WholeArgument(*assigned)));
        return set ? Value() : Value::number(combo.maxVisibleItems());
    }
    case Member::DroppedDown: {
        auto& combo = As<QComboBox>(object);
        if (!set)
            return Value::truth(combo.view()->isVisible());
        assigned->asTruth() ? combo.showPopup() : combo.hidePopup();
        return {};
    }
    case Member::SelectText:
        // Only an editable combo box has a line edit; otherwise the member does nothing.
        if (QLineEdit* edit = As<QComboBox>(object).lineEdit())
            edit->selectAll();
        return {};
    case Member::ComboStyle:
        return kept([&](const Value& value) { As<QComboBox>(object).setEditable(WholeArgument(value) != kComboReadOnly); });

    // Check boxes: the field values meaning checked and unchecked when bound.
    case Member::ValueChecked:
    // Both values are only remembered for use when the check box is bound to a field.
    case Member::ValueUnchecked: return kept({});

    // Labels.
    case Member::Transparent:
        return kept([&](const Value& value) {
            // A transparent label stops filling its background, so what is behind it shows
            // through.
            object.widget->setAutoFillBackground(!value.asTruth());
            object.widget->update();
        });
    case Member::AutoSize:
        return kept([&](const Value& value) {
            // Size is adjusted once, when the value is written true. Writing false leaves the
            // current size.
            if (value.asTruth())
                object.widget->adjustSize();
        });
    // The apply ignores its argument because applyShadow reads the kept colour, which keptMember
    // has already stored.
    case Member::ShadowColor: return kept([&](const Value&) { applyShadow(object); });

    // Panels.
    case Member::BevelOuter:
        return kept([&](const Value& value) {
            // Written values pass through WholeArgument before the outline is chosen.
            ApplyOuterBevel(As<components::CaptionedArea>(object), WholeArgument(value));
        });
    case Member::Tile: {
        auto& area = As<components::CaptionedArea>(object);
        if (!set) {
            // A read returns a new bitmap object holding the area's current picture.
            auto copy = std::make_shared<Surface>();
            copy->image = area.picture();
            return Value::object(boundAuxiliary("TBitmap", handle, std::move(copy)));
        }
        HostObject* from = record(assigned->asObject());
        // The written value must be a live object record, or rtNoObject is thrown.
        if (!from || !from->live)
            throw RunError(core::rtNoObject);
        if (from->surface)
            from->surface->finish();
        // An object without a surface clears the picture. The placement follows TileAligned: true
        // tiles, false sets it at the top left.
        area.setPicture(from->surface ? from->surface->image : QImage(), keptValue(object, Member::TileAligned).asTruth()
                                                  ? components::CaptionedArea::Placement::Tile
                                                  : components::CaptionedArea::Placement::TopLeft);
        return {};
    }
    case Member::TileAligned:
        return kept([&](const Value& value) {
            auto& area = As<components::CaptionedArea>(object);
            // The current picture is set again with the new placement.
            area.setPicture(area.picture(), value.asTruth() ? components::CaptionedArea::Placement::Tile
                                                            : components::CaptionedArea::Placement::TopLeft);
        });

    // Buttons.
    case Member::Glyph: {
        auto& button = As<QPushButton>(object);
        // The first access makes a surface seeded from the current icon at the icon size. Its
        // changed callback recuts the glyph from the first slice, reading GlyphCount at the time
        // of the call.
        if (!object.surface) {
            // The glyph as a picture: drawing on it or loading into it changes the button.
            object.surface = std::make_shared<Surface>();
            object.surface->image = button.icon().isNull() ? QImage() : button.icon().pixmap(button.iconSize()).toImage();
            QPointer<QPushButton> target = &button;
            Surface* raw = object.surface.get();
            HostObject* self = &object;
            object.surface->changed = [this, target, raw, self] {
                if (!target)
                    return;
                const QPixmap glyph = GlyphImage(raw->image, static_cast<int>(keptValue(*self, Member::GlyphCount).asNumber()));
                target->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
                if (!glyph.isNull())
                    target->setIconSize(glyph.size());
            };
        }
        // In Set mode the assigned picture goes to boundPicture; otherwise the bound picture is
        // returned.
        return boundPicture("TBitmap", handle, object.surface, set ? assigned : nullptr);
    }
    case Member::GlyphLayout:
        return kept([&](const Value& value) {
            // 1 puts the glyph right of the caption by laying the button out right to left; any
            // other value lays it out left to right.
            As<QPushButton>(object).setLayoutDirection(WholeArgument(value) == kGlyphRight ? Qt::RightToLeft
                                                                                          : Qt::LeftToRight);
        });
    case Member::GlyphCount:
        return kept([&](const Value&) {
            // Refreshing the surface recuts the glyph with the new count. Before Glyph is first
            // used there is no surface and nothing happens.
            if (object.surface)
                object.surface->refresh();
        });
    // Reapplies the modal result, the default flag and the Esc shortcut for the new kind.
    case Member::ButtonKind: return kept([&](const Value&) { applyButtonKind(object); });

    // Menu items.
    case Member::ShortCut: {
        // Only menu items carry an action, so other objects throw rtBadCast.
        if (!object.action)
            throw RunError(core::rtBadCast);
        if (!set)
            return Value::text(ToCp949(object.action->shortcut().toString(QKeySequence::PortableText)));
        object.action->setShortcut(QKeySequence(FromCp949(assigned->asText()), QKeySequence::PortableText));
        return {};
    }
    // Any member not listed for controls throws rtBadCast.
    default: throw RunError(core::rtBadCast);
    }
}

void ProgramRunner::applyShadow(HostObject& object) {
    // Only labels that have a widget get a shadow.
    if (object.kind != kind::Label || !object.widget)
        return;
    if (!object.common.ctl3D) {
        // With ctl3D off the effect is removed.
        object.widget->setGraphicsEffect(nullptr);
        return;
    }
    // A one-pixel offset with no blur gives a hard shadow in the kept colour. setGraphicsEffect
    // deletes any effect the widget had before.
    auto* shadow = new QGraphicsDropShadowEffect(object.widget);
    shadow->setOffset(1, 1);
    shadow->setBlurRadius(0);
    shadow->setColor(ToColor(keptValue(object, Member::ShadowColor).asNumber()));
    object.widget->setGraphicsEffect(shadow);
}

} // namespace hanu::runtime::host
