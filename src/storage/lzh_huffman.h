// The adaptive Huffman tree of the LZHUF coder over 314 symbols (literals and match lengths).
// Nodes live in one table ordered by frequency (the sibling property): a node's two children
// are son and son + 1, a leaf is marked by son = kTableSize + symbol. After each symbol the
// frequencies along its path grow by one, a node that overtakes its successors trades places
// with the last of them, and at the frequency limit the tree is rebuilt from halved leaves.
#pragma once

#include "storage/lzh_format.h"

#include <array>
#include <cstdint>

namespace hanu::storage::lzh {

class AdaptiveHuffman {
public:
    AdaptiveHuffman();

    // The code of a symbol, first bit highest, and its length (at most 22 bits: frequencies
    // stay below 2^15, and a Huffman code that long needs Fibonacci-sized weights).
    int Code(int symbol, std::uint32_t& code) const {
        std::uint32_t bits = 0;
        int length = 0;
        int node = prnt_[symbol + kTableSize];
        do {
            bits |= static_cast<std::uint32_t>(node & 1) << length;
            ++length;
            node = prnt_[node];
        } while (node != kRoot);
        code = bits;
        return length;
    }

    // Walks from the root, taking one bit per branch from nextBit(); returns the symbol.
    template <typename NextBit>
    int Decode(NextBit&& nextBit) const {
        int node = son_[kRoot];
        while (node < kTableSize)
            node = son_[node + nextBit()];
        return node - kTableSize;
    }

    void Update(int symbol) {
        if (freq_[kRoot] == kMaxFrequency)
            Rebuild();
        int c = prnt_[symbol + kTableSize];
        do {
            const unsigned k = ++freq_[c];
            if (k > freq_[c + 1]) {
                // Trade places with the last node whose frequency is still below k.
                const int l = FirstAtLeast(c + 2, k) - 1;
                freq_[c] = freq_[l];
                freq_[l] = static_cast<std::uint16_t>(k);
                const int i = son_[c];
                prnt_[i] = static_cast<std::int16_t>(l);
                if (i < kTableSize)
                    prnt_[i + 1] = static_cast<std::int16_t>(l);
                const int j = son_[l];
                son_[l] = static_cast<std::int16_t>(i);
                prnt_[j] = static_cast<std::int16_t>(c);
                if (j < kTableSize)
                    prnt_[j + 1] = static_cast<std::int16_t>(c);
                son_[c] = static_cast<std::int16_t>(j);
                c = l;
            }
        } while ((c = prnt_[c]) != 0);
    }

private:
    // The first node from `from` on whose frequency is at least k. Frequencies never fall
    // along the table and the guard after the root is 0xFFFF, so one always exists; the
    // search gallops because runs of equal frequencies can be long.
    int FirstAtLeast(int from, unsigned k) const {
        if (freq_[from] >= k)
            return from;
        int below = from;
        for (int step = 1;; step <<= 1) {
            int probe = below + step;
            if (probe > kTableSize)
                probe = kTableSize;
            if (freq_[probe] >= k) {
                while (probe - below > 1) {
                    const int middle = below + (probe - below) / 2;
                    if (freq_[middle] >= k)
                        probe = middle;
                    else
                        below = middle;
                }
                return probe;
            }
            below = probe;
        }
    }

    void Rebuild();

    std::array<std::uint16_t, kTableSize + 1> freq_{};          // the last entry is the guard
    std::array<std::int16_t, kTableSize> son_{};
    std::array<std::int16_t, kTableSize + kSymbolCount> prnt_{}; // leaves' parents after the nodes
};

} // namespace hanu::storage::lzh
