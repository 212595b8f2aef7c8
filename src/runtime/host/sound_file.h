// Sound files a built program's objects play (a multi-button's click and mouse-over sounds).
#pragma once

#include <QObject>
#include <QString>

namespace hanu::runtime::host {

// Plays a sound file once; a missing file or one that cannot be played makes no sound. The
// player lives under `owner` while it plays.
void PlaySoundFile(QObject& owner, const QString& path);

} // namespace hanu::runtime::host
