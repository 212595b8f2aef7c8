/*
 * Runs a two-step wizard that creates a table. Step one chooses SQLite or PostgreSQL, the file or
 * server fields, a table name and a field count. Step two shows a grid with one row per column, in
 * which the type, key and attribute cells are picked from combo lists laid over the cell. "만들기"
 * validates the grid and builds a CREATE TABLE statement from `ReadGridRow` results. It then
 * writes the statement to a new SQLite file, or replaces the table on the server inside a
 * transaction. All messages go through `prompts_`, and the dialog stays open after any error.
 */
#include "editors/database_wizard/db_magic_dlg.h"

#include "components/qt_text.h"
#include "database/database_error.h"
#include "database/qt/sql_connection.h"
#include "database/sql_identifier.h"
#include "editors/database_wizard/column_rows.h"
#include "editors/database_wizard/wizard_texts.h"
#include "platform/codepage.h"
#include "project/prompts.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

namespace hanu::editors::database_wizard {
namespace {

using project::PromptAnswer;
using project::PromptButtons;
using project::PromptIcon;

// The grid's look.
constexpr int kRowHeight = 20;
constexpr int kGridFontPixels = 13;
constexpr const char* kGridFont = "Dotum";
// Entry 0 is the width of the vertical header that numbers the rows, so a logical column `c` from
// `kNameColumn` on is grid column `c - 1` everywhere below.
constexpr int kColumnWidths[kGridColumns] = {30, 130, 80, 40, 120, 120};
constexpr const char* kColumnCaptions[kGridColumns] = {"", texts::kColumnName, texts::kDataType, texts::kSize,
                                                       texts::kKey, texts::kAttribute};
// A list shown over a cell is this much wider than the cell.
constexpr int kListExtraWidth = 5;
// The most columns a table may have: PostgreSQL holds no more (SQLite up to 2000).
constexpr int kMostFields = 1600;
// The most digits a size cell takes.
constexpr int kSizeDigits = 8;
constexpr int kDefaultPostgresPort = 5432;
constexpr int kLargestPort = 65535;
constexpr int kDialogWidth = 620;
constexpr int kDialogHeight = 420;

enum DataKindIndex : int { kSqliteIndex, kPostgresIndex };

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Size cells take digits only.
class SizeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The validator `\d{0,8}` allows an empty cell or up to eight digits. Editors that are not
    // line edits are returned unchanged.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("\\d{0,%1}").arg(kSizeDigits)), line));
        return editor;
    }
};

void ShowAll(std::initializer_list<QWidget*> widgets, bool visible) {
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

} // namespace

TDBMagicDlg::TDBMagicDlg(project::Prompts& prompts, database::LoginPrompt login, QWidget* parent)
    : QDialog(parent), prompts_(prompts), login_(std::move(login)) {
    setObjectName(QStringLiteral("DBMagicDlg"));
    setWindowTitle(U(texts::kCaption));
    resize(kDialogWidth, kDialogHeight);

    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(U(texts::kHeader), this);
    header->setObjectName(QStringLiteral("HeaderPanel"));
    QFont headerFont = header->font();
    headerFont.setBold(true);
    header->setFont(headerFont);
    layout->addWidget(header);

    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("ScrollBox"));
    scrollBox_->setWidgetResizable(true);
    auto* content = new QWidget(scrollBox_);
    auto* contentLayout = new QVBoxLayout(content);
    scrollBox_->setWidget(content);
    layout->addWidget(scrollBox_, 1);

    page1_ = new QWidget(content);
    page1Layout_ = new QGridLayout(page1_);
    contentLayout->addWidget(page1_);
    buildPage1();
    grid_ = new QTableWidget(content);
    contentLayout->addWidget(grid_, 1);
    contentLayout->addStretch();
    buildGrid();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    prevBtn_ = new QPushButton(U(texts::kPrevious), this);
    prevBtn_->setObjectName(QStringLiteral("PrevBtn"));
    nextBtn_ = new QPushButton(U(texts::kNext), this);
    nextBtn_->setObjectName(QStringLiteral("NextBtn"));
    nextBtn_->setAutoDefault(false);
    prevBtn_->setAutoDefault(false);
    buttons->addWidget(prevBtn_);
    buttons->addWidget(nextBtn_);
    layout->addLayout(buttons);
    connect(prevBtn_, &QPushButton::clicked, this, &TDBMagicDlg::previous);
    connect(nextBtn_, &QPushButton::clicked, this, &TDBMagicDlg::next);

    // At first only the data kind and "다음" are there.
    prevBtn_->hide();
    grid_->hide();
    // Hides every widget in layout rows from 1 onward, so only row 0 (the data kind) is shown
    // until a kind is activated.
    for (int row = 1; row < page1Layout_->rowCount(); ++row)
        for (int column = 0; column < page1Layout_->columnCount(); ++column)
            if (QLayoutItem* item = page1Layout_->itemAtPosition(row, column); item && item->widget())
                item->widget()->hide();
}

