// The checker's memo of names: for each name met in the text being checked (by its
// upper-cased key, as the symbol tables compare), what the symbol tables said about it,
// so that a name used again costs one look-up in a flat table instead of one in every
// symbol table. The checker owns the rules of what
// may be kept (analysis.h); this file only stores and finds.
#pragma once

#include "script/token.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace hanu::script {

struct TConstItem;
struct TMethodItem;
struct TVarItem;
class ScriptObject;

struct NameFacts {
    static constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);
    static constexpr std::uint64_t kNever = static_cast<std::uint64_t>(-1);

    std::string key;                        // upper-cased
    std::uint64_t generation = kNever;      // the tables' generation the facts below are of
    TTokenKind reserved = 0;
    bool window = false;
    const TConstItem* constant = nullptr;
    TMethodItem* method = nullptr;
    TVarItem* local = nullptr;              // a local, once found, stays
    std::size_t localsWithout = kUnknown;   // the number of locals when none was found
    ScriptObject* object = nullptr;         // the object of the checked window …
    std::uint64_t objectCallbacks = kNever; // … as it stood after this many callbacks
};

class NameFactsTable {
public:
    // The facts of an upper-cased name, made empty (generation kNever) when it is new.
    // The reference stays valid until clear().
    NameFacts& at(std::string_view key);
    // The facts of an upper-cased name, nullptr when it has none.
    const NameFacts* find(std::string_view key) const;
    void clear();
    bool empty() const { return facts_.empty(); }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t index = 0; // 1 + the index in facts_; 0 for an empty slot
    };
    static std::uint64_t hashOf(std::string_view key);
    void grow();

    std::vector<Slot> slots_; // a power of two in size, at most half full
    std::deque<NameFacts> facts_;
};

} // namespace hanu::script
