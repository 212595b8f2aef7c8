/*
 * Builds a WAV file in memory: a RIFF header, a 16-byte PCM format chunk for 8000 Hz 8-bit mono,
 * then a data chunk of silent samples.
 */
#include "support/media_files.h"

#include <cstdint>

namespace hanu::test {
namespace {

constexpr std::uint32_t kSampleRate = 8000;
constexpr std::uint32_t kFormatChunkSize = 16;
// 36 = 4 bytes for "WAVE" + 8 for the fmt chunk header + 16 for its body + 8 for the data chunk
// header.
constexpr std::uint32_t kHeaderAfterSize = 36; // the header's bytes after the RIFF size field, data excluded
constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kMono = 1;
constexpr std::uint16_t kBitsPerSample = 8;
constexpr char kSilence = '\x80'; // the middle of unsigned 8-bit samples

// Takes the low bytes first; LittleEndian(8000, 4) gives 40 1F 00 00.
std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

} // namespace

std::string SilentWaveFile(int ms) {
    // At 8000 samples a second, 250 ms gives 2000 one-byte samples. The product is formed in 64
    // bits before dividing, so a large ms does not wrap.
    const auto samples = static_cast<std::uint32_t>(static_cast<std::uint64_t>(kSampleRate) * ms / 1000);
    // With one byte per sample, the byte rate equals the sample rate and the block alignment is 1.
    return "RIFF" + LittleEndian(kHeaderAfterSize + samples, 4) + "WAVEfmt " + LittleEndian(kFormatChunkSize, 4) +
           LittleEndian(kPcm, 2) + LittleEndian(kMono, 2) + LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate, 4) +
           LittleEndian(kBitsPerSample / 8, 2) + LittleEndian(kBitsPerSample, 2) + "data" + LittleEndian(samples, 4) +
           std::string(samples, kSilence);
}

} // namespace hanu::test
