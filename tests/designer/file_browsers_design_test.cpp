// The file list view and the folder tree on a designed window: the shared components, the
// folder tree showing its drives only, the file view not renaming, and a screenshot to look at.
#include "design_fixture.h"

#include "components/file_view.h"
#include "components/folder_tree.h"
#include "objects/creation.h"
#include "support/qt_application.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace hanu {
namespace {

namespace kind = objects::kind;

TEST(DesignedFileBrowsers, TheTreeShowsItsDrivesAndTheViewAFolder) {
    test::DesignFixture design;
    objects::Component& files = objects::CreateObject(kind::FileVw, *design.window, {8, 8, 300, 140});
    objects::Component& tree = objects::CreateObject(kind::DirTree, *design.window, {8, 156, 200, 130});
    files.Set("ViewStyle", std::int64_t{3});
    files.Set("Path", std::string("/"));
    design.view->AddObjectView(files);
    design.view->AddObjectView(tree);
    QApplication::processEvents();

    auto* fileView = qobject_cast<components::TQVFlieView*>(design.view->ViewOf(&files));
    auto* treeView = qobject_cast<components::TDirTree*>(design.view->ViewOf(&tree));
    ASSERT_TRUE(fileView && treeView);
    EXPECT_EQ(fileView->path(), QStringLiteral("/"));
    EXPECT_TRUE(fileView->readOnly());
    EXPECT_EQ(fileView->viewStyle(), components::TQVFlieView::ViewStyle::Details);
    ASSERT_GT(treeView->topLevelItemCount(), 0);
    for (int i = 0; i < treeView->topLevelItemCount(); ++i)
        EXPECT_EQ(treeView->topLevelItem(i)->childCount(), 0);
    if (!fileView->loaded()) {
        QSignalSpy loaded(fileView, &components::TQVFlieView::folderLoaded);
        loaded.wait(5000);
    }
    QTest::qWait(100);
    test::SaveScreenshot(*design.view, "designed-file-browsers");
}

} // namespace
} // namespace hanu
