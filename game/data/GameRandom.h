#pragma once
// The game's one source of random numbers for its shuffles and small
// choices. It is seeded once at start-up; tests seed it to fix a sequence.

#include <cstddef>
#include <utility>

void SeedGameRandom(unsigned seed);
// 0 to 32767, as the C library's rand gives.
int GameRandom();

// Swaps each element from the second on with one at or before it, chosen
// by GameRandom() % (i + 1); a range of one element stays as it is.
template <class Iterator>
void ShuffleWithGameRandom(Iterator first, Iterator last) {
    if (first == last) return;
    std::size_t i = 1;
    for (Iterator it = first + 1; it != last; ++it, ++i) {
        const auto j = static_cast<std::size_t>(GameRandom()) % (i + 1);
        using std::swap;
        swap(*it, *(first + static_cast<std::ptrdiff_t>(j)));
    }
}