TDBMagicDlg::~TDBMagicDlg() = default;

void TDBMagicDlg::buildPage1() {
    int row = 0;
    // `row` is captured by reference. A label goes in the current row, and the widget added beside
    // it advances the row with `row++`.
    const auto label = [&](const char* text, const char* name) {
        auto* widget = new QLabel(U(text), page1_);
        widget->setObjectName(QString::fromLatin1(name));
        page1Layout_->addWidget(widget, row, 0);
        return widget;
    };
    label(texts::kDataKindLabel, "DBLinkLbl");
    dataKind_ = new QComboBox(page1_);
    dataKind_->setObjectName(QStringLiteral("DBLinkCmb"));
    dataKind_->addItems({U(texts::kSqliteKind), U(texts::kPostgresKind)});
    // Starts with no kind chosen. `updateFieldCountRow` keeps the field count hidden while the
    // index is -1.
    dataKind_->setCurrentIndex(-1);
    page1Layout_->addWidget(dataKind_, row++, 1);
    // `activated` fires only on a choice made by the user, so the rows are reshown only then.
    connect(dataKind_, &QComboBox::activated, this, [this] { showDataKindRows(); });

    label(texts::kFileLabel, "DBFileNmLbl");
    fileEdit_ = new QLineEdit(page1_);
    fileEdit_->setObjectName(QStringLiteral("SaveDBFileEdt"));
    fileEdit_->setReadOnly(true);
    page1Layout_->addWidget(fileEdit_, row, 1);
    browse_ = new QPushButton(U(texts::kBrowse), page1_);
    browse_->setObjectName(QStringLiteral("LocalTblPosBtn"));
    browse_->setAutoDefault(false);
    page1Layout_->addWidget(browse_, row++, 2);
    connect(browse_, &QPushButton::clicked, this, &TDBMagicDlg::chooseFile);

    const auto lineRow = [&](const char* text, const char* labelName, const char* editName) {
        label(text, labelName);
        auto* edit = new QLineEdit(page1_);
        edit->setObjectName(QString::fromLatin1(editName));
        page1Layout_->addWidget(edit, row++, 1);
        return edit;
    };
    host_ = lineRow(texts::kHostLabel, "HostLbl", "HostEdt");
    label(texts::kPortLabel, "PortLbl");
    port_ = new QSpinBox(page1_);
    port_->setObjectName(QStringLiteral("PortSpEd"));
    // The port cannot be 0 here; it starts at the usual PostgreSQL port 5432.
    port_->setRange(1, kLargestPort);
    port_->setValue(kDefaultPostgresPort);
    page1Layout_->addWidget(port_, row++, 1);
    database_ = lineRow(texts::kDatabaseLabel, "DatabaseLbl", "DatabaseEdt");
    user_ = lineRow(texts::kUserLabel, "UserLbl", "UserEdt");
    tableEdit_ = lineRow(texts::kTableLabel, "TableCrtLbl", "TableCrtEdt");

    label(texts::kFieldCountLabel, "FieldCntLbl");
    fieldCount_ = new QSpinBox(page1_);
    fieldCount_->setObjectName(QStringLiteral("FieldCntSpEd"));
    fieldCount_->setRange(std::numeric_limits<int>::min(), kMostFields);
    // Starts at 0, which `next()` refuses, so a count of at least 1 has to be entered.
    fieldCount_->setValue(0);
    page1Layout_->addWidget(fieldCount_, row++, 1);

    // These are the three texts that decide whether the field count row shows. Host and user are
    // not watched, because they take no part in that test.
    for (QLineEdit* edit : {fileEdit_, tableEdit_, database_})
        connect(edit, &QLineEdit::textChanged, this, &TDBMagicDlg::updateFieldCountRow);
}

