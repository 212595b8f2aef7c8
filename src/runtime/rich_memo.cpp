/*
 * RichMemo overrides QPlainTextEdit's paste so that HTML is inserted as a formatted fragment
 * unless plain-text pasting is set. When own-font pasting is set, the pasted range is recast in
 * the memo's own font family and size.
 */
#include "runtime/rich_memo.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace hanu::runtime {

RichMemo::RichMemo(QWidget* parent) : QPlainTextEdit(parent) {}

bool RichMemo::canInsertFromMimeData(const QMimeData* source) const {
    return (!plainText_ && source->hasHtml()) || QPlainTextEdit::canInsertFromMimeData(source);
}

void RichMemo::insertFromMimeData(const QMimeData* source) {
    // Plain-text memos, data without HTML and read-only memos take the base behaviour.
    if (plainText_ || !source->hasHtml() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    // One edit block makes the paste and the font merge a single undo step.
    cursor.beginEditBlock();
    const int start = cursor.selectionStart();
    cursor.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
    if (sameFont_) {
        // Bold, italic and colours stay; the family and the size become the memo's.
        QTextCharFormat own;
        own.setFontFamilies({font().family()});
        // A font set in pixels has no point size (-1), so the resolved size from QFontInfo is
        // used.
        own.setFontPointSize(font().pointSizeF() > 0 ? font().pointSizeF() : QFontInfo(font()).pointSizeF());
        QTextCursor pasted(document());
        pasted.setPosition(start);
        pasted.setPosition(cursor.position(), QTextCursor::KeepAnchor);
        pasted.mergeCharFormat(own);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace hanu::runtime
