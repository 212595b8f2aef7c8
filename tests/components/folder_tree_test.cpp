// The folder tree: recycle-bin folders left out below the bin, the drives chosen by their kind,
// a designed tree showing its drives only, and folders added and removed.
#include "components/folder_tree.h"
#include "support/qt_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using components::TDirTree;

TEST(FolderTree, RecycleBinsHideWhatLiesBelowThem) {
    struct Case {
        const char* path;
        bool below;
    };
    // Only a path inside a bin counts, not the bin itself; bin names match whole path parts in any
    // case, such as Recycled, recycler, .Trash-1000 or .trash, while recycled.txt and notrecycled
    // are not bins.
    const Case cases[] = {{"/data/RECYCLED", false},      {"/data/Recycled/old", true}, {"/data/recycler/a/b", true},
                          {"/data/.Trash-1000", false},    {"/data/.Trash-1000/files", true},
                          {"/data/.trash/x", true},        {"/data/recycled.txt/x", false},
                          {"/data/notrecycled/x", false},  {"/", false}};
    for (const Case& c : cases)
        EXPECT_EQ(components::IsBelowRecycleBin(QString::fromLatin1(c.path)), c.below) << c.path;
}

struct Tree {
    // Comes first so the application exists before the tree widget is built.
    QApplication& application = test::EnsureApplication();
    QTemporaryDir root;
    TDirTree tree;

    Tree() {
        // The bin has folders below it on disk, so an empty bin node shows they were left out
        // rather than absent.
        QDir(root.path()).mkpath(QStringLiteral("Recycled/old/deeper"));
        QDir(root.path()).mkpath(QStringLiteral("plain/inner"));
        tree.resize(240, 300);
    }
    QString at(const char* sub) const { return root.path() + QLatin1Char('/') + QString::fromLatin1(sub); }
};

TEST(FolderTree, SelectingAPathStopsAtARecycleBin) {
    Tree t;
    ASSERT_TRUE(t.tree.SelectPath(t.at("plain/inner")));
    EXPECT_EQ(t.tree.selectedPath(), t.at("plain/inner"));
    // The drive of a path under the temporary folder is reported as the root.
    EXPECT_EQ(t.tree.selectedDrive(), QStringLiteral("/"));
    // Asking for a folder inside the bin still succeeds but selects the bin itself.
    ASSERT_TRUE(t.tree.SelectPath(t.at("Recycled/old")));
    EXPECT_EQ(t.tree.selectedPath(), t.at("Recycled"));
    // The bin is there, with nothing to open below it.
    EXPECT_EQ(t.tree.currentItem()->childCount(), 0);
    t.tree.setGoBelowRecycleBin(true);
    ASSERT_TRUE(t.tree.SelectPath(t.at("Recycled/old")));
    EXPECT_EQ(t.tree.selectedPath(), t.at("Recycled/old"));
    // A folder that does not exist cannot be selected.
    EXPECT_FALSE(t.tree.SelectPath(t.at("missing")));
    t.tree.show();
    test::SaveScreenshot(t.tree, "folder_tree");
}

TEST(FolderTree, DriveKindsChooseTheDrives) {
    Tree t;
    EXPECT_TRUE(t.tree.drivePaths().contains(QStringLiteral("/")));
    // The root counts as a fixed drive, so a choice of kinds without fixed leaves it out.
    t.tree.setDriveTypes(components::drtRemovable | components::drtCDRom);
    EXPECT_FALSE(t.tree.drivePaths().contains(QStringLiteral("/")));
    t.tree.setDriveTypes(components::drtFixed);
    EXPECT_EQ(t.tree.drivePaths().value(0), QStringLiteral("/"));
    // Each chosen drive has exactly one top-level node.
    EXPECT_EQ(t.tree.topLevelItemCount(), t.tree.drivePaths().size());
}

TEST(FolderTree, ADesignedTreeShowsItsDrivesOnly) {
    Tree t;
    // With folder reading off, a deep path selects only as far as its drive, and no drive node has
    // children.
    t.tree.setReadingFolders(false);
    ASSERT_TRUE(t.tree.SelectPath(t.at("plain/inner")));
    EXPECT_EQ(t.tree.selectedPath(), QStringLiteral("/"));
    for (int i = 0; i < t.tree.topLevelItemCount(); ++i)
        EXPECT_EQ(t.tree.topLevelItem(i)->childCount(), 0);
}

TEST(FolderTree, FoldersAddedAndRemovedOnlyWhenEmpty) {
    Tree t;
    ASSERT_TRUE(t.tree.SelectPath(t.at("plain")));
    // A new folder is made inside the selected one; a name already there or one holding a
    // separator is refused.
    EXPECT_TRUE(t.tree.AddFolder(QStringLiteral("new")));
    EXPECT_TRUE(QFileInfo(t.at("plain/new")).isDir());
    EXPECT_FALSE(t.tree.AddFolder(QStringLiteral("new")));
    EXPECT_FALSE(t.tree.AddFolder(QStringLiteral("a/b")));
    QFile(t.at("plain/inner/file")).open(QIODevice::WriteOnly);
    // Only empty folders are removed: inner now holds a file, and a name that does not exist fails
    // too.
    EXPECT_FALSE(t.tree.RemoveFolder(QStringLiteral("inner")));
    EXPECT_FALSE(t.tree.RemoveFolder(QStringLiteral("missing")));
    EXPECT_TRUE(t.tree.RemoveFolder(QStringLiteral("new")));
    EXPECT_FALSE(QFileInfo::exists(t.at("plain/new")));
    t.tree.setReadOnly(true);
    // A read-only tree makes no folders.
    EXPECT_FALSE(t.tree.AddFolder(QStringLiteral("other")));
    // Going up closes the node when asked.
    ASSERT_TRUE(t.tree.SelectPath(t.at("plain/inner")));
    // True asks for the node to be closed on the way up, and the parent becomes the selection.
    EXPECT_TRUE(t.tree.SelectParent(true));
    EXPECT_EQ(t.tree.selectedPath(), t.at("plain"));
}

} // namespace
} // namespace hanu
