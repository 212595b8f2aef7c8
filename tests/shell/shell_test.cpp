/*
 * Checks the development environment as a whole: start-up with a new project and exit, saving,
 * closing and reopening a project, starting from a project, window or unrelated file, the menu and
 * palette layout, the recent-project list, file-filter translation, the error window and a missing
 * companion library. Most tests build a shell::Environment on fresh folders, call Start with a
 * command-line list, and inspect the outcome through project(), pallet() and surface(). Any
 * message box is answered by a ModalWatcher timer, which must be armed before the blocking call
 * that opens the box. Several tests clear project().Modified before the environment is destroyed,
 * because the Exit test shows that a modified project asks before ending.
 */
#include "components/file_filter.h"
#include "designer/designed_window.h"
#include "designer/main_dev_form.h"
#include "objects/creation.h"
#include "project/io_object.h"
#include "objects/object_kind.h"
#include "script/errors.h"
#include "shell/companion_library.h"
#include "shell/environment.h"
#include "shell/err_form.h"
#include "shell/mkexe_info.h"
#include "shell/pallet_form.h"
#include "shell/qt_prompts.h"
#include "shell/recent_projects.h"
#include "environment_folders.h"
#include "support/cp949.h"
#include "support/paths.h"
#include "support/qt_application.h"
#include "support/qt_screen.h"

#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <utility>

namespace hanu {
namespace {

namespace kind = objects::kind;
using shell::CommandId;
using shell::TPallet_f;
using test::EnvironmentFolders;

// Answers the next modal box and remembers its caption and text.
struct ModalWatcher {
    // Caption and text of the last box answered; they keep their earlier values when no
    // QMessageBox is active as the timer fires.
    QString caption;
    QString text;
    // The box is modal, so the call that opens it blocks; the 50 ms single shot runs inside the
    // box's own event loop, and arm must therefore come before that call.
    void arm(QMessageBox::StandardButton answer = QMessageBox::Ok) {
        QTimer::singleShot(50, [this, answer] {
            // Only the topmost modal widget is looked at; if it is not a QMessageBox, or none is
            // up after 50 ms, nothing is answered.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                // done(answer) ends the box's loop with that button as its result, as if the user
                // had pressed it.
                box->done(answer);
            }
        });
    }
};


// Starting with no argument opens a new project, and the main window's Exit command closes the
// environment once the save question is answered.
TEST(Shell, StartsWithANewProjectAndEndsThroughTheExitCommand) {
    test::EnsureScreenApplication();
    EnvironmentFolders folders;
    // Start is timed: the check below expects it to take at least two seconds, and the splash must
    // be gone by the time it returns.
    const auto started = std::chrono::steady_clock::now();
    shell::Environment environment(folders.folder(), folders.data.path());
    ASSERT_TRUE(environment.Start({}));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    // Pending show and geometry events are handled before the window placement is read.
    QApplication::processEvents();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The surface covers the whole screen but one pixel short at the bottom; for example, a
    // 1024×768 screen gives (0, 0, 1024, 767).
    EXPECT_EQ(environment.surface().geometry(), QRect(0, 0, screen.width(), screen.height() - 1));
    TPallet_f& pallet = environment.pallet();
    EXPECT_TRUE(pallet.isVisible());
    EXPECT_EQ(pallet.width(), TPallet_f::kWidth);
    // The palette window sits at the bottom of the screen: its frame top is the screen height less
    // its own height less kBottomGap.
    EXPECT_EQ(pallet.frameGeometry().top(), screen.height() - pallet.height() - TPallet_f::kBottomGap);
    EXPECT_TRUE(pallet.windowFlags() & Qt::WindowStaysOnTopHint);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->inherits("hanu::companion::Splash")) << "the splash has gone";

