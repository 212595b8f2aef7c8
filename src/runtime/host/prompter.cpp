/*
 * Answers the running program's dialogs either from a queue of scripted answers or by showing a
 * real Qt box. Every scripted path goes through takeAnswer, which pops the queue's front in the
 * order the script queued answers and reports an empty queue through onUnanswered. ask and input
 * then fall back to their escape index or fallback text. When scripting is off the queue is not
 * consulted, and the Qt dialog's result is mapped back to the same return values.
 */
#include "runtime/host/prompter.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QPushButton>

namespace hanu::runtime::host {

bool Prompter::takeAnswer(const QString& dialog, QString& answer) {
    // An empty queue reports the dialog and gives false, leaving `answer` untouched.
    if (answers_.empty()) {
        if (onUnanswered)
            onUnanswered(dialog);
        return false;
    }
    answer = answers_.front();
    answers_.pop_front();
    return true;
}

bool Prompter::takeChoice(const QString& dialog, QString& answer) {
    // The answer is taken from the queue before the comparison, so a cancelling 취소 still uses up
    // its entry; blanks around it are ignored.
    return takeAnswer(dialog, answer) && answer.trimmed() != QStringLiteral("취소");
}

int Prompter::ask(QMessageBox::Icon icon, const QString& caption, const QString& text, const QStringList& buttons,
                  int defaultButton, int escape, const QPixmap& picture) {
    if (scripted_) {
        QString answer;
        if (!takeAnswer(text, answer))
            return escape;
        // The caption must match exactly after trimming: with buttons 예, 아니오 and the answer "
        // 아니오", the index is 1.
        const qsizetype index = buttons.indexOf(answer.trimmed());
        // A caption that names no button is reported with the answer appended in parentheses, then
        // treated like Esc.
        if (index < 0) {
            if (onUnanswered)
                onUnanswered(text + QStringLiteral(" (") + answer + QStringLiteral(")"));
            return escape;
        }
        return static_cast<int>(index);
    }
    QMessageBox box(icon, caption, text);
    if (!picture.isNull())
        box.setIconPixmap(picture);
    std::vector<QAbstractButton*> made;
    for (const QString& label : buttons)
        made.push_back(box.addButton(label, QMessageBox::AcceptRole));
    // An out-of-range index such as -1 leaves Qt's own default and escape choice in place.
    if (defaultButton >= 0 && defaultButton < static_cast<int>(made.size()))
        box.setDefaultButton(static_cast<QPushButton*>(made[static_cast<std::size_t>(defaultButton)]));
    if (escape >= 0 && escape < static_cast<int>(made.size()))
        box.setEscapeButton(made[static_cast<std::size_t>(escape)]);
    box.exec();
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (box.clickedButton() == made[i])
            return static_cast<int>(i);
    }
    // No button matched, for example when the box closed without one, so the escape index is
    // returned, even one out of range such as -1.
    return escape;
}

QString Prompter::input(const QString& title, const QString& prompt, const QString& initial, const QString& fallback) {
    if (scripted_) {
        QString answer;
        return takeAnswer(prompt, answer) ? answer : fallback;
    }
    bool accepted = false;
    const QString text = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, initial, &accepted);
    // Cancelling gives `fallback` even when text was typed.
    return accepted ? text : fallback;
}

} // namespace hanu::runtime::host
