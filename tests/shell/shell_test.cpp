#include "designer/main_dev_form.h"
#include "objects/object_kind.h"
#include "platform/ini/ini_file.h"
#include "script/errors.h"
#include "shell/companion_library.h"
#include "shell/environment.h"
#include "shell/err_form.h"
#include "shell/mkexe_info.h"
#include "shell/pallet_form.h"
#include "shell/qt_prompts.h"
#include "shell/recent_projects.h"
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

namespace hanu {
namespace {

namespace kind = objects::kind;
using shell::TPallet_f;

// Closes the next modal box and remembers its caption and text.
struct ModalWatcher {
    QString caption;
    QString text;
    void arm() {
        QTimer::singleShot(50, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                caption = box->windowTitle();
                text = box->text();
                box->done(QMessageBox::Ok);
            }
        });
    }
};

TEST(Shell, StartsWithTheSplashForTwoSecondsAndShowsTheSurfaceAndTheMainWindow) {
    test::EnsureScreenApplication();
    const auto started = std::chrono::steady_clock::now();
    shell::Environment environment(QStringLiteral(HANU_BUILD_DIR));
    ASSERT_TRUE(environment.Start({}));
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2000));
    QApplication::processEvents();

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(environment.surface().geometry(), QRect(0, 0, screen.width(), screen.height() - 1));
    EXPECT_EQ(environment.surface().windowTitle(), QStringLiteral("하누 개발툴: "));
    TPallet_f& pallet = environment.pallet();
    EXPECT_TRUE(pallet.isVisible());
    EXPECT_EQ(pallet.windowTitle(), QStringLiteral("하누"));
    EXPECT_EQ(pallet.width(), TPallet_f::kWidth);
    EXPECT_EQ(pallet.frameGeometry().top(), screen.height() - pallet.height() - TPallet_f::kBottomGap);
    EXPECT_TRUE(pallet.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(pallet.SelectedKind(), kind::NoObject);
    EXPECT_TRUE(pallet.needsBuild());
    // The splash has gone.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->inherits("hanu::companion::Splash"));

    // The no-project state: only the commands that work without a project.
    for (const char* name : {"SavePrj_mn", "SaveAsPrj_mn", "NewWin_mn", "OpenWin_mn", "SaveWin_mn", "SaveAsWin_mn",
                             "CloseWin_mn", "Run_mn", "Terminate_mn", "MakeExe_mn", "InitialEdit_Mn", "TotalEView_Mn",
                             "PrjMngMn"})
        EXPECT_FALSE(pallet.action(name)->isEnabled()) << name;
    for (const char* name : {"SavePrj_B", "WinClose_B", "Exe_B", "MakeExe_B", "Inital_B"})
        EXPECT_FALSE(pallet.button(name)->isEnabled()) << name;
    for (const char* name : {"Exit_mn", "Create_Info", "Create_Help"})
        EXPECT_TRUE(pallet.action(name)->isEnabled()) << name;
    EXPECT_FALSE(pallet.windowMenu()->menuAction()->isVisible());
    EXPECT_FALSE(pallet.action("DebugMake_mn")->isVisible());
    QApplication::processEvents();
    test::SaveScreen("shell-start-no-project");

    // Exit posts 2044: the surface closes and the environment ends.
    pallet.Exit();
    QTest::qWait(50);
    EXPECT_TRUE(environment.ended());
}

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
    EXPECT_EQ(pallet.action("Run_mn")->text(), QStringLiteral("실행(&R)                                F8"));
    EXPECT_TRUE(pallet.action("Run_mn")->shortcut().isEmpty()) << "function keys are handled by the surface";
    EXPECT_EQ(pallet.action("P2")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(pallet.action("N8")->shortcut(), QKeySequence(QStringLiteral("Del")));
    EXPECT_EQ(pallet.action("CloseWin_mn")->statusTip(), QStringLiteral("활성화된 창을 닫습니다\n창이 작업에서 제외됩니다"));
    EXPECT_FALSE(pallet.action("NewPrj_mn")->icon().isNull()) << "menu items carry their button's picture";
    // A command whose operation has not been given says so.
    EXPECT_FALSE(pallet.action("NewPrj_mn")->isEnabled());
    EXPECT_EQ(pallet.action("NewPrj_mn")->toolTip(), QStringLiteral("이 명령은 아직 사용할 수 없습니다."));
}