    // No argument: a new project "Projectn" with one window 창0, shown.
    EXPECT_EQ(environment.project().ProjectName(), "Projectn");
    objects::Component* window = environment.project().CurrentWindowForm();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->QVName(), test::cp949("창0"));
    designer::DesignedWindow* view = environment.surface().ViewOfWindow(window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(pallet.windowTitle(), QStringLiteral("하누 개발툴: Projectn"));
    EXPECT_TRUE(pallet.windowMenu()->menuAction()->isVisible());
    ASSERT_EQ(pallet.windowMenu()->actions().size(), 1);
    EXPECT_EQ(pallet.windowMenu()->actions().front()->text(), QStringLiteral("창0"));
    // The menu text is Unicode, while data() keeps the project's own byte form of the name,
    // compared here with the cp949 bytes.
    EXPECT_EQ(pallet.windowMenu()->actions().front()->data().toByteArray().toStdString(), test::cp949("창0"))
        << "the item keeps the window's name as the project names it";
    for (CommandId id : {CommandId::SaveProject, CommandId::SaveProjectAs, CommandId::NewWindow, CommandId::OpenWindow,
                         CommandId::SaveWindow, CommandId::CloseWindow})
        EXPECT_TRUE(pallet.action(id)->isEnabled()) << pallet.action(id)->objectName().toStdString();

    // The edit tool and a drag on the window: 에디트0 with the dragged bounds.
    pallet.paletteButton(4)->click();
    QWidget* client = view->clientArea();
    // A drag from x=30 to x=190 gives the new edit its width: 190 − 30 = 160, as checked below.
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, {30, 40});
    QTest::mouseMove(client, {100, 50});
    QTest::mouseMove(client, {190, 62});
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, {190, 62});
    QTest::qWait(20);
    ASSERT_FALSE(window->children().empty());
    objects::Component* edit = window->children().back();
    EXPECT_EQ(edit->QVName(), test::cp949("에디트0"));
    EXPECT_EQ(edit->GetInteger("Width"), 160);
    EXPECT_EQ(environment.project().CurrentObject(), edit);
    EXPECT_TRUE(environment.project().Modified);
    // Placing an object releases the palette back to NoObject, so the second edit needs the tool
    // clicked again.
    EXPECT_EQ(pallet.SelectedKind(), kind::NoObject);
    pallet.paletteButton(4)->click();
    // A plain click with no drag also places an object, and the next number in the series names it
    // 에디트1.
    QTest::mouseClick(client, Qt::LeftButton, Qt::NoModifier, {30, 90});
    QTest::qWait(20);
    EXPECT_EQ(window->children().back()->QVName(), test::cp949("에디트1"));
    test::SaveScreen("shell-start-new-project-with-edits");

    // Exit posts 2044; the modified project asks first: Cancel keeps everything open.
    ModalWatcher watcher;
    // Each wait of 150 ms leaves time for the 50 ms answer timer to fire and for the posted exit
    // to be handled.
    watcher.arm(QMessageBox::Cancel);
    pallet.Exit();
    QTest::qWait(150);
    EXPECT_FALSE(environment.ended());
    EXPECT_FALSE(watcher.text.isEmpty());
    // Answering No discards the changes, so the second Exit really ends the environment.
    watcher.arm(QMessageBox::No);
    pallet.Exit();
    QTest::qWait(150);
    EXPECT_TRUE(environment.ended());
}

