// The dialogs a running program shows: message boxes with the program's buttons, the one-line
// input box, and the runtime's own boxes. While a replay runs, every dialog is answered from
// the answers the script queued (a button caption, or the text of an input box) and none is
// shown; a dialog with no queued answer is reported to the replay, which ends the program.
#pragma once

#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace hanu::runtime::host {

class Prompter {
public:
    // Replay mode: dialogs take queued answers.
    void setScripted(bool scripted) { scripted_ = scripted; }
    bool scripted() const { return scripted_; }
    void queueAnswer(const QString& answer) { answers_.push_back(answer); }
    bool hasAnswer() const { return !answers_.empty(); }
    // Called in replay mode when a dialog finds no queued answer (with the dialog's text).
    std::function<void(const QString& dialog)> onUnanswered;

    // A modal box with the buttons in order; the index of the pressed button. `escape` is
    // the index Esc or closing the box gives; a picture given replaces the icon. A scripted
    // answer names a button by caption.
    int ask(QMessageBox::Icon icon, const QString& caption, const QString& text, const QStringList& buttons,
            int defaultButton, int escape, const QPixmap& picture = {});
    // A one-line input box; the entered text, or `fallback` when cancelled.
    QString input(const QString& title, const QString& prompt, const QString& initial, const QString& fallback);
    // A scripted answer for the dialogs that are not boxes (file, colour, font): the queued
    // text, or nothing when there is none (reported as unanswered).
    bool takeAnswer(const QString& dialog, QString& answer);
    // As takeAnswer, but the answer 취소 cancels the dialog: false then as well.
    bool takeChoice(const QString& dialog, QString& answer);

private:
    bool scripted_ = false;
    std::deque<QString> answers_;
};

} // namespace hanu::runtime::host
