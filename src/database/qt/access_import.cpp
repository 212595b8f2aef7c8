/*
 * Turns an Access file into a new SQLite file by running the MDB tools as child processes. One
 * tool lists the tables, another writes each table's SQLite schema, and a third exports its rows
 * as CSV, which are inserted through a scratch Qt connection with a unique name. All tables are
 * written inside one transaction, and any failure removes the partly written target. Tool output
 * is read as UTF-8, while paths and messages cross to callers as CP949.
 */
#include "database/qt/access_import.h"

#include "database/csv_reader.h"
#include "database/database_error.h"
#include "database/database_texts.h"
#include "database/qt/sql_text.h"
#include "database/sql_identifier.h"
#include "database/sql_script.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringList>
#include <QUuid>

namespace hanu::database::qt {
namespace {

// How long one tool may run on one file or table.
constexpr int kToolTimeoutMs = 10 * 60 * 1000;

// Finds the program on PATH, runs it with a ten-minute limit and returns its standard output. A
// missing program, a hang, a crash or a nonzero exit each become a DatabaseError; the last carries
// the tool's trimmed standard error, or "failed" when the tool wrote none.
QByteArray RunTool(const char* program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(program));
    if (path.isEmpty())
        throw DatabaseError(texts::UnsupportedFormat() + " (" + program + ": the Debian package " + kMdbToolsPackage +
                            " is not installed)");
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted() || !process.waitForFinished(kToolTimeoutMs)) {
        // The child is killed and waited for before the throw, so it does not keep running after
        // the import gives up.
        process.kill();
        process.waitForFinished();
        throw DatabaseError(std::string(program) + " did not finish");
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString message = QString::fromUtf8(process.readAllStandardError()).trimmed();
        throw DatabaseError(std::string(program) + ": " +
                            (message.isEmpty() ? std::string("failed") : ToCp949(message)));
    }
    return process.readAllStandardOutput();
}

[[noreturn]] void Fail(const QSqlError& error) { throw DatabaseError(ToCp949(error.text())); }

