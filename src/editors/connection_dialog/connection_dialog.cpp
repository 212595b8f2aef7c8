/*
 * Provides the dialog that edits a stored connection string, plus a one-shot test of a string. The
 * constructor builds one page per database kind in a stacked widget kept in step with the kind
 * list, then reads the stored string into the matching page. Going back the other way, `target()`
 * collects the visible page's fields, converted to CP949, and `connection()` writes them out as
 * the native string. "연결 시험" and `EditConnectionString` both go through `connection()`, so they
 * see what the fields hold now, not the string the dialog was opened on.
 */
#include "editors/connection_dialog/connection_dialog.h"

#include "components/qt_text.h"
#include "database/database_error.h"
#include "database/qt/sql_connection.h"
#include "components/dialogs/login_dialog.h"
#include "platform/codepage.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace hanu::editors {
namespace {

constexpr int kFieldWidth = 360;
constexpr int kMaxPort = 65535;

// The order here must match `ConnectionDialog::Kind` and the pages added to `pages_`, because
// `kind()` and `setKind` cast combo indexes to the enum directly.
const char* const kKindNames[] = {"SQLite 파일", "PostgreSQL 서버", "ODBC 데이터 원본"};
constexpr char kTestCaption[] = "연결 시험";
constexpr char kTestPassed[] = "연결 시험에 성공하였습니다.";
// `%1` is filled with the error text that `DatabaseError` carries, converted back from CP949.
constexpr char kTestFailed[] = "연결 시험에 실패하였습니다: %1";
constexpr char kNoPassword[] = "암호는 연결 문자열에 저장되지 않습니다. 연결할 때 묻거나, PostgreSQL은 "
                               "암호 파일(~/.pgpass)이나 환경 변수 PGPASSWORD에서 읽습니다.";
constexpr char kFileFilter[] = "SQLite 데이터베이스 (*.db *.sqlite *.sqlite3);;모든 파일 (*)";

// What a person typed, in the program's code page (a character it cannot hold becomes "?").
std::string Cp949(const QString& text) { return platform::codepage::utf8ToCp949Lossy(text.toStdString()); }

// Gives each field an object name and a common minimum width; the dialog owns the field through
// `parent`.
QLineEdit* NewField(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(kFieldWidth);
    return edit;
}

} // namespace

// The string is read with `baseFolder` so a relative SQLite path resolves against the execute
// folder. Success only means `Open` did not throw; the connection it returns is dropped at once.
// Only `DatabaseError` becomes a failure text; any other exception leaves this function.
QString TestConnectionString(const QString& connection, const QString& baseFolder,
                             const database::LoginPrompt& loginPrompt) {
    try {
        const database::ConnectionTarget target =
            database::ReadConnectionString(Cp949(connection), Cp949(baseFolder));
        database::qt::OpenOptions options;
        options.loginPrompt = loginPrompt;
        database::qt::SqlConnection::Open(target, options);
    } catch (const database::DatabaseError& error) {
        return QString::fromUtf8(kTestFailed).arg(components::FromCp949(error.what()));
    }
    return QString::fromUtf8(kTestPassed);
}

ConnectionDialog::ConnectionDialog(const QString& connection, const QString& baseFolder, QWidget* parent)
    : QDialog(parent), baseFolder_(baseFolder) {
    setObjectName(QStringLiteral("ConnectionDialog"));
    setWindowTitle(QStringLiteral("연결 문자열"));

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("Kind"));
    for (const char* name : kKindNames)
        kind_->addItem(QString::fromUtf8(name));

    pages_ = new QStackedWidget(this);
    auto* filePage = new QWidget(pages_);
    auto* fileRow = new QHBoxLayout(filePage);
    fileRow->setContentsMargins(0, 0, 0, 0);
    file_ = NewField(filePage, "File");
    auto* browse = new QPushButton(QStringLiteral("찾기..."), filePage);
    browse->setObjectName(QStringLiteral("Browse"));
    // Turned off so that pressing Return in a field does not press "찾기..." in place of the
    // dialog's OK.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &ConnectionDialog::chooseFile);
    fileRow->addWidget(new QLabel(QStringLiteral("파일"), filePage));
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse);
    pages_->addWidget(filePage);

    auto* serverPage = new QWidget(pages_);
    auto* serverForm = new QFormLayout(serverPage);
    serverForm->setContentsMargins(0, 0, 0, 0);
    host_ = NewField(serverPage, "Host");
    port_ = new QSpinBox(serverPage);
    port_->setObjectName(QStringLiteral("Port"));
    port_->setRange(0, kMaxPort);
    // With the range starting at 0, the value 0 is shown as "기본" and stored as port 0. This is how
    // a blank port reaches `target()`.
    port_->setSpecialValueText(QStringLiteral("기본"));
    database_ = NewField(serverPage, "Database");
    user_ = NewField(serverPage, "User");
    serverForm->addRow(QStringLiteral("서버"), host_);
    serverForm->addRow(QStringLiteral("포트"), port_);
    serverForm->addRow(QStringLiteral("데이터베이스"), database_);
    serverForm->addRow(QStringLiteral("사용자"), user_);
    pages_->addWidget(serverPage);

    auto* odbcPage = new QWidget(pages_);
    auto* odbcForm = new QFormLayout(odbcPage);
    odbcForm->setContentsMargins(0, 0, 0, 0);
    odbc_ = NewField(odbcPage, "Odbc");
    odbc_->setPlaceholderText(QStringLiteral("DSN=…;UID=…"));
    odbcForm->addRow(QStringLiteral("데이터 원본"), odbc_);
    pages_->addWidget(odbcPage);
    // The pages were added in the same order as the kind list, so an index chosen in the list is
    // also the index of its page.
    connect(kind_, &QComboBox::currentIndexChanged, pages_, &QStackedWidget::setCurrentIndex);

    auto* note = new QLabel(QString::fromUtf8(kNoPassword), this);
    note->setWordWrap(true);
    auto* testButton = new QPushButton(QString::fromUtf8(kTestCaption), this);
    testButton->setObjectName(QStringLiteral("TestConnection"));
    testButton->setAutoDefault(false);
    connect(testButton, &QPushButton::clicked, this, &ConnectionDialog::test);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* kindRow = new QFormLayout;
    kindRow->addRow(QStringLiteral("데이터 종류"), kind_);
    layout->addLayout(kindRow);
    layout->addWidget(pages_);
    layout->addWidget(note);
    layout->addWidget(testButton, 0, Qt::AlignLeft);
    layout->addWidget(buttons);

    // The fields of the string as stored (its password, if it carried one, is dropped).
    const database::ConnectionTarget stored = database::ReadConnectionString(Cp949(connection));
    // Any kind that is neither PostgreSQL nor ODBC lands on the SQLite page with the stored path.
    // An ODBC string is written back out in native form and shown whole in its single field.
    switch (stored.kind) {
    case database::DatabaseKind::PostgreSql:
        setKind(Kind::PostgreSqlServer);
        host_->setText(components::FromCp949(stored.host));
        port_->setValue(stored.port);
        database_->setText(components::FromCp949(stored.database));
        user_->setText(components::FromCp949(stored.user));
        break;
    case database::DatabaseKind::Odbc:
        setKind(Kind::OdbcSource);
        odbc_->setText(components::FromCp949(database::WriteNative(stored)));
        break;
    default:
        setKind(Kind::SqliteFile);
        file_->setText(components::FromCp949(stored.path));
        break;
    }
}

