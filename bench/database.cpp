// The data layer beside plain Qt SQL, doing the same reads in the same run:
//   - a 100,000-row SQLite table opened in a grid (the first rows shown, then scrolled to its
//     end): our data set under our grid model, beside QSqlQueryModel under the same view;
//   - a query of 10,000 rows walked with 처음/다음 showing two fields in two edits: our data set
//     with its change notice updating the edits, beside QSqlQuery::next() and the same edits.
// The summary prints both and the aims (first rows under 100 ms, the end under 300 ms, the walk
// under 200 ms and within 2x the baseline).
#include "database/connection_string.h"
#include "database/qt/data_set_model.h"
#include "database/qt/sql_connection.h"
#include "scratch_folder.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using hanu::database::DataSet;
using hanu::database::ReadConnectionString;
using hanu::database::TableRequest;
using hanu::database::qt::DataSetModel;
using hanu::database::qt::SqlConnection;

constexpr int kTableRows = 100000;
constexpr int kQueryRows = 10000;
constexpr int kGridWidth = 600;
constexpr int kGridHeight = 400;

// The file: a table of 100,000 rows (a number, a name and a city).
const std::string& databaseFile() {
    // The lambda runs once, on the first call, creating rows.db in the scratch folder.
    static const std::string file = [] {
        hanu::database::qt::OpenOptions options;
        options.createFile = true;
        auto connection = SqlConnection::Open(ReadConnectionString("QSQLITE:rows.db", hanu::bench::ScratchFolder()), options);
        connection->Execute("CREATE TABLE people (id INTEGER PRIMARY KEY, name text, city text)");
        connection->Execute("BEGIN");
        // The recursive WITH yields i = 1 … 100,000, and each row becomes (i, 'name i', 'city i %
        // 100'). Row 250 is (250, 'name 250', 'city 50'). BEGIN and COMMIT around it make the
        // whole insert one transaction.
        connection->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                            std::to_string(kTableRows) +
                            ") INSERT INTO people SELECT i, 'name ' || i, 'city ' || (i % 100) FROM n");
        connection->Execute("COMMIT");
        // This path has to name the same file as the "QSQLITE:rows.db" string read against the
        // scratch folder.
        return hanu::bench::ScratchFolder() + "/rows.db";
    }();
    return file;
}

// Both values are milliseconds since the caller started its clock, so they include the time spent
// opening.
struct Times {
    double firstRows = 0;
    double end = 0;
};

// Shows the view until its first rows are painted, then scrolls to the end.
Times ShowAndScroll(QTableView& view, const std::function<void()>& open, QElapsedTimer& clock) {
    Times times;
    open();
    view.resize(kGridWidth, kGridHeight);
    view.show();
    // grab() renders the widget at once, so the first visible rows have been painted when the time
    // is taken.
    view.grab();
    times.firstRows = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    view.scrollToBottom();
    view.grab();
    times.end = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return times;
}

// The clock starts before open() runs, so the connection, the table open and the model setup all
// count toward both times.
Times ourGrid() {
    QTableView view;
    DataSetModel model;
    std::unique_ptr<SqlConnection> connection;
    std::unique_ptr<DataSet> rows;
    QElapsedTimer clock;
    clock.start();
    return ShowAndScroll(view, [&] {
        connection = SqlConnection::Open(ReadConnectionString("QSQLITE:" + databaseFile()));
        TableRequest request;
        request.table = "people";
        rows = connection->OpenTable(request);
        // The model receives a raw pointer. The data set stays owned by rows.
        model.setDataSet(rows.get());
        view.setModel(&model);
    }, clock);
}

// The QSqlDatabase handle lives in an inner scope, so no copy is left when removeDatabase runs on
// the "baseline" connection.
Times baselineGrid() {
    QTableView view;
    QSqlQueryModel model;
    Times times;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("baseline"));
        QElapsedTimer clock;
        clock.start();
        times = ShowAndScroll(view, [&] {
            database.setDatabaseName(QString::fromStdString(databaseFile()));
            database.open();
            model.setQuery(QStringLiteral("SELECT * FROM people"), database);
            // The baseline model fetches every row before it is shown, so scrolling to the end
            // needs no further fetch.
            while (model.canFetchMore())
                model.fetchMore();
            view.setModel(&model);
        }, clock);
        // The view is detached and the model cleared before the connection closes, so nothing
        // still uses its query.
        view.setModel(nullptr);
        model.clear();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("baseline"));
    return times;
}

// Walks rows with id ≤ 10,000. The loop never fills the edits itself: onChanged is set before
// First(), so each First() and Next() updates both edits through show.
double ourWalk() {
    QLineEdit name, city;
    QElapsedTimer clock;
    clock.start();
    auto connection = SqlConnection::Open(ReadConnectionString("QSQLITE:" + databaseFile()));
    auto rows = connection->OpenQuery("SELECT name, city FROM people WHERE id <= " + std::to_string(kQueryRows));
    const auto show = [&] {
        name.setText(hanu::database::qt::TextOfValue(rows->Value(0)));
        city.setText(hanu::database::qt::TextOfValue(rows->Value(1)));
    };
    rows->onChanged = show;
    rows->First();
    while (!rows->Eof())
        rows->Next();
    // The time covers opening the connection and the query as well as the walk.
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// The same query and the same two edits, with next() and an explicit setText per row. The inner
// scope and the "walk" connection name are there for removeDatabase, as in the grid baseline.
double baselineWalk() {
    QLineEdit name, city;
    double elapsed = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("walk"));
        QElapsedTimer clock;
        clock.start();
        database.setDatabaseName(QString::fromStdString(databaseFile()));
        database.open();
        QSqlQuery query(database);
        query.exec(QStringLiteral("SELECT name, city FROM people WHERE id <= %1").arg(kQueryRows));
        while (query.next()) {
            name.setText(query.value(0).toString());
            city.setText(query.value(1).toString());
        }
        elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("walk"));
    return elapsed;
}

// The counters are overwritten on each iteration, so the reported values are those of the last
// one.
void BM_GridOurs(benchmark::State& state) {
    for (auto _ : state) {
        const Times times = ourGrid();
        state.counters["first_rows_ms"] = times.firstRows;
        state.counters["end_ms"] = times.end;
    }
}
void BM_GridQtSql(benchmark::State& state) {
    for (auto _ : state) {
        const Times times = baselineGrid();
        state.counters["first_rows_ms"] = times.firstRows;
        state.counters["end_ms"] = times.end;
    }
}
void BM_WalkOurs(benchmark::State& state) {
    for (auto _ : state)
        state.counters["walk_ms"] = ourWalk();
}
void BM_WalkQtSql(benchmark::State& state) {
    for (auto _ : state)
        state.counters["walk_ms"] = baselineWalk();
}

// Fixed iteration counts keep each whole open, show and scroll of 100,000 rows to a few repeats.
BENCHMARK(BM_GridOurs)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridQtSql)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkOurs)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkQtSql)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt gets its own argument list holding only a program name. Benchmark flags go only to
    // benchmark::Initialize.
    int qtArgc = 1;
    char name[] = "bench_database";
    char* qtArgv[] = {name, nullptr};
    auto application = std::make_unique<QApplication>(qtArgc, qtArgv);
    // The database file is built here, so the building is not inside any timed run.
    databaseFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Aims: first rows under 100 ms, the end under 300 ms, the walk under 200 ms and within 2x Qt SQL.\n");
    // The application is destroyed before the scratch folder holding rows.db is removed.
    application.reset();
    std::filesystem::remove_all(hanu::bench::ScratchFolder());
    return 0;
}
