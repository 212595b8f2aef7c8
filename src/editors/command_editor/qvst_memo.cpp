/*
 * Configures a QScintilla editor for command texts and puts its own key handling ahead of the
 * editor's. event claims owned keys at ShortcutOverride so application shortcuts cannot take them.
 * keyPressEvent then runs handleOwnKey; keys it declines reach QScintilla, and applyReplacement
 * runs before or after the keystroke depending on the key. While the input method composes, keys
 * go straight to QScintilla. markFault stores the line and report that the tooltip handler reads,
 * and bookmarks are invisible markers found again by their number.
 */
#include "editors/command_editor/qvst_memo.h"

#include "editors/command_editor/script_lexer.h"
#include "editors/command_editor/syntax/typing_rules.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <array>

namespace hanu::editors {
namespace {

constexpr int kTabWidth = 4;
constexpr int kIndentStep = 1;
constexpr int kRightMargin = 80;
constexpr int kFaultMarginWidth = 12;
constexpr int kBookmarks = 10;

// Shift with a digit gives these keys on the usual layouts; the bookmark chords read them
// as their digits.
constexpr std::array<int, kBookmarks> kShiftedDigits = {
    Qt::Key_ParenRight, Qt::Key_Exclam, Qt::Key_At,        Qt::Key_NumberSign, Qt::Key_Dollar,
    Qt::Key_Percent,    Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft,
};

// Plain digits map by their offset from Key_0, and shifted symbols map by their index; for
// example, Key_At gives 2. Any other key gives -1.
int DigitOf(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    for (int i = 0; i < kBookmarks; ++i)
        if (kShiftedDigits[static_cast<std::size_t>(i)] == key)
            return i;
    return -1;
}

// Compares the key together with all its modifiers as a one-key sequence, so Ctrl+Shift+K does not
// match Ctrl+K.
bool Is(const QKeyEvent& event, const QKeySequence& sequence) {
    return QKeySequence(event.keyCombination()) == sequence;
}

const QKeySequence& ChordStart() {
    static const QKeySequence sequence(QStringLiteral("Ctrl+K"));
    return sequence;
}

} // namespace

TQVSTMemo::TQVSTMemo(QWidget* parent) : QsciScintilla(parent) {
    // In UTF-8 mode positions are byte offsets into UTF-8 text, which the byte arithmetic in
    // lineBeforeCaret, insertAtCaret, applyReplacement and the find dialog relies on.
    setUtf8(true);
    setEolMode(EolWindows);
    lexer_ = new ScriptLexer(this);
    setLexer(lexer_);
    setTabWidth(kTabWidth);
    setIndentationWidth(kIndentStep);
    setIndentationsUseTabs(false);
    setAutoIndent(true);
    setEdgeMode(EdgeLine);
    setEdgeColumn(kRightMargin);
    setSelectionForegroundColor(Qt::white);
    setSelectionBackgroundColor(Qt::blue);
    setCaretLineVisible(false);
    // No gutters but the narrow margin of the fault marker.
    setMarginWidth(0, 0);
    // Margins 0 and 2 have zero width. Margin 1 shows only the fault marker, because its mask
    // holds only that marker's bit.
    setMarginWidth(2, 0);
    setMarginType(kFaultMargin, SymbolMargin);
    setMarginWidth(kFaultMargin, kFaultMarginWidth);
    setMarginMarkerMask(kFaultMargin, 1 << kFaultMarker);
    markerDefine(Circle, kFaultMarker);
    setMarkerBackgroundColor(Qt::red, kFaultMarker);
    setMarkerForegroundColor(Qt::red, kFaultMarker);
    // Invisible markers draw nothing but keep a line that follows edits, which is all a bookmark
    // needs.
    for (int i = 0; i < kBookmarks; ++i)
        markerDefine(Invisible, kFirstBookmarkMarker + i);
    indicatorDefine(SquiggleIndicator, kFaultIndicator);
    setIndicatorForegroundColor(Qt::red, kFaultIndicator);
    // Ctrl+Y deletes the line; redo moves to Ctrl+Shift+Z.
    QsciCommandSet* commands = standardCommands();
    if (QsciCommand* redo = commands->find(QsciCommand::Redo)) {
        redo->setKey(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z).toCombined());
        // With the alternate key cleared, Ctrl+Shift+Z is the only key bound to redo.
        redo->setAlternateKey(0);
    }
    if (QsciCommand* deleteLine = commands->find(QsciCommand::LineDelete))
        deleteLine->setKey(QKeyCombination(Qt::ControlModifier, Qt::Key_Y).toCombined());
    // Needed to receive inputMethodEvent for Korean composition.
    setAttribute(Qt::WA_InputMethodEnabled);
}

