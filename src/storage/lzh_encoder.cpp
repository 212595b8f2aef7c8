// LZHUF encoding: LZSS over the 4096-byte ring with binary search trees (one root per first
// byte), literals and match lengths through the adaptive Huffman tree, positions through the
// fixed code. The output is bit for bit that of the published coder, including its quirks:
// the ring and its 59-byte mirror start as zeros outside the initial spaces, bytes left from
// earlier input take part in comparisons near the end before a match is cut to what remains,
// a 60-byte match ends the search at once, and among shorter equal matches the nearest wins.
#include "storage/lzh_coder.h"

#include "storage/lzh_format.h"
#include "storage/lzh_huffman.h"
#include "storage/storage_error.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>

namespace hanu::storage::lzh {
namespace {

constexpr int kMirrorSize = kLongestMatch - 1;          // copies of ring positions 0 … 58
constexpr int kCompareSlack = 8;                        // comparisons read whole words
constexpr int kTextSize = kRingSize + kMirrorSize + kCompareSlack;
constexpr int kTreeRoots = 256;
constexpr std::uint32_t kPositionLowMask = (1u << kPositionLowBits) - 1;

// Bits, most significant first; the last byte is padded with zeros.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    void Put(std::uint32_t bits, int length) {
        pending_ = (pending_ << length) | bits;
        count_ += length;
        while (count_ >= 8) {
            count_ -= 8;
            out_.push_back(static_cast<char>(pending_ >> count_));
        }
    }

    void Flush() {
        if (count_ > 0)
            out_.push_back(static_cast<char>(pending_ << (8 - count_)));
        count_ = 0;
    }

private:
    std::string& out_;
    std::uint64_t pending_ = 0;
    int count_ = 0;
};

