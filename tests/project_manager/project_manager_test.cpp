// The project manager driven as a user drives it, on the offscreen platform: the tree of
// windows, Add and Delete, a double click opening an inactive window, the two creation
// lists with their buttons, double clicks and drops, and what closing the window does to
// the project, its saved configuration and its build.
#include "editors/project_manager/creation_list.h"
#include "editors/project_manager/prg_mng_form.h"
#include "executable/executable_builder.h"
#include "executable/format/layout.h"
#include "project/project_fixture.h"
#include "storage/lzh_coder.h"
#include "support/qt_screen.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>

namespace hanu::editors {
namespace {

using test::cp949;
using test::utf8;

// A user's double click on an item view: the press of the first click, then the double click.
void doubleClick(QAbstractItemView& view, const QRect& item) {
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
}

class ProjectManagerTest : public project::testing::ProjectTest {
protected:
    ProjectManagerTest() { test::EnsureScreenApplication(); }
    ~ProjectManagerTest() override { delete manager; }

    // 창0, 창1 and 창2 saved; 창2 then closed, so the project keeps it inactive.
    void ThreeWindowsOneInactive() {
        model().NewProject();
        model().NewWindow();
        model().NewWindow();
        ASSERT_TRUE(SaveAllAs("project.qvp"));
        ASSERT_TRUE(model().CloseWindow(*model().FindRecord(cp949("창2")), false));
        session->bus.Pump();
        model().Modified = false;
    }

    void Open() {
        ProjectManagerHooks hooks;
        hooks.addOpenedWindow = [this](const std::string& name) { calls.push_back("opened " + utf8(name)); };
        hooks.removeWindowItem = [this](const std::string& name) { calls.push_back("item gone " + utf8(name)); };
        hooks.hideCommandEditor = [this] { calls.push_back("editor hidden"); };
        manager = new TPrgMngFrm(model(), std::move(hooks), nullptr);
        manager->show();
        QApplication::processEvents();
    }

    // Closes the window as the user does; it is released on its next turn of the loop.
    void CloseManager() {
        QPointer<TPrgMngFrm> closing = manager;
        manager->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull()) << "released when hidden";
        manager = nullptr;
        session->bus.Pump();
    }

    QStringList treeNames() const {
        QStringList names;
        for (int i = 0; i < manager->tree()->topLevelItemCount(); ++i)
            names << manager->tree()->topLevelItem(i)->text(0);
        return names;
    }
    static QStringList shown(const CreationList& list) {
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << list.item(i)->text();
        return names;
    }
    QTreeWidgetItem* node(const char* name) const {
        return manager->tree()->findItems(QString::fromUtf8(name), Qt::MatchExactly).value(0);
    }
    QPushButton* button(const char* objectName) const {
        return manager->findChild<QPushButton*>(QString::fromLatin1(objectName));
    }
    static void select(CreationList& list, std::initializer_list<int> rows) {
        list.clearSelection();
        for (int row : rows)
            list.item(row)->setSelected(true);
    }
    std::vector<std::string> manualNames() {
        return {model().ManualWindows().begin(), model().ManualWindows().end()};
    }

    TPrgMngFrm* manager = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ProjectManagerTest, ShowsTheWindowsWithTheirFilesAndTheCreationLists) {
    ThreeWindowsOneInactive();
    model().NewWindow(); // 창3, never saved
    model().AddManualWindow(cp949("창1"));
    Open();

    EXPECT_EQ(manager->windowTitle(), QStringLiteral("작업관리창"));
    EXPECT_TRUE(manager->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(manager->pages()->tabText(0), QStringLiteral("작업창 관리"));
    EXPECT_EQ(manager->pages()->tabText(1), QStringLiteral("창 생성"));
    EXPECT_EQ(manager->addButton()->toolTip(), QStringLiteral("작업에 창을 추가시킵니다"));
    EXPECT_EQ(manager->deleteButton()->toolTip(), QStringLiteral("작업에서 창을 제외 시킵니다"));
    QStringList labels;
    for (QLabel* label : manager->pages()->widget(1)->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("자동생성:"), QStringLiteral("수동생성:")}));
    for (const auto& [name, caption] : {std::pair{"LLeftBtn", "<<"}, {"LeftBtn", "<"}, {"RightBtn", ">"}, {"RRightBtn", ">>"}})
        EXPECT_EQ(button(name)->text(), QString::fromLatin1(caption)) << name;
    EXPECT_EQ(manager->statusPanel()->text(), QStringLiteral("작업에서 창을 관리할 수 있습니다"));

