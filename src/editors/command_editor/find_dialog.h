// The command editor's "찾기..." and "찾아 바꾸기..." dialogs over a memo's own find
// primitives: seeded with the selection or the word at the caret, searching forward from
// the caret with case and whole-word options; the replace dialog replaces the found text
// or every occurrence.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace hanu::editors {

class TQVSTMemo;

class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(TQVSTMemo& memo, bool replacing, QWidget* parent = nullptr);

    // The selection, or the word at the caret, of a memo.
    static QString SeedOf(const TQVSTMemo& memo);

    QLineEdit& FindText() const { return *find_; }
    QLineEdit& ReplaceText() const { return *replace_; }
    // Finds the next occurrence after the caret; false when there is none.
    bool FindNext();
    // Replaces the found occurrence and finds the next.
    bool ReplaceOne();
    // Replaces every occurrence; returns how many.
    int ReplaceAll();

private:
    TQVSTMemo& memo_;
    QLineEdit* find_ = nullptr;
    QLineEdit* replace_ = nullptr;
    QCheckBox* caseSensitive_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    bool found_ = false;
};

} // namespace hanu::editors