// A project is saved, closed, reopened from the recent list, and then used to start two fresh
// environments: one from the project file and one from the window file.
TEST(Shell, SavesClosesAndReopensAProjectAndStartsWithAProjectOrAWindowFile) {
    test::EnsureScreenApplication();
    // Nothing here should ask anything: a box that comes up fails the test and is closed.
    QTimer unexpected;
    QObject::connect(&unexpected, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ADD_FAILURE() << "unexpected box: " << (box ? box->text().toStdString() : modal->metaObject()->className());
            modal->close();
        }
    });
    // The timer polls every half second for the whole test; it lives on the stack, so it stops
    // when the test returns.
    unexpected.start(500);
    EnvironmentFolders folders;
    test::TempDir work;
    const std::string projectFile = work.file("Projectn.qvp");
    const std::string windowFile = work.file("greeting.qvw");
    {
        shell::Environment environment(folders.folder(), folders.data.path());
        ASSERT_TRUE(environment.Start({}));
        project::TInOutObject& project = environment.project();
        objects::Component& window = *project.CurrentWindowForm();
        // The label is created in the model, and its view is added to the designed window
        // separately on the next line.
        objects::Component& label = objects::CreateObject(kind::Label, window, {20, 20, 200, 30});
        label.Set("Caption", test::cp949("안녕하세요"));
        environment.surface().ViewOfWindow(&window)->AddObjectView(label);
        // PrjPath points at the work folder, so SaveProject writes Projectn.qvp there, where
        // projectFile expects it.
        project.PrjPath = work.path();
        ASSERT_TRUE(project.SaveWindowToFile(*project.CurrentWindow(), windowFile));
        project.CurrentWindow()->Modified = true;
        ASSERT_TRUE(project.SaveProject());
        ASSERT_TRUE(test::readFileBytes(projectFile).size() > 0);
        ASSERT_TRUE(test::readFileBytes(windowFile).size() > 0);

        // Closing the project and opening it again from the recent list brings the label back.
        project.CloseProject();
        // Pumping the bus lets the surface act on the close before the check that the window's
        // view has gone.
        environment.bus().Pump();
        EXPECT_EQ(environment.surface().ViewOfWindow(&window), nullptr) << "the view goes with its window";
        environment.pallet().OpenRecent(QString::fromStdString(projectFile));
        environment.bus().Pump();
        objects::Component* reopened = project.CurrentWindowForm();
        ASSERT_NE(reopened, nullptr);
        ASSERT_FALSE(reopened->children().empty());
        EXPECT_EQ(reopened->children().back()->GetText("Caption"), test::cp949("안녕하세요"));
        EXPECT_TRUE(environment.surface().ViewOfWindow(reopened)->isVisible());
        QTest::qWait(20);
        test::SaveScreen("shell-reopened-project");
        // Modified is cleared so that ending the environment at the end of the block raises no
        // question, which the unexpected-box timer would count as a failure.
        project.Modified = false;
    }
    // The recent list was written when the environment ended.
    EXPECT_NE(test::readFileBytes(folders.env.file("rerez.ini")).find("Reopen0=" + projectFile),
              std::string::npos);

    {
        shell::Environment environment(folders.folder(), folders.data.path());
        // A project file on the command line is opened, and it stays at the front of the recent
        // list loaded from rerez.ini.
        ASSERT_TRUE(environment.Start({QString::fromStdString(projectFile)}));
        EXPECT_EQ(environment.project().ProjectName(), "Projectn");
        ASSERT_NE(environment.project().CurrentWindowForm(), nullptr);
        EXPECT_EQ(environment.pallet().recent().paths().front(), projectFile);
        // This accepts either Run being disabled or Make executable being enabled; it fails only
        // when Run is on and Make executable is off.
        EXPECT_TRUE(environment.pallet().action(CommandId::Run)->isEnabled() == false ||
                    environment.pallet().action(CommandId::MakeExecutable)->isEnabled());
    }
    {
        shell::Environment environment(folders.folder(), folders.data.path());
        // Starting from a window file gives the default new project Projectn, holding that one
        // window as 창0.
        ASSERT_TRUE(environment.Start({QString::fromStdString(windowFile)}));
        EXPECT_EQ(environment.project().ProjectName(), "Projectn");
        objects::Component* window = environment.project().CurrentWindowForm();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->QVName(), test::cp949("창0"));
        EXPECT_TRUE(environment.pallet().action(CommandId::SaveWindow)->isEnabled());
        EXPECT_EQ(environment.pallet().windowMenu()->actions().size(), 1);
        QTest::qWait(20);
        test::SaveScreen("shell-start-with-window-file");
        environment.project().Modified = false;
    }
}

