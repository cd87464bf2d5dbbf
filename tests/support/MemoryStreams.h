#pragma once
// Byte streams over memory, for code that reads or writes the framework's
// streams: saved profiles, tables, settings.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/core/DataStream.h"

namespace QX::Testing {

class CMemoryInput : public CInputStream {
public:
    explicit CMemoryInput(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    unsigned Read(void* buffer, unsigned count) override {
        count = std::min(count, Remaining());
        if (count != 0) std::memcpy(buffer, m_bytes.data() + m_position, count);
        m_position += count;
        return count;
    }
    unsigned Skip(unsigned count) override {
        count = std::min(count, Remaining());
        m_position += count;
        return count;
    }
    unsigned Remaining() override { return static_cast<unsigned>(m_bytes.size() - m_position); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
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
