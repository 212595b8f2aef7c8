// The one QApplication of a Qt test suite, on the offscreen platform unless told otherwise.
#pragma once

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QInputDevice>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace hanu::test {

// Deletes the suite's application when the tests are over, before the program's static
// objects end: Qt's font caches are kept in thread storage that ends with them.
class ApplicationEnvironment : public ::testing::Environment {
public:
    explicit ApplicationEnvironment(QApplication* application) : application_(application) {}
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QApplication> application_;
};

inline QApplication& EnsureApplication() {
    if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return *running;
    // The cache of theme icons (file icons use it) and the list of input devices are made
    // first, so that they outlive the application: at exit the application clears the cache,
    // and a pointer device it creates on demand unregisters itself from the list.
    (void)QIcon::fromTheme(QStringLiteral("folder"));
    (void)QInputDevice::devices();
    static int argc = 1;
    static char name[] = "hanu-test";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    auto* application = new QApplication(argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnvironment(application));
    return *application;
}

#ifdef HANU_ARTIFACTS_DIR
// Saves a picture of the widget as <artifacts>/<name>.png for people to look at.
inline void SaveScreenshot(QWidget& widget, const char* name) {
    QDir().mkpath(QStringLiteral(HANU_ARTIFACTS_DIR));
    widget.grab().save(QStringLiteral(HANU_ARTIFACTS_DIR "/%1.png").arg(QString::fromUtf8(name)));
}
#endif

} // namespace hanu::test
