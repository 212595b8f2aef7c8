/*
 * Loads the companion library from the build directory by name and resolves its three exports as
 * plain function pointers; a name it does not export resolves to null. ViewLogo's splash is looked
 * up among visible top-level widgets by class and must be gone after CloseLogo. ViewAbout blocks
 * until its modal box closes, so the box is screenshotted and accepted from a timer queued before
 * the call.
 */
#include "support/qt_application.h"

#include <QDialog>
#include <QLibrary>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace hanu {
namespace {

using ViewLogoFn = void (*)(void*);
using CloseLogoFn = void (*)();
using ViewAboutFn = void (*)(void*);

// Hidden widgets are skipped, so a splash that was closed but still exists counts as gone.
QWidget* VisibleTopLevel(const char* className) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

TEST(Companion, LoadsByNameAndShowsAndClosesItsSplashAndAboutBox) {
    QApplication& app = test::EnsureApplication();
    QLibrary library(QStringLiteral(HANU_BUILD_DIR "/sub"));
    ASSERT_TRUE(library.load()) << library.errorString().toStdString();
    auto viewLogo = reinterpret_cast<ViewLogoFn>(library.resolve("ViewLogo"));
    auto closeLogo = reinterpret_cast<CloseLogoFn>(library.resolve("CloseLogo"));
    auto viewAbout = reinterpret_cast<ViewAboutFn>(library.resolve("ViewAbout"));
    ASSERT_TRUE(viewLogo && closeLogo && viewAbout);
    EXPECT_EQ(library.resolve("NoSuchExport"), nullptr);

    viewLogo(nullptr);
    QWidget* splash = VisibleTopLevel("hanu::companion::Splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->windowFlags() & Qt::SplashScreen);
    test::SaveScreenshot(*splash, "companion-splash");
    closeLogo();
    EXPECT_EQ(VisibleTopLevel("hanu::companion::Splash"), nullptr);

    bool aboutShown = false;
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop inside
    // viewAbout.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            aboutShown = box->objectName() == QStringLiteral("AboutBox");
            test::SaveScreenshot(*box, "companion-about");
            box->accept();
        }
    });
    viewAbout(&app); // returns once the box is closed
    EXPECT_TRUE(aboutShown);
    EXPECT_TRUE(library.unload());
}

} // namespace
} // namespace hanu