std::uint64_t LoadWord(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// The length of the common prefix of a and b, comparing from byte 1 (byte 0 is equal, as both
// hang under the same tree root) up to kLongestMatch.
int CommonLength(const std::uint8_t* a, const std::uint8_t* b) {
    for (int i = 1; i < kLongestMatch; i += 8) {
        const std::uint64_t difference = LoadWord(a + i) ^ LoadWord(b + i);
        if (difference != 0) {
            const int first = std::endian::native == std::endian::little ? std::countr_zero(difference)
                                                                         : std::countl_zero(difference);
            const int length = i + first / 8;
            return length < kLongestMatch ? length : kLongestMatch;
        }
    }
    return kLongestMatch;
}

class Encoder {
public:
    Encoder(std::string_view data, std::string& out) : data_(data), bits_(out) {
        std::memset(text_, 0, sizeof text_);
        std::memset(text_, kInitialFill, kStartPosition);
        for (int i = kRingSize + 1; i <= kRingSize + kTreeRoots; ++i)
            rson_[i] = kNil;
        for (int i = 0; i < kRingSize; ++i)
            dad_[i] = kNil;
    }

    void Run();

private:
    void InsertNode(int r);
    void DeleteNode(int p);
    void EncodeSymbol(int symbol) {
        std::uint32_t code;
        const int length = tree_.Code(symbol, code);
        bits_.Put(code, length);
        tree_.Update(symbol);
    }
    void EncodePosition(unsigned position) {
        const unsigned high = position >> kPositionLowBits;
        const int length = kPositionCodeLengths[high];
        bits_.Put((static_cast<std::uint32_t>(kPositionCodes.code[high]) << kPositionLowBits) | (position & kPositionLowMask),
                  length + kPositionLowBits);
    }
    bool NextByte(std::uint8_t& byte) {
        if (read_ == data_.size())
            return false;
        byte = static_cast<std::uint8_t>(data_[read_++]);
        return true;
    }

    std::string_view data_;
    std::size_t read_ = 0;
    BitWriter bits_;
    AdaptiveHuffman<TreeUse::Encoding> tree_;
    int matchPosition_ = 0;
    int matchLength_ = 0;
    std::uint8_t text_[kTextSize];
    int lson_[kRingSize + 1];
    int rson_[kRingSize + kTreeRoots + 1];
    int dad_[kRingSize + 1];
};

void Encoder::InsertNode(int r) {
    int cmp = 1;
    const std::uint8_t* key = &text_[r];
    int p = kRingSize + 1 + key[0];
    rson_[r] = lson_[r] = kNil;
    matchLength_ = 0;
    for (;;) {
        if (cmp >= 0) {
            if (rson_[p] == kNil) {
                rson_[p] = r;
                dad_[r] = p;
                return;
            }
            p = rson_[p];
        } else {
            if (lson_[p] == kNil) {
                lson_[p] = r;
                dad_[r] = p;
                return;
            }
            p = lson_[p];
        }
        const int i = CommonLength(key, &text_[p]);
        cmp = i < kLongestMatch ? key[i] - text_[p + i] : 0;
        if (i > kThreshold) {
            const int position = ((r - p) & (kRingSize - 1)) - 1;
            if (i > matchLength_) {
                matchPosition_ = position;
                matchLength_ = i;
                if (i >= kLongestMatch)
                    break;
            } else if (i == matchLength_ && position < matchPosition_) {
                matchPosition_ = position;
            }
        }
    }
    // A full match: the new string takes the old one's place in the tree.
    dad_[r] = dad_[p];
    lson_[r] = lson_[p];
    rson_[r] = rson_[p];
    dad_[lson_[p]] = r;
    dad_[rson_[p]] = r;
    if (rson_[dad_[p]] == p)
        rson_[dad_[p]] = r;
    else
        lson_[dad_[p]] = r;
    dad_[p] = kNil;
}

void Encoder::DeleteNode(int p) {
    if (dad_[p] == kNil)
        return;
    int q;
    if (rson_[p] == kNil) {
        q = lson_[p];
    } else if (lson_[p] == kNil) {
        q = rson_[p];
    } else {
        q = lson_[p];
        if (rson_[q] != kNil) {
            do {
                q = rson_[q];
            } while (rson_[q] != kNil);
            rson_[dad_[q]] = lson_[q];
            dad_[lson_[q]] = dad_[q];
            lson_[q] = lson_[p];
            dad_[lson_[p]] = q;
        }
        rson_[q] = rson_[p];
        dad_[rson_[p]] = q;
    }
    dad_[q] = dad_[p];
    if (rson_[dad_[p]] == p)
        rson_[dad_[p]] = q;
    else
        lson_[dad_[p]] = q;
    dad_[p] = kNil;
}

void Encoder::Run() {
    int s = 0;
    int r = kStartPosition;
    int len = 0;
    std::uint8_t c;
    while (len < kLongestMatch && NextByte(c))
        text_[r + len++] = c;
    for (int i = 1; i <= kLongestMatch; ++i)
        InsertNode(r - i);
    InsertNode(r);
    do {
        if (matchLength_ > len)
            matchLength_ = len;
        if (matchLength_ <= kThreshold) {
            matchLength_ = 1;
            EncodeSymbol(text_[r]);
        } else {
            EncodeSymbol(kMatchSymbolBase + matchLength_);
            EncodePosition(static_cast<unsigned>(matchPosition_));
        }
        const int lastMatchLength = matchLength_;
        int i = 0;
        for (; i < lastMatchLength && NextByte(c); ++i) {
            DeleteNode(s);
            text_[s] = c;
            if (s < kMirrorSize)
                text_[s + kRingSize] = c;
            s = (s + 1) & (kRingSize - 1);
            r = (r + 1) & (kRingSize - 1);
            InsertNode(r);
        }
        for (; i < lastMatchLength; ++i) {
            DeleteNode(s);
            s = (s + 1) & (kRingSize - 1);
            r = (r + 1) & (kRingSize - 1);
            if (--len != 0)
                InsertNode(r);
        }
    } while (len > 0);
    bits_.Flush();
}

} // namespace

std::string Compress(std::string_view data) {
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw StorageError("too long to compress: the length header holds at most 2147483647 bytes");
    std::string out;
    out.reserve(kHeaderSize + data.size() / 2 + 64);
    const auto length = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < kHeaderSize; ++i)
        out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    if (data.empty())
        return out;
    auto encoder = std::make_unique<Encoder>(data, out);
    encoder->Run();
    return out;
}

} // namespace hanu::storage::lzh
