// The completion list of the command editor: a popup at the caret listing each entry's
// label with its description (type, owner, member and parameters) beside it. Return, Tab
// or a double click chooses; Escape closes; what is typed while it is open goes into the
// memo and narrows the list to the labels that start with it (the choice replaces it).
#pragma once

#include "editors/command_editor/syntax/member_lists.h"

#include <QTreeWidget>

namespace hanu::editors {

class CompletionPopup : public QTreeWidget {
    Q_OBJECT
public:
    explicit CompletionPopup(QWidget* parent = nullptr);

    // Shows the entries at a global position; an empty list shows nothing.
    void Open(const syntax::EntryList& entries, QPoint at);
    const syntax::EntryList& Entries() const { return entries_; }
    // Chooses the current row as Return does.
    void ChooseCurrent();

signals:
    void chosen(const hanu::editors::syntax::CompletionEntry& entry, const QString& typedPrefix);
    // Typed text, and any key the list does not use, goes to the memo.
    void keyForMemo(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void narrow();

    syntax::EntryList entries_;
    QString typed_;
};

} // namespace hanu::editors
