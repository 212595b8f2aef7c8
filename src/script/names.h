// Names of the command language compare without regard to Latin letter case. Keys of the
// registry, the constants and the other name tables are stored upper-cased.
#pragma once

#include "platform/latin_case.h"

namespace hanu::script {

using platform::upperName;
using platform::upperNameInto;

} // namespace hanu::script
