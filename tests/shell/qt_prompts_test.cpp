/*
 * Tests QtPrompts, the Qt-backed folder and file prompts, by answering the real QFileDialogs they
 * open. ChooseFolder and ChooseFile block in the dialog's modal loop, so a DialogDriver is created
 * just before each call. Its zero-delay single-shot timer fires inside that loop, runs the test's
 * callback on the active modal QFileDialog, and then rejects the dialog if it is still visible.
 * ListedNames reads the dialog's list view to check which files a filter lets through.
 */
#include "shell/qt_prompts.h"
#include "support/paths.h"
#include "support/qt_application.h"
#include "support/qt_screen.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace hanu {
namespace {

using Outcome = project::FolderChoice::Outcome;

// Works the next file dialog with `drive`; `seen` tells whether one came.
class DialogDriver {
public:
    // A zero-delay single shot fires the first time events are processed. If a dialog opens, that
    // is inside its modal loop; if not, it is on the next processEvents.
    explicit DialogDriver(std::function<void(QFileDialog&)> drive) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, drive] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                seen = true;
                drive(*dialog);
                // Rejecting a dialog that the callback left open makes the blocking prompt call
                // return.
                if (dialog->isVisible())
                    dialog->reject();
            } else if (QWidget* other = QApplication::activeModalWidget()) {
                other->close();
            }
        });
        timer_.start(0);
    }
    bool seen = false;

private:
    // The timer is a member, so destroying a driver that has not fired also stops its timer.
    QTimer timer_;
};

// The names the dialog lists in its current folder, once it has read them.
QStringList ListedNames(QFileDialog& dialog, int expected) {
    // The file-system model fills in rows asynchronously, so this waits up to 2000 ms for at least
    // `expected` rows. The names are then sorted case-sensitively, uppercase first: "SEA.BMP",
    // "Sun.Bmp", "sky.bmp".
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= expected; }, 2000));
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
}

TEST(QtPrompts, TheFolderDialogStartsAtTheFieldAndFailsForAStartThatIsNoFolder) {
    test::EnsureScreenApplication();
    test::TempDir dir;
    const std::string chosen = dir.file("작업");
    std::filesystem::create_directories(chosen);
    test::writeFileBytes(dir.file("note.txt"), "x");
    shell::QtPrompts prompts;

    // An empty start, a missing path and a plain file each fail without showing a dialog.
    // processEvents lets the timer fire, and `seen` stays false.
    for (const std::string& start : {std::string(), dir.file("missing"), dir.file("note.txt")}) {
        SCOPED_TRACE(start);
        DialogDriver driver([](QFileDialog&) {});
        EXPECT_EQ(prompts.ChooseFolder(start).outcome, Outcome::Failed);
        QApplication::processEvents();
        EXPECT_FALSE(driver.seen) << "nothing is shown";
    }

    QString startedAt;
    DialogDriver choose([&](QFileDialog& dialog) {
        startedAt = dialog.directory().absolutePath();
        dialog.selectFile(QString::fromStdString(chosen));
        // accept is invoked by name on the dialog.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    const project::FolderChoice choice = prompts.ChooseFolder(dir.path());
    EXPECT_EQ(startedAt.toStdString(), dir.path());
    EXPECT_EQ(choice.outcome, Outcome::Chosen);
    EXPECT_EQ(choice.folder, chosen);

    DialogDriver cancel([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(prompts.ChooseFolder(dir.path()).outcome, Outcome::Cancelled);
}

TEST(QtPrompts, PicturePatternsMatchFileNamesInAnyLetterCase) {
    test::EnsureScreenApplication();
    test::TempDir dir;
    // Three of the five names end in BMP in different letter cases, and the filter must list all
    // three.
    for (const char* name : {"sky.bmp", "SEA.BMP", "Sun.Bmp", "note.txt", "icon.ico"})
        test::writeFileBytes(dir.file(name), "x");
    shell::QtPrompts prompts;
    project::FileDialogRequest request;
    request.filter = "*.BMP|*.BMP";
    request.initialFolder = dir.path();
    QStringList listed;
    DialogDriver driver([&](QFileDialog& dialog) { listed = ListedNames(dialog, 3); });
    // The driver rejects the dialog after reading it, so no file is returned.
    EXPECT_EQ(prompts.ChooseFile(request), std::nullopt);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("SEA.BMP"), QStringLiteral("Sun.Bmp"), QStringLiteral("sky.bmp")}));
}

} // namespace
} // namespace hanu
