/*
 * Starts a QSoundEffect parented to owner; it deletes itself once it stops playing or its status
 * turns to Error. An empty path, or one that is not a file, returns without a sound.
 */
#include "runtime/host/sound_file.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace hanu::runtime::host {

void PlaySoundFile(QObject& owner, const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    auto* sound = new QSoundEffect(&owner);
    QObject::connect(sound, &QSoundEffect::playingChanged, sound, [sound] {
        if (!sound->isPlaying())
            sound->deleteLater();
    });
    QObject::connect(sound, &QSoundEffect::statusChanged, sound, [sound] {
        if (sound->status() == QSoundEffect::Error)
            sound->deleteLater();
    });
    sound->setSource(QUrl::fromLocalFile(path));
    sound->play();
}

} // namespace hanu::runtime::host