int TQVSTMemo::caretLine() const {
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    // getCursorPosition gives a 0-based line.
    return line + 1;
}

QByteArray TQVSTMemo::lineBeforeCaret() const {
    auto* self = const_cast<TQVSTMemo*>(this); // SendScintilla is not const
    const long caret = self->SendScintilla(SCI_GETCURRENTPOS);
    const long line = self->SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long start = self->SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    // The caret's byte offset within its line cuts the line's UTF-8 text. For example, caret 25 on
    // a line starting at 20 keeps 5 bytes.
    return text(static_cast<int>(line)).toUtf8().left(static_cast<qsizetype>(caret - start));
}

void TQVSTMemo::insertAtCaret(const QString& inserted, int caretOffset) {
    // One undo action covers both removing the selection and inserting. caretOffset counts bytes
    // from the insertion point, so inserting "()" with offset 1 leaves the caret between the
    // brackets.
    beginUndoAction();
    removeSelectedText();
    const long at = SendScintilla(SCI_GETCURRENTPOS);
    const QByteArray bytes = inserted.toUtf8();
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(at), bytes.constData());
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(at + caretOffset));
    endUndoAction();
}

void TQVSTMemo::markFault(int line, const QString& report) {
    // The old marker and the underline over the whole document go first, so a call with 0 or an
    // out-of-range line only clears.
    markerDeleteAll(kFaultMarker);
    SendScintilla(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(kFaultIndicator));
    SendScintilla(SCI_INDICATORCLEARRANGE, 0UL, SendScintilla(SCI_GETLENGTH));
    faultLine_ = line > 0 && line <= lines() ? line : 0;
    faultReport_ = faultLine_ ? report : QString();
    if (!faultLine_)
        return;
    markerAdd(faultLine_ - 1, kFaultMarker);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(faultLine_ - 1));
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(faultLine_ - 1));
    // The underline runs from the line's start to its end, excluding the line break.
    SendScintilla(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
}

void TQVSTMemo::setBookmark(int number) {
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    // Deleting first keeps each bookmark on one line only. The marker is kFirstBookmarkMarker plus
    // the number, so bookmark 3 uses marker 4.
    markerDeleteAll(kFirstBookmarkMarker + number);
    markerAdd(line, kFirstBookmarkMarker + number);
}

void TQVSTMemo::goToBookmark(int number) {
    const int line = markerFindNext(0, 1u << (kFirstBookmarkMarker + number));
    if (line >= 0)
        setCursorPosition(line, 0);
}

void TQVSTMemo::indentBlock(bool in) {
    int lineFrom = 0;
    int indexFrom = 0;
    int lineTo = 0;
    int indexTo = 0;
    getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    // With no selection, lineFrom comes back negative and only the caret's line is indented.
    if (lineFrom < 0) {
        getCursorPosition(&lineFrom, &indexFrom);
        lineTo = lineFrom;
    } else if (indexTo == 0 && lineTo > lineFrom) {
        --lineTo; // a selection ending at a line's start leaves that line alone
    }
    beginUndoAction();
    for (int line = lineFrom; line <= lineTo; ++line)
        in ? indent(line) : unindent(line);
    endUndoAction();
}

bool TQVSTMemo::ownsKey(const QKeyEvent& event) const {
    // While a Ctrl+K chord waits, the next key belongs to the memo, whatever it is.
    if (chordPending_)
        return true;
    const int key = event.key();
    // The keypad flag is dropped so that keypad digits work in the bookmark chords.
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier &&
        (key == Qt::Key_Q || key == Qt::Key_K || key == Qt::Key_P || key == Qt::Key_A || DigitOf(key) >= 0))
        return true;
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && DigitOf(key) >= 0)
        return true;
    if (mods == Qt::ControlModifier && otherMemoKey_ && key == otherMemoKey_)
        return true;
    // Insert is claimed with any modifiers, though handleOwnKey toggles overwrite only on plain
    // Insert; other Insert combinations fall through to QScintilla.
    return key == Qt::Key_Insert || (key == Qt::Key_Space && mods == Qt::ShiftModifier);
}