    EXPECT_EQ(treeNames(), (QStringList{QStringLiteral("창0"), QStringLiteral("창1"), QStringLiteral("창2"),
                                        QStringLiteral("창3")}));
    EXPECT_EQ(shown(*manager->automaticList()), (QStringList{QStringLiteral("창0"), QStringLiteral("창2"),
                                                             QStringLiteral("창3")}));
    EXPECT_EQ(shown(*manager->manualList()), QStringList{QStringLiteral("창1")});

    // A node shows its window's file, or says that the window has none.
    const struct {
        const char* window;
        QString status;
    } cases[] = {
        {"창2", QString::fromStdString(file("창2.qvw"))},
        {"창3", QStringLiteral("\"창3\" 창이 파일로 저장되어 있지않습니다")},
        {"창0", QString::fromStdString(file("창0.qvw"))},
    };
    for (const auto& c : cases) {
        const QRect place = manager->tree()->visualItemRect(node(c.window));
        QTest::mouseClick(manager->tree()->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
        EXPECT_EQ(manager->statusPanel()->text(), c.status) << c.window;
    }
    QApplication::processEvents();
    test::SaveScreen("project-manager-windows");
    manager->pages()->setCurrentIndex(1);
    QApplication::processEvents();
    test::SaveScreen("project-manager-creation-lists");
}

TEST_F(ProjectManagerTest, TheButtonsDoubleClicksAndDropsMoveTheSelectedNames) {
    model().NewProject();
    for (int i = 0; i < 4; ++i)
        model().NewWindow();
    Open();
    CreationList& automatic = *manager->automaticList();
    CreationList& manual = *manager->manualList();
    const auto names = [](std::initializer_list<const char*> list) {
        QStringList out;
        for (const char* name : list)
            out << QString::fromUtf8(name);
        return out;
    };

    // ">" takes the selected names from the last to the first.
    select(automatic, {1, 3});
    button("RightBtn")->click();
    EXPECT_EQ(shown(automatic), names({"창0", "창2", "창4"}));
    EXPECT_EQ(shown(manual), names({"창3", "창1"}));
    // "<" the other way; ">>" and "<<" move everything in order.
    select(manual, {0});
    button("LeftBtn")->click();
    EXPECT_EQ(shown(automatic), names({"창0", "창2", "창4", "창3"}));
    button("RRightBtn")->click();
    EXPECT_TRUE(shown(automatic).isEmpty());
    EXPECT_EQ(shown(manual), names({"창1", "창0", "창2", "창4", "창3"}));
    button("LLeftBtn")->click();
    EXPECT_EQ(shown(automatic), names({"창1", "창0", "창2", "창4", "창3"}));

    // A double click on a name moves it to the other list.
    doubleClick(automatic, automatic.visualItemRect(automatic.item(2)));
    EXPECT_EQ(shown(manual), names({"창2"}));
    doubleClick(manual, manual.visualItemRect(manual.item(0)));
    EXPECT_EQ(shown(manual), QStringList{});
    EXPECT_EQ(shown(automatic).back(), QStringLiteral("창2"));

    // A drop moves the dragged list's selected names to the end of the list dropped on,
    // also when it is the dragged list itself; a drag of anything else is refused.
    const auto drop = [](CreationList& from, CreationList& on) {
        std::unique_ptr<QMimeData> data(from.DragData());
        const QPointF at = on.viewport()->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on.viewport(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on.viewport(), &dropped);
        return dropped.isAccepted();
    };
    select(automatic, {0, 1});
    EXPECT_TRUE(drop(automatic, manual));
    EXPECT_EQ(shown(manual), names({"창0", "창1"}));
    select(automatic, {0});
    EXPECT_TRUE(drop(automatic, automatic));
    EXPECT_EQ(shown(automatic), names({"창3", "창2", "창4"}));
    QMimeData foreign;
    foreign.setText(QStringLiteral("창4"));
    QDropEvent refused(manual.viewport()->rect().center(), Qt::CopyAction, &foreign, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(manual.viewport(), &refused);
    EXPECT_EQ(shown(manual), names({"창0", "창1"}));
}

TEST_F(ProjectManagerTest, ClosingAppliesTheManualListAndMarksOnlyARealChange) {
    ThreeWindowsOneInactive();
    // Opening and closing without moving anything changes nothing.
    Open();
    CloseManager();
    EXPECT_FALSE(model().Modified);

    // A name moved and moved back is no change either.
    Open();
    select(*manager->automaticList(), {1});
    button("RightBtn")->click();
    select(*manager->manualList(), {0});
    button("LeftBtn")->click();
    CloseManager();
    EXPECT_FALSE(model().Modified);
    EXPECT_TRUE(model().ManualWindows().empty());

    // 창1 to the manual list: the project changed, and the built program does not load it.
    Open();
    select(*manager->automaticList(), {1});
    button("RightBtn")->click();
    CloseManager();
    EXPECT_TRUE(model().Modified);
    EXPECT_EQ(manualNames(), std::vector<std::string>{cp949("창1")});

    // A small program stands for the runtime template.
    std::filesystem::create_directories(dir.path() + "/env/Lib");
    test::writeFileBytes(dir.path() + "/env/Lib/main.lib",
                         storage::lzh::Compress(test::readFileBytes(HANU_ICON_CARRIER_PATH)));
    model().ExePath = dir.path() + "/out";
    ASSERT_TRUE(executable::BuildExecutable(model()));
    storage::TFileQV container;
    container.SetDataHeader(std::string(storage::kProjectSignature));
    const auto contents = executable::format::ReadExecutableContents(
        test::readFileBytes(executable::BuiltProgramPath(model())), container);
    EXPECT_EQ(executable::format::WindowsLoadedBy(contents.initText),
              (std::vector<std::string>{cp949("창0"), cp949("창2")}));
    EXPECT_EQ(contents.windows.size(), 3u) << "the manual window is still in the program";

    // The lists are kept by the next save.
    ASSERT_TRUE(model().SaveProject());
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(manualNames(), std::vector<std::string>{cp949("창1")});
    Open();
    EXPECT_EQ(shown(*manager->manualList()), QStringList{QStringLiteral("창1")});
}

TEST_F(ProjectManagerTest, AddAndDeleteFollowTheirRulesAndKeepTheListsAsMoved) {
    ThreeWindowsOneInactive();
    const std::string extra = dir.path() + "/extra.qvw";
    std::filesystem::copy_file(file("창2.qvw"), extra);
    std::filesystem::remove(file("창2.qvw"));
    model().NewWindow(); // 창3, never saved
    model().Modified = false;
    Open();
    // A move that is not yet applied survives the refill after Add and Delete.
    select(*manager->automaticList(), {0});
    button("RightBtn")->click();

    // Delete of the inactive 창2: it leaves the project without a question.
    manager->tree()->setCurrentItem(node("창2"));
    const std::size_t questions = prompts->shown().size();
    manager->deleteButton()->click();
    EXPECT_EQ(prompts->shown().size(), questions);
    EXPECT_EQ(model().FindRecord(cp949("창2")), nullptr);
    EXPECT_TRUE(model().Modified);
    EXPECT_EQ(treeNames(), (QStringList{QStringLiteral("창0"), QStringLiteral("창1"), QStringLiteral("창3")}));
    EXPECT_EQ(calls, std::vector<std::string>{"editor hidden"}) << "an inactive window has no window-menu item";

    // Add reads a window file into the project (the file holds 창2).
    calls.clear();
    prompts->QueueFile(extra);
    manager->addButton()->click();
    EXPECT_EQ(calls, std::vector<std::string>{"opened 창2"});
    EXPECT_EQ(treeNames(), (QStringList{QStringLiteral("창0"), QStringLiteral("창1"), QStringLiteral("창2"),
                                        QStringLiteral("창3")}));
    EXPECT_EQ(shown(*manager->manualList()), QStringList{QStringLiteral("창0")});

    // Delete of a modified loaded window whose save dialog is abandoned keeps it, with its
    // window-menu item.
    calls.clear();
    prompts->QueueAnswer(project::PromptAnswer::Yes); // save? then the dialog is cancelled
    manager->tree()->setCurrentItem(node("창3"));
    manager->deleteButton()->click();
    ASSERT_NE(model().FindWindow(cp949("창3")), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"editor hidden"});
    EXPECT_EQ(treeNames().size(), 4);
    // Answered No, it goes.
    calls.clear();
    prompts->QueueAnswer(project::PromptAnswer::No);
    manager->tree()->setCurrentItem(node("창3"));
    manager->deleteButton()->click();
    EXPECT_EQ(model().FindRecord(cp949("창3")), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"item gone 창3", "editor hidden"}));
}

TEST_F(ProjectManagerTest, ADoubleClickOpensAnInactiveWindowAndClosesTheManager) {
    ThreeWindowsOneInactive();
    Open();
    QPointer<TPrgMngFrm> shownManager = manager;
    QTreeWidget& tree = *manager->tree();
    doubleClick(tree, tree.visualItemRect(node("창2")));
    EXPECT_FALSE(shownManager && shownManager->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownManager.isNull());
    manager = nullptr;
    EXPECT_EQ(calls, std::vector<std::string>{"opened 창2"});
    ASSERT_NE(model().FindWindow(cp949("창2")), nullptr);
    EXPECT_EQ(model().CurrentWindowForm(), model().FindWindow(cp949("창2")));
}

} // namespace
} // namespace hanu::editors
