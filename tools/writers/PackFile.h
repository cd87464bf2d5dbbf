#pragma once
// The resource pack: a zip archive of named files. Names are given the way
// the game asks for them ("Font\0.fnt") and stored with '/' between folders,
// as zip tools expect.

#include <string>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

class CPackWriter {
public:
    CPackWriter() = default;
    CPackWriter(const CPackWriter&) = delete;
    CPackWriter& operator=(const CPackWriter&) = delete;
    ~CPackWriter();

    // Creates or truncates the archive.
    bool Open(const std::string& path);
    // Adds one compressed file; false on a write error or when nothing is open.
    bool Add(const std::string& name, const Bytes& data);
    // Writes the directory and closes; true when every step succeeded.
    bool Close();

private:
    void* m_zip = nullptr;
    bool m_ok = false;
};

// The name as it is stored in the archive.
std::string PackEntryName(const std::string& name);

}  // namespace QX::Content
