// The database file wizard: page 1 chooses where the table goes (a new SQLite file, or an
// existing PostgreSQL database) and its name and number of columns; page 2 defines the
// columns in a grid; "생성" creates the table.
#pragma once

#include "database/data_set.h"
#include "database/table_statement.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QWidget;

namespace hanu::project {
class Prompts;
enum class PromptIcon;
}

namespace hanu::database::qt {
class SqlConnection;
}

namespace hanu::editors::database_wizard {

// The grid's columns; column 0 is the fixed row-number column.
enum GridColumn : int { kNameColumn = 1, kTypeColumn, kSizeColumn, kKeyColumn, kAttributeColumn, kGridColumns };

class TDBMagicDlg : public QDialog {
    Q_OBJECT

public:
    // `login` is asked for the user name and password when a PostgreSQL server wants one the
    // client library's password file and environment do not give.
    TDBMagicDlg(project::Prompts& prompts, database::LoginPrompt login, QWidget* parent = nullptr);
    ~TDBMagicDlg() override;

    int step() const { return step_; }
    // The grid cell's text, by the grid's own column numbers (1 = 컬럼명 … 5 = 속성).
    QString cellText(int row, int column) const;
    // Selects a grid cell as a click does; false when the cell cannot be selected.
    bool selectCell(int row, int column);
    // The list shown over the selected cell, or null.
    QComboBox* shownList() const;

    void next();
    void previous();

private:
    void buildPage1();
    void buildGrid();
    void showDataKindRows();
    void updateFieldCountRow();
    void chooseFile();
    void hideLists();
    void cellChosen(int row, int column);
    void listChosen(QComboBox* list);
    void fillAttributeList(int row);
    void setSizeCellState(int row);
    void resizeGrid(int count);
    bool validate();
    void create();
    void createSqliteFile();
    void createPostgresTable();
    std::unique_ptr<database::qt::SqlConnection> connectToServer();
    std::vector<database::ColumnDefinition> readColumns();
    QStringList tablesOfTarget();
    void tell(const QString& text, const char* caption, project::PromptIcon icon);
    bool sqliteChosen() const;

    project::Prompts& prompts_;
    database::LoginPrompt login_;
    int step_ = 1;

    QScrollArea* scrollBox_ = nullptr;
    QWidget* page1_ = nullptr;
    QGridLayout* page1Layout_ = nullptr;
    QComboBox* dataKind_ = nullptr;
    QLineEdit* fileEdit_ = nullptr;
    QPushButton* browse_ = nullptr;
    QLineEdit* host_ = nullptr;
    QSpinBox* port_ = nullptr;
    QLineEdit* database_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* tableEdit_ = nullptr;
    QSpinBox* fieldCount_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QComboBox* typeList_ = nullptr;
    QComboBox* keyList_ = nullptr;
    QComboBox* attributeList_ = nullptr;
    QPushButton* prevBtn_ = nullptr;
    QPushButton* nextBtn_ = nullptr;
};

} // namespace hanu::editors::database_wizard
