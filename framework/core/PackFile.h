#pragma once
// A file of the resource pack (or the program's folder), held for a scope
// and given back to the engine when it goes. Null data and size 0 when the
// file cannot be loaded. CPackFileSource reads one as a stream.
//
//   const CPackFile file(hge, "Particle\\1.psi");
//   if (!file) ...;
//   Read(file.Bytes(), file.Size());

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/ByteSource.h"
#include "framework/core/Hge.h"

namespace QX {

class CPackFile {
public:
    CPackFile(HGE* hge, const std::string& name)
        : m_hge(hge), m_data(hge ? hge->Resource_Load(name.c_str(), &m_size) : nullptr) {}
    ~CPackFile() {
        if (m_data) m_hge->Resource_Free(m_data);
    }
    CPackFile(const CPackFile&) = delete;
    CPackFile& operator=(const CPackFile&) = delete;

    explicit operator bool() const { return m_data != nullptr; }
    const void* Data() const { return m_data; }
    const std::uint8_t* Bytes() const { return static_cast<const std::uint8_t*>(m_data); }
    std::uint32_t Size() const { return m_data ? m_size : 0; }

private:
    HGE* m_hge;
    std::uint32_t m_size = 0;
    void* m_data;
};

// A pack file read as a stream, which may be opened anew by name. The
// engine given to Open must outlive the file.
class CPackFileSource : public CByteSource {
public:
    // False, with nothing open, when the file cannot be loaded.
    bool Open(HGE* hge, const std::string& name) {
        Close();
        m_file.emplace(hge, name);
        if (!*m_file) {
            m_file.reset();
            return false;
        }
        Source() = CByteSource(m_file->Bytes(), m_file->Size());
        return true;
    }
    void Close() {
        Source() = CByteSource();
        m_file.reset();
    }

    const std::uint8_t* Bytes() const { return m_file ? m_file->Bytes() : nullptr; }
    std::uint32_t Size() const { return m_file ? m_file->Size() : 0; }

private:
    CByteSource& Source() { return *this; }

    std::optional<CPackFile> m_file;
};

}  // namespace QX
