#pragma once
// Bytes in memory read as a stream, from any position: saved blocks that are
// read more than once, and the tests' streams.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/DataStream.h"

namespace QX {

// Reads bytes it does not own; they must outlive it.
class CByteSource : public CInputStream {
public:
    explicit CByteSource(const std::vector<std::uint8_t>& bytes, std::size_t at = 0) : m_bytes(bytes), m_at(at) {}

    unsigned Read(void* buffer, unsigned count) override {
        count = std::min(count, Remaining());
        if (count != 0) std::memcpy(buffer, m_bytes.data() + m_at, count);
        m_at += count;
        return count;
    }
    unsigned Skip(unsigned count) override {
        count = std::min(count, Remaining());
        m_at += count;
        return count;
    }
    unsigned Remaining() override { return m_at < m_bytes.size() ? static_cast<unsigned>(m_bytes.size() - m_at) : 0; }

    std::size_t Position() const { return m_at; }
    CByteSource& Restart(std::size_t at) {
        m_at = at;
        return *this;
    }

private:
    const std::vector<std::uint8_t>& m_bytes;
    std::size_t m_at;
};

}  // namespace QX
