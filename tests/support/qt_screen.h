// A picture of the whole (offscreen) screen: every visible window at its place.
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

namespace hanu::test {

#ifdef HANU_ARTIFACTS_DIR
// Saves <artifacts>/<name>.png.
inline void SaveScreen(const char* name) {
    QDir().mkpath(QStringLiteral(HANU_ARTIFACTS_DIR));
    QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral(HANU_ARTIFACTS_DIR "/%1.png").arg(QString::fromUtf8(name)));
}
#endif

} // namespace hanu::test
