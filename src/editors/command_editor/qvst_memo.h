// TQVSTMemo: one edit area of the command editor, a QScintilla editor set up for command
// texts (highlighting, tab 4, indent step 1, auto-indent, right margin at 80, white on
// blue selection) with the editor's own keys: Ctrl+Q completion, Ctrl+K I / Ctrl+K U
// block indent, bookmarks Ctrl+Shift+0…9 / Ctrl+0…9, Ctrl+Y deletes the line, Insert
// toggles overwrite, and the automatic replacements as certain characters are typed.
// Korean comes through the platform's input method; while a syllable is being composed,
// no completion or shortcut fires. Shift+Space types nothing (the input method's switch).
#pragma once

#include <Qsci/qsciscintilla.h>

namespace hanu::editors {

class ScriptLexer;

class TQVSTMemo : public QsciScintilla {
    Q_OBJECT
public:
    // The margin that marks the line of a fault found while typing.
    static constexpr int kFaultMargin = 1;
    static constexpr int kFaultMarker = 0;
    // Bookmarks 0–9 use markers 1–10 (never shown).
    static constexpr int kFirstBookmarkMarker = 1;
    static constexpr int kFaultIndicator = 8;

    explicit TQVSTMemo(QWidget* parent = nullptr);

    // The arrow that with Ctrl moves the focus to the other memo (Up in the command text,
    // Down in the declaration line).
    void setOtherMemoKey(int key) { otherMemoKey_ = key; }

    // A syllable is being composed by the input method.
    bool composing() const { return composing_; }
    // The caret's line, 1-based.
    int caretLine() const;
    // The text of the caret's line up to the caret (UTF-8).
    QByteArray lineBeforeCaret() const;
    // Inserts text at the caret and puts the caret `caretOffset` bytes into it.
    void insertAtCaret(const QString& text, int caretOffset);
    // Marks a line (1-based) as holding a fault: the margin marker, an underline and the
    // report as tooltip; 0 clears the mark.
    void markFault(int line, const QString& report);
    int markedFaultLine() const { return faultLine_; }
    const QString& faultReport() const { return faultReport_; }

    void setBookmark(int number);
    void goToBookmark(int number);
    void indentBlock(bool in);

signals:
    void completionRequested();     // Ctrl+Q
    void otherMemoRequested();      // Ctrl+Up / Ctrl+Down
    void overwriteToggled(bool on); // Insert
    void printSelectionRequested(); // Ctrl+P
    // After a key or a commit: the caret may be on another line (the editor's own
    // notification of caret moves waits for the next paint).
    void caretMoved();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Whether the memo handles the key itself (and so claims it before any shortcut).
    bool ownsKey(const QKeyEvent& event) const;
    bool handleOwnKey(QKeyEvent& event);
    void applyReplacement();

    ScriptLexer* lexer_ = nullptr;
    bool composing_ = false;
    int otherMemoKey_ = 0;
    bool chordPending_ = false; // Ctrl+K was pressed: I or U follows
    int faultLine_ = 0;
    QString faultReport_;
};

} // namespace hanu::editors
