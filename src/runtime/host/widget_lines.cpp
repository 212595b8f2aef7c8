/*
 * Reads and writes the lines of a text-list object through one pair of functions. Both first use
 * the object's own readLines and writeLines hooks when these are set, then try the widget kinds in
 * turn: list widget, combo box, plain text edit, TQVMulLabel and TQVFlieView. After that comes an
 * object with no widget and a negative kind, whose lines are stored as CP949. Anything else raises
 * rtBadCast. SetLines calls LinesOf for the memo, so both must split text the same way.
 */
#include "runtime/host/widget_lines.h"

#include "components/effect_label.h"
#include "components/file_view.h"
#include "components/qt_text.h"
#include "runtime/core/vm/run_error.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace hanu::runtime::host {

QStringList LinesOf(const HostObject& object) {
    if (object.readLines)
        return object.readLines();
    if (auto* list = qobject_cast<QListWidget*>(object.widget.data())) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    if (auto* combo = qobject_cast<QComboBox*>(object.widget.data())) {
        QStringList lines;
        for (int i = 0; i < combo->count(); ++i)
            lines << combo->itemText(i);
        return lines;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(object.widget.data())) {
        const QString text = memo->toPlainText();
        // An empty memo has no lines rather than one empty line; otherwise "a\nb" gives two lines
        // and "a\n" gives "a" and an empty line.
        return text.isEmpty() ? QStringList() : text.split('\n');
    }
    if (auto* label = qobject_cast<components::TQVMulLabel*>(object.widget.data()))
        return label->look().items;
    // A file view's list is its selection (선택파일).
    if (auto* files = qobject_cast<components::TQVFlieView*>(object.widget.data()))
        return files->selectedFiles();
    // A free list with no widget keeps its lines as CP949 text and converts them on each read.
    if (!object.widget && object.kind < 0)
        return components::FromCp949Lines(object.lines);
    throw core::RunError(core::rtBadCast);
}

void SetLines(HostObject& object, const QStringList& lines) {
    if (object.writeLines) {
        object.writeLines(lines);
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(object.widget.data())) {
        list->clear();
        list->addItems(lines);
    } else if (auto* combo = qobject_cast<QComboBox*>(object.widget.data())) {
        // The current text is saved before the clear, because clearing a combo box resets it.
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(lines);
        // A sorted combo box keeps its items in order (a list box sorts itself).
        if (const auto sorted = object.kept.find(core::MemberId::Sorted); sorted != object.kept.end() && sorted->second.asTruth())
            combo->model()->sort(0);
        // Only an editable combo box shows free text, so only that kind gets its saved text back.
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object.widget.data())) {
        // Lines added at the end are appended, so that the formats of the text before stay.
        const QStringList before = LinesOf(object);
        // The append path applies only when the old lines are a strict prefix of the new ones:
        // before [a, b] and lines [a, b, c] inserts "\nc" at the end. An empty memo is replaced
        // instead, which avoids a leading newline.
        if (!before.isEmpty() && lines.size() > before.size() && std::equal(before.begin(), before.end(), lines.begin())) {
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            end.insertText('\n' + lines.mid(before.size()).join('\n'));
        } else {
            // Any other change replaces the whole text, dropping the formats of the old text.
            memo->setPlainText(lines.join('\n'));
        }
    } else if (auto* label = qobject_cast<components::TQVMulLabel*>(object.widget.data())) {
        // The look is copied, changed and set back whole, so the label applies the new items
        // through setLook.
        components::EffectLabelLook look = label->look();
        look.items = lines;
        label->setLook(look);
    } else if (auto* files = qobject_cast<components::TQVFlieView*>(object.widget.data())) {
        files->setSelectedFiles(lines);
    } else if (!object.widget && object.kind < 0) {
        // Lines are stored as CP949, as LinesOf expects for this kind.
        object.lines.clear();
        for (const QString& line : lines)
            object.lines.push_back(components::ToCp949(line));
    } else {
        throw core::RunError(core::rtBadCast);
    }
}

} // namespace hanu::runtime::host
