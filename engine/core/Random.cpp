/*
 * Generates repeatable random numbers from four state words expanded out of one 64-bit seed.
 * Integer and float draws all go through NextU64, so the order and number of draws decide what
 * comes next. The static helpers draw from the running engine's source and therefore share one
 * sequence.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace zv {
namespace {

// Advances x as well as returning a mixed value, so repeated calls on one variable give different
// words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63, since shifting a 64-bit value by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    // Advances the local seed; seed_ keeps the original for Derive. The four words cannot all be
    // zero, a state the generator would never leave.
    for (auto& s : s_) s = SplitMix(seed);
}

Random Random::Derive(std::uint64_t salt) const {
    // Uses the stored seed, not the current state, so the result is the same however many draws
    // came before.
    std::uint64_t mixed = seed_ ^ salt;
    return Random(SplitMix(mixed));
}

std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracts in 64 bits because the full int range does not fit in an int.
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // The limit is a multiple of span, so each remainder is equally likely. For span 10 the limit
    // ends in 610 against a maximum ending in 615, and the top six values are redrawn.
    std::uint64_t r;
    do {
        r = NextU64();
    } while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::NextFloat(float minInclusive, float maxInclusive) {
    // 24 random bits over [0, 2^24] inclusive, so both ends can be drawn.
    const std::uint64_t bits = NextU64() % ((1ULL << 24) + 1);
    const float unit = static_cast<float>(bits) / static_cast<float>(1 << 24);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Current().GetRandom().NextInt(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::Current().GetRandom().NextFloat(minInclusive, maxInclusive);
}

float Random::value() {
    // The float literals matter: Range(0, 1) would pick the int overload, which can only return 0.
    return Range(0.0f, 1.0f);
}

std::uint64_t Random::SeedOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // 64-bit FNV-1a
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

void Random::InitState(std::uint64_t seed) {
    Engine::Current().GetRandom().Seed(seed);
}

}  // namespace zv
