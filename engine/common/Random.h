#pragma once
// The engine's own random numbers: a small seedable generator, so that a
// seed gives the same sequence on every machine.

#include <cstdint>

namespace Engine {

class CRandom {
public:
    CRandom();

    // Seed 0 seeds from the clock.
    void Seed(int seed);
    // Inclusive range; a reversed range is taken the right way round.
    int Int(int min, int max);
    // From min up to, not including, max (min itself when they are equal).
    float Float(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t m_state = 0;
};

}  // namespace Engine
