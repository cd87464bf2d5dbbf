/*
 * Turns one 64-bit state into bounded numbers: Seed fills the state, Next advances it and gives 32
 * bits, and Int and Float scale those bits, Int taking two draws a call and Float one.
 */
#include "engine/common/Random.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace Engine {

CRandom::CRandom() { Seed(0); }

void CRandom::Seed(int seed) {
    // Going through 32 bits keeps a negative seed from sign-extending: -1 becomes 4294967295.
    std::uint64_t value = static_cast<std::uint32_t>(seed);
    if (seed == 0) value = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Spread the seed so that near seeds give unrelated sequences.
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    m_state = value ^ (value >> 31);
}

// PCG32 (XSH RR output over a 64-bit LCG).
std::uint32_t CRandom::Next() {
    const std::uint64_t old = m_state;
    m_state = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<std::uint32_t>(old >> 59);
    // When rot is 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int CRandom::Int(int min, int max) {
    if (min > max) std::swap(min, max);
    // Needs 64 bits: the full int range has 2^32 values. Int(1, 6) has a span of 6.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    const std::uint64_t pick = ((static_cast<std::uint64_t>(Next()) << 32) | Next()) % span;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(pick));
}

float CRandom::Float(float min, float max) {
    // A float holds 24 bits exactly, so unit is at most 16777215/16777216, below 1.
    const float unit = static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f);
    const float value = min + unit * (max - min);
    // Rounding may land on max itself for wide ranges.
    return (max > min && value >= max) ? std::nextafter(max, min) : value;
}

}  // namespace Engine
