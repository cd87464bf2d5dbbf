#pragma once
// The file implementation of the output data stream. A failed write is
// remembered until Close, which reports it.

#include <fstream>
#include <string>

#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {

class CDataOutputStream : public IDataOutputStream {
public:
    // A new stream with no file open.
    static THolder<IDataOutputStream> Create();

    bool Close() override;
    // Creates or truncates the file; the path is written in UTF-8 for the file system.
    bool Open(const std::wstring& path) override;

    unsigned Write(const void* buffer, unsigned count) override;
    unsigned Skip(unsigned count) override;

private:
    CDataOutputStream() = default;

    std::ofstream m_file;
};

THolder<IDataOutputStream> CreateDataOutputStream();

}  // namespace QX::HGENS
