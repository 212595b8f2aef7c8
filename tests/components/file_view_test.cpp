// The file list view: its size and attribute texts, its undoable file operations in a
// temporary folder, and browsing a folder with the keys and by path.
#include "components/file_item_texts.h"
#include "components/file_operations.h"
#include "components/file_view.h"
#include "support/qt_application.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using components::FileListModel;
using components::FileOperations;
using components::TQVFlieView;

// Creates or truncates the file and fills it with the given number of 'x' bytes; a failed open
// ends only this helper, since ASSERT_TRUE returns from the function it is in, not from the test.
void Write(const QString& path, int bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

QByteArray Read(const QString& path) {
    QFile file(path);
    // An absent or unreadable file yields "<missing>" rather than an empty array, so a comparison
    // against expected content fails with a readable value.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A temporary folder with a trash of its own ($XDG_DATA_HOME points into it).
struct Sandbox {
    // Declared first so the application exists before any later member, or a derived fixture's
    // widget, is built.
    QApplication& application = test::EnsureApplication();
    QTemporaryDir root;
    // Captured during member initialisation, before the constructor body replaces the variable, so
    // the destructor can put the caller's value back.
    QByteArray savedData = qgetenv("XDG_DATA_HOME");

    Sandbox() {
        QDir(root.path()).mkpath(QStringLiteral("data"));
        QDir(root.path()).mkpath(QStringLiteral("work"));
        // Points the data folder into the temporary root, so the trash the operations use lands
        // under data/Trash and goes away with the folder.
        qputenv("XDG_DATA_HOME", (root.path() + QStringLiteral("/data")).toLocal8Bit());
    }
    ~Sandbox() {
        // An empty saved value, whether it was set or not, leads to the variable being removed
        // rather than restored.
        if (savedData.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData);
    }
    QString work(const QString& name = {}) const {
        return name.isEmpty() ? root.path() + QStringLiteral("/work") : root.path() + QStringLiteral("/work/") + name;
    }
    // Matches the layout the Remove test checks: files/ holds the trashed items and info/ their
    // .trashinfo records.
    QString trash(const QString& sub) const { return root.path() + QStringLiteral("/data/Trash/") + sub; }
};

TEST(FileItemTexts, SizesInThousandsOfBytesAtLeastOne) {
    struct Case {
        std::int64_t bytes;
        bool folder;
        const char* text;
    };
    // Sizes are whole thousands cut down and never below one: 999 gives 1KB, 2500 gives 2KB rather
    // than 3KB, 5000000000 needs the 64-bit field, and a folder shows no size.
    const Case cases[] = {{0, false, "1KB"},     {500, false, "1KB"},       {999, false, "1KB"},
                          {2500, false, "2KB"},  {1000000, false, "1000KB"}, {5000000000LL, false, "5000000KB"},
                          {4096, true, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(components::SizeText(c.bytes, c.folder), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(FileItemTexts, AttributeLettersInTheirOrder) {
    using namespace components;
    struct Case {
        unsigned bits;
        const char* text;
    };
    // Whatever order the bits are combined in, the letters come out as R, H, S, A, and no bits
    // give an empty text.
    const Case cases[] = {{0, ""},
                          {faReadOnly | faArchive, "RA"},
                          {faArchive | faHidden, "HA"},
                          {faSystem | faHidden | faReadOnly, "RHS"},
                          {faReadOnly | faHidden | faSystem | faArchive, "RHSA"}};
    for (const Case& c : cases)
        EXPECT_EQ(AttributeText(c.bits), QString::fromLatin1(c.text)) << c.bits;
}

TEST(FileItemTexts, LinuxFilesMapOntoTheAttributes) {
    Sandbox s;
    Write(s.work(QStringLiteral("plain.txt")), 10);
    Write(s.work(QStringLiteral(".hidden")), 10);
    Write(s.work(QStringLiteral("locked.txt")), 10);
    // Owner read with no write permission is the case expected to produce the R letter.
    QFile::setPermissions(s.work(QStringLiteral("locked.txt")), QFileDevice::ReadOwner);
    QDir(s.work()).mkdir(QStringLiteral("folder"));
    const auto text = [&s](const char* name) {
        return components::AttributeText(components::AttributesOf(QFileInfo(s.work(QString::fromLatin1(name)))));
    };
    // An ordinary file carries only A, a leading dot adds H, missing write permission adds R, and
    // a folder has no letters.
    EXPECT_EQ(text("plain.txt"), QStringLiteral("A"));
    EXPECT_EQ(text(".hidden"), QStringLiteral("HA"));
    EXPECT_EQ(text("locked.txt"), QStringLiteral("RA"));
    EXPECT_EQ(text("folder"), QString());
    QFile::setPermissions(s.work(QStringLiteral("locked.txt")), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST(FileOperations, CopyNamesAroundCollisionsAndUndoTrashesTheCopies) {
    Sandbox s;
    Write(s.work(QStringLiteral("a.txt")), 3);
    QDir(s.work()).mkpath(QStringLiteral("sub/inner"));
    Write(s.work(QStringLiteral("sub/inner/b.txt")), 4);
    FileOperations ops;
    // Both items are copied into the folder they already sit in, so each takes the next free "
    // (2)" name, before the extension for a file and after the name for a folder, and the folder
    // comes with its whole subtree.
    ASSERT_TRUE(ops.Copy({s.work(QStringLiteral("a.txt")), s.work(QStringLiteral("sub"))}, s.work()));
    EXPECT_EQ(Read(s.work(QStringLiteral("a (2).txt"))), QByteArray("xxx"));
    EXPECT_EQ(Read(s.work(QStringLiteral("sub (2)/inner/b.txt"))), QByteArray("xxxx"));
    ASSERT_TRUE(ops.Undo());
    EXPECT_FALSE(QFileInfo::exists(s.work(QStringLiteral("a (2).txt"))));
    EXPECT_FALSE(QFileInfo::exists(s.work(QStringLiteral("sub (2)"))));
    // Undo takes away only the copies; the originals they came from stay in place.
    EXPECT_TRUE(QFileInfo::exists(s.work(QStringLiteral("sub/inner/b.txt"))));
    EXPECT_FALSE(ops.CanUndo());
    // A folder is never copied into itself.
    EXPECT_FALSE(ops.Copy({s.work(QStringLiteral("sub"))}, s.work(QStringLiteral("sub/inner"))));
}

TEST(FileOperations, MoveNeverOverwritesAndUndoBringsItemsBack) {
    Sandbox s;
    Write(s.work(QStringLiteral("a.txt")), 1);
    Write(s.work(QStringLiteral("b.txt")), 2);
    QDir(s.work()).mkdir(QStringLiteral("to"));
    Write(s.work(QStringLiteral("to/b.txt")), 5);
    FileOperations ops;
    // b.txt collides with to/b.txt, so the call reports failure, yet a.txt is still moved; the
    // colliding file stays where it was and the one in the target keeps its five bytes.
    EXPECT_FALSE(ops.Move({s.work(QStringLiteral("a.txt")), s.work(QStringLiteral("b.txt"))}, s.work(QStringLiteral("to"))));
    EXPECT_EQ(Read(s.work(QStringLiteral("to/a.txt"))), QByteArray("x"));
    EXPECT_EQ(Read(s.work(QStringLiteral("to/b.txt"))), QByteArray("xxxxx"));
    EXPECT_EQ(Read(s.work(QStringLiteral("b.txt"))), QByteArray("xx"));
    // Only a.txt was moved, so it is the one item undo has to bring back.
    ASSERT_TRUE(ops.Undo());
    EXPECT_EQ(Read(s.work(QStringLiteral("a.txt"))), QByteArray("x"));
    EXPECT_FALSE(QFileInfo::exists(s.work(QStringLiteral("to/a.txt"))));
    // A folder is not moved into itself.
    EXPECT_FALSE(ops.Move({s.work(QStringLiteral("to"))}, s.work(QStringLiteral("to"))));
}

TEST(FileOperations, RenameKeepsTheExtensionAndNamesAroundCollisions) {
    Sandbox s;
    Write(s.work(QStringLiteral("a.txt")), 1);
    Write(s.work(QStringLiteral("b.txt")), 2);
    QDir(s.work()).mkdir(QStringLiteral("dir.d"));
    FileOperations ops;
    // The new name is given without extension, the old ".txt" is kept, and the full new path is
    // returned.
    EXPECT_EQ(ops.Rename(s.work(QStringLiteral("a.txt")), QStringLiteral("c")), s.work(QStringLiteral("c.txt")));
    ASSERT_TRUE(ops.Undo());
    EXPECT_TRUE(QFileInfo::exists(s.work(QStringLiteral("a.txt"))));
    // Renaming onto an existing b.txt does not overwrite it but yields "b (2).txt".
    EXPECT_EQ(ops.Rename(s.work(QStringLiteral("a.txt")), QStringLiteral("b")), s.work(QStringLiteral("b (2).txt")));
    EXPECT_EQ(Read(s.work(QStringLiteral("b.txt"))), QByteArray("xx"));
    // Folders take the new name as it stands; empty names and separators are refused.
    EXPECT_EQ(ops.Rename(s.work(QStringLiteral("dir.d")), QStringLiteral("e")), s.work(QStringLiteral("e")));
    // A refused rename returns an empty string and leaves the item as it was.
    EXPECT_EQ(ops.Rename(s.work(QStringLiteral("e")), QString()), QString());
    EXPECT_EQ(ops.Rename(s.work(QStringLiteral("e")), QStringLiteral("x/y")), QString());
    EXPECT_TRUE(QFileInfo(s.work(QStringLiteral("e"))).isDir());
}

TEST(FileOperations, DeleteGoesToTheTrashAndUndoRestores) {
    Sandbox s;
    Write(s.work(QStringLiteral("gone.txt")), 7);
    FileOperations ops;
    // The file goes into the sandbox trash together with a matching record under info/.
    ASSERT_TRUE(ops.Remove({s.work(QStringLiteral("gone.txt"))}));
    EXPECT_FALSE(QFileInfo::exists(s.work(QStringLiteral("gone.txt"))));
    EXPECT_EQ(Read(s.trash(QStringLiteral("files/gone.txt"))), QByteArray("xxxxxxx"));
    EXPECT_TRUE(QFileInfo::exists(s.trash(QStringLiteral("info/gone.txt.trashinfo"))));
    // Undo puts the file back with its content and clears both the trash item and its record.
    ASSERT_TRUE(ops.Undo());
    EXPECT_EQ(Read(s.work(QStringLiteral("gone.txt"))), QByteArray("xxxxxxx"));
    EXPECT_FALSE(QFileInfo::exists(s.trash(QStringLiteral("files/gone.txt"))));
    EXPECT_FALSE(QFileInfo::exists(s.trash(QStringLiteral("info/gone.txt.trashinfo"))));
}

// A view showing the sandbox's work folder, read completely.
struct Browser : Sandbox {
    TQVFlieView view;

    // The 2500 and 500 byte files show as 2KB and 1KB, and cherry has content below it for going
    // down and back up.
    Browser() {
        Write(work(QStringLiteral("apple.txt")), 2500);
        Write(work(QStringLiteral("banana.txt")), 500);
        QDir(work()).mkpath(QStringLiteral("cherry/deep"));
        Write(work(QStringLiteral("cherry/deep/pit.txt")), 1);
        view.setViewStyle(TQVFlieView::ViewStyle::Details);
        view.resize(484, 200);
        view.show();
        Show(work());
    }
    void Show(const QString& path) {
        // The spy is made before setPath so a load that ends during the call is still recorded.
        QSignalSpy loaded(&view, &TQVFlieView::folderLoaded);
        view.setPath(path);
        // Waiting only when not yet loaded keeps the helper from waiting for a second signal after
        // a load that already ended inside setPath.
        if (!view.loaded()) {
            ASSERT_TRUE(loaded.wait(5000));
        }
        // A short pause lets queued events and painting settle before the test reads the view.
        QTest::qWait(50);
    }
    QString Cell(const QString& name, int column) {
        FileListModel& m = view.model();
        // Finds the row by its full path and reads the display text of the given column in that
        // row.
        return m.data(m.index(work(name)).siblingAtColumn(column)).toString();
    }
    void Key(Qt::Key key) { QTest::keyClick(&view.itemView(), key); }
};

TEST(FileView, ColumnsShowSizeTypeAndAttributes) {
    Browser b;
    EXPECT_EQ(b.Cell(QStringLiteral("apple.txt"), FileListModel::SizeColumn), QStringLiteral("2KB"));
    EXPECT_EQ(b.Cell(QStringLiteral("banana.txt"), FileListModel::SizeColumn), QStringLiteral("1KB"));
    EXPECT_EQ(b.Cell(QStringLiteral("cherry"), FileListModel::SizeColumn), QString());
    EXPECT_EQ(b.Cell(QStringLiteral("apple.txt"), FileListModel::AttributesColumn), QStringLiteral("A"));
    EXPECT_FALSE(b.Cell(QStringLiteral("apple.txt"), FileListModel::ModifiedColumn).isEmpty());
    EXPECT_EQ(b.view.model().columnCount(), 5);
    // Renaming edits the name without its extension.
    FileListModel& m = b.view.model();
    EXPECT_EQ(m.data(m.index(b.work(QStringLiteral("apple.txt"))), Qt::EditRole).toString(), QStringLiteral("apple"));
    test::SaveScreenshot(b.view, "file_view_details");
}

TEST(FileView, PathRulesAndGoingUpMarksTheFolderOneCameFrom) {
    Browser b;
    const QString before = b.view.path();
    // Each of these is refused and leaves the path as it was: a text starting with "?", an empty
    // path, a missing folder and a file.
    b.view.setPath(QStringLiteral("?anything"));
    b.view.setPath(QString());
    b.view.setPath(b.work(QStringLiteral("no such folder")));
    b.view.setPath(b.work(QStringLiteral("apple.txt")));
    EXPECT_EQ(b.view.path(), before);
    // The trailing slash is dropped from the path the view reports.
    b.Show(b.work(QStringLiteral("cherry/")));
    EXPECT_EQ(b.view.path(), b.work(QStringLiteral("cherry")));
    // Backspace goes up and marks the folder one came from.
    QSignalSpy loaded(&b.view, &TQVFlieView::folderLoaded);
    b.Key(Qt::Key_Backspace);
    EXPECT_EQ(b.view.path(), b.work());
    // The spy was made before the key, so the load after going up is caught; the selection is read
    // only once loading has ended.
    if (!b.view.loaded())
        loaded.wait(5000);
    EXPECT_EQ(b.view.selectedFiles(), QStringList{b.work(QStringLiteral("cherry"))});
    // Enter opens the current folder.
    b.Key(Qt::Key_Return);
    EXPECT_EQ(b.view.path(), b.work(QStringLiteral("cherry")));
    // From cherry there is a parent to go to, so GoUp reports true.
    EXPECT_TRUE(b.view.GoUp());
}

TEST(FileView, SelectedFilesIgnoreCaseAndTypingFindsByPrefix) {
    Browser b;
    b.view.setMultiSelect(true);
    // Paths match the listed items in any case and come back in the case found on disk.
    b.view.setSelectedFiles({b.work(QStringLiteral("APPLE.TXT")), b.work(QStringLiteral("cherry"))});
    QStringList selected = b.view.selectedFiles();
    selected.sort();
    EXPECT_EQ(selected, (QStringList{b.work(QStringLiteral("apple.txt")), b.work(QStringLiteral("cherry"))}));
    // The search text matches the start of a name in any case and moves the current item there.
    b.view.itemView().keyboardSearch(QStringLiteral("BAN"));
    EXPECT_EQ(b.view.currentFile(), b.work(QStringLiteral("banana.txt")));
}

TEST(FileView, DeleteAndUndoThroughTheKeys) {
    Browser b;
    b.view.setSelectedFiles({b.work(QStringLiteral("banana.txt"))});
    // Delete sends the selection to the sandbox trash, and Ctrl+Z brings it back straight away.
    b.Key(Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(b.work(QStringLiteral("banana.txt"))));
    QTest::keyClick(&b.view.itemView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(b.work(QStringLiteral("banana.txt"))));
    // A read-only view deletes nothing.
    b.view.setReadOnly(true);
    b.view.setSelectedFiles({b.work(QStringLiteral("banana.txt"))});
    b.Key(Qt::Key_Delete);
    EXPECT_TRUE(QFileInfo::exists(b.work(QStringLiteral("banana.txt"))));
}

} // namespace
} // namespace hanu