bool TQVSTMemo::event(QEvent* e) {
    // Accepting ShortcutOverride makes Qt deliver the key as a key press to this widget instead of
    // firing a shortcut.
    if (e->type() == QEvent::ShortcutOverride && ownsKey(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    // Tooltips are handled here only while a fault is marked; otherwise the base class handles
    // them.
    if (e->type() == QEvent::ToolTip && faultLine_) {
        auto* help = static_cast<QHelpEvent*>(e);
        const long position = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(help->pos().x()),
                                            static_cast<long>(help->pos().y()));
        const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
        // The report shows when the pointer is over the fault line, or within the fault margin's
        // width from the left edge, since margin 0 has zero width.
        if (line + 1 == faultLine_ || help->pos().x() < marginWidth(kFaultMargin))
            QToolTip::showText(help->globalPos(), faultReport_, this);
        else
            QToolTip::hideText();
        // The event counts as handled whether the tooltip was shown or hidden.
        return true;
    }
    return QsciScintilla::event(e);
}

bool TQVSTMemo::handleOwnKey(QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (chordPending_) {
        chordPending_ = false;
        if (key == Qt::Key_I || key == Qt::Key_U)
            indentBlock(key == Qt::Key_I);
        return true;
    }
    if (Is(event, ChordStart())) {
        chordPending_ = true;
        return true;
    }
    if (key == Qt::Key_Space && mods == Qt::ShiftModifier)
        return true; // the input method's own switch: nothing is typed
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        setOverwriteMode(!overwriteMode());
        emit overwriteToggled(overwriteMode());
        return true;
    }
    // The other-memo arrow counts only with Ctrl alone.
    if (mods == Qt::ControlModifier && otherMemoKey_ && key == otherMemoKey_) {
        emit otherMemoRequested();
        return true;
    }
    // Ctrl+Shift+digit sets a bookmark. It is tested before the Ctrl-only branch, which would
    // otherwise read the same digit as a jump.
    if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && DigitOf(key) >= 0) {
        setBookmark(DigitOf(key));
        return true;
    }
    // Everything below needs exactly Ctrl.
    if (mods != Qt::ControlModifier)
        return false;
    if (DigitOf(key) >= 0) {
        goToBookmark(DigitOf(key));
        return true;
    }
    switch (key) {
    case Qt::Key_Q: emit completionRequested(); return true;
    case Qt::Key_A: selectAll(); return true;
    case Qt::Key_P: emit printSelectionRequested(); return true;
    default: return false;
    }
}

void TQVSTMemo::keyPressEvent(QKeyEvent* event) {
    // Nothing fires while the input method composes a syllable: the keys are its own.
    if (composing_) {
        // Composition keys go to QScintilla without the memo's shortcuts or replacements.
        QsciScintilla::keyPressEvent(event);
        return;
    }
    if (handleOwnKey(*event)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Return, Enter, Tab and a typed space are break or blank keys.
    const bool isBreakOrBlank = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                                event->key() == Qt::Key_Tab || typed == QStringLiteral(" ");
    const bool triggers =
        isBreakOrBlank || (typed.size() == 1 && syntax::TriggersReplacement(typed.front().unicode()));
    // Break and blank keys apply the replacement before the key is inserted, so the word before
    // the caret is settled first. With a selection they skip it, because the key overwrites the
    // selection.
    if (triggers && isBreakOrBlank && !hasSelectedText())
        applyReplacement();
    QsciScintilla::keyPressEvent(event);
    // Other trigger characters apply it after insertion, so the typed character is part of the
    // text that ReplacementBefore reads.
    if (triggers && !isBreakOrBlank)
        applyReplacement();
    // Emitted after every key that reaches QScintilla, since the editor's own caret notice waits
    // for a paint.
    emit caretMoved();
}

void TQVSTMemo::applyReplacement() {
    const QByteArray before = lineBeforeCaret();
    // Receives the UTF-8 bytes up to the caret. When it finds something, it returns the byte
    // length of the tail to replace and the new text.
    const auto replacement = syntax::ReplacementBefore(std::string_view(before.constData(), before.size()));
    if (!replacement)
        return;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    // For example, caret 30 and length 2 replace bytes 28 to 30, and the caret moves to 28 plus
    // the new text's size.
    const long start = caret - static_cast<long>(replacement->length);
    SendScintilla(SCI_SETTARGETSTART, static_cast<unsigned long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<unsigned long>(caret));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(replacement->text.size()), replacement->text.c_str());
    SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(start + static_cast<long>(replacement->text.size())));
}

void TQVSTMemo::inputMethodEvent(QInputMethodEvent* event) {
    // A non-empty preedit means a syllable is composing, and a commit with an empty preedit ends
    // it. Any input method event cancels a pending Ctrl+K chord.
    composing_ = !event->preeditString().isEmpty();
    chordPending_ = false;
    QsciScintilla::inputMethodEvent(event);
    emit caretMoved();
}

} // namespace hanu::editors
