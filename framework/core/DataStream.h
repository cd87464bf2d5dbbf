#pragma once
// Byte sources and sinks, and the counted streams that carry them: the
// settings file, saved profiles and the resource pack's tables are read and
// written through these.

#include <string>

#include "framework/core/RefCount.h"

namespace QX {

class CInputStream {
public:
    // Copies up to `count` bytes; returns how many were copied. At the end of
    // the data nothing is copied and the buffer keeps what it held.
    virtual unsigned Read(void* buffer, unsigned count) = 0;
    // Drops up to `count` bytes; returns how many were dropped.
    virtual unsigned Skip(unsigned count) = 0;
    // How many bytes are left to read. Readers cut counts taken from the data
    // to this, so that a bad count never makes them allocate or wait for
    // bytes that are not there.
    virtual unsigned Remaining() = 0;

protected:
    ~CInputStream() = default;
};

class COutputStream {
public:
    // Returns how many bytes were written.
    virtual unsigned Write(const void* buffer, unsigned count) = 0;
    // Writes `count` zero bytes; returns how many were written.
    virtual unsigned Skip(unsigned count) = 0;

protected:
    ~COutputStream() = default;
};

class IDataInputStream : public CRefCount, public CInputStream {
public:
    // True when the file is open.
    virtual bool Open(const char* path) = 0;
    virtual bool OpenW(const std::wstring& path) = 0;
};

class IDataOutputStream : public CRefCount, public COutputStream {
public:
    // Flushes and closes; true only when every write since Open and the close
    // itself succeeded.
    virtual bool Close() = 0;
    // Creates or truncates the file; true when it is open.
    virtual bool Open(const std::wstring& path) = 0;
};

}  // namespace QX
