#pragma once
// The file implementation of the input data stream.

#include <fstream>
#include <string>

#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {

class CDataInputStream : public IDataInputStream {
public:
    // A new stream with no file open.
    static THolder<IDataInputStream> Create();

    // Opens the path as it is given.
    bool Open(const char* path) override;
    // Opens the path, written in UTF-8 for the file system.
    bool OpenW(const std::wstring& path) override;

    unsigned Read(void* buffer, unsigned count) override;
    unsigned Skip(unsigned count) override;
    unsigned Remaining() override;

private:
    CDataInputStream() = default;

    std::ifstream m_file;
};

THolder<IDataInputStream> CreateDataInputStream();

}  // namespace QX::HGENS