TEST(Shell, AnotherFileOnTheCommandLineStartsWithoutAProject) {
    test::EnsureScreenApplication();
    EnvironmentFolders folders;
    shell::Environment environment(folders.folder(), folders.data.path());
    // README.md is neither a project nor a window file, so the environment starts with no project
    // open.
    ASSERT_TRUE(environment.Start({QString::fromStdString(test::sourcePath("README.md"))}));
    TPallet_f& pallet = environment.pallet();
    EXPECT_FALSE(environment.project().ProjectOpen());
    EXPECT_EQ(environment.project().CurrentWindowForm(), nullptr);
    for (CommandId id : {CommandId::SaveProject, CommandId::SaveProjectAs, CommandId::NewWindow, CommandId::OpenWindow,
                         CommandId::SaveWindow, CommandId::SaveWindowAs, CommandId::CloseWindow, CommandId::Run,
                         CommandId::Terminate, CommandId::MakeExecutable, CommandId::EditInitCommands,
                         CommandId::AllCommands, CommandId::ProjectManager})
        EXPECT_FALSE(pallet.action(id)->isEnabled()) << pallet.action(id)->objectName().toStdString();
    // The toolbar buttons follow the enabled state of their menu actions.
    for (CommandId id : {CommandId::SaveProject, CommandId::CloseWindow, CommandId::Run, CommandId::MakeExecutable,
                         CommandId::EditInitCommands})
        EXPECT_FALSE(pallet.button(id)->isEnabled()) << pallet.button(id)->objectName().toStdString();
    for (CommandId id : {CommandId::NewProject, CommandId::OpenProject, CommandId::Exit, CommandId::About, CommandId::Help})
        EXPECT_TRUE(pallet.action(id)->isEnabled()) << pallet.action(id)->objectName().toStdString();
    // Available commands show their hints; those of later windows say they are not there yet.
    EXPECT_EQ(pallet.button(CommandId::NewProject)->toolTip(), QStringLiteral("새 작업"));
    EXPECT_EQ(pallet.button(CommandId::Run)->toolTip(), QStringLiteral("실행"));
    EXPECT_EQ(pallet.button(CommandId::EditInitCommands)->toolTip(), QStringLiteral("초기화 명령어 편집"));
    // The database wizard works without a project and carries its own hint, not the
    // not-yet-available text.
    EXPECT_TRUE(pallet.action(CommandId::DatabaseWizard)->isEnabled());
    EXPECT_NE(pallet.action(CommandId::DatabaseWizard)->toolTip(), QStringLiteral("이 명령은 아직 사용할 수 없습니다."));
    EXPECT_FALSE(pallet.windowMenu()->menuAction()->isVisible());
    EXPECT_FALSE(pallet.action(CommandId::MakeDebugExecutable)->isVisible());
    EXPECT_EQ(pallet.windowTitle(), QStringLiteral("하누"));
    QTest::qWait(20);
    test::SaveScreen("shell-start-no-project");

    // New project from there.
    pallet.NewProject();
    environment.bus().Pump();
    EXPECT_TRUE(environment.project().ProjectOpen());
    EXPECT_TRUE(pallet.action(CommandId::NewWindow)->isEnabled());
    environment.project().Modified = false;
}

