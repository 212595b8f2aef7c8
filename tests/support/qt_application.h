// The one QApplication of a Qt test suite, on the offscreen platform unless told otherwise.
#pragma once

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QInputDevice>
#include <QString>
#include <QWidget>
#include <cstdlib>

namespace hanu::test {

inline QApplication& EnsureApplication() {
    // The cache of theme icons (file icons use it) and the list of input devices are made
    // first, so that they outlive the application: at exit the application clears the cache,
    // and a pointer device it creates on demand unregisters itself from the list.
    static const bool madeFirst = [] {
        (void)QIcon::fromTheme(QStringLiteral("folder"));
        (void)QInputDevice::devices();
        return true;
    }();
    (void)madeFirst;
    static int argc = 1;
    static char name[] = "hanu-test";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(argc, argv);
    return application;
}

#ifdef HANU_ARTIFACTS_DIR
// Saves a picture of the widget as <artifacts>/<name>.png for people to look at.
inline void SaveScreenshot(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(HANU_ARTIFACTS_DIR));
    widget.grab().save(QStringLiteral(HANU_ARTIFACTS_DIR "/%1.png").arg(QString::fromUtf8(name)));
}
#endif

} // namespace hanu::test
