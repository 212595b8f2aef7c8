// An environment folder of its own (the companion library copied in, its own rerez.ini)
// and a data folder for the file associations.
#pragma once

#include "support/paths.h"

#include <QString>

namespace hanu::test {

struct EnvironmentFolders {
    TempDir env;
    TempDir data;
    EnvironmentFolders() { writeFileBytes(env.file("libsub.so"), readFileBytes(HANU_BUILD_DIR "/libsub.so")); }
    QString folder() const { return QString::fromStdString(env.path()); }
};

} // namespace hanu::test
