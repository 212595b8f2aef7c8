// The pseudo-random generator that scrambles container payloads: a 32-bit linear congruential
// generator with increment 1. Writers and readers of containers (the environment and the
// built programs) must draw exactly the same numbers, so the multiplier is fixed.
#pragma once

#include <cstdint>

namespace hanu::storage {

class LinearGenerator {
public:
    // The multiplier of the classic Pascal runtime's generator, so that containers written by
    // other writers of this format read back.
    static constexpr std::uint32_t kMultiplier = 0x08088405u; // 134775813

    explicit LinearGenerator(std::uint32_t seed) : state_(seed) {}

    // Advances the state, then yields a number below range: the high half of state × range.
    std::uint32_t Draw(std::uint32_t range) {
        state_ = state_ * kMultiplier + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * range) >> 32);
    }

    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_;
};

} // namespace hanu::storage
