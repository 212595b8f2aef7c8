// The adaptive Huffman tree of the LZHUF coder over 314 symbols (literals and match lengths).
// Nodes live in one table ordered by frequency (the sibling property): a node's two children
// are son and son + 1, a leaf is marked by son = kTableSize + symbol. After each symbol the
// frequencies along its path grow by one, a node that overtakes its successors trades places
// with the last of them, and at the frequency limit the tree is rebuilt from halved leaves.
//
// The decoder's tree also keeps a table of two-branch steps, so that a walk from the root
// takes two bits a step; it is refreshed around every place where the tree changes.
#pragma once

#include "storage/lzh_format.h"

#include <array>
#include <cstdint>

namespace hanu::storage::lzh {

enum class TreeUse { Encoding, Decoding };

template <TreeUse kUse>
class AdaptiveHuffman {
public:
    AdaptiveHuffman();

    // The code of a symbol, first bit highest, and its length (at most 22 bits: frequencies
    // stay at most 2^15, and a Huffman code that long needs Fibonacci-sized weights).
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

    // Walks from the root two bits a step; bits offers Peek(count) and Skip(count) and holds
    // enough bits for the longest code. Returns the symbol.
    template <typename Bits>
    int Decode(Bits& bits) const
        requires(kUse == TreeUse::Decoding)
    {
        int c = son_[kRoot];
        for (;;) {
            const unsigned step = steps_[4 * c + bits.Peek(2)];
            if (step < kTableSize) {
                bits.Skip(2);
                c = static_cast<int>(step);
            } else if (step & kAfterOneBit) {
                bits.Skip(1);
                return static_cast<int>(step & ~kAfterOneBit) - kTableSize;
            } else {
                bits.Skip(2);
                return static_cast<int>(step) - kTableSize;
            }
        }
    }

    void Update(int symbol) {
        if (freq_[kRoot] == kMaxFrequency)
            Rebuild();
        std::uint32_t c = prnt_[symbol + kTableSize]; // unsigned: it indexes without widening
        do {
            if (Increment(c))
                c = static_cast<std::uint32_t>(MoveUp(static_cast<int>(c)));
        } while ((c = prnt_[c]) != kRoot);
        ++freq_[kRoot]; // the root never moves
    }

private:
    // Adds one to the node's frequency; true when it now exceeds its successor's.
    bool Increment(std::uint32_t c) {
        const unsigned k = ++freq_[c];
        return k > freq_[c + 1];
    }

    // The node at c has overtaken its successors: it trades places with the last node whose
    // frequency is still below its own (subtrees move with their nodes). Returns its new place.
    int MoveUp(int c) {
        const unsigned k = freq_[c];
        const int l = FirstAtLeast(c + 2, k) - 1;
        freq_[c] = freq_[l];
        freq_[l] = k;
        const int i = son_[c];
        const int j = son_[l];
        son_[l] = i;
        son_[c] = j;
        // A leaf has one entry, an inner node two children (written twice for a leaf, which
        // spares a branch the processor cannot foresee).
        prnt_[i] = prnt_[i + (i < kTableSize)] = l;
        prnt_[j] = prnt_[j + (j < kTableSize)] = c;
        if constexpr (kUse == TreeUse::Decoding) {
            RefreshStepsAround(c);
            RefreshStepsAround(l);
        }
        return l;
    }

    static constexpr int kAfterOneBitShift = 15;
    static constexpr unsigned kAfterOneBit = 1u << kAfterOneBitShift; // a step that reaches a leaf after one bit
    static constexpr int kWindow = 24;                // nodes counted at once by FirstAtLeast

    // The first node from `from` on whose frequency is at least k. Frequencies never fall
    // along the table and guards of 0xFFFF follow the root, so one always exists. It is
    // nearly always within a couple of dozen places (in mixed data one time in a hundred
    // further): count those below k in a window without branching (the compiler does it in
    // vector registers), and gallop beyond it.
    int FirstAtLeast(int from, unsigned k) const {
        int below = 0;
        for (int i = 0; i < kWindow; ++i)
            below += freq_[from + i] < k;
        if (below < kWindow)
            return from + below;
        below = from + kWindow - 1;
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

    // The two-branch steps from the children c and c + 1 of one node.
    void RefreshSteps(int c) {
        if constexpr (kUse == TreeUse::Encoding)
            return;
        for (int first = 0; first < 2; ++first) {
            const int d = son_[c + first];
            const bool leaf = d >= kTableSize;
            const auto reached = static_cast<std::uint16_t>(d | kAfterOneBit);
            std::uint16_t* step = &steps_[4 * c + 2 * first];
            step[0] = leaf ? reached : static_cast<std::uint16_t>(son_[d]);
            step[1] = leaf ? reached : static_cast<std::uint16_t>(son_[d + 1]);
        }
    }

    // son_[x] changed: the two steps that leave from x (in the pair of x and its sibling) and
    // the one that arrives at x from its grandparent's pair.
    void RefreshStepsAround(int x) {
        if constexpr (kUse == TreeUse::Encoding)
            return;
        const int d = son_[x];
        const int parent = prnt_[x];
        const int pair = son_[parent];
        const bool leaf = d >= kTableSize;
        const auto reached = static_cast<std::uint16_t>(d | kAfterOneBit);
        std::uint16_t* from = &steps_[4 * pair + 2 * (x - pair)];
        from[0] = leaf ? reached : static_cast<std::uint16_t>(son_[d]);
        from[1] = leaf ? reached : static_cast<std::uint16_t>(son_[d + 1]);
        if (parent != kRoot) {
            const int upper = son_[prnt_[parent]];
            steps_[4 * upper + 2 * (parent - upper) + (x - pair)] = static_cast<std::uint16_t>(d);
        }
    }

    void RefreshAllSteps();
    void Rebuild();

    std::array<std::uint32_t, kTableSize + kWindow> freq_{};    // guards after the root
    std::array<std::int32_t, kTableSize + kSymbolCount + 1> son_{}; // entries past the nodes: read, never used, when steps are refreshed
    std::array<std::uint32_t, kTableSize + kSymbolCount> prnt_{}; // leaves' parents after the nodes
    // At 4c + two bits b0 b1, for a node whose children are c and c + 1: where two branches
    // lead, as the son of node son_[c + b0] + b1, or the leaf reached (with kAfterOneBit
    // when it is reached after one bit). Only the decoder keeps it.
    std::array<std::uint16_t, kUse == TreeUse::Decoding ? 4 * kTableSize : 0> steps_{};
};

extern template class AdaptiveHuffman<TreeUse::Encoding>;
extern template class AdaptiveHuffman<TreeUse::Decoding>;

} // namespace hanu::storage::lzh
