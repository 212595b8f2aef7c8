/*
 * Builds and parses the two container layouts described in the header, each scrambled with
 * LinearGenerator draws from a seed stored in the container. Scramble and Unscramble handle stream
 * containers in memory, and SaveStreamToFile and LoadStreamFromFile add file access with FileError
 * on failure. LinesToBytes and LinesFromBytes handle line containers, and SaveLines and LoadLines
 * wrap them, returning false instead of throwing. NextSeed supplies the seed for every writer.
 */
#include "storage/file_qv.h"

#include "platform/atomic_file.h"
#include "storage/file_bytes.h"
#include "storage/generator.h"
#include "storage/storage_error.h"

#include <algorithm>
#include <ctime>
#include <system_error>

namespace hanu::storage {
namespace {

constexpr std::size_t kSeedSize = 2;
constexpr std::size_t kLengthSize = 4;
constexpr std::size_t kGroupSize = 4;
constexpr std::uint32_t kStreamRange = 0xFFFFFFFFu; // stream draws: 2^32 - 1
constexpr std::uint32_t kLineRange = 256;           // line draws: one byte
// A line byte is kept in 1 to 255: b=200 and r=100 give 300-255=45, and unscrambling gives
// 45-100+255=200.
constexpr int kLineByteModulus = 255;               // line bytes live in 1 … 255
constexpr std::time_t kSecondsPerMinute = 60;

// The caller must ensure at+size lies within bytes; the bytes 0x34 0x12 give 0x1234.
std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

void AppendLittle(std::string& out, std::uint32_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// XORs bytes with the stream draws, 4 bytes a draw (the low bytes of the draw for a short
// last group). Scrambling and unscrambling are the same operation.
void XorWithStreamDraws(std::string_view in, std::uint16_t seed, std::string& out) {
    // A fresh generator per call means unscrambling with the same seed repeats exactly the draws
    // used when scrambling.
    LinearGenerator generator(seed);
    const std::size_t start = out.size();
    out.resize(start + in.size());
    char* target = out.data() + start;
    for (std::size_t at = 0; at < in.size(); at += kGroupSize) {
        const std::uint32_t draw = generator.Draw(kStreamRange);
        // A 6-byte payload takes two draws, and the second contributes only its two low bytes.
        const std::size_t count = std::min(kGroupSize, in.size() - at);
        for (std::size_t i = 0; i < count; ++i)
            target[at + i] = static_cast<char>(static_cast<unsigned char>(in[at + i]) ^ ((draw >> (8 * i)) & 0xFF));
    }
}

unsigned char ScrambleLineByte(unsigned char b, std::uint32_t r) {
    const int sum = b + static_cast<int>(r);
    return static_cast<unsigned char>(sum <= kLineByteModulus ? sum : sum - kLineByteModulus);
}

unsigned char UnscrambleLineByte(unsigned char stored, std::uint32_t r) {
    const int v = stored - static_cast<int>(r);
    return static_cast<unsigned char>(v >= 1 ? v : v + kLineByteModulus);
}

} // namespace

std::uint16_t TFileQV::NextSeed() const {
    if (fixedSeed_)
        return *fixedSeed_;
    // Without a fixed seed, the seed is the wall-clock seconds modulo 60, so it lies in 0 to 59.
    return static_cast<std::uint16_t>(std::time(nullptr) % kSecondsPerMinute);
}

void TFileQV::Scramble(std::string_view source, std::string& destination) const {
    const std::uint16_t seed = NextSeed();
    destination.clear();
    destination.reserve(dataHeader_.size() + kSeedSize + source.size());
    destination += dataHeader_;
    AppendLittle(destination, seed, kSeedSize);
    XorWithStreamDraws(source, seed, destination);
}

bool TFileQV::Unscramble(std::string_view source, std::string& destination) const {
    destination.clear();
    const std::size_t n = dataHeader_.size();
    // A wrong signature and a truncated seed both return false with destination left empty.
    if (source.size() < n || source.substr(0, n) != dataHeader_)
        return false;
    if (source.size() < n + kSeedSize) // the signature without its seed: damaged
        return false;
    const auto seed = static_cast<std::uint16_t>(ReadLittle(source, n, kSeedSize));
    XorWithStreamDraws(source.substr(n + kSeedSize), seed, destination);
    return true;
}

void TFileQV::SaveStreamToFile(std::string_view source, const std::string& path) const {
    std::string bytes;
    Scramble(source, bytes);
    try {
        platform::WriteFileAtomically(path, bytes);
    } catch (const std::system_error& e) {
        // Write failures are reported with the path in CP949 and the system's reason text.
        throw FileError(CreateErrorMessage(path, e.code().message()));
    }
}

bool TFileQV::LoadStreamFromFile(const std::string& path, std::string& destination) const {
    destination.clear();
    std::string bytes;
    if (const int error = ReadWholeFile(path, bytes); error != 0)
        throw FileError(OpenErrorMessage(path, error));
    return Unscramble(bytes, destination);
}

std::string TFileQV::LinesToBytes(const std::vector<std::string>& lines) const {
    const std::uint16_t seed = NextSeed();
    LinearGenerator generator(seed);
    std::string out = dataHeader_;
    for (const std::string& whole : lines) {
        // Cutting at the first NUL means every byte passed to ScrambleLineByte is at least 1, so
        // no stored byte is 0.
        const std::string_view line = std::string_view(whole).substr(0, whole.find('\0'));
        AppendLittle(out, static_cast<std::uint32_t>(line.size()), kLengthSize);
        for (const char c : line)
            out.push_back(static_cast<char>(ScrambleLineByte(static_cast<unsigned char>(c), generator.Draw(kLineRange))));
    }
    // The seed goes last, so a reader must take it from the tail before decoding any record.
    AppendLittle(out, seed, kSeedSize);
    return out;
}

bool TFileQV::LinesFromBytes(std::string_view bytes, std::vector<std::string>& lines) const {
    lines.clear();
    const std::size_t n = dataHeader_.size();
    // Signature plus seed is the smallest container, and it holds zero lines.
    if (bytes.size() < n + kSeedSize || bytes.substr(0, n) != dataHeader_)
        return false;
    const std::size_t seedAt = bytes.size() - kSeedSize;
    LinearGenerator generator(ReadLittle(bytes, seedAt, kSeedSize));
    std::vector<std::string> decoded;
    std::size_t at = n;
    while (at != seedAt) {
        // Every record must end before the seed, and the last one exactly at it.
        if (seedAt - at < kLengthSize)
            return false;
        const std::uint32_t length = ReadLittle(bytes, at, kLengthSize);
        at += kLengthSize;
        if (length > seedAt - at)
            return false;
        std::string line(length, '\0');
        for (std::size_t i = 0; i < length; ++i)
            line[i] = static_cast<char>(UnscrambleLineByte(static_cast<unsigned char>(bytes[at + i]), generator.Draw(kLineRange)));
        at += length;
        decoded.push_back(std::move(line));
    }
    // Lines are decoded into a local vector first, so lines stays empty on every false return.
    lines = std::move(decoded);
    return true;
}

bool TFileQV::SaveLines(const std::vector<std::string>& lines, const std::string& path) const {
    try {
        platform::WriteFileAtomically(path, LinesToBytes(lines));
        return true;
    } catch (const std::system_error&) {
        // Unlike SaveStreamToFile, a write failure here is a false result rather than a FileError.
        return false;
    }
}

bool TFileQV::LoadLines(const std::string& path, std::vector<std::string>& lines) const {
    lines.clear();
    std::string bytes;
    // A read error also gives false, whereas LoadStreamFromFile throws.
    if (ReadWholeFile(path, bytes) != 0)
        return false;
    return LinesFromBytes(bytes, lines);
}

} // namespace hanu::storage
