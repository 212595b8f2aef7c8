/*
 * Shows the core's prompts with Qt. Ask maps the core's button set and icon onto a QMessageBox and
 * maps its result back; ChooseFile and ChooseFolder wrap QFileDialog; SetBusy keeps a nesting
 * count for the wait cursor. Captions, texts and filters from the core are CP949 and go through
 * FromCp949, while paths pass as UTF-8 via fromStdString and toStdString. Ask reads busyDepth_,
 * which SetBusy maintains, to put an arrow cursor over the wait cursor while a box is open.
 */
#include "shell/qt_prompts.h"

#include "components/file_filter.h"
#include "components/qt_text.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace hanu::shell {
namespace {

const char* const kFolderDialogTitle = "폴더 선택";
const char* const kCreateFolderCaption = "확인";
const char* const kCreateFolderQuestion = "'%1' 폴더가 없습니다.\n새로 만들까요?";

// PromptIcon::None, and any value not listed, gives a box without an icon.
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

project::PromptAnswer QtPrompts::Ask(const std::string& text, const std::string& caption,
                                     project::PromptButtons buttons, project::PromptIcon icon) {
    QMessageBox box(iconOf(icon), components::FromCp949(caption), components::FromCp949(text), QMessageBox::NoButton, owner_);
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
    // Any result other than Ok, Yes or No counts as Ok for an Ok-only box and as Cancel otherwise.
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
    QFileDialog dialog(owner_, components::FromCp949(request.title), QString::fromStdString(request.initialFolder));
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilters(components::TranslateFilter(components::FromCp949(request.filter)));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(components::FromCp949(request.defaultExtension));
    if (!request.initialName.empty())
        dialog.selectFile(QString::fromStdString(request.initialName));
    // Cancelling, or accepting with nothing selected, gives nullopt; only the first selected file
    // is returned.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

project::FolderChoice QtPrompts::ChooseFolder(const std::string& startFolder) {
    using Outcome = project::FolderChoice::Outcome;
    const QString start = QString::fromStdString(startFolder);
    if (start.isEmpty() || !QFileInfo(start).isDir())
        return {Outcome::Failed, {}};
    QFileDialog dialog(owner_, QString::fromUtf8(kFolderDialogTitle), start);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {Outcome::Cancelled, {}};
    // Normalised before the existence check and before it is returned, e.g. "/home/u/x/../new/"
    // becomes "/home/u/new".
    const QString folder = QDir::cleanPath(dialog.selectedFiles().front());
    // A typed name may name a folder that does not exist yet; declining the question counts as
    // Cancelled, while a failed mkpath counts as Failed.
    if (!QFileInfo(folder).isDir()) {
        QMessageBox ask(QMessageBox::Question, QString::fromUtf8(kCreateFolderCaption),
                        QString::fromUtf8(kCreateFolderQuestion).arg(QDir::toNativeSeparators(folder)),
                        QMessageBox::Yes | QMessageBox::No, owner_);
        if (ask.exec() != QMessageBox::Yes)
            return {Outcome::Cancelled, {}};
        if (!QDir().mkpath(folder))
            return {Outcome::Failed, {}};
    }
    return {Outcome::Chosen, folder.toStdString()};
}

// Calls nest: true, true, false leaves a depth of 1 with the wait cursor still on, and only the
// matching last false restores it; a false at depth 0 is ignored, so no cursor is popped that was
// not pushed here.
void QtPrompts::SetBusy(bool busy) {
    if (busy) {
        if (busyDepth_++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
        QApplication::restoreOverrideCursor();
    }
}

} // namespace hanu::shell
