// The connection dialog of the table and query objects: the kind of database (an SQLite file,
// a PostgreSQL server or an ODBC data source), the fields that kind needs, "연결 시험" that
// opens the database, and the native connection string it writes. A password is never part
// of the string: it is asked when connecting, or PostgreSQL's client reads it from its own
// password file or environment.
#pragma once

#include "database/connection_string.h"
#include "database/data_set.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;

namespace hanu::editors {

// What a test of a connection string found (the text the dialog shows). Relative file paths
// resolve against `baseFolder`.
QString TestConnectionString(const QString& connection, const QString& baseFolder = {},
                             const database::LoginPrompt& loginPrompt = {});

class ConnectionDialog : public QDialog {
    Q_OBJECT
public:
    // The kinds in the order of the kind list.
    enum class Kind { SqliteFile, PostgreSqlServer, OdbcSource };

    // `connection` is the object's string as stored; `baseFolder` the project's execute folder
    // (a file inside it is written relative to it).
    ConnectionDialog(const QString& connection, const QString& baseFolder, QWidget* parent = nullptr);

    Kind kind() const;
    void setKind(Kind kind);
    // The native string of what the fields hold (no password).
    QString connection() const;

private:
    void chooseFile();
    void test();
    database::ConnectionTarget target() const;

    QString baseFolder_;
    QComboBox* kind_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLineEdit* file_ = nullptr;
    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* database_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* odbc_ = nullptr;
};

// The dialog on `connection`; the new string on OK.
std::optional<QString> EditConnectionString(QWidget* parent, const QString& connection, const QString& baseFolder);

} // namespace hanu::editors
