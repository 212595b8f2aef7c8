#include "storage/lzh_huffman.h"

#include <algorithm>

namespace hanu::storage::lzh {
namespace {
constexpr std::uint16_t kGuardFrequency = 0xFFFF;
}

template <TreeUse kUse>
AdaptiveHuffman<kUse>::AdaptiveHuffman() {
    for (int i = 0; i < kSymbolCount; ++i) {
        freq_[i] = 1;
        son_[i] = i + kTableSize;
        prnt_[i + kTableSize] = i;
    }
    for (int i = 0, j = kSymbolCount; j <= kRoot; i += 2, ++j) {
        freq_[j] = freq_[i] + freq_[i + 1];
        son_[j] = i;
        prnt_[i] = prnt_[i + 1] = j;
    }
    std::fill(freq_.begin() + kTableSize, freq_.end(), kGuardFrequency);
    prnt_[kRoot] = 0;
    RefreshAllSteps();
}

template <TreeUse kUse>
void AdaptiveHuffman<kUse>::RefreshAllSteps() {
    if constexpr (kUse == TreeUse::Decoding) {
        for (int x = 0; x < kTableSize; ++x)
            if (son_[x] < kTableSize)
                RefreshSteps(son_[x]);
    }
}

template <TreeUse kUse>
void AdaptiveHuffman<kUse>::Rebuild() {
    // Gather the leaves at the start of the table with their frequencies halved (rounded up).
    int leaves = 0;
    for (int i = 0; i < kTableSize; ++i) {
        if (son_[i] >= kTableSize) {
            freq_[leaves] = (freq_[i] + 1) / 2;
            son_[leaves] = son_[i];
            ++leaves;
        }
    }
    // Join pairs from the bottom; each new node goes in after the last node not above it,
    // the entries behind it moving up whole.
    for (int i = 0, j = kSymbolCount; j < kTableSize; i += 2, ++j) {
        const auto f = freq_[i] + freq_[i + 1];
        int k = j - 1;
        while (f < freq_[k])
            --k;
        ++k;
        std::copy_backward(freq_.begin() + k, freq_.begin() + j, freq_.begin() + j + 1);
        freq_[k] = f;
        std::copy_backward(son_.begin() + k, son_.begin() + j, son_.begin() + j + 1);
        son_[k] = i;
    }
    for (int i = 0; i < kTableSize; ++i) {
        const int k = son_[i];
        if (k >= kTableSize)
            prnt_[k] = i;
        else
            prnt_[k] = prnt_[k + 1] = i;
    }
    RefreshAllSteps();
}

template class AdaptiveHuffman<TreeUse::Encoding>;
template class AdaptiveHuffman<TreeUse::Decoding>;

} // namespace hanu::storage::lzh
