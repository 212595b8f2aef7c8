// The command editor's documents: saving the text as HTML, RTF or plain text with the
// highlighting, printing, and the find and replace dialogs.
#include "editors/command_editor/command_editor.h"

#include "editors/command_editor/find_dialog.h"
#include "editors/command_editor/qvst_memo.h"
#include "editors/command_editor/syntax/highlight_export.h"

#include <Qsci/qsciprinter.h>

#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>

namespace hanu::editors {
namespace {

// The order of these filters fixes the 1-based index SaveAsDocument passes: 1 HTML, 2 RTF, 3 text.
constexpr const char* kExportFilter = "*.htm (*.html);;*.rtf;;*.txt";
constexpr const char* kDefaultName = "Source";

// One string per memo line with any trailing CR and LF removed, so exports get bare lines whatever
// the memo's line ends are.
std::vector<std::string> LinesOf(const QsciScintilla& memo) {
    std::vector<std::string> lines;
    for (int line = 0; line < memo.lines(); ++line) {
        QString text = memo.text(line);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        lines.push_back(text.toStdString());
    }
    return lines;
}

} // namespace

// Export builds the file's bytes from the lines and the window title; NameForFormat gives the path
// the format's extension.
bool TCommand_Editor::ExportTo(const QString& path, int filterIndex) {
    const syntax::ExportFormat format = syntax::FormatOfFilter(filterIndex);
    // The declaration line stands above the text while it is shown.
    std::vector<std::string> lines;
    if (funcHead_->isVisible())
        lines = LinesOf(*funcHead_);
    const std::vector<std::string> body = LinesOf(*cmdEdit_);
    lines.insert(lines.end(), body.begin(), body.end());
    const std::string bytes = syntax::Export(format, lines, windowTitle().toStdString());
    QFile file(QString::fromStdString(syntax::NameForFormat(path.toStdString(), format)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // True only when every byte was written; a short write counts as failure.
    return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

void TCommand_Editor::SaveAsDocument() {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromLatin1(kExportFilter));
    dialog.selectFile(QString::fromLatin1(kDefaultName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // indexOf is 0-based, so one is added; e.g. choosing "*.rtf" gives index 1, passed as 2.
    const int filterIndex = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    ExportTo(dialog.selectedFiles().front(), filterIndex);
}

bool TCommand_Editor::PrintTo(QsciPrinter& job, bool selectionOnly) {
    job.setWrapMode(QsciScintilla::WrapWord);
    QPainter painter;
    if (!painter.begin(&job))
        return false;
    // One job: the declaration line first while shown, then the text (or its selection).
    if (funcHead_->isVisible() && !selectionOnly) {
        job.printRange(funcHead_, painter);
        // The text then starts on its own page after the declaration line.
        job.newPage();
    }
    // Both lines at -1 ask printRange for the whole text. A selection narrows it to its first and
    // last lines; the columns are read but not used.
    int fromLine = -1;
    int toLine = -1;
    if (selectionOnly && cmdEdit_->hasSelectedText()) {
        int fromIndex = 0;
        int toIndex = 0;
        cmdEdit_->getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
    }
    const int printed = job.printRange(cmdEdit_, painter, fromLine, toLine);
    painter.end();
    // A negative result from printRange is treated as failure.
    return printed >= 0;
}

void TCommand_Editor::printWithDialog(bool selectionOnly) {
    QsciPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer, selectionOnly);
}

// Find and Replace run modally on FocusedMemo, which is the declaration line while it has the
// focus.
void TCommand_Editor::Find() {
    FindDialog dialog(FocusedMemo(), false, this);
    dialog.exec();
}

void TCommand_Editor::Replace() {
    FindDialog dialog(FocusedMemo(), true, this);
    dialog.exec();
}

} // namespace hanu::editors
