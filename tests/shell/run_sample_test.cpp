// The environment on a sample project: make the program, run it as a separate process while
// the environment waits out of the way, and come back when it ends; and the bundled help.
#include "attached_pallet.h"
#include "designer/designed_window.h"
#include "designer/main_dev_form.h"
#include "project/io_object.h"
#include "shell/environment.h"
#include "shell/err_form.h"
#include "shell/pallet_form.h"
#include "shell/program_runner.h"
#include "support/cp949.h"
#include "support/paths.h"
#include "support/qt_application.h"
#include "support/qt_screen.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>
#include <unistd.h>

namespace hanu {
namespace {

namespace fs = std::filesystem;
using shell::CommandId;
using shell::TPallet_f;

// An environment folder with the companion library and the runtime template, and a copy
// of a sample project to work on (the build's own copy stays as it is).
struct SampleFolders {
    test::TempDir env;
    test::TempDir data;
    test::TempDir work;
    explicit SampleFolders(const std::string& sample) {
        fs::copy_file(HANU_BUILD_DIR "/libsub.so", env.file("libsub.so"));
        fs::create_directories(env.file("Lib"));
        fs::copy_file(HANU_BUILD_DIR "/Lib/main.lib", env.file("Lib/main.lib"));
        for (const auto& entry : fs::directory_iterator(test::examplePath(sample)))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), fs::path(work.path()) / entry.path().filename());
    }
    QString folder() const { return QString::fromStdString(env.path()); }
};

// The children of this process that run `program`: their process ids.
std::vector<pid_t> ChildrenRunning(const std::string& program) {
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        std::getline(stat, line);
        // pid (comm) state ppid …; the command name may hold spaces and brackets.
        const auto close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        char state = 0;
        pid_t parent = 0;
        if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) != 2 || parent != getpid() || state == 'Z')
            continue;
        std::error_code error;
        if (fs::read_symlink(entry.path() / "exe", error) == fs::path(program))
            found.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return found;
}

// Waits until exactly one child runs `program` (it may still be starting): its id, or 0.
pid_t StartedChild(const std::string& program) {
    std::vector<pid_t> children;
    const bool one = QTest::qWaitFor([&] { return (children = ChildrenRunning(program)).size() == 1; }, 5000);
    return one ? children.front() : 0;
}

// While the program runs no window of the environment is on the screen (the main window at
// most minimised, where a window manager can give it back).
bool EnvironmentAway(shell::Environment& environment) {
    const TPallet_f& pallet = environment.pallet();
    return !environment.surface().isVisible() && (!pallet.isVisible() || pallet.isMinimized());
}

TEST(RunSample, MakesTheGreetingRunsItAndComesBackWhenItEnds) {
    test::EnsureScreenApplication();
    SampleFolders folders("greeting");
    const std::string projectFile = folders.work.file("인사.qvp");
    shell::Environment environment(folders.folder(), folders.data.path());
    ASSERT_TRUE(environment.Start({QString::fromStdString(projectFile)}));
    project::TInOutObject& project = environment.project();
    TPallet_f& pallet = environment.pallet();

    // The sample is open with its window and objects on screen.
    EXPECT_EQ(project.ProjectName(), test::cp949("인사"));
    EXPECT_EQ(pallet.windowTitle(), QStringLiteral("하누 개발툴: 인사"));
    objects::Component* window = project.CurrentWindowForm();
    ASSERT_NE(window, nullptr);
    designer::DesignedWindow* view = environment.surface().ViewOfWindow(window);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), QStringLiteral("인사하기"));
    QTest::qWait(50);
    test::SaveScreen("run-sample-opened");

    // Make executable: checked, built into ExePath; a later Run still builds.
    const std::string program = folders.work.file("Execute/인사.exe");
    EXPECT_EQ(project.ExePath, folders.work.file("Execute"));
    ASSERT_TRUE(pallet.action(CommandId::MakeExecutable)->isEnabled());
    pallet.action(CommandId::MakeExecutable)->trigger();
    environment.bus().Pump();
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_TRUE(pallet.needsBuild());
    EXPECT_TRUE(environment.errForm().ShowsOnlySuccess());
    QTest::qWait(50);
    test::SaveScreen("run-sample-made");

    // Run: the program starts in ExePath, the environment waits out of the way until it ends.
    // The program inherits the offscreen platform and closes its window after a while.
    QSignalSpy started(&pallet.runner(), &shell::ProgramRunner::started);
    QSignalSpy ended(&pallet.runner(), &shell::ProgramRunner::ended);
    setenv("HANURUN_CLOSE_AFTER", "1500", 1);
    pallet.action(CommandId::Run)->trigger();
    unsetenv("HANURUN_CLOSE_AFTER");
    EXPECT_FALSE(pallet.needsBuild());
    EXPECT_FALSE(environment.errForm().isVisible()) << "a window that shows only the success line is hidden";
    pid_t child = StartedChild(program);
    ASSERT_NE(child, 0);
    EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(child) + "/cwd"), fs::path(project.ExePath));
    EXPECT_TRUE(EnvironmentAway(environment));
    EXPECT_FALSE(view->isVisible()) << "the designed window is out of the program's way too";
    EXPECT_TRUE(pallet.programRunning());
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !EnvironmentAway(environment); }, 20000))
        << "the environment comes back after the program ended";
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(pallet.programRunning());
    EXPECT_TRUE(ChildrenRunning(program).empty());
    EXPECT_TRUE(view->isVisible());
    QTest::qWait(50);
    test::SaveScreen("run-sample-restored");

    // Run again without a change: no new build; a program ended from outside brings the
    // environment back as well.
    const auto built = fs::last_write_time(program);
    pallet.Run();
    EXPECT_EQ(fs::last_write_time(program), built);
    child = StartedChild(program);
    ASSERT_NE(child, 0);
    EXPECT_TRUE(EnvironmentAway(environment));
    kill(child, SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !EnvironmentAway(environment); }, 20000));
    EXPECT_EQ(started.count(), 2);
    EXPECT_EQ(ended.count(), 2);

    // Terminate ends a running program.
    pallet.Run();
    ASSERT_NE(StartedChild(program), 0);
    pallet.action(CommandId::Terminate)->trigger();
    EXPECT_TRUE(ChildrenRunning(program).empty());
    EXPECT_FALSE(pallet.programRunning());
    EXPECT_EQ(ended.count(), 3) << "the watch ends with the program";
    pallet.Terminate();
    EXPECT_EQ(ended.count(), 3) << "nothing to end";
    pallet.showNormal();
    environment.surface().showNormal();
    project.Modified = false;
}

