/*
 * Builds a find or find-and-replace dialog over one TQVSTMemo, filling the search field from the
 * memo's selection or the word at the caret. Every search goes through the memo's findFirst,
 * forward from the caret and without wrapping, and reads the case and whole-word boxes at the
 * moment of the search. found_ records whether the last search selected a match. ReplaceOne trusts
 * that selection only while it still equals the search text. ReplaceAll walks the whole text from
 * its start inside one undo action and then clears found_.
 */
#include "editors/command_editor/find_dialog.h"

#include "editors/command_editor/qvst_memo.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace hanu::editors {

// The replace field is created in both modes, so ReplaceText() and the replace slots always have a
// widget; in find-only mode it is hidden and never added to the form.
FindDialog::FindDialog(TQVSTMemo& memo, bool replacing, QWidget* parent) : QDialog(parent), memo_(memo) {
    setWindowTitle(replacing ? QString::fromUtf8("찾아 바꾸기") : QString::fromUtf8("찾기"));
    auto* form = new QFormLayout;
    find_ = new QLineEdit(SeedOf(memo), this);
    form->addRow(QString::fromUtf8("찾을 말(&N):"), find_);
    replace_ = new QLineEdit(this);
    if (replacing)
        form->addRow(QString::fromUtf8("바꿀 말(&P):"), replace_);
    else
        replace_->hide();
    caseSensitive_ = new QCheckBox(QString::fromUtf8("대소문자 구별(&C)"), this);
    wholeWord_ = new QCheckBox(QString::fromUtf8("단어 단위로(&W)"), this);
    form->addRow(caseSensitive_);
    form->addRow(wholeWord_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* next = buttons->addButton(QString::fromUtf8("다음 찾기(&F)"), QDialogButtonBox::ActionRole);
    next->setDefault(true);
    // Next is the default button, so Enter in the fields searches. An empty search text also makes
    // FindNext return false, so it shows the same message.
    connect(next, &QPushButton::clicked, this, [this] {
        if (!FindNext())
            QMessageBox::information(this, windowTitle(), QString::fromUtf8("찾는 말이 없습니다."));
    });
    if (replacing) {
        QPushButton* one = buttons->addButton(QString::fromUtf8("바꾸기(&R)"), QDialogButtonBox::ActionRole);
        QPushButton* all = buttons->addButton(QString::fromUtf8("모두 바꾸기(&A)"), QDialogButtonBox::ActionRole);
        connect(one, &QPushButton::clicked, this, [this] { ReplaceOne(); });
        connect(all, &QPushButton::clicked, this, [this] { ReplaceAll(); });
    }
    // The Close button has the reject role, so its click reaches QDialog::reject through the
    // rejected signal.
    buttons->addButton(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Selecting the seeded text lets the first keystroke replace it.
    find_->selectAll();
}

QString FindDialog::SeedOf(const TQVSTMemo& memo) {
    // A selection takes precedence; only without one is the word at the caret's line and index
    // used.
    if (memo.hasSelectedText())
        return memo.selectedText();
    int line = 0;
    int index = 0;
    memo.getCursorPosition(&line, &index);
    return memo.wordAtLineIndex(line, index);
}

bool FindDialog::FindNext() {
    if (find_->text().isEmpty())
        return false;
    // From the caret (after a found selection, since the caret ends it) to the end, no wrap.
    found_ = memo_.findFirst(find_->text(), false, caseSensitive_->isChecked(), wholeWord_->isChecked(), false);
    // Kept for ReplaceOne, which replaces only a selection left by a successful search.
    return found_;
}

bool FindDialog::ReplaceOne() {
    // The selection is trusted only if the last search succeeded and the selected text is still
    // exactly the search text. Otherwise the caret or text may have changed, so a fresh search
    // picks the target first.
    if (!found_ || memo_.selectedText() != find_->text()) {
        if (!FindNext())
            return false;
    }
    memo_.replace(replace_->text());
    // The result tells whether a further occurrence follows, not whether a replacement was made.
    return FindNext();
}

int FindDialog::ReplaceAll() {
    if (find_->text().isEmpty())
        return 0;
    int count = 0;
    memo_.beginUndoAction();
    // Starting at the document start makes the replacement cover the whole text, wherever the
    // caret was.
    memo_.setCursorPosition(0, 0);
    // Measured in UTF-8 bytes because Scintilla positions are bytes. For example, replacing with
    // "가" (3 bytes) at position 10 resumes the search at 13.
    const long replacement = replace_->text().toUtf8().size();
    while (memo_.findFirst(find_->text(), false, caseSensitive_->isChecked(), wholeWord_->isChecked(), false)) {
        // Read before replacing, because replace moves the selection.
        const long start = memo_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART);
        memo_.replace(replace_->text());
        // Searching goes on after the replacement, so a replacement holding the text is
        // not found again.
        memo_.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(start + replacement));
        ++count;
    }
    // A single undo restores every occurrence. found_ is cleared because the last match no longer
    // exists as found.
    memo_.endUndoAction();
    found_ = false;
    return count;
}

} // namespace hanu::editors