TEST(Shell, PalettePagesAndButtonsSelectKinds) {
    test::EnsureScreenApplication();
    project::EnvironmentBus bus;
    QWidget surface;
    TPallet_f pallet(bus, QString(), &surface);
    EXPECT_EQ(pallet.objToolbar()->windowTitle(), QStringLiteral("표준 도구"));
    EXPECT_EQ(pallet.paletteButton(4)->toolTip(), QStringLiteral("ㅎ에디트"));

    pallet.paletteButton(4)->click();
    EXPECT_EQ(pallet.SelectedKind(), kind::Edit);
    pallet.paletteButton(2)->click(); // another standard button releases the first
    EXPECT_EQ(pallet.SelectedKind(), kind::Timer);
    EXPECT_FALSE(pallet.paletteButton(4)->isChecked());
    pallet.paletteButton(2)->click(); // a standard button stays down
    EXPECT_EQ(pallet.SelectedKind(), kind::Timer);
    EXPECT_TRUE(pallet.paletteButton(2)->isChecked());

    QToolButton* down = pallet.findChild<QToolButton*>(QStringLiteral("DownBtn"));
    QToolButton* up = pallet.findChild<QToolButton*>(QStringLiteral("UpBtn"));
    down->click();
    EXPECT_EQ(pallet.page(), 1);
    EXPECT_EQ(pallet.SelectedKind(), kind::NoObject) << "the arrows release every button";
    EXPECT_EQ(pallet.objToolbar()->windowTitle(), QStringLiteral("멀티미디어"));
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
    for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 1001, 1002,
                    1003, 1004, 1005, 1006, 1007, 2001, 2002, 2003}) {
        ASSERT_NE(pallet.paletteButton(tag), nullptr) << tag;
        pallet.ReleasePaletteButtons();
        pallet.paletteButton(tag)->click();
        kinds.insert(pallet.SelectedKind());
    }
    EXPECT_EQ(kinds.size(), 34u);
    EXPECT_EQ(kinds.count(kind::NoObject), 0u);
}

TEST(Shell, RecentProjectsKeepSevenNewestFirstAndListedOnesKeepTheirPlace) {
    shell::RecentProjects recent;
    auto exists = [](const std::string& p) { return p.find("missing") == std::string::npos; };
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(recent.Add("/p/" + std::to_string(i) + ".qvp", exists));
    ASSERT_EQ(recent.paths().size(), 7u);
    EXPECT_EQ(recent.paths().front(), "/p/7.qvp");
    EXPECT_EQ(recent.paths().back(), "/p/1.qvp") << "the eighth pushes the oldest out";
    EXPECT_FALSE(recent.Add("/P/3.QVP", exists)) << "compared in upper case; keeps its place";
    EXPECT_EQ(recent.paths()[4], "/p/3.qvp");
    EXPECT_FALSE(recent.Add("/p/missing.qvp", exists));
    EXPECT_EQ(recent.Caption(0), "&0 /p/7.qvp");

    test::TempDir dir;
    platform::IniFile ini(dir.file("rerez.ini"));
    recent.Save(ini);
    ini.UpdateFile();
    shell::RecentProjects loaded;
    loaded.Load(platform::IniFile(dir.file("rerez.ini")));
    EXPECT_EQ(loaded.paths(), recent.paths());
    EXPECT_NE(test::readFileBytes(dir.file("rerez.ini")).find("Reopen6=/p/1.qvp\r\n"), std::string::npos);
}

TEST(Shell, FileDialogFiltersAreTranslated) {
    EXPECT_EQ(shell::TranslateFilter(QStringLiteral("작업 파일(*.qvp)|*.qvp|모든 파일|*.*")),
              (QStringList{QStringLiteral("작업 파일(*.qvp) (*.qvp)"), QStringLiteral("모든 파일 (*.*)")}));
    EXPECT_EQ(shell::TranslateFilter(QStringLiteral("그림|*.bmp;*.png")), QStringList{QStringLiteral("그림 (*.bmp *.png)")});
    EXPECT_TRUE(shell::TranslateFilter(QString()).isEmpty());
}

TEST(Shell, TheErrorWindowSitsAtTheBottomAndShowsTheErrorList) {
    test::EnsureScreenApplication();
    EXPECT_EQ(shell::TErrForm::PlacementFor(QRect(0, 0, 1024, 768)), QRect(0, 614, 1024, 115));
    shell::TErrForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("오류정보"));
    script::TErrorList errors;
    form.Attach(errors);
    errors.AddError("", "x", 1, 8, "y"); // inactive before the first clear: not shown
    EXPECT_FALSE(form.isVisible());
    errors.ClearErrors();
    errors.AddError(test::cp949("창1"), test::cp949("창1"), 1, 8, test::cp949("클릭했을때"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Lines(), QStringList{QStringLiteral("';'이 요구됩니다<<창1(클릭했을때)의 1번째줄명령>>")});
    EXPECT_FALSE(form.ShowsOnlySuccess());
    errors.ClearErrors();
    errors.AddLine(script::SuccessLine());
    EXPECT_TRUE(form.ShowsOnlySuccess());
    test::SaveScreenshot(form, "shell-error-window");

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
    shell::CompanionLibrary library(QString::fromStdString(empty.path()));
    EXPECT_FALSE(library.Load()) << "nothing named sub beside it nor on the search path";
    ModalWatcher watcher;
    watcher.arm();
    EXPECT_FALSE(shell::CompanionLibrary::ViewAbout(QString::fromStdString(empty.path())));
    EXPECT_EQ(watcher.caption, QStringLiteral("error"));
    EXPECT_EQ(watcher.text, QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."));

    shell::Environment environment(QString::fromStdString(empty.path()));
    watcher.arm();
    EXPECT_FALSE(environment.Start({}));
    EXPECT_EQ(watcher.text, QStringLiteral("'sub.dll'파일을 찾을 수 없습니다."));
}

} // namespace
} // namespace hanu