// A bare TPallet_f with its own bus, a plain surface and an empty folder: no operations are
// connected, so commands stay disabled (see the end of this test).
TEST(Shell, TheMenuHasEveryItemWithItsCaptionShortcutAndHint) {
    test::EnsureScreenApplication();
    project::EnvironmentBus bus;
    QWidget surface;
    TPallet_f pallet(bus, QString(), &surface);
    QStringList top;
    for (QAction* a : pallet.menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, (QStringList{QStringLiteral("파일(&F)"), QStringLiteral("편집(&E)"), QStringLiteral("작업창(&W)"),
                                QStringLiteral("작업(&P)"), QStringLiteral("도구(&T)"), QStringLiteral("도움말(&H)")}));
    // Every command's item and button keep their component names, in menu order.
    const std::pair<CommandId, const char*> items[] = {
        {CommandId::NewProject, "NewPrj_mn"},        {CommandId::OpenProject, "OpenPrj_mn"},
        {CommandId::RecentProjects, "ReOpen_Mn"},     {CommandId::SaveProject, "SavePrj_mn"},
        {CommandId::SaveProjectAs, "SaveAsPrj_mn"},   {CommandId::NewWindow, "NewWin_mn"},
        {CommandId::OpenWindow, "OpenWin_mn"},        {CommandId::SaveWindow, "SaveWin_mn"},
        {CommandId::SaveWindowAs, "SaveAsWin_mn"},    {CommandId::CloseWindow, "CloseWin_mn"},
        {CommandId::Exit, "Exit_mn"},                 {CommandId::Undo, "N7"},
        {CommandId::Copy, "C1"},                      {CommandId::Cut, "U1"},
        {CommandId::Paste, "P2"},                     {CommandId::Delete, "N8"},
        {CommandId::BringToFront, "MBringToFront"},   {CommandId::SendToBack, "MSendToBack"},
        {CommandId::ProjectManager, "PrjMngMn"},      {CommandId::AllCommands, "TotalEView_Mn"},
        {CommandId::EditInitCommands, "InitialEdit_Mn"}, {CommandId::Run, "Run_mn"},
        {CommandId::Terminate, "Terminate_mn"},       {CommandId::MakeDebugExecutable, "DebugMake_mn"},
        {CommandId::MakeExecutable, "MakeExe_mn"},    {CommandId::Options, "Option_mn"},
        {CommandId::DatabaseWizard, "Magic_Mn"},      {CommandId::About, "Create_Info"},
        {CommandId::Help, "Create_Help"},
    };
    // The object names of every menu's items are collected in menu order, skipping separators, so
    // the items table below must list the commands in the order the menus show them.
    QStringList menuOrder;
    for (QAction* menu : pallet.menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            if (!item->isSeparator())
                menuOrder << item->objectName();
    QStringList expectedOrder;
    for (const auto& [id, name] : items) {
        EXPECT_EQ(pallet.action(id)->objectName(), QString::fromLatin1(name));
        // findChild by object name must return this very action, which shows that no earlier child
        // shares the name.
        EXPECT_EQ(pallet.findChild<QAction*>(QString::fromLatin1(name)), pallet.action(id)) << name;
        expectedOrder << QString::fromLatin1(name);
    }
    EXPECT_EQ(menuOrder, expectedOrder);
    const std::pair<CommandId, const char*> buttons[] = {
        {CommandId::NewProject, "NewPrj_B"},   {CommandId::OpenProject, "PrjOpen_B"},   {CommandId::SaveProject, "SavePrj_B"},
        {CommandId::SaveProjectAs, "SaveAsPrj_B"}, {CommandId::NewWindow, "NewWin_B"},  {CommandId::OpenWindow, "WinOpen_B"},
        {CommandId::SaveWindow, "WinSave_B"},  {CommandId::SaveWindowAs, "SaveAsWin_B"}, {CommandId::CloseWindow, "WinClose_B"},
        {CommandId::EditInitCommands, "Inital_B"}, {CommandId::Run, "Exe_B"},           {CommandId::Terminate, "Terminate_B"},
        {CommandId::MakeExecutable, "MakeExe_B"},
    };
    for (const auto& [id, name] : buttons)
        EXPECT_EQ(pallet.findChild<QToolButton*>(QString::fromLatin1(name)), pallet.button(id)) << name;
    // Exit has a menu item but no toolbar button, so button() gives null.
    EXPECT_EQ(pallet.button(CommandId::Exit), nullptr);
    // F8 appears only in the padded caption text; the action has no shortcut of its own.
    EXPECT_EQ(pallet.action(CommandId::Run)->text(), QStringLiteral("실행(&R)                                F8"));
    EXPECT_TRUE(pallet.action(CommandId::Run)->shortcut().isEmpty()) << "function keys are handled by the surface";
    EXPECT_EQ(pallet.action(CommandId::Paste)->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(pallet.action(CommandId::Delete)->shortcut(), QKeySequence(QStringLiteral("Del")));
    EXPECT_EQ(pallet.action(CommandId::CloseWindow)->statusTip(), QStringLiteral("활성화된 창을 닫습니다\n창이 작업에서 제외됩니다"));
    EXPECT_FALSE(pallet.action(CommandId::NewProject)->icon().isNull()) << "menu items carry their button's picture";
    // A command whose operation has not been given says so.
    EXPECT_FALSE(pallet.action(CommandId::NewProject)->isEnabled());
    EXPECT_EQ(pallet.action(CommandId::NewProject)->toolTip(), QStringLiteral("이 명령은 아직 사용할 수 없습니다."));
}

// A bare palette: its pages, and the selection rules of standard and page buttons.
TEST(Shell, PalettePagesAndButtonsSelectKinds) {
    test::EnsureScreenApplication();
    project::EnvironmentBus bus;
    QWidget surface;
    TPallet_f pallet(bus, QString(), &surface);
    EXPECT_EQ(pallet.objToolbar()->windowTitle(), QStringLiteral("표준 도구"));
    EXPECT_EQ(pallet.paletteButton(4)->toolTip(), QStringLiteral("ㅎ에디트"));

    pallet.paletteButton(4)->click();
    EXPECT_EQ(pallet.SelectedKind(), kind::Edit);
    // Standard buttons exclude each other, and clicking one that is already down leaves it down.
    pallet.paletteButton(2)->click(); // another standard button releases the first
    EXPECT_EQ(pallet.SelectedKind(), kind::Timer);
    EXPECT_FALSE(pallet.paletteButton(4)->isChecked());
    pallet.paletteButton(2)->click(); // a standard button stays down
    EXPECT_EQ(pallet.SelectedKind(), kind::Timer);
    EXPECT_TRUE(pallet.paletteButton(2)->isChecked());

    // The arrow buttons page through three pages in a cycle: down goes 0→1→2→0, and up from 0 goes
    // to 2.
    QToolButton* down = pallet.findChild<QToolButton*>(QStringLiteral("DownBtn"));
    QToolButton* up = pallet.findChild<QToolButton*>(QStringLiteral("UpBtn"));
    down->click();
    EXPECT_EQ(pallet.page(), 1);
    EXPECT_EQ(pallet.SelectedKind(), kind::NoObject) << "the arrows release every button";
    EXPECT_EQ(pallet.objToolbar()->windowTitle(), QStringLiteral("멀티미디어"));
    // Unlike standard buttons, a multimedia button released by a second click returns the
    // selection to NoObject.
    pallet.paletteButton(1002)->click(); // multimedia buttons toggle
    EXPECT_EQ(pallet.SelectedKind(), kind::MediaPlayer);
    pallet.paletteButton(1002)->click();
    EXPECT_EQ(pallet.SelectedKind(), kind::NoObject);
    down->click();
    EXPECT_EQ(pallet.objToolbar()->windowTitle(), QStringLiteral("데이터베이스"));
    down->click();
    EXPECT_EQ(pallet.page(), 0) << "three presses return to page 0";
    up->click();
    EXPECT_EQ(pallet.page(), 2) << "up from page 0 goes to page 2";

    // Every tag of the palette selects its kind.
    std::set<int> kinds;
    // There are 24 standard tags, 7 multimedia tags (1001–1007) and 3 database tags (2001–2003),
    // 34 in all; each must select a kind different from every other and from NoObject.
    for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 1001, 1002,
                    1003, 1004, 1005, 1006, 1007, 2001, 2002, 2003}) {
        ASSERT_NE(pallet.paletteButton(tag), nullptr) << tag;
        // Every click starts from released buttons, so no toggling button is clicked back up.
        pallet.ReleasePaletteButtons();
        pallet.paletteButton(tag)->click();
        kinds.insert(pallet.SelectedKind());
    }
    EXPECT_EQ(kinds.size(), 34u);
    EXPECT_EQ(kinds.count(kind::NoObject), 0u);
}

