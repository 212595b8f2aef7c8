// The project commands of the main window that open other windows: the project manager and
// the whole-project listing, in a running environment.
#include "editors/object_editor/command_editor_link.h"
#include "editors/project_manager/creation_list.h"
#include "editors/project_manager/prg_mng_form.h"
#include "designer/main_dev_form.h"
#include "objects/event_text.h"
#include "project/io_object.h"
#include "shell/commands/command_actions.h"
#include "editors/command_editor/command_editor.h"
#include "shell/environment.h"
#include "shell/pallet_form.h"
#include "attached_pallet.h"
#include "support/cp949.h"
#include "support/paths.h"
#include "support/qt_screen.h"

#include <QAction>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace hanu {
namespace {

using shell::CommandId;

// Stands in for the command editor: every call is a no-op except ShowAllCommands, which keeps each
// listing in order, and IsShown always reports false.
class RecordingCommandEditor : public editors::CommandEditorLink {
public:
    std::vector<std::string> listings;
    void SetWholeProjectMode(bool) override {}
    void SetTargetWindow(objects::Component*) override {}
    void SetTargetObject(objects::Component*) override {}
    void SetTitle(const std::string&) override {}
    void SetTargetEvent(objects::EventId) override {}
    void SetFunctionSlot(int) override {}
    void OpenEditor(const std::string&) override {}
    void OpenDeclaration(const std::string&) override {}
    void ShowAllCommands(const std::string& listing) override { listings.push_back(listing); }
    void Command_OKClick() override {}
    bool IsShown() const override { return false; }
};

// A key let go where keys go: the focus widget, or the surface when none has the focus.
void releaseKey(QWidget& surface, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Only a KeyRelease is sent, with no matching press; the Ctrl+F11 checks below count the
    // listings that this release alone produces.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &surface;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

// A started environment with a new project, in folders of its own; the project is left
// without asking at the end.
struct StartedEnvironment {
    // Declared first, so the application exists before the folders and the environment are built.
    QApplication& application = test::EnsureScreenApplication();
    test::TempDir env;
    test::TempDir data;
    std::unique_ptr<shell::Environment> environment;
    bool started = false;

    StartedEnvironment() {
        // The environment folder gets a copy of the built libsub.so before the environment starts.
        test::writeFileBytes(env.file("libsub.so"), test::readFileBytes(HANU_BUILD_DIR "/libsub.so"));
        environment = std::make_unique<shell::Environment>(QString::fromStdString(env.path()), data.path());
        // `started` records whether Start succeeded, and each test asserts it before use.
        started = environment->Start({});
    }
    ~StartedEnvironment() {
        // Only a started environment has a project whose Modified flag can be cleared. Clearing it
        // is what lets the environment be destroyed without asking.
        if (started)
            environment->project().Modified = false;
    }
};

TEST(ProjectCommands, TheProjectManagerOpensAndTerminateClosesIt) {
    StartedEnvironment started;
    ASSERT_TRUE(started.started);
    shell::TPallet_f& pallet = started.environment->pallet();

    QAction* item = pallet.action(CommandId::ProjectManager);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_NE(item->toolTip(), QString::fromUtf8(shell::CommandActions::kNotAvailable));
    item->trigger();
    // The QPointer turns null once the manager is deleted, which is how the test sees Terminate's
    // effect.
    QPointer<editors::TPrgMngFrm> manager = pallet.projectManager();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->parentWidget(), &pallet) << "owned by the main window";
    // A second trigger shows the same manager instead of making another.
    item->trigger();
    EXPECT_EQ(pallet.projectManager(), manager.data()) << "only one at a time";

    pallet.Terminate();
    // Deletion is deferred, so posted DeferredDelete events have to be delivered before the
    // pointer is null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(pallet.projectManager(), nullptr);
    item->trigger();
    EXPECT_NE(pallet.projectManager(), nullptr) << "the next command makes a new one";
}

TEST(ProjectCommands, MakeExecutableClosesTheProjectManagerSoThatItsListsCountForTheBuild) {
    test::AttachedPallet attached(QString{});
    attached.session.project.NewProject();
    attached.pallet.ProjectManager();
    QPointer<editors::TPrgMngFrm> manager = attached.pallet.projectManager();
    ASSERT_TRUE(manager);
    // The first automatic-list entry is moved to the manual list. The project's manual windows
    // stay empty until the manager closes.
    manager->automaticList()->item(0)->setSelected(true);
    manager->findChild<QPushButton*>(QStringLiteral("RightBtn"))->click();
    EXPECT_TRUE(attached.session.project.ManualWindows().empty()) << "not before the window goes";

    attached.pallet.MakeExecutable(); // fails for want of a runtime template, after closing the manager
    EXPECT_EQ(attached.pallet.projectManager(), nullptr);
    EXPECT_EQ(attached.session.project.ManualWindows().size(), 1u);
    // The manager is already detached from the main window, but the object itself is deleted only
    // when deferred deletions run.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(manager.isNull());
}

TEST(ProjectCommands, TheWholeProjectListingGoesToTheCommandEditorOnceThereIsOne) {
    StartedEnvironment started;
    ASSERT_TRUE(started.started);
    shell::Environment& environment = *started.environment;
    shell::TPallet_f& pallet = environment.pallet();
    // A Click event text on the window form gives the listing a line the test can find.
    objects::SetEventText(*environment.project().CurrentWindowForm(), objects::event::Click, test::cp949("끝내;"));

    // Without a command editor the item says it is not available and Ctrl+F11 does nothing.
    environment.AttachCommandEditor(nullptr);
    QAction* item = pallet.action(CommandId::AllCommands);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->toolTip(), QString::fromUtf8(shell::CommandActions::kNotAvailable));
    // With no editor attached this release must produce nothing; the count of two listings below
    // proves it.
    releaseKey(environment.surface(), Qt::Key_F11, Qt::ControlModifier);

    RecordingCommandEditor editor;
    environment.AttachCommandEditor(&editor);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->toolTip(), item->text());
    item->trigger();
    releaseKey(environment.surface(), Qt::Key_F11, Qt::ControlModifier);
    // Two listings come in: one from the menu item and one from the Ctrl+F11 release. They must be
    // identical.
    ASSERT_EQ(editor.listings.size(), 2u);
    EXPECT_EQ(editor.listings[0], editor.listings[1]);
    EXPECT_NE(editor.listings[0].find(test::cp949("//       Projectn 전체 명령어")), std::string::npos);
    EXPECT_NE(editor.listings[0].find(test::cp949("끝내;")), std::string::npos);
    EXPECT_FALSE(environment.project().Modified) << "listing changes nothing";

    // `editor` is destroyed at the end of this scope, before the environment, so the environment's
    // own editor is attached again.
    environment.AttachCommandEditor(&environment.commandEditor());
}

} // namespace
} // namespace hanu
