#pragma once
// The output data streams: the file one, where a failed write is remembered
// until Close, which reports it and leaves its reason in errno (the reason
// of a failed open goes to the log), and one in memory.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {

class CDataOutputStream : public IDataOutputStream {
public:
    // A new stream with no file open.
    static THolder<IDataOutputStream> Create();
    ~CDataOutputStream() override;

    bool Close() override;
    // Creates the file anew (a plain file there is replaced, a symbolic link
    // refused); the path is written in UTF-8 for the file system.
    bool Open(const std::wstring& path) override;

    unsigned Write(const void* buffer, unsigned count) override;
    unsigned Skip(unsigned count) override;

private:
    CDataOutputStream() = default;

    std::FILE* m_file = nullptr;
    std::string m_path;
    bool m_failed = false;
    int m_error = 0;
};

THolder<IDataOutputStream> CreateDataOutputStream();

// Collects what is written in memory, open from the start: a save gathers
// its bytes on the frame thread this way and writes the file elsewhere.
class CMemoryOutputStream : public IDataOutputStream {
public:
    bool Close() override { return true; }
    bool Open(const std::wstring&) override { return true; }
    unsigned Write(const void* buffer, unsigned count) override;
    unsigned Skip(unsigned count) override;

    std::vector<std::uint8_t> bytes;
};

}  // namespace QX::HGENS