TEST(Shell, RecentProjectsKeepSevenNewestFirstAndListedOnesKeepTheirPlace) {
    shell::RecentProjects recent;
    // Any path containing "missing" counts as absent, and Add refuses it further on.
    auto exists = [](const std::string& p) { return p.find("missing") == std::string::npos; };
    // Eight distinct paths are added to a list that holds seven: /p/7 is first and /p/1 last, and
    // /p/0 drops out.
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(recent.Add("/p/" + std::to_string(i) + ".qvp", exists));
    ASSERT_EQ(recent.paths().size(), 7u);
    EXPECT_EQ(recent.paths().front(), "/p/7.qvp");
    EXPECT_EQ(recent.paths().back(), "/p/1.qvp") << "the eighth pushes the oldest out";
    // "/P/3.QVP" matches /p/3.qvp once both are upper-cased, so Add returns false and the order
    // stays 7, 6, 5, 4, 3, placing /p/3 at index 4.
    EXPECT_FALSE(recent.Add("/P/3.QVP", exists)) << "compared in upper case; keeps its place";
    EXPECT_EQ(recent.paths()[4], "/p/3.qvp");
    EXPECT_FALSE(recent.Add("/p/missing.qvp", exists));
    // Each caption starts with its index as an accelerator, "&0" for the newest entry.
    EXPECT_EQ(recent.Caption(0), "&0 /p/7.qvp");

    test::TempDir dir;
    const project::SettingsFile settings(dir.path());
    EXPECT_TRUE(recent.Save(settings));
    shell::RecentProjects loaded;
    loaded.Load(settings);
    EXPECT_EQ(loaded.paths(), recent.paths());
    // Entries are written as Reopen0 to Reopen6 with CRLF line ends; Reopen6 holds the oldest,
    // /p/1.qvp.
    EXPECT_NE(test::readFileBytes(dir.file("rerez.ini")).find("Reopen6=/p/1.qvp\r\n"), std::string::npos);
}

