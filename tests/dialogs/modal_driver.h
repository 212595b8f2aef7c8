// Answers the modal windows a dialog opens while a test drives it: each step waits for the
// next modal window of its type, acts on it and records what it showed.
#pragma once

#include "support/qt_screen.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <memory>

namespace hanu::test {

// Calls `act` with the first modal window of type W that shows up (polling the event loop).
template <typename W>
void WhenModal(std::function<void(W&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* modal = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(*modal);
        }
    });
    timer->start();
}

// What a message box showed and how it was answered.
struct MessageSeen {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Answers the next message box with `answer`; `then` runs before the answer is given (to
// wait for the box that follows).
inline std::shared_ptr<MessageSeen> AnswerMessage(QMessageBox::StandardButton answer,
                                                  std::function<void()> then = {}) {
    auto seen = std::make_shared<MessageSeen>();
    WhenModal<QMessageBox>([seen, answer, then](QMessageBox& box) {
        seen->shown = true;
        seen->title = box.windowTitle();
        seen->text = box.text();
        seen->icon = box.icon();
        if (QAbstractButton* def = box.defaultButton())
            seen->defaultButton = box.standardButton(def);
        if (then)
            then();
        QAbstractButton* button = box.button(answer);
        if (button)
            button->click();
        else
            box.reject();
    });
    return seen;
}

#ifdef HANU_ARTIFACTS_DIR
// Saves <artifacts>/dialogs/<name>.png.
inline void SaveDialogShot(QWidget& widget, const char* name) {
    const QString folder = QStringLiteral(HANU_ARTIFACTS_DIR "/dialogs");
    QDir().mkpath(folder);
    widget.grab().save(folder + QStringLiteral("/%1.png").arg(QString::fromUtf8(name)));
}
#endif

} // namespace hanu::test
