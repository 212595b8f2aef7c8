// TFileQV: the container through which the environment writes and reads its own data files
// and the blocks appended to a built executable. A container holds a signature telling what
// follows, and a payload scrambled with draws of LinearGenerator whose seed travels with it.
//
// Stream container: signature, 2-byte seed, payload XOR-ed group by group (4 bytes) with
// the draws (range 2^32 - 1). Line container: signature, one record per line (32-bit length,
// scrambled bytes, draws below 256, never 0), and the seed as the last two bytes.
// Integers are little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::storage {

inline constexpr std::string_view kProjectSignature = "Q&VQVP"; // project files, executable blocks
inline constexpr std::string_view kWindowSignature = "Q&VQVW";  // window files
inline constexpr std::string_view kDefaultSignature = "Q&VTXT"; // a new TFileQV

class TFileQV {
public:
    TFileQV() = default;

    // The signature written at the head of a container and expected when one is read.
    const std::string& DataHeader() const { return dataHeader_; }
    void SetDataHeader(std::string header) { dataHeader_ = std::move(header); }

    // The seed of the containers written: the seconds of the wall-clock time unless fixed
    // (tests and tools fix it to write repeatable files).
    void FixSeed(std::uint16_t seed) { fixedSeed_ = seed; }

    // Writes signature, seed and the scrambled source into destination (emptied first).
    void Scramble(std::string_view source, std::string& destination) const;
    // Empties destination; when source starts with the signature and its seed, unscrambles
    // the rest into destination and returns true. Otherwise returns false, destination empty.
    bool Unscramble(std::string_view source, std::string& destination) const;

    // Writes the stream container as the whole file, replacing it (also when read-only)
    // without ever leaving a half-written file. Throws FileError when it cannot be written.
    void SaveStreamToFile(std::string_view source, const std::string& path) const;
    // Reads the file and unscrambles it; returns Unscramble's result. Throws FileError when
    // the file cannot be read.
    bool LoadStreamFromFile(const std::string& path, std::string& destination) const;

    // Writes the line container (each line up to its first NUL) as the whole file; false
    // when the file cannot be written.
    bool SaveLines(const std::vector<std::string>& lines, const std::string& path) const;
    // Empties lines; reads the line container. False when the file cannot be read, the
    // signature differs or the records do not end exactly at the trailing seed (lines stay
    // empty then).
    bool LoadLines(const std::string& path, std::vector<std::string>& lines) const;

    // The line container in memory: the bytes SaveLines writes, and the reading of LoadLines.
    std::string LinesToBytes(const std::vector<std::string>& lines) const;
    bool LinesFromBytes(std::string_view bytes, std::vector<std::string>& lines) const;

private:
    std::uint16_t NextSeed() const;

    std::string dataHeader_{kDefaultSignature};
    std::optional<std::uint16_t> fixedSeed_;
};

} // namespace hanu::storage