TEST(Shell, FileDialogFiltersAreTranslated) {
    // Filters come in "description|pattern" pairs; each pair becomes "description (pattern)", and
    // semicolons between patterns become spaces, as the second case shows.
    EXPECT_EQ(components::TranslateFilter(QStringLiteral("작업 파일(*.qvp)|*.qvp|모든 파일|*.*")),
              (QStringList{QStringLiteral("작업 파일(*.qvp) (*.qvp)"), QStringLiteral("모든 파일 (*.*)")}));
    EXPECT_EQ(components::TranslateFilter(QStringLiteral("그림|*.bmp;*.png")), QStringList{QStringLiteral("그림 (*.bmp *.png)")});
    EXPECT_TRUE(components::TranslateFilter(QString()).isEmpty());
}

TEST(Shell, TheErrorWindowSitsAtTheBottomAndShowsTheErrorList) {
    test::EnsureScreenApplication();
    // On a 1024×768 screen the error window spans the full width as a band 115 pixels tall with
    // its top at y=614.
    EXPECT_EQ(shell::TErrForm::PlacementFor(QRect(0, 0, 1024, 768)), QRect(0, 614, 1024, 115));
    script::TErrorList errors; // outlives the window, which lets go of it when closed
    shell::TErrForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("오류정보"));
    form.Attach(errors);
    errors.AddError("", "x", 1, 8, "y"); // inactive before the first clear: not shown
    EXPECT_FALSE(form.isVisible());
    errors.ClearErrors();
    errors.AddError(test::cp949("창1"), test::cp949("창1"), 1, 8, test::cp949("클릭했을때"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Lines(), QStringList{QStringLiteral("';'이 요구됩니다<<창1(클릭했을때)의 1번째줄명령>>")});
    EXPECT_FALSE(form.ShowsOnlySuccess());
    errors.ClearErrors();
    EXPECT_TRUE(form.Lines().isEmpty()) << "the window empties its list with the error list";
    // Concluding a check with no errors leaves only the success line, which ShowsOnlySuccess
    // reports.
    errors.ConcludeCheck();
    EXPECT_TRUE(form.ShowsOnlySuccess());
    test::SaveScreenshot(form, "shell-error-window");

    // The build-information window takes the project name; once shown it must be centred within
    // two pixels in Manhattan distance.
    shell::TMkExeTm_F info(QStringLiteral("계산기"), nullptr);
    info.ShowAndPaint();
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Information"));
    const QPoint offset = info.geometry().center() - QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << "centred on the screen";
    test::SaveScreenshot(info, "shell-information-window");
}

TEST(Shell, AMissingCompanionLibraryShowsTheMessageAndStartsNothing) {
    test::EnsureScreenApplication();
    test::TempDir empty;
    // The library is looked for in an empty folder, so Load fails.
    shell::CompanionLibrary library(QString::fromStdString(empty.path()));
    EXPECT_FALSE(library.Load()) << "nothing named sub beside it nor on the search path";
    ModalWatcher watcher;
    // ViewAbout shows a modal error box before returning false, so the watcher is armed first to
    // capture and close it.
    watcher.arm();
    EXPECT_FALSE(shell::CompanionLibrary::ViewAbout(QString::fromStdString(empty.path())));
    EXPECT_EQ(watcher.caption, QStringLiteral("error"));
    EXPECT_EQ(watcher.text, QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."));

    // An environment given only the empty folder fails Start with the same message, before any
    // project or window is opened.
    shell::Environment environment(QString::fromStdString(empty.path()));
    watcher.arm();
    EXPECT_FALSE(environment.Start({}));
    EXPECT_EQ(watcher.text, QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."));
}

} // namespace
} // namespace hanu
