// A picture of the whole (offscreen) screen: every visible window at its place.
#pragma once

#include "support/qt_application.h"

#include <QDir>
#include <QInputDevice>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

namespace hanu::test {

// The application for suites that show whole environments. The list of input devices is
// made first, so that it outlives the application: a pointer device that the application
// creates on demand unregisters itself from that list when the application goes at exit.
inline QApplication& EnsureScreenApplication() {
    (void)QInputDevice::devices();
    return EnsureApplication();
}

#ifdef HANU_ARTIFACTS_DIR
// Saves <artifacts>/<name>.png.
inline void SaveScreen(const char* name) {
    QDir().mkpath(QStringLiteral(HANU_ARTIFACTS_DIR));
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral(HANU_ARTIFACTS_DIR "/%1.png").arg(QString::fromUtf8(name)));
}
#endif

} // namespace hanu::test