void TDBMagicDlg::buildGrid() {
    grid_->setObjectName(QStringLiteral("FieldGrid"));
    // The leading logical column becomes the vertical header, so the table has one column fewer
    // than `kGridColumns`.
    grid_->setColumnCount(kGridColumns - 1);
    QStringList captions;
    for (int column = kNameColumn; column < kGridColumns; ++column)
        captions << U(kColumnCaptions[column]);
    grid_->setHorizontalHeaderLabels(captions);
    grid_->verticalHeader()->setFixedWidth(kColumnWidths[0]);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int column = kNameColumn; column < kGridColumns; ++column)
        grid_->setColumnWidth(column - 1, kColumnWidths[column]);
    QFont font(QString::fromLatin1(kGridFont));
    font.setPixelSize(kGridFontPixels);
    grid_->setFont(font);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    grid_->setItemDelegateForColumn(kSizeColumn - 1, new SizeDelegate(grid_));

    // The lists are hidden children of the viewport, so they scroll with the cells. `cellChosen`
    // places one of them over a cell, and `listChosen` writes its choice back.
    const auto list = [this](const char* name, const QStringList& entries) {
        auto* combo = new QComboBox(grid_->viewport());
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItems(entries);
        combo->hide();
        connect(combo, &QComboBox::activated, this, [this, combo] { listChosen(combo); });
        return combo;
    };
    typeList_ = list("DTTypeCmb", {U(texts::kTextType), U(texts::kSerialType), U(texts::kMemoType), U(texts::kObjectType)});
    // The empty first entry means the column has no key.
    keyList_ = list("KeyCmb", {QString(), U(texts::kPrimaryKey), U(texts::kForeignKey)});
    attributeList_ = list("AttrCmb", {});

    // Both signals call `cellChosen` with the logical column (grid column + 1).
    // `currentCellChanged` gives -1 when no cell is current, and that case is skipped.
    connect(grid_, &QTableWidget::cellClicked, this,
            [this](int row, int column) { cellChosen(row, column + 1); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0)
            cellChosen(row, column + 1);
    });
}

bool TDBMagicDlg::sqliteChosen() const { return dataKind_->currentIndex() == kSqliteIndex; }

// For SQLite the file row shows and the server rows are hidden; for a server it is the other way
// round. The table row shows for both. The labels are found by the object names given in
// `buildPage1`.
void TDBMagicDlg::showDataKindRows() {
    const bool sqlite = sqliteChosen();
    ShowAll({page1_->findChild<QLabel*>(QStringLiteral("DBFileNmLbl")), fileEdit_, browse_}, sqlite);
    for (const char* name : {"HostLbl", "PortLbl", "DatabaseLbl", "UserLbl"})
        page1_->findChild<QLabel*>(QString::fromLatin1(name))->setVisible(!sqlite);
    ShowAll({host_, port_, database_, user_}, !sqlite);
    ShowAll({page1_->findChild<QLabel*>(QStringLiteral("TableCrtLbl")), tableEdit_}, true);
    updateFieldCountRow();
}

// The count row shows only when a kind is chosen and both the table name and the place are
// non-blank. The place is the file for SQLite and the database name for a server. For example, a
// server with a database of `"  "` keeps the row hidden.
void TDBMagicDlg::updateFieldCountRow() {
    const QString where = sqliteChosen() ? fileEdit_->text() : database_->text();
    const bool shown = dataKind_->currentIndex() >= 0 && !where.trimmed().isEmpty() &&
                       !tableEdit_->text().trimmed().isEmpty();
    ShowAll({page1_->findChild<QLabel*>(QStringLiteral("FieldCntLbl")), fieldCount_}, shown);
}

// Asks for a name to save to, through the program's prompts. A cancelled choice leaves the
// read-only field unchanged.
void TDBMagicDlg::chooseFile() {
    project::FileDialogRequest request;
    request.save = true;
    request.filter = texts::kFileFilter;
    request.defaultExtension = texts::kDefaultExtension;
    if (const auto chosen = prompts_.ChooseFile(request))
        fileEdit_->setText(components::FromCp949(*chosen));
}

