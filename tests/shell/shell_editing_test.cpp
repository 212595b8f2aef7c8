// The Edit menu and the layering items of the main window acting on the designed windows of
// a whole environment, driven as a user drives them: palette, clicks, menu items, keys.
#include "executable/project_check.h"
#include "designer/designed_window.h"
#include "designer/main_dev_form.h"
#include "project/io_object.h"
#include "shell/environment.h"
#include "shell/pallet_form.h"
#include "support/cp949.h"
#include "support/paths.h"
#include "support/qt_screen.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hanu {
namespace {

using objects::Component;
using shell::CommandId;
using shell::TPallet_f;

constexpr int kButtonTool = 13;
constexpr int kActivationAttempts = 50;

std::vector<std::string> childNames(const Component& parent) {
    std::vector<std::string> names;
    for (const Component* child : parent.children())
        names.push_back(child->QVName());
    return names;
}

// A running environment in folders of its own, with a new project and its window 창0.
struct EditingEnvironment {
    test::TempDir env;
    test::TempDir data;
    std::unique_ptr<shell::Environment> environment;

    EditingEnvironment() {
        test::EnsureScreenApplication();
        test::writeFileBytes(env.file("libsub.so"), test::readFileBytes(HANU_BUILD_DIR "/libsub.so"));
        environment = std::make_unique<shell::Environment>(QString::fromStdString(env.path()), data.path());
        started = environment->Start({});
    }
    ~EditingEnvironment() {
        if (started)
            project().Modified = false;
    }

    project::TInOutObject& project() { return environment->project(); }
    TPallet_f& pallet() { return environment->pallet(); }
    designer::DesignedWindow& view(Component& window) { return *environment->surface().ViewOfWindow(&window); }
    void settle() {
        QTest::qWait(20);
        environment->bus().Pump();
    }
    // Draws a button with the palette by a click at a point of the window's client area.
    Component& placeButton(Component& window, QPoint at) {
        pallet().paletteButton(kButtonTool)->click();
        QTest::mouseClick(view(window).clientArea(), Qt::LeftButton, Qt::NoModifier, at);
        settle();
        return *window.children().back();
    }
    // A click on an object (at a point of it that no other object covers); its window
    // becomes the active one, as under a real pointer.
    void click(Component& object, QPoint at = {3, 3}) {
        clickIn(object.window(), view(object.window()).ViewOf(&object), at);
    }
    void clickIn(Component& window, QWidget* widget, QPoint at) {
        view(window).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view(window)));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        settle();
    }
    // Chooses an item of the main window's menu, the main window becoming active first.
    void menu(CommandId id) {
        activatePallet();
        ASSERT_TRUE(pallet().action(id)->isEnabled()) << pallet().action(id)->objectName().toStdString();
        pallet().action(id)->trigger();
        settle();
    }
    void activatePallet() {
        // An activation the designer asked for may still be on its way: ask until it holds.
        for (int attempt = 0; attempt < kActivationAttempts && QApplication::activeWindow() != &pallet(); ++attempt) {
            pallet().activateWindow();
            QTest::qWait(10);
        }
        ASSERT_EQ(QApplication::activeWindow(), &pallet());
    }
    void windowMenu(const char* utf8Name) {
        for (QAction* item : pallet().windowMenu()->actions())
            if (item->text() == QString::fromUtf8(utf8Name))
                item->trigger();
        settle();
    }
    qsizetype stackIndex(Component& object) {
        QWidget* v = view(object.window()).ViewOf(&object);
        return v->parentWidget()->children().indexOf(v);
    }

    bool started = false;
};