TEST(RunSample, TheCalculatorAndTheClockOpenWithAViewForEveryObject) {
    test::EnsureScreenApplication();
    for (const auto& [sample, file, shot] : {std::tuple{"calculator", "계산기.qvp", "run-sample-calculator"},
                                             std::tuple{"clock", "시계.qvp", "run-sample-clock"}}) {
        SCOPED_TRACE(sample);
        SampleFolders folders(sample);
        shell::Environment environment(folders.folder(), folders.data.path());
        ASSERT_TRUE(environment.Start({QString::fromStdString(folders.work.file(file))}));
        objects::Component* window = environment.project().CurrentWindowForm();
        ASSERT_NE(window, nullptr);
        designer::DesignedWindow* view = environment.surface().ViewOfWindow(window);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->isVisible());
        for (const auto& object : window->components()) {
            QWidget* objectView = view->ViewOf(object.get());
            ASSERT_NE(objectView, nullptr) << test::utf8(object->QVName());
            EXPECT_TRUE(objectView->isVisible()) << test::utf8(object->QVName());
            EXPECT_EQ(objectView->geometry(), QRect(int(object->GetInteger("Left")), int(object->GetInteger("Top")),
                                                    int(object->GetInteger("Width")), int(object->GetInteger("Height"))))
                << test::utf8(object->QVName());
        }
        // The big label of each sample shows its stored look: placement, bold font, colours.
        objects::Component* display = environment.project().FindByQualifiedName(
            test::cp949(sample == std::string("calculator") ? "창0.화면" : "창0.시각"));
        ASSERT_NE(display, nullptr);
        auto* label = qobject_cast<QLabel*>(view->ViewOf(display));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->alignment(), (sample == std::string("calculator") ? Qt::AlignRight : Qt::AlignHCenter) |
                                          Qt::AlignVCenter);
        EXPECT_TRUE(label->font().bold());
        if (sample == std::string("calculator")) {
            EXPECT_TRUE(label->autoFillBackground());
            EXPECT_EQ(label->palette().color(QPalette::Window), label->palette().color(QPalette::Base));
        } else {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
            EXPECT_FALSE(label->autoFillBackground());
        }
        QTest::qWait(50);
        test::SaveScreen(shot);
        environment.project().Modified = false;
    }
}

TEST(BundledHelp, HelpWithoutAnAddressOpensTheHelpBesideTheProgram) {
    test::AttachedPallet attached(QStringLiteral(HANU_BUILD_DIR));
    TPallet_f& pallet = attached.pallet;
    std::optional<QUrl> opened;
    pallet.setUrlOpener([&opened](const QUrl& url) { opened = url; });
    ASSERT_TRUE(attached.session.project.HelpURL.empty());

    pallet.action(CommandId::Help)->trigger();
    ASSERT_TRUE(opened.has_value());
    ASSERT_TRUE(opened->isLocalFile()) << opened->toString().toStdString();
    EXPECT_EQ(fs::path(opened->toLocalFile().toStdString()), fs::path(HANU_BUILD_DIR "/help/index.html"));
    QFile help(opened->toLocalFile());
    ASSERT_TRUE(help.open(QIODevice::ReadOnly)) << "the build puts the help beside the program";
    const QString page = QString::fromUtf8(help.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral("<html lang=\"ko\">")));
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    for (const char* key : {"F1", "F8", "Ctrl+F8", "F9", "F11", "Ctrl+F11", "F12"})
        EXPECT_TRUE(page.contains(QStringLiteral("<kbd>%1</kbd>").arg(QLatin1String(key)))) << key;

    // With a help address in the settings the address and its topic are opened instead.
    attached.session.project.HelpURL = "https://help.example/hanu/";
    opened.reset();
    pallet.Help();
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->toString(), QStringLiteral("https://help.example/hanu/Intro"));
}

} // namespace
} // namespace hanu