// Owns a SQLite connection registered under a fresh UUID name, so it does not collide with other
// registered connections. The destructor closes the handle in an inner scope so that no local
// handle is left alive when removeDatabase runs.
class ScratchConnection {
public:
    explicit ScratchConnection(const QString& file)
        : name_(QStringLiteral("hanu-import-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        database.setDatabaseName(file);
        if (!database.open())
            Fail(database.lastError());
    }
    ~ScratchConnection() {
        {
            QSqlDatabase database = QSqlDatabase::database(name_, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    ScratchConnection(const ScratchConnection&) = delete;
    ScratchConnection& operator=(const ScratchConnection&) = delete;
    QSqlDatabase database() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

void Exec(QSqlQuery& query, const QString& sql) {
    if (!query.exec(sql))
        Fail(query.lastError());
}

// Exports one table with blobs as hex, dates as YYYY-MM-DD and times as YYYY-MM-DD HH:MM:SS. Each
// data row is then inserted through one prepared INSERT whose column list comes from the CSV
// header row.
void CopyRows(QSqlDatabase database, const QString& access, const QString& table) {
    const QByteArray csv =
        RunTool(kMdbExportProgram, {QStringLiteral("-b"), QStringLiteral("hex"), QStringLiteral("-D"),
                                    QStringLiteral("%Y-%m-%d"), QStringLiteral("-T"),
                                    QStringLiteral("%Y-%m-%d %H:%M:%S"), access, table});
    const std::vector<CsvRow> rows = ReadCsv(std::string_view(csv.constData(), static_cast<std::size_t>(csv.size())));
    // Fewer than two rows means there is only a header or nothing at all, so there is nothing to
    // insert.
    if (rows.size() < 2)
        return;
    const std::string quotedTable = QuoteIdentifier(table.toStdString());

    // Blob columns come as hexadecimal text.
    std::vector<bool> blob;
    QSqlQuery info(database);
    Exec(info, QStringLiteral("PRAGMA table_info(%1)").arg(QString::fromStdString(quotedTable)));
    QStringList blobColumns;
    while (info.next())
        if (info.value(2).toString().contains(QLatin1String("blob"), Qt::CaseInsensitive))
            blobColumns << info.value(1).toString();

    std::string columns;
    std::string marks;
    for (const auto& name : rows.front()) {
        columns += (columns.empty() ? "" : ", ") + QuoteIdentifier(name.value_or(""));
        marks += marks.empty() ? "?" : ", ?";
        // blob gets one entry per header column, so its size also fixes how many values each row
        // binds.
        blob.push_back(blobColumns.contains(QString::fromStdString(name.value_or(""))));
    }
    QSqlQuery insert(database);
    if (!insert.prepare(QString::fromStdString("INSERT INTO " + quotedTable + " (" + columns + ") VALUES (" + marks + ")")))
        Fail(insert.lastError());
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        for (std::size_t c = 0; c < blob.size(); ++c) {
            // A row shorter than the header binds null for its missing trailing fields, and a CSV
            // field read as null also binds null. Fields beyond the header are not bound.
            const std::optional<std::string> field = c < row.size() ? row[c] : std::nullopt;
            if (!field)
                insert.addBindValue(QVariant());
            else if (blob[c])
                insert.addBindValue(QByteArray::fromHex(QByteArray::fromStdString(*field)));
            else
                insert.addBindValue(QString::fromStdString(*field));
        }
        if (!insert.exec())
            Fail(insert.lastError());
    }
}

// Creates the target, runs each table's generated CREATE statements and copies its rows, all in
// one transaction. The transaction is committed only after every table has succeeded; a throw
// leaves it uncommitted, and the caller deletes the file.
void Fill(const QString& access, const QString& target, const QStringList& tables) {
    ScratchConnection scratch(target);
    QSqlDatabase database = scratch.database();
    if (!database.transaction())
        Fail(database.lastError());
    QSqlQuery query(database);
    for (const QString& table : tables) {
        // Asks for only this table's CREATE statement in the SQLite dialect, without drop
        // statements, relations, indexes or comments, so that each split statement can be run as
        // it is.
        const QByteArray schema =
            RunTool(kMdbSchemaProgram, {QStringLiteral("-T"), table, QStringLiteral("--no-drop-table"),
                                        QStringLiteral("--no-relations"), QStringLiteral("--no-indexes"),
                                        QStringLiteral("--no-comments"), access, QStringLiteral("sqlite")});
        for (const std::string& statement :
             SplitStatements(std::string_view(schema.constData(), static_cast<std::size_t>(schema.size()))))
            Exec(query, QString::fromStdString(statement));
        CopyRows(database, access, table);
    }
    if (!database.commit())
        Fail(database.lastError());
}

} // namespace

// The source is checked to be a file and the target to be absent before any tool runs, so the
// cleanup below can only ever remove a file this import created.
void ImportAccessFile(const std::string& accessPath, const std::string& sqlitePath) {
    const QString access = ToUnicode(accessPath);
    const QString target = ToUnicode(sqlitePath);
    if (!QFileInfo(access).isFile())
        throw DatabaseError(accessPath + ": no such file");
    if (QFileInfo::exists(target))
        throw DatabaseError(sqlitePath + ": the file exists already");

    // The tools write UTF-8.
    const QByteArray list = RunTool(kMdbTablesProgram, {QStringLiteral("-1"), access});
    QStringList tables;
    // mdb-tables -1 prints one table name per line; blank lines are dropped and surrounding spaces
    // trimmed.
    for (const QByteArray& line : list.split('\n'))
        if (const QString name = QString::fromUtf8(line).trimmed(); !name.isEmpty())
            tables << name;
    try {
        Fill(access, target, tables);
    } catch (...) {
        // No half-filled file is left behind.
        QFile::remove(target);
        // After cleanup the original error is rethrown unchanged.
        throw;
    }
}

} // namespace hanu::database::qt
