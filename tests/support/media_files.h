// Small media files made by the tests: a silent sound of a given length (8-bit mono PCM in a
// WAV file) for the media player.
#pragma once

#include <string>

namespace hanu::test {

// The bytes of a WAV file holding `ms` milliseconds of silence.
std::string SilentWaveFile(int ms);

} // namespace hanu::test
