// The fixed parameters of the LZHUF coder and its framing. They decide every bit of the
// runtime template and of function files, so they never change.
#pragma once

#include <array>
#include <cstdint>

namespace hanu::storage::lzh {

inline constexpr int kRingSize = 4096;    // N: the sliding dictionary
inline constexpr int kLongestMatch = 60;  // F: the lookahead
inline constexpr int kThreshold = 2;      // matches of up to 2 bytes go as literals
inline constexpr int kStartPosition = kRingSize - kLongestMatch; // coding starts at 4036
inline constexpr std::uint8_t kInitialFill = ' '; // ring positions below the start
inline constexpr int kNil = kRingSize;    // the empty link of the search trees

inline constexpr int kLiteralCount = 256;
inline constexpr int kSymbolCount = kLiteralCount - kThreshold + kLongestMatch; // 314
inline constexpr int kMatchSymbolBase = kLiteralCount - kThreshold - 1;          // symbol = length + 253
inline constexpr int kTableSize = 2 * kSymbolCount - 1; // 627 nodes of the Huffman tree
inline constexpr int kRoot = kTableSize - 1;
inline constexpr unsigned kMaxFrequency = 0x8000; // the root's frequency that forces a rebuild

inline constexpr int kHeaderSize = 4;       // uncompressed length, 32-bit little-endian, signed
inline constexpr int kPositionLowBits = 6;  // sent as they are
inline constexpr int kPositionHighCodes = kRingSize >> kPositionLowBits; // 64

// The fixed prefix code of a position's upper 6 bits: code lengths by value; the codes are
// the canonical ones (counting up, shortest first), 000, 0010, 0011, 0100, 01010, …
inline constexpr std::array<std::uint8_t, kPositionHighCodes> kPositionCodeLengths = {
    3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6,
    6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7,
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
};

inline constexpr int kLongestPositionCode = 8;

struct PositionCodes {
    std::array<std::uint8_t, kPositionHighCodes> code{};       // right-aligned, length bits
    std::array<std::uint8_t, 1 << kLongestPositionCode> value{};  // by the next 8 bits
    std::array<std::uint8_t, 1 << kLongestPositionCode> length{}; // by the next 8 bits
};

constexpr PositionCodes MakePositionCodes() {
    PositionCodes codes;
    unsigned next = 0;
    int previousLength = kPositionCodeLengths[0];
    for (int v = 0; v < kPositionHighCodes; ++v) {
        const int length = kPositionCodeLengths[v];
        next <<= (length - previousLength);
        previousLength = length;
        codes.code[v] = static_cast<std::uint8_t>(next);
        const int spare = kLongestPositionCode - length;
        for (unsigned low = 0; low < (1u << spare); ++low) {
            codes.value[(next << spare) | low] = static_cast<std::uint8_t>(v);
            codes.length[(next << spare) | low] = static_cast<std::uint8_t>(length);
        }
        ++next;
    }
    return codes;
}

inline constexpr PositionCodes kPositionCodes = MakePositionCodes();
static_assert(kPositionCodes.code[1] == 0x2 && kPositionCodes.code[4] == 0xA && kPositionCodes.code[63] == 0xFF);

} // namespace hanu::storage::lzh