void TDBMagicDlg::hideLists() {
    ShowAll({typeList_, keyList_, attributeList_}, false);
}

QString TDBMagicDlg::cellText(int row, int column) const {
    const QTableWidgetItem* item = grid_->item(row, column - 1);
    return item ? item->text() : QString();
}

QComboBox* TDBMagicDlg::shownList() const {
    for (QComboBox* list : {typeList_, keyList_, attributeList_})
        if (list->isVisibleTo(grid_))
            return list;
    return nullptr;
}

// Fails for a missing cell, or for one without the selectable flag, which is what
// `setSizeCellState` removes from the size cells of non-text types.
bool TDBMagicDlg::selectCell(int row, int column) {
    QTableWidgetItem* item = grid_->item(row, column - 1);
    if (!item || !(item->flags() & Qt::ItemIsSelectable))
        return false;
    grid_->setCurrentCell(row, column - 1);
    cellChosen(row, column);
    return true;
}

// Every list is hidden first, so at most one shows at a time. The name column and unknown columns
// show nothing; the name cell is edited through the grid's own edit triggers.
void TDBMagicDlg::cellChosen(int row, int column) {
    hideLists();
    QTableWidgetItem* item = grid_->item(row, column - 1);
    if (!item)
        return;
    QComboBox* list = nullptr;
    switch (column) {
    case kTypeColumn:
        list = typeList_;
        break;
    case kSizeColumn:
        // A size cell opens its editor only on a text column, because only that type takes a size.
        if (cellText(row, kTypeColumn) == U(texts::kTextType))
            grid_->editItem(item);
        return;
    case kKeyColumn:
        list = keyList_;
        break;
    case kAttributeColumn:
        fillAttributeList(row);
        list = attributeList_;
        break;
    default:
        return;
    }
    const QRect cell = grid_->visualItemRect(item);
    list->setGeometry(cell.x(), cell.y(), cell.width() + kListExtraWidth, grid_->rowHeight(row));
    // A cell text missing from the list gives index -1, so the list shows blank.
    list->setCurrentIndex(list->findText(item->text()));
    list->show();
    list->raise();
}

// The foreign-key row is offered the tables of the target, looked up on every choice of the cell.
// Any other row is offered only blank or NOT NULL.
void TDBMagicDlg::fillAttributeList(int row) {
    attributeList_->clear();
    if (cellText(row, kKeyColumn) != U(texts::kForeignKey)) {
        attributeList_->addItems({QString(), U(texts::kNotNull)});
        return;
    }
    attributeList_->addItems(tablesOfTarget());
}

// Opens a fresh connection with the step-one fields. Any database or code-page error is shown as a
// warning, and the names gathered so far (possibly none) are returned.
QStringList TDBMagicDlg::tablesOfTarget() {
    QStringList names;
    try {
        std::unique_ptr<database::qt::SqlConnection> connection;
        if (sqliteChosen()) {
            database::ConnectionTarget target;
            target.kind = database::DatabaseKind::Sqlite;
            target.path = components::ToCp949(fileEdit_->text());
            connection = database::qt::SqlConnection::Open(target);
        } else {
            connection = connectToServer();
        }
        for (const std::string& name : connection->TableNames())
            names << components::FromCp949(name);
    } catch (const database::DatabaseError& error) {
        tell(components::FromCp949(error.what()), texts::kCheckCaption, PromptIcon::Warning);
    } catch (const platform::codepage::ConversionError& error) {
        tell(QString::fromUtf8(error.what()), texts::kCheckCaption, PromptIcon::Warning);
    }
    return names;
}

// Writes the choice into the current cell, which the list was placed over by `cellChosen`. A new
// type also clears the size and re-enables or disables the size cell.
void TDBMagicDlg::listChosen(QComboBox* list) {
    const int row = grid_->currentRow();
    const int column = grid_->currentColumn() + 1;
    QTableWidgetItem* item = grid_->item(row, column - 1);
    if (!item)
        return;
    item->setText(list->currentText());
    if (list == typeList_) {
        grid_->item(row, kSizeColumn - 1)->setText(QString());
        setSizeCellState(row);
    }
}

