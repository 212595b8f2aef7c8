/*
 * A popup tree list of completion entries. Open keeps a copy of the entries and fills a label and
 * a description column, tagging each row with its index. It sizes the list to at most twelve rows
 * and shows it at a screen point. Keys typed while it is open are gathered in typed_, passed on to
 * the memo through keyForMemo, and hide rows whose label does not start with them. Choosing hides
 * the list and emits chosen with the entry and the typed prefix, so the receiver can replace what
 * was typed.
 */
#include "editors/command_editor/completion_popup.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace hanu::editors {
namespace {

constexpr int kVisibleRows = 12;
constexpr int kMinimumWidth = 420;
// The item data role that holds each row's index into entries_.
constexpr int kEntryRole = Qt::UserRole;

} // namespace

CompletionPopup::CompletionPopup(QWidget* parent) : QTreeWidget(parent) {
    // As a Qt::Popup the list is a top-level window that closes when the user clicks outside it.
    setWindowFlags(Qt::Popup);
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(SingleSelection);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemActivated, this, [this] { ChooseCurrent(); });
}

void CompletionPopup::Open(const syntax::EntryList& entries, QPoint at) {
    entries_ = entries;
    // Each open starts with an empty prefix and no rows.
    typed_.clear();
    clear();
    if (entries_.empty()) {
        hide();
        return;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto* item = new QTreeWidgetItem(this);
        const syntax::CompletionEntry& entry = entries_[i];
        item->setText(0, QString::fromStdString(entry.label));
        item->setText(1, QString::fromStdString(entry.description));
        // The index, not the entry, is stored; ChooseCurrent looks it up in entries_, which Open
        // replaced in the same call.
        item->setData(0, kEntryRole, static_cast<int>(i));
        item->setForeground(1, QColor(Qt::darkGray));
    }
    setCurrentItem(topLevelItem(0));
    // Falls back to the font height plus 4 when the view reports no row height.
    const int rowHeight = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height() + 4;
    const int rows = std::min(kVisibleRows, static_cast<int>(entries_.size()));
    // Width is at least 420. Height is the visible rows times the row height plus 6; e.g. 30
    // entries with 20-pixel rows give 12*20+6 = 246.
    resize(std::max(kMinimumWidth, columnWidth(0) + sizeHintForColumn(1) + 32), rows * rowHeight + 6);
    move(at);
    show();
    setFocus();
}

void CompletionPopup::ChooseCurrent() {
    QTreeWidgetItem* item = currentItem();
    // When narrowing hid every row, the current item stays hidden and nothing is chosen.
    if (!item || item->isHidden())
        return;
    const int index = item->data(0, kEntryRole).toInt();
    // The list is hidden before chosen is emitted.
    hide();
    if (index >= 0 && static_cast<std::size_t>(index) < entries_.size())
        emit chosen(entries_[static_cast<std::size_t>(index)], typed_);
}

void CompletionPopup::narrow() {
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        // Case-insensitive prefix match. The first match becomes current; with no match the
        // current row is left as it was.
        const bool match = item->text(0).startsWith(typed_, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    if (first)
        setCurrentItem(first);
}

void CompletionPopup::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: ChooseCurrent(); return;
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: QTreeWidget::keyPressEvent(event); return;
    case Qt::Key_Backspace:
        // Backspace with a typed prefix shortens it, deletes in the memo too, and widens the list.
        // With no prefix it falls through and closes the list.
        if (!typed_.isEmpty()) {
            typed_.chop(1);
            emit keyForMemo(event);
            narrow();
            return;
        }
        break;
    default: break;
    }
    const QString text = event->text();
    // A printable, non-space character other than "." extends the prefix. Anything else, including
    // ".", closes the list and goes to the memo.
    if (!text.isEmpty() && text.front().isPrint() && !text.front().isSpace() && text != QStringLiteral(".")) {
        typed_ += text;
        emit keyForMemo(event);
        narrow();
        return;
    }
    hide();
    emit keyForMemo(event);
}

} // namespace hanu::editors
