// LZHUF decoding. Checks what the framing promises: the stated length must be one the bits
// can produce, and the symbols that produce it must lie within the data (the reader runs
// ahead of the bits it uses, so what counts is the bits actually used).
#include "storage/lzh_coder.h"

#include "storage/lzh_format.h"
#include "storage/lzh_huffman.h"
#include "storage/storage_error.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace hanu::storage::lzh {
namespace {

// No symbol costs less than one bit, and a match (at most 60 bytes) costs at least one bit
// for its length and the shortest position code plus the 6 low bits: at most 6 bytes a bit.
constexpr std::uint64_t kMostBytesPerBit =
    kLongestMatch / (1 + kPositionCodeLengths[0] + kPositionLowBits);
static_assert(kMostBytesPerBit == 6);
// A symbol takes at most 22 bits (its walk may peek one more) and a position at most 14, with
// its code read through an 8-bit peek.
constexpr int kLeastBits = 22 + 1 + 14;
constexpr std::size_t kMostPaddingBytes = sizeof(std::uint64_t); // beyond: bits surely ran out
constexpr std::size_t kCopyChunk = 8; // matches are copied 8 bytes at a time when they can be
constexpr int kRingZeroTail = kLongestMatch; // ring positions 4036 … 4095 start as zeros

std::uint64_t LoadBigEndian(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
}

// Bits, most significant first, with zero bytes after the end of the data.
class BitReader {
public:
    explicit BitReader(std::string_view data)
        : next_(reinterpret_cast<const std::uint8_t*>(data.data())), end_(next_ + data.size()), size_(data.size()) {}

    // Tops the buffer up to at least kLeastBits bits (bits after the valid ones may already
    // hold the next ones: loading them again ORs in the same values).
    void Refill() {
        if (available_ < 0) // cannot happen: codes stay far shorter than a refill
            throw std::logic_error("LZH decoder read past its bit buffer");
        if (available_ >= kLeastBits)
            return;
        if (end_ - next_ >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t))) {
            bits_ |= LoadBigEndian(next_) >> available_;
            const int whole = (63 - available_) / 8;
            next_ += whole;
            available_ += 8 * whole;
            return;
        }
        while (available_ < kLeastBits) {
            std::uint64_t byte = 0;
            if (next_ != end_)
                byte = *next_++;
            else if (++padding_ > kMostPaddingBytes)
                throw DamagedDataError(RanOutMessage());
            bits_ |= byte << (56 - available_);
            available_ += 8;
        }
    }

    unsigned Peek(int count) const { return static_cast<unsigned>(bits_ >> (64 - count)); }
    void Skip(int count) {
        bits_ <<= count;
        available_ -= count;
    }

    void CheckWithinData() const {
        const std::uint64_t loaded = (size_ - static_cast<std::size_t>(end_ - next_) + padding_) * 8;
        if (loaded - static_cast<std::uint64_t>(available_) > static_cast<std::uint64_t>(size_) * 8)
            throw DamagedDataError(RanOutMessage());
    }

private:
    std::string RanOutMessage() const {
        return "compressed data damaged: its " + std::to_string(size_) +
               " bytes of bits run out before the stated length is reached";
    }

    const std::uint8_t* next_;
    const std::uint8_t* end_;
    std::size_t size_;
    std::size_t padding_ = 0;
    std::uint64_t bits_ = 0;
    int available_ = 0;
};

std::string Decode(std::string_view bits, std::size_t length) {
    // The output follows a copy of the initial ring, so that a match always finds its bytes
    // 1 … 4096 places back: ring positions 4036 … 4095 (zeros), then 0 … 4035 (spaces).
    std::string out(kRingSize + length + kCopyChunk, '\0');
    std::memset(out.data() + kRingZeroTail, kInitialFill, kStartPosition);
    char* const base = out.data();
    std::size_t w = kRingSize;
    const std::size_t end = kRingSize + length;
    auto tree = std::make_unique<AdaptiveHuffman<TreeUse::Decoding>>();
    BitReader reader(bits);
    while (w < end) {
        reader.Refill();
        const int symbol = tree->Decode(reader);
        tree->Update(symbol);
        if (symbol < kLiteralCount) {
            base[w++] = static_cast<char>(symbol);
            continue;
        }
        const unsigned next = reader.Peek(kLongestPositionCode);
        const int codeLength = kPositionCodes.length[next];
        reader.Skip(codeLength);
        const std::size_t distance =
            ((static_cast<std::size_t>(kPositionCodes.value[next]) << kPositionLowBits) | reader.Peek(kPositionLowBits)) + 1;
        reader.Skip(kPositionLowBits);
        // A match that runs past the stated length is cut there.
        const std::size_t count = std::min<std::size_t>(symbol - kMatchSymbolBase, end - w);
        const char* from = base + w - distance;
        if (distance >= kCopyChunk) {
            // Whole chunks, the last one running into the slack: a chunk never reads bytes
            // that this copy has still to write.
            for (std::size_t i = 0; i < count; i += kCopyChunk)
                std::memcpy(base + w + i, from + i, kCopyChunk);
        } else {
            for (std::size_t i = 0; i < count; ++i)
                base[w + i] = from[i];
        }
        w += count;
    }
    reader.CheckWithinData();
    out.resize(end);
    out.erase(0, kRingSize);
    return out;
}

} // namespace

std::string Expand(std::string_view image) {
    if (image.size() < kHeaderSize)
        throw DamagedDataError("compressed data damaged: " + std::to_string(image.size()) +
                               " bytes cannot hold the 4-byte length header");
    std::uint32_t header = 0;
    for (int i = 0; i < kHeaderSize; ++i)
        header |= static_cast<std::uint32_t>(static_cast<unsigned char>(image[i])) << (8 * i);
    const auto length = static_cast<std::int32_t>(header);
    if (length < 0)
        throw DamagedDataError("compressed data damaged: the header states a negative length (" +
                               std::to_string(length) + ")");
    const std::string_view bits = image.substr(kHeaderSize);
    const std::uint64_t most = static_cast<std::uint64_t>(bits.size()) * 8 * kMostBytesPerBit;
    if (static_cast<std::uint64_t>(length) > most)
        throw DamagedDataError("compressed data damaged: the header states " + std::to_string(length) +
                               " bytes, more than its " + std::to_string(bits.size()) + " bytes of bits can hold");
    if (length == 0)
        return {};
    return Decode(bits, static_cast<std::size_t>(length));
}

} // namespace hanu::storage::lzh
