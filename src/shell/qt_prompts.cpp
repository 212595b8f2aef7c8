#include "shell/qt_prompts.h"

#include "designer/qt_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace hanu::shell {
namespace {

QMessageBox::Icon iconOf(project::PromptIcon icon) {
    switch (icon) {
    case project::PromptIcon::Information: return QMessageBox::Information;
    case project::PromptIcon::Question: return QMessageBox::Question;
    case project::PromptIcon::Warning: return QMessageBox::Warning;
    case project::PromptIcon::Error: return QMessageBox::Critical;
    case project::PromptIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QStringList TranslateFilter(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        if (description.isEmpty() && i + 1 >= parts.size())
            break;
        QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << (patterns.isEmpty() ? description : QStringLiteral("%1 (%2)").arg(description, patterns.simplified()));
    }
    return result;
}

project::PromptAnswer QtPrompts::Ask(const std::string& text, const std::string& caption,
                                     project::PromptButtons buttons, project::PromptIcon icon) {
    QMessageBox box(iconOf(icon), gui::FromCp949(caption), gui::FromCp949(text), QMessageBox::NoButton, owner_);
    switch (buttons) {
    case project::PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case project::PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case project::PromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // The hourglass never stays over a question.
    const bool busy = busyDepth_ > 0;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    if (busy)
        QApplication::restoreOverrideCursor();
    switch (result) {
    case QMessageBox::Ok: return project::PromptAnswer::Ok;
    case QMessageBox::Yes: return project::PromptAnswer::Yes;
    case QMessageBox::No: return project::PromptAnswer::No;
    default:
        return buttons == project::PromptButtons::Ok ? project::PromptAnswer::Ok : project::PromptAnswer::Cancel;
    }
}

std::optional<std::string> QtPrompts::ChooseFile(const project::FileDialogRequest& request) {
    // Titles and filters are CP949 texts; folders and file names are the system's own (UTF-8).
    QFileDialog dialog(owner_, gui::FromCp949(request.title), QString::fromStdString(request.initialFolder));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(TranslateFilter(gui::FromCp949(request.filter)));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(gui::FromCp949(request.defaultExtension));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromStdString(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void QtPrompts::SetBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace hanu::shell