// Only a text column's size cell can be selected and edited. For any other type the cell gets no
// flags at all, so clicks and `selectCell` skip it.
void TDBMagicDlg::setSizeCellState(int row) {
    QTableWidgetItem* size = grid_->item(row, kSizeColumn - 1);
    if (cellText(row, kTypeColumn) == U(texts::kTextType))
        size->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    else
        size->setFlags(Qt::NoItemFlags);
}

// Growing keeps the rows already entered and fills only the new ones: going from 3 to 5 rows fills
// rows 3 and 4. Shrinking drops rows from the end.
void TDBMagicDlg::resizeGrid(int count) {
    const int old = grid_->rowCount();
    grid_->setRowCount(count);
    for (int row = old; row < count; ++row) {
        for (int column = kNameColumn; column < kGridColumns; ++column) {
            auto* item = new QTableWidgetItem;
            // Cells other than the name can be selected but not typed into, because their values
            // come from the lists; the size cell then gets its own flags.
            if (column != kNameColumn)
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            grid_->setItem(row, column - 1, item);
        }
        // A new row has an empty type, so its size cell starts disabled.
        setSizeCellState(row);
    }
}

void TDBMagicDlg::next() {
    hideLists();
    // Any step other than 2 is handled as the first page.
    if (step_ == 2) {
        if (validate())
            create();
        return;
    }
    // A count hidden by `updateFieldCountRow` counts as 0, so moving on needs the kind, place and
    // table filled in and a count of at least 1.
    const int count = fieldCount_->isVisibleTo(this) ? fieldCount_->value() : 0;
    if (count < 1) {
        tell(U(texts::kNeedFields), texts::kCheckCaption, PromptIcon::Warning);
        return;
    }
    step_ = 2;
    resizeGrid(count);
    nextBtn_->setText(U(texts::kCreate));
    page1_->hide();
    grid_->show();
    prevBtn_->show();
}

// Going back keeps the grid as it is. Coming forward again resizes it to the count then shown.
void TDBMagicDlg::previous() {
    hideLists();
    if (step_ != 2)
        return;
    step_ = 1;
    grid_->hide();
    prevBtn_->hide();
    page1_->show();
    nextBtn_->setText(U(texts::kNext));
}

bool TDBMagicDlg::validate() {
    if (grid_->rowCount() < 1) {
        tell(U(texts::kMissingFields), texts::kCheckCaption, PromptIcon::Warning);
        return false;
    }
    for (int row = 0; row < grid_->rowCount(); ++row) {
        // Only text columns need a size. The check stops at the first text row with a blank size.
        if (cellText(row, kTypeColumn) == U(texts::kTextType) && cellText(row, kSizeColumn).trimmed().isEmpty()) {
            tell(U(texts::kTextNeedsSize), texts::kCheckCaption, PromptIcon::Warning);
            return false;
        }
    }
    return true;
}

std::vector<database::ColumnDefinition> TDBMagicDlg::readColumns() {
    std::vector<database::ColumnDefinition> columns;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        GridRow cells;
        cells.name = cellText(row, kNameColumn).toStdString();
        cells.type = cellText(row, kTypeColumn).toStdString();
        cells.size = cellText(row, kSizeColumn).toStdString();
        cells.key = cellText(row, kKeyColumn).toStdString();
        cells.attribute = cellText(row, kAttributeColumn).toStdString();
        // `ReadGridRow` can throw a code-page `ConversionError` for a name or table, which
        // `create()` catches.
        columns.push_back(ReadGridRow(cells));
    }
    return columns;
}

// Errors from either path are shown as warnings and leave the dialog open on the grid.
void TDBMagicDlg::create() {
    try {
        if (sqliteChosen())
            createSqliteFile();
        else
            createPostgresTable();
    } catch (const database::DatabaseError& error) {
        tell(components::FromCp949(error.what()), texts::kCheckCaption, PromptIcon::Warning);
    } catch (const platform::codepage::ConversionError& error) {
        tell(QString::fromUtf8(error.what()), texts::kCheckCaption, PromptIcon::Warning);
    }
}

