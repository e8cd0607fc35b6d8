#pragma once

#include <cstdint>
#include <string_view>

namespace zv {

// The engine's random source (xoshiro256**), seeded once per run (--seed) so a run can be replayed.
// Integer draws are uniform with the upper bound exclusive; float draws include both bounds.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5EED);

    void Seed(std::uint64_t seed);
    // A source of its own, made from this one's seed and `salt`: drawing from it leaves this
    // source's sequence as it is, and the same seed and salt give the same source in every run.
    Random Derive(std::uint64_t salt) const;
    std::uint64_t NextU64();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float NextFloat(float minInclusive, float maxInclusive);

    // The running engine's source.
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();
    static void InitState(std::uint64_t seed);
    // A seed made from a text, the same with every compiler and standard library (std::hash is
    // not), so what is drawn from it looks the same on every platform.
    static std::uint64_t SeedOf(std::string_view text);

private:
    std::uint64_t seed_ = 0;
    std::uint64_t s_[4];
};

}  // namespace zv
