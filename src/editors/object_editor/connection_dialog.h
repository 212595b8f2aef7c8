// The connection-string dialog of the table and query objects: the string in a text field and
// a "연결 시험" button that tries it.
#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

namespace hanu::editors {

// What a test of a connection string found (the text the dialog shows).
QString TestConnectionString(const QString& connection);

class ConnectionDialog : public QDialog {
    Q_OBJECT
public:
    ConnectionDialog(const QString& connection, QWidget* parent = nullptr);
    QString connection() const;

private:
    QLineEdit* edit_ = nullptr;
};

// The dialog on `connection`; the new string on OK.
std::optional<QString> EditConnectionString(QWidget* parent, const QString& connection);

} // namespace hanu::editors
