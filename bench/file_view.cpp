// Listing a folder of 10,000 files: the file list view showing it until it has read the whole
// folder, beside a plain QDir::entryInfoList of the same folder in the same run.
#include "components/file_view.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace hanu;

// Number of files made in the folder once, named file00000.txt to file09999.txt, each holding the
// single byte "x".
constexpr int kFileCount = 10000;
// Upper bound on one wait for the view's folderLoaded signal; if it never comes, the loop quits
// after 60 s and that iteration times the wait instead of the listing.
constexpr int kMostWaitMs = 60000;

// The folder and its files are made on the first call only, through function-local statics; both
// benchmarks call this before their timed loop, so filling never lands inside a measurement. When
// a file cannot be opened, filling stops early and the false result is ignored, so the folder may
// then hold fewer files.
const QTemporaryDir& Folder() {
    static QTemporaryDir folder;
    static const bool filled = [] {
        for (int i = 0; i < kFileCount; ++i) {
            // Zero-padded to five digits, so 42 gives "file00042.txt" and names sort in number
            // order.
            QFile file(folder.filePath(QStringLiteral("file%1.txt").arg(i, 5, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write("x");
        }
        return true;
    }();
    (void)filled;
    return folder;
}

void BM_PlainEntryInfoList(benchmark::State& state) {
    const QString path = Folder().path();
    for (auto _ : state) {
        // Hidden and system entries count too, while "." and ".." are left out, so a full folder
        // gives 10,000 entries.
        const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                               QDir::NoDotAndDotDot);
        benchmark::DoNotOptimize(entries.size());
    }
}

void BM_FileViewListing(benchmark::State& state) {
    const QString path = Folder().path();
    for (auto _ : state) {
        // A new view each iteration, so no listing read in an earlier iteration is reused.
        components::TQVFlieView view;
        view.setViewStyle(components::TQVFlieView::ViewStyle::Details);
        QEventLoop loop;
        // Connected before setPath, so a signal sent while setPath runs still stops the loop.
        QObject::connect(&view, &components::TQVFlieView::folderLoaded, &loop, &QEventLoop::quit);
        QTimer::singleShot(kMostWaitMs, &loop, &QEventLoop::quit);
        view.setPath(path);
        // When the view already reports loaded after setPath, exec is skipped; otherwise it would
        // wait for a signal already sent, until the timeout.
        if (!view.loaded())
            loop.exec();
        benchmark::DoNotOptimize(view.model().rowCount(view.model().index(path)));
    }
}

BENCHMARK(BM_PlainEntryInfoList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileViewListing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Without an explicit platform the offscreen one is used, so widgets can be made with no
    // display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Must exist before any benchmark makes a widget.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
