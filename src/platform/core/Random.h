#pragma once
// The game's one seeded random source. Its own generator and draws (not <random>'s
// distributions) so a seed gives the same game on every standard library.

#include <cstdint>

namespace sup {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    std::uint64_t NextU64();
    // Whole number in [minInclusive, maxExclusive); min when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    float Value();
    bool Chance(float probability) { return Value() < probability; }

private:
    std::uint64_t seed_ = 1;
    std::uint64_t state_[4] = {};
};

}  // namespace sup