TEST(ShellEditing, LayeringFromTheMainMenuUndoesAndTheSavedWindowKeepsTheOrder) {
    EditingEnvironment e;
    ASSERT_TRUE(e.started);
    Component& window = *e.project().CurrentWindowForm();
    Component& first = e.placeButton(window, {30, 30});
    Component& second = e.placeButton(window, {50, 40});
    ASSERT_EQ(first.QVName(), test::cp949("버튼0"));
    ASSERT_EQ(second.QVName(), test::cp949("버튼1"));

    // Without a current object both items are off when the main window is activated.
    e.clickIn(window, e.view(window).clientArea(), {300, 200});
    e.activatePallet();
    EXPECT_FALSE(e.pallet().action(CommandId::BringToFront)->isEnabled());
    EXPECT_FALSE(e.pallet().action(CommandId::SendToBack)->isEnabled());
    EXPECT_EQ(e.pallet().action(CommandId::BringToFront)->toolTip(),
              QStringLiteral("어느 객체가 다른 객체보다 \n밑에 있을 경우 위로 올려줍니다"));

    e.click(first);
    e.menu(CommandId::BringToFront);
    EXPECT_EQ(window.children().back(), &first);
    EXPECT_GT(e.stackIndex(first), e.stackIndex(second));
    e.menu(CommandId::Undo); // 되살리기
    EXPECT_EQ(window.children().back(), &second);
    EXPECT_LT(e.stackIndex(first), e.stackIndex(second));
    e.menu(CommandId::BringToFront);
    e.click(second, {75, 25}); // beside the frame of the first
    e.menu(CommandId::SendToBack);
    const std::vector<std::string> order{test::cp949("버튼1"), "", test::cp949("버튼0")};
    EXPECT_EQ(childNames(window), order);

    // Saved and opened again, the window keeps the order, and so do its views.
    test::TempDir work;
    const std::string projectFile = work.file("Projectn.qvp");
    e.project().PrjPath = work.path();
    ASSERT_TRUE(e.project().SaveWindowToFile(*e.project().CurrentWindow(), work.file("layers.qvw")));
    e.project().CurrentWindow()->Modified = true;
    ASSERT_TRUE(e.project().SaveProject());
    e.project().CloseProject();
    e.settle();
    e.pallet().OpenRecent(QString::fromStdString(projectFile));
    e.settle();
    Component* reopened = e.project().CurrentWindowForm();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(childNames(*reopened), order);
    EXPECT_GT(e.stackIndex(*reopened->children().back()), e.stackIndex(*reopened->children().front()));
}

TEST(ShellEditing, CopyInOneWindowPastesIntoAnotherAndTheEditMenuUndoesADelete) {
    EditingEnvironment e;
    ASSERT_TRUE(e.started);
    Component& window0 = *e.project().CurrentWindowForm();
    Component& source = e.placeButton(window0, {30, 30});
    e.pallet().NewWindow();
    e.settle();
    Component& window1 = *e.project().CurrentWindowForm();
    ASSERT_EQ(window1.QVName(), test::cp949("창1"));

    // Copy in 창0, paste twice in 창1: the clipboard goes with the current window.
    e.windowMenu("창0");
    e.click(source);
    e.menu(CommandId::Copy); // 복사
    e.windowMenu("창1");
    ASSERT_EQ(e.project().CurrentWindowForm(), &window1);
    e.menu(CommandId::Paste); // 붙여넣기
    e.menu(CommandId::Paste);
    const std::vector<std::string> pasted{"", test::cp949("버튼0"), test::cp949("버튼1")};
    ASSERT_EQ(childNames(window1), pasted);
    EXPECT_EQ(childNames(window0), (std::vector<std::string>{"", test::cp949("버튼0")}));
    for (const Component* object : window1.children()) {
        if (!object->QVName().empty()) {
            EXPECT_NE(e.view(window1).ViewOf(object), nullptr);
        }
    }
    QTest::qWait(20);
    test::SaveScreen("shell-paste-into-another-window");

    // Delete from the main window's key, then 되살리기 from its menu.
    Component& copy = *window1.children()[1];
    e.click(copy, {1, 1}); // the second copy lies 3 pixels further in
    e.activatePallet();
    QTest::keyClick(&e.pallet(), Qt::Key_Delete);
    e.settle();
    EXPECT_EQ(childNames(window1), (std::vector<std::string>{"", test::cp949("버튼1")}));
    EXPECT_EQ(e.project().CurrentObject(), nullptr);
    e.menu(CommandId::Undo);
    EXPECT_EQ(childNames(window1), (std::vector<std::string>{"", test::cp949("버튼1"), test::cp949("버튼0")}));
    Component& back = *window1.children().back();
    EXPECT_NE(e.view(window1).ViewOf(&back), nullptr);

    // Cut through the menu; the check of the whole project forgets the undo step, so the
    // cut object is gone for good.
    e.click(back);
    e.menu(CommandId::Cut); // 잘라내기
    EXPECT_EQ(childNames(window1), (std::vector<std::string>{"", test::cp949("버튼1")}));
    ASSERT_TRUE(executable::CheckProject(e.project()));
    e.menu(CommandId::Undo);
    EXPECT_EQ(childNames(window1), (std::vector<std::string>{"", test::cp949("버튼1")}));
    // The copy is still there to paste.
    e.menu(CommandId::Paste);
    EXPECT_EQ(childNames(window1), (std::vector<std::string>{"", test::cp949("버튼1"), test::cp949("버튼0")}));
}

} // namespace
} // namespace hanu
