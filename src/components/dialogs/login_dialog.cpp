/*
 * Asks for a database login in a modal form with a user field prefilled from the target and a
 * masked password field. It returns both as CP949, or nothing on cancel. LoginPromptOver wraps it
 * as a callback bound to a parent window.
 */
#include "components/dialogs/login_dialog.h"

#include "components/qt_text.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

namespace hanu::components {
namespace {

constexpr const char* kLoginCaption = "데이터베이스 로그인";
constexpr const char* kUserLabel = "사용자:";
constexpr const char* kPasswordLabel = "암호:";

} // namespace

std::optional<database::Login> AskLogin(QWidget* parent, const database::ConnectionTarget& target) {
    QDialog dialog(parent);
    // Titled with the database name, or the host when no database is named.
    dialog.setWindowTitle(QString::fromUtf8(kLoginCaption) + QStringLiteral(" - ") +
                          FromCp949(target.database.empty() ? target.host : target.database));
    auto* layout = new QFormLayout(&dialog);
    auto* user = new QLineEdit(FromCp949(target.user), &dialog);
    auto* password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QString::fromUtf8(kUserLabel), user);
    layout->addRow(QString::fromUtf8(kPasswordLabel), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    (target.user.empty() ? user : password)->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return database::Login{platform::codepage::utf8ToCp949Lossy(user->text().toStdString()),
                           platform::codepage::utf8ToCp949Lossy(password->text().toStdString())};
}

database::LoginPrompt LoginPromptOver(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    // The QPointer turns null if the parent is destroyed before the prompt runs, and the dialog
    // then opens without a parent.
    return [owner](const database::ConnectionTarget& target) { return AskLogin(owner.data(), target); };
}

} // namespace hanu::components
