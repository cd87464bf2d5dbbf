/*
 * Keeps one generator, seeded from the random device on first use, behind both functions.
 */
#include "game/data/GameRandom.h"

#include <random>

namespace {

std::minstd_rand& Generator() {
    static std::minstd_rand generator(std::random_device{}());
    return generator;
}

}  // namespace

void SeedGameRandom(unsigned seed) { Generator().seed(seed); }

int GameRandom() { return static_cast<int>(Generator()() % 32768u); }