ConnectionDialog::Kind ConnectionDialog::kind() const { return static_cast<Kind>(kind_->currentIndex()); }

// Both widgets are set directly. When the index is already the one asked for, the combo emits no
// change and the connected signal would not switch the page.
void ConnectionDialog::setKind(Kind kind) {
    kind_->setCurrentIndex(static_cast<int>(kind));
    pages_->setCurrentIndex(static_cast<int>(kind));
}

// Only the fields of the current kind are read, each trimmed and lossily converted to CP949.
// Fields on the hidden pages keep their text but do not take part.
database::ConnectionTarget ConnectionDialog::target() const {
    database::ConnectionTarget target;
    switch (kind()) {
    case Kind::SqliteFile:
        target.kind = database::DatabaseKind::Sqlite;
        target.path = Cp949(file_->text().trimmed());
        break;
    case Kind::PostgreSqlServer:
        target.kind = database::DatabaseKind::PostgreSql;
        target.host = Cp949(host_->text().trimmed());
        target.port = port_->value();
        target.database = Cp949(database_->text().trimmed());
        target.user = Cp949(user_->text().trimmed());
        break;
    case Kind::OdbcSource:
        target.kind = database::DatabaseKind::Odbc;
        target.odbc = Cp949(odbc_->text().trimmed());
        break;
    }
    return target;
}

// An SQLite target with no path, or an ODBC target with no text, gives an empty string rather than
// a written one. A PostgreSQL target is always written, even with every field blank.
QString ConnectionDialog::connection() const {
    const database::ConnectionTarget fields = target();
    if (fields.kind == database::DatabaseKind::Sqlite && fields.path.empty())
        return {};
    if (fields.kind == database::DatabaseKind::Odbc && fields.odbc.empty())
        return {};
    return components::FromCp949(database::WriteNative(fields));
}

// The browser opens at the execute folder when the field is empty. Otherwise it opens at the
// current text resolved against that folder, so a relative `data.db` opens as
// `<baseFolder>/data.db`. Cancelling returns an empty name and leaves the field unchanged.
void ConnectionDialog::chooseFile() {
    const QString start = file_->text().isEmpty() ? baseFolder_ : QFileInfo(baseFolder_, file_->text()).absoluteFilePath();
    const QString chosen = QFileDialog::getOpenFileName(this, QStringLiteral("데이터베이스 파일"), start,
                                                        QString::fromUtf8(kFileFilter));
    if (chosen.isEmpty())
        return;
    // A file in the project's execute folder is named relative to it: the built program finds
    // it beside itself.
    file_->setText(components::FromCp949(
        database::RelativeToFolder(Cp949(chosen), Cp949(baseFolder_))));
}

// Tests what the fields hold now, not the string the dialog was opened on, and asks for a login
// over this dialog when the database wants one.
void ConnectionDialog::test() {
    QMessageBox::information(this, QString::fromUtf8(kTestCaption),
                             TestConnectionString(connection(), baseFolder_, components::LoginPromptOver(this)));
}

// The result is `nullopt` only on Cancel. OK can still return an empty string when the SQLite path
// or the ODBC text is blank.
std::optional<QString> EditConnectionString(QWidget* parent, const QString& connection, const QString& baseFolder) {
    ConnectionDialog dialog(connection, baseFolder, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.connection();
}

} // namespace hanu::editors
