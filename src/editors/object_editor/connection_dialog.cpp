/*
 * Lets a user edit a connection string and try it out. The dialog holds the string in one text
 * field. Its test button passes the field's current text to TestConnectionString and shows the
 * message that comes back. EditConnectionString runs the dialog modally and returns the text only
 * when OK closes it. A test takes the file from the string's Data Source part, or uses the whole
 * string as a file name. Only existing .db, .sqlite and .sqlite3 files are opened, read-only,
 * through a named connection that is removed before the message is returned.
 */
#include "editors/object_editor/connection_dialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#ifdef HANU_HAVE_QT_SQL
#include <QSqlDatabase>
#include <QSqlError>
#endif

namespace hanu::editors {
namespace {

// The text field's minimum width, in pixels.
constexpr int kFieldWidth = 420;

// The file a connection string names: its "Data Source=" part, or the string itself.
QString fileOfConnection(const QString& connection) {
    // Matches a Data Source key at the start or after a semicolon, in any letter case and with
    // blanks allowed around the equals sign, and captures its value up to the next semicolon. For
    // "Provider=X; data source = C:\a.db ;Mode=1" the capture is "C:\a.db ", which the caller then
    // trims.
    static const QRegularExpression source(QStringLiteral("(?:^|;)\\s*Data Source\\s*=\\s*([^;]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = source.match(connection);
    // Without a Data Source part the whole string is taken as the file name, so a plain
    // "data.sqlite" is tested as well.
    return (match.hasMatch() ? match.captured(1) : connection).trimmed();
}

bool namesSqliteFile(const QString& file) {
    static const QStringList suffixes = {QStringLiteral("db"), QStringLiteral("sqlite"), QStringLiteral("sqlite3")};
    // Only the suffix decides, compared in lower case: "A.DB" passes, "a.mdb" does not, and a name
    // with no suffix never does.
    return suffixes.contains(QFileInfo(file).suffix().toLower());
}

} // namespace

QString TestConnectionString(const QString& connection) {
    const QString file = fileOfConnection(connection);
    // Any string that does not name a SQLite file by its suffix gets the same message as a build
    // without Qt SQL.
    if (!namesSqliteFile(file))
        return QStringLiteral("이 형식의 연결 문자열은 아직 시험할 수 없습니다.");
    // This is checked before any driver is loaded, and a directory of that name fails here too.
    if (!QFileInfo(file).isFile())
        return QStringLiteral("연결 시험에 실패하였습니다: '%1' 파일이 없습니다.").arg(file);
#ifdef HANU_HAVE_QT_SQL
    const QString name = QStringLiteral("hanu-connection-test");
    QString outcome;
    {
        // The handle lives in its own block, so it is destroyed before removeDatabase runs below.
        // Each test reuses the same fixed connection name.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(file);
        // Opening read-only means a test never writes to the file.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        outcome = database.open() ? QStringLiteral("연결 시험에 성공하였습니다.")
                                  : QStringLiteral("연결 시험에 실패하였습니다: %1").arg(database.lastError().text());
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return outcome;
#else
    return QStringLiteral("이 형식의 연결 문자열은 아직 시험할 수 없습니다.");
#endif
}

ConnectionDialog::ConnectionDialog(const QString& connection, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ConnectionDialog"));
    setWindowTitle(QStringLiteral("연결 문자열"));
    edit_ = new QLineEdit(connection, this);
    edit_->setObjectName(QStringLiteral("ConnectionString"));
    edit_->setMinimumWidth(kFieldWidth);
    auto* test = new QPushButton(QStringLiteral("연결 시험"), this);
    test->setObjectName(QStringLiteral("TestConnection"));
    // With auto-default off, Enter in the text field goes to the OK button instead of starting a
    // test.
    test->setAutoDefault(false);
    connect(test, &QPushButton::clicked, this, [this] {
        QMessageBox::information(this, QStringLiteral("연결 시험"), TestConnectionString(edit_->text()));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("연결 문자열"), this));
    layout->addWidget(edit_);
    layout->addWidget(test, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
}

QString ConnectionDialog::connection() const { return edit_->text(); }

std::optional<QString> EditConnectionString(QWidget* parent, const QString& connection) {
    ConnectionDialog dialog(connection, parent);
    // Cancel or closing the window gives nullopt, so a caller can tell a cancel from an accepted
    // empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.connection();
}

} // namespace hanu::editors
