#pragma once
// Bytes in memory read as a stream, from any position: files of the resource
// pack, saved blocks that are read more than once, and the tests' streams.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "framework/core/DataStream.h"

namespace QX {

// Reads bytes it does not own; they must outlive it.
class CByteSource : public CInputStream {
public:
    CByteSource() = default;
    CByteSource(const std::uint8_t* data, std::size_t size, std::size_t at = 0)
        : m_data(data), m_size(data ? size : 0), m_at(at) {}
    explicit CByteSource(const std::vector<std::uint8_t>& bytes, std::size_t at = 0)
        : CByteSource(bytes.data(), bytes.size(), at) {}

    unsigned Read(void* buffer, unsigned count) override {
        count = std::min(count, Remaining());
        if (count != 0) std::memcpy(buffer, m_data + m_at, count);
        m_at += count;
        return count;
    }
    unsigned Skip(unsigned count) override {
        count = std::min(count, Remaining());
        m_at += count;
        return count;
    }
    // A stream counts in unsigned: more than that reads as that.
    unsigned Remaining() override {
        if (m_at >= m_size) return 0;
        return static_cast<unsigned>(std::min<std::size_t>(m_size - m_at, std::numeric_limits<unsigned>::max()));
    }

    std::size_t Position() const { return m_at; }
    CByteSource& Restart(std::size_t at) {
        m_at = at;
        return *this;
    }

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_at = 0;
};

}  // namespace QX
