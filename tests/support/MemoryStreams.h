#pragma once
// Byte streams over memory, for code that reads or writes the framework's
// streams: saved profiles, tables, settings.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/ByteSource.h"
#include "framework/core/DataStream.h"

namespace QX::Testing {

namespace Detail {
// Owns the bytes, so that they are made before the source that reads them.
struct SOwnedBytes {
    std::vector<std::uint8_t> bytes;
};
}  // namespace Detail

class CMemoryInput : private Detail::SOwnedBytes, public CByteSource {
public:
    explicit CMemoryInput(std::vector<std::uint8_t> bytes)
        : Detail::SOwnedBytes{std::move(bytes)}, CByteSource(Detail::SOwnedBytes::bytes) {}
    CMemoryInput(const CMemoryInput&) = delete;
    CMemoryInput& operator=(const CMemoryInput&) = delete;
};

class CMemoryOutput : public COutputStream {
public:
    unsigned Write(const void* buffer, unsigned count) override {
        const auto* begin = static_cast<const std::uint8_t*>(buffer);
        bytes.insert(bytes.end(), begin, begin + count);
        return count;
    }
    unsigned Skip(unsigned count) override {
        bytes.insert(bytes.end(), count, 0);
        return count;
    }

    std::vector<std::uint8_t> bytes;
};

}  // namespace QX::Testing
