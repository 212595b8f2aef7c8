/*
 * Open-addressing hash table with linear probing. Each slot holds a hash and a 1-based index into
 * a deque of facts, so 0 marks an empty slot. Deque growth never moves the facts, which keeps
 * references from at() valid. The first at() allocates 256 slots, and the table doubles once it is
 * more than half full, so every probe meets an empty slot. Nothing is removed singly; clear drops
 * all.
 */
#include "script/name_facts.h"

namespace hanu::script {
namespace {
constexpr std::size_t kFirstSlots = 256;
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
} // namespace

std::uint64_t NameFactsTable::hashOf(std::string_view key) {
    // Names are short: FNV-1a over the bytes, the high bits folded down for the slot.
    std::uint64_t hash = kFnvOffset;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= kFnvPrime;
    }
    // Slots are chosen from the low bits by masking, so folding lets the high bits affect
    // placement.
    return hash ^ (hash >> 32);
}

NameFacts& NameFactsTable::at(std::string_view key) {
    if (slots_.empty())
        slots_.resize(kFirstSlots);
    const std::uint64_t hash = hashOf(key);
    const std::size_t mask = slots_.size() - 1;
    // The loop ends because the table is never more than half full.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.index == 0) {
            NameFacts& facts = facts_.emplace_back();
            facts.key.assign(key);
            slot.hash = hash;
            slot.index = static_cast<std::uint32_t>(facts_.size());
            // Growth follows the insertion: the 129th name in 256 slots doubles them to 512. The
            // returned reference survives, since grow only moves slots.
            if (facts_.size() * 2 > slots_.size())
                grow();
            return facts;
        }
        // Comparing hashes first skips most string comparisons.
        if (slot.hash == hash && facts_[slot.index - 1].key == key)
            return facts_[slot.index - 1];
    }
}

const NameFacts* NameFactsTable::find(std::string_view key) const {
    if (slots_.empty())
        return nullptr;
    const std::uint64_t hash = hashOf(key);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.index == 0)
            return nullptr;
        if (slot.hash == hash && facts_[slot.index - 1].key == key)
            return &facts_[slot.index - 1];
    }
}

void NameFactsTable::grow() {
    // After the swap, slots_ is the empty doubled table and old holds the previous slots; the
    // stored hashes are reused without rehashing keys.
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.index == 0)
            continue;
        std::size_t i = slot.hash & mask;
        while (slots_[i].index != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

void NameFactsTable::clear() {
    // Emptying slots_ makes the next at() allocate a fresh 256.
    slots_.clear();
    facts_.clear();
}

} // namespace hanu::script
