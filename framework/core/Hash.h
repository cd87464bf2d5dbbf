#pragma once
// A 64-bit hash of bytes (XXH64, seed 0): any change to a file, even of one
// bit, gives another value, so a damaged or replaced file never passes for
// the one it was.

#include <cstddef>
#include <cstdint>

namespace QX {

std::uint64_t Hash64(const void* data, std::size_t size);

}  // namespace QX