void TDBMagicDlg::createSqliteFile() {
    const QString file = fileEdit_->text();
    const std::string table = components::ToCp949(tableEdit_->text());
    // The statement is built before any file is touched, so a conversion error leaves an existing
    // file in place.
    const std::string statement =
        database::BuildCreateTable(database::SqlDialect::Sqlite, table, readColumns());

    if (QFileInfo::exists(file)) {
        const PromptAnswer answer = prompts_.Ask(texts::ToPrompt(texts::kFileExists),
                                                 texts::ToPrompt(texts::kFileExistsCaption), PromptButtons::YesNo,
                                                 PromptIcon::Question);
        if (answer != PromptAnswer::Yes)
            return;
        QFile::remove(file);
    }
    database::ConnectionTarget target;
    target.kind = database::DatabaseKind::Sqlite;
    target.path = components::ToCp949(file);
    std::unique_ptr<database::qt::SqlConnection> connection;
    try {
        // If the file is still there after the removal, that is reported through the same "cannot
        // create" message as a failed open.
        if (QFileInfo::exists(file))
            throw database::DatabaseError(target.path);
        database::qt::OpenOptions options;
        options.createFile = true;
        connection = database::qt::SqlConnection::Open(target, options);
    } catch (const database::DatabaseError&) {
        tell(file + U(texts::kCannotCreate), texts::kCreateCaption, PromptIcon::Warning);
        return;
    }
    // An error from executing the statement is not caught here and reaches `create()`. The file
    // may already have been created by then.
    connection->Execute(statement);
    connection.reset();
    // The dialog is accepted before the confirmation shows, so the message appears after the
    // wizard has closed.
    accept();
    tell(file + U(texts::kFileCreated), texts::kCreateCaption, PromptIcon::Information);
}

// Uses the trimmed step-one fields and the login prompt given to the constructor.
std::unique_ptr<database::qt::SqlConnection> TDBMagicDlg::connectToServer() {
    database::ConnectionTarget target;
    target.kind = database::DatabaseKind::PostgreSql;
    target.host = components::ToCp949(host_->text().trimmed());
    target.port = port_->value();
    target.database = components::ToCp949(database_->text().trimmed());
    target.user = components::ToCp949(user_->text().trimmed());
    database::qt::OpenOptions options;
    options.loginPrompt = login_;
    return database::qt::SqlConnection::Open(target, options);
}

void TDBMagicDlg::createPostgresTable() {
    const std::string table = components::ToCp949(tableEdit_->text());
    // The statement is built before connecting, so a bad grid entry fails before the server is
    // contacted.
    const std::string statement =
        database::BuildCreateTable(database::SqlDialect::PostgreSql, table, readColumns());
    auto connection = connectToServer();
    QSqlDatabase database = connection->Database();
    bool exists = false;
    // The name is compared byte for byte, in CP949, with the names the server reports.
    for (const std::string& name : connection->TableNames())
        exists = exists || name == table;
    if (exists) {
        const PromptAnswer answer = prompts_.Ask(texts::ToPrompt(texts::kTableExists),
                                                 texts::ToPrompt(texts::kTableExistsCaption), PromptButtons::YesNo,
                                                 PromptIcon::Question);
        // Answering No returns before the transaction starts, so nothing is left to roll back.
        if (answer != PromptAnswer::Yes)
            return;
    }
    // Dropping the old table and creating the new one happen together or not at all.
    database.transaction();
    try {
        if (exists)
            connection->Execute("DROP TABLE " + database::QuoteIdentifier(table));
        connection->Execute(statement);
    } catch (...) {
        database.rollback();
        throw;
    }
    database.commit();
    connection.reset();
    accept();
    tell(tableEdit_->text() + U(texts::kTableCreated), texts::kCreateCaption,
         PromptIcon::Information);
}

// The text is converted lossily to CP949 for the prompt, and the answer to the single OK button is
// ignored.
void TDBMagicDlg::tell(const QString& text, const char* caption, PromptIcon icon) {
    prompts_.Ask(platform::codepage::utf8ToCp949Lossy(text.toStdString()), texts::ToPrompt(caption), PromptButtons::Ok,
                 icon);
}

} // namespace hanu::editors::database_wizard
